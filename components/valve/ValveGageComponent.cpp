/*
 * Builds a square body with a cylindrical neck as a solid, a single-line symbol and a double-line
 * symbol, and derives its code, lengths and listing. The end types steer all of this:
 * engagedAtConnection1 decides which side the neck lies on, and getNeckLength decides how much of
 * the overall length is left for it. Both line drawings take the body's corners from bodyOn, while
 * buildBody places prism and neck itself. A change to the neck rule therefore has to be carried
 * through all three.
 */
#include "components/valve/ValveGageComponent.h"

#include "components/valve/ValveMarkers.h"
#include "data/ComponentKinds.h"
#include "data/EndTypeCodes.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/SolidSteps.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

enum Code : int { kSocketEngaged = 99, kThreadEngaged = 100 };
// The two drawings number their parts separately, so values repeat between the groups:
// kSquareCross1 and kNeckSide1 are both 5. A marker identifies a part only within its own drawing.
enum GageMarker : int {
  // Single line.
  kSquareCross1 = 5,
  kSquareCross2 = 6,
  kSquareEnd = 7,
  kGageConnectionLine = 8,
  kNeckBand = 9,
  kVerticalCentreLine = 1,
  // Double line.
  kBodyOutline = 1,
  kCross1 = 2,
  kCross2 = 3,
  kPortEnd = 4,
  kNeckSide1 = 5,
  kNeckSide2 = 6,
};

bool isEngagement(int end) {
  return end == velmora::kEndSocketEngagement || end == velmora::kEndThreadedEngagement;
}

} // namespace

// Returns -1 for another component type. A pair of ends outside the lists still gets code 99, but
// with usedDefault set: socket engagement at connection 0 with a threaded end at connection 1 is
// such a pair. singleLineGeometry relies on that flag to tell standard gages from others.
int ValveGageComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type != velmora::kValveGage)
    return -1;
  using velmora::kEndButtweld, velmora::kEndSocketWeld, velmora::kEndThreaded,
      velmora::kEndSocketEngagement, velmora::kEndThreadedEngagement;
  const int e0 = getEndTypeAt(0), e1 = getEndTypeAt(1);
  // The comparison is sensitive to order, which is why each accepted pair is listed both ways
  // round.
  auto is = [&](int a, int b) { return e0 == a && e1 == b; };
  if (is(kEndSocketEngagement, kEndButtweld) || is(kEndSocketEngagement, kEndSocketWeld) ||
      is(kEndButtweld, kEndSocketEngagement) || is(kEndSocketWeld, kEndSocketEngagement))
    return kSocketEngaged;
  if (is(kEndButtweld, kEndThreadedEngagement) || is(kEndThreadedEngagement, kEndButtweld) ||
      is(kEndThreadedEngagement, kEndThreaded) || is(kEndThreaded, kEndThreadedEngagement))
    return kThreadEngaged;
  usedDefault = true;
  return kSocketEngaged;
}

// If both ends are engagement ends, connection 1 wins; if neither is, the neck falls to connection
// 0.
bool ValveGageComponent::engagedAtConnection1() const { return isEngagement(getEndTypeAt(1)); }

// Swaps the actual length of an end type for its end-type length. With OAL 100, actual lengths 10
// and 8 and end-type lengths 3 and 2, the result is 93, or 87 when connection 1 is swapped too.
// One forced end is enough to leave connection 1 out.
double ValveGageComponent::getMainLen() const {
  double length = getOAL() - getActualLengthOfEndType(0) + getEndTypeLength(0);
  if (includeEndtype && !IsForceEndTypeLengthWithinComponentLength(0) &&
      !IsForceEndTypeLengthWithinComponentLength(1))
    length = length - getActualLengthOfEndType(1) + getEndTypeLength(1);
  return length;
}

// The result is not clamped. With OAL 100, end port 15 and actual lengths 10 and 8 it is 45, or 37
// when connection 1 counts; a larger end port can turn it negative, which isShapeSound refuses.
double ValveGageComponent::getNeckLength() const {
  double length = getOAL() - 3.0 * getEndPort() - getActualLengthOfEndType(0);
  if (includeEndtype || (IsForceEndTypeLengthWithinComponentLength(0) &&
                         IsForceEndTypeLengthWithinComponentLength(1)))
    length -= getActualLengthOfEndType(1);
  return length;
}

// A neck of exactly zero passes here, and buildBody then makes the square body alone.
bool ValveGageComponent::isShapeSound(const Ends &ends) const {
  for (double v : {getOdIn(), getSQ(), getOAL(), getEndPort()})
    if (!isFinite(v))
      return false;
  return getNeckLength() >= 0.0 && InlineValve::isShapeSound(ends);
}

