// The runtime-class members of the module's own classes. Unlike the
// platform's classes (platform/rx/RxClassMembers.h) they are registered by the
// module's initialisation and taken out of the registry when it unloads.
//
// In the class body (it opens a public section):
//
//   class Velmora_Generic_Nozzle : public AcDbCurve {
//     VELMORA_MODULE_CLASS_MEMBERS(Velmora_Generic_Nozzle);
//     static void rxInit();
//     ...
//   };
//
// which declares desc(), isA(), className(), cast() and rxUninit(). In one
// source file VELMORA_MODULE_CLASS_DEFINE(CLASS) defines them, and the
// class's own rxInit registers the class through velmora::initModuleClass.
#pragma once

#include "platform/rx/AcRxAbort.h"
#include "platform/rx/AcRxClass.h"
#include "platform/rx/AcRxRegistry.h"

namespace velmora {

// The module's classes as registered: a class is the module's own when it
// is one of them or derives from one.
void noteModuleClass(const ACHAR *name);
bool isModuleClass(const AcRxClass *cls);

// Makes the class with `make` unless it is registered already. The same
// class again changes nothing; another class of that name stops the host
// with "Class mismatch".
template <class MakeFn> void initModuleClass(AcRxClass *&desc, const ACHAR *name, MakeFn &&make) {
  AcRxClass *registered = acrxFindAcRxClass(name);
  if (desc != nullptr && registered != nullptr) {
    if (registered != desc)
      acrx_abort(L"Class mismatch");
    return;
  }
  desc = make();
  noteModuleClass(name);
}

// Takes the class out of the registry; a deleted class is never answered
// again by desc().
void uninitModuleClass(AcRxClass *&desc, const ACHAR *name);

} // namespace velmora

#define VELMORA_MODULE_CLASS_MEMBERS(CLASS)                                                        \
private:                                                                                           \
  static AcRxClass *gpDesc;                                                                        \
                                                                                                   \
public:                                                                                            \
  static AcRxClass *desc();                                                                        \
  AcRxClass *isA() const override;                                                                 \
  static const ACHAR *className() { return L"" #CLASS; }                                           \
  static CLASS *cast(const AcRxObject *object);                                                    \
  static void rxUninit();                                                                          \
  static_assert(true, "")

#define VELMORA_MODULE_CLASS_DEFINE(CLASS)                                                         \
  AcRxClass *CLASS::gpDesc = nullptr;                                                              \
  AcRxClass *CLASS::desc() {                                                                       \
    if (gpDesc == nullptr)                                                                         \
      gpDesc = acrxFindAcRxClass(className());                                                     \
    return gpDesc;                                                                                 \
  }                                                                                                \
  AcRxClass *CLASS::isA() const { return desc(); }                                                 \
  CLASS *CLASS::cast(const AcRxObject *object) {                                                   \
    if (object == nullptr || desc() == nullptr || object->isA() == nullptr ||                      \
        !object->isA()->isDerivedFrom(desc()))                                                     \
      return nullptr;                                                                              \
    return static_cast<CLASS *>(const_cast<AcRxObject *>(object));                                 \
  }                                                                                                \
  void CLASS::rxUninit() { velmora::uninitModuleClass(gpDesc, className()); }                      \
  static_assert(true, "")
