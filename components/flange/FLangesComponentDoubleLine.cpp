// The flange's double-line outline in the plan and horizontal views: the
// disc as a rectangle and the hub as a taper open towards the disc, or, for
// the stub end with end types, two lines at the main size between the end
// types' own outlines; the socket and threaded flanges' hooks and the
// centre line. Seen along its axis the flange is its 3D centre line.
#include "components/flange/FLangesComponent.h"

#include "data/EndTypeShapes.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/DrawList.h"
#include "toolkit/ToolkitConstants.h"
#include "toolkit/ViewFrame.h"

namespace {

using namespace velmora::flange;
using velmora::chain;
using velmora::deliver;
using velmora::noteAll;

enum Marker : int { kDisc = 1, kHub = 2, kStartHook = 3, kEndHook = 4 };
constexpr int kBodyLineAbove = 1, kBodyLineBelow = 2;

} // namespace

bool FLangesComponent::hasHooks(int code) {
  return velmora::isOneOf(code, {+kSlipOn, +kSocketWeld, +kThreadedThrough, +kSlipOnSocket,
                                 +kThreaded});
}

velmora::Piece FLangesComponent::hook(Adesk::Int64 marker, bool atStart, const AcGeVector3d &along,
                                      const AcGeVector3d &across) const {
  const double k = 0.7071067811865476; // sqrt(2) / 2
  const double od = getMainSizeOD();
  if (atStart) {
    const AcGePoint3d s = StartPointToDraw;
    const AcGePoint3d u = s + along * (k * od) + across * (k * od);
    return chain(marker, {s, u, u + across * (0.125 * od)});
  }
  const AcGePoint3d pm = StartPointToDraw + along * getMainLen();
  const AcGePoint3d w = pm + along * (k * od) - across * (k * od);
  return chain(marker, {pm, w, w + along * (0.125 * od)});
}

void FLangesComponent::doubleLineGeometry(velmora::EntityOutput &out,
                                          const velmora::ViewFrame &frame) {
  if (!frame.inPlane()) {
    centreLine3DGeometry(out);
    return;
  }
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const AcGePoint3d s = StartPointToDraw;
  const AcGeVector3d a = frame.along;
  // The fitting width widens the plan only.
  const AcGeVector3d b = frame.isPlan() ? frame.across * fittingWidth : frame.across;
  const double f = getFLGDIA(), t = getFLGTHK(), hl = getHDLE(), hs = getHDSE();
  const double od = getMainSizeOD();
  if (!velmora::isFinite(f) || !velmora::isFinite(t) || !velmora::isFinite(hl) ||
      !velmora::isFinite(hs) || !velmora::isFinite(od) || !velmora::isFinite(getLength()) ||
      !velmora::isFinite(getMainLen()) || !velmora::allFinite({s}))
    return;

  if (code == kStubEndWithEnds) {
    const AcGePoint3d c0 = getEndTypeConnectionPoint(0);
    const AcGePoint3d c1 = getEndTypeConnectionPoint(1);
    noteAll(out, {kBodyLineAbove, kBodyLineBelow});
    deliver(out, {chain(kBodyLineAbove, {c0 + b * (od / 2), c1 + b * (od / 2)}),
                  chain(kBodyLineBelow, {c1 - b * (od / 2), c0 - b * (od / 2)}),
                  velmora::endType(*this, 0, c0, getStartVector(), frame.normal,
                                   velmora::firstEndTypeMarker(0), -1),
                  velmora::endType(*this, 1, c1, getEndVector(), frame.normal,
                                   velmora::firstEndTypeMarker(1), -1)});
  } else {
    const AcGePoint3d p1 = s + b * (f / 2), p2 = s - b * (f / 2);
    const AcGePoint3d p3 = p1 + a * t, p4 = p2 + a * t;
    const AcGePoint3d q = s + a * t;
    const AcGePoint3d g = s + direction * getLength();
    noteAll(out, {kDisc, kHub});
    deliver(out, {chain(kDisc, {p1, p3, p4, p2, p1}),
                  chain(kHub, {q + b * (hl / 2), g + b * (hs / 2), g - b * (hs / 2),
                               q - b * (hl / 2)})});
  }
  if (out.done())
    return;
  if (hasHooks(code)) {
    noteAll(out, {kStartHook, kEndHook});
    deliver(out, {hook(kStartHook, true, a, b), hook(kEndHook, false, a, b)});
    if (out.done())
      return;
  }
  if (turnCenterLine)
    velmora::deliverCentreLine(out, getCentreLineLook(), s, s + direction * getMainLen());
}
