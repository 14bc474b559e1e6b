// The olet's body: frustums, cones and cylinders on its axis, one build per
// family. Enhanced, the part inside the header is cut away with the
// header's own shape and the branch pipe's bore and socket are cut out.
#include "components/branch/OLetsComponent.h"

#include "components/branch/BranchSolidSteps.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"
#include "toolkit/SolidSteps.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Tool = Create3DSolidFunction;
// A cut that fails leaves the body as it was.
using velmora::branch::subtractCylinder;

constexpr double kEps = velmora::kCalcEpsilon;

// A piece built into a solid of its own and united into the body; nothing
// when it cannot be built.
template <class Build> void unite(AcDb3dSolid &body, Build &&build) {
  AcDb3dSolid piece;
  if (build(&piece))
    velmora::solidsteps::uniteInto(body, piece);
}

// The bore of the branch pipe: its own when it fits in the hub, else the
// hub's less the enhanced wall. A socketed end also takes the pipe's outer
// diameter from the top face down to the end point.
struct BranchBore {
  double hub, wall, pipeOd, pipeWall;
  bool fitsHub() const { return !(hub < pipeOd || pipeOd <= kEps); }
};

} // namespace

bool OLetsComponent::create3DSolid(AcDb3dSolid *solid, bool &flag) {
  if (solid == nullptr)
    return false;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const Family family = familyOf(code);
  // A missing or damaged catalogue record has no body.
  if (!hasShape(family))
    return false;
  const double hub = getHubOd();
  const double proj = getProj();
  const double psa = getPSA();
  const double socket = getActualLengthOfEndType(1);
  const AcGePoint3d q0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d q1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d start = StartPointToDraw;
  const AcGePoint3d end = getEndPoint();
  const AcGeVector3d s = getVside();
  const double h = hub * 0.5;
  const double wall = getReduceThickNess();
  const BranchBore bore{hub, wall, getODCompAttach(), getThicknessCompAttach()};
  const bool cuts = enhancement && wall > kEps;

  switch (family) {
  case kElbowSeated: {
    double radius = 0.0, outer = 0.0;
    seatingElbow(radius, outer);
    const double k = code == 59 ? 1.33 : 1.15;
    // Where the base's edge meets the elbow's outer wall.
    const double t = std::sqrt(std::fabs(outer * outer - (k * h - radius) * (k * h - radius)));
    const AcGePoint3d A = q0 + direction * t;
    const AcGePoint3d B = code == 59 ? q1 : q1 + direction * socket;
    const AcGePoint3d J = B + s * h;
    const AcGePoint3d D = A + s * (k * h);
    if (!Tool::createSymmetricFrustum4Point(solid, A, D, J, B))
      return false;
    flag = true;
    // The base filled down to the elbow's axis.
    unite(*solid, [&](AcDb3dSolid *piece) {
      return Tool::createSymmetricFrustum3Point(piece, B, D, q0, true);
    });
    if (!cuts)
      return true;
    if (getRadiusElbow() > kEps) {
      std::unique_ptr<AcDb3dSolid> elbow(createTempElbow());
      if (elbow)
        velmora::solidsteps::subtractFrom(*solid, *elbow);
      subtractCylinder(*solid, A, q0, hub - wall * 4.0);
    }
    if (!bore.fitsHub()) {
      subtractCylinder(*solid, A, B, hub - wall * 2.0);
    } else if (code == 59) {
      subtractCylinder(*solid, A, B, bore.pipeOd - 2.0 * bore.pipeWall);
    } else {
      subtractCylinder(*solid, A, end, bore.pipeOd - 2.0 * bore.pipeWall);
      subtractCylinder(*solid, B, end, bore.pipeOd);
    }
    return true;
  }
  case kStraight: {
    // Hub wide at the top face A, a 45-degree bevel of e at the base J.
    const double e = proj * 0.33 * std::sqrt(2.0) * 0.5;
    const AcGePoint3d A = code == 62 ? q1 : q1 + direction * socket;
    const AcGePoint3d J = code == 62 ? q1 - direction * proj : q1 - direction * (proj - socket);
    const AcGePoint3d B = A + s * h;
    const AcGePoint3d D = J + s * h;
    const AcGePoint3d G = J + direction * e;
    const AcGePoint3d F = G + s * (h + e);
    if (!Tool::createSymmetricFrustum4Point(solid, A, B, F, G))
      return false;
    flag = true;
    unite(*solid, [&](AcDb3dSolid *piece) {
      return Tool::createSymmetricFrustum4Point(piece, J, D, F, G);
    });
    if (!cuts)
      return true;
    if (!bore.fitsHub()) {
      subtractCylinder(*solid, A, start, hub - wall * 2.0);
    } else if (code == 62) {
      subtractCylinder(*solid, A, start, bore.pipeOd - 2.0 * bore.pipeWall);
    } else {
      subtractCylinder(*solid, A, end, bore.pipeOd);
      subtractCylinder(*solid, end, start, bore.pipeOd - 2.0 * bore.pipeWall);
    }
    return true;
  }
  case kLateral: {
    const double a = getOletAngleRadian();
    const AcGePoint3d T = code == 122 ? q1 : q1 + direction * socket;
    const AcGePoint3d A = q0 + direction * (psa * 0.5 / std::sin(a));
    const double r = 1.33 * h;
    const AcGePoint3d B = A + direction * (r / std::tan(a));
    const AcGePoint3d J = B + s * r;
    const AcGePoint3d D = T + s * h;
    if (!Tool::createSymmetricFrustum4Point(solid, T, D, J, B))
      return false;
    flag = true;
    unite(*solid, [&](AcDb3dSolid *piece) {
      return Tool::createSymmetricFrustum3Point(piece, B, J, q0, true);
    });
    if (!cuts)
      return true;
    // Cut together; a cut that fails leaves the body as it was.
    std::vector<velmora::branch::Cylinder> pieces;
    const double header = getMainDiameterCompAttach();
    if (header > kEps) {
      // The header pipe trims the base to its surface.
      const double L = q1.distanceTo(q0);
      const AcGeVector3d n = AcGeVector3d(s).normalize();
      const AcGeVector3d w = (q1 - n * (std::fabs(std::tan(a)) * L) - q0).normalize();
      pieces.push_back(
          {q0 + w * (2.0 * L * std::cos(a)), q0 - w * (2.0 * L * std::cos(a)), header});
      pieces.push_back({B, q0, hub - wall * 8.0});
    }
    if (!bore.fitsHub()) {
      pieces.push_back({T, B, hub - wall * 2.0});
    } else if (code == 122) {
      pieces.push_back({T, B, bore.pipeOd - 2.0 * bore.pipeWall});
    } else {
      pieces.push_back({T, end, bore.pipeOd});
      pieces.push_back({B, end, bore.pipeOd - 2.0 * bore.pipeWall});
    }
    velmora::branch::subtractCylinders(*solid, pieces);
    return true;
  }
  case kStem: {
    // Base A on the header's surface, collar B, stem from H to the top T.
    const double top = isRecessedEnd(getEndTypeAt(1)) ? proj - socket : proj;
    const AcGePoint3d A = end - direction * top;
    const AcGePoint3d B = A + direction * (0.33 * hub);
    const AcGePoint3d H = A + direction * hub;
    const AcGePoint3d T = A + direction * (proj - socket);
    const AcGePoint3d rA = A + s * h;
    const AcGePoint3d rB = B + s * (h + 0.33 * hub);
    const AcGePoint3d rH = H + s * h;
    if (!Tool::createCylinder(solid, H, T, hub))
      return false;
    flag = true;
    unite(*solid, [&](AcDb3dSolid *piece) {
      return Tool::createSymmetricFrustum4Point(piece, H, rH, rB, B);
    });
    unite(*solid, [&](AcDb3dSolid *piece) {
      return Tool::createSymmetricFrustum4Point(piece, B, rB, rA, A);
    });
    if (!cuts)
      return true;
    const double inner = bore.pipeOd - 2.0 * bore.pipeWall;
    const bool ownBore = hub > inner && bore.pipeOd > kEps && bore.pipeWall > 0.0;
    subtractCylinder(*solid, end, start, ownBore ? inner : hub - wall * 2.0);
    return true;
  }
  case kNoFamily:
    break;
  }
  return false;
}

