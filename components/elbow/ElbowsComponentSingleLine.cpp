// The single line ("ISO") of an elbow: the view routine chosen by view and
// program code, with the end-type symbols, bands and weld dots the plan
// view adds around it.
#include "components/elbow/ElbowsComponent.h"

#include "data/ComponentKinds.h"
#include "data/EndTypeCodes.h"
#include "data/ProgramCodeSets.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

using velmora::EntityOutput;

namespace {

// The bands of end-type elbows carry the marker counter's first value.
constexpr Adesk::Int64 kEndTypeBandMarker = 1;

// A bend takes the same branches as an elbow with plain ends, weld dots included.
bool isPlainSingleLine(int code) {
  return velmora::codes::isPlainEndElbow(code) || code == velmora::codes::kBendCode;
}

} // namespace

void ElbowsComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                         double width) {
  drawSingleLine(out, frame, width);
}

void ElbowsComponent::weldDot(EntityOutput &out, const AcGePoint3d &at,
                              const AcGeVector3d &dotNormal) const {
  Create3DSolidFunction::createBlockCircle(out, at, weldSize, dotNormal);
}

// Draws the symbol of each end with the same two flags, stopping once a pick has matched. The
// marker is the end-type base times one for the start and times two for the end, which keeps the
// two symbols apart.
void ElbowsComponent::drawEndTypeSymbols(EntityOutput &out, double width,
                                         const AcGePoint3d (&at)[2], bool first, bool second) {
  const AcGeVector3d outward[2] = {getStartVector(), getEndVector()};
  for (int k = 0; k < 2 && !out.done(); ++k) {
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    drawEndTypeSingleMode(out, at[k], outward[k], normal, block, width,
                          velmora::kMarkerEndTypes * (k + 1), first, second);
  }
}

// Resolves the program code once, then lets the view choose the routine; the side views return
// from inside the switch and the plan view goes on to the branches below it. The result does not
// tell whether something was drawn: a reducing elbow is drawn in the side views and still gives
// false.
bool ElbowsComponent::drawSingleLine(EntityOutput &out, const velmora::ViewFrame &frame,
                                     double width) {
  if (!hasValidBend())
    return false;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const bool plain = isPlainSingleLine(code);
  const bool endType = velmora::codes::isEndTypeElbow(code);
  const bool special = velmora::codes::isOtherEndTypeElbow(code);
  const bool reducing = code == 4;
  switch (frame.view) {
  case velmora::kViewPlan:
    break;
  case velmora::kViewHorizontal:
    if (reducing)
      drawReducingElbowInHorViewInSingleMode(out, width);
    else if (plain)
      drawElbowsNonEndtypeInHorViewInSingleMode(out, width);
    else if (endType)
      drawElbowsEndtypeInHorViewInSingleMode(out, width);
    else if (special)
      drawSpecialElbowsInHorViewInSingleMode(out, width);
    else
      return false;
    return !reducing;
  // This view sends the special elbows through the plain routine, while the horizontal view has a
  // separate one for them.
  case velmora::kViewVertical:
    if (reducing)
      drawReducingElbowInVerViewInSingleMode(out, width);
    else if (plain || special)
      drawNonEndtypeElbowsInVerViewInSingleMode(out, width);
    else if (endType)
      drawOtherElbowsInVerViewInSingleMode(out, width);
    else
      return false;
    return !reducing;
  default:
    return false;
  }

  const AcGePoint3d P[2] = {getEndTypeConnectionPoint(0), getEndTypeConnectionPoint(1)};
  const AcGeVector3d V[2] = {getStartVector(), getEndVector()};
  // Symbols set back from the connection points by their end types.
  auto setBack = [&] {
    // The vectors point away from the bend, so subtracting moves each symbol toward it: with a
    // length of 10 it sits 10 inside the connection point.
    const AcGePoint3d at[2] = {getConnectionPoint(0) - V[0] * getActualLengthOfEndType(0),
                               getConnectionPoint(1) - V[1] * getActualLengthOfEndType(1)};
    drawEndTypeSymbols(out, width, at, false, true);
  };
  // The sub-code is tested before the program code, so a mitred elbow takes this branch whatever
  // its code, reducing included.
  if (subProgramCode == velmora::codes::kMitredSubCode) {
    drawMiterElbowsInPlanViewInSingleMode(out, width);
    if (!out.done())
      setBack();
    return true;
  }
  if (reducing) {
    drawReducingElbowInPlanViewInSingleMode(out, width);
    return false;
  }
  // Comes before the plain test so that a code 7 reached by fallback gets end-type symbols and no
  // weld dots, even if 7 also counts as plain.
  if (code == 7 && fallback) {
    drawNonEndtypeElbowsInPlanViewInSingleMode(out, width);
    if (!out.done())
      drawEndTypeSymbols(out, width, P, false, false);
    return true;
  }
  if (plain) {
    weldDot(out, P[0], normal);
    weldDot(out, P[1], normal);
    drawNonEndtypeElbowsInPlanViewInSingleMode(out, width);
    return true;
  }
  if (endType) {
    drawNonEndtypeElbowsInPlanViewInSingleMode(out, width);
    if (out.done())
      return true;
    // Bands from the body to where a socket or thread ends.
    AcGePoint3d T[2] = {StartPointToDraw, getEndPoint()};
    // A threaded end runs on from P along the outward vector: a length of 10 puts T 10 beyond P. A
    // socket ends at the connection point, and other end types keep the drawn start or end point.
    for (int k = 0; k < 2; ++k) {
      const int end = getEndTypeAt(k);
      if (end == velmora::kEndThreaded)
        T[k] = P[k] + V[k] * getActualLengthOfEndType(k);
      else if (end == velmora::kEndSocketWeld)
        T[k] = getConnectionPoint(k);
    }
    for (int k = 0; k < 2 && !out.done(); ++k)
      Create3DSolidFunction::createfillPoly(out, kEndTypeBandMarker, P[k], T[k], normal, width);
    if (out.done())
      return true;
    AcGePoint3d at[2];
    // Only socket and threaded ends carry their symbol at the far end of the band; other types
    // keep it at P.
    for (int k = 0; k < 2; ++k) {
      const int end = getEndTypeAt(k);
      at[k] = (end == velmora::kEndSocketWeld || end == velmora::kEndThreaded) ? T[k] : P[k];
    }
    drawEndTypeSymbols(out, width, at, true, false);
    return true;
  }
  if (special) {
    drawNonEndtypeElbowsInPlanViewInSingleMode(out, width);
    if (!out.done())
      setBack();
    return true;
  }
  return false;
}

