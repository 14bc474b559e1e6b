// The olet's double-line outline: the family's view, then in the plan the
// branch end's end type when the end types are not the family's own. The
// elbow-seated olets' views are here; the straight and stem olets' in
// DoubleLineStraight, the lateral olets' in DoubleLineLateral.
#include "components/branch/OLetsComponentDrawing.h"

#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"

#include <cmath>
#include <memory>

namespace velmora::olet {

// Puts colour, layer and linetype back after the piece has drawn, so pieces delivered after it do
// not inherit its settings. No other trait is restored. Without a world draw there are no traits
// to save and the piece runs as it is.
Piece keepingTraits(Piece piece) {
  return [piece](EntityOutput &out) {
    AcGiWorldDraw *wd = out.worldDraw();
    if (wd == nullptr) {
      piece(out);
      return;
    }
    AcGiSubEntityTraits &traits = wd->subEntityTraits();
    const Adesk::UInt16 colour = traits.color();
    const AcDbObjectId layer = traits.layerId();
    const AcDbObjectId linetype = traits.lineTypeId();
    piece(out);
    traits.setColor(colour);
    traits.setLayer(layer);
    traits.setLineType(linetype);
  };
}

// Sizes the seat for a standard elbow with a bend radius of 1.5 times the header's nominal size.
// Nominal 100 and psa 114.3 give a radius of 150 and an outer wall at 207.15 from the bend centre.
StandardSeat standardSeatOf(const OLetsComponent &olet, const OLetsComponent::Sketch &k) {
  const double radius = 1.5 * olet.getConvertedReduceSize();
  const double outer = k.psa * 0.5 + radius;
  const double base = (k.code == 59 ? 1.33 : 1.15) * k.h;
  // The height of the outer wall above q0, by Pythagoras, at a distance from the bend centre,
  // which lies one radius off the olet's axis on the across side. With radius 150 and outer 207.15
  // the wall on the axis is 142.87 up. The absolute value keeps the root a number when the offset
  // exceeds the outer radius.
  const auto wallAt = [&](double offAxis) {
    return std::sqrt(std::fabs(outer * outer - offAxis * offAxis));
  };
  // The butt-weld olet's top is its branch end; the others' the socket or
  // thread above it.
  const AcGePoint3d top = k.code == 59 ? k.q1 : k.q1 + k.frame.along * k.socket;
  return {base, wallAt(radius), wallAt(base - radius), wallAt(k.h + radius), top};
}

// One shape in three forms: a polyline when drawn, separate lines when exploded, and a single
// entity. The exploded segments are not derived from the points, so both lists must be changed
// together. The polyline is made open; a closed shape repeats its first point at the end.
Piece outline(Adesk::Int64 marker, const std::vector<AcGePoint3d> &points,
              const std::vector<Segment> &exploded) {
  return [=](EntityOutput &out) {
    AcGePoint3dArray through;
    for (const AcGePoint3d &p : points)
      through.append(p);
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          return wd.geometry().polyline(static_cast<Adesk::UInt32>(through.length()),
                                        through.asArrayPtr());
        },
        [&](EntityOutput &o) {
          for (const Segment &s : exploded)
            o.append(new AcDbLine(s.from, s.to));
        },
        [&]() -> AcDbEntity * {
          if (through.length() == 2)
            return new AcDbLine(through[0], through[1]);
          return new AcDb3dPolyline(AcDb::k3dSimplePoly, through, Adesk::kFalse);
        });
  };
}

} // namespace velmora::olet

using namespace velmora::olet;
using velmora::EntityOutput;
using velmora::Piece;

void OLetsComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  if (!frame.isPlan() && !frame.isHorizontal() && !frame.isVertical())
    return;
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  const Family family = familyOf(code);
  if (!hasShape(family))
    return;
  // Made only after hasShape has accepted the family, and shared by whichever view follows.
  const Sketch sketch = sketchOf(*this, code, nonStandard, frame);
  switch (family) {
  case kElbowSeated:
    elbowSeatedDoubleLine(out, sketch);
    break;
  case kStraight:
    straightDoubleLine(out, sketch);
    break;
  case kStem:
    stemDoubleLine(out, sketch);
    break;
  case kLateral:
    lateralDoubleLine(out, sketch);
    break;
  case kNoFamily:
    return;
  }
  // nonStandard means the code was the type's fallback, so the family's own view does not show
  // this end type; it is added in the plan alone.
  if (out.done() || !frame.isPlan() || !nonStandard)
    return;
  AcArray<double> block;
  getEndTypeDataAt(1, block);
  // The branch end takes the first end-type marker base.
  drawEndType2DMode(out, sketch.q1, getEndVector(), frame.normal, block, velmora::kMarkerEndTypes,
                    1);
}

