/*
 * Exercises the user shape from its stored lists to its body: counts, sizes, saved record,
 * connection queries, unit conversion, and the solid turned from its profile. Most tests fill a
 * component through its setters, often with makeStraight as the base, and read the result back
 * through the getters. The lists for points, vectors, kinds and end types are set separately and
 * may differ in length, so several tests pin down what a query gives where a list is short or
 * absent. The stored shape type decides whether a body is turned and whether the shape can rotate.
 */
#include "components/inline/InlineSamples.h"
#include "support/BodyMeasures.h"
#include "support/OutputContract.h"
#include "support/PointChecks.h"

#include "components/sanitary/UserShapeComponent.h"
#include "platform/db/MemoryFiler.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

using namespace velmora::test;
using velmora::MemoryFiler;

// Lets a braced list stand for an AcArray. For ints and doubles T is deduced, but nested braces
// for points and vectors tell the compiler nothing, so those calls name the type.
template <class T> AcArray<T> arrayOf(std::initializer_list<T> values) {
  AcArray<T> array;
  for (const T &v : values)
    array.append(v);
  return array;
}

// A std::vector can be compared with an expected list in one EXPECT_EQ, which also prints both
// sides on failure.
std::vector<double> valuesOf(const AcArray<double> &array) {
  std::vector<double> values;
  for (int i = 0; i < array.length(); ++i)
    values.push_back(array[i]);
  return values;
}

// A straight shape from the origin to (10, 0, 0), and a tee with a third
// connection at (5, 5, 0) facing +Y.
void makeStraight(UserShapeComponent &s, bool tee = false) {
  s.setStartPointToDraw(AcGePoint3d::kOrigin);
  s.setDirection(AcGeVector3d::kXAxis);
  s.setNormal(AcGeVector3d::kZAxis);
  AcArray<AcGePoint3d> points = arrayOf<AcGePoint3d>({{0, 0, 0}, {10, 0, 0}});
  // The vectors point out of the shape, away from its body: -X at the start and +X at the end.
  AcArray<AcGeVector3d> vectors = arrayOf<AcGeVector3d>({{-1, 0, 0}, {1, 0, 0}});
  if (tee) {
    points.append({5, 5, 0});
    vectors.append({0, 1, 0});
  }
  s.setListConnectionPoint(points);
  s.setListConnectionVector(vectors);
}

TEST(UserShapeData, CountsKindsAndCodes) {
  UserShapeComponent s;
  s.setListConnectionPoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
  // Five kinds are given for four connection points, so the two counts below can be told apart: 4
  // connections and 5 points.
  s.setListConnectionReducing(arrayOf({0, 2, 1, 0, 0}));
  EXPECT_EQ(s.getNumberConnections(), 4);
  AcArray<int> list;
  s.getListConnections(list);
  EXPECT_EQ(list.length(), 4);
  EXPECT_EQ(list[3], 3);
  EXPECT_EQ(s.getNumberPoints(), 5);
  EXPECT_TRUE(s.isReducingConnection(1));
  EXPECT_FALSE(s.isReducingConnection(0));
  EXPECT_FALSE(s.isReducingConnection(4));
  // No end-type list: none at every connection.
  EXPECT_EQ(s.getEndTypeAt(0), 55);
  s.setListConnectionEndType(arrayOf({1, 14}));
  EXPECT_EQ(s.getEndTypeAt(1), 14);
  // Index 2 is past the two-entry end-type list, and gives the same 55 as having no list at all.
  EXPECT_EQ(s.getActualEndTypeAt(2), 55);
  // The types with a code here are 80, 82 and 84. The ones just outside, 79 and 85, give -1.
  const struct { int type, code; } codes[] = {{80, 103}, {82, 105}, {84, 107}, {85, -1}, {79, -1}};
  for (const auto &c : codes) {
    s.set_component_type(c.type);
    // Starts as true so that the check after the call proves the flag was cleared, for a type with
    // no code as well.
    bool fallback = true;
    EXPECT_EQ(s.getProgramCodeByCompTypeAndEndType(fallback), c.code);
    EXPECT_FALSE(fallback);
  }
}

