/*
 * Checks what sanitary fittings and user shapes draw, which markers they give to the parts and
 * what can be picked by those markers. A drawing method is wrapped as an OutputCall, and
 * expectOutputContract runs it against an OutputExpectation; where the exact place matters, a test
 * picks a single entity and measures its extents. The same method serves drawing and picking, told
 * apart by its pick flag, so markers and entities must stay in step between the two modes.
 */
#include "SanitarySamples.h"
#include "support/OutputContract.h"

#include "components/sanitary/UserShapeComponent.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;

// Gives centerLine3D the shape of an OutputCall by returning the picked entity instead of filling
// a reference. The component is captured by reference and has to outlive the returned call. The
// entity stays null when nothing matches the marker, and otherwise belongs to the caller.
OutputCall centreLinesOf(PipingCompData &data) {
  return [&data](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                 bool pick, Adesk::Int64 id) -> AcDbEntity * {
    AcDbEntity *picked = nullptr;
    data.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id));
    return picked;
  };
}

TEST(SanitaryCentreLines, AnAssemblyHasItsStemAndAPortLineEach) {
  SanitaryComponent c;
  makeAssembly(c, [](AssemblyShape &s) {
    s.body1 = 3;
    s.body2 = 5;
  });
  OutputExpectation expected;
  // stem; body 1 left and right; body 2 left and axial
  expected.drawnMarkers = {20, 21, 31, 31, 41};
  expected.collected = {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine"};
  expected.picks = {{20, "AcDbLine"}, {21, "AcDbLine"}, {31, "AcDbLine"}, {41, "AcDbLine"}};
  expected.listed = {20};
  const OutputRun run = expectOutputContract(centreLinesOf(c), expected);
  // The stem reaches the axial face of the last body.
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  c.centerLine3D(nullptr, picked, markers, nullptr, true, 20);
  // Takes over the picked entity, which leaves the raw pointer free for the next pick.
  std::unique_ptr<AcDbEntity> stem(picked);
  ASSERT_NE(stem, nullptr);
  AcDbExtents box;
  stem->getGeomExtents(box);
  EXPECT_NEAR(box.maxPoint().x, 410.0, 1e-9);
  // Picking 31 finds body 1's right port line, the first under that marker.
  c.centerLine3D(nullptr, picked, markers, nullptr, true, 31);
  std::unique_ptr<AcDbEntity> port(picked);
  ASSERT_NE(port, nullptr);
  port->getGeomExtents(box);
  // The y of -70 tells the two lines under marker 31 apart: the right port of body 1 reaches down
  // to it, while the left port of body 2 goes to +70.
  EXPECT_NEAR(box.minPoint().y, -70.0, 1e-9);
}

TEST(SanitaryCentreLines, AUBendHasItsSquaredBendBranchAndStraights) {
  SanitaryComponent u;
  makeUBend(u, {});
  OutputExpectation expected;
  expected.drawnMarkers = {20, 21, 22, 23};
  // More lines are collected than markers drawn, because polylines are collected as separate
  // lines. The lines under 22 and 23 give one each, which leaves five segments for the two
  // polylines under 20 and 21.
  expected.collected = std::vector<std::string>(7, "AcDbLine");
  expected.picks = {{20, "AcDb3dPolyline"},
                    {21, "AcDb3dPolyline"},
                    {22, "AcDbLine"},
                    {23, "AcDbLine"},
                    {24, nullptr}};
  expected.listed = {20, 21, 22, 23};
  expectOutputContract(centreLinesOf(u), expected);
}

// What a drawing call draws, in draw mode.
std::unique_ptr<RecordingDraw> drawn(const OutputCall &call, AcArray<Adesk::Int64> &markers) {
  auto draw = std::make_unique<RecordingDraw>();
  // Pick is off and no list is passed, so the call may only draw and fill the markers. Holding the
  // result in a unique_ptr frees an entity even if one is wrongly returned and the check below
  // fails.
  std::unique_ptr<AcDbEntity> none(call(draw->asWorldDraw(), markers, nullptr, false, 0));
  EXPECT_EQ(none, nullptr);
  return draw;
}

TEST(SanitaryPictures, AnAssemblyAndAHiddenUBendShowTheirCentreLinesOnly) {
  SanitaryComponent assembly, hidden;
  makeAssembly(assembly, [](AssemblyShape &s) { s.body1 = 3; });
  // With prj 2 a tilt of 0.3 makes showsUBend answer false, and that is what hides this bend.
  makeUBend(hidden, [](UBendShape &s) {
    s.prj = 2;
    s.tilt = 0.3;
  });
  for (SanitaryComponent *c : {&assembly, &hidden}) {
    AcArray<Adesk::Int64> lineMarkers;
    // The centre lines are recorded once as the reference. Each of the six combinations of line
    // mode and view must then match them in marker sequence, marker list and number of primitives.
    const auto lines = drawn(centreLinesOf(*c), lineMarkers);
    for (bool doubleLine : {false, true})
      for (int view : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << (doubleLine ? "double" : "single") << " view " << view);
        // The view is set on the component and also passed to the drawing call, so the two have to
        // be kept equal.
        c->setViewMode(view);
        const OutputCall call = drawingCallOf(*c, doubleLine, view, 2.0);
        AcArray<Adesk::Int64> markers;
        const auto picture = drawn(call, markers);
        EXPECT_EQ(picture->markerSequence(), lines->markerSequence());
        EXPECT_EQ(detail::toVector(markers), detail::toVector(lineMarkers));
        EXPECT_EQ(picture->primitives().size(), lines->primitives().size());
        // Nothing is picked through the picture.
        for (Adesk::Int64 id : {0, 20, 21, 22}) {
          AcArray<Adesk::Int64> none;
          std::unique_ptr<AcDbEntity> picked(call(nullptr, none, nullptr, true, id));
          EXPECT_EQ(picked, nullptr);
        }
      }
  }
}

