/*
 * Squares a pair of axes into a unit frame and draws a labelled triad with connection numbers into
 * a world draw. The drawing takes its axes as they come, so their lengths scale the arms;
 * squareFrame gives axes of length one. The colour set for one piece stays in the draw's traits
 * until the next is set.
 */
#include "supports/AxisTriad.h"

#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiTextStyle.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/mfc/CString.h"
#include "toolkit/Create3DSolidFunction.h"

namespace velmora {

namespace {

constexpr Adesk::UInt16 kRed = 1;
constexpr Adesk::UInt16 kGreen = 3;
constexpr Adesk::UInt16 kBlue = 5;

void line(AcGiWorldDraw *draw, const AcGePoint3d &a, const AcGePoint3d &b) {
  const AcGePoint3d points[2] = {a, b};
  draw->geometry().worldLine(points);
}

} // namespace

void squareFrame(const AcGeVector3d &xIn, const AcGeVector3d &zIn, AcGeVector3d &x,
                 AcGeVector3d &y, AcGeVector3d &z) {
  // x is written before zIn is read, so the caller must not pass one variable for both.
  x = xIn;
  z = zIn;
  // The given X is dropped here, not projected, so its heading is lost.
  if (!x.isPerpendicularTo(z, Create3DSolidFunction::m_tol))
    x = z.perpVector();
  x.normalize();
  z.normalize();
  y = z.crossProduct(x).normal();
}

void drawAxisTriad(AcGiWorldDraw *draw, const AcGePoint3d &origin, const AcGeVector3d &x,
                   const AcGeVector3d &y, const AcGeVector3d &z, double size,
                   const std::vector<EnhanceConnection> &connections) {
  if (draw == nullptr)
    return;
  AcGiTextStyle style;
  fromAcDbTextStyle(style, L"Standard");
  style.loadStyleRec();
  style.setTextSize(size * 0.0625);
  struct Arm {
    Adesk::UInt16 colour;
    AcGeVector3d along;
    AcGeVector3d barb;
    AcGeVector3d label;
    const wchar_t *text;
  };
  // The heads of X and Y lie in the XY plane, that of Z in the YZ plane.
  const Arm arms[3] = {{kRed, x, y, y, L"X"}, {kGreen, y, x, x, L"Y"}, {kBlue, z, y, x, L"Z"}};
  for (const Arm &arm : arms) {
    // With unit axes and size 100 the tip lies 25 out, the barbs end at 22.5 and 1.25 aside, and
    // the label starts 5 beside the tip.
    const AcGePoint3d tip = origin + 0.25 * size * arm.along;
    const AcGePoint3d back = tip - 0.025 * size * arm.along;
    draw->subEntityTraits().setColor(arm.colour);
    line(draw, origin, tip);
    line(draw, tip, back + 0.0125 * size * arm.barb);
    line(draw, tip, back - 0.0125 * size * arm.barb);
    // Length -1 takes the text up to its terminating null.
    draw->geometry().text(tip + 0.05 * size * arm.label, z, x, arm.text, -1, false, style);
  }
  for (const EnhanceConnection &connection : connections) {
    CString number;
    number.Format(L"%d", connection.connectionNumber);
    // The Z arm left the colour at blue.
    draw->subEntityTraits().setColor(kRed);
    draw->geometry().text(connection.connectionPoint, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                          number.GetString(), -1, false, style);
  }
}

} // namespace velmora
