// The cap's 2D drawings: a hub of the hub outer diameter from connection 0
// closed by a half-elliptical dome (codes 12, 156), a closed (38, 52) or
// open (56) rectangle; its centre line. Each written once against the entity
// output.
#include "components/inline/CapsComponent.h"

#include "components/inline/InlineShapes.h"
#include "data/CentreLineStyle.h"
#include "platform/db/entities/AcDbLine.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

namespace {

using velmora::EntityOutput;

// kOutline and kDome share the value 1 because no drawing uses both: the dome belongs to codes 12
// and 156, the outline to the boxes of 38, 52 and 56.
enum Marker { kOutline = 1, kDome = 1, kOpenOutline = 2, kSecondSide = 3 };

bool isDomed(int code) { return code == 12 || code == 156; }
bool isClosedBox(int code) { return code == 38 || code == 52; }

} // namespace

// The points of the body: its start P0, the end M of a domed hub with the
// dome's depth, the box K-E of codes 38 and 52, the open box P0-F of code 56.
struct CapsComponent::Outline {
  AcGePoint3d p0;
  AcGePoint3d m;
  double depth = 0.0;
  AcGePoint3d k;
  AcGePoint3d e;
  AcGePoint3d f;
};

// Works out the points for both drawing styles from the current lengths. Only domed codes fill m
// and depth; for the others depth stays 0, so nothing may divide by it outside the domed branches.
// The points k, e and f are computed for every code, but each is read only by the box it belongs
// to.
CapsComponent::Outline CapsComponent::outlineOf(int code, bool singleLine) {
  Outline o;
  const double hub = getCapHubOD();
  const double length = getMainLen();
  const bool inside = isEndTypeInside();
  o.p0 = getEndTypeConnectionPoint(0);
  if (singleLine && code == 156 && !inside)
    o.p0 = getConnectionPoint(0) - direction * getActualLengthOfEndType(0);
  if (isDomed(code)) {
    if (!inside) {
      o.depth = 0.25 * hub;
      // In the double line, length 100, end type length 5 and hub 80 give a reach of 95. M then
      // lies 75 from P0 and the dome is 20 deep, so its tip comes back to 95.
      double reach = length - getEndTypeLength(0);
      if (singleLine)
        reach = code == 12 ? length : length - getActualLengthOfEndType(0);
      o.m = o.p0 + direction * (reach - 0.25 * hub);
    } else {
      // With the end type inside, M is measured from StartPointToDraw. Length 100 and hub 80 put
      // it at 80 with a depth of 20. Length 15 would give -5, so M drops to the start and the dome
      // takes the whole 15 as its depth.
      double reach = length - 0.25 * hub;
      o.depth = 0.25 * hub;
      if (reach < velmora::kCalcEpsilon) {
        reach = 0.0;
        o.depth = length;
      }
      o.m = StartPointToDraw + direction * reach;
    }
  }
  // The closed box reaches back behind P0 by the actual end length and forward by the full main
  // length, while F stops short by the reported end type length.
  o.k = o.p0 - direction * getActualLengthOfEndType(0);
  o.e = o.p0 + direction * length;
  o.f = o.p0 + direction * (length - getEndTypeLength(0));
  return o;
}

// ---- single line ---------------------------------------------------------------

void CapsComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                       double width) {
  if (frame.isVertical()) {
    // Seen along its axis a cap is its centre line, which is never picked
    // there.
    if (!out.picking())
      centreLine3DGeometry(out);
    return;
  }
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  drawSingleLine(out, code, fallback, frame, width);
}

