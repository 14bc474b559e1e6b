#include "platform/os/WindowsModules.h"

#include "platform/mfc/Utf8.h"
#include "platform/os/HostModuleFolder.h"
#include "platform/os/LoadedModuleTable.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <dlfcn.h>
#include <link.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using velmora::os::LoadedModuleTable;

// A plain file name: a name that could leave the host folder is refused, so
// no outside text can make the host load a library from elsewhere.
bool isPlainFileName(const std::wstring &name) {
  if (name.empty() || name == L".")
    return false;
  // A value with no UTF-8 form would name some other file once converted.
  for (wchar_t c : name) {
    auto value = static_cast<std::uint32_t>(c);
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
      return false;
  }
  if (name.find_first_of(L"/\\") != std::wstring::npos)
    return false;
  return name.find(L"..") == std::wstring::npos;
}

std::optional<std::string> pathInHostFolder(LPCWSTR fileName) {
  if (fileName == nullptr)
    return std::nullopt;
  std::wstring name(fileName);
  if (!isPlainFileName(name))
    return std::nullopt;
  std::string folder = velmora::os::hostModuleFolder();
  if (folder.empty())
    return std::nullopt;
  return folder + "/" + velmora::utf8FromWide(name);
}

std::string programPath() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

std::string absolutePath(const std::string &path) {
  char *resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr)
    return path;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

std::string loadedFilePath(HMODULE module) {
  if (module == nullptr)
    return programPath();
  if (const velmora::os::LoadedModule *known = LoadedModuleTable::instance().findByHandle(module))
    return absolutePath(known->path);
  link_map *map = nullptr;
  if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr)
    return {};
  if (map->l_name == nullptr || map->l_name[0] == '\0')
    return programPath();
  return absolutePath(map->l_name);
}

} // namespace

HMODULE LoadLibraryW(LPCWSTR fileName) {
  std::optional<std::string> path = pathInHostFolder(fileName);
  if (!path)
    return nullptr;
  void *handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    dlerror();
    return nullptr;
  }
  auto module = static_cast<HMODULE>(handle);
  LoadedModuleTable::instance().recordLoad(fileName, *path, module);
  return module;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  if (module == nullptr || procName == nullptr)
    return nullptr;
  void *symbol = dlsym(module, procName);
  if (symbol == nullptr)
    dlerror();
  return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
  if (module == nullptr || !LoadedModuleTable::instance().recordFree(module))
    return 0;
  dlclose(module);
  return 1;
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  if (moduleName == nullptr) {
    void *program = dlopen(nullptr, RTLD_LAZY);
    if (program != nullptr)
      dlclose(program);
    return static_cast<HMODULE>(program);
  }
  std::optional<std::string> path = pathInHostFolder(moduleName);
  if (!path)
    return nullptr;
  if (const velmora::os::LoadedModule *known = LoadedModuleTable::instance().findByName(moduleName))
    return known->handle;
  void *handle = dlopen(path->c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr) {
    dlerror();
    return nullptr;
  }
  // Asking counts no load.
  dlclose(handle);
  return static_cast<HMODULE>(handle);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  if (fileName == nullptr || size == 0)
    return 0;
  std::string path = loadedFilePath(module);
  if (path.empty()) {
    fileName[0] = L'\0';
    return 0;
  }
  std::wstring wide = velmora::wideFromUtf8(path);
  size_t copied = wide.size() < size ? wide.size() : size - 1;
  std::wmemcpy(fileName, wide.data(), copied);
  fileName[copied] = L'\0';
  return copied == wide.size() ? static_cast<DWORD>(copied) : size;
}
