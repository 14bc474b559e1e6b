/*
 * Pins how EntityOutput carries one routine of pieces into three uses: drawing under selection
 * markers, collecting entities for an explode, and picking the entity under an id. The first tests
 * run routines through expectOutputContract, which compares the uses with a table, and then feed
 * it faulty routines to prove that it notices. The rest build an EntityOutput directly, often on a
 * RecordingDraw, and check mode choice, markers, fill, counters and ownership. Entities that leave
 * an output belong to the test, which frees them through a unique_ptr or a delete.
 */
#include "toolkit/EntityOutput.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGePoint2d.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "support/OutputContract.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using velmora::DrawEntryKind;
using velmora::EntityOutput;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;

// Far enough for an entity moved by it to be clearly off a shape of length 1.
const AcGeVector3d kShift(0, 5, 0);

// One routine of pieces, run through an output built from the host's
// arguments as a data class's virtual does.
velmora::test::OutputCall routine(std::function<void(EntityOutput &)> pieces) {
  // The function is copied into the call, so one routine can be run anew for drawing, collecting
  // and picking, each run with its own output.
  return [pieces](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                  bool pick, Adesk::Int64 id) {
    EntityOutput out(wd, markers, list, pick, id);
    pieces(out);
    return out.release();
  };
}

// Lets the cases write their points as braced lists.
AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray array;
  for (const AcGePoint3d &p : list)
    array.append(p);
  return array;
}

// One routine with what it should give. The expectation lists drawn markers, collected classes,
// the class picked for an id (null for none), listed markers and the distance a shape may lie off
// the drawn one.
struct PieceCase {
  const char *name;
  std::function<void(EntityOutput &)> pieces;
  OutputExpectation expected;
};

TEST(EntityOutput, EachCommonPieceDrawsExplodesAndPicksAsOneShape) {
  const AcGePoint3dArray zigzag = points({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}});
  const std::vector<PieceCase> cases = {
      {"line",
       [](EntityOutput &out) { out.line(3, AcGePoint3d(0, 0, 0), AcGePoint3d(4, 5, 6)); },
       {{3}, {"AcDbLine"}, {{3, "AcDbLine"}, {4, nullptr}}, {}, 0.0}},
      {"open and closed polylines",
       [&](EntityOutput &out) {
         // The same points open and closed. Closing changes the shape but not the class of the
         // entity.
         out.polyline(1, zigzag);
         out.polyline(2, zigzag, true);
       },
       {{1, 2},
        {"AcDb3dPolyline", "AcDb3dPolyline"},
        {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}},
        {},
        0.0}},
      {"circle",
       [](EntityOutput &out) {
         out.circle(9, AcGePoint3d(1, 2, 3), 2.5, AcGeVector3d(0, 0.6, 0.8));
       },
       {{9}, {"AcDbCircle"}, {{9, "AcDbCircle"}}, {}, 0.0}},
      {"arc through three points",
       [](EntityOutput &out) {
         // Half a circle of radius 2 about the origin, given by its start, a point on it and its
         // end.
         out.arc(5, AcGePoint3d(2, 0, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(-2, 0, 0));
       },
       {{5}, {"AcDbArc"}, {{5, "AcDbArc"}}, {}, 0.0}},
      {"chain of lines",
       [&](EntityOutput &out) {
         // The zigzag explodes into two lines and the single segment below into one, three in all.
         // A pick gives a polyline for several segments and a line for one.
         out.lineChain(3, zigzag);
         out.lineChain(4, points({{5, 0, 0}, {6, 0, 0}}));
         out.lineChain(5, points({{7, 0, 0}, {7, 0, 0}})); // no extent: nothing
       },
       {{3, 4},
        {"AcDbLine", "AcDbLine", "AcDbLine"},
        {{3, "AcDb3dPolyline"}, {4, "AcDbLine"}, {5, nullptr}},
        {},
        0.0}},
      {"filled polygon",
       [&](EntityOutput &out) { out.filledPolygon(6, zigzag); },
       {{6}, {"AcDb3dPolyline"}, {{6, "AcDb3dPolyline"}}, {}, 0.0}},
      {"an entity of the routine's own",
       [](EntityOutput &out) {
         // The routine allocates the entity and hands it over. It does not delete it afterwards.
         out.entity(8, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0));
       },
       {{8}, {"AcDbCircle"}, {{8, "AcDbCircle"}}, {}, 0.0}},
      {"wide light-weight polyline",
       [](EntityOutput &out) {
         auto pl = std::make_unique<AcDbPolyline>();
         pl->setConstantWidth(0.5);
         // A bulge of 1 is the tangent of a quarter of 180 degrees, so the stretch from (0, 0) to
         // (2, 0) is a half circle.
         pl->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
         pl->addVertexAt(1, AcGePoint2d(2, 0));
         out.pline(4, std::move(pl));
       },
       {{4}, {"AcDbPolyline"}, {{4, "AcDbPolyline"}}, {}, 0.0}},
      {"listed markers, a piece exploded as its axis",
       [](EntityOutput &out) {
         // Noting a marker lists it without drawing anything: 1 and 2 are listed, 2 alone is
         // drawn, and a pick of 1 finds nothing.
         out.note(1);
         out.note(2);
         const std::array<AcGePoint3d, 4> band = {AcGePoint3d(0, -1, 0), AcGePoint3d(10, -1, 0),
                                                  AcGePoint3d(10, 1, 0), AcGePoint3d(0, 1, 0)};
         // Three callbacks give the three forms of one piece: the band as drawn, its axis for the
         // explode and its closed outline for the pick. The axis at y = 0 lies 1 from the outline
         // at y = -1 and 1, which is the distance of 1.0 the expectation allows.
         out.pieceCollectAs(
             2, [&](AcGiWorldDraw &wd) { return wd.geometry().polygon(4, band.data()); },
             [](EntityOutput &o) {
               o.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
             },
             [&] {
               return new AcDb3dPolyline(AcDb::k3dSimplePoly,
                                         points({band[0], band[1], band[2], band[3]}), true);
             });
       },
       {{2}, {"AcDbLine"}, {{1, nullptr}, {2, "AcDb3dPolyline"}}, {1, 2}, 1.0}},
  };
  for (const PieceCase &c : cases) {
    SCOPED_TRACE(c.name);
    expectOutputContract(routine(c.pieces), c.expected);
  }
}

