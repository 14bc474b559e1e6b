// The lateral in single line: bands along the run and the branch, weld
// dots or end-type symbols at the ends; in the side views the branch and
// the junction seen obliquely as ellipses and half ellipses.
#include "components/branch/LateralsComponent.h"

#include "components/branch/BranchInputs.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ViewFrame.h"

#include <cmath>

using velmora::EntityOutput;
using velmora::deliver;
using velmora::noteAll;
using velmora::Piece;
using namespace velmora::branch;

namespace {

// Bands and ellipses carry the counter the drawing starts and keeps at 1.
constexpr int kPieceMarker = 1;
// The same number as kPieceMarker, so in the view along the run the circle shares its marker with
// the ellipse and the band.
constexpr int kRunCircleMarker = 1;
constexpr int kJunctionLineMarker = 6;
constexpr int kBranchEndLineMarker = 7;
constexpr int kRunEdgeLineMarker = 2;
constexpr int kBranchTipLineMarker = 3;

} // namespace

void LateralsComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                           double width) {
  if (!(frame.inPlane() || frame.isVertical()) || !hasDrawableShape())
    return;
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const bool nonStandard = isNonStandardCode(code);
  const bool endTyped = code == kSocketWeldCode || code == kThreadedCode;
  // The run, the normal and the side vector, in every view.
  const AcGeVector3d D = direction, N = normal, V = getVside();
  // A factor on the major axis of some half ellipses below: reversing its sign turns the half
  // swept from 0 to pi to the other side.
  const double t = static_cast<double>(turnLeft);
  const AcGePoint3d T = getTurnPoint();
  const double cosA = std::cos(getAngle());
  const double L = getLeftLen(), R = getMainSizeOD(), r = getReduceSizeOD();
  const AcGeVector3d e[3] = {getStartVector(), getEndVector(), getLeftVector()};
  AcGePoint3d P[3], c[3];
  for (int k = 0; k < 3; ++k) {
    c[k] = getConnectionPoint(k);
    // A non-standard code draws to the bare connection points, so P and c are then equal.
    P[k] = nonStandard ? c[k] : getEndTypeConnectionPoint(k);
  }
  // The non-standard codes keep their ends where they are.
  auto applyEndRules = [&](std::initializer_list<int> connections) {
    if (!nonStandard)
      moveBandEnds(*this, connections, P, c, e);
  };
  auto band = [&](const AcGePoint3d &a, const AcGePoint3d &b, const AcGeVector3d &n) {
    // The points are copied into the piece, so moving the entries of P must come before a band is
    // made; a later move would not reach it.
    return [a, b, n, width](EntityOutput &o) {
      Create3DSolidFunction::createfillPoly(o, kPieceMarker, a, b, n, width);
    };
  };
  auto ellipse = [](const AcGePoint3d &centre, const AcGeVector3d &n, const AcGeVector3d &major,
                    double ratio, double start, double end) {
    return [=](EntityOutput &o) {
      Create3DSolidFunction::createSemiEllipse(o, kPieceMarker, centre, n, major, ratio, start,
                                               end, AcDbObjectId::kNull);
    };
  };
  auto line = [](int marker, const AcGePoint3d &a, const AcGePoint3d &b) {
    return [=](EntityOutput &o) { o.line(marker, a, b); };
  };
  auto runCircle = [](const AcGePoint3d &centre, double radius, const AcGeVector3d &n) {
    return [=](EntityOutput &o) {
      o.setMarker(kRunCircleMarker);
      o.setFillType(kAcGiFillNever);
      o.circle(kRunCircleMarker, centre, radius, n);
    };
  };
  // Works on P as it stands at the call, so dots and symbols land on the ends already moved by
  // applyEndRules. The output is asked before each end, so nothing more is drawn once it is done.
  auto ends = [&](std::initializer_list<int> connections, const AcGeVector3d &n) {
    for (int k : connections) {
      if (out.done())
        return;
      if (code == kPlainCode) {
        Create3DSolidFunction::createBlockCircle(out, P[k], weldSize, n);
        continue;
      }
      AcArray<double> block;
      getEndTypeDataAt(k, block);
      drawEndTypeSingleMode(out, P[k], e[k], n, block, width, velmora::firstEndTypeMarker(k), false,
                            nonStandard);
    }
  };
  const double pi = velmora::kPi;

  if (frame.isPlan()) {
    applyEndRules({0, 1, 2});
    deliver(out, {band(P[0], P[1], N), band(T, P[2], N)});
    if (!out.done())
      ends({0, 1, 2}, N);
    return;
  }

  if (frame.isHorizontal()) {
    applyEndRules({0, 1});
    if (code == kPlainCode || endTyped) {
      // The branch end projected onto the run. With L 200, an end type length of 20 and cosA 0.5,
      // B lies 90 from T.
      const AcGePoint3d B = T + D * ((L - getEndTypeLength(2)) * cosA);
      // A quarter of R times cosA is the junction ellipse's short half axis: R 100 and cosA 0.5
      // give 12.5 for both, so the band stops level with the ellipse's extent.
      const AcGePoint3d M1 = T - D * (0.25 * R * cosA);
      // M2 and M3 stand one short half axis of the branch ellipse either side of B, 25 each for R
      // 100 and cosA 0.5.
      const AcGePoint3d M2 = B - D * (0.5 * R * cosA), M3 = B + D * (0.5 * R * cosA);
      const Piece junction = ellipse(T, V, N * (t * R / 2), 0.5 * cosA, 0.0, pi);
      // With viewSide off the run's band is broken from M1 to T and from M2 to M3, and plain lines
      // bridge the two gaps. With it on the band runs through from P[0] to P[1] and the branch end
      // is only a half ellipse, turned opposite to the junction's.
      if (!viewSide)
        deliver(out, {junction, ellipse(B, V, N * (R / 2), cosA, 0.0, 2 * pi),
                      band(P[0], M1, V), band(T, M2, V), band(M3, P[1], V),
                      [](EntityOutput &o) { noteAll(o, {kJunctionLineMarker, kBranchEndLineMarker}); },
                      line(kJunctionLineMarker, M1, T), line(kBranchEndLineMarker, M2, M3)});
      else
        deliver(out, {junction, ellipse(B, V, N * (-t * R / 2), cosA, 0.0, pi),
                      band(P[0], P[1], V)});
    } else if (nonStandard) {
      // Without a junction or branch ellipse, the run is one band from connection 0 to the
      // projected branch length.
      deliver(out, {band(P[0], T + D * (L * cosA), V)});
    }
    // Only the run's ends get a dot or symbol; the branch end gets none in this view.
    if (!out.done())
      ends({0, 1}, V);
    return;
  }

  // Seen along the run: no end points, dots or symbols.
  if (!(code == kPlainCode || nonStandard || endTyped))
    return;
  // The end-typed codes are sized by the branch end type's outside diameter.
  const double O = getOutDia1OfEndType(2);
  // An end-typed code uses O for both the run circle and the branch ellipse, in place of R and r.
  const double size = endTyped ? O : R, branchSize = endTyped ? O : r;
  const AcGePoint3d F = T + V * (L * cosA);
  // The end-typed branch reaches further by O before the projection: O 60, L 200 and cosA 0.5 put
  // Q 130 from T, and F 100.
  const AcGePoint3d Q = endTyped ? T + V * ((O + L) * cosA) : F;
  const AcGePoint3d G = T + V * (size / 2);
  // The near edge of the branch ellipse, whose short half axis is branchSize / 2 times cosA. For a
  // plain code with r 60, L 200 and cosA 0.5, Q is 100 from T and E 85, so the band ends where the
  // full ellipse begins.
  const AcGePoint3d E = Q - V * ((branchSize / 2) * cosA);
  if (!viewSide) {
    noteAll(out, {kRunCircleMarker, kRunEdgeLineMarker, kBranchTipLineMarker});
    deliver(out, {runCircle(T, size / 2, D), line(kRunEdgeLineMarker, T, G),
                  line(kBranchTipLineMarker, E, endTyped ? F : Q),
                  ellipse(Q, D, N * (branchSize / 2), cosA, 0.0, 2 * pi), band(G, E, D)});
  } else {
    // The half ellipse leaves the band free to run on to Q, so there is no tip line and its marker
    // is not noted.
    noteAll(out, {kRunCircleMarker, kRunEdgeLineMarker});
    deliver(out, {runCircle(T, size / 2, D), line(kRunEdgeLineMarker, T, G),
                  ellipse(Q, D, N * (t * branchSize / 2), cosA, 0.0, pi), band(G, Q, D)});
  }
}
