#include "entity/Velmora_Generic_Nozzle.h"

#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/UnitFactors.h"

namespace {

const ACHAR *const kNozzleNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with Velmora_Generic_Nozzle can| be viewed in plain AutoCAD by loading| an Object "
    L"Enabler (VelmoraPlant.dbx)";

AcRxObject *createNozzle() { return new Velmora_Generic_Nozzle(); }

} // namespace

VELMORA_MODULE_CLASS_DEFINE(Velmora_Generic_Nozzle);

void Velmora_Generic_Nozzle::rxInit() { rxInit(nullptr); }

void Velmora_Generic_Nozzle::rxInit(AppNameChangeFuncPtr appNameChange) {
  velmora::initModuleClass(gpDesc, className(), [&] {
    return newAcRxClass(className(), L"AcDbCurve", 33, 174, 0, &createNozzle,
                        L"VELMORA_GENERIC_NOZZLE", kNozzleNotice, appNameChange);
  });
}

// ---- accessors -------------------------------------------------------------

CString Velmora_Generic_Nozzle::getDescription() const {
  assertReadEnabled();
  return m.description;
}

void Velmora_Generic_Nozzle::setDescription(const CString &value) {
  assertWriteEnabled();
  m.description = value;
}

CString Velmora_Generic_Nozzle::getEquipmentName() const {
  assertReadEnabled();
  return m.equipmentName;
}

void Velmora_Generic_Nozzle::setEquipmentName(const CString &value) {
  assertWriteEnabled();
  m.equipmentName = value;
}

double Velmora_Generic_Nozzle::getNozzleSize() const {
  assertReadEnabled();
  return m.nozzleSize;
}

void Velmora_Generic_Nozzle::setNozzleSize(const double &value) {
  assertWriteEnabled();
  m.nozzleSize = value;
}

CString Velmora_Generic_Nozzle::getFlangeRating() const {
  assertReadEnabled();
  return m.flangeRating;
}

void Velmora_Generic_Nozzle::setFlangeRating(const CString &value) {
  assertWriteEnabled();
  m.flangeRating = value;
}

double Velmora_Generic_Nozzle::getFlangeThickness() const {
  assertReadEnabled();
  return m.flangeThickness;
}

void Velmora_Generic_Nozzle::setFlangeThickness(const double &value) {
  assertWriteEnabled();
  m.flangeThickness = value;
}

int Velmora_Generic_Nozzle::getFlangeType() const {
  assertReadEnabled();
  return m.flangeType;
}

void Velmora_Generic_Nozzle::setFlangeType(const int &value) {
  assertWriteEnabled();
  m.flangeType = value;
}

AcGePoint3d Velmora_Generic_Nozzle::getStartPoint() const {
  assertReadEnabled();
  return m.startPoint;
}

void Velmora_Generic_Nozzle::setStartPoint(const AcGePoint3d &value) {
  assertWriteEnabled();
  m.startPoint = value;
}

AcGePoint3d Velmora_Generic_Nozzle::getEndPoint() const {
  assertReadEnabled();
  return m.endPoint;
}

void Velmora_Generic_Nozzle::setEndPoint(const AcGePoint3d &value) {
  assertWriteEnabled();
  m.endPoint = value;
}

int Velmora_Generic_Nozzle::getSystemMeasure() const {
  assertReadEnabled();
  return m.systemMeasure;
}

void Velmora_Generic_Nozzle::setSystemMeasure(const int &value) {
  assertWriteEnabled();
  m.systemMeasure = value;
}

AcDbObjectId Velmora_Generic_Nozzle::getNeightBorId() const {
  assertReadEnabled();
  return m.neighborId;
}

bool Velmora_Generic_Nozzle::isRemoveXData() const {
  assertReadEnabled();
  return m.removeXdata;
}

void Velmora_Generic_Nozzle::setRemoveXdata(const bool &value) {
  assertWriteEnabled();
  m.removeXdata = value;
}

int Velmora_Generic_Nozzle::getEndType() const {
  assertReadEnabled();
  return m.endType;
}

void Velmora_Generic_Nozzle::setEndType(const int &value) {
  assertWriteEnabled();
  m.endType = value;
}

int Velmora_Generic_Nozzle::getIntegerSpareField2() const {
  assertReadEnabled();
  return m.integerSpareField2;
}

void Velmora_Generic_Nozzle::setIntegerSpareField2(const int &value) {
  assertWriteEnabled();
  m.integerSpareField2 = value;
}

int Velmora_Generic_Nozzle::getIntegerSpareField3() const {
  assertReadEnabled();
  return m.integerSpareField3;
}

void Velmora_Generic_Nozzle::setIntegerSpareField3(const int &value) {
  assertWriteEnabled();
  m.integerSpareField3 = value;
}

