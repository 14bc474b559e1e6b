// The single line seen from the side (horizontal view) and along the start
// (vertical view): plain, other-end, end-type and plain reducing elbows at
// the angles where their renderings change, each run in draw, explode and
// pick against the recording draw.
#include "components/elbow/ElbowSamples.h"

#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using velmora::kPi;
using velmora::test::dotCircles;
using velmora::test::dots;
using velmora::test::ElbowShape;
using velmora::test::expectOutputContract;
using velmora::test::expectPoint;
using velmora::test::joined;
using velmora::test::makeElbow;
using velmora::test::OutputExpectation;
using velmora::test::PickExpectation;
using velmora::test::setEnds;
using velmora::test::singleLineOf;

using Markers = std::vector<Adesk::LongPtr>;
using Classes = std::vector<std::string>;
using Picks = std::vector<PickExpectation>;
using Listed = std::vector<Adesk::Int64>;

// Line width handed to singleLineOf. The corner allowance in runCases is derived from it, so a
// change here moves both together.
constexpr double kWidth = 0.2;
// Radians in one degree. Multiplying turns degrees into radians; dividing a radian value by it
// gives the degrees that ViewCase takes, e.g. 0.001 / kDegree is about 0.0573 degrees.
constexpr double kDegree = kPi / 180;

// How the data model draws the end-type symbols these views ask for.
struct Symbol {
  // Markers in draw order. A marker repeats when several strokes share it, as 101 and 102 do in
  // kBoxSymbol.
  Markers drawn;
  // One class name for each collected entity, not for each marker. The classes can differ from
  // those in picks: the box symbol collects six AcDbLine entities while its markers pick as
  // AcDb3dPolyline.
  Classes collected;
  Picks picks;
  // Marker ids the elbow reports, an expectation separate from drawn: kBoxSymbol draws six strokes
  // but lists four ids.
  Listed listed;
};
// A wafer or flanged end as filled bands around its outline, each listed
// and picked under the marker it is drawn with.
const Symbol kBoxSymbol = {{100, 101, 101, 102, 102, 103},
                           Classes(6, "AcDbLine"),
                           {{100, "AcDb3dPolyline"},
                            {101, "AcDb3dPolyline"},
                            {102, "AcDb3dPolyline"},
                            {103, "AcDb3dPolyline"}},
                           {100, 101, 102, 103}};
// A socket-weld mark alone, and after a band along the end.
const Symbol kSocketMark = {{101}, Classes(3, "AcDbLine"), {{101, "AcDb3dPolyline"}}, {101}};
const Symbol kSocketBandAndMark = {
    {100, 101}, Classes(4, "AcDbLine"), {{100, "AcDbLine"}, {101, "AcDb3dPolyline"}}, {100, 101}};
// A thread mark alone.
const Symbol kThreadMark = {{101}, Classes(1, "AcDbLine"), {{101, "AcDbLine"}}, {101}};
// Empty lists, so joining them in runCases leaves a row's own expectations unchanged.
const Symbol kNoSymbol = {};

// One table row: how to set up the elbow, then what its single line should produce. Rows are
// filled by position, so the field order is part of the tables below, and a new field belongs at
// the end with a default, as plantInDoubleMode shows. The four lists hold the elbow's own pieces;
// the strokes of an end symbol are kept apart in symbol.
struct ViewCase {
  const char *what;
  // view is 1 in the horizontal tables and 2 in the vertical ones. type goes with code to choose
  // the elbow, e.g. 7 in the reducing rows and 8 in the street elbow rows.
  int code, type, view;
  // Flipping the side often swaps a closed circle for an open arc. Which value gives the closed
  // one depends on the view: for a plain right angle it is false in the horizontal table and true
  // in the vertical one.
  bool side;
  // runCases converts this to radians, so a threshold known in radians has to be divided by
  // kDegree first.
  double degrees;
  int start, end; // end types, 0 for none
  Markers drawn;
  // Listed in the order the entities are collected, which can differ from the order of drawn, so
  // the two lists cannot be matched up index by index.
  Classes collected;
  // A nullptr class stands for a marker that should give no entity. Rows that expect no output at
  // all use it to check marker 1.
  Picks picks;
  // Not simply the distinct drawn markers: the plain vertical right angle lists {1, 1}, the socket
  // weld one {1}, and some angled rows leave out marker 1 although it is drawn and picked.
  Listed listed;
  Symbol symbol;
  int plantInDoubleMode = 0;
};

