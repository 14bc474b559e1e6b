// Where a component attached to this one (the header) sits: the value of
// its attachment record computed from a point and the point computed back
// from the value, by the record's attach type, and the attach type to give
// a point picked on the header.
#include "entity/AttachedComponent.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/AttachTypes.h"
#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/TruncatedInt.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/OpenedObject.h"

#include <cmath>

using velmora::AttachedComponent;
using velmora::readAttached;

namespace {

constexpr double kEps = velmora::kCalcEpsilon;
constexpr double kHalfPi = velmora::kPi / 2.0;
constexpr int kRunOlet = 1;
constexpr int kRunOletPlain = 21;
constexpr int kLapJointFlangeCode = 16;
constexpr int kMiteredPipeCode = 201;
constexpr int kCapCode = 20;
constexpr int kGasketBoltOnCoupling = 2;

// The foot of the perpendicular from p on the line through a along unit u.
AcGePoint3d foot(const AcGePoint3d &p, const AcGePoint3d &a, const AcGeVector3d &u) {
  return a + u * (p - a).dotProduct(u);
}

// Keeps zero vectors out of attachDirection, which is later normalised and added to points; the Z
// axis stands in.
AcGeVector3d orZ(const AcGeVector3d &v) {
  return v.isZeroLength(Create3DSolidFunction::m_tol) ? AcGeVector3d::kZAxis : v;
}

// A length of about zero gives 0 rather than a division by zero. The result is not clamped: 25
// over 20 is 1.25.
double fraction(double part, double whole) { return whole > kEps ? part / whole : 0.0; }

bool onSegment(int pointOnLine) { return pointOnLine == 2 || pointOnLine == 3; }

// The counter-clockwise angle about n from `from` to the point's projection
// on the plane through the centre, in [0, 2 pi).
double angleOnArc(const AcGePoint3d &centre, const AcGeVector3d &n, const AcGeVector3d &from,
                  const AcGePoint3d &point) {
  // Projecting removes the part along n, so the angle is measured in the arc's plane. An angle
  // rounded up to a full turn is brought back to 0.
  const AcGeVector3d r = (point - centre).orthoProject(n);
  double angle = from.angleTo(r, n);
  if (angle >= 2.0 * velmora::kPi)
    angle -= 2.0 * velmora::kPi;
  return angle;
}

// The keep-clear rule: a point too near either end of a segment is pushed
// in to half the clearance diameter from it.
void keepClear(AcGePoint3d &point, const AcGePoint3d &from, const AcGePoint3d &to, double clearance,
               double gap) {
  // A gap of zero or less switches the rule off. With clearance 40 on a segment from 0 to 500, a
  // point at 10 moves to 20 and one at 490 moves to 480; on a very short segment the from end
  // takes precedence.
  if (!(gap > 0.0))
    return;
  const AcGeVector3d u = (to - from).normal();
  if (point.distanceTo(from) < clearance / 2.0)
    point = from + u * (clearance / 2.0);
  else if (point.distanceTo(to) < clearance / 2.0)
    point = to - u * (clearance / 2.0);
}

const ComponentAttachedData *firstRecordOf(const std::vector<ComponentAttachedData> &records,
                                           const AcDbObjectId &id) {
  for (const ComponentAttachedData &record : records)
    if (record.attachedId == id)
      return &record;
  return nullptr;
}

// A lateral olet's footprint is not symmetric unless it stands square to
// the run; gives the start-side and end-side diameters then.
bool lateralSides(const AttachedComponent &attached, const AcGeVector3d &run, double &startSide,
                  double &endSide) {
  // The outputs are written just when the result is true, so callers preset both to the plain
  // footprint. At 120 degrees with overlap1 30 and overlap2 50 the start side is 60 and the end
  // side 100.
  if (!attached.isLateralOlet())
    return false;
  const double angle = run.angleTo(attached.direction);
  if (std::fabs(angle - kHalfPi) <= 0.001)
    return false;
  const bool leansBack = angle >= kHalfPi;
  startSide = 2.0 * (leansBack ? attached.overlap1 : attached.overlap2);
  endSide = 2.0 * (leansBack ? attached.overlap2 : attached.overlap1);
  return true;
}

// The branch axis of a header whose kind seats olets on its branch: from
// the turn point to the branch end, or from one branch end to the other
// with four connections. False for other headers.
bool branchAxisOf(const Velmora_Plant_Component &header, PipingCompData &data, AcGePoint3d &from,
                  AcGePoint3d &to) {
  if (!data.seatsOletsOnBranch())
    return false;
  if (data.getNumberConnections() < 4) {
    from = data.getTurnPoint();
    header.getPointAtConnection(2, to);
    return true;
  }
  header.getPointAtConnection(2, from);
  header.getPointAtConnection(3, to);
  return true;
}

} // namespace

