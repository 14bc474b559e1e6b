// Where the parts of a sanitary fitting lie: the bodies and ports of a valve
// assembly, the points of a U-bend, and the connection list of both.
#include "components/sanitary/SanitaryComponent.h"

#include "data/EndTypeCodes.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>
#include <vector>

using namespace velmora::sanitary;

namespace {

constexpr double kEps = velmora::kCalcEpsilon;

struct Port {
  AcGePoint3d point;
  AcGeVector3d vector;
};

} // namespace

// Tells whether a stored length can be used unchanged. When it is false, the callers first take
// off the actual length of the end type.
bool SanitaryComponent::keepsRawLength(int connection) const {
  return !IsForceEndTypeLengthWithinComponentLength(connection) &&
         velmora::addsNoLength(getEndTypeAt(connection));
}

// ---- valve assembly -----------------------------------------------------

AcGePoint3d SanitaryComponent::startBodyPt(int body) const {
  if (body < 1 || body > 3)
    return StartPointToDraw;
  // Bodies follow one another at a pitch of CENCEN behind the actuator and yoke lengths. With
  // ACTLG = 100, YOKELG = 50 and CENCEN = 80, body 2 starts at 230, has its centre at 270 and
  // nominally ends at 310.
  return StartPointToDraw + direction * (getACTLG() + getYOKELG() + (body - 1) * getCENCEN());
}

AcGePoint3d SanitaryComponent::turnBodyPt(int body) const {
  // Out of range this gives the world origin, unlike startBodyPt and endBodyPt, which fall back to
  // the start point.
  if (body < 1 || body > 3)
    return AcGePoint3d::kOrigin;
  return StartPointToDraw + direction * (getACTLG() + getYOKELG() + (body - 0.5) * getCENCEN());
}

AcGePoint3d SanitaryComponent::endBodyPt(int body) const {
  // Body 0 is accepted here, and before the adjustment by type it gives the point where body 1
  // starts.
  if (body < 0 || body > 3)
    return StartPointToDraw;
  AcGePoint3d end = StartPointToDraw + direction * (getACTLG() + getYOKELG() + body * getCENCEN());
  // Types 2 and 4 stop at the body's centre, and types 5 to 9 reach CENPORT beyond it. In the
  // numbers above, with CENPORT = 60, body 2 ends at 270 or at 330 instead of 310.
  const int type = bodyTypeOf(body);
  if (type == 2 || type == 4)
    end -= direction * (0.5 * getCENCEN());
  else if (type >= 5 && type <= 9)
    end += direction * (getCENPORT() - 0.5 * getCENCEN());
  return end;
}

double SanitaryComponent::getCENPORT_Connection() const {
  if (keepsRawLength(1))
    return getCENPORT();
  // Swaps the actual length of the end type for the one getEndTypeLength gives: 100 with lengths
  // of 20 and 15 becomes 95.
  return getCENPORT() - getActualLengthOfEndType(0) + getEndTypeLength(0);
}

double SanitaryComponent::getCENPORT_DrawEndType() const {
  if (keepsRawLength(1))
    return getCENPORT();
  // Leaves the end type's length off altogether, so the same port gives 80 here and 95 in
  // getCENPORT_Connection.
  return getCENPORT() - getActualLengthOfEndType(0);
}

AcGePoint3d SanitaryComponent::getLeftConnectionOfBody(const int &body) const {
  return turnBodyPt(body) + getVside() * getCENPORT_Connection();
}

AcGePoint3d SanitaryComponent::getRightConnectionOfBody(const int &body) const {
  return turnBodyPt(body) - getVside() * getCENPORT_Connection();
}

AcGePoint3d SanitaryComponent::getEndConnectionOfBody(const int &body) const {
  // A type 2 body turns the main line to the left, so its end is its left port. getEndVectorOfBody
  // makes the same exception, and the two must stay in step.
  if (bodyTypeOf(body) == 2)
    return getLeftConnectionOfBody(body);
  return turnBodyPt(body) + direction * getCENPORT_Connection();
}

// A port distance of no length still faces its side.
AcGeVector3d SanitaryComponent::getLeftVectorOfBody(const int &body) const {
  // The vector comes from the port's position, so a negative port distance turns it to the other
  // side.
  const AcGeVector3d v = getLeftConnectionOfBody(body) - turnBodyPt(body);
  return v.isZeroLength() ? getVside() : v.normal();
}

