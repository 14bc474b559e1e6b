// The lateral in double line: the outline of run and branch by their
// outside diameters, the junction and the branch end seen obliquely as
// ellipses and half ellipses, the end-type outlines and the centre lines.
#include "components/branch/LateralsComponent.h"

#include "components/branch/BranchCentreLines.h"
#include "data/EndTypeShapes.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ViewFrame.h"

#include <cmath>

using velmora::EntityOutput;
using velmora::deliver;
using velmora::kMarkerCentreLine;
using velmora::noteAll;
using velmora::Piece;
using namespace velmora::branch;

namespace {

// Every ellipse carries the counter the drawing starts and keeps at 1.
constexpr int kEllipseMarker = 1;

// The linetype the hidden half ellipses are drawn in; null when the
// drawing has none of that name.
AcDbObjectId hiddenLinetype() {
  return Create3DSolidFunction::getSymbolRecID(L"HIDDEN", AcDbDatabase::kLinetypeTable,
                                               acdbHostApplicationServices()->workingDatabase());
}

// The major vector carries the half length as well as the direction, ratio is the other half axis
// over it, and start and end are angles in radians. Captures are copies because the piece runs
// after this function has returned.
Piece ellipse(const AcGePoint3d &centre, const AcGeVector3d &n, const AcGeVector3d &major,
              double ratio, double start, double end,
              const AcDbObjectId &linetype = AcDbObjectId::kNull) {
  return [=](EntityOutput &o) {
    Create3DSolidFunction::createSemiEllipse(o, kEllipseMarker, centre, n, major, ratio, start,
                                             end, linetype);
  };
}

Piece line(int marker, const AcGePoint3d &a, const AcGePoint3d &b) {
  return [=](EntityOutput &o) { o.line(marker, a, b); };
}

// Drawn as one polyline, exploded as its segments, picked as an open 3D
// polyline however few its points.
Piece polyline(int marker, std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray array;
  for (const AcGePoint3d &p : points)
    array.append(p);
  return [marker, array](EntityOutput &o) {
    o.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          return wd.geometry().polyline(static_cast<Adesk::UInt32>(array.length()),
                                        array.asArrayPtr());
        },
        [&](EntityOutput &c) {
          for (int i = 0; i + 1 < array.length(); ++i)
            c.append(new AcDbLine(array[i], array[i + 1]));
        },
        [&]() -> AcDbEntity * { return new AcDb3dPolyline(AcDb::k3dSimplePoly, array); });
  };
}

// Before the first circle of a view the fill type is set to never and left
// so.
Piece circle(int marker, const AcGePoint3d &centre, double radius, const AcGeVector3d &n,
             bool firstOfView) {
  return [=](EntityOutput &o) {
    if (firstOfView)
      o.setFillType(kAcGiFillNever);
    o.circle(marker, centre, radius, n);
  };
}

} // namespace

