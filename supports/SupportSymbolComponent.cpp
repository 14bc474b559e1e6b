/*
 * Gives support symbols their shared behaviour around one drawing routine, symbol(). Single-line
 * and double-line output both call it, and snapping runs it again into a temporary entity to
 * collect that entity's points. The solid is a plain cylinder from the start point along
 * direction, independent of the symbol.
 */
#include "supports/SupportSymbolComponent.h"

#include "toolkit/EntityOutput.h"
#include "toolkit/SolidPrimitives.h"
#include "toolkit/ToolkitConstants.h"
#include "toolkit/ViewFrame.h"

#include <memory>

int SupportSymbolComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

// A missing, tiny or negative main length becomes 0.05, so the cylinder does not collapse to
// nothing.
double SupportSymbolComponent::bodyLength() const {
  const double length = getMainLen();
  return length < velmora::kCalcEpsilon ? 0.05 : length;
}

bool SupportSymbolComponent::create3DSolid(AcDb3dSolid *solid, bool &flag) {
  // Set before the cylinder is tried, so a failure shows only in the return value.
  flag = true;
  return SolidPrimitives::createCylinder(solid, StartPointToDraw,
                                         StartPointToDraw + direction * bodyLength(),
                                         getMainSizeOD());
}

Acad::ErrorStatus SupportSymbolComponent::getOsnapPoints(AcDb::OsnapMode mode, int gsMarker,
                                                         const AcGePoint3d &pickPoint,
                                                         const AcGePoint3d &lastPoint,
                                                         const AcGeMatrix3d &viewXform,
                                                         AcArray<AcGePoint3d> &snapPoints,
                                                         AcArray<int> &geomIds,
                                                         const AcGeMatrix3d &insertionMat) {
  // The start point is offered in every case, ahead of the test that may end the search there.
  snapPoints.append(StartPointToDraw);
  if (snapsAtStartOnly())
    return Acad::eOk;
  snapPoints.append(getEndPoint());
  AcArray<Adesk::Int64> markers;
  velmora::EntityOutput out(nullptr, markers, nullptr, true, gsMarker);
  symbol(out);
  // The released entity is owned here and deleted on return; when symbol() yields none, the two
  // end points stand alone.
  std::unique_ptr<AcDbEntity> piece(out.release());
  if (piece)
    piece->getOsnapPoints(mode, gsMarker, pickPoint, lastPoint, viewXform, snapPoints, geomIds,
                          insertionMat);
  return Acad::eOk;
}

void SupportSymbolComponent::placeAlongXdataPoints(const AcGePoint3d &start,
                                                   const AcGePoint3d &towards) {
  // Points closer than kCalcEpsilon give no usable direction, so only the start moves and the
  // present direction stays.
  if (start.distanceTo(towards) >= velmora::kCalcEpsilon)
    placeFromXdataPoints(start, towards);
  else
    StartPointToDraw = start;
}

AcGeMatrix3d SupportSymbolComponent::getTransMatrix(int, const AcGePoint3d &origin) const {
  const int view = getViewMode();
  AcGeVector3d x, y, z;
  if (view == velmora::kViewPlan || view == velmora::kViewHorizontal ||
      view == velmora::kViewVertical) {
    // The axes follow the component's own view mode; the integer argument plays no part.
    const velmora::ViewFrame frame = velmora::ViewFrame::of(view, direction, getVside(), normal);
    x = frame.along;
    y = frame.across;
    z = frame.normal;
  }
  AcGeMatrix3d matrix;
  matrix.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                            AcGeVector3d::kZAxis, origin, x, y, z);
  return matrix;
}

void SupportSymbolComponent::singleLineGeometry(velmora::EntityOutput &out,
                                                const velmora::ViewFrame &, double) {
  symbol(out);
}

void SupportSymbolComponent::doubleLineGeometry(velmora::EntityOutput &out,
                                                const velmora::ViewFrame &) {
  symbol(out);
}