// Builds a fresh elbow for each row, so no setting carries over from one case to the next. The
// sizes are the same for all rows (bend radius 6, diameters 4 and 3, straights 2 and 3), which
// leaves code, type, angle, ends, view, side and the double mode as the things that change the
// picture.
void runCases(const std::vector<ViewCase> &cases) {
  for (const ViewCase &c : cases) {
    // Names the row in a failure message; without it the shared assertions below would not tell
    // which case failed.
    SCOPED_TRACE(c.what);
    ElbowShape shape;
    shape.programCode = c.code;
    shape.type = c.type;
    shape.angle = c.degrees * kDegree;
    shape.radius = 6;
    shape.mainDiameter = 4;
    shape.reducedDiameter = 3;
    shape.startStraight = 2;
    shape.endStraight = 3;
    auto elbow = makeElbow(shape);
    setEnds(elbow, c.start, c.end);
    elbow.setViewMode(c.view);
    elbow.setViewSide(c.side);
    elbow.setElbowPlantInDoubleMode(c.plantInDoubleMode);
    elbow.setWeldSize(0.5);
    elbow.setFittingWidth(1);
    OutputExpectation expected;
    // The symbol follows the elbow's own pieces in each list. A row with markers {1, 2} and
    // kBoxSymbol therefore expects 1, 2, 100, 101, 101, 102, 102, 103.
    expected.drawnMarkers = joined<Adesk::LongPtr>({c.drawn, c.symbol.drawn});
    expected.collected = joined<std::string>({c.collected, c.symbol.collected});
    expected.picks = joined<PickExpectation>({c.picks, c.symbol.picks});
    expected.listed = joined<Adesk::Int64>({c.listed, c.symbol.listed});
    // The symbols' bands meet in mitred corners.
    expected.widthAllowance = kWidth / std::sqrt(2.0);
    // The width drawn here has to be the one behind the allowance: half of 0.2 is 0.1, and a
    // square mitre reaches 0.1 * sqrt(2), about 0.141, from the centre line.
    expectOutputContract(singleLineOf(elbow, kWidth), expected);
  }
}

// Angles at the thresholds, in degrees.
const double kHalfTurnPlus = 180 + 0.001 / kDegree;  // within 0.002 of pi
// 0.003 radians is about 0.172 degrees, which makes this 179.828 degrees.
const double kRightFromPi = (kPi - 0.003) / kDegree; // just out of the half turn
// About 89.983 degrees. It differs from the next constant by only 0.0001 radians, yet one row
// draws an ellipse and the other nothing.
const double kAcuteEdge = (kPi - 1.5711) / kDegree;  // just past the right-angle band
// About 89.988 degrees.
const double kOnAcuteEdge = (kPi - 1.571) / kDegree; // exactly on it: nothing

