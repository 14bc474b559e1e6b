#include "components/inline/CouplingsComponent.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace {

CouplingsComponent withGeoData(std::initializer_list<double> values, int programCode = 1) {
  CouplingsComponent data;
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  data.setGeoData(array, 1);
  data.setProgramCode(programCode);
  return data;
}

TEST(EndTypeRules, MissingOrBadBlocksAnswerNone) {
  EXPECT_EQ(withGeoData({}).getEndTypeAt(0), 55);
  EXPECT_EQ(withGeoData({}).getActualEndTypeAt(0), 55);
  EXPECT_EQ(withGeoData({-3000, 60, -3000}).getEndTypeAt(0), 55);
  EXPECT_EQ(withGeoData({-3000, -2, -3000}).getEndTypeAt(0), 55);
  EXPECT_EQ(withGeoData({1, -3000}).getEndTypeAt(0), 55);
  EXPECT_EQ(withGeoData({-3000, 14.9, -3000}).getEndTypeAt(0), 14);
  EXPECT_EQ(withGeoData({-14000, 2, -14000}).getEndTypeAt(8), 2);
  EXPECT_EQ(withGeoData({-3000, 2, -3000}).getEndTypeAt(9), 55);
  CouplingsComponent none = withGeoData({});
  EXPECT_EQ(none.getEndTypeLength(0), 0.0);
  EXPECT_EQ(none.getOutDia1OfEndType(0), 0.0);
  EXPECT_EQ(none.getOverlapEndTypeLen(0), 0.0);
}

TEST(EndTypeRules, CustomBlockOfEightValuesGivesTheActualEndType) {
  CouplingsComponent data =
      withGeoData({-3000, 1, -3000, -3000, -1, 0, 0, 0, 0, 0, 0, 0, -3000});
  EXPECT_EQ(data.getEndTypeAt(0), 1);
  EXPECT_EQ(data.getActualEndTypeAt(0), -1);
  CouplingsComponent seven = withGeoData({-3000, 1, -3000, -3000, 15, 0, 0, 0, 0, 0, 0, -3000});
  EXPECT_EQ(seven.getActualEndTypeAt(0), 1);
}

TEST(EndTypeRules, SanitaryCodesAnswerButtweldAtTheStart) {
  CouplingsComponent data = withGeoData({-4000, 2, -4000, -3000, 15, -3000}, 167);
  EXPECT_EQ(data.getEndTypeAt(0), 1);
  EXPECT_EQ(data.getActualEndTypeAt(0), 1);
  EXPECT_EQ(data.getEndTypeAt(2), 15);
  EXPECT_EQ(data.getEndTypeAt(1), 15);
}

TEST(EndTypeRules, LengthOfTheEndPreparation) {
  EXPECT_EQ(withGeoData({-3000, 2, 0, 3.0, 0, 1.0, -3000}).getEndTypeLength(0), 3.0);
  EXPECT_EQ(withGeoData({-3000, 14, 0, 3.0, -3000}).getEndTypeLength(0), 0.0);
  EXPECT_EQ(withGeoData({-3000, 55, 0, 3.0, -3000}, 126).getEndTypeLength(0), 3.0);
  EXPECT_EQ(withGeoData({-3000, 55, 0, 3.0, -3000}, 1).getEndTypeLength(0), 0.0);
  EXPECT_EQ(withGeoData({-3000, 2, 0, 3.0, 0, 0.00005, -3000}, 208).getEndTypeLength(0), 0.0);
  CouplingsComponent pipe = withGeoData({-3000, 1, 0, 3.0, -3000}, 200);
  EXPECT_EQ(pipe.getEndTypeLength(0), 0.0);
  pipe.setSubProgramCode(120);
  EXPECT_EQ(pipe.getEndTypeLength(0), 3.0);
}