// ---- value from a point --------------------------------------------------------

void Velmora_Plant_Component::setAttachOletId(AcDbObjectId const &id, AcGePoint3d const &point,
                                              AcGeVector3d const &direction, int const &type) {
  assertWriteEnabled();
  ComponentAttachedData *record = nullptr;
  for (ComponentAttachedData &candidate : m_attachments) {
    if (candidate.attachedId == id) {
      record = &candidate;
      break;
    }
  }
  if (record == nullptr) {
    m_attachments.emplace_back(id, type, 0.0, AcGeVector3d::kZAxis);
    record = &m_attachments.back();
  }
  // Type and direction go in before the value, because setOletValueFromPoint chooses its formula
  // by the type and, for type 15, reads the direction.
  record->attachType = type;
  record->attachDirection = orZ(direction);
  setOletValueFromPoint(*record, point);
}

// Turns a point into the single number getOletPlugPoint later reads. Depending on the type it is a
// fraction of a length, an angle in radians, a connection or point number, or a segment number
// plus a fraction. When a needed arc, centre line or connection is not found, the old value stays.
void Velmora_Plant_Component::setOletValueFromPoint(ComponentAttachedData &record,
                                                    AcGePoint3d const &p) {
  const int type = record.attachType;
  double &value = record.attachValue;
  const AcGePoint3d start = m_data != nullptr ? m_data->getStartPointToDraw() : AcGePoint3d();
  const AcGeVector3d run = getDirection();
  const double length = getMainLen();
  AcGePoint3d c1;
  getPointAtConnection(1, c1);
  // Where the point falls on the run, and whether between its ends.
  const AcGePoint3d onRun = foot(p, start, run);
  const double d1 = onRun.distanceTo(start);
  const double d2 = onRun.distanceTo(c1);
  // Between the ends the two distances add up to the length, as 30 + 70 = 100. Beyond an end they
  // exceed it, as 120 + 20 for a foot at 120.
  const bool inRun = std::fabs(d1 + d2 - length) < kEps;
  BendArc arc;

  switch (type) {
  case 1:
  case 7: {
    const AttachedComponent attached = readAttached(record.attachedId);
    double startSide = attached.footprint;
    double endSide = attached.footprint;
    const bool lateral = lateralSides(attached, run * length, startSide, endSide);
    // A foot beyond the run is pulled to the nearer end. With length 200 and a symmetric footprint
    // of 40 the value is 20 / 200 = 0.1 or 180 / 200 = 0.9; components that stop at run ends take
    // exactly 0 or 1.
    if (!inRun) {
      if (d1 <= d2)
        value = attached.stopsAtRunEnds ? 0.0 : fraction(startSide / 2.0, length);
      else
        value = attached.stopsAtRunEnds ? 1.0 : fraction(length - startSide / 2.0, length);
    } else if (!lateral) {
      value = fraction(d1, length);
    } else if (startSide > kEps) {
      value = startSide / 2.0 >= d1 ? fraction(startSide / 2.0, length) : fraction(d1, length);
    } else {
      value = endSide / 2.0 >= d2 ? fraction(length - endSide / 2.0, length) : fraction(d1, length);
    }
    break;
  }
  case 2:
  case 14: {
    AcGePoint3d c2;
    AcGeVector3d v2;
    getPointAtConnection(2, c2);
    getVectorAtConnection(2, v2);
    // The right side counts as well when there are more than three connections. The value is
    // measured from connection 2, and getOletPlugPoint and updateOletPosition use the same origin
    // and length, so all three must agree.
    const double branch = getLeftLen() + (getNumberConnections() > 3 ? getRightLen() : 0.0);
    value = fraction(foot(p, c2, v2.normal()).distanceTo(c2), branch);
    break;
  }
  case 3:
  case 8:
  case 15:
    if (getBendArc(arc)) {
      AcGePoint3d q = p - arc.normal * (p - arc.centre).dotProduct(arc.normal);
      // A type 15 point already in the arc's plane is first moved back by half the size along the
      // attach direction, which undoes the offset getOletPlugPoint adds for this type.
      if (type == 15 && q.distanceTo(p) < kEps) {
        const AcGePoint3d moved = p - record.attachDirection * (getActualSizeAtPost(0) / 2.0);
        q = moved - arc.normal * (moved - arc.centre).dotProduct(arc.normal);
      }
      value = angleOnArc(arc.centre, arc.normal, arc.start - arc.centre, q);
    }
    break;
  case 9:
    value = inRun ? fraction(d1, length) : (d1 > d2 ? 1.0 : 0.0);
    // The full offset from the start is kept as the direction, and getOletPlugPoint adds it back
    // without using the value, so it must not be normalised.
    record.attachDirection = orZ(p - start);
    break;
  case 10:
    if (getSeatingArc(arc)) {
      const AcGeVector3d from = arc.start - arc.centre;
      const AcGeVector3d r = (p - arc.centre).orthoProject(arc.normal);
      // Parallel vectors are settled without measuring an angle, so rounding cannot turn an angle
      // of 0 into nearly a full turn.
      if (r.isParallelTo(from, Create3DSolidFunction::m_tol))
        value = r.isCodirectionalTo(from, Create3DSolidFunction::m_tol) ? 0.0 : velmora::kPi;
      else
        value = angleOnArc(arc.centre, arc.normal, from, arc.centre + r);
      // The stored vector keeps its length, which getOletPlugPoint uses as the radius.
      record.attachDirection = orZ(r);
    }
    break;
  case 12:
  case 21: {
    if (inRun) {
      value = fraction(d1, length);
    } else {
      const double half = readAttached(record.attachedId).footprint / 2.0;
      value = d1 <= d2 ? fraction(half, length) : fraction(length - half, length);
    }
    break;
  }
  case 13: {
    const AcGePoint3d c1Data =
        m_data != nullptr ? m_data->getConnectionPoint(1) : AcGePoint3d::kOrigin;
    value = fraction(foot(p, c1Data, run).distanceTo(c1Data), length);
    break;
  }
  case 16:
  case 17: {
    // The segment of the stored centre line the point lies on, within
    // reach of the pipe's surface: its number plus the fraction along it.
    AcArray<AcGePoint3d> vertices;
    if (!getCentreLineVertices(vertices))
      break;
    const double reach = getActualSizeAtPost(0) / 2.0 + 0.1;
    for (int k = 1; k < vertices.length(); ++k) {
      const AcGePoint3d &from = vertices[k - 1];
      const double span = from.distanceTo(vertices[k]);
      if (!(span > kEps))
        continue;
      const AcGePoint3d q = foot(p, from, (vertices[k] - from).normal());
      const double e1 = q.distanceTo(from);
      if (std::fabs(span - (e1 + q.distanceTo(vertices[k]))) < kEps && p.distanceTo(q) < reach) {
        // A quarter of the way along segment 2 gives 2.25. The vertex between segments 1 and 2
        // gives 1 + 1 = 2, which reads back as the start of segment 2, the same point.
        value = k + e1 / span;
        break;
      }
    }
    break;
  }
  case 19: {
    int connection = 0;
    if (isConnectionPoint(p, connection))
      value = connection;
    break;
  }
  case 22: {
    AcGePoint3d points[16];
    // 0 means no support point matched; the numbers 1 to 16 are one above the array index.
    value = 0.0;
    if (getElbowSupportPoints(record.attachedId, points)) {
      for (int number = 1; number <= 16; ++number) {
        if (points[number - 1].isEqualTo(p, Create3DSolidFunction::m_tol)) {
          value = number;
          break;
        }
      }
    }
    break;
  }
  case 24:
  case 25:
  case 26:
  case 27:
    if (getSeatingArc(arc)) {
      // The value is the fraction of the way from the connection to the arc's end on that side.
      // Without a straight piece it is 0, and a foot outside the piece snaps to the nearer end.
      const bool atStart = type == 24 || type == 26;
      AcGePoint3d c;
      getPointAtConnection(atStart ? 0 : 1, c);
      const AcGePoint3d t = atStart ? arc.start : arc.end;
      const double tangent = c.distanceTo(t);
      if (tangent <= kEps) {
        value = 0.0;
        break;
      }
      const AcGePoint3d q = foot(p, c, (t - c).normal());
      const double e1 = q.distanceTo(c);
      const double e2 = q.distanceTo(t);
      if (std::fabs(tangent - (e1 + e2)) <= kEps)
        value = e1 / tangent;
      else
        value = e2 > e1 ? 0.0 : 1.0;
    }
    break;
  default:
    if (type >= 38 && type <= 46 && m_data != nullptr && m_data->holdsGasketBoltSetsAsCoupling()) {
      // The gasket and bolt set learns that it sits on a coupling.
      velmora::OpenedObject<Velmora_Plant_Component> attached(record.attachedId, AcDb::kForWrite);
      if (attached)
        attached->setGasketBoltAttachOnFlangeCoupling(kGasketBoltOnCoupling);
    }
    break;
  }
}