AcGeVector3d SanitaryComponent::getRightVectorOfBody(const int &body) const {
  const AcGeVector3d v = getRightConnectionOfBody(body) - turnBodyPt(body);
  return v.isZeroLength() ? -getVside() : v.normal();
}

AcGeVector3d SanitaryComponent::getEndVectorOfBody(const int &body) const {
  return bodyTypeOf(body) == 2 ? getVside() : direction;
}

AcGeMatrix3d SanitaryComponent::bodyRotation(int body) const {
  // Bodies outside 1 to 3 have no angle slot, and their centre would be the origin, so they stay
  // unrotated.
  if (body < 1 || body > 3)
    return AcGeMatrix3d::kIdentity;
  // Turns about the main axis through the body's centre. Side ports swing round, while points on
  // the axis, axial ports in line with it included, stay put.
  return AcGeMatrix3d::rotation(getGeoDataValueAt(kSanitaryAngle1 + body - 1), direction,
                                turnBodyPt(body));
}

AcGeVector3d SanitaryComponent::getVectorSideOfBody(const int &body) const {
  return getLeftVectorOfBody(body).transformBy(bodyRotation(body));
}

AcGePoint3d SanitaryComponent::unrotatedPort(int type, int body, int kind) const {
  // The type decides which ports exist. For most types a kind it does not have gives the start
  // point, but type 6 answers any kind other than axial with its left port, and type 9 gives its
  // end whatever the kind.
  switch (type) {
  case 1:
  case 2:
  case 5:
    if (kind == kLeftPort)
      return getLeftConnectionOfBody(body);
    return kind == kAxialPort ? getEndConnectionOfBody(body) : StartPointToDraw;
  case 3:
  case 4:
  case 7:
  case 8:
    if (kind == kLeftPort)
      return getLeftConnectionOfBody(body);
    if (kind == kRightPort)
      return getRightConnectionOfBody(body);
    return kind == kAxialPort ? getEndConnectionOfBody(body) : StartPointToDraw;
  case 6:
    return kind == kAxialPort ? getEndConnectionOfBody(body) : getLeftConnectionOfBody(body);
  case 9:
    return getEndConnectionOfBody(body);
  default:
    return StartPointToDraw;
  }
}

AcGePoint3d SanitaryComponent::getBodyPoint(int type, int body, int kind) const {
  // The start point that stands for an absent port lies on the axis of rotation, so it comes
  // through unchanged.
  return unrotatedPort(type, body, kind).transformBy(bodyRotation(body));
}

AcGeVector3d SanitaryComponent::getBodyVector(int type, int body, int kind) const {
  // These ports take the end vector without the body's rotation.
  if (type == 9 || (kind == kAxialPort && type >= 5 && type <= 8))
    return getEndVectorOfBody(body);
  bool left = true;
  switch (type) {
  case 1:
  case 2:
  case 5:
  case 6:
    break;
  case 3:
  case 4:
  case 7:
    left = kind == kLeftPort;
    break;
  case 8:
    if (kind != kLeftPort && kind != kRightPort)
      return direction;
    left = kind == kLeftPort;
    break;
  default:
    return direction;
  }
  AcGeVector3d v = left ? getLeftVectorOfBody(body) : getRightVectorOfBody(body);
  return v.transformBy(bodyRotation(body));
}

// ---- connections ----------------------------------------------------------

namespace {

// Connection 0, then the ports of the last body up to those of the first.
std::vector<Port> assemblyPorts(const SanitaryComponent &c) {
  const AcGePoint3d S = c.getStartPointToDraw();
  const AcGeVector3d d = c.getDirection();
  // The place in this list is the connection number. Connection 0 faces backwards, out of the
  // assembly.
  std::vector<Port> ports{{S, -d}};
  const int bodies = c.numOfBody();
  // Without bodies there are just two ports in line, the second at the end of the actuator and
  // yoke.
  if (bodies == 0) {
    ports.push_back({S + d * (c.getACTLG() + c.getYOKELG()), d});
    return ports;
  }
  AcArray<int> kinds;
  for (int b = bodies; b >= 1; --b) {
    const int type = c.bodyTypeOf(b);
    // `kinds` is filled anew for each body. The flag tells the last body from the others, which
    // have a neighbour further on.
    SanitaryComponent::getBodyNumConnection(type, b == bodies, kinds);
    for (int kind : kinds) {
      const AcGePoint3d p = c.getBodyPoint(type, b, kind);
      // The point is already rotated, so the direction from the body's centre to it is too. Only a
      // port that falls on the centre needs getBodyVector.
      const AcGeVector3d out = p - c.turnBodyPt(b);
      ports.push_back({p, out.isZeroLength() ? c.getBodyVector(type, b, kind) : out.normal()});
    }
  }
  return ports;
}

} // namespace

