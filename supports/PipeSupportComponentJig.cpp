// Setting a support's lengths by a jig, and its placement exchanged with
// the design application's extended data.
#include "supports/PipeSupportComponent.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// The supportType value for which the elbow points take part in the placement and the offset is
// added behind the first part.
constexpr int kElbowLayout = 1;

// A type has a jig length exactly when the lookup gives it a place in the value array; a negative
// index means none.
bool isJigType(int type) { return velmora::supportPartJigLengthIndex(type) >= 0; }

// Both are needed: the type must have a length, and the part must be flagged to have it set by the
// jig.
bool isJigPart(const SupportItemData &part) { return part.lengthByJig && isJigType(part.partType); }

// Codes the design application gives its own segment parts.
bool isSegmentCode(int type) { return type >= 501 && type <= 514; }

// Call only for a type that passes isJigType; otherwise the index is negative. setJigLength has
// the same precondition.
double jigLengthOf(const SupportItemData &part) {
  return part.getValueInArray(velmora::supportPartJigLengthIndex(part.partType));
}

// Stores the length as given, so the callers see to the lower bound.
void setJigLength(SupportItemData &part, double length) {
  part.setValueInArray(velmora::supportPartJigLengthIndex(part.partType), length);
}

} // namespace

// Only the first flagged part counts, even if several are flagged. The methods below split the
// stack at this index.
int PipeSupportComponent::jigPartIndex() const {
  for (size_t i = 0; i < supportParts.size(); ++i)
    if (isJigPart(supportParts[i]))
      return static_cast<int>(i);
  return -1;
}

bool PipeSupportComponent::hasToSetLengthByJig() const { return jigPartIndex() >= 0; }

// Ignored for a part whose type has no jig length, so the flag cannot be set where no length could
// follow it.
void PipeSupportComponent::SetLengthByJig(const bool &value) {
  SupportItemData *part = singlePart();
  if (part != nullptr && isJigType(part->partType))
    part->lengthByJig = value;
}

double PipeSupportComponent::getStretchPartDiameter() const {
  const int j = jigPartIndex();
  if (j < 0)
    return 0.0;
  const SupportItemData &part = supportParts[static_cast<size_t>(j)];
  // Shoe and plate have the wanted size in value 2, the other types in value 1.
  return part.getValueInArray(part.partType == kPipeShoe || part.partType == kPlate ? 2 : 1);
}

// Where the parts in front of the jig part end. With the jig part first, or with none, nothing
// stands in front and the start point is the answer.
AcGePoint3d PipeSupportComponent::getEndPointForStartSolid() const {
  const int j = std::max(jigPartIndex(), 0);
  if (j == 0)
    return StartPointToDraw;
  const std::vector<AcGePoint3d> starts = stackedPartStarts();
  AcGePoint3d end = getEndPointOfSupport(supportParts[static_cast<size_t>(j - 1)],
                                         starts[static_cast<size_t>(j - 1)], direction, normal);
  // In the elbow layout a fixed first part is followed by the offset, so the jig part begins that
  // much further along the direction.
  if (j == 1 && supportType == kElbowLayout && !supportParts[0].lengthByJig)
    end += getPipeSupportOffset() * direction.normal();
  return end;
}

AcGePoint3d PipeSupportComponent::getStartPointForEndSolid() const {
  // No jig part counts as index 0, so the search then starts at part 1, matching the split in
  // drawSupportForJig.
  const size_t next = static_cast<size_t>(std::max(jigPartIndex(), 0)) + 1;
  if (next >= supportParts.size())
    return supportEndPoint();
  return stackedPartStarts()[next];
}

