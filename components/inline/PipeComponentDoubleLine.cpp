// The pipe's double-line drawing and its 3D centre line, each written once
// against the entity output.
#include "components/inline/PipeComponent.h"

#include "components/inline/InlineShapes.h"
#include "data/CentreLineStyle.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using velmora::drawSegment;
using velmora::EntityOutput;

// These ids identify the outline pieces to the entity output. The end outlines are given 100 and
// 200 instead, so the two groups stay apart.
enum Marker {
  kOutlineA = 1,
  kOutlineB = 2,
  kStartCross = 4,
  kEndCross = 5,
  kOuterArc = 6,
  kInnerArc = 7,
};

} // namespace

// Codes 201 and 202 follow the stored curve and ignore the view frame; the other codes are drawn
// from the connection points.
void PipeComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  if (code == 201 || code == 202)
    drawCurveDoubleLine(out);
  else
    drawDoubleLine(out, code, frame);
}

// The two offsets of the curve and the curve itself, under no marker of
// their own; explode gives the curve's pieces and then the offsets.
void PipeComponent::drawCurveDoubleLine(EntityOutput &out) {
  if (!hasUsableCenterLine())
    return;
  const double radius = getActualSizeAtPost(0) / 2.0;
  // The offsets are built anew on each call and only inside the draw and explode callbacks, so
  // nothing is computed for an output that runs neither.
  auto offsetsOf = [&] {
    std::vector<std::unique_ptr<AcDbEntity>> offsets;
    // The sign picks the side of the curve, so the two passes give the two walls, each half the
    // size at connection 0 away from the centre.
    for (double distance : {radius, -radius}) {
      AcArray<void *> made;
      const bool offset = centerLine->getOffsetCurves(distance, made) == Acad::eOk;
      for (int i = 0; i < made.length(); ++i) {
        // Each returned curve gets an owner before the result is tested, so whatever a failed call
        // left in the array is freed and not drawn. One side can fail while the other still
        // appears.
        std::unique_ptr<AcDbEntity> curve(static_cast<AcDbEntity *>(made[i]));
        if (offset)
          offsets.push_back(std::move(curve));
      }
    }
    return offsets;
  };
  out.pieceCollectAs(
      EntityOutput::kUnmarked,
      [&](AcGiWorldDraw &wd) {
        // The outline takes the caller's traits, the centre line its own.
        for (const std::unique_ptr<AcDbEntity> &offset : offsetsOf())
          offset->worldDraw(&wd);
        centerLine->setLayer(centerLayer, true);
        velmora::setCentreLineTraits(wd, *this);
        centerLine->worldDraw(&wd);
      },
      [&](EntityOutput &o) {
        AcArray<void *> pieces;
        centerLine->explode(pieces);
        for (int i = 0; i < pieces.length(); ++i)
          o.append(static_cast<AcDbEntity *>(pieces[i]));
        // Releasing the pointer hands the curve to the output; keeping it in the vector as well
        // would delete it twice.
        for (std::unique_ptr<AcDbEntity> &offset : offsetsOf())
          o.append(offset.release());
      },
      []() -> AcDbEntity * { return nullptr; });
}

// The order is walls, end outlines, bent tube, centre line. After each piece done() is asked, so
// an output that has what it wants stops the rest from being built.
void PipeComponent::drawDoubleLine(EntityOutput &out, int code, const velmora::ViewFrame &frame) {
  const AcGePoint3d p0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d p1 = getEndTypeConnectionPoint(1);
  // The outer diameter of connection 0 at both ends.
  const AcGeVector3d half = frame.across * (getActualSizeAtPost(0) / 2.0);
  if (frame.inPlane()) {
    if (velmora::isOneOf(code, {1, 26, 125}) || (code == 208 && tubingType == kStraightTube)) {
      // Both walls are noted before either is drawn, so the output hears of the second even when
      // it is done after the first.
      out.note(kOutlineA);
      out.note(kOutlineB);
      out.line(kOutlineA, p0 + half, p1 + half);
      if (out.done())
        return;
      out.line(kOutlineB, p0 - half, p1 - half);
      if (out.done())
        return;
    }
    // Code 26 and straight tubes of code 208 get the two walls but no end outlines.
    if (code == 1 || code == 125) {
      drawEndTypeOutlines(out, frame.normal);
      if (out.done())
        return;
    }
    if (code == 208 && tubingType == kBentTube) {
      drawBentTubeOutline(out);
      if (out.done())
        return;
    }
  }
  // A bent tube has its centre line drawn as an arc in drawBentTubeOutline, so a straight line
  // between its ends must not be added here.
  if (!turnCenterLine || tubingType == kBentTube)
    return;
  // The centre line runs between the drawing start and the end point, not between the connection
  // points used for the walls.
  const AcGePoint3d start = StartPointToDraw;
  const AcGePoint3d end = getEndPoint();
  out.note(velmora::kMarkerCentreLine);
  out.pieceCollectAs(
      velmora::kMarkerCentreLine,
      [&](AcGiWorldDraw &wd) {
        velmora::setCentreLineTraits(wd, *this);
        drawSegment(wd, start, end);
      },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(start, end);
        velmora::giveCentreLineLook(*line, *this, true);
        o.append(line);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(start, end); });
}