AcGePoint3d SanitaryComponent::getPointAtPos(int pos) const {
  if (isUBend()) {
    // A U-bend's list is its own three connections.
    switch (pos) {
    case 0:
      return StartPointToDraw;
    case 1:
      return uBendEndPoint();
    case 2:
      return uBendBranchPoint();
    default:
      return StartPointToDraw;
    }
  }
  // The whole list is built again on each call, so it follows the current dimensions. A position
  // outside it gives the start point, which looks the same as connection 0.
  const std::vector<Port> ports = assemblyPorts(*this);
  return pos >= 0 && pos < static_cast<int>(ports.size()) ? ports[pos].point : StartPointToDraw;
}

AcGeVector3d SanitaryComponent::getVectorAtPos(int pos) const {
  if (isUBend()) {
    switch (pos) {
    case 0:
      return -direction;
    case 1:
      return uBendEndVector();
    case 2:
      return uBendBranchVector();
    default:
      return direction;
    }
  }
  const std::vector<Port> ports = assemblyPorts(*this);
  // Uses the same list as getPointAtPos, so a point and its vector match. Outside the list it
  // gives `direction`, the reverse of what connection 0 gives.
  return pos >= 0 && pos < static_cast<int>(ports.size()) ? ports[pos].vector : direction;
}

// The named getters are fixed places in the list, and which port they return depends on the body
// types. A name past the end of the list gives the start point.
AcGePoint3d SanitaryComponent::getEndPoint() { return getPointAtPos(1); }
AcGePoint3d SanitaryComponent::getLeftPoint() { return getPointAtPos(2); }
AcGePoint3d SanitaryComponent::getRightPoint() { return getPointAtPos(3); }
AcGePoint3d SanitaryComponent::getLeft2Point() { return getPointAtPos(4); }
AcGePoint3d SanitaryComponent::getRight2Point() { return getPointAtPos(5); }
AcGePoint3d SanitaryComponent::getLeft3Point() { return getPointAtPos(6); }
AcGePoint3d SanitaryComponent::getRight3Point() { return getPointAtPos(7); }
AcGeVector3d SanitaryComponent::getEndVector() { return getVectorAtPos(1); }
AcGeVector3d SanitaryComponent::getLeftVector() { return getVectorAtPos(2); }
AcGeVector3d SanitaryComponent::getRightVector() { return getVectorAtPos(3); }
AcGeVector3d SanitaryComponent::getLeft2Vector() { return getVectorAtPos(4); }
AcGeVector3d SanitaryComponent::getRight2Vector() { return getVectorAtPos(5); }
AcGeVector3d SanitaryComponent::getLeft3Vector() { return getVectorAtPos(6); }
AcGeVector3d SanitaryComponent::getRight3Vector() { return getVectorAtPos(7); }

namespace {

// The bodies whose ports are connections: none on a U-bend, whose dimension
// array holds no body types.
int portBodies(const SanitaryComponent &c) { return c.isUBend() ? 0 : c.numOfBody(); }

// The port kind of a connection and its body, walking from the last body.
bool portOf(const SanitaryComponent &c, int connection, int &body, int &kind) {
  // Numbers the ports in the order assemblyPorts lists them, starting at 1 because 0 is the start.
  // `body` and `kind` are left alone when nothing matches.
  const int bodies = portBodies(c);
  int number = 0;
  AcArray<int> kinds;
  for (int b = bodies; b >= 1; --b) {
    SanitaryComponent::getBodyNumConnection(c.bodyTypeOf(b), b == bodies, kinds);
    for (int k : kinds)
      if (++number == connection) {
        body = b;
        kind = k;
        return true;
      }
  }
  return false;
}

} // namespace

