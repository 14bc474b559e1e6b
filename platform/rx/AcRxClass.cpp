#include "platform/rx/AcRxClass.h"

#include <algorithm>

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcRxClass, AcRxObject);

namespace {
std::wstring textOrEmpty(const ACHAR *text) { return text != nullptr ? text : L""; }
} // namespace

AcRxClass::AcRxClass(const ACHAR *name, const ACHAR *parentName, int dwgVersion,
                     int maintenanceVersion, int proxyFlags, velmora::RxCreator creator,
                     const ACHAR *dxfName, const ACHAR *appName,
                     AppNameChangeFuncPtr appNameChange)
    : mName(textOrEmpty(name)), mParentName(textOrEmpty(parentName)), mDwgVersion(dwgVersion),
      mMaintenanceVersion(maintenanceVersion), mProxyFlags(proxyFlags), mCreator(creator),
      mDxfName(textOrEmpty(dxfName)), mAppName(textOrEmpty(appName)),
      mAppNameChange(appNameChange) {}

AcRxClass::~AcRxClass() = default;

bool AcRxClass::isDerivedFrom(const AcRxClass *other) const {
  if (other == nullptr)
    return false;
  for (const AcRxClass *c = this; c != nullptr; c = c->mParent)
    if (c == other)
      return true;
  return false;
}

AcRxObject *AcRxClass::create() const { return mCreator != nullptr ? mCreator() : nullptr; }

int AcRxClass::getClassVersion(int &dwgVersion, int &maintenanceVersion) const {
  dwgVersion = mDwgVersion;
  maintenanceVersion = mMaintenanceVersion;
  return mDwgVersion;
}

AcRxObject *AcRxClass::queryX(const AcRxClass *protocolClass) const {
  if (protocolClass == nullptr)
    return nullptr;
  for (const AcRxClass *c = this; c != nullptr; c = c->mParent)
    for (const auto &entry : c->mExtensions)
      if (entry.first == protocolClass)
        return entry.second;
  return nullptr;
}

AcRxObject *AcRxClass::addX(const AcRxClass *protocolClass, AcRxObject *extension) {
  if (protocolClass == nullptr)
    return nullptr;
  for (auto &entry : mExtensions) {
    if (entry.first == protocolClass) {
      AcRxObject *previous = entry.second;
      if (extension != nullptr)
        entry.second = extension;
      else
        delX(protocolClass);
      return previous;
    }
  }
  if (extension != nullptr)
    mExtensions.emplace_back(protocolClass, extension);
  return nullptr;
}

AcRxObject *AcRxClass::delX(const AcRxClass *protocolClass) {
  auto it = std::find_if(mExtensions.begin(), mExtensions.end(),
                         [protocolClass](const auto &entry) { return entry.first == protocolClass; });
  if (it == mExtensions.end())
    return nullptr;
  AcRxObject *removed = it->second;
  mExtensions.erase(it);
  return removed;
}
