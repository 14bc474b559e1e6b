// The spectacle family's single-line symbols and double-line outlines: the
// single disc edge-on, the spectacle as its stem and two circles beside the
// run or as its two discs and web seen end-on, the convoluted body as its
// half rounds between two bracket-shaped end plates with its end types.
// Every piece drawn is listed under its own marker, the convolutions too.
#include "components/flange/SpecBLDRingComponent.h"

#include "data/EndTypeShapes.h"
#include "platform/gi/AcGiFillType.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ViewFrame.h"

#include <cmath>

namespace {

using F = Create3DSolidFunction;
using namespace velmora::spectacle;
using velmora::chain;
using velmora::deliver;
using velmora::noteAll;

// The convolutions: upper and lower half rounds, and in double line the
// lines that close each between them, numbered from these plus 1.
constexpr int kUpperRounds = 1000, kLowerRounds = 2000, kFirstEnds = 3000, kSecondEnds = 4000;

// The axes of a view as this family lays its figures out: seen end-on the
// first axis is the normal and the second the side vector, so that the
// second disc lies along the second axis in every view.
struct Axes {
  // The figures lay lengths along a and half diameters along b, and turn their circles about c.
  AcGeVector3d a, b, c;
};

// Seen end-on, the frame's two in-plane vectors change places; c is the frame's normal in both
// cases.
Axes axesOf(const velmora::ViewFrame &frame) {
  if (frame.isVertical())
    return {frame.across, frame.along, frame.normal};
  return {frame.along, frame.across, frame.normal};
}

// The four corners of a rectangle as mitred bands, each corner under its
// own two markers from `first` on, in every mode.
void rectangleBands(velmora::EntityOutput &out, int first, const AcGePoint3d (&firsts)[4],
                    const AcGePoint3d (&corners)[4], const AcGePoint3d (&lasts)[4], double width) {
  for (int i = 0; i < 4 && !out.done(); ++i) {
    // A fresh copy for each corner, so that the next one starts from first + i whatever the call
    // does with it. Neighbouring corners share a marker: from 1 the four corners span 1 to 5, the
    // numbers the callers list.
    int own = first + i;
    F::createFillPolygonal(out, own, firsts[i], corners[i], lasts[i], width);
  }
}

} // namespace

// Tests for finite numbers only; zero and negative sizes pass, and the figures deal with those
// themselves, as convolutionCount does by returning 0. The main length is tested too because it
// also depends on the end types.
bool SpecBLDRingComponent::drawableSizes() const {
  return velmora::allFinite({StartPointToDraw}) && velmora::isFinite(getMainSizeOD()) &&
         velmora::isFinite(getFlangeOd()) && velmora::isFinite(getThk()) &&
         velmora::isFinite(getCoal()) && velmora::isFinite(getMainLen());
}

