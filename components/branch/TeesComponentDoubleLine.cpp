// The tee's double-line drawing: the outline family of the view, the end
// types the view shows and the centre lines.
#include "components/branch/TeesComponentDoubleLine.h"

#include "toolkit/GraphicsMarkers.h"

namespace {

using velmora::EntityOutput;
using velmora::ViewFrame;
using velmora::tee::DoubleLineData;


} // namespace

void TeesComponent::doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) {
  // The size check comes first because the outline families divide and take roots of these values
  // without checking them all again.
  if (!(frame.isPlan() || frame.isHorizontal() || frame.isVertical()) || !hasDrawableShape())
    return;
  DoubleLineData t;
  t.frame = frame;
  bool nonStandard = false;
  t.code = getProgramCodeByCompTypeAndEndType(nonStandard);
  t.viewSide = viewSide;
  t.D = getMainSizeOD();
  t.d = getReduceSizeOD();
  // Both point sets are needed: the outlines are built on the end-type points, the centre lines
  // run to the connection points.
  for (int k = 0; k < 3; ++k) {
    t.e[k] = getEndTypeConnectionPoint(k);
    t.c[k] = getConnectionPoint(k);
    t.l[k] = getEndTypeLength(k);
  }
  t.T = getTurnPoint();
  t.lT = getTurnLen();
  t.lL = getLeftLen();
  t.CMAIN = getCMAIN();
  t.CEND = getCEND();
  t.CBRH = getCBRH();
  t.H0 = getOutDia1OfEndType(0);
  t.H2 = getOutDia1OfEndType(2);

  // A family may answer with an empty outline, as the flanged plan does when its shortest arm is
  // too short; the end types and centre lines below still follow.
  const velmora::branch::Outline outline = frame.isPlan()         ? velmora::tee::planOutline(t)
                                           : frame.isHorizontal() ? velmora::tee::horizontalOutline(t)
                                                                  : velmora::tee::verticalOutline(t);
  velmora::branch::deliverOutline(out, outline);
  if (out.done())
    return;

  // The end types of the connections the view shows: the run's ends where
  // the run lies in the drawing, the branch's where the branch does.
  const AcGeVector3d outward[3] = {getStartVector(), getEndVector(), getLeftVector()};
  for (int k = 0; k < 3; ++k) {
    // Plan shows all three connections, horizontal only 0 and 1, vertical only 2.
    const bool shown = frame.isPlan() || (frame.isHorizontal() ? k != 2 : k == 2);
    if (!shown)
      continue;
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    drawEndType2DMode(out, t.e[k], outward[k], frame.normal, block,
                      velmora::firstEndTypeMarker(k), k);
    if (out.done())
      return;
  }

  if (!turnCenterLine)
    return;
  const velmora::CentreLineLook look = getCentreLineLook();
  // The branch takes the marker after the run's. In the vertical view the branch line is the only
  // one and goes out under the run's marker.
  const Adesk::Int64 run = velmora::kMarkerCentreLine, branch = run + 1;
  velmora::branch::Outline lines;
  if (frame.isPlan())
    lines = {{run, branch},
             {velmora::centreLine(look, run, t.c[0], t.c[1]),
              velmora::centreLine(look, branch, t.T, t.c[2])},
             {}};
  else if (frame.isHorizontal())
    lines = {{run}, {velmora::centreLine(look, run, t.c[0], t.c[1])}, {}};
  else
    lines = {{run}, {velmora::centreLine(look, run, t.T, t.c[2])}, {}};
  velmora::branch::deliverCentreLines(out, lines);
}
