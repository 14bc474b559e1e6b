/*
 * Draws two triangles or cones meeting at the turn point, with a bent stem standing off to one
 * side. stemOf supplies the stem for the single-line, double-line and solid modes, so its shape is
 * set in one place. In the solid modes the stem is not part of the body: buildBody makes the cones
 * and drawSubPart adds the lines. The side on which the stem stands is written to the stored
 * points and read back from them.
 */
#include "components/valve/ValveNeedleComponent.h"

#include "components/valve/ValveMarkers.h"
#include "data/EndTypeCodes.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"

namespace {

constexpr int kNeedleType = 49;
enum Code : int { kSocket = 82, kThreaded = 83 };
constexpr int kStemMarker = 3;

bool isSocketOrThreaded(int end) {
  return end == velmora::kEndSocketWeld || end == velmora::kEndThreaded ||
         end == velmora::kEndSocketEngagement || end == velmora::kEndThreadedEngagement;
}

} // namespace

// Connection 0 tells socket from threaded; connection 1 only has to be
// one of them.
int ValveNeedleComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  // A threaded end at connection 0 with a socket weld at connection 1 gives 83, and the reverse
  // gives 82. If either end is of another kind, such as a buttweld, the result is 82 with
  // usedDefault set.
  usedDefault = false;
  if (component_type != kNeedleType)
    return -1;
  const int e0 = getEndTypeAt(0), e1 = getEndTypeAt(1);
  if (isSocketOrThreaded(e0) && isSocketOrThreaded(e1))
    return e0 == velmora::kEndThreaded || e0 == velmora::kEndThreadedEngagement ? kThreaded
                                                                                : kSocket;
  usedDefault = true;
  return kSocket;
}

// Returns the corner and the free end but not t itself, so callers put t in front. With a hub
// diameter of 40 the corner lies 40 across from t and the end 20 further along direction.
std::array<AcGePoint3d, 2> ValveNeedleComponent::stemOf(const AcGePoint3d &t,
                                                        const AcGeVector3d &across) const {
  const double d = getHubOd();
  const AcGePoint3d corner = t + across * d;
  return {corner, corner + direction * (d * 0.5)};
}

void ValveNeedleComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &frame,
                                              double width) {
  const Ends ends = endsOf();
  if (!isDrawable(ends))
    return;
  if (frame.isVertical()) {
    styledCentreLine(out, ends, velmora::kMarkerCentreLine, false);
    return;
  }
  if (!frame.inPlane())
    return;
  const std::array<AcGePoint3d, 2> at = singleLineEnds(ends, 0, kNoGenericCode, true);
  const AcGePoint3d t = getTurnPoint();
  const std::array<AcGePoint3d, 2> stem = stemOf(t, frame.across);
  // One counter serves both band calls, so the stem's bands are numbered on from the body's.
  int counter = velmora::valve::kFirstBand;
  symbolBands(out, counter, cornersOn(at, frame.across), t, width);
  if (!out.done())
    bands(out, counter, {{t, stem[0], stem[1]}, {stem[1], stem[0], t}}, width);
  if (out.done())
    return;
  connectionLine(out, ends);
  if (!out.done())
    endTypeMarks(out, ends, at, frame.normal, width, false, false);
}

// The stem is noted before the test of done(), so it is still announced when the outline has
// already ended the drawing.
void ValveNeedleComponent::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  const AcGePoint3d t = getTurnPoint();
  const std::array<AcGePoint3d, 2> stem = stemOf(t, symbol.frame.across);
  outlineTriangles(out, cornersOn(symbol.at, symbol.frame.across), t);
  out.note(kStemMarker);
  if (!out.done())
    part(out, kStemMarker, {t, stem[0], stem[1]});
}

bool ValveNeedleComponent::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  return twoTapers(target, built, ends, getTurnPoint(), getHubOd());
}

// The stem beside the body in the solid modes, across by the side vector.
bool ValveNeedleComponent::drawSubPart(AcGiWorldDraw *draw, AcArray<void *> *explodeList) {
  const AcGePoint3d t = getTurnPoint();
  const std::array<AcGePoint3d, 2> stem = stemOf(t, getVside());
  // Drawing takes precedence over exploding. Exploding yields two separate lines, which nothing
  // here deletes, so they pass to whoever receives the list. With neither target given the result
  // is still true.
  if (draw) {
    const AcGePoint3d points[3] = {t, stem[0], stem[1]};
    draw->geometry().polyline(3, points);
  } else if (explodeList) {
    explodeList->append(new AcDbLine(t, stem[0]));
    explodeList->append(new AcDbLine(stem[0], stem[1]));
  }
  return true;
}

void ValveNeedleComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                       AcGePoint3d &p3, AcGePoint3d &p4,
                                                       AcGePoint3d &p5, AcGePoint3d &p6) {
  getAxisXdataPoints(p1, p2, p3, p4, p5, p6);
  // Must follow the call above, because it reads the p5 set there. The offset from p5 to p3
  // records the side direction, one hub diameter long.
  p3 = p5 + getVside() * getHubOd();
}

void ValveNeedleComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                      const AcGePoint3d &p3, const AcGePoint3d &,
                                                      const AcGePoint3d &p5, const AcGePoint3d &) {
  // p3 and p5 go in together because their difference carries the side written by
  // getConnectionPointsForXdata; the fourth and sixth points are ignored.
  placeKeepingSide(p1, p2, p3, p5);
}
