#include "data/PipingCompData.h"
#include "data/TruncatedInt.h"

#include "data/ComponentHost.h"
#include "data/EndTypeCodes.h"
#include "platform/db/AcDbObject.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/UnitFactors.h"

#include <cmath>
#include <vector>

namespace {
using velmora::isOneOf;
using velmora::kCalcEpsilon;
using velmora::kPi;

// An element of an end-type block, clamped below at 0 and 0 when absent.
double blockValue(const AcArray<double> &block, int index) {
  if (index < 0 || index >= block.length())
    return 0.0;
  return block[index] < 0.0 ? 0.0 : block[index];
}

// OAL - PEL when the block describes an end that reaches past the pipe end
// by a usable engagement, else 0.
double adjustmentOf(const AcArray<double> &block) {
  if (block.isEmpty())
    return 0.0;
  if (velmora::neverAdjustsConnection(velmora::truncatedInt(blockValue(block, 0), -1)))
    return 0.0;
  const double oal = blockValue(block, 2);
  const double pel = blockValue(block, 8);
  if (pel > 0.0 && oal >= pel && blockValue(block, 9) > 0.0 && blockValue(block, 10) > 0.0)
    return oal - pel;
  return 0.0;
}
} // namespace

AcGePoint3d PipingCompData::getConnectionPoint(const int &connection) {
  AcGePoint3d point = StartPointToDraw;
  switch (connection) {
  case 1:
    point = getEndPoint();
    break;
  case 2:
    point = getLeftPoint();
    break;
  case 3:
    point = getRightPoint();
    break;
  case 4:
    point = getLeft2Point();
    break;
  case 5:
    point = getRight2Point();
    break;
  case 6:
    point = getLeft3Point();
    break;
  case 7:
    point = getRight3Point();
    break;
  case 8:
    point = getLeft4Point();
    break;
  case 101: {
    const AcGePoint3d end = getEndPoint();
    point = StartPointToDraw + (end - StartPointToDraw) * 0.5;
    break;
  }
  default:
    break;
  }
  if (!movesConnectionsByEndType())
    return point;
  const double adjustment = getAdjustConnectionPointAt(connection);
  if (adjustment != 0.0)
    point += getEndTypeConnectionVector(connection) * adjustment;
  return point;
}

double PipingCompData::getAdjustConnectionPointAt(const int &connection) const {
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  return adjustmentOf(block);
}

void PipingCompData::setStartConnectionPoint(const AcGePoint3d &point) {
  AcArray<double> block;
  getEndTypeDataAt(0, block);
  StartPointToDraw = point + direction * adjustmentOf(block);
}

void PipingCompData::placeFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2) {
  const AcGeVector3d axis = (p2 - p1).normalize();
  placeFromXdataFrame(p1, axis,
                      axis.isPerpendicularTo(AcGeVector3d::kZAxis, Create3DSolidFunction::m_tol)
                          ? AcGeVector3d::kZAxis
                          : axis.perpVector().normalize());
}

void PipingCompData::placeFromXdataFrame(const AcGePoint3d &start, const AcGeVector3d &axis,
                                         const AcGeVector3d &up) {
  direction = axis;
  normal = up;
  const double side = normal.crossProduct(direction).dotProduct(direction.crossProduct(normal));
  turnLeft = side < 0.0 ? -1 : 1;
  StartPointToDraw = start;
}

AcGeVector3d PipingCompData::getEndTypeConnectionVector(const int &connection) {
  switch (connection) {
  case 0:
    return getStartVector();
  case 1:
    return getEndVector();
  case 2:
    return getLeftVector();
  case 3:
    return getRightVector();
  case 4:
    return getLeft2Vector();
  case 5:
    return getRight2Vector();
  case 6:
    return getLeft3Vector();
  case 7:
    return getRight3Vector();
  case 8:
    return getLeft4Vector();
  default:
    return AcGeVector3d(0, 0, 0);
  }
}

AcGePoint3d PipingCompData::getEndTypeConnectionPoint(const int &connection) {
  AcGePoint3d point;
  AcGeVector3d outward(0, 0, 0);
  switch (connection) {
  case 0:
    point = StartPointToDraw;
    outward = getStartVector();
    break;
  case 1:
    point = getEndPoint();
    outward = getEndVector();
    break;
  case 2:
    point = getLeftPoint();
    outward = getLeftVector();
    break;
  case 3:
    point = getRightPoint();
    outward = getRightVector();
    break;
  default:
    break;
  }
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  if (IsForceEndTypeLengthWithinComponentLength(connection))
    return endTypePointOf(block, point, outward, true, getActualLengthOfEndType(connection));
  return endTypePointOf(block, point, outward, false, endTypeLengthIn(block));
}

