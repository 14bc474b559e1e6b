// The four-way valve's single-line symbol: two crossed bow-ties in the
// plan; in the end-on views the two ports in the plane as tapers stopping
// on the body circle.
#include "components/valve/Valve4WayComponent.h"

#include "components/valve/ValveMarkers.h"

using namespace velmora::valve;
using velmora::chain;

// The horizontal view shows ports 0 and 1, the other end-on view ports 3 and 2. The order counts:
// the caller draws f towards -along and g towards +along, so a swapped pair would join each end to
// the far side of the circle.
Valve4WayComponent::EndOnPair Valve4WayComponent::endOnPair(const ViewFrame &frame) {
  if (frame.isHorizontal())
    return {0, 1};
  return {3, 2};
}

void Valve4WayComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &f, double width) {
  const std::vector<Port> p = ports();
  // Ports 0 to 3 are indexed below without another check, so this test has to come first.
  if (!isDrawable(p) || !(f.isPlan() || f.isHorizontal() || f.isVertical()))
    return;
  bool nonStandard = false;
  const bool alike = getProgramCodeByCompTypeAndEndType(nonStandard) == 87;
  const AcGePoint3d t = getTurnPoint();
  const AcGeVector3d x = f.along, s = f.across;
  const double h = getHubOd() * 0.5;
  std::vector<AcGePoint3d> at;
  for (const Port &port : p)
    at.push_back(symbolEnd(port, false));
  int counter = kFirstBand;
  Parts parts;

  if (f.isPlan()) {
    const AcGePoint3d a0p = at[0] + s * h, a0m = at[0] - s * h, a1p = at[1] + s * h,
                      a1m = at[1] - s * h, a2p = at[2] + x * h, a2m = at[2] - x * h,
                      a3p = at[3] + x * h, a3m = at[3] - x * h;
    // The two bands of a run close into one bow-tie: face 0, diagonal to a1p, face 1, diagonal
    // back to a0p. Ports 2 and 3 face across the first run, so their corners are offset along x
    // instead of s.
    bands(out, counter, {{a0p, a0m, a1p}, {a1p, a1m, a0p}, {a3p, a3m, a2p}, {a2p, a2m, a3p}},
          width);
    parts.add(velmora::kMarkerCentreLine,
              chain(velmora::kMarkerCentreLine, {p[0].c, p[1].c}));
    parts.add(kSecondLine, chain(kSecondLine, {p[3].c, p[2].c}));
    if (!out.done())
      parts.deliver(out);
    for (int k = 0; k < 4; ++k)
      endTypeMark(*this, out, k, at[k], p[k].o, f.normal, width, velmora::firstEndTypeMarker(k),
                  alike, false);
    return;
  }

  const EndOnPair pair = endOnPair(f);
  const double g = tangentAngle(h, getLeftLen() - p[0].l);
  // One angle, worked out from port 0, serves both sides, so the tapers touch the circle
  // symmetrically.
  const auto [uf, lf] = tangentPoints(t, h, g, -x, s);
  const auto [ug, lg] = tangentPoints(t, h, g, x, s);
  const AcGePoint3d F = at[pair.f], G = at[pair.g];
  parts.add(1, roundPart(1, t, h, f.normal));
  parts.add(2, roundPart(2, t, getMainSizeOD() * 0.5, f.normal));
  parts.deliver(out);
  if (!out.done())
    bands(out, counter,
          {{uf, F + s * h, F - s * h}, {F + s * h, F - s * h, lf}, {ug, G + s * h, G - s * h},
           {G + s * h, G - s * h, lg}},
          width);
  Parts line;
  line.add(velmora::kMarkerCentreLine,
           chain(velmora::kMarkerCentreLine, {p[pair.f].c, p[pair.g].c}));
  if (!out.done())
    line.deliver(out);
  // Markers go by side here, not by port: in the vertical view ports 3 and 2 use the sets numbered
  // 0 and 1, while the plan gives them sets 3 and 2.
  endTypeMark(*this, out, pair.f, F, -x, f.normal, width, velmora::firstEndTypeMarker(0), alike,
              false);
  endTypeMark(*this, out, pair.g, G, x, f.normal, width, velmora::firstEndTypeMarker(1), alike,
              false);
}
