// A NURBS curve, given by its control data or built as the interpolating
// cubic through fit points (chord-length parameters; the fit data is kept).
// A spline without valid control data is null: it draws nothing and has no
// curve queries.
#pragma once

#include "platform/db/entities/AcDbCurve.h"
#include "platform/db/entities/NurbsCurve.h"

class AcDbSpline : public AcDbCurve {
  VELMORA_RX_DECLARE_MEMBERS(AcDbSpline);

public:
  AcDbSpline();
  AcDbSpline(int degree, Adesk::Boolean rational, Adesk::Boolean closed, Adesk::Boolean periodic,
             const AcGePoint3dArray &controlPoints, const AcGeDoubleArray &knots,
             const AcGeDoubleArray &weights, double controlPtTol = 0.0, double knotTol = 0.0);
  // order is degree + 1; only 4 (cubic) interpolates, other orders give a
  // null spline.
  AcDbSpline(const AcGePoint3dArray &fitPoints, int order = 4, double fitTolerance = 0.0);
  AcDbSpline(const AcGePoint3dArray &fitPoints, const AcGeVector3d &startTangent,
             const AcGeVector3d &endTangent, int order = 4, double fitTolerance = 0.0);
  ~AcDbSpline() override;

  bool isNull() const;
  Adesk::Boolean isRational() const;
  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override;
  int degree() const;
  int numControlPoints() const;
  Acad::ErrorStatus getControlPointAt(int index, AcGePoint3d &point) const;
  int numFitPoints() const;
  Acad::ErrorStatus getFitPointAt(int index, AcGePoint3d &point) const;
  bool hasFitData() const;

  Acad::ErrorStatus getNurbsData(int &degree, Adesk::Boolean &rational, Adesk::Boolean &closed,
                                 Adesk::Boolean &periodic, AcGePoint3dArray &controlPoints,
                                 AcGeDoubleArray &knots, AcGeDoubleArray &weights, double &controlPtTol,
                                 double &knotTol) const;
  Acad::ErrorStatus setNurbsData(int degree, Adesk::Boolean rational, Adesk::Boolean closed,
                                 Adesk::Boolean periodic, const AcGePoint3dArray &controlPoints,
                                 const AcGeDoubleArray &knots, const AcGeDoubleArray &weights,
                                 double controlPtTol = 0.0, double knotTol = 0.0);
  // 2 (eNotApplicable) when the spline has no fit data.
  Acad::ErrorStatus getFitData(AcGePoint3dArray &fitPoints, int &degree, double &fitTolerance,
                               Adesk::Boolean &tangentsExist, AcGeVector3d &startTangent,
                               AcGeVector3d &endTangent) const;
  Acad::ErrorStatus setFitData(const AcGePoint3dArray &fitPoints, int degree, double fitTolerance,
                               const AcGeVector3d &startTangent, const AcGeVector3d &endTangent);
  Acad::ErrorStatus purgeFitData();

  // The spline's curve (empty when null).
  const velmora::NurbsCurve &nurbs() const { return mCurve; }

  // eNotApplicable: no offset of a spline.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  // One polyline sampled along the curve.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  // Fit points when the spline has them, else control points.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;
  using AcDbEntity::subMoveGripPointsAt;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;

private:
  void interpolateFitPoints();

  velmora::NurbsCurve mCurve;
  bool mClosed = false;
  bool mPeriodic = false;
  double mControlPtTol = 0.0;
  double mKnotTol = 0.0;
  std::vector<AcGePoint3d> mFitPoints;
  double mFitTolerance = 0.0;
  bool mTangentsExist = false;
  AcGeVector3d mStartTangent;
  AcGeVector3d mEndTangent;
};