void SpecBLDRingComponent::singleLineGeometry(velmora::EntityOutput &out,
                                              const velmora::ViewFrame &frame, double width) {
  bool fallback = false;
  // Taken from the component type rather than from programCode, as in the double line and the
  // solid.
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  if (!drawableSizes() || !velmora::isFinite(width))
    return;
  const bool side = frame.inPlane();
  const Axes x = axesOf(frame);
  const AcGePoint3d s = StartPointToDraw;
  const AcGePoint3d e0 = getEndTypeConnectionPoint(0), e1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d end = getEndPoint();
  const double od = getMainSizeOD(), f = getFlangeOd(), t = getThk(), coal = getCoal();

  if (code == kSingleDisc) {
    // Seen end-on the disc has no outline in single line; only its centre line is given.
    if (frame.isVertical()) {
      centreLine3DGeometry(out);
      return;
    }
    if (!side)
      return;
    // The corners are drawn in by one width along the run but not across it: ends 10 apart with a
    // width of 1 leave a rectangle 8 long and the full flange diameter high.
    const AcGePoint3d q1 = e0 + x.b * (f * 0.5) + x.a * width;
    const AcGePoint3d q2 = e1 + x.b * (f * 0.5) - x.a * width;
    const AcGePoint3d q3 = e1 - x.b * (f * 0.5) - x.a * width;
    const AcGePoint3d q4 = e0 - x.b * (f * 0.5) + x.a * width;
    noteAll(out, {1, 2, 3, 4, 5, velmora::kMarkerCentreLine});
    // The three lists are one ring of corners, each shifted by one, so that every band runs from
    // one corner through the next to the one after; the first band turns at q2.
    rectangleBands(out, 1, {q1, q2, q3, q4}, {q2, q3, q4, q1}, {q3, q4, q1, q2}, width);
    if (!out.done())
      deliver(out, {chain(velmora::kMarkerCentreLine, {s, end})});
    return;
  }

  if (code == kSpectacle) {
    const bool open = isSpecTacleOpen();
    if (frame.isVertical()) {
      const AcGePoint3d second = e0 + x.b * coal;
      noteAll(out, {1, 2, 3, 4, velmora::kMarkerCentreLine});
      // The stem spans the gap between the two rims: with flange diameter 200 and centre distance
      // 300 it runs from 100 to 200. The bore circle sits in the in-line disc when open and in the
      // second disc when closed.
      deliver(out,
              {[&](velmora::EntityOutput &o) {
                 F::createfillPoly(o, 1, e0 + x.b * (f * 0.5), e0 + x.b * (coal - f * 0.5), x.c,
                                   width);
               },
               [&](velmora::EntityOutput &o) { o.circle(2, open ? e0 : second, od * 0.5, x.c); },
               [&](velmora::EntityOutput &o) { o.circle(3, e0, f * 0.5, x.c); },
               [&](velmora::EntityOutput &o) { o.circle(4, second, f * 0.5, x.c); },
               chain(velmora::kMarkerCentreLine, {s, end})});
      return;
    }
    if (!side)
      return;
    // The side symbol starts at half the thickness and is sized by the centre distance alone. For
    // 300 the stem ends at 210 and the circles of radius 30 are centred at 240 and 300, so that
    // the stem touches the near circle and the circles touch each other.
    const AcGePoint3d m = e0 + x.a * (t * 0.5);
    const AcGePoint3d k = m + x.b * (coal * 0.7);
    const AcGePoint3d c1 = k + x.b * (coal * 0.1);
    const AcGePoint3d c2 = c1 + x.b * (coal * 0.2);
    const double r = coal * 0.1;
    // The open spectacle fills its far circle, the closed one its near one.
    const auto circle = [&](Adesk::Int64 marker, const AcGePoint3d &centre, bool filled) {
      // Captures by copy because the piece runs later, when this lambda's own parameters are gone.
      return velmora::Piece([=](velmora::EntityOutput &o) {
        if (filled)
          o.setFillType(kAcGiFillAlways);
        o.circle(marker, centre, r, x.c);
        // Put back at once, or the pieces drawn after this one would come out filled.
        if (filled)
          o.setFillType(kAcGiFillNever);
      });
    };
    noteAll(out, {1, 2, 3, velmora::kMarkerCentreLine});
    deliver(out, {chain(1, {m, k}), circle(2, c2, open), circle(3, c1, !open),
                  chain(velmora::kMarkerCentreLine, {s, end}), [&](velmora::EntityOutput &o) {
                    // Must pick the same circle as the filled one above: the far one when open,
                    // the near one when closed.
                    F::createHatchSolidCircle(o, open ? c2 : c1, r, x.a, x.b, x.c);
                  }});
    return;
  }

  if (code == kConvoluted) {
    if (!side) {
      noteAll(out, {velmora::kMarkerCentreLine});
      deliver(out, {chain(velmora::kMarkerCentreLine, {s, end})});
      return;
    }
    // The inner faces of the end plates; the convolutions fill the run between them.
    const AcGePoint3d a = e0 + x.a * t, b = e1 - x.a * t;
    // The plates and the base line of the convolutions stand 10 percent outside the main diameter,
    // as in the solid: a diameter of 100 gives 55.
    const double big = od * 0.5 * 1.1;
    const double between = e0.distanceTo(e1) - t * 2.0;
    // Ends 220 apart with plates of 10 leave 200; the least pitch of 7.5 gives 26, cut to 25, and
    // the pitch becomes 8. A count of 0 leaves the pitch at 0 and skips both loops, so nothing is
    // divided by zero.
    const int count = convolutionCount(between, t);
    const double pitch = count > 0 ? between / count : 0.0;
    // Lists every round before the first is drawn, since the drawing loop may stop early.
    for (int i = 1; i <= count; ++i)
      noteAll(out, {kUpperRounds + i, kLowerRounds + i});
    for (int i = 1; i <= count && !out.done(); ++i) {
      const AcGePoint3d p = a + x.a * ((i - 1) * pitch);
      // Half the pitch as the height makes each arc a half circle. Odd rounds bulge away from the
      // axis and even ones towards it; the lower side subtracts the same value and so mirrors the
      // upper.
      const double bulge = i % 2 == 1 ? pitch * 0.5 : -pitch * 0.5;
      const AcGePoint3d u0 = p + x.b * big, u2 = u0 + x.a * pitch;
      const AcGePoint3d u1 = u0 + x.a * (pitch * 0.5) + x.b * bulge;
      const AcGePoint3d l0 = p - x.b * big, l2 = l0 + x.a * pitch;
      const AcGePoint3d l1 = l0 + x.a * (pitch * 0.5) - x.b * bulge;
      // Drawn wide under its marker, picked as the plain arc.
      const auto round = [&](int marker, const AcGePoint3d &from, const AcGePoint3d &through,
                             const AcGePoint3d &to) {
        out.setMarker(marker);
        F::createFillArc1(out, s, x.a, x.b, from, through, to, width);
        velmora::pickedOnly(velmora::arc(marker, from, through, to))(out);
      };
      round(kUpperRounds + i, u0, u1, u2);
      // The round just drawn may have ended the output, and the lambda makes no such check itself.
      if (out.done())
        return;
      round(kLowerRounds + i, l0, l1, l2);
    }
    if (out.done())
      return;
    noteAll(out, {1, 2, 3, 4, 5});
    // Not a closed rectangle this time: the first two bands form the bracket at e0 and the last
    // two the one at e1, each open towards the convolutions.
    rectangleBands(out, 1, {a + x.b * big, e0 + x.b * big, b + x.b * big, e1 + x.b * big},
                   {e0 + x.b * big, e0 - x.b * big, e1 + x.b * big, e1 - x.b * big},
                   {e0 - x.b * big, a - x.b * big, e1 - x.b * big, b - x.b * big}, width);
    if (out.done())
      return;
    AcArray<double> block0, block1;
    getEndTypeDataAt(0, block0);
    getEndTypeDataAt(1, block1);
    // The end types attach at e0 and e1, outside the plates, each facing along its own end's
    // vector.
    drawEndTypeSingleMode(out, e0, getStartVector(), x.c, block0, width,
                          velmora::firstEndTypeMarker(0), true, false);
    if (out.done())
      return;
    drawEndTypeSingleMode(out, e1, getEndVector(), x.c, block1, width,
                          velmora::firstEndTypeMarker(1), true, false);
    if (out.done())
      return;
    noteAll(out, {velmora::kMarkerCentreLine});
    deliver(out, {chain(velmora::kMarkerCentreLine, {s, end})});
  }
}

