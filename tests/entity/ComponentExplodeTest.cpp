#include "support/ModuleFixture.h"
#include "support/ShapeProbe.h"

#include "data/ComponentKinds.h"
#include "entity/VelmoraPlantComponentPersSubentIdPE.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbLayerTable.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/AcDbAssocEdgePersSubentId.h"

#include <memory>

using velmora::RecordingDraw;
using velmora::testing::ProbeComponent;

namespace {

AcDbObjectId addLayer(AcDbDatabase &db, const wchar_t *name) {
  AcDbLayerTable *layers = nullptr;
  EXPECT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto *layer = new AcDbLayerTableRecord;
  layer->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(layers->add(id, layer), Acad::eOk);
  layer->close();
  layers->close();
  return id;
}

struct Segment {
  AcGePoint3d a, b;
};

std::vector<Segment> drawnSegments(const RecordingDraw &recording) {
  std::vector<Segment> segments;
  for (const velmora::DrawEntry *entry : recording.primitives())
    if (entry->points.size() == 2)
      segments.push_back({entry->points[0], entry->points[1]});
  return segments;
}

class ComponentExplode : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    pipes = addLayer(db, L"Pipes");
  }
  void TearDown() override {
    for (int i = 0; i < exploded.length(); ++i)
      delete static_cast<AcDbEntity *>(exploded[i]);
    ModuleFixture::TearDown();
  }
  AcDbDatabase db;
  AcDbObjectId pipes;
  AcDbVoidPtrArray exploded;
};

TEST_F(ComponentExplode, TwoDimensionalModesExplodeIntoTheLinesTheyDraw) {
  for (int mode : {velmora::kDrawModeSingleLine, velmora::kDrawModeDoubleLine}) {
    SCOPED_TRACE(mode);
    ProbeComponent component(velmora::kGroupPipe, mode);
    component.setLayer(pipes);
    RecordingDraw recording;
    component.worldDraw(recording.asWorldDraw());
    const std::vector<Segment> drawn = drawnSegments(recording);
    for (int i = 0; i < exploded.length(); ++i)
      delete static_cast<AcDbEntity *>(exploded[i]);
    exploded.removeAll();
    ASSERT_EQ(component.explode(exploded), Acad::eOk);
    ASSERT_EQ(static_cast<size_t>(exploded.length()), drawn.size());
    for (int i = 0; i < exploded.length(); ++i) {
      const AcDbLine *line = AcDbLine::cast(static_cast<AcDbEntity *>(exploded[i]));
      ASSERT_NE(line, nullptr);
      EXPECT_TRUE(line->startPoint().isEqualTo(drawn[i].a));
      EXPECT_TRUE(line->endPoint().isEqualTo(drawn[i].b));
      EXPECT_EQ(line->layerId(), pipes);
    }
  }
}

// A single line whose routine puts one piece on the centre layer and one
// on a layer of its own besides the axis it leaves without a layer.
class LayeredPieces : public velmora::testing::ShapeProbeData {
public:
  AcDbObjectId own;
  void drawSingleMode(AcGiWorldDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                      AcArray<void *> *list, double width, bool find, int marker) override {
    ShapeProbeData::drawSingleMode(draw, entity, markers, list, width, find, marker);
    if (list == nullptr)
      return;
    for (const AcDbObjectId &layer : {getCenterLayer(), own}) {
      auto *line = new AcDbLine(from(), from() + side());
      line->setLayer(layer);
      list->append(line);
    }
  }
};

TEST_F(ComponentExplode, PiecesOnTheCentreLayerKeepItAndAllOthersTakeTheComponentsLayer) {
  ProbeComponent component(velmora::kGroupPipe);
  auto *data = new LayeredPieces();
  data->setDirection(AcGeVector3d::kXAxis);
  data->setNormal(AcGeVector3d::kZAxis);
  data->setDrawMode(velmora::kDrawModeSingleLine);
  const AcDbObjectId centre = addLayer(db, L"Centre");
  data->setCenterLayer(centre);
  data->own = addLayer(db, L"Own");
  component.replaceData(data);
  component.setLayer(pipes);
  ASSERT_EQ(component.explode(exploded), Acad::eOk);
  ASSERT_EQ(exploded.length(), 3);
  const AcDbObjectId expected[] = {pipes, centre, pipes};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(static_cast<AcDbEntity *>(exploded[i])->layerId(), expected[i]) << i;
}

TEST_F(ComponentExplode, AttachmentsExplodeInTheColourOfTheirProgramCode) {
  struct ColourCase {
    int code;
    int colour;
  };
  for (const ColourCase &c : {ColourCase{209, 1}, ColourCase{212, 3}, ColourCase{211, 6}}) {
    SCOPED_TRACE(c.code);
    ProbeComponent component(velmora::kGroupAttachments, velmora::kDrawModeSolid);
    component.setColorIndex(6);
    component.probe().setProgramCode(c.code);
    AcDbVoidPtrArray out;
    ASSERT_EQ(component.explode(out), Acad::eOk);
    ASSERT_EQ(out.length(), 2);
    for (int i = 0; i < out.length(); ++i) {
      auto *entity = static_cast<AcDbEntity *>(out[i]);
      EXPECT_EQ(entity->colorIndex(), c.colour);
      delete entity;
    }
  }
}

TEST_F(ComponentExplode, ModesWithoutPiecesAndMissingDataAnswerNotApplicable) {
  for (int mode : {0, 4, 6}) {
    ProbeComponent component(velmora::kGroupPipe, mode);
    EXPECT_EQ(component.explode(exploded), Acad::eNotApplicable) << mode;
  }
  Velmora_Plant_Component empty(velmora::kGroupPipe, CString(L"empty"));
  EXPECT_EQ(empty.explode(exploded), Acad::eNotApplicable);
  EXPECT_EQ(exploded.length(), 0);
}