int SanitaryComponent::getIndexBodyByPos(const int &pos) const {
  const int bodies = portBodies(*this);
  int count = 0;
  AcArray<int> kinds;
  for (int b = bodies; b >= 1; --b) {
    // The running total tells which body a position falls in. If the last of three bodies has two
    // ports and the others one each, positions 1 and 2 give index 2, position 3 gives 1, position
    // 4 gives 0 and position 5 gives -1.
    count += getBodyNumConnection(bodyTypeOf(b), b == bodies, kinds);
    if (count >= pos)
      return b - 1;
  }
  return -1;
}

AcArray<int> SanitaryComponent::getListBranchConnectionAtBody(const int &bodyIndex) const {
  AcArray<int> connections;
  const int bodies = portBodies(*this);
  int number = 0;
  AcArray<int> kinds;
  for (int b = bodies; b >= 1; --b) {
    getBodyNumConnection(bodyTypeOf(b), b == bodies, kinds);
    for (int kind : kinds) {
      // Axial ports are counted although they are not listed, so the results remain true
      // connection numbers. `bodyIndex` counts from 0, the loop from 1.
      ++number;
      if (b - 1 == bodyIndex && kind != kAxialPort)
        connections.append(number);
    }
  }
  return connections;
}

bool SanitaryComponent::isBranchConnection(const int &connection) const {
  int body = 0, kind = 0;
  // Connection 0, numbers past the list and all connections of a U-bend are no branches, since
  // portOf finds nothing for them.
  return connection >= 1 && portOf(*this, connection, body, kind) && kind != kAxialPort;
}

int SanitaryComponent::getEndPosInMainLine() const {
  if (isUBend())
    return 1;
  const int bodies = numOfBody();
  if (bodies == 0)
    return -1;
  // The last body's ports open the list after connection 0, so its axial port at place i is
  // connection i + 1. A last body without one gives -1.
  AcArray<int> kinds;
  getBodyNumConnection(bodyTypeOf(bodies), true, kinds);
  for (int i = 0; i < kinds.length(); ++i)
    if (kinds[i] == kAxialPort)
      return i + 1;
  return -1;
}

bool SanitaryComponent::getOppositeConnectionFrom(const int &connection, int &opposite) const {
  const int n = getNumberConnections();
  if (connection < 0 || connection >= n)
    return false;
  if (n == 2) {
    if (connection == 0) {
      opposite = 1;
      return true;
    }
    opposite = 0;
  }
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const AcGePoint3d p = getPointAtPos(connection);
  const AcGeVector3d v = getVectorAtPos(connection);
  for (int k = 0; k < n; ++k) {
    if (k == connection)
      continue;
    const AcGeVector3d w = getVectorAtPos(k);
    // The opposite port must face the other way; parallel alone would also accept ports that face
    // the same side.
    if (!w.isParallelTo(v, tol) || w.isCodirectionalTo(v, tol))
      continue;
    // It must also lie on the line of the connection's vector. A port facing -X at the origin
    // pairs with one facing +X at (250,0,0), but not with one at (250,80,0).
    if ((getPointAtPos(k) - p).normal().isParallelTo(v, tol)) {
      opposite = k;
      return true;
    }
  }
  return false;
}

// ---- U-bend ---------------------------------------------------------------

AcGePoint3d SanitaryComponent::rawStraightStartPoint(bool local) const {
  // In the local frame the straight starts at the origin and runs along X, whatever the end types.
  if (local)
    return AcGePoint3d(getUbenStlen(), 0.0, 0.0);
  // The end-type point is already past the end type, so its length comes off the straight: 50 with
  // an end type of 20 leaves 30.
  const double L =
      keepsRawLength(0) ? getUbenStlen() : getUbenStlen() - getActualLengthOfEndType(0);
  // The base's end-type point asks the (non-const) connection slots; it
  // changes nothing.
  auto *self = const_cast<SanitaryComponent *>(this);
  return self->getEndTypeConnectionPoint(0) + direction * L;
}

AcGePoint3d SanitaryComponent::getStraightStartPoint() const {
  return rawStraightStartPoint(inLocalFrame);
}

AcGePoint3d SanitaryComponent::centerPoint() const {
  // With a straight of 50, R = 150 and turnLeft = 1 the local centre is (50,-150,0).
  if (inLocalFrame)
    return getStraightStartPoint() - AcGeVector3d::kYAxis * (turnLeft * getUbenRad());
  return getStraightStartPoint() + getVside() * getUbenRad();
}

