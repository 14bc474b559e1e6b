// The end preparation of a connection in the 2D drawings: the symbol on the
// single line and the outline beside the double-line body, each written once
// against the toolkit's output path (draw, explode, pick by marker).
#include "data/EndTypeCodes.h"
#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"
#include "data/TruncatedInt.h"

#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"

#include <memory>
#include <utility>
#include <vector>

using velmora::EntityOutput;

namespace {

using Toolkit = Create3DSolidFunction;
constexpr double kEps = velmora::kCalcEpsilon;

// One connection's end type laid out from its base point: the values of its
// block and the frame along the outward vector u and across it (s).
struct EndTypeLayout {
  int code = -1;
  double length = 0.0;           // L, the overall length
  double faceLength = 0.0;       // F
  double faceDiameter = 0.0;     // D4, the connect face diameter
  double faceFaceDiameter = 0.0; // D5
  double hubDiameter = 0.0;      // D6, the connect hub diameter
  AcGePoint3d base;
  AcGeVector3d u, s;
  // Seen along the run or in no plane: no across direction (s is zero), so
  // only the pieces along the run are drawn, each once.
  bool edgeOn = false;

  AcGePoint3d along(double distance) const { return base + u * distance; }
  AcGePoint3d side(const AcGePoint3d &at, double offset) const { return at + s * offset; }

