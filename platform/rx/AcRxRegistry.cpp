#include "platform/rx/AcRxRegistry.h"

#include "platform/os/WindowsModules.h"
#include "platform/rx/RxClassRegistry.h"

namespace {

// The core classes are there before the first look-up, even one made while
// another library starts.
velmora::RxClassRegistry &registry() {
  static bool coreRegistered = false;
  if (!coreRegistered) {
    coreRegistered = true;
    AcRxObject::desc();
    AcRxClass::desc();
    AcRxDictionary::desc();
    AcRxDynamicLinker::desc();
  }
  return velmora::RxClassRegistry::instance();
}

} // namespace

AcRxClass *newAcRxClass(const ACHAR *className, const ACHAR *parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxObject *(*creator)(),
                        const ACHAR *dxfName, const ACHAR *appName,
                        AppNameChangeFuncPtr appNameChange) {
  velmora::RxClassSpec spec;
  spec.name = className;
  spec.parentName = parentClassName;
  spec.dwgVersion = dwgVersion;
  spec.maintenanceVersion = maintenanceVersion;
  spec.proxyFlags = proxyFlags;
  spec.creator = creator;
  spec.dxfName = dxfName;
  spec.appName = appName;
  spec.appNameChange = appNameChange;
  return registry().addClass(spec);
}

AcRxClass *newAcRxClass(const ACHAR *className, const ACHAR *parentClassName, int classVersion,
                        AcRxObject *(*creator)()) {
  velmora::RxClassSpec spec;
  spec.name = className;
  spec.parentName = parentClassName;
  spec.dwgVersion = classVersion;
  spec.creator = creator;
  return registry().addClass(spec);
}

void deleteAcRxClass(AcRxClass *aClass) { registry().remove(aClass); }

AcRxClass *acrxFindAcRxClass(const ACHAR *className) { return registry().find(className); }

void acrxBuildClassHierarchy() { registry().bindParents(); }

AcRxDictionary *acrxSysRegistry() {
  static AcRxDynamicLinker linker;
  static AcRxDictionary root = [] {
    AcRxDictionary made;
    made.atPut(L"ClassDictionary", &registry().classDictionary());
    made.atPut(L"DynamicLinker", &linker);
    return made;
  }();
  return &root;
}

bool acrxAppIsLoaded(const ACHAR *appName) {
  return appName != nullptr && GetModuleHandleW(appName) != nullptr;
}
