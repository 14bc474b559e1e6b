/*
 * Checks what a RecordingDraw keeps of the drawing calls made on it: primitives in world
 * coordinates, the traits in force at the time, nested draws and the view's settings. A test
 * drives the recorder through its world, viewport or log interface, then reads the entries back by
 * kind, by marker or in order. Transforms and traits carry on from call to call, so the tests pop
 * what they push and make recorders of their own. The small drawables further down exercise
 * nesting, by-block traits and the host's order of calls.
 */
#include "platform/db/AcDbDatabase.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/gi/AcGiDrawable.h"
#include "platform/gi/AcGiTextStyle.h"
#include "platform/gi/AcGiViewport.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using velmora::DrawEntry;
using velmora::DrawEntryKind;
using velmora::RecordingDraw;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Compares with a tolerance because cos(kPi / 2) in doubles is about 6e-17, not zero, so turned
// points are slightly off.
void expectNear(const AcGePoint3d &actual, const AcGePoint3d &expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Quarter turn about Z, then a move to (10, 20, 30): (x, y, z) lands on
// (10 - y, 20 + x, 30 + z).
AcGeMatrix3d placement() {
  // The right-hand factor acts first: (1, 0, 0) turns to (0, 1, 0) and then moves to (10, 21, 30).
  // Swapped, the move itself would be turned too.
  return AcGeMatrix3d::translation(AcGeVector3d(10, 20, 30)) *
         AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
}

// Works out the expected point without a matrix, so that a wrong matrix product cannot cancel out
// on both sides of a comparison.
AcGePoint3d placed(double x, double y, double z) { return AcGePoint3d(10 - y, 20 + x, 30 + z); }

// One drawing call with the entry it must leave. The world points are compared by index, so they
// stand in the order the recorder stores them.
struct PrimitiveCase {
  const char *name;
  DrawEntryKind kind;
  // Runs while placement() is pushed, so the coordinates it passes are model coordinates.
  std::function<void(AcGiWorldGeometry &)> draw;
  std::vector<AcGePoint3d> worldPoints;
};

TEST(RecordingDraw, RecordsPrimitivesInWorldUnderThePushedTransform) {
  // Ordered row by row, as a 2 by 2 mesh takes its vertices, not as a walk round the square. The
  // shell case uses the first three.
  const AcGePoint3d square[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  const AcGePoint3d corner[3] = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}};
  const std::vector<PrimitiveCase> cases = {
      {"polyline", DrawEntryKind::Polyline,
       [&](AcGiWorldGeometry &g) { g.polyline(3, corner); },
       {placed(1, 0, 0), placed(2, 0, 0), placed(2, 1, 0)}},
      {"circle", DrawEntryKind::Circle,
       [](AcGiWorldGeometry &g) { g.circle(AcGePoint3d(1, 0, 0), 2.0, AcGeVector3d::kZAxis); },
       {placed(1, 0, 0)}},
      {"arc through three points", DrawEntryKind::CircularArcThroughPoints,
       [](AcGiWorldGeometry &g) {
         g.circularArc(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
       },
       {placed(1, 0, 0), placed(0, 1, 0), placed(-1, 0, 0)}},
      {"arc by centre and sweep", DrawEntryKind::CircularArc,
       [](AcGiWorldGeometry &g) {
         // From (1, 0, 0), a quarter turn about +Z ends at (0, 1, 0), which gives the end point
         // expected below.
         g.circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                       kPi / 2);
       },
       // centre, start, end
       {placed(0, 0, 0), placed(1, 0, 0), placed(0, 1, 0)}},
      {"mesh", DrawEntryKind::Mesh, [&](AcGiWorldGeometry &g) { g.mesh(2, 2, square); },
       {placed(0, 0, 0), placed(1, 0, 0), placed(0, 1, 0), placed(1, 1, 0)}},
      {"shell", DrawEntryKind::Shell,
       [&](AcGiWorldGeometry &g) {
         // A face is its vertex count followed by that many indices, so one triangle takes four
         // numbers.
         const Adesk::Int32 faces[4] = {3, 0, 1, 2};
         g.shell(3, square, 4, faces);
       },
       {placed(0, 0, 0), placed(1, 0, 0), placed(0, 1, 0)}},
  };
  // Marker and colour run on across the cases, so a case cannot pass with its neighbour's values:
  // the first expects 101 and 2, the sixth 106 and 7.
  Adesk::LongPtr marker = 100;
  Adesk::UInt16 color = 1;
  for (const PrimitiveCase &c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDraw rec;
    AcGiWorldDraw *wd = &rec;
    // Chosen before the marker is raised, so the fill alternates: 100 gives kAcGiFillNever, then
    // 101 gives kAcGiFillAlways.
    AcGiFillType fill = marker % 2 ? kAcGiFillAlways : kAcGiFillNever;
    wd->subEntityTraits().setSelectionMarker(++marker);
    wd->subEntityTraits().setColor(++color);
    wd->subEntityTraits().setFillType(fill);
    wd->geometry().pushModelTransform(placement());
    c.draw(wd->geometry());
    wd->geometry().popModelTransform();

    std::vector<const DrawEntry *> drawn = rec.primitives();
    // Must stop the test on a wrong count, as front() on an empty vector is undefined.
    ASSERT_EQ(drawn.size(), 1u);
    const DrawEntry &e = *drawn.front();
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.traits.marker, marker);
    EXPECT_EQ(e.traits.color, color);
    EXPECT_EQ(e.traits.fill, fill);
    ASSERT_EQ(e.worldPoints.size(), c.worldPoints.size());
    for (size_t i = 0; i < c.worldPoints.size(); ++i)
      expectNear(e.worldPoints[i], c.worldPoints[i]);
    EXPECT_EQ(rec.transformDepth(), 0);
  }
}