TEST(EndTypeRules, SocketWeldOverlapAndEngagement) {
  CouplingsComponent shallow = withGeoData({-3000, 14, 0, 1.5, 0, 0, 0, 0, 0, 1.0, 2.0, 2.5, -3000});
  EXPECT_EQ(shallow.getOverlapEndTypeLen(0), 1.0);
  EXPECT_EQ(shallow.getPipeEngagementForCheckDimension(0), 1.0);
  CouplingsComponent deep = withGeoData({-3000, 14, 0, 1.5, 0, 0, 0, 0, 0, 2.0, 2.0, 2.5, -3000});
  EXPECT_EQ(deep.getOverlapEndTypeLen(0), 1.5);
  EXPECT_EQ(deep.getPipeEngagementForCheckDimension(0), 1.5);
  CouplingsComponent bull = withGeoData({-3000, 17, 0, 1.5, 0, 0, 0, 0, 0, 0.5, -3000});
  EXPECT_EQ(bull.getPipeEngagementForCheckDimension(0), 1.5);
  EXPECT_EQ(bull.getOverlapEndTypeLen(0), 0.0);
}

// An end that reaches past the pipe end by an engagement moves the
// connection point and overlaps by the engagement, unless its kind never
// adjusts: both rules read one set of kinds.
TEST(EndTypeRules, TheConnectionPointAndTheOverlapAgreeOnWhichEndsAdjust) {
  const std::set<int> neverAdjusting = {0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 55, 56};
  for (int code = 0; code <= 56; ++code) {
    SCOPED_TRACE(code);
    CouplingsComponent c = withGeoData(
        {-3000, double(code), 0, 1.5, 0, 0, 0, 0, 0, 1.0, 2.0, 2.5, -3000}, 125);
    const bool adjusts = neverAdjusting.count(code) == 0;
    EXPECT_EQ(c.getOverlapEndTypeLen(0), adjusts ? 1.0 : 0.0);
    const AcGePoint3d moved = c.getConnectionPoint(0);
    EXPECT_NEAR(moved.distanceTo(c.getStartPointToDraw()), adjusts ? 0.5 : 0.0, 1e-12);
  }
}

TEST(EndTypeRules, OuterDiameterOfTheEndPreparation) {
  EXPECT_EQ(withGeoData({-3000, 2, 0, 1, 0, 8.0, 0, 6.0, -3000}).getOutDia1OfEndType(0), 8.0);
  EXPECT_EQ(withGeoData({-3000, 14, 0, 1, 0, 8.0, 0, 6.0, -3000}).getOutDia1OfEndType(0), 6.0);
  CouplingsComponent none = withGeoData({4.5, -3000, 55, 0, 1, 0, 8.0, 0, 6.0, -3000}, 127);
  EXPECT_EQ(none.getOutDia1OfEndType(1), 0.0);
  EXPECT_EQ(none.getOutDia1OfEndType(0), 4.5); // the main outer diameter
  EXPECT_EQ(withGeoData({-3000, 2, 0, 1.25, -3000}).getOutDia2OfEndType(0), 1.25);
}

TEST(EndTypeRules, SocketAndThreadedJoints) {
  const int codes[] = {14, 15, 18, 19};
  const int expected[4][4] = {
      {14, 14, 14, 14}, {15, 15, 15, 15}, {14, 15, 14, 14}, {14, 15, 15, 15}};
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b)
      EXPECT_EQ(PipingCompData::getSocketThreadedMixedEndType(codes[a], codes[b]), expected[a][b])
          << codes[a] << " with " << codes[b];
  }
  EXPECT_EQ(PipingCompData::getSocketThreadedMixedEndType(14, 1), -1);
  EXPECT_EQ(PipingCompData::getSocketThreadedMixedEndType(2, 15), -1);
}

TEST(EndTypeRules, EtsNeedsAnIndexOfItsClass) {
  CouplingsComponent data = withGeoData({1, 2, 3});
  EXPECT_EQ(data.getETS(), -1);
  data.setETS(4);
  EXPECT_EQ(data.getGeoDataValueAt(0), 1.0);
}

} // namespace
