/*
 * Writes a nozzle to a drawing record and reads it back. Both methods run the base class first and
 * then pass through the same fields in the same order; the fields carry no names, so one added,
 * dropped or moved on one side has to change on the other too. Reading fills a copy, which
 * replaces the nozzle's fields only after the filer's status and both end points have passed.
 */
#include "entity/Velmora_Generic_Nozzle.h"

#include "platform/db/AcDbDwgFiler.h"
#include "toolkit/GeometryChecks.h"

namespace {

// The one version the reader accepts. The writer files the member instead, so a nozzle has to hold
// 3001 there for its record to be read back.
constexpr Adesk::UInt32 kNozzleVersion = 3001;

} // namespace

Acad::ErrorStatus Velmora_Generic_Nozzle::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
  if (status != Acad::eOk)
    return status;
  filer->writeUInt32(static_cast<Adesk::UInt32>(version));
  filer->writeString(m.description);
  filer->writeString(m.equipmentName);
  filer->writeDouble(m.nozzleSize);
  filer->writeString(m.flangeRating);
  filer->writeDouble(m.flangeThickness);
  filer->writeInt32(m.flangeType);
  filer->writePoint3d(m.startPoint);
  filer->writePoint3d(m.endPoint);
  // A soft pointer lets the host translate the id when objects are copied, yet does not protect
  // the neighbour from being purged.
  filer->writeSoftPointerId(AcDbSoftPointerId(m.neighborId));
  filer->writeInt32(m.neighborPos);
  filer->writeBool(m.removeXdata);
  filer->writeInt32(m.systemMeasure);
  filer->writeInt32(m.endType);
  filer->writeInt32(m.integerSpareField2);
  filer->writeInt32(m.integerSpareField3);
  filer->writeDouble(m.doubleSpareField1);
  filer->writeDouble(m.doubleSpareField2);
  filer->writeDouble(m.doubleSpareField3);
  filer->writeString(m.gasketCode);
  filer->writeString(m.boltCode);
  filer->writeString(m.stringSpareField3);
  filer->writePoint3d(m.pointSpareField1);
  filer->writePoint3d(m.pointSpareField2);
  filer->writePoint3d(m.pointSpareField3);
  return filer->filerStatus();
}

Acad::ErrorStatus Velmora_Generic_Nozzle::dwgInFields(AcDbDwgFiler *filer) {
  assertWriteEnabled();
  Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
  if (status != Acad::eOk)
    return status;
  Adesk::UInt32 readVersion = 0;
  filer->readUInt32(&readVersion);
  // This status asks the host to keep the object as a proxy, so a record of another version is not
  // interpreted field by field.
  if (readVersion != kNozzleVersion)
    return Acad::eMakeMeProxy;

  // Read over a copy, so that a record that breaks off leaves the nozzle
  // whole; a failed read keeps the copy's value, as the field itself would.
  Fields read = m;
  Adesk::Int32 number = 0;
  // The filer takes an Int32 pointer, so the value passes through number. Loading it from the
  // field first means a read that stores nothing writes the old value back.
  auto readInt = [filer, &number](int &field) {
    number = field;
    filer->readInt32(&number);
    field = number;
  };
  filer->readString(read.description);
  filer->readString(read.equipmentName);
  filer->readDouble(&read.nozzleSize);
  filer->readString(read.flangeRating);
  filer->readDouble(&read.flangeThickness);
  readInt(read.flangeType);
  filer->readPoint3d(&read.startPoint);
  filer->readPoint3d(&read.endPoint);
  AcDbSoftPointerId neighbor(read.neighborId);
  if (filer->readSoftPointerId(&neighbor) == Acad::eOk)
    read.neighborId = neighbor;
  readInt(read.neighborPos);
  filer->readBool(&read.removeXdata);
  readInt(read.systemMeasure);
  readInt(read.endType);
  readInt(read.integerSpareField2);
  readInt(read.integerSpareField3);
  filer->readDouble(&read.doubleSpareField1);
  filer->readDouble(&read.doubleSpareField2);
  filer->readDouble(&read.doubleSpareField3);
  filer->readString(read.gasketCode);
  filer->readString(read.boltCode);
  filer->readString(read.stringSpareField3);
  filer->readPoint3d(&read.pointSpareField1);
  filer->readPoint3d(&read.pointSpareField2);
  filer->readPoint3d(&read.pointSpareField3);
  // The results of most single reads are not looked at; the filer's status answers for them here.
  status = filer->filerStatus();
  if (status != Acad::eOk)
    return status;
  // The nozzle is drawn between its two points: one past any drawing makes
  // a picture of numbers that are none.
  if (!velmora::isDrawingPlace(read.startPoint) || !velmora::isDrawingPlace(read.endPoint))
    return Acad::eInvalidInput;
  // Only these fields are held back until now; the base class has already taken in its own part.
  m = read;
  return status;
}
