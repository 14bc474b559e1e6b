// The coupling's 2D drawings: its hub between its end-type points, a band in
// the single line and a rectangle of the hub's outer diameter in the double
// line, with its end preparations; circles about its start when seen along
// it; its centre line. Each written once against the entity output.
#include "components/inline/CouplingsComponent.h"

#include "components/inline/InlineShapes.h"
#include "data/CentreLineStyle.h"
#include "platform/db/entities/AcDbLine.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"

namespace {

using velmora::EntityOutput;

enum Marker { kBand = 1, kHub = 1, kAxis = 2, kInnerCircle = 1, kHubCircle = 2, kCentre = 50 };
constexpr int kCentre3D = 20;
constexpr int kBodyLessCode = 157;

bool hasBody(int code) { return velmora::isOneOf(code, {39, 40, 53, 54, 118, 119}); }

struct ViewFrame {
  AcGeVector3d planeNormal;
  AcGeVector3d offset;
};

ViewFrame frameOf(int view, const AcGeVector3d &direction, const AcGeVector3d &normal,
                  const AcGeVector3d &side) {
  switch (view) {
  case 0:
    return {normal, side};
  case 1:
    return {side, normal};
  case 2:
    return {direction, AcGeVector3d(0, 0, 0)};
  default:
    return {AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0)};
  }
}

// The 3D centre line with the host's arguments; it never picks.
void centreLineOf(const CouplingsComponent &coupling, AcGiWorldDraw *draw,
                  AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList) {
  AcDbEntity *dropped = nullptr;
  coupling.centerLine3D(draw, dropped, markers, explodeList, false, 0);
  delete dropped;
}

} // namespace

// ---- single line ---------------------------------------------------------------

void CouplingsComponent::drawSingleMode(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                        AcArray<Adesk::Int64> &markers,
                                        AcArray<void *> *explodeList, double width, bool find,
                                        int selectionMarker) {
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  if (code == kBodyLessCode && viewMode == 2) {
    centreLineOf(*this, draw, markers, explodeList);
    return;
  }
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  drawSingleLine(out, code, viewMode, width);
  entity = out.release();
}

void CouplingsComponent::drawSingleLine(EntityOutput &out, int code, int view, double width) {
  const ViewFrame frame = frameOf(view, direction, normal, getVside());
  const bool planOrHorizontal = view == 0 || view == 1;
  const AcGePoint3d start = StartPointToDraw;
  if (hasBody(code) && planOrHorizontal) {
    // The band covers socket-weld and threaded end preparations.
    const int e0 = getEndTypeAt(0);
    const int e1 = getEndTypeAt(1);
    AcGePoint3d q[2] = {getEndTypeConnectionPoint(0), getEndTypeConnectionPoint(1)};
    if (e0 == 15)
      q[0] = q[0] - direction * getActualLengthOfEndType(0);
    if (e1 == 15)
      q[1] = q[1] + direction * getActualLengthOfEndType(1);
    if (e0 == 14)
      q[0] = getConnectionPoint(0);
    if (e1 == 14)
      q[1] = getConnectionPoint(1);
    Create3DSolidFunction::createfillPoly(out, kBand, q[0], q[1], frame.planeNormal, width);
    if (out.done())
      return;
    const AcGeVector3d outward[2] = {getStartVector(), getEndVector()};
    drawEndTypeSymbols(out, q, outward, frame.planeNormal, width, false);
    return;
  }
  if (hasBody(code) && view == 2) {
    const AcGePoint3d end = getEndPoint();
    out.setFillType(kAcGiFillNever);
    out.note(kHub);
    out.note(kAxis);
    out.circle(kHub, start, getHubOd() / 2.0, frame.planeNormal);
    if (out.done())
      return;
    out.line(kAxis, start, end);
    return;
  }
  if (code == kBodyLessCode && planOrHorizontal) {
    const AcGePoint3d end = getEndPoint();
    out.note(kCentre);
    out.line(kCentre, start, end);
    if (out.done())
      return;
    // The symbols point into the coupling.
    const AcGePoint3d at[2] = {start, end};
    const AcGeVector3d inward[2] = {-getStartVector(), -getEndVector()};
    drawEndTypeSymbols(out, at, inward, frame.planeNormal, width, true);
  }
}

void CouplingsComponent::drawEndTypeSymbols(EntityOutput &out, const AcGePoint3d (&points)[2],
                                            const AcGeVector3d (&vectors)[2],
                                            const AcGeVector3d &planeNormal, double width,
                                            bool outline) {
  for (int connection : {0, 1}) {
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    drawEndTypeSingleMode(out, points[connection], vectors[connection], planeNormal, block, width,
                          100 * (connection + 1), outline, false);
    if (out.done())
      return;
  }
}

// ---- double line ---------------------------------------------------------------

