/*
 * Holds the steps shared by valves that lie on one straight axis. A drawing or solid request first
 * takes one snapshot of both ends through endsOf, tests it, and passes it to the valve's own body
 * step; end type marks and centre line follow from the same snapshot. Between parts the drawing
 * steps ask out.done() and stop once the output wants no more. Main lengths swap the actual end
 * type lengths for the drawn ones, unless the raw rule holds.
 */
#include "components/valve/InlineValve.h"

#include "components/valve/ValveMarkers.h"
#include "data/CentreLineStyle.h"
#include "data/EndTypeCodes.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"

#include <cmath>

namespace {

using velmora::EntityOutput;

void drawTwoPoint(AcGiWorldDraw &wd, const AcGePoint3d &a, const AcGePoint3d &b) {
  const AcGePoint3d points[2] = {a, b};
  wd.geometry().polyline(2, points);
}

} // namespace

// Both ends are read before either is placed, because the position of the second depends on the
// lengths of both.
InlineValve::Ends InlineValve::endsOf() {
  std::array<ConnectionEnd, 2> read = {readConnectionEnd(0), readConnectionEnd(1)};
  EndLengths lengths;
  for (int k = 0; k < 2; ++k) {
    lengths.a[k] = read[k].actualLength;
    lengths.l[k] = read[k].drawnLength;
    lengths.f[k] = read[k].forced;
  }
  placeConnectionEnd(read[0], StartPointToDraw);
  double mainLen = 0.0;
  // When mainLenFrom gives no length, the second end falls back to getEndPoint().
  placeConnectionEnd(read[1],
                     mainLenFrom(lengths, mainLen) ? endPointAt(mainLen) : getEndPoint());
  Ends ends;
  for (int k = 0; k < 2; ++k) {
    const ConnectionEnd &end = read[k];
    ends.c[k] = end.point;
    ends.p[k] = end.endTypePoint;
    ends.o[k] = end.outward;
    ends.a[k] = end.actualLength;
    ends.l[k] = end.drawnLength;
    ends.f[k] = end.forced;
    ends.e[k] = getEndTypeAt(k);
  }
  return ends;
}

// The order decides: two equal ends first, then a socket weld or threaded joint, then the rest.
// The flag is cleared at the start, so only the last exit can raise it. A butt weld end facing a
// flanged one is not alike and goes on to the joint test.
int InlineValve::codeByTable(const CodeTable &table, bool &nonStandard) const {
  nonStandard = false;
  const int e0 = getEndTypeAt(0), e1 = getEndTypeAt(1);
  if (e0 == e1 && (e0 == velmora::kEndButtweld || e0 == velmora::kEndFlanged ||
                   (table.waferIsAlike && e0 == velmora::kEndWafer)))
    return table.alike;
  const int joint = getSocketThreadedMixedEndType(e0, e1);
  if (joint == velmora::kEndSocketWeld)
    return table.socket;
  if (joint == velmora::kEndThreaded)
    return table.threaded;
  nonStandard = table.otherwiseNonStandard;
  return table.otherwise;
}

InlineValve::EndLengths InlineValve::endLengths() const {
  EndLengths lengths;
  for (int k = 0; k < 2; ++k) {
    getEndTypeLengths(k, lengths.a[k], lengths.l[k]);
    lengths.f[k] = IsForceEndTypeLengthWithinComponentLength(k);
  }
  return lengths;
}

double InlineValve::correctedMainLen() const {
  EndLengths lengths;
  // Only a and l are filled, as the overload called below does not read f.
  for (int k = 0; k < 2; ++k)
    getEndTypeLengths(k, lengths.a[k], lengths.l[k]);
  return correctedMainLen(lengths);
}

// A length of 200 with actual lengths of 10 and drawn lengths of 4 at both ends gives 200 - 20 + 8
// = 188.
double InlineValve::correctedMainLen(const EndLengths &lengths) const {
  return getLength() - lengths.a[0] - lengths.a[1] + lengths.l[0] + lengths.l[1];
}

double InlineValve::correctedTurnLen() const {
  double a0, l0, a1, l1;
  getEndTypeLengths(0, a0, l0);
  getEndTypeLengths(1, a1, l1);
  // Half the body between the end types, plus the drawn length of the first end only: length 200,
  // actual 10 and 20, drawn 4 gives 4 + 85 = 89.
  return l0 + (getLength() - a0 - a1) * 0.5;
}

