// The reducer's single-line symbol in the plan and horizontal views, its
// tangents, weld dots, end types and centre line, and the 3D centre line
// that stands for it in the vertical view and in the solid modes.
#include "components/inline/ReducerComponent.h"

#include "data/CentreLineStyle.h"
#include "data/ProgramCodeSets.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/DrawList.h"

namespace {

using velmora::pointsOf;
using F = Create3DSolidFunction;
using velmora::EntityOutput;
using velmora::isOneOf;
using velmora::kCalcEpsilon;

constexpr int kFirstPiece = 1;

bool isFlangedPair(int code) { return code == 129 || code == 130; }
bool isMixedPair(int code) { return code == 152 || code == 153; }

} // namespace

AcDbEntity *ReducerComponent::drawStraightLengthInSingleMode(
    AcGiWorldDraw *draw, int &counter, AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
    const AcGePoint3d &p1, const AcGePoint3d &p2, const AcGeVector3d &planeNormal, double width,
    bool find, int selectionMarker) {
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  drawStraightLength(out, counter, p1, p2, planeNormal, width);
  return out.release();
}

// A tangent: its line under counter + 1, then its band under counter + 2;
// the band explodes as a second line over the first.
void ReducerComponent::drawStraightLength(EntityOutput &out, int counter, const AcGePoint3d &p1,
                                          const AcGePoint3d &p2, const AcGeVector3d &planeNormal,
                                          double width) const {
  out.pieceCollectAs(
      counter + 1,
      [&](AcGiWorldDraw &wd) {
        const AcGePoint3d points[2] = {p1, p2};
        return wd.geometry().polyline(2, points);
      },
      [&](EntityOutput &o) { o.append(new AcDbLine(p1, p2)); },
      [&]() -> AcDbEntity * {
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, pointsOf({p1, p2}), Adesk::kFalse);
      });
  if (out.done())
    return;
  F::createfillPoly(out, counter + 2, p1, p2, planeNormal, width);
}

// A mitred band under counter and counter + 1; the counter then moves on
// by one in every mode, so that a pick finds the pieces under the markers
// they are drawn with.
void ReducerComponent::drawMitredBand(EntityOutput &out, int &counter, const AcGePoint3d &first,
                                      const AcGePoint3d &corner, const AcGePoint3d &last,
                                      double width) {
  int own = counter;
  F::createFillPolygonal(out, own, first, corner, last, width);
  ++counter;
}

ReducerComponent::SymbolEnds ReducerComponent::symbolEnds(int code,
                                                          const velmora::ViewFrame &frame) {
  const double a0 = getActualLengthOfEndType(0);
  const double a1 = getActualLengthOfEndType(1);
  SymbolEnds ends;
  ends.S = getEndTypeConnectionPoint(0);
  ends.E = getEndTypeConnectionPoint(1);
  if (isMixedPair(code)) {
    ends.S += direction * (0.25 * a0);
    ends.E -= direction * (0.25 * a1);
  }
  if (frame.isHorizontal()) {
    // Drawn on the axis: an eccentric reducer shows no offset side on.
    double L = getMainLen();
    if (isFlangedPair(code))
      L -= a0 + a1;
    else if (isMixedPair(code))
      L -= 1.25 * a0 + 1.25 * a1;
    ends.E = ends.S + frame.along * L;
  }
  return ends;
}

void ReducerComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                          double width) {
  if (!frame.inPlane()) {
    drawVerticalView(out);
    return;
  }
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const SymbolEnds ends = symbolEnds(code, frame);
  const AcGePoint3d &S = ends.S;
  const AcGePoint3d &E = ends.E;
  const double D = getMainSizeOD();
  const double d = getReduceSizeOD();
  // Dimensions that are no numbers draw nothing.
  if (!velmora::allFinite({S, E}) || !velmora::isFinite(D) || !velmora::isFinite(d))
    return;
  AcArray<double> block0, block1;
  getEndTypeDataAt(0, block0);
  getEndTypeDataAt(1, block1);
  int counter = kFirstPiece;

  if (velmora::codes::isStraightBodyReducer(code)) {
    const AcGePoint3d X = S;
    const AcGePoint3d Y = E + frame.along * getActualLengthOfEndType(1);
    const AcGePoint3d R1 = X + frame.across * (D * 0.5), R2 = X - frame.across * (D * 0.5);
    const AcGePoint3d R3 = Y + frame.across * (D * 0.5), R4 = Y - frame.across * (D * 0.5);
    // The long sides and the small end; the large end stays open.
    drawMitredBand(out, counter, R1, R3, R4, width);
    if (out.done())
      return;
    drawMitredBand(out, counter, R3, R4, R2, width);
    if (out.done())
      return;
    if (approximated) {
      drawEndTypeSingleMode(out, S, -frame.along, frame.normal, block0, width,
                            velmora::firstEndTypeMarker(0), false, false);
      if (out.done())
        return;
      drawEndTypeSingleMode(out, E, frame.along, frame.normal, block1, width,
                            velmora::firstEndTypeMarker(1), false, false);
      if (out.done())
        return;
    }
    out.note(velmora::kMarkerCentreLine);
    out.line(velmora::kMarkerCentreLine, getConnectionPoint(0), getConnectionPoint(1));
    return;
  }

  const double s = getTemStrLen();
  const double e = getTemEndLen();
  const AcGePoint3d Ss = S + frame.along * s;
  const AcGePoint3d Ee = E - frame.along * e;
  if (!velmora::allFinite({Ss, Ee}))
    return;
  bool body = true;
  if (isOneOf(code, {10, 11, 152, 153})) {
    F::fillSidesOfQuadrangle(out, counter, Ss, Ee, frame.along, frame.normal, turnLeft, D, d,
                             width);
  } else if (isOneOf(code, {111, 112, 113, 114})) {
    F::fillSidesOfQuadrangle(out, counter, Ss, Ee, frame.along, frame.normal, turnLeft, D, 0.0,
                             width);
  } else if (code == 27 || code == 28) {
    for (int marker = 1; marker <= 4; ++marker)
      out.note(marker);
    const AcGePoint3d R1 = Ss + frame.across * (D * 0.5);
    const AcGePoint3d R2 = Ss - frame.across * (D * 0.5);
    drawMitredBand(out, counter, Ee, R1, R2, width);
    if (out.done())
      return;
    drawMitredBand(out, counter, R1, R2, Ee, width);
  } else if (!isFlangedPair(code)) {
    body = false;
  }
  if (out.done())
    return;

  if (body) {
    drawStraightLength(out, counter, S, Ss, frame.normal, width);
    if (out.done())
      return;
    drawStraightLength(out, counter, E, Ee, frame.normal, width);
    if (out.done())
      return;
    if (code == 10 || code == 11) {
      F::createBlockCircle(out, S, weldSize, frame.normal);
      F::createBlockCircle(out, E, weldSize, frame.normal);
    }
  }

  drawEndTypeSingleMode(out, S, -frame.along, frame.normal, block0, width,
                        velmora::firstEndTypeMarker(0), isFlangedPair(code), isMixedPair(code));
  if (out.done())
    return;
  drawEndTypeSingleMode(out, E, frame.along, frame.normal, block1, width,
                        velmora::firstEndTypeMarker(1), isFlangedPair(code), isMixedPair(code));
  if (out.done() || !turnCenterLine)
    return;

  const AcGePoint3d c0 = getConnectionPoint(0);
  const AcGePoint3d c1 = frame.isPlan() ? getConnectionPoint(1) : c0 + frame.along * getMainLen();
  double k0 = 0.0, k1 = 0.0;
  if (isMixedPair(code)) {
    k0 = 1.25 * getActualLengthOfEndType(0) - getEndTypeLength(0);
    k1 = 1.25 * getActualLengthOfEndType(1) - getEndTypeLength(1);
  }
  const AcGePoint3d As = c0 + frame.along * (getEndTypeLength(0) + k0 + s);
  const AcGePoint3d Ae = c1 - frame.along * (getEndTypeLength(1) + k1 + e);
  drawCentreLineSegments(out, {c0, As, Ae, c1}, false);
}

// c0, the end of the start tangent, the start of the end tangent and c1:
// drawn as one polyline under 50, exploded and picked as the three
// segments 50, 51 and 52. With the look the centre line takes its layer,
// colour and linetype while drawing and exploding.
void ReducerComponent::drawCentreLineSegments(EntityOutput &out, const CentrePoints &points,
                                              bool withLook) const {
  for (int k = 0; k < 3; ++k)
    out.note(velmora::kMarkerCentreLine + k);
  for (int k = 0; k < 3; ++k) {
    const AcGePoint3d &from = points[k];
    const AcGePoint3d &to = points[k + 1];
    out.pieceCollectAs(
        velmora::kMarkerCentreLine + k,
        [&](AcGiWorldDraw &wd) {
          if (k != 0)
            return Adesk::Boolean(Adesk::kFalse);
          if (withLook)
            velmora::setCentreLineTraits(wd, *this,
                                         velmora::CentreTraitsOrder::ColourLayerLinetype);
          return wd.geometry().polyline(4, points.data());
        },
        [&](EntityOutput &o) {
          auto *line = new AcDbLine(from, to);
          if (withLook)
            velmora::giveCentreLineLook(*line, *this, true);
          o.append(line);
        },
        [&]() -> AcDbEntity * { return new AcDbLine(from, to); });
    if (out.done())
      return;
  }
}

// Looking along the axis the reducer is its 3D centre line, which is never
// picked there.
void ReducerComponent::drawVerticalView(EntityOutput &out) const {
  if (!out.picking())
    centreLine3DGeometry(out);
}

bool ReducerComponent::centreLine3DGeometry(EntityOutput &out) const {
  auto &self = const_cast<ReducerComponent &>(*this);
  bool approximated = false;
  const bool straight =
      velmora::codes::isStraightBodyReducer(getProgramCodeByCompTypeAndEndType(approximated));
  const double startReach = getEndTypeLength(0) + (straight ? 0.0 : getTemStrLen());
  const double endReach = getEndTypeLength(1) + (straight ? 0.0 : getTemEndLen());
  const AcGePoint3d c0 = self.getConnectionPoint(0);
  const AcGePoint3d c1 = self.getConnectionPoint(1);
  // Drawn and picked, a tangent too short to see counts as none; exploded,
  // every segment is a line.
  velmora::centreLine3D(
      out,
      pointsOf({c0, c0 + direction * (startReach < kCalcEpsilon ? 0.0 : startReach),
                c1 - direction * (endReach < kCalcEpsilon ? 0.0 : endReach), c1}),
      getCentreLineLook(), velmora::CentreLine3DLinetype::With,
      pointsOf({c0, c0 + direction * startReach, c1 - direction * endReach, c1}));
  return true;
}