void CapsComponent::drawSingleLine(EntityOutput &out, int code, bool fallback,
                                   const velmora::ViewFrame &frame, double width) {
  // The caller has dealt with views along the axis; another view that is not in plane draws
  // nothing, not even the centre line.
  if (!frame.inPlane())
    return;
  const AcGeVector3d planeNormal = frame.normal;
  const AcGeVector3d offset = frame.across * (getCapHubOD() / 2.0);
  const Outline o = outlineOf(code, true);
  int counter = 1;
  AcArray<double> block;
  getEndTypeDataAt(0, block);
  // Entry i of the three lists describes one corner: the point before it, the corner itself and
  // the point after it. The lists must therefore be equally long. An open hub has two corners, at
  // P0 on either side; a closed box has four, with the points wrapping round.
  auto corners = [&](std::initializer_list<AcGePoint3d> firsts,
                     std::initializer_list<AcGePoint3d> middles,
                     std::initializer_list<AcGePoint3d> lasts) {
    AcArray<AcGePoint3d> a, b, c;
    for (const AcGePoint3d &p : firsts)
      a.append(p);
    for (const AcGePoint3d &p : middles)
      b.append(p);
    for (const AcGePoint3d &p : lasts)
      c.append(p);
    Create3DSolidFunction::createFillPolygonal(out, counter, a, b, c, width);
  };
  if (isDomed(code)) {
    corners({o.m + offset, o.p0 + offset}, {o.p0 + offset, o.p0 - offset},
            {o.p0 - offset, o.m - offset});
    // Each piece is followed by this test, so once the output reports that it is done, no later
    // piece is made, the centre line included.
    if (out.done())
      return;
    const double halfHub = getCapHubOD() / 2.0;
    // The dome is filled as two halves, one for each sign. The ratio is half the hub over the
    // depth, 40 / 20 = 2 for a hub of 80, the inverse of the ratio the double line passes. It
    // needs a depth above zero.
    for (int s2 : {1, -1}) {
      Create3DSolidFunction::createFillSemiEllipse(out, counter, o.m, direction, planeNormal,
                                                   halfHub / o.depth, halfHub, width, 1, s2);
      if (out.done())
        return;
    }
    // A code 12 end is marked by a circle of weldSize at P0; code 156 draws the symbol of its end
    // type from the block read above.
    if (code == 12)
      Create3DSolidFunction::createBlockCircle(out, o.p0, weldSize, planeNormal);
    else
      drawEndTypeSingleMode(out, o.p0, getStartVector(), planeNormal, block, width,
                            velmora::kMarkerEndTypes, false, true);
    if (out.done())
      return;
  } else if (isClosedBox(code)) {
    corners({o.k + offset, o.k - offset, o.e - offset, o.e + offset},
            {o.k - offset, o.e - offset, o.e + offset, o.k + offset},
            {o.e - offset, o.e + offset, o.k + offset, o.k - offset});
    if (out.done())
      return;
  } else if (code == 56) {
    corners({o.p0 + offset, o.f + offset}, {o.f + offset, o.f - offset},
            {o.f - offset, o.p0 - offset});
    if (out.done())
      return;
    // Engagement ends leave the flag down and show the open box alone.
    if (fallback) {
      drawEndTypeSingleMode(out, o.p0, getStartVector(), planeNormal, block, width,
                            velmora::kMarkerEndTypes, false, false);
      if (out.done())
        return;
    }
  }
  if (turnCenterLine)
    drawCentreLine(out, false);
}

// The centre line of the 2D drawings, from connection 0 to the far end.
void CapsComponent::drawCentreLine(EntityOutput &out, bool withLook) {
  const AcGePoint3d c0 = getConnectionPoint(0);
  const AcGePoint3d end = StartPointToDraw + direction * getMainLen();
  out.note(velmora::kMarkerCentreLine);
  // The three callbacks give the same segment in three forms: drawn straight to the display,
  // appended as a line entity, and returned as a polyline. A change to the end points must reach
  // all three, which is why they share c0 and end. The look is applied only where withLook is set,
  // which the double line does and the single line does not.
  out.pieceCollectAs(
      velmora::kMarkerCentreLine,
      [&](AcGiWorldDraw &wd) {
        if (withLook)
          velmora::setCentreLineTraits(wd, *this);
        velmora::drawSegment(wd, c0, end);
      },
      [&](EntityOutput &o) {
        // The new line is handed to the output and is not deleted here.
        auto *line = new AcDbLine(c0, end);
        if (withLook)
          velmora::giveCentreLineLook(*line, *this, true);
        o.append(line);
      },
      [&] {
        return velmora::simplePolylineThrough({c0, end});
      });
}