// Builds the parts from first up to but not including last as one solid. False means an empty
// range or a failed step, after which into may already hold some of the parts.
bool PipeSupportComponent::buildRange(AcDb3dSolid *into, size_t first, size_t last,
                                      AcGePoint3d *firstStart) const {
  // The walk in the jig's own frame: from the origin along X, normal Z.
  PipeSupportComponent local(*this);
  local.StartPointToDraw = AcGePoint3d::kOrigin;
  local.direction = AcGeVector3d::kXAxis;
  local.normal = AcGeVector3d::kZAxis;
  const std::vector<AcGePoint3d> starts = local.stackedPartStarts();
  bool built = false;
  for (size_t k = first; k < last && k < supportParts.size(); ++k) {
    AcDb3dSolid piece;
    // The first part is drawn straight into the result; each later one gets its own solid and is
    // united with it.
    AcDb3dSolid *target = k == first ? into : &piece;
    if (!supportParts[k].DrawSupportSolid(target, drawMode, systemMeasure, starts[k],
                                          AcGeVector3d::kXAxis, AcGeVector3d::kZAxis))
      return false;
    // This point is in the jig's own frame; the caller has to transform it together with the
    // solid.
    if (k == first && firstStart != nullptr)
      *firstStart = starts[k];
    if (k != first && into->booleanOper(AcDb::kBoolUnite, &piece) != Acad::eOk)
      return false;
    built = true;
  }
  return built;
}

// Draws the stack without its jig part. With four parts and the jig part at index 1, before holds
// part 0, after holds parts 2 and 3, and at is the start of part 2.
bool PipeSupportComponent::drawSupportForJig(AcDb3dSolid *before, AcDb3dSolid *after,
                                             AcGePoint3d &at) {
  at = StartPointToDraw;
  if (supportParts.empty() || before == nullptr || after == nullptr)
    return false;
  const size_t j = static_cast<size_t>(std::max(jigPartIndex(), 0));
  bool result = false;
  // With the jig part first there is nothing to build in front, which is no failure; only a failed
  // build stops here.
  if (j > 0 && !(result = buildRange(before, 0, j, nullptr)))
    return false;
  // The origin maps onto StartPointToDraw, so at falls back to the start point when no part
  // follows the jig part.
  AcGePoint3d afterStart = AcGePoint3d::kOrigin;
  if (j + 1 < supportParts.size()) {
    result = buildRange(after, j + 1, supportParts.size(), &afterStart);
    if (!result)
      return false;
  }
  const AcGeVector3d d = direction.normal();
  const AcGeVector3d n = normal.normal();
  AcGeMatrix3d onto;
  // X goes to the direction and Z to the normal. Y goes to n x d, as Z x X is Y, which keeps the
  // frame right-handed.
  onto.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                          AcGeVector3d::kZAxis, StartPointToDraw, d, n.crossProduct(d).normal(), n);
  before->transformBy(onto);
  after->transformBy(onto);
  at = afterStart;
  at.transformBy(onto);
  return result;
}

// Gives a closed outline, its first point repeated at the end, and the vector to extrude it along.
// Types other than shoe and plate answer false and add no points.
bool PipeSupportComponent::GetMeshPointForJigging(AcArray<AcGePoint3d> &profile,
                                                  AcGeVector3d &extrusion) const {
  const SupportItemData *part = singlePart();
  if (part == nullptr)
    return false;
  const auto v = [part](int index) { return part->getValueInArray(index); };
  const AcGeVector3d u = direction.crossProduct(normal).normal();
  const AcGeVector3d &d = direction;
  if (part->partType == kPipeShoe) {
    const double length = v(1);
    const double web = v(2);
    // Thickness and flange width are halved because the outline is laid out to both sides of the
    // centre line.
    const double webThk = 0.5 * v(3);
    const double flangeWidth = 0.5 * v(5);
    // The flange occupies the far end of the height: with value 2 at 100 and value 4 at 10 it lies
    // between 90 and 100 along the direction.
    const double h = web - v(4);
    // Starting half a length back along the normal centres the extruded body on the start point.
    const AcGePoint3d b = StartPointToDraw - 0.5 * length * normal;
    for (const AcGePoint3d &p :
         {b - webThk * u, b - webThk * u + h * d, b - flangeWidth * u + h * d,
          b - flangeWidth * u + web * d, b + flangeWidth * u + web * d,
          b + flangeWidth * u + h * d, b + webThk * u + h * d, b + webThk * u, b - webThk * u})
      profile.append(p);
    extrusion = length * normal;
    return true;
  }
  if (part->partType == kPlate) {
    const double thickness = v(1);
    const double length = v(2);
    const double halfWidth = 0.5 * v(3);
    // The plate is extruded across the direction, so its start is moved back along u, while its
    // thickness grows forward from the start point.
    const AcGePoint3d b = StartPointToDraw - 0.5 * length * u;
    for (const AcGePoint3d &p : {b - halfWidth * normal, b - halfWidth * normal + thickness * d,
                                 b + halfWidth * normal + thickness * d, b + halfWidth * normal,
                                 b - halfWidth * normal})
      profile.append(p);
    extrusion = length * u;
    return true;
  }
  return false;
}

