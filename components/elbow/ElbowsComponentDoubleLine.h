// The pieces of the elbow's double-line views. A view is a list of pieces,
// each a shape under its marker delivered through the entity output: drawn
// and picked in the list's order, exploded in the same order or in one of
// the view's own.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/rx/AdeskTypes.h"
#include "toolkit/EntityOutput.h"

#include <functional>
#include <initializer_list>
#include <vector>

class PipingCompData;

namespace velmora::elbow {

inline constexpr Adesk::Int64 kCentreLineMarker = 50;
// The marker the ellipses of the toolkit's semi-ellipse routine carry (its
// counter, which the views never advance).
inline constexpr Adesk::Int64 kSemiEllipseMarker = 1;

using Piece = std::function<void(EntityOutput &)>;

// Lists the markers (draw and pick).
void noteAll(EntityOutput &out, std::initializer_list<Adesk::Int64> markers);

// Draws or picks the pieces in order, stopping at the one picked; explodes
// them in collectOrder (indexes into pieces), or in order when it is empty.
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
// The same through the toolkit's semi-ellipse routine, under its marker.
Piece semiEllipse(const AcGePoint3d &centre, const AcGeVector3d &normal,
                  const AcGeVector3d &majorAxis, double ratio, double startAngle, double endAngle);

// Centre-line pieces: drawn in the data's centre-line layer, linetype and
// colour, exploded with that look, picked without it.
Piece centreLine(const PipingCompData &data, Adesk::Int64 marker, const AcGePoint3d &from,
                 const AcGePoint3d &to);
// The one centre line of a view, listed and delivered under marker 50.
void deliverCentreLine(EntityOutput &out, const PipingCompData &data, const AcGePoint3d &from,
                       const AcGePoint3d &to);
Piece centreArc(const PipingCompData &data, Adesk::Int64 marker, const AcGePoint3d &start,
                const AcGePoint3d &through, const AcGePoint3d &end);

// The double-line outline of the end type of connection `blockOf` at the
// point along the vector, laid off across vector x side, its markers from
// firstMarker; `connection` names the connection whose size it takes (-1:
// the main size).
Piece endType(const PipingCompData &data, int blockOf, const AcGePoint3d &at,
              const AcGeVector3d &along, const AcGeVector3d &side, Adesk::Int64 firstMarker,
              int connection);

} // namespace velmora::elbow
