// The saddle band: a plate of one thickness formed around a pipe, running
// out into a flat wing on either side. Saddles, split rings and pipe clamps
// are made of it.
#include "supports/SupportItemData.h"

#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeTol.h"
#include "supports/SupportPartProfile.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>
#include <vector>

namespace {

using velmora::kCalcEpsilon;

struct BandVertex {
  AcGePoint2d at;
  double bulge;
};

// The path of the band's outer face in band coordinates (u from the axis
// towards the wings, v across), each vertex with the bulge of the segment
// that starts there.
struct BandPath {
  std::vector<BandVertex> vertices;
  // True when the path starts on the arc about the axis rather than on the
  // first wing's line.
  bool startsOnArc = false;
};

// Empty when the sizes describe no band: the wing plane must cut the pipe
// circle, or the roots below have no value.
BandPath bandPath(double R, double D, double T, double L1, double L2) {
  const double chord = R * R - D * D;
  const double fillet = (R + 1.5 * T) * (R + 1.5 * T) - (D + 1.5 * T) * (D + 1.5 * T);
  if (!(R > 0.0) || !(chord > 0.0) || !(fillet > 0.0))
    return {};
  const double h = std::sqrt(chord);
  const double q = std::sqrt(fillet);
  const double c = D + 1.5 * T;
  const double phi = std::atan2(q, c);
  const double theta = std::acos(D / R);
  const double toOuter = (R + T) / std::hypot(c, q);
  const AcGePoint2d M1(D + T, -q), M2(D + T, q);
  const AcGePoint2d S1(c * toOuter, -q * toOuter), S2(c * toOuter, q * toOuter);
  const double scale = (R + T) / R;
  const AcGePoint2d P1(D * scale, -h * scale), P2(D * scale, h * scale);
  const double filletBulge = -std::tan(phi / 4.0);
  // A length of exactly the smallest one keeps both fillets.
  const bool noFirst = L1 < kCalcEpsilon, noSecond = L2 < kCalcEpsilon;
  BandPath path;
  auto &v = path.vertices;
  if (noFirst && noSecond) {
    path.startsOnArc = true;
    v.push_back({P1, std::tan(theta / 2.0)});
    v.push_back({P2, 0.0});
    return path;
  }
  // A wing shorter than its fillet would send the path back along itself:
  // it ends where the fillet begins (below, both wings).
  if (noFirst && L2 > kCalcEpsilon) {
    path.startsOnArc = true;
    v.push_back({P1, std::tan((theta + phi) / 4.0)});
    v.push_back({S2, filletBulge});
    v.push_back({M2, 0.0});
  } else {
    if (h + L1 > q + kCalcEpsilon)
      v.push_back({AcGePoint2d(D + T, -(h + L1)), 0.0});
    v.push_back({M1, filletBulge});
    if (noSecond && L1 > kCalcEpsilon) {
      v.push_back({S1, std::tan((phi + theta) / 4.0)});
      v.push_back({P2, 0.0});
      return path;
    }
    v.push_back({S1, std::tan(phi / 2.0)});
    v.push_back({S2, filletBulge});
    v.push_back({M2, 0.0});
  }
  if (h + L2 > q + kCalcEpsilon)
    v.push_back({AcGePoint2d(D + T, h + L2), 0.0});
  return path;
}

} // namespace

bool SupportItemData::drawCompLikeSaddle(AcDb3dSolid *solid, const int &, const int &,
                                         const AcGePoint3d &point, const AcGeVector3d &x,
                                         const AcGeVector3d &z, const double &size,
                                         const double &allowance, const double &drop,
                                         const double &thickness, const double &width,
                                         const double &firstLength,
                                         const double &secondLength) const {
  for (double v : {size, allowance, drop, thickness, width, firstLength, secondLength})
    if (!std::isfinite(v))
      return false;
  if (solid == nullptr || !(thickness > 0.0) || !(width > 0.0))
    return false;
  const double R = size / 2.0 + allowance;
  const BandPath band = bandPath(R, drop, thickness, firstLength, secondLength);
  const std::vector<BandVertex> &vertices = band.vertices;
  if (vertices.size() < 2)
    return false;
  const AcGeVector3d y = z.crossProduct(x).normal(AcGeContext::gTol);
  if (x.isZeroLength() || z.isZeroLength() || y.isZeroLength())
    return false;

  AcDbPolyline path;
  for (unsigned i = 0; i < vertices.size(); ++i)
    path.addVertexAt(i, vertices[i].at, vertices[i].bulge, -1.0, -1.0);

  // The rectangle standing across the path at its first vertex, reaching
  // the thickness towards the axis and spanning the width about w = 0.
  const AcGePoint2d start = vertices.front().at;
  const AcGeVector3d outward =
      band.startsOnArc ? AcGeVector3d(start.x, start.y, 0.0).normal() : AcGeVector3d::kXAxis;
  const AcGePoint3d V(start.x, start.y, -width / 2.0);
  const AcGePoint3d E = V - outward * thickness;
  const AcGeVector3d across = AcGeVector3d::kZAxis * width;
  SupportPartProfile profile({V, E, E + across, V + across});
  if (!profile)
    return false;
  AcGeMatrix3d place;
  place.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                           AcGeVector3d::kZAxis, point, x, y, z);
  return profile.sweepPlaced(*solid, path, place);
}
