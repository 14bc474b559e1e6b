/*
 * Draws a restraint's symbol and answers its sizes, grip and connection points. The symbol is laid
 * out in a plane made from the start point, direction, side vector and normal; subProgramCode then
 * selects the arrowheads, lines, boxes and dots sent to the output. Arrowheads, straight lines and
 * dots have separate callbacks for drawing and exploding, so a change to one needs its match in
 * the other. Entry 2 of the geometry data is the main length, read for the connection points and
 * written when the restraint is placed from points.
 */
#include "supports/RestrainComponent.h"

#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/SolidPrimitives.h"
#include "toolkit/WideArcs.h"

#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeEllipArc2d.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

#include <memory>
#include <vector>

namespace {

using velmora::EntityOutput;

// The values are compared with subProgramCode, so they must not be renumbered.
enum RestraintSymbol : int {
  kArrowSymbol = 1,
  kTriangleSymbol = 2,
  kSpringSymbol = 3,
  kDoubleArrowSymbol = 4,
  kBoxSymbol = 5,
  kTwoLineSymbol = 6,
};

// Where the symbol's pieces lie: x along the pipe, y across it, both
// absolute, in the plane of direction and side vector through the start.
struct SymbolPlane {
  AcGePoint3d start;
  AcGeVector3d along, side, up;
  double length = 0.0; // L
  double cross = 0.0;  // Z
  // x and y are true distances only while along and side are unit vectors.
  AcGePoint3d at(double x, double y) const { return start + along * x + side * y; }
  AcGePoint3d end() const { return at(length, 0.0); }
};

// An end dot's size: the semi-axes along the pipe and across it. A dot has
// a size only when both L and Z are above the smallest length.
struct DotSize {
  bool sized = false;
  bool majorAlong = true;
  double alongRadius = 0.0, acrossRadius = 0.0;
};

// Testing the smaller of L and Z is enough, as the other is at least as large. L = 64 and Z = 32
// give radii of 2 and 1 with the major axis along the pipe; equal sizes also go along it.
DotSize dotSizeOf(const SymbolPlane &p) {
  DotSize d;
  const double eps = Create3DSolidFunction::_CALC_EPSILON;
  if (p.length >= p.cross && p.cross > eps) {
    d.sized = true;
    d.majorAlong = true;
  } else if (p.cross > p.length && p.length > eps) {
    d.sized = true;
    d.majorAlong = false;
  }
  d.alongRadius = p.length / 32.0;
  d.acrossRadius = p.cross / 32.0;
  return d;
}

class RestraintSymbolBuilder {
public:
  RestraintSymbolBuilder(const RestrainComponent &data, const SymbolPlane &plane)
      : data(data), p(plane), dot(dotSizeOf(plane)) {}

  std::unique_ptr<AcDbEllipse> outline(const AcGePoint3d &centre) const {
    if (!dot.sized)
      return nullptr;
    // An ellipse takes its major axis and a ratio of at most 1, so the longer side has to supply
    // the axis. For L = 64 and Z = 32 the ratio is 32 / 64 = 0.5.
    if (dot.majorAlong)
      return std::make_unique<AcDbEllipse>(centre, p.up, p.along * dot.alongRadius,
                                           p.cross / p.length, 0.0,
                                           2.0 * Create3DSolidFunction::_PI);
    return std::make_unique<AcDbEllipse>(centre, p.up, p.side * dot.acrossRadius,
                                         p.length / p.cross, 0.0,
                                         2.0 * Create3DSolidFunction::_PI);
  }

