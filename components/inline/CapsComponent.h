// Data of caps: a pipe end closure with one connection, a hub of its hub
// outer diameter and, for the plain-ended kinds, an elliptical head. The
// program code tells the kinds apart: 12 plain (butt-weld) and 156 other
// ends with a head, 38 socket-weld and 52 threaded ends, 56 the caps of
// component type 2.
//
// Split by concern: CapsComponent.cpp (codes, lengths, grips, extended-data
// points, listing), CapsComponentSolid.cpp (body and insulation),
// CapsComponentDrawing.cpp (single line, double line, centre line).
#pragma once

#include "data/PipingCompBase_1.h"

namespace velmora {
class EntityOutput;
}

class CapsComponent : public PipingCompBase_1 {
public:
  // Its body turns about its run.
  bool isBodyOfRevolution() const override { return true; }
  CapsComponent() = default;
  ~CapsComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &hubMade) override;
  bool seatsOletsAtRunEnd() const override { return true; }
  bool drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &group,
                        const int &type) override;

  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  double getMainSizeOD() const override { return getGeoDataValueAt(0); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(1); }
  double getMainLen() const override;
  double getTotalLen() const override { return getMainLen(); }
  int getWeightIndex() const override { return 4; }
  void getPrintInfo(CStringArray &lines) const override;

  void setMainSizeOD(const double &value) { setGeoDataValueAt(0, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(1, value); }
  double getCapLength() const { return getGeoDataValueAt(2); }
  void setCapLength(const double &value) { setGeoDataValueAt(2, value); }
  double getCapHubOD() const { return getGeoDataValueAt(3); }
  // The body less its end type and a quarter of the hub.
  double getStraightLengthOfRunAt(int connection) const override;
  void setCapHubOD(const double &value) { setGeoDataValueAt(3, value); }
  // Where an olet is placed on the cap: the far end of its length.
  AcGePoint3d getEndPointToInsertOlet() const;

protected:
  // Its replace grip and far-end arrow ahead of the connection's, and what
  // moving each asks.
  bool addGripsAhead(const GripSet &set) override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  // Connection 0 holds its end type within the cap's length.
  bool isEndTypeInside() const;
  // The shape of the body, for the drawings.
  struct Outline;
  Outline outlineOf(int code, bool singleLine);
  void drawSingleLine(velmora::EntityOutput &out, int code, bool fallback,
                      const velmora::ViewFrame &frame, double width);
  void drawDoubleLine(velmora::EntityOutput &out, int code, bool fallback,
                      const velmora::ViewFrame &frame);
  void drawCentreLine(velmora::EntityOutput &out, bool withLook);
};
