#include "platform/os/ModuleInstance.h"

#include <dlfcn.h>
#include <link.h>

namespace velmora::os {

HMODULE moduleHandleContaining(const void *address) {
  Dl_info info{};
  link_map *map = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void **>(&map), RTLD_DL_LINKMAP) == 0 ||
      map == nullptr)
    return nullptr;
  void *program = dlopen(nullptr, RTLD_LAZY);
  link_map *programMap = nullptr;
  if (program != nullptr)
    dlinfo(program, RTLD_DI_LINKMAP, &programMap);
  void *handle = nullptr;
  if (map == programMap) {
    handle = program;
  } else {
    if (program != nullptr)
      dlclose(program);
    // Already loaded, so this only answers its handle; the close balances
    // the open and leaves the library where it is.
    handle = dlopen(map->l_name, RTLD_LAZY | RTLD_NOLOAD);
  }
  if (handle != nullptr)
    dlclose(handle);
  return static_cast<HMODULE>(handle);
}

__attribute__((noinline)) HMODULE callerModuleHandle() {
  return moduleHandleContaining(__builtin_return_address(0));
}

} // namespace velmora::os
