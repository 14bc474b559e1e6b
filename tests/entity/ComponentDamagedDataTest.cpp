/*
 * Feeds components of each class with broken dimension arrays and odd neighbours, then runs their
 * drawing, grip, snap, explode, intersection and clone calls; getting to the end without a crash
 * is most of what is tested. The fixture fills one database with a plain line, an erased line and
 * a viewport set to hidden plotting, and keeps their ids. The tests build a component and hand it
 * to exercise, which goes through the draw modes and calls the helpers for jigs and hidden plots
 * in each. Few results are checked, so an added call is covered even without an expectation of its
 * own.
 */
#include "support/ModuleFixture.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/AcDbViewport.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/RecordingDraw.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Dimension arrays a damaged or hostile record may hold.
std::vector<std::vector<double>> damagedDimensions() {
  // NaN makes every ordered comparison false, so a range check written as "reject if less than"
  // lets it through. 1e308 is still finite, but the sum of two such values overflows to infinity,
  // so both kinds can spread through later geometry.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {},
      {4.5},
      {-1000, -3000, 5, -1000},   // blocks opened in the wrong places
      {4.5, 4.5, -3000, 1, 2, 3}, // an end-type block never closed
      {1e308, -1e308, 1e308, nan, 1e308, -3000, 1e308, -3000},
      {nan, nan, nan, nan, nan, nan, nan},
  };
}

// The type tells the valves apart; subjects of the other groups carry 0.
struct Subject {
  int group;
  int type;
};

std::vector<Subject> everyClass() {
  std::vector<Subject> subjects;
  for (int group = 1; group <= 22; ++group)
    if (group != velmora::kGroupValves && velmora::isComponentGroup(group))
      subjects.push_back({group, 0});
  // Valves are left out of the group loop because one group number covers many classes. Types 37
  // to 53 give 17 subjects, and with six damaged arrays each that makes 102 valve components.
  for (int type = 37; type <= 53; ++type)
    subjects.push_back({velmora::kGroupValves, type});
  return subjects;
}

