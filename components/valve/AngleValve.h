// What the angle and relief valves share: a pressure leg from port 0 along
// the direction to the corner and a relief leg from the corner along the
// side vector to port 1, each a cone to the corner, their lengths, their
// insulation, centre lines and location points. A class gives where its
// four columns lie, its codes, when a leg is raw and its few departures.
#pragma once

#include "components/valve/PortValve.h"
#include "data/PipingCompBase_2V.h"

class AngleValve : public PortValve<PipingCompBase_2V> {
public:
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  bool drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &group,
                        const int &type) override;
  int getWeightIndex() const override { return 6; }

  // The pressure leg (start point to corner) and the relief leg (corner to
  // port 1).
  double getMainLen() const override;
  virtual double getEndLen() const;
  double getLeftLen() const override { return getEndLen(); }
  double getTurnLen() const override { return getMainLen(); }

  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  double getCPres() const { return getGeoDataValueAt(columns().pressureLength); }
  void setCPres(const double &value) { setGeoDataValueAt(columns().pressureLength, value); }
  double getHubOdPres() const { return getGeoDataValueAt(columns().pressureHub); }
  void setHubOdPres(const double &value) { setGeoDataValueAt(columns().pressureHub, value); }
  double getCRel() const { return getGeoDataValueAt(columns().reliefLength); }
  void setCRel(const double &value) { setGeoDataValueAt(columns().reliefLength, value); }
  double getHubOdRel() const { return getGeoDataValueAt(columns().reliefHub); }
  void setHubOdRel(const double &value) { setGeoDataValueAt(columns().reliefHub, value); }

protected:
  // Where the class keeps its four columns in GeoData.
  struct Columns {
    int reliefLength, reliefHub, pressureLength, pressureHub;
  };
  virtual Columns columns() const = 0;
  // A leg (0 pressure, 1 relief) measured by its dimension alone.
  virtual bool isRawLeg(int connection) const = 0;
  // A body of no size: whether the target then counts as built.
  virtual bool emptyBodyIsBuilt() const = 0;
  // Whether the pressure leg's insulation runs past the corner as well.
  virtual bool insulatePressurePastCorner() const = 0;

  // How a class's drawings depart: the code whose flanged marks take the
  // wafer form and whose end-on views show the second circle, the generic
  // code (none: kNoGenericCode), the second circle of the pressure leg seen
  // end-on at the reduced size, and the triangle's marker listed before
  // the single line's bands in the horizontal view.
  static constexpr int kNoGenericCode = -1000;
  struct DrawingRule {
    int alikeCode;
    int genericCode = kNoGenericCode;
    bool reducedSecondCircleEndOn = false;
    bool listsTriangleFirst = false;
  };
  virtual DrawingRule drawingRule() const = 0;

  void singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) override;
  void doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) override;
  bool centreLine3DGeometry(EntityOutput &out) const override;
  bool isDrawable(const std::vector<Port> &all) const;
  bool isSoundShape(const std::vector<Port> &all) const;

private:
  // A leg seen from the side in an end-on view: its triangle's base Q+ and
  // Q-, the circle of the other leg (radius r) and where the triangle's
  // sides leave it (R+ and R-), and the circle's point opposite (R3).
  struct EndOnFigure {
    AcGePoint3d qPlus, qMinus, rPlus, rMinus, r3;
    double r;
  };
  bool endOnFigure(const ViewFrame &frame, const AcGePoint3d &base, double legDiameter,
                   double r, EndOnFigure &figure);
  double secondCircleRadius(const ViewFrame &frame) const;
  double legLen(int connection, double dimension) const;
};
