// The reducer's codes, lengths, points, end preparations, extended-data
// placement and unit conversion.
#include "ReducerAndUnionTestData.h"

#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace inlinetest;

namespace {

// The first value bounds the distance between points, the second the difference of vectors.
// Passing the tolerance explicitly keeps the comparisons independent of the library's global one.
const AcGeTol kTight(1e-9, 1e-9);

::testing::AssertionResult samePoint(const AcGePoint3d &a, const AcGePoint3d &b) {
  if (a.isEqualTo(b, kTight))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}

::testing::AssertionResult sameVector(const AcGeVector3d &a, const AcGeVector3d &b) {
  // This compares the whole vector, so one with the right direction but the wrong length fails
  // too.
  if (a.isEqualTo(b, kTight))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}

// Main OD 100, reduced OD 60, body 40, catalogue offset 20, tangents 4 at
// the small and 5 at the large end, weight 7.
const std::vector<double> kHead = {100, 60, 40, 20, 4, 5, 7};

// The codes of a row stand in the order of the pairs, so a pair added or moved must be matched in
// each row. For types 15 to 18 a joint pair takes its code from its first end: 14 with 15 gives
// type 15 the code 111, 15 with 14 gives 112. Types 17 and 18 share these joint codes with 15 and
// 16 but have one code of their own for the other pairs.
TEST(ReducerCodes, EveryTypeAndEndPairHasItsCode) {
  struct Ends {
    int e0, e1;
  };
  const Ends pairs[] = {{1, 1},   {55, 1},  {2, 2}, {14, 14}, {14, 15},
                        {15, 14}, {18, 15}, {1, 2}, {1, 14},  {2, 56}};
  struct Row {
    int type;
    int codes[10];
    // Whether the code merely stands in for a pair it does not describe. This is the value for
    // pairs that are not joint pairs; the loop clears it for those that are.
    bool approximated;
  };
  const Row rows[] = {
      {15, {10, 10, 129, 111, 111, 112, 112, 152, 152, 152}, false},
      {16, {11, 11, 130, 113, 113, 114, 114, 153, 153, 153}, false},
      {17, {27, 27, 27, 111, 111, 112, 112, 27, 27, 27}, false},
      {18, {28, 28, 28, 113, 113, 114, 114, 28, 28, 28}, false},
      // A straight body stands for a socket or thread pair only.
      {19, {37, 37, 37, 37, 37, 51, 51, 37, 37, 37}, true},
      {14, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, false},
      {20, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, false},
  };
  for (const Row &row : rows) {
    for (int i = 0; i < 10; ++i) {
      const Ends &ends = pairs[i];
      SCOPED_TRACE("type " + std::to_string(row.type) + ", ends " + std::to_string(ends.e0) +
                   " and " + std::to_string(ends.e1));
      Reducer reducer(row.type, geoData(kHead, {ends.e0, 1.0}, {ends.e1, 1.0}));
      // Starting from true makes the rows that expect false prove that the call writes the flag,
      // even where it returns -1.
      bool approximated = true;
      EXPECT_EQ(reducer.getProgramCodeByCompTypeAndEndType(approximated), row.codes[i]);
      // Both ends must be joints. With type 19, ends 14 and 15 give 37 as an exact code, while
      // ends 1 and 14 give the same 37 flagged as approximated. The plain end 55 is also above 14,
      // but here it is paired with 1, which rules that pair out.
      const bool jointPair = ends.e0 >= 14 && ends.e1 >= 14 && ends.e0 != 56 && ends.e1 != 56;
      EXPECT_EQ(approximated, row.approximated && !jointPair);
    }
  }
}

// Without end data an end reads as 55, and the code is the one that the pairs 1 with 1 and 55 with
// 1 give for type 16.
TEST(ReducerCodes, WithoutEndTypesBothEndsArePlain) {
  Reducer reducer(16, toArray(kHead));
  bool approximated = true;
  EXPECT_EQ(reducer.getProgramCodeByCompTypeAndEndType(approximated), 11);
  EXPECT_FALSE(approximated);
  EXPECT_EQ(reducer.getEndTypeAt(0), 55);
  EXPECT_EQ(reducer.getActualEndTypeAt(1), 55);
}

// Socket ends count 1 and 2 long and add nothing of their own to the
// body; flanged ends count 1 and 2 and bring their own lengths.
TEST(ReducerLengths, TheMainLengthTakesTheEndTypesAsFlaggedOrIncluded) {
  struct Row {
    const char *what;
    int type;
    int endType;
    bool include;
    bool forced0, forced1;
    double mainLength;
  };
  // End 0 is the large end, 1 long, and end 1 the small one, 2 long. A tapered body loses a socket
  // when end types are included or when that end is forced: 40 - 1 = 39 for the large end, 40 - 2
  // = 38 for the small one, 37 for both. The straight body loses its sockets or threads whatever
  // the flags say, and flanges shorten neither body.
  const Row rows[] = {
      {"sockets outside the body", 15, 14, false, false, false, 40},
      {"sockets included", 15, 14, true, false, false, 37},
      {"both sockets forced", 15, 14, false, true, true, 37},
      {"large socket forced", 15, 14, false, true, false, 39},
      {"small socket forced", 15, 14, false, false, true, 38},
      {"flanges included", 15, 2, true, false, false, 40},
      {"straight body less its sockets", 19, 14, false, false, false, 37},
      {"straight body less its threads", 19, 15, true, true, true, 37},
      {"straight body keeps flanges", 19, 2, true, false, false, 40},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Reducer reducer(row.type, geoData(kHead, {row.endType, 1.0, 0, 0, row.forced0},
                                      {row.endType, 2.0, 0, 0, row.forced1}));
    reducer.setIncludeEndtype(row.include);
    EXPECT_DOUBLE_EQ(reducer.getMainLen(), row.mainLength);
    // A reducer is one run with no second leg, so the total equals the main length and the turn
    // and left lengths stay 0.
    EXPECT_DOUBLE_EQ(reducer.getTotalLen(), row.mainLength);
    EXPECT_DOUBLE_EQ(reducer.getTurnLen(), 0.0);
    EXPECT_DOUBLE_EQ(reducer.getLeftLen(), 0.0);
  }
}

TEST(ReducerLengths, TangentsLoseTheEndTypesThatCountIntoTheBody) {
  // The start tangent is the 5 at the large end and the end tangent the 4 at the small one.
  // Including the end types leaves 5 - 1.5 = 3.5 and 4 - 6 = -2, which must be held at 0 or the
  // tangent would run backwards.
  Reducer reducer(15, geoData(kHead, {14, 1.5}, {14, 6.0}));
  reducer.setIncludeEndtype(false);
  EXPECT_DOUBLE_EQ(reducer.getTemStrLen(), 5.0);
  EXPECT_DOUBLE_EQ(reducer.getTemEndLen(), 4.0);
  reducer.setIncludeEndtype(true);
  EXPECT_DOUBLE_EQ(reducer.getTemStrLen(), 3.5);
  // A socket longer than the tangent leaves exactly none.
  EXPECT_EQ(reducer.getTemEndLen(), 0.0);

  // Only the large end is forced, so its tangent loses 1.5 although end types are not included,
  // and the small end keeps its full 4.
  Reducer forced(15, geoData(kHead, {14, 1.5, 0, 0, true}, {14, 1.0}));
  forced.setIncludeEndtype(false);
  EXPECT_DOUBLE_EQ(forced.getTemStrLen(), 3.5);
  EXPECT_DOUBLE_EQ(forced.getTemEndLen(), 4.0);
}

// The stored tangent values read 0 for the straight body, yet getTemEndLen still finds the 4 in
// the array. Its weight is read from place 3, where a tapered body keeps its offset, so code that
// touches the weight must ask getWeightIndex and not assume place 6.
TEST(ReducerLengths, AStraightBodyStoresNoTangentsYetKeepsTheirDimensions) {
  Reducer straight(19, geoData(kHead, {14, 1.0}, {15, 1.0}));
  ASSERT_EQ(straight.getProgramCode(), 37);
  EXPECT_EQ(straight.getEndLenValue(), 0.0);
  EXPECT_EQ(straight.getStartLenValue(), 0.0);
  straight.setIncludeEndtype(false);
  EXPECT_DOUBLE_EQ(straight.getTemEndLen(), 4.0);
  EXPECT_EQ(straight.getWeightIndex(), 3);

  Reducer tapered(15, geoData(kHead));
  EXPECT_DOUBLE_EQ(tapered.getEndLenValue(), 4.0);
  EXPECT_DOUBLE_EQ(tapered.getStartLenValue(), 5.0);
  EXPECT_EQ(tapered.getWeightIndex(), 6);
  EXPECT_DOUBLE_EQ(tapered.getWeight(), 7.0);
  EXPECT_DOUBLE_EQ(tapered.getCENOFF(), 20.0);
}

TEST(ReducerLengths, SettersWriteTheirDimensionsOnly) {
  // All six values are set before the first is read, and they differ from one another and from
  // kHead, so a setter that wrote into another's place would show.
  Reducer reducer(15, geoData(kHead));
  reducer.setMainSizeOD(80);
  reducer.setReduceSizeOD(50);
  reducer.setLength(30);
  reducer.setCENOFF(15);
  reducer.setTemEndLen(2);
  reducer.setTemStrLen(3);
  EXPECT_EQ(reducer.getMainSizeOD(), 80);
  EXPECT_EQ(reducer.getReduceSizeOD(), 50);
  EXPECT_EQ(reducer.getLength(), 30);
  EXPECT_EQ(reducer.getCENOFF(), 15);
  EXPECT_EQ(reducer.getEndLenValue(), 2);
  EXPECT_EQ(reducer.getStartLenValue(), 3);
  // A short array has nothing to write and reads 0.
  Reducer shortArray(15, toArray({100}));
  // Place 2 does not exist in an array of one value. The setter must drop the value and not
  // lengthen the array.
  shortArray.setLength(30);
  EXPECT_EQ(shortArray.getGeoDataLength(), 1);
  EXPECT_EQ(shortArray.getLength(), 0.0);
  EXPECT_EQ(shortArray.getReduceSizeOD(), 0.0);
}

TEST(ReducerPoints, TheSmallEndOfAnEccentricReducerLiesTowardsTheFlatSide) {
  const AcGePoint3d start(1, 2, 3);
  Reducer eccentric(16, geoData(kHead), start);
  // Direction X, normal Z, turnLeft -1: the side vector is +Y.
  ASSERT_TRUE(sameVector(eccentric.getVside(), AcGeVector3d::kYAxis));
  // The small end's centre moves 20 against the side vector: half the difference of the diameters,
  // (100 - 60) / 2, which is also the offset in kHead.
  EXPECT_TRUE(samePoint(eccentric.getEndPoint(), start + AcGeVector3d(40, -20, 0)));
  Reducer concentric(15, geoData(kHead), start);
  EXPECT_TRUE(samePoint(concentric.getEndPoint(), start + AcGeVector3d(40, 0, 0)));
  // A type that is not known yields the world origin, not the start point, so callers cannot take
  // the result for a place on the piece.
  Reducer unknown(21, geoData(kHead), start);
  EXPECT_TRUE(samePoint(unknown.getEndPoint(), AcGePoint3d::kOrigin));
}

TEST(ReducerPoints, TheTurnPointIsTheMiddleOfTheTaper) {
  // Tangents 5 and 4, flanged ends 1 and 2 long: the taper runs from 6 to
  // 40 - 6 along the axis.
  Reducer concentric(15, geoData(kHead, {2, 1.0}, {2, 2.0}));
  concentric.setIncludeEndtype(false);
  EXPECT_TRUE(samePoint(concentric.getTurnPoint(), AcGePoint3d(20, 0, 0)));
  Reducer eccentric(16, geoData(kHead, {2, 1.0}, {2, 2.0}));
  eccentric.setIncludeEndtype(false);
  // Halfway along the taper the axis has moved by half of the 20, hence -10.
  EXPECT_TRUE(samePoint(eccentric.getTurnPoint(), AcGePoint3d(20, -10, 0)));
  // A straight body turns halfway between its connection points, which
  // stand out of the sockets by the part the pipe does not fill.
  Reducer straight(19, geoData(kHead, {14, 3.0, 0, 1.0}, {15, 3.0}));
  ASSERT_EQ(straight.getProgramCode(), 37);
  EXPECT_TRUE(samePoint(straight.getConnectionPoint(0), AcGePoint3d(-2, 0, 0)));
  EXPECT_TRUE(samePoint(straight.getTurnPoint(), AcGePoint3d(16, 0, 0)));
}

TEST(ReducerEndPreparations, ThePreparationsLiveInTheExtensionBlock) {
  Reducer reducer(15, geoData(kHead, {}, {}, 3, 4));
  EXPECT_EQ(reducer.getStartEndPrepData(), 3);
  EXPECT_EQ(reducer.getEndEndPrepData(), 4);
  EXPECT_EQ(reducer.getEndPrepAtPos(0), 3);
  EXPECT_EQ(reducer.getEndPrepAtPos(1), 4);
  // Positions other than 0 and 1 read as 0, and setting one, as with position 2 below, must change
  // neither stored preparation.
  EXPECT_EQ(reducer.getEndPrepAtPos(2), 0);
  reducer.setEndPrepAtPos(0, 8);
  reducer.setEndEndPrepData(9);
  reducer.setEndPrepAtPos(2, 5);
  EXPECT_EQ(reducer.getStartEndPrepData(), 8);
  EXPECT_EQ(reducer.getEndPrepAtPos(1), 9);
  // Both stored in the block's first two places, the rest untouched.
  AcArray<double> values;
  // The seven dimensions fill places 0 to 6, so the block's opening marker is at 7, its two values
  // at 8 and 9 and its closing marker at 10.
  reducer.getGeoData(values);
  EXPECT_EQ(values[7], -2000.0);
  EXPECT_EQ(values[8], 8.0);
  EXPECT_EQ(values[9], 9.0);
  EXPECT_EQ(values[10], -2000.0);
  EXPECT_DOUBLE_EQ(reducer.getMainSizeOD(), 100.0);
}

TEST(ReducerEndPreparations, AMissingOpenOrShortBlockHoldsNone) {
  struct Row {
    const char *what;
    std::vector<double> values;
    int start, end;
    std::vector<double> afterSetting;
  };
  // The setters never create, close or lengthen a block. In the open block 3 and 4 are followed by
  // no closing marker, so they are neither read nor overwritten. With one place, the first end
  // changes from 3 to 6, and the second must not overwrite the closing marker with its 6.
  const Row rows[] = {
      {"no block", {100, 60, 40}, 0, 0, {100, 60, 40}},
      {"open block", {100, 60, 40, -2000, 3, 4}, 0, 0, {100, 60, 40, -2000, 3, 4}},
      {"one place only", {100, 60, 40, -2000, 3, -2000}, 3, 0, {100, 60, 40, -2000, 6, -2000}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Reducer reducer(15, toArray(row.values));
    EXPECT_EQ(reducer.getEndPrepAtPos(0), row.start);
    EXPECT_EQ(reducer.getEndPrepAtPos(1), row.end);
    reducer.setEndPrepAtPos(0, 6);
    reducer.setEndPrepAtPos(1, 6);
    AcArray<double> values;
    reducer.getGeoData(values);
    ASSERT_EQ(values.length(), static_cast<int>(row.afterSetting.size()));
    for (int i = 0; i < values.length(); ++i)
      EXPECT_EQ(values[i], row.afterSetting[i]) << "value " << i;
  }
}

// Direction and normal must be unit vectors at right angles, because the tests multiply the
// direction by plain lengths. The oblique pair meets this: 1 x 2 + 2 x 1 - 2 x 2 = 0.
struct Frame {
  const char *what;
  AcGeVector3d direction;
  AcGeVector3d normal;
};

// Frames of every kind: along a world axis, oblique, mirrored (turnLeft
// +1 after a mirror).
const Frame kFrames[] = {
    {"along x", AcGeVector3d::kXAxis, AcGeVector3d::kZAxis},
    {"upright", AcGeVector3d::kZAxis, AcGeVector3d::kXAxis},
    {"oblique", AcGeVector3d(1, 2, 2).normal(), AcGeVector3d(2, 1, -2).normal()},
};

// For an eccentric reducer the first point is the large end's connection carried along the axis to
// the level of the small end's. With the second point it gives the axis, and with the third the
// flat side, from which the placement is rebuilt.
TEST(ReducerXdata, AnEccentricReducerComesBackWithItsFlatSide) {
  for (const Frame &frame : kFrames) {
    for (int turn : {-1, 1}) {
      SCOPED_TRACE(std::string(frame.what) + (turn < 0 ? ", turning left" : ", turning right"));
      // Sockets whose pipes stop 1 short of their bottoms.
      const AcArray<double> values = geoData(kHead, {14, 3.0, 0, 2.0}, {14, 3.0, 0, 2.0});
      Reducer written(16, values, AcGePoint3d(5, -4, 2), frame.direction, frame.normal);
      written.setTurnLeft(turn);
      AcGePoint3d p[6];
      written.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
      const AcGePoint3d c0 = written.getConnectionPoint(0);
      const AcGePoint3d c1 = written.getConnectionPoint(1);
      // 36 is the body of 40 less two sockets of 3, plus the 1 by which each connection stands
      // out.
      EXPECT_TRUE(samePoint(p[0], c0 + frame.direction * 36.0));
      EXPECT_TRUE(samePoint(p[1], c0));
      EXPECT_TRUE(samePoint(p[2], c1));
      // The tangent points are measured from the connections, while the middle point p[4] lies
      // halfway between the body's own start and end.
      EXPECT_TRUE(samePoint(p[3], c0 + frame.direction * written.getTemStrLen()));
      EXPECT_TRUE(samePoint(p[5], c1 - frame.direction * written.getTemEndLen()));
      EXPECT_TRUE(samePoint(p[4], AcGePoint3d(5, -4, 2) +
                                      (written.getEndPoint() - AcGePoint3d(5, -4, 2)) * 0.5));
      // The flat side is 20 from the large end's axis.
      EXPECT_NEAR(p[0].distanceTo(p[2]), 20.0, 1e-9);

      // The restored reducer needs the same values: the points hold the connection, and the start
      // lies 1 further along the axis by the socket data.
      Reducer restored(16, values);
      restored.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
      EXPECT_TRUE(sameVector(restored.getDirection(), frame.direction));
      EXPECT_TRUE(sameVector(restored.getVside(), written.getVside()));
      // The turning flag does not come back: it is -1 even for a piece written with +1. What must
      // agree is the side vector above.
      EXPECT_EQ(restored.getTurnLeft(), -1);
      EXPECT_TRUE(samePoint(restored.getStartPointToDraw(), AcGePoint3d(5, -4, 2)));
      EXPECT_TRUE(samePoint(restored.getEndPoint(), written.getEndPoint()));
    }
  }
}

TEST(ReducerXdata, OnAxisReducersKeepTheirAxisAndStart) {
  for (int type : {15, 19}) {
    for (const Frame &frame : kFrames) {
      SCOPED_TRACE(std::string(frame.what) + ", type " + std::to_string(type));
      const AcArray<double> values = geoData(kHead, {14, 3.0, 0, 2.0}, {15, 3.0, 0, 2.0});
      Reducer written(type, values, AcGePoint3d(5, -4, 2), frame.direction, frame.normal);
      AcGePoint3d p[6];
      written.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
      // The order differs from the eccentric case: here the first two points are the two
      // connections themselves. Reader and writer must therefore agree on the type before the
      // points mean anything.
      EXPECT_TRUE(samePoint(p[0], written.getConnectionPoint(0)));
      EXPECT_TRUE(samePoint(p[1], written.getConnectionPoint(1)));
      for (int i : {2, 3, 5})
        EXPECT_TRUE(samePoint(p[i], AcGePoint3d::kOrigin)) << "point " << i + 1;

      Reducer restored(type, values);
      restored.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
      EXPECT_TRUE(sameVector(restored.getDirection(), frame.direction));
      EXPECT_TRUE(samePoint(restored.getStartPointToDraw(), AcGePoint3d(5, -4, 2)));
      EXPECT_EQ(restored.getTurnLeft(), -1);
      // The points hold no side for an on-axis piece, so its written normal is lost. Any unit
      // normal across the axis will do, but world Z is required where it is across the axis, as in
      // the frame along X.
      const AcGeVector3d n = restored.getNormal();
      EXPECT_NEAR(n.length(), 1.0, 1e-12);
      EXPECT_NEAR(n.dotProduct(frame.direction), 0.0, 1e-12);
      if (frame.direction.isPerpendicularTo(AcGeVector3d::kZAxis)) {
        EXPECT_TRUE(sameVector(n, AcGeVector3d::kZAxis));
      }
    }
  }
}

TEST(ReducerXdata, PointsWithoutAnAxisOrASideChangeNoMoreThanTheyCan) {
  // Equal ends of an eccentric reducer show no flat side: the axis and the
  // start come back, with a normal across the axis.
  Reducer level(16, geoData({60, 60, 40}), AcGePoint3d(1, 1, 1));
  AcGePoint3d p[6];
  level.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  // It starts at another place and along Y, so the expected axis and start can only come from the
  // points.
  Reducer restored(16, geoData({60, 60, 40}), AcGePoint3d(9, 9, 9), AcGeVector3d::kYAxis);
  restored.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(sameVector(restored.getDirection(), AcGeVector3d::kXAxis));
  EXPECT_TRUE(sameVector(restored.getNormal(), AcGeVector3d::kZAxis));
  EXPECT_TRUE(samePoint(restored.getStartPointToDraw(), AcGePoint3d(1, 1, 1)));

  // Coincident points, or a type without a code, leave the placement.
  const AcGePoint3d same(3, 3, 3);
  for (int type : {15, 16, 19, 30}) {
    SCOPED_TRACE("type " + std::to_string(type));
    Reducer kept(type, geoData(kHead), AcGePoint3d(9, 9, 9), AcGeVector3d::kYAxis,
                 AcGeVector3d::kZAxis);
    // For type 30 the first two points lie apart and do give an axis, so it is the missing code
    // that must keep the placement. For the other types the coincident points do.
    const AcGePoint3d far = type == 30 ? AcGePoint3d(0, 0, 0) : same;
    kept.setLocationFromXdataPoints(same, far, same, same, same, same);
    EXPECT_TRUE(sameVector(kept.getDirection(), AcGeVector3d::kYAxis));
    EXPECT_TRUE(sameVector(kept.getNormal(), AcGeVector3d::kZAxis));
    EXPECT_TRUE(samePoint(kept.getStartPointToDraw(), AcGePoint3d(9, 9, 9)));
  }
  // An unknown type gives the on-axis points (its end point is the origin).
  Reducer unknown(30, geoData(kHead), AcGePoint3d(5, 5, 5));
  unknown.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(samePoint(p[0], AcGePoint3d(5, 5, 5)));
  EXPECT_TRUE(samePoint(p[1], AcGePoint3d::kOrigin));
  EXPECT_TRUE(samePoint(p[2], AcGePoint3d::kOrigin));
}

TEST(ReducerUnits, ConversionScalesLengthsAndWeightAndKeepsCodesAndPreparations) {
  struct Row {
    const char *what;
    int type;
    int weightIndex;
  };
  // The weight's place depends on the type. For the straight body the 20 at place 3 is converted
  // as a weight, to about 9.07, and the 7 at place 6 as a length, to 177.8.
  for (const Row &row : {Row{"tapered", 15, 6}, Row{"straight body", 19, 3}}) {
    SCOPED_TRACE(row.what);
    const AcArray<double> inches =
        geoData(kHead, {14, 1.0, 2.0, 0.5}, {15, 2.0, 3.0}, 11, 12, 0.25, 0.125);
    Reducer reducer(row.type, inches);
    // Setting the measure alone converts nothing; convertDataIfNeed compares it with the data's
    // own units, 1 for inches and 2 for millimetres, and updates those once the values are scaled.
    reducer.setSystemMeasure(2);
    reducer.convertDataIfNeed();
    EXPECT_EQ(reducer.getGeometryDataUnits(), 2);
    AcArray<double> mm;
    reducer.getGeoData(mm);
    ASSERT_EQ(mm.length(), inches.length());
    for (int i = 0; i < 7; ++i) {
      const double factor = i == row.weightIndex ? 0.45359290943563974 : 25.4;
      EXPECT_DOUBLE_EQ(mm[i], inches[i] * factor) << "dimension " << i;
    }
    EXPECT_EQ(reducer.getStartEndPrepData(), 11);
    EXPECT_EQ(reducer.getEndEndPrepData(), 12);
    EXPECT_EQ(reducer.getEndTypeAt(0), 14);
    EXPECT_EQ(reducer.getEndTypeAt(1), 15);
    EXPECT_DOUBLE_EQ(reducer.getMainThickNess(), 0.25 * 25.4);
    EXPECT_DOUBLE_EQ(reducer.getReduceThickNess(), 0.125 * 25.4);
    EXPECT_DOUBLE_EQ(reducer.getActualLengthOfEndType(1), 2.0 * 25.4);
    EXPECT_DOUBLE_EQ(reducer.getOutDia1OfEndType(0), 2.0 * 25.4);
    // A scaled marker would no longer be recognised: -2000 would become -50800, and the blocks
    // behind it could not be found.
    for (int i = 0; i < mm.length(); ++i)
      if (inches[i] <= -1000) {
        EXPECT_EQ(mm[i], inches[i]) << "marker at " << i;
      }

    // Back to inches; a second call finds nothing to do.
    reducer.setSystemMeasure(1);
    reducer.convertDataIfNeed();
    reducer.convertDataIfNeed();
    AcArray<double> back;
    reducer.getGeoData(back);
    for (int i = 0; i < back.length(); ++i) {
      // The weight is allowed a looser return than the lengths. The tolerance grows with the value
      // but is not cut below size 1, so 0.125 is held to 1e-12 itself.
      const double tolerance = i == row.weightIndex ? 1e-5 : 1e-12;
      EXPECT_NEAR(back[i], inches[i], tolerance * std::max(1.0, std::abs(inches[i])))
          << "value " << i;
    }
  }
}

TEST(ReducerUnits, MeasuresThatAgreeOrAreUnknownConvertNothing) {
  // The data starts in units 1, so measure 1 already agrees, and 3 names no conversion. In both
  // cases the units must stay 1 along with the values.
  for (int measure : {1, 3}) {
    Reducer reducer(15, geoData(kHead));
    reducer.setSystemMeasure(measure);
    reducer.convertDataIfNeed();
    EXPECT_EQ(reducer.getGeometryDataUnits(), 1);
    EXPECT_EQ(reducer.getMainSizeOD(), 100.0);
  }
}

TEST(ReducerUnits, MarkersOfBlocksTheReducerDoesNotOpenStayMarkers) {
  // The values between these markers are still scaled as lengths, 1 becoming 25.4, so the markers
  // must be spared by their own value and not by the block they belong to.
  Reducer reducer(15, toArray({100, 60, 40, 20, 4, 5, 7, -12000, 1, 2, -12000}));
  reducer.setSystemMeasure(2);
  reducer.convertDataIfNeed();
  AcArray<double> values;
  reducer.getGeoData(values);
  EXPECT_EQ(values[7], -12000.0);
  EXPECT_EQ(values[10], -12000.0);
  EXPECT_DOUBLE_EQ(values[8], 25.4);
}

} // namespace
