/*
 * Pins the text listing that a component's data object produces, line by line. A helper runs
 * getPrintInfo on a list that already holds a line and converts the result to plain wide strings.
 * The first test fixes the whole listing of a default object, and the later ones set fields and
 * then look up single lines by position. Adding, removing or moving a listed line therefore shifts
 * the indexes used in those later tests too.
 */
#include "DataTestComponents.h"

#include "platform/db/AcDbDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora::test;

namespace {

std::vector<std::wstring> linesOf(const PipingCompData &data) {
  CStringArray lines;
  // The seeded line shows that getPrintInfo replaces the list's contents: if it appended, this
  // text would come first and every index below would be one too high.
  lines.Add(L"left over from before");
  data.getPrintInfo(lines);
  std::vector<std::wstring> result;
  for (INT_PTR i = 0; i < lines.GetSize(); ++i)
    result.emplace_back(lines[i].GetString());
  return result;
}

TEST(Listing, DefaultDataObjectListsTheCommonFields) {
  PipeLike data;
  const std::vector<std::wstring> expected = {
      L"draw mode: 0",
      L"view mode: 0",
      L"view side?: no",
      L"system measure: 0",
      L"Center line layer: ",
      L"units converted?: yes",
      L"turn center line?: no",
      L"program code: 0",
      L"start pnt (x,y,z)   : (0.000,0.000,0.000)",
      L"direction (Vx,Vy,Vz): (1.000,0.000,0.000)",
      L"normal    (Vx,Vy,Vz): (0.000,0.000,1.000)",
      L"side on left: -1",
      L"specification: ''",
      L"main size    :  0.000",
      L"reduced size :  0.000",
      L"single width :  0.000",
      L"fitting width:  0.000",
      L"weld size    :  0.000",
      L"enhancement? :  no",
      L"bolt hole orient on flange:  0 (2-holes)",
      L"bolt hole angle on flange :  0.00",
      L"project elbow to plane end point? :  no",
      L"topwork name   : ''",
      L"topwork weight :  0.000",
      L"topwork dir (Vx,Vy,Vz): (1.000,0.000,0.000)",
      L"topwork norm(Vx,Vy,Vz): (0.000,0.000,1.000)",
      L"topwork side(Vx,Vy,Vz): (0.000,1.000,0.000)",
      L"remove xData?      : no",
      L"elbow center line? : no",
      L"layer by line number mode : 0",
      L"geom data length  : 0",
      L"Center line type: ",
      L"Center line color : 0",
  };
  // Comparing whole vectors fixes the order, the spacing and the count of 33 lines together.
  EXPECT_EQ(linesOf(data), expected);
}

TEST(Listing, EnhancementBoltHolesTopworksAndTheAdjustedStart) {
  PipeLike data;
  data.setEnhancement(true);
  data.setBHOFMode(5);
  data.setSpecification(L"CS150");
  AcArray<double> geo;
  // A socket weld at connection 0 moves the listed start 0.5 outward.
  for (double v : {2.0, 1.0, -3000.0, 14.0,     0.0,   1.5, 0.0, 0.0, 0.0, 0.0, 0.0,   1.0,
                   0.5, 0.5, -3000.0, -11000.0, 504.0, 0.0, 0.0, 0.0, 0.0, 0.0, 12.25, -11000.0})
    geo.append(v);
  data.setGeoData(geo, 1);
  const std::vector<std::wstring> lines = linesOf(data);
  // A fatal check, so that a shorter listing stops the test before the indexing below runs past
  // its end.
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[5], L"units converted?: no");
  // The stored 1.5 less 1.0 gives the shift of 0.5, which goes against the direction (1, 0, 0) and
  // so lands at x = -0.5.
  EXPECT_EQ(lines[8], L"start pnt (x,y,z)   : (-0.500,0.000,0.000)");
  EXPECT_EQ(lines[12], L"specification: 'CS150'");
  EXPECT_EQ(lines[18], L"enhancement? :  yes, thickness main=0.000, redu=0.000");
  // Mode 0 lists the label 2-holes; mode 5 has no label, yet its number and the empty brackets are
  // still listed.
  EXPECT_EQ(lines[19], L"bolt hole orient on flange:  5 ()");
  EXPECT_EQ(lines[23], L"topwork weight :  12.250");
  EXPECT_EQ(lines[30], L"geom data length  : 24");
}

// Layer and linetype are looked up each in its own table: a null linetype
// lists empty beside a named layer, and an id of the wrong kind names nothing.
TEST(Listing, CentreLineLayerAndLinetypeByTheirRecords) {
  // Declared before the data object, so it is destroyed after it and outlives the ids taken from
  // it.
  AcDbDatabase db;
  PipeLike data;
  data.setCenterLayer(db.layerZero());
  std::vector<std::wstring> lines = linesOf(data);
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[4], L"Center line layer: 0");
  EXPECT_EQ(lines[31], L"Center line type: ");

  data.setCenterLineType(db.continuousLinetype());
  lines = linesOf(data);
  EXPECT_EQ(lines[4], L"Center line layer: 0");
  EXPECT_EQ(lines[31], L"Center line type: Continuous");

  // The ids are swapped on purpose. A lookup that took any kind of record would list Continuous as
  // the layer and 0 as the linetype.
  data.setCenterLayer(db.continuousLinetype());
  data.setCenterLineType(db.layerZero());
  lines = linesOf(data);
  EXPECT_EQ(lines[4], L"Center line layer: ");
  EXPECT_EQ(lines[31], L"Center line type: ");
}

} // namespace
