// The glyphs drawn for the component's grips. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
//
// Each glyph lies in the plane through the grip point spanned by dir and
// n = normalise(dir x second), sized in grip sizes s. They are filled
// polygons (and one disc) drawn with the fill type always, left so; the
// command glyphs also set colour 1. No marker, no entity. Every glyph answers
// false; it draws nothing without a world draw or from a point, direction or
// size of no use (not a number, of no length, not above zero).
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

class AcGiWorldDraw;

class GripGlyphs {
public:
  // A plus sign with arms one grip size wide, reaching 1.5 along +-dir, +-n.
  static bool createArrowAtPoint(const AcGePoint3d &pt, const AcGeVector3d &dir,
                                 const AcGeVector3d &second, double s, AcGiWorldDraw *worldDraw);
  // A square of side 2s with an arrow head out along dir (flip and rotate).
  static bool createFlip_Rot_GraphicOverlayGripPoint(const AcGePoint3d &pt, const AcGeVector3d &dir,
                                                     const AcGeVector3d &second, double s,
                                                     AcGiWorldDraw *worldDraw);
  // An arrow head over a bar (replace).
  static bool create_replace_at_point(const AcGePoint3d &pt, const AcGeVector3d &dir,
                                      const AcGeVector3d &second, double s,
                                      AcGiWorldDraw *worldDraw);
  // A disc with three bars (replace topworks).
  static bool createReplaceTopworkGripPoint(const AcGePoint3d &pt, const AcGeVector3d &dir,
                                            const AcGeVector3d &second, double s,
                                            AcGiWorldDraw *worldDraw);

  // Where a command grip stands so that the view shows it: pt moved
  // 0.7 * size along a when the view looks along b, else along b; not moved
  // when the view looks along a world axis neither along nor across b (tests
  // within m_tol). pt itself for values that are not numbers.
  static AcGePoint3d CalculateTriangleGripPoint(const AcGePoint3d &pt, const AcGeVector3d &a,
                                                const AcGeVector3d &b,
                                                const AcGeVector3d &viewDirection,
                                                const double &size);
  static void CalculateTriangleGripPoint(AcGePoint3d &result, const AcGePoint3d &pt,
                                         const AcGeVector3d &a, const AcGeVector3d &b,
                                         const AcGeVector3d &viewDirection, const double &size);
};