TEST(UserShapeData, TypeIsStoredAsTheCopyAsks) {
  UserShapeComponent s;
  // Both 0 and 1 are stored as 0 and the other values as 1, negatives included. A caller that
  // wants the block shape therefore passes 2, as later tests do.
  const struct { int given, stored; } cases[] = {{0, 0}, {1, 0}, {2, 1}, {7, 1}, {-1, 1}};
  for (const auto &c : cases) {
    s.setUserShapeType(c.given);
    EXPECT_EQ(s.getUserShapeType(), c.stored) << c.given;
  }
}

TEST(UserShapeSizes, FromTheBlockOrTheKinds) {
  UserShapeComponent s;
  s.setMainSize(6.0);
  s.setReduceSize(4.0);
  s.setListConnectionPoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
  s.setListConnectionReducing(arrayOf({0, 1, 0}));
  // The sizes sit between the two -2000 marks after the first four values. The block covers
  // connections 0 and 1 only, so connection 2 goes by its kind 0 and takes the main size 6.
  s.setGeoData(toArray({1, 1, 0, 0, -2000, 2.0, 4.0, -2000}), 1);
  EXPECT_DOUBLE_EQ(s.getSizeAtPost(0), 2.0);
  EXPECT_DOUBLE_EQ(s.getSizeAtPost(1), 4.0);
  EXPECT_DOUBLE_EQ(s.getSizeAtPost(2), 6.0);
  AcArray<double> sizes;
  s.getListConnectionSize(sizes);
  EXPECT_EQ(valuesOf(sizes), (std::vector<double>{2.0, 4.0}));
  // A zero ends the list even though 3.0 follows it, so only 2.0 is returned. Asking for
  // connection 1 directly still gives the stored 0.0, with no fallback to the kinds.
  s.setGeoData(toArray({1, 1, 0, 0, -2000, 2.0, 0.0, 3.0, -2000}), 1);
  s.getListConnectionSize(sizes);
  EXPECT_EQ(valuesOf(sizes), (std::vector<double>{2.0}));
  EXPECT_DOUBLE_EQ(s.getSizeAtPost(1), 0.0);
  // No block: by the kinds.
  s.setGeoData(toArray({1, 1, 0, 0}), 1);
  s.getListConnectionSize(sizes);
  EXPECT_EQ(valuesOf(sizes), (std::vector<double>{6.0, 4.0, 6.0}));
  // The nine-slot form pads with -1 after the real connections, so a reader must treat -1 as an
  // unused slot.
  AcArray<double> nine;
  s.getListMaxConnectionSize(nine);
  EXPECT_EQ(valuesOf(nine), (std::vector<double>{6, 4, 6, -1, -1, -1, -1, -1, -1}));
  // Writing fills the block and never grows it.
  s.setGeoData(toArray({1, 1, 0, 0, -2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2000}), 1);
  s.setListConnectionSize(arrayOf({6.0, 4.0}));
  AcArray<double> stored;
  s.getGeoData(stored);
  EXPECT_EQ(valuesOf(stored),
            (std::vector<double>{1, 1, 0, 0, -2000, 6, 4, -1, -1, -1, -1, -1, -1, -1, -2000}));
  AcArray<AcGePoint3d> points;
  s.getListMaxConnectionPoint(points);
  ASSERT_EQ(points.length(), 9);
  EXPECT_TRUE(nearPoint(points[2], {2, 0, 0}));
  // Unused point slots hold the origin, which is also a valid connection point, so the point alone
  // cannot tell an unused slot.
  EXPECT_TRUE(nearPoint(points[8], {0, 0, 0}));
}

// Writes the shape's record and reads it into a new object.
Acad::ErrorStatus roundTrip(const UserShapeComponent &from, UserShapeComponent &to) {
  MemoryFiler filer;
  from.dwgOutFields(&filer);
  // The filer has to go back to its start before reading, since writing leaves it at the end of
  // the record.
  filer.rewind();
  const Acad::ErrorStatus status = to.dwgInFields(&filer);
  // A filer error outranks the component's own status, so a failed write or read cannot pass as
  // eOk.
  return filer.filerStatus() == Acad::eOk ? status : filer.filerStatus();
}