// ---- point and vector from the value -----------------------------------------------

AcGePoint3d Velmora_Plant_Component::getOletPlugPoint(AcDbObjectId const &id,
                                                      double const &gap) const {
  // Reverses setOletValueFromPoint for the first record of id. An unknown id gives the start
  // point, and so does a type whose arc, vertices or support point is unavailable, because plug
  // begins there.
  assertReadEnabled();
  const AcGePoint3d start = m_data != nullptr ? m_data->getStartPointToDraw() : AcGePoint3d();
  const ComponentAttachedData *record = firstRecordOf(m_attachments, id);
  if (record == nullptr)
    return start;
  const double v = record->attachValue;
  const AcGeVector3d r = record->attachDirection;
  const AcGeVector3d run = getDirection();
  const double length = getMainLen();

  const AttachedComponent attached = readAttached(id);
  double clearance = 0.0;
  double farClearance = 0.0;
  // A component that cannot be opened keeps clearance 0, so keepClear moves nothing for it.
  // Otherwise the clearance gains the gap on both sides: 40 with gap 3 gives 46, which keeps the
  // plug 23 from an end.
  if (attached.opened) {
    clearance = farClearance = attached.footprint;
    lateralSides(attached, run * length, clearance, farClearance);
    clearance += 2.0 * gap;
  }
  const auto connectionPoint = [this](int k) {
    AcGePoint3d point;
    getPointAtConnection(k, point);
    return point;
  };
  const auto connectionVector = [this](int k) {
    AcGeVector3d vector(0, 0, 0);
    getVectorAtConnection(k, vector);
    return vector;
  };
  const auto branchLength = [this] {
    return getLeftLen() + (getNumberConnections() > 3 ? getRightLen() : 0.0);
  };
  const AcGePoint3d runEnd = start + run * length;
  AcGePoint3d plug = start;
  BendArc arc;
  const int type = record->attachType;

  switch (type) {
  case 1:
  case 7:
  case 21: {
    if (m_data != nullptr && m_data->seatsRunOletsOnFlatSide()) {
      const AcGePoint3d c1Data =
          m_data != nullptr ? m_data->getConnectionPoint(1) : AcGePoint3d::kOrigin;
      const AcGeVector3d v1 = connectionVector(1);
      const AcGePoint3d base = foot(start, c1Data, v1);
      plug = base + v1 * (length * v);
      if (type == 1)
        keepClear(plug, base, c1Data, clearance, gap);
      break;
    }
    plug = start + run * (length * v);
    if (type == 7)
      break;
    const double g = type == kRunOlet ? gap : 0.0;
    keepClear(plug, start, runEnd, clearance, g);
    // True when the start-side extent is zero and just the gap is left in the clearance. The far
    // side then decides: 60 with gap 3 must stay 33 from the run's end.
    if (std::fabs(clearance - 2.0 * g) < kEps && g > 0.0) {
      const double farHalf = (farClearance + 2.0 * g) / 2.0;
      if (plug.distanceTo(runEnd) < farHalf)
        plug = runEnd - (runEnd - start).normal() * farHalf;
    }
    break;
  }
  case 2:
  case 14: {
    const AcGePoint3d c2 = connectionPoint(2);
    const AcGeVector3d v2 = connectionVector(2);
    const double branch = branchLength();
    plug = c2 - v2 * (branch * v);
    keepClear(plug, c2, c2 - v2 * branch, clearance, gap);
    if (type == 14)
      plug += r.normal() * (getActualSizeAtPost(2) / 2.0);
    break;
  }
  case 3:
  case 8:
  case 15:
  case 10:
    // Rotates the unit vector towards the arc's start by the stored angle, about the same normal
    // angleOnArc measures with. Type 10 takes its radius from the stored vector, the others from
    // the arc.
    if (type != 10 ? getBendArc(arc) : getSeatingArc(arc)) {
      AcGeVector3d radial = (arc.start - arc.centre).normal();
      radial.rotateBy(v, arc.normal);
      radial.normalize();
      plug = arc.centre + radial * (type == 10 ? r.length() : arc.radius);
      if (type == 15)
        plug += r.normal() * (getActualSizeAtPost(0) / 2.0);
    }
    break;
  case 4:
  case 5:
    if (getSeatingArc(arc))
      plug = type == 4 ? arc.start : arc.end;
    break;
  case 6:
  case 11:
    plug = runEnd;
    break;
  case 9:
    plug = start + r;
    break;
  case 12:
    plug = start + run * (length * v);
    keepClear(plug, start, runEnd, clearance, gap);
    plug += r.normal() * (getActualSizeAtPost(0) / 2.0);
    break;
  case 13: {
    const AcGePoint3d end = getEndPoint();
    plug = end - run * (length * v);
    keepClear(plug, end, end - run * length, clearance, gap);
    plug += r.normal() * (getActualSizeAtPost(1) / 2.0);
    break;
  }
  case 16:
  case 17: {
    AcArray<AcGePoint3d> vertices;
    // For v = 2.25, k is 2 and the plug lies 0.25 of the span past vertices[1]. The range check on
    // k covers both indexes.
    const int k = velmora::truncatedInt(v, 0);
    if (getCentreLineVertices(vertices) && k > 0 && k < vertices.length()) {
      const AcGePoint3d &from = vertices[k - 1];
      const AcGeVector3d span = vertices[k] - from;
      plug = from + span.normal() * (span.length() * (v - k));
      if (type == 17)
        plug += r * (getActualSizeAtPost(0) / 2.0);
    }
    break;
  }
  case 18:
    if (m_data == nullptr || !m_data->getFaceTapSeat(r.normal(), plug))
      plug = start + run * (length * v) + r.normal() * (getActualSizeAtPost(0) / 2.0);
    break;
  case 19:
    plug = connectionPoint(velmora::truncatedInt(v, -1));
    break;
  case 22: {
    const int number = velmora::truncatedInt(v, 0);
    AcGePoint3d points[16];
    if (number >= 1 && number <= 16 && getElbowSupportPoints(id, points))
      plug = points[number - 1];
    break;
  }
  case 23:
    plug = getTopWorkInsertPoint();
    break;
  case 24:
  case 25:
  case 26:
  case 27:
    if (getSeatingArc(arc)) {
      const int k = type == 24 || type == 26 ? 0 : 1;
      const AcGePoint3d c = connectionPoint(k);
      const AcGePoint3d t = k == 0 ? arc.start : arc.end;
      const double tangent = c.distanceTo(t);
      plug = tangent <= kEps ? c : c + (t - c).normal() * (v * tangent);
      // Types 26 and 27 are the taps on the surface, so half the size is added; 24 and 25 stay on
      // the axis.
      if (type >= 26)
        plug += r * (getActualSizeAtPost(k) / 2.0);
    }
    break;
  case 47:
    plug = getEndPoint() - run * (length / 2.0);
    if (m_data != nullptr)
      plug += r.normal() * (getActualSizeAtPost(1) / 2.0);
    break;
  default:
    if (type >= 29 && type <= 37) {
      // Type 32 is connection 3. For program code 16 the stub point wins if the data can give one;
      // otherwise the plug lies back from the connection by the length getOAL takes from that
      // end's data block.
      const int k = type - 29;
      if (m_data != nullptr && m_data->getProgramCode() == kLapJointFlangeCode) {
        if (m_data->getLapJointStubPoint(plug))
          break;
      }
      AcArray<double> block;
      if (m_data != nullptr)
        m_data->getEndTypeDataAt(k, block);
      plug = connectionPoint(k) - connectionVector(k).normal() * PipingCompData::getOAL(block);
    } else if (type >= 38 && type <= 46) {
      plug = connectionPoint(type - 38);
    }
    break;
  }
  return plug;
}

