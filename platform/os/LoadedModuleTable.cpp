#include "platform/os/LoadedModuleTable.h"

#include <algorithm>
#include <dlfcn.h>

namespace velmora::os {
namespace {

wchar_t foldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? c - L'A' + L'a' : c; }

bool sameModuleName(const std::wstring &a, const std::wstring &b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](wchar_t x, wchar_t y) { return foldAscii(x) == foldAscii(y); });
}

} // namespace

LoadedModuleTable &LoadedModuleTable::instance() {
  static LoadedModuleTable table;
  return table;
}

void LoadedModuleTable::recordLoad(const std::wstring &name, const std::string &path,
                                   HMODULE handle) {
  for (LoadedModule &module : mModules) {
    if (module.handle == handle) {
      ++module.loadCount;
      return;
    }
  }
  mModules.push_back(LoadedModule{name, path, handle, 1});
}

bool LoadedModuleTable::recordFree(HMODULE handle) {
  auto it = std::find_if(mModules.begin(), mModules.end(),
                         [handle](const LoadedModule &m) { return m.handle == handle; });
  if (it == mModules.end())
    return false;
  if (--it->loadCount == 0)
    mModules.erase(it);
  return true;
}

const LoadedModule *LoadedModuleTable::findByName(const std::wstring &name) const {
  for (const LoadedModule &module : mModules)
    if (sameModuleName(module.name, name))
      return &module;
  return nullptr;
}

const LoadedModule *LoadedModuleTable::findByHandle(HMODULE handle) const {
  for (const LoadedModule &module : mModules)
    if (module.handle == handle)
      return &module;
  return nullptr;
}

void LoadedModuleTable::closeAll() {
  std::vector<LoadedModule> modules;
  modules.swap(mModules);
  for (const LoadedModule &module : modules)
    for (int i = 0; i < module.loadCount; ++i)
      dlclose(module.handle);
}

} // namespace velmora::os
