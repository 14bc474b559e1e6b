// The clevis hangers: a strap bent under the pipe (a U, or a V that takes
// pipes up to a largest size), an upper plate bent into an inverted U
// (shouldered or flat), and a cross bolt through the four legs.
#include "supports/SupportItemData.h"

#include "data/ComponentKinds.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/SolidBooleans.h"
#include "supports/SupportPartFrame.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

using velmora::supportparts::PartFrame;
namespace steps = velmora::solidsteps;

enum class Lower { U, V };
enum class Upper { Shouldered, Flat };

// The sizes of one hanger and where its pieces meet, in the part frame.
struct Clevis {
  Lower lower;
  Upper upper;
  double d = 0, tu = 0, wu = 0, tl = 0, wl = 0, lu = 0, hu = 0, bd = 0;
  double a = 0, W = 0, T = 0, H = 0, B = 0, zb = 0, k1 = 0, k2 = 0;
  // The V: its sides' slope factor and the z of its inner and outer corners.
  double c = 0, zi = 0, zo = 0;

  // The shoulders slope in from the legs to a top lu long, keeping the
  // plate's thickness through both bends.
  void shoulders() {
    const double theta = std::atan2(W - lu / 2, hu);
    k1 = std::tan(theta / 2);
    k2 = std::tan((velmora::kPi / 2 - theta) / 2);
    H = T - hu - tu * k1;
    B = H - 3 * bd;
    zb = H - 1.5 * bd;
  }
};

// The half ring about the pipe with a leg each side.
bool uLower(AcDb3dSolid &into, const Clevis &h, const PartFrame &f) {
  const double a = h.a, o = h.a + h.tl, H = h.H;
  steps::CurveList curves;
  const auto line = [&](double y0, double z0, double y1, double z1) {
    return curves.add(new AcDbLine(f.yz(y0, z0), f.yz(y1, z1)));
  };
  const auto arc = [&](double r) {
    return curves.add(
        Create3DSolidFunction::createArcFrom3Points(f.yz(-r, 0), f.yz(0, -r), f.yz(r, 0)));
  };
  const bool made = line(-o, 0, -o, H) && line(-o, H, -a, H) && line(-a, H, -a, 0) && arc(a) &&
                    line(a, 0, a, H) && line(a, H, o, H) && line(o, H, o, 0) && arc(o);
  if (!made)
    return false;
  const std::unique_ptr<AcDbRegion> profile = steps::regionOf(curves);
  const AcGePoint3d from = f.yz(-o, H);
  return profile != nullptr && steps::extrudeAlongLine(into, *profile, from, from + f.x * h.wl);
}

std::vector<AcGePoint3d> placed(const PartFrame &f,
                                std::initializer_list<std::pair<double, double>> points) {
  std::vector<AcGePoint3d> corners;
  for (const auto &[y, z] : points)
    corners.push_back(f.yz(y, z));
  return corners;
}

// A V whose inner sides touch the pipe, with a leg each side.
bool vLower(AcDb3dSolid &into, const Clevis &h, const PartFrame &f) {
  const double m = h.a, o = h.a + h.tl, H = h.H;
  return velmora::supportparts::sweptPolygon(into,
                                             placed(f, {{-o, H},
                                                        {-m, H},
                                                        {-m, h.zi + m * h.c},
                                                        {0, h.zi},
                                                        {m, h.zi + m * h.c},
                                                        {m, H},
                                                        {o, H},
                                                        {o, h.zo + o * h.c},
                                                        {0, h.zo},
                                                        {-o, h.zo + o * h.c}}),
                                             f.x * h.wl);
}

bool shoulderedUpper(AcDb3dSolid &into, const Clevis &h, const PartFrame &f) {
  const double W = h.W, i = h.W - h.tu, T = h.T, e = h.lu / 2 - h.tu * h.k2;
  const double low = T - h.hu, B = h.B, H = h.H;
  return velmora::supportparts::sweptPolygon(into,
                                             placed(f, {{-W, B},
                                                        {-W, low},
                                                        {-h.lu / 2, T},
                                                        {h.lu / 2, T},
                                                        {W, low},
                                                        {W, B},
                                                        {i, B},
                                                        {i, H},
                                                        {e, T - h.tu},
                                                        {-e, T - h.tu},
                                                        {-i, H},
                                                        {-i, B}}),
                                             f.x * h.wu);
}

bool flatUpper(AcDb3dSolid &into, const Clevis &h, const PartFrame &f) {
  const double W = h.W, i = h.W - h.tu, T = h.T, B = h.B;
  return velmora::supportparts::sweptPolygon(
      into,
      placed(f, {{-W, B}, {-W, T}, {W, T}, {W, B}, {i, B}, {i, T - h.tu}, {-i, T - h.tu}, {-i, B}}),
      f.x * h.wu);
}

