// The pipe shoe: a flange on one or two webs standing off the pipe, pierced
// by a row of openings and closed by end plates cut to the pipe.
#include "supports/SupportItemData.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGeTol.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/PlacedPrimitives.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"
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

// A rectangle carried square to itself is the kernel's box, placed about
// its middle; false for any other prism.
bool box(AcDb3dSolid &into, const std::array<AcGePoint3d, 4> &corners, const AcGeVector3d &path) {
  const AcGeVector3d a = corners[1] - corners[0], b = corners[3] - corners[0];
  const double la = a.length(), lb = b.length(), lp = path.length();
  const AcGeTol square(1.0e-12, 1.0e-12);
  if (!(la > kCalcEpsilon) || !(lb > kCalcEpsilon) || !(lp > kCalcEpsilon) ||
      !(corners[0] + a + b).isEqualTo(corners[2], AcGeTol(1.0e-9 * (la + lb), 1.0e-9 * (la + lb))) ||
      !a.isPerpendicularTo(b, square) || !path.isPerpendicularTo(a, square) ||
      !path.isPerpendicularTo(b, square))
    return false;
  const AcGeVector3d u = a / la, v = b / lb;
  AcDb3dSolid made;
  return made.createBox(la, lb, lp) == Acad::eOk &&
         made.transformBy(AcGeMatrix3d::alignCoordSys(
             AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
             AcGeVector3d::kZAxis, corners[0] + (a + b + path) * 0.5, u, v, u.crossProduct(v))) ==
             Acad::eOk &&
         velmora::solidsteps::commit(into, made);
}

