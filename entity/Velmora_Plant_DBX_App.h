// The module's application object: it registers the module's classes on
// the initialisation message, removes them on unloading and greets every
// drawing the host loads.
#pragma once

#include "platform/rx/AcRxDbxApp.h"

class AcRxClass;
class VelmoraPlantComponentPersSubentIdPE;

class Velmora_Plant_DBX_App : public AcRxDbxApp {
public:
  explicit Velmora_Plant_DBX_App(HINSTANCE ownModule) : mOwnModule(ownModule) {}

  AcRx::AppRetCode On_kInitAppMsg(void *packet) override;
  AcRx::AppRetCode On_kUnloadAppMsg(void *packet) override;
  AcRx::AppRetCode On_kLoadDwgMsg(void *packet) override;
  AcRx::AppRetCode On_kSaveMsg(void *packet) override;
  void RegisterServerComponents() override;

  // The one extension object attached to the component class; null before
  // initialisation and after unloading.
  static VelmoraPlantComponentPersSubentIdPE *extension() { return sExtension; }

  struct ObjectEntry {
    AcRxClass *(*desc)();
    void (*rxInit)();
    void (*rxUninit)();
    bool registered;
  };

private:
  void registerObjectEntries();
  void unregisterObjectEntries();
  void unregisterEntry(ObjectEntry &entry);

  HINSTANCE mOwnModule;
  bool mUnlock = true;
  bool mMDIAware = true;
  static VelmoraPlantComponentPersSubentIdPE *sExtension;
};