  // The line across the centre line at `at`, d long, from the +s side.
  AcGePoint3dArray cross(const AcGePoint3d &at, double d) const {
    AcGePoint3dArray points;
    points.append(side(at, d / 2));
    points.append(side(at, -d / 2));
    return points;
  }
  // Two legs from x to y, d apart, joined by a bar at y; closed adds the bar at x.
  AcGePoint3dArray box(const AcGePoint3d &x, const AcGePoint3d &y, double d, bool closed) const {
    if (edgeOn)
      return line(x, y); // both legs on the run, the bars across it nothing
    AcGePoint3dArray points;
    points.append(side(x, d / 2));
    points.append(side(y, d / 2));
    points.append(side(y, -d / 2));
    points.append(side(x, -d / 2));
    if (closed)
      points.append(points[0]);
    return points;
  }
  static AcGePoint3dArray line(const AcGePoint3d &a, const AcGePoint3d &b) {
    AcGePoint3dArray points;
    points.append(a);
    points.append(b);
    return points;
  }
};

// False for no block or no outward direction. A plane normal of no length
// or along the outward vector gives no across direction: the layout is
// edge-on, and what lies along the run is still drawn.
bool layoutOf(const AcArray<double> &block, const AcGePoint3d &base, const AcGeVector3d &outward,
              const AcGeVector3d &planeNormal, EndTypeLayout &layout) {
  AcGeVector3d unitOutward;
  if (block.isEmpty() || !velmora::isFinite(base) || !velmora::unitOf(outward, unitOutward) ||
      !velmora::isFinite(planeNormal))
    return false;
  layout.edgeOn = !velmora::unitOf(outward.crossProduct(planeNormal), layout.s);
  if (layout.edgeOn)
    layout.s = AcGeVector3d(0, 0, 0);
  layout.code = velmora::truncatedInt(block[0], -1);
  layout.length = PipingCompData::getOAL(block);
  layout.faceLength = PipingCompData::getFaceLength(block);
  layout.faceDiameter = PipingCompData::getConnectFaceDiameter(block);
  layout.faceFaceDiameter = PipingCompData::getFaceFaceDiameter(block);
  layout.hubDiameter = PipingCompData::getConnectHubDiameter(block);
  layout.base = base;
  layout.u = outward;
  for (double value : {layout.length, layout.faceLength, layout.faceDiameter,
                       layout.faceFaceDiameter, layout.hubDiameter})
    if (!velmora::isFinite(value))
      return false;
  return true;
}

// Lengths and diameters must exceed the calculation epsilon; a face length
// may equal it.
bool above(double value) { return value > kEps; }

bool flangeDrawable(const EndTypeLayout &e, int programCode) {
  return above(e.length) && above(e.faceDiameter) &&
         (!velmora::codes::flangeEndNeedsFaceLength(programCode) || e.faceLength >= kEps);
}

// Draws each chain of an end type; edge-on, the legs that lie on one line
// of the run are drawn once.
class Chains {
public:
  Chains(EntityOutput &out, const EndTypeLayout &layout) : mOut(out), mLayout(layout) {}
  void operator()(Adesk::Int64 marker, const AcGePoint3dArray &points) {
    if (mLayout.edgeOn && points.length() == 2) {
      for (const auto &seen : mSeen)
        if ((seen.first == points[0] && seen.second == points[1]) ||
            (seen.first == points[1] && seen.second == points[0]))
          return;
      mSeen.emplace_back(points[0], points[1]);
    }
    mOut.lineChain(marker, points);
  }

private:
  EntityOutput &mOut;
  const EndTypeLayout &mLayout;
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> mSeen;
};

// The band of the single line from `from` to `to`; edge-on, its centre line.
void bandOf(EntityOutput &out, Adesk::Int64 marker, const EndTypeLayout &e, const AcGePoint3d &from,
            const AcGePoint3d &to, const AcGeVector3d &planeNormal, double width) {
  if (e.edgeOn)
    out.line(marker, from, to);
  else
    Toolkit::createfillPoly(out, marker, from, to, planeNormal, width);
}

// The outline box of a flanged or wafer end: three mitred corners of the
// band width around the box of `width` and `boxLength` from the base;
// edge-on, the line its sides make along the run.
void outlineBox(EntityOutput &out, int &counter, const EndTypeLayout &e, double boxLength,
                double width, double bandWidth) {
  if (e.edgeOn) {
    out.line(counter, e.base, e.along(boxLength));
    return;
  }
  const AcGeVector3d h = e.s * (width / 2);
  const AcGePoint3d a1 = e.base + h, a2 = e.along(boxLength) + h, a3 = e.along(boxLength) - h,
                    a4 = e.base - h;
  // Corner i under the markers counter + i and counter + i + 1 in every
  // mode, so that a pick finds each strip where it is drawn; the counter
  // ends as the drawing leaves it.
  const AcGePoint3d triples[3][3] = {{a1, a2, a3}, {a2, a3, a4}, {a3, a4, a1}};
  int drawn = 0;
  for (int i = 0; i < 3 && !out.done(); ++i) {
    int marker = counter + i;
    const int before = marker;
    Toolkit::createFillPolygonal(out, marker, triples[i][0], triples[i][1], triples[i][2],
                                 bandWidth);
    drawn += marker - before;
  }
  counter += drawn;
}

// The markers an end type may use: its first and the three after it.
constexpr int kMarkersPerEnd = 4;

// Lists, in increasing order, the markers of the end type that a pick
// answers, so that what is listed is what is drawn: a band, a line across
// or an arc of no extent is neither drawn nor listed.
template <class Pieces>
void listPickedMarkers(EntityOutput &out, int firstMarker, Pieces &&pieces) {
  if (out.mode() != velmora::OutputMode::Draw && out.mode() != velmora::OutputMode::Pick)
    return;
  for (int k = 0; k < kMarkersPerEnd; ++k) {
    AcArray<Adesk::Int64> unused;
    EntityOutput probe(nullptr, unused, nullptr, true, Adesk::Int64(firstMarker) + k);
    pieces(probe);
    if (std::unique_ptr<AcDbEntity>(probe.release()))
      out.note(Adesk::Int64(firstMarker) + k);
  }
}

} // namespace

// ---- single line ------------------------------------------------------------

AcDbEntity *PipingCompData::drawEndTypeSingleMode(
    AcGiWorldDraw *draw, AcArray<void *> *explodeList, AcArray<Adesk::Int64> &markers,
    const AcGePoint3d &base, const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
    const AcArray<double> &block, double width, bool find, int selectionMarker, int firstMarker,
    const bool &outline, const bool &atSymbolPoint) const {
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  drawEndTypeSingleMode(out, base, outward, planeNormal, block, width, firstMarker, outline,
                        atSymbolPoint);
  return out.release();
}

