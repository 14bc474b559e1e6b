// The U-bolt: a round rod bent under the pipe with two legs along the
// direction, and in the enhanced mode the nuts that clamp its plate.
#include "supports/SupportItemData.h"

#include "data/ComponentKinds.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>
#include <memory>
#include <vector>

// Sweeps a circle along a U-shaped path to make the rod, then in the enhanced mode adds a pair of
// nuts to each leg. The work happens in a separate body that reaches the solid only once
// everything has succeeded.
bool SupportItemData::drawUbolt(AcDb3dSolid *solid, const int &drawMode, const int &,
                                const AcGePoint3d &origin, const AcGeVector3d &direction,
                                const AcGeVector3d &normal) const {
  using velmora::kCalcEpsilon;
  const double pipe = getValueInArray(0);
  const double d = getValueInArray(1);
  const double leg = getValueInArray(2);
  const double plate = GetUboltPlateThk();
  if (solid == nullptr || !std::isfinite(pipe) || pipe < 0.0 || !std::isfinite(d) ||
      !std::isfinite(leg) || !std::isfinite(plate) || !(d >= kCalcEpsilon) ||
      !(leg >= kCalcEpsilon) || !std::isfinite(offset))
    return false;
  // Unit vectors are needed because the sizes below are multiplied straight onto them.
  const AcGeVector3d along = direction.normal();
  const AcGeVector3d up = normal.normal();
  const AcGeVector3d s = up.crossProduct(along).normal();
  if (along.isZeroLength() || up.isZeroLength() || s.isZeroLength())
    return false;
  const AcGePoint3d m = std::fabs(offset) > kCalcEpsilon ? origin + up * offset : origin;
  const double r = pipe / 2.0;
  // The path is the rod's centre line, half a rod outside the pipe: pipe 100 and d 10 give r 50
  // and bend 55, so the rod's inner side just meets the pipe.
  const double bend = r + d / 2.0;

  AcDbPolyline path;
  const double bulge = Create3DSolidFunction::GetBulge(
      AcGePoint3d(bend, 0, 0), AcGePoint3d(0, bend, 0), AcGePoint3d(-bend, 0, 0));
  // In the path's own plane the legs run towards negative Y and the half circle bulges to positive
  // Y. The placement below maps Y to -along, so the legs end up pointing along the direction.
  path.addVertexAt(0, AcGePoint2d(bend, -leg), 0.0, -1.0, -1.0);
  path.addVertexAt(1, AcGePoint2d(bend, 0.0), bulge, -1.0, -1.0);
  path.addVertexAt(2, AcGePoint2d(-bend, 0.0), 0.0, -1.0, -1.0);
  path.addVertexAt(3, AcGePoint2d(-bend, -leg), 0.0, -1.0, -1.0);
  AcGeMatrix3d place;
  place.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                           AcGeVector3d::kZAxis, m, s, -along, up);
  if (path.transformBy(place) != Acad::eOk)
    return false;

  // Built aside, so a refused bolt leaves the body it had.
  AcDb3dSolid body;
  {
    // The section sits at the free end of the leg on the -s side, square to it, which is where the
    // path's last vertex lands.
    AcDbCircle section(m - s * bend + along * leg, -along, d / 2.0);
    AcDbVoidPtrArray curves, regions;
    curves.append(&section);
    bool built = false;
    if (AcDbRegion::createFromCurves(curves, regions) == Acad::eOk && regions.length() > 0)
      built = body.extrudeAlongPath(static_cast<AcDbRegion *>(regions[0]), &path, 0.0) == Acad::eOk;
    // The regions belong to this method, so they are deleted before the result is tested, whether
    // or not the extrusion worked.
    for (int i = 0; i < regions.length(); ++i)
      delete static_cast<AcDbRegion *>(regions[i]);
    if (!built)
      return false;
  }

  const double nut = 0.65 * d;
  // The leg is measured from the pipe's centre and must pass the plate and the outer nut. With r
  // 50, plate 8 and d 10 the nut is 6.5, so a leg of 64.5 still gets no nuts.
  if (drawMode == velmora::kDrawModeEnhanced && plate > kCalcEpsilon && leg > r + plate + nut) {
    const struct {
      // Each pair stands on the two faces of the plate, at r and r + plate, with axes pointing
      // away from each other.
      AcGePoint3d at;
      AcGeVector3d axis;
    } nuts[4] = {{m - s * bend + along * r, -along},
                 {m - s * bend + along * (r + plate), along},
                 {m + s * bend + along * r, -along},
                 {m + s * bend + along * (r + plate), along}};
    // The nuts the toolkit makes join the rod in one run.
    AcDb3dSolid pieces[4];
    std::vector<AcDb3dSolid *> made;
    for (int i = 0; i < 4; ++i)
      if (Create3DSolidFunction::drawStandardNuts(&pieces[i], nuts[i].at, nuts[i].axis, d, nut,
                                                  false))
        made.push_back(&pieces[i]);
    // A nut that cannot be made is merely left out, but a failed union refuses the whole bolt.
    if (!made.empty() && velmora::uniteAll(body, made) != Acad::eOk)
      return false;
  }
  // The body handed over, not copied.
  return velmora::solidsteps::commit(*solid, body);
}