TEST(RecordingDraw, CirclesAndArcsKeepTheirWorldShape) {
  RecordingDraw rec;
  AcGiWorldGeometry &g = rec.worldGeometry();
  g.pushModelTransform(placement());
  g.circle(AcGePoint3d(1, 0, 0), 2.0, AcGeVector3d::kZAxis);
  g.circularArc(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
  g.popModelTransform();

  const DrawEntry &circle = *rec.entriesOfKind(DrawEntryKind::Circle).front();
  expectNear(circle.worldCenter, placed(1, 0, 0));
  // A turn and a move keep lengths, so the radius stays 2; the turn is about Z, so the normal
  // stays there too.
  EXPECT_NEAR(circle.worldRadius, 2.0, 1e-12);
  EXPECT_NEAR(circle.worldNormal.z, 1.0, 1e-12);

  const DrawEntry &arc = *rec.entriesOfKind(DrawEntryKind::CircularArcThroughPoints).front();
  // The three points lie on the unit circle round the model origin, half a turn from first to
  // last. The centre is derived from them and lands on (10, 20, 30).
  expectNear(arc.worldCenter, placed(0, 0, 0));
  EXPECT_NEAR(arc.worldRadius, 1.0, 1e-12);
  EXPECT_NEAR(arc.sweepAngle, kPi, 1e-12);
}

TEST(RecordingDraw, AMirrorTurnsTheWorldNormalOfAnArcOver) {
  RecordingDraw rec;
  AcGeMatrix3d mirrorX; // x -> -x
  // A default matrix is the identity, so changing this one entry makes the mirror.
  mirrorX(0, 0) = -1.0;
  rec.worldGeometry().pushModelTransform(mirrorX);
  rec.worldGeometry().circularArc(AcGePoint3d::kOrigin, 1.0, AcGeVector3d::kZAxis,
                                  AcGeVector3d::kXAxis, kPi / 2);
  rec.worldGeometry().popModelTransform();
  const DrawEntry &arc = *rec.primitives().front();
  // From (-1, 0, 0) to (0, 1, 0): clockwise seen from +Z.
  expectNear(arc.worldPoints[1], AcGePoint3d(-1, 0, 0));
  expectNear(arc.worldPoints[2], AcGePoint3d(0, 1, 0));
  // With the normal left at +Z, a quarter turn from (-1, 0, 0) would end at (0, -1, 0) instead of
  // (0, 1, 0).
  EXPECT_NEAR(arc.worldNormal.z, -1.0, 1e-12);
}

TEST(RecordingDraw, PlineKeepsVerticesBulgesAndWidths) {
  AcDbPolyline polyline;
  // After the point come the bulge, the start width and the end width. A bulge is the tangent of a
  // quarter of the arc's angle, so 1.0 is a half circle.
  polyline.addVertexAt(0, AcGePoint2d(0, 0), 1.0, 0.5, 0.25);
  polyline.addVertexAt(1, AcGePoint2d(2, 0));
  RecordingDraw rec;
  rec.worldGeometry().pushModelTransform(placement());
  // Starts at vertex 0 and takes one segment, hence two recorded vertices.
  rec.worldGeometry().pline(polyline, 0, 1);
  rec.worldGeometry().popModelTransform();
  const DrawEntry &e = *rec.primitives().front();
  EXPECT_EQ(e.kind, DrawEntryKind::Pline);
  ASSERT_EQ(e.worldPoints.size(), 2u);
  expectNear(e.worldPoints[0], placed(0, 0, 0));
  expectNear(e.worldPoints[1], placed(2, 0, 0));
  // The pushed transform neither scales nor mirrors, so bulge and widths can be compared exactly.
  EXPECT_EQ(e.bulges[0], 1.0);
  EXPECT_EQ(e.startWidths[0], 0.5);
  EXPECT_EQ(e.endWidths[0], 0.25);
  EXPECT_EQ(e.numSegs, 1u);
}

TEST(RecordingDraw, NormalPushUsesThePlaneOfTheArbitraryAxis) {
  RecordingDraw rec;
  AcGiWorldGeometry &g = rec.worldGeometry();
  // The plane of normal X has its x axis along world Y and y along Z.
  g.pushModelTransform(AcGeVector3d::kXAxis);
  // One along the plane's x axis and two along its y axis: one along world Y, two along world Z.
  const AcGePoint3d point[1] = {{1, 2, 0}};
  g.polyline(1, point);
  g.popModelTransform();
  expectNear(rec.primitives().front()->worldPoints.front(), AcGePoint3d(0, 1, 2));
}

TEST(RecordingDraw, TraitsPersistBetweenPrimitivesAndSettersAreLogged) {
  RecordingDraw rec;
  AcGiWorldDraw *wd = &rec;
  const AcGePoint3d triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  wd->subEntityTraits().setColor(3);
  wd->subEntityTraits().setSelectionMarker(5);
  wd->subEntityTraits().setFillType(kAcGiFillAlways);
  wd->geometry().polygon(3, triangle);
  wd->subEntityTraits().setFillType(kAcGiFillNever);
  wd->geometry().circle(AcGePoint3d::kOrigin, 1.0, AcGeVector3d::kZAxis);
  wd->subEntityTraits().setFillType(kAcGiFillAlways);
  wd->geometry().polyline(3, triangle);

  std::vector<DrawEntryKind> kinds;
  for (const DrawEntry &e : rec.entries())
    kinds.push_back(e.kind);
  // Setters are entries of their own, in call order among the primitives; the three fill changes
  // therefore show three times.
  EXPECT_EQ(kinds, (std::vector<DrawEntryKind>{
                       DrawEntryKind::SetColor, DrawEntryKind::SetSelectionMarker,
                       DrawEntryKind::SetFillType, DrawEntryKind::Polygon,
                       DrawEntryKind::SetFillType, DrawEntryKind::Circle,
                       DrawEntryKind::SetFillType, DrawEntryKind::Polyline}));
  // Setters are left out here, so index 0 is the polygon, 1 the circle and 2 the polyline. The
  // circle still shows kAcGiFillNever although the fill was changed after it: an entry keeps the
  // traits of its own moment.
  std::vector<const DrawEntry *> drawn = rec.primitives();
  EXPECT_EQ(drawn[1]->traits.fill, kAcGiFillNever);
  EXPECT_EQ(drawn[2]->traits.fill, kAcGiFillAlways);
  for (const DrawEntry *e : drawn) {
    EXPECT_EQ(e->traits.color, 3);
    EXPECT_EQ(e->traits.marker, 5);
  }
  // One marker per primitive, not per setter call: 5 was set once and is listed three times.
  EXPECT_EQ(rec.markerSequence(), (std::vector<Adesk::LongPtr>{5, 5, 5}));
  EXPECT_EQ(rec.primitivesWithMarker(5).size(), 3u);
  EXPECT_TRUE(rec.primitivesWithMarker(6).empty());
}

// A drawable that sets its own colour and layer and draws one line; it may
// leave a transform pushed, as a careless drawable would.
class LineDrawable : public AcGiDrawable {
public:
  // A colour index; 0 means by block, the colour of whatever the drawable is drawn in.
  Adesk::UInt16 color = 1;
  bool leaveTransformPushed = false;
  // Returned by subWorldDraw; false makes the host ask for the viewport draw as well.
  bool completeInWorldDraw = true;
  bool drewViewport = false;

protected:
  // Writes over the traits in force, so a nested draw has to put the caller's back afterwards.
  // Marker 77 differs from the 9 set by the nesting test, which makes a leak visible.
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) override {
    traits->setColor(color);
    traits->setSelectionMarker(77);
    return kDrawableIsAnEntity;
  }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *wd) override {
    if (leaveTransformPushed)
      wd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)));
    const AcGePoint3d line[2] = {{0, 0, 0}, {1, 0, 0}};
    wd->geometry().polyline(2, line);
    return completeInWorldDraw;
  }
  void subViewportDraw(AcGiViewportDraw *vd) override {
    drewViewport = true;
    // A circle where the world draw gives a polyline, so the kind of an entry tells which of the
    // two calls made it.
    vd->geometry().circle(AcGePoint3d::kOrigin, 1.0, AcGeVector3d::kZAxis);
  }
};

