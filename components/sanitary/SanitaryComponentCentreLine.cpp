// The centre lines of sanitary fittings: the valve assembly's stem and a
// line from each body centre to each port; the U-bend's bend (squared), its
// branch and its two straights.
#include "components/sanitary/SanitaryComponent.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/CentreLineLook.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

using namespace velmora::sanitary;
using velmora::EntityOutput;

namespace {

constexpr Adesk::Int64 kStemMarker = velmora::kMarkerCentreLine3D;
constexpr Adesk::Int64 kFirstPortMarker = 21;
// The U-bend reuses the assembly's values; centreLine3DGeometry draws one kind or the other, never
// both, so they do not meet.
constexpr Adesk::Int64 kBendMarker = velmora::kMarkerCentreLine3D;
constexpr Adesk::Int64 kBranchMarker = 21;
constexpr Adesk::Int64 kStartStraightMarker = 22;
constexpr Adesk::Int64 kEndStraightMarker = 23;

// One centre line through the points: drawn as one polyline, exploded as a
// line per segment in the centre-line look, picked as a line (two points)
// or an open polyline.
void centrePiece(EntityOutput &out, const PipingCompData &data, Adesk::Int64 marker,
                 const AcGePoint3dArray &points) {
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        return wd.geometry().polyline(points.length(), points.asArrayPtr(), nullptr, -1);
      },
      [&](EntityOutput &o) {
        // Writing the test as i + 1 makes n points give n - 1 lines: three for the four-point
        // bend, none for an empty or single-point array.
        for (int i = 0; i + 1 < points.length(); ++i) {
          auto *line = new AcDbLine(points[i], points[i + 1]);
          velmora::giveCentreLineLook(*line, data.getCentreLineLook(), false);
          o.append(line);
        }
      },
      [&]() -> AcDbEntity * {
        if (points.length() == 2)
          return new AcDbLine(points[0], points[1]);
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false);
      });
}

AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray points;
  for (const AcGePoint3d &p : list)
    points.append(p);
  return points;
}

} // namespace

bool SanitaryComponent::centreLine3DGeometry(EntityOutput &out) const {
  // Data that cannot be drawn still answers true, with no marker noted and no piece delivered.
  if (!hasFiniteData())
    return true;
  const AcGePoint3d S = StartPointToDraw;
  if (!isUBend()) {
    const int bodies = numOfBody();
    out.note(kStemMarker);
    // One line covers the whole stem, so the loop below adds only the port lines.
    centrePiece(out, *this, kStemMarker, pointsOf({S, endBodyPt(bodies)}));
    AcArray<int> kinds;
    for (int i = 0; i < bodies && !out.done(); ++i) {
      const int b = i + 1, type = bodyTypeOf(b);
      // Passes the same last-body flag as getNumberConnections, so the ports drawn match the ports
      // counted. The call clears kinds first, which lets one array serve all the bodies.
      getBodyNumConnection(type, b == bodies, kinds);
      const AcGePoint3d M = turnBodyPt(b);
      for (int j = 0; j < kinds.length() && !out.done(); ++j)
        centrePiece(out, *this, kFirstPortMarker + 10 * (i + j),
                    pointsOf({getBodyPoint(type, b, kinds[j]), M}));
    }
    return true;
  }
  const AcGeVector3d d = direction;
  const double R = getUbenRad(), D1 = getMainSizeOD(), D2 = getReduceSizeOD();
  const AcGePoint3d SS = getStraightStartPoint(), SE = getStraightEndPoint();
  const AcGePoint3d CU = getCenUben();
  // All four markers are noted before the first piece, because the method may return after any
  // piece once out is done.
  for (Adesk::Int64 marker : {kBendMarker, kBranchMarker, kStartStraightMarker, kEndStraightMarker})
    out.note(marker);
  // The bend becomes three sides of a rectangle. With SS at (0, 0), SE at (0, 100), d along x and
  // R = 50, the corners are (50, 0) and (50, 100).
  centrePiece(out, *this, kBendMarker, pointsOf({SS, SS + d * R, SE + d * R, SE}));
  if (out.done())
    return true;
  // The branch line starts behind CU by half the difference of the diameters: with 50 and 30 that
  // is 10 against the direction. It then runs through CU and out along the branch vector, which
  // may be tilted, so three points are needed rather than two.
  centrePiece(out, *this, kBranchMarker,
              pointsOf({CU - d * ((D1 - D2) * 0.5), CU,
                        CU + uBendBranchVector() * getUbenBranchPrj_Connection()}));
  if (out.done())
    return true;
  centrePiece(out, *this, kStartStraightMarker, pointsOf({S, SS}));
  if (out.done())
    return true;
  // The last piece needs no check after it; the answer is true whether or not out is done.
  centrePiece(out, *this, kEndStraightMarker, pointsOf({SE, uBendEndPoint()}));
  return true;
}
