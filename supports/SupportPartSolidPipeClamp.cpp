// The pipe clamp: two half bands round the pipe whose flat ears face each
// other across a gap, upright or turned about the normal, and in the
// enhanced mode the rows of bolts that pull the ears together.
#include "supports/SupportItemData.h"

#include "data/ComponentKinds.h"
#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidBooleans.h"
#include "supports/SupportPartFrame.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GeometryChecks.h"

#include <cmath>
#include <deque>
#include <vector>

namespace {

using velmora::kCalcEpsilon;
namespace parts = velmora::supportparts;
namespace steps = velmora::solidsteps;

struct ClampSizes {
  double size, length1, length2, gap, thk, width;
};

// Where one row's bolts stand: from the clamp centre M, out along the ears
// (`along`, measured past the pipe) and across the width (from the band's
// edge on the -normal side), each crossing both ears.
struct BoltRow {
  int count;
  // The catalogue's count over the bolts across, as a real number.
  double perLine;
  double diameter;
  double reach;
  // The margin the end bolts keep, in bolt diameters.
  double margin;
  AcGePoint3d first; // the start of a bolt at the pipe's surface and the band's edge
  AcGeVector3d along, across;
};

// The clamp's bolts, gathered to join the body in one run: the first of
// each diameter built, the others it moved.
class BoltSet {
public:
  BoltSet(const AcGeVector3d &axis, double grip) : mAxis(axis), mGrip(grip) {}

  // A bolt of diameter d from start along the axis; false when the
  // toolkit cannot make it.
  bool add(const AcGePoint3d &start, double d) {
    for (const Made &made : mMade)
      if (made.diameter == d) {
        AcGeMatrix3d move;
        move.setToTranslation(start - made.start);
        mBolts.emplace_back();
        if (mBolts.back().shareBodyOf(&mBolts[made.index]) == Acad::eOk &&
            mBolts.back().transformBy(move) == Acad::eOk)
          return true;
        mBolts.pop_back();
        return false;
      }
    mBolts.emplace_back();
    if (!Create3DSolidFunction::drawStandardBoltInOneRun(&mBolts.back(), start, mAxis, d, mGrip, 1,
                                                         1, 0.65 * d, 0.4 * d, 0.15 * d, 2)) {
      mBolts.pop_back();
      return false;
    }
    mMade.push_back({d, start, mBolts.size() - 1});
    return true;
  }

  // All of them into the body in one run; when the kernel refuses that,
  // one at a time, false when any fails (what was united stays).
  bool uniteInto(AcDb3dSolid &body) {
    std::vector<AcDb3dSolid *> pieces;
    for (AcDb3dSolid &bolt : mBolts)
      pieces.push_back(&bolt);
    if (pieces.empty() || velmora::uniteAll(body, pieces) == Acad::eOk)
      return true;
    bool united = true;
    for (AcDb3dSolid *bolt : pieces)
      united = steps::uniteInto(body, *bolt) && united;
    return united;
  }

private:
  struct Made {
    double diameter;
    AcGePoint3d start;
    size_t index;
  };
  AcGeVector3d mAxis;
  double mGrip;
  // Stable places: the pieces are handed to the union by address.
  std::deque<AcDb3dSolid> mBolts;
  std::vector<Made> mMade;
};

// The row's bolts, line by line along the ears, each line filled across
// the width. False when the row cannot be placed or a bolt cannot be made.
bool boltRow(BoltSet &bolts, const BoltRow &row, int across, double width) {
  if (row.count < 1)
    return true;
  if (row.count > parts::kMostBolts || !parts::isDimension(row.diameter))
    return false;
  const double d = row.diameter, c = row.margin;
  const int lines = static_cast<int>(std::trunc(row.perLine));
  double first = row.reach / (row.perLine + 1), step = first;
  if (lines > 1) {
    first = c * d;
    step = (row.reach - 2 * c * d) / (lines - 1);
  }
  double firstW = width / (across + 1), stepW = firstW;
  if (across > 1) {
    firstW = c * d;
    stepW = (width - 2 * c * d) / (across - 1);
  }
  bool built = true;
  int placed = 0;
  for (int i = 0; placed < row.count; ++i) {
    // A line whose first bolt cannot be made is left out whole.
    bool line = true;
    for (int j = 0; j < across && placed < row.count; ++j, ++placed)
      line = line && bolts.add(row.first + row.along * (first + i * step) +
                                   row.across * (firstW + j * stepW),
                               d);
    built = line && built;
  }
  return built;
}

} // namespace