TEST(RecordingDraw, NestedDrawRestoresTheTraitsAndTransforms) {
  RecordingDraw rec;
  AcGiWorldDraw *wd = &rec;
  wd->subEntityTraits().setColor(5);
  wd->subEntityTraits().setSelectionMarker(9);
  LineDrawable own;
  LineDrawable byBlock;
  byBlock.color = 0;
  byBlock.leaveTransformPushed = true;
  wd->geometry().draw(&own);
  wd->geometry().draw(&byBlock);
  // Drawn after both nested draws, outside them, to show what they left behind: colour 5, marker 9
  // and z at 0 are expected. A leaked push would lift it to z = 5.
  const AcGePoint3d after[2] = {{0, 0, 0}, {0, 1, 0}};
  wd->geometry().polyline(2, after);

  std::vector<const DrawEntry *> lines = rec.entriesOfKind(DrawEntryKind::Polyline);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->traits.color, 1);
  EXPECT_EQ(lines[0]->depth, 1);
  EXPECT_EQ(lines[0]->traits.marker, 77);
  EXPECT_EQ(lines[1]->traits.color, 5) << "by block takes the colour it is drawn in";
  EXPECT_EQ(lines[2]->traits.color, 5);
  EXPECT_EQ(lines[2]->traits.marker, 9);
  EXPECT_EQ(lines[2]->depth, 0);
  EXPECT_EQ(lines[2]->worldPoints[1].z, 0.0) << "the nested push must not outlive its draw";
  EXPECT_EQ(rec.currentTraits().color, 5);

  std::vector<const DrawEntry *> begins = rec.entriesOfKind(DrawEntryKind::DrawBegin);
  ASSERT_EQ(begins.size(), 2u);
  // Searches for the name within the recorded one, as the class sits in an unnamed namespace and
  // its full name may carry more.
  EXPECT_NE(begins[0]->className.find("LineDrawable"), std::string::npos);
  EXPECT_EQ(rec.entriesOfKind(DrawEntryKind::DrawEnd).size(), 2u);
}

