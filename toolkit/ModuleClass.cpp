/*
 * Holds the names of the module's classes in one list and answers from it whether a class is one
 * of them or derives from one. Each question looks the names up in the registry afresh, so a class
 * already taken out is passed over.
 */
#include "toolkit/ModuleClass.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {

namespace {

std::vector<std::wstring> &moduleClassNames() {
  static std::vector<std::wstring> names;
  return names;
}

} // namespace

void uninitModuleClass(AcRxClass *&desc, const ACHAR *name) {
  // Looked up by name, so it also works when desc was never filled.
  AcRxClass *registered = acrxFindAcRxClass(name);
  if (registered != nullptr)
    deleteAcRxClass(registered);
  desc = nullptr;
  auto &names = moduleClassNames();
  names.erase(std::remove(names.begin(), names.end(), std::wstring(name)), names.end());
}

void noteModuleClass(const ACHAR *name) {
  auto &names = moduleClassNames();
  if (std::find(names.begin(), names.end(), std::wstring(name)) == names.end())
    names.emplace_back(name);
}

bool isModuleClass(const AcRxClass *cls) {
  if (cls == nullptr)
    return false;
  for (const std::wstring &name : moduleClassNames()) {
    const AcRxClass *own = acrxFindAcRxClass(name.c_str());
    if (own != nullptr && cls->isDerivedFrom(own))
      return true;
  }
  return false;
}

} // namespace velmora