TEST(UserShapeRecord, EverythingComesBack) {
  UserShapeComponent s;
  makeStraight(s, true);
  s.setName(L"pump");
  s.setReducing(true);
  s.setFileName3dSolid(L"D:\\shapes\\pump.dwg");
  s.setFileName2dDoubleLine(L"pump2dd.dwg");
  s.setFileName2dSingleLine(L"pump2ds.dwg");
  // Four kinds for three connections: the list lengths are saved separately, so after reading the
  // counts must again be 4 points and 3 connections.
  s.setListConnectionReducing(arrayOf({0, 0, 1, 2}));
  s.setListConnectionEndType(arrayOf({1, 1, 14}));
  s.setListProfilePoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {0, 5, 0}, {10, 5, 0}}));
  s.setListReferencePoint(arrayOf<AcGePoint3d>({{5, -5, 0}}));
  s.setUserShapeType(2);
  UserShapeComponent back;
  ASSERT_EQ(roundTrip(s, back), Acad::eOk);
  EXPECT_EQ(std::wstring(back.getName().GetString()), L"pump");
  EXPECT_TRUE(back.getReducing());
  EXPECT_EQ(std::wstring(back.getFileName2dSingleLine().GetString()), L"pump2ds.dwg");
  // Given as 2, stored as 1 before writing, and unchanged by the read.
  EXPECT_EQ(back.getUserShapeType(), 1);
  EXPECT_EQ(back.getNumberConnections(), 3);
  EXPECT_EQ(back.getNumberPoints(), 4);
  EXPECT_TRUE(back.isReducingConnection(2));
  EXPECT_EQ(back.getEndTypeAt(2), 14);
  AcGeVector3d v;
  ASSERT_TRUE(back.getVectorAtConnection(2, v));
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d::kYAxis));
  AcArray<AcGePoint3d> profile, reference;
  back.getListProfilePoint(profile);
  back.getListReferencePoint(reference);
  EXPECT_EQ(profile.length(), 3);
  ASSERT_EQ(reference.length(), 1);
  EXPECT_TRUE(nearPoint(reference[0], {5, -5, 0}));
}

TEST(UserShapeRecord, DamagedCountsFailTheRead) {
  UserShapeComponent s;
  makeStraight(s);
  // A negative count, the largest one, and a believable 5 with data for a single point: the last
  // is only found out when the record runs dry.
  for (Adesk::Int32 count : {-1, std::numeric_limits<Adesk::Int32>::max(), 5}) {
    // The record up to its names, then a bad count of points.
    MemoryFiler damaged;
    damaged.writeDouble(0.0);
    // The qualified call writes the base class part alone, so the test can write the rest by hand.
    // These writes must follow the record's field order, or the bad number would not land where
    // the count is read.
    s.PipingCompData::dwgOutFields(&damaged);
    damaged.writeBool(false);
    for (int i = 0; i < 4; ++i)
      damaged.writeString(L"");
    damaged.writeInt32(count);
    damaged.writePoint3d({1, 2, 3});
    damaged.rewind();
    UserShapeComponent back;
    back.dwgInFields(&damaged);
    // The damage is looked for in the filer's status, and the return value of the read is left
    // aside.
    EXPECT_NE(damaged.filerStatus(), Acad::eOk) << count;
  }
}

TEST(UserShapeGeometry, SlotsFallBackToTheStartAndTheDirection) {
  UserShapeComponent s;
  s.setStartPointToDraw({1, 2, 3});
  s.setDirection({0, 0, 2});
  // One point and no vectors, so the end point falls back to the start, and both vector queries to
  // the direction. That comes back with its length of 2, not made a unit vector.
  s.setListConnectionPoint(arrayOf<AcGePoint3d>({{1, 2, 3}}));
  EXPECT_TRUE(nearPoint(s.getEndPoint(), {1, 2, 3}));
  EXPECT_TRUE(s.getStartVector().isEqualTo({0, 0, 2}));
  EXPECT_TRUE(s.getLeft4Vector().isEqualTo({0, 0, 2}));
  AcGePoint3d p;
  // The indexed query does not fall back: it returns false for a connection that has no point.
  EXPECT_FALSE(s.getPointAtConnection(1, p));
}

