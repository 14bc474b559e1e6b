// A runtime class of the host: its name, its parent, how it is created, the
// versions and texts it is filed with, and the protocol extensions attached
// to it. Extension objects are held, never owned: whoever attached one
// removes it before deleting it.
#pragma once

#include "platform/rx/AcRxObject.h"

#include <string>
#include <utility>
#include <vector>

class AcRxClass;

using AppNameChangeFuncPtr = void (*)(const AcRxClass *classObj, ACHAR *&newAppName,
                                      int saveVer);

namespace velmora {
class RxClassRegistry;
}

class AcRxClass : public AcRxObject {
  VELMORA_RX_DECLARE_MEMBERS(AcRxClass);

public:
  ~AcRxClass() override;

  const ACHAR *name() const { return mName.c_str(); }
  // Null until the parent named at registration is registered and bound.
  AcRxClass *myParent() const { return mParent; }
  // A class derives from itself.
  bool isDerivedFrom(const AcRxClass *other) const;
  // A new object of the class; null when the class has no creator.
  AcRxObject *create() const;

  // Empty texts when none was given.
  const ACHAR *dxfName() const { return mDxfName.c_str(); }
  const ACHAR *appName() const { return mAppName.c_str(); }
  // Answers the DWG version.
  int getClassVersion(int &dwgVersion, int &maintenanceVersion) const;
  int proxyFlags() const { return mProxyFlags; }
  AppNameChangeFuncPtr appNameCallbackPtr() const { return mAppNameChange; }

  // Searches this class, then its parents.
  AcRxObject *queryX(const AcRxClass *protocolClass) const;
  // Attaches the extension for the protocol class to this class only and
  // answers the one it replaces (null when none).
  AcRxObject *addX(const AcRxClass *protocolClass, AcRxObject *extension);
  // Detaches and answers this class's own extension for the protocol class.
  AcRxObject *delX(const AcRxClass *protocolClass);

private:
  friend class velmora::RxClassRegistry;

  AcRxClass(const ACHAR *name, const ACHAR *parentName, int dwgVersion, int maintenanceVersion,
            int proxyFlags, velmora::RxCreator creator, const ACHAR *dxfName,
            const ACHAR *appName, AppNameChangeFuncPtr appNameChange);

  std::wstring mName;
  std::wstring mParentName;
  AcRxClass *mParent = nullptr;
  int mDwgVersion = 0;
  int mMaintenanceVersion = 0;
  int mProxyFlags = 0;
  velmora::RxCreator mCreator = nullptr;
  std::wstring mDxfName;
  std::wstring mAppName;
  AppNameChangeFuncPtr mAppNameChange = nullptr;
  std::vector<std::pair<const AcRxClass *, AcRxObject *>> mExtensions;
};
