// The beam clamp: two jaws hooked round the edges of a beam's bottom flange,
// and in the enhanced mode interlocking bottom plates held by bolts.
#include "supports/SupportItemData.h"

#include "data/ComponentKinds.h"
#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidBooleans.h"
#include "supports/SupportPartFrame.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace {

using velmora::kCalcEpsilon;
using velmora::supportparts::PartFrame;

struct ClampSizes {
  double w, d, t, c, f, g, b;
};

using Profile = std::vector<std::pair<double, double>>;

// The plain right jaw; the left is the same with y negated.
Profile plainJaw(const ClampSizes &s, double side) {
  const double w = s.w / 2, f = s.f / 2, b = s.b / 2;
  const double d = s.d, g = s.g, t = s.t;
  Profile p = {{w, 0},
               {w, d},
               {f, d},
               {f, d + g},
               {b, d + g},
               {b, d + g + t},
               {f + t, d + g + t},
               {f + t, d - t},
               {w + t, d - t},
               {w + t, 0}};
  for (auto &vertex : p)
    vertex.first *= side;
  return p;
}

// The jaw on the -Y' side, whose bottom plate reaches across the gap to
// within e of the other jaw.
Profile upperPlateJaw(const ClampSizes &s, double e) {
  const double w = s.w / 2, f = s.f / 2, b = s.b / 2;
  const double d = s.d, g = s.g, t = s.t;
  return {{w - e, 0},      {-w, 0},         {-w, d},         {-f, d},
          {-f, d + g},     {-b, d + g},     {-b, d + g + t}, {-f - t, d + g + t},
          {-f - t, d - t}, {-w - t, d - t}, {-w - t, -t},    {w - e, -t}};
}

// The jaw on the +Y' side, whose bottom plate lies e under the other's.
Profile lowerPlateJaw(const ClampSizes &s, double e) {
  const double w = s.w / 2, f = s.f / 2, b = s.b / 2;
  const double d = s.d, g = s.g, t = s.t;
  return {{-w - t, -t - e}, {w, -t - e},         {w, d},
          {f, d},           {f, d + g},          {b, d + g},
          {b, d + g + t},   {f + t, d + g + t},  {f + t, d - t},
          {w + t, d - t},   {w + t, -2 * t - e}, {-w - t, -2 * t - e}};
}

bool jaw(AcDb3dSolid &into, const PartFrame &frame, const Profile &profile, double width) {
  std::vector<AcGePoint3d> corners;
  for (const auto &[y, z] : profile)
    corners.push_back(frame.yz(y, z));
  return velmora::supportparts::sweptPolygon(into, corners, frame.x * width);
}

} // namespace

bool SupportItemData::drawBeamClamp(AcDb3dSolid *solid, const int &drawMode,
                                    const int &systemMeasure, const AcGePoint3d &origin,
                                    const AcGeVector3d &direction,
                                    const AcGeVector3d &normal) const {
  const ClampSizes s{getValueInArray(1), getValueInArray(2), getValueInArray(3), getValueInArray(4),
                     getValueInArray(5), getValueInArray(6), getValueInArray(7)};
  const double angle = spareDoubles[0];
  if (solid == nullptr ||
      !velmora::supportparts::allDimensions({s.w, s.d, s.t, s.c, s.f, s.g, s.b}) ||
      !std::isfinite(angle))
    return false;

  // The clamp turns about the direction by its angle from the steel.
  AcGeVector3d x = normal;
  if (std::fabs(angle) > kCalcEpsilon) {
    AcGeMatrix3d turn;
    turn.setToRotation(angle, direction, AcGePoint3d::kOrigin);
    x.transformBy(turn);
    x = x.normal(AcGeContext::gTol);
  }
  const AcGeVector3d y = direction.crossProduct(x).normal(AcGeContext::gTol);
  const PartFrame frame{origin - (s.c / 2) * x, x, y, direction};
  if (!frame.isSound())
    return false;

  const bool enhanced = drawMode == velmora::kDrawModeEnhanced;
  const double e = 0.05 * s.t;
  AcDb3dSolid body;
  if (!jaw(body, frame, enhanced ? upperPlateJaw(s, e) : plainJaw(s, 1.0), s.c))
    return false;
  bool built = true;
  {
    // A second jaw the kernel cannot make leaves the clamp its first.
    AcDb3dSolid second;
    if (jaw(second, frame, enhanced ? lowerPlateJaw(s, e) : plainJaw(s, -1.0), s.c))
      built = velmora::solidsteps::uniteInto(body, second);
  }

  const int bolts = velmora::supportparts::countOf(getValueInArray(8));
  const double boltDiameter = getValueInArray(9);
  // The bolts go in whatever became of the second jaw.
  if (enhanced && bolts >= 1 && boltDiameter > kCalcEpsilon) {
    if (bolts > velmora::supportparts::kMostBolts ||
        !velmora::supportparts::isDimension(boltDiameter)) {
      built = false;
    } else {
      // Evenly up the upright bars, from the outer face of the -Y' jaw.
      const double spacing = (s.d - s.t) / (bolts + 1);
      AcDb3dSolid first;
      bool bolted = Create3DSolidFunction::drawStandardBoltInOneRun(
          &first, origin + spacing * direction - (s.w / 2 + s.t) * y, y, boltDiameter,
          2 * s.t + s.w, 1, 1, 0.65 * boltDiameter, 0.4 * boltDiameter, 0.0, 0);
      if (bolted) {
        // The others are the first moved up; all join the jaws in one run.
        std::deque<AcDb3dSolid> others;
        std::vector<AcDb3dSolid *> set = {&first};
        for (int i = 2; i <= bolts && bolted; ++i) {
          AcGeMatrix3d move;
          move.setToTranslation((i - 1) * spacing * direction);
          others.emplace_back();
          bolted = others.back().shareBodyOf(&first) == Acad::eOk &&
                   others.back().transformBy(move) == Acad::eOk;
          if (bolted)
            set.push_back(&others.back());
        }
        bolted = velmora::uniteAll(body, set) == Acad::eOk && bolted;
      }
      built = built && bolted;
    }
  }
  return velmora::solidsteps::commit(*solid, body) && built;
}
