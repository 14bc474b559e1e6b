/*
 * Checks the symbols and outlines that drawEndTypeSingleMode and drawEndType2DMode produce for an
 * end-type block, in draw, pick and collect passes. A table gives the expected markers, entity
 * classes and band position for each listed code, and a shared contract check runs the passes
 * against it. A wider sweep then compares the passes with each other over degenerate views and
 * sizes. The remaining tests trace single shapes to exact points, feed in unusable input, and
 * cover the flanged pipe routines. Collected and picked entities belong to the test, which frees
 * them.
 */
#include "DataTestComponents.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "support/OutputContract.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/ToolkitConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using velmora::DrawEntryKind;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;
using velmora::test::PipeLike;

using Markers = AcArray<Adesk::Int64>;
using List = AcArray<void *>;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Tight enough to tell neighbouring construction points apart, yet loose enough for rounding in
// the tilted frame, whose 0.6 and 0.8 have no exact binary form.
const AcGeTol kTight(1e-9, 1e-9);

// The block of one end type: code, -, OAL, face length, face, face-face and
// hub diameters.
struct Sizes {
  // The defaults give round results in the checks below: 1.25 times the length is 1.875, half the
  // face diameter is 2.0, and half of 0.5 times the hub diameter is 0.75. The face-face and hub
  // diameters are equal here, so a test that must tell them apart has to set its own.
  double length = 1.5, face = 0.5, d4 = 4.0, d5 = 3.0, d6 = 3.0;
};

// Lays the values out by position: code at index 0, length at 2, face length at 3, diameters at 4
// to 6, with zeros at 1 and 7. The order must stay as it is, because the drawing routines receive
// nothing but this array.
AcArray<double> blockOf(double code, const Sizes &z = {}) {
  AcArray<double> block;
  for (double v : {code, 0.0, z.length, z.face, z.d4, z.d5, z.d6, 0.0})
    block.append(v);
  return block;
}

// Where the symbol is drawn: base point, outward vector, view plane normal
// and the across vector u x n they give.
struct Frame {
  const char *name;
  AcGePoint3d base;
  AcGeVector3d u, n, s;
  // Turns distances along the run and across it into a world point. In the tilted frame at(1.875)
  // is (1, 3.125, 4.5): 1.875 times (0, 0.6, 0.8) added to (1, 2, 3).
  AcGePoint3d at(double along, double across = 0.0) const { return base + u * along + s * across; }
};