Piece OLetsComponent::oletCentreLine(Adesk::Int64 marker, const AcGePoint3d &from,
                                     const AcGePoint3d &to) const {
  return keepingTraits(velmora::centreLine(getCentreLineLook(), marker, from, to));
}

void OLetsComponent::elbowSeatedDoubleLine(EntityOutput &out, const Sketch &k) {
  const StandardSeat seat = standardSeatOf(*this, k);
  const double base = seat.base, d0 = seat.d0, d1 = seat.d1, d2 = seat.d2;
  const AcGeVector3d &U = k.frame.along, &V = k.frame.across;
  // Code 59 has its top at the branch end itself, so no socket depth is taken off in the side view
  // either.
  const double socket = k.code == 59 ? 0.0 : k.socket;
  const AcGePoint3d P = seat.top;
  const AcGePoint3d Pp = P + V * k.h, Pm = P - V * k.h;
  // Both base corners take the wall height found on the across side, so the base is square to the
  // axis. Q2m has its own height, on the opposite side of the axis.
  const AcGePoint3d Q1 = k.q0 + U * d1;
  const AcGePoint3d Q1p = Q1 + V * base, Q1m = Q1 - V * base;
  const AcGePoint3d Q2m = k.q0 + U * d2 - V * k.h;
  const Piece body =
      outline(1, {Pp, Q1p, Q1m, Pm, Pp}, {{Pp, Q1p}, {Q1p, Q1m}, {Q1m, Pm}, {Pm, Pp}});

  if (k.frame.isPlan()) {
    velmora::noteAll(out, {1, 2, 3});
    velmora::deliver(out, {body, outline(2, {Q1m, Q2m}, {{Q1m, Q2m}}),
                           turnCenterLine ? oletCentreLine(3, k.c0, k.c1) : Piece()});
    return;
  }
  if (k.frame.isVertical()) {
    velmora::noteAll(out, {1, 2, 3});
    const velmora::CircleQuirks unfilled{true, false, 0.0};
    // With the centre line switched off, this view still delivers it wrapped in pickedOnly, where
    // the plan delivers an empty piece.
    const Piece centre = oletCentreLine(3, k.c0, k.c1);
    velmora::deliver(out, {velmora::circle(1, k.q1, k.mainOd * 0.5, k.frame.normal, unfilled),
                           velmora::circle(2, k.q1, k.h, k.frame.normal),
                           turnCenterLine ? centre : velmora::pickedOnly(centre)});
    return;
  }
  // Side on: the outline and, under the same marker after it (so never the
  // one picked), the contour of the elbow's wall round the base.
  const double x2 = d0 - socket;
  const double branch = getConvertedMainSize() * 0.5;
  // Captures locals by reference, so it must run within the deliver call below; the outline pieces
  // hold copies.
  const Piece contour = [&](EntityOutput &o) {
    AcGePoint3dArray local;
    // Local points, x along the olet from q0 and y across it, mirrored about the axis.
    for (const AcGePoint3d &p : {AcGePoint3d(d1, base, 0), AcGePoint3d(x2, branch, 0),
                                 AcGePoint3d(d2, 0, 0), AcGePoint3d(x2, -branch, 0),
                                 AcGePoint3d(d1, -base, 0)})
      local.append(p);
    std::unique_ptr<AcDbEntity> fitted(new AcDb2dPolyline(AcDb::k2dFitCurvePoly, local));
    auto light = std::make_unique<AcDbPolyline>();
    AcDbEntity *from = fitted.get();
    // With kFalse the source polyline stays with fitted, which frees it on both ways out. A failed
    // conversion leaves the contour undrawn.
    if (light->convertFrom(from, Adesk::kFalse) != Acad::eOk)
      return;
    // Maps the local plane onto the view: a point (x, y) lands at q0 + U * x + V * y.
    light->transformBy(AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                                   AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
                                                   k.q0, U, V, k.frame.normal));
    // Releasing the pointer gives the polyline up to the output.
    o.entity(1, light.release());
  };
  // Two numbers cover three pieces, because the contour shares marker 1 with the body.
  velmora::noteAll(out, {1, velmora::kMarkerCentreLine});
  velmora::deliver(out, {body, contour,
                         turnCenterLine ? oletCentreLine(velmora::kMarkerCentreLine, k.c0, k.c1)
                                        : Piece()});
}
