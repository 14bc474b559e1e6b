// The angle valves' double-line outline on the end-type points: a triangle
// per leg in the plan; in the end-on views the leg in the plane and the
// other leg's circle, the one in front whole.
#include "components/valve/AngleValve.h"

#include "components/valve/ValveMarkers.h"

using namespace velmora::valve;
using velmora::chain;

void AngleValve::doubleLineGeometry(EntityOutput &out, const ViewFrame &f) {
  const std::vector<Port> p = ports();
  if (!isDrawable(p) || !(f.isPlan() || f.isHorizontal() || f.isVertical()))
    return;
  const AcGePoint3d t = getTurnPoint();
  const AcGeVector3d x = f.along, s = f.across;
  const double dp = getHubOdPres(), dr = getHubOdRel();
  const velmora::CentreLineLook look = getCentreLineLook();
  Parts parts;

  if (f.isPlan()) {
    // In the plan the legs stand at right angles, so the pressure base spreads along s and the
    // relief base along x, each by half its hub diameter.
    const AcGePoint3d a0p = p[0].e + s * (dp * 0.5), a0m = p[0].e - s * (dp * 0.5),
                      a1p = p[1].e + x * (dr * 0.5), a1m = p[1].e - x * (dr * 0.5);
    parts.add(kHalf0, chain(kHalf0, {a0p, a0m, t, a0p}));
    parts.add(kHalf1, chain(kHalf1, {a1p, a1m, t, a1p}));
    parts.deliver(out);
    endTypeOutline(*this, out, 0, p[0].e, p[0].o, f.normal, velmora::firstEndTypeMarker(0));
    endTypeOutline(*this, out, 1, p[1].e, p[1].o, f.normal, velmora::firstEndTypeMarker(1));
    if (turnCenterLine && !out.done()) {
      Parts centre;
      centre.add(velmora::kMarkerCentreLine,
                 styledPath(look, velmora::kMarkerCentreLine, {p[0].c, t, p[1].c}));
      centre.deliver(out);
    }
    return;
  }

  const bool horizontal = f.isHorizontal();
  // The leg in the plane gives the triangle, the other hub the circle. In the horizontal view, dp
  // = 80 and dr = 60 give a base 80 wide and a circle of radius 30.
  const int leg = horizontal ? 0 : 1;
  const double r = (horizontal ? dr : dp) * 0.5;
  EndOnFigure k;
  // Without an angle at the apex the view stays empty, end type outline included.
  if (!endOnFigure(f, p[leg].e, horizontal ? dp : dr, r, k))
    return;
  // The view side swaps front and back: the circle is whole in the horizontal view when
  // getViewSide() is false, and in the vertical view when it is true.
  if (horizontal != getViewSide()) {
    // The path stays open and stops at R+ and R-, so no line crosses the circle.
    parts.add(1, chain(1, {k.rPlus, k.qPlus, k.qMinus, k.rMinus}));
    parts.add(2, roundPart(2, t, r, f.normal));
    parts.add(3, roundPart(3, t, secondCircleRadius(f), f.normal));
  } else {
    if (horizontal)
      parts.add(1, chain(1, {t, k.qPlus, k.qMinus, t}));
    else
      parts.add(1, chain(1, {k.qPlus, k.qMinus, t, k.qPlus}));
    // Passing through R3 keeps the arc on the side away from the leg, leaving the triangle clear.
    parts.add(2, arcPart(2, r, k.rPlus, k.r3, k.rMinus));
  }
  parts.deliver(out);
  endTypeOutline(*this, out, leg, p[leg].e, p[leg].o, f.normal, velmora::firstEndTypeMarker(leg));
  if (turnCenterLine && !out.done())
    velmora::deliverCentreLine(out, look, p[leg].c, t);
}
