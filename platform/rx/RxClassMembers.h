// Declaring a class as a runtime class of the host's class registry.
//
// In the class body (it opens a public section):
//
//   class AcDbLine : public AcDbCurve {
//     VELMORA_RX_DECLARE_MEMBERS(AcDbLine);
//   public:
//     ...
//   };
//
// which declares static desc(), isA(), static cast(const AcRxObject*) and
// static className(). isA is marked override, so the class marks its other
// overrides too (clang insists on all or none). In one source file, one of:
//
//   VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcDbCurve, AcDbEntity);
//       no creator, class version 0;
//   VELMORA_RX_DEFINE_MEMBERS(AcRxThing, AcRxObject, 1);
//       created by its default constructor, class version 1;
//   VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbLine, AcDbCurve, 0, 0, 0, L"LINE", L"");
//       created by its default constructor, with DWG and maintenance
//       versions, proxy flags, DXF name and application text.
//
// The class is registered under its C++ name, with the parent's class as
// parent, when the program or library starts, and is found by name at once
// (acrxFindAcRxClass). Such a class belongs to the platform: deleting it
// only takes it out of the lookups, and the test reset puts it back.
// A name already held by another class stops the host with "Class mismatch".
#pragma once

#include "platform/rx/AdeskTypes.h"

class AcRxClass;
class AcRxObject;

namespace velmora {

using RxCreator = AcRxObject *(*)();

AcRxClass *registerPlatformClass(const ACHAR *name, AcRxClass *parent, int dwgVersion,
                                 int maintenanceVersion, int proxyFlags, RxCreator creator,
                                 const ACHAR *dxfName, const ACHAR *appName);

// Registers a class while the program or library starts.
class RxClassRegistrar {
public:
  explicit RxClassRegistrar(AcRxClass *(*desc)()) { desc(); }
};

} // namespace velmora

#define VELMORA_RX_DECLARE_MEMBERS(CLASS)                                                        \
public:                                                                                          \
  static AcRxClass *desc();                                                                      \
  AcRxClass *isA() const override;                                                               \
  static const ACHAR *className() { return L"" #CLASS; }                                         \
  static CLASS *cast(const AcRxObject *object) {                                                 \
    return object != nullptr && object->isKindOf(CLASS::desc())                                  \
               ? static_cast<CLASS *>(const_cast<AcRxObject *>(object))                          \
               : nullptr;                                                                        \
  }                                                                                              \
  static_assert(true, "")

#define VELMORA_RX_DEFINE_CLASS_MEMBERS(CLASS, PARENT, DWG, MAINT, PROXY, CREATOR, DXF, APP)     \
  AcRxClass *CLASS::desc() {                                                                     \
    static AcRxClass *const kDesc = velmora::registerPlatformClass(                              \
        L"" #CLASS, PARENT::desc(), DWG, MAINT, PROXY, CREATOR, DXF, APP);                       \
    return kDesc;                                                                                \
  }                                                                                              \
  AcRxClass *CLASS::isA() const { return CLASS::desc(); }                                        \
  static const velmora::RxClassRegistrar velmoraRxRegistrar##CLASS(&CLASS::desc)

#define VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(CLASS, PARENT)                                        \
  VELMORA_RX_DEFINE_CLASS_MEMBERS(CLASS, PARENT, 0, 0, 0, nullptr, nullptr, nullptr)

#define VELMORA_RX_DEFINE_MEMBERS(CLASS, PARENT, VERSION)                                        \
  VELMORA_RX_DEFINE_CLASS_MEMBERS(                                                               \
      CLASS, PARENT, VERSION, 0, 0, []() -> AcRxObject * { return new CLASS(); }, nullptr,       \
      nullptr)

#define VELMORA_RX_DEFINE_DXF_MEMBERS(CLASS, PARENT, DWG, MAINT, PROXY, DXFNAME, APPNAME)        \
  VELMORA_RX_DEFINE_CLASS_MEMBERS(                                                               \
      CLASS, PARENT, DWG, MAINT, PROXY, []() -> AcRxObject * { return new CLASS(); }, DXFNAME,   \
      APPNAME)
