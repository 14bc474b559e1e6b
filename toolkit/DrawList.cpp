/*
 * Turns shapes into callables that keep their own copies of the geometry and do nothing until they
 * are run on an EntityOutput. A caller lists the markers, builds the pieces and passes them to
 * deliver, which runs them in the order that suits drawing, picking or exploding. Pieces with
 * differing forms give the output separate callbacks: one draws, one appends the exploded entities
 * and one makes the entity for a pick. Geometry is checked when a piece runs, not when it is
 * built, so a bad shape simply yields nothing.
 */
#include "toolkit/DrawList.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/CurveTools.h"
#include "toolkit/FilledShapes.h"
#include "toolkit/GeometryChecks.h"

#include <memory>

namespace velmora {

AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray array;
  for (const AcGePoint3d &p : points)
    array.append(p);
  return array;
}

void noteAll(EntityOutput &out, std::initializer_list<Adesk::Int64> markers) {
  for (Adesk::Int64 marker : markers)
    out.note(marker);
}

// collectOrder is not checked, so each index must lie within pieces. A piece it leaves out is not
// exploded, and one named twice is exploded twice.
void deliver(EntityOutput &out, const std::vector<Piece> &pieces,
             const std::vector<int> &collectOrder) {
  // The separate order counts only while exploding. With {2, 0, 1} the third piece comes first
  // then, while drawing and picking still go 0, 1, 2.
  if (out.collecting() && !collectOrder.empty()) {
    for (int index : collectOrder)
      if (const Piece &piece = pieces[static_cast<size_t>(index)])
        piece(out);
    return;
  }
  for (const Piece &piece : pieces) {
    if (!piece)
      continue;
    piece(out);
    // Asked after each piece, so that a pick already answered does not run the ones behind it.
    if (out.done())
      return;
  }
}

Piece chain(Adesk::Int64 marker, std::initializer_list<AcGePoint3d> points) {
  // The points are copied into an array the callable owns, because the storage behind an
  // initializer list does not outlive the call that built it.
  return [marker, through = pointsOf(points)](EntityOutput &out) {
    out.lineChain(marker, through);
  };
}

Piece circle(Adesk::Int64 marker, const AcGePoint3d &centre, double radius,
             const AcGeVector3d &normal, const CircleQuirks &quirks) {
  return [=](EntityOutput &out) {
    // With radius 5, an explodedRadius of 0 explodes to 5 and one of 4.5 to 4.5; drawing and
    // picking use 5 in both cases.
    const double exploded = quirks.explodedRadius > 0.0 ? quirks.explodedRadius : radius;
    // Both radii must pass whatever the mode, so a bad exploded radius also keeps the circle from
    // being drawn.
    if (!isExtent(radius) || !isExtent(exploded) || !isFinite(centre) || !isFinite(normal) ||
        normal.isZeroLength())
      return;
    // The callbacks refer to locals of this call, exploded among them, so they may run only before
    // pieceCollectAs returns.
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          if (quirks.fillNeverBefore)
            wd.subEntityTraits().setFillType(kAcGiFillNever);
          wd.geometry().circle(centre, radius, normal);
          // Set after the circle, so it does not touch the circle itself but what is drawn next
          // under these traits.
          if (quirks.fillAlwaysAfter)
            wd.subEntityTraits().setFillType(kAcGiFillAlways);
        },
        [&](EntityOutput &o) { o.append(new AcDbCircle(centre, normal, exploded)); },
        [&]() -> AcDbEntity * { return new AcDbCircle(centre, normal, radius); });
  };
}

Piece arc(Adesk::Int64 marker, const AcGePoint3d &start, const AcGePoint3d &through,
          const AcGePoint3d &end) {
  return [=](EntityOutput &out) { out.arc(marker, start, through, end); };
}

// The wrapped piece must not be empty: the wrapper itself is a full callable, so deliver's
// skipping of empty pieces does not reach inside it.
Piece pickedOnly(const Piece &piece) {
  return [piece](EntityOutput &out) {
    if (out.picking())
      piece(out);
  };
}

Piece ellipse(Adesk::Int64 marker, const AcGePoint3d &centre, const AcGeVector3d &normal,
              const AcGeVector3d &majorAxis, double ratio, double startAngle, double endAngle) {
  return [=](EntityOutput &out) {
    if (!isFinite(centre) || !isFinite(normal) || !isFinite(majorAxis))
      return;
    auto made =
        std::make_unique<AcDbEllipse>(centre, normal, majorAxis, ratio, startAngle, endAngle);
    // A null ellipse is one whose data spans none; the unique pointer then frees it, and otherwise
    // the output takes it over.
    if (!made->isNull())
      out.entity(marker, made.release());
  };
}

