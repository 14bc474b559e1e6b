// Where host entities say what they are while drawing themselves, so that
// tests can check an ellipse by its axes rather than by its sample points.
// Only recording draws take these entries; in any other draw there is no
// log and the entity just draws.
//
//   if (velmora::EntityDrawLog *log = velmora::entityDrawLog(worldDraw))
//     log->logEllipse(center(), normal(), majorAxis(), radiusRatio(), ...);
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/gi/SharedShells.h"
#include "platform/rx/AdeskTypes.h"

class AcGiCommonDraw;

namespace velmora {

class EntityDrawLog {
public:
  virtual ~EntityDrawLog() = default;

  virtual void logEllipse(const AcGePoint3d &center, const AcGeVector3d &normal,
                          const AcGeVector3d &majorAxis, double radiusRatio, double startAngle,
                          double endAngle) = 0;
  virtual void logText(const AcGePoint3d &position, const AcGeVector3d &normal,
                       const AcGeVector3d &direction, double height, double widthFactor,
                       const ACHAR *text) = 0;
  virtual void logMText(const AcGePoint3d &location, const AcGeVector3d &normal,
                        const AcGeVector3d &direction, double width, double textHeight,
                        const ACHAR *contents) = 0;
  virtual void logHatch(const AcGeVector3d &normal, double elevation, const ACHAR *patternName,
                        int loopCount) = 0;
  virtual void logBody(double volume, const AcGePoint3d &extentsMin,
                       const AcGePoint3d &extentsMax) = 0;
  // The shell drawn next is shell `next.index` of the set: every point it
  // holds is drawn where the set's other shells draw that point, and no two
  // distinct points of the set lie closer than `next.apart`.
  virtual void logSharedShell(const SharedShellRef &next) {}
};

// The log of a draw, or null when the draw keeps none.
EntityDrawLog *entityDrawLog(AcGiCommonDraw *draw);

} // namespace velmora