// Builds the bend from its two cross lines: their ends give the angle and radius, then the centre,
// then a middle point for each arc. The a points share one arc and the b points the other.
void PipeComponent::drawBentTubeOutline(EntityOutput &out) {
  const double diameter = getMainSizeOD();
  const double angle = getTubingElbowAngle();
  const AcGeVector3d side = getVside();
  const AcGePoint3d start = StartPointToDraw;
  const AcGePoint3d end = getEndPoint();
  // This copy is not const because rotateBy turns it in place; after the next statement it no
  // longer holds the direction at the start.
  AcGeVector3d across = direction.crossProduct(normal);
  const AcGeVector3d towardEnd = across.rotateBy(-turnLeft * angle, normal) * -double(turnLeft);
  const AcGePoint3d q0a = start - side * (diameter / 2.0);
  const AcGePoint3d q0b = start + side * (diameter / 2.0);
  const AcGePoint3d q1a = end + towardEnd * (diameter / 2.0);
  const AcGePoint3d q1b = end - towardEnd * (diameter / 2.0);
  // Both cross lines point along a radius of the bend, so the angle between them is the angle the
  // bend turns through.
  const double alpha = (q1b - q1a).angleTo(q0b - q0a);
  // A chord is 2R sin(alpha / 2), solved here for R. With the a points 141.42 apart and alpha at
  // 90 degrees, 70.71 / 0.7071 gives 100. At alpha 0 the division has no finite result, so the
  // test below must precede any use of the radius.
  const double radius = (q1a.distanceTo(q0a) / 2.0) / std::sin(alpha / 2.0);
  // A bend of no angle has no arcs to draw.
  if (!(alpha > velmora::kCalcEpsilon) || !std::isfinite(radius))
    return;
  // The centre lies from q0a along side, and q0b lies a diameter along the same way. With radius
  // 100 and diameter 20 the b arc therefore has radius 80.
  const AcGePoint3d centre = q0a + side * radius;
  // The sign follows turnLeft, so the middle points fall between start and end: for turnLeft -1
  // and a 90 degree bend the vectors turn by +45 degrees about the normal.
  const double halfTurn = -turnLeft * alpha / 2.0;
  AcGeVector3d toOuter = q0a - centre;
  AcGeVector3d toInner = q0b - centre;
  const AcGePoint3d ma = centre + toOuter.rotateBy(halfTurn, normal);
  const AcGePoint3d mb = centre + toInner.rotateBy(halfTurn, normal);

  // The markers are noted only after the degenerate bend has returned, so no id is announced for a
  // piece that cannot be drawn.
  for (int marker : {kStartCross, kEndCross, kOuterArc, kInnerArc})
    out.note(marker);
  auto crossLine = [&](int marker, const AcGePoint3d &a, const AcGePoint3d &b) {
    out.pieceCollectAs(
        marker, [&](AcGiWorldDraw &wd) { drawSegment(wd, a, b); },
        [&](EntityOutput &o) { o.append(new AcDbLine(a, b)); },
        [&] {
          return velmora::simplePolylineThrough({a, b});
        });
  };
  crossLine(kStartCross, q0a, q0b);
  if (out.done())
    return;
  crossLine(kEndCross, q1a, q1b);
  if (out.done())
    return;
  out.arc(kOuterArc, q0a, ma, q1a);
  if (out.done())
    return;
  out.arc(kInnerArc, q0b, mb, q1b);
  if (out.done() || !turnCenterLine)
    return;
  // Two ends do not fix an arc, so a point on the bend between them is needed; the drawn, exploded
  // and single-entity forms below share it and so agree.
  const AcGePoint3d middle = midPointTubingElbow();
  out.note(velmora::kMarkerCentreLine);
  out.pieceCollectAs(
      velmora::kMarkerCentreLine,
      [&](AcGiWorldDraw &wd) {
        velmora::setCentreLineTraits(wd, *this, velmora::CentreTraitsOrder::ColourLayerLinetype);
        wd.geometry().circularArc(start, middle, end);
      },
      [&](EntityOutput &o) {
        AcDbEntity *arc = Create3DSolidFunction::createArcFrom3Points(start, middle, end);
        if (arc != nullptr)
          velmora::giveCentreLineLook(*arc, *this, true);
        o.append(arc);
      },
      [&]() -> AcDbEntity * {
        return Create3DSolidFunction::createArcFrom3Points(start, middle, end);
      });
}