namespace {

// The symbol's pieces, listing none of their markers.
void singleLinePieces(const PipingCompData &data, EntityOutput &out, const AcGePoint3d &base,
                      const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                      const AcArray<double> &block, double width, int firstMarker, bool outline,
                      bool atSymbolPoint) {
  EndTypeLayout e;
  if (!layoutOf(block, base, outward, planeNormal, e))
    return;
  const int programCode = data.getProgramCode();
  const double L = e.length, D4 = e.faceDiameter, D6 = e.hubDiameter, W = data.getFittingWidth();
  const AcGePoint3d B = e.base;
  AcGePoint3d P = e.along(1.25 * L);
  if (velmora::codes::endTypeSymbolAtItsLength(programCode, data.getSubProgramCode()))
    P = e.along(L);
  else if (velmora::codes::endTypeSymbolAtItsBase(programCode))
    P = B;
  const AcGePoint3d M = P - e.u * (L / 2), Q = P - e.u * (L / 4), O = P + e.u * (L / 2);
  if (!velmora::allFinite({P, M, Q, O}))
    return;
  const Adesk::Int64 m = firstMarker;
  int counter = firstMarker;
  auto band = [&](const AcGePoint3d &from, const AcGePoint3d &to, int marker) {
    counter = marker;
    bandOf(out, counter, e, from, to, planeNormal, width);
  };
  Chains chain(out, e);

  switch (e.code) {
  case velmora::kEndNone:
    if (!velmora::codes::isPlainPipeVariant(programCode))
      return;
    [[fallthrough]];
  case velmora::kEndEngagement:
  case velmora::kEndSocketEngagement:
  case velmora::kEndThreadedEngagement:
    if (above(L))
      band(B, e.along(L), firstMarker);
    return;
  case velmora::kEndButtweld: {
    if (!above(D4) || !above(e.faceFaceDiameter))
      return;
    band(B, P, firstMarker);
    // The dot carries the band's marker. A weld of no length has no band to
    // answer for it, and its dot does, as its outer circle.
    const double dot = data.getWeldSize();
    out.setMarker(m);
    Toolkit::createBlockCircle(out, P, dot, planeNormal);
    AcGeVector3d facing;
    if (out.picking() && !out.done() && velmora::isExtent(dot) &&
        velmora::unitOf(planeNormal, facing))
      out.circle(m, P, dot / 2, facing);
    return;
  }
  case velmora::kEndFlanged:
  case velmora::kEndWafer:
    if (!flangeDrawable(e, programCode))
      return;
    if (outline || e.code == velmora::kEndWafer) {
      counter = firstMarker;
      outlineBox(out, counter, e, e.code == velmora::kEndWafer ? 1.25 * L : L, W * D4, width);
      return;
    }
    chain(m, e.cross(M, D4));
    chain(m + 1, EndTypeLayout::line(e.side(P, 0.375 * D4), e.side(P - e.u * L, 0.375 * D4)));
    chain(m + 2, EndTypeLayout::line(e.side(P, -0.375 * D4), e.side(P - e.u * L, -0.375 * D4)));
    band(B, P, firstMarker + 3);
    return;
  case velmora::kEndFerrule:
  case velmora::kEndFerruleHub:
    if (!above(L) || !above(D6))
      return;
    if (e.code == velmora::kEndFerrule) {
      chain(m + 1, e.box(O, P, D6, false));
    } else {
      AcGePoint3dArray narrowing;
      narrowing.append(e.side(O, 0.375 * D6));
      narrowing.append(e.side(P, D6 / 2));
      narrowing.append(e.side(P, -D6 / 2));
      narrowing.append(e.side(O, -0.375 * D6));
      chain(m + 1, narrowing);
    }
    band(B, P, firstMarker + 2);
    return;
  case velmora::kEndSimpleEngagement:
  case velmora::kEndSpecificEngagement:
    if (!above(L) || !above(D4))
      return;
    chain(m + 1, e.code == velmora::kEndSimpleEngagement ? e.cross(M, D4 / 2)
                                                         : e.box(P, M, D4 / 2, false));
    band(B, P, firstMarker + 2);
    return;
  case velmora::kEndDoubleConeEngagement:
  case velmora::kEndCamGroove:
  case velmora::kEndTriClamp:
    if (!above(L) || !above(D4))
      return;
    band(B, P, firstMarker);
    if (e.code == velmora::kEndDoubleConeEngagement) {
      chain(m + 1, e.box(M, Q, D4 / 2, false));
      chain(m + 2, e.cross(M, D4));
    } else if (e.code == velmora::kEndCamGroove) {
      chain(m + 1, e.box(M, Q, D4 / 2, true));
    } else {
      chain(m + 1, e.cross(Q, D4));
    }
    return;
  case velmora::kEndIClampA:
  case velmora::kEndIClampB:
  case velmora::kEndQClamp:
  case velmora::kEndHClamp:
    if (!above(L) || !above(D4))
      return;
    band(P, B, firstMarker);
    if (e.code == velmora::kEndIClampA)
      chain(m + 1, e.box(Q, M, 0.75 * D4, false));
    else if (e.code == velmora::kEndIClampB)
      chain(m + 1, e.box(Q, P, D4 / 2, false));
    else if (e.code == velmora::kEndQClamp)
      chain(m + 1, e.box(M, Q, D4, false));
    else
      chain(m + 1, e.box(P, Q, D4 / 2, false));
    if (e.code != velmora::kEndQClamp)
      chain(m + 2, e.cross(Q, D4));
    return;
  case velmora::kEndSocketWeld:
  case velmora::kEndThreaded:
  case velmora::kEndSquare:
    if (!above(L) || !above(D6))
      return;
    if (e.code == velmora::kEndSquare) {
      band(P, B, firstMarker);
      chain(m + 1, e.box(O, P, W * D6, true));
    } else if (atSymbolPoint) {
      band(P, B, firstMarker);
      chain(m + 1, e.code == velmora::kEndSocketWeld ? e.box(O, P, D6, false) : e.cross(P, D6));
    } else {
      chain(m + 1, e.code == velmora::kEndSocketWeld ? e.box(e.along(L), B, W * D6, false)
                                                     : e.cross(B, W * D6));
    }
    return;
  case velmora::kEndBull: {
    if (!above(L) || !above(D4))
      return;
    band(B, P, firstMarker);
    if (e.edgeOn)
      return; // the cross line and the dome lie across the run
    // The cross line explodes the other way round.
    const AcGePoint3d top = e.side(P, D4 / 2), bottom = e.side(P, -D4 / 2);
    out.pieceCollectAs(
        m + 1,
        [&](AcGiWorldDraw &wd) {
          const AcGePoint3d points[2] = {top, bottom};
          return wd.geometry().polyline(2, points);
        },
        [&](EntityOutput &o) { o.append(new AcDbLine(bottom, top)); },
        [&]() -> AcDbEntity * { return new AcDbLine(top, bottom); });
    // The dome: the half ellipse of half axes D4/2 across and L/2 outward.
    // Drawn as the toolkit's half ellipse of lines, which lies level in its
    // own frame, carried into the plane of the symbol; exploded and picked
    // as the ellipse in that plane.
    AcGeVector3d domeNormal, outwardUnit;
    if (!velmora::unitOf(e.s.crossProduct(e.u), domeNormal) || !velmora::unitOf(e.u, outwardUnit))
      return;
    const AcGeMatrix3d intoPlane = AcGeMatrix3d::alignCoordSys(
        P, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, P, outwardUnit,
        domeNormal.crossProduct(outwardUnit), domeNormal);
    auto dome = [&]() -> AcDbEntity * {
      auto ellipse = L > D4 ? std::make_unique<AcDbEllipse>(P, domeNormal, e.u * (L / 2), D4 / L,
                                                            -velmora::kPi / 2, velmora::kPi / 2)
                            : std::make_unique<AcDbEllipse>(P, domeNormal, e.s * (D4 / 2), L / D4,
                                                            0.0, velmora::kPi);
      return ellipse->isNull() ? nullptr : ellipse.release();
    };
    out.pieceCollectAs(
        m + 2,
        [&](AcGiWorldDraw &wd) {
          wd.geometry().pushModelTransform(intoPlane);
          EntityOutput level(&wd, nullptr);
          Toolkit::createSemiEllipse(level, m + 2, P, AcGeVector3d::kXAxis, L / D4, D4 / 2, 1);
          wd.geometry().popModelTransform();
        },
        [&](EntityOutput &o) { o.append(dome()); }, dome);
    return;
  }
  default:
    return;
  }
}

} // namespace

