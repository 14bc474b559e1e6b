// The steps the toolkit's solid builders share: owned curve lists, the first
// region of a profile, fills, and uniting or subtracting a piece.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <memory>
#include <vector>

class AcDb3dSolid;
class AcDbCurve;
class AcDbEntity;
class AcDbRegion;

namespace velmora::solidsteps {

// Lengths and sizes past this are no piping dimension; refused as input.
inline constexpr double kLargestLength = 1.0e10;

// The kernel merges points closer than 1e-7; a size it must tell apart from
// nothing keeps ten times that, and a part of a body at least this share of
// the body's span, so that sweeps and booleans never meet edges they cannot
// resolve.
inline constexpr double kSmallestSize = 1.0e-6;
inline constexpr double kSmallestShare = 1.0e-9;

// A length or diameter a body can have: finite, not huge, and no smaller
// than the kernel resolves.
bool isSize(double value);
// A size the kernel resolves beside a span (a path's or a body's extent).
bool isSizeBeside(double size, double span);
// Finite and within kLargestLength of the origin.
bool isPlace(const AcGePoint3d &point);
// Finite, not huge and longer than the calculation epsilon.
bool isDirection(const AcGeVector3d &vector);

// The curves of a profile, deleted with the list.
class CurveList {
public:
  // Takes the curve; false (and nothing kept) for null.
  bool add(AcDbEntity *curve);
  std::vector<void *> pointers() const;
  bool empty() const { return mCurves.empty(); }

private:
  std::vector<std::unique_ptr<AcDbEntity>> mCurves;
};

// The region the curves enclose (only the first when several); null when
// they enclose nothing.
std::unique_ptr<AcDbRegion> regionOf(const CurveList &curves);
// The disc of that radius at the centre, facing along the normal.
std::unique_ptr<AcDbRegion> discOf(const AcGePoint3d &centre, const AcGeVector3d &normal,
                                   double radius);
// The ring between two concentric circles of those radii (the inner
// smaller); null when they make none.
std::unique_ptr<AcDbRegion> ringOf(const AcGePoint3d &centre, const AcGeVector3d &normal,
                                   double outerRadius, double innerRadius);
// The disc of the outer radius with a bore of the inner one (none when 0)
// and round holes of the hole radius at the centres, all in the disc's
// plane: one face to draw out, so that a holed plate is one prism and not a
// body cut by each hole. Null when a hole does not lie inside the disc clear
// of the bore and of every other hole (such a body is cut instead).
std::unique_ptr<AcDbRegion> holedDiscOf(const AcGePoint3d &centre, const AcGeVector3d &normal,
                                        double outerRadius, double innerRadius,
                                        const std::vector<AcGePoint3d> &holeCentres,
                                        double holeRadius);
// The closed straight polygon through the points.
std::unique_ptr<AcDbRegion> polygonOf(const std::vector<AcGePoint3d> &corners);

// Fills: the target's body is replaced on success, left as it was on
// failure.
bool extrudeAlong(AcDb3dSolid &target, const AcDbRegion &profile, const AcDbCurve &path,
                  double taper = 0.0);
bool extrudeAlongLine(AcDb3dSolid &target, const AcDbRegion &profile, const AcGePoint3d &from,
                      const AcGePoint3d &to);
// A full turn about the axis, from angle 0.
bool revolveFull(AcDb3dSolid &target, const AcDbRegion &profile, const AcGePoint3d &axisPoint,
                 const AcGeVector3d &axis);

// A turn by the angle (radians, counter-clockwise about the axis).
bool revolveBy(AcDb3dSolid &target, const AcDbRegion &profile, const AcGePoint3d &axisPoint,
               const AcGeVector3d &axis, double angle);

// The piece joins the target (its body is consumed); false when the kernel
// refuses, the target then as it was.
bool uniteInto(AcDb3dSolid &target, AcDb3dSolid &piece);
bool subtractFrom(AcDb3dSolid &target, AcDb3dSolid &piece);
// A cylinder from start to end of the diameter.
struct Cylinder {
  AcGePoint3d start, end;
  double diameter;
};

// The cylinders that can be made united into, or cut from, the body in one
// run of the kernel (they may meet one another); false when one cannot be
// made (the others still join or are cut) or the kernel refuses (the body
// then as it was).
bool uniteCylinders(AcDb3dSolid &body, const std::vector<Cylinder> &cylinders);
bool subtractCylinders(AcDb3dSolid &body, const std::vector<Cylinder> &cylinders);

// The built body replaces the target's (used by builders of several steps,
// so that a failure part way leaves the target untouched).
bool commit(AcDb3dSolid &target, const AcDb3dSolid &built);

} // namespace velmora::solidsteps
