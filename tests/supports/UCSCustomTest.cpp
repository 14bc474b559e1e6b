/*
 * Checks the UCS entity's drawing, its stored record and its transforms. The drawing tests record
 * drawUCS in a RecordingDraw and read back the strokes and texts through drawOf, relying on the
 * order in which they were drawn: three strokes an axis, then the axis labels before the
 * connection numbers. The others write and read the entity through a MemoryFiler, or move it
 * directly, as a copy and through an exploded block, and then look at its axes, origin and
 * connections.
 */
#include "supports/UCSCustom.h"

#include "platform/db/AcDbBlockReference.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/gi/RecordingDraw.h"
#include "support/ModuleFixture.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using velmora::DrawEntryKind;
using velmora::MemoryFiler;
using velmora::RecordingDraw;
using velmora::test::nearPoint;

class UCSCustomTest : public ModuleFixture {};

EnhanceConnection numbered(int number, const AcGePoint3d &at) {
  EnhanceConnection c;
  c.connectionNumber = number;
  c.connectionPoint = at;
  c.connectionVector = AcGeVector3d(0, 0, 1);
  return c;
}

// One recorded line, copied out of its draw entry so that it can be compared with a literal.
struct Stroke {
  Adesk::UInt16 colour;
  AcGePoint3d a, b;
};

// The lines and texts the entity draws.
void drawOf(const UCSCustom &ucs, std::vector<Stroke> &lines,
            std::vector<const velmora::DrawEntry *> &texts, RecordingDraw &draw) {
  // The caller supplies the recorder because the texts handed back are pointers to its entries; it
  // has to outlive them. Lines are appended to what the vector already holds, while texts are
  // replaced.
  ucs.drawUCS(draw.asWorldDraw());
  for (const velmora::DrawEntry *e : draw.entriesOfKind(DrawEntryKind::WorldLine))
    lines.push_back({e->traits.color, e->points[0], e->points[1]});
  texts = draw.entriesOfKind(DrawEntryKind::StyledText);
}

TEST_F(UCSCustomTest, DefaultEntityDrawsItsTriad) {
  UCSCustom ucs;
  // The figures below follow from this size: arms are 6 / 4 = 1.5, and the text height is 6 / 16 =
  // 0.375.
  EXPECT_EQ(ucs.getMainSize(), 6.0);
  EXPECT_EQ(ucs.getSystemMeasure(), -1);
  RecordingDraw draw;
  std::vector<Stroke> lines;
  std::vector<const velmora::DrawEntry *> texts;
  drawOf(ucs, lines, texts, draw);
  const AcGePoint3d o = AcGePoint3d::kOrigin;
  // Arms 1.5 long, heads 0.15 back and 0.075 aside.
  const std::vector<Stroke> expected = {
      {1, o, {1.5, 0, 0}}, {1, {1.5, 0, 0}, {1.35, 0.075, 0}}, {1, {1.5, 0, 0}, {1.35, -0.075, 0}},
      {3, o, {0, 1.5, 0}}, {3, {0, 1.5, 0}, {0.075, 1.35, 0}}, {3, {0, 1.5, 0}, {-0.075, 1.35, 0}},
      {5, o, {0, 0, 1.5}}, {5, {0, 0, 1.5}, {0, 0.075, 1.35}}, {5, {0, 0, 1.5}, {0, -0.075, 1.35}},
  };
  // The sizes must agree before the loop, which indexes both vectors by the same i.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].colour, expected[i].colour);
    EXPECT_TRUE(nearPoint(lines[i].a, expected[i].a));
    EXPECT_TRUE(nearPoint(lines[i].b, expected[i].b));
  }
  ASSERT_EQ(texts.size(), 3u);
  const wchar_t *labels[] = {L"X", L"Y", L"Z"};
  const AcGePoint3d at[] = {{1.5, 0.3, 0}, {0.3, 1.5, 0}, {0.3, 0, 1.5}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i]->text, labels[i]);
    EXPECT_TRUE(nearPoint(texts[i]->points[0], at[i]));
    EXPECT_NEAR(texts[i]->height, 0.375, 1e-12);
    EXPECT_TRUE(texts[i]->normal.isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(texts[i]->direction.isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_FALSE(texts[i]->raw);
  }
}