// Every marker is noted before the first line is drawn, hidden lines included. Each line then has
// two switches: shown decides whether it is drawn or exploded, picked whether a pick can hit it,
// so a line may be pickable without being visible.
void ElbowsComponent::drawCentreLines(EntityOutput &out, std::initializer_list<CentreLine> lines,
                                      bool collectWithLinetype) const {
  for (const CentreLine &line : lines)
    out.note(line.marker);
  // The centre-line look lasts for these pieces only.
  AcGiWorldDraw *wd = out.worldDraw();
  AcDbObjectId layer, linetype;
  Adesk::UInt16 colour = 0;
  // Without a world draw there are no traits to save; exploded lines get their look from
  // giveCentreLineLook instead.
  if (wd != nullptr) {
    layer = wd->subEntityTraits().layerId();
    linetype = wd->subEntityTraits().lineTypeId();
    colour = wd->subEntityTraits().color();
    velmora::setCentreLineTraits(*wd, getCentreLineLook());
  }
  for (const CentreLine &line : lines) {
    out.pieceCollectAs(
        line.marker,
        [&](AcGiWorldDraw &draw) {
          if (!line.shown)
            return false;
          const AcGePoint3d ends[2] = {line.from, line.to};
          return static_cast<bool>(draw.geometry().polyline(2, ends));
        },
        [&](EntityOutput &o) {
          if (!line.shown)
            return;
          auto *made = new AcDbLine(line.from, line.to);
          velmora::giveCentreLineLook(*made, getCentreLineLook(), collectWithLinetype);
          o.append(made);
        },
        [&]() -> AcDbEntity * { return line.picked ? new AcDbLine(line.from, line.to) : nullptr; });
    // A break and not a return, because the saved layer, linetype and colour still have to be put
    // back below.
    if (out.done())
      break;
  }
  if (wd != nullptr) {
    wd->subEntityTraits().setLayer(layer);
    wd->subEntityTraits().setLineType(linetype);
    wd->subEntityTraits().setColor(colour);
  }
}