// The pieces one after the other: a lower piece that cannot be made builds
// nothing; after it, what was made stays and a failure answers false. A bolt
// the toolkit cannot make leaves the hanger without one.
bool buildClevis(AcDb3dSolid *solid, const Clevis &h, int drawMode, int, const AcGePoint3d &origin,
                 const AcGeVector3d &direction, const AcGeVector3d &normal) {
  const PartFrame f = velmora::supportparts::partFrame(origin, direction, normal);
  if (!f.isSound())
    return false;
  const PartFrame lowerPlane{origin - f.x * (h.wl / 2), f.x, f.y, f.z};
  const PartFrame upperPlane{origin - f.x * (h.wu / 2), f.x, f.y, f.z};
  AcDb3dSolid body;
  if (!(h.lower == Lower::U ? uLower(body, h, lowerPlane) : vLower(body, h, lowerPlane)))
    return false;
  AcDb3dSolid upper, bolt;
  bool built = h.upper == Upper::Shouldered ? shoulderedUpper(upper, h, upperPlane)
                                            : flatUpper(upper, h, upperPlane);
  if (built) {
    const bool bolted =
        drawMode == velmora::kDrawModeEnhanced
            ? Create3DSolidFunction::drawStandardBoltInOneRun(&bolt, f.at(0, -h.W, h.zb), f.y, h.bd,
                                                              2 * h.W, 1, 1, 0.65 * h.bd,
                                                              0.4 * h.bd, 0.0, 0)
            : Create3DSolidFunction::createCylinder(&bolt, f.at(0, -(h.W + h.bd), h.zb),
                                                    f.at(0, h.W + h.bd, h.zb), h.bd);
    // Plate and bolt join the strap in one run; when the kernel refuses
    // that, one at a time, so that the plate stays if only the bolt fails.
    if (!bolted)
      built = steps::uniteInto(body, upper);
    else if (velmora::uniteAll(body, {&upper, &bolt}) != Acad::eOk)
      built = steps::uniteInto(body, upper) && steps::uniteInto(body, bolt);
  }
  return steps::commit(*solid, body) && built;
}

} // namespace

bool SupportItemData::drawClevisHanger(AcDb3dSolid *solid, const int &drawMode,
                                       const int &systemMeasure, const AcGePoint3d &origin,
                                       const AcGeVector3d &direction,
                                       const AcGeVector3d &normal) const {
  Clevis h{Lower::U, Upper::Shouldered};
  h.d = getValueInArray(0);
  const double lfc = getValueInArray(1);
  h.tu = getValueInArray(2);
  h.wu = getValueInArray(3);
  h.tl = getValueInArray(4);
  h.wl = getValueInArray(5);
  h.lu = getValueInArray(6);
  h.hu = getValueInArray(7);
  h.bd = getValueInArray(8);
  // A pipe of no size is not refused: it leaves the U's inner arc to the
  // kernel, which refuses it.
  if (solid == nullptr || !std::isfinite(h.d) || h.d < 0.0 || h.d > steps::kLargestLength ||
      !velmora::supportparts::allDimensions({lfc, h.tu, h.wu, h.tl, h.wl, h.lu, h.hu, h.bd}))
    return false;
  h.a = h.d / 2;
  h.W = h.a + 1.1 * h.tu + 1.1 * h.tl;
  h.T = lfc;
  h.shoulders();
  return buildClevis(solid, h, drawMode, systemMeasure, origin, direction, normal);
}

bool SupportItemData::drawClevisHangerFlatTop(AcDb3dSolid *solid, const int &drawMode,
                                              const int &systemMeasure, const AcGePoint3d &origin,
                                              const AcGeVector3d &direction,
                                              const AcGeVector3d &normal) const {
  Clevis h{Lower::U, Upper::Flat};
  h.d = getValueInArray(0);
  const double lfb = getValueInArray(1);
  h.tu = getValueInArray(2);
  h.wu = getValueInArray(3);
  h.tl = getValueInArray(4);
  h.wl = getValueInArray(5);
  h.hu = getValueInArray(6);
  h.bd = getValueInArray(7);
  // Neither a pipe of no size nor legs of no height is refused: outlines
  // they collapse are the kernel's to refuse.
  if (solid == nullptr || !std::isfinite(h.d) || h.d < 0.0 || h.d > steps::kLargestLength ||
      !std::isfinite(h.hu) || h.hu < 0.0 || h.hu > steps::kLargestLength ||
      !velmora::supportparts::allDimensions({lfb, h.tu, h.wu, h.tl, h.wl, h.bd}))
    return false;
  h.a = h.d / 2;
  h.W = h.a + 1.1 * h.tu + 1.1 * h.tl;
  h.T = lfb - h.d / 2;
  h.B = h.T - h.hu;
  h.H = h.B + 3 * h.bd;
  h.zb = h.B + 1.5 * h.bd;
  return buildClevis(solid, h, drawMode, systemMeasure, origin, direction, normal);
}

bool SupportItemData::drawClevisHangerVBottom(AcDb3dSolid *solid, const int &drawMode,
                                              const int &systemMeasure, const AcGePoint3d &origin,
                                              const AcGeVector3d &direction,
                                              const AcGeVector3d &normal) const {
  Clevis h{Lower::V, Upper::Shouldered};
  h.d = getValueInArray(0);
  const double largest = getValueInArray(1);
  const double lfb = getValueInArray(2);
  h.tu = getValueInArray(3);
  h.wu = getValueInArray(4);
  h.tl = getValueInArray(5);
  h.wl = getValueInArray(6);
  h.lu = getValueInArray(7);
  h.hu = getValueInArray(8);
  h.bd = getValueInArray(9);
  if (solid == nullptr || !velmora::supportparts::allDimensions(
                              {h.d, largest, lfb, h.tu, h.wu, h.tl, h.wl, h.lu, h.hu, h.bd}))
    return false;
  h.a = largest / 2;
  const double phi = std::atan2(h.a, h.a - std::sqrt(2.0) * h.tl);
  const double s = std::sin(phi);
  h.c = std::tan(velmora::kPi / 2 - phi);
  h.zi = -(h.d / 2) / s;
  h.zo = h.zi - h.tl / s;
  h.W = h.a + 1.1 * h.tu + 1.1 * h.tl;
  h.T = lfb + h.zo;
  h.shoulders();
  return buildClevis(solid, h, drawMode, systemMeasure, origin, direction, normal);
}