// The four corners, joined in order, swept from the first along `path`.
bool prism(AcDb3dSolid &into, const std::array<AcGePoint3d, 4> &corners, const AcGeVector3d &path) {
  if (box(into, corners, path))
    return true;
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

// Prisms made for one run of the kernel; a piece that cannot be made is
// left out.
class Pieces {
public:
  void add(const std::array<AcGePoint3d, 4> &corners, const AcGeVector3d &path) {
    auto piece = std::make_unique<AcDb3dSolid>();
    if (prism(*piece, corners, path))
      mOwned.push_back(std::move(piece));
  }
  void take(std::unique_ptr<AcDb3dSolid> piece) { mOwned.push_back(std::move(piece)); }
  void append(Pieces &other) {
    for (auto &piece : other.mOwned)
      mOwned.push_back(std::move(piece));
    other.mOwned.clear();
  }
  std::vector<AcDb3dSolid *> all() const {
    std::vector<AcDb3dSolid *> pointers;
    for (const auto &piece : mOwned)
      pointers.push_back(piece.get());
    return pointers;
  }

private:
  std::vector<std::unique_ptr<AcDb3dSolid>> mOwned;
};

// The pieces united with, or cut from, the body in one run; a run that
// fails fails the body.
bool unite(AcDb3dSolid &body, const Pieces &pieces) {
  return pieces.all().empty() || velmora::uniteAll(body, pieces.all()) == Acad::eOk;
}
bool subtract(AcDb3dSolid &body, const Pieces &pieces) {
  return pieces.all().empty() || velmora::subtractAll(body, pieces.all()) == Acad::eOk;
}

// The polygon through the corners less the rectangles (corners of each in
// order), in one step.
std::unique_ptr<AcDbRegion> holedPolygon(const std::vector<AcGePoint3d> &outline,
                                         const std::vector<std::array<AcGePoint3d, 4>> &holes) {
  std::unique_ptr<AcDbRegion> face = velmora::solidsteps::polygonOf(outline);
  if (face == nullptr || holes.empty())
    return face;
  std::vector<std::unique_ptr<AcDbRegion>> owned;
  std::vector<AcDbRegion *> cuts;
  for (const auto &hole : holes) {
    owned.push_back(velmora::solidsteps::polygonOf({hole[0], hole[1], hole[2], hole[3]}));
    if (owned.back() == nullptr)
      return nullptr;
    cuts.push_back(owned.back().get());
  }
  if (velmora::subtractAll(*face, cuts) != Acad::eOk)
    return nullptr;
  return face;
}

// The region drawn out along the travel; false when it cannot be.
bool drawnOut(AcDb3dSolid &into, const std::unique_ptr<AcDbRegion> &face,
              const AcGeVector3d &travel) {
  return face != nullptr && velmora::createPrismOf(into, *face, travel) == Acad::eOk;
}

// The shoe whose openings lie inside its webs and whose plates stand on the
// pipe only along their bottoms (as wide at the top as at the pipe or wider,
// their tops above it, within the shoe's run of pipe, the flange clear of
// it): the flange, the webs drawn out from their sides with the openings
// and the plates from their outlines cut to the pipe, united in one run. The
// same body as the pieces united less the openings and the pipe, without
// the cuts. False (nothing built) for any other shoe.
bool unitedOnce(AcDb3dSolid &body, const PartFrame &f, double L, double H, double tw, double tf,
                double bf, double dw, int count, double first, double kx, double kz, double kd,
                double kt, bool closed, double e, double pb, double pt, double py, double px) {
  const double x0 = -L / 2.0;
  const double rowTo = first + (count - 1) * (kd + kx) + kx;
  if (count > 0 && !(first > kCalcEpsilon && rowTo < L - kCalcEpsilon && kt > kCalcEpsilon &&
                     kt + kz < H - kCalcEpsilon))
    return false;
  if (!(H - tf > kCalcEpsilon) ||
      (closed && !(pb >= pt && H - py > kCalcEpsilon && px >= 0.0 && px <= L)))
    return false;
  // The webs' outer sides, each drawn in by its thickness.
  std::vector<std::pair<double, double>> webs; // side, inward
  if (dw > 0.0)
    webs = {{-dw / 2, tw}, {dw / 2, -tw}};
  else
    webs = {{-tw / 2, tw}};
  Pieces pieces;
  for (const auto &web : webs) {
    const double y = web.first;
    std::vector<std::array<AcGePoint3d, 4>> openings;
    for (int i = 0; i < count; ++i) {
      const double s = x0 + first + i * (kd + kx);
      openings.push_back(
          {f.at(s, y, kt), f.at(s + kx, y, kt), f.at(s + kx, y, kt + kz), f.at(s, y, kt + kz)});
    }
    auto piece = std::make_unique<AcDb3dSolid>();
    if (!drawnOut(*piece,
                  holedPolygon({f.at(x0, y, 0), f.at(-x0, y, 0), f.at(-x0, y, H), f.at(x0, y, H)},
                               openings),
                  f.y * web.second))
      return false;
    pieces.take(std::move(piece));
  }
  if (closed) {
    // The outline down the sides to the pipe and over it along its top.
    const auto plate = [&](double x, double along) {
      velmora::solidsteps::CurveList curves;
      const AcGePoint3d a = f.at(x, -pb / 2, H - py), b = f.at(x, pb / 2, H - py);
      const AcGePoint3d c = f.at(x, pt / 2, -e), d = f.at(x, -pt / 2, -e);
      curves.add(new AcDbLine(a, b));
      curves.add(new AcDbLine(b, c));
      curves.add(Create3DSolidFunction::createArcFrom3Points(c, f.at(x, 0, 0), d));
      curves.add(new AcDbLine(d, a));
      auto piece = std::make_unique<AcDb3dSolid>();
      if (!drawnOut(*piece, velmora::solidsteps::regionOf(curves), f.x * along))
        return false;
      pieces.take(std::move(piece));
      return true;
    };
    if (!plate(x0 + px, -tf) || !plate(L / 2.0 - px, tf))
      return false;
  }
  AcDb3dSolid made;
  return box(made,
             {f.at(x0, -bf / 2, H - tf), f.at(x0, bf / 2, H - tf), f.at(x0, bf / 2, H),
              f.at(x0, -bf / 2, H)},
             f.x * L) &&
         unite(made, pieces) && velmora::solidsteps::commit(body, made);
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
  // A shoe whose row would hold more than kMostOpenings is refused: the
  // kernel's cuts take a time that grows with the square of their number (a
  // hundred take about a second, thousands many minutes, and the millions of
  // an absurd length never end).
  constexpr double kMostOpenings = 400;
  int count = 0;
  double first = 0.0;
  if (kx > kCalcEpsilon && kz > kCalcEpsilon && H - tf > kz && L > kx && kt <= H - tf - kz) {
    if (kd > kCalcEpsilon) {
      const double n = std::trunc((L - kx) / (kd + kx));
      if (2.0 * kx + kd <= L - kCalcEpsilon) {
        if (!(n + 1.0 <= kMostOpenings))
          return false;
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
  const bool twoWebs = dw >= kCalcEpsilon && dw <= bf;
  const bool closed = pb > kCalcEpsilon && pt > kCalcEpsilon && dp > pt;
  // Where the pipe is as wide as the plates' top.
  const double e = closed ? dp / 2.0 - std::sqrt(dp * dp / 4.0 - pt * pt / 4.0) : 0.0;
  if (unitedOnce(body, f, L, H, tw, tf, bf, twoWebs ? dw : 0.0, count, first, kx, kz, kd, kt,
                 closed, e, pb, pt, py, px))
    return velmora::solidsteps::commit(*solid, body);
  if (!prism(body,
             {f.at(x0, -bf / 2, H - tf), f.at(x0, bf / 2, H - tf), f.at(x0, bf / 2, H),
              f.at(x0, -bf / 2, H)},
             alongShoe))
    return false;

  Pieces webs;
  if (twoWebs) {
    webs.add({f.at(x0, -dw / 2, 0), f.at(x0, -dw / 2 + tw, 0), f.at(x0, -dw / 2 + tw, H),
              f.at(x0, -dw / 2, H)},
             alongShoe);
    webs.add({f.at(x0, dw / 2, 0), f.at(x0, dw / 2 - tw, 0), f.at(x0, dw / 2 - tw, H),
              f.at(x0, dw / 2, H)},
             alongShoe);
  } else {
    webs.add({f.at(x0, -tw / 2, 0), f.at(x0, tw / 2, 0), f.at(x0, tw / 2, H), f.at(x0, -tw / 2, H)},
             alongShoe);
  }

  const double c = twoWebs ? dw / 2.0 : tw / 2.0;
  Pieces openings;
  for (int i = 0; i < count; ++i) {
    const double s = first + i * (kd + kx);
    openings.add({f.at(x0 + s, -c, kt), f.at(x0 + s + kx, -c, kt), f.at(x0 + s + kx, -c, kt + kz),
                  f.at(x0 + s, -c, kt + kz)},
                 f.y * (2.0 * c));
  }

  Pieces plates, pipe;
  if (closed) {
    const auto plate = [&](double x) -> std::array<AcGePoint3d, 4> {
      return {f.at(x, -pb / 2, H - py), f.at(x, pb / 2, H - py), f.at(x, pt / 2, -e),
              f.at(x, -pt / 2, -e)};
    };
    plates.add(plate(x0 + px), f.x * -tf);
    plates.add(plate(L / 2.0 - px), f.x * tf);
    auto round = std::make_unique<AcDb3dSolid>();
    if (Create3DSolidFunction::createCylinder(round.get(), f.at(x0 - tf, 0, -dp / 2),
                                              f.at(L / 2.0 + tf, 0, -dp / 2), dp))
      pipe.take(std::move(round));
  }

  // The openings go through the webs only: plates clear of the whole row
  // join with the webs and are cut with the pipe in the same run; plates
  // that reach the row join after it is cut.
  const double rowFrom = x0 + first, rowTo = x0 + first + (count - 1) * (kd + kx) + kx;
  const bool platesClear = count == 0 || (x0 + px <= rowFrom - kCalcEpsilon &&
                                          L / 2.0 - px >= rowTo + kCalcEpsilon);
  if (platesClear) {
    webs.append(plates);
    openings.append(pipe);
  }
  if (!unite(body, webs) || !subtract(body, openings) || !unite(body, plates) ||
      !subtract(body, pipe))
    return false;
  return velmora::solidsteps::commit(*solid, body);
}
