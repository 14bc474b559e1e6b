/*
 * Holds the flat region of a profile, made from given curves or from four corners in order round
 * the outline, and sweeps it into a solid. The object owns the region and deletes it in its
 * destructor. When there is no region, sweepPlaced answers false.
 */
#include "supports/SupportPartProfile.h"

#include "platform/db/entities/AcDbCurve.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/AcDbSweepOptions.h"
#include "toolkit/SolidPrimitives.h"

SupportPartProfile::SupportPartProfile(const AcArray<void *> &curves) {
  AcArray<void *> regions;
  if (SolidPrimitives::createRegion(curves, regions) == SolidPrimitives::kRegionMade)
    mRegion = static_cast<AcDbRegion *>(regions[0]);
}

SupportPartProfile::SupportPartProfile(const std::array<AcGePoint3d, 4> &corners) {
  AcDbLine edges[4] = {AcDbLine(corners[0], corners[1]), AcDbLine(corners[1], corners[2]),
                       AcDbLine(corners[2], corners[3]), AcDbLine(corners[3], corners[0])};
  AcArray<void *> curves, regions;
  for (AcDbLine &edge : edges)
    curves.append(&edge);
  if (SolidPrimitives::createRegion(curves, regions) == SolidPrimitives::kRegionMade)
    mRegion = static_cast<AcDbRegion *>(regions[0]);
}

SupportPartProfile::~SupportPartProfile() { delete mRegion; }

bool SupportPartProfile::sweepPlaced(AcDb3dSolid &solid, AcDbCurve &path,
                                     const AcGeMatrix3d &place) {
  // Region and path are both moved in place by the same matrix, so they keep their fit; a second
  // call would start from where the first left them.
  if (mRegion == nullptr || mRegion->transformBy(place) != Acad::eOk ||
      path.transformBy(place) != Acad::eOk)
    return false;
  AcDbSweepOptions options;
  return solid.createSweptSolid(mRegion, &path, options) == Acad::eOk;
}