AcGeVector3d Velmora_Plant_Component::getOletPlugVector(AcDbObjectId const &id) const {
  assertReadEnabled();
  const ComponentAttachedData *record = firstRecordOf(m_attachments, id);
  if (record == nullptr)
    return getNormal();
  // A drain's value is a connection number, so its vector is asked from that connection. Other
  // types return the stored direction, which for types 9 and 10 can be an offset with a length
  // rather than a unit vector.
  if (record->attachType != velmora::kAttachDrain)
    return record->attachDirection;
  AcGeVector3d vector = m_data != nullptr ? AcGeVector3d(0, 0, 0) : getNormal();
  getVectorAtConnection(velmora::truncatedInt(record->attachValue, -1), vector);
  return vector;
}

// ---- values after the header changed ---------------------------------------------

void Velmora_Plant_Component::updateOletPosition(AcDbObjectId const &id, AcGePoint3d const &point) {
  assertWriteEnabled();
  for (ComponentAttachedData &record : m_attachments) {
    if (record.attachedId != id)
      continue;
    // Measures straight from the origin without projecting, so the point has to lie on the run or
    // branch axis. Types other than 1, 21 and 2 are left unchanged, and no gap or footprint is
    // applied.
    if (record.attachType == kRunOlet || record.attachType == kRunOletPlain) {
      const AcGePoint3d start = m_data != nullptr ? m_data->getStartPointToDraw() : AcGePoint3d();
      record.attachValue = fraction(point.distanceTo(start), getMainLen());
    } else if (record.attachType == 2) {
      AcGePoint3d c2;
      getPointAtConnection(2, c2);
      const double branch = getLeftLen() + (getNumberConnections() > 3 ? getRightLen() : 0.0);
      record.attachValue = fraction(point.distanceTo(c2), branch);
    }
    return;
  }
}

