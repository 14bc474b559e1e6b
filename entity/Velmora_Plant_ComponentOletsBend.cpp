// The bend of an elbow or bent pipe header: its arc, and the sixteen
// numbered points at which a support can sit on it.
#include "entity/AttachedComponent.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/BendShape.h"
#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>

namespace {

using Bend = velmora::BendShape;

// The bend of an elbow, or of a pipe bent as tubing; false for any other
// header.
bool bendOf(const PipingCompData *data, Bend &bend) {
  return data != nullptr && data->getBendShape(bend);
}

} // namespace

// The arc is written only when true is returned; on false the caller's arc keeps what it held.
bool Velmora_Plant_Component::getBendArc(BendArc &arc) const {
  Bend bend;
  if (!bendOf(m_data, bend))
    return false;
  // Crosses with the middle of the arc and not its end, because on a bend of 180 degrees start and
  // end lie opposite each other and their product would have no length. With start taken first,
  // the bend runs counter-clockwise about the normal.
  const AcGeVector3d normal =
      (bend.start - bend.centre).crossProduct(bend.middle - bend.centre).normal();
  // A bend of no angle or no radius spans no plane.
  if (normal.isZeroLength())
    return false;
  arc.centre = bend.centre;
  arc.start = bend.start;
  arc.middle = bend.middle;
  arc.end = bend.end;
  arc.radius = bend.radius;
  arc.normal = normal;
  return true;
}

// Stricter than getBendArc: a bend with a sound arc still gives false when its data says that
// supports do not seat on it.
bool Velmora_Plant_Component::getSeatingArc(BendArc &arc) const {
  return m_data != nullptr && m_data->seatsOnBendArc() && getBendArc(arc);
}

bool Velmora_Plant_Component::getElbowSupportPoints(AcDbObjectId const &attached,
                                                    AcGePoint3d (&points)[16]) const {
  return getElbowSupportPointsFor(velmora::readAttached(attached).firstPartDiameter, points);
}

// The slots have fixed meanings: 1 to 8 are surface points in opposite pairs, 9 to 12 are the end,
// middle, corner and start of the bend, and 13 to 16 repeat 1 to 4 or are shifted from them. On
// false no slot has been written.
bool Velmora_Plant_Component::getElbowSupportPointsFor(double f, AcGePoint3d (&points)[16]) const {
  Bend bend;
  if (m_data == nullptr || !bendOf(m_data, bend))
    return false;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const AcGeVector3d dir = m_data->getDirection();
  const AcGeVector3d nrm = m_data->getNormal();
  const AcGeVector3d endVector = m_data->getEndVector();
  const double d0 = m_data->getActualSizeAtPost(0);
  const double d1 = m_data->getActualSizeAtPost(1);
  // Only the ends of the local bend are replaced; centre, middle and corner stay as the data
  // object gave them. This has to come before the offsets below, which are worked out from the
  // ends.
  if (isBentTube()) {
    // A bent pipe's bend runs between its connection points.
    getPointAtConnection(0, bend.start);
    getPointAtConnection(1, bend.end);
  }

  AcGeVector3d a = nrm;
  AcGeVector3d b = nrm;
  if (!nrm.isParallelTo(AcGeVector3d::kZAxis, tol)) {
    const AcGeVector3d plane =
        (bend.start - bend.centre).crossProduct(bend.middle - bend.centre).normal();
    // A product with the plane's normal is square to that normal, so here a and b lie in the bend
    // plane. When nrm runs along Z, up or down, both stay equal to nrm.
    a = dir.crossProduct(plane).normal();
    b = endVector.crossProduct(plane).normal();
  }
  const AcGeVector3d rs = (bend.start - bend.centre).normal();
  const AcGeVector3d re = (bend.end - bend.centre).normal();

  auto p = [&points](int number) -> AcGePoint3d & { return points[number - 1]; };
  p(1) = bend.start + a * (d0 / 2.0);
  p(2) = bend.start - a * (d0 / 2.0);
  p(3) = bend.end + b * (d1 / 2.0);
  p(4) = bend.end - b * (d1 / 2.0);
  p(5) = bend.start + rs * (d0 / 2.0);
  p(6) = bend.start - rs * (d0 / 2.0);
  p(7) = bend.end + re * (d1 / 2.0);
  p(8) = bend.end - re * (d1 / 2.0);
  p(9) = bend.end;
  p(10) = bend.middle;
  p(11) = bend.corner;
  p(12) = bend.start;
  p(13) = p(1);
  p(14) = p(2);
  p(15) = p(3);
  p(16) = p(4);
  if (f > 0.0) {
    // A sized first part sits on the pipe's surface points, pulled in to
    // its own width, and its points 13 to 16 move along the pipe.
    const double h0 = std::min(d0, f) / 2.0;
    // The min stops a part wider than the pipe from pushing a pair past the centre line. With d0 =
    // 100 and f = 60, h0 is 30 and points 1 and 2 move from 50 to 20 off the centre; with f = 150,
    // h0 is 50 and both land on it.
    const double h1 = std::min(d1, f) / 2.0;
    const AcGeVector3d ta = (p(1) - p(2)).normal();
    p(1) -= ta * h0;
    p(2) += ta * h0;
    // Starts from the point 1 already pulled in, so it must follow the two lines above. The start
    // pair shifts along dir, the end pair below against endVector.
    p(13) = p(1) + dir.normal() * h0;
    p(14) = p(2) + dir.normal() * h0;
    const AcGeVector3d tb = (p(3) - p(4)).normal();
    p(3) -= tb * h1;
    p(4) += tb * h1;
    p(15) = p(3) - endVector.normal() * h1;
    p(16) = p(4) - endVector.normal() * h1;
    const AcGeVector3d tr = (p(5) - p(6)).normal();
    p(5) -= tr * (f / 2.0);
    p(6) += tr * (f / 2.0);
    const AcGeVector3d tr2 = (p(7) - p(8)).normal();
    p(7) -= tr2 * (f / 2.0);
    p(8) += tr2 * (f / 2.0);
  }
  return true;
}

