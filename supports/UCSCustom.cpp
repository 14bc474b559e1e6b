/*
 * Keeps a coordinate system and its connection points as one drawing entity that can be stored,
 * transformed and drawn. All state sits in the single Fields member m, which lets a read fill a
 * copy and put it in place only once it has succeeded. Transforms change the stored axes directly,
 * and squaring happens only when the triad is drawn, so the filed axes may be skewed or of any
 * length.
 */
#include "supports/UCSCustom.h"

#include "supports/AxisTriad.h"
#include "supports/SupportRecordCounts.h"

namespace {

const ACHAR *const kUcsNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with UCSCustom can| be viewed in plain AutoCAD by loading| an Object "
    L"Enabler (VelmoraPlant.dbx)";

AcRxObject *makeUCSCustom() { return new UCSCustom(); }

} // namespace

VELMORA_MODULE_CLASS_DEFINE(UCSCustom);

void UCSCustom::rxInit() { rxInit(nullptr); }

void UCSCustom::rxInit(AppNameChangeFuncPtr appNameChange) {
  velmora::initModuleClass(gpDesc, className(), [&] {
    return newAcRxClass(className(), L"AcDbEntity", 33, 174, 0, &makeUCSCustom, L"UCSCUSTOM",
                        kUcsNotice, appNameChange);
  });
}

UCSCustom::UCSCustom(const AcGePoint3d &origin, const AcGeVector3d &x, const AcGeVector3d &y,
                     const AcGeVector3d &z) {
  setLocation(origin, x, y, z);
}

void UCSCustom::setLocation(const AcGePoint3d &origin, const AcGeVector3d &x,
                            const AcGeVector3d &y, const AcGeVector3d &z) {
  // This has to come before the first change: it also records the old state for undo and marks the
  // entity as modified.
  assertWriteEnabled();
  m.origin = origin;
  m.xAxis = x;
  m.yAxis = y;
  m.zAxis = z;
}

AcGePoint3d UCSCustom::getOrigin() const {
  assertReadEnabled();
  return m.origin;
}

AcGeVector3d UCSCustom::getXAxis() const {
  assertReadEnabled();
  return m.xAxis;
}

AcGeVector3d UCSCustom::getYAxis() const {
  assertReadEnabled();
  return m.yAxis;
}

AcGeVector3d UCSCustom::getZAxis() const {
  assertReadEnabled();
  return m.zAxis;
}

void UCSCustom::setMainSize(const double &size) {
  assertWriteEnabled();
  m.mainSize = size;
}

double UCSCustom::getMainSize() const {
  assertReadEnabled();
  return m.mainSize;
}

void UCSCustom::setSystemMeasure(const int &measure) {
  assertWriteEnabled();
  m.systemMeasure = measure;
}

int UCSCustom::getSystemMeasure() const {
  assertReadEnabled();
  return m.systemMeasure;
}

void UCSCustom::setConnections(const std::vector<EnhanceConnection> &connections) {
  assertWriteEnabled();
  m.connections = connections;
}

void UCSCustom::getConnection(std::vector<EnhanceConnection> &out) const {
  assertReadEnabled();
  out = m.connections;
}

Acad::ErrorStatus UCSCustom::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus base = AcDbEntity::dwgOutFields(filer);
  if (base != Acad::eOk)
    return base;
  filer->writePoint3d(m.origin);
  filer->writeVector3d(m.xAxis);
  filer->writeVector3d(m.yAxis);
  filer->writeVector3d(m.zAxis);
  filer->writeInt32(m.systemMeasure);
  filer->writeDouble(m.mainSize);
  // The count goes ahead of the connections because the reader needs it to know how many to take.
  filer->writeInt32(static_cast<Adesk::Int32>(m.connections.size()));
  for (const EnhanceConnection &connection : m.connections)
    connection.dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus UCSCustom::dwgInFields(AcDbDwgFiler *filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus base = AcDbEntity::dwgInFields(filer);
  if (base != Acad::eOk)
    return base;
  // Starts from the current values, so m stays untouched until the filer's status has been
  // checked.
  Fields read = m;
  filer->readPoint3d(&read.origin);
  filer->readVector3d(&read.xAxis);
  filer->readVector3d(&read.yAxis);
  filer->readVector3d(&read.zAxis);
  filer->readInt32(&read.systemMeasure);
  filer->readDouble(&read.mainSize);
  Adesk::Int32 count = 0;
  if (velmora::readSupportRecordCount(filer, count)) {
    read.connections.clear();
    for (Adesk::Int32 i = 0; i < count; ++i) {
      EnhanceConnection connection;
      // A failed connection only ends the loop; whether the whole record is rejected depends on
      // the filer's status below.
      if (connection.dwgInFields(filer) != Acad::eOk)
        break;
      read.connections.push_back(connection);
    }
  }
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  m = read;
  return Acad::eOk;
}

Acad::ErrorStatus UCSCustom::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  // A move by (5, 0, 0) takes an origin at (1, 0, 0) to (6, 0, 0) but leaves the axes alone, as
  // vectors ignore translation.
  m.origin.transformBy(xform);
  m.xAxis.transformBy(xform);
  m.yAxis.transformBy(xform);
  m.zAxis.transformBy(xform);
  for (EnhanceConnection &connection : m.connections)
    connection.transformBy(xform);
  // The move is made: the host's default answer would report it as not
  // done, and every transformed copy of the entity would fail with it.
  return Acad::eOk;
}

Adesk::Boolean UCSCustom::subWorldDraw(AcGiWorldDraw *draw) {
  assertReadEnabled();
  drawUCS(draw);
  // True tells the host that the drawing is complete and needs no separate pass per viewport.
  return true;
}

void UCSCustom::drawUCS(AcGiWorldDraw *draw) const {
  AcGeVector3d x;
  AcGeVector3d y;
  AcGeVector3d z;
  // Only the stored x and z axes go in; the drawn y axis comes out of squareFrame, so changing
  // yAxis alone does not alter the triad.
  velmora::squareFrame(m.xAxis, m.zAxis, x, y, z);
  velmora::drawAxisTriad(draw, m.origin, x, y, z, m.mainSize, m.connections);
}