void CouplingsComponent::drawDoubleModeByView(int view, AcGiWorldDraw *draw, AcDbEntity *&entity,
                                              AcArray<Adesk::Int64> &markers,
                                              AcArray<void *> *explodeList, bool find,
                                              int selectionMarker) {
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  drawDoubleLine(out, code, view);
  entity = out.release();
  // Seen along it the coupling also shows its 3D centre line.
  if (entity == nullptr && view == 2)
    centreLineOf(*this, draw, markers, explodeList);
}

void CouplingsComponent::drawDoubleLine(EntityOutput &out, int code, int view) {
  const ViewFrame frame = frameOf(view, direction, normal, getVside());
  const bool planOrHorizontal = view == 0 || view == 1;
  const AcGePoint3d p0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d p1 = getEndTypeConnectionPoint(1);
  if (hasBody(code)) {
    const bool hardCoded = DrawComponentByHardCode();
    AcGePoint3d q0 = p0;
    AcGePoint3d q1 = p1;
    if (hardCoded) {
      if (velmora::isOneOf(getEndTypeAt(0), {3, 4, 14, 15, 16}))
        q0 = p0 - direction * getActualLengthOfEndType(0);
      if (velmora::isOneOf(getEndTypeAt(1), {3, 4, 14, 15, 16}))
        q1 = p1 + direction * getActualLengthOfEndType(1);
    }
    if (planOrHorizontal) {
      // A half coupling's outline starts at the centre of its pipe.
      if (isHalfCoupling(code))
        q0 = p0 + direction * getExtendedToCenterOfPipe();
      const AcGeVector3d half = frame.offset * (getHubOd() / 2.0);
      AcGePoint3dArray outline;
      for (const AcGePoint3d &p : {q0 + half, q0 - half, q1 - half, q1 + half, q0 + half})
        outline.append(p);
      out.note(kHub);
      out.lineChain(kHub, outline);
      if (out.done())
        return;
      if (!hardCoded) {
        const AcGeVector3d outward[2] = {getStartVector(), getEndVector()};
        drawEndTypeOutlines(out, outward, frame.planeNormal, 0, 1);
        if (out.done())
          return;
      }
    } else if (view == 2) {
      const AcGePoint3d start = StartPointToDraw;
      out.setFillType(kAcGiFillNever);
      out.note(kInnerCircle);
      out.note(kHubCircle);
      out.circle(kInnerCircle, start, getReduceSizeOD() / 2.0, frame.planeNormal);
      if (out.done())
        return;
      out.circle(kHubCircle, start, getHubOd() / 2.0, frame.planeNormal);
      return;
    }
  } else if (code == kBodyLessCode) {
    const AcGeVector3d inward[2] = {-getStartVector(), -getEndVector()};
    drawEndTypeOutlines(out, inward, frame.planeNormal, -1, -1);
    if (out.done())
      return;
  }
  if (!planOrHorizontal || !turnCenterLine)
    return;
  const AcGePoint3d c0 = getConnectionPoint(0);
  const AcGePoint3d c1 = getConnectionPoint(1);
  out.note(kCentre);
  out.pieceCollectAs(
      kCentre,
      [&](AcGiWorldDraw &wd) {
        velmora::setCentreLineTraits(wd, *this);
        velmora::drawSegment(wd, c0, c1);
      },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(c0, c1);
        velmora::giveCentreLineLook(*line, *this, true);
        o.append(line);
      },
      [&] {
        return velmora::simplePolylineThrough({c0, c1});
      });
}

void CouplingsComponent::drawEndTypeOutlines(EntityOutput &out, const AcGeVector3d (&vectors)[2],
                                             const AcGeVector3d &planeNormal, int connectionOf0,
                                             int connectionOf1) {
  const int continued[2] = {connectionOf0, connectionOf1};
  for (int connection : {0, 1}) {
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    drawEndType2DMode(out, getEndTypeConnectionPoint(connection), vectors[connection], planeNormal,
                      block, 100 * (connection + 1), continued[connection]);
    if (out.done())
      return;
  }
}

// ---- centre line ---------------------------------------------------------------

bool CouplingsComponent::centerLine3D(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                      AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                      bool find, int selectionMarker) const {
  // The connection points come through the virtual point queries, which
  // leave the coupling as it is.
  auto *self = const_cast<CouplingsComponent *>(this);
  const AcGePoint3d a = self->getConnectionPoint(0);
  const AcGePoint3d b = self->getConnectionPoint(1);
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  out.note(kCentre3D);
  out.pieceCollectAs(
      kCentre3D, [&](AcGiWorldDraw &wd) { velmora::drawSegment(wd, a, b); },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(a, b);
        velmora::giveCentreLineLook(*line, *this, false);
        o.append(line);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(a, b); });
  entity = out.release();
  return true;
}
