// The three-way valve's single-line symbol: in the plan three band
// triangles meeting at the centre; seen along the branch (horizontal) the
// run's triangles beside the branch's circles or arcs; seen along the run
// (vertical) the run's circles beside the branch's triangle.
#include "components/valve/Valve3WayComponent.h"

#include "components/valve/ValveMarkers.h"

using namespace velmora::valve;

void Valve3WayComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &f, double width) {
  const std::vector<Port> p = ports();
  if (!isDrawable(p) || !(f.isPlan() || f.isHorizontal() || f.isVertical()))
    return;
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  const bool generic = code == kGenericCode;
  const AcGePoint3d t = getTurnPoint();
  const AcGeVector3d x = f.along, s = f.across;
  const double h = getHubOd() * 0.5;
  // The branch seen end-on takes its socket-weld end on its connection
  // point whatever the code.
  const AcGePoint3d P0 = symbolEnd(p[0], generic), P1 = symbolEnd(p[1], generic),
                    P2 = symbolEnd(p[2], generic, f.isVertical());
  int counter = kFirstBand;
  Parts parts;

  if (f.isPlan()) {
    const AcGePoint3d a0p = P0 + s * h, a0m = P0 - s * h, a1p = P1 + s * h, a1m = P1 - s * h,
                      a2p = P2 + x * h, a2m = P2 - x * h;
    bands(out, counter,
          {{a0p, a0m, t}, {a0m, t, a0p}, {a1p, a1m, t}, {a1p, t, a1m}, {a2p, a2m, t}, {a2p, t, a2m}},
          width);
    parts.add(velmora::kMarkerCentreLine, velmora::chain(velmora::kMarkerCentreLine, {p[0].c, p[1].c}));
    parts.add(kSecondLine, velmora::chain(kSecondLine, {t, p[2].c}));
    if (!out.done())
      parts.deliver(out);
    for (int k = 0; k < 3; ++k)
      endTypeMark(*this, out, k, k == 0 ? P0 : k == 1 ? P1 : P2, p[k].o, f.normal, width,
                  velmora::firstEndTypeMarker(k), code == 84, generic);
    return;
  }

  if (f.isHorizontal()) {
    // The branch seen end-on: for the generic code the circle of its end
    // type, no second circle.
    const double r = (generic ? getOutDia1OfEndType(2) : getHubOd()) * 0.5;
    const double second = generic ? 0.0 : getMainSizeOD() * 0.5;
    const double g = tangentAngle(r, getTurnLen() - p[0].l);
    const auto [u0, l0] = tangentPoints(t, r, g, -x, s);
    const auto [u1, l1] = tangentPoints(t, r, g, x, s);
    const AcGePoint3d a0p = P0 + s * h, a0m = P0 - s * h, a1p = P1 + s * h, a1m = P1 - s * h;
    if (!getViewSide()) {
      parts.add(1, roundPart(1, t, r, f.normal));
      parts.add(2, roundPart(2, t, second, f.normal));
      parts.deliver(out);
      if (!out.done())
        bands(out, counter, {{u0, a0p, a0m}, {a0p, a0m, l0}, {l1, a1m, a1p}, {a1m, a1p, u1}}, width);
    } else {
      parts.add(1, arcPart(1, r, u0, t + s * r, u1));
      parts.add(2, arcPart(2, r, l0, t - s * r, l1));
      parts.deliver(out);
      if (!out.done())
        bands(out, counter, {{a0p, a0m, t}, {a0m, t, a0p}, {t, a1m, a1p}, {a1m, a1p, t}}, width);
    }
    Parts line;
    line.add(velmora::kMarkerCentreLine, velmora::chain(velmora::kMarkerCentreLine, {p[0].c, p[1].c}));
    if (!out.done())
      line.deliver(out);
    endTypeMark(*this, out, 0, P0, p[0].o, f.normal, width, velmora::firstEndTypeMarker(0),
                code == 84, generic);
    endTypeMark(*this, out, 1, P1, p[1].o, f.normal, width, velmora::firstEndTypeMarker(1),
                code == 84, generic);
    return;
  }

  // Seen along the run: for the generic code the circle of the reduced
  // size, no second circle.
  const double r = generic ? getReduceSizeOD() * 0.5 : h;
  const double second = generic ? 0.0 : getMainSizeOD() * 0.5;
  const auto [u2, l2] = tangentPoints(t, r, tangentAngle(r, getLeftLen() - p[2].l), x, s);
  parts.add(1, roundPart(1, t, r, f.normal));
  parts.add(2, roundPart(2, t, second, f.normal));
  parts.deliver(out);
  if (!out.done())
    bands(out, counter, {{u2, P2 + s * h, P2 - s * h}, {P2 + s * h, P2 - s * h, l2}}, width);
  Parts line;
  line.add(velmora::kMarkerCentreLine, velmora::chain(velmora::kMarkerCentreLine, {t, p[2].c}));
  if (!out.done())
    line.deliver(out);
  endTypeMark(*this, out, 2, P2, p[2].o, f.normal, width, velmora::firstEndTypeMarker(0),
              code == 84, generic);
}
