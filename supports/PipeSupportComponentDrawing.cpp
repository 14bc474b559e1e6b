// What a support draws of its own: its frame triad and its 3D centre line.
// The 2D modes draw nothing of a support.
#include "supports/PipeSupportComponent.h"

#include "supports/AxisTriad.h"
#include "toolkit/DrawList.h"
#include "toolkit/ToolkitConstants.h"

#include <algorithm>

void PipeSupportComponent::DrawUCS(AcGiWorldDraw *draw) {
  AcGeVector3d x;
  AcGeVector3d y;
  AcGeVector3d z;
  getSupportFrame(x, y, z);
  const SupportItemData *part = singlePart();
  velmora::drawAxisTriad(draw, StartPointToDraw, x, y, z, getActualSizeAtPost(0),
                         part != nullptr ? part->connections : std::vector<EnhanceConnection>());
}

void PipeSupportComponent::GetBomTagPoint(AcGePoint3d &p) const {
  p = StartPointToDraw;
  if (const SupportItemData *part = singlePart())
    part->CalculateTagLocation(StartPointToDraw, direction, normal, p);
}

bool PipeSupportComponent::IsPipeRodSpringHangerJigging() const {
  const SupportItemData *part = singlePart();
  return part != nullptr && velmora::supportPartJigLengthIndex(part->partType) >= 0;
}

double PipeSupportComponent::GetLengthForPipeRodSpringHanger() const {
  const SupportItemData *part = singlePart();
  if (part == nullptr)
    return 0.0;
  const int index = velmora::supportPartJigLengthIndex(part->partType);
  return index >= 0 ? std::max(part->getValueInArray(index), velmora::kCalcEpsilon) : 0.0;
}

bool PipeSupportComponent::GetPipeRodSpringHangerJiggingInfor(AcGePoint3d &start,
                                                              AcGePoint3d &end,
                                                              double &diameter) const {
  if (!IsPipeRodSpringHangerJigging())
    return false;
  const SupportItemData &part = *singlePart();
  const auto v = [&part](int index) { return part.getValueInArray(index); };
  const double length = GetLengthForPipeRodSpringHanger();
  switch (part.partType) {
  case kPlate: {
    // A plate lies across the direction, centred on its thickness.
    const AcGeVector3d across = direction.crossProduct(normal).normal();
    const AcGePoint3d middle = StartPointToDraw + 0.5 * v(1) * direction;
    diameter = v(1);
    start = middle - 0.5 * length * across;
    end = middle + 0.5 * length * across;
    return true;
  }
  case kPipeShoe:
    diameter = v(3);
    break;
  default: // pipe, rod and spring hanger
    diameter = v(1);
    break;
  }
  start = StartPointToDraw;
  end = StartPointToDraw + length * direction;
  return true;
}

bool PipeSupportComponent::centreLinePoints(AcGePoint3d &a, AcGePoint3d &b) const {
  const double length = getActualPipeSupportLength();
  a = StartPointToDraw;
  if (!stacked()) {
    double diameter = 0.0;
    if (!GetPipeRodSpringHangerJiggingInfor(a, b, diameter))
      return false;
    if (singlePart()->partType == kPlate) {
      a = StartPointToDraw;
      b = StartPointToDraw + singlePart()->getValueInArray(1) * direction;
    }
    // The line reaches back from the end over the actual support length
    // once the support stands off the pipe.
    if (getPipeSupportOffset() > velmora::kCompEpsilon && !a.isEqualTo(b))
      a = b + length * (a - b).normal();
    return true;
  }
  if (supportParts.size() == 1 && supportParts.front().partType == kCustomPart)
    return false;
  b = supportEndPoint();
  if (length > velmora::kCompEpsilon && !a.isEqualTo(b))
    a = b + length * (a - b).normal();
  return true;
}

// Answers true whether or not a line is shown, as the host expects of a
// support.
bool PipeSupportComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  AcGePoint3d a;
  AcGePoint3d b;
  if (centreLinePoints(a, b))
    velmora::centreLine3D(out, velmora::pointsOf({a, b}), getCentreLineLook(),
                          velmora::CentreLine3DLinetype::Without);
  return true;
}
