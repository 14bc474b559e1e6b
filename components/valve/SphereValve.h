// The body the ball and globe valves share: two tapers from the end rims
// to the turn point, cut off at a circle about it (a sphere in 3D). The
// globe's circle is solid: filled when drawn, hatched when exploded.
#pragma once

#include "components/valve/InlineValve.h"

class SphereValve : public InlineValve {
public:
  // The radius of the circle and sphere, by the stored program code.
  double getRadius() const;

protected:
  // The program codes of one kind: both ends alike, socket-weld and
  // threaded joints, and the generic code of catalogue-only shapes.
  struct Codes {
    int alike, socket, threaded, generic;
  };
  virtual Codes codes() const = 0;
  // The globe's circle is solid.
  virtual bool solidCircle() const = 0;

  int codeFor() const;
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  // The tapers under the sphere of radius r about t as one turn of their
  // outline; false (the target as it was) when the sphere does not lie
  // between the end faces and inside the rims, taking in the apexes.
  bool tapersUnderSphere(AcDb3dSolid &target, const Ends &ends, const AcGePoint3d &t,
                         double r) const;
  SingleLineRule singleLineRule() const override;
  void singleLineBody(EntityOutput &out, const Symbol &symbol, double width) override;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;

private:
  struct Shape;
  Shape shapeOf(const std::array<AcGePoint3d, 2> &ends, const AcGePoint3d &t, const ViewFrame &axes,
                double radius) const;
  void circle(EntityOutput &out, int marker, const AcGePoint3d &t, double radius,
              const ViewFrame &axes) const;
};