// ---- double line ---------------------------------------------------------------

void CapsComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  if (frame.isVertical()) {
    if (!out.picking())
      centreLine3DGeometry(out);
    return;
  }
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  drawDoubleLine(out, code, fallback, frame);
}

void CapsComponent::drawDoubleLine(EntityOutput &out, int code, bool fallback,
                                   const velmora::ViewFrame &frame) {
  if (!frame.inPlane())
    return;
  const AcGeVector3d planeNormal = frame.normal;
  const AcGeVector3d across = frame.across;
  const double halfHub = getCapHubOD() / 2.0;
  const AcGeVector3d offset = across * halfHub;
  const Outline o = outlineOf(code, false);
  AcArray<double> block;
  getEndTypeDataAt(0, block);
  auto chain = [&](int marker, std::initializer_list<AcGePoint3d> points) {
    AcGePoint3dArray array;
    for (const AcGePoint3d &p : points)
      array.append(p);
    out.note(marker);
    out.lineChain(marker, array);
  };
  if (isDomed(code)) {
    // Reversing the major axis turns the arc from 0 to pi over to the other side of M. The sign
    // therefore follows turnLeft and flips outside plan views, to keep the dome on the far side of
    // the hub.
    const double turn = static_cast<double>(frame.isPlan() ? turnLeft : -turnLeft);
    Create3DSolidFunction::createSemiEllipse(out, kDome, o.m, planeNormal,
                                             across * (turn * halfHub), o.depth / halfHub, 0.0,
                                             velmora::kPi, AcDbObjectId());
    if (out.done())
      return;
    // Code 12 is one chain that runs across P0 and so shows the end face. Code 156 draws its two
    // sides separately and leaves P0 open for the end type drawn after them.
    if (code == 12) {
      chain(kOpenOutline, {o.m + offset, o.p0 + offset, o.p0 - offset, o.m - offset});
    } else {
      // Both markers are noted before the first line, so the second is announced even when the
      // output is done after one side.
      out.note(kOpenOutline);
      out.note(kSecondSide);
      out.line(kOpenOutline, o.m + offset, o.p0 + offset);
      if (out.done())
        return;
      out.line(kSecondSide, o.p0 - offset, o.m - offset);
      if (out.done())
        return;
      drawEndType2DMode(out, o.p0, getStartVector(), planeNormal, block, velmora::kMarkerEndTypes,
                        -1);
    }
  } else if (isClosedBox(code)) {
    // The first corner is repeated to close the rectangle; the chain for code 56 omits this and
    // stays open at P0.
    chain(kOutline, {o.k + offset, o.e + offset, o.e - offset, o.k - offset, o.k + offset});
  } else if (code == 56) {
    chain(kOutline, {o.p0 + offset, o.f + offset, o.f - offset, o.p0 - offset});
    if (!out.done() && fallback)
      drawEndType2DMode(out, o.p0, getStartVector(), planeNormal, block, velmora::kMarkerEndTypes,
                        -1);
  }
  if (out.done() || !turnCenterLine)
    return;
  drawCentreLine(out, true);
}

// ---- centre line ---------------------------------------------------------------

bool CapsComponent::centreLine3DGeometry(EntityOutput &out) const {
  // Connection 0's point comes through the virtual point queries, which
  // leave the cap as it is.
  const AcGePoint3d c0 = const_cast<CapsComponent *>(this)->getConnectionPoint(0);
  const AcGePoint3d end = StartPointToDraw + direction * getMainLen();
  // The single and double line drawings also come here when the view runs along the axis, so a
  // change shows in them too.
  velmora::centreLine3D(out, velmora::pointsOf({c0, end}), getCentreLineLook(),
                        velmora::CentreLine3DLinetype::Without);
  return true;
}
