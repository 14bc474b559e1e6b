// The user shape's connection slots, placement points, transform and the
// queries by which the design application turns or moves it.
#include "components/sanitary/UserShapeComponent.h"

#include "toolkit/Create3DSolidFunction.h"

using namespace velmora::usershape;

namespace {

const AcGeTol &tol() { return Create3DSolidFunction::m_tol; }

AcGePoint3d project(const AcGePoint3d &p, const AcGePoint3d &origin, const AcGeVector3d &dir) {
  return Create3DSolidFunction::projectPointToVector(p, origin, dir);
}

} // namespace

AcGePoint3d UserShapeComponent::pointOfSlot(int connection) const {
  if (connection >= 0 && connection < listConnectionPoint.length())
    return listConnectionPoint[connection];
  return StartPointToDraw;
}

AcGeVector3d UserShapeComponent::vectorOfSlot(int connection) const {
  if (connection >= 0 && connection < listConnectionVector.length())
    return listConnectionVector[connection];
  return direction;
}

AcGePoint3d UserShapeComponent::getEndPoint() { return pointOfSlot(1); }
AcGePoint3d UserShapeComponent::getLeftPoint() { return pointOfSlot(2); }
AcGePoint3d UserShapeComponent::getRightPoint() { return pointOfSlot(3); }
AcGePoint3d UserShapeComponent::getLeft2Point() { return pointOfSlot(4); }
AcGePoint3d UserShapeComponent::getRight2Point() { return pointOfSlot(5); }
AcGePoint3d UserShapeComponent::getLeft3Point() { return pointOfSlot(6); }
AcGePoint3d UserShapeComponent::getRight3Point() { return pointOfSlot(7); }
AcGePoint3d UserShapeComponent::getLeft4Point() { return pointOfSlot(8); }
AcGeVector3d UserShapeComponent::getStartVector() { return vectorOfSlot(0); }
AcGeVector3d UserShapeComponent::getEndVector() { return vectorOfSlot(1); }
AcGeVector3d UserShapeComponent::getLeftVector() { return vectorOfSlot(2); }
AcGeVector3d UserShapeComponent::getRightVector() { return vectorOfSlot(3); }
AcGeVector3d UserShapeComponent::getLeft2Vector() { return vectorOfSlot(4); }
AcGeVector3d UserShapeComponent::getRight2Vector() { return vectorOfSlot(5); }
AcGeVector3d UserShapeComponent::getLeft3Vector() { return vectorOfSlot(6); }
AcGeVector3d UserShapeComponent::getRight3Vector() { return vectorOfSlot(7); }
AcGeVector3d UserShapeComponent::getLeft4Vector() { return vectorOfSlot(8); }

AcGePoint3d UserShapeComponent::getTurnPoint() { return StartPointToDraw; }

void UserShapeComponent::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points = listConnectionPoint;
}

void UserShapeComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                     AcGePoint3d &p3, AcGePoint3d &p4,
                                                     AcGePoint3d &p5, AcGePoint3d &p6) {
  p1 = StartPointToDraw;
  if (userShapeType == kRevolvedProfile) {
    p2 = pointOfSlot(1);
    p3 = p4 = p5 = p6 = StartPointToDraw;
    return;
  }
  p2 = listConnectionPoint.length() < 2 ? StartPointToDraw + direction * getMainLen()
                                        : pointOfSlot(1);
  p3 = pointOfSlot(2);
  p4 = pointOfSlot(3);
  p5 = pointOfSlot(4);
  p6 = pointOfSlot(5);
}

void UserShapeComponent::setLocationFromXdataPoints(const AcGePoint3d &, const AcGePoint3d &,
                                                    const AcGePoint3d &, const AcGePoint3d &,
                                                    const AcGePoint3d &, const AcGePoint3d &) {}

void UserShapeComponent::transformBy(const AcGeMatrix3d &xform) {
  PipingCompData::transformBy(xform);
  for (int i = 0; i < listConnectionPoint.length(); ++i)
    listConnectionPoint[i].transformBy(xform);
  for (int i = 0; i < listConnectionVector.length(); ++i)
    listConnectionVector[i].transformBy(xform);
  for (int i = 0; i < listProfilePoint.length(); ++i)
    listProfilePoint[i].transformBy(xform);
  for (int i = 0; i < listReferencePoint.length(); ++i)
    listReferencePoint[i].transformBy(xform);
}

bool UserShapeComponent::canRotateAt(const int &connection, int &other) const {
  if (userShapeType != kBlockShape)
    return false;
  const AcArray<AcGePoint3d> &points = listConnectionPoint;
  const AcArray<AcGeVector3d> &vectors = listConnectionVector;
  // Every list is read only as far as both lists reach.
  if (vectors.length() == 2 && points.length() >= 2) {
    if (vectors[0].isParallelTo(vectors[1], tol()) &&
        (points[1] - points[0]).normal().isParallelTo(vectors[0], tol()))
      return false;
    other = connection == 0 ? 1 : 0;
    return true;
  }
  const int n = vectors.length();
  if (n < 3 || points.length() != n || connection < 0 || connection >= n)
    return false;
  const AcGePoint3d P = points[connection];
  // The axis is projected on as a unit vector.
  const AcGeVector3d D = (-vectors[connection]).normal();
  if (D.isZeroLength())
    return false;
  for (int i = 0; i < n; ++i) {
    if (i == connection || !vectors[i].isPerpendicularTo(D, tol()))
      continue;
    const AcGePoint3d Q = project(points[i], P, D);
    if (Q.isEqualTo(points[i], tol()))
      continue;
    const AcGeVector3d vi = vectors[i].normal();
    if ((points[i] - Q).isParallelTo(vi, tol()) || !project(Q, points[i], vi).isEqualTo(Q, tol())) {
      other = i;
      return true;
    }
  }
  for (int i = 0; i < n; ++i)
    if (i != connection && !vectors[i].isParallelTo(D, tol())) {
      other = i;
      return true;
    }
  for (int i = 0; i < n; ++i)
    if (i != connection && points[i].distanceTo(project(points[i], P, D)) > velmora::kCalcEpsilon) {
      other = i;
      return true;
    }
  return false;
}

