// Keeps the host's runtime classes: the platform's own (registered when the
// program or library starts, never freed) and those made by newAcRxClass
// (owned here until deleteAcRxClass). Their names index the class
// dictionary of the system registry.
#pragma once

#include "platform/rx/AcRxClass.h"
#include "platform/rx/AcRxDictionary.h"

#include <vector>

namespace velmora {

struct RxClassSpec {
  const ACHAR *name = nullptr;
  const ACHAR *parentName = nullptr;
  int dwgVersion = 0;
  int maintenanceVersion = 0;
  int proxyFlags = 0;
  RxCreator creator = nullptr;
  const ACHAR *dxfName = nullptr;
  const ACHAR *appName = nullptr;
  AppNameChangeFuncPtr appNameChange = nullptr;
};

class RxClassRegistry {
public:
  static RxClassRegistry &instance();

  AcRxDictionary &classDictionary() { return mDictionary; }
  AcRxClass *find(const ACHAR *name) const;

  // A name held by another class reaches acrx_abort with "Class mismatch".
  AcRxClass *addPlatformClass(const RxClassSpec &spec, AcRxClass *parent);
  AcRxClass *addClass(const RxClassSpec &spec);
  // Takes the class out of the lookups; frees it unless it is the platform's.
  void remove(AcRxClass *aClass);
  // Binds every class whose parent is not bound yet to the registered class
  // of its parent's name.
  void bindParents();

  // Frees every class made by newAcRxClass and puts back any platform class
  // that was deleted (tests only).
  void resetForTests();

private:
  RxClassRegistry() = default;
  AcRxClass *makeClass(const RxClassSpec &spec);
  bool isPlatformClass(const AcRxClass *aClass) const;
  void forgetFreedClass(AcRxClass *aClass);

  AcRxDictionary mDictionary;
  std::vector<AcRxClass *> mPlatformClasses;
  std::vector<AcRxClass *> mAddedClasses;
};

} // namespace velmora