// Makes the square prism first and sets built as soon as it stands, so a false result with built
// true means that the body is there without its neck.
bool ValveGageComponent::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  const double neck = getNeckLength();
  const bool atOne = engagedAtConnection1();
  const double length = 3.0 * getEndPort();
  // The neck takes the first stretch of the axis unless it belongs to connection 1. With neck 45
  // and end port 15, the body covers 45 to 90 from ends.p[0], or 0 to 45 when connection 1 is
  // engaged.
  const AcGePoint3d bodyStart = atOne ? ends.p[0] : ends.p[0] + direction * neck;
  if (!Create3DSolidFunction::createPolygon4Cylinder(&target, bodyStart, normal, direction,
                                                     getVside(), getSQ() * 0.5, length))
    return false;
  built = true;
  // A neck of no length or diameter is no part of the body; one that
  // should be there and cannot be built leaves the body short of it.
  const double eps = Create3DSolidFunction::_CALC_EPSILON;
  if (neck < eps || getOdIn() < eps)
    return true;
  // At connection 1 the neck is measured back from ends.p[1], while the body is measured on from
  // ends.p[0]. The two need not meet exactly, hence the trimming below.
  AcGePoint3d from = atOne ? ends.p[1] - direction * neck : ends.p[0];
  const AcGePoint3d to = atOne ? ends.p[1] : bodyStart;
  // A neck inside the square runs on from the body's face: the part of it
  // within the body adds nothing, and the rest meets the body on that face
  // alone, joined to it there without looking for crossing faces.
  const bool inside = getOdIn() < getSQ();
  bool onFace = inside && !atOne; // the neck then ends where the body starts
  if (atOne && inside) {
    const AcGePoint3d face = bodyStart + direction * length;
    // Signed distance by which the neck starts inside the body. If the face is at 45, ends.p[1] at
    // 88 and the neck 45 long, the neck starts at 43, into is 2, and the start moves up to 45.
    const double into = (face - from).dotProduct(direction);
    // A neck lying wholly within the body is left untrimmed, since cutting it at the face would
    // leave a cylinder of no length.
    if (into > 0.0 && into < neck - eps)
      from = face;
    // Compared after the trimming, so a neck that starts beyond the face, with a gap, does not
    // count as touching and goes through the general union.
    onFace = from.isEqualTo(face);
  }
  AcDb3dSolid piece;
  if (!Create3DSolidFunction::createCylinder(&piece, from, to, getOdIn()))
    return false;
  if (onFace)
    return velmora::uniteTouching(target, {&piece}) == Acad::eOk;
  return velmora::solidsteps::uniteInto(target, piece);
}

// Corners K1 to K4 run round the square in order, so joining them in sequence and returning to K1
// closes the outline.
ValveGageComponent::Body ValveGageComponent::bodyOn(const AcGePoint3d &neckEnd,
                                                    const AcGePoint3d &farEnd,
                                                    const ViewFrame &frame) const {
  const AcGeVector3d half = frame.across * (getSQ() * 0.5);
  // The port is measured from the neck's face into the body, so it runs against direction when the
  // neck is at connection 1.
  const AcGeVector3d port = direction * (engagedAtConnection1() ? -getEndPort() : getEndPort());
  Body b;
  b.k1 = neckEnd + half;
  b.k2 = neckEnd - half;
  b.k3 = farEnd - half;
  b.k4 = farEnd + half;
  b.k5 = b.k1 + port;
  b.k6 = b.k2 + port;
  return b;
}