void PipingCompData::drawEndTypeSingleMode(EntityOutput &out, const AcGePoint3d &base,
                                           const AcGeVector3d &outward,
                                           const AcGeVector3d &planeNormal,
                                           const AcArray<double> &block, double width,
                                           int firstMarker, bool outline,
                                           bool atSymbolPoint) const {
  auto pieces = [&](EntityOutput &to) {
    singleLinePieces(*this, to, base, outward, planeNormal, block, width, firstMarker, outline,
                     atSymbolPoint);
  };
  listPickedMarkers(out, firstMarker, pieces);
  pieces(out);
}

void PipingCompData::drawEndTypeOfFlangedPipeSingleLineMode(
    AcGiWorldDraw *draw, int &counter, AcArray<Adesk::Int64> &markers, const AcGePoint3d &base,
    const AcGeVector3d &outward, const AcGeVector3d &planeNormal, const AcArray<double> &block,
    double width, const bool &outline) const {
  EndTypeLayout e;
  if (draw == nullptr || !layoutOf(block, base, outward, planeNormal, e) ||
      e.code != velmora::kEndFlanged || !above(e.length) || !above(e.faceDiameter))
    return;
  const double L = e.length, D4 = e.faceDiameter;
  if (outline) {
    EntityOutput out(draw, markers, nullptr, false, 0);
    outlineBox(out, counter, e, L, fittingWidth * D4, width);
    return;
  }
  // Drawn under no marker of its own.
  EntityOutput out(draw, nullptr);
  Chains chain(out, e);
  const AcGePoint3d centre = e.along(L / 2), end = e.along(L);
  chain(0, e.cross(centre, D4));
  chain(0, EndTypeLayout::line(e.side(end, 0.375 * D4), e.side(e.base, 0.375 * D4)));
  chain(0, EndTypeLayout::line(e.side(end, -0.375 * D4), e.side(e.base, -0.375 * D4)));
  bandOf(out, 0, e, e.base, end, planeNormal, width);
}

