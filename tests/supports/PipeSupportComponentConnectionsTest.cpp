/*
 * Checks how the connections of a support are worked out from texts and read back. A test puts
 * texts on a part, places the support with a start, direction and normal, has the points
 * calculated, and compares them in the support's own frame. Texts may be expressions over named
 * part values or references to data fields in braces. The remaining tests cover what queries
 * answer for supports with no part, one part or two, for an older version and for an assembly
 * point.
 */
#include "supports/SupportTestParts.h"

#include "platform/rx/PrintCapture.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::test::nearPoint;
using velmora::test::placedSupport;
using velmora::test::supportPart;
using velmora::test::VersionedSupport;

const AcGePoint3d kStart(10, 20, 30);
const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kEast(1, 0, 0);

// A support hanging from kStart up the Z axis, its normal east, with one
// connection whose z text is given.
VersionedSupport withZText(SupportItemData part, const wchar_t *zText) {
  // Number 0 is the index pointOf asks for by default. The points are not calculated here, so a
  // test has to call CalculateConnectionPoints before reading them.
  EnhanceConnection c;
  c.connectionNumber = 0;
  c.zText = zText;
  part.connections = {c};
  VersionedSupport support = placedSupport(part, kStart, kUp, kEast);
  return support;
}

AcGePoint3d pointOf(VersionedSupport &support, int index = 0) {
  // The seed is no point these tests expect, so a query that fills nothing in cannot pass by
  // chance.
  AcGePoint3d p(-1, -1, -1);
  EXPECT_TRUE(support.getPointAtConnection(index, p));
  return p;
}

TEST(PipeSupportConnections, DefaultsArePlacedFromTheNamedValues) {
  VersionedSupport hanger = placedSupport(supportPart(kClevisHanger, {{0, 6}, {1, 100}}), kStart,
                                          kUp, kEast);
  EXPECT_TRUE(hanger.InitConnections());
  // The defaults for this hanger are one connection at the start and one at value 1, which is 100
  // up. Both vectors follow the direction, and the alignment follows the normal.
  ASSERT_EQ(hanger.getNumberConnections(), 2);
  EXPECT_TRUE(nearPoint(pointOf(hanger, 0), kStart));
  EXPECT_TRUE(nearPoint(pointOf(hanger, 1), kStart + 100.0 * kUp));
  AcGeVector3d v;
  ASSERT_TRUE(hanger.getVectorAtConnection(1, v));
  EXPECT_TRUE(v.isEqualTo(kUp));
  ASSERT_TRUE(hanger.getVectorAtConnection(0, v));
  EXPECT_TRUE(v.isEqualTo(kUp));
  ASSERT_TRUE(hanger.getVectorAlignmentAtConnection(0, v));
  EXPECT_TRUE(v.isEqualTo(kEast));
  EXPECT_TRUE(nearPoint(hanger.getEndPoint(), kStart + 100.0 * kUp));
  EXPECT_NEAR(hanger.getMainLen(), 100.0, 1e-9);
}