Piece semiEllipse(const AcGePoint3d &centre, const AcGeVector3d &normal,
                  const AcGeVector3d &majorAxis, double ratio, double startAngle, double endAngle) {
  return [=](EntityOutput &out) {
    if (!isFinite(centre) || !isFinite(normal) || !isFinite(majorAxis))
      return;
    FilledShapes::createSemiEllipse(out, kSemiEllipseMarker, centre, normal, majorAxis, ratio,
                                    startAngle, endAngle, AcDbObjectId::kNull);
  };
}

Piece centreLine(const CentreLineLook &look, Adesk::Int64 marker, const AcGePoint3d &from,
                 const AcGePoint3d &to) {
  return [look, marker, from, to](EntityOutput &out) {
    if (!isFinite(from) || !isFinite(to))
      return;
    // Only the exploded line is given the look, with the linetype asked for by the last argument;
    // the line made for a pick serves for its geometry alone.
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          setCentreLineTraits(wd, look);
          const AcGePoint3d points[2] = {from, to};
          return wd.geometry().polyline(2, points);
        },
        [&](EntityOutput &o) {
          auto *line = new AcDbLine(from, to);
          giveCentreLineLook(*line, look, true);
          o.append(line);
        },
        [&]() -> AcDbEntity * { return new AcDbLine(from, to); });
  };
}

void deliverCentreLine(EntityOutput &out, const CentreLineLook &look, const AcGePoint3d &from,
                       const AcGePoint3d &to) {
  out.note(kMarkerCentreLine);
  // The piece is built and run at once, after its marker has been listed.
  centreLine(look, kMarkerCentreLine, from, to)(out);
}

Piece centreArc(const CentreLineLook &look, Adesk::Int64 marker, const AcGePoint3d &start,
                const AcGePoint3d &through, const AcGePoint3d &end) {
  return [look, marker, start, through, end](EntityOutput &out) {
    // Made before anything is offered, to learn whether the three points span an arc at all. The
    // same arc then serves as the exploded or picked entity.
    std::unique_ptr<AcDbArc> probe(CurveTools::createArcFrom3Points(start, through, end));
    if (!probe)
      return;
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          setCentreLineTraits(wd, look);
          return wd.geometry().circularArc(start, through, end);
        },
        [&](EntityOutput &o) {
          giveCentreLineLook(*probe, look, true);
          // Releasing empties probe, so in one delivery only one of the append and pick callbacks
          // may run, and only once.
          o.append(probe.release());
        },
        [&]() -> AcDbEntity * { return probe.release(); });
  };
}

void centreLine3D(EntityOutput &out, const AcGePoint3dArray &shown, const CentreLineLook &look,
                  CentreLine3DLinetype linetype, const AcGePoint3dArray &exploded) {
  const AcGePoint3dArray &lines = exploded.isEmpty() ? shown : exploded;
  // Both point lists are checked before the marker is noted, so a rejected centre line does not
  // list one.
  if (shown.length() < 2 || lines.length() < 2)
    return;
  for (const AcGePoint3dArray *points : {&shown, &lines})
    for (int i = 0; i < points->length(); ++i)
      if (!isFinite((*points)[i]))
        return;
  out.note(kMarkerCentreLine3D);
  out.pieceCollectAs(
      kMarkerCentreLine3D,
      [&](AcGiWorldDraw &wd) {
        return wd.geometry().polyline(static_cast<Adesk::UInt32>(shown.length()),
                                      shown.asArrayPtr());
      },
      [&](EntityOutput &o) {
        // Each neighbouring pair makes a line, so three points give two; the bound i + 1 keeps the
        // last point from starting one.
        for (int i = 0; i + 1 < lines.length(); ++i) {
          auto *line = new AcDbLine(lines[i], lines[i + 1]);
          giveCentreLineLook(*line, look, linetype == CentreLine3DLinetype::With);
          o.append(line);
        }
      },
      [&]() -> AcDbEntity * {
        // Two points make a plain line, and the polyline is kept for three or more.
        if (shown.length() == 2)
          return new AcDbLine(shown[0], shown[1]);
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, shown, Adesk::kFalse);
      });
}

} // namespace velmora