// The messages of the failures the contract reports for one routine.
std::string contractFailures(const velmora::test::OutputCall &call,
                             const OutputExpectation &expected) {
  // Failures raised inside the block below land here and do not fail the running test. The
  // reporter must go out of scope before they are read, so that normal reporting is back in place.
  testing::TestPartResultArray results;
  {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    expectOutputContract(call, expected);
  }
  std::string messages;
  for (int i = 0; i < results.size(); ++i)
    messages += std::string(results.GetTestPartResult(i).message()) + "\n";
  return messages;
}

TEST(EntityOutput, TheContractCatchesRoutinesThatDisagreeWithThemselves) {
  const AcGePoint3d a(0, 0, 0), b(1, 0, 0);
  struct FaultCase {
    const char *name;
    velmora::test::OutputCall call;
    OutputExpectation expected;
    const char *reported;
  };
  // Each case breaks one rule and names words that must appear in the report. A contract that let
  // the fault through would yield no such message.
  const std::vector<FaultCase> cases = {
      {"explode elsewhere",
       routine([&](EntityOutput &out) {
         // Drawn from a to b but exploded 5 further along y.
         out.piece(
             1,
             [&](AcGiWorldDraw &wd) {
               const AcGePoint3d p[2] = {a, b};
               return wd.geometry().polyline(2, p);
             },
             [&]() -> AcDbEntity * { return new AcDbLine(a + kShift, b + kShift); });
       }),
       {{1}, {"AcDbLine"}, {{1, "AcDbLine"}}, {}, 0.0},
       "explode lies off"},
      {"a picked piece elsewhere",
       routine([&](EntityOutput &out) {
         // Drawing and explode agree here, and the picked entity alone is moved.
         out.pieceCollectAs(
             1,
             [&](AcGiWorldDraw &wd) {
               const AcGePoint3d p[2] = {a, b};
               return wd.geometry().polyline(2, p);
             },
             [&](EntityOutput &o) { o.append(new AcDbLine(a, b)); },
             [&]() -> AcDbEntity * { return new AcDbLine(a + kShift, b + kShift); });
       }),
       {{1}, {"AcDbLine"}, {{1, "AcDbLine"}}, {}, 0.0},
       "picked entity lies off"},
      {"a piece left out of the explode",
       routine([&](EntityOutput &out) {
         out.line(1, a, b);
         // The circle is drawn, yet its entity callback returns null, so an explode would silently
         // lose it.
         out.piece(
             2,
             [&](AcGiWorldDraw &wd) { return wd.geometry().circle(a, 3.0, AcGeVector3d::kZAxis); },
             []() -> AcDbEntity * { return nullptr; });
       }),
       {{1, 2}, {"AcDbLine"}, {{1, "AcDbLine"}, {2, nullptr}}, {}, 0.0},
       "explode leaves out"},
      {"markers out of order",
       routine([&](EntityOutput &out) { out.line(1, a, b); }),
       {{2}, {"AcDbLine"}, {{1, "AcDbLine"}}, {}, 0.0},
       "markers of the drawn pieces"},
      {"a drawn marker the table forgets",
       routine([&](EntityOutput &out) { out.line(1, a, b); }),
       {{1}, {"AcDbLine"}, {}, {}, 0.0},
       "no pick expected for drawn marker 1"},
      {"markers listed while collecting",
       [](AcGiWorldDraw *, AcArray<Adesk::Int64> &markers, AcArray<void *> *, bool,
          Adesk::Int64) -> AcDbEntity * {
         // Appends without regard to the mode, where a routine may list markers for a draw but not
         // while collecting.
         markers.append(9);
         return nullptr;
       },
       {{}, {}, {}, {}, 0.0},
       "markers listed while collecting"},
  };
  for (const FaultCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Searches for a part of the message, so the contract may add details around it.
    EXPECT_NE(contractFailures(c.call, c.expected).find(c.reported), std::string::npos);
  }
}

