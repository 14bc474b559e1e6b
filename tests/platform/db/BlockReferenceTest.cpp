/*
 * Draws, measures and explodes references to blocks, and checks that walking nested blocks comes
 * to an end. Each test starts from a database holding block "B", and most draw their references
 * into a RecordingDraw, where the count of Polyline entries tells how many lines the walk reached.
 * The nesting tests build their blocks from the innermost outward, so that each record can name
 * the one made before it. A BlockWalkBudget declared in a test spans the walks made while it
 * lives; without one, a walk has a budget of its own.
 */
#include "platform/db/AcDbBlockReference.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/BlockWalkBudget.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A block "B" with its base point at (1, 0, 0) holding a line from the base
// point one unit along X.
class BlockReference : public ::testing::Test {
protected:
  void SetUp() override {
    AcDbBlockTable *blocks = nullptr;
    ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    // The table takes the record in add, yet the pointer stays good for writing until close, so
    // the line can be appended after the table itself is closed.
    block = new AcDbBlockTableRecord;
    block->setName(L"B");
    block->setOrigin(AcGePoint3d(1, 0, 0));
    ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
    blocks->close();
    auto *line = new AcDbLine(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
    ASSERT_EQ(block->appendAcDbEntity(line), Acad::eOk);
    line->close();
    block->close();
  }
  AcDbDatabase db;
  // Only open during SetUp; a test that wants to change the block opens it again through blockId.
  AcDbBlockTableRecord *block = nullptr;
  AcDbObjectId blockId;
};

// Placements go through sines and cosines, and cos(M_PI / 2) is about 6e-17 rather than 0, so
// points are compared within a tolerance and not with ==.
bool near(const AcGePoint3d &a, const AcGePoint3d &b) { return a.distanceTo(b) < 1e-12; }

TEST_F(BlockReference, DrawsItsBlockUnderThePlacement) {
  auto *ref = new AcDbBlockReference(AcGePoint3d(10, 0, 0), blockId);
  ref->setRotation(M_PI / 2);
  ref->setScaleFactors(AcGeScale3d(2, 2, 2));
  AcDbObjectId refId;
  ASSERT_EQ(velmora::appendToModelSpace(&db, ref, &refId), Acad::eOk);
  // From here the reference belongs to the database, so it is opened by its id, and closed at the
  // end instead of deleted.
  ASSERT_EQ(acdbOpenObject(ref, refId, AcDb::kForRead), Acad::eOk);
  velmora::RecordingDraw rec;
  rec.drawAsHost(ref);
  std::vector<const velmora::DrawEntry *> lines = rec.entriesOfKind(velmora::DrawEntryKind::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0]->worldPoints.size(), 2u);
  // The block's base point lands on the position. The line's far end (2, 0, 0) less the base point
  // (1, 0, 0) is (1, 0, 0), scaled by 2 it is (2, 0, 0), turned a quarter round Z it is (0, 2, 0),
  // and moved it is (10, 2, 0).
  EXPECT_TRUE(near(lines[0]->worldPoints[0], AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(near(lines[0]->worldPoints[1], AcGePoint3d(10, 2, 0)));
  // One push matched by one pop: the placement does not leak into whatever is drawn next.
  EXPECT_EQ(rec.entriesOfKind(velmora::DrawEntryKind::PushTransform).size(), 1u);
  EXPECT_EQ(rec.entriesOfKind(velmora::DrawEntryKind::PopTransform).size(), 1u);

  AcDbExtents box;
  ASSERT_EQ(ref->getGeomExtents(box), Acad::eOk);
  EXPECT_TRUE(near(box.minPoint(), AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(near(box.maxPoint(), AcGePoint3d(10, 2, 0)));
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(ref->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 1);
  // The pieces come as void pointers, so each goes back to AcDbEntity first and only then up to
  // the base class that cast takes.
  auto *piece = AcDbLine::cast(static_cast<AcRxObject *>(static_cast<AcDbEntity *>(pieces[0])));
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(near(piece->endPoint(), AcGePoint3d(10, 2, 0)));
  // The exploded piece was not added to a database, so the test has to delete it.
  delete piece;
  ref->close();
}

TEST_F(BlockReference, SetBlockTransformSetsTheWholePlacement) {
  AcDbBlockReference ref(AcGePoint3d(0, 0, 0), blockId);
  // The last factor takes off the block's base point (1, 0, 0), so the base point itself maps to
  // (3, 4, 5). The scale is the same on all axes, hence the axes stay perpendicular and a
  // position, rotation, normal and scale can express the whole.
  AcGeMatrix3d wanted = AcGeMatrix3d::translation(AcGeVector3d(3, 4, 5)) *
                        AcGeMatrix3d::rotation(0.3, AcGeVector3d(1, 1, 0).normal()) *
                        AcGeMatrix3d::scaling(1.5) * AcGeMatrix3d::translation(AcGeVector3d(-1, 0, 0));
  ASSERT_EQ(ref.setBlockTransform(wanted), Acad::eOk);
  AcGeMatrix3d got = ref.blockTransform();
  for (unsigned r = 0; r < 4; ++r)
    for (unsigned c = 0; c < 4; ++c)
      EXPECT_NEAR(got(r, c), wanted(r, c), 1e-12) << r << "," << c;
  AcGeMatrix3d sheared;
  // The Y axis becomes (0.5, 1, 0), which is not perpendicular to X (their dot product is 0.5). No
  // rotation with a scale per axis gives that, so the matrix has to be refused.
  sheared(0, 1) = 0.5;
  EXPECT_EQ(ref.setBlockTransform(sheared), Acad::eInvalidInput);
}

TEST_F(BlockReference, ABlockHoldingAReferenceToItselfIsEnteredOnce) {
  ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForWrite), Acad::eOk);
  // The block now holds its line and a reference to itself at (0, 5, 0).
  auto *inner = new AcDbBlockReference(AcGePoint3d(0, 5, 0), blockId);
  ASSERT_EQ(block->appendAcDbEntity(inner), Acad::eOk);
  inner->close();
  block->close();
  AcDbBlockReference outer(AcGePoint3d(0, 0, 0), blockId);
  velmora::RecordingDraw rec;
  rec.drawAsHost(&outer);
  // A single line: the outer reference enters the block, and the inner one is not followed into it
  // again.
  EXPECT_EQ(rec.entriesOfKind(velmora::DrawEntryKind::Polyline).size(), 1u);
  AcDbExtents box;
  EXPECT_EQ(outer.getGeomExtents(box), Acad::eOk);
}

// Blocks "N0".."N39", each holding two references to the next and the last
// a line: a few hundred bytes of drawing that would unfold to 2^40 lines.
TEST_F(BlockReference, NestingThatDoublesAtEachLevelIsDrawnWithinABudget) {
  AcDbBlockTable *blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId next = blockId;
  // Counts down because a record needs the id of the one it refers to: N39 refers to "B", N38 to
  // N39, and after the loop next is N0, the outermost.
  for (int level = 39; level >= 0; --level) {
    auto *record = new AcDbBlockTableRecord;
    record->setName((L"N" + std::to_wstring(level)).c_str());
    AcDbObjectId id;
    ASSERT_EQ(blocks->add(id, record), Acad::eOk);
    for (int copy = 0; copy < 2; ++copy) {
      auto *ref = new AcDbBlockReference(AcGePoint3d(copy, 0, 0), next);
      ASSERT_EQ(record->appendAcDbEntity(ref), Acad::eOk);
      ref->close();
    }
    record->close();
    next = id;
  }
  blocks->close();
  AcDbBlockReference top(AcGePoint3d(0, 0, 0), next);
  velmora::RecordingDraw rec;
  rec.drawAsHost(&top);
  // Running out of budget leaves out a part of the drawing, not all of it: the lines reached
  // before that are still there.
  EXPECT_GT(rec.entriesOfKind(velmora::DrawEntryKind::Polyline).size(), 0u);
  // Counts every entry, transforms included, so that a walk which only pushed and popped without
  // end would fail as well.
  EXPECT_LT(rec.entries().size(), 10000000u);
  AcDbExtents box;
  EXPECT_EQ(top.getGeomExtents(box), Acad::eOk);
}

// A chain of references far deeper than any drawing needs stops at a depth
// the stack bears.
TEST_F(BlockReference, NestingDeeperThanTheLimitStopsDrawing) {
  AcDbBlockTable *blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId next = blockId;
  // D0 refers to "B" and D2999 is the outermost, with one reference at each level, so it is depth
  // alone that is tried here and not the number of paths.
  for (int level = 0; level < 3000; ++level) {
    auto *record = new AcDbBlockTableRecord;
    record->setName((L"D" + std::to_wstring(level)).c_str());
    AcDbObjectId id;
    ASSERT_EQ(blocks->add(id, record), Acad::eOk);
    auto *ref = new AcDbBlockReference(AcGePoint3d(0, 0, 0), next);
    ASSERT_EQ(record->appendAcDbEntity(ref), Acad::eOk);
    ref->close();
    record->close();
    next = id;
  }
  blocks->close();
  AcDbBlockReference top(AcGePoint3d(0, 0, 0), next);
  velmora::RecordingDraw rec;
  rec.drawAsHost(&top);
  // The only line lies at the very bottom of the chain, so an empty list shows that the walk
  // stopped before reaching it. With nothing measured there is no box to give either.
  EXPECT_TRUE(rec.entriesOfKind(velmora::DrawEntryKind::Polyline).empty());
  AcDbExtents box;
  EXPECT_NE(top.getGeomExtents(box), Acad::eOk);
}

// Levels "F0".."F7", each holding sixteen references to the next and the
// last block "B": a drawing of about 150 objects that unfolds into 16^8
// lines. References to the top level are drawn one by one, as the host's
// draw command does.
class FannedOutBlocks : public BlockReference {
protected:
  void SetUp() override {
    // Runs first because the innermost level refers to blockId, which the base class sets.
    BlockReference::SetUp();
    AcDbBlockTable *blocks = nullptr;
    ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId next = blockId;
    for (int level = 7; level >= 0; --level) {
      auto *record = new AcDbBlockTableRecord;
      record->setName((L"F" + std::to_wstring(level)).c_str());
      AcDbObjectId id;
      ASSERT_EQ(blocks->add(id, record), Acad::eOk);
      // Eight records with 16 references each are 136 objects, but each level multiplies the lines
      // by 16, which comes to 4294967296 for one top reference.
      for (int copy = 0; copy < 16; ++copy) {
        auto *ref = new AcDbBlockReference(AcGePoint3d(copy, level, 0), next);
        ASSERT_EQ(record->appendAcDbEntity(ref), Acad::eOk);
        ref->close();
      }
      record->close();
      next = id;
    }
    blocks->close();
    // All twenty refer to F0. They are not added to the database, so they do not count among its
    // objects.
    for (int i = 0; i < 20; ++i)
      tops.push_back(std::make_unique<AcDbBlockReference>(AcGePoint3d(100.0 * i, 0, 0), next));
  }
  // Lines drawn for all the top-level references.
  size_t drawAll() {
    size_t lines = 0;
    // A new recorder for each reference lets its entries go before the next is drawn; only the
    // count is kept. A budget the caller holds open spans all of these draws.
    for (auto &top : tops) {
      velmora::RecordingDraw rec;
      rec.drawAsHost(top.get());
      lines += rec.entriesOfKind(velmora::DrawEntryKind::Polyline).size();
    }
    return lines;
  }
  // Destroyed before db, which is a member of the base class.
  std::vector<std::unique_ptr<AcDbBlockReference>> tops;
};

TEST_F(FannedOutBlocks, OneBudgetServesAWholeDraw) {
  // The size a budget should have for this database: a number of units for each object, but not
  // less than the floor that small drawings get.
  const size_t budget = std::max(velmora::BlockWalkBudget::kLeastUnits,
                                 velmora::BlockWalkBudget::kUnitsPerObject *
                                     static_cast<size_t>(db.approxNumObjects()));
  // Has to be declared before drawAll and outlive it, as its lifetime is what makes the twenty
  // draws share one budget.
  velmora::BlockWalkBudget whole(&db);
  const size_t lines = drawAll();
  EXPECT_GT(lines, 0u);
  // Each line is one unit of the block holding it; blocks take theirs too.
  EXPECT_LE(lines, budget);
  EXPECT_TRUE(whole.leftOut());
  // Measures inside the scope take from the same budget, now spent.
  AcDbExtents box;
  EXPECT_NE(tops.back()->getGeomExtents(box), Acad::eOk);
}

TEST_F(FannedOutBlocks, AWalkOutsideAnyScopeHasABudgetOfItsOwn) {
  AcDbExtents box;
  // Each of these walks alone would unfold to 16^8 lines. Both succeed because neither takes from
  // what the other used, unlike the measure after drawAll in the test before.
  EXPECT_EQ(tops.front()->getGeomExtents(box), Acad::eOk);
  EXPECT_EQ(tops.back()->getGeomExtents(box), Acad::eOk);
  velmora::RecordingDraw rec;
  rec.drawAsHost(tops.front().get());
  EXPECT_GT(rec.entriesOfKind(velmora::DrawEntryKind::Polyline).size(), 0u);
}

TEST_F(BlockReference, ADrawingWithinItsBudgetIsDrawnWhole) {
  // Two hundred references to a block of one line, each drawn.
  std::vector<std::unique_ptr<AcDbBlockReference>> refs;
  for (int i = 0; i < 200; ++i)
    refs.push_back(std::make_unique<AcDbBlockReference>(AcGePoint3d(i, 0, 0), blockId));
  velmora::BlockWalkBudget whole(&db);
  size_t lines = 0;
  for (auto &ref : refs) {
    velmora::RecordingDraw rec;
    rec.drawAsHost(ref.get());
    lines += rec.entriesOfKind(velmora::DrawEntryKind::Polyline).size();
  }
  // Not one line is missing, and leftOut agrees: the budget cuts only what goes beyond it.
  EXPECT_EQ(lines, 200u);
  EXPECT_FALSE(whole.leftOut());
}

} // namespace
