// The operator on top of a valve as a solid of its own: stems, gear boxes,
// plates, handwheels and dome actuators built from the topworks block in
// the topworks frame at the turn point.
#include "data/GeoDataBlocks.h"
#include "data/PipingCompData.h"

#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// More spokes than any handwheel carries: such a block builds no wheel.
constexpr int kMaxSpokes = 32;

// Positions past the end of the block read as 0.
class TopWorksBlock {
public:
  explicit TopWorksBlock(const AcArray<double> &values) : mValues(values) {}
  int length() const { return mValues.length(); } // the last position held
  // Positions count from 1, so position 1, the type number, is mValues[0]. Optional flags rely on
  // the 0 given past the end: a type 501 block of 12 values reads positions 14 and 15 as 0.
  double operator[](int position) const {
    return position >= 1 && position <= mValues.length() ? mValues[position - 1] : 0.0;
  }
  int integer(int position) const {
    const double value = (*this)[position];
    // The range test comes before the cast because converting a NaN, an infinity or a value beyond
    // int is undefined in C++. The cast drops the fraction, so 4.9 becomes 4.
    return std::isfinite(value) && std::fabs(value) < 2.0e9 ? static_cast<int>(value) : 0;
  }

private:
  const AcArray<double> &mValues;
};

// The last position each type reads before its optional flags.
int lastPositionRead(int type) {
  switch (type) {
  case 501:
    return 12;
  case 502:
  case 503:
    return 11;
  case 504:
    return 6;
  case 505:
  case 506:
    return 8;
  case 507:
    return 7;
  default:
    return 0;
  }
}

bool uniteInto(AcDb3dSolid *target, AcDb3dSolid &piece) {
  return target->booleanOper(AcDb::kBoolUnite, &piece) == Acad::eOk;
}

bool uniteCylinder(AcDb3dSolid *target, const AcGePoint3d &a, const AcGePoint3d &b, double d) {
  AcDb3dSolid piece;
  return Create3DSolidFunction::createCylinder(&piece, a, b, d) && uniteInto(target, piece);
}

// The first region of the curves, or null.
std::unique_ptr<AcDbRegion> regionOf(std::vector<AcDbEntity *> curves) {
  // The curves stay the caller's, who keeps them on the stack; only the region made from them is
  // handed back as owned.
  AcArray<void *> input;
  for (AcDbEntity *curve : curves)
    input.append(curve);
  AcArray<void *> regions;
  const int made = Create3DSolidFunction::createRegion(input, regions);
  if (made != Create3DSolidFunction::kRegionMade || regions.length() == 0 || regions[0] == nullptr)
    return nullptr;
  return std::unique_ptr<AcDbRegion>(static_cast<AcDbRegion *>(regions[0]));
}

// The rectangle q0-q1-q2-q3 extruded along the line from q0 to q0 + travel.
bool unitePlate(AcDb3dSolid *target, const AcGePoint3d &q0, const AcGePoint3d &q1,
                const AcGePoint3d &q2, const AcGePoint3d &q3, const AcGeVector3d &travel) {
  // The corners must follow each other round the rectangle, since each edge starts where the last
  // one ended and the fourth closes the loop.
  AcDbLine e0(q0, q1), e1(q1, q2), e2(q2, q3), e3(q3, q0);
  std::unique_ptr<AcDbRegion> profile = regionOf({&e0, &e1, &e2, &e3});
  if (profile == nullptr)
    return false;
  // The path starts on the profile's own corner, and travel has to leave the plane of the
  // rectangle for the plate to have a thickness.
  AcDbLine path(q0, q0 + travel);
  AcDb3dSolid plate;
  return plate.extrudeAlongPath(profile.get(), &path, 0.0) == Acad::eOk && uniteInto(target, plate);
}

// The point on a gear-box plate where a wheel or actuator sits, by its
// position code.
AcGePoint3d onPlate(const AcGePoint3d &q0, const AcGeVector3d &across, double thickness,
                    const AcGeVector3d &up, double height, int position) {
  // Position 0, which is also what a missing flag reads as, and unknown codes keep these
  // fractions, the spot nearest q0. With thickness 10 and height 50, position 2 gives 8 across and
  // 40 up.
  double f = 0.2, g = 0.2;
  switch (position) {
  case 1:
    f = 0.2, g = 0.8;
    break;
  case 2:
    f = 0.8, g = 0.8;
    break;
  case 3:
    f = 0.8, g = 0.2;
    break;
  case 4:
    f = 0.5, g = 0.5;
    break;
  default:
    break;
  }
  return q0 + across * (f * thickness) + up * (g * height);
}

} // namespace

