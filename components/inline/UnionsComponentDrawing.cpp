// The union's nut bar and end-type symbols on the single line, its nut
// outline and end-type outlines on the double line, and its centre lines.
#include "components/inline/UnionsComponent.h"

#include "data/CentreLineStyle.h"
#include "data/EndTypeCodes.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/GraphicsMarkers.h"

namespace {
using velmora::EntityOutput;

constexpr int kNut = 1;
// Sharing the value of kNut is no clash: singleLineGeometry returns straight after this line when
// the view is out of plane, so the two are not drawn together.
constexpr int kVerticalLine = 1;
} // namespace

bool UnionsComponent::centreLine3DGeometry(EntityOutput &out) const {
  // The cast drops const only to ask for the two connection points; nothing is set through it.
  auto &self = const_cast<UnionsComponent &>(*this);
  drawConnectionLine(out, velmora::kMarkerCentreLine3D, self.getConnectionPoint(0),
                     self.getConnectionPoint(1), LineLook::CollectedInColourAndLayer);
  return true;
}

// The line c0-c1 under its marker. The look is the centre line's layer,
// colour and linetype where asked: set while drawing, given to the
// exploded line; a picked line has none.
void UnionsComponent::drawConnectionLine(EntityOutput &out, int marker, const AcGePoint3d &c0,
                                         const AcGePoint3d &c1, LineLook look) const {
  // Tested before the marker is noted, so a line with a NaN or infinite end leaves neither a
  // marker nor a piece.
  if (!velmora::allFinite({c0, c1}))
    return;
  out.note(marker);
  // The callbacks capture the points and the look by reference, so they are valid only while this
  // call runs.
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        // CollectedInColourAndLayer is left out here on purpose: it draws with the traits already
        // current, and only its exploded line gets the look.
        if (look == LineLook::DrawnAndCollected || look == LineLook::DrawnCollectedInColourAndLayer)
          velmora::setCentreLineTraits(wd, *this, velmora::CentreTraitsOrder::ColourLayerLinetype);
        const AcGePoint3d points[2] = {c0, c1};
        return wd.geometry().polyline(2, points);
      },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(c0, c1);
        // The last argument is true for DrawnAndCollected alone; both looks named InColourAndLayer
        // pass false, and None leaves the new line as constructed.
        if (look != LineLook::None)
          velmora::giveCentreLineLook(*line, *this, look == LineLook::DrawnAndCollected);
        o.append(line);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(c0, c1); });
}

void UnionsComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &axes,
                                         double width) {
  const AcGePoint3d c0 = getConnectionPoint(0);
  const AcGePoint3d c1 = getConnectionPoint(1);
  // Out of plane the union shrinks to its connecting line: no nut bar, no end-type symbols.
  if (!axes.inPlane()) {
    drawConnectionLine(out, kVerticalLine, c0, c1, LineLook::DrawnCollectedInColourAndLayer);
    return;
  }
  AcGePoint3d P0 = getEndTypeConnectionPoint(0);
  AcGePoint3d P1 = getEndTypeConnectionPoint(1);
  // Measured from P0 along the direction, not as the mean of P0 and P1. With P0 at 0, a main
  // length of 80 and a nut diameter of 60, the bar crosses at 40 and reaches 30 to each side.
  const AcGePoint3d middle = P0 + direction * (getMainLen() * 0.5);
  const AcGeVector3d halfNut = axes.across * (getNutOd() * 0.5);
  // Dimensions that are no numbers draw nothing.
  if (!velmora::allFinite({P0, P1, c0, c1, middle + halfNut}))
    return;
  out.note(kNut);
  Create3DSolidFunction::createfillPoly(out, kNut, middle + halfNut, middle - halfNut, axes.normal,
                                        width);
  if (out.done())
    return;

  // Threads end outside the union, sockets at the connection points.
  const int e0 = getEndTypeAt(0);
  const int e1 = getEndTypeAt(1);
  // P0 and P1 move only now, after the middle of the nut has been taken from P0; moved earlier,
  // the bar would shift along with the symbol. End types other than these two keep their end-type
  // connection point.
  if (e0 == velmora::kEndThreaded)
    P0 += getStartVector() * getActualLengthOfEndType(0);
  else if (e0 == velmora::kEndSocketWeld)
    P0 = c0;
  if (e1 == velmora::kEndThreaded)
    P1 += getEndVector() * getActualLengthOfEndType(1);
  else if (e1 == velmora::kEndSocketWeld)
    P1 = c1;
  AcArray<double> block0, block1;
  getEndTypeDataAt(0, block0);
  getEndTypeDataAt(1, block1);
  drawEndTypeSingleMode(out, P0, getStartVector(), axes.normal, block0, width,
                        velmora::firstEndTypeMarker(0), false, false);
  if (out.done())
    return;
  drawEndTypeSingleMode(out, P1, getEndVector(), axes.normal, block1, width,
                        velmora::firstEndTypeMarker(1), false, false);
  if (out.done())
    return;
  // Runs between the untouched connection points, not the moved P0 and P1, and does not depend on
  // turnCenterLine as the double-line one does.
  drawConnectionLine(out, velmora::kMarkerCentreLine, c0, c1, LineLook::None);
}

void UnionsComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &axes) {
  if (axes.inPlane()) {
    const AcGePoint3d P0 = getEndTypeConnectionPoint(0);
    const AcGePoint3d P1 = getEndTypeConnectionPoint(1);
    const AcGeVector3d halfNut = axes.across * (getNutOd() * 0.5);
    // Two corners are enough: a NaN or infinity in P0, P1 or halfNut carries over into these sums.
    // The return also gives up the centre line below.
    if (!velmora::allFinite({P0 + halfNut, P1 + halfNut}))
      return;
    const AcGePoint3d a1 = P0 + halfNut, a2 = P0 - halfNut, b2 = P1 - halfNut, b1 = P1 + halfNut;
    // The first corner is repeated at the end, so the outline closes itself: five points give four
    // lines when exploded, and the picked polyline is created with its closed flag off.
    AcGePoint3dArray outline;
    for (const AcGePoint3d &p : {a1, a2, b2, b1, a1})
      outline.append(p);
    out.note(kNut);
    out.pieceCollectAs(
        kNut, [&](AcGiWorldDraw &wd) { return wd.geometry().polyline(5, outline.asArrayPtr()); },
        [&](EntityOutput &o) {
          for (int k = 0; k < 4; ++k)
            o.append(new AcDbLine(outline[k], outline[k + 1]));
        },
        [&]() -> AcDbEntity * {
          return new AcDb3dPolyline(AcDb::k3dSimplePoly, outline, Adesk::kFalse);
        });
    if (out.done())
      return;
    AcArray<double> block0, block1;
    getEndTypeDataAt(0, block0);
    getEndTypeDataAt(1, block1);
    drawEndType2DMode(out, P0, getStartVector(), axes.normal, block0,
                      velmora::firstEndTypeMarker(0), -1);
    if (out.done())
      return;
    drawEndType2DMode(out, P1, getEndVector(), axes.normal, block1, velmora::firstEndTypeMarker(1),
                      -1);
    if (out.done())
      return;
  }
  // Outside the in-plane branch, so a view out of plane still gets this line, and nothing else.
  if (turnCenterLine)
    drawConnectionLine(out, velmora::kMarkerCentreLine, getConnectionPoint(0),
                       getConnectionPoint(1), LineLook::DrawnAndCollected);
}
