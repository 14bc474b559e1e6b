// The wye's horizontal view in double line: both outlets projected onto the
// inlet axis, shortened by the cosine of their angle, their end faces seen
// as ellipses; the seam where they leave the inlet a half ellipse.
#include "components/branch/YShapeComponentDoubleLine.h"

#include <cmath>
#include <vector>

namespace velmora::wye {

ViewOutline horizontalOutline(const DoubleLineData &w) {
  const AcGeVector3d U = w.frame.along, V = w.frame.across;
  const double r = w.r, cosA = std::cos(w.a);
  const AcGePoint3d Pa = w.T + U * (w.lL * cosA);
  const AcGePoint3d Pb = w.T + U * (w.lE * cosA);
  const AcGePoint3d Q1 = Pa + V * r, Q2 = w.e[0] + V * r, Q3 = w.e[0] - V * r, Q4 = Pa - V * r;
  // The half towards the inlet whatever the turn.
  const Piece crotch = endFace(w, w.T, V * (w.side * r), 0.5 * cosA, true);
  const Piece farEnd = endFace(w, Pa, V * (w.side * r), cosA, false);
  ViewOutline view;
  view.centreFrom = w.c[0];
  view.centreTo = Pa;

  if (w.code == YShapeComponent::kOtherCode) {
    // The inlet's end is left to its end-type symbol.
    std::vector<Piece> walls = {chain(1, {Q1, Q2}), chain(2, {Q3, Q4})};
    view.outline = {pickedMarkers({1, 2}, walls), walls, {}};
    view.outline.pieces.push_back(crotch);
    if (w.viewSide)
      view.outline.pieces.push_back(farEnd);
    else {
      view.outline.pieces.push_back(endFace(w, Pa, V * (-w.side * r), cosA, true));
      view.outline.pieces.push_back(endFace(w, Pb, V * r, cosA, false));
    }
    return view;
  }
  if (w.code == YShapeComponent::kFlangedCode && w.F2 > w.D) {
    // The flange of connection 2, the inlet's walls stopping on its back
    // face.
    const double R = w.F2 * 0.5, half = std::sqrt(R * R - r * r) * cosA;
    const AcGePoint3d PaBack = w.T + U * ((w.lL - w.l[2]) * cosA);
    const AcGePoint3d F1 = PaBack + V * r - U * half, F4 = F1 - V * w.D;
    // A flange of no length has no rims.
    std::vector<Piece> lines = {chain(1, {F1, Q2, Q3, F4}), chain(2, {PaBack + V * R, Pa + V * R}),
                                chain(3, {PaBack - V * R, Pa - V * R})};
    view.outline = {pickedMarkers({1, 2, 3}, lines), lines, {}};
    for (const Piece &face :
         {crotch, endFace(w, Pa, V * r, cosA, false), endFace(w, Pa, V * R, cosA, false),
          endFace(w, PaBack, V * (w.side * R), cosA, true)})
      view.outline.pieces.push_back(face);
    return view;
  }
  if (w.code == YShapeComponent::kPlainCode || w.code == YShapeComponent::kFlangedCode) {
    // Plain ends explode the inlet's end first.
    const Piece walls = w.code == YShapeComponent::kPlainCode
                            ? chainExplodedAs(1, {Q1, Q2, Q3, Q4}, {1, 0, 2})
                            : chain(1, {Q1, Q2, Q3, Q4});
    view.outline = {pickedMarkers({1}, {walls}), {walls, crotch, farEnd}, {}};
  }
  return view;
}

} // namespace velmora::wye
