// The pipe shoe: a flange on one or two webs standing off the pipe, pierced
// by a row of openings and closed by end plates cut to the pipe.
#include "supports/SupportItemData.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/ToolkitConstants.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using velmora::kCalcEpsilon;

// A point of the part frame.
struct PartFrame {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  AcGePoint3d at(double px, double py, double pz) const { return origin + x * px + y * py + z * pz; }
};

// The four corners, joined in order, swept from the first along `path`.
bool prism(AcDb3dSolid &into, const std::array<AcGePoint3d, 4> &corners, const AcGeVector3d &path) {
  std::vector<std::unique_ptr<AcDbLine>> edges;
  AcDbVoidPtrArray curves;
  for (int i = 0; i < 4; ++i) {
    edges.push_back(std::make_unique<AcDbLine>(corners[i], corners[(i + 1) % 4]));
    curves.append(edges.back().get());
  }
  AcDbVoidPtrArray regions;
  bool built = false;
  if (AcDbRegion::createFromCurves(curves, regions) == Acad::eOk && regions.length() > 0) {
    const AcDbLine along(corners[0], corners[0] + path);
    built = into.extrudeAlongPath(static_cast<AcDbRegion *>(regions[0]), &along, 0.0) == Acad::eOk;
  }
  for (int i = 0; i < regions.length(); ++i)
    delete static_cast<AcDbRegion *>(regions[i]);
  return built;
}

enum class Step { Done, Skipped, Failed };

// A prism united with or cut from the body; a piece that cannot be made is
// left out, a boolean that fails fails the body.
Step combine(AcDb3dSolid &body, AcDb::BoolOperType operation,
             const std::array<AcGePoint3d, 4> &corners, const AcGeVector3d &path) {
  AcDb3dSolid piece;
  if (!prism(piece, corners, path))
    return Step::Skipped;
  return body.booleanOper(operation, &piece) == Acad::eOk ? Step::Done : Step::Failed;
}

} // namespace

bool SupportItemData::drawPipeShoe(AcDb3dSolid *solid, const int &, const int &,
                                   const AcGePoint3d &origin, const AcGeVector3d &direction,
                                   const AcGeVector3d &normal) const {
  double v[15];
  for (int i = 0; i < 15; ++i) {
    v[i] = getValueInArray(i);
    if (!std::isfinite(v[i]))
      return false;
  }
  const double dp = v[0], L = v[1], H = v[2], tw = v[3], tf = v[4], bf = v[5], dw = v[6];
  const double kx = v[7], kz = v[8], kd = v[9], kt = v[10];
  const double pb = v[11], pt = v[12], py = v[13], px = v[14];
  if (solid == nullptr || !(L >= kCalcEpsilon) || !(bf >= kCalcEpsilon) || !(tf >= kCalcEpsilon) ||
      !(H >= kCalcEpsilon) || !(tw >= kCalcEpsilon))
    return false;
  PartFrame f{origin, normal.normal(), direction.crossProduct(normal).normal(), direction.normal()};
  if (f.x.isZeroLength() || f.y.isZeroLength() || f.z.isZeroLength())
    return false;

  // Openings: a row centred on the shoe, or none when the row does not fit.
  int count = 0;
  double first = 0.0;
  if (kx > kCalcEpsilon && kz > kCalcEpsilon && H - tf > kz && L > kx && kt <= H - tf - kz) {
    if (kd > kCalcEpsilon) {
      const double n = std::trunc((L - kx) / (kd + kx));
      if (2.0 * kx + kd <= L - kCalcEpsilon) {
        count = static_cast<int>(n) + 1;
        first = (L - n * (kd + kx) - kx) / 2.0;
      }
    } else {
      count = 1;
      first = (L - kx) / 2.0;
    }
  }

  // Built aside, so a refused shoe leaves the body it had.
  AcDb3dSolid body;
  const double x0 = -L / 2.0;
  const AcGeVector3d alongShoe = f.x * L;
  if (!prism(body,
             {f.at(x0, -bf / 2, H - tf), f.at(x0, bf / 2, H - tf), f.at(x0, bf / 2, H),
              f.at(x0, -bf / 2, H)},
             alongShoe))
    return false;

  const bool twoWebs = dw >= kCalcEpsilon && dw <= bf;
  std::vector<std::array<AcGePoint3d, 4>> webs;
  if (twoWebs) {
    webs.push_back({f.at(x0, -dw / 2, 0), f.at(x0, -dw / 2 + tw, 0), f.at(x0, -dw / 2 + tw, H),
                    f.at(x0, -dw / 2, H)});
    webs.push_back({f.at(x0, dw / 2, 0), f.at(x0, dw / 2 - tw, 0), f.at(x0, dw / 2 - tw, H),
                    f.at(x0, dw / 2, H)});
  } else {
    webs.push_back({f.at(x0, -tw / 2, 0), f.at(x0, tw / 2, 0), f.at(x0, tw / 2, H),
                    f.at(x0, -tw / 2, H)});
  }
  for (const auto &web : webs)
    if (combine(body, AcDb::kBoolUnite, web, alongShoe) == Step::Failed)
      return false;

  const double c = twoWebs ? dw / 2.0 : tw / 2.0;
  for (int i = 0; i < count; ++i) {
    const double s = first + i * (kd + kx);
    if (combine(body, AcDb::kBoolSubtract,
                {f.at(x0 + s, -c, kt), f.at(x0 + s + kx, -c, kt), f.at(x0 + s + kx, -c, kt + kz),
                 f.at(x0 + s, -c, kt + kz)},
                f.y * (2.0 * c)) == Step::Failed)
      return false;
  }

  if (pb > kCalcEpsilon && pt > kCalcEpsilon && dp > pt) {
    // Where the pipe is as wide as the plates' top.
    const double e = dp / 2.0 - std::sqrt(dp * dp / 4.0 - pt * pt / 4.0);
    const auto plate = [&](double x) -> std::array<AcGePoint3d, 4> {
      return {f.at(x, -pb / 2, H - py), f.at(x, pb / 2, H - py), f.at(x, pt / 2, -e),
              f.at(x, -pt / 2, -e)};
    };
    if (combine(body, AcDb::kBoolUnite, plate(x0 + px), f.x * -tf) == Step::Failed ||
        combine(body, AcDb::kBoolUnite, plate(L / 2.0 - px), f.x * tf) == Step::Failed)
      return false;
    AcDb3dSolid pipe;
    if (Create3DSolidFunction::createCylinder(&pipe, f.at(x0 - tf, 0, -dp / 2),
                                              f.at(L / 2.0 + tf, 0, -dp / 2), dp) &&
        body.booleanOper(AcDb::kBoolSubtract, &pipe) != Acad::eOk)
      return false;
  }
  return solid->copyFrom(&body) == Acad::eOk;
}