// A forced end type length rules out the raw length; with firstOnly the second end is not asked. A
// negative genericCode matches every program code.
bool InlineValve::rawRule(int genericCode, bool firstOnly) const {
  if (IsForceEndTypeLengthWithinComponentLength(0))
    return false;
  if (!firstOnly && IsForceEndTypeLengthWithinComponentLength(1))
    return false;
  return !includeEndtype && (genericCode < 0 || programCode == genericCode);
}

// The same rule on lengths already read; the two must stay in step, or a valve would measure
// differently depending on the caller.
bool InlineValve::rawRule(int genericCode, bool firstOnly, const EndLengths &lengths) const {
  if (lengths.f[0] || (!firstOnly && lengths.f[1]))
    return false;
  return !includeEndtype && (genericCode < 0 || programCode == genericCode);
}

double InlineValve::rawOrCorrectedMainLen(int genericCode, const EndLengths &lengths) const {
  return rawRule(genericCode, false, lengths) ? getLength() : correctedMainLen(lengths);
}

AcGePoint3d InlineValve::endTypeMidpoint() {
  const AcGePoint3d p0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d p1 = getEndTypeConnectionPoint(1);
  return p0 + (p1 - p0) * 0.5;
}

AcGePoint3d InlineValve::turnLengthPoint() { return StartPointToDraw + direction * getTurnLen(); }

std::array<AcGePoint3d, 2> InlineValve::singleLineEnds(const Ends &ends, int code, int genericCode,
                                                       bool threadedOut) const {
  std::array<AcGePoint3d, 2> at = ends.p;
  for (int k = 0; k < 2; ++k) {
    // The generic symbol steps inward from the connection point by 1.25 times the actual length,
    // 10 for a length of 8, and skips the end type cases below.
    if (code == genericCode) {
      at[k] = ends.c[k] - ends.o[k] * (ends.a[k] * 1.25);
      continue;
    }
    // Moves the end outward by the actual end type length, and only for valves that ask for it.
    if (threadedOut && ends.e[k] == velmora::kEndThreaded)
      at[k] = at[k] + ends.o[k] * ends.a[k];
    // A socket weld end reaches right to the connection point, whatever the end type point was.
    if (ends.e[k] == velmora::kEndSocketWeld)
      at[k] = ends.c[k];
  }
  return at;
}

bool InlineValve::isFinite(double value) { return std::isfinite(value); }

bool InlineValve::isShapeSound(const Ends &ends) const {
  const double size = bodySize(ends), length = bodyLength();
  for (double v : {size, length, ends.a[0], ends.a[1], ends.l[0], ends.l[1]})
    if (!isFinite(v))
      return false;
  for (const AcGePoint3d &point : {ends.c[0], ends.c[1], ends.p[0], ends.p[1]})
    if (!velmora::solidsteps::isPlace(point))
      return false;
  if (!velmora::solidsteps::isDirection(direction) || !velmora::solidsteps::isDirection(normal))
    return false;
  // The two end types must fit into the length: 50 with 30 and 25 leaves -5 and fails, while
  // exactly 0 passes.
  return length - ends.a[0] - ends.a[1] >= 0.0;
}

// Kept apart from isShapeSound because create3DSolid must still reach a sound shape of no size in
// order to empty its solid.
bool InlineValve::isDrawable(const Ends &ends) const {
  return isShapeSound(ends) && bodySize(ends) >= Create3DSolidFunction::_CALC_EPSILON;
}

bool InlineValve::create3DSolid(AcDb3dSolid *solid, bool &built) {
  const Ends ends = endsOf();
  if (solid == nullptr || !isShapeSound(ends))
    return false;
  if (bodySize(ends) < Create3DSolidFunction::_CALC_EPSILON) {
    // Subtracting the solid from itself leaves it empty. This counts as built although the return
    // is false, so a caller has to look at both.
    solid->booleanOper(AcDb::kBoolSubtract, solid);
    built = true;
    return false;
  }
  return buildBody(*solid, built, ends);
}

int InlineValve::codeNow() const {
  bool nonStandard = false;
  return getProgramCodeByCompTypeAndEndType(nonStandard);
}