bool UserShapeComponent::getNextConnectionFrom(const int &connection, int &next) const {
  const AcArray<AcGePoint3d> &points = listConnectionPoint;
  const AcArray<AcGeVector3d> &vectors = listConnectionVector;
  const int n = points.length();
  if (connection < 0 || connection >= n || vectors.length() != n)
    return false;
  if (n == 2) {
    next = connection == 0 ? 1 : 0;
    return true;
  }
  const bool reduced = isReducingConnection(connection);
  const AcGeVector3d v = vectors[connection];
  auto first = [&](auto accepts) {
    for (int i = 0; i < n; ++i)
      if (i != connection && accepts(i)) {
        next = i;
        return true;
      }
    return false;
  };
  auto same = [&](int i) { return isReducingConnection(i) == reduced; };
  return first([&](int i) {
           return same(i) && vectors[i].isParallelTo(v, tol()) &&
                  !vectors[i].isCodirectionalTo(v, tol()) &&
                  (points[i] - points[connection]).normal().isParallelTo(v, tol());
         }) ||
         first([&](int i) { return same(i) && vectors[i].isPerpendicularTo(v, tol()); }) ||
         first(same) || first([](int) { return true; });
}

bool UserShapeComponent::getVectorSideToRotate(const int &a, const int &b,
                                               AcGeVector3d &side) const {
  const AcArray<AcGePoint3d> &points = listConnectionPoint;
  const AcArray<AcGeVector3d> &vectors = listConnectionVector;
  const int n = points.length();
  if (vectors.length() != n || a < 0 || a >= n || b < 0 || b >= n)
    return false;
  const AcGeVector3d A = vectors[a].normal(), B = vectors[b].normal();
  const AcGePoint3d Pa = points[a], Pb = points[b];
  const AcGePoint3d Q = project(Pb, Pa, A);
  AcGeVector3d result;
  if (A.isPerpendicularTo(B, tol())) {
    if (Q.isEqualTo(Pb, tol()))
      return false;
    const AcGeVector3d w = (Pb - Q).normal();
    if (w.isParallelTo(B, tol())) {
      result = w;
    } else {
      const AcGePoint3d R = project(Q, Pb, B);
      if (R.isEqualTo(Q, tol()))
        return false;
      result = R - Q;
    }
  } else if (A.isParallelTo(B, tol())) {
    if (Q.distanceTo(Pb) < velmora::kCalcEpsilon)
      return false;
    const AcGeVector3d p = A.perpVector();
    const AcGeVector3d c = p.crossProduct(A);
    const AcGeVector3d w = (Pb - Q).normal();
    if (!w.isParallelTo(p, tol()) && !w.isParallelTo(c, tol())) {
      const AcGePoint3d R = project(Pb, Pa, p.normal());
      if (R.isEqualTo(Pa, tol()))
        return false;
      result = R - Pa;
    } else {
      result = w;
    }
  } else {
    result = Pb - Q;
  }
  side = result.normal();
  return true;
}

namespace {

// Connection j faces connection i along i's line.
bool faces(const AcArray<AcGePoint3d> &points, const AcArray<AcGeVector3d> &vectors, int i, int j) {
  return vectors[j].isParallelTo(vectors[i], tol()) &&
         !vectors[j].isCodirectionalTo(vectors[i], tol()) &&
         (points[j] - points[i]).normal().isParallelTo(vectors[i], tol());
}

} // namespace

int UserShapeComponent::getMoveAbleDirection(AcArray<int> &first, AcArray<int> &second) const {
  const AcArray<AcGePoint3d> &points = listConnectionPoint;
  const AcArray<AcGeVector3d> &vectors = listConnectionVector;
  const int n = points.length();
  if (vectors.length() == n) {
    auto listed = [&](int k) { return first.contains(k) || second.contains(k); };
    for (int i = 0; i < n; ++i) {
      if (listed(i))
        continue;
      for (int j = 0; j < n; ++j)
        if (j != i && !listed(j) && faces(points, vectors, i, j)) {
          first.append(i);
          second.append(j);
          break;
        }
    }
  }
  return first.length() == second.length() ? first.length() : 0;
}

bool UserShapeComponent::isTheSameConnectionDefine(const AcArray<AcGeVector3d> &vectors) const {
  if (getNumberConnections() != vectors.length())
    return false;
  for (int i = 0; i < vectors.length(); ++i)
    if (!vectorOfSlot(i).isCodirectionalTo(vectors[i], tol()))
      return false;
  return true;
}