// Replaces the base's attributes without calling them, so neither the color field nor marker 77
// plays a part here.
class ByBlockLine : public LineDrawable {
public:
  AcDbObjectId lineType;

protected:
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) override {
    traits->setColor(0);
    traits->setLineType(lineType);
    return kDrawableIsAnEntity;
  }
};

TEST(RecordingDraw, NestedPartsByBlockTakeTheColourAndLinetypeTheyAreDrawnIn) {
  AcDbDatabase database;
  RecordingDraw rec;
  // byBlockLinetype() is an id of this database, so the recorder is given the same one to judge
  // linetypes by.
  rec.setDatabase(&database);
  // An id made from a bare number is enough, since the test compares ids and does not open the
  // linetype.
  AcDbObjectId outerLineType = AcDbObjectId().setFromOldId(0x20);
  rec.traits().setColor(4);
  rec.traits().setLineType(outerLineType);
  ByBlockLine part;
  part.lineType = database.byBlockLinetype();
  rec.worldGeometry().draw(&part);
  const DrawEntry &line = *rec.primitives().front();
  EXPECT_EQ(line.traits.color, 4);
  EXPECT_EQ(line.traits.lineType, outerLineType);
}

// A drawable that holds itself, as a block inserted into its own
// definition in a damaged drawing.
class SelfHolding : public LineDrawable {
protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *wd) override {
    LineDrawable::subWorldDraw(wd);
    // Asks for this same drawable while it is still being drawn; without a guard in the recorder
    // the two calls would recurse without end.
    wd->geometry().draw(this);
    return Adesk::kTrue;
  }
};