class ComponentDamagedData : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
    auto *line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(velmora::appendToModelSpace(&db, line, &notAComponent), Acad::eOk);
    auto *gone = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    EXPECT_EQ(velmora::appendToModelSpace(&db, gone, &erased), Acad::eOk);
    AcDbLine *open = nullptr;
    EXPECT_EQ(acdbOpenObject(open, erased, AcDb::kForWrite), Acad::eOk);
    // The id stays non-null after the erase, so a test for a null id does not catch this
    // neighbour; only the attempt to open it shows that the line is gone.
    open->erase();
    open->close();
    auto *viewport = new AcDbViewport;
    EXPECT_EQ(viewport->setShadePlot(AcDbViewport::kHidden), Acad::eOk);
    EXPECT_EQ(velmora::appendToModelSpace(&db, viewport, &hiddenViewport), Acad::eOk);
  }

  // A hidden-line plot seen along the run, across it and from no direction.
  void plotHidden(Velmora_Plant_Component &component) {
    // The last view is the zero vector, which has no direction and cannot be normalised into one.
    for (const AcGeVector3d &view : {AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, AcGeVector3d()}) {
      AcDbViewport *viewport = nullptr;
      ASSERT_EQ(acdbOpenObject(viewport, hiddenViewport, AcDb::kForWrite), Acad::eOk);
      viewport->setViewDirection(view);
      // The viewport must be closed before the draw, which is given only its id and has to open it
      // to learn the view.
      viewport->close();
      velmora::RecordingDraw recording;
      recording.setPlotGeneration(true);
      recording.setViewportObjectId(hiddenViewport);
      component.viewportDraw(recording.asViewportDraw());
      component.subViewportDrawHidden(recording.asViewportDraw(), AcDbObjectId::kNull);
    }
  }

  // The placement aids and the jig and routing drawings, with every aid on.
  static void exerciseAidsAndJigs(Velmora_Plant_Component &component, int mode) {
    // The aids are switched on before the draw calls below, so that these have something to draw
    // rather than returning early.
    component.setShowCompassColor(true, 1 + mode, 7);
    component.setShowDimColor(true, 2, 3, 7);
    component.UpdateDynamicDimensions(AcGeVector3d(1, 0, 0), 5.0, AcGePoint3d(0, 0, 0),
                                      AcGePoint3d(5, 0, 0), AcGePoint3d(5, 5, 0));
    // Modes 0 to 5 ask for the connection of the same number, and mode 6 asks for connection 100,
    // far beyond any real end.
    component.showLeaderAtConnection(true, mode == 6 ? 100 : mode);
    component.SetDrawRedCircle(true, 1.0);
    component.setJiggingMode(true);
    SegmentPipe segment;
    // Even modes read end 0 and odd modes end 1. The same segment then serves as first pipe,
    // second pipe and both entries of the list, so the jigs also meet duplicate segments with no
    // distance between them.
    component.getPipeSegmentInfor(mode % 2, segment);
    component.setFirstPipeData(segment);
    component.setSecondPipeData(segment);
    component.initMultipleSegmentPipeJigging({segment, segment}, 3.0, segment);
    for (bool dragging : {false, true}) {
      velmora::RecordingDraw recording;
      recording.setDragging(dragging);
      AcGiWorldDraw *draw = recording.asWorldDraw();
      component.worldDraw(draw);
      component.DrawPipeForJigging(draw);
      component.DrawMultipleSegmentPipeForJigging(draw);
      component.DrawPipeElbowForRouting(draw);
      component.DrawUbenBranchProject(draw);
      component.DrawPipeSupportJig(draw);
      component.DrawSegmentPipeForJigging(draw, dragging, segment);
      component.DrawElbowForJigging(draw, dragging);
      component.DrawPipeSupport2016Jigging(draw);
      component.DrawRedCircle(draw);
      component.DrawCompass(draw);
      component.DrawDynamicDimension(draw);
      component.drawLeaderAtConnection(draw);
    }
    // The jig data and aids are taken back here, because the same component goes on to the next
    // draw mode.
    component.clearDataUseByMultipleSegmentPipeJig();
    component.setJiggingMode(false);
    component.showLeaderAtConnection(false, 0);
    component.setShowCompassColor(false, 0, 7);
    component.setShowDimColor(false, 0, 0, 7);
    component.SetDrawRedCircle(false, 0.0);
  }

  // Every drawing and edit of the entity, in every draw mode.
  void exercise(Velmora_Plant_Component &component) {
    // One component passes through all seven modes without a reset, so edits pile up: the turn of
    // 0.3 at the end of each pass adds up to 2.1 radians.
    for (int mode = 0; mode <= 6; ++mode) {
      component.setDrawMode(mode);
      velmora::RecordingDraw recording;
      recording.setDragging(mode % 2 == 1);
      component.worldDraw(recording.asWorldDraw());
      component.viewportDraw(recording.asViewportDraw());

      AcDbVoidPtrArray pieces;
      component.explode(pieces);
      // The exploded pieces belong to the caller and are in no database, so they are deleted here.
      for (int i = 0; i < pieces.length(); ++i)
        delete static_cast<AcDbEntity *>(pieces[i]);

      AcArray<SubEntGsMarker> records;
      component.GetAllSubEntitiesGsMaker(records);
      for (Adesk::GsMarker marker : {0, 1, 2, 20, 100, 5000})
        delete component.subentPtr(AcDbFullSubentPath(AcDb::kEdgeSubentType, marker));

      for (AcDb::OsnapMode snap : {AcDb::kOsModeEnd, AcDb::kOsModeMid, AcDb::kOsModeCen,
                                   AcDb::kOsModeQuad, AcDb::kOsModePerp, AcDb::kOsModeNear}) {
        AcGePoint3dArray points;
        AcDbIntArray ids;
        component.getOsnapPoints(snap, 1, AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0),
                                 AcGeMatrix3d::kIdentity, points, ids);
      }

      AcDbGripDataPtrArray grips;
      component.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
      // The application data comes from the grip itself, so the grips must live until the moves
      // are done; they are deleted only after the component has been told that gripping ended.
      for (AcDbGripData *grip : grips) {
        PipingCompData::hotGripfunc(grip, AcDbObjectId::kNull, 0);
        AcDbVoidPtrArray appData;
        appData.append(grip->appData());
        component.moveGripPointsAt(appData, AcGeVector3d(0.5, 0, 0), 0);
      }
      component.gripStatus(AcDb::kGripsDone);
      for (AcDbGripData *grip : grips)
        delete grip;

      AcGePoint3dArray stretch;
      component.getStretchPoints(stretch);
      AcDbIntArray indices;
      indices.append(0);
      indices.append(7);
      component.moveStretchPointsAt(indices, AcGeVector3d(0, 0.5, 0));

      exerciseAidsAndJigs(component, mode);
      plotHidden(component);

      AcDbLine other(AcGePoint3d(-5, -5, 0), AcGePoint3d(5, 5, 0));
      AcGePoint3dArray crossings;
      component.intersectWith(&other, AcDb::kOnBothOperands, crossings);
      AcDbExtents extents;
      component.GetGeometricExtents(extents, false);
      component.transformBy(AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis));
    }
    component.setDrawMode(velmora::kDrawModeSolid);
    std::unique_ptr<AcDbObject> copy(component.Velmora_Plant_Component_Clone());
    // The clone may be null, as it is for a component without a data object; the cast then gives
    // null and the comparison is skipped.
    if (Velmora_Plant_Component *clone = Velmora_Plant_Component::cast(copy.get())) {
      CStringArray differences;
      clone->Compare(differences, &component);
    }
  }

  AcDbDatabase db;
  AcDbObjectId notAComponent;
  AcDbObjectId erased;
  AcDbObjectId hiddenViewport;
};