TEST(EntityOutput, TheModeFollowsPickThenDrawThenList) {
  RecordingDraw rec;
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  struct ModeCase {
    AcGiWorldDraw *draw;
    AcArray<void *> *list;
    bool pick;
    velmora::OutputMode mode;
  };
  // All three can be asked for at once. The rows take the arguments away in turn: pick wins over
  // drawing, drawing over the list, and with none of them nothing is output.
  const ModeCase cases[] = {
      {&rec, &list, true, velmora::OutputMode::Pick},
      {&rec, &list, false, velmora::OutputMode::Draw},
      {nullptr, &list, false, velmora::OutputMode::Collect},
      {nullptr, nullptr, false, velmora::OutputMode::None},
  };
  for (const ModeCase &c : cases) {
    EntityOutput out(c.draw, markers, c.list, c.pick, 0);
    EXPECT_EQ(out.mode(), c.mode);
    EXPECT_EQ(out.drawing(), c.mode == velmora::OutputMode::Draw);
  }
}

TEST(EntityOutput, APickThatAlsoDrawsDrawsEveryPieceAndAnswersTheOneUnderTheId) {
  RecordingDraw rec;
  AcArray<Adesk::Int64> markers;
  // Without the last argument a pick would draw nothing even with a draw at hand. Here both lines
  // are drawn and the answer is the second, the one under id 2.
  EntityOutput out(&rec, markers, nullptr, true, 2, velmora::PickWithDraw::DrawThenPick);
  out.line(1, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  out.line(2, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  EXPECT_EQ(rec.markerSequence(), (std::vector<Adesk::LongPtr>{1, 2}));
  std::unique_ptr<AcDbEntity> picked(out.release());
  ASSERT_NE(picked, nullptr);
  // The end point tells the two lines apart, as both start at the origin.
  EXPECT_TRUE(static_cast<AcDbLine *>(picked.get())->endPoint().isEqualTo(AcGePoint3d(0, 1, 0)));
}

TEST(EntityOutput, UnmarkedPiecesTakeTheMarkerInForceAndAreNeverPicked) {
  RecordingDraw rec;
  // Stands for a marker set by whoever draws around this output. The unmarked circle must not
  // replace it.
  rec.subEntityTraits().setSelectionMarker(42);
  AcArray<Adesk::Int64> markers;
  {
    EntityOutput out(&rec, markers, nullptr, false, 0);
    out.circle(EntityOutput::kUnmarked, AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis);
  }
  EXPECT_EQ(rec.markerSequence(), (std::vector<Adesk::LongPtr>{42}));
  // Asking for the unmarked value itself must not match either, or a pick could return a piece
  // that has no marker of its own.
  EntityOutput pick(nullptr, markers, nullptr, true, EntityOutput::kUnmarked);
  pick.circle(EntityOutput::kUnmarked, AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis);
  EXPECT_FALSE(pick.done());
}

TEST(EntityOutput, TheDrawOrCollectFormSetsNoMarkers) {
  RecordingDraw rec;
  // This constructor takes neither a marker list nor a pick id, so marker 7 is ignored both by the
  // line and by the note.
  EntityOutput out(&rec, nullptr);
  out.line(7, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  out.note(7);
  EXPECT_TRUE(rec.entriesOfKind(DrawEntryKind::SetSelectionMarker).empty());
  AcArray<void *> list;
  EntityOutput collect(nullptr, &list);
  collect.line(7, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(list.length(), 1);
  delete static_cast<AcDbEntity *>(list[0]);
}

TEST(EntityOutput, APresetFillTypeReachesTheHostsDrawInEveryMode) {
  RecordingDraw rec;
  AcArray<Adesk::Int64> markers;
  EntityOutput out(&rec, markers, nullptr, true, 1);
  // The output is in pick mode although it has a draw. The preset reaches that draw all the same,
  // while the plain setter after it has no effect, so the first value remains.
  out.presetFillType(kAcGiFillAlways);
  out.setFillType(kAcGiFillNever); // while drawing only: not now
  EXPECT_EQ(rec.currentTraits().fill, kAcGiFillAlways);
  // Setting traits is all that happened. The pick itself drew nothing.
  EXPECT_TRUE(rec.primitives().empty());
}

TEST(EntityOutput, ACounterAdvancesWhenDrawingOnly) {
  RecordingDraw rec;
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  struct CounterCase {
    AcGiWorldDraw *draw;
    AcArray<void *> *list;
    bool pick;
    int after;
  };
  const CounterCase cases[] = {
      {&rec, nullptr, false, 12}, {nullptr, &list, false, 10}, {nullptr, nullptr, true, 10}};
  // Only the drawing case moves on, from 10 to 12. Collecting and picking leave the counter alone,
  // so they cannot shift the numbering of a later draw.
  for (const CounterCase &c : cases) {
    int counter = 10;
    EntityOutput out(c.draw, markers, c.list, c.pick, 0);
    out.advanceWhenDrawing(counter, 2);
    EXPECT_EQ(counter, c.after);
  }
}

TEST(EntityOutput, TheFirstPieceUnderTheIdIsPickedAndLaterOnesAreNot) {
  AcArray<Adesk::Int64> markers;
  EntityOutput out(nullptr, markers, nullptr, true, 3);
  out.line(3, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  // Once a piece has matched, done() tells a routine that the remaining pieces cannot change the
  // answer.
  EXPECT_TRUE(out.done());
  out.line(3, AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  std::unique_ptr<AcDbEntity> picked(out.release());
  EXPECT_TRUE(static_cast<AcDbLine *>(picked.get())->endPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
  // The first release gave the entity away. A second one returns null, so the entity cannot be
  // freed twice.
  EXPECT_EQ(out.release(), nullptr);
}

TEST(EntityOutput, ShapesOfNoExtentAreNotOutput) {
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  EntityOutput out(nullptr, markers, &list, false, 0);
  // The shapes below have nothing to show: a radius of zero or NaN, an arc through collinear
  // points, a polyline of one point, a polygon of two, and null entities. They are dropped without
  // an entry, so the list never holds a null.
  out.circle(1, AcGePoint3d(0, 0, 0), 0.0, AcGeVector3d::kZAxis);
  out.circle(1, AcGePoint3d(0, 0, 0), std::nan(""), AcGeVector3d::kZAxis);
  out.arc(1, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
  out.polyline(1, points({{0, 0, 0}}));
  out.filledPolygon(1, points({{0, 0, 0}, {1, 0, 0}}));
  out.entity(1, nullptr);
  out.pline(1, nullptr);
  EXPECT_EQ(list.length(), 0);
}

} // namespace