const Frame kFrames[] = {
    {"plan", {10, 5, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {"tilted", {1, 2, 3}, {0, 0.6, 0.8}, {1, 0, 0}, {0, 0.8, -0.6}},
};

constexpr int kConnection = 1;
// Comes to 200 for connection 1. The tables and many calls below write 200 to 204 as plain
// numbers, so changing the connection means changing those too.
constexpr int kFirstMarker = 100 * (kConnection + 1);
constexpr double kBandWidth = 0.2;

std::vector<std::string> lines(int count) { return std::vector<std::string>(count, "AcDbLine"); }
// Takes its left operand by value, so the appended copy can be returned without touching the
// caller's vector. The table uses it to put a band's line in front of a dot's circles or a dome's
// ellipse.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// How the single-line symbol is asked for.
enum Request { kPlain = 0, kOutline = 1, kAtSymbolPoint = 2 };

// The band among the collected entities: its index (-1: no band), where its
// far end lies along u in lengths L (the symbol point but for the engagement
// codes), and whether its line runs from B outward.
struct Band {
  // Counts entities in collecting order, not markers: the flange lines collect three lines before
  // the band, which puts it at index 3.
  int index;
  double end;
  bool fromBase;
};
// The index of -1 makes the band check skip the case; the other two values are then never read.
const Band kNoBand{-1, 0.0, true};

// One row of the table: how to ask for the end type, and what single line and double line must
// give. The request bits affect the single-line call alone, since the double-line routine takes no
// such flags.
struct EndTypeCase {
  const char *name;
  int code;
  int program;
  int request;
  // Reading the rows: the markers as drawn, one per primitive; the classes collected; marker and
  // class pairs for picks; the markers listed; and the band width. A butt weld draws 21 primitives
  // under 200 (its band and 20 circles), yet lists 200 once.
  OutputExpectation single;
  Band band;
  OutputExpectation outline2d;
};

const char *const kLine = "AcDbLine";
const char *const kPoly = "AcDb3dPolyline";
const char *const kArc = "AcDbArc";
const char *const kEllipse = "AcDbEllipse";
// As the class of a pick, null means that the marker must hand back no entity. Rows use it on the
// marker just past the last piece, or on one that the symbol leaves out, such as 200 for the
// ferrule.
const char *const kNo = nullptr;
constexpr double kW = kBandWidth; // bands explode as their centre lines

// Still asks for a pick of the first marker, so a code without pieces is checked in picking too
// and not just for empty output.
OutputExpectation nothing() { return {{}, {}, {{kFirstMarker, kNo}}, {}, 0.0}; }

// Builds the rows for one length of 1.5. Code 55 depends on the program code: 1 gives nothing in
// either mode, 126 a band and a rectangle, 125 the same band and two separate lines. Codes 14 and
// 15 depend on the request: at the symbol point they have a band that runs back to the base, at
// the base they have none.
std::vector<EndTypeCase> endTypeCases() {
  // One closed polyline under one marker when drawn or picked, but four separate lines when
  // collected.
  const OutputExpectation rectangle{{200}, lines(4), {{200, kPoly}, {201, kNo}}, {200}, 0.0};
  // Two arcs joined by a straight face line, each with a marker of its own. This is the row for a
  // length of less than half the face diameter; at exactly half, the line shrinks to nothing.
  const OutputExpectation roundedFace{{200, 201, 202},
                                      {kArc, kLine, kArc},
                                      {{200, kArc}, {201, kLine}, {202, kArc}},
                                      {200, 201, 202},
                                      0.0};
  // Six lines are collected from three markers: four sides of the rectangle under 200, then one
  // line each under 201 and 202.
  const OutputExpectation ferrule{
      {200, 201, 202}, lines(6), {{200, kPoly}, {201, kLine}, {202, kLine}}, {200, 201, 202}, 0.0};
  // The outline box's mitred corners, each strip picked under the marker
  // it is drawn with.
  const OutputExpectation box{{200, 201, 201, 202, 202, 203},
                              lines(6),
                              {{200, kPoly}, {201, kPoly}, {202, kPoly}, {203, kPoly}, {204, kNo}},
                              {200, 201, 202, 203},
                              kW};
  // Parentheses matter here: they ask for 20 copies of the name. The circles are collected one by
  // one after the weld's band, although a pick of their marker answers with the band's line.
  const std::vector<std::string> dot(20, "AcDbCircle");
  // clang-format off
  std::vector<EndTypeCase> cases = {
    {"engaged", 0, 1, kPlain, {{200}, lines(1), {{200, kLine}, {201, kNo}}, {200}, kW}, {0, 1.0, true}, nothing()},
    {"socket engaged", 18, 1, kPlain, {{200}, lines(1), {{200, kLine}}, {200}, kW}, {0, 1.0, true}, nothing()},
    {"thread engaged", 19, 1, kPlain, {{200}, lines(1), {{200, kLine}}, {200}, kW}, {0, 1.0, true}, nothing()},
    {"none on a plain pipe variant", 55, 126, kPlain, {{200}, lines(1), {{200, kLine}}, {200}, kW}, {0, 1.0, true},
     rectangle},
    {"none continuing the wall", 55, 125, kPlain, {{200}, lines(1), {{200, kLine}}, {200}, kW}, {0, 1.0, true},
     {{200, 201}, lines(2), {{200, kLine}, {201, kLine}}, {200, 201}, 0.0}},
    {"none elsewhere", 55, 1, kPlain, nothing(), kNoBand, nothing()},
    {"butt weld", 1, 1, kPlain,
     {std::vector<Adesk::LongPtr>(21, 200), lines(1) + dot, {{200, kLine}, {201, kNo}}, {200}, kW},
     {0, 1.25, true}, rectangle},
    {"flange lines", 2, 1, kPlain,
     {{200, 201, 202, 203}, lines(4), {{200, kLine}, {201, kLine}, {202, kLine}, {203, kLine}, {204, kNo}},
      {200, 201, 202, 203}, kW},
     {3, 1.25, true}, rectangle},
    {"flange outline", 2, 1, kOutline, box, kNoBand, rectangle},
    {"wafer", 56, 1, kPlain, box, kNoBand, rectangle},
    {"ferrule", 3, 1, kPlain, {{201, 202}, lines(4), {{200, kNo}, {201, kPoly}, {202, kLine}}, {201, 202}, kW},
     {3, 1.25, true}, ferrule},
    {"ferrule hub", 4, 1, kPlain, {{201, 202}, lines(4), {{201, kPoly}, {202, kLine}}, {201, 202}, kW},
     {3, 1.25, true}, ferrule},
    {"simple engaged", 5, 1, kPlain, {{201, 202}, lines(2), {{201, kLine}, {202, kLine}}, {201, 202}, kW},
     {1, 1.25, true}, nothing()},
    {"special engaged", 6, 1, kPlain, {{201, 202}, lines(4), {{201, kPoly}, {202, kLine}}, {201, 202}, kW},
     {3, 1.25, true}, nothing()},
    {"double cone", 7, 1, kPlain,
     {{200, 201, 202}, lines(5), {{200, kLine}, {201, kPoly}, {202, kLine}}, {200, 201, 202}, kW},
     {0, 1.25, true}, nothing()},
    {"cone groove", 8, 1, kPlain, {{200, 201}, lines(5), {{200, kLine}, {201, kPoly}}, {200, 201}, kW},
     {0, 1.25, true}, nothing()},
    {"tri-clamp", 9, 1, kPlain, {{200, 201}, lines(2), {{200, kLine}, {201, kLine}}, {200, 201}, kW},
     {0, 1.25, true}, roundedFace},
    {"clamp A", 10, 1, kPlain,
     {{200, 201, 202}, lines(5), {{200, kLine}, {201, kPoly}, {202, kLine}}, {200, 201, 202}, kW},
     {0, 1.25, false}, roundedFace},
    {"clamp B", 11, 1, kPlain,
     {{200, 201, 202}, lines(5), {{200, kLine}, {201, kPoly}, {202, kLine}}, {200, 201, 202}, kW},
     {0, 1.25, false}, roundedFace},
    {"quarter clamp", 12, 1, kPlain, {{200, 201}, lines(4), {{200, kLine}, {201, kPoly}}, {200, 201}, kW},
     {0, 1.25, false}, roundedFace},
    {"half clamp", 13, 1, kPlain,
     {{200, 201, 202}, lines(5), {{200, kLine}, {201, kPoly}, {202, kLine}}, {200, 201, 202}, kW},
     {0, 1.25, false}, roundedFace},
    {"socket weld at the symbol point", 14, 1, kAtSymbolPoint,
     {{200, 201}, lines(4), {{200, kLine}, {201, kPoly}}, {200, 201}, kW}, {0, 1.25, false}, rectangle},
    {"socket weld at the base", 14, 1, kPlain, {{201}, lines(3), {{200, kNo}, {201, kPoly}}, {201}, 0.0},
     kNoBand, rectangle},
    {"threaded at the symbol point", 15, 1, kAtSymbolPoint,
     {{200, 201}, lines(2), {{200, kLine}, {201, kLine}}, {200, 201}, kW}, {0, 1.25, false}, rectangle},
    {"threaded at the base", 15, 1, kPlain, {{201}, lines(1), {{201, kLine}}, {201}, 0.0}, kNoBand, rectangle},
    {"square", 16, 1, kPlain, {{200, 201}, lines(5), {{200, kLine}, {201, kPoly}}, {200, 201}, kW},
     {0, 1.25, false}, rectangle},
    {"bull", 17, 1, kPlain,
     {{200, 201, 202, 202}, lines(2) + std::vector<std::string>{kEllipse},
      {{200, kLine}, {201, kLine}, {202, kEllipse}, {203, kNo}}, {200, 201, 202}, kW},
     {0, 1.25, true}, {{200, 201}, {kArc, kLine}, {{200, kArc}, {201, kLine}}, {200, 201}, 0.0}},
  };
  // clang-format on
  // Codes with neither symbol nor outline.
  static const std::vector<std::string> names = {"code 20", "code 21", "code 37",  "code 54",
                                                 "code -1", "code 57", "code 1000"};
  // Takes in values on both sides of the known range, -1 below it and 57 and 1000 above, next to
  // unused ones inside it.
  const int codes[] = {20, 21, 37, 54, -1, 57, 1000};
  // A row keeps a bare char pointer into the name. The names are static so that those pointers
  // stay valid after this function has returned its rows.
  for (size_t i = 0; i < names.size(); ++i)
    cases.push_back({names[i].c_str(), codes[i], 1, kPlain, nothing(), kNoBand, nothing()});
  return cases;
}

class EndTypeDrawing : public ::testing::Test {
protected:
  // Sets the sizes that come from the data and not from the block: the fitting width of 0.5 scales
  // box widths, and the weld size of 0.8 gives a dot of radius 0.4. Program codes are left to the
  // tests that depend on them.
  void SetUp() override {
    data.setFittingWidth(0.5);
    data.setWeldSize(0.8);
    data.setNormal(AcGeVector3d(0, 0, 1));
  }
  PipeLike data;
};

// Every end-type code in single and double line, in two view frames: the
// three modes agree, the symbol sits where its program code puts it.
TEST_F(EndTypeDrawing, EveryCodeDrawsExplodesAndPicksItsPiecesInBothModes) {
  const Sizes z;
  for (const Frame &frame : kFrames) {
    for (const EndTypeCase &c : endTypeCases()) {
      SCOPED_TRACE(testing::Message() << frame.name << ", " << c.name);
      // The data object is shared by all rows, so the program code is set anew each time;
      // otherwise a row would inherit the code of the one before.
      data.setProgramCode(c.program);
      const AcArray<double> block = blockOf(c.code, z);
      // Declared outside the inner block because the band check needs the collected entities after
      // the single-line trace has ended.
      velmora::test::OutputRun single;
      {
        SCOPED_TRACE("single line");
        // The lambda gives the contract check one call shape for its passes: a world draw to draw
        // on, a list to collect into, or a pick flag with the marker wanted. Both modes can then
        // share the same check.
        single = expectOutputContract(
            [&](AcGiWorldDraw *wd, Markers &markers, List *list, bool pick, Adesk::Int64 id) {
              return data.drawEndTypeSingleMode(wd, list, markers, frame.base, frame.u, frame.n,
                                                block, kBandWidth, pick, static_cast<int>(id),
                                                kFirstMarker, (c.request & kOutline) != 0,
                                                (c.request & kAtSymbolPoint) != 0);
            },
            c.single);
      }
      // The band runs between the base and the symbol point.
      if (c.band.index >= 0 && c.band.index < static_cast<int>(single.collected.size())) {
        const auto *line = AcDbLine::cast(single.collected[c.band.index].get());
        ASSERT_NE(line, nullptr);
        // With a length of 1.5, an end of 1.25 puts the far point 1.875 out from the base, and an
        // end of 1.0, used for the engaged codes, puts it at 1.5. Which end the line starts from
        // is checked as well, since some symbols draw their band inwards.
        const AcGePoint3d far = frame.at(c.band.end * z.length);
        EXPECT_TRUE(line->startPoint().isEqualTo(c.band.fromBase ? frame.base : far, kTight));
        EXPECT_TRUE(line->endPoint().isEqualTo(c.band.fromBase ? far : frame.base, kTight));
      }
      SCOPED_TRACE("double line");
      expectOutputContract(
          [&](AcGiWorldDraw *wd, Markers &markers, List *list, bool pick, Adesk::Int64 id) {
            return data.drawEndType2DMode(wd, list, markers, frame.base, frame.u, frame.n, block,
                                          pick, static_cast<int>(id), kFirstMarker, kConnection);
          },
          c.outline2d);
    }
  }
}

// What a routine lists, in draw mode and in the collecting pass (a pick
// with id 0), against what it draws, picks and explodes.
struct Listing {
  // The drawn markers are stored sorted and without repeats, the other two exactly as the routine
  // appended them. Comparing them therefore also demands that a routine lists its markers in
  // rising order and each once.
  std::vector<Adesk::Int64> drawn, listed, collecting;
  // Starts true and can only fall to false, so a routine that lists nothing passes this part.
  bool everyListedPicked = true;
  bool collectedAny = false;
};

// Runs one routine through its passes: draw, pick with id 0, pick of each listed marker, collect.
// The call has to accept the arguments in the order used here, and what it returns or appends is
// freed here.
template <class Call> Listing listingOf(Call &&call) {
  Listing r;
  RecordingDraw rec;
  Markers drawMarkers, collectMarkers;
  call(rec.asWorldDraw(), drawMarkers, nullptr, false, 0);
  // A marker may cover several primitives, so repeats are dropped. An outline box drawn under 200,
  // 201, 201, 202, 202, 203 leaves 200 to 203.
  for (Adesk::LongPtr marker : rec.markerSequence())
    if (std::find(r.drawn.begin(), r.drawn.end(), marker) == r.drawn.end())
      r.drawn.push_back(marker);
  std::sort(r.drawn.begin(), r.drawn.end());
  for (int i = 0; i < drawMarkers.length(); ++i)
    r.listed.push_back(drawMarkers[i]);
  // Id 0 is not one of the markers, which start at 200, so this pass is about the listing.
  // Whatever it returns is deleted, and deleting null does nothing.
  delete call(nullptr, collectMarkers, nullptr, true, 0);
  for (int i = 0; i < collectMarkers.length(); ++i)
    r.collecting.push_back(collectMarkers[i]);
  for (Adesk::Int64 marker : r.listed) {
    // A throwaway array, because a pick appends markers too and would otherwise add to the listing
    // under test.
    Markers unused;
    std::unique_ptr<AcDbEntity> picked(call(nullptr, unused, nullptr, true, marker));
    r.everyListedPicked = r.everyListedPicked && picked != nullptr;
  }
  List list;
  // Reusing collectMarkers does no harm, as its contents were copied into the result before this
  // pass.
  call(nullptr, collectMarkers, &list, false, 0);
  r.collectedAny = list.length() > 0;
  for (int i = 0; i < list.length(); ++i)
    delete static_cast<AcDbEntity *>(list[i]);
  return r;
}

// Compares the passes with each other and not with a table, so it holds for inputs whose exact
// shape is not written down anywhere. The last check works both ways: drawing without collecting
// fails, and so does collecting without drawing.
void expectListingAgrees(const Listing &r) {
  EXPECT_EQ(r.listed, r.drawn) << "listed in draw mode against drawn";
  EXPECT_EQ(r.collecting, r.listed) << "listed by the collecting pass";
  EXPECT_TRUE(r.everyListedPicked) << "a listed marker that no pick answers";
  EXPECT_EQ(r.collectedAny, !r.drawn.empty()) << "explode against drawing";
}

// Every end type, however it is asked for and however degenerate its view
// or sizes: the markers listed are exactly those drawn, each answers a
// pick, and what draws explodes.
TEST_F(EndTypeDrawing, EveryEndTypeListsExactlyTheMarkersItDraws) {
  const Frame &f = kFrames[1];
  // A usable normal, then two that give no across vector: one of no length, and one along the run,
  // where u x n is zero.
  const AcGeVector3d normals[] = {f.n, AcGeVector3d(0, 0, 0), f.u};
  // 59 codes, 5 program codes, 2 widths, 2 lengths, 3 normals and 3 requests make 10620
  // single-line listings. The double-line part runs for a third of them, 3540.
  for (int code = -1; code <= 57; ++code)
    for (int program : {1, 66, 125, 126, 151})
      for (double fittingWidth : {0.0, 0.5})
        for (double length : {0.0, 1.5})
          for (const AcGeVector3d &normal : normals)
            for (int request : {kPlain, kOutline, kAtSymbolPoint}) {
              SCOPED_TRACE(testing::Message()
                           << "code " << code << " program " << program << " width " << fittingWidth
                           << " length " << length << " normal (" << normal.x << ", " << normal.y
                           << ", " << normal.z << ") request " << request);
              data.setProgramCode(program);
              data.setFittingWidth(fittingWidth);
              // Made anew in each round, so that the length is the one size that differs from the
              // defaults.
              Sizes z;
              z.length = length;
              const AcArray<double> block = blockOf(code, z);
              {
                SCOPED_TRACE("single line");
                expectListingAgrees(listingOf([&](AcGiWorldDraw *wd, Markers &markers, List *list,
                                                  bool pick, Adesk::Int64 id) {
                  return data.drawEndTypeSingleMode(wd, list, markers, f.base, f.u, normal, block,
                                                    kBandWidth, pick, static_cast<int>(id),
                                                    kFirstMarker, (request & kOutline) != 0,
                                                    (request & kAtSymbolPoint) != 0);
                }));
              }
              // The double-line routine is not told about the request, so running it for the other
              // two would repeat the same check.
              if (request != kPlain)
                continue;
              SCOPED_TRACE("double line");
              expectListingAgrees(listingOf([&](AcGiWorldDraw *wd, Markers &markers, List *list,
                                                bool pick, Adesk::Int64 id) {
                return data.drawEndType2DMode(wd, list, markers, f.base, f.u, normal, block, pick,
                                              static_cast<int>(id), kFirstMarker, kConnection);
              }));
            }
}

// The remaining codes below 57 draw nothing in either mode: checked apart so
// that the table above stays readable.
TEST_F(EndTypeDrawing, CodesWithoutSymbolOrOutlineDrawNothing) {
  const Frame &f = kFrames[0];
  for (int code = 20; code <= 54; ++code) {
    SCOPED_TRACE(code);
    RecordingDraw rec;
    Markers markers;
    List list;
    const AcArray<double> block = blockOf(code);
    // Both modes draw into the same recorder and then collect into the same list. One look at the
    // end covers the four calls, and the shared marker array must still be empty as well.
    EXPECT_EQ(data.drawEndTypeSingleMode(&rec, nullptr, markers, f.base, f.u, f.n, block, 0.2,
                                         false, 0, 200, false, false),
              nullptr);
    EXPECT_EQ(
        data.drawEndType2DMode(&rec, nullptr, markers, f.base, f.u, f.n, block, false, 0, 200, 1),
        nullptr);
    data.drawEndTypeSingleMode(nullptr, &list, markers, f.base, f.u, f.n, block, 0.2, false, 0, 200,
                               false, false);
    data.drawEndType2DMode(nullptr, &list, markers, f.base, f.u, f.n, block, false, 0, 200, 1);
    EXPECT_TRUE(rec.primitives().empty());
    EXPECT_EQ(list.length(), 0);
    EXPECT_EQ(markers.length(), 0);
  }
  // Engaged and cone codes have no double-line outline.
  for (int code : {0, 5, 6, 7, 8, 18, 19}) {
    // A fresh recorder for each code lets a failure name the code that drew something.
    RecordingDraw rec;
    Markers markers;
    data.drawEndType2DMode(&rec, nullptr, markers, f.base, f.u, f.n, blockOf(code), false, 0, 200,
                           1);
    EXPECT_TRUE(rec.primitives().empty()) << code;
  }
}

// The weld dot's circles are centred on the symbol point.
AcGePoint3d weldDotCentre(const PipingCompData &data, const Frame &f,
                          const AcArray<double> &block) {
  RecordingDraw rec;
  Markers markers;
  data.drawEndTypeSingleMode(&rec, nullptr, markers, f.base, f.u, f.n, block, 0.2, false, 0, 200,
                             false, false);
  const auto circles = rec.entriesOfKind(DrawEntryKind::Circle);
  // Has to be an EXPECT: a fatal assertion returns without a value, which does not compile in a
  // function that returns a point.
  EXPECT_EQ(circles.size(), 20u);
  // Calling back() on an empty vector would be undefined, so a missing dot yields a point of NaN
  // coordinates, which is no position on the run.
  return circles.empty() ? AcGePoint3d(kNaN, kNaN, kNaN) : circles.back()->worldCenter;
}

TEST_F(EndTypeDrawing, TheProgramCodePlacesTheSymbolPoint) {
  struct PointCase {
    int program, sub;
    double along; // in OAL
  };
  // The sub-program code has a say as well: 200 with 120 puts the point at one length, 200 with 0
  // at the usual 1.25.
  const PointCase cases[] = {{1, 0, 1.25}, {125, 0, 1.0},   {144, 0, 1.0}, {151, 0, 0.0},
                             {36, 0, 0.0}, {200, 120, 1.0}, {200, 0, 1.25}};
  const Frame &f = kFrames[1];
  Sizes z;
  // With a length of 2.0 the three places are 0, 2.0 and 2.5 out from the base. In the tilted
  // frame the last of them is (1, 3.5, 5).
  z.length = 2.0;
  for (const PointCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.program << "/" << c.sub);
    // Both codes are set for each case, because the data object keeps them from one case to the
    // next.
    data.setProgramCode(c.program);
    data.setSubProgramCode(c.sub);
    EXPECT_TRUE(weldDotCentre(data, f, blockOf(1, z)).isEqualTo(f.at(c.along * 2.0), kTight));
    // The engaged band ends at the end type's length whatever the code.
    List list;
    // Code 0 draws its band to 2.0 in each case, also for program 151, whose symbol point is at
    // the base. The two ends are thus worked out separately.
    Markers markers;
    data.drawEndTypeSingleMode(nullptr, &list, markers, f.base, f.u, f.n, blockOf(0, z), 0.2, false,
                               0, 200, false, false);
    ASSERT_EQ(list.length(), 1);
    std::unique_ptr<AcDbLine> band(static_cast<AcDbLine *>(list[0]));
    EXPECT_TRUE(band->endPoint().isEqualTo(f.at(2.0), kTight));
  }
}

TEST_F(EndTypeDrawing, AWeldOfNoLengthIsItsDotAtTheBase) {
  const Frame &f = kFrames[0];
  Sizes z;
  z.length = 0.0;
  EXPECT_TRUE(weldDotCentre(data, f, blockOf(1, z)).isEqualTo(f.base, kTight));
  RecordingDraw rec;
  Markers markers;
  data.drawEndTypeSingleMode(&rec, nullptr, markers, f.base, f.u, f.n, blockOf(1, z), 0.2, false, 0,
                             200, false, false);
  // No band of no length, and the dot still under the band's marker; the
  // dot answers for that marker as its outer circle.
  EXPECT_TRUE(rec.entriesOfKind(DrawEntryKind::Polygon).empty());
  // The circles have to carry 200 themselves, as there is no band here to share it with.
  for (Adesk::LongPtr marker : rec.markerSequence())
    EXPECT_EQ(marker, 200);
  // Twenty circles share one marker, but it may be listed just once.
  EXPECT_EQ(
      std::vector<Adesk::Int64>(markers.asArrayPtr(), markers.asArrayPtr() + markers.length()),
      std::vector<Adesk::Int64>{200});
  Markers unused;
  std::unique_ptr<AcDbEntity> picked(data.drawEndTypeSingleMode(nullptr, nullptr, unused, f.base,
                                                                f.u, f.n, blockOf(1, z), 0.2, true,
                                                                200, 200, false, false));
  const auto *dot = AcDbCircle::cast(picked.get());
  ASSERT_NE(dot, nullptr);
  EXPECT_TRUE(dot->center().isEqualTo(f.base, kTight));
  // The weld size is a diameter, so 0.8 gives an outer radius of 0.4.
  EXPECT_DOUBLE_EQ(dot->radius(), 0.8 / 2);
}

TEST_F(EndTypeDrawing, TheRodFlangeNeedsAFaceLength) {
  const Frame &f = kFrames[0];
  data.setProgramCode(66);
  // Zero gives no flange in either mode, while 0.0001 is already enough for the three single-line
  // strokes and the double-line rectangle. The limit thus lies at the bottom of the range, not at
  // some visible length.
  for (double face : {0.0, 0.0001}) {
    SCOPED_TRACE(face);
    Sizes z;
    z.face = face;
    RecordingDraw single, outline;
    Markers markers;
    data.drawEndTypeSingleMode(&single, nullptr, markers, f.base, f.u, f.n, blockOf(2, z), 0.2,
                               false, 0, 200, false, false);
    data.drawEndType2DMode(&outline, nullptr, markers, f.base, f.u, f.n, blockOf(2, z), false, 0,
                           200, 1);
    EXPECT_EQ(single.entriesOfKind(DrawEntryKind::Polyline).size(), face > 0 ? 3u : 0u);
    EXPECT_EQ(outline.entriesOfKind(DrawEntryKind::Polyline).size(), face > 0 ? 1u : 0u);
  }
}

TEST_F(EndTypeDrawing, TheWaferBoxIsAQuarterLongerThanTheFlangeBox) {
  const Frame &f = kFrames[0];
  // Neither the outline flag nor program code 66 may change the wafer box, so the four
  // combinations are held to the same numbers.
  for (bool outline : {false, true}) {
    for (int program : {1, 66}) {
      data.setProgramCode(program);
      List list;
      Markers markers;
      data.drawEndTypeSingleMode(nullptr, &list, markers, f.base, f.u, f.n, blockOf(56), 0.2, false,
                                 0, 200, outline, false);
      ASSERT_EQ(list.length(), 6);
      // Collects the farthest distance along the run over both ends of the six lines, so the check
      // does not depend on the order in which they are collected.
      double reach = 0.0;
      for (int i = 0; i < list.length(); ++i) {
        std::unique_ptr<AcDbLine> line(static_cast<AcDbLine *>(list[i]));
        for (const AcGePoint3d &p : {line->startPoint(), line->endPoint()}) {
          reach = std::max(reach, (p - f.base).dotProduct(f.u));
          // Half the fitting width times the face diameter across.
          EXPECT_NEAR(std::fabs((p - f.base).dotProduct(f.s)), 0.5 * 0.5 * 4.0, 1e-9);
        }
      }
      // 1.25 times 1.5 is 1.875, against 1.5 for the flange outline of the same block.
      EXPECT_NEAR(reach, 1.25 * 1.5, 1e-9);
    }
  }
}

TEST_F(EndTypeDrawing, SocketAndThreadAtTheBaseTakeTheFittingWidth) {
  const Frame &f = kFrames[0];
  List list;
  Markers markers;
  data.drawEndTypeSingleMode(nullptr, &list, markers, f.base, f.u, f.n, blockOf(15), 0.2, false, 0,
                             200, false, false);
  ASSERT_EQ(list.length(), 1);
  std::unique_ptr<AcDbLine> cross(static_cast<AcDbLine *>(list[0]));
  // Half of the fitting width times the 3.0 diameter: 0.5 x 3.0 / 2 = 0.75 to either side of the
  // base. The line runs from +s to -s.
  EXPECT_TRUE(cross->startPoint().isEqualTo(f.at(0, 0.75), kTight));
  EXPECT_TRUE(cross->endPoint().isEqualTo(f.at(0, -0.75), kTight));
}

TEST_F(EndTypeDrawing, PickedAndExplodedPiecesHaveTheirPartsPoints) {
  const Frame &f = kFrames[0];
  // P is the distance to the symbol point, 1.875 here. The points below are written as sums of
  // these values so that each can be traced to a size in the block.
  const double L = 1.5, D4 = 4.0, D6 = 3.0, W = 0.5, P = 1.25 * L;
  // Picks one marker in either mode and hands back ownership, with a marker array of its own for
  // each call.
  auto pick = [&](int code, int id, bool twoD) {
    Markers markers;
    if (twoD)
      return std::unique_ptr<AcDbEntity>(data.drawEndType2DMode(
          nullptr, nullptr, markers, f.base, f.u, f.n, blockOf(code), true, id, 200, 1));
    return std::unique_ptr<AcDbEntity>(data.drawEndTypeSingleMode(nullptr, nullptr, markers, f.base,
                                                                  f.u, f.n, blockOf(code), 0.2,
                                                                  true, id, 200, false, false));
  };
  // The double cone's open box from M to Q, half the face diameter wide.
  auto box = pick(7, 201, false);
  ASSERT_NE(AcDb3dPolyline::cast(box.get()), nullptr);
  const std::vector<AcGePoint3d> corners = AcDb3dPolyline::cast(box.get())->positions();
  ASSERT_EQ(corners.size(), 4u);
  // With these sizes the box runs from 1.125 to 1.5 along the run and 1.0 to either side. Corners
  // 0 and 2 are diagonal, so together they settle both its extents.
  EXPECT_TRUE(corners[0].isEqualTo(f.at(P - L / 2, D4 / 4), kTight));
  EXPECT_TRUE(corners[2].isEqualTo(f.at(P - L / 4, -D4 / 4), kTight));
  auto band = pick(7, 200, false);
  EXPECT_TRUE(AcDbLine::cast(band.get())->endPoint().isEqualTo(f.at(P), kTight));

  // The square's box closes from O- back to O+.
  List list;
  Markers markers;
  data.drawEndTypeSingleMode(nullptr, &list, markers, f.base, f.u, f.n, blockOf(16), 0.2, false, 0,
                             200, false, false);
  ASSERT_EQ(list.length(), 5);
  std::vector<std::unique_ptr<AcDbLine>> sides;
  for (int i = 0; i < list.length(); ++i)
    sides.emplace_back(static_cast<AcDbLine *>(list[i]));
  // Entry 0 is the band, which for this code starts at the symbol point and runs inwards; the four
  // sides of the box follow it.
  EXPECT_TRUE(sides[0]->startPoint().isEqualTo(f.at(P), kTight));
  // The last side lies 2.625 out (1.875 + 0.75) and goes from 0.75 on the -s side back to +s.
  EXPECT_TRUE(sides[4]->startPoint().isEqualTo(f.at(P + L / 2, -W * D6 / 2), kTight));
  EXPECT_TRUE(sides[4]->endPoint().isEqualTo(f.at(P + L / 2, W * D6 / 2), kTight));

  // The bull's cross line explodes from -s to +s; its dome passes through O.
  list.setLogicalLength(0);
  // The list had to be emptied first: its old pointers already belong to the sides vector, and
  // leaving them in would shift the indexes used below and make five stale entries look like
  // output.
  data.drawEndTypeSingleMode(nullptr, &list, markers, f.base, f.u, f.n, blockOf(17), 0.2, false, 0,
                             200, false, false);
  ASSERT_EQ(list.length(), 3);
  std::unique_ptr<AcDbLine> crossLine(static_cast<AcDbLine *>(list[1]));
  std::unique_ptr<AcDbEllipse> dome(static_cast<AcDbEllipse *>(list[2]));
  EXPECT_TRUE(crossLine->startPoint().isEqualTo(f.at(P, -D4 / 2), kTight));
  // The band is the one entity of the three that has no smart pointer, so it is freed by hand.
  delete static_cast<AcDbEntity *>(list[0]);
  AcGePoint3d start, end, mid;
  dome->getStartPoint(start);
  dome->getEndPoint(end);
  double t0 = 0, t1 = 0;
  dome->getStartParam(t0);
  dome->getEndParam(t1);
  // The middle of the parameter range gives the top of the dome, which tells an outward dome from
  // one that has the same two ends but bulges inwards.
  dome->getPointAtParam((t0 + t1) / 2, mid);
  EXPECT_TRUE(start.isEqualTo(f.at(P, D4 / 2), kTight));
  EXPECT_TRUE(end.isEqualTo(f.at(P, -D4 / 2), kTight));
  EXPECT_TRUE(mid.isEqualTo(f.at(P + L / 2), kTight));

  // Double line: the ferrule's inner line at -s, its rectangle closed.
  auto inner = pick(3, 202, true);
  // A quarter of the hub diameter is 0.75 to the side, and the line runs the full length of 1.5
  // from the base. It is not stretched to the symbol point as the single-line symbol is.
  EXPECT_TRUE(AcDbLine::cast(inner.get())->startPoint().isEqualTo(f.at(0, -D6 / 4), kTight));
  EXPECT_TRUE(AcDbLine::cast(inner.get())->endPoint().isEqualTo(f.at(L, -D6 / 4), kTight));
  auto rectangle = pick(3, 200, true);
  const std::vector<AcGePoint3d> outline = AcDb3dPolyline::cast(rectangle.get())->positions();
  // Four corners and the first one again. The outline is closed by that repeated point while the
  // closed flag stays off, so code that looks at the flag alone would take it for open.
  ASSERT_EQ(outline.size(), 5u);
  EXPECT_TRUE(outline.front().isEqualTo(outline.back()));
  EXPECT_FALSE(AcDb3dPolyline::cast(rectangle.get())->isClosed());
}

TEST_F(EndTypeDrawing, ALongBullDomeIsStillAnEllipse) {
  const Frame &f = kFrames[0];
  Sizes z;
  z.length = 6.0; // longer than the face diameter: the axes trade places
  Markers markers;
  std::unique_ptr<AcDbEntity> picked(data.drawEndTypeSingleMode(nullptr, nullptr, markers, f.base,
                                                                f.u, f.n, blockOf(17, z), 0.2, true,
                                                                202, 200, false, false));
  auto *dome = AcDbEllipse::cast(picked.get());
  ASSERT_NE(dome, nullptr);
  const AcGePoint3d P = f.at(1.25 * 6.0);
  AcGePoint3d start, end;
  dome->getStartPoint(start);
  dome->getEndPoint(end);
  EXPECT_TRUE(start.isEqualTo(P + f.s * 2.0, kTight));
  EXPECT_TRUE(end.isEqualTo(P - f.s * 2.0, kTight));
  // The half axes are half the length along the run, 3.0, and half the face diameter across it,
  // 2.0. An ellipse's major axis must be the longer one, so here it points along u; with the
  // default length of 1.5 the along axis is 0.75 and the across axis is the major one.
  EXPECT_TRUE(dome->majorAxis().isEqualTo(f.u * 3.0, kTight));
}

TEST_F(EndTypeDrawing, TheDoubleLineShapesHaveTheirPartsSizes) {
  const Frame &f = kFrames[0];
  // Collects a double-line outline and takes ownership of its entities in collecting order, which
  // the index checks below rely on.
  auto collect = [&](int code, const Sizes &z) {
    List list;
    Markers markers;
    data.drawEndType2DMode(nullptr, &list, markers, f.base, f.u, f.n, blockOf(code, z), false, 0,
                           200, 1);
    std::vector<std::unique_ptr<AcDbEntity>> entities;
    for (int i = 0; i < list.length(); ++i)
      entities.emplace_back(static_cast<AcDbEntity *>(list[i]));
    return entities;
  };
  Sizes weld;
  weld.d4 = 2.0;
  weld.d5 = 3.0;
  weld.length = 1.0;
  auto trapezoid = collect(1, weld);
  ASSERT_EQ(trapezoid.size(), 4u);
  // At the base the half width is d4 / 2 = 1.0, and one length out it is d5 / 2 = 1.5. The
  // differing diameters turn the rectangle into a trapezoid and show which one belongs to which
  // end.
  EXPECT_TRUE(AcDbLine::cast(trapezoid[0].get())->startPoint().isEqualTo(f.at(0, 1), kTight));
  EXPECT_TRUE(AcDbLine::cast(trapezoid[0].get())->endPoint().isEqualTo(f.at(1, 1.5), kTight));
  EXPECT_TRUE(AcDbLine::cast(trapezoid[2].get())->endPoint().isEqualTo(f.at(0, -1), kTight));

  // A rounded face whose length is half the face diameter: both arcs
  // start at B and the face line has no length to draw.
  Sizes flat;
  // The face line reaches face diameter / 2 - length to each side: 0.5 for the default sizes, and
  // 2.0 - 2.0 = 0 here, so it drops out and two arcs remain.
  flat.length = 2.0;
  auto face = collect(9, flat);
  ASSERT_EQ(face.size(), 2u);
  for (const auto &arc : face) {
    AcGePoint3d start, end;
    AcDbArc::cast(arc.get())->getStartPoint(start);
    AcDbArc::cast(arc.get())->getEndPoint(end);
    EXPECT_TRUE(start.isEqualTo(f.base, kTight) || end.isEqualTo(f.base, kTight));
    // The arcs' radius is the length itself. Both have their centre on the run, 2.0 out, and each
    // turns a quarter circle.
    EXPECT_TRUE(AcDbArc::cast(arc.get())->center().isEqualTo(f.at(2.0), kTight));
    EXPECT_NEAR(AcDbArc::cast(arc.get())->radius(), 2.0, 1e-9);
    EXPECT_NEAR(AcDbArc::cast(arc.get())->totalAngle(), velmora::kPi / 2, 1e-9);
  }
  // Longer still: the face line's ends cross over to the other side.
  Sizes deep;
  deep.length = 3.0;
  auto crossed = collect(9, deep);
  ASSERT_EQ(crossed.size(), 3u);
  // 2.0 - 3.0 gives -1.0, so the end that usually starts on the +s side is now on the -s side. The
  // line is kept, with its ends swapped.
  EXPECT_TRUE(AcDbLine::cast(crossed[1].get())->startPoint().isEqualTo(f.at(0, -1.0), kTight));

  Sizes dome;
  dome.length = 5.0;
  dome.d4 = 2.0;
  auto bull = collect(17, dome);
  ASSERT_EQ(bull.size(), 2u);
  // The radius is half the face diameter, 1.0, even with a length of 5.0. The double-line bull is
  // a true arc around the base, unlike the ellipse of the single-line symbol.
  EXPECT_NEAR(AcDbArc::cast(bull[0].get())->radius(), 1.0, 1e-9);
  EXPECT_TRUE(AcDbArc::cast(bull[0].get())->center().isEqualTo(f.base, kTight));
}

TEST_F(EndTypeDrawing, AnOutwardOrABlockOfNoUseDrawsNothing) {
  const Frame &f = kFrames[0];
  struct BadCase {
    const char *name;
    AcGeVector3d u, n;
    AcArray<double> block;
  };
  AcArray<double> empty;
  AcArray<double> nanCode = blockOf(kNaN);
  // The NaN sits in the length while the code remains a valid 2, so a check of the code alone
  // would not stop it. The endless length below does the same with code 3.
  AcArray<double> nanLength = blockOf(2, Sizes{kNaN, 0.5, 4.0, 3.0, 3.0});
  AcArray<double> endlessLength =
      blockOf(3, Sizes{std::numeric_limits<double>::infinity(), 0.5, 4.0, 3.0, 3.0});
  // Holds a valid code and nothing after it, so reading a size without looking at the array's
  // length would run past its end.
  AcArray<double> shortBlock;
  shortBlock.append(2);
  const BadCase cases[] = {
      {"outward vector of no length", {0, 0, 0}, f.n, blockOf(2)},
      {"outward vector of no number", {kNaN, 0, 0}, f.n, blockOf(2)},
      {"empty block", f.u, f.n, empty},
      {"code of no number", f.u, f.n, nanCode},
      {"length of no number", f.u, f.n, nanLength},
      {"length without end", f.u, f.n, endlessLength},
      {"block of a code alone", f.u, f.n, shortBlock},
  };
  for (const BadCase &c : cases) {
    SCOPED_TRACE(c.name);
    {
      RecordingDraw rec;
      Markers markers;
      List list;
      EXPECT_EQ(data.drawEndTypeSingleMode(&rec, nullptr, markers, f.base, c.u, c.n, c.block, 0.2,
                                           false, 0, 200, false, false),
                nullptr);
      data.drawEndType2DMode(&rec, nullptr, markers, f.base, c.u, c.n, c.block, false, 0, 200, 1);
      data.drawEndTypeSingleMode(nullptr, &list, markers, f.base, c.u, c.n, c.block, 0.2, false, 0,
                                 200, false, false);
      data.drawEndType2DMode(nullptr, &list, markers, f.base, c.u, c.n, c.block, false, 0, 200, 1);
      // Picks go through the four markers that a flange outline uses, so that no single piece gets
      // past unusable input.
      for (int id = 200; id < 204; ++id) {
        EXPECT_EQ(data.drawEndTypeSingleMode(nullptr, nullptr, markers, f.base, c.u, c.n, c.block,
                                             0.2, true, id, 200, false, false),
                  nullptr);
        EXPECT_EQ(data.drawEndType2DMode(nullptr, nullptr, markers, f.base, c.u, c.n, c.block, true,
                                         id, 200, 1),
                  nullptr);
      }
      EXPECT_TRUE(rec.primitives().empty());
      EXPECT_EQ(list.length(), 0);
      // Runs only if the check above has failed, and then frees what should not have been drawn.
      for (int i = 0; i < list.length(); ++i)
        delete static_cast<AcDbEntity *>(list[i]);
    }
  }
}

// Seen along the run, or in no plane at all, an end type has no across
// direction: the pieces that lie along the run are still drawn, each once,
// and nothing that lies across it. Each line is given from and to in
// overall lengths out from the base.
TEST_F(EndTypeDrawing, AViewWithNoAcrossDirectionKeepsThePiecesAlongTheRun) {
  const Frame &f = kFrames[0];
  const double L = 1.5;
  struct EdgeOn {
    const char *name;
    int code;
    int request;
    bool twoD;
    // The pairs keep the direction in which a line is drawn: {1, 0} for the socket weld is a line
    // from 1.5 out back to the base.
    std::vector<std::pair<double, double>> lines;
  };
  // The flange keeps its stroke from 1.875 to 0.375 and its band, and loses the two strokes
  // across. Outlines shrink to a single line instead of two that lie on top of each other. The
  // rounded face and the dome keep nothing, as their pieces need an across direction.
  const EdgeOn cases[] = {
      {"engaged", 0, kPlain, false, {{0, 1}}},
      {"butt weld", 1, kPlain, false, {{0, 1.25}}},
      {"flange lines", 2, kPlain, false, {{1.25, 0.25}, {0, 1.25}}},
      {"flange outline", 2, kOutline, false, {{0, 1}}},
      {"wafer", 56, kPlain, false, {{0, 1.25}}},
      {"socket weld at the base", 14, kPlain, false, {{1, 0}}},
      {"bull", 17, kPlain, false, {{0, 1.25}}},
      {"flange outline in double line", 2, kPlain, true, {{0, 1}}},
      {"ferrule in double line", 3, kPlain, true, {{0, 1}}},
      {"tri-clamp in double line", 9, kPlain, true, {}},
      {"bull in double line", 17, kPlain, true, {}},
  };
  // The last normal is twice the unit length and points backwards, so the test for "along the run"
  // may depend neither on length nor on sign.
  for (const AcGeVector3d &normal : {AcGeVector3d(0, 0, 0), f.u, -f.u * 2.0}) {
    for (const EdgeOn &c : cases) {
      SCOPED_TRACE(std::string(c.name) + (normal.isZeroLength() ? ", no plane" : ", along"));
      List list;
      Markers markers;
      if (c.twoD)
        data.drawEndType2DMode(nullptr, &list, markers, f.base, f.u, normal, blockOf(c.code), false,
                               0, kFirstMarker, kConnection);
      else
        data.drawEndTypeSingleMode(nullptr, &list, markers, f.base, f.u, normal, blockOf(c.code),
                                   kBandWidth, false, 0, kFirstMarker, c.request & kOutline,
                                   c.request & kAtSymbolPoint);
      std::vector<std::unique_ptr<AcDbEntity>> pieces;
      for (int i = 0; i < list.length(); ++i)
        pieces.emplace_back(static_cast<AcDbEntity *>(list[i]));
      // Lines are sorted out from the weld's circles, so the expected pairs match by index even
      // when a dot is present. The pointers are borrowed; the entities stay with pieces, which has
      // to outlive them.
      std::vector<const AcDbLine *> drawnLines;
      for (const auto &piece : pieces) {
        if (const AcDbLine *line = AcDbLine::cast(piece.get()))
          drawnLines.push_back(line);
        else // a weld's dot facing along the run, where there is a plane
          EXPECT_TRUE(AcDbCircle::cast(piece.get()) != nullptr && !normal.isZeroLength())
              << piece->isA()->name();
      }
      ASSERT_EQ(drawnLines.size(), c.lines.size());
      for (size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_TRUE(drawnLines[i]->startPoint().isEqualTo(f.at(c.lines[i].first * L), kTight));
        EXPECT_TRUE(drawnLines[i]->endPoint().isEqualTo(f.at(c.lines[i].second * L), kTight));
      }
    }
  }
}

TEST_F(EndTypeDrawing, ASymbolPointPastTheNumbersDrawsNoSymbol) {
  // 1.25 OAL overflows although OAL itself, and the double-line outline, do not.
  const Frame &f = kFrames[0];
  // 1.25 times 1.5e308 is 1.875e308, above the largest double of about 1.798e308, so the symbol
  // point becomes infinite. A check of the block's values alone would let this through, since each
  // of them is finite.
  const AcArray<double> block = blockOf(3, Sizes{1.5e308, 0.5, 4.0, 3.0, 3.0});
  RecordingDraw rec;
  Markers markers;
  EXPECT_EQ(data.drawEndTypeSingleMode(&rec, nullptr, markers, f.base, f.u, f.n, block, 0.2, false,
                                       0, 200, false, false),
            nullptr);
  EXPECT_TRUE(rec.primitives().empty());
  data.drawEndType2DMode(&rec, nullptr, markers, f.base, f.u, f.n, block, false, 0, 200, 1);
  // The same recorder was empty after the single-line call, so these three polylines, the
  // rectangle and two lines of the ferrule, come from the double-line outline alone.
  EXPECT_EQ(rec.entriesOfKind(DrawEntryKind::Polyline).size(), 3u);
}

TEST_F(EndTypeDrawing, TheFlangedPipeEndsDrawStraightThroughUnderNoMarker) {
  const Frame &f = kFrames[0];
  RecordingDraw lines, outline, twoD;
  // A marker set beforehand shows whether the routine sets one of its own: if it does not, the
  // strokes are recorded under this 9.
  lines.subEntityTraits().setSelectionMarker(9);
  Markers markers;
  // Passed by reference and carried through the calls below, so each expected value builds on the
  // call before.
  int counter = 300;
  data.drawEndTypeOfFlangedPipeSingleLineMode(&lines, counter, markers, f.base, f.u, f.n,
                                              blockOf(2), 0.2, false);
  EXPECT_EQ(lines.entriesOfKind(DrawEntryKind::Polyline).size(), 3u);
  EXPECT_EQ(lines.entriesOfKind(DrawEntryKind::Polygon).size(), 1u);
  // Covers the three strokes and the band's polygon alike, since none of them may change the
  // marker.
  for (Adesk::LongPtr marker : lines.markerSequence())
    EXPECT_EQ(marker, 9);
  EXPECT_EQ(counter, 300);
  data.drawEndTypeOfFlangedPipeSingleLineMode(&outline, counter, markers, f.base, f.u, f.n,
                                              blockOf(2), 0.2, true);
  EXPECT_EQ(outline.entriesOfKind(DrawEntryKind::Polygon).size(), 6u);
  // The outline moves the counter on by three, from 300 to 303, for its six strips, whereas the
  // plain lines left it alone.
  EXPECT_EQ(counter, 303);
  data.drawEndTypeOfFlangedPipe2DMode(&twoD, f.base, f.u, f.n, blockOf(2));
  const auto rectangle = twoD.entriesOfKind(DrawEntryKind::Polyline);
  ASSERT_EQ(rectangle.size(), 1u);
  EXPECT_EQ(rectangle[0]->worldPoints.size(), 5u);
  // The double-line routine takes neither marker nor counter, so it must not set a marker on the
  // draw.
  EXPECT_TRUE(twoD.entriesOfKind(DrawEntryKind::SetSelectionMarker).empty());
  // Other codes, or nowhere to draw: nothing.
  RecordingDraw none;
  data.drawEndTypeOfFlangedPipeSingleLineMode(&none, counter, markers, f.base, f.u, f.n, blockOf(3),
                                              0.2, false);
  data.drawEndTypeOfFlangedPipe2DMode(&none, f.base, f.u, f.n, blockOf(56));
  // A null draw has to be harmless even with the outline flag set, the one request that also works
  // with the counter.
  data.drawEndTypeOfFlangedPipeSingleLineMode(nullptr, counter, markers, f.base, f.u, f.n,
                                              blockOf(2), 0.2, true);
  data.drawEndTypeOfFlangedPipe2DMode(nullptr, f.base, f.u, f.n, blockOf(2));
  EXPECT_TRUE(none.entries().empty());
  // One array went through all the single-line calls, so this also shows that the outline lists
  // nothing although it advances the counter.
  EXPECT_EQ(markers.length(), 0);
}

} // namespace
