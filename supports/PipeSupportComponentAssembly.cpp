// Where the parts of a support lie: the stacking walk of older records, the
// support's end point and its lengths.
#include "supports/PipeSupportComponent.h"

#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace {

double halfMainSize(const SupportItemData &part) { return 0.5 * part.getPartMainSize(); }

// How far along the direction a part reaches from where it starts.
double reachOf(const SupportItemData &part) {
  const auto v = [&part](int index) { return part.getValueInArray(index); };
  switch (part.partType) {
  case kPipeClamp:
    // With a main size of 100 and 30 in entry 4, a horizontal clamp reaches 50 + 30 = 80.
    return part.isHorizontal ? halfMainSize(part) + v(4) : v(2);
  case kPlate:
    return v(1);
  default:
    // The remaining types reach as far as they are long.
    return part.getPartLength();
  }
}

// How far the next part starts from where this one starts.
double stepToNext(const SupportItemData &part, const SupportItemData &next) {
  // Parts of a run on the same pipe step by 0 and so share one start; the last of the run makes
  // the step. Two saddles of main size 100 before a plate step 0, then 50.
  const auto v = [&part](int index) { return part.getValueInArray(index); };
  switch (part.partType) {
  case kSupportPipe:
    // The lower bound keeps the next start apart from this one even while the length is still
    // zero.
    return std::max(v(3), velmora::kCalcEpsilon);
  case kRod:
  case kSpringHanger:
    return std::max(v(2), velmora::kCalcEpsilon);
  case kPipeClamp:
    if (next.partType == kPipeClamp)
      return 0.0;
    // Shorter than the reach of a horizontal clamp: the next part starts at the pipe's edge, not
    // beyond entry 4.
    return part.isHorizontal ? halfMainSize(part) : v(2);
  case kSaddle:
    return next.partType == kSaddle ? 0.0 : halfMainSize(part);
  case kStrap:
    return next.partType == kStrap ? 0.0 : halfMainSize(part);
  // This rule works one way: a U-bolt before a saddle steps 0, but a saddle before a U-bolt steps
  // half its main size.
  case kUbolt:
    if (velmora::isOneOf<int>(next.partType, {kUbolt, kSaddle, kStrap}) ||
        (next.partType == kPipeClamp && next.isHorizontal))
      return 0.0;
    return halfMainSize(part);
  default:
    return reachOf(part);
  }
}

// The support type for which the pipe support offset counts in the walk.
constexpr int kElbowLayout = 1;

} // namespace

AcGePoint3d PipeSupportComponent::getOffsetStartPoint(const SupportItemData &part,
                                                      const AcGePoint3d &p, const AcGeVector3d &d,
                                                      const AcGeVector3d &) const {
  double t = 0.0;
  switch (part.partType) {
  case kPipeShoe: {
    const double r = halfMainSize(part);
    const double webGap = part.getValueInArray(6);
    const double h = 0.5 * (webGap - 2.0 * part.getValueInArray(3));
    // The shoe starts where its webs meet the pipe's circle, at half the inner gap h from the
    // centre line. With r = 50, a gap of 70 and 5 in entry 3, h is 30 and t is 40. Without a gap,
    // or with one as wide as the pipe, t falls back to r.
    t = webGap > velmora::kCalcEpsilon && r > h ? std::sqrt(r * r - h * h) : r;
    break;
  }
  case kPlate:
  case kSpringHanger:
    t = halfMainSize(part);
    break;
  default:
    break;
  }
  return p + t * d;
}

AcGePoint3d PipeSupportComponent::getStartPointForNextPart(const SupportItemData &prev,
                                                           const SupportItemData &next,
                                                           const AcGePoint3d &p,
                                                           const AcGeVector3d &d,
                                                           const AcGeVector3d &) const {
  // The step is a true length only while d is a unit vector.
  return p + stepToNext(prev, next) * d;
}

AcGePoint3d PipeSupportComponent::getEndPointOfSupport(const SupportItemData &part,
                                                       const AcGePoint3d &p,
                                                       const AcGeVector3d &d,
                                                       const AcGeVector3d &) const {
  return p + reachOf(part) * d;
}

std::vector<AcGePoint3d> PipeSupportComponent::stackedPartStarts() const {
  std::vector<AcGePoint3d> starts;
  if (supportParts.empty())
    return starts;
  starts.push_back(getOffsetStartPoint(supportParts[0], StartPointToDraw, direction, normal));
  for (size_t k = 1; k < supportParts.size(); ++k) {
    AcGePoint3d start = getStartPointForNextPart(supportParts[k - 1], supportParts[k],
                                                 starts.back(), direction, normal);
    // The offset goes in once, between the first and second part; later starts build on
    // starts.back() and so move along with it.
    if (k == 1 && supportType == kElbowLayout && !supportParts[0].lengthByJig)
      start += getPipeSupportOffset() * direction.normal();
    starts.push_back(start);
  }
  return starts;
}

// From version 3003 on the end comes from the assembly point's length or the single part's last
// connection, with the start point as fallback; older records walk the stack and add the last
// part's reach.
AcGePoint3d PipeSupportComponent::supportEndPoint() const {
  if (!stacked()) {
    if (assemblyComponentPoint)
      return StartPointToDraw + direction * getTotalLen();
    const SupportItemData *part = singlePart();
    if (part != nullptr && !part->connections.empty())
      return part->connections.back().connectionPoint;
    return StartPointToDraw;
  }
  if (supportParts.empty())
    return StartPointToDraw;
  AcGePoint3d last = stackedPartStarts().back();
  // With one part the loop in stackedPartStarts never runs, so the offset it would add there is
  // added here.
  if (supportParts.size() == 1 && supportType == kElbowLayout && !supportParts[0].lengthByJig)
    last += getPipeSupportOffset() * direction.normal();
  return getEndPointOfSupport(supportParts.back(), last, direction, normal);
}

AcGePoint3d PipeSupportComponent::getEndPoint() { return supportEndPoint(); }

// Tests the same cases as supportEndPoint, so that the vector belongs to the connection whose
// point is the end.
AcGeVector3d PipeSupportComponent::getEndVector() {
  const SupportItemData *part = singlePart();
  if (!stacked() && !assemblyComponentPoint && part != nullptr && !part->connections.empty())
    return part->connections.back().connectionVector;
  return direction;
}

// The straight distance between the ends, not a sum of part lengths.
double PipeSupportComponent::getMainLen() const {
  return StartPointToDraw.distanceTo(supportEndPoint());
}

// supportEndPoint calls this for an assembly point, so it must not depend on the end point, or the
// two would call each other without end.
double PipeSupportComponent::getTotalLen() const {
  if (assemblyComponentPoint)
    return getActualPipeSupportLength();
  return supportParts.empty() ? 0.0 : supportParts.front().getPartLength();
}