TEST_F(ComponentDamagedData, DamagedDimensionsAndStrangeNeighboursDrawWhatTheyCanAndNeverCrash) {
  for (const Subject &subject : everyClass()) {
    for (const std::vector<double> &values : damagedDimensions()) {
      SCOPED_TRACE(testing::Message() << "group " << subject.group << " type " << subject.type
                                      << " with " << values.size() << " values");
      Velmora_Plant_Component component(subject.group, CString(L"damaged"));
      component.setCompType(subject.type);
      ASSERT_TRUE(component.createNewGeoParam(subject.type, false));
      AcArray<double> geoData;
      for (double v : values)
        geoData.append(v);
      // The values go straight to the data object, after createNewGeoParam has made it; without
      // that call there would be nothing to write to.
      component.getComDataForWrite()->setGeoData(geoData, 0);
      component.setNeighborAtConnection(0, erased, 0, 0);
      component.setNeighborAtConnection(1, notAComponent, 1, 0);
      component.setTurnCenterLine(true);
      exercise(component);
    }
  }
  // The neighbours were read, never written.
  AcDbLine *line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, notAComponent, AcDb::kForRead), Acad::eOk);
  // The end is still where SetUp put it. Any grip move, stretch or rotation that had leaked from
  // the component to its neighbour would have shifted it.
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
  line->close();
}

TEST_F(ComponentDamagedData, AComponentWithoutItsDataObjectAnswersNeutrally) {
  // createNewGeoParam is left out on purpose, so each call in exercise meets a component with no
  // data object behind it.
  Velmora_Plant_Component component(velmora::kGroupPipe, CString(L"no data"));
  exercise(component);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(component.explode(pieces), Acad::eNotApplicable);
  AcDbLine other;
  AcGePoint3dArray crossings;
  EXPECT_EQ(component.intersectWith(&other, AcDb::kOnBothOperands, crossings),
            Acad::eNullEntityPointer);
  EXPECT_EQ(component.Velmora_Plant_Component_Clone(), nullptr);
}

} // namespace
