// The double-line outlines of the straight olets (a body widening to a
// 45-degree bevel at the base) and of the stem olets (a stem on a collar
// on a bevelled base): the same outline in the plan and side on, circles
// seen along the axis.
#include "components/branch/OLetsComponentDrawing.h"

#include <cmath>

using namespace velmora::olet;
using velmora::EntityOutput;
using velmora::Piece;

namespace {

const velmora::CircleQuirks kUnfilled{true, false, 0.0};

} // namespace

void OLetsComponent::straightDoubleLine(EntityOutput &out, const Sketch &k) {
  const AcGeVector3d &U = k.frame.along, &V = k.frame.across;
  const double e = std::sqrt(2.0) * (k.proj * 0.33) * 0.5;
  if (k.frame.isVertical()) {
    const double outer = k.code == 62 ? (std::sqrt(2.0) * (k.proj * 0.33) + k.hub) * 0.5
                                      : k.mainOd * 0.5;
    velmora::noteAll(out, {1, 2, 3});
    const Piece centre = oletCentreLine(3, k.c0, k.c1);
    velmora::deliver(out,
                     {velmora::circle(1, k.q1, outer, k.frame.normal, kUnfilled),
                      velmora::circle(2, k.q1, k.h, k.frame.normal),
                      turnCenterLine ? centre : velmora::pickedOnly(centre)},
                     {1, 0, 2});
    return;
  }
  // Always the projection from the base to the top face.
  const AcGePoint3d T = k.code == 62 ? k.q1 : k.q1 + U * k.socket;
  const AcGePoint3d B = T - U * k.proj;
  const AcGePoint3d M = B + U * e;
  const AcGePoint3d Tp = T + V * k.h, Tm = T - V * k.h;
  const AcGePoint3d Mp = M + V * (k.h + e), Mm = M - V * (k.h + e);
  const AcGePoint3d Bp = B + V * k.h, Bm = B - V * k.h;
  velmora::noteAll(out, {1, 2, velmora::kMarkerCentreLine});
  velmora::deliver(
      out,
      {outline(1, {Tp, Mp, Mm, Tm, Tp}, {{Tp, Mp}, {Mp, Mm}, {Mm, Tm}, {Tm, Tp}}),
       outline(2, {Bp, Mp, Mm, Bm}, {{Bp, Mp}, {Mp, Mm}, {Mm, Bm}}),
       turnCenterLine ? oletCentreLine(velmora::kMarkerCentreLine, k.c0, k.c1) : Piece()},
      {1, 0, 2});
}

void OLetsComponent::stemDoubleLine(EntityOutput &out, const Sketch &k) {
  const AcGeVector3d &U = k.frame.along, &V = k.frame.across;
  if (k.frame.isVertical()) {
    velmora::noteAll(out, {1, 2, 3});
    const Piece centre = oletCentreLine(3, k.c0, k.c1);
    velmora::deliver(out, {velmora::circle(1, k.q1, k.h, k.frame.normal, kUnfilled),
                           velmora::circle(2, k.q1, k.h * 1.33, k.frame.normal),
                           turnCenterLine ? centre : velmora::pickedOnly(centre)});
    return;
  }
  // Laid out from the end point: the stem stops the socket short of it
  // when its end type is threaded.
  const double top = k.code == 123 ? k.proj - k.socket : k.proj;
  const double collar = k.hub * 0.33;
  const AcGePoint3d B = k.end - U * k.proj;
  const AcGePoint3d K = B + U * collar;
  const AcGePoint3d F1 = B + U * k.hub;
  const AcGePoint3d F2 = B + U * top;
  const AcGePoint3d Bp = B + V * k.h, Bm = B - V * k.h;
  const AcGePoint3d Kp = K + V * (k.h + collar), Km = K - V * (k.h + collar);
  const AcGePoint3d F1p = F1 + V * k.h, F1m = F1 - V * k.h;
  const AcGePoint3d F2p = F2 + V * k.h, F2m = F2 - V * k.h;
  // Each shared edge exploded once.
  velmora::noteAll(out, {1, 2, 3, velmora::kMarkerCentreLine});
  velmora::deliver(
      out, {outline(1, {Bp, Kp, Km, Bm}, {{Bp, Kp}, {Bm, Km}, {Kp, Km}}),
            outline(2, {Kp, F1p, F1m, Km, Kp}, {{Kp, F1p}, {Km, F1m}, {F1p, F1m}}),
            outline(3, {F1p, F2p, F2m, F1m, F1p}, {{F1p, F2p}, {F2p, F2m}, {F2m, F1m}}),
            turnCenterLine ? oletCentreLine(velmora::kMarkerCentreLine, k.c0, k.c1) : Piece()});
}