  // The hatch is built flat around the origin and moved to the centre as the last step, because
  // its loop is given in plane coordinates. It returns null when the dot has no size or a step
  // fails.
  std::unique_ptr<AcDbHatch> fill(const AcGePoint3d &centre, const AcDbObjectId &layer) const {
    if (!dot.sized)
      return nullptr;
    std::unique_ptr<AcDbHatch> hatch(
        WideArcs::createHatch(L"SOLID", AcGeVector3d::kZAxis, 0.5, layer));
    if (!hatch)
      return nullptr;
    hatch->setDatabaseDefaults();
    hatch->setAssociative(true);
    hatch->setOriginPoint(AcGePoint2d(0.0, 0.0));
    const AcGeEllipArc2d edge =
        dot.majorAlong ? AcGeEllipArc2d(AcGePoint2d(0.0, 0.0), AcGeVector2d(1.0, 0.0),
                                        AcGeVector2d(0.0, 1.0), dot.alongRadius, dot.acrossRadius)
                       : AcGeEllipArc2d(AcGePoint2d(0.0, 0.0), AcGeVector2d(0.0, 1.0),
                                        AcGeVector2d(1.0, 0.0), dot.acrossRadius, dot.alongRadius);
    AcGeVoidPointerArray edges;
    // The list holds a bare pointer to the local edge, so edge must stay in scope until appendLoop
    // has returned.
    edges.append(const_cast<AcGeEllipArc2d *>(&edge));
    AcGeIntArray types;
    types.append(AcDbHatch::kEllArc);
    if (hatch->appendLoop(AcDbHatch::kDefault, edges, types) != Acad::eOk)
      return nullptr;
    // Needs the loop, as the fill is worked out from its boundary.
    hatch->evaluateHatch(false);
    if (hatch->transformBy(data.getTransMatrix(0, centre)) != Acad::eOk)
      return nullptr;
    return hatch;
  }

  // Explode only: the fills of the dots at the points, in order.
  void collectFills(EntityOutput &out, std::vector<AcGePoint3d> at) const {
    // The drawing callback is empty and the last one gives null, so these dots show up only in an
    // explode.
    out.pieceCollectAs(
        EntityOutput::kUnmarked, [](AcGiWorldDraw &) {},
        [&](EntityOutput &o) {
          // Release passes the entity over to the output; a dot with no size passes null.
          for (const AcGePoint3d &c : at)
            o.append(fill(c, AcDbObjectId::kNull).release());
        },
        [] { return nullptr; });
  }
  // Explode only: the outlines of the dots at the points, in order.
  void collectOutlines(EntityOutput &out, std::vector<AcGePoint3d> at) const {
    out.pieceCollectAs(
        EntityOutput::kUnmarked, [](AcGiWorldDraw &) {},
        [&](EntityOutput &o) {
          for (const AcGePoint3d &c : at)
            o.append(outline(c).release());
        },
        [] { return nullptr; });
  }
  // Draw only, under the marker in force: every outline, then every fill.
  void drawDots(EntityOutput &out, std::vector<AcGePoint3d> at) const {
    out.pieceCollectAs(
        EntityOutput::kUnmarked,
        [&](AcGiWorldDraw &wd) {
          // All outlines go before all fills, so a fill is drawn after the outlines of every dot.
          for (const AcGePoint3d &c : at)
            if (auto e = outline(c))
              e->worldDraw(&wd);
          // Here the fill takes the layer in force for the drawing, while the exploded one gets a
          // null layer.
          for (const AcGePoint3d &c : at)
            if (auto h = fill(c, wd.subEntityTraits().layerId()))
              h->worldDraw(&wd);
        },
        [](EntityOutput &) {}, [] { return nullptr; });
  }