TEST_F(ComponentExplode, TheSolidModesExplodeTheCentreLineWhenItIsShown) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeSolid);
  component.probe().setTurnCenterLine(true);
  ASSERT_EQ(component.explode(exploded), Acad::eOk);
  ASSERT_EQ(exploded.length(), 1);
  const AcDbLine *line = AcDbLine::cast(static_cast<AcDbEntity *>(exploded[0]));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
}

// ---- picking by marker and sub-entities ----------------------------------------------

struct PickCase {
  int drawMode;
  Adesk::GsMarker marker;
  bool found;
  AcGePoint3d start;
};

TEST_F(ComponentExplode, APathByEachMarkerGivesThePieceDrawnWithIt) {
  const PickCase cases[] = {
      {velmora::kDrawModeSingleLine, 1, true, AcGePoint3d(0, 0, 0)},
      {velmora::kDrawModeDoubleLine, 1, true, AcGePoint3d(0, -1, 0)},
      {velmora::kDrawModeDoubleLine, 2, true, AcGePoint3d(0, 1, 0)},
      {velmora::kDrawModeDoubleLine, 7, false, AcGePoint3d()},
      {velmora::kDrawModeCentreLine, 20, true, AcGePoint3d(0, 0, 0)},
      {velmora::kDrawModeSolid, 20, true, AcGePoint3d(0, 0, 0)},
      {0, 1, false, AcGePoint3d()},
  };
  for (const PickCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.drawMode << " marker " << c.marker);
    ProbeComponent component(velmora::kGroupPipe, c.drawMode);
    std::unique_ptr<AcDbEntity> piece(
        component.subentPtr(AcDbFullSubentPath(AcDb::kEdgeSubentType, c.marker)));
    ASSERT_EQ(piece != nullptr, c.found);
    if (!c.found)
      continue;
    const AcDbLine *line = AcDbLine::cast(piece.get());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->startPoint().isEqualTo(c.start));
  }
}

TEST_F(ComponentExplode, EachPieceGetsItsEdgeAndVertexMarkersFrom5000) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeDoubleLine);
  AcArray<SubEntGsMarker> records;
  ASSERT_EQ(component.GetAllSubEntitiesGsMaker(records), Acad::eOk);
  ASSERT_EQ(records.length(), 2);
  EXPECT_EQ(records[0].edgeMarker, 1);
  EXPECT_EQ(records[0].startVertexMarker, 5000);
  EXPECT_EQ(records[0].endVertexMarker, 5001);
  EXPECT_EQ(records[1].edgeMarker, 2);
  EXPECT_EQ(records[1].startVertexMarker, 5002);
  EXPECT_EQ(records[1].endVertexMarker, 5003);

  ProbeComponent nothing(velmora::kGroupPipe, 0);
  AcArray<SubEntGsMarker> none;
  EXPECT_EQ(nothing.GetAllSubEntitiesGsMaker(none), Acad::eNotImplementedYet);
}

TEST_F(ComponentExplode, TheExtensionNamesEdgesByTheirVerticesAndAnswersVertexPositions) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeSingleLine);
  VelmoraPlantComponentPersSubentIdPE extension(nullptr);
  std::unique_ptr<AcDbAssocPersSubentId> edge(extension.createNewPersSubent(
      &component, nullptr, AcDbCompoundObjectId(), AcDbSubentId(AcDb::kEdgeSubentType, 1)));
  auto *edgeId = dynamic_cast<AcDbAssocEdgePersSubentId *>(edge.get());
  ASSERT_NE(edgeId, nullptr);
  EXPECT_EQ(edgeId->index1(), 5000);
  EXPECT_EQ(edgeId->index2(), 5001);
  std::unique_ptr<AcDbAssocPersSubentId> vertex(extension.createNewPersSubent(
      &component, nullptr, AcDbCompoundObjectId(), AcDbSubentId(AcDb::kVertexSubentType, 5001)));
  auto *vertexId = dynamic_cast<AcDbAssocEdgePersSubentId *>(vertex.get());
  ASSERT_NE(vertexId, nullptr);
  EXPECT_EQ(vertexId->index1(), 5001);
  EXPECT_EQ(vertexId->index2(), 0);

  AcGePoint3d point(7, 7, 7);
  EXPECT_EQ(extension.getVertexSubentityGeometry(
                &component, AcDbSubentId(AcDb::kVertexSubentType, 5001), point),
            Acad::eOk);
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(10, 0, 0)));
  AcGePoint3d untouched(7, 7, 7);
  EXPECT_EQ(extension.getVertexSubentityGeometry(
                &component, AcDbSubentId(AcDb::kVertexSubentType, 0), untouched),
            Acad::eOk);
  EXPECT_TRUE(untouched.isEqualTo(AcGePoint3d(7, 7, 7)));

  AcArray<AcDbSubentId> vertices;
  EXPECT_EQ(extension.getAllSubentities(&component, AcDb::kVertexSubentType, vertices), Acad::eOk);
  ASSERT_EQ(vertices.length(), 2);
  EXPECT_EQ(vertices[1].index(), 5001);
}

TEST_F(ComponentExplode, APathForMarkerZeroIsRefused) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeSingleLine);
  int count = 5;
  AcDbFullSubentPath *paths = nullptr;
  EXPECT_EQ(component.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 0, AcGePoint3d(),
                                               AcGeMatrix3d::kIdentity, count, paths),
            Acad::eInvalidInput);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(paths, nullptr);
  EXPECT_EQ(component.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, 2, AcGePoint3d(),
                                               AcGeMatrix3d::kIdentity, count, paths),
            Acad::eOk);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(paths[0].subentId().index(), 2);
  delete[] paths;
}

} // namespace