// Recomputes the values from where the attached components now stand. A fraction taken over the
// header's old length would otherwise put them at a different place on the new one.
void Velmora_Plant_Component::resetListOletPosition() {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  for (ComponentAttachedData &record : m_attachments) {
    if (record.attachType == velmora::kAttachBaseBall)
      continue;
    // A component that cannot be opened has no position to take: its value
    // stays.
    const AttachedComponent attached = readAttached(record.attachedId);
    if (!attached.opened)
      continue;
    // The component's current direction is lent to the calculation, which reads it for type 15,
    // and the record's own direction is put back afterwards, so just the value changes.
    const AcGeVector3d kept = record.attachDirection;
    record.attachDirection = orZ(attached.direction);
    setOletValueFromPoint(record, attached.connectionPoint0);
    record.attachDirection = kept;
  }
}

// ---- the attach type for a picked point ----------------------------------------------

int Velmora_Plant_Component::calculateOletsTypeOnComp(AcGePoint3d const &point,
                                                      AcGeVector3d const &vector) const {
  // The first match decides, in the order bend, run end, branch, mitered pipe, plain run. The
  // result is the attach type by which setOletValueFromPoint later picks its formula.
  assertReadEnabled();
  if (m_data == nullptr)
    return 1;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const int code = m_data->getProgramCode();
  if (m_data->seatsOnBendArc()) {
    BendArc arc;
    AcGePoint3d c0, c1;
    getPointAtConnection(0, c0);
    getPointAtConnection(1, c1);
    if (getBendArc(arc)) {
      // A straight piece exists only if the connection stands off from the arc's end. A point on
      // such a piece gets 24 or 25, and the rest of the bend gets 3.
      if (c0.distanceTo(arc.start) > kEps &&
          onSegment(Create3DSolidFunction::PointOnLine(point, c0, arc.start)))
        return 24;
      if (c1.distanceTo(arc.end) > kEps &&
          onSegment(Create3DSolidFunction::PointOnLine(point, c1, arc.end)))
        return 25;
    }
    return 3;
  }
  if (m_data->seatsOletsAtRunEnd() || code == kCapCode)
    return 6;
  AcGePoint3d from, to;
  if (branchAxisOf(*this, *m_data, from, to)) {
    // Lying on the branch axis is not enough: the direction must also be square to it, or the olet
    // is seated on the run as type 1.
    const bool onBranch = m_data->isPointOnLine(point, from, to) &&
                          vector.isPerpendicularTo((to - from).normal(), tol);
    return onBranch ? 2 : 1;
  }
  if (code == kMiteredPipeCode)
    return 16;
  return 1;
}