// Depends on the type alone, not on the lengthByJig flag. The length is held at kCalcEpsilon or
// more, so zero and negative input leave a tiny part.
void PipeSupportComponent::SetLengthForPipeRodSpringHanger(const double &length) {
  SupportItemData *part = singlePart();
  if (part == nullptr || !isJigType(part->partType))
    return;
  setJigLength(*part, std::max(length, velmora::kCalcEpsilon));
  // The connection texts may use the length, so the stored points are worked out anew.
  CalculateConnectionPoints();
}

void PipeSupportComponent::SetPlateLengthWidth(const double &length, const double &width) {
  SupportItemData *part = singlePart();
  if (part == nullptr || part->partType != kPlate)
    return;
  // Values 2 and 3 are the same places that GetMeshPointForJigging and getLastPlateRecPoints read.
  part->setValueInArray(2, std::max(length, velmora::kCalcEpsilon));
  part->setValueInArray(3, std::max(width, velmora::kCalcEpsilon));
  CalculateConnectionPoints();
}

bool PipeSupportComponent::SetPipeClampAngle(const double &angle) {
  SupportItemData *part = singlePart();
  if (part == nullptr || part->partType != kPipeClamp)
    return false;
  // The angle is stored without a range check, in whatever unit the caller uses.
  part->setValueInArray(6, angle);
  return true;
}

double PipeSupportComponent::getPipeClampAngle() const {
  const SupportItemData *part = singlePart();
  return part != nullptr ? part->getPartPipeClampAngle() : 0.0;
}

// Makes the whole support total long by changing its jig part alone. False means that the request
// was too short and the smallest allowed length was stored in its place. Without a jig part
// nothing changes and the answer is true.
bool PipeSupportComponent::setTotalSupportLength(const double &total) {
  if (assemblyComponentPoint) {
    setActualPipeSupportLength(total);
    return true;
  }
  const int j = jigPartIndex();
  if (j < 0)
    return true;
  SupportItemData &part = supportParts[static_cast<size_t>(j)];
  const double current = StartPointToDraw.distanceTo(supportEndPoint());
  const double jigLength = std::max(jigLengthOf(part), velmora::kCalcEpsilon);
  // What the other parts take up is kept: at 500 now with a jig length of 200, a total of 600
  // gives 300, while a total of 250 gives -50 and is raised to the bound.
  double length = total - (current - jigLength);
  bool ok = true;
  if (j == 0) {
    // A jig part in first place has to cover the offset as well: with an offset of 50, a length of
    // 30 is stored as 50 and reported as false.
    const double bound = std::max(velmora::kCalcEpsilon, getPipeSupportOffset());
    ok = length >= bound;
    length = std::max(length, bound);
  } else if (length < velmora::kCalcEpsilon) {
    length = velmora::kCalcEpsilon;
    ok = false;
  }
  setJigLength(part, length);
  return ok;
}