bool PipingCompData::drawTopWorks(AcDb3dSolid *target) {
  AcArray<double> values;
  getDataAtDataPos(velmora::kTopworksBlock, values);
  if (target == nullptr || values.length() == 0)
    return false;
  const TopWorksBlock p(values);
  const int type = p.integer(1);
  // These two types add nothing to the target and still count as success, so a true result does
  // not prove that a solid was built.
  if (type == 508 || type == 509)
    return true;
  if (type < 501 || type > 507 || p.length() < lastPositionRead(type))
    return false;
  // The base getTurnPoint returns the origin, so a class that carries topworks has to supply its
  // own turn point for the operator to land on the valve.
  const AcGePoint3d t = getTurnPoint();
  const AcGeVector3d d = topWorkDirection;
  const AcGeVector3d n = topWorkNormal;
  const AcGeVector3d s = topWorkSide;
  const AcGePoint3d b6 = t + d * p[6];

  // Stem, gear box and side plate of the gear-box operators; the plate
  // faces a, and q0 is the plate corner the wheel or actuator is placed by.
  auto gearBox = [&](int mirrorPosition, AcGePoint3d &q0, AcGeVector3d &a) {
    // Positions 7 and 6 are both measured from the turn point: with p[7] = 100 and p[6] = 160 the
    // stem is 100 long and the box takes the next 60.
    const AcGePoint3d boxStart = t + d * p[7];
    // The stem is created in the target itself and later pieces are united into it, so it has to
    // come first. On failure q0 and a are not filled in, and the callers return at once.
    if (!Create3DSolidFunction::createCylinder(target, t, boxStart, 0.2 * p[10]) ||
        !uniteCylinder(target, boxStart, b6, 2 * p[4]))
      return false;
    // Only the value 1 turns the plate to the other side; a missing flag reads as 0 and leaves it
    // on the n side.
    a = p.integer(mirrorPosition) == 1 ? -n : n;
    // The plate starts p[4] off the axis, half the 2 * p[4] given to the box, then spans p[8]
    // along d, p[5] along s and p[9] along a.
    q0 = boxStart + s * p[4];
    const AcGePoint3d q1 = q0 + d * p[8];
    const AcGePoint3d q2 = q1 + s * p[5];
    const AcGePoint3d q3 = q2 - d * p[8];
    return unitePlate(target, q0, q1, q2, q3, a * p[9]);
  };

  switch (type) {
  case 501: {
    AcGePoint3d q0;
    AcGeVector3d a;
    if (!gearBox(14, q0, a))
      return false;
    // drawWheel starts its target with a cylinder of its own, so the wheel is built apart and
    // united with the gear box afterwards.
    AcDb3dSolid wheel;
    return drawWheel(&wheel, onPlate(q0, a, p[9], d, p[8], p.integer(15)), s, n, d, p[10], p[11],
                     p[5], p.integer(12)) &&
           uniteInto(target, wheel);
  }
  case 502: {
    // k is the middle of the body above the stem, where both side cylinders sit: p[6] = 200 and
    // p[5] = 100 put it 250 from the turn point. The sides have separate lengths and widths, p[8]
    // and p[7] towards s, p[10] and p[9] away from it.
    const AcGePoint3d k = t + d * (p[6] + 0.5 * p[5]);
    return Create3DSolidFunction::createCylinder(target, t, b6, 2 * p[4]) &&
           uniteCylinder(target, b6, t + d * (p[6] + p[5]), 2 * p[11]) &&
           uniteCylinder(target, k + s * p[11], k + s * (p[11] + p[8]), 2 * p[7]) &&
           uniteCylinder(target, k - s * p[11], k - s * (p[11] + p[10]), 2 * p[9]);
  }
  case 503: {
    AcGePoint3d q0;
    AcGeVector3d a;
    if (!gearBox(13, q0, a))
      return false;
    // drawACT revolves its profile straight into the solid it is given, hence a separate one here;
    // type 504 has no other piece and passes the target itself.
    AcDb3dSolid actuator;
    return drawACT(&actuator, onPlate(q0, a, p[9], d, p[8], p.integer(14)), d, s, a, p[10],
                   p[11]) &&
           uniteInto(target, actuator);
  }
  case 504:
    return drawACT(target, t, n, d, s, p[4], p[6]);
  case 505: {
    if (!Create3DSolidFunction::createCylinder(target, t, b6, 2 * p[4]))
      return false;
    // The square is centred on b6 in the plane of n and d. With p[7] = 40 it runs from 40 below b6
    // to 40 above, so it overlaps the end of the stem.
    const AcGePoint3d q0 = b6 + (n - d) * p[7];
    const AcGePoint3d q1 = q0 + d * (2 * p[7]);
    const AcGePoint3d q2 = q1 - n * (2 * p[7]);
    const AcGePoint3d q3 = q2 - d * (2 * p[7]);
    return unitePlate(target, q0, q1, q2, q3, s * p[8]);
  }
  case 506: {
    // The crossing cylinder sits halfway up the head and is centred on the axis: p[8] = 300
    // reaches 150 to each side.
    const AcGePoint3d m = b6 + d * (0.5 * p[5]);
    return Create3DSolidFunction::createCylinder(target, t, b6, 2 * p[4]) &&
           uniteCylinder(target, b6, b6 + d * p[5], 4 * p[4]) &&
           uniteCylinder(target, m + s * (0.5 * p[8]), m - s * (0.5 * p[8]), 2 * p[7]);
  }
  case 507:
    return drawWheel(target, t, d, n, s, p[4], p[6], p[5], p.integer(7));
  default:
    return false;
  }
}

