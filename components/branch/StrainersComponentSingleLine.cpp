// The strainer's single-line symbol: in the plan the outline of run and
// leg as mitred bands with the two centre lines and the three end-type
// marks; side on the run as a band (or a box for plain ends), the leg's
// end as an ellipse and the run's marks; along the run its 3D centre lines.
#include "components/branch/StrainersComponentDrawing.h"

#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"
#include "data/EndTypeCodes.h"

#include <cmath>

namespace velmora::strainer {

// Fills every member of a zeroed Layout in one pass and returns it by value, so a drawing may
// shift the end points of its own copy without touching the strainer.
Layout layoutOf(StrainersComponent &s) {
  Layout k{};
  bool nonStandard = false;
  k.code = s.getProgramCodeByCompTypeAndEndType(nonStandard);
  k.run = s.getDirection();
  k.up = s.getNormal();
  k.side = s.getVside();
  k.leg = s.getLeftVector();
  k.across = k.leg.crossProduct(k.up);
  k.radius = s.getMainSizeOD() * 0.5;
  k.start = s.getStartPointToDraw();
  k.turn = s.getTurnPoint();
  k.out[0] = s.getStartVector();
  k.out[1] = s.getEndVector();
  k.out[2] = k.leg;
  for (int i = 0; i < 3; ++i) {
    k.e[i] = s.getEndTypeConnectionPoint(i);
    k.c[i] = s.getConnectionPoint(i);
    k.actual[i] = s.getActualLengthOfEndType(i);
  }
  k.runLength = s.getMainLen();
  k.legLength = s.getLeftLen();
  k.angle = s.getAngle();
  k.storedAngle = s.hasValidLegAngle();
  return k;
}

// Swapping the axes keeps the shape: a major axis of 10 with ratio 2 becomes one of 20 a quarter
// turn ahead with ratio 0.5, and the angles 0 to pi become -pi/2 to pi/2, so the same half is
// traced. On false the axis and angles are untouched, but ratio already holds its absolute value.
bool upright(const AcGeVector3d &normal, AcGeVector3d &majorAxis, double &ratio,
             double &startAngle, double &endAngle) {
  ratio = std::fabs(ratio);
  // The negated comparison also turns away a ratio that is not a number.
  if (!(ratio > kCalcEpsilon) || !std::isfinite(ratio))
    return false;
  if (ratio > 1.0) {
    majorAxis = normal.normal().crossProduct(majorAxis) * ratio;
    ratio = 1.0 / ratio;
    startAngle -= kPi * 0.5;
    endAngle -= kPi * 0.5;
  }
  return true;
}

} // namespace velmora::strainer

using velmora::EntityOutput;
using velmora::strainer::Layout;

namespace {

using Tool = Create3DSolidFunction;

// Threaded ends stand their thread out; socket ends draw to the connection
// point.
void symbolEnds(const StrainersComponent &s, Layout &k, int count) {
  // The points move in the caller's copy, so everything read from k.e afterwards follows. With an
  // end-type length of 15, a threaded end moves 15 along its outward vector.
  for (int i = 0; i < count; ++i)
    if (s.getEndTypeAt(i) == velmora::kEndThreaded)
      k.e[i] = k.e[i] + k.out[i] * k.actual[i];
  for (int i = 0; i < count; ++i)
    if (s.getEndTypeAt(i) == velmora::kEndSocketWeld)
      k.e[i] = k.c[i];
}

// Parallel arrays: entries of equal index form one corner with the point before and the point
// after it, so they must grow together.
struct Paths {
  AcArray<AcGePoint3d> firsts, corners, lasts;
  void add(const AcGePoint3d &a, const AcGePoint3d &b, const AcGePoint3d &c) {
    firsts.append(a);
    corners.append(b);
    lasts.append(c);
  }
};

// The centre line as it is drawn and picked, and as it is exploded.
void centreLine(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &from,
                const AcGePoint3d &to, const AcGePoint3d &explodedFrom,
                const AcGePoint3d &explodedTo) {
  // The same marker serves three forms of the line: the polyline drawn, the line appended on
  // explode, which may have other ends, and the line entity built from the drawn ends.
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        const AcGePoint3d points[2] = {from, to};
        return wd.geometry().polyline(2, points);
      },
      [&](EntityOutput &o) { o.append(new AcDbLine(explodedFrom, explodedTo)); },
      [&]() -> AcDbEntity * { return new AcDbLine(from, to); });
}

} // namespace

void StrainersComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                            double width) {
  // A view along none of the three main directions draws nothing.
  if (!frame.isPlan() && !frame.isHorizontal() && !frame.isVertical())
    return;
  if (!hasShape() || !std::isfinite(width))
    return;
  if (frame.isVertical()) {
    // The 3D centre lines, offered to no pick.
    if (!out.picking())
      centreLine3DGeometry(out);
    return;
  }
  // Taken after the guards and not const, because the ends are moved below before the marks are
  // placed.
  Layout k = velmora::strainer::layoutOf(*this);
  const double r = k.radius;
  int counter = 1;
  const bool filledFlange = k.code == kPlainCode;
  // Captures k by reference, so a mark lands on the end point as it stands when mark is called,
  // after any shift.
  auto mark = [&](int connection, const AcGeVector3d &planeNormal) {
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    drawEndTypeSingleMode(out, k.e[connection], k.out[connection], planeNormal, block, width,
                          velmora::firstEndTypeMarker(connection), filledFlange, false);
  };

  if (frame.isPlan()) {
    symbolEnds(*this, k, 3);
    // PA, XB, PB, PC, XC, Q6, Q7, Q8 is the order round the outline: inlet wall, crotch, leg end,
    // second crotch, outlet, far wall. With the run along x, side along y, r = 10, the turn at
    // (100, 0) and a leg at 45 degrees, XB falls at x = 95.86 and XC at 124.14, both at y = 10.
    const AcGePoint3d PA = k.e[0] + k.side * r;
    const AcGePoint3d PB = k.e[2] - k.across * r, PC = k.e[2] + k.across * r;
    AcGePoint3d XB, XC;
    // A leg parallel to the run has no crotch points; the whole symbol is then left out, centre
    // lines and marks included.
    if (!velmora::strainer::legMeetsRun(PA, k.run, PB, k.leg, XB) ||
        !velmora::strainer::legMeetsRun(PA, k.run, PC, k.leg, XC))
      return;
    const AcGePoint3d Q6 = k.e[1] + k.side * r, Q7 = k.e[1] - k.side * r;
    const AcGePoint3d Q8 = k.e[0] - k.side * r;
    // One end-type length outward from the inlet. It is added to points built from the already
    // shifted end, so for threaded ends it reaches a second length out.
    const AcGeVector3d behind = k.out[0] * k.actual[0];
    Paths paths;
    if (k.code == kThreadedCode)
      paths.add(PA + behind, PA, XB);
    // Each triple shares two points with the next, which gives every corner both its neighbours.
    // No triple joins Q8 back to PA, so the path stays open at the inlet.
    paths.add(PA, XB, PB);
    paths.add(XB, PB, PC);
    paths.add(PB, PC, XC);
    paths.add(PC, XC, Q6);
    paths.add(XC, Q6, Q7);
    paths.add(Q6, Q7, k.code == kThreadedCode ? Q8 + behind : Q8);
    Tool::createFillPolygonal(out, counter, paths.firsts, paths.corners, paths.lasts, width);
    if (out.done())
      return;
    // Both markers are noted before the first line goes out, so the early return between the two
    // lines cannot skip the second one's.
    velmora::noteAll(out, {velmora::kMarkerCentreLine, velmora::kMarkerCentreLine + 1});
    centreLine(out, velmora::kMarkerCentreLine, k.c[0], k.c[1], k.start,
               k.start + k.run * k.runLength);
    if (out.done())
      return;
    centreLine(out, velmora::kMarkerCentreLine + 1, k.turn, k.c[2], k.turn,
               k.turn + k.leg * k.legLength);
    if (out.done())
      return;
    // The marks: a threaded inlet's stands its thread out once more.
    if (getEndTypeAt(0) == velmora::kEndThreaded)
      k.e[0] = k.e[0] + behind;
    for (int i = 0; i < 3 && !out.done(); ++i)
      mark(i, k.up);
    return;
  }

  // Side on: the leg runs towards or away from the viewer.
  if (k.code == kPlainCode) {
    // Plain ends need no symbolEnds, which moves only threaded and socket ends. The four triples
    // take each corner once and so close the box.
    const AcGePoint3d V1 = k.e[0] + k.up * r, V2 = k.e[1] + k.up * r;
    const AcGePoint3d V3 = k.e[1] - k.up * r, V4 = k.e[0] - k.up * r;
    Paths box;
    box.add(V2, V1, V4);
    box.add(V3, V2, V1);
    box.add(V4, V3, V2);
    box.add(V1, V4, V3);
    Tool::createFillPolygonal(out, counter, box.firsts, box.corners, box.lasts, width);
    if (out.done())
      return;
    out.note(velmora::kMarkerCentreLine);
    centreLine(out, velmora::kMarkerCentreLine, k.start, k.start + k.run * k.runLength, k.start,
               k.start + k.run * k.runLength);
  } else {
    // Only the run's two ends are shifted; the leg's end is placed from the turn point below.
    symbolEnds(*this, k, 2);
    Tool::createfillPoly(out, counter, k.e[0], k.e[1], k.side, width);
  }
  if (out.done())
    return;
  // The leg's end as seen from the side: only its reach along the run counts, as the rest lies
  // along the line of sight. A leg of 200 at 60 degrees lands 100 from the turn point.
  const AcGePoint3d legEnd = k.turn + k.run * (k.legLength * std::cos(k.angle));
  double ratio = velmora::strainer::legEndRatio(k);
  double from = 0.0, to = 2.0 * velmora::kPi;
  // The axis along up keeps its true size, since the leg tilts only within the plan. With a stored
  // angle of 30 degrees and r = 10 the ellipse is 20 high and 10 wide.
  AcGeVector3d normal = k.side, major = k.up * r;
  AcDbObjectId linetype;
  // Seen from this side only half the ellipse is drawn, in the HIDDEN linetype. The sign of
  // turnLeft flips the major axis and with it which half that is.
  if (viewSide) {
    to = velmora::kPi;
    normal = -k.side;
    major = (k.up * static_cast<double>(turnLeft)) * r;
    linetype = Create3DSolidFunction::getSymbolRecID(
        L"HIDDEN", 1, acdbHostApplicationServices()->workingDatabase());
  }
  // An ellipse without a usable ratio is skipped, and the marks below are still drawn.
  if (velmora::strainer::upright(normal, major, ratio, from, to))
    Create3DSolidFunction::createSemiEllipse(out, counter, legEnd, normal, major, ratio, from, to,
                                             linetype);
  for (int i = 0; i < 2 && !out.done(); ++i)
    mark(i, k.side);
}