// Asks beforehand whether a total leaves the jig part a length of at least kCalcEpsilon, changing
// nothing. At 500 now with a jig length of 200, totals above 300 pass.
bool PipeSupportComponent::updatePipeSupportLengthOk(const double &total) {
  const int j = jigPartIndex();
  if (j < 0)
    return true;
  const double current = StartPointToDraw.distanceTo(supportEndPoint());
  return total - (current - jigLengthOf(supportParts[static_cast<size_t>(j)])) >=
         velmora::kCalcEpsilon;
}

// True once the support stands off by more than the comparison tolerance.
bool PipeSupportComponent::adjustLength() const {
  return getPipeSupportOffset() > velmora::kCompEpsilon;
}

// ---- placement exchange ---------------------------------------------------------

void PipeSupportComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                       AcGePoint3d &p3, AcGePoint3d &p4,
                                                       AcGePoint3d &p5, AcGePoint3d &p6) {
  const bool elbow = supportType == kElbowLayout;
  // The points go out in the order in which setLocationFromXdataPoints takes them in: for an elbow
  // p1 and p6 carry the elbow points and p4 the start, otherwise p1 is the start.
  p1 = elbow ? elbowPoint1 : StartPointToDraw;
  p2 = getEndPoint();
  p3 = StartPointToDraw;
  p4 = StartPointToDraw;
  p5 = p2;
  p6 = elbow ? elbowPoint2 : StartPointToDraw;
}

void PipeSupportComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                      const AcGePoint3d &p3, const AcGePoint3d &p4,
                                                      const AcGePoint3d &, const AcGePoint3d &p6) {
  const bool elbow = supportType == kElbowLayout;
  // For an elbow p1 is taken by an elbow point, so the start is read from p4.
  const AcGePoint3d &origin = elbow ? p4 : p1;
  const AcGeVector3d along = p2 - origin;
  // getConnectionPointsForXdata writes the start as p3, so for such points up is zero and the
  // normal is kept.
  const AcGeVector3d up = p3 - origin;
  // Points that coincide give no direction: the support keeps its own
  // rather than taking a zero vector.
  if (!along.isZeroLength())
    direction = along.normal();
  if (!up.isZeroLength())
    normal = up.normal();
  StartPointToDraw = origin;
  if (elbow)
    setElbowPoints(p1, p6);
  turnLeft =
      normal.crossProduct(direction).dotProduct(direction.crossProduct(normal)) < 0.0 ? -1 : 1;
}

// Gives out at most five lengths and ten codes. Codes go by a part's place in the stack, lengths
// by the count of parts that have one: if parts 0 and 2 of three have lengths, these are l1 and
// l2, but the codes fill k1 to k3.
void PipeSupportComponent::getLengthForXdata(double &l1, double &l2, double &l3, double &l4,
                                             double &l5, long &k1, long &k2, long &k3, long &k4,
                                             long &k5, long &k6, long &k7, long &k8, long &k9,
                                             long &k10) const {
  double *lengths[5] = {&l1, &l2, &l3, &l4, &l5};
  long *codes[10] = {&k1, &k2, &k3, &k4, &k5, &k6, &k7, &k8, &k9, &k10};
  constexpr long kBaseCode = 2000;
  // Unused places keep 0.0 and the base code 2000, so each output is set whatever the number of
  // parts.
  for (double *l : lengths)
    *l = 0.0;
  for (long *k : codes)
    *k = kBaseCode;
  size_t segment = 0;
  for (size_t i = 0; i < supportParts.size(); ++i) {
    const SupportItemData &part = supportParts[i];
    if (i < 10)
      *codes[i] = kBaseCode + part.spareInts[0];
    // The loop goes on rather than ending, since parts after the fifth length still have codes to
    // write.
    if (segment >= 5)
      continue;
    if (isJigType(part.partType))
      *lengths[segment++] = jigLengthOf(part);
    else if (isSegmentCode(part.partType))
      *lengths[segment++] = part.extraDoubles[2];
  }
}

