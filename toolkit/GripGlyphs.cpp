/*
 * Draws flat grip symbols straight into a world draw and works out where a command grip stands.
 * Each glyph first asks frameOf for a checked plane and stops if there is none, then startFilled
 * sets the traits, and the outlines follow as points counted in grip sizes from the grip point.
 * The order matters, because the traits apply to whatever is drawn after them.
 * CalculateTriangleGripPoint stands apart: it draws nothing and needs no frame.
 */
#include "toolkit/GripGlyphs.h"

#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GeometryChecks.h"

#include <initializer_list>
#include <vector>

namespace {

// The glyph's plane: d = s * dir along, q = s * n across.
struct GlyphFrame {
  AcGePoint3d pt;
  AcGeVector3d d;
  AcGeVector3d q;
  AcGiWorldDraw *draw;

  void polygon(std::initializer_list<AcGePoint3d> corners) const {
    const std::vector<AcGePoint3d> points(corners);
    draw->geometry().polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
  // pt + i * d + j * q.
  AcGePoint3d at(double i, double j) const { return pt + d * i + q * j; }
};

// Fills frame only on success, so a glyph must not use its frame after false. The cross product
// has no length when second is zero or parallel to dir, so unitOf refuses those inputs too.
bool frameOf(const AcGePoint3d &pt, const AcGeVector3d &dir, const AcGeVector3d &second, double s,
             AcGiWorldDraw *worldDraw, GlyphFrame &frame) {
  AcGeVector3d n;
  if (worldDraw == nullptr || !velmora::isFinite(pt) || !velmora::isExtent(s) ||
      !velmora::isFinite(dir) || dir.isZeroLength() ||
      !velmora::unitOf(dir.crossProduct(second), n))
    return false;
  // Only n has been made a unit vector; dir goes in at its own length. A dir of length 2 would
  // stretch a glyph to twice its size along dir and leave its width alone.
  frame = {pt, dir * s, n * s, worldDraw};
  return true;
}

// Without red the colour is left as the caller set it, so the plus sign takes the current one.
void startFilled(AcGiWorldDraw *draw, bool red) {
  draw->subEntityTraits().setFillType(kAcGiFillAlways);
  if (red)
    draw->subEntityTraits().setColor(1);
}

// Expects a unit vector. isEqualTo tells a direction from its opposite, which is why both signs of
// each axis are listed.
bool isWorldAxis(const AcGeVector3d &v, const AcGeTol &tol) {
  static const AcGeVector3d axes[] = {{0, 0, 1},  {0, 0, -1}, {0, 1, 0},
                                      {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
  for (const AcGeVector3d &axis : axes)
    if (v.isEqualTo(axis, tol))
      return true;
  return false;
}

} // namespace

bool GripGlyphs::createArrowAtPoint(const AcGePoint3d &pt, const AcGeVector3d &dir,
                                    const AcGeVector3d &second, double s,
                                    AcGiWorldDraw *worldDraw) {
  GlyphFrame g;
  if (!frameOf(pt, dir, second, s, worldDraw, g))
    return false;
  startFilled(worldDraw, false);
  // Walks once round the plus sign and ends on its first corner. With s = 2 and a unit dir,
  // at(1.5, 0.5) lies 3 along dir and 1 along n.
  g.polygon({g.at(-1.5, 0.5), g.at(-0.5, 0.5), g.at(-0.5, 1.5), g.at(0.5, 1.5), g.at(0.5, 0.5),
             g.at(1.5, 0.5), g.at(1.5, -0.5), g.at(0.5, -0.5), g.at(0.5, -1.5), g.at(-0.5, -1.5),
             g.at(-0.5, -0.5), g.at(-1.5, -0.5), g.at(-1.5, 0.5)});
  return false;
}

bool GripGlyphs::createFlip_Rot_GraphicOverlayGripPoint(const AcGePoint3d &pt,
                                                        const AcGeVector3d &dir,
                                                        const AcGeVector3d &second, double s,
                                                        AcGiWorldDraw *worldDraw) {
  GlyphFrame g;
  if (!frameOf(pt, dir, second, s, worldDraw, g))
    return false;
  // Across is -s * n here.
  g.q = -g.q;
  startFilled(worldDraw, true);
  // Both outlines are symmetric about dir, so the reversed q changes only the sense in which their
  // corners are walked. The head starts on the square's edge at 1, is 4 wide there and ends at
  // 2.5.
  g.polygon({g.at(-1, -1), g.at(-1, 1), g.at(1, 1), g.at(1, -1)});
  g.polygon({g.at(1, 2), g.at(1, -2), g.at(2.5, 0)});
  return false;
}

bool GripGlyphs::create_replace_at_point(const AcGePoint3d &pt, const AcGeVector3d &dir,
                                         const AcGeVector3d &second, double s,
                                         AcGiWorldDraw *worldDraw) {
  GlyphFrame g;
  if (!frameOf(pt, dir, second, s, worldDraw, g))
    return false;
  const AcGeVector3d along = g.d * 2.0;   // D
  const AcGeVector3d across = g.q * -2.0; // W
  // For a unit dir, in grip sizes along n: across is -2, so the triangle's base lies at -1 and its
  // tip at +2. The bar runs from -1.6 to -2.2, which leaves a gap of 0.6 below the base.
  const AcGePoint3d e0 = pt - along + across * 0.5;
  const AcGePoint3d e1 = pt + along + across * 0.5;
  const AcGePoint3d tip = pt - across;
  startFilled(worldDraw, true);
  g.polygon({e0 + across * 0.3, e0 + across * 0.6, e1 + across * 0.6, e1 + across * 0.3});
  worldDraw->subEntityTraits().setFillType(kAcGiFillAlways);
  g.polygon({e0, e1, tip});
  return false;
}

bool GripGlyphs::createReplaceTopworkGripPoint(const AcGePoint3d &pt, const AcGeVector3d &dir,
                                               const AcGeVector3d &second, double s,
                                               AcGiWorldDraw *worldDraw) {
  GlyphFrame g;
  if (!frameOf(pt, dir, second, s, worldDraw, g))
    return false;
  const AcGeVector3d d = g.d;
  const AcGeVector3d across = -g.q; // Q
  const AcGeVector3d qq = across * 0.25;
  const AcGeVector3d dd = d * 0.25;
  startFilled(worldDraw, true);
  // The disc is square to second while the bars lie in the plane of dir and n; the two planes
  // agree when dir is perpendicular to second.
  worldDraw->geometry().circle(pt, s, second);
  g.polygon({pt - d * 2 - qq, pt - d * 2 + qq, pt - d + qq, pt - d - qq});
  g.polygon({pt + d - qq, pt + d + qq, pt + d * 2 + qq, pt + d * 2 - qq});
  // As across is -q, this bar stands on the +n side, from 1 to 3 and half a grip size wide.
  g.polygon({pt - dd - across, pt + dd - across, pt + dd - across * 3, pt - dd - across * 3});
  return false;
}

AcGePoint3d GripGlyphs::CalculateTriangleGripPoint(const AcGePoint3d &pt, const AcGeVector3d &a,
                                                   const AcGeVector3d &b,
                                                   const AcGeVector3d &viewDirection,
                                                   const double &size) {
  if (!velmora::isFinite(pt) || !velmora::isFinite(a) || !velmora::isFinite(b) ||
      !velmora::isFinite(viewDirection) || !velmora::isFinite(size))
    return pt;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // Normalised so that isWorldAxis can compare it with unit axes. For example, with b = (0,0,1),
  // size 10 and a view of (0,0,5), m is parallel to b and the grip moves 7 times a; a view of
  // (1,0,0) moves it 7 times b.
  const AcGeVector3d m = viewDirection.normal();
  const double offset = 0.7 * size;
  if (isWorldAxis(m, tol)) {
    if (m.isParallelTo(b, tol))
      return pt + a * offset;
    if (m.isPerpendicularTo(b, tol))
      return pt + b * offset;
    return pt;
  }
  return pt + (m.isParallelTo(b, tol) ? a : b) * offset;
}

void GripGlyphs::CalculateTriangleGripPoint(AcGePoint3d &result, const AcGePoint3d &pt,
                                            const AcGeVector3d &a, const AcGeVector3d &b,
                                            const AcGeVector3d &viewDirection, const double &size) {
  result = CalculateTriangleGripPoint(pt, a, b, viewDirection, size);
}
