// The piece-list kit: a drawing as a list of pieces, each a shape under its
// marker delivered through the entity output, drawn and picked in the
// list's order and exploded in the same order or in one of the drawing's
// own.
//
//   noteAll(out, {1, 2, kMarkerCentreLine});
//   deliver(out, {chain(1, {a, b, c}),
//                 circle(2, hub, radius, frame.normal),
//                 centreLine(getCentreLineLook(), kMarkerCentreLine, c0, c1)},
//           {2, 0, 1});                       // exploded: centre line first
//
// A piece is a callable on the output; a routine may mix the kit's pieces
// with its own lambdas. The 3D centre line (centreLine3D) is the one piece
// the solid and centre-line modes draw for most kinds.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/rx/AdeskTypes.h"
#include "toolkit/CentreLineLook.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace velmora {

// The marker the ellipses of the semi-ellipse routine carry (its counter,
// which the piece lists never advance).
inline constexpr Adesk::Int64 kSemiEllipseMarker = 1;

using Piece = std::function<void(EntityOutput &)>;

// The points as an array, in order.
AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> points);

// Lists the markers (draw and pick).
void noteAll(EntityOutput &out, std::initializer_list<Adesk::Int64> markers);

// Draws or picks the pieces in order, stopping at the one picked; explodes
// them in collectOrder (indexes into pieces), or in order when it is empty.
// An empty piece is skipped.
void deliver(EntityOutput &out, const std::vector<Piece> &pieces,
             const std::vector<int> &collectOrder = {});

// Straight segments through the points: drawn as one polyline, exploded as
// lines, picked as a line (two points) or an open 3D polyline.
Piece chain(Adesk::Int64 marker, std::initializer_list<AcGePoint3d> points);

// How a circle departs from the plain one: the fill type set around it
// while drawing, and a radius of its own when exploded (0: the same).
struct CircleQuirks {
  bool fillNeverBefore = false;
  bool fillAlwaysAfter = false;
  double explodedRadius = 0.0;
};
Piece circle(Adesk::Int64 marker, const AcGePoint3d &centre, double radius,
             const AcGeVector3d &normal, const CircleQuirks &quirks = {});

// The circular arc from start through `through` to end.
Piece arc(Adesk::Int64 marker, const AcGePoint3d &start, const AcGePoint3d &through,
          const AcGePoint3d &end);

// A piece offered only to a pick: neither drawn nor exploded.
Piece pickedOnly(const Piece &piece);

// An ellipse or elliptic arc (angles from the major axis about the normal);
// nothing for a ratio outside (0, 1] or axes that do not span one.
Piece ellipse(Adesk::Int64 marker, const AcGePoint3d &centre, const AcGeVector3d &normal,
              const AcGeVector3d &majorAxis, double ratio, double startAngle, double endAngle);
// The same through the filled-shapes semi-ellipse routine, under its marker.
Piece semiEllipse(const AcGePoint3d &centre, const AcGeVector3d &normal,
                  const AcGeVector3d &majorAxis, double ratio, double startAngle, double endAngle);

// Centre-line pieces: drawn with the look, exploded with it (linetype
// included), picked without it.
Piece centreLine(const CentreLineLook &look, Adesk::Int64 marker, const AcGePoint3d &from,
                 const AcGePoint3d &to);
// The one centre line of a view, listed and delivered under marker 50.
void deliverCentreLine(EntityOutput &out, const CentreLineLook &look, const AcGePoint3d &from,
                       const AcGePoint3d &to);
Piece centreArc(const CentreLineLook &look, Adesk::Int64 marker, const AcGePoint3d &start,
                const AcGePoint3d &through, const AcGePoint3d &end);

// How the 3D centre line's exploded lines take the look.
enum class CentreLine3DLinetype { Without, With };

// The 3D centre line through the points, listed and delivered under marker
// 20: drawn as one polyline through `shown`, picked as a line (two points)
// or an open simple 3D polyline through them, exploded as one line per
// segment of `exploded` (the shown points when it is empty) in the look's
// layer and colour, and its linetype when asked. Nothing for fewer than two
// points or points that are no numbers.
void centreLine3D(EntityOutput &out, const AcGePoint3dArray &shown, const CentreLineLook &look,
                  CentreLine3DLinetype linetype,
                  const AcGePoint3dArray &exploded = AcGePoint3dArray());

} // namespace velmora
