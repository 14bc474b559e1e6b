/*
 * Turns a cap's component type and end type into a program code, and measures the lengths, points,
 * grips and listing that go with it. Nearly all of it rests on getMainLen, which runs from
 * StartPointToDraw along direction and fixes the far end, the grips, the extended-data points and
 * the olet position. getMainLen reads the stored programCode rather than working it out, so that
 * member must be current before lengths or points are asked for.
 */
#include "components/inline/CapsComponent.h"

#include "data/ComponentHost.h"
#include "data/EndTypeCodes.h"
#include "toolkit/Create3DSolidFunction.h"

int CapsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  const int e = getEndTypeAt(0);
  if (component_type == 1) {
    if (velmora::isOneOf(e, {1, -1, 55}))
      return 12;
    if (e == velmora::kEndSocketWeld)
      return 38;
    if (e == velmora::kEndThreaded)
      return 52;
    return 156;
  }
  if (component_type == 2) {
    // The flag goes up for ends that are neither engagement kind; the drawings then add the end
    // type's own symbol to the code 56 outline.
    usedDefault = e != velmora::kEndSocketEngagement && e != velmora::kEndThreadedEngagement;
    return 56;
  }
  return -1;
}

bool CapsComponent::isEndTypeInside() const {
  return includeEndtype || IsForceEndTypeLengthWithinComponentLength(0);
}

double CapsComponent::getMainLen() const {
  if (!IsForceEndTypeLengthWithinComponentLength(0) && programCode == 156 && !includeEndtype)
    return getCapLength();
  // Swaps the actual end length for the one getEndTypeLength reports: a cap length of 100 with 12
  // actual and 5 reported gives 93.
  return getCapLength() - getActualLengthOfEndType(0) + getEndTypeLength(0);
}

AcGePoint3d CapsComponent::getEndPointToInsertOlet() const {
  return StartPointToDraw + direction * getMainLen();
}

// ---- grips -----------------------------------------------------------------

bool CapsComponent::addGripsAhead(const GripSet &set) {
  // A cap with something attached, or with removedXdata set, gets neither grip, yet the answer is
  // still true.
  if (set.component.getAttachCount() <= 0 && !removedXdata) {
    const double length = getMainLen();
    const AcGePoint3d end = StartPointToDraw + direction * length;
    const AcGePoint3d middle = StartPointToDraw + direction * (length * 0.5);
    const AcGePoint3d at = Create3DSolidFunction::CalculateTriangleGripPoint(
        middle, getVside(), normal, set.viewDirection, getActualSizeAtPost(0));
    addGripPoint_Replace(set.entity, set.grips, at, set.viewDirection, PipeGrip::kReplace, at,
                         true);
    addGripPoint(set.entity, set.grips, end, set.viewDirection, 3, end, true);
  }
  return true;
}

Acad::ErrorStatus CapsComponent::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  // Runs first, so that the entity, action and connection set below stand over whatever it wrote.
  describeFromRecord(move, info);
  info.entity = move.entity->objectId();
  switch (move.record.type) {
  case 1:
    info.gripAction = PipeGrip::kStretch;
    info.connectionIndex = 0;
    return answer(PipeGrip::kDescribed);
  case 3:
    // The design application extends the cap from its far end.
    info.gripAction = 10;
    info.connectionIndex = 1;
    return answer(PipeGrip::kDescribed);
  case PipeGrip::kReplace:
    info.gripAction = PipeGrip::kReplaceComponent;
    return answer(PipeGrip::kDescribed);
  default:
    return answer(PipeGrip::kNotHandled);
  }
}

// ---- extended-data points ----------------------------------------------------

void CapsComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                                AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) {
  p1 = getConnectionPoint(0);
  p2 = StartPointToDraw + direction * getMainLen();
  p5 = p1 + (p2 - p1) * 0.5;
  p3 = p4 = p6 = AcGePoint3d::kOrigin;
}

void CapsComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                               const AcGePoint3d &, const AcGePoint3d &,
                                               const AcGePoint3d &, const AcGePoint3d &) {
  placeFromXdataPoints(p1, p2);
  setStartConnectionPoint(p1);
}

// ---- listing -------------------------------------------------------------------

void CapsComponent::getPrintInfo(CStringArray &lines) const {
  PipingCompBase_1::getPrintInfo(lines);
  CString line;
  line.Format(L"caps main OD: %0.3f", getActualSizeAtPost(0));
  lines.Add(line);
  line.Format(L"      length: %0.3f", getCapLength());
  lines.Add(line);
  line.Format(L"      hub OD: %0.3f", getCapHubOD());
  lines.Add(line);
}

double CapsComponent::getStraightLengthOfRunAt(int) const {
  // The quarter hub is the depth of the dome: main length 100, end type 5 and hub 80 leave 75. A
  // short cap can give a negative result, as nothing clamps it.
  return getMainLen() - getEndTypeLength(0) - getCapHubOD() / 4.0;
}