bool SupportItemData::drawPipeClamp(AcDb3dSolid *solid, const int &drawMode,
                                    const int &systemMeasure, const AcGePoint3d &origin,
                                    const AcGeVector3d &direction,
                                    const AcGeVector3d &normal) const {
  const ClampSizes s{getValueInArray(0), getValueInArray(1), getValueInArray(2),
                     getValueInArray(3), getValueInArray(4), getValueInArray(5)};
  const double angle = getValueInArray(6);
  if (solid == nullptr ||
      !parts::allDimensions({s.size, s.length1, s.length2, s.gap, s.thk, s.width}) ||
      !std::isfinite(offset) || (isHorizontal && !std::isfinite(angle)))
    return false;
  // The ears' inner faces meet the pipe circle only for a gap no wider
  // than the pipe; a wider one has no clamp.
  const double r = s.size / 2;
  const double under = r * r - (s.gap / 2) * (s.gap / 2);
  if (under < 0.0)
    return false;
  const double h = std::sqrt(under);

  const AcGePoint3d m = std::fabs(offset) > kCalcEpsilon ? origin + offset * normal : origin;
  const AcGeVector3d side = normal.crossProduct(direction).normal(AcGeContext::gTol);
  AcGeVector3d turnedDirection = direction, turnedSide = side;
  if (isHorizontal) {
    AcGeMatrix3d turn;
    turn.setToRotation(velmora::kPi * angle / 180.0, normal, AcGePoint3d::kOrigin);
    turnedDirection.transformBy(turn);
    turnedSide.transformBy(turn);
  }
  // Each half's band: x out to its ears, z across its width; the ears run
  // along y = z x x, the LENGTH1 pair on its -y side.
  const AcGeVector3d x1 = isHorizontal ? turnedDirection : side;
  const AcGeVector3d z1 = isHorizontal ? normal : -normal;
  if (!steps::isDirection(x1) || !steps::isDirection(z1) || !velmora::isDrawingPlace(m))
    return false;

  AcDb3dSolid body;
  const double wing1 = s.length1 - h, wing2 = s.length2 - h;
  if (!drawCompLikeSaddle(&body, drawMode, systemMeasure, m, x1, z1, s.size, 0.0, s.gap / 2, s.thk,
                          s.width, wing1, wing2))
    return false;
  bool built;
  {
    AcDb3dSolid second;
    built = drawCompLikeSaddle(&second, drawMode, systemMeasure, m, -x1, -z1, s.size, 0.0,
                               s.gap / 2, s.thk, s.width, wing1, wing2) &&
            steps::uniteInto(body, second);
  }

  if (drawMode == velmora::kDrawModeEnhanced) {
    const double bolts1 = getValueInArray(7), diameter1 = getValueInArray(8);
    const double bolts2 = getValueInArray(10), diameter2 = getValueInArray(11);
    const double set = getValueInArray(13);
    // Bolts side by side across the width: at least one.
    const int across =
        std::isfinite(set) && set >= 1.0
            ? (set > parts::kMostBolts ? parts::kMostBolts + 1 : static_cast<int>(std::trunc(set)))
            : 1;
    const double grip = 2 * s.thk + s.gap;
    // A row starts on the outer face of the first half's ear, at the pipe's
    // surface and the band's edge on the -normal side.
    const AcGeVector3d ears = isHorizontal ? turnedSide : direction;
    const AcGeVector3d axis = isHorizontal ? -turnedDirection : side;
    const AcGePoint3d face =
        m + (s.gap / 2 + s.thk) * (isHorizontal ? turnedDirection : -side) - (s.width / 2) * normal;
    BoltSet bolts(axis, grip);
    const struct {
      double count, diameter, length, sign, margin;
    } rows[2] = {{bolts1, diameter1, s.length1, -1.0, 2.5},
                 {bolts2, diameter2, s.length2, 1.0, isHorizontal ? 2.5 : 5.0}};
    for (const auto &row : rows) {
      if (!(row.count > 0.0) || !(row.diameter > 0.0)) {
        // A row of no bolts is none; one that is not a number is refused.
        built = built && !std::isnan(row.count) && !std::isnan(row.diameter);
        continue;
      }
      if (across > parts::kMostBolts) {
        built = false;
        continue;
      }
      const BoltRow placed{parts::countOf(row.count),
                           row.count / across,
                           row.diameter,
                           row.length - r,
                           row.margin,
                           face + row.sign * r * ears,
                           row.sign * ears,
                           normal};
      built = boltRow(bolts, placed, across, s.width) && built;
    }
    built = bolts.uniteInto(body) && built;
  }
  return steps::commit(*solid, body) && built;
}
