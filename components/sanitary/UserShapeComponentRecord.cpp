// The user shape's record: a reserved double, the data record, then the
// shape's own flag, names and lists and its type.
#include "components/sanitary/UserShapeComponent.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/rx/AcutStrings.h"

namespace {

// More entries than any shape lists: a count above this is a damaged record.
constexpr Adesk::Int32 kMaxEntries = 1 << 20;

void readText(AcDbDwgFiler *filer, CString &field) {
  ACHAR *buffer = nullptr;
  if (filer->readString(&buffer) == Acad::eOk && buffer != nullptr)
    field = buffer;
  acutDelString(buffer);
}

void write(AcDbDwgFiler *f, const AcGePoint3d &p) { f->writePoint3d(p); }
void write(AcDbDwgFiler *f, const AcGeVector3d &v) { f->writeVector3d(v); }
void write(AcDbDwgFiler *f, int value) { f->writeInt32(value); }
Acad::ErrorStatus read(AcDbDwgFiler *f, AcGePoint3d &p) { return f->readPoint3d(&p); }
Acad::ErrorStatus read(AcDbDwgFiler *f, AcGeVector3d &v) { return f->readVector3d(&v); }
Acad::ErrorStatus read(AcDbDwgFiler *f, int &value) {
  Adesk::Int32 stored = 0;
  const Acad::ErrorStatus status = f->readInt32(&stored);
  value = stored;
  return status;
}

template <class T> void writeList(AcDbDwgFiler *f, const AcArray<T> &list) {
  f->writeInt32(list.length());
  for (int i = 0; i < list.length(); ++i)
    write(f, list[i]);
}

// The list is emptied, then filled entry by entry; a count no list can have
// or an entry cut off fails the filer, so the record is not taken as read.
template <class T> void readList(AcDbDwgFiler *f, AcArray<T> &list) {
  list.removeAll();
  Adesk::Int32 count = 0;
  if (f->readInt32(&count) != Acad::eOk)
    return;
  if (count < 0 || count > kMaxEntries) {
    f->setFilerStatus(Acad::eInvalidInput);
    return;
  }
  for (Adesk::Int32 i = 0; i < count; ++i) {
    T value{};
    if (read(f, value) != Acad::eOk)
      return;
    list.append(value);
  }
}

} // namespace

Acad::ErrorStatus UserShapeComponent::dwgOutFields(AcDbDwgFiler *filer) const {
  filer->writeDouble(0.0);
  const Acad::ErrorStatus status = PipingCompData::dwgOutFields(filer);
  filer->writeBool(reducing);
  filer->writeString(name.GetString());
  filer->writeString(fileName3dSolid.GetString());
  filer->writeString(fileName2dDoubleLine.GetString());
  filer->writeString(fileName2dSingleLine.GetString());
  writeList(filer, listConnectionPoint);
  writeList(filer, listConnectionVector);
  writeList(filer, listConnectionReducing);
  writeList(filer, listConnectionEndType);
  writeList(filer, listProfilePoint);
  writeList(filer, listReferencePoint);
  filer->writeInt32(userShapeType);
  return status;
}

Acad::ErrorStatus UserShapeComponent::dwgInFields(AcDbDwgFiler *filer) {
  double reserved = 0.0;
  filer->readDouble(&reserved);
  const Acad::ErrorStatus status = PipingCompData::dwgInFields(filer);
  if (status == Acad::eMakeMeProxy)
    return status;
  filer->readBool(&reducing);
  readText(filer, name);
  readText(filer, fileName3dSolid);
  readText(filer, fileName2dDoubleLine);
  readText(filer, fileName2dSingleLine);
  readList(filer, listConnectionPoint);
  readList(filer, listConnectionVector);
  readList(filer, listConnectionReducing);
  readList(filer, listConnectionEndType);
  readList(filer, listProfilePoint);
  readList(filer, listReferencePoint);
  Adesk::Int32 type = userShapeType;
  if (filer->readInt32(&type) == Acad::eOk)
    userShapeType = type;
  return status;
}