TEST(RecordingDraw, ADrawableHoldingItselfIsDrawnOnce) {
  RecordingDraw rec;
  SelfHolding cyclic;
  EXPECT_TRUE(rec.drawAsHost(&cyclic));
  // One line and one DrawBegin: the inner request leaves no entries at all, not even an empty
  // begin and end.
  EXPECT_EQ(rec.primitives().size(), 1u);
  EXPECT_EQ(rec.entriesOfKind(DrawEntryKind::DrawBegin).size(), 1u);
  // Once done, it may be drawn again.
  rec.worldGeometry().draw(&cyclic);
  EXPECT_EQ(rec.primitives().size(), 2u);
}

TEST(RecordingDraw, HostDrawAsksForTheViewportDrawOnlyWhenTheWorldDrawIsIncomplete) {
  for (bool complete : {true, false}) {
    SCOPED_TRACE(complete);
    RecordingDraw rec;
    LineDrawable drawable;
    drawable.completeInWorldDraw = complete;
    // The host's result is the one subWorldDraw returned, so true means that no viewport draw was
    // needed.
    EXPECT_EQ(rec.drawAsHost(&drawable), complete);
    EXPECT_EQ(drawable.drewViewport, !complete);
    EXPECT_EQ(rec.entriesOfKind(DrawEntryKind::Circle).size(), complete ? 0u : 1u);
    // The viewport draw's circle falls inside the same begin and end as the world draw, not in a
    // pair of its own.
    EXPECT_EQ(rec.entries().front().kind, DrawEntryKind::DrawBegin);
    EXPECT_EQ(rec.entries().back().kind, DrawEntryKind::DrawEnd);
    // 256 is the by-layer colour; the drawable itself had set 1.
    EXPECT_EQ(rec.currentTraits().color, 256) << "the host's draw leaves no traits behind";
  }
}

TEST(RecordingDraw, ContextAndViewportAreSettable) {
  RecordingDraw rec;
  int dummyDatabase = 0;
  AcDbDatabase *database = reinterpret_cast<AcDbDatabase *>(&dummyDatabase);
  AcDbObjectId hidden = AcDbObjectId().setFromOldId(0x40);
  rec.setDragging(true);
  rec.setPlotGeneration(true);
  rec.setRegenType(kAcGiForExplode);
  rec.setDatabase(database);
  rec.setDeviation(0.25);
  rec.setViewportId(3);
  rec.setViewDirection(AcGeVector3d(1, -1, 1));
  rec.setViewDirection(AcGeVector3d(0, 0, 0)); // ignored
  // Captures the id by value, so the stored callback does not depend on the local variable.
  rec.setLayerVisibility([hidden](const AcDbObjectId &id) { return id != hidden; });
  rec.setShadePlot(AcGiViewport::kHidden);
  rec.setVisualStyle(AcGiVisualStyle::k3DWireframe);

  AcGiWorldDraw *wd = &rec;
  AcGiViewportDraw *vd = &rec;
  EXPECT_TRUE(wd->isDragging());
  EXPECT_TRUE(wd->context()->isPlotGeneration());
  EXPECT_EQ(wd->context()->database(), database);
  EXPECT_EQ(vd->regenType(), kAcGiForExplode);
  EXPECT_EQ(wd->deviation(kAcGiMaxDevForCircle, AcGePoint3d::kOrigin), 0.25);
  EXPECT_EQ(vd->viewport().viewportId(), 3u);
  EXPECT_TRUE(vd->isValidId(3));
  AcGePoint3d camera, target;
  vd->viewport().getCameraLocation(camera);
  vd->viewport().getCameraTarget(target);
  // Only the direction is compared, as the distance between camera and target is not fixed. It is
  // still (1, -1, 1), so the zero vector given later has not replaced it.
  AcGeVector3d toViewer = camera - target;
  EXPECT_TRUE(toViewer.isCodirectionalTo(AcGeVector3d(1, -1, 1)));
  // The view direction is row 2 of the world-to-eye transform.
  AcGeMatrix3d worldToEye;
  vd->viewport().getWorldToEyeTransform(worldToEye);
  AcGeVector3d row2(worldToEye(2, 0), worldToEye(2, 1), worldToEye(2, 2));
  EXPECT_TRUE(row2.isCodirectionalTo(AcGeVector3d(1, -1, 1)));
  EXPECT_FALSE(vd->viewport().layerVisible(hidden));
  // A null id differs from the hidden one, so the callback calls it visible.
  EXPECT_TRUE(vd->viewport().layerVisible(AcDbObjectId()));
  EXPECT_EQ(vd->viewport().shadePlotType(), AcGiViewport::kHidden);
  EXPECT_EQ(rec.visualStyle(), AcGiVisualStyle::k3DWireframe);
}