double Velmora_Generic_Nozzle::getDoubleSpareField1() const {
  assertReadEnabled();
  return m.doubleSpareField1;
}

void Velmora_Generic_Nozzle::setDoubleSpareField1(const double &value) {
  assertWriteEnabled();
  m.doubleSpareField1 = value;
}

double Velmora_Generic_Nozzle::getDoubleSpareField2() const {
  assertReadEnabled();
  return m.doubleSpareField2;
}

void Velmora_Generic_Nozzle::setDoubleSpareField2(const double &value) {
  assertWriteEnabled();
  m.doubleSpareField2 = value;
}

double Velmora_Generic_Nozzle::getDoubleSpareField3() const {
  assertReadEnabled();
  return m.doubleSpareField3;
}

void Velmora_Generic_Nozzle::setDoubleSpareField3(const double &value) {
  assertWriteEnabled();
  m.doubleSpareField3 = value;
}

CString Velmora_Generic_Nozzle::getCStringGasketCode() const {
  assertReadEnabled();
  return m.gasketCode;
}

void Velmora_Generic_Nozzle::setCStringGasketCode(const CString &value) {
  assertWriteEnabled();
  m.gasketCode = value;
}

CString Velmora_Generic_Nozzle::getCStringBoltCode() const {
  assertReadEnabled();
  return m.boltCode;
}

void Velmora_Generic_Nozzle::setCStringBoltCode(const CString &value) {
  assertWriteEnabled();
  m.boltCode = value;
}

CString Velmora_Generic_Nozzle::getCStringSpareField3() const {
  assertReadEnabled();
  return m.stringSpareField3;
}

void Velmora_Generic_Nozzle::setCStringSpareField3(const CString &value) {
  assertWriteEnabled();
  m.stringSpareField3 = value;
}

AcGePoint3d Velmora_Generic_Nozzle::getPointSpareField1() const {
  assertReadEnabled();
  return m.pointSpareField1;
}

void Velmora_Generic_Nozzle::setPointSpareField1(const AcGePoint3d &value) {
  assertWriteEnabled();
  m.pointSpareField1 = value;
}

AcGePoint3d Velmora_Generic_Nozzle::getPointSpareField2() const {
  assertReadEnabled();
  return m.pointSpareField2;
}

void Velmora_Generic_Nozzle::setPointSpareField2(const AcGePoint3d &value) {
  assertWriteEnabled();
  m.pointSpareField2 = value;
}

AcGePoint3d Velmora_Generic_Nozzle::getPointSpareField3() const {
  assertReadEnabled();
  return m.pointSpareField3;
}

void Velmora_Generic_Nozzle::setPointSpareField3(const AcGePoint3d &value) {
  assertWriteEnabled();
  m.pointSpareField3 = value;
}

void Velmora_Generic_Nozzle::setNeighBorId(const AcDbObjectId &id, const int &position) {
  assertWriteEnabled();
  m.neighborId = id;
  m.neighborPos = position;
}

void Velmora_Generic_Nozzle::getIdAndPosOfNeightBor(AcDbObjectId &id, int &position) const {
  assertReadEnabled();
  id = m.neighborId;
  position = m.neighborPos;
}

void Velmora_Generic_Nozzle::setAllDataForNozzle(const AcGePoint3d &start, const AcGePoint3d &end,
                                                 const CString &description,
                                                 const CString &equipmentName, const double &size,
                                                 const CString &rating,
                                                 const double &flangeThickness,
                                                 const int &flangeType) {
  setDescription(description);
  setEquipmentName(equipmentName);
  setNozzleSize(size);
  setFlangeRating(rating);
  setFlangeThickness(flangeThickness);
  setFlangeType(flangeType);
  setStartPoint(start);
  setEndPoint(end);
}

AcGePoint3d Velmora_Generic_Nozzle::getMidPoint() const {
  assertReadEnabled();
  return m.startPoint + 0.5 * (m.endPoint - m.startPoint);
}

// ---- geometry shared by drawing, extents and grips -------------------------

double Velmora_Generic_Nozzle::sizeScale() const {
  return m.systemMeasure == velmora::units::kMeasureMetric ? velmora::units::kInchToMillimetre
                                                           : 1.0;
}

double Velmora_Generic_Nozzle::circleRadius() const {
  return (sizeScale() * m.nozzleSize * 1.3 + 4.0) * 0.5;
}

AcGeVector3d Velmora_Generic_Nozzle::axis() const {
  if (m.startPoint.isEqualTo(m.endPoint, Create3DSolidFunction::m_tol))
    return AcGeVector3d::kXAxis;
  return (m.endPoint - m.startPoint).normal();
}
