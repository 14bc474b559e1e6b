// The coupling's 2D drawings: its hub between its end-type points, a band in
// the single line and a rectangle of the hub's outer diameter in the double
// line, with its end preparations; circles about its start when seen along
// it; its centre line. Each written once against the entity output.
#include "components/inline/CouplingsComponent.h"

#include "components/inline/InlineShapes.h"
#include "data/CentreLineStyle.h"
#include "data/EndTypeCodes.h"
#include "platform/db/entities/AcDbLine.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

namespace {

using velmora::EntityOutput;

// Values repeat across the drawing modes because each mode draws one set of pieces: the band is 1
// in plan, the hub and axis are 1 and 2 seen along the run, and the two circles take the same pair
// in the double line. New markers must stay below 100, where those of the end types begin.
enum Marker { kBand = 1, kHub = 1, kAxis = 2, kInnerCircle = 1, kHubCircle = 2 };
constexpr int kBodyLessCode = 157;

// A code outside this list and other than 157 draws no hub, circle or end symbol; in the double
// line it can still get its centre line.
bool hasBody(int code) { return velmora::isOneOf(code, {39, 40, 53, 54, 118, 119}); }

} // namespace

// ---- single line ---------------------------------------------------------------

void CouplingsComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                            double width) {
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  if (code == kBodyLessCode && frame.isVertical()) {
    // Seen along it a coupling without a body is its 3D centre line, which
    // is never picked there.
    if (!out.picking())
      centreLine3DGeometry(out);
    return;
  }
  drawSingleLine(out, code, frame, width);
}

// Three cases draw something: a body seen from the side, a body seen along its run, and a coupling
// without a body seen from the side. Any other pairing of code and view leaves the output
// untouched. Between pieces done() is asked, so an output that needs nothing more ends the drawing
// early.
void CouplingsComponent::drawSingleLine(EntityOutput &out, int code,
                                        const velmora::ViewFrame &frame, double width) {
  const bool planOrHorizontal = frame.inPlane();
  const AcGePoint3d start = StartPointToDraw;
  if (hasBody(code) && planOrHorizontal) {
    // The band covers socket-weld and threaded end preparations.
    const int e0 = getEndTypeAt(0);
    const int e1 = getEndTypeAt(1);
    // The band starts from the end-type points and is then lengthened by end type. With the run
    // along X, points at 10 and 30 and threaded lengths of 2, it reaches from 8 to 32. A
    // socket-weld end takes the connection point itself instead, and other end types keep their
    // end-type point.
    AcGePoint3d q[2] = {getEndTypeConnectionPoint(0), getEndTypeConnectionPoint(1)};
    if (e0 == velmora::kEndThreaded)
      q[0] = q[0] - direction * getActualLengthOfEndType(0);
    if (e1 == velmora::kEndThreaded)
      q[1] = q[1] + direction * getActualLengthOfEndType(1);
    if (e0 == velmora::kEndSocketWeld)
      q[0] = getConnectionPoint(0);
    if (e1 == velmora::kEndSocketWeld)
      q[1] = getConnectionPoint(1);
    Create3DSolidFunction::createfillPoly(out, kBand, q[0], q[1], frame.normal, width);
    if (out.done())
      return;
    // The symbols are placed at the adjusted points q, so they meet the ends of the band and not
    // the end-type points inside it.
    const AcGeVector3d outward[2] = {getStartVector(), getEndVector()};
    drawEndTypeSymbols(out, q, outward, frame.normal, width, false);
    return;
  }
  if (hasBody(code) && frame.isVertical()) {
    const AcGePoint3d end = getEndPoint();
    // Set ahead of the circle, which would otherwise be drawn with whatever fill type is in force
    // and could hide the axis.
    out.setFillType(kAcGiFillNever);
    // Both markers are noted before the first piece, since done() may end the drawing after the
    // circle and the axis would then go unnoted.
    out.note(kHub);
    out.note(kAxis);
    out.circle(kHub, start, getHubOd() / 2.0, frame.normal);
    if (out.done())
      return;
    out.line(kAxis, start, end);
    return;
  }
  if (code == kBodyLessCode && planOrHorizontal) {
    const AcGePoint3d end = getEndPoint();
    out.note(velmora::kMarkerCentreLine);
    out.line(velmora::kMarkerCentreLine, start, end);
    if (out.done())
      return;
    // The symbols point into the coupling.
    const AcGePoint3d at[2] = {start, end};
    // The vectors are reversed here, unlike those of a coupling with a body, and the last argument
    // asks for outlines.
    const AcGeVector3d inward[2] = {-getStartVector(), -getEndVector()};
    drawEndTypeSymbols(out, at, inward, frame.normal, width, true);
  }
}

