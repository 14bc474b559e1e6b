/*
 * Checks that a draw mode number leads to one drawing slot, and that finding and collecting pieces
 * both go through that slot. The mode becomes a PieceRoutine, which findPiece and collectPieces
 * then use to call the probe. The probe records which slot ran and with what arguments, and
 * answers with a new line that the test has to delete.
 */
#include "DataTestComponents.h"

#include "data/ComponentKinds.h"
#include "data/DrawModeDispatch.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <string>

using velmora::PieceRoutine;

namespace {

// Answers each drawing slot with one line piece whose marker names the slot,
// and notes the arguments it was given.
class SlotProbe : public velmora::test::PipeLike {
public:
  std::string slot;
  double width = -1.0;
  bool find = false;
  int marker = -1;

  void drawSingleMode(AcGiWorldDraw *, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                      AcArray<void *> *list, double w, bool f, int m) override {
    answer("single", 1, entity, markers, list, w, f, m);
  }
  void drawDoubleMode(AcGiWorldDraw *, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                      AcArray<void *> *list, bool f, int m) override {
    answer("double", 2, entity, markers, list, 0.0, f, m);
  }
  bool centerLine3D(AcGiWorldDraw *, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                    AcArray<void *> *list, bool f, int m) const override {
    // The slot is const but its notes go into the probe. Casting the const away is well defined
    // here because the probes in these tests are non-const locals.
    const_cast<SlotProbe *>(this)->answer("centre", 20, entity, markers, list, 0.0, f, m);
    return true;
  }

private:
  void answer(const char *name, int pieceMarker, AcDbEntity *&entity,
              AcArray<Adesk::Int64> &markers, AcArray<void *> *list, double w, bool f, int m) {
    slot = name;
    width = w;
    find = f;
    marker = m;
    markers.append(pieceMarker);
    // A list takes the piece whatever find and marker say. Without a list the piece is handed back
    // only on a find pass for its own marker, so asking the double slot (marker 2) for 7 leaves
    // entity as it came.
    if (list != nullptr)
      list->append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    else if (f && m == pieceMarker)
      entity = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  }
};

struct ModeCase {
  int drawMode;
  const char *slot; // "" when the mode has no pieces
  int pieceMarker;
};

const ModeCase kModes[] = {
    {0, "", 0},
    {velmora::kDrawModeSingleLine, "single", 1},
    {velmora::kDrawModeDoubleLine, "double", 2},
    {velmora::kDrawModeSolid, "centre", 20},
    {velmora::kDrawModeCentreLine, "centre", 20},
    {velmora::kDrawModeEnhanced, "centre", 20},
    {6, "", 0},
};

TEST(DrawModeDispatch, EachModeFindsAndCollectsThroughItsOneRoutine) {
  for (const ModeCase &c : kModes) {
    SCOPED_TRACE(c.drawMode);
    const PieceRoutine routine = velmora::pieceRoutineOf(c.drawMode);
    SlotProbe probe;
    AcArray<Adesk::Int64> markers;
    AcDbEntity *found = velmora::findPiece(probe, routine, c.pieceMarker, 2.5, &markers);
    EXPECT_EQ(probe.slot, c.slot);
    // A mode without pieces must not reach the probe at all: slot keeps its initial empty string.
    if (*c.slot == '\0') {
      EXPECT_EQ(found, nullptr);
      EXPECT_EQ(markers.length(), 0);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(probe.find);
    EXPECT_EQ(probe.marker, c.pieceMarker);
    // The single-line slot alone takes a width; the other two record 0.0.
    EXPECT_EQ(probe.width, c.pieceMarker == 1 ? 2.5 : 0.0);
    ASSERT_EQ(markers.length(), 1);
    EXPECT_EQ(markers[0], c.pieceMarker);
    delete found;

    AcArray<void *> list;
    velmora::collectPieces(probe, routine, list);
    // The probe is reused, so find has to be overwritten from the true of the find pass.
    EXPECT_FALSE(probe.find);
    ASSERT_EQ(list.length(), 1);
    delete static_cast<AcDbEntity *>(list[0]);
  }
}

TEST(DrawModeDispatch, AFindPassForAnotherMarkerHandsBackNothing) {
  SlotProbe probe;
  EXPECT_EQ(velmora::findPiece(probe, PieceRoutine::DoubleLine, 7), nullptr);
  // The slot did run, so the null comes from marker 7 not matching its piece.
  EXPECT_EQ(probe.slot, "double");
}

} // namespace
