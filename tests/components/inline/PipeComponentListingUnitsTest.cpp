/*
 * Checks what a pipe prints about its tubing type and centre line, and how its dimension values
 * change when the stored units differ from the system measure. The listing checks cut off the
 * lines the base class prints, so they compare just the pipe's own. The unit checks load raw
 * values with setGeoData, set the measure, call convertDataIfNeed, then read the list back and
 * compare it by position.
 */
#include "InlineSamples.h"
#include "support/ModuleFixture.h"

#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora::test;

// The virtual call yields the base lines followed by the pipe's own, and the first common lines
// are then dropped. common must not exceed the number of lines, or the range would start past its
// end.
std::vector<std::wstring> tailLines(const PipingCompData &data, size_t common) {
  CStringArray lines;
  data.getPrintInfo(lines);
  std::vector<std::wstring> all;
  for (int i = 0; i < lines.GetSize(); ++i)
    all.emplace_back(lines[i].GetString());
  return std::vector<std::wstring>(all.begin() + static_cast<long>(common), all.end());
}

size_t commonLineCount(const PipingCompData &data) {
  CStringArray lines;
  // The qualified name switches off virtual dispatch, so just the base class's lines are counted
  // even for a pipe.
  data.PipingCompData::getPrintInfo(lines);
  return static_cast<size_t>(lines.GetSize());
}

class PipeListing : public ModuleFixture {};

TEST_F(PipeListing, TheTubingTypeAndTheCentreLine) {
  PipeComponent pipe;
  setUp(pipe);
  pipe.setTubingType(1);
  const size_t common = commonLineCount(pipe);
  EXPECT_EQ(tailLines(pipe, common),
            (std::vector<std::wstring>{L"tubing type: 1", L"No center line available"}));

  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  pipe.initCurve(&line);
  EXPECT_EQ(tailLines(pipe, common),
            (std::vector<std::wstring>{L"tubing type: 1", L"center line isA: AcDbLine"}));

  // Three vertices go in but the counter reads 2, because the spline control vertex is not
  // counted.
  AcDb2dPolyline polyline;
  polyline.setElevation(1.25);
  polyline.appendVertex(new AcDb2dVertex(AcGePoint3d(0, 0, 0)));
  auto *control = new AcDb2dVertex(AcGePoint3d(1, 1, 0));
  control->setVertexType(AcDb::k2dSplineCtlVertex);
  polyline.appendVertex(control);
  polyline.appendVertex(new AcDb2dVertex(AcGePoint3d(2, 0, 0)));
  pipe.initCurve(&polyline);
  EXPECT_EQ(tailLines(pipe, common),
            (std::vector<std::wstring>{L"tubing type: 1", L"center line isA: AcDb2dPolyline",
                                       L"CL elevation  : 1.250", L"CL closed?    : no",
                                       L"vertax counter: 2"}));
}

struct UnitCase {
  const char *name;
  int systemMeasure;
  int storedUnits;
  std::vector<double> before;
  std::vector<double> after;
};

TEST(PipeUnits, EachValueByItsBlockAndPosition) {
  const double kg = 1.4881657609928243;
  const double lb = 0.671968154497019;
  const double in = 0.03937007874015748;
  // Measure 2 with stored units 1 multiplies lengths by 25.4. The fifth head value is a weight per
  // length with its own factor, so 5 becomes about 7.44. In the -2000 block the first and fourth
  // values scale, while the two end preparations and the angle keep theirs.
  const std::vector<UnitCase> cases = {
      {"to millimetres: the head, the weight per length, the extension block",
       2,
       1,
       {1, 2, 3, 4, 5, 6, 7, 8, -2000, 10, 14, 15, 2, 1.5, 9, -2000},
       {25.4, 50.8, 76.2, 101.6, 5 * kg, 152.4, 177.8, 203.2, -2000, 254, 14, 15, 50.8, 1.5, 9,
        -2000}},
      {"end-type codes and the topworks type stay",
       2,
       1,
       {1, -3000, 14, 2, -3000, -11000, 501, 3, -11000},
       {25.4, -3000, 14, 50.8, -3000, -11000, 501, 76.2, -11000}},
      {"to inches and pounds per foot",
       1,
       2,
       {25.4, 0, 0, 0, 10, -1000, 2.54, -1000},
       {1, 0, 0, 0, 10 * lb, -1000, 2.54 * in, -1000}},
      {"equal units change nothing", 2, 2, {1, 2, -2000, 3, -2000}, {1, 2, -2000, 3, -2000}},
      {"unset units change nothing", 2, 0, {1, 2}, {1, 2}},
      {"markers no block opens here are never scaled",
       2,
       1,
       {1, -12000, 1, -12000},
       {25.4, -12000, 25.4, -12000}},
  };
  for (const UnitCase &c : cases) {
    SCOPED_TRACE(c.name);
    PipeComponent pipe;
    pipe.setGeoData(toArray(c.before), c.storedUnits);
    pipe.setSystemMeasure(c.systemMeasure);
    pipe.convertDataIfNeed();
    const std::vector<double> after = valuesOf(pipe);
    ASSERT_EQ(after.size(), c.after.size());
    for (size_t i = 0; i < after.size(); ++i)
      EXPECT_NEAR(after[i], c.after[i], 1e-9 * (1.0 + std::abs(c.after[i]))) << "index " << i;
  }
}

TEST(PipeUnits, TheCentreLineScalesAboutTheStartOnlyWhenAsked) {
  for (bool scaled : {false, true}) {
    PipeComponent pipe;
    pipe.setGeoData(arrayOf({1.0}), 1);
    pipe.setSystemMeasure(2);
    pipe.setStartPointToDraw(AcGePoint3d(1, 0, 0));
    AcDbLine line(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
    pipe.initCurve(&line);
    pipe.setScaleCenterLine(scaled);
    pipe.convertDataIfNeed();
    AcGePoint3d end;
    // Scaling holds the start (1, 0, 0) fixed: 1 + (2 - 1) * 25.4 = 26.4, where scaling about the
    // origin would give 50.8. The stored units become 2 either way.
    pipe.centerLineCurve()->getEndPoint(end);
    EXPECT_NEAR(end.x, scaled ? 26.4 : 2.0, 1e-9);
    EXPECT_EQ(pipe.getGeometryDataUnits(), 2);
  }
}

TEST(PipeUnits, CustomEndTypeBlocksAreNeverConverted) {
  PipeComponent pipe;
  std::vector<double> values = {1.0};
  appendEndType(values, 0, 14, 2.0, 1.0);
  // The 1.0 near the end of this block would become 25.4 if it were scaled, so the last ten values
  // must match exactly, while the end type before them does convert, 2 to 50.8.
  for (double v : {-3000.0, 14.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, -3000.0})
    values.push_back(v);
  pipe.setGeoData(toArray(values), 1);
  pipe.setSystemMeasure(2);
  pipe.convertDataIfNeed();
  const std::vector<double> after = valuesOf(pipe);
  EXPECT_NEAR(after[4], 50.8, 1e-9); // OAL of the end type
  EXPECT_EQ(std::vector<double>(after.end() - 10, after.end()),
            std::vector<double>(values.end() - 10, values.end()));
}

} // namespace
