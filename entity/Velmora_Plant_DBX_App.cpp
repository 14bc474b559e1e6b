/*
 * Answers the host's messages for the module's lifetime. Initialisation registers the classes
 * first, because the dimension library call and the attached extension both need the component's
 * class descriptor. Unloading detaches and deletes the extension before the component class is
 * removed, for the same reason. The static extension pointer links the two: while it is set, a
 * further initialisation attaches nothing new.
 */
#include "entity/Velmora_Plant_DBX_App.h"

#include "entity/ModuleTolerance.h"
#include "entity/VelmoraPlantComponentPersSubentIdPE.h"
#include "entity/Velmora_Generic_Nozzle.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/os/WindowsModules.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/rx/AcutPrintf.h"
#include "supports/UCSCustom.h"

#include <cwchar>

namespace {

using DimAssocCall = void (*)(AcRxClass *);

// The classes registered generically, closed by null entries at both ends.
Velmora_Plant_DBX_App::ObjectEntry gObjectEntries[] = {
    {nullptr, nullptr, nullptr, false},
    {&VelmoraPlantComponentPersSubentIdPE::desc, &VelmoraPlantComponentPersSubentIdPE::rxInit,
     &VelmoraPlantComponentPersSubentIdPE::rxUninit, false},
    {nullptr, nullptr, nullptr, false},
};

AcRxDynamicLinker *dynamicLinker() {
  return AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"));
}

// Calls one function of the host's dimension-extension library with the
// component class; a missing library or function is passed over.
void callDimensionExtension(const char *functionName) {
  HMODULE library = LoadLibraryW(L"AcDimX24.dll");
  if (library == nullptr)
    return;
  auto call = reinterpret_cast<DimAssocCall>(GetProcAddress(library, functionName));
  if (call != nullptr)
    call(Velmora_Plant_Component::desc());
  FreeLibrary(library);
}

} // namespace

VelmoraPlantComponentPersSubentIdPE *Velmora_Plant_DBX_App::sExtension = nullptr;

void Velmora_Plant_DBX_App::RegisterServerComponents() {}

void Velmora_Plant_DBX_App::registerObjectEntries() {
  bool any = false;
  for (ObjectEntry &entry : gObjectEntries) {
    // Null entries are skipped rather than taken as the end, because the table also starts with
    // one.
    if (entry.rxInit == nullptr)
      continue;
    entry.rxInit();
    entry.registered = true;
    any = true;
  }
  if (any)
    acrxBuildClassHierarchy();
}

// Calls itself for each registered class whose parent is this one, then clears the registered
// mark. The loop in unregisterObjectEntries therefore passes over children already removed, and no
// entry is uninitialised twice.
void Velmora_Plant_DBX_App::unregisterEntry(ObjectEntry &entry) {
  AcRxClass *own = entry.desc();
  // Children go before their parents.
  for (ObjectEntry &other : gObjectEntries) {
    if (&other == &entry || !other.registered || other.desc == nullptr)
      continue;
    AcRxClass *otherClass = other.desc();
    if (otherClass != nullptr && own != nullptr && otherClass->myParent() == own)
      unregisterEntry(other);
  }
  entry.rxUninit();
  entry.registered = false;
}

void Velmora_Plant_DBX_App::unregisterObjectEntries() {
  for (ObjectEntry &entry : gObjectEntries) {
    if (entry.registered)
      unregisterEntry(entry);
  }
}

AcRx::AppRetCode Velmora_Plant_DBX_App::On_kInitAppMsg(void *packet) {
  m_hdllInstance = mOwnModule;
  AcRxDynamicLinker *linker = dynamicLinker();
  if (linker != nullptr) {
    if (mUnlock)
      linker->unlockApplication(packet);
    if (mMDIAware)
      linker->registerAppMDIAware(packet);
  }
  RegisterServerComponents();
  registerObjectEntries();

  Velmora_Plant_Component::rxInit();
  Velmora_Generic_Nozzle::rxInit();
  UCSCustom::rxInit();
  // The three classes above are not in the table, so the hierarchy is built again to take them in.
  acrxBuildClassHierarchy();

  callDimensionExtension("acdbEnableDimAssocForEntity");

  // An extension from an earlier initialisation is kept; creating another would overwrite the
  // pointer that unloading needs to delete the first.
  if (sExtension != nullptr)
    return AcRx::kRetOK;
  // The plain solid's extension is looked up so that the component's own can be given it; the cast
  // yields null when the solid has none.
  AcRxObject *found = AcDb3dSolid::desc()->queryX(AcDbAssocPersSubentIdPE::desc());
  AcDbAssocPersSubentIdPE *solidExtension = AcDbAssocPersSubentIdPE::cast(found);
  sExtension = new VelmoraPlantComponentPersSubentIdPE(solidExtension);
  Velmora_Plant_Component::desc()->addX(AcDbAssocPersSubentIdPE::desc(), sExtension);
  return AcRx::kRetOK;
}

AcRx::AppRetCode Velmora_Plant_DBX_App::On_kUnloadAppMsg(void *) {
  unregisterObjectEntries();
  if (acrxAppIsLoaded(L"VelmoraPlant.arx")) {
    AcRxDynamicLinker *linker = dynamicLinker();
    if (linker != nullptr)
      linker->unloadModule(L"VelmoraPlant.arx", true);
  }
  // Passes the component's class descriptor, so it has to run before rxUninit below.
  callDimensionExtension("acdbDisableDimAssocForEntity");
  if (sExtension != nullptr) {
    // The class must not keep a pointer to the extension it no longer has.
    AcRxClass *componentClass = Velmora_Plant_Component::desc();
    // The entry is removed only if it is still this module's extension; another object found under
    // the same key stays attached.
    if (componentClass != nullptr &&
        componentClass->queryX(AcDbAssocPersSubentIdPE::desc()) == sExtension)
      componentClass->delX(AcDbAssocPersSubentIdPE::desc());
    delete sExtension;
    sExtension = nullptr;
  }
  Velmora_Plant_Component::rxUninit();
  Velmora_Generic_Nozzle::rxUninit();
  UCSCustom::rxUninit();
  return AcRx::kRetOK;
}

AcRx::AppRetCode Velmora_Plant_DBX_App::On_kLoadDwgMsg(void *) {
  wchar_t fileName[260];
  // Zero-filled so that the path prints as empty if GetModuleFileNameW fails.
  std::wmemset(fileName, 0, 260);
  GetModuleFileNameW(m_hdllInstance, fileName, 260);
  acutPrintf(L"\nVelmora Plant Enabler Loaded [%s]...\nPath: %s\n", L"2017.04.10", fileName);
  velmora::setLoadedDrawingTolerance();
  return AcRx::kRetOK;
}

AcRx::AppRetCode Velmora_Plant_DBX_App::On_kSaveMsg(void *) { return AcRx::kRetOK; }