// Walks a plain elbow through its horizontal renderings: circle at the right angle, open circle at
// the half turn, ellipse below the right angle. Rows come in pairs on either side of a threshold
// or with the side flipped, so a shifted tolerance or a swapped side fails by name.
TEST(ElbowSingleLineHorizontal, PlainElbowsByAngleAndSide) {
  // Shared by the 90 and the 179.828 degree rows, which render alike. The dot is drawn under
  // marker 0, but picking 0 gives no entity and 0 is not listed.
  const Picks circleBand = {{0, nullptr}, {1, "AcDbCircle"}, {2, "AcDbLine"}};
  // At the right angle the dot comes first when the circle is closed and last, under marker 2,
  // when it is open. In the acute rows the markers follow the drawing order, so from the other
  // side marker 1 is the band and 2 the ellipse.
  runCases({
      {"right angle: dot, circle, band to the circle",
       3,
       4,
       1,
       false,
       90,
       0,
       0,
       joined<Adesk::LongPtr>({dots(0), {1, 2}}),
       joined<std::string>({dotCircles(), {"AcDbCircle", "AcDbLine"}}),
       circleBand,
       {1, 2},
       kNoSymbol},
      {"right angle seen from the other side: open circle",
       3,
       4,
       1,
       true,
       90,
       0,
       0,
       joined<Adesk::LongPtr>({{1, 2}, dots(2)}),
       joined<std::string>({{"AcDbArc", "AcDbLine"}, dotCircles()}),
       {{1, "AcDbArc"}, {2, "AcDbLine"}},
       {1, 2},
       kNoSymbol},
      {"half turn: circle open toward the band",
       7,
       4,
       1,
       false,
       kHalfTurnPlus,
       0,
       0,
       joined<Adesk::LongPtr>({{1, 2}, dots(2)}),
       joined<std::string>({{"AcDbArc", "AcDbLine"}, dotCircles()}),
       {{1, "AcDbArc"}, {2, "AcDbLine"}},
       {1, 2},
       kNoSymbol},
      {"just out of the half turn",
       7,
       4,
       1,
       false,
       kRightFromPi,
       0,
       0,
       joined<Adesk::LongPtr>({dots(0), {1, 2}}),
       joined<std::string>({dotCircles(), {"AcDbCircle", "AcDbLine"}}),
       circleBand,
       {1, 2},
       kNoSymbol},
      {"acute: an ellipse and no dot",
       5,
       4,
       1,
       false,
       45,
       0,
       0,
       {1, 2},
       {"AcDbEllipse", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbLine"}},
       {1, 2},
       kNoSymbol},
      {"acute from the other side: band, then the open ellipse",
       5,
       4,
       1,
       true,
       45,
       0,
       0,
       {1, 2},
       {"AcDbLine", "AcDbEllipse"},
       {{1, "AcDbLine"}, {2, "AcDbEllipse"}},
       {1, 2},
       kNoSymbol},
      {"just acute",
       3,
       4,
       1,
       false,
       kAcuteEdge,
       0,
       0,
       {1, 2},
       {"AcDbEllipse", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbLine"}},
       {1, 2},
       kNoSymbol},
      {"on the edge: nothing",
       3,
       4,
       1,
       false,
       kOnAcuteEdge,
       0,
       0,
       {},
       {},
       {{1, nullptr}},
       {},
       kNoSymbol},
  });
}

// Unlike plain elbows these draw no dot, and they carry the start symbol in each row, even at 85
// degrees where no piece of the elbow itself is drawn. One degree lower the band and ellipse
// appear. The last row sets the double mode and still expects the same pieces as the 84 degree
// row.
TEST(ElbowSingleLineHorizontal, OtherEndElbowsAddTheStartSymbol) {
  // About 89.948 degrees, which must still render as a right angle, with an arc and not an
  // ellipse.
  const double nearlyRight = (kPi / 2 - 0.0009) / kDegree;
  runCases({
      {"right angle",
       144,
       4,
       1,
       false,
       90,
       56,
       56,
       {1, 2},
       {"AcDbCircle", "AcDbLine"},
       {{1, "AcDbCircle"}, {2, "AcDbLine"}},
       {1, 2},
       kBoxSymbol},
      {"right angle within its tolerance, other side",
       144,
       4,
       1,
       true,
       nearlyRight,
       56,
       56,
       {1, 2},
       {"AcDbArc", "AcDbLine"},
       {{1, "AcDbArc"}, {2, "AcDbLine"}},
       {1, 2},
       kBoxSymbol},
      {"85 degrees: the symbol alone", 144, 4, 1, false, 85, 56, 56, {}, {}, {}, {}, kBoxSymbol},
      {"84 degrees: band and ellipse",
       146,
       4,
       1,
       false,
       84,
       56,
       56,
       {1, 2},
       {"AcDbLine", "AcDbEllipse"},
       {{1, "AcDbLine"}, {2, "AcDbEllipse"}},
       {1, 2},
       kBoxSymbol},
      {"anchored at the end",
       146,
       4,
       1,
       true,
       45,
       56,
       56,
       {1, 2},
       {"AcDbLine", "AcDbEllipse"},
       {{1, "AcDbLine"}, {2, "AcDbEllipse"}},
       {1, 2},
       kBoxSymbol,
       1},
  });
}

// The street elbow rows have different types at the two ends, and their symbol follows the start:
// 14 gives the socket mark and 15 the thread mark. Street elbows keep a circle at 60 degrees where
// others would turn to an ellipse.
TEST(ElbowSingleLineHorizontal, EndTypeElbowsByGroup) {
  // The socket weld right angle is narrower than that of other-end elbows: 0.0009 radians off, it
  // leaves the symbol alone, while code 144 still draws its arc and band. Seen from the other
  // side, the arc has marker 3 and is drawn before the band with marker 1.
  runCases({
      {"street elbow at any angle",
       30,
       8,
       1,
       false,
       60,
       14,
       19,
       {1, 2, 3},
       {"AcDbCircle", "AcDbLine", "AcDbLine"},
       {{1, "AcDbCircle"}, {2, "AcDbLine"}, {3, "AcDbLine"}},
       {1, 2, 3},
       kSocketMark},
      {"street elbow, other side",
       44,
       8,
       1,
       true,
       90,
       15,
       18,
       {1, 2},
       {"AcDbArc", "AcDbLine"},
       {{1, "AcDbArc"}, {2, "AcDbLine"}},
       {1, 2},
       kThreadMark},
      {"flanged right angle: flange and pipe circles",
       126,
       4,
       1,
       false,
       90,
       2,
       2,
       {1, 2, 3, 4},
       {"AcDbLine", "AcDbCircle", "AcDbCircle", "AcDbLine"},
       {{1, "AcDbLine"}, {2, "AcDbCircle"}, {3, "AcDbCircle"}, {4, "AcDbLine"}},
       {1, 2, 3, 4},
       kBoxSymbol},
      {"flanged at 45: two ellipses",
       127,
       4,
       1,
       false,
       45,
       2,
       2,
       {1, 2, 3},
       {"AcDbEllipse", "AcDbEllipse", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbEllipse"}, {3, "AcDbLine"}},
       {1, 2, 3},
       kBoxSymbol},
      {"flanged at 45, other side",
       127,
       4,
       1,
       true,
       45,
       2,
       2,
       {1, 2},
       {"AcDbEllipse", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbLine"}},
       {1, 2},
       kBoxSymbol},
      {"socket weld right angle: circle, band, leg line",
       29,
       4,
       1,
       false,
       90,
       14,
       14,
       {1, 2, 50},
       {"AcDbCircle", "AcDbLine", "AcDbLine"},
       {{1, "AcDbCircle"}, {2, "AcDbLine"}, {50, "AcDbLine"}},
       {1, 2, 50},
       kSocketMark},
      {"socket weld right angle, other side",
       29,
       4,
       1,
       true,
       90,
       14,
       14,
       {3, 1},
       {"AcDbArc", "AcDbLine"},
       {{3, "AcDbArc"}, {1, "AcDbLine"}},
       {3, 1},
       kSocketMark},
      {"socket weld just off the right angle: the symbol alone",
       29,
       4,
       1,
       false,
       (kPi / 2 - 0.0009) / kDegree,
       14,
       14,
       {},
       {},
       {},
       {},
       kSocketMark},
      {"threaded at 45, other side: half an ellipse",
       46,
       4,
       1,
       true,
       45,
       15,
       15,
       {1, 2},
       {"AcDbEllipse", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbLine"}},
       {1, 2},
       kThreadMark},
  });
}

TEST(ElbowSingleLineVertical, PlainAndOtherEndElbowsByAngle) {
  // The joining band shares marker 1 with the first circle or arc, and a pick of 1 gives that
  // circle or arc, not the band. At 45 degrees from the other side marker 3 is the arc, drawn
  // first but collected after both ellipses. The empty row lies at 180 - 90.527 = 89.473 degrees.
  runCases({
      {"right angle: open circle, band, dot at its end",
       3,
       4,
       2,
       false,
       90,
       0,
       0,
       joined<Adesk::LongPtr>({{1, 1}, dots(1)}),
       joined<std::string>({{"AcDbArc", "AcDbLine"}, dotCircles()}),
       {{1, "AcDbArc"}},
       {1, 1},
       kNoSymbol},
      {"right angle, other side: circle",
       3,
       4,
       2,
       true,
       90,
       0,
       0,
       joined<Adesk::LongPtr>({{1, 1}, dots(1)}),
       joined<std::string>({{"AcDbCircle", "AcDbLine"}, dotCircles()}),
       {{1, "AcDbCircle"}},
       {1, 2},
       kNoSymbol},
      {"half turn: two open circles joined",
       7,
       4,
       2,
       false,
       kHalfTurnPlus,
       0,
       0,
       {1, 2, 1},
       {"AcDbArc", "AcDbArc", "AcDbLine"},
       {{1, "AcDbArc"}, {2, "AcDbArc"}},
       {1, 2},
       kNoSymbol},
      {"half turn, other side: two circles",
       6,
       5,
       2,
       true,
       180,
       0,
       0,
       {1, 2, 1},
       {"AcDbCircle", "AcDbCircle", "AcDbLine"},
       {{1, "AcDbCircle"}, {2, "AcDbCircle"}},
       {1, 2},
       kNoSymbol},
      {"other-end elbow: band from the end to its symbol",
       144,
       4,
       2,
       false,
       90,
       56,
       56,
       {1, 1},
       {"AcDbArc", "AcDbLine"},
       {{1, "AcDbArc"}},
       {1, 1},
       kBoxSymbol},
      {"45 degrees: ellipse, circle and leg line",
       5,
       4,
       2,
       false,
       45,
       0,
       0,
       {3, 4, 50},
       {"AcDbEllipse", "AcDbCircle", "AcDbLine"},
       {{3, "AcDbEllipse"}, {4, "AcDbCircle"}, {50, "AcDbLine"}},
       {3, 4, 50},
       kNoSymbol},
      {"45 degrees, other side: the ellipses explode before the arc",
       5,
       4,
       2,
       true,
       45,
       0,
       0,
       {3, 4, 5, 50},
       {"AcDbEllipse", "AcDbEllipse", "AcDbArc", "AcDbLine"},
       {{3, "AcDbArc"}, {4, "AcDbEllipse"}, {5, "AcDbEllipse"}, {50, "AcDbLine"}},
       {3, 4, 5, 50},
       kNoSymbol},
      {"other-end 45: half ellipse and circle",
       146,
       4,
       2,
       false,
       45,
       56,
       56,
       {1, 2, 50},
       {"AcDbEllipse", "AcDbCircle", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbCircle"}, {50, "AcDbLine"}},
       {2, 50},
       kNoSymbol},
      {"other-end 22.5, other side: ellipse and arc",
       169,
       4,
       2,
       true,
       22.5,
       56,
       56,
       {1, 2, 50},
       {"AcDbEllipse", "AcDbArc", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbArc"}, {50, "AcDbLine"}},
       {2, 50},
       kNoSymbol},
      {"on the small-angle edge: nothing",
       3,
       4,
       2,
       false,
       (kPi - 1.58) / kDegree,
       0,
       0,
       {},
       {},
       {{1, nullptr}},
       {},
       kNoSymbol},
  });
}

// Each group has a right-angle form and an angled form with a gap between them where nothing is
// drawn. For the socket weld, 0.0005 radians off (89.971 degrees) is still right, 0.005 off
// (89.714) falls in the gap, and 60 degrees gives the ellipse form.
TEST(ElbowSingleLineVertical, EndTypeElbowsByGroupAndAngle) {
  // Symbols appear only in the right-angle rows of socket weld and flanged elbows; street elbows
  // have none here. The flanged elbow at 60 degrees draws both ellipses under marker 1, and its
  // last round piece is circle 4 or, from the other side, arc 9.
  runCases({
      {"socket weld right angle: open circle, band, symbol",
       29,
       4,
       2,
       false,
       90,
       14,
       14,
       {1, 1},
       {"AcDbArc", "AcDbLine"},
       {{1, "AcDbArc"}},
       {1},
       kSocketMark},
      {"socket weld right angle, other side",
       29,
       4,
       2,
       true,
       90,
       14,
       14,
       {1, 2, 1},
       {"AcDbCircle", "AcDbLine", "AcDbLine"},
       {{1, "AcDbCircle"}, {2, "AcDbLine"}},
       {1, 2},
       kSocketMark},
      {"socket weld within its right angle",
       29,
       4,
       2,
       false,
       (kPi / 2 - 0.0005) / kDegree,
       14,
       14,
       {1, 1},
       {"AcDbArc", "AcDbLine"},
       {{1, "AcDbArc"}},
       {1},
       kSocketMark},
      {"socket weld between the bands: nothing",
       29,
       4,
       2,
       false,
       (kPi / 2 - 0.005) / kDegree,
       14,
       14,
       {},
       {},
       {{1, nullptr}},
       {},
       kNoSymbol},
      {"socket weld at 60: half ellipse and circle",
       29,
       4,
       2,
       false,
       60,
       14,
       14,
       {1, 2, 50},
       {"AcDbEllipse", "AcDbCircle", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbCircle"}, {50, "AcDbLine"}},
       {2, 50},
       kNoSymbol},
      {"threaded at 60, other side",
       43,
       4,
       2,
       true,
       60,
       15,
       15,
       {1, 2, 50},
       {"AcDbEllipse", "AcDbArc", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbArc"}, {50, "AcDbLine"}},
       {1, 2, 50},
       kNoSymbol},
      {"past the right angle: nothing",
       43,
       4,
       2,
       false,
       (kPi / 2 + 0.002) / kDegree,
       15,
       15,
       {},
       {},
       {{1, nullptr}},
       {},
       kNoSymbol},
      {"street elbow: line, circle, band",
       30,
       8,
       2,
       true,
       75,
       14,
       18,
       {1, 2, 1},
       {"AcDbLine", "AcDbCircle", "AcDbLine"},
       {{1, "AcDbLine"}, {2, "AcDbCircle"}},
       {1, 2},
       kNoSymbol},
      {"street elbow, other side",
       44,
       8,
       2,
       false,
       90,
       15,
       19,
       {1, 1},
       {"AcDbArc", "AcDbLine"},
       {{1, "AcDbArc"}},
       {1},
       kNoSymbol},
      {"flanged right angle",
       126,
       4,
       2,
       true,
       90,
       2,
       2,
       {1, 2, 3, 1},
       {"AcDbLine", "AcDbCircle", "AcDbCircle", "AcDbLine"},
       {{1, "AcDbLine"}, {2, "AcDbCircle"}, {3, "AcDbCircle"}},
       {1, 2, 3},
       kBoxSymbol},
      {"flanged right angle, other side",
       126,
       4,
       2,
       false,
       90,
       2,
       2,
       {1, 1},
       {"AcDbArc", "AcDbLine"},
       {{1, "AcDbArc"}},
       {1},
       kBoxSymbol},
      {"flanged at 60",
       127,
       4,
       2,
       false,
       60,
       2,
       2,
       {1, 2, 1, 4, 50},
       {"AcDbEllipse", "AcDbCircle", "AcDbEllipse", "AcDbCircle", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbCircle"}, {4, "AcDbCircle"}, {50, "AcDbLine"}},
       {2, 4, 50},
       kNoSymbol},
      {"flanged at 60, other side",
       127,
       4,
       2,
       true,
       60,
       2,
       2,
       {1, 2, 1, 9, 50},
       {"AcDbEllipse", "AcDbCircle", "AcDbEllipse", "AcDbArc", "AcDbLine"},
       {{1, "AcDbEllipse"}, {2, "AcDbCircle"}, {9, "AcDbArc"}, {50, "AcDbLine"}},
       {2, 9, 50},
       kNoSymbol},
      {"flanged at 87: nothing", 126, 4, 2, false, 87, 2, 2, {}, {}, {{1, nullptr}}, {}, kNoSymbol},
  });
}

// The body is drawn first, as marker 1, but collected after the circle or arc and the line. The
// closed circle belongs to side false in the side view and to side true in the end view, so the
// two views are checked with opposite flags.
TEST(ElbowSingleLineReducing, SideAndEndViewsOfThePlainReducingElbow) {
  const Picks pieces = {{1, "AcDbPolyline"}, {2, "AcDbCircle"}, {3, "AcDbLine"}};
  // Same markers as pieces, with the circle of marker 2 opened into an arc.
  const Picks openPieces = {{1, "AcDbPolyline"}, {2, "AcDbArc"}, {3, "AcDbLine"}};
  runCases({
      {"side view: circle, line, body exploded",
       4,
       7,
       1,
       false,
       90,
       0,
       0,
       joined<Adesk::LongPtr>({{1, 2, 3}, dots(3)}),
       joined<std::string>({{"AcDbCircle", "AcDbLine", "AcDbPolyline"}, dotCircles()}),
       pieces,
       {1, 2, 3},
       kNoSymbol},
      {"side view, other side: half circle",
       4,
       7,
       1,
       true,
       90,
       0,
       0,
       joined<Adesk::LongPtr>({{1, 2, 3}, dots(3)}),
       joined<std::string>({{"AcDbLine", "AcDbArc", "AcDbPolyline"}, dotCircles()}),
       openPieces,
       {1, 2, 3},
       kNoSymbol},
      {"end view",
       4,
       7,
       2,
       true,
       90,
       0,
       0,
       joined<Adesk::LongPtr>({{1, 2, 3}, dots(3)}),
       joined<std::string>({{"AcDbCircle", "AcDbLine", "AcDbPolyline"}, dotCircles()}),
       pieces,
       {1, 2, 3},
       kNoSymbol},
      {"end view with the plant drawn double",
       4,
       7,
       2,
       false,
       60,
       0,
       0,
       joined<Adesk::LongPtr>({{1, 2, 3}, dots(3)}),
       joined<std::string>({{"AcDbLine", "AcDbArc", "AcDbPolyline"}, dotCircles()}),
       openPieces,
       {1, 2, 3},
       kNoSymbol,
       1},
  });
}

// Runs the single-line drawing in pick mode, with no draw target, no list and zero width, and
// returns the entity found for the marker. The result starts as null, so it stays null when no
// piece matches. The caller takes ownership.
AcDbEntity *pick(ElbowsComponent &elbow, int marker) {
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  elbow.drawSingleMode(nullptr, picked, markers, nullptr, 0.0, true, marker);
  return picked;
}

// Same radius and straights as the tables. Type and diameters stay at the defaults of ElbowShape,
// which the expected points below depend on.
ElbowShape viewShape(int code, double degrees) {
  ElbowShape shape;
  shape.programCode = code;
  shape.angle = degrees * kDegree;
  shape.radius = 6;
  shape.startStraight = 2;
  shape.endStraight = 3;
  return shape;
}

// Checks coordinates, ratios and lengths, where the tables above compare markers and classes. The
// markers picked here are the ones those tables assign.
TEST(ElbowSingleLineViews, PiecesLieWhereTheViewsPutThem) {
  // Horizontal, right angle: the band stops short of the circle by the
  // pipe's radius.
  auto plain = makeElbow(viewShape(3, 90));
  plain.setViewMode(1);
  std::unique_ptr<AcDbEntity> band(pick(plain, 2));
  // dynamic_cast gives null both for a failed pick and for another class, so the unchecked cast
  // below is reached only with a real line.
  ASSERT_NE(dynamic_cast<AcDbLine *>(band.get()), nullptr);
  expectPoint(static_cast<AcDbLine *>(band.get())->endPoint(), AcGePoint3d(6 - 2, 0, 0));
  // Acute: the ellipse of ratio sin a at s + R sin a.
  auto acute = makeElbow(viewShape(5, 45));
  acute.setViewMode(1);
  std::unique_ptr<AcDbEntity> ellipse(pick(acute, 1));
  auto *shown = dynamic_cast<AcDbEllipse *>(ellipse.get());
  ASSERT_NE(shown, nullptr);
  // At 45 degrees the ratio is about 0.7071 and the centre lies at x = 2 + 6 * 0.7071, about
  // 6.243.
  EXPECT_NEAR(shown->radiusRatio(), std::sin(kPi / 4), 1e-9);
  expectPoint(shown->center(), AcGePoint3d(2 + 6 * std::sin(kPi / 4), 0, 0));
  // Other-end elbows of 22.5 degrees take cos a / 1.41.
  auto special = makeElbow(viewShape(169, 22.5));
  setEnds(special, 56, 56);
  special.setViewMode(1);
  // Marker 2, since other-end elbows below the right angle draw the band first and then the
  // ellipse. The expected ratio is 0.9239 / 1.41, about 0.655.
  std::unique_ptr<AcDbEntity> flat(pick(special, 2));
  ASSERT_NE(dynamic_cast<AcDbEllipse *>(flat.get()), nullptr);
  EXPECT_NEAR(static_cast<AcDbEllipse *>(flat.get())->radiusRatio(), std::cos(kPi / 8) / 1.41,
              1e-9);
  // Vertical, socket weld: the band reaches the end type less its
  // engagement; threaded ends keep the engagement.
  for (int code : {29, 43}) {
    SCOPED_TRACE(code);
    auto socket = makeElbow(viewShape(code, 90));
    setEnds(socket, code == 29 ? 14 : 15, code == 29 ? 14 : 15);
    socket.setViewMode(2);
    AcArray<Adesk::Int64> markers;
    AcArray<void *> list;
    AcDbEntity *picked = nullptr;
    // Collect mode: no single marker is asked for, and the pieces arrive in list as raw pointers
    // that the test has to free.
    socket.drawSingleMode(nullptr, picked, markers, &list, 0.0, false, 0);
    ASSERT_GE(list.length(), 2);
    // Owns the entities before the next assertion, which would otherwise leave the test without
    // freeing them.
    std::vector<std::unique_ptr<AcDbEntity>> owned;
    for (int i = 0; i < list.length(); ++i)
      owned.emplace_back(static_cast<AcDbEntity *>(list[i]));
    // Index 1 is the band: the right-angle form collects the arc first, then the line.
    auto *line = dynamic_cast<AcDbLine *>(owned[1].get());
    ASSERT_NE(line, nullptr);
    // With an end straight of 3 this is 9.5 for code 29 and 10 for code 43.
    const double reach = 1.0 + socket.getStraightEndLen() + 6 - (code == 29 ? 0.5 : 0.0);
    // Measures the length alone, so the direction in which the line was drawn does not matter.
    EXPECT_NEAR(line->startPoint().distanceTo(line->endPoint()), reach, 1e-9);
  }
  // Reducing elbow, end view from the side: the centre piece is R long
  // while the body reaches R + Le.
  ElbowShape reducing = viewShape(4, 90);
  reducing.type = 7;
  reducing.reducedDiameter = 3;
  auto elbow = makeElbow(reducing);
  elbow.setViewMode(2);
  // Marker 3 is the centre line; marker 1 would give the body as a polyline.
  std::unique_ptr<AcDbEntity> centre(pick(elbow, 3));
  ASSERT_NE(dynamic_cast<AcDbLine *>(centre.get()), nullptr);
  auto *line = static_cast<AcDbLine *>(centre.get());
  // 6 is the bend radius alone; with the end straight of 3 included it would be 9.
  EXPECT_NEAR(line->startPoint().distanceTo(line->endPoint()), 6, 1e-9);
}

} // namespace