// T has to be named at the call, since it cannot be deduced from nested braces such as {{0, 0, 0},
// {10, 0, 0}}.
template <class T> AcArray<T> arrayOf(std::initializer_list<T> values) {
  AcArray<T> array;
  for (const T &v : values)
    array.append(v);
  return array;
}

// A revolved shape from the origin to (10, 0, 0) whose profile is a stepped
// half section above the axis.
void makeRevolved(UserShapeComponent &s) {
  place(s);
  s.setListConnectionPoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {10, 0, 0}}));
  s.setListConnectionVector(arrayOf<AcGeVector3d>({{-1, 0, 0}, {1, 0, 0}}));
  // Four points make three segments, starting and ending on the axis. The segment counts expected
  // further down depend on this.
  s.setListProfilePoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {0, 3, 0}, {10, 3, 0}, {10, 0, 0}}));
}

TEST(UserShapeDrawing, TheSingleLineIsABandFromStartToEnd) {
  UserShapeComponent s;
  makeRevolved(s);
  OutputExpectation expected;
  expected.drawnMarkers = {1};
  expected.collected = {"AcDbLine"};
  expected.picks = {{1, "AcDbLine"}};
  // Half of the 2.0 passed to the drawing call, since a band reaches half its width to either side
  // of its line.
  expected.widthAllowance = 1.0;
  expectOutputContract(drawingCallOf(s, false, 0, 2.0), expected);
}

TEST(UserShapeDrawing, TheDoubleLineIsTheProfileItsMirrorAndTheCentreLine) {
  UserShapeComponent s;
  makeRevolved(s);
  s.setTurnCenterLine(true);
  OutputExpectation expected;
  expected.drawnMarkers = {1, 2, 50};
  // Three profile segments, three for the mirror image and one centre line make seven.
  expected.collected = std::vector<std::string>(7, "AcDbLine");
  expected.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {50, "AcDbLine"}};
  expected.listed = {1, 2, 50, 50, 50};
  const OutputRun run = expectOutputContract(drawingCallOf(s, true, 1, 0.0), expected);
  // The mirror image lies below the axis.
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  s.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 2);
  std::unique_ptr<AcDbEntity> mirror(picked);
  ASSERT_NE(mirror, nullptr);
  AcDbExtents box;
  mirror->getGeomExtents(box);
  EXPECT_NEAR(box.minPoint().y, -3.0, 1e-9);
  // Without the flag the centre line is not drawn, but still picked.
  s.setTurnCenterLine(false);
  std::unique_ptr<AcDbEntity> centre;
  s.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 50);
  centre.reset(picked);
  ASSERT_NE(centre, nullptr);
  AcArray<Adesk::Int64> drawnMarkers;
  const auto picture = drawn(drawingCallOf(s, true, 0, 0.0), drawnMarkers);
  EXPECT_EQ(picture->markerSequence(), (std::vector<Adesk::LongPtr>{1, 2}));
  EXPECT_EQ(detail::toVector(drawnMarkers), (std::vector<Adesk::Int64>{1, 2, 50}));
}

TEST(UserShapeDrawing, AProfileAlongTheAxisMirrorsOntoItself) {
  UserShapeComponent s;
  makeRevolved(s);
  // The first edge now lies on the axis instead of rising from it, so that edge alone cannot tell
  // which side the profile is on. The points at y 3 must still be mirrored to y -3.
  s.setListProfilePoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {10, 0, 0}, {10, 3, 0}, {0, 3, 0}}));
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  s.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 2);
  std::unique_ptr<AcDbEntity> mirror(picked);
  ASSERT_NE(mirror, nullptr);
  AcDbExtents box;
  mirror->getGeomExtents(box);
  EXPECT_NEAR(box.minPoint().y, -3.0, 1e-9);
}

TEST(UserShapeDrawing, TheCentreLineAndABlockShapeThatDrawsNothing) {
  UserShapeComponent s;
  makeRevolved(s);
  OutputExpectation expected;
  expected.drawnMarkers = {20};
  expected.collected = {"AcDbLine"};
  expected.picks = {{20, "AcDbLine"}};
  expected.listed = {20};
  expectOutputContract(centreLinesOf(s), expected);
  // Connection points and profile are still set, so the type by itself silences both the centre
  // line and the picture. The marker array goes through the pick and the drawing and must still be
  // empty at the end.
  s.setUserShapeType(2);
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  EXPECT_FALSE(s.centerLine3D(nullptr, picked, markers, nullptr, true, 20));
  const auto none = drawn(drawingCallOf(s, true, 0, 0.0), markers);
  EXPECT_TRUE(none->primitives().empty());
  EXPECT_EQ(markers.length(), 0);
}

} // namespace
