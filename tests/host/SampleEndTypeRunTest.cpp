// The sample's row of pipe spools, one for each end preparation: drawn by
// the host program in single and double line, each spool shows the symbol
// of its end type at both of its ends, counted by the graphics markers of
// each connection (100 for connection 0, 200 for connection 1).
#include "support/HostSampleRun.h"

#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

// What one connection's symbol draws: its pieces, and the markers they
// carry counted from the connection's first marker.
struct Symbol {
  int pieces;
  std::set<long> offsets;
  bool operator==(const Symbol &o) const { return pieces == o.pieces && offsets == o.offsets; }
};

std::ostream &operator<<(std::ostream &os, const Symbol &s) {
  os << s.pieces << " pieces at";
  for (long o : s.offsets)
    os << " +" << o;
  return os;
}

Symbol symbolAt(const std::vector<long> &markers, int connection) {
  const long first = 100L * (connection + 1);
  Symbol s{0, {}};
  for (long m : markers)
    if (m >= first && m < first + 100) {
      ++s.pieces;
      s.offsets.insert(m - first);
    }
  return s;
}

// A butt weld's dot is twenty circles under its band's marker; a flange's
// outline (and a wafer's, always) three mitred corners of two strips each,
// numbered on from the first marker; a bull end's dome two polylines.
const Symbol kNothing{0, {}};
const Symbol kBand{1, {0}};
const Symbol kWeldDot{1 + 20, {0}};
const Symbol kOutlineBox{6, {0, 1, 2, 3}};

struct Expected {
  const wchar_t *tag;
  Symbol single[2];
  Symbol doubleLine[2];
};

// Single line (band first unless said): engaged ends a band to their
// length; a flange its cross line, two side lines and a band; ferrules,
// simple and special engagements their mark and a band; a double cone its
// band, box and cross line; a cone groove and a tri-clamp their band and
// box or cross line; clamps their band, box and, but for the quarter
// clamp, a cross line; socket and threaded ends, drawn at their base, the
// mark alone; a square end its band and closed box; a bull end its band,
// cross line and dome. Double line: a butt weld's trapezoid, a flange's,
// wafer's, socket's, thread's and square end's rectangle, a ferrule's
// rectangle and two lines, the clamps' rounded face (two arcs and a face
// line), a bull end's dome and face line, and over a plain end the wall
// carried on as two lines, or closed into a rectangle under a flanged
// fitting's code; engaged, simple, special and cone ends have no outline.
const Expected kSpools[] = {
    {L"ENG", {kBand, kBand}, {kNothing, kNothing}},
    {L"BW", {kWeldDot, kWeldDot}, {{1, {0}}, {1, {0}}}},
    {L"FLG", {{4, {0, 1, 2, 3}}, {4, {0, 1, 2, 3}}}, {{1, {0}}, {1, {0}}}},
    {L"FER", {{2, {1, 2}}, {2, {1, 2}}}, {{3, {0, 1, 2}}, {3, {0, 1, 2}}}},
    {L"FER_HUD", {{2, {1, 2}}, {2, {1, 2}}}, {{3, {0, 1, 2}}, {3, {0, 1, 2}}}},
    {L"SIM_ENG", {{2, {1, 2}}, {2, {1, 2}}}, {kNothing, kNothing}},
    {L"SPEC_ENG", {{2, {1, 2}}, {2, {1, 2}}}, {kNothing, kNothing}},
    {L"DC", {{3, {0, 1, 2}}, {3, {0, 1, 2}}}, {kNothing, kNothing}},
    {L"C_GR", {{2, {0, 1}}, {2, {0, 1}}}, {kNothing, kNothing}},
    {L"TR_C", {{2, {0, 1}}, {2, {0, 1}}}, {{3, {0, 1, 2}}, {3, {0, 1, 2}}}},
    {L"I_CL_A", {{3, {0, 1, 2}}, {3, {0, 1, 2}}}, {{3, {0, 1, 2}}, {3, {0, 1, 2}}}},
    {L"I_CL_B", {{3, {0, 1, 2}}, {3, {0, 1, 2}}}, {{3, {0, 1, 2}}, {3, {0, 1, 2}}}},
    {L"Q_CL", {{2, {0, 1}}, {2, {0, 1}}}, {{3, {0, 1, 2}}, {3, {0, 1, 2}}}},
    {L"H_CL", {{3, {0, 1, 2}}, {3, {0, 1, 2}}}, {{3, {0, 1, 2}}, {3, {0, 1, 2}}}},
    {L"SW", {{1, {1}}, {1, {1}}}, {{1, {0}}, {1, {0}}}},
    {L"THRD", {{1, {1}}, {1, {1}}}, {{1, {0}}, {1, {0}}}},
    {L"SQUARE", {{2, {0, 1}}, {2, {0, 1}}}, {{1, {0}}, {1, {0}}}},
    {L"BULL", {{4, {0, 1, 2}}, {4, {0, 1, 2}}}, {{2, {0, 1}}, {2, {0, 1}}}},
    {L"SOC_ENG", {kBand, kBand}, {kNothing, kNothing}},
    {L"THRD_ENG", {kBand, kBand}, {kNothing, kNothing}},
    {L"WAFER", {kOutlineBox, kOutlineBox}, {{1, {0}}, {1, {0}}}},
    {L"FLG and NONE", {kOutlineBox, kBand}, {{1, {0}}, {2, {0, 1}}}},
    {L"FLG and NONE, fitting code", {kOutlineBox, kBand}, {{1, {0}}, {1, {0}}}},
};

