// The angle valves' single-line symbol: in the plan a band triangle per
// leg with its apex at the corner; in the end-on views the leg in the plane
// as a triangle and the other leg as its circle, the one in front whole and
// the other cut where it lies behind.
#include "components/valve/AngleValve.h"

#include "components/valve/ValveMarkers.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

using namespace velmora::valve;
using velmora::chain;

bool AngleValve::endOnFigure(const ViewFrame &f, const AcGePoint3d &base, double legDiameter,
                             double r, EndOnFigure &figure) {
  const AcGePoint3d t = getTurnPoint();
  const AcGeVector3d s = f.across;
  figure.r = r;
  figure.qPlus = base + s * (legDiameter * 0.5);
  figure.qMinus = base - s * (legDiameter * 0.5);
  // The half angle of the triangle at its apex; a leg of no drawn length
  // has none, and its view shows nothing.
  const bool horizontal = f.isHorizontal();
  double alpha = 0.0;
  if (!angleBetween((horizontal ? figure.qPlus : figure.qMinus) - t, base - t, alpha))
    return false;
  const AcGeVector3d e = horizontal ? -f.along : f.along;
  figure.rPlus = t + e * (r * std::cos(alpha)) + s * (r * std::sin(alpha));
  figure.rMinus = t + e * (r * std::cos(alpha)) - s * (r * std::sin(alpha));
  figure.r3 = t - e * r;
  return true;
}

double AngleValve::secondCircleRadius(const ViewFrame &f) const {
  if (f.isVertical() && drawingRule().reducedSecondCircleEndOn)
    return getReduceSizeOD() * 0.5;
  return getMainSizeOD() * 0.5;
}

void AngleValve::singleLineGeometry(EntityOutput &out, const ViewFrame &f, double width) {
  const std::vector<Port> p = ports();
  if (!isDrawable(p) || !(f.isPlan() || f.isHorizontal() || f.isVertical()))
    return;
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  const DrawingRule rule = drawingRule();
  const bool generic = code == rule.genericCode, alike = code == rule.alikeCode;
  const AcGePoint3d t = getTurnPoint();
  const AcGeVector3d x = f.along, s = f.across;
  const double dp = getHubOdPres(), dr = getHubOdRel();
  const AcGePoint3d P0 = symbolEnd(p[0], generic), P1 = symbolEnd(p[1], generic);
  int counter = kFirstBand;
  Parts parts;

  if (f.isPlan()) {
    const AcGePoint3d a0p = P0 + s * (dp * 0.5), a0m = P0 - s * (dp * 0.5),
                      a1p = P1 + x * (dr * 0.5), a1m = P1 - x * (dr * 0.5);
    bands(out, counter,
          {{a0m, a0p, t}, {a0p, t, a0m}, {t, a0m, a0p}, {t, a1p, a1m}, {a1p, a1m, t}, {a1m, t, a1p}},
          width);
    parts.add(velmora::kMarkerCentreLine, chain(velmora::kMarkerCentreLine, {p[0].c, t, p[1].c}));
    if (!out.done())
      parts.deliver(out);
    endTypeMark(*this, out, 0, P0, p[0].o, f.normal, width, velmora::firstEndTypeMarker(0), alike,
                generic);
    endTypeMark(*this, out, 1, P1, p[1].o, f.normal, width, velmora::firstEndTypeMarker(1), alike,
                generic);
    return;
  }

  // Horizontal: the pressure leg in the plane, the relief leg end-on;
  // vertical: the other way about.
  const bool horizontal = f.isHorizontal();
  const int leg = horizontal ? 0 : 1;
  const double r = generic ? getMainSizeOD() * 0.5 : (horizontal ? dr : dp) * 0.5;
  EndOnFigure k;
  if (!endOnFigure(f, horizontal ? P0 : P1, horizontal ? dp : dr, r, k))
    return;
  const bool circleInFront = horizontal != getViewSide();
  const Adesk::Int64 lineMarker = horizontal ? 5 : velmora::kMarkerCentreLine;
  std::vector<int> collectOrder;
  if (circleInFront) {
    bands(out, counter, {{k.rPlus, k.qPlus, k.qMinus}, {k.qPlus, k.qMinus, k.rMinus}}, width);
    parts.add(4, roundPart(4, t, r, f.normal));
    parts.add(lineMarker, chain(lineMarker, {p[leg].c, t}));
    const Adesk::Int64 secondMarker = horizontal ? 6 : 5;
    parts.add(secondMarker,
              alike ? roundPart(secondMarker, t, secondCircleRadius(f), f.normal) : velmora::Piece{});
  } else {
    if (horizontal && rule.listsTriangleFirst)
      out.note(1);
    bands(out, counter, {{k.qPlus, t, k.qMinus}, {k.qMinus, k.qPlus, t}, {t, k.qMinus, k.qPlus}},
          width);
    parts.add(4, arcPart(4, r, k.rPlus, k.r3, k.rMinus));
    parts.add(lineMarker, chain(lineMarker, {p[leg].c, t}));
    collectOrder = {1, 0};
  }
  if (!out.done())
    parts.deliver(out, collectOrder);
  endTypeMark(*this, out, leg, leg == 0 ? P0 : P1, p[leg].o, f.normal, width,
              velmora::firstEndTypeMarker(0), alike, generic);
}
