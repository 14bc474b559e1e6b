// The flange's single-line symbol in the plan and horizontal views: a disc
// bar or an outlined disc with its stub, hub, neck or half disc, weld dots,
// the socket and threaded flanges' hooks and the axis line; the stub end
// with end types as its two end-type symbols joined by a band. Seen along
// its axis the flange is its 3D centre line.
//
// Every piece has a marker of its own, listed for the pick that finds it:
// the disc outline's corners 1 to 5, the pieces after it from 9 on.
#include "components/flange/FLangesComponent.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ViewFrame.h"

#include <cmath>

namespace {

using F = Create3DSolidFunction;
using namespace velmora::flange;
using velmora::chain;
using velmora::deliver;
using velmora::noteAll;

enum Marker : int {
  kOutlineFirst = 1, // the four corners take 1 to 5
  kOutlineLast = 5,
  kStubBand = 1,
  kDiscBar = 2,
  kAxisToDisc = 6,
  kStartHook = 7,
  kEndHook = 8,
  kHalfDisc = 9,
  kFirstBand = 10,
  kSecondBand = 11,
};
// The hub of the welding-neck flanges opens by this angle (radians).
constexpr double kHubAngle = 0.2618;

} // namespace

void FLangesComponent::singleLineGeometry(velmora::EntityOutput &out,
                                          const velmora::ViewFrame &frame, double width) {
  if (!frame.inPlane()) {
    if (frame.isVertical())
      centreLine3DGeometry(out);
    return;
  }
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const AcGePoint3d s = StartPointToDraw;
  const AcGePoint3d e = getEndPoint();
  const AcGeVector3d a = frame.along;
  const AcGeVector3d b = frame.across * fittingWidth;
  const AcGeVector3d nv = frame.normal;
  const double m = getMainLen(), l = getLength(), t = getFLGTHK(), f = getFLGDIA();
  if (!velmora::allFinite({s, e}) || !velmora::isFinite(m) || !velmora::isFinite(l) ||
      !velmora::isFinite(t) || !velmora::isFinite(f) || !velmora::isFinite(width) ||
      !velmora::isFinite(getHDSE()) || !velmora::isFinite(getReduceSizeOD()) ||
      !velmora::isFinite(getMainSizeOD()))
    return;
  const AcGePoint3d p1 = s + b * (f / 2), p2 = s - b * (f / 2);
  const AcGePoint3d p3 = p1 + a * t, p4 = p2 + a * t;
  const AcGePoint3d q = s + a * t;

  const auto band = [&](Adesk::Int64 marker, const AcGePoint3d &from, const AcGePoint3d &to) {
    return velmora::Piece(
        [=](velmora::EntityOutput &o) { F::createfillPoly(o, marker, from, to, nv, width); });
  };
  const auto dot = [&](const AcGePoint3d &at) {
    return velmora::Piece(
        [=](velmora::EntityOutput &o) { F::createBlockCircle(o, at, weldSize, nv); });
  };
  // The disc rectangle, corner by corner, each corner under its own two
  // markers in every mode.
  const velmora::Piece outline = [=](velmora::EntityOutput &o) {
    const AcGePoint3d firsts[] = {p2, p1, p3, p4};
    const AcGePoint3d corners[] = {p1, p3, p4, p2};
    const AcGePoint3d lasts[] = {p3, p4, p2, p1};
    for (int i = 0; i < 4 && !o.done(); ++i) {
      int own = kOutlineFirst + i;
      F::createFillPolygonal(o, own, firsts[i], corners[i], lasts[i], width);
    }
  };
  const std::initializer_list<Adesk::Int64> outlineMarkers = {1, 2, 3, 4, kOutlineLast};

  switch (code) {
  case kStubEnd:
    noteAll(out, {kStubBand, kDiscBar});
    // The weld dot is drawn last, under the marker in force (it has none of
    // its own), and exploded first.
    deliver(out, {band(kStubBand, s, e), band(kDiscBar, p1, p2), dot(e)}, {2, 0, 1});
    return;
  case kWeldNeckEngaged:
    noteAll(out, outlineMarkers);
    noteAll(out, {kFirstBand, kAxisToDisc});
    deliver(out, {outline, band(kFirstBand, q, e), chain(kAxisToDisc, {s, q})});
    return;
  case kWeldNeck:
  case kPlainWeld: {
    const double h = (m - t) * std::tan(kHubAngle) + getReduceSizeOD() * 0.5;
    noteAll(out, outlineMarkers);
    noteAll(out, {kFirstBand, kSecondBand, velmora::kMarkerCentreLine});
    // The weld dot is drawn under the axis line's marker and exploded
    // before the axis line.
    deliver(out,
            {outline, band(kFirstBand, q + b * h, e), band(kSecondBand, q - b * h, e),
             chain(velmora::kMarkerCentreLine, {s, e}), dot(e)},
            {0, 1, 2, 4, 3});
    return;
  }
  case kSlipOn:
  case kBlind:
  case kLapJoint:
  case kSocketWeld:
  case kThreadedThrough:
  case kSlipOnSocket:
  case kThreaded: {
    noteAll(out, outlineMarkers);
    std::vector<velmora::Piece> pieces = {outline};
    if (code == kSlipOn || code == kSlipOnSocket) {
      noteAll(out, {kHalfDisc});
      pieces.push_back(halfDisc(q, l - t, a, nv));
    }
    if (code == kSocketWeld) {
      const double hs = getHDSE();
      noteAll(out, {kFirstBand, kSecondBand});
      pieces.push_back(band(kFirstBand, q + b * (hs / 2), q + b * (hs / 2) + a * (l - t)));
      pieces.push_back(band(kSecondBand, q - b * (hs / 2), q - b * (hs / 2) + a * (l - t)));
    }
    if (hasHooks(code)) {
      noteAll(out, {kStartHook, kEndHook});
      pieces.push_back(hook(kStartHook, true, a, b));
      pieces.push_back(hook(kEndHook, false, a, b));
    }
    noteAll(out, {velmora::kMarkerCentreLine});
    pieces.push_back(chain(velmora::kMarkerCentreLine, {s, s + direction * m}));
    deliver(out, pieces);
    return;
  }
  case kStubEndWithEnds: {
    const AcGePoint3d from = s + direction * (1.25 * getActualLengthOfEndType(0));
    const AcGePoint3d to = e - direction * (1.25 * getActualLengthOfEndType(1));
    AcArray<double> block0, block1;
    getEndTypeDataAt(0, block0);
    getEndTypeDataAt(1, block1);
    drawEndTypeSingleMode(out, from, getStartVector(), nv, block0, width,
                          velmora::firstEndTypeMarker(0), false, true);
    if (out.done())
      return;
    drawEndTypeSingleMode(out, to, getEndVector(), nv, block1, width,
                          velmora::firstEndTypeMarker(1), true, false);
    if (out.done())
      return;
    noteAll(out, {kStubBand});
    deliver(out, {band(kStubBand, from, to)});
    return;
  }
  default:
    return;
  }
}

// A filled half disc on the far side of the disc: the socket of the
// slip-on flanges.
velmora::Piece FLangesComponent::halfDisc(const AcGePoint3d &centre, double radius,
                                          const AcGeVector3d &along,
                                          const AcGeVector3d &planeNormal) const {
  const AcGeVector3d start = along.crossProduct(planeNormal).normal();
  return [=](velmora::EntityOutput &o) {
    o.pieceCollectAs(
        kHalfDisc,
        [&](AcGiWorldDraw &wd) {
          wd.subEntityTraits().setFillType(kAcGiFillAlways);
          wd.geometry().circularArc(centre, radius, planeNormal, start, velmora::kPi,
                                    kAcGiArcSector);
          wd.subEntityTraits().setFillType(kAcGiFillNever);
        },
        [&](velmora::EntityOutput &c) {
          c.append(F::createArcFrom3Points(centre + start * radius, centre + along * radius,
                                           centre - start * radius));
        },
        [&]() -> AcDbEntity * {
          return F::createArcFrom3Points(centre + start * radius, centre + along * radius,
                                         centre - start * radius);
        });
  };
}