int Velmora_Plant_Component::calculateTapTypeOnComp(AcGePoint3d const &point,
                                                    AcGeVector3d const &vector,
                                                    AcDbObjectId const &id) const {
  // Follows the same order as calculateOletsTypeOnComp, but a tap point lies on the surface, so it
  // is projected on the axis before being tested against a straight piece or branch.
  assertReadEnabled();
  if (m_data == nullptr)
    return 9;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const int code = m_data->getProgramCode();
  if (m_data->seatsOnBendArc()) {
    BendArc arc;
    if (!getBendArc(arc))
      return 15;
    for (int k = 0; k <= 1; ++k) {
      AcGePoint3d c;
      getPointAtConnection(k, c);
      const AcGePoint3d t = k == 0 ? arc.start : arc.end;
      if (c.distanceTo(t) <= kEps)
        continue;
      const AcGeVector3d u = (t - c).normal();
      const AcGePoint3d q = foot(point, c, u);
      // The foot must lie on the straight piece, the direction must be square to it, and the point
      // must be half the size from the axis within 0.01. For size 100 that means between 49.99 and
      // 50.01.
      if (onSegment(Create3DSolidFunction::PointOnLine(q, c, t)) &&
          vector.isPerpendicularTo(u, tol) &&
          std::fabs(q.distanceTo(point) - getActualSizeAtPost(k) / 2.0) < 0.01)
        return k == 0 ? 26 : 27;
    }
    return 15;
  }
  if (m_data->seatsOletsAtRunEnd() || code == kCapCode)
    return 11;
  AcGePoint3d from, to;
  if (branchAxisOf(*this, *m_data, from, to)) {
    const AcGeVector3d u = (to - from).normal();
    const AcGePoint3d q = foot(point, from, u);
    // Off the branch, or with a slanted direction, the tap falls back to the run as type 12.
    return m_data->isPointOnLine(q, from, to) && vector.isPerpendicularTo(u, tol) ? 14 : 12;
  }
  if (m_data->seatsRunOletsOnFlatSide())
    return 13;
  if (m_data->seatsTapsMidwayOnReducedEnd())
    return 47;
  if (code == kMiteredPipeCode)
    return 17;
  // Without an id these codes keep the free offset of type 9; with one, type 12 ties the tap to a
  // fraction of the run, so it shifts with the length.
  if (velmora::isOneOf(code, {1, 26, 125}))
    return id.isNull() ? 9 : 12;
  return 9;
}