class SampleEndTypeRun : public HostSampleRunFixture {
protected:
  SampleEndTypeRun() : HostSampleRunFixture("../end-type-run-", L"end types: ", false) {}

  std::vector<std::vector<long>> markersIn(const char *mode) {
    const std::string svg = std::string("../end-type-run-") + mode + ".svg";
    EXPECT_TRUE(runQuietly("./velmora-host draw " + drawing + " --view plan --mode " + mode +
                           " --svg " + svg));
    return markersOfEntities(fileText(svg), ids);
  }
};

TEST_F(SampleEndTypeRun, EverySpoolShowsItsEndTypeAtBothEndsInSingleAndDoubleLine) {
  ASSERT_EQ(tags.size(), std::size(kSpools));
  const std::vector<std::vector<long>> single = markersIn("iso");
  const std::vector<std::vector<long>> doubleLine = markersIn("double");
  ASSERT_EQ(single.size(), tags.size());
  ASSERT_EQ(doubleLine.size(), tags.size());
  for (size_t i = 0; i < tags.size(); ++i) {
    const Expected &spool = kSpools[i];
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    ASSERT_EQ(tags[i], spool.tag);
    for (int connection : {0, 1}) {
      SCOPED_TRACE(connection);
      EXPECT_EQ(symbolAt(single[i], connection), spool.single[connection]);
      EXPECT_EQ(symbolAt(doubleLine[i], connection), spool.doubleLine[connection]);
    }
  }
}

// Every spool draws its double line within its own length and flange: a
// spool filed under a flanged fitting's code once ran its wall to the
// origin of the drawing.
TEST_F(SampleEndTypeRun, EverySpoolsDoubleLineStaysWithinItsOwnLengthAndFlange) {
  ASSERT_EQ(tags.size(), std::size(kSpools));
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    Velmora_Plant_Component *spool = nullptr;
    ASSERT_EQ(acdbOpenObject(spool, ids[i], AcDb::kForWrite), Acad::eOk);
    AcGePoint3d start, end;
    ASSERT_TRUE(spool->getPointAtConnection(0, start));
    ASSERT_TRUE(spool->getPointAtConnection(1, end));
    EXPECT_NEAR(start.distanceTo(end), 8.0, 1e-9);
    spool->setDrawMode(2);
    velmora::RecordingDraw draw;
    draw.drawAsHost(spool);
    spool->close();
    // The run lies along x. Past its connection an end stands out by at
    // most a bull end's dome, half the pipe across; the largest end is a
    // flange 9 across.
    const double reach = 4.5 / 2 + 1e-6;
    int points = 0;
    for (const velmora::DrawEntry &entry : draw.entries())
      for (const AcGePoint3d &p : entry.worldPoints) {
        ++points;
        EXPECT_GE(p.x, start.x - reach);
        EXPECT_LE(p.x, end.x + reach);
        EXPECT_LE(std::abs(p.y - start.y), 4.5 + 1e-6);
        EXPECT_LE(std::abs(p.z - start.z), 4.5 + 1e-6);
      }
    EXPECT_GT(points, 0);
  }
}

} // namespace