TEST(PipeSupportConnections, TextsAreFieldReferencesOrExpressions) {
  // These values answer to names in the texts: MAINSIZE is 6 and THK is 0.5, so 0.5*MAINSIZE+THK
  // gives 3 + 0.5 = 3.5.
  SupportItemData clamp = supportPart(kPipeClamp, {{0, 6}, {4, 0.5}});
  TableDataField position;
  position.fieldName = L"POS";
  position.textValue = L"(1.5, 0, 2.25)";
  TableDataField twoOnly;
  twoOnly.fieldName = L"TWO";
  twoOnly.textValue = L"(1, 2)";
  // The field with two numbers stands first, so the lookup of POS has to pass over it.
  clamp.dataFields = {twoOnly, position};
  struct Case {
    const wchar_t *text;
    double z;
  };
  const std::vector<Case> cases = {
      {L"THK", 0.5},
      {L"0.5*MAINSIZE+THK", 3.5},
      {L"[MAINSIZE]*2", 12.0},
      {L"{MAINSIZE}-1", 5.0},    // no such field: braces are parentheses
      {L" {POS} ", 2.25},        // the field's z
      {L"{TWO}", 0.0},           // two numbers do not answer; TWO is no value name
      {L"-THK", -0.5},
      {L"2^3", 8.0},
      {L"", 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(CString(c.text).GetString());
    VersionedSupport support = withZText(clamp, c.text);
    EXPECT_TRUE(support.CalculateConnectionPoints());
    EXPECT_TRUE(nearPoint(pointOf(support), kStart + c.z * kUp));
  }
  VersionedSupport support = withZText(clamp, L"0");
  double value = -7.0;
  // The index picks the coordinate: 0 gives the x, 1.5. An index past the third coordinate, such
  // as 5, also answers with the x instead of failing.
  EXPECT_TRUE(support.IsSpecialExpression(L"{POS}", 0, value));
  EXPECT_EQ(value, 1.5);
  EXPECT_TRUE(support.IsSpecialExpression(L"{POS}", 5, value));
  EXPECT_EQ(value, 1.5);
  EXPECT_FALSE(support.IsSpecialExpression(L"{pos}", 0, value)); // names match exactly
  EXPECT_FALSE(support.IsSpecialExpression(L"{TWO}", 0, value));
  // Index 1 asks for the y of POS, which is 0. The next call leaves the index out and gets 6/4 =
  // 1.5.
  EXPECT_EQ(support.CalcutaleConnectionPointValue(L"{POS}", 1), 0.0);
  EXPECT_EQ(support.CalcutaleConnectionPointValue(L"MAINSIZE/4"), 1.5);
}

TEST(PipeSupportConnections, TextThatDoesNotParseIsReportedAndKeepsThePoint) {
  SupportItemData rod = supportPart(kRod, {{1, 1}, {2, 40}});
  for (const wchar_t *text : {L"(LENGTH", L"LENGTH)", L"2*+"}) {
    SCOPED_TRACE(CString(text).GetString());
    // A readable text is calculated first to put the point at 40, so that a point kept after the
    // failure can be told from one reset to the start.
    VersionedSupport support = withZText(rod, L"LENGTH");
    ASSERT_TRUE(support.CalculateConnectionPoints());
    std::vector<EnhanceConnection> list;
    // The list is edited as a copy and handed back, which carries the already calculated point
    // along with the new text.
    support.GetConnections(list);
    list[0].zText = text;
    support.SetConnections(list);
    // The capture has to exist before the call whose message it collects.
    velmora::PrintCapture printed;
    EXPECT_FALSE(support.CalculateConnectionPoints());
    EXPECT_TRUE(nearPoint(pointOf(support), kStart + 40.0 * kUp)); // not placed at 0
    EXPECT_NE(printed.text().find(L"cannot be read"), std::wstring::npos);
    // The single-point call follows the same rule: it returns false and leaves the caller's point
    // as it was, although the x and y texts are readable.
    AcGePoint3d p(1, 1, 1);
    EXPECT_FALSE(support.CalculateConnectionPointInput(L"0", L"0", text, p));
    EXPECT_EQ(p, AcGePoint3d(1, 1, 1));
  }
}

TEST(PipeSupportConnections, VBottomHangerTakesItsHeightFromItsShape) {
  // MAINSIZE 4, MAXPIPEOD 4, LFB 20, LOWERTHK 0.5.
  SupportItemData hanger = supportPart(kClevisHangerVBottom, {{0, 4}, {1, 4}, {2, 20}, {5, 0.5}});
  // Half of MAINSIZE. The slope angle is atan2(2, 2 - 0.7071), about 57.1 degrees with sine
  // 0.8398, so the reach is 20 - 2.5 / 0.8398, about 17.02.
  const double m = 2.0;
  const double reach = 20 - (2 + 0.5) / std::sin(std::atan2(m, m - std::sqrt(2.0) * 0.5));
  VersionedSupport support = withZText(hanger, L"LFC");
  support.CalculateConnectionPoints();
  EXPECT_TRUE(nearPoint(pointOf(support), kStart + reach * kUp));
  // Value names are case-sensitive: the lower-case text names nothing, counts as 0 and leaves the
  // point at the start.
  VersionedSupport lower = withZText(hanger, L"lfc");
  lower.CalculateConnectionPoints();
  EXPECT_TRUE(nearPoint(pointOf(lower), kStart));
}

TEST(PipeSupportConnections, FrameStaysRightHandedWhenTheNormalFollowsTheDirection) {
  SupportItemData rod = supportPart(kRod, {{1, 1}, {2, 10}});
  EnhanceConnection c;
  c.xText = L"1";
  c.yText = L"2";
  c.zText = L"3";
  c.connectionVectorText = L"0,1,0";
  c.alignmentVectorText = L"0,1,0"; // the same: turned square to it
  rod.connections = {c};
  // Direction and normal are both up, so the normal cannot serve as the x axis as it stands. The
  // expectations below use the axes the support reports, not fixed ones.
  VersionedSupport support = placedSupport(rod, kStart, kUp, kUp);
  AcGeVector3d x, y, z;
  support.getSupportFrame(x, y, z);
  EXPECT_NEAR(x.length(), 1.0, 1e-12);
  EXPECT_NEAR(x.dotProduct(z), 0.0, 1e-12);
  // Right-handed means x cross y gives z; a mirrored frame would put the connection on the wrong
  // side.
  EXPECT_TRUE(x.crossProduct(y).isEqualTo(z));
  support.CalculateConnectionPoints();
  // The texts 1, 2, 3 are coordinates along the support's axes, not world offsets.
  EXPECT_TRUE(nearPoint(pointOf(support), kStart + 1.0 * x + 2.0 * y + 3.0 * z));
  AcGeVector3d v, a;
  support.getVectorAtConnection(0, v);
  support.getVectorAlignmentAtConnection(0, a);
  // The vector text 0,1,0 likewise means the frame's y. The alignment has the same text, so it
  // must give way and still come back with unit length.
  EXPECT_TRUE(v.isEqualTo(y));
  EXPECT_NEAR(a.dotProduct(v), 0.0, 1e-9);
  EXPECT_NEAR(a.length(), 1.0, 1e-12);
}

TEST(PipeSupportConnections, UnreadableVectorTextsKeepTheirVectors) {
  SupportItemData rod = supportPart(kRod, {{1, 1}, {2, 10}});
  EnhanceConnection c;
  // A zero vector has no direction to take over, so the vector read back is still a unit vector,
  // and not the support's direction, which is north here.
  c.connectionVectorText = L"0,0,0";
  c.alignmentVectorText = L"";
  rod.connections = {c};
  VersionedSupport support = placedSupport(rod, kStart, AcGeVector3d(0, 1, 0), kUp);
  support.CalculateConnectionPoints();
  AcGeVector3d v, a;
  support.getVectorAtConnection(0, v);
  support.getVectorAlignmentAtConnection(0, a);
  EXPECT_EQ(v, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(a, AcGeVector3d(0, 0, 1));
}

TEST(PipeSupportConnections, QueriesAnswerOnlyForOnePart) {
  VersionedSupport beam = placedSupport(supportPart(kBeamClamp, {{2, 3}}), kStart, kUp, kEast);
  beam.CreateDefaultConntions();
  // The second default connection of a beam clamp is the one attached to steel, 3 up by value 2.
  // An index without a connection answers -1.
  EXPECT_EQ(beam.getAttachTypeConnectionAt(1), kAttachSteel);
  EXPECT_EQ(beam.getAttachTypeConnectionAt(2), -1);
  AcGePoint3d p;
  AcGeVector3d v;
  EXPECT_TRUE(beam.IsDetectSteelConnection(1, p, v));
  EXPECT_TRUE(nearPoint(p, kStart + 3.0 * kUp));
  EXPECT_FALSE(beam.IsDetectSteelConnection(0, p, v));
  // Turns a connection number into its place in the list; number 7 is not there and gives -1.
  EXPECT_EQ(beam.GetConnectionIndexInvectorFromIndex(1), 1);
  EXPECT_EQ(beam.GetConnectionIndexInvectorFromIndex(7), -1);
  AcArray<int> list;
  beam.getListConnections(list);
  EXPECT_EQ(list.length(), 2);

  VersionedSupport two;
  two.setSupportPartsData({supportPart(kRod), supportPart(kRod)});
  VersionedSupport none;
  // With two parts or none, the count still answers 2 while the list stays empty, so the count
  // must not be used to loop over connections. Adding one has no effect either.
  for (VersionedSupport *s : {&two, &none}) {
    EXPECT_EQ(s->getNumberConnections(), 2);
    AcArray<int> nothing;
    s->getListConnections(nothing);
    EXPECT_EQ(nothing.length(), 0);
    EXPECT_FALSE(s->getPointAtConnection(0, p));
    EXPECT_EQ(s->GetConnectionIndexInvectorFromIndex(0), -1);
    s->AddConnection(EnhanceConnection());
    std::vector<EnhanceConnection> got;
    s->GetConnections(got);
    EXPECT_TRUE(got.empty());
  }
  // Version 3002 lists two entries although no connections were created for its part.
  VersionedSupport older(3002);
  older.setSupportPartsData({supportPart(kRod)});
  AcArray<int> olderList;
  older.getListConnections(olderList);
  EXPECT_EQ(older.getNumberConnections(), 2);
  EXPECT_EQ(olderList.length(), 2);
}

TEST(PipeSupportConnections, AssemblyPointAnswersItsStartAndEnd) {
  VersionedSupport point;
  point.setGeoData([] {
    AcArray<double> a;
    // The fourth value, 25, is the length that places the end point.
    for (double v : {4.5, 0.0, -2000.0, 25.0, 0.0, -2000.0})
      a.append(v);
    return a;
  }(),
                   1);
  point.setStartPointToDraw(kStart);
  point.setDirection(kUp);
  point.setNormal(kEast);
  point.SetAssemblyComponentPoint(true);
  // The count is 1, yet index 1 also answers, with the end at 25 up; index 2 is refused.
  EXPECT_EQ(point.getNumberConnections(), 1);
  EXPECT_TRUE(nearPoint(pointOf(point, 0), kStart));
  EXPECT_TRUE(nearPoint(pointOf(point, 1), kStart + 25.0 * kUp));
  AcGePoint3d p;
  EXPECT_FALSE(point.getPointAtConnection(2, p));
}

} // namespace
