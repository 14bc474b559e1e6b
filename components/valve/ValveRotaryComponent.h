// Data of rotary valves (component type 53): a ball of radius R standing R
// from connection 0's end-type point, R half the length between the end
// types; a circle in 2D, a sphere on a thin rod in 3D. Codes 137 (ends
// alike), 135 (socket weld, and every other pair as non-standard), 136
// (threaded). Its one dimension of its own is the face-to-face length Len.
#pragma once

#include "components/valve/InlineValve.h"

class ValveRotaryComponent : public InlineValve {
public:
  ValveRotaryComponent() = default;
  ~ValveRotaryComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  double getMainLen() const override;
  bool mainLenFrom(const EndLengths &lengths, double &length) const override;
  double getTurnLen() const override { return getRadius(); }
  AcGePoint3d getTurnPoint() override;

  double getLen() const { return getGeoDataValueAt(3); }
  // R = (Len - a0 - a1) / 2.
  double getRadius() const;
  // The same of the actual end-type lengths as read.
  double radiusOf(double a0, double a1) const { return (getLen() - a0 - a1) * 0.5; }

protected:
  // The ball's diameter must be there; the end types lie within Len.
  double bodySize(const Ends &ends) const override { return 2.0 * radiusOf(ends.a[0], ends.a[1]); }
  double bodyLength() const override { return getLen(); }
  void singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) override;
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  // The sphere of that radius about the centre on its rod of that radius
  // from rodEnd, as one turn of their outline (the sphere alone when the
  // rod ends inside it); false (the target as it was) when it makes none.
  bool sphereOnRod(AcDb3dSolid &target, const AcGePoint3d &rodEnd, const AcGePoint3d &centre,
                   double rod, double sphere) const;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;
};
