// Data of user-defined shapes.
#pragma once

#include "data/PipingCompData.h"

class UserShapeComponent : public PipingCompData {
public:
  UserShapeComponent() = default;
  ~UserShapeComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
  int getNumberConnections() const override;
  void getListConnections(AcArray<int> &connections) const override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  const AcGePlane &projectionPlane, AcArray<AcGePoint3d> &points,
                                  int thisMarker, int otherMarker) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  AcArray<AcGePoint3d> &points, int thisMarker,
                                  int otherMarker) override;
  // 0 a revolved profile, 1 a shape drawn from the entity's 2D entities and
  // user-shape solid.
  int getUserShapeType() const { return userShapeType; }
  // Stores 1 for values above 1 taken unsigned, else 0.
  void setUserShapeType(const int &type) {
    userShapeType = static_cast<unsigned>(type) > 1 ? 1 : 0;
  }

  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;

  // The 3D template name: its file names the block that holds a
  // block-based shape's solid.
  CString getFileName3dSolid() const { return fileName3dSolid; }
  void setFileName3dSolid(const CString &name) { fileName3dSolid = name; }

private:
  CString fileName3dSolid;
  int userShapeType = 0;
};
