/*
 * Checks the connections that a support part gets by default from its type.
 * InitDefaultInlineConnections rebuilds the part's list with one or two entries whose places and
 * directions are texts, some of them expressions in the part's parameter names. The numeric
 * vectors keep their initial value, because evaluating the texts is a separate step. An unknown
 * type ends with an empty list.
 */
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::supportPart;

// Expected texts and attach codes for one type. The fields for the second connection are not read
// when secondAttach is -2, a mark used by this table alone.
struct Defaults {
  int type;
  int firstAttach;
  const wchar_t *firstVector;
  const wchar_t *firstAlignment;
  int secondAttach; // -2: no second connection
  const wchar_t *secondZ;
};

// The second connection's height is an expression, not a number. For the pipe clamp,
// 0.5*MAINSIZE+THK with 4 and 0.5 comes to 2.5.
TEST(SupportPartDefaultConnections, EveryTypeGetsItsOwnPair) {
  const std::vector<Defaults> table = {
      {kBeamClamp, -1, L"0,0,-1", L"1,0,0", 2, L"CLAMPDEPTH"},
      {kClevisHanger, 0, L"0,0,1", L"1,0,0", -1, L"LFC"},
      {kClevisHangerFlatTop, 0, L"0,0,1", L"1,0,0", -1, L"LFB-0.5*MAINSIZE"},
      {kClevisHangerVBottom, 0, L"0,0,1", L"1,0,0", -1, L"LFC"},
      {kSupportPipe, -1, L"0,0,-1", L"1,0,0", -1, L"LENGTH"},
      {kPipeClamp, 0, L"0,0,1", L"1,0,0", -1, L"0.5*MAINSIZE+THK"},
      {kPipeShoe, 1, L"0,0,1", L"1,0,0", -2, L""},
      {kPlate, 1, L"0,0,1", L"1,0,0", 2, L"THK"},
      {kRod, -1, L"0,0,-1", L"1,0,0", -1, L"LENGTH"},
      {kSaddle, 0, L"0,0,1", L"1,0,0", -1, L"0.5*MAINSIZE+THK"},
      {kSplitRingHanger, 0, L"0,0,1", L"1,0,0", -1, L"0.5*MAINSIZE+THK"},
      {kSpringHanger, -1, L"0,0,-1", L"1,0,0", -1, L"LENGTH"},
      {kStrap, 0, L"0,0,1", L"1,0,0", -1, L"0.5*MAINSIZE"},
      {kSwivelRingHanger, 0, L"0,0,1", L"1,0,0", -1, L"LFC"},
      {kUbolt, 0, L"0,0,1", L"1,0,0", -1, L"0.5*MAINSIZE"},
      {kCustomPart, 0, L"0,0,-1", L"0,1,0", -2, L""},
  };
  for (const Defaults &d : table) {
    SCOPED_TRACE(d.type);
    SupportItemData part = supportPart(d.type);
    part.InitDefaultInlineConnections();
    part.InitDefaultInlineConnections(); // made anew, not added
    // Two calls must leave the same count as one; appending would give 2 or 4 here.
    ASSERT_EQ(part.connections.size(), d.secondAttach == -2 ? 1u : 2u);
    const EnhanceConnection &first = part.connections[0];
    EXPECT_EQ(first.connectionNumber, 0);
    EXPECT_EQ(first.attachType, d.firstAttach);
    EXPECT_EQ(first.connectionVectorText, CString(d.firstVector));
    EXPECT_EQ(first.alignmentVectorText, CString(d.firstAlignment));
    EXPECT_EQ(first.zText, CString(L"0"));
    // The text may say 0,0,-1 while the vector still reads (1,0,0), so code that needs the real
    // direction cannot take it from here.
    EXPECT_EQ(first.connectionVector, AcGeVector3d(1, 0, 0)); // until computed
    if (d.secondAttach == -2)
      continue;
    const EnhanceConnection &second = part.connections[1];
    EXPECT_EQ(second.connectionNumber, 1);
    EXPECT_EQ(second.attachType, d.secondAttach);
    EXPECT_EQ(second.zText, CString(d.secondZ));
    EXPECT_EQ(second.xText, CString(L"0"));
    EXPECT_EQ(second.connectionVectorText, CString(L"0,0,1"));
    EXPECT_EQ(second.alignmentVectorText, CString(L"1,0,0"));
    EXPECT_EQ(second.connectionType, CString(L"Generic"));
    EXPECT_EQ(second.connectedIndex, -1);
  }
}

TEST(SupportPartDefaultConnections, UnknownTypeGetsNone) {
  for (int type : {0, 88, 105}) {
    SupportItemData part = supportPart(type);
    // The list is filled beforehand so that an empty result shows it was cleared, not merely left
    // alone.
    part.connections.resize(3);
    part.InitDefaultInlineConnections();
    EXPECT_TRUE(part.connections.empty()) << type;
  }
}

} // namespace