// ---- double line ------------------------------------------------------------

AcDbEntity *PipingCompData::drawEndType2DMode(AcGiWorldDraw *draw, AcArray<void *> *explodeList,
                                              AcArray<Adesk::Int64> &markers,
                                              const AcGePoint3d &base, const AcGeVector3d &outward,
                                              const AcGeVector3d &planeNormal,
                                              const AcArray<double> &block, bool find,
                                              int selectionMarker, int firstMarker,
                                              int connection) const {
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  drawEndType2DMode(out, base, outward, planeNormal, block, firstMarker, connection);
  return out.release();
}

namespace {

// The outline's pieces, listing none of their markers.
void outlinePieces(const PipingCompData &data, EntityOutput &out, const AcGePoint3d &base,
                   const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                   const AcArray<double> &block, int firstMarker, int connection) {
  const int programCode = data.getProgramCode();
  EndTypeLayout e;
  if (!layoutOf(block, base, outward, planeNormal, e))
    return;
  const double L = e.length, D4 = e.faceDiameter, D6 = e.hubDiameter;
  const AcGePoint3d B = e.base, E = e.along(L);
  const Adesk::Int64 m = firstMarker;
  if (!velmora::isFinite(E))
    return;
  Chains chain(out, e);

  switch (e.code) {
  case velmora::kEndButtweld:
    if (!above(L) || !above(D4) || !above(e.faceFaceDiameter))
      return;
    {
      AcGePoint3dArray trapezoid;
      trapezoid.append(e.side(B, D4 / 2));
      trapezoid.append(e.side(E, e.faceFaceDiameter / 2));
      trapezoid.append(e.side(E, -e.faceFaceDiameter / 2));
      trapezoid.append(e.side(B, -D4 / 2));
      trapezoid.append(trapezoid[0]);
      chain(m, trapezoid);
    }
    return;
  case velmora::kEndFlanged:
  case velmora::kEndWafer:
    if (!flangeDrawable(e, programCode))
      return;
    chain(m, e.box(B, E, D4, true));
    return;
  case velmora::kEndFerrule:
  case velmora::kEndFerruleHub:
    if (!above(L) || !above(D6))
      return;
    chain(m, e.box(B, E, D6, true));
    chain(m + 1, EndTypeLayout::line(e.side(B, D6 / 4), e.side(E, D6 / 4)));
    chain(m + 2, EndTypeLayout::line(e.side(B, -D6 / 4), e.side(E, -D6 / 4)));
    return;
  case velmora::kEndTriClamp:
  case velmora::kEndIClampA:
  case velmora::kEndIClampB:
  case velmora::kEndQClamp:
  case velmora::kEndHClamp: {
    if (!above(L) || !above(D4))
      return;
    AcGeVector3d w1, w2;
    if (!velmora::unitOf(e.s - e.u, w1) || !velmora::unitOf(-e.s - e.u, w2))
      return;
    const double t = D4 / 2 - L;
    const AcGePoint3d p1 = e.side(B, t), p2 = e.side(B, -t);
    out.arc(m, p1, p1 + e.u * L + w1 * L, e.side(B, D4 / 2) + e.u * L);
    chain(m + 1, EndTypeLayout::line(p1, p2));
    out.arc(m + 2, p2, p2 + e.u * L + w2 * L, e.side(B, -D4 / 2) + e.u * L);
    return;
  }
  case velmora::kEndSocketWeld:
  case velmora::kEndThreaded:
  case velmora::kEndSquare:
    if (!above(L) || !above(D6))
      return;
    chain(m, e.box(B, E, D6, true));
    return;
  case velmora::kEndBull:
    if (!above(L) || !above(D4))
      return;
    out.arc(m, e.side(B, D4 / 2), B + e.u * (D4 / 2), e.side(B, -D4 / 2));
    chain(m + 1, EndTypeLayout::line(e.side(B, D4 / 2), e.side(B, -D4 / 2)));
    return;
  case velmora::kEndNone: {
    if (!velmora::codes::isPlainPipeVariant(programCode))
      return;
    const double D = data.getActualSizeAtPost(connection);
    if (!above(L) || !above(D))
      return;
    if (programCode == 125) {
      chain(m, EndTypeLayout::line(e.side(B, D / 2), e.side(E, D / 2)));
      chain(m + 1, EndTypeLayout::line(e.side(E, -D / 2), e.side(B, -D / 2)));
    } else {
      chain(m, e.box(B, E, D, true));
    }
    return;
  }
  default:
    return;
  }
}

} // namespace

void PipingCompData::drawEndType2DMode(EntityOutput &out, const AcGePoint3d &base,
                                       const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                                       const AcArray<double> &block, int firstMarker,
                                       int connection) const {
  auto pieces = [&](EntityOutput &to) {
    outlinePieces(*this, to, base, outward, planeNormal, block, firstMarker, connection);
  };
  listPickedMarkers(out, firstMarker, pieces);
  pieces(out);
}

void PipingCompData::drawEndTypeOfFlangedPipe2DMode(AcGiWorldDraw *draw, const AcGePoint3d &base,
                                                    const AcGeVector3d &outward,
                                                    const AcGeVector3d &planeNormal,
                                                    const AcArray<double> &block) const {
  EndTypeLayout e;
  if (draw == nullptr || !layoutOf(block, base, outward, planeNormal, e) ||
      e.code != velmora::kEndFlanged || !above(e.length) || !above(e.faceDiameter))
    return;
  EntityOutput out(draw, nullptr);
  out.lineChain(0, e.box(e.base, e.along(e.length), e.faceDiameter, true));
}