// Points and vectors are both indexed by connection, so their order must match the numbering of
// the end types. Connection 0 passes 100 as its marker base and connection 1 passes 200, which
// keeps the two ends apart.
void CouplingsComponent::drawEndTypeSymbols(EntityOutput &out, const AcGePoint3d (&points)[2],
                                            const AcGeVector3d (&vectors)[2],
                                            const AcGeVector3d &planeNormal, double width,
                                            bool outline) {
  for (int connection : {0, 1}) {
    // Declared inside the loop so that connection 1 starts with an empty array and inherits
    // nothing from connection 0.
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    drawEndTypeSingleMode(out, points[connection], vectors[connection], planeNormal, block, width,
                          100 * (connection + 1), outline, false);
    if (out.done())
      return;
  }
}

// ---- double line ---------------------------------------------------------------

void CouplingsComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  drawDoubleLine(out, code, frame);
  // Seen along it the coupling also shows its 3D centre line, which is
  // never picked there.
  if (frame.isVertical() && !out.picking())
    centreLine3DGeometry(out);
}

// Draws the hub first and the flat centre line last. A body seen along its run returns after its
// circles; the 3D centre line is then added by doubleLineGeometry.
void CouplingsComponent::drawDoubleLine(EntityOutput &out, int code,
                                        const velmora::ViewFrame &frame) {
  const bool planOrHorizontal = frame.inPlane();
  const AcGePoint3d p0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d p1 = getEndTypeConnectionPoint(1);
  if (hasBody(code)) {
    // create3DSolid asks the same question, so drawing and body agree on whether the hub covers
    // the end preparations. If it does, the hub is lengthened here and the separate end outlines
    // are left out below.
    const bool hardCoded = DrawComponentByHardCode();
    AcGePoint3d q0 = p0;
    AcGePoint3d q1 = p1;
    if (hardCoded) {
      if (velmora::addsNoLength(getEndTypeAt(0)))
        q0 = p0 - direction * getActualLengthOfEndType(0);
      if (velmora::addsNoLength(getEndTypeAt(1)))
        q1 = p1 + direction * getActualLengthOfEndType(1);
    }
    // For a half coupling q0 is measured afresh from p0, which replaces any shift made above: with
    // p0 at 0 and a reach of 40 the outline starts at 40. The shift of q1 stays.
    if (planOrHorizontal) {
      // A half coupling's outline starts at the centre of its pipe.
      if (isHalfCoupling(code))
        q0 = p0 + direction * getExtendedToCenterOfPipe();
      // Half the hub's diameter to either side of the run: a hub of 60 gives corners 30 away from
      // it.
      const AcGeVector3d half = frame.across * (getHubOd() / 2.0);
      AcGePoint3dArray outline;
      // The first corner is repeated as the fifth point to close the rectangle.
      for (const AcGePoint3d &p : {q0 + half, q0 - half, q1 - half, q1 + half, q0 + half})
        outline.append(p);
      out.note(kHub);
      out.lineChain(kHub, outline);
      if (out.done())
        return;
      if (!hardCoded) {
        const AcGeVector3d outward[2] = {getStartVector(), getEndVector()};
        drawEndTypeOutlines(out, outward, frame.normal, 0, 1);
        if (out.done())
          return;
      }
    } else if (frame.isVertical()) {
      const AcGePoint3d start = StartPointToDraw;
      out.setFillType(kAcGiFillNever);
      out.note(kInnerCircle);
      out.note(kHubCircle);
      // Radii are half the stored diameters: a reduced size of 25 and a hub of 40 give circles of
      // 12.5 and 20 about the same centre.
      out.circle(kInnerCircle, start, getReduceSizeOD() / 2.0, frame.normal);
      if (out.done())
        return;
      out.circle(kHubCircle, start, getHubOd() / 2.0, frame.normal);
      return;
    }
  } else if (code == kBodyLessCode) {
    const AcGeVector3d inward[2] = {-getStartVector(), -getEndVector()};
    // Passes -1 for both ends where a coupling with a body passes the connection numbers;
    // drawEndTypeOutlines hands these on unchanged.
    drawEndTypeOutlines(out, inward, frame.normal, -1, -1);
    if (out.done())
      return;
  }
  if (!planOrHorizontal || !turnCenterLine)
    return;
  // Taken from the connection points, not from q0 and q1, so the line does not depend on how far
  // the hub was lengthened or cut back.
  const AcGePoint3d c0 = getConnectionPoint(0);
  const AcGePoint3d c1 = getConnectionPoint(1);
  out.note(velmora::kMarkerCentreLine);
  // The same segment in three forms: drawn directly, appended as a line entity, or returned as a
  // simple polyline. The functions capture c0 and c1 by reference, so they must not outlive this
  // call.
  out.pieceCollectAs(
      velmora::kMarkerCentreLine,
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

bool CouplingsComponent::centreLine3DGeometry(EntityOutput &out) const {
  // The connection points come through the virtual point queries, which
  // leave the coupling as it is.
  auto *self = const_cast<CouplingsComponent *>(this);
  velmora::centreLine3D(
      out, velmora::pointsOf({self->getConnectionPoint(0), self->getConnectionPoint(1)}),
      getCentreLineLook(), velmora::CentreLine3DLinetype::Without);
  return true;
}
