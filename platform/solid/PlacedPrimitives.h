// The host's primitive bodies made where they are wanted: the kernel's box,
// round frustum or sphere built on a frame, the body that the fill at the
// origin moved there by transformBy gives, without the move (no matrix to
// make and check, no location on the shape).
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"

namespace velmora {

// A right-handed frame from its origin and its X and Z axes (Y = Z x X).
// The axes need not be of unit length; they must be square to each other.
struct SolidFrame {
  AcGePoint3d origin;
  AcGeVector3d xAxis, zAxis;
};

// As the fills of the same name, each centred on the frame's origin, then
// moved onto the frame. Besides their answers, eInvalidInput for a frame
// that is none (axes without length, not square, not finite) or out of the
// kernel's range; the body is then unchanged.
Acad::ErrorStatus createBoxOn(AcDb3dSolid &solid, const SolidFrame &frame, double xLen,
                              double yLen, double zLen);
// Round: along Z from -height/2 (radius) to +height/2 (topRadius, 0 for a
// cone).
Acad::ErrorStatus createFrustumOn(AcDb3dSolid &solid, const SolidFrame &frame, double height,
                                  double radius, double topRadius);
// The region's face drawn straight along the travel, which must leave the
// face's plane: the kernel's prism, sound as made, so neither measured nor
// checked (extrude and extrudeAlongPath weigh a taper first). A round face
// is held as a body of revolution, as those fills hold it. eInvalidInput for
// an empty or curved region, a travel of no length, out of the kernel's
// range or in the face's plane; the body is then unchanged.
Acad::ErrorStatus createPrismOf(AcDb3dSolid &solid, const AcDbRegion &region,
                                const AcGeVector3d &travel);
Acad::ErrorStatus createSphereAt(AcDb3dSolid &solid, const AcGePoint3d &centre, double radius);

} // namespace velmora
