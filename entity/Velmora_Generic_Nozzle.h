// The nozzle of a piece of equipment, where piping meets it: a line from
// its buttweld end (startPoint, where the pipe attaches) to its face end
// (endPoint, the flange face) with a circle at the face sized by the
// nozzle size. It carries descriptive data, the component connected to it
// and spares for the design application. Grip moves never move the nozzle:
// they are reported to the design application.
#pragma once

#include "data/PipeGripData.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/entities/AcDbCurve.h"
#include "platform/mfc/AcArray.h"
#include "platform/mfc/CString.h"
#include "toolkit/ModuleClass.h"

#include <vector>

class Velmora_Generic_Nozzle : public AcDbCurve {
  VELMORA_MODULE_CLASS_MEMBERS(Velmora_Generic_Nozzle);
  static void rxInit();
  static void rxInit(AppNameChangeFuncPtr appNameChange);

  Velmora_Generic_Nozzle() = default;
  ~Velmora_Generic_Nozzle() override = default;

  // ---- record ------------------------------------------------------------
  // A record of another version answers 301 and reads nothing more; a
  // record that fails part way leaves the nozzle as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;

  // ---- accessors ---------------------------------------------------------
  CString getDescription() const;
  void setDescription(const CString &value);
  CString getEquipmentName() const;
  void setEquipmentName(const CString &value);
  double getNozzleSize() const;
  void setNozzleSize(const double &value);
  CString getFlangeRating() const;
  void setFlangeRating(const CString &value);
  double getFlangeThickness() const;
  void setFlangeThickness(const double &value);
  int getFlangeType() const;
  void setFlangeType(const int &value);
  AcGePoint3d getStartPoint() const;
  void setStartPoint(const AcGePoint3d &value);
  AcGePoint3d getEndPoint() const;
  void setEndPoint(const AcGePoint3d &value);
  // The curve interface keeps the host's behaviour.
  using AcDbCurve::getEndPoint;
  using AcDbCurve::getStartPoint;
  int getSystemMeasure() const;
  void setSystemMeasure(const int &value);
  AcDbObjectId getNeightBorId() const;
  void setNeighBorId(const AcDbObjectId &id, const int &position);
  void getIdAndPosOfNeightBor(AcDbObjectId &id, int &position) const;
  bool isRemoveXData() const;
  void setRemoveXdata(const bool &value);
  int getEndType() const;
  void setEndType(const int &value);
  int getIntegerSpareField2() const;
  void setIntegerSpareField2(const int &value);
  int getIntegerSpareField3() const;
  void setIntegerSpareField3(const int &value);
  double getDoubleSpareField1() const;
  void setDoubleSpareField1(const double &value);
  double getDoubleSpareField2() const;
  void setDoubleSpareField2(const double &value);
  double getDoubleSpareField3() const;
  void setDoubleSpareField3(const double &value);
  CString getCStringGasketCode() const;
  void setCStringGasketCode(const CString &value);
  CString getCStringBoltCode() const;
  void setCStringBoltCode(const CString &value);
  CString getCStringSpareField3() const;
  void setCStringSpareField3(const CString &value);
  AcGePoint3d getPointSpareField1() const;
  void setPointSpareField1(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField2() const;
  void setPointSpareField2(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField3() const;
  void setPointSpareField3(const AcGePoint3d &value);

  void setAllDataForNozzle(const AcGePoint3d &start, const AcGePoint3d &end,
                           const CString &description, const CString &equipmentName,
                           const double &size, const CString &rating, const double &flangeThickness,
                           const int &flangeType);
  AcGePoint3d getMidPoint() const;

  // ---- drawing -----------------------------------------------------------
  // Draws through the draw context, or, without one, appends the line and
  // the circle to the list.
  void drawGenericNozzle(AcGiWorldDraw *draw, AcArray<void *> *explodeList) const;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *draw) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray &entities) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;
  void subList() const override;

  // ---- edits -------------------------------------------------------------
  void getEcs(AcGeMatrix3d &matrix) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                      const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                      const AcGeMatrix3d &viewTransform, AcGePoint3dArray &points,
                                      AcDbIntArray &geomIds) const override;
  using AcDbCurve::subGetOsnapPoints;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &matrix) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray &grips, const double viewUnitSize,
                                     const int gripSize, const AcGeVector3d &viewDirection,
                                     const int bitflags) const override;
  using AcDbCurve::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray &appData, const AcGeVector3d &offset,
                                        const int bitflags) override;
  using AcDbCurve::subMoveGripPointsAt;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices,
                                           const AcGeVector3d &offset) override;
  void subGripStatus(const AcDb::GripStat status) override;

  // ---- the nozzle's own grip records -------------------------------------
  static std::vector<pipe_grip_data> msAppData;
  static bool nozzleGripsShown;
  // Set by getEcs: the next snap answers in the nozzle's frame.
  static bool s_bGetEcsOsnap;

  static std::vector<pipe_grip_data>::iterator putAppData();
  static std::vector<pipe_grip_data>::iterator currentAppData();
  static void deleteAppData();
  static bool getGripAppDataForGripWorldDraw(const AcGePoint3d &point, pipe_grip_data &record);
  static bool getGripAppDataForMoving(pipe_grip_data &record);
  static AcDbGripOperations::ReturnValue hotGripfunc(AcDbGripData *grip,
                                                     const AcDbObjectId &entityId, int flags);
  static bool gripWorldDraw(AcDbGripData *grip, AcGiWorldDraw *draw, const AcDbObjectId &entityId,
                            AcDbGripOperations::DrawType type, AcGePoint3d *imagePoint,
                            double gripSize);
  static void ActiveGripfunc(AcDbGripData *grip, bool &gripsShown);
  void addGripPointForNozzle(AcDbGripDataPtrArray &grips, const AcGePoint3d &gripPoint,
                             const AcGeVector3d &direction, const int &type,
                             const AcGePoint3d &basePoint, const bool &withGlyph) const;
  // Tests only: the grip records and flags back to their start.
  static void resetSharedStateForTests();

private:
  // The persisted fields after the version, in declared order; a record is
  // read into a copy and taken over whole.
  struct Fields {
    CString description;
    CString equipmentName;
    double nozzleSize = 0.0;
    CString flangeRating;
    double flangeThickness = 2.0;
    int flangeType = -1;
    AcGePoint3d startPoint;
    AcGePoint3d endPoint;
    int systemMeasure = -1;
    AcDbObjectId neighborId;
    int neighborPos = -1;
    bool removeXdata = false;
    int endType = 0;
    int integerSpareField2 = 0;
    int integerSpareField3 = 0;
    double doubleSpareField1 = 0.0;
    double doubleSpareField2 = 0.0;
    double doubleSpareField3 = 0.0;
    CString gasketCode;
    CString boltCode;
    CString stringSpareField3;
    AcGePoint3d pointSpareField1;
    AcGePoint3d pointSpareField2;
    AcGePoint3d pointSpareField3;
  };

  // 25.4 for a metric nozzle, else 1.
  double sizeScale() const;
  double circleRadius() const;
  // The unit axis from the buttweld end to the face, X when they coincide.
  AcGeVector3d axis() const;
  void translateBy(const AcGeVector3d &offset);

  const int version = 3001;
  Fields m;
};
