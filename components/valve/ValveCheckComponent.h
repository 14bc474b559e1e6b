// Data of check valves (component types 42 and 43). Both draw the body as a
// Z (the two end lines joined by one diagonal). Type 42 puts the flow arrow
// at the end of the diagonal and builds one cone from connection 0 to
// connection 1 (codes 67 ends alike, 68 socket weld, 69 threaded, the
// generic 160). Type 43 draws a flow line beside the body with the arrow at
// its end and builds a slanted cone cut flush at connection 0 (codes 140
// ends alike, 138 socket weld and every other pair as non-standard, 139
// threaded); its side survives the location points.
#pragma once

#include "components/valve/InlineValve.h"

class ValveCheckComponent : public InlineValve {
public:
  ValveCheckComponent() = default;
  ~ValveCheckComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  double getMainLen() const override;
  bool mainLenFrom(const EndLengths &lengths, double &length) const override;
  double getTurnLen() const override;
  AcGePoint3d getTurnPoint() override { return endTypeMidpoint(); }
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  // The flow arrow: its length over the length of the line it ends, and
  // its half width over its length.
  double getRatioLength() { return 0.15; }
  double getRatioWidth() { return 0.2; }

protected:
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  SingleLineRule singleLineRule() const override;
  void singleLineBody(EntityOutput &out, const Symbol &symbol, double width) override;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;

private:
  // The Z's corners on the ends (mirrored for the generic code), then the
  // flow symbols by code: arrowMarker for the arrow, lineMarker for the
  // flow line of type 43.
  void zAndFlow(EntityOutput &out, const std::array<AcGePoint3d, 2> &ends, const ViewFrame &axes,
                int code, bool bandsOfWidth, double width, int arrowMarker, int lineMarker);
};