AcDb3dSolid *OLetsComponent::createTempElbow() {
  const double radius = getRadiusElbow();
  const double angle = getAngleElbow();
  const AcGePoint3d q0 = getEndTypeConnectionPoint(0);
  // The bend centre lies on the side vector; the arc leaves q0 along the
  // olet's direction.
  const AcGePoint3d centre = q0 + getVside() * radius;
  AcGeVector3d u = (q0 - centre).normalize();
  const AcGeVector3d axis = u.crossProduct(direction).normalize();
  u.rotateBy(angle * 0.5, axis).normalize();
  const AcGePoint3d middle = centre + u * radius;
  u.rotateBy(angle * 0.5, axis).normalize();
  const AcGePoint3d arcEnd = centre + u * radius;
  // The elbow starts at q0 with the diameter of the end the olet sits at.
  double d1 = getMainDiameterCompAttach();
  double d2 = getReduceDiameterCompAttach();
  if (getConnectToPosElbow() == 1)
    std::swap(d1, d2);
  auto elbow = std::make_unique<AcDb3dSolid>();
  if (!Tool::createElbowNonFlange(elbow.get(), q0, q0, middle, arcEnd, arcEnd, direction, d1, d2,
                                  radius, angle))
    return nullptr;
  return elbow.release();
}

bool OLetsComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  if (!hasShape(familyOf(programCode)))
    return true;
  auto &self = const_cast<OLetsComponent &>(*this);
  velmora::centreLine3D(out,
                        velmora::pointsOf({self.getConnectionPoint(0), self.getConnectionPoint(1)}),
                        getCentreLineLook(), velmora::CentreLine3DLinetype::With);
  return true;
}