  // The arrowhead with its tip at tip, pointing back at the start; a filled
  // triangle drawn in the symbol plane, a tapering polyline in the view
  // frame otherwise. `extra` runs after it when exploding.
  template <class Extra>
  void arrowhead(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &tip,
                 Extra &&extra) const {
    // Both forms of the head share these sizes: half to each side equals the polyline's end width
    // of Z / 32. With L = 60 and Z = 64 the head is about 10 long and 2 wide at its base.
    const double length = 0.1667 * p.length;
    const double half = p.cross / 64.0;
    auto make = [&]() -> AcDbEntity * {
      auto head = std::make_unique<AcDbPolyline>();
      // The width grows from zero at the tip to its full size at the next vertex, which makes the
      // triangle.
      head->addVertexAt(0, AcGePoint2d(0.0, 0.0), 0.0, 0.0, p.cross / 32.0);
      head->addVertexAt(1, AcGePoint2d(length, 0.0), 0.0, -1.0, -1.0);
      if (head->transformBy(data.getTransMatrix(0, tip)) != Acad::eOk)
        return nullptr;
      return head.release();
    };
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          const AcGePoint3d corners[3] = {tip, tip + p.along * length + p.side * half,
                                          tip + p.along * length - p.side * half};
          // Filling is switched on for this polygon alone and off again after it, so that later
          // pieces are not filled.
          wd.subEntityTraits().setFillType(kAcGiFillAlways);
          wd.geometry().polygon(3, corners);
          wd.subEntityTraits().setFillType(kAcGiFillNever);
        },
        [&](EntityOutput &o) {
          // The head goes out before whatever extra adds, which fixes the order of the exploded
          // entities.
          o.append(make());
          extra(o);
        },
        make);
  }

  // A straight piece; `extra` runs after it when exploding.
  template <class Extra>
  void line(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &a, const AcGePoint3d &b,
            Extra &&extra) const {
    auto make = [&]() -> AcDbEntity * { return new AcDbLine(a, b); };
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          const AcGePoint3d ends[2] = {a, b};
          wd.geometry().polyline(2, ends);
        },
        [&](EntityOutput &o) {
          o.append(make());
          extra(o);
        },
        make);
  }
  void line(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &a,
            const AcGePoint3d &b) const {
    line(out, marker, a, b, [](EntityOutput &) {});
  }

  // The box across the axis from 0.418 L to 0.701 L, closed.
  AcGePoint3dArray box() const {
    // The first corner is repeated at the end to close the chain. L = 100 and Z = 50 put the
    // corners at 41.8 and 70.1 along the pipe and 6 to each side.
    AcGePoint3dArray corners;
    const double h = 0.12 * p.cross;
    for (const AcGePoint3d &c : {p.at(0.418 * p.length, h), p.at(0.418 * p.length, -h),
                                 p.at(0.701 * p.length, -h), p.at(0.701 * p.length, h),
                                 p.at(0.418 * p.length, h)})
      corners.append(c);
    return corners;
  }

  // Held by reference, so the builder must not outlive the component; the plane is a copy.
  const RestrainComponent &data;
  SymbolPlane p;
  DotSize dot;
};

auto noExtra = [](EntityOutput &) {};

} // namespace

double RestrainComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }
// Reads the same entry as the main size, so both ends always answer one diameter.
double RestrainComponent::getReduceSizeOD() const { return getGeoDataValueAt(0); }
double RestrainComponent::getMainLen() const { return getGeoDataValueAt(2); }
int RestrainComponent::getWeightIndex() const { return 4; }

Acad::ErrorStatus RestrainComponent::getGripPoints(const AcDbObject *entity,
                                                   AcArray<AcDbGripData *> &grips, double, int,
                                                   const AcGeVector3d &viewDirection, int) {
  // The start point is the one grip added, so the far end has none.
  addGripPoint(entity, grips, StartPointToDraw, viewDirection, 0, StartPointToDraw, false);
  return Acad::eOk;
}

void RestrainComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                    AcGePoint3d &p3, AcGePoint3d &p4,
                                                    AcGePoint3d &p5, AcGePoint3d &p6) {
  // Six points come from three places: p1, p4 and p6 are the start, p2 and p5 the far end, and p3
  // lies one unit to the side to fix the rotation.
  p1 = getConnectionPoint(0);
  p4 = p1;
  p6 = p1;
  p2 = p1 + direction * getMainLen();
  p5 = p2;
  p3 = p1 + direction.crossProduct(normal).normal();
}

void RestrainComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                   const AcGePoint3d &, const AcGePoint3d &,
                                                   const AcGePoint3d &, const AcGePoint3d &) {
  placeAlongXdataPoints(p1, p2);
  const double length = p1.distanceTo(p2);
  // Entries 2 and 3 both take the distance between the points. getMainLen reads entry 2, so the
  // length survives a round trip through the points.
  setGeoDataValueAt(2, length);
  setGeoDataValueAt(3, length);
}