TEST(RecordingDraw, TheModelToEyeTransformTakesInTheModelTransformInForce) {
  RecordingDraw rec;
  rec.setViewDirection(AcGeVector3d(1, -1, 1));
  AcGiViewportDraw *vd = &rec;
  AcGeMatrix3d worldToEye, modelToEye, eyeToModel;
  vd->viewport().getWorldToEyeTransform(worldToEye);
  vd->viewport().getModelToEyeTransform(modelToEye);
  // With nothing pushed, model and world coordinates are the same.
  EXPECT_TRUE(modelToEye.isEqualTo(worldToEye));
  // This local hides the function placed() for the rest of the test. Turn and move are combined so
  // that a wrong order of factors would show.
  const AcGeMatrix3d placed = AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0)) *
                              AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis);
  rec.viewportGeometry().pushModelTransform(placed);
  vd->viewport().getModelToEyeTransform(modelToEye);
  vd->viewport().getEyeToModelTransform(eyeToModel);
  const AcGePoint3d p(1, 2, 3);
  // The model transform acts first and the view after it: model to world, then world to eye.
  EXPECT_TRUE((modelToEye * p).isEqualTo(worldToEye * (placed * p)));
  EXPECT_TRUE((eyeToModel * (modelToEye * p)).isEqualTo(p));
  rec.viewportGeometry().popModelTransform();
  // The matrix fetched earlier is a copy and does not follow the pop, so it is asked for again.
  vd->viewport().getModelToEyeTransform(modelToEye);
  EXPECT_TRUE(modelToEye.isEqualTo(worldToEye));
}

TEST(RecordingDraw, EntitiesLogWhatTheyAreInWorldTerms) {
  RecordingDraw rec;
  AcGiWorldDraw *wd = &rec;
  // Reaches the log from a plain world draw, as a drawable would; a null result must stop the test
  // before the calls below use it.
  velmora::EntityDrawLog *log = velmora::entityDrawLog(wd);
  ASSERT_NE(log, nullptr);
  wd->geometry().pushModelTransform(placement());
  log->logEllipse(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5, 0.0,
                  kPi);
  log->logBody(8.0, AcGePoint3d(-1, -1, -1), AcGePoint3d(1, 1, 1));
  wd->geometry().popModelTransform();

  const DrawEntry &ellipse = *rec.entriesOfKind(DrawEntryKind::Ellipse).front();
  expectNear(ellipse.worldCenter, placed(1, 0, 0));
  // The axis is a vector, so it is turned but not moved: (2, 0, 0) becomes (0, 2, 0).
  EXPECT_NEAR(ellipse.worldMajorAxis.x, 0.0, 1e-12);
  EXPECT_NEAR(ellipse.worldMajorAxis.y, 2.0, 1e-12);
  EXPECT_EQ(ellipse.radiusRatio, 0.5);
  const DrawEntry &body = *rec.entriesOfKind(DrawEntryKind::Body).front();
  EXPECT_EQ(body.volume, 8.0);
  // The corners cannot just be transformed: (-1, -1, -1) lands on (11, 19, 29) and (1, 1, 1) on
  // (9, 21, 31). Minimum and maximum are found again for each coordinate.
  expectNear(body.worldExtentsMin, AcGePoint3d(9, 19, 29));
  expectNear(body.worldExtentsMax, AcGePoint3d(11, 21, 31));
  EXPECT_TRUE(rec.primitives().empty()) << "entity entries are no primitives";
}

TEST(RecordingDraw, StyledTextIsMeasuredByTheStyle) {
  RecordingDraw rec;
  AcGiTextStyle style;
  style.setTextSize(2.0);
  // Eleven characters in all: four of PIPE, the NUL and six after it. That full length is passed
  // below.
  const ACHAR message[] = L"PIPE\0hidden";
  rec.worldGeometry().text(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                           message, 11, Adesk::kFalse, style);
  const DrawEntry &text = *rec.primitives().front();
  EXPECT_EQ(text.text, L"PIPE") << "the text ends at its NUL within the length";
  // The width is 0.6 of the text size for a character: 4.8 for the four of PIPE. Counting all
  // eleven would give 13.2.
  EXPECT_DOUBLE_EQ(text.width, 0.6 * 2.0 * 4);
  EXPECT_EQ(text.height, 2.0);
}

} // namespace
