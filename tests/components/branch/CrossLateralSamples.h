// Crosses and laterals set up as the design application hands them over:
// placed at the origin along X with the normal Z and turnLeft -1, so that
// the side vector (towards connection 2) is +Y.
#pragma once

#include "components/branch/CrosseComponent.h"
#include "components/branch/LateralsComponent.h"
#include "components/inline/InlineSamples.h"
#include "support/BodyMeasures.h"
#include "support/OutputContract.h"

#include "platform/gi/RecordingDraw.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::test {

// The data as the entity would set it: its end-type setting.
struct TestCross : CrosseComponent {
  void setIncludeEndtype(bool value) { includeEndtype = value; }
};
struct TestLateral : LateralsComponent {
  void setIncludeEndtype(bool value) { includeEndtype = value; }
};

// One connection's end: its type, overall length, outside diameter and
// whether it forces its length within the component.
struct End {
  int type = 1;
  double oal = 0.0;
  double outside = 0.0;
  bool forced = false;
};

inline void appendEnd(std::vector<double> &values, int connection, const End &end) {
  const double m = -3000.0 - 1000.0 * connection;
  for (double v : {m, double(end.type), 0.0, end.oal, 0.0, 0.0, 0.0, end.outside, 0.0, 0.0, 0.0,
                   0.0, m})
    values.push_back(v);
  if (!end.forced)
    return;
  // The connection's custom block, third under its marker: flag 8 set.
  values.push_back(m);
  for (double v : {double(end.type), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0})
    values.push_back(v);
  values.push_back(m);
}

struct CrossShape {
  double run = 4.0, branch = 4.0;
  double arms[4] = {5.0, 5.0, 5.0, 5.0};
};

inline void setUpCross(CrosseComponent &cross, int type, const std::vector<End> &ends,
                       const CrossShape &shape = {}) {
  std::vector<double> values = {shape.run,     shape.branch,  shape.arms[0], shape.arms[1],
                                shape.arms[2], shape.arms[3], 12.5};
  for (int k = 0; k < static_cast<int>(ends.size()); ++k)
    appendEnd(values, k, ends[static_cast<size_t>(k)]);
  handOver(cross, values, type, 3);
}

struct LateralShape {
  double run = 4.0, branch = 4.0;
  double shortEnd = 6.0, longEnd = 10.0, branchEnd = 10.0;
};

inline void setUpLateral(LateralsComponent &lateral, int type, const std::vector<End> &ends,
                         const LateralShape &shape = {}) {
  std::vector<double> values = {shape.run,     shape.branch,    shape.shortEnd,
                                shape.longEnd, shape.branchEnd, 7.5};
  for (int k = 0; k < static_cast<int>(ends.size()); ++k)
    appendEnd(values, k, ends[static_cast<size_t>(k)]);
  handOver(lateral, values, type, 7);
}

inline std::vector<End> sameEnds(int count, const End &end) {
  return std::vector<End>(static_cast<size_t>(count), end);
}

// The 3D centre lines of a fitting, run under 20 and branch under 21,
// through the output contract; answers what was exploded.
inline OutputRun expectCentreLines3D(PipingCompData &data) {
  OutputExpectation expected;
  expected.drawnMarkers = {20, 21};
  expected.listed = {20, 21};
  expected.collected = {"AcDbLine", "AcDbLine"};
  expected.picks = {{20, "AcDbLine"}, {21, "AcDbLine"}, {22, nullptr}};
  return expectOutputContract(
      [&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list, bool pick,
          Adesk::Int64 id) -> AcDbEntity * {
        AcDbEntity *picked = nullptr;
        EXPECT_TRUE(data.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
        return picked;
      },
      expected);
}

// A fitting that no body or figure can be made of: it builds nothing and
// answers false, and draws, lists and explodes nothing in any view, its
// centre lines included.
inline void expectBuildsAndDrawsNothing(PipingCompData &data) {
  AcDb3dSolid body;
  bool built = false;
  EXPECT_FALSE(data.create3DSolid(&body, built));
  EXPECT_FALSE(built);
  for (int view : {0, 1, 2}) {
    SCOPED_TRACE(view);
    data.setViewMode(view);
    RecordingDraw draw;
    AcArray<Adesk::Int64> markers;
    AcArray<void *> list;
    AcDbEntity *picked = nullptr;
    data.drawSingleMode(draw.asWorldDraw(), picked, markers, nullptr, 0.5, false, 0);
    data.drawDoubleModeByView(view, draw.asWorldDraw(), picked, markers, nullptr, false, 0);
    data.drawSingleMode(nullptr, picked, markers, &list, 0.5, false, 0);
    data.drawDoubleModeByView(view, nullptr, picked, markers, &list, false, 0);
    data.drawDoubleModeByView(view, nullptr, picked, markers, nullptr, true, 1);
    EXPECT_TRUE(data.centerLine3D(draw.asWorldDraw(), picked, markers, &list, false, 0));
    EXPECT_TRUE(draw.primitives().empty());
    EXPECT_EQ(list.length(), 0);
    EXPECT_EQ(markers.length(), 0);
    EXPECT_EQ(picked, nullptr);
  }
}

} // namespace velmora::test