bool Velmora_Plant_Component::isElbowSupportInsertionPoint(const AcGePoint3d &point,
                                                           const double &clearance) const {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  AcGePoint3d candidates[16];
  int count = 0;
  if (m_group == velmora::kGroupElbows) {
    // Without a data object every candidate is the origin.
    if (m_data != nullptr && !getElbowSupportPointsFor(clearance, candidates))
      return false;
    count = 16;
  } else if (isBentTube()) {
    Bend bend;
    if (!bendOf(m_data, bend))
      return false;
    AcGePoint3d p0, p1;
    getPointAtConnection(0, p0);
    getPointAtConnection(1, p1);
    const double d0 = m_data->getActualSizeAtPost(0);
    const double d1 = m_data->getActualSizeAtPost(1);
    const double ms = m_data->getMainSize();
    const AcGeVector3d u0 = (p0 - bend.centre).normal();
    const AcGeVector3d u1 = (p1 - bend.centre).normal();
    const AcGeVector3d pn = u0.crossProduct(bend.middle - bend.centre).normal();
    // The corner and the start stand in the opposite order from getElbowSupportPointsFor. The
    // search below does not depend on order, but the first eight entries must stay in opposite
    // pairs for the loop that follows.
    const AcGePoint3d table[14] = {p0 + pn * (d0 / 2.0),
                                   p0 - pn * (d0 / 2.0),
                                   p1 + pn * (d1 / 2.0),
                                   p1 - pn * (d1 / 2.0),
                                   p0 + u0 * (d0 / 2.0),
                                   p0 - u0 * (d0 / 2.0),
                                   p1 + u1 * (d1 / 2.0),
                                   p1 - u1 * (d1 / 2.0),
                                   p1,
                                   bend.middle,
                                   p0,
                                   bend.corner,
                                   p0 + pn * (ms / 2.0),
                                   p0 - pn * (ms / 2.0)};
    std::copy(table, table + 14, candidates);
    if (clearance > 0.0) {
      // The surface pairs close in by half the clearance at both ends.
      for (int first = 0; first < 8; first += 2) {
        // Taken before either point moves. With d0 = 100 and a clearance of 20, the first pair
        // goes from 50 to 40 on each side of p0.
        const AcGeVector3d w = (candidates[first] - candidates[first + 1]).normal();
        candidates[first] -= w * (clearance / 2.0);
        candidates[first + 1] += w * (clearance / 2.0);
      }
    }
    // The array has two slots more than the table, and this count keeps them out of the
    // comparison.
    count = 14;
  }
  for (int i = 0; i < count; ++i)
    if (point.isEqualTo(candidates[i], tol))
      return true;
  return false;
}

bool Velmora_Plant_Component::getCentreLineVertices(AcArray<AcGePoint3d> &vertices) const {
  // Emptied first, so a component without data hands back an empty list and not the caller's
  // earlier vertices.
  vertices.setLogicalLength(0);
  return m_data != nullptr && m_data->getAllVertexsOfMiterPipe(vertices);
}