void SpecBLDRingComponent::doubleLineGeometry(velmora::EntityOutput &out,
                                              const velmora::ViewFrame &frame) {
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  // Turning other codes away here lets the part after the spectacle take the convoluted body for
  // granted.
  if (!drawableSizes() || (code != kSingleDisc && code != kSpectacle && code != kConvoluted))
    return;
  const Axes x = axesOf(frame);
  const AcGePoint3d p0 = getEndTypeConnectionPoint(0), p1 = getEndTypeConnectionPoint(1);
  // Here r is the whole main diameter, so r / 2 is the bore's radius and r / 4 half the web's
  // width; k is the centre distance and h the thickness.
  const double f = getFlangeOd(), h = getThk(), k = getCoal(), r = getMainSizeOD();
  // The corners go round the rectangle in order, so that a chain through them and back to o1
  // closes it.
  const AcGePoint3d o1 = p0 + x.b * (f / 2), o2 = p1 + x.b * (f / 2);
  const AcGePoint3d o3 = p1 - x.b * (f / 2), o4 = p0 - x.b * (f / 2);
  const auto centreLine = [&](const AcGePoint3d &from, const AcGePoint3d &to) {
    if (turnCenterLine && !out.done())
      velmora::deliverCentreLine(out, getCentreLineLook(), from, to);
  };

  if (code == kSingleDisc) {
    // In other views the disc has no outline, but the centre line below is still asked for.
    if (frame.inPlane()) {
      noteAll(out, {1});
      deliver(out, {chain(1, {o1, o2, o3, o4, o1})});
    }
    centreLine(StartPointToDraw, getEndPoint());
    return;
  }

  if (code == kSpectacle) {
    if (frame.inPlane()) {
      // The web takes the middle 0.7 of the thickness: for 20 it lies from 3 to 17. Along the
      // second axis it fills the gap between the rims, k - f.
      const AcGePoint3d w1 = o1 + x.a * (0.15 * h), w2 = w1 + x.a * (0.7 * h);
      const AcGePoint3d w3 = w2 + x.b * (k - f), w4 = w3 - x.a * (0.7 * h);
      std::vector<velmora::Piece> pieces = {chain(1, {o1, o2, o3, o4, o1}),
                                            chain(2, {p0 + x.b * (r / 2), p1 + x.b * (r / 2)}),
                                            chain(3, {p0 - x.b * (r / 2), p1 - x.b * (r / 2)})};
      noteAll(out, {1, 2, 3});
      // Side on the offset disc lies behind the in-line one.
      if (frame.isPlan()) {
        // Markers 4 and 5 are listed only where their pieces are added, so that the list matches
        // what is delivered.
        noteAll(out, {4, 5});
        const AcGeVector3d off = x.b * k;
        pieces.push_back(chain(4, {w1, w2, w3, w4, w1}));
        pieces.push_back(chain(5, {o1 + off, o2 + off, o3 + off, o4 + off, o1 + off}));
      }
      deliver(out, pieces);
    } else if (frame.isVertical()) {
      const AcGePoint3d second = p0 + x.b * k;
      // The discs and the bore are outlines; a fill left on would cover the circles beneath.
      out.setFillType(kAcGiFillNever);
      noteAll(out, {1, 2, 3});
      deliver(out, {[&](velmora::EntityOutput &o) { o.circle(1, p0, f / 2, x.c); },
                    [&](velmora::EntityOutput &o) { o.circle(2, second, f / 2, x.c); },
                    [&](velmora::EntityOutput &o) {
                      o.circle(3, isSpecTacleOpen() ? p0 : second, r / 2, x.c);
                    }});
      // The web meets the discs where its edges cross their rims; a disc
      // too small for the web has none.
      const double square = (f / 2) * (f / 2) - (r / 4) * (r / 4);
      // The test also keeps a negative number from the square root. Flange diameter 200 and main
      // diameter 100 give sq = 96.8, so with centres 300 apart the web's edges run from 96.8 to
      // 203.2, at 25 on either side of the centres' line.
      if (!out.done() && square >= 0.0) {
        const double sq = std::sqrt(square);
        noteAll(out, {4, 5});
        deliver(out,
                {chain(4, {p0 + x.b * sq + x.a * (r / 4), p0 + x.b * (k - sq) + x.a * (r / 4)}),
                 chain(5, {p0 + x.b * sq - x.a * (r / 4), p0 + x.b * (k - sq) - x.a * (r / 4)})});
      }
    } else {
      return;
    }
    centreLine(p0, p1);
    return;
  }

  // The convoluted body.
  if (frame.inPlane()) {
    const AcGePoint3d q0 = p0 + x.a * h, q1 = p1 - x.a * h;
    const double big = 1.1 * r / 2;
    noteAll(out, {1, 2});
    // Each plate is left open on its inner face, where the end line of the first or last
    // convolution closes it.
    deliver(out, {chain(1, {q0 + x.b * big, p0 + x.b * big, p0 - x.b * big, q0 - x.b * big}),
                  chain(2, {q1 + x.b * big, p1 + x.b * big, p1 - x.b * big, q1 - x.b * big})});
    const double free = p0.distanceTo(p1) - 2 * h;
    // The same count as in the single line and the solid, from the same free length and plate
    // thickness; changing it in one place would make the figures disagree.
    const int count = convolutionCount(free, h);
    const double pitch = count > 0 ? free / count : 0.0;
    for (int i = 1; i <= count && !out.done(); ++i) {
      const AcGePoint3d base = q0 + x.a * ((i - 1) * pitch);
      const AcGePoint3d x1 = base + x.b * big, x2 = x1 + x.a * pitch;
      const AcGePoint3d y1 = base - x.b * big, y2 = y1 + x.a * pitch;
      const double bulge = i % 2 == 1 ? pitch / 2 : -pitch / 2;
      noteAll(out, {kUpperRounds + i, kLowerRounds + i, kFirstEnds + i, kSecondEnds + i});
      // The closing lines stand at both ends of a convolution, so the second line of one falls on
      // the first line of the next.
      deliver(out, {velmora::arc(kUpperRounds + i, x1, x1 + x.a * (pitch / 2) + x.b * bulge, x2),
                    velmora::arc(kLowerRounds + i, y1, y1 + x.a * (pitch / 2) - x.b * bulge, y2),
                    chain(kFirstEnds + i, {x1, y1}), chain(kSecondEnds + i, {x2, y2})});
    }
    if (out.done())
      return;
    deliver(
        out,
        {velmora::endType(*this, 0, p0, getStartVector(), x.c, velmora::firstEndTypeMarker(0), -1),
         velmora::endType(*this, 1, p1, getEndVector(), x.c, velmora::firstEndTypeMarker(1), -1)});
  }
  // Reached in every view, so that the convoluted body seen end-on is left with its centre line
  // alone.
  centreLine(StartPointToDraw, getEndPoint());
}