TEST_F(UCSCustomTest, ParallelAxesStillDrawASquareTriadAndStayStored) {
  // X and Z are parallel here and no axis but Z has unit length, so the triad cannot be drawn from
  // the stored axes as they stand.
  UCSCustom ucs(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 2), AcGeVector3d(5, 0, 0),
                AcGeVector3d(0, 0, 1));
  ucs.setMainSize(4.0);
  RecordingDraw draw;
  std::vector<Stroke> lines;
  std::vector<const velmora::DrawEntry *> texts;
  drawOf(ucs, lines, texts, draw);
  ASSERT_EQ(lines.size(), 9u);
  const AcGeVector3d x = lines[0].b - lines[0].a;
  const AcGeVector3d y = lines[3].b - lines[3].a;
  const AcGeVector3d z = lines[6].b - lines[6].a;
  EXPECT_NEAR(x.length(), 1.0, 1e-12);
  EXPECT_NEAR(x.dotProduct(z), 0.0, 1e-12);
  // The cross product can equal the Z arm itself, not just its direction, because a main size of 4
  // makes every arm 4 / 4 = 1 long.
  EXPECT_TRUE(x.crossProduct(y).isEqualTo(z));
  EXPECT_TRUE(z.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
  // Squaring is for the drawing only: the getters still answer the axes as given, lengths
  // included.
  EXPECT_EQ(ucs.getXAxis(), AcGeVector3d(0, 0, 2));
  EXPECT_EQ(ucs.getYAxis(), AcGeVector3d(5, 0, 0));
}

TEST_F(UCSCustomTest, ConnectionNumbersLieFlatInRed) {
  // The entity's axes are turned away from the world's, so the numbers' world normal and direction
  // below cannot come from its own frame.
  UCSCustom ucs(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
                AcGeVector3d(1, 0, 0));
  ucs.setConnections({numbered(0, {1, 1, 1}), numbered(1, {2, 2, 2})});
  RecordingDraw draw;
  std::vector<Stroke> lines;
  std::vector<const velmora::DrawEntry *> texts;
  drawOf(ucs, lines, texts, draw);
  ASSERT_EQ(texts.size(), 5u);
  for (int i = 0; i < 2; ++i) {
    // Texts 0 to 2 are the axis labels; the connection numbers follow in the order they were set.
    const velmora::DrawEntry *t = texts[3 + i];
    EXPECT_EQ(t->text, i == 0 ? L"0" : L"1");
    EXPECT_EQ(t->traits.color, 1);
    EXPECT_TRUE(nearPoint(t->points[0], AcGePoint3d(1 + i, 1 + i, 1 + i)));
    EXPECT_TRUE(t->normal.isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(t->direction.isEqualTo(AcGeVector3d(1, 0, 0)));
  }
  // Starting with four entries shows that getConnection replaces the vector's contents and does
  // not add to them, which would give six.
  std::vector<EnhanceConnection> out(4);
  ucs.getConnection(out);
  EXPECT_EQ(out.size(), 2u);
}

TEST_F(UCSCustomTest, RecordReadsBackAndDamageLeavesTheEntity) {
  UCSCustom written(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0),
                    AcGeVector3d(0, 0, 1));
  written.setSystemMeasure(2);
  written.setMainSize(150.0);
  EnhanceConnection c = numbered(7, {4, 5, 6});
  // The id is set to show that it does not survive the record: it reads back null below, and
  // writing the read entity again still gives the same bytes.
  c.connectedId.setFromOldId(0x1000);
  written.setConnections({c, numbered(8, {0, 0, 0})});
  MemoryFiler filer;
  ASSERT_EQ(written.dwgOutFields(&filer), Acad::eOk);
  // These bytes serve twice: as the reference for the second writing and as the source of the
  // shortened record.
  const std::string bytes = filer.bytes();
  filer.rewind();
  UCSCustom read;
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  // Reading must use up the whole record, or whatever is filed after it would be read from the
  // wrong place.
  EXPECT_TRUE(filer.atEnd());
  EXPECT_EQ(read.getOrigin(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(read.getYAxis(), AcGeVector3d(-1, 0, 0));
  EXPECT_EQ(read.getSystemMeasure(), 2);
  EXPECT_EQ(read.getMainSize(), 150.0);
  std::vector<EnhanceConnection> got;
  read.getConnection(got);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].connectionNumber, 7);
  EXPECT_TRUE(got[0].connectedId.isNull());
  MemoryFiler again;
  read.dwgOutFields(&again);
  EXPECT_EQ(again.bytes(), bytes);

  MemoryFiler cut;
  // Only the tail is missing, so most of the record can still be read. The entity must
  // nevertheless keep its size of 9 and its default origin, not take 150 or (1, 2, 3) from a
  // partial read.
  cut.setBytes(bytes.substr(0, bytes.size() - 5));
  UCSCustom damaged;
  damaged.setMainSize(9.0);
  EXPECT_EQ(damaged.dwgInFields(&cut), Acad::eMakeMeProxy);
  EXPECT_EQ(damaged.getMainSize(), 9.0);
  EXPECT_EQ(damaged.getOrigin(), AcGePoint3d::kOrigin);
}

