// Data of reducers: a run of the main outer diameter at connection 0 joined
// to one of the reduced outer diameter at connection 1 on one axis,
// concentric, eccentric (the small end shifted so that the body is flat on
// the negative side) or, for component type 19, a straight body whose
// connections lie inside its sockets or threads. Each end may carry a
// straight tangent before the taper.
//
// GeoData head: 0 main outer diameter, 1 reduced outer diameter, 2 length
// of the body, 3 catalogue centre offset (the weight of a straight body),
// 4 tangent at connection 1, 5 tangent at connection 0, 6 weight. The
// extension block holds the end preparations of connections 0 and 1.
#pragma once

#include "data/PipingCompBase_2I.h"

#include <array>

namespace velmora {
class EntityOutput;
}

class ReducerComponent : public PipingCompBase_2I {
public:
  // Its body turns about its run.
  bool isBodyOfRevolution() const override { return true; }
  ReducerComponent() = default;
  ~ReducerComponent() override = default;

  int getEndTypeAt(const int &connection) const override;
  int getActualEndTypeAt(const int &connection) const override;
  // -1 for a component type outside 15 to 19; the flag marks a straight
  // body drawn for end types it does not stand for.
  int getProgramCodeByCompTypeAndEndType(bool &approximated) const override;
  AcGePoint3d getEndPoint() override;
  bool seatsRunOletsOnFlatSide() const override {
    return component_type == 16 || component_type == 18;
  }
  bool seatsTapsMidwayOnReducedEnd() const override { return component_type == 15; }
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  bool drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &group,
                        const int &type) override;
  double getMainLen() const override;
  double getTotalLen() const override;
  int getWeightIndex() const override;
  AcGePoint3d getTurnPoint() override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;
  void convertDataIfNeed() override;
  // The insulation of the body between the two end-type points.
  virtual bool draw3DElevationInsulation(AcDb3dSolid *solid, AcGePoint3d &start, AcGePoint3d &end,
                                         const double &thickness);

  double getLength() const;
  void setLength(const double &length);
  double getCENOFF() const;
  void setCENOFF(const double &offset);
  void setMainSizeOD(const double &diameter);
  void setReduceSizeOD(const double &diameter);
  // The stored tangents; 0 for a straight body.
  double getEndLenValue() const;
  double getStartLenValue() const;
  void setTemEndLen(const double &length);
  void setTemStrLen(const double &length);
  // The tangents outside the end types that count into the body.
  double getTemEndLen() const;
  double getTemStrLen() const;

  // End preparations: passed through for the design application; 0 when
  // the extension block is missing or unclosed, where the setters do
  // nothing.
  int getStartEndPrepData() const;
  void setStartEndPrepData(const int &value);
  int getEndEndPrepData() const;
  void setEndEndPrepData(const int &value);
  int getEndPrepAtPos(const int &connection) const override;
  // The tangents outside the end types.
  double getStraightLengthOfRunAt(int connection) const override;
  void setEndPrepAtPos(const int &connection, const int &value);

  // One tangent of the single line from p1 to p2: its line under
  // counter + 1 and its band under counter + 2; the counter stays.
  AcDbEntity *drawStraightLengthInSingleMode(AcGiWorldDraw *draw, int &counter,
                                             AcArray<Adesk::Int64> &markers,
                                             AcArray<void *> *explodeList, const AcGePoint3d &p1,
                                             const AcGePoint3d &p2, const AcGeVector3d &planeNormal,
                                             double width, bool find, int selectionMarker);

  // Every reducer type but 19 has its side arrow.
  bool offersSideArrowGrip(const velmora::ComponentHost &host) const override;

protected:
  // What moving each of its grips asks.
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  // The stored tangent, less the end type's length where the end type
  // counts into the body.
  double tangentOutsideEndType(int dimension, int connection) const;
  bool hasBodyDimensions(int code, const AcGePoint3d &from, const AcGePoint3d &to) const;

  // The two ends of the symbol in a view.
  struct SymbolEnds {
    AcGePoint3d S, E;
  };
  using CentrePoints = std::array<AcGePoint3d, 4>;
  SymbolEnds symbolEnds(int code, const velmora::ViewFrame &frame);
  static void drawMitredBand(velmora::EntityOutput &out, int &counter, const AcGePoint3d &first,
                             const AcGePoint3d &corner, const AcGePoint3d &last, double width);
  void drawStraightLength(velmora::EntityOutput &out, int counter, const AcGePoint3d &p1,
                          const AcGePoint3d &p2, const AcGeVector3d &planeNormal,
                          double width) const;
  void drawVerticalView(velmora::EntityOutput &out) const;
  void drawCentreLineSegments(velmora::EntityOutput &out, const CentrePoints &points,
                              bool withLook) const;
};
