// The spectacle family's bodies: the single disc (a ring when enhanced),
// the spectacle (two discs joined by a web, the bore in the open one) and
// the convoluted body (two end plates with half-round convolutions turned
// about the axis between them); and the 3D centre line.
#include "components/flange/SpecBLDRingComponent.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/SolidSteps.h"

#include <cmath>
#include <vector>

namespace {

using namespace velmora::spectacle;
using velmora::kCalcEpsilon;
namespace steps = velmora::solidsteps;

bool cylinderInto(AcDb3dSolid &target, const AcGePoint3d &a, const AcGePoint3d &b, double d) {
  return Create3DSolidFunction::createCylinder(&target, a, b, d);
}

} // namespace

bool SpecBLDRingComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  if (solid == nullptr || !steps::isPlace(StartPointToDraw) || !steps::isDirection(direction))
    return false;
  const AcGePoint3d e0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d e1 = getEndTypeConnectionPoint(1);
  const AcGeVector3d v = getVside();
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const double od = getMainSizeOD();
  const double f = getFlangeOd();
  const double t = getThk();
  const double coal = getCoal();
  if (!std::isfinite(od) || !std::isfinite(f) || !std::isfinite(t) || !std::isfinite(coal))
    return false;

  AcDb3dSolid body;
  if (code == kSingleDisc) {
    if (!cylinderInto(body, e0, e1, f))
      return false;
    built = true;
    if (enhancement) {
      AcDb3dSolid bore;
      if (!cylinderInto(bore, e0, e1, od - 2.0 * getMainThickNess()) ||
          !steps::subtractFrom(body, bore))
        return false;
    }
    return steps::commit(*solid, body);
  }

  if (code == kSpectacle) {
    const AcGePoint3d s = StartPointToDraw;
    const AcGePoint3d end = getEndPoint();
    if (!cylinderInto(body, s, end, f))
      return false;
    built = true;
    const bool open = isSpecTacleOpen();
    const AcGePoint3d x0 = e0 + v * coal;
    const AcGePoint3d x1 = e1 + v * coal;
    // The web runs between where the chord of its half-width meets the two
    // rims; a disc too small for that chord has no web.
    const double square = (f * 0.5) * (f * 0.5) - (od * 0.25) * (od * 0.25);
    AcDb3dSolid web;
    bool webMade = false;
    double h = 0.0;
    if (square >= 0.0) {
      h = std::sqrt(square);
      const AcGePoint3d p0 = e0 + v * h + direction * (t * 0.3 * 0.5);
      const AcGePoint3d p1 = p0 + normal * (od * 0.3);
      const AcGePoint3d p2 = p0 - normal * (od * 0.3);
      // Into both discs alike, so that it joins the second as it joins the
      // first (ending at the second disc's near edge it would touch it at
      // one point only).
      const double w = coal - 2.0 * h;
      const AcGePoint3d p3 = p1 + v * w;
      const AcGePoint3d p4 = p2 + v * w;
      const std::unique_ptr<AcDbRegion> outline = steps::polygonOf({p1, p2, p4, p3});
      webMade = outline != nullptr &&
                steps::extrudeAlongLine(web, *outline, p1, p1 + direction * (t * 0.7));
    }
    if (webMade && h > od * 0.5 + kCalcEpsilon) {
      // A web clear of the bore: the disc that carries the bore is bored on
      // its own profile, and the web and the second disc join the first in
      // one run of the kernel.
      AcDb3dSolid second, bore;
      const bool secondMade = cylinderInto(second, x0, x1, f);
      AcDb3dSolid &carrier = open ? body : second;
      bool ok = (open || secondMade) && cylinderInto(bore, open ? s : x0, open ? end : x1, od) &&
                steps::subtractFrom(carrier, bore);
      std::vector<AcDb3dSolid *> pieces = {&web};
      if (secondMade)
        pieces.push_back(&second);
      ok = velmora::uniteAll(body, pieces) == Acad::eOk && ok;
      steps::commit(*solid, body);
      return ok;
    }
    bool joined = webMade && steps::uniteInto(body, web);
    if (joined) {
      AcDb3dSolid second;
      if (cylinderInto(second, x0, x1, f))
        steps::uniteInto(body, second);
    }
    bool ok = joined;
    AcDb3dSolid bore;
    const bool bored = open ? cylinderInto(bore, s, end, od) : cylinderInto(bore, x0, x1, od);
    if (bored)
      ok = steps::subtractFrom(body, bore);
    steps::commit(*solid, body);
    return ok;
  }

  if (code == kConvoluted) {
    const AcGePoint3d a = e0 + direction * t;
    const AcGePoint3d b = e1 - direction * t;
    if (!cylinderInto(body, e0, a, od * 1.1))
      return false;
    built = true;
    AcDb3dSolid plate;
    if (!cylinderInto(plate, e1, b, od * 1.1) || !steps::uniteInto(body, plate))
      return false;
    const double between = e0.distanceTo(e1) - t * 2.0;
    const int count = convolutionCount(between, t);
    if (count > 0) {
      const double pitch = between / count;
      const double r = od * 0.5 * 1.1;
      steps::CurveList curves;
      for (int i = 1; i <= count; ++i) {
        const AcGePoint3d q0 = a + direction * ((i - 1) * pitch) + v * r;
        const AcGePoint3d q2 = q0 + direction * pitch;
        const double bulge = i % 2 == 1 ? pitch * 0.5 : -pitch * 0.5;
        const AcGePoint3d q1 = q0 + direction * (pitch * 0.5) + v * bulge;
        curves.add(Create3DSolidFunction::createArcFrom3Points(q0, q1, q2));
      }
      curves.add(new AcDbLine(b + v * r, b));
      curves.add(new AcDbLine(b, a));
      curves.add(new AcDbLine(a, a + v * r));
      const std::unique_ptr<AcDbRegion> profile = steps::regionOf(curves);
      AcDb3dSolid convolutions;
      if (profile != nullptr && steps::revolveFull(convolutions, *profile, a, direction))
        steps::uniteInto(body, convolutions);
    }
    return steps::commit(*solid, body);
  }
  return false;
}

bool SpecBLDRingComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  const AcGePoint3d from = StartPointToDraw;
  AcGePoint3dArray shown;
  shown.append(from);
  shown.append(from + direction * getMainLen());
  velmora::centreLine3D(out, shown, getCentreLineLook(), velmora::CentreLine3DLinetype::Without);
  return true;
}
