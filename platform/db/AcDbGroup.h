// A named selection of entities, kept in the group dictionary. Each member
// has the group as a persistent reactor.
#pragma once

#include "platform/db/AcDbObject.h"

#include <string>
#include <vector>

class AcDbGroup : public AcDbObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbGroup);

public:
  AcDbGroup();
  explicit AcDbGroup(const ACHAR *description, bool selectable = true);
  ~AcDbGroup() override;

  // The group's key in its dictionary; empty until it is in one.
  const ACHAR *name() const;
  Acad::ErrorStatus getName(ACHAR *&name) const;
  const ACHAR *description() const;
  Acad::ErrorStatus setDescription(const ACHAR *description);
  bool isSelectable() const;
  Acad::ErrorStatus setSelectable(bool selectable);

  // Members are entities of the group's database; each is added once.
  Acad::ErrorStatus append(AcDbObjectId id);
  Acad::ErrorStatus append(const AcDbObjectIdArray &ids);
  Acad::ErrorStatus remove(AcDbObjectId id);
  Acad::ErrorStatus clear();
  bool has(const AcDbObject *object) const;
  // Members that are not erased, in the order added.
  Adesk::UInt32 allEntityIds(AcDbObjectIdArray &ids) const;
  Adesk::UInt32 numEntities() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  std::vector<AcDbObjectId> mEntities;
  std::wstring mDescription;
  bool mSelectable = true;
  mutable std::wstring mName;
};
