#include "platform/rx/RxClassRegistry.h"

#include "platform/rx/AcRxAbort.h"

#include <algorithm>

namespace velmora {

RxClassRegistry &RxClassRegistry::instance() {
  static RxClassRegistry registry;
  return registry;
}

AcRxClass *RxClassRegistry::find(const ACHAR *name) const {
  // The dictionary is open to anyone's atPut; only a class is answered. The
  // language's own cast keeps this clear of the registry while it starts.
  return dynamic_cast<AcRxClass *>(mDictionary.at(name));
}

AcRxClass *RxClassRegistry::makeClass(const RxClassSpec &spec) {
  if (spec.name == nullptr || spec.name[0] == L'\0')
    acrx_abort(L"Class without a name");
  if (find(spec.name) != nullptr)
    acrx_abort(L"Class mismatch");
  auto *made = new AcRxClass(spec.name, spec.parentName, spec.dwgVersion,
                             spec.maintenanceVersion, spec.proxyFlags, spec.creator,
                             spec.dxfName, spec.appName, spec.appNameChange);
  mDictionary.atPut(made->name(), made);
  return made;
}

AcRxClass *RxClassRegistry::addPlatformClass(const RxClassSpec &spec, AcRxClass *parent) {
  RxClassSpec bound = spec;
  bound.parentName = parent != nullptr ? parent->name() : nullptr;
  AcRxClass *made = makeClass(bound);
  made->mParent = parent;
  mPlatformClasses.push_back(made);
  return made;
}

AcRxClass *RxClassRegistry::addClass(const RxClassSpec &spec) {
  AcRxClass *made = makeClass(spec);
  mAddedClasses.push_back(made);
  // Bound at once when the parent is there; acrxBuildClassHierarchy binds
  // the rest.
  AcRxClass *parent = find(made->mParentName.c_str());
  if (parent != made)
    made->mParent = parent;
  return made;
}

bool RxClassRegistry::isPlatformClass(const AcRxClass *aClass) const {
  return std::find(mPlatformClasses.begin(), mPlatformClasses.end(), aClass) !=
         mPlatformClasses.end();
}

void RxClassRegistry::forgetFreedClass(AcRxClass *aClass) {
  // Nothing may keep pointing at freed memory: children wait to be bound
  // again, and extensions filed under the class are dropped.
  auto forget = [aClass](AcRxClass *other) {
    if (other->mParent == aClass)
      other->mParent = nullptr;
    other->delX(aClass);
  };
  std::for_each(mPlatformClasses.begin(), mPlatformClasses.end(), forget);
  std::for_each(mAddedClasses.begin(), mAddedClasses.end(), forget);
}

void RxClassRegistry::remove(AcRxClass *aClass) {
  // Only a pointer known here is read: a class deleted twice is not touched.
  auto added = std::find(mAddedClasses.begin(), mAddedClasses.end(), aClass);
  bool known = added != mAddedClasses.end() || isPlatformClass(aClass);
  if (aClass == nullptr || !known)
    return;
  if (find(aClass->name()) == aClass)
    mDictionary.remove(aClass->name());
  if (added == mAddedClasses.end())
    return;
  mAddedClasses.erase(added);
  forgetFreedClass(aClass);
  delete aClass;
}

void RxClassRegistry::bindParents() {
  auto bind = [this](AcRxClass *aClass) {
    if (aClass->mParent == nullptr && !aClass->mParentName.empty()) {
      // A parent derived from the class itself would close a loop.
      AcRxClass *parent = find(aClass->mParentName.c_str());
      if (parent != nullptr && !parent->isDerivedFrom(aClass))
        aClass->mParent = parent;
    }
  };
  std::for_each(mPlatformClasses.begin(), mPlatformClasses.end(), bind);
  std::for_each(mAddedClasses.begin(), mAddedClasses.end(), bind);
}

void RxClassRegistry::resetForTests() {
  while (!mAddedClasses.empty())
    remove(mAddedClasses.back());
  for (AcRxClass *platformClass : mPlatformClasses)
    mDictionary.atPut(platformClass->name(), platformClass);
}

AcRxClass *registerPlatformClass(const ACHAR *name, AcRxClass *parent, int dwgVersion,
                                 int maintenanceVersion, int proxyFlags, RxCreator creator,
                                 const ACHAR *dxfName, const ACHAR *appName) {
  RxClassSpec spec;
  spec.name = name;
  spec.dwgVersion = dwgVersion;
  spec.maintenanceVersion = maintenanceVersion;
  spec.proxyFlags = proxyFlags;
  spec.creator = creator;
  spec.dxfName = dxfName;
  spec.appName = appName;
  return RxClassRegistry::instance().addPlatformClass(spec, parent);
}

} // namespace velmora