// A vertical view gets just a centre line and a view out of plane gets nothing. In plane, the
// square's bands, the crossed port, the neck, the connection line and the end marks follow in
// turn, with a stop between steps once out reports done.
void ValveGageComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &frame,
                                            double width) {
  const Ends ends = endsOf();
  if (!isDrawable(ends))
    return;
  if (frame.isVertical()) {
    styledCentreLine(out, ends, kVerticalCentreLine, false);
    return;
  }
  if (!frame.inPlane())
    return;
  std::array<AcGePoint3d, 2> at = ends.p;
  // A socket-weld end is drawn from its connection point instead of its end point, and the neck
  // and marks below follow that shift.
  for (int k = 0; k < 2; ++k)
    if (ends.e[k] == velmora::kEndSocketWeld)
      at[k] = ends.c[k];
  const double neck = getNeckLength();
  const bool atOne = engagedAtConnection1();
  const Body b = atOne ? bodyOn(ends.c[1] - direction * (ends.a[1] + neck), at[0], frame)
                       : bodyOn(at[0] + direction * neck, at[1], frame);
  int counter = velmora::valve::kFirstBand;
  // The four triples step round the square so that each corner is the middle point of one of them.
  bands(out, counter,
        {{b.k1, b.k4, b.k3}, {b.k4, b.k3, b.k2}, {b.k3, b.k2, b.k1}, {b.k2, b.k1, b.k4}}, width);
  if (out.done())
    return;
  // Noted together before any of them is drawn, so a stop at a later done() does not lose the
  // remaining ones.
  for (int id : {kSquareCross1, kSquareCross2, kSquareEnd, kNeckBand})
    out.note(id);
  // These two lines are the diagonals of the end port next to the neck, and the third closes the
  // port on the body's side.
  out.line(kSquareCross1, b.k1, b.k6);
  out.line(kSquareCross2, b.k2, b.k5);
  out.line(kSquareEnd, b.k5, b.k6);
  if (out.done())
    return;
  const AcGePoint3d neckFrom = atOne ? at[1] - direction * neck : at[0];
  const AcGePoint3d neckTo = atOne ? at[1] : at[0] + direction * neck;
  Create3DSolidFunction::createfillPoly(out, kNeckBand, neckFrom, neckTo, frame.normal, width);
  if (out.done())
    return;
  // The line is lengthened at one threaded end at most, by that end's actual length, and
  // connection 1 is tested first.
  AcGePoint3d s = ends.c[0], t = ends.c[1];
  if (ends.e[1] == velmora::kEndThreaded)
    t = ends.c[1] + direction * ends.a[1];
  else if (ends.e[0] == velmora::kEndThreaded)
    s = ends.c[0] - direction * ends.a[0];
  out.line(kGageConnectionLine, s, t);
  if (out.done())
    return;
  const bool bothForced = ends.f[0] && ends.f[1];
  std::array<bool, 2> drawFor = {true, true};
  std::array<AcGePoint3d, 2> marks = at;
  if (!includeEndtype && !bothForced) {
    // A standard gage shows the marks of its plain ends only: its
    // engagement end lies inside the valve.
    bool nonStandard = false;
    // Called for its flag alone; the code it returns is not used.
    getProgramCodeByCompTypeAndEndType(nonStandard);
    for (int k = 0; k < 2; ++k)
      drawFor[k] = nonStandard || !isEngagement(ends.e[k]);
  } else {
    // With end types included or both ends forced, both marks are drawn, and a threaded end's mark
    // moves outwards by its actual length.
    for (int k = 0; k < 2; ++k)
      if (ends.e[k] == velmora::kEndThreaded)
        marks[k] = at[k] + ends.o[k] * ends.a[k];
  }
  endTypeMarks(out, ends, marks, frame.normal, width, false, false, drawFor);
}

// Uses the same neck rule as the solid, but starts from the symbol's own end points.
void ValveGageComponent::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  const std::array<AcGePoint3d, 2> &p = symbol.at;
  const double neck = getNeckLength();
  const bool atOne = engagedAtConnection1();
  const AcGePoint3d neckEnd = atOne ? p[1] : p[0];
  // Where neck and body meet; the neck sides run between this point and neckEnd, and no line is
  // drawn across the neck's outer end.
  const AcGePoint3d q = atOne ? p[1] - direction * neck : p[0] + direction * neck;
  const Body b = bodyOn(q, atOne ? p[0] : p[1], symbol.frame);
  const AcGeVector3d half = symbol.frame.across * (getOdIn() * 0.5);
  for (int id : {kBodyOutline, kCross1, kCross2, kPortEnd, kNeckSide1, kNeckSide2})
    out.note(id);
  part(out, kBodyOutline, {b.k1, b.k2, b.k3, b.k4, b.k1});
  out.line(kCross1, b.k1, b.k6);
  out.line(kCross2, b.k2, b.k5);
  out.line(kPortEnd, b.k5, b.k6);
  out.line(kNeckSide1, neckEnd + half, q + half);
  out.line(kNeckSide2, q - half, neckEnd - half);
}

// Replaces whatever lines held: the lines of PipingCompBase_2I come first, then one line for each
// size.
void ValveGageComponent::getPrintInfo(CStringArray &lines) const {
  lines.RemoveAll();
  CStringArray base;
  PipingCompBase_2I::getPrintInfo(base);
  lines.Append(base);
  // Each format must hold exactly one placeholder for a double, because the loop passes a single
  // value; 12.5 prints as 12.500.
  const struct {
    const wchar_t *format;
    double value;
  } rows[] = {{L"valve gage actual main size: %0.3f", getMainSizeOD()},
              {L"           actual red size : %0.3f", getReduceSizeOD()},
              {L"           diameter of main: %0.3f", getSQ()},
              {L"           end port length : %0.3f", getEndPort()},
              {L"                        OAL: %0.3f", getOAL()},
              {L"                       OdIn: %0.3f", getOdIn()}};
  for (const auto &row : rows) {
    CString line;
    line.Format(row.format, row.value);
    lines.Add(line);
  }
}
