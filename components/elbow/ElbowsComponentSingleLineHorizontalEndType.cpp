// The side view of elbows with socket-weld, threaded, engaging or flanged
// ends: the band of the incoming leg, the outgoing leg at its end and the
// symbol of the start's end type.
#include "components/elbow/ElbowsComponent.h"

#include "data/EndTypeCodes.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

#include <cmath>
#include <functional>

using velmora::EntityOutput;
using velmora::kPi;

namespace {

constexpr double kDegree = kPi / 180;

enum class EndGroup { kStreet, kFlanged, kSocketOrThreaded, kNone };

// Sorts a program code into the group that shares one way of drawing; a code in none of the lists
// gives kNone, and then nothing is drawn.
EndGroup groupOf(int code) {
  if (code == 30 || code == 44)
    return EndGroup::kStreet;
  if (code == 126 || code == 127)
    return EndGroup::kFlanged;
  if (velmora::isOneOf(code, {29, 31, 32, 43, 45, 46}))
    return EndGroup::kSocketOrThreaded;
  return EndGroup::kNone;
}

} // namespace

// The group comes from the stored programCode and not from the code drawSingleLine resolved to get
// here. The switch draws the body and settles where the symbol goes; the start's end type is then
// drawn once after it.
void ElbowsComponent::drawElbowsEndtypeInHorViewInSingleMode(EntityOutput &out, double width) {
  const EndGroup group = groupOf(programCode);
  if (group == EndGroup::kNone)
    return;
  const AcGeVector3d D = direction, N = normal;
  const AcGeVector3d S = D.crossProduct(N) * turnLeft;
  const double a = getAngle(), R = getRadius(), s = getStraightStartLen();
  const double dE = getEndDiameter();
  const double dT = getOutDia1OfEndType(1), dT0 = getOutDia1OfEndType(0);
  const double aL0 = getActualLengthOfEndType(0), eL1 = getEndTypeLength(1);
  const double c = std::cos(a);
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), S0 = StartPointToDraw;
  // A threaded start reaches its actual length behind P0, against D; other starts begin at the
  // connection point.
  const AcGePoint3d Q =
      getEndTypeAt(0) == velmora::kEndThreaded ? P0 - D * aL0 : getConnectionPoint(0);

  auto band = [&](Adesk::Int64 marker, const AcGePoint3d &from, const AcGePoint3d &to) {
    out.note(marker);
    Create3DSolidFunction::createfillPoly(out, marker, from, to, S, width);
  };
  auto line = [&](Adesk::Int64 marker, const AcGePoint3d &from, const AcGePoint3d &to) {
    out.note(marker);
    out.line(marker, from, to);
  };
  // The circle about K open by twice the angle's supplement toward -D.
  auto openCircle = [&](Adesk::Int64 marker, const AcGePoint3d &K, double radius, double from,
                        double to) {
    out.note(marker);
    out.arc(marker, K + turned(D, from, S) * radius, K + D * radius, K + turned(D, to, S) * radius);
  };
  auto ellipse = [&](Adesk::Int64 marker, const AcGePoint3d &centre, double radius, double start,
                     double end) {
    out.note(marker);
    drawEllipse(out, marker, centre, S, N * radius, c, start, end);
  };
  // Each body is a list of steps; a pick stops at the first that matches.
  auto steps = [&](std::initializer_list<std::function<void()>> list) {
    for (const auto &step : list) {
      step();
      if (out.done())
        return;
    }
  };

  AcGePoint3d symbolAt = Q;
  bool first = true;
  const bool right = std::fabs(a - kPi / 2) < 0.001;
  const bool acute = a - kPi / 2 < -0.1;
  switch (group) {
  case EndGroup::kStreet: {
    // Drawn at the right angle whatever the bend.
    const AcGePoint3d K = P0 + D * (R + s);
    first = false;
    if (!viewSide) {
      // The point of the rim nearest the start: with R 100, s 10 and dE 60 the centre K is at 110
      // and E1 at 80, so the band stops at the circle and a line goes on to K.
      const AcGePoint3d E1 = P0 + D * (R - dE / 2 + s);
      steps({[&] { drawCircle(out, 1, K, dE / 2, S); }, [&] { line(2, E1, K); },
             [&] { band(3, Q, E1); }});
    } else {
      steps({[&] { openCircle(1, K, dE / 2, 170, -170); }, [&] { band(2, Q, K); }});
    }
    break;
  }
  case EndGroup::kFlanged:
    // A flanged start has its symbol at P0 and its bands begin at S0, unlike the other groups,
    // which use Q for both.
    symbolAt = P0;
    if (right) {
      const AcGePoint3d K = P0 + D * (R + s);
      const AcGePoint3d E = K - D * (dT / 2);
      if (!viewSide)
        steps({[&] { line(1, K, E); }, [&] { drawCircle(out, 2, K, dT / 2, S); },
               [&] { drawCircle(out, 3, K, dE / 2, S); }, [&] { band(4, S0, E); }});
      else
        steps({[&] { openCircle(1, K, dT / 2, 163, 197); }, [&] { band(2, S0, K); }});
    } else if (acute) {
      // At 60 degrees c is 0.5; with R 100, eL1 20 and dT 40 the ellipse centre W is at 60 and the
      // band end B at 50, short of W by half the diameter dT after foreshortening.
      const AcGePoint3d W = P0 + D * ((R + eL1) * c);
      if (!viewSide) {
        const AcGePoint3d B = P0 + D * ((R - dT / 2 + eL1) * c);
        steps({[&] { ellipse(1, W, dT0 / 2, 0, 2 * kPi); },
               [&] { ellipse(2, W, dE / 2, 0, 2 * kPi); }, [&] { band(3, S0, B); }});
      } else {
        const AcGePoint3d B = P0 + D * (R * c);
        steps({[&] {
                 out.note(1);
                 out.setFillType(kAcGiFillNever);
                 drawEllipse(out, 1, W, S, N * (dT / 2), c, 290 * kDegree, 250 * kDegree);
               },
               [&] { band(2, S0, B); }});
      }
    }
    break;
  case EndGroup::kSocketOrThreaded:
    // This group tests the right angle with a tolerance of its own and not with the flag set
    // above.
    if (std::fabs(a - kPi / 2) < velmora::kCalcEpsilon) {
      const AcGePoint3d K = P0 + D * (R + s);
      if (!viewSide) {
        const AcGePoint3d E = P0 + D * (R - dT / 2 + s);
        steps({[&] { drawCircle(out, 1, K, dT / 2, S); }, [&] { band(2, Q, E); },
               [&] { line(velmora::kMarkerCentreLine, E, K); }});
      } else {
        steps({[&] { openCircle(3, K, dT / 2, 170, -170); }, [&] { band(1, Q, K); }});
      }
    } else if (acute) {
      // With s 5, R 100, aL0 20 and c 0.5 the centre W is at 65. When viewSide is set only half
      // the ellipse is drawn and the band ends at 55, since aL0 is left out of its reach.
      const AcGePoint3d W = P0 + D * (s + (R + aL0) * c);
      if (!viewSide) {
        const AcGePoint3d B = W - D * (dT0 / 2 * c);
        steps({[&] { ellipse(1, W, dT / 2, 0, 2 * kPi); }, [&] { band(2, Q, B); }});
      } else {
        const AcGePoint3d B = P0 + D * (s + R * c);
        steps({[&] { ellipse(1, W, dT / 2, 0, kPi); }, [&] { band(2, Q, B); }});
      }
    }
    break;
  case EndGroup::kNone:
    return;
  }
  if (out.done())
    return;
  AcArray<double> block;
  getEndTypeDataAt(0, block);
  drawEndTypeSingleMode(out, symbolAt, -D, S, block, width, velmora::kMarkerEndTypes, first, false);
}
