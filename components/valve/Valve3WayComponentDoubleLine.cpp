// The three-way valve's double-line outline on the end-type points: three
// triangles in the plan; seen along the branch the run's outline beside the
// branch's circles (or arcs behind it); seen along the run its circles
// beside the branch's outline.
#include "components/valve/Valve3WayComponent.h"

#include "components/valve/ValveMarkers.h"

using namespace velmora::valve;
using velmora::chain;

void Valve3WayComponent::doubleLineGeometry(EntityOutput &out, const ViewFrame &f) {
  const std::vector<Port> p = ports();
  if (!isDrawable(p) || !(f.isPlan() || f.isHorizontal() || f.isVertical()))
    return;
  bool nonStandard = false;
  const bool generic = getProgramCodeByCompTypeAndEndType(nonStandard) == kGenericCode;
  const AcGePoint3d t = getTurnPoint();
  const AcGeVector3d x = f.along, s = f.across;
  const double h = getHubOd() * 0.5;
  const velmora::CentreLineLook look = getCentreLineLook();
  const AcGePoint3d b0p = p[0].e + s * h, b0m = p[0].e - s * h, b1p = p[1].e + s * h,
                    b1m = p[1].e - s * h;
  // The generic code draws the end-on port at the main size, no second
  // circle.
  const double r = generic ? getMainSizeOD() * 0.5 : h;
  const double second = generic ? 0.0 : getMainSizeOD() * 0.5;
  Parts parts;

  if (f.isPlan()) {
    const AcGePoint3d b2p = p[2].e + x * h, b2m = p[2].e - x * h;
    parts.add(kHalf0, chain(kHalf0, {b0p, t, b0m, b0p}));
    parts.add(kHalf1, chain(kHalf1, {b1p, t, b1m, b1p}));
    parts.add(3, chain(3, {b2p, t, b2m, b2p}));
    parts.deliver(out);
    for (int k = 0; k < 3; ++k)
      endTypeOutline(*this, out, k, p[k].e, p[k].o, f.normal, velmora::firstEndTypeMarker(k));
    if (turnCenterLine && !out.done()) {
      Parts centre;
      centre.add(velmora::kMarkerCentreLine,
                 velmora::centreLine(look, velmora::kMarkerCentreLine, p[0].c, p[1].c));
      centre.add(kSecondLine, velmora::centreLine(look, kSecondLine, t, p[2].c));
      centre.deliver(out);
    }
    return;
  }

  if (f.isHorizontal()) {
    const double g = tangentAngle(r, getTurnLen() - p[0].l);
    const auto [u0, l0] = tangentPoints(t, r, g, -x, s);
    const auto [u1, l1] = tangentPoints(t, r, g, x, s);
    if (!getViewSide()) {
      parts.add(1, roundPart(1, t, r, f.normal));
      parts.add(2, roundPart(2, t, second, f.normal));
      parts.add(3, chain(3, {u0, b0p, b0m, l0}));
      parts.add(4, chain(4, {l1, b1m, b1p, u1}));
    } else {
      parts.add(1, arcPart(1, r, u0, t + s * r, u1));
      parts.add(2, arcPart(2, r, l0, t - s * r, l1));
      parts.add(3, chain(3, {b0p, b0m, t, b0p}));
      parts.add(4, chain(4, {b1m, b1p, t, b1m}));
    }
    parts.deliver(out);
    for (int k = 0; k < 2; ++k)
      endTypeOutline(*this, out, k, p[k].e, p[k].o, f.normal, velmora::firstEndTypeMarker(k));
    if (turnCenterLine && !out.done())
      velmora::deliverCentreLine(out, look, p[0].c, p[1].c);
    return;
  }

  // Seen along the run: the tangent angle is the body's whatever circle is
  // drawn.
  const auto [u2, l2] = tangentPoints(t, r, tangentAngle(h, getLeftLen() - p[2].l), x, s);
  parts.add(1, roundPart(1, t, r, f.normal));
  parts.add(2, roundPart(2, t, second, f.normal));
  parts.add(3, chain(3, {u2, p[2].e + s * h, p[2].e - s * h, l2}));
  parts.deliver(out);
  endTypeOutline(*this, out, 2, p[2].e, p[2].o, f.normal, velmora::firstEndTypeMarker(2));
  if (turnCenterLine && !out.done())
    velmora::deliverCentreLine(out, look, t, p[2].c);
}