AcGePoint3d PipingCompData::endTypePointOf(const AcArray<double> &block, const AcGePoint3d &point,
                                           const AcGeVector3d &outward, bool forced,
                                           double length) const {
  return endTypeKeepsPoint(block, forced) ? point : point - outward * length;
}

bool PipingCompData::endTypeKeepsPoint(const AcArray<double> &block, bool forced) const {
  const int code = block.isEmpty() ? 0 : velmora::truncatedInt(blockValue(block, 0), -1);
  if (forced)
    return block.isEmpty() || velmora::addsNoLength(code) || code == velmora::kEndBull;
  return !block.isEmpty() && (velmora::addsNoLength(code) || programCode == 157);
}

PipingCompData::ConnectionEnd PipingCompData::getConnectionEnd(int connection) {
  ConnectionEnd end;
  AcGePoint3d raw;
  switch (connection) {
  case 0:
    raw = StartPointToDraw;
    break;
  case 1:
    raw = getEndPoint();
    break;
  case 2:
    raw = getLeftPoint();
    break;
  case 3:
    raw = getRightPoint();
    break;
  default:
    // Elsewhere the two points do not start from the same raw point.
    end.point = getConnectionPoint(connection);
    end.endTypePoint = getEndTypeConnectionPoint(connection);
    end.outward = getEndTypeConnectionVector(connection);
    end.actualLength = getActualLengthOfEndType(connection);
    end.drawnLength = getEndTypeLength(connection);
    end.forced = IsForceEndTypeLengthWithinComponentLength(connection);
    return end;
  }
  end = readConnectionEnd(connection);
  placeConnectionEnd(end, raw);
  return end;
}

PipingCompData::ConnectionEnd PipingCompData::readConnectionEnd(int connection) {
  ConnectionEnd end;
  end.outward = getEndTypeConnectionVector(connection);
  AcArray<double> block(kEndTypeBlockRoom);
  getEndTypeDataAt(connection, block);
  end.actualLength = actualLengthIn(connection, block);
  end.drawnLength = endTypeLengthIn(block);
  end.forced = IsForceEndTypeLengthWithinComponentLength(connection);
  end.adjustment = movesConnectionsByEndType() ? adjustmentOf(block) : 0.0;
  end.keepsEndTypePoint = endTypeKeepsPoint(block, end.forced);
  return end;
}

void PipingCompData::placeConnectionEnd(ConnectionEnd &end, const AcGePoint3d &raw) const {
  end.point = raw;
  if (end.adjustment != 0.0)
    end.point += end.outward * end.adjustment;
  end.endTypePoint = end.keepsEndTypePoint
                         ? raw
                         : raw - end.outward * (end.forced ? end.actualLength : end.drawnLength);
}

double PipingCompData::getConvertedMainSize() const {
  return systemMeasure == velmora::units::kMeasureMetric
             ? mainSize * velmora::units::kInchToMillimetre
             : mainSize;
}

double PipingCompData::getConvertedReduceSize() const {
  return systemMeasure == velmora::units::kMeasureMetric
             ? reduceSize * velmora::units::kInchToMillimetre
             : reduceSize;
}

void PipingCompData::getFlangedBoltHoleData(const int connection, double &length,
                                            double &boltCircle, double &startAngle,
                                            const int holeCount) {
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  length = blockValue(block, 2);
  const double faceDiameter = blockValue(block, 4);
  startAngle = 0.0;
  boltCircle = getBCD();
  if (boltCircle < kCalcEpsilon) {
    const double size = getActualSizeAtPost(connection);
    boltCircle = faceDiameter > size ? size + (faceDiameter - size) * 0.5 : size;
  }
  if (holeCount == 0)
    return;
  const AcGeVector3d reference = normal.normal();
  AcGeVector3d v = reference;
  if (holeCount > 0) {
    const double pitch = 2.0 * kPi / holeCount;
    double rotation = 0.0;
    if (BHOFMode == 0)
      rotation = pitch * 0.5;
    else if (BHOFMode == 2)
      rotation = kPi * BHOFAng / 180.0;
    v.rotateBy(rotation, direction);
  }
  startAngle = reference.angleTo(v, direction);
}

