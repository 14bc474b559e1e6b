// A dictionary: objects it owns under names, compared without regard to
// ASCII case and kept in name order. The named object dictionary of a
// database is one; so is its group dictionary "ACAD_GROUP".
#pragma once

#include "platform/db/AcDbObject.h"

#include <string>
#include <utility>
#include <vector>

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbDictionary);

public:
  AcDbDictionary();
  ~AcDbDictionary() override;

  Acad::ErrorStatus getAt(const ACHAR *name, AcDbObjectId &id) const;
  Acad::ErrorStatus getAt(const ACHAR *name, AcDbObject *&object, AcDb::OpenMode mode) const;
  // The entry's name (a new text, free with acutDelString).
  Acad::ErrorStatus nameAt(AcDbObjectId id, ACHAR *&name) const;
  bool has(const ACHAR *name) const;
  bool has(AcDbObjectId id) const;
  Adesk::UInt32 numEntries() const;
  // Puts the object under the name; a new object joins the dictionary's
  // database (and stays open for write until closed). An object already
  // under the name is replaced and erased.
  Acad::ErrorStatus setAt(const ACHAR *name, AcDbObject *object, AcDbObjectId &id);
  Acad::ErrorStatus remove(const ACHAR *name);
  Acad::ErrorStatus remove(const ACHAR *name, AcDbObjectId &removedId);
  Acad::ErrorStatus remove(AcDbObjectId id);
  AcDbDictionaryIterator *newIterator() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  friend struct velmora::detail::OwnedLists;
  using Entry = std::pair<std::wstring, AcDbObjectId>;
  std::vector<Entry>::const_iterator find(const ACHAR *name) const;

  std::vector<Entry> mEntries; // sorted by upper-cased name
};

class AcDbDictionaryIterator {
public:
  explicit AcDbDictionaryIterator(std::vector<std::pair<std::wstring, AcDbObjectId>> entries);

  const ACHAR *name() const;
  AcDbObjectId objectId() const;
  Acad::ErrorStatus getObject(AcDbObject *&object, AcDb::OpenMode mode) const;
  bool done() const;
  bool next();

private:
  std::vector<std::pair<std::wstring, AcDbObjectId>> mEntries;
  size_t mIndex = 0;
};