TEST(UserShapeQueries, StraightAndTee) {
  UserShapeComponent straight, tee;
  makeStraight(straight);
  makeStraight(tee, true);
  // Rotation is asked of the block type here, since the revolved shape at the end of the test
  // refuses it even with the same tee connections.
  straight.setUserShapeType(2);
  tee.setUserShapeType(2);
  int other = -1;
  EXPECT_FALSE(straight.canRotateAt(0, other));
  EXPECT_TRUE(straight.getNextConnectionFrom(0, other));
  EXPECT_EQ(other, 1);
  AcArray<int> first, second;
  EXPECT_EQ(straight.getMoveAbleDirection(first, second), 1);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(second[0], 1);
  EXPECT_TRUE(tee.canRotateAt(0, other));
  // The run goes through from 0 to 1, so connection 2 is the side one that gives the tee a
  // direction to turn.
  EXPECT_EQ(other, 2);
  AcGeVector3d side;
  ASSERT_TRUE(tee.getVectorSideToRotate(0, 2, side));
  EXPECT_TRUE(side.isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_TRUE(tee.getNextConnectionFrom(0, other));
  EXPECT_EQ(other, 1);
  EXPECT_TRUE(
      tee.isTheSameConnectionDefine(arrayOf<AcGeVector3d>({{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}})));
  // Only the second vector is reversed against the matching call above, which is enough to make
  // the definition differ.
  EXPECT_FALSE(
      tee.isTheSameConnectionDefine(arrayOf<AcGeVector3d>({{-1, 0, 0}, {-1, 0, 0}, {0, 1, 0}})));
  // A revolved shape does not turn.
  UserShapeComponent revolved;
  makeStraight(revolved, true);
  EXPECT_FALSE(revolved.canRotateAt(0, other));
}

TEST(UserShapeGeometry, TransformCarriesTheListsAndScalesVectors) {
  UserShapeComponent s;
  makeStraight(s);
  s.transformBy(AcGeMatrix3d::scaling(2.0));
  AcGePoint3d p;
  AcGeVector3d v;
  ASSERT_TRUE(s.getPointAtConnection(1, p));
  ASSERT_TRUE(s.getVectorAtConnection(1, v));
  EXPECT_TRUE(nearPoint(p, {20, 0, 0}));
  // The unit vector grows to length 2 with the scaling, so callers cannot count on unit length
  // after a scaled transform.
  EXPECT_TRUE(v.isEqualTo({2, 0, 0}));
}

TEST(UserShapeUnits, MillimetresBecomeInches) {
  UserShapeComponent s;
  s.setStartPointToDraw({100, 0, 0});
  // The start stays at 100 and only the offset from it is converted: 354 - 100 = 254 mm, or 10
  // inches, which puts the end at 110.
  s.setListConnectionPoint(arrayOf<AcGePoint3d>({{100, 0, 0}, {354, 0, 0}}));
  s.setGeoData(toArray({254.0, 127.0, 1.0, 2540.0, -2000, 4.0, 6.0, -2000}), 2);
  // The data came in as units 2, so asking for measure 1 is what gives convertDataIfNeed something
  // to do. It must be set before that call.
  s.setSystemMeasure(1);
  s.convertDataIfNeed();
  EXPECT_EQ(s.getGeometryDataUnits(), 1);
  AcGePoint3d end;
  ASSERT_TRUE(s.getPointAtConnection(1, end));
  EXPECT_TRUE(nearPoint(end, {110, 0, 0}));
  AcArray<double> values;
  s.getGeoData(values);
  // The first, second and fourth values are divided by 25.4, so 254 becomes 10, while the third
  // has its own factor of about 0.672. The sizes 4 and 6 between the marks are left as they are.
  const std::vector<double> expected = {10.0, 5.0,  0.671968154497019, 100.0, -2000, 4.0,
                                        6.0,  -2000};
  const std::vector<double> got = valuesOf(values);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], expected[i], 1e-12) << i;
}