bool PipingCompData::drawWheel(AcDb3dSolid *target, const AcGePoint3d &centre,
                               const AcGeVector3d &axis, const AcGeVector3d &rimNormal,
                               const AcGeVector3d &spokeDirection, const double &radius,
                               const double &hubOffset, const double &rimSize,
                               const int &spokeCount) {
  // A zero or negative count passes this test and gives a wheel with stem and rim but no spokes.
  if (target == nullptr || spokeCount > kMaxSpokes)
    return false;
  const AcGePoint3d hub = centre + axis * hubOffset;
  // One cylinder serves as stem and hub: it starts at centre and ends two rim sizes beyond the
  // plane of the spokes.
  if (!Create3DSolidFunction::createCylinder(target, centre, hub + axis * (2 * rimSize),
                                             0.2 * radius))
    return false;
  const double step = spokeCount > 0 ? 2 * Create3DSolidFunction::_PI / spokeCount : 0.0;
  AcGeVector3d spoke = spokeDirection;
  for (int i = 0; i < spokeCount; ++i) {
    // The turn comes before the drawing, so four spokes stand at 90, 180, 270 and 360 degrees from
    // spokeDirection. Normalizing after each turn keeps rounding from building up in the spoke
    // length.
    spoke.rotateBy(step, axis);
    spoke.normalize();
    if (!uniteCylinder(target, hub, hub + spoke * radius, rimSize))
      return false;
  }
  // rimNormal must be square to both axis and spokeDirection, so that the section lies in a plane
  // through the axis and sweeps out a ring.
  AcDbCircle section(hub + spokeDirection * radius, rimNormal, rimSize);
  std::unique_ptr<AcDbRegion> profile = regionOf({&section});
  if (profile == nullptr)
    return false;
  AcDb3dSolid rim;
  AcDbRevolveOptions options;
  return rim.createRevolvedSolid(profile.get(), hub, axis, 2 * Create3DSolidFunction::_PI, 0.0,
                                 options) == Acad::eOk &&
         uniteInto(target, rim);
}

bool PipingCompData::drawACT(AcDb3dSolid *target, const AcGePoint3d &base,
                             const AcGeVector3d &orientation, const AcGeVector3d &axis,
                             const AcGeVector3d &radial, const double &radius,
                             const double &height) {
  if (target == nullptr)
    return false;
  // The half profile runs down the axis from top to base, slants out to the rim and returns over a
  // quarter ellipse. With radius 100 and height 150 the rim is 100 out at 150 up, and the top is
  // at 200.
  const AcGePoint3d apexOfDome = base + axis * height;
  const AcGePoint3d top = apexOfDome + axis * (0.5 * radius);
  const AcGePoint3d rim = apexOfDome + radial * radius;
  // The ellipse's short axis is its normal crossed with its long axis, so the normal's sign
  // decides whether the arc bulges towards top or back towards base. Testing the handedness keeps
  // the arc ending at top in a mirrored frame too; otherwise the profile would not close.
  const bool along = orientation.crossProduct(radial).isEqualTo(axis, Create3DSolidFunction::m_tol);
  AcDbLine down(top, base), out(base, rim);
  AcDbEllipse dome(apexOfDome, along ? orientation : -orientation, rim - apexOfDome, 0.5, 0.0,
                   0.5 * Create3DSolidFunction::_PI);
  std::unique_ptr<AcDbRegion> profile = regionOf({&down, &out, &dome});
  if (profile == nullptr)
    return false;
  AcDbRevolveOptions options;
  return target->createRevolvedSolid(profile.get(), base, axis, 2 * Create3DSolidFunction::_PI, 0.0,
                                     options) == Acad::eOk;
}
