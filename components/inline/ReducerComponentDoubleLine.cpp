// The reducer's double-line outline in the plan and horizontal views: the
// taper and its tangents as plain lines, the end types in outline and the
// centre line.
#include "components/inline/ReducerComponent.h"

#include "data/CentreLineStyle.h"
#include "data/ProgramCodeSets.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/GraphicsMarkers.h"

namespace {
using velmora::EntityOutput;

// Markers 1 and 2 are used again by the taper pieces further down; the two sets do not meet,
// because the straight-body branch returns before those pieces begin.
constexpr int kStraightOutline = 1;
constexpr int kStraightConnectionLine = 2;

bool isMixedOrFlangedPair(int code) { return velmora::isOneOf(code, {129, 130, 152, 153}); }
bool isMixedPair(int code) { return code == 152 || code == 153; }
} // namespace

void ReducerComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  if (!frame.inPlane()) {
    drawVerticalView(out);
    return;
  }
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const AcGePoint3d c0 = getConnectionPoint(0);
  const AcGePoint3d S = getEndTypeConnectionPoint(0);
  AcGePoint3d E = getEndTypeConnectionPoint(1);
  AcGePoint3d c1 = getConnectionPoint(1);
  if (frame.isHorizontal()) {
    // Drawn on the axis: an eccentric reducer is symmetric side on.
    double L = getMainLen();
    // For 129, 130, 152 and 153 the main length spans the end types too, so both end lengths come
    // off it: a main length of 300 with ends of 40 and 60 leaves 200 between S and E.
    if (isMixedOrFlangedPair(code))
      L -= getEndTypeLength(0) + getEndTypeLength(1);
    E = S + frame.along * L;
    // The connection points lie the whole main length apart, so the reduced L must not be used
    // here.
    c1 = c0 + frame.along * getMainLen();
  }
  const double D = getMainSizeOD();
  const double d = getReduceSizeOD();
  // Dimensions that are no numbers draw nothing.
  if (!velmora::allFinite({S, E, c0, c1}) || !velmora::isFinite(D) || !velmora::isFinite(d))
    return;
  AcArray<double> block0, block1;
  getEndTypeDataAt(0, block0);
  getEndTypeDataAt(1, block1);
  const AcGeVector3d halfD = frame.across * (D * 0.5);

  if (velmora::codes::isStraightBodyReducer(code)) {
    const AcGePoint3d Y = E + frame.along * getActualLengthOfEndType(1);
    const AcGePoint3d Q1 = S + halfD, Q4 = S - halfD, Q2 = Y + halfD, Q3 = Y - halfD;
    out.note(kStraightOutline);
    AcGePoint3dArray outline;
    // The corners run out along one side, across at Y and back along the other. With Q3 and Q4
    // swapped the chain would cross itself.
    for (const AcGePoint3d &p : {Q1, Q2, Q3, Q4})
      outline.append(p);
    out.lineChain(kStraightOutline, outline);
    if (out.done())
      return;
    // A straight body shows its end types only when the code lookup sets the approximated flag;
    // otherwise the outline stands for the whole part.
    if (approximated) {
      drawEndType2DMode(out, S, -frame.along, frame.normal, block0, velmora::firstEndTypeMarker(0),
                        0);
      if (out.done())
        return;
      drawEndType2DMode(out, E, frame.along, frame.normal, block1, velmora::firstEndTypeMarker(1),
                        1);
      if (out.done())
        return;
    }
    if (!turnCenterLine)
      return;
    const AcGePoint3d from = getConnectionPoint(0);
    const AcGePoint3d to = getConnectionPoint(1);
    out.note(kStraightConnectionLine);
    // One piece in three forms: drawn, exploded and picked. The traits are set before the polyline
    // because they act on the geometry that follows them, while the exploded line is an entity of
    // its own and has to be given the look directly.
    out.pieceCollectAs(
        kStraightConnectionLine,
        [&](AcGiWorldDraw &wd) {
          velmora::setCentreLineTraits(wd, *this, velmora::CentreTraitsOrder::ColourLayerLinetype);
          const AcGePoint3d points[2] = {from, to};
          return wd.geometry().polyline(2, points);
        },
        [&](EntityOutput &o) {
          auto *line = new AcDbLine(from, to);
          velmora::giveCentreLineLook(*line, *this, true);
          o.append(line);
        },
        [&]() -> AcDbEntity * { return new AcDbLine(from, to); });
    return;
  }

  const double s = getTemStrLen();
  const double e = getTemEndLen();
  const AcGeVector3d halfd = frame.across * (d * 0.5);
  // The tangents are taken off both ends and the taper gets the rest: with S and E 200 apart, s =
  // 30 and e = 20, it is 150 long.
  const AcGePoint3d taperStart = S + frame.along * s;
  const AcGePoint3d taperEnd = E - frame.along * e;
  if (!velmora::allFinite({taperStart, taperEnd}))
    return;
  // Each half width is set off from the point of its own end, so a sideways offset between S and E
  // carries into the outline.
  const AcGePoint3d T1 = taperStart + halfD, B1 = taperStart - halfD;
  const AcGePoint3d T2 = taperEnd + halfd, B2 = taperEnd - halfd;
  const AcGePoint3d F1 = S + halfD, G1 = S - halfD;
  const AcGePoint3d F2 = E + halfd, G2 = E - halfd;
  // Mixed ends leave the faces open for their end types to close.
  const bool faces = !isMixedPair(code);
  struct Piece {
    int marker;
    AcGePoint3d a, b;
    bool drawn;
  };
  // Pieces 1 and 2 are the taper, 3 and 4 its joints with the tangents, 5 to 8 the sides of the
  // tangents, 9 and 10 the end faces. Without a tangent its joint falls on the face, as T2 = F2
  // when e is 0, so the joint is not drawn.
  const Piece pieces[] = {
      {1, T1, T2, true},  {2, B1, B2, true},   {3, T2, B2, e > 0.0}, {4, T1, B1, s > 0.0},
      {5, T1, F1, true},  {6, B1, G1, true},   {7, T2, F2, true},    {8, B2, G2, true},
      {9, F1, G1, faces}, {10, F2, G2, faces},
  };
  // The markers are noted in a pass of their own because the drawing loop can return early. Joints
  // 3 and 4 are noted even when they are not drawn; faces 9 and 10 only when the code has them.
  for (const Piece &piece : pieces)
    if (piece.marker <= 8 || faces)
      out.note(piece.marker);
  for (const Piece &piece : pieces) {
    if (!piece.drawn)
      continue;
    out.line(piece.marker, piece.a, piece.b);
    if (out.done())
      return;
  }

  drawEndType2DMode(out, S, -frame.along, frame.normal, block0, velmora::firstEndTypeMarker(0), 0);
  if (out.done())
    return;
  drawEndType2DMode(out, E, frame.along, frame.normal, block1, velmora::firstEndTypeMarker(1), 1);
  if (out.done() || !turnCenterLine)
    return;
  // The inner two points are where the taper begins and ends: with an end length of 40 and s = 30
  // the first segment is 70 long.
  drawCentreLineSegments(out,
                         {c0, c0 + frame.along * (getEndTypeLength(0) + s),
                          c1 - frame.along * (getEndTypeLength(1) + e), c1},
                         true);
}