void InlineValve::singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) {
  const Ends ends = endsOf();
  if (!isDrawable(ends))
    return;
  const int code = codeNow();
  const SingleLineRule rule = singleLineRule();
  // The symbol carries the shifted ends in at as well as the snapshot, so that body and end type
  // marks meet at the same points.
  const Symbol symbol{ends, singleLineEnds(ends, code, rule.genericCode, rule.threadedOut), code,
                      frame};
  if (frame.inPlane()) {
    singleLineBody(out, symbol, width);
    if (out.done())
      return;
    // A rule can name two codes for the alike form; either one is enough.
    const bool alike = code == rule.alikeCode || code == rule.otherAlikeCode;
    endTypeMarks(out, ends, symbol.at, frame.normal, width, alike, code == rule.genericCode);
    if (out.done())
      return;
  }
  // Views out of the plane get this line alone; in the plane it comes last.
  connectionLine(out, ends);
}

void InlineValve::doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) {
  const Ends ends = endsOf();
  if (!isDrawable(ends))
    return;
  if (frame.inPlane()) {
    // Unlike the single line, the double line takes the end type points unshifted.
    doubleLineBody(out, {ends, ends.p, codeNow(), frame});
    if (!out.done())
      endTypeOutlines(out, ends, frame.normal);
    if (out.done())
      return;
  }
  doubleLineCentreLine(out, ends);
}

// The counter goes by reference from band to band, so a later call carries on from where this one
// left it.
void InlineValve::bands(EntityOutput &out, int &counter,
                        std::initializer_list<std::array<AcGePoint3d, 3>> paths, double width) {
  for (const std::array<AcGePoint3d, 3> &path : paths) {
    Create3DSolidFunction::createFillPolygonal(out, counter, path[0], path[1], path[2], width);
    if (out.done())
      return;
  }
}

void InlineValve::triangleBands(EntityOutput &out, int &counter, const AcGePoint3d &plus,
                                const AcGePoint3d &minus, const AcGePoint3d &apex, double width) {
  // The same three corners in rotation, so that each is the middle point of one path.
  bands(out, counter, {{minus, plus, apex}, {plus, apex, minus}, {apex, minus, plus}}, width);
}

InlineValve::Corners InlineValve::cornersOn(const std::array<AcGePoint3d, 2> &ends,
                                            const AcGeVector3d &across) const {
  const AcGeVector3d half = across * (getHubOd() * 0.5);
  // The order must match the fields of Corners: plus and minus of end 0, then of end 1. A hub of
  // 60 puts them 30 to either side.
  return {ends[0] + half, ends[0] - half, ends[1] + half, ends[1] - half};
}

void InlineValve::symbolBands(EntityOutput &out, int &counter, const Corners &k,
                              const AcGePoint3d &apex, double width) {
  triangleBands(out, counter, k.plus0, k.minus0, apex, width);
  if (!out.done())
    triangleBands(out, counter, k.plus1, k.minus1, apex, width);
}

void InlineValve::outlineTriangles(EntityOutput &out, const Corners &k, const AcGePoint3d &apex) {
  // Both ids are noted before anything is drawn, so the second is known even if the output stops
  // after the first triangle.
  out.note(velmora::valve::kHalf0);
  out.note(velmora::valve::kHalf1);
  part(out, velmora::valve::kHalf0, {k.plus0, apex, k.minus0, k.plus0});
  if (!out.done())
    part(out, velmora::valve::kHalf1, {k.plus1, apex, k.minus1, k.plus1});
}

void InlineValve::part(EntityOutput &out, int id, std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray array;
  for (const AcGePoint3d &point : points)
    array.append(point);
  out.lineChain(id, array);
}

void InlineValve::endTypeMarks(EntityOutput &out, const Ends &ends,
                               const std::array<AcGePoint3d, 2> &at,
                               const AcGeVector3d &planeNormal, double width, bool alikeForm,
                               bool genericForm, std::array<bool, 2> drawFor) const {
  // Marks sit at the symbol's ends passed in, which may differ from ends.p; drawFor leaves out
  // single ends.
  for (int k = 0; k < 2 && !out.done(); ++k) {
    if (!drawFor[k])
      continue;
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    drawEndTypeSingleMode(out, at[k], ends.o[k], planeNormal, block, width,
                          velmora::firstEndTypeMarker(k), alikeForm, genericForm);
  }
}