// Plan, horizontal and along-the-run views are handled in turn; the first two return, so the code
// after them serves the last. The figures depend on the program code and, outside the plan, on
// viewSide, which chooses between half and full ellipses.
void LateralsComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  if (!(frame.inPlane() || frame.isVertical()) || !hasDrawableShape())
    return;
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const bool nonStandard = isNonStandardCode(code);
  const bool endTyped = code == kSocketWeldCode || code == kThreadedCode;
  const AcGeVector3d D = direction, N = normal, V = getVside();
  // Multiplying a major axis by t turns it round according to turnLeft, which moves a half ellipse
  // to the other side.
  const double t = static_cast<double>(turnLeft);
  const AcGePoint3d T = getTurnPoint();
  // B runs along the branch and W across it, in the plane of run and branch, towards the long end.
  const AcGeVector3d B = getLeftVector(), W = B.crossProduct(N);
  // One factor serves to project the branch onto both D and V, since at 45 degrees cosine and sine
  // are equal. The sharing holds for that angle only.
  const double c = std::cos(getAngle());
  const double Lb = getLeftLen(), Dm = getMainSizeOD(), Db = getReduceSizeOD();
  const double Dh = getOutDia1OfEndType(2), l2 = getEndTypeLength(2);
  const double a2 = getActualLengthOfEndType(2);
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d P2 = getEndTypeConnectionPoint(2);
  const AcGePoint3d c0 = getConnectionPoint(0), c1 = getConnectionPoint(1);
  const AcGePoint3d c2 = getConnectionPoint(2);
  const double pi = velmora::kPi;
  auto endType = [&](int k, const AcGeVector3d &outward) {
    return velmora::endType(*this, k, k == 0 ? P0 : k == 1 ? P1 : P2, outward, frame.normal,
                            velmora::firstEndTypeMarker(k), -1);
  };
  const velmora::CentreLineLook look = getCentreLineLook();

  if (frame.isPlan()) {
    // Length of the branch wall on the sharp side, from the end type to the run's wall. With Lb
    // 300, Dm 100, Db 60 and l2 0 it is 300 - 70.7 - 30 = 199.3.
    const double Lb0 = Lb - (Dm * 0.5) / c - Db * 0.5 - l2;
    const AcGePoint3d A1 = P0 + V * (Dm / 2), B1 = P2 - W * (Db / 2);
    // The wall on the blunt side is longer by exactly Db, again because of the 45 degrees: 259.3
    // in the same example.
    const AcGePoint3d A2 = B1 - B * (Db + Lb0), B2 = P2 + W * (Db / 2);
    const AcGePoint3d A3 = B2 - B * Lb0, C1 = P1 + V * (Dm / 2);
    const AcGePoint3d C2 = P1 - V * (Dm / 2), C3 = P0 - V * (Dm / 2);
    noteAll(out, {1, 2, 3});
    if (nonStandard) {
      deliver(out, {polyline(1, {A1, A2, B1}), polyline(2, {B2, A3, C1}), polyline(3, {C2, C3})});
    } else {
      // Exploded: the walls first, then the three ends.
      const AcGePoint3d outline[] = {A1, A2, B1, B2, A3, C1, C2, C3, A1};
      // The count of 9 includes A1 twice, which closes the drawn and the picked outline; the eight
      // exploded lines are listed apart.
      out.pieceCollectAs(
          1,
          [&](AcGiWorldDraw &wd) { return wd.geometry().polyline(9, outline); },
          [&](EntityOutput &o) {
            for (auto [a, b] : {std::pair{A1, A2}, {A2, B1}, {B2, A3}, {A3, C1}, {C2, C3},
                                {B1, B2}, {C1, C2}, {C3, A1}})
              o.append(new AcDbLine(a, b));
          },
          [&]() -> AcDbEntity * {
            AcGePoint3dArray array;
            for (const AcGePoint3d &p : outline)
              array.append(p);
            return new AcDb3dPolyline(AcDb::k3dSimplePoly, array);
          });
    }
    deliver(out, {endType(0, getStartVector()), endType(1, getEndVector()),
                  endType(2, getLeftVector())});
    if (out.done() || !turnCenterLine)
      return;
    noteAll(out, {kMarkerCentreLine, kBranchCentreLineMarker});
    deliver(out, {velmora::centreLine(look, kMarkerCentreLine, c0, c1),
                  velmora::centreLine(look, kBranchCentreLineMarker, T, c2)});
    return;
  }

  if (frame.isHorizontal()) {
    const AcDbObjectId hidden = viewSide ? hiddenLinetype() : AcDbObjectId::kNull;
    bool drawsCentreLine = true;
    AcGePoint3d from = c0, to = c1;
    // The junction at T and the branch end at Qv, sized by the diameter;
    // `secondHidden`: the branch end's half ellipse is hidden as well.
    auto ellipses = [&](const AcGePoint3d &Qv, double size, bool secondHidden) {
      // Seen along V, the branch's round end shrinks to c of its width in one direction: a size of
      // 100 gives half axes of 50 and 35.4.
      if (!viewSide)
        return std::vector<Piece>{ellipse(T, V, N * (t * size / 2), 0.5 * c, 0.0, pi),
                                  ellipse(Qv, V, N * (size / 2), c, 0.0, 2 * pi)};
      // The two major axes have opposite signs, so the junction shows one half of its ellipse and
      // the branch end the other.
      return std::vector<Piece>{
          ellipse(T, V, N * (t * size / 2), 0.5 * c, 0.0, pi, hidden),
          ellipse(Qv, V, N * (-t * size / 2), c, 0.0, pi,
                  secondHidden ? hidden : AcDbObjectId::kNull)};
    };
    std::vector<Piece> pieces;
    if (code == kPlainCode || endTyped) {
      // The branch's end projected onto the run's axis, less its end type. With Lb 300 and l2 20,
      // Qv is 280 * 0.707 = 198 from T.
      const AcGePoint3d Qv = T + D * ((Lb - l2) * c);
      const AcGePoint3d R1 = P0 + N * (Dm / 2), R2 = P1 + N * (Dm / 2);
      const AcGePoint3d R3 = P1 - N * (Dm / 2), R4 = P0 - N * (Dm / 2);
      noteAll(out, {1});
      pieces = ellipses(Qv, Dm, true);
      pieces.insert(pieces.begin(), polyline(1, {R1, R2, R3, R4, R1}));
    } else if (code == kOtherEndsCode) {
      // No end-type length comes off here, unlike for the standard codes. Walls and centre line
      // stop at Qv rather than at connection 1.
      const AcGePoint3d Qv = T + D * (Lb * c);
      noteAll(out, {1, 2});
      pieces = ellipses(Qv, Db, false);
      pieces.insert(pieces.begin(), {line(1, Qv + N * (Dm / 2), P0 + N * (Dm / 2)),
                                     line(2, P0 - N * (Dm / 2), Qv - N * (Dm / 2))});
      from = StartPointToDraw;
      to = Qv;
    } else if (code == kReducingCode) {
      const AcGePoint3d Qv = T + D * (Lb * c);
      noteAll(out, {1, 2, 3, 4});
      pieces = ellipses(Qv, Db, true);
      pieces.insert(pieces.begin(),
                    {polyline(1, {P0 + N * (Dm / 2), P1 + N * (Dm / 2), P1 + N * (Db / 2)}),
                     polyline(2, {P0 - N * (Dm / 2), P1 - N * (Dm / 2), P1 - N * (Db / 2)}),
                     line(3, T + N * (Db / 2), Qv + N * (Db / 2)),
                     line(4, T - N * (Db / 2), Qv - N * (Db / 2))});
      from = StartPointToDraw;
      to = Qv;
    } else {
      // A lateral of no valid type has no centre line to show here.
      drawsCentreLine = false;
    }
    pieces.push_back(endType(0, getStartVector()));
    pieces.push_back(endType(1, getEndVector()));
    deliver(out, pieces);
    if (!out.done() && turnCenterLine && drawsCentreLine)
      velmora::deliverCentreLine(out, look, from, to);
    return;
  }

  // Seen along the run; no end types.
  const AcGePoint3d Q = T + V * (Lb * c);
  // Q is the branch end projected onto V. E1 and E3 lie on the run's circle of radius Dm / 2, so
  // the lines to E2 and E4 leave it as tangents.
  const AcGePoint3d E1 = T + N * (Dm / 2), E2 = Q + N * (Dm / 2);
  const AcGePoint3d E3 = T - N * (Dm / 2), E4 = Q - N * (Dm / 2);
  if (code == kPlainCode || code == kOtherEndsCode) {
    noteAll(out, {1, 2, 3});
    deliver(out, {line(1, E1, E2), line(2, E3, E4), circle(3, T, Dm / 2, D, true),
                  viewSide ? ellipse(Q, D, N * (Db / 2), c, pi, 2 * pi)
                           : ellipse(Q, D, N * (Db / 2), c, 0.0, 2 * pi)});
  } else if (endTyped) {
    // Q2 lies a2 beyond Q, measured along the branch before projection: with Lb 300 and a2 40, Q
    // is 212.1 from T and Q2 240.4.
    const AcGePoint3d Q2 = T + V * ((a2 + Lb) * c);
    // An end type no wider than the run stays within the run's circle, so the walls need no
    // trimming. The other path relies on Dh being greater than Dm for its square root.
    if (!(Dh > Dm)) {
      noteAll(out, {1, 2, 3, 4});
      std::vector<Piece> pieces = {line(1, E1, E2), line(2, E3, E4),
                                   circle(3, T, Dm / 2, D, true), circle(4, T, Dh / 2, D, false)};
      if (!viewSide) {
        pieces.push_back(ellipse(Q, D, N * (Dm / 2), c, 0.0, 2 * pi));
        pieces.push_back(ellipse(Q2, D, N * (Dh / 2), c, 0.0, 2 * pi));
      } else {
        pieces.push_back(ellipse(Q, D, N * (Dm / 2), c, pi, 2 * pi));
        pieces.push_back(ellipse(Q, D, N * (Dh / 2), c, pi, 2 * pi));
      }
      deliver(out, pieces);
    } else {
      // Distance along V at which a wall Dm / 2 off the axis leaves the larger circle. With Dh 130
      // and Dm 50 it is sqrt(4225 - 625) = 60, which puts F1 on that circle.
      const double s = std::sqrt((Dh / 2) * (Dh / 2) - (Dm / 2) * (Dm / 2));
      noteAll(out, {1, 2, 3, 4});
      std::vector<Piece> pieces = {circle(1, T, Dh / 2, D, true), circle(2, T, Dm / 2, D, false),
                                   line(3, Q + N * (Dh / 2), Q2 + N * (Dh / 2)),
                                   line(4, Q - N * (Dh / 2), Q2 - N * (Dh / 2))};
      const AcGePoint3d F1 = T + N * (Dm / 2) + V * s, F2 = F1 - N * Dm;
      AcGePoint3d F3 = Q + N * (Dm / 2);
      if (!viewSide) {
        // The wall meets the full ellipse round Q before reaching its centre. That ellipse is the
        // Dh circle squeezed by c along V, so the 60 of the example above becomes 42.4.
        F3 = F3 - V * (s * c);
        pieces.push_back(ellipse(Q2, D, N * (Dm / 2), c, 0.0, 2 * pi));
        pieces.push_back(ellipse(Q2, D, N * (Dh / 2), c, 0.0, 2 * pi));
        pieces.push_back(ellipse(Q, D, N * (t * Dh / 2), c, pi, 2 * pi));
      } else {
        pieces.push_back(ellipse(Q, D, N * (Db / 2), c, pi, 2 * pi));
        pieces.push_back(ellipse(Q, D, N * (t * Dh / 2), c, 0.0, pi));
        pieces.push_back(ellipse(Q2, D, N * (t * Dh / 2), c, 0.0, pi));
      }
      const AcGePoint3d F4 = F3 - N * Dm;
      pieces.push_back([](EntityOutput &o) { noteAll(o, {5, 6}); });
      pieces.push_back(line(5, F1, F3));
      pieces.push_back(line(6, F2, F4));
      deliver(out, pieces);
    }
  } else if (code == kReducingCode) {
    // With Dm 100 and Db 60 the branch's walls start 40 from T, on the run's circle. A branch as
    // wide as the run or wider gives 0, and the walls start level with T.
    const double s = Dm > Db ? std::sqrt((Dm / 2) * (Dm / 2) - (Db / 2) * (Db / 2)) : 0.0;
    const AcGePoint3d G1 = T + N * (Db / 2) + V * s, G2 = Q + N * (Db / 2);
    const AcGePoint3d G3 = G1 - N * Db, G4 = Q - N * (Db / 2);
    noteAll(out, {1, 2, 3});
    deliver(out, {line(1, G1, G2), line(2, G3, G4), circle(3, T, Dm / 2, D, true),
                  viewSide ? ellipse(Q, D, N * (t * Db / 2), c, 0.0, pi)
                           : ellipse(Q, D, N * (Db / 2), c, 0.0, 2 * pi)});
  }
  // The line stops at Q even where an end type reaches on to Q2.
  if (!out.done() && turnCenterLine)
    velmora::deliverCentreLine(out, look, T, Q);
}
