#include "platform/db/AcDbSymbolTableRecord.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/AcDbSymbolTable.h"
#include "platform/db/ObjectStub.h"

#include <cwchar>

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcDbSymbolTableRecord, AcDbObject);

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;
AcDbSymbolTableRecord::~AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR *&name) const {
  assertReadEnabled();
  return acutNewString(mName.c_str(), name);
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR *&name) const {
  assertReadEnabled();
  name = mName.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(CString &name) const {
  assertReadEnabled();
  name = CString(mName.c_str());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR *name) {
  if (name == nullptr || name[0] == 0)
    return Acad::eInvalidInput;
  if (mName == name)
    return Acad::eOk;
  AcDbObjectId owner = ownerId();
  if (!owner.isNull() && owner.stub()->object != nullptr) {
    auto *table = AcDbSymbolTable::cast(owner.stub()->object);
    if (table != nullptr && table->has(name))
      return Acad::eDuplicateKey;
  }
  assertWriteEnabled();
  mName = name;
  return Acad::eOk;
}

bool AcDbSymbolTableRecord::isDependent() const { return mName.find(L'|') != std::wstring::npos; }

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeString(mName.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  std::wstring name;
  if (filer->readString(name) != Acad::eOk)
    return filer->filerStatus();
  if (name.empty() || name.find(L'\0') != std::wstring::npos) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  mName = name;
  return Acad::eOk;
}