void RestrainComponent::symbol(velmora::EntityOutput &out) {
  SymbolPlane p;
  p.start = StartPointToDraw;
  p.along = direction;
  p.side = getVside();
  p.up = normal;
  p.length = getRestrainLen();
  p.cross = getRestrainZ();
  // Any value here that is not finite stops the symbol before a piece is sent out, so there is no
  // partial drawing.
  if (!velmora::isFinite(p.start) || !velmora::isFinite(p.along) || !velmora::isFinite(p.up) ||
      !velmora::isFinite(p.length) || !velmora::isFinite(p.cross))
    return;
  const RestraintSymbolBuilder b(*this, p);
  const double L = p.length;
  const AcGePoint3d S = p.start, E = p.end();
  // The first arrowhead touches the dot at the start; a dot of no size
  // leaves it at the same place along the axis.
  const AcGePoint3d tip1 = p.at(0.03125 * L, 0.0);
  switch (subProgramCode) {
  case kArrowSymbol:
    // Exploding gives head, fills, line, outlines in that order, since the dots ride on the extra
    // callbacks; drawing leaves the dots to drawDots at the end.
    b.arrowhead(out, 1, tip1, [&](EntityOutput &o) { b.collectFills(o, {S, E}); });
    b.line(out, 2, S, E, [&](EntityOutput &o) { b.collectOutlines(o, {S, E}); });
    b.drawDots(out, {S, E});
    break;
  case kTriangleSymbol: {
    // The far side stands across the pipe at the end and is 0.962 L wide, so this symbol scales
    // with L and takes Z only for its dot.
    const AcGePoint3d c1 = p.at(L, -0.481 * L), c2 = p.at(L, 0.481 * L);
    b.collectFills(out, {S});
    b.line(out, 1, S, c1);
    b.line(out, 2, S, c2);
    b.line(out, 3, c1, c2);
    b.drawDots(out, {S});
    const AcGeVector3d u = (c1 - S).normal();
    // Nine strokes run parallel to the side from S to c1. With L = 100 they start 12 apart, from
    // -48.1 to 47.9, and are 19.2 long; their markers 4 to 12 follow on from the three sides.
    for (int k = 0; k <= 8; ++k) {
      const AcGePoint3d from = p.at(L, (-0.481 + 0.12 * k) * L);
      b.line(out, 4 + k, from, from + u * (0.192 * L));
    }
    b.collectOutlines(out, {S});
    break;
  }
  case kSpringSymbol: {
    const double h = 0.1 * p.cross;
    AcGePoint3dArray zig;
    // The zigzag lies inside the box: it runs from 0.494 L to 0.606 L against 0.418 L to 0.701 L,
    // and reaches 0.1 Z to each side against 0.12 Z. Its two ends are on the axis, where the lines
    // below meet it.
    for (const AcGePoint3d &c : {p.at(0.494 * L, 0.0), p.at(0.522 * L, h), p.at(0.522 * L, -h),
                                 p.at(0.578 * L, h), p.at(0.578 * L, -h), p.at(0.606 * L, 0.0)})
      zig.append(c);
    out.lineChain(1, b.box());
    out.lineChain(2, zig);
    b.arrowhead(out, 3, tip1, [&](EntityOutput &o) { b.collectFills(o, {S, E}); });
    b.line(out, 4, S, p.at(0.494 * L, 0.0));
    b.line(out, 5, p.at(0.606 * L, 0.0), E,
           [&](EntityOutput &o) { b.collectOutlines(o, {S, E}); });
    b.drawDots(out, {S, E});
    break;
  }
  case kDoubleArrowSymbol:
    b.arrowhead(out, 1, tip1, noExtra);
    // Moved on by one head length, so the second tip touches the base of the first head. The fills
    // hang on this head, as hanging them on both would explode them twice.
    b.arrowhead(out, 2, tip1 + p.along * (0.1667 * L),
                [&](EntityOutput &o) { b.collectFills(o, {S, E}); });
    b.line(out, 3, S, E, [&](EntityOutput &o) { b.collectOutlines(o, {S, E}); });
    b.drawDots(out, {S, E});
    break;
  case kBoxSymbol:
    out.lineChain(1, b.box());
    b.arrowhead(out, 2, tip1, [&](EntityOutput &o) { b.collectFills(o, {S, E}); });
    // The axis stops at the near side of the box and goes on from the far side, which leaves the
    // inside clear. These fractions must match those in box().
    b.line(out, 3, S, p.at(0.418 * L, 0.0));
    b.line(out, 4, p.at(0.701 * L, 0.0), E,
           [&](EntityOutput &o) { b.collectOutlines(o, {S, E}); });
    b.drawDots(out, {S, E});
    break;
  case kTwoLineSymbol:
    // The lines lie a full Z to each side of the axis, so they are 2 Z apart; this symbol has no
    // heads or dots.
    b.line(out, 1, S - p.side * p.cross, E - p.side * p.cross);
    b.line(out, 2, S + p.side * p.cross, E + p.side * p.cross);
    break;
  // An unknown code draws nothing and reports no error.
  default:
    break;
  }
}