AcGeMatrix3d PipingCompData::getTransMatrix(int kind) {
  const AcGeVector3d x = direction.normal();
  const AcGeVector3d s = direction.crossProduct(normal).normal();
  const AcGeVector3d z = x.crossProduct(s).normal();
  const AcGePoint3d p = getEndTypeConnectionPoint(0);
  AcGeMatrix3d matrix;
  const AcGePoint3d o = AcGePoint3d::kOrigin;
  const AcGeVector3d wx(1, 0, 0), wy(0, 1, 0), wz(0, 0, 1);
  switch (kind) {
  case 0:
    matrix.setToAlignCoordSys(o, wx, wy, wz, p, x, s, z);
    break;
  case 1:
    matrix.setToAlignCoordSys(o, wx, wy, wz, p, x, -z, s);
    break;
  case 2:
    matrix.setToAlignCoordSys(o, wx, wy, wz, p, s, z, x);
    break;
  default:
    break;
  }
  return matrix;
}

AcGeVector3d PipingCompData::transformAlongVector(const AcGeVector3d &dir, const AcGePoint3d &,
                                                  const AcGeVector3d &move) const {
  if (move.isZeroLength() || dir.isZeroLength())
    return AcGeVector3d(0, 0, 0);
  return dir * (move.length() * std::cos(move.angleTo(dir)));
}

void PipingCompData::moveAlongDirection(const AcGePoint3d &, const AcGeVector3d &move,
                                        const AcGeVector3d &dir, double maxForward,
                                        bool limitBackward, double maxBackward,
                                        AcGeMatrix3d &result) const {
  if (dir.isZeroLength(Create3DSolidFunction::m_tol)) {
    result.setToTranslation(move);
    return;
  }
  double along = move.isZeroLength() ? 0.0 : move.length() * std::cos(dir.angleTo(move));
  if (along < 0.0) {
    if (limitBackward && std::fabs(along) > maxBackward)
      along = -std::fabs(maxBackward);
  } else if (along > maxForward) {
    along = maxForward;
  }
  result.setToTranslation(dir * along);
}

bool PipingCompData::isPointOnLine(const AcGePoint3d &p, const AcGePoint3d &a,
                                   const AcGePoint3d &b) const {
  return std::fabs(p.distanceTo(a) + p.distanceTo(b) - a.distanceTo(b)) < 0.001;
}

bool PipingCompData::isZeroPipe(const AcDbObjectId &componentId) {
  velmora::OpenedHost pipe(componentId);
  if (!pipe || pipe->getProgramCode() != 1)
    return false;
  const int farEnd = pipe->getNeighborPosAtConnection(0) == 0 ? 1 : 0;
  return std::fabs(pipe->getMainLen()) < 2.0 * velmora::kCalcEpsilon &&
         pipe->getNeighborIdAtConnection(farEnd).isNull();
}

bool PipingCompData::getPipeLengthMove(const AcDbObjectId &componentId, int end, double &length) {
  velmora::OpenedHost component(componentId);
  if (!component)
    return false;
  const bool pipe = component->getComDataForRead() != nullptr && component->getProgramCode() == 1;
  if (pipe)
    length = component->getPipeLengthAvariablesCutted(end);
  return pipe;
}

bool PipingCompData::getPipeNeighborLength(const AcDbObjectId &componentId, int connection,
                                           const AcGeVector3d &dir, double &length) {
  AcDbObjectId current = componentId;
  int at = connection;
  std::vector<AcDbObjectId> visited;
  while (!current.isNull()) {
    // A chain that comes back to a component already walked has no pipe.
    for (const AcDbObjectId &seen : visited)
      if (seen == current)
        return false;
    visited.push_back(current);
    velmora::OpenedHost component(current);
    if (!component || component->getComDataForRead() == nullptr)
      return false;
    const AcDbObjectId next = component->getNeighborIdAtConnection(at);
    const int position = component->getNeighborPosAtConnection(at);
    if (component->getComDataForRead()->endsPipeWalkBefore(position))
      return false;
    if (component->getProgramCode() == 1) {
      length = component->getPipeLengthAvariablesCutted(at);
      return component->getDirection().isParallelTo(dir, Create3DSolidFunction::m_tol);
    }
    current = next;
    // The neighbour is left by its connection opposite the one joined.
    at = position == 0 ? 1 : position == 1 ? 0 : position == 2 ? 3 : position == 3 ? 2 : position;
  }
  return false;
}

bool PipingCompData::getPipeLength(const AcDbObjectId &componentId, double &length) {
  velmora::OpenedHost component(componentId);
  if (!component)
    return false;
  const PipingCompData *data = component->getComDataForRead();
  const bool pipe = data != nullptr && component->getProgramCode() == 1;
  if (pipe)
    length = data->getMainLen();
  return pipe;
}
