// Data of gage valves (component type 50): a square body SQ wide and three
// end ports long on the axis with a cylindrical neck (OdIn) towards the
// other connection. One end is an engagement end (socket or thread
// engagement) under the codes 99 (socket) and 100 (thread); the neck lies
// towards connection 1 when connection 1 is that end, towards connection 0
// otherwise. The only valve that adds lines to the listing.
#pragma once

#include "components/valve/InlineValve.h"

class ValveGageComponent : public InlineValve {
public:
  ValveGageComponent() = default;
  ~ValveGageComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  double getMainLen() const override;
  double getTurnLen() const override { return getMainLen() * 0.5; }
  int getWeightIndex() const override { return 6; }
  void getPrintInfo(CStringArray &lines) const override;

  double getOdIn() const { return getGeoDataValueAt(2); }
  void setOdIn(const double &value) { setGeoDataValueAt(2, value); }
  double getSQ() const { return getGeoDataValueAt(3); }
  void setSQ(const double &value) { setGeoDataValueAt(3, value); }
  double getOAL() const { return getGeoDataValueAt(4); }
  void setOAL(const double &value) { setGeoDataValueAt(4, value); }
  double getEndPort() const { return getGeoDataValueAt(5); }
  void setEndPort(const double &value) { setGeoDataValueAt(5, value); }
  // The neck's length: OAL less the body and connection 0's end type, and
  // connection 1's when end types are included or both are forced.
  double getNeckLength() const;

protected:
  void singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) override;
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;

private:
  bool engagedAtConnection1() const;
  double bodySize(const Ends &) const override { return getSQ(); }
  double bodyLength() const override { return getOAL(); }
  bool isShapeSound(const Ends &ends) const override;
  // The body's corners: K1, K2 where it meets the neck, K3, K4 at the far
  // end, K5, K6 one end port in from K1, K2.
  struct Body {
    AcGePoint3d k1, k2, k3, k4, k5, k6;
  };
  Body bodyOn(const AcGePoint3d &neckEnd, const AcGePoint3d &farEnd, const ViewFrame &frame) const;
};
