// The pipe's single-line drawing: a band of the single-line width between
// its end-type points with the symbols of its end preparations, the curve
// of pipe along a centre line, and a wide arc with weld dots for a bent
// tube.
#include "components/inline/PipeComponent.h"

#include "data/CentreLineStyle.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/EcsFrame.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"

#include <cmath>
#include <memory>

namespace {

using velmora::EntityOutput;

constexpr int kBand = 1;

} // namespace

void PipeComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                       double width) {
  bool fallback = false;
  drawSingleLine(out, getProgramCodeByCompTypeAndEndType(fallback), frame, width);
}

void PipeComponent::drawSingleLine(EntityOutput &out, int code, const velmora::ViewFrame &frame,
                                   double width) {
  if (code == 201 || code == 202) {
    // The curve draws itself with the centre line's look, under no marker
    // of its own; it has no pieces to explode or pick.
    if (hasUsableCenterLine())
      out.pieceCollectAs(
          EntityOutput::kUnmarked,
          [&](AcGiWorldDraw &wd) {
            velmora::setCentreLineTraits(wd, *this);
            centerLine->worldDraw(&wd);
          },
          [](EntityOutput &) {}, []() -> AcDbEntity * { return nullptr; });
    return;
  }
  // Seen along the run the band lies in no plane of its own.
  const AcGeVector3d planeNormal = frame.inPlane() ? frame.normal : AcGeVector3d(0, 0, 0);
  const bool straightPipe = velmora::isOneOf(code, {1, 26, 125});
  if (straightPipe || (code == 208 && tubingType == kStraightTube)) {
    drawBand(out, getEndTypeConnectionPoint(0), getEndTypeConnectionPoint(1), planeNormal, width);
    if (out.done())
      return;
    if ((code == 1 || code == 125) && frame.inPlane())
      drawEndTypeSymbols(out, planeNormal, width);
    return;
  }
  if (code == 208 && tubingType == kBentTube)
    drawBentTubeBand(out, width);
}

void PipeComponent::drawBentTubeBand(EntityOutput &out, double width) {
  const AcGePoint3d start = StartPointToDraw;
  const AcGePoint3d end = getEndPoint();
  const AcGePoint3d middle = midPointTubingElbow();
  out.note(kBand);
  out.pieceCollectAs(
      kBand,
      [&](AcGiWorldDraw &wd) {
        std::unique_ptr<AcDbPolyline> band(wideArc(start, end, width));
        band->worldDraw(&wd);
      },
      [&](EntityOutput &o) {
        o.append(Create3DSolidFunction::createArcFrom3Points(start, middle, end));
      },
      [&]() -> AcDbEntity * { return wideArc(start, end, width); });
  if (out.done())
    return;
  const AcGeVector3d dotNormal = direction.normal().crossProduct(getVside().normal()).normal();
  drawWeldDot(out, start, dotNormal);
  drawWeldDot(out, end, dotNormal);
}

// The band of a bent tube: a two-vertex polyline of constant width whose
// bulge sweeps the bend. It lies in the plane of the bend, so that a bend
// that does not lie flat in the drawing is drawn where it is.
AcDbPolyline *PipeComponent::wideArc(const AcGePoint3d &start, const AcGePoint3d &end,
                                     double width) const {
  const velmora::EcsFrame frame(normal.normal());
  const AcGePoint3d from = frame.toEcs(start);
  const AcGePoint3d to = frame.toEcs(end);
  // The arc turns by -(angle x turn side) about the normal.
  const double bulge = std::tan(-getTubingElbowAngle() * turnLeft / 4.0);
  auto *band = new AcDbPolyline();
  band->setNormal(frame.normal);
  band->setElevation(from.z);
  band->setConstantWidth(width);
  band->addVertexAt(0, AcGePoint2d(from.x, from.y), std::isfinite(bulge) ? bulge : 0.0);
  band->addVertexAt(1, AcGePoint2d(to.x, to.y), 0.0);
  band->setConstantWidth(width);
  return band;
}

void PipeComponent::drawBand(EntityOutput &out, const AcGePoint3d &from, const AcGePoint3d &to,
                             const AcGeVector3d &planeNormal, double width) {
  Create3DSolidFunction::createfillPoly(out, kBand, from, to, planeNormal, width);
}

void PipeComponent::drawWeldDot(EntityOutput &out, const AcGePoint3d &at,
                                const AcGeVector3d &planeNormal) {
  Create3DSolidFunction::createBlockCircle(out, at, weldSize, planeNormal);
}

void PipeComponent::drawEndTypeSymbols(EntityOutput &out, const AcGeVector3d &planeNormal,
                                       double width) {
  const bool outline = getETS() < 100;
  for (int connection : {0, 1}) {
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    const AcGeVector3d outward = connection == 0 ? getStartVector() : getEndVector();
    drawEndTypeSingleMode(out, getEndTypeConnectionPoint(connection), outward, planeNormal, block,
                          width, 100 * (connection + 1), outline, false);
    if (out.done())
      return;
  }
}
