/*
 * Gives the lengths, sizes, points and directions at a component's connections, and finds which
 * connection lies at a given point. The values come from the data object m_data, and each public
 * method asserts read access before using it. Connections are numbered from 0, and that index ties
 * together the point, vector and size lookups. The neighbour records supply the connections that
 * are still open, while one shared search serves both the component's own coordinates and those of
 * a transformed reference.
 */
#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {} // namespace

AcGePoint3d Velmora_Plant_Component::getStartPoint() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
}

AcGePoint3d Velmora_Plant_Component::getEndPoint() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getConnectionPoint(1) : AcGePoint3d::kOrigin;
}

double Velmora_Plant_Component::getMainLen() const {
  assertReadEnabled();
  if (m_data == nullptr)
    return 0.0;
  // The adjustments at connections 0 and 1 are added to the stored length. A stored 100 with
  // adjustments of 2 and -3 gives 99.
  return m_data->getMainLen() + m_data->getAdjustConnectionPointAt(0) +
         m_data->getAdjustConnectionPointAt(1);
}

double Velmora_Plant_Component::getTurnLen() const {
  assertReadEnabled();
  if (m_data == nullptr)
    return 0.0;
  return m_data->getActualTurnLen();
}

bool Velmora_Plant_Component::isPipeFixedLength() const {
  assertReadEnabled();
  return m_data != nullptr && m_data->isFixedLength();
}

double Velmora_Plant_Component::getLeftLen() const {
  assertReadEnabled();
  if (m_data == nullptr)
    return 0.0;
  // The left leg is adjusted at connection 2 and the right leg at connection 3; 0 and 1 belong to
  // the main length.
  return m_data->getLeftLen() + m_data->getAdjustConnectionPointAt(2);
}

double Velmora_Plant_Component::getRightLen() const {
  assertReadEnabled();
  // A component that does not report a right leg answers 0.0, without the adjustment at connection
  // 3.
  if (m_data == nullptr || !m_data->reportsRightLeg())
    return 0.0;
  return m_data->getRightLen() + m_data->getAdjustConnectionPointAt(3);
}

double Velmora_Plant_Component::getSizeAtPost(const int &connection) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return 0.0;
  return m_data->getSizeAtPost(connection);
}

bool Velmora_Plant_Component::isPointOnCenterLine(const AcGePoint3d &point,
                                                  const AcGeVector3d &viewDirection,
                                                  const int &connection) const {
  assertReadEnabled();
  return m_data != nullptr && m_data->isPointOnCenterLine(point, viewDirection, connection);
}

int Velmora_Plant_Component::getActualEndTypeForCheckEndTypeRule(int const &connection) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return 55;
  // A connection that forces a match is judged by its actual end type, the others by the nominal
  // one.
  return m_data->IsForceMatchEndType(connection) ? m_data->getActualEndTypeAt(connection)
                                                 : m_data->getEndTypeAt(connection);
}

bool Velmora_Plant_Component::getPointAtConnection(int const &connection,
                                                   AcGePoint3d &point) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return false;
  // The point is written before the index is tested, so the return value, not the point, tells
  // whether the connection exists.
  point = m_data->getConnectionPoint(connection);
  return connection >= 0 && connection < m_data->getNumberConnections();
}

bool Velmora_Plant_Component::getVectorAtConnection(int const &connection,
                                                    AcGeVector3d &vector) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return false;
  vector = m_data->getEndTypeConnectionVector(connection);
  // Connection 0 is accepted without asking for the count. Indexes 1 to 8 must also be below the
  // count: with three connections, 1 and 2 give true and 3 gives false.
  if (connection == 0)
    return true;
  return connection >= 1 && connection <= 8 && connection < m_data->getNumberConnections();
}

void Velmora_Plant_Component::getListConnectionPoints(AcArray<AcGePoint3d> &points,
                                                      AcArray<int> &connections) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return;
  int count = m_data->getNumberConnections();
  // Both arrays grow by one entry per pass, so arrays that start empty stay matched by index.
  // Entries already there are kept.
  for (int k = 0; k < count; ++k) {
    points.append(m_data->getConnectionPoint(k));
    connections.append(k);
  }
}

void Velmora_Plant_Component::getConnectionsNull(AcArray<AcGePoint3d> &points,
                                                 AcArray<AcGeVector3d> &vectors,
                                                 AcArray<double> &sizes) const {
  assertReadEnabled();
  for (const NeighborInfor &record : m_vNeighborData) {
    // A null neighbour id marks an open connection; records with a neighbour are skipped.
    if (!record.m_idNeighbor.isNull())
      continue;
    AcGePoint3d point;
    AcGeVector3d vector;
    // Both lookups must succeed before anything is appended, which keeps the three output arrays
    // in step.
    if (!getPointAtConnection(record.m_nAtConnection, point) ||
        !getVectorAtConnection(record.m_nAtConnection, vector))
      continue;
    points.append(point);
    vectors.append(vector);
    sizes.append(getSizeAtPost(record.m_nAtConnection));
  }
}

namespace {

// The shared rule of isConnectionPoint and isXrefConnection: the first
// connection whose (moved) point equals the point.
bool findConnection(PipingCompData *data, const AcGePoint3d &point, const AcGeMatrix3d &xform,
                    bool sharedEndsRule, int &connection) {
  if (data == nullptr)
    return false;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  int count = data->getNumberConnections();
  auto pointAt = [&](int k) {
    AcGePoint3d p = data->getConnectionPoint(k);
    p.transformBy(xform);
    return p;
  };
  // Connection 0 is tested apart from the rest because a tap connection never matches on it and a
  // saddle mark may pass the match on to connection 1.
  if (count > 0 && data->getProgramCode() != velmora::codes::kTapConnectionCode &&
      pointAt(0).isEqualTo(point, tol)) {
    connection = 0;
    // When points 0 and 1 of a saddle mark both lie at the tested point, connection 1 is reported
    // instead of 0. Only isConnectionPoint asks for this.
    if (sharedEndsRule && data->getProgramCode() == velmora::codes::kSaddleMarkCode && count > 1 &&
        pointAt(1).isEqualTo(point, tol))
      connection = 1;
    return true;
  }
  // The lowest matching index from 1 to 8 wins. If nothing matches, connection is left as the
  // caller set it.
  for (int k = 1; k <= 8; ++k) {
    if (k < count && pointAt(k).isEqualTo(point, tol)) {
      connection = k;
      return true;
    }
  }
  return false;
}

} // namespace

bool Velmora_Plant_Component::isConnectionPoint(AcGePoint3d const &point, int &connection,
                                                bool) const {
  assertReadEnabled();
  return findConnection(m_data, point, AcGeMatrix3d::kIdentity, true, connection);
}

bool Velmora_Plant_Component::isXrefConnection(AcGePoint3d const &point, AcGeMatrix3d const &xform,
                                               int &connection) const {
  assertReadEnabled();
  // The transform is applied to the component's connection points, so the tested point must
  // already be in the target coordinates.
  return findConnection(m_data, point, xform, false, connection);
}

bool Velmora_Plant_Component::isReducingConnection(int const &connection) const {
  assertReadEnabled();
  return m_data != nullptr && m_data->isReducingConnection(connection);
}

bool Velmora_Plant_Component::isPointOnSurface(AcGePoint3d const &point,
                                               AcGeVector3d const &viewDirection) const {
  assertReadEnabled();
  return m_data != nullptr && m_data->isPointOnSurface(point, viewDirection);
}