TEST_F(UCSCustomTest, MovesAndTurnsWithItsConnections) {
  UCSCustom ucs;
  ucs.setConnections({numbered(0, {1, 0, 0})});
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(0, 0, 10));
  ucs.transformBy(move);
  EXPECT_EQ(ucs.getOrigin(), AcGePoint3d(0, 0, 10));
  AcGeMatrix3d turn;
  // A quarter turn about the vertical through the moved origin. The connection goes from (1, 0, 0)
  // to (1, 0, 10) by the move and to (0, 1, 10) by the turn, while its vector lies along the axis
  // and stays the same.
  turn.setToRotation(0.5 * std::acos(-1.0), AcGeVector3d(0, 0, 1), AcGePoint3d(0, 0, 10));
  ucs.transformBy(turn);
  EXPECT_TRUE(ucs.getXAxis().isEqualTo(AcGeVector3d(0, 1, 0)));
  std::vector<EnhanceConnection> got;
  ucs.getConnection(got);
  EXPECT_TRUE(nearPoint(got[0].connectionPoint, AcGePoint3d(0, 1, 10)));
  EXPECT_TRUE(got[0].connectionVector.isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(ucs.getMainSize(), 6.0);
}

TEST_F(UCSCustomTest, AMoveItMadeAnswersDoneAndItsTransformedCopyIsMoved) {
  UCSCustom ucs;
  ucs.setConnections({numbered(4, {1, 0, 0})});
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(0, 0, 10));
  EXPECT_EQ(ucs.transformBy(move), Acad::eOk);
  EXPECT_EQ(ucs.getOrigin(), AcGePoint3d(0, 0, 10));

  AcGeMatrix3d turn;
  turn.setToRotation(0.5 * std::acos(-1.0), AcGeVector3d(0, 0, 1), AcGePoint3d::kOrigin);
  AcDbEntity *made = nullptr;
  ASSERT_EQ(ucs.getTransformedCopy(turn, made), Acad::eOk);
  // The copy is a new entity that the caller owns; holding it at once frees it even when an
  // assertion below ends the test early.
  std::unique_ptr<AcDbEntity> held(made);
  const UCSCustom *copy = UCSCustom::cast(made);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->getXAxis().isEqualTo(AcGeVector3d(0, 1, 0)));
  std::vector<EnhanceConnection> got;
  copy->getConnection(got);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].connectionNumber, 4);
  EXPECT_TRUE(nearPoint(got[0].connectionPoint, AcGePoint3d(0, 1, 10)));
  // The original stays where it was.
  EXPECT_TRUE(ucs.getXAxis().isEqualTo(AcGeVector3d(1, 0, 0)));
}

TEST_F(UCSCustomTest, ABlockHoldingOneExplodesIntoItMoved) {
  // Declared first, so the database is destroyed last, after the reference and the exploded piece.
  AcDbDatabase db;
  AcDbBlockTable *blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto *block = new AcDbBlockTableRecord;
  block->setName(L"U");
  AcDbObjectId blockId;
  ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
  blocks->close();
  auto *inside = new UCSCustom;
  ASSERT_EQ(block->appendAcDbEntity(inside), Acad::eOk);
  inside->close();
  // The record and the entity in it are closed before the explode, which has to open them itself.
  block->close();

  AcDbBlockReference reference(AcGePoint3d(5, 6, 7), blockId);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(reference.explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 1);
  // Exploding hands over new entities that belong to the caller. The one in the block sits at the
  // origin, so the piece lands on the reference's insertion point.
  std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity *>(pieces[0]));
  const UCSCustom *moved = UCSCustom::cast(piece.get());
  ASSERT_NE(moved, nullptr);
  EXPECT_TRUE(nearPoint(moved->getOrigin(), AcGePoint3d(5, 6, 7)));
}

} // namespace