TEST(UserShapeUnits, ANineConnectionShapeKeepsItsLastEndTypeBlock) {
  UserShapeComponent s;
  // Connection 8's block is the only one not numbered down from -3000.
  const std::vector<double> values = {25.4, 25.4, 1.0, 254.0, -14000, 1, 0, 25.4,  0,
                                      0,    0,    0,   0,     0,      0, 0, -14000};
  s.setGeoData(toArray(values), 2);
  s.setSystemMeasure(1);
  s.convertDataIfNeed();
  AcArray<double> block;
  s.getEndTypeDataAt(8, block);
  ASSERT_FALSE(block.isEmpty());
  // The first value is the end type's code and must stay 1. Only the length in the third slot is
  // converted, from 25.4 to 1.
  EXPECT_DOUBLE_EQ(block[0], 1.0);
  EXPECT_NEAR(block[2], 1.0, 1e-12);
}

TEST(UserShapeSolid, TheProfileTurnsAboutItsAxis) {
  // A closed rectangle on the X axis turned about X: a cylinder 10 long of
  // radius 5.
  UserShapeComponent closed;
  makeStraight(closed);
  closed.setListProfilePoint(
      arrayOf<AcGePoint3d>({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, {0, 0, 0}}));
  AcDb3dSolid body;
  bool flag = false;
  EXPECT_TRUE(closed.create3DSolid(&body, flag));
  EXPECT_TRUE(flag);
  // The cylinder is 10 across and 10 long, about 785.4 in volume. The relative tolerance leaves
  // room for a body that is not exactly round.
  EXPECT_NEAR(volumeOf(body), cylinderVolume(10, 10), 1e-3 * cylinderVolume(10, 10));
  // An open profile closes on the line from its first to its last point.
  UserShapeComponent open;
  makeStraight(open);
  // First and last points are (0, 0, 0) and (0, 0, 10), so the axis is Z although the shape's
  // direction is X. The box check on z below confirms it.
  open.setListProfilePoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {0, 5, 0}, {0, 5, 10}, {0, 0, 10}}));
  AcDb3dSolid second;
  EXPECT_TRUE(open.create3DSolid(&second, flag));
  EXPECT_NEAR(volumeOf(second), cylinderVolume(10, 10), 1e-3 * cylinderVolume(10, 10));
  const AcDbExtents box = extentsOf(second);
  EXPECT_NEAR(box.maxPoint().z, 10.0, 1e-6);
  // Too few points, or a block shape: nothing, and still success.
  UserShapeComponent few, block;
  makeStraight(few);
  few.setListProfilePoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {0, 5, 0}}));
  AcDb3dSolid none;
  // Reset to false, as the earlier builds left it true, so the check proves that this call sets it
  // even with nothing to build.
  flag = false;
  EXPECT_TRUE(few.create3DSolid(&none, flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(none.isNull());
  makeStraight(block);
  // A closed triangle on the axis would turn into a cone, so the empty body is due to the shape
  // type and not to the profile.
  block.setListProfilePoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 0, 0}}));
  block.setUserShapeType(2);
  EXPECT_TRUE(block.create3DSolid(&none, flag));
  EXPECT_TRUE(none.isNull());
}

} // namespace

namespace {

TEST(UserShapeBadInput, PointsOfNoNumberBuildAndDrawNothing) {
  UserShapeComponent s;
  makeStraight(s);
  s.setListProfilePoint(
      arrayOf<AcGePoint3d>({{0, 0, 0}, {10, 0, 0}, {10, std::nan(""), 0}, {0, 5, 0}, {0, 0, 0}}));
  AcDb3dSolid body;
  bool flag = false;
  EXPECT_TRUE(s.create3DSolid(&body, flag));
  EXPECT_TRUE(body.isNull());
  velmora::RecordingDraw draw;
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  // Both drawing styles share one recorder and one marker list, so the two checks at the end cover
  // them together.
  s.drawDoubleModeByView(0, draw.asWorldDraw(), picked, markers, nullptr, false, 0);
  s.drawSingleMode(draw.asWorldDraw(), picked, markers, nullptr, 1.0, false, 0);
  EXPECT_TRUE(draw.primitives().empty());
  EXPECT_EQ(markers.length(), 0);
}

} // namespace