// Hands the lengths in order to the parts whose type has a jig length, whether or not they are
// flagged for the jig.
void PipeSupportComponent::setSegmentLengthFromXdata(const double &l1, const double &l2,
                                                     const double &l3, const double &l4,
                                                     const double &l5) {
  const double lengths[5] = {l1, l2, l3, l4, l5};
  size_t segment = 0;
  for (SupportItemData &part : supportParts) {
    if (segment >= 5)
      break;
    if (!isJigType(part.partType))
      continue;
    const double length = lengths[segment++];
    // A zero, as written for an unused place, leaves the part's own length; the place is used up
    // all the same.
    if (length > velmora::kCalcEpsilon)
      setJigLength(part, length);
  }
}

// ---- values taken from the steel ------------------------------------------------

namespace {

// Places in a beam clamp's value array. The getter and the setter below share them, so a change
// here moves both.
constexpr int kFlangeWidthValue = 5;
constexpr int kFlangeThicknessValue = 6;
constexpr int kWebThicknessValue = 7;
constexpr int kClampThicknessValue = 3;

} // namespace

// The angle is left as it was when the last part is no beam clamp, so the caller should give it a
// starting value. The type test also guards back().
void PipeSupportComponent::getBeamClampAngleFromSteel(double &angle) const {
  if (getLastSupportType() == kBeamClamp)
    angle = supportParts.back().spareDoubles[0];
}

void PipeSupportComponent::setBeamClampAngleFromSteel(const double &angle) {
  // Written to the same spare place that getBeamClampAngleFromSteel reads.
  if (getLastSupportType() == kBeamClamp)
    supportParts.back().spareDoubles[0] = angle;
}

void PipeSupportComponent::getBeamClampDataFromSteel(double &flangeWidth, double &flangeThk,
                                                     double &webThk) const {
  // As with the angle, the three outputs stay untouched without a beam clamp at the end.
  if (getLastSupportType() != kBeamClamp)
    return;
  const SupportItemData &clamp = supportParts.back();
  flangeWidth = clamp.getValueInArray(kFlangeWidthValue);
  flangeThk = clamp.getValueInArray(kFlangeThicknessValue);
  webThk = clamp.getValueInArray(kWebThicknessValue);
}

// Stores the steel's sizes in the last clamp's values. The connection points are not worked out
// again here.
void PipeSupportComponent::setBeamClampDataFromSteel(const double &flangeWidth,
                                                     const double &flangeThk,
                                                     const double &webThk) {
  if (getLastSupportType() != kBeamClamp)
    return;
  SupportItemData &clamp = supportParts.back();
  clamp.setValueInArray(kFlangeWidthValue, flangeWidth);
  clamp.setValueInArray(kFlangeThicknessValue, flangeThk);
  clamp.setValueInArray(kWebThicknessValue, webThk);
}

double PipeSupportComponent::getLastBeamClampThickness() const {
  return getLastSupportType() == kBeamClamp
             ? supportParts.back().getValueInArray(kClampThicknessValue)
             : 0.0;
}

// The corners run round the rectangle centred on the start point. With value 2 at 100 and value 3
// at 60 they are (-50,-30), (50,-30), (50,30) and (-50,30), counted across the direction and along
// the normal.
bool PipeSupportComponent::getLastPlateRecPoints(AcGePoint3d &p1, AcGePoint3d &p2,
                                                 AcGePoint3d &p3, AcGePoint3d &p4) const {
  if (getLastSupportType() != kPlate)
    return false;
  const SupportItemData &plate = supportParts.back();
  const AcGeVector3d a = 0.5 * plate.getValueInArray(2) * direction.crossProduct(normal).normal();
  const AcGeVector3d b = 0.5 * plate.getValueInArray(3) * normal;
  p1 = StartPointToDraw - a - b;
  p2 = StartPointToDraw + a - b;
  p3 = StartPointToDraw + a + b;
  p4 = StartPointToDraw - a + b;
  return true;
}
