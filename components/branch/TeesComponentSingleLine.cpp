// The tee's single-line symbol: bands along the run and the branch, weld
// dots at plain ends, the marks of the other end types, and the branch (in
// the horizontal view) or the run (in the vertical view) seen end-on.
#include "components/branch/TeesComponent.h"

#include "components/branch/BranchInputs.h"
#include "components/branch/BranchOutline.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"

#include <vector>

namespace {

using velmora::EntityOutput;
using velmora::kCalcEpsilon;
using velmora::Piece;
using velmora::ViewFrame;
using TC = TeesComponent;
using Toolkit = Create3DSolidFunction;

// Every band and the arcs take the one marker counter the routine never
// moves.
constexpr Adesk::Int64 kCounter = 1;

bool isPlainCode(int code) { return code == TC::kPlainEqualCode || code == TC::kPlainReducingCode; }
bool isOtherCode(int code) { return code == TC::kOtherEqualCode || code == TC::kOtherReducingCode; }
// The codes whose end-on piece is a circle with its diameter or radius line.
bool isCatalogueCode(int code) {
  return TC::isStraightCode(code) ? !isOtherCode(code) : code == TC::kFlangedEqualCode;
}

} // namespace

void TeesComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) {
  if (!(frame.isPlan() || frame.isHorizontal() || frame.isVertical()) || !hasDrawableShape())
    return;
  const AcGeVector3d U = frame.along, W = frame.normal;
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  const AcGeVector3d v[3] = {getStartVector(), getEndVector(), getLeftVector()};
  const bool shows[3] = {!frame.isVertical(), !frame.isVertical(), !frame.isHorizontal()};

  // Line ends: pulled back from the connections for the other mixes,
  // otherwise the end-type points, threads carried out and sockets reached.
  AcGePoint3d P[3];
  for (int k = 0; k < 3; ++k) {
    if (isOtherCode(code)) {
      P[k] = getConnectionPoint(k) - v[k] * (1.25 * getActualLengthOfEndType(k));
      continue;
    }
    P[k] = getEndTypeConnectionPoint(k);
    if (!shows[k])
      continue;
    if (getEndTypeAt(k) == velmora::kEndThreaded)
      P[k] = P[k] + v[k] * getActualLengthOfEndType(k);
    if (getEndTypeAt(k) == velmora::kEndSocketWeld)
      P[k] = getConnectionPoint(k);
  }
  const AcGePoint3d T = getTurnPoint();

  // The pieces in drawing order; a pick stops at the first that answers.
  std::vector<Piece> pieces;
  auto band = [&](const AcGePoint3d &from, const AcGePoint3d &to) {
    pieces.push_back(
        [=, &out](EntityOutput &) { Toolkit::createfillPoly(out, kCounter, from, to, W, width); });
  };
  auto dot = [&](const AcGePoint3d &at) {
    pieces.push_back(
        [=, &out](EntityOutput &) { Toolkit::createBlockCircle(out, at, weldSize, W); });
  };
  auto mark = [&](int k, int firstMarker) {
    pieces.push_back([=, &out](EntityOutput &) {
      AcArray<double> block;
      getEndTypeDataAt(k, block);
      drawEndTypeSingleMode(out, P[k], v[k], W, block, width, firstMarker,
                            code == kFlangedEqualCode, isOtherCode(code));
    });
  };
  // The end-on circle with its diameter line (horizontal: circle 1, line 2)
  // or radius line (vertical: line 1 drawn first, circle 2), or the circle
  // alone under marker 1; drawn with no fill, exploded circle first.
  auto endOn = [&](double radius, const AcGePoint3d *lineFrom, const AcGePoint3d *lineTo) {
    velmora::branch::Outline shown;
    if (!lineFrom) {
      shown = {{1}, {velmora::circle(1, T, radius, W)}, {}};
    } else if (frame.isVertical()) {
      shown = {{1, 2},
               {velmora::chain(1, {*lineFrom, *lineTo}), velmora::circle(2, T, radius, W)},
               {1, 0}};
    } else {
      shown = {
          {1, 2}, {velmora::circle(1, T, radius, W), velmora::chain(2, {*lineFrom, *lineTo})}, {}};
    }
    shown.pieces.front() = velmora::branch::fillNeverFirst(shown.pieces.front());
    pieces.push_back(
        [shown, &out](EntityOutput &) { velmora::branch::deliverOutline(out, shown); });
  };
  auto arcs = [&](double radius) {
    pieces.push_back([=, &out](EntityOutput &) {
      Toolkit::createTwoCircleArc(out, kCounter, T, radius, U, frame.across);
    });
  };
  // The flanged tee's bands carried on to the raw ends of the arms shown.
  auto flangedEnds = [&](bool run, bool branch) {
    if (code != kFlangedEqualCode)
      return;
    if (run) {
      band(P[0], getStartPointToDraw());
      band(P[1], getEndPoint());
    }
    if (branch)
      band(P[2], getLeftPoint());
  };

  if (frame.isPlan()) {
    band(P[0], P[1]);
    band(T, P[2]);
    flangedEnds(true, true);
    if (isPlainCode(code))
      for (const AcGePoint3d &at : P)
        dot(at);
    for (int k = 0; k < 3; ++k)
      mark(k, velmora::firstEndTypeMarker(k));
  } else if (frame.isHorizontal()) {
    // The branch end-on.
    if (isCatalogueCode(code)) {
      double D = getReduceSizeOD();
      if (!isPlainCode(code) && getOutDia1OfEndType(2) > kCalcEpsilon)
        D = getOutDia1OfEndType(2);
      const AcGePoint3d Q1 = T - U * (D / 2), Q2 = T + U * (D / 2);
      if (!viewSide) {
        endOn(D / 2, &Q1, &Q2);
        band(P[0], Q1);
        band(Q2, P[1]);
      } else {
        arcs(D / 2);
        band(P[0], P[1]);
      }
      flangedEnds(true, false);
    } else if (isOtherCode(code)) {
      if (!viewSide)
        endOn(getReduceSizeOD() / 2, nullptr, nullptr);
      else
        arcs(getReduceSizeOD() / 2);
      band(P[0], P[1]);
    }
    if (isPlainCode(code)) {
      dot(P[0]);
      dot(P[1]);
    }
    mark(0, velmora::firstEndTypeMarker(0));
    mark(1, velmora::firstEndTypeMarker(1));
  } else {
    // The run end-on.
    if (isCatalogueCode(code)) {
      double D = getMainSizeOD();
      if (!isPlainCode(code) && getOutDia1OfEndType(0) > kCalcEpsilon)
        D = getOutDia1OfEndType(0);
      const AcGePoint3d R = T + U * (D / 2);
      endOn(D / 2, &T, &R);
      band(R, P[2]);
      flangedEnds(false, true);
    } else if (isOtherCode(code)) {
      endOn(getMainSizeOD() / 2, nullptr, nullptr);
      band(T, P[2]);
    }
    if (isPlainCode(code))
      dot(P[2]);
    else
      // The branch's mark takes the first base marker in this view.
      mark(2, velmora::firstEndTypeMarker(0));
  }
  velmora::deliver(out, pieces);
}
