// The joint items' one 2D figure, the same in every draw mode and view: the
// bolt set's label, the gasket's two faces with their hooks and end tick,
// the weld's two legs. It lies in the plane of the direction and the side
// vector through the start point; on a viewport draw it is mirrored across
// the run axis.
#include "components/flange/GasketBoltComponent.h"

#include "platform/db/entities/AcDbText.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/gi/AcGiTextStyle.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/DrawList.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ToolkitConstants.h"
#include "toolkit/UnitFactors.h"
#include "toolkit/ViewFrame.h"
#include "toolkit/ViewportOutput.h"

#include <cmath>
#include <utility>

namespace {

using namespace velmora::joint;
using velmora::arc;
using velmora::chain;
using velmora::deliver;
using velmora::noteAll;

enum Marker : int { kStartFace = 1, kEndFace = 4 };
constexpr int kFirstLeg = 1;

// A piece that lists its marker as it is delivered: a pick that stops at it
// has listed the markers up to its own and none after.
velmora::Piece listedAsDelivered(Adesk::Int64 marker, velmora::Piece piece) {
  return [marker, piece = std::move(piece)](velmora::EntityOutput &o) {
    o.note(marker);
    piece(o);
  };
}

} // namespace

void GasketBoltComponent::singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &,
                                             double) {
  drawFigure(out);
}

void GasketBoltComponent::doubleLineGeometry(velmora::EntityOutput &out,
                                             const velmora::ViewFrame &) {
  drawFigure(out);
}

bool GasketBoltComponent::drawsWhenFinding() const {
  bool fallback = false;
  return getProgramCodeByCompTypeAndEndType(fallback) == kBoltSet;
}

void GasketBoltComponent::drawFigure(velmora::EntityOutput &out) const {
  bool fallback = false;
  drawFigure(out, getProgramCodeByCompTypeAndEndType(fallback), Side::Shown);
}

void GasketBoltComponent::draw(AcGiViewportDraw *viewportDraw, AcDbEntity *&picked,
                               AcArray<Adesk::Int64> &gsMarkers, AcArray<void *> *explodeOut,
                               bool pick, int pickMarker) const {
  AcDbEntity *found = velmora::drawOnViewport(
      viewportDraw, gsMarkers, explodeOut, pick, pickMarker,
      [&](velmora::EntityOutput &out) { drawFigure(out, programCode, Side::Mirrored); });
  if (found)
    picked = found;
}

void GasketBoltComponent::drawFigure(velmora::EntityOutput &out, int code, Side side) const {
  const bool mirrored = side == Side::Mirrored;
  const AcGePoint3d s = StartPointToDraw;
  const double length = getMainLen();
  const AcGePoint3d e = s + direction * length;
  const AcGeVector3d v = mirrored ? -getVside() : getVside();
  const double r = rate();
  if (!velmora::allFinite({s, e}) || !velmora::isFinite(r) || !velmora::isFinite(getMainSizeOD()))
    return;
  const double c = std::cos(velmora::kPi * 0.25), sn = std::sin(velmora::kPi * 0.25);

  if (code == kWeld) {
    const auto leg = [&](Adesk::Int64 marker, const AcGePoint3d &from, const AcGePoint3d &to) {
      return listedAsDelivered(marker, chain(marker, {from, to}));
    };
    deliver(out, {leg(kFirstLeg, s, s + v * r),
                  leg(kFirstLeg + 1, s + v * r,
                      s + v * ((1 + 0.75 * c) * r) - direction * (0.75 * sn * r)),
                  leg(kFirstLeg + 2, e, e + v * r),
                  leg(kFirstLeg + 3, e + v * r,
                      e + v * ((1 + 0.75 * c) * r) + direction * (0.75 * sn * r))});
    return;
  }
  if (code == kGasket) {
    // Next to a coupling the figure fits the pipe, not the gasket's rim;
    // the mirrored figure keeps its hooks as deep as its rim's.
    const double od = getMainSizeOD();
    const double a = NeighborWithCoupling ? 0.5 * od : 0.9 * r;
    const double m = NeighborWithCoupling ? 1.1 * od / 2 : r;
    const double x = NeighborWithCoupling ? 1.2 * od / 2 : 1.1 * r;
    const double b = !NeighborWithCoupling ? 0.1 * r : mirrored ? 0.05 * r : 0.1 * od / 2;
    const auto hook = [&](Adesk::Int64 marker, const AcGePoint3d &at, double across, double away) {
      return arc(marker, at + v * (across * a), at + v * (across * m) + direction * (away * b),
                 at + v * (across * x));
    };
    // The start face's pieces list their markers one by one, the end face's
    // together.
    deliver(out, {listedAsDelivered(kStartFace, chain(kStartFace, {s + v * a, s - v * a})),
                  listedAsDelivered(kStartFace + 1, hook(kStartFace + 1, s, -1.0, -1.0)),
                  listedAsDelivered(kStartFace + 2, hook(kStartFace + 2, s, 1.0, -1.0))});
    if (out.done())
      return;
    if (mirrored)
      noteAll(out, {kEndFace + 2, kEndFace, kEndFace + 1});
    else
      noteAll(out, {kEndFace, kEndFace + 1, kEndFace + 2});
    deliver(out, {chain(kEndFace, {e + v * a, e - v * a}), hook(kEndFace + 1, e, -1.0, 1.0),
                  hook(kEndFace + 2, e, 1.0, 1.0)});
    if (out.done())
      return;
    // Against a coupling the end tick is left out, yet its marker is still
    // listed, so that marker lists do not depend on the neighbour.
    noteAll(out, {velmora::kMarkerCentreLine});
    if (NeighborWithCoupling)
      return;
    deliver(out, {chain(velmora::kMarkerCentreLine, {e + v * (1.1 * r), e + v * (1.2 * r)})});
    return;
  }
  if (code == kBoltSet)
    drawLabel(out, side);
}

// The label under no marker: drawn and exploded, never picked. The
// mirrored figure always makes it the exploded text entity.
void GasketBoltComponent::drawLabel(velmora::EntityOutput &out, Side side) const {
  const double length = getMainLen();
  const double basis = length >= velmora::kCalcEpsilon
                           ? length
                           : mainSize * (systemMeasure == velmora::units::kMeasureMetric
                                             ? velmora::units::kInchToMillimetre
                                             : 1.0);
  const double height = 0.5 * basis;
  const CString label = boltSetLabel.IsEmpty() ? CString(L"B") : boltSetLabel;
  if (!velmora::isFinite(height) || !velmora::allFinite({StartPointToDraw}))
    return;
  const auto textEntity = [&]() {
    auto *text =
        new AcDbText(AcGePoint3d::kOrigin, label.GetString(), AcDbObjectId::kNull, height, 0.0);
    AcGeMatrix3d place;
    place.setCoordSystem(StartPointToDraw, direction, normal.crossProduct(direction).normal(),
                         normal);
    text->transformBy(place);
    return text;
  };
  if (side == Side::Mirrored) {
    out.entity(velmora::EntityOutput::kUnmarked, textEntity());
    return;
  }
  out.pieceCollectAs(
      velmora::EntityOutput::kUnmarked,
      [&](AcGiWorldDraw &wd) {
        AcGiTextStyle style;
        fromAcDbTextStyle(style, L"Standard");
        style.loadStyleRec();
        style.setTextSize(height);
        wd.geometry().text(StartPointToDraw, normal, direction, label.GetString(), -1,
                           Adesk::kFalse, style);
      },
      [&](velmora::EntityOutput &o) { o.append(textEntity()); },
      []() -> AcDbEntity * { return nullptr; });
}
