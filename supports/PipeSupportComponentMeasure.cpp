// How long a support really is from the pipe it stands on to its end.
#include "supports/PipeSupportComponent.h"

#include "platform/db/AcDbObject.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGePlane.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"

#include <memory>

// Returns zero when the pipe will not open, when the component class is not registered, or when
// the solid is of another class. The measure runs with onBoth false, so pipe walls past the
// support's end count too.
double PipeSupportComponent::calcActualPipeSupportLen(const AcDbObjectId &pipe) {
  AcDb3dSolid *solid = nullptr;
  if (acdbOpenObject(solid, pipe, AcDb::kForRead) != Acad::eOk || solid == nullptr)
    return 0.0;
  const AcRxClass *component = acrxFindAcRxClass(L"Velmora_Plant_Component");
  double length = 0.0;
  if (component != nullptr && solid->isA()->isDerivedFrom(component))
    length = calcActualPipeSupportLen(solid, false);
  // The pipe stays open for read while it is measured, so it is closed here on both outcomes
  // before the length goes back.
  solid->close();
  return length;
}

double PipeSupportComponent::calcActualPipeSupportLen(const AcDb3dSolid *pipe,
                                                      const bool &onBoth) {
  if (pipe == nullptr)
    return 0.0;
  // Cleared ahead of the returns below, so a cut that fails leaves an offset of zero and not that
  // of an earlier pipe.
  setPipeSupportOffset(0.0);
  const AcGePoint3d &start = StartPointToDraw;
  const AcGePoint3d end = supportEndPoint();
  if (getFirstSupportType() == kPlate)
    return start.distanceTo(end) - 0.5 * supportParts.front().getValueInArray(0);
  const bool byJig = supportParts.empty() || supportParts.front().lengthByJig;
  const AcGeVector3d along = end - start;
  // A support of no length cuts the pipe in no plane.
  if (along.isZeroLength())
    return 0.0;
  AcDbRegion *cut = nullptr;
  // The plane contains the support's axis, so the cut gives the pipe's outline along that axis.
  if (pipe->getSection(AcGePlane(start, along, along.perpVector()), cut) != Acad::eOk ||
      cut == nullptr)
    return 0.0;
  std::unique_ptr<AcDbRegion> region(cut);
  AcDbVoidPtrArray curves;
  region->explode(curves);
  const AcDbLine line(start, end);
  AcGePoint3dArray hits;
  for (int i = 0; i < curves.length(); ++i) {
    std::unique_ptr<AcDbEntity> curve(static_cast<AcDbEntity *>(curves[i]));
    // Hits gather over all the curves. Extending the line also finds walls past the support's end,
    // while kOnBothOperands keeps to the support's own length.
    line.intersectWith(curve.get(), onBoth ? AcDb::kOnBothOperands : AcDb::kExtendThis, hits);
  }
  bool found = false;
  bool beyond = false;
  AcGePoint3d farthest;
  for (int i = 0; i < hits.length(); ++i) {
    const AcGePoint3d &hit = hits[i];
    if ((hit - start).dotProduct(along) < 0.0)
      continue;
    if (!found || start.distanceTo(hit) > start.distanceTo(farthest))
      farthest = hit;
    found = true;
    if ((end - hit).dotProduct(along) < 0.0)
      beyond = true;
  }
  if (!found)
    return 0.0;
  // With start at 0, end at 10 and the farthest wall at 2, the offset is 2 and the length is 8 by
  // jig, or 8 + 2 = 10 otherwise. A wall at 12 lies beyond the end and gives 10, with an offset of
  // 12.
  const double standOff = start.distanceTo(farthest);
  setPipeSupportOffset(standOff);
  if (beyond)
    return start.distanceTo(end);
  return end.distanceTo(farthest) + (byJig ? 0.0 : standOff);
}