AcGePoint3d SanitaryComponent::midPoint() const {
  const AcGePoint3d C = centerPoint();
  const AcGeVector3d axis = inLocalFrame ? AcGeVector3d::kZAxis : normal;
  AcGeVector3d radius = getStraightStartPoint() - C;
  // Half the sweep, with the sign that carries the start round towards the end. In the local
  // example with a half turn, the radius (0,150,0) becomes (150,0,0) and the middle is
  // (200,-150,0).
  return C + radius.rotateBy(-0.5 * turnLeft * getUbenAngle(), axis);
}

AcGePoint3d SanitaryComponent::getStraightEndPoint() const {
  const AcGePoint3d C = centerPoint();
  const AcGeVector3d axis = inLocalFrame ? AcGeVector3d::kZAxis : normal;
  AcGeVector3d radius = getStraightStartPoint() - C;
  // Same centre, axis and sign as midPoint with the full angle, so both points lie on one arc. The
  // half turn of the example ends at (50,-300,0).
  return C + radius.rotateBy(-turnLeft * getUbenAngle(), axis);
}

AcGeVector3d SanitaryComponent::uBendEndVector() const {
  const AcGeVector3d radial = (getStraightEndPoint() - centerPoint()).normal();
  // The tangent at the end of the arc, pointing out of the fitting. For a half turn with radial
  // -Y, normal Z and turnLeft = 1 it is -X, back the way the pipe came.
  return radial.crossProduct(normal).normal() * turnLeft;
}

AcGePoint3d SanitaryComponent::uBendEndPoint() const {
  const double L =
      keepsRawLength(1) ? getUbenEtlen() : getUbenEtlen() - getActualLengthOfEndType(1);
  return getStraightEndPoint() + uBendEndVector() * L;
}

AcGePoint3d SanitaryComponent::getCenUben() const {
  // The extra (OD1 - OD2) / 2 brings the far wall of a branch that leaves sideways level with the
  // bend's outer wall. With R = 150, OD1 = 100 and OD2 = 60 the point is 170 ahead of the
  // straight's end and 150 to the side.
  return getStraightStartPoint() +
         direction * (getUbenRad() + (getMainSizeOD() - getReduceSizeOD()) / 2) +
         getVside() * getUbenRad();
}

AcGeVector3d SanitaryComponent::uBendBranchVector() const {
  AcGeVector3d v = direction;
  const double tilt = getUbenAngleProject();
  // The branch leaves along the start direction and is tilted out of the bend's plane about the
  // side vector.
  if (tilt != 0.0)
    v.rotateBy(tilt, -getVside());
  return v;
}

double SanitaryComponent::getUbenBranchPrj() const {
  const double projection = getGeoDataValueAt(kUbenBranchPrj);
  // getCenUben already lies (OD1 - OD2) / 2 along an untilted branch, so that part comes off here.
  // A stored 200 becomes 180, and 170 + 180 again reaches 200 beyond the bend's centre line at
  // 150. A tilted branch leaves across that offset and keeps the full value.
  if (std::fabs(getUbenAngleProject()) < kEps)
    return projection - (getMainSizeOD() - getReduceSizeOD()) * 0.5;
  return projection;
}

double SanitaryComponent::getUbenBranchPrj_Connection() const {
  const double B = getUbenBranchPrj();
  if (keepsRawLength(2))
    return B;
  // The same exchange of end-type lengths as in getCENPORT_Connection, here for the branch.
  return B - getActualLengthOfEndType(2) + getEndTypeLength(2);
}

AcGePoint3d SanitaryComponent::uBendBranchPoint() const {
  return getCenUben() + uBendBranchVector() * getUbenBranchPrj_Connection();
}

bool SanitaryComponent::showsUBend() const {
  const int prj = getUbenPrj();
  // Selectors 0 and 1 show the bend at any tilt; 2 shows it only at a tilt of 0, 90 or 270
  // degrees, within the tolerance. Other values hide it, and doubleLineGeometry then falls back to
  // centre lines.
  if (prj == 0 || prj == 1)
    return true;
  if (prj != 2)
    return false;
  const double ap = getUbenAngleProject();
  const double pi = velmora::kPi;
  return std::fabs(ap) < kEps || std::fabs(ap - pi * 0.5) < kEps ||
         std::fabs(ap - pi * 3.0 * 0.5) < kEps;
}
