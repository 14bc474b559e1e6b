// The tee's single-line symbol: bands along the run and the branch, weld
// dots at plain ends, the marks of the other end types, and the branch (in
// the horizontal view) or the run (in the vertical view) seen end-on.
#include "components/branch/TeesComponent.h"

#include "components/branch/BranchInputs.h"
#include "components/branch/BranchOutline.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/PieceMarkers.h"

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
    if (getEndTypeAt(k) == velmora::branch::kThreadedEnd)
      P[k] = P[k] + v[k] * getActualLengthOfEndType(k);
    if (getEndTypeAt(k) == velmora::branch::kSocketWeldEnd)
      P[k] = getConnectionPoint(k);
  }
  const AcGePoint3d T = getTurnPoint();
  auto band = [&](const AcGePoint3d &from, const AcGePoint3d &to) {
    Toolkit::createfillPoly(out, kCounter, from, to, W, width);
  };
  auto dot = [&](const AcGePoint3d &at) { Toolkit::createBlockCircle(out, at, weldSize, W); };
  auto mark = [&](int k, int firstMarker) {
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    drawEndTypeSingleMode(out, P[k], v[k], W, block, width, firstMarker,
                          code == kFlangedEqualCode, isOtherCode(code));
  };
  // The end-on circle with its diameter line (horizontal: circle 1, line 2)
  // or radius line (vertical: line 1 drawn first, circle 2), or the circle
  // alone under marker 1; drawn with no fill, exploded circle first.
  auto endOn = [&](double radius, const AcGePoint3d *lineFrom, const AcGePoint3d *lineTo) {
    velmora::branch::Outline pieces;
    if (!lineFrom) {
      pieces.markers = {1};
      pieces.pieces = {velmora::circle(1, T, radius, W)};
    } else if (frame.isVertical()) {
      pieces.markers = {1, 2};
      pieces.pieces = {velmora::chain(1, {*lineFrom, *lineTo}), velmora::circle(2, T, radius, W)};
      pieces.collectOrder = {1, 0};
    } else {
      pieces.markers = {1, 2};
      pieces.pieces = {velmora::circle(1, T, radius, W), velmora::chain(2, {*lineFrom, *lineTo})};
    }
    pieces.pieces.front() = velmora::branch::fillNeverFirst(pieces.pieces.front());
    velmora::branch::deliverOutline(out, pieces);
  };
  auto arcs = [&](double radius) {
    Toolkit::createTwoCircleArc(out, kCounter, T, radius, U, frame.across);
  };

  if (frame.isPlan()) {
    band(P[0], P[1]);
    if (out.done())
      return;
    band(T, P[2]);
    if (out.done())
      return;
    if (code == kFlangedEqualCode) {
      band(P[0], getStartPointToDraw());
      if (out.done())
        return;
      band(P[1], getEndPoint());
      if (out.done())
        return;
      band(P[2], getLeftPoint());
      if (out.done())
        return;
    } else if (isPlainCode(code)) {
      for (const AcGePoint3d &at : P)
        dot(at);
    }
    for (int k = 0; k < 3; ++k) {
      mark(k, velmora::firstEndTypeMarker(k));
      if (out.done())
        return;
    }
    return;
  }

  if (frame.isHorizontal()) {
    if (isCatalogueCode(code)) {
      double D = getReduceSizeOD();
      if (!isPlainCode(code) && getOutDia1OfEndType(2) > kCalcEpsilon)
        D = getOutDia1OfEndType(2);
      const AcGePoint3d Q1 = T - U * (D / 2), Q2 = T + U * (D / 2);
      if (!viewSide) {
        endOn(D / 2, &Q1, &Q2);
        if (out.done())
          return;
        band(P[0], Q1);
        if (out.done())
          return;
        band(Q2, P[1]);
      } else {
        arcs(D / 2);
        if (out.done())
          return;
        band(P[0], P[1]);
      }
      if (out.done())
        return;
      if (code == kFlangedEqualCode) {
        band(P[0], getStartPointToDraw());
        if (out.done())
          return;
        band(P[1], getEndPoint());
        if (out.done())
          return;
      }
    } else if (isOtherCode(code)) {
      if (!viewSide)
        endOn(getReduceSizeOD() / 2, nullptr, nullptr);
      else
        arcs(getReduceSizeOD() / 2);
      if (out.done())
        return;
      band(P[0], P[1]);
      if (out.done())
        return;
    }
    if (isPlainCode(code)) {
      dot(P[0]);
      dot(P[1]);
    }
    for (int k = 0; k < 2; ++k) {
      mark(k, velmora::firstEndTypeMarker(k));
      if (out.done())
        return;
    }
    return;
  }

  // Vertical: the run end-on.
  if (isCatalogueCode(code)) {
    double D = getMainSizeOD();
    if (!isPlainCode(code) && getOutDia1OfEndType(0) > kCalcEpsilon)
      D = getOutDia1OfEndType(0);
    const AcGePoint3d R = T + U * (D / 2);
    endOn(D / 2, &T, &R);
    if (out.done())
      return;
    band(R, P[2]);
    if (out.done())
      return;
    if (code == kFlangedEqualCode) {
      band(P[2], getLeftPoint());
      if (out.done())
        return;
    }
  } else if (isOtherCode(code)) {
    endOn(getMainSizeOD() / 2, nullptr, nullptr);
    if (out.done())
      return;
    band(T, P[2]);
    if (out.done())
      return;
  }
  if (isPlainCode(code)) {
    dot(P[2]);
    return;
  }
  // The branch's mark takes the first base marker in this view.
  mark(2, velmora::firstEndTypeMarker(0));
}
