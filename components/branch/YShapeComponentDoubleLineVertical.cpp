// The wye's vertical view in double line: the inlet seen end-on, the
// outlets along the side axis shortened by the cosine of their angle,
// connection 1's on the -U side and connection 2's on the +U side, as the
// single-line vertical view draws them.
#include "components/branch/YShapeComponentDoubleLine.h"

#include <cmath>

namespace velmora::wye {

ViewOutline verticalOutline(const DoubleLineData &w) {
  const AcGeVector3d U = w.frame.along, V = w.frame.across, W = w.frame.normal;
  const double r = w.r, cosA = std::cos(w.a);
  const AcGePoint3d De = w.T - U * ((w.lE - w.l[1]) * cosA);
  const AcGePoint3d Dl = w.T + U * (w.lL * cosA);
  ViewOutline view;

  if (w.code == YShapeComponent::kFlangedCode && w.F2 > w.D) {
    // Both outlets with the flange of connection 2's size, the inlet's
    // flange and pipe as circles; the end faces come first.
    const double R = w.F2 * 0.5;
    const AcGePoint3d Ve = w.T - U * (w.lE * cosA), Vl = Dl;
    const AcGePoint3d VlBack = w.T + U * ((w.lL - w.l[2]) * cosA);
    // Flanges of no length have no rims.
    const std::vector<Piece> lines = {chain(1, {Ve + V * r, Vl + V * r}),
                                      chain(2, {Ve - V * r, Vl - V * r}),
                                      chain(3, {Ve + V * R, De + V * R}),
                                      chain(4, {Ve - V * R, De - V * R}),
                                      chain(5, {Vl + V * R, VlBack + V * R}),
                                      chain(6, {Vl - V * R, VlBack - V * R}),
                                      circle(7, w.T, w.F0 * 0.5, W, branch::fillNeverBefore()),
                                      circle(8, w.T, r, W)};
    const std::vector<Adesk::Int64> markers = pickedMarkers({1, 2, 3, 4, 5, 6, 7, 8}, lines);
    view.outline.pieces = {endFace(w, Ve, V * r, cosA, false),
                           endFace(w, Ve, V * R, cosA, false),
                           endFace(w, De, V * (w.side * R), cosA, true),
                           endFace(w, Vl, V * r, cosA, false),
                           endFace(w, Vl, V * R, cosA, false),
                           endFace(w, VlBack, V * (-w.side * R), cosA, true),
                           [markers](EntityOutput &out) {
                             for (Adesk::Int64 m : markers)
                               out.note(m);
                           }};
    view.outline.pieces.insert(view.outline.pieces.end(), lines.begin(), lines.end());
    view.centreFrom = Ve;
    view.centreTo = Vl;
    return view;
  }

  // Two walls shared by the outlets; the inlet's circle unless every end is
  // a flange no wider than the pipe.
  const bool inletShown = w.code != YShapeComponent::kFlangedCode;
  view.outline.pieces = {chain(1, {De + V * r, Dl + V * r}), chain(2, {De - V * r, Dl - V * r})};
  if (inletShown)
    view.outline.pieces.push_back(circle(3, w.T, r, W, branch::fillNeverBefore()));
  view.outline.markers = pickedMarkers({1, 2, 3}, view.outline.pieces);
  if (w.viewSide) {
    // The halves away from the turn point.
    view.outline.pieces.push_back(endFace(w, De, V * (-w.side * r), cosA, true));
    view.outline.pieces.push_back(endFace(w, Dl, V * (w.side * r), cosA, true));
  } else {
    view.outline.pieces.push_back(endFace(w, De, V * r, cosA, false));
    view.outline.pieces.push_back(endFace(w, Dl, V * r, cosA, false));
  }
  view.centreFrom = De;
  view.centreTo = Dl;
  return view;
}

} // namespace velmora::wye