// Each end is drawn with its own data block and outward vector. The marker argument is 100 for
// connection 0 and 200 for connection 1, which keeps pieces of the two ends distinct.
void PipeComponent::drawEndTypeOutlines(EntityOutput &out, const AcGeVector3d &planeNormal) {
  for (int connection : {0, 1}) {
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    const AcGeVector3d outward = connection == 0 ? getStartVector() : getEndVector();
    drawEndType2DMode(out, getEndTypeConnectionPoint(connection), outward, planeNormal, block,
                      100 * (connection + 1), connection);
    if (out.done())
      return;
  }
}

// ---- the 3D centre line -------------------------------------------------------------

bool PipeComponent::centreLine3DGeometry(EntityOutput &out) const {
  // The result is true even when drawCentreLine3D returns without drawing, so it does not tell
  // whether there was a centre line.
  bool fallback = false;
  drawCentreLine3D(out, getProgramCodeByCompTypeAndEndType(fallback));
  return true;
}

void PipeComponent::drawCentreLine3D(EntityOutput &out, int code) const {
  // The end point is a virtual query of its own; it does not change the pipe.
  auto *self = const_cast<PipeComponent *>(this);
  const AcGePoint3d start = StartPointToDraw;
  const bool tube = code == 208;
  // These two returns come before the marker is noted: a tube of code 208 that is neither straight
  // nor bent, or a curve code without a usable curve, leaves no trace in the output.
  if (tube && tubingType != kStraightTube && tubingType != kBentTube)
    return;
  if ((code == 201 || code == 202) && !hasUsableCenterLine())
    return;
  out.note(velmora::kMarkerCentreLine3D);
  if (code == 201 || code == 202) {
    const AcDbCurve *curve = centerLine;
    out.pieceCollectAs(
        velmora::kMarkerCentreLine3D,
        [&](AcGiWorldDraw &wd) {
          const AcDbPolyline *polyline = AcDbPolyline::cast(curve);
          // Curves other than a lightweight polyline draw themselves; a polyline is drawn span by
          // span as plain segments and arcs.
          if (polyline == nullptr) {
            const_cast<AcDbCurve *>(curve)->worldDraw(&wd);
            return;
          }
          for (unsigned int i = 0; i + 1 < polyline->numVerts(); ++i) {
            // Spans that are neither line nor arc, such as one between coincident vertices, are
            // passed over.
            if (polyline->segType(i) == AcDbPolyline::kLine) {
              AcGePoint3d a;
              AcGePoint3d b;
              polyline->getPointAt(i, a);
              polyline->getPointAt(i + 1, b);
              drawSegment(wd, a, b);
            } else if (polyline->segType(i) == AcDbPolyline::kArc) {
              AcGeCircArc3d arc;
              polyline->getArcSegAt(i, arc);
              const AcGePoint3d s = arc.startPoint();
              const AcGePoint3d e = arc.endPoint();
              // The mean of the two end parameters gives a point inside the arc: for 0 and pi/2 it
              // is pi/4, the middle of the quarter turn. The three-point arc call needs it to
              // choose the right side of the chord.
              const double middle = (arc.paramOf(s) + arc.paramOf(e)) / 2.0;
              wd.geometry().circularArc(s, arc.evalPoint(middle), e);
            }
          }
        },
        [&](EntityOutput &o) {
          AcArray<void *> pieces;
          curve->explode(pieces);
          for (int i = 0; i < pieces.length(); ++i)
            o.append(static_cast<AcDbEntity *>(pieces[i]));
        },
        [&]() -> AcDbEntity * {
          // The caller receives a new entity and not the pipe's own curve, which must stay with
          // the pipe. A copy that is no entity is deleted, as nobody else would hold it.
          AcRxObject *copy = curve->clone();
          AcDbEntity *asEntity = AcDbEntity::cast(copy);
          if (asEntity == nullptr)
            delete copy;
          return asEntity;
        });
    return;
  }
  // Asked for only after the curve codes have returned, since those take their geometry from the
  // stored curve.
  const AcGePoint3d end = self->getEndPoint();
  if (tube && tubingType == kBentTube) {
    const AcGePoint3d middle = midPointTubingElbow();
    out.pieceCollectAs(
        velmora::kMarkerCentreLine3D,
        [&](AcGiWorldDraw &wd) { wd.geometry().circularArc(start, middle, end); },
        [&](EntityOutput &o) {
          AcDbEntity *arc = Create3DSolidFunction::createArcFrom3Points(start, middle, end);
          // The arc function can give null, so the look is applied only to an arc that was made.
          if (arc != nullptr)
            velmora::giveCentreLineLook(*arc, *this, false);
          o.append(arc);
        },
        [&]() -> AcDbEntity * {
          return Create3DSolidFunction::createArcFrom3Points(start, middle, end);
        });
    return;
  }
  // What remains, straight tubes included, has a straight axis from the drawing start to the end
  // point.
  out.pieceCollectAs(
      velmora::kMarkerCentreLine3D, [&](AcGiWorldDraw &wd) { drawSegment(wd, start, end); },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(start, end);
        velmora::giveCentreLineLook(*line, *this, false);
        o.append(line);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(start, end); });
}