void InlineValve::endTypeOutlines(EntityOutput &out, const Ends &ends,
                                  const AcGeVector3d &planeNormal) const {
  for (int k = 0; k < 2 && !out.done(); ++k) {
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    drawEndType2DMode(out, ends.p[k], ends.o[k], planeNormal, block, velmora::firstEndTypeMarker(k),
                      -1);
  }
}

void InlineValve::connectionLine(EntityOutput &out, const Ends &ends, int id) {
  out.note(id);
  out.line(id, ends.c[0], ends.c[1]);
}

void InlineValve::styledCentreLine(EntityOutput &out, const Ends &ends, int id,
                                   bool withLinetype) const {
  const AcGePoint3d a = ends.c[0], b = ends.c[1];
  out.note(id);
  // Three forms of one line: drawn directly with traits, appended as an entity with its look, and
  // plain. withLinetype affects only the appended one. The callbacks hold a and b by reference, so
  // they must not be kept after this method returns.
  out.pieceCollectAs(
      id,
      [&](AcGiWorldDraw &wd) {
        velmora::setCentreLineTraits(wd, *this, velmora::CentreTraitsOrder::ColourLayerLinetype);
        drawTwoPoint(wd, a, b);
      },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(a, b);
        velmora::giveCentreLineLook(*line, *this, withLinetype);
        o.append(line);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(a, b); });
}

void InlineValve::doubleLineCentreLine(EntityOutput &out, const Ends &ends) const {
  if (turnCenterLine && !out.done())
    velmora::deliverCentreLine(out, getCentreLineLook(), ends.c[0], ends.c[1]);
}

bool InlineValve::centreLine3DGeometry(EntityOutput &out) const {
  // The connection points come through the virtual point queries, which
  // leave the valve as it is.
  auto &self = const_cast<InlineValve &>(*this);
  AcGePoint3dArray shown;
  shown.append(self.getConnectionPoint(0));
  shown.append(self.getConnectionPoint(1));
  velmora::centreLine3D(out, shown, getCentreLineLook(), velmora::CentreLine3DLinetype::Without);
  return true;
}

bool InlineValve::cone(AcDb3dSolid &into, const AcGePoint3d &base, const AcGePoint3d &rim,
                       const AcGePoint3d &apex) {
  return Create3DSolidFunction::createSymmetricFrustum3Point(&into, base, rim, apex, true);
}

bool InlineValve::twoTapers(AcDb3dSolid &target, bool &built, const Ends &ends,
                            const AcGePoint3d &apex, double diameter) const {
  const AcGeVector3d rim = getVside() * (diameter * 0.5);
  if (!cone(target, ends.p[0], ends.p[0] + rim, apex))
    return false;
  // Set as soon as the first cone stands: if the second fails, the return is false but built stays
  // true.
  built = true;
  return unite(target,
               [&](AcDb3dSolid &piece) { return cone(piece, ends.p[1], ends.p[1] + rim, apex); });
}

void InlineValve::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                              AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) {
  getAxisXdataPoints(p1, p2, p3, p4, p5, p6);
}

void InlineValve::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                             const AcGePoint3d &, const AcGePoint3d &,
                                             const AcGePoint3d &, const AcGePoint3d &) {
  setAxisFromXdataPoints(p1, p2);
}

// The axis comes from q1 and q2, the side from q5 to q3. If the side is unusable, the new axis
// stays and only the turn about it is left alone.
void InlineValve::placeKeepingSide(const AcGePoint3d &q1, const AcGePoint3d &q2,
                                   const AcGePoint3d &q3, const AcGePoint3d &q5) {
  if (!setAxisFromXdataPoints(q1, q2))
    return;
  const AcGeVector3d v = q3 - q5;
  // The length is tested first, since a zero vector has no direction to compare or normalise.
  if (v.isZeroLength(Create3DSolidFunction::m_tol) ||
      !v.isPerpendicularTo(direction, Create3DSolidFunction::m_tol))
    return;
  // A direction of (1,0,0) and a side of (0,1,0) give an up vector of (0,0,1).
  const AcGeVector3d up = direction.crossProduct(v.normal()).normal();
  placeFromXdataFrame(StartPointToDraw, direction, up);
  // Comes last because the frame is placed from StartPointToDraw, whereas q1 is given as the
  // connection point.
  setStartConnectionPoint(q1);
}
