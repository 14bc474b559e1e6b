// The four-way valve's double-line outline on the end-type points: four
// triangles meeting at the centre in the plan; in the end-on views the body
// and main circles between the outlines of the two ports in the plane.
#include "components/valve/Valve4WayComponent.h"

#include "components/valve/ValveMarkers.h"

using namespace velmora::valve;
using velmora::chain;

// The plan returns early with its own triangles and two centre lines. The two end-on views share
// the code after it and differ in the pair of ports that endOnPair picks.
void Valve4WayComponent::doubleLineGeometry(EntityOutput &out, const ViewFrame &f) {
  const std::vector<Port> p = ports();
  if (!isDrawable(p) || !(f.isPlan() || f.isHorizontal() || f.isVertical()))
    return;
  const AcGePoint3d t = getTurnPoint();
  const AcGeVector3d x = f.along, s = f.across;
  const double h = getHubOd() * 0.5;
  const velmora::CentreLineLook look = getCentreLineLook();
  Parts parts;

  if (f.isPlan()) {
    for (int k = 0; k < 4; ++k) {
      // Run ports 0 and 1 lie along x, so their rims spread along s; side ports 2 and 3 lie along
      // s, so theirs spread along x. The markers run from 1 to 4.
      const AcGeVector3d across = (k < 2 ? s : x) * h;
      const AcGePoint3d bp = p[k].e + across, bm = p[k].e - across;
      parts.add(k + 1, chain(k + 1, {bp, t, bm, bp}));
    }
    parts.deliver(out);
    for (int k = 0; k < 4; ++k)
      endTypeOutline(*this, out, k, p[k].e, p[k].o, f.normal, velmora::firstEndTypeMarker(k));
    // Centre lines join the connection points (c), while the outlines end at the end-type points
    // (e).
    if (turnCenterLine && !out.done()) {
      Parts centre;
      centre.add(velmora::kMarkerCentreLine,
                 velmora::centreLine(look, velmora::kMarkerCentreLine, p[0].c, p[1].c));
      centre.add(kSecondLine, velmora::centreLine(look, kSecondLine, p[3].c, p[2].c));
      centre.deliver(out);
    }
    return;
  }

  const EndOnPair pair = endOnPair(f);
  // One angle serves both sides, so the tangent points on -x and x mirror each other about the
  // centre.
  const double g = tangentAngle(h, getTurnLen() - p[0].l);
  const auto [uf, lf] = tangentPoints(t, h, g, -x, s);
  const auto [ug, lg] = tangentPoints(t, h, g, x, s);
  const AcGePoint3d F = p[pair.f].e, G = p[pair.g].e;
  parts.add(1, roundPart(1, t, h, f.normal));
  parts.add(2, roundPart(2, t, getMainSizeOD() * 0.5, f.normal));
  // The chain is left open at the circle: it starts and ends on the tangent points, and the body
  // circle closes the shape. The G side runs the other way round, from lower to upper.
  parts.add(3, chain(3, {uf, F + s * h, F - s * h, lf}));
  parts.add(4, chain(4, {lg, G - s * h, G + s * h, ug}));
  parts.deliver(out);
  // The end types take the markers of slots 0 and 1 whichever ports the pair holds, and -x and x
  // as their directions outward.
  endTypeOutline(*this, out, pair.f, F, -x, f.normal, velmora::firstEndTypeMarker(0));
  endTypeOutline(*this, out, pair.g, G, x, f.normal, velmora::firstEndTypeMarker(1));
  if (turnCenterLine && !out.done())
    velmora::deliverCentreLine(out, look, p[pair.f].c, p[pair.g].c);
}
