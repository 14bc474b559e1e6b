// The host's class registry and system registry, as a module reaches them.
//
//   acrxSysRegistry()->at(L"ClassDictionary")  the classes by name
//                                              (an AcRxDictionary)
//   acrxSysRegistry()->at(L"DynamicLinker")    the AcRxDynamicLinker
//
// Registered from the start: AcRxObject, AcRxClass, AcRxDictionary,
// AcRxDynamicLinker and every platform class declared with the macros of
// RxClassMembers.h.
#pragma once

#include "platform/rx/AcRxClass.h"
#include "platform/rx/AcRxDictionary.h"
#include "platform/rx/AcRxDynamicLinker.h"

// Registers a class at once under its name; its parent is bound now when it
// is registered, else by acrxBuildClassHierarchy. A name that is already
// registered reaches acrx_abort with "Class mismatch".
AcRxClass *newAcRxClass(const ACHAR *className, const ACHAR *parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxObject *(*creator)(),
                        const ACHAR *dxfName, const ACHAR *appName,
                        AppNameChangeFuncPtr appNameChange = nullptr);
// The short form, for classes that are never filed (protocol extensions).
AcRxClass *newAcRxClass(const ACHAR *className, const ACHAR *parentClassName, int classVersion,
                        AcRxObject *(*creator)() = nullptr);

// The class vanishes from every lookup. A class made by newAcRxClass is
// freed: its children wait to be bound again and extensions filed under it
// are dropped. A null or unknown class is ignored.
void deleteAcRxClass(AcRxClass *aClass);

// Null when no class of that name is registered.
AcRxClass *acrxFindAcRxClass(const ACHAR *className);

// Binds every class whose parent was not registered when it was made.
void acrxBuildClassHierarchy();

AcRxDictionary *acrxSysRegistry();

// Whether the module of that file name is loaded from the host folder.
bool acrxAppIsLoaded(const ACHAR *appName);
