/*
 * Exercises the query functions that outside callers use to ask a drawing about its plant
 * components. A query names its component by object id, by handle text or by an entity pointer
 * that is already open, and the tests cover these three routes in turn. Components are built in
 * memory by the helpers, moved into the fixture's drawing where an id or handle is needed, and
 * then queried. Out parameters are often loaded with odd values beforehand, so a test can tell an
 * answer that was written from one that was left alone.
 */
#include "OletHeaders.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "entity/QueryExports.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyShape.h"
#include "supports/PipeSupportComponent.h"
#include "toolkit/OpenedObject.h"

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

using velmora::OpenedObject;
using velmora::test::volumeOf;
using namespace velmora::testing;

// The handle queries receive text and no database, so the fixture makes its own drawing the
// working one for the length of each test.
class QueryExports : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The drawing is a member, so it already exists when this runs; the base set-up comes first.
    acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
  }
  void TearDown() override {
    // The working database is a global pointer, while the drawing lives until the fixture is
    // destroyed after this call. Clearing it here keeps the pointer from outliving the drawing.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ModuleFixture::TearDown();
  }

  // A failed append is recorded but does not stop the test, because the helper has to return a
  // value; the id is then handed back as it stands.
  AcDbObjectId addEntity(AcDbEntity *entity) {
    AcDbObjectId id;
    EXPECT_EQ(velmora::appendToModelSpace(&drawing.db, entity, &id), Acad::eOk);
    return id;
  }
  // A failed assertion leaves this helper, not the calling test. The caller's id keeps its value
  // and is not null afterwards, which makes it a case of its own beside the null id.
  void erase(const AcDbObjectId &id) {
    OpenedObject<AcDbEntity> entity(id, AcDb::kForWrite);
    ASSERT_TRUE(entity);
    entity->erase();
  }
  static std::wstring handleOf(const AcDbObjectId &id) {
    // A handle has 64 bits, at most 16 hexadecimal digits, so 32 characters hold it with its
    // terminator.
    ACHAR text[32] = L"";
    id.handle().getIntoAsciiBuffer(text, 32);
    return text;
  }

  AttachedDrawing drawing;
};

// Builds a pipe support from a list of parts, which may be empty. Main size and project name go to
// the component, parts and assembly name to its data object, and the handle query later gathers
// them from both.
std::unique_ptr<Velmora_Plant_Component> supportWith(const std::vector<SupportItemData> &parts) {
  auto support = makeComponent(22, 0, 203, {6.5, 1.0});
  support->setMainSize(4.0);
  support->setProjectName(L"North unit");
  // The cast is unchecked: it holds only while the arguments given to makeComponent yield pipe
  // support data.
  auto *data = static_cast<PipeSupportComponent *>(support->getComDataForWrite());
  data->setSupportPartsData(parts);
  data->setAssemblyName(L"Shoe assembly");
  return support;
}

// The values differ from one another, so a query that reads the wrong slot fails. Index 0 (4.0)
// comes back as the size, 2 (8.0) as the length, 3 (7.5) is the width and 4 (12.5) the weight.
SupportItemData plate() {
  SupportItemData part;
  part.partType = kPlate;
  for (double v : {4.0, 0.5, 8.0, 7.5, 12.5})
    part.values.append(v);
  part.longDescription = L"Base plate 200 x 200";
  part.shortDescription = L"Plate";
  part.tagDescription = L"PL-1";
  part.partNumber = L"P-0042";
  part.tableName = L"PLATES";
  // Comes back from the handle query as values[6].
  part.spareInts[2] = 42;
  return part;
}

// ---- ids that name no component --------------------------------------------------

TEST_F(QueryExports, IdsThatNameNoComponentAnswerTheNeutralValues) {
  // Four ways to name no component: a null id, a live entity of another class, an erased component
  // and a null pointer to an id.
  const AcDbObjectId line = addEntity(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId erased = drawing.addFootprint(1.0);
  erase(erased);
  AcDbObjectId null;
  // The queries take a pointer to a non-const id, hence the casts; the one on nullptr gives the
  // list a single element type.
  for (AcDbObjectId *id :
       {&null, const_cast<AcDbObjectId *>(&line), const_cast<AcDbObjectId *>(&erased),
        static_cast<AcDbObjectId *>(nullptr)}) {
    const AcDbExtents extents = Get_Geometry_Extend(id);
    EXPECT_EQ(extents.minPoint(), AcGePoint3d::kOrigin);
    EXPECT_EQ(extents.maxPoint(), AcGePoint3d::kOrigin);
    EXPECT_TRUE(Get_Neighbour_And_Attach(id).isEmpty());
    // On failure the weight keeps the caller's -1, whereas get_topworks_weight returns 0. The
    // return value 0 is what tells the caller that no component was opened.
    double weight = -1.0;
    EXPECT_EQ(getPipeSupportCGInfor(id, &weight), 0);
    EXPECT_EQ(weight, -1.0);
    EXPECT_EQ(get_topworks_centroid(id), AcGePoint3d::kOrigin);
    EXPECT_EQ(get_topworks_weight(id), 0.0);
    EXPECT_FALSE(isCustomPipeSupport(id));
    EXPECT_FALSE(isPipeSupportPart(id));
    EXPECT_TRUE(readPipeSupportPartDesc(id).IsEmpty());
    EXPECT_EQ(readPipeSupportPartLength(id), 0.0);
    EXPECT_EQ(readPipeSupportPartSize(id), 0.0);
    EXPECT_EQ(readPipeSupportPartWeight(id), 0.0);
  }
  double x[2] = {-1, -1}, y[2] = {-1, -1}, z[2] = {-1, -1};
  // The first two handles are real but lead to a line and an erased component. FFFFFF is
  // well-formed hexadecimal that no object here carries, and the last two are not handles at all.
  for (const std::wstring &handle : {handleOf(line), handleOf(erased), std::wstring(L"FFFFFF"),
                                     std::wstring(L"not a handle"), std::wstring()})
    EXPECT_FALSE(GetGeometryExtend(handle.c_str(), x, y, z));
  EXPECT_FALSE(GetGeometryExtend(nullptr, x, y, z));
  EXPECT_EQ(x[0], -1.0);
}

// The pointer queries need a component that is open at the time of the call. Null, another class
// and a closed component all get the same answer.
TEST_F(QueryExports, EntityPointersThatAreNoOpenComponentAnswerTheNeutralValues) {
  AcDbLine line;
  const AcDbObjectId closed = drawing.add(makeRun(10.0, 1.0));
  // A component of the drawing the caller has closed again.
  Velmora_Plant_Component *notOpen = nullptr;
  // Opened and closed only to obtain a pointer that is not null yet refers to a component that is
  // no longer open.
  ASSERT_EQ(acdbOpenObject(notOpen, closed, AcDb::kForRead), Acad::eOk);
  notOpen->close();
  for (AcDbEntity *entity : {static_cast<AcDbEntity *>(nullptr), static_cast<AcDbEntity *>(&line),
                             static_cast<AcDbEntity *>(notOpen)}) {
    // All three outputs start with values that differ from the neutral ones. The checks below thus
    // prove that a refused call overwrites them with a null id, the identity and -10, unlike the
    // weight query above, which leaves its output alone.
    AcDbObjectId block = closed;
    AcGeMatrix3d transform = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
    int mode = 7;
    EXPECT_FALSE(get_showing_block_table_record(entity, &block, &transform, &mode));
    EXPECT_TRUE(block.isNull());
    EXPECT_EQ(transform, AcGeMatrix3d::kIdentity);
    EXPECT_EQ(mode, -10);
    EXPECT_EQ(get_graphic_overlay(entity), nullptr);
    EXPECT_TRUE(get_insulation_layer(entity).isNull());
    EXPECT_EQ(get_insulation_solid(entity), nullptr);
    EXPECT_TRUE(get_topworks_layer(entity).isNull());
    EXPECT_EQ(get_topworks_solid(entity), nullptr);
    EXPECT_FALSE(world_draw_insulation_solid(entity, nullptr));
    EXPECT_FALSE(world_draw_main_solid(entity, nullptr));
    EXPECT_FALSE(world_draw_topworks_solid(entity, nullptr));
  }
  // Null outputs must be tolerated as well, at least when the entity is refused.
  EXPECT_FALSE(get_showing_block_table_record(nullptr, nullptr, nullptr, nullptr));
}

// ---- neighbours, handles -----------------------------------------------------------

TEST_F(QueryExports, NeighboursComeFirstThenAttachmentsEachOnce) {
  const AcDbObjectId before = drawing.addFootprint(1.0);
  const AcDbObjectId after = drawing.addFootprint(1.0);
  const AcDbObjectId olet = drawing.addFootprint(1.0);
  // Neighbours are set as after, before, null, and attachments as olet, after, olet. Dropping the
  // null and the repeats leaves after, before, olet.
  auto run = makeRun(100.0, 4.0);
  // Connection 1 is set ahead of connection 0 on purpose: the result follows the order in which
  // neighbours were set, not the connection numbers.
  run->setNeighborAtConnection(1, after, 0, 0);
  run->setNeighborAtConnection(0, before, 1, 0);
  run->setNeighborAtConnection(2, AcDbObjectId::kNull, 0, 0);
  run->setAttachOletId(olet, 1, AcGeVector3d::kZAxis, 0.5);
  // Already listed as a neighbour, so it must not appear again among the attachments.
  run->setAttachOletId(after, 19, AcGeVector3d::kZAxis, 1.0);
  run->setAttachBaseBalls(olet, 3);
  AcDbObjectId id = drawing.add(std::move(run));
  const AcArray<AcDbObjectId> ids = Get_Neighbour_And_Attach(&id);
  ASSERT_EQ(ids.length(), 3);
  EXPECT_EQ(ids[0], after);
  EXPECT_EQ(ids[1], before);
  EXPECT_EQ(ids[2], olet);
}

// The return value says whether the handle resolved to an object; whether that object is a solid
// shows in the pointer written out.
TEST_F(QueryExports, ASolidByHandleIsOpenedForWriteAndClosedAgain) {
  auto *box = new AcDb3dSolid();
  ASSERT_EQ(box->createBox(1, 2, 3), Acad::eOk);
  const AcDbObjectId solid = addEntity(box);
  const AcDbObjectId line = addEntity(new AcDbLine());
  AcDbObject *object = nullptr;
  EXPECT_TRUE(get_soft_volumn_solid(handleOf(solid).c_str(), &object));
  EXPECT_EQ(object != nullptr ? object->objectId() : AcDbObjectId(), solid);
  // The caller gets the pointer of a closed object and has to open it again before using it.
  EXPECT_FALSE(object->isReadEnabled()); // closed again
  // A made-up address that is never dereferenced: finding null afterwards proves that the call
  // wrote the output even though the line is no solid.
  object = reinterpret_cast<AcDbObject *>(1);
  EXPECT_TRUE(get_soft_volumn_solid(handleOf(line).c_str(), &object));
  EXPECT_EQ(object, nullptr);
  EXPECT_FALSE(get_soft_volumn_solid(L"FFFFFF", &object));
  EXPECT_FALSE(get_soft_volumn_solid(nullptr, &object));
  // Without a place for the pointer the call still reports that the handle resolved.
  EXPECT_TRUE(get_soft_volumn_solid(handleOf(solid).c_str(), nullptr));
}

// ---- pipe supports -------------------------------------------------------------------

TEST_F(QueryExports, APipeSupportAnswersFromItsFirstPart) {
  // The default part after the plate changes none of the answers; they all come from index 0.
  AcDbObjectId support = drawing.add(supportWith({plate(), SupportItemData()}));
  EXPECT_TRUE(isPipeSupportPart(&support));
  EXPECT_FALSE(isCustomPipeSupport(&support)); // no display block
  EXPECT_EQ(readPipeSupportPartDesc(&support), CString(L"Base plate 200 x 200"));
  EXPECT_EQ(readPipeSupportPartSize(&support), 4.0);
  EXPECT_EQ(readPipeSupportPartLength(&support), 8.0);
  EXPECT_EQ(readPipeSupportPartWeight(&support), 12.5);
  double weight = -1.0;
  EXPECT_EQ(getPipeSupportCGInfor(&support, &weight), 1);
  EXPECT_EQ(weight, 12.5);

  // A support without parts still counts as one. Its description is empty and its numbers are 0,
  // but the weight query returns 1 and leaves the weight untouched, so callers must set it before
  // the call.
  AcDbObjectId bare = drawing.add(supportWith({}));
  EXPECT_TRUE(isPipeSupportPart(&bare));
  EXPECT_TRUE(readPipeSupportPartDesc(&bare).IsEmpty());
  EXPECT_EQ(readPipeSupportPartSize(&bare), 0.0);
  EXPECT_EQ(readPipeSupportPartLength(&bare), 0.0);
  weight = -1.0;
  EXPECT_EQ(getPipeSupportCGInfor(&bare, &weight), 1);
  EXPECT_EQ(weight, -1.0);

  // An elbow answers that it opened and leaves the weight alone.
  AcDbObjectId elbow = drawing.add(makeElbow());
  weight = -1.0;
  EXPECT_EQ(getPipeSupportCGInfor(&elbow, &weight), 1);
  EXPECT_EQ(weight, -1.0);
  EXPECT_FALSE(isPipeSupportPart(&elbow));
}

// Both conditions are needed. The test above has the code without a block; here the block is
// present in both supports and only the code differs, 203 against 202.
TEST_F(QueryExports, ACustomSupportIsOneWithADisplayBlockAndItsCode) {
  auto support = supportWith({plate()});
  // Model space serves as the display block because a drawing already has it and it is a block
  // table record like any other.
  support->setAcDbObjectIdSpareField1(drawing.db.modelSpaceId());
  AcDbObjectId custom = drawing.add(std::move(support));
  EXPECT_TRUE(isCustomPipeSupport(&custom));
  auto other = supportWith({plate()});
  other->setAcDbObjectIdSpareField1(drawing.db.modelSpaceId());
  other->setProgramCode(202);
  AcDbObjectId notCustom = drawing.add(std::move(other));
  EXPECT_FALSE(isCustomPipeSupport(&notCustom));
}

TEST_F(QueryExports, ASupportPartFoundByHandleFillsTheBuffersAndValues) {
  SupportItemData part = plate();
  // 300 characters do not fit a buffer of 256, so 255 of them and the terminator must remain.
  part.longDescription = CString(std::wstring(300, L'x').c_str());
  const AcDbObjectId support = drawing.add(supportWith({part}));
  wchar_t texts[7][256];
  for (auto &text : texts)
    std::wcscpy(text, L"untouched");
  // Eleven slots, since the tag point takes up indices 8 to 10.
  double values[11];
  std::fill(values, values + 11, -1.0);
  // The second argument is the handle of an external reference, null when the support lies in the
  // working drawing itself. The remaining checks mean nothing if this call fails, so it ends the
  // test.
  ASSERT_TRUE(get_pipe_support_sub_component_infor(handleOf(support).c_str(), nullptr, nullptr,
                                                   texts[0], texts[1], texts[2], texts[3], texts[4],
                                                   nullptr, texts[5], texts[6], values));
  EXPECT_EQ(std::wstring(texts[0]), std::wstring(255, L'x')); // cut to the buffer
  EXPECT_EQ(std::wstring(texts[1]), L"Plate");
  EXPECT_EQ(std::wstring(texts[2]), L"P-0042");
  EXPECT_EQ(std::wstring(texts[3]), L"Shoe assembly");
  EXPECT_EQ(std::wstring(texts[4]), L"PL-1");
  EXPECT_EQ(std::wstring(texts[5]), L"PLATES");
  EXPECT_EQ(std::wstring(texts[6]), L"North unit");
  // The output order is not the part's own: slots 0 to 3 take the part's values 2, 4, 3 and 0.
  EXPECT_EQ(values[0], 8.0);
  EXPECT_EQ(values[1], 12.5);
  EXPECT_EQ(values[2], 7.5); // a plate's value 3
  EXPECT_EQ(values[3], 4.0);
  EXPECT_EQ(values[4], 96.0);
  EXPECT_EQ(values[6], 42.0);
  // The code that supportWith passed to makeComponent, returned as a double.
  EXPECT_EQ(values[7], 203.0);
  {
    // The plate's tag: half its width (7.5) along the normal from the start.
    OpenedObject<Velmora_Plant_Component> opened(support, AcDb::kForRead);
    // The expected point is computed from the component's own start point and normal, so the test
    // does not depend on how makeComponent places it. Half of 7.5 gives the 3.75.
    const PipingCompData *data = opened->getComDataForRead();
    const AcGePoint3d tag = data->getStartPointToDraw() + data->getNormal() * 3.75;
    EXPECT_NEAR(values[8], tag.x, 1e-9);
    EXPECT_NEAR(values[9], tag.y, 1e-9);
    EXPECT_NEAR(values[10], tag.z, 1e-9);
  }

  // Not a support: true with nothing filled.
  const AcDbObjectId elbow = drawing.add(makeElbow());
  // Refilled so that values left by the plate cannot be mistaken for an answer. A return of true
  // therefore does not promise filled buffers.
  std::fill(values, values + 11, -1.0);
  EXPECT_TRUE(get_pipe_support_sub_component_infor(handleOf(elbow).c_str(), nullptr, nullptr,
                                                   texts[0], texts[1], texts[2], texts[3], texts[4],
                                                   nullptr, texts[5], texts[6], values));
  EXPECT_EQ(values[0], -1.0);
  // Handles that resolve to nothing, or a reference that is no external
  // drawing.
  const AcDbObjectId line = addEntity(new AcDbLine());
  // Four refusals: an unknown support handle, an unknown reference, a reference that is a line,
  // and a line in place of the support. In the middle two the support itself is valid, so a bad
  // reference alone is enough to refuse.
  EXPECT_FALSE(get_pipe_support_sub_component_infor(L"FFFFFF", nullptr, nullptr, texts[0], texts[1],
                                                    texts[2], texts[3], texts[4], nullptr, texts[5],
                                                    texts[6], values));
  EXPECT_FALSE(get_pipe_support_sub_component_infor(handleOf(support).c_str(), L"FFFFFF", nullptr,
                                                    texts[0], texts[1], texts[2], texts[3],
                                                    texts[4], nullptr, texts[5], texts[6], values));
  EXPECT_FALSE(get_pipe_support_sub_component_infor(
      handleOf(support).c_str(), handleOf(line).c_str(), nullptr, texts[0], texts[1], texts[2],
      texts[3], texts[4], nullptr, texts[5], texts[6], values));
  EXPECT_FALSE(get_pipe_support_sub_component_infor(handleOf(line).c_str(), nullptr, nullptr,
                                                    texts[0], texts[1], texts[2], texts[3],
                                                    texts[4], nullptr, texts[5], texts[6], values));
}

// ---- separate solids ---------------------------------------------------------------------

TEST_F(QueryExports, TheInsulationLayerOnlyWithAnInsulationSolid) {
  auto insulated = makeRun(10.0, 2.0);
  auto *solid = new AcDb3dSolid();
  ASSERT_EQ(solid->createBox(10, 3, 3), Acad::eOk);
  // The component takes over the raw pointer, which is why the test never deletes it.
  insulated->adoptInsulationSolid(solid);
  insulated->SetHasInsulation(true);
  insulated->SetInsulationLayerId(drawing.db.layerZero());
  EXPECT_EQ(get_insulation_layer(insulated.get()), drawing.db.layerZero());
  // The solid and the insulation flag are still there; the data-only flag by itself hides the
  // layer.
  insulated->SetInsulationDataOnly(true);
  EXPECT_TRUE(get_insulation_layer(insulated.get()).isNull());
  // Reset first, so that the next check depends on the insulation flag alone.
  insulated->SetInsulationDataOnly(false);
  insulated->SetHasInsulation(false);
  EXPECT_TRUE(get_insulation_layer(insulated.get()).isNull());
  insulated->SetHasInsulation(true);
  // Both flags are back in the state that gave a layer above, which leaves the empty solid as the
  // sole reason for a null id.
  insulated->adoptInsulationSolid(new AcDb3dSolid());
  EXPECT_TRUE(get_insulation_layer(insulated.get()).isNull()); // an empty solid
}

TEST_F(QueryExports, TopworksCentroidAndWeightWhileTheTopworksAreOn) {
  // A topworks block of type 501 keeps its weight 13 values after its marker.
  std::vector<double> dimensions = {4.0, 4.0, 10.0, 1.0, -11000.0, 501.0};
  // The marker -11000 sits at index 4 and the type at 5. Eleven fillers take 6 to 16, so the
  // weight lands at 17, which is 4 + 13. A read one slot too early would give 1.0.
  for (int i = 0; i < 11; ++i)
    dimensions.push_back(1.0);
  dimensions.push_back(37.5);
  dimensions.push_back(-11000.0);
  auto valve = makeComponent(17, 48, 130, dimensions);
  auto *solid = new AcDb3dSolid();
  ASSERT_EQ(solid->createBox(2, 2, 2), Acad::eOk);
  // createBox centres the box on the origin, so the translation is also the centroid expected
  // below.
  solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 3)));
  valve->adoptTopWorksSolid(solid);
  valve->setTurnOnTopWork(1);
  AcDbObjectId id = drawing.add(std::move(valve));
  EXPECT_TRUE(get_topworks_centroid(&id).isEqualTo(AcGePoint3d(5, 0, 3)));
  EXPECT_EQ(get_topworks_weight(&id), 37.5);
  {
    // The setters need write access, and the layer query wants an open component, so one opening
    // serves both.
    OpenedObject<Velmora_Plant_Component> shown(id, AcDb::kForWrite);
    shown->setTopWorksLayer(drawing.db.layerZero());
    EXPECT_EQ(get_topworks_layer(shown.get()), drawing.db.layerZero());
    // Settings 1 and 2 hide the layer while the topworks stay turned on; going back to 0 shows
    // that the layer id itself was kept.
    for (int setting : {1, 2}) {
      shown->setTopWorksSetting(setting);
      EXPECT_TRUE(get_topworks_layer(shown.get()).isNull()) << setting;
    }
    shown->setTopWorksSetting(0);
    EXPECT_EQ(get_topworks_layer(shown.get()), drawing.db.layerZero());
  }
  {
    // The inner scope ends before the queries by id, which have to open the component themselves
    // and could not while it is open for write.
    OpenedObject<Velmora_Plant_Component> off(id, AcDb::kForWrite);
    off->setTurnOnTopWork(0);
  }
  EXPECT_EQ(get_topworks_centroid(&id), AcGePoint3d::kOrigin);
  EXPECT_EQ(get_topworks_weight(&id), 0.0);
}

// Shows the path from a block definition to a component: a named record holding one box is stored
// as the support's display block, and the queries must return that record, its transform and a
// solid made from its content.
TEST_F(QueryExports, AComponentShownFromABlockHandsOutItsBlockAndOverlay) {
  AcDbObjectId blockId;
  {
    OpenedObject<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    auto *record = new AcDbBlockTableRecord();
    record->setName(L"SHOE");
    ASSERT_EQ(table->add(blockId, record), Acad::eOk);
    auto *box = new AcDb3dSolid();
    box->createBox(2, 3, 4);
    record->appendAcDbEntity(box);
    // The box and the record are held by raw pointers, so each is closed by hand before the
    // support refers to the block.
    box->close();
    record->close();
  }
  SupportItemData custom;
  custom.partType = kCustomPart;
  auto support = supportWith({custom});
  support->setAcDbObjectIdSpareField1(blockId);
  AcDbObjectId id = drawing.add(std::move(support));
  OpenedObject<Velmora_Plant_Component> shown(id);
  AcDbObjectId block;
  AcGeMatrix3d transform;
  int mode = 0;
  EXPECT_TRUE(get_showing_block_table_record(shown.get(), &block, &transform, &mode));
  EXPECT_EQ(block, blockId);
  EXPECT_EQ(transform, shown->getTotalBlockTransform());
  EXPECT_EQ(mode, 0); // not an assembly point
  // The caller owns the overlay and has to delete it.
  std::unique_ptr<AcDb3dSolid> overlay(get_graphic_overlay(shown.get()));
  ASSERT_NE(overlay, nullptr);
  double volume = 0.0;
  AcGePoint3d centroid;
  double m[3], p[3], pm[3], r[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  // The box in the block has the volume 2 x 3 x 4 = 24. Volume does not depend on position, so
  // this checks the content of the overlay and not its placement.
  ASSERT_EQ(overlay->getMassProp(volume, centroid, m, p, pm, axes, r, extents), Acad::eOk);
  EXPECT_NEAR(volume, 24.0, 1e-6);
}

// A component whose body is the box from the origin to (10, 2, 2), with
// an insulation box around it and a topworks box above it.
std::unique_ptr<Velmora_Plant_Component> insulatedValve(const AcDbObjectId &insulationLayer) {
  auto valve = makeComponent(17, 48, 130, {4.0, 4.0, 10.0, 1.0});
  valve->createBox(10, 2, 2);
  // The box is created around the origin, so moving it by half its size puts one corner there.
  valve->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 1, 1)));
  auto *insulation = new AcDb3dSolid();
  insulation->createBox(10, 4, 4);
  // Same centre as the body but 4 wide and high, so it reaches from -1 to 3 in y and z.
  insulation->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 1, 1)));
  valve->adoptInsulationSolid(insulation);
  valve->SetHasInsulation(true);
  valve->SetInsulationLayerId(insulationLayer);
  auto *topworks = new AcDb3dSolid();
  topworks->createBox(1, 1, 6);
  // Six high around z = 6, so it stands on the insulation at z = 3 and ends at 9.
  topworks->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 1, 6)));
  valve->adoptTopWorksSolid(topworks);
  valve->setTurnOnTopWork(1);
  return valve;
}

TEST_F(QueryExports, ExtentsTakeTheBodyWithItsInsulationAndTopworks) {
  AcDbObjectId id = drawing.add(insulatedValve(drawing.db.layerZero()));
  const AcDbExtents extents = Get_Geometry_Extend(&id);
  // Each solid leaves its mark: the length 0 to 10 is the body's and the insulation's, -1 and 3
  // come from the insulation, and the 9 in z from the topworks.
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, -1, -1)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(10, 3, 9)));
  double x[2], y[2], z[2];
  // The handle form returns the same box as arrays, the minimum at index 0 and the maximum at
  // index 1.
  ASSERT_TRUE(GetGeometryExtend(handleOf(id).c_str(), x, y, z));
  EXPECT_NEAR(x[0], 0.0, 1e-9);
  EXPECT_NEAR(x[1], 10.0, 1e-9);
  EXPECT_NEAR(y[0], -1.0, 1e-9);
  EXPECT_NEAR(y[1], 3.0, 1e-9);
  EXPECT_NEAR(z[0], -1.0, 1e-9);
  EXPECT_NEAR(z[1], 9.0, 1e-9);
  // One null array is enough to refuse the whole call.
  EXPECT_FALSE(GetGeometryExtend(handleOf(id).c_str(), x, nullptr, z));
  // Without a body nothing is measured.
  AcDbObjectId empty = drawing.add(makeRun(10.0, 1.0));
  // By id, a component without a body looks the same as an id that names nothing; the handle form
  // at least returns false.
  EXPECT_EQ(Get_Geometry_Extend(&empty).maxPoint(), AcGePoint3d::kOrigin);
  EXPECT_FALSE(GetGeometryExtend(handleOf(empty).c_str(), x, y, z));
}

TEST_F(QueryExports, InsulationAndTopworksSolidsAreHandedOutAsCopies) {
  auto valve = insulatedValve(drawing.db.layerZero());
  std::unique_ptr<AcDb3dSolid> insulation(get_insulation_solid(valve.get()));
  ASSERT_NE(insulation, nullptr);
  // The result is deleted by the caller, so it must not be the solid that the component holds.
  EXPECT_NE(insulation.get(), valve->GetPointerToInsulationSolid());
  // 10 x 4 x 4 = 160, the insulation box alone without the body taken out of it.
  EXPECT_NEAR(volumeOf(*insulation), 160.0, 1e-6);
  EXPECT_EQ(insulation->layerId(), drawing.db.layerZero());
  std::unique_ptr<AcDb3dSolid> topworks(get_topworks_solid(valve.get()));
  ASSERT_NE(topworks, nullptr);
  EXPECT_NEAR(volumeOf(*topworks), 6.0, 1e-6);

  // The solids are still in the valve; the flags alone stop them from being handed out.
  valve->SetInsulationDataOnly(true);
  EXPECT_EQ(get_insulation_solid(valve.get()), nullptr);
  valve->setTurnOnTopWork(0);
  EXPECT_EQ(get_topworks_solid(valve.get()), nullptr);
}

TEST_F(QueryExports, HandedOutSolidsShareTheGeometryAndMoveAlone) {
  // Shared, the geometry is checked, meshed and written once for every
  // component that hands it out; the copy is still an object of its own.
  auto valve = insulatedValve(drawing.db.layerZero());
  // Pairs each query with the component's own solid, so both go through the same checks.
  const std::pair<AcDb3dSolid *(*)(AcDbEntity *), const AcDb3dSolid *> handedOut[] = {
      {&get_insulation_solid, valve->GetPointerToInsulationSolid()},
      {&get_topworks_solid, valve->GetPointerToTopWorkSolid()}};
  for (const auto &[handOut, own] : handedOut) {
    ASSERT_NE(own, nullptr);
    AcDbExtents before;
    ASSERT_EQ(own->getGeomExtents(before), Acad::eOk);
    std::unique_ptr<AcDb3dSolid> copy(handOut(valve.get()));
    ASSERT_NE(copy, nullptr);
    // In Open CASCADE a shape is a shared TShape plus its own location. Equal TShapes mean that
    // the geometry was not duplicated, while each solid can still be placed separately.
    EXPECT_TRUE(copy->body().shape().TShape() == own->body().shape().TShape());
    // Only the copy moves by 100 in x. If the location were shared too, the component's own
    // extents would change and the last two checks would fail.
    ASSERT_EQ(copy->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0))), Acad::eOk);
    AcDbExtents moved, after;
    ASSERT_EQ(copy->getGeomExtents(moved), Acad::eOk);
    ASSERT_EQ(own->getGeomExtents(after), Acad::eOk);
    EXPECT_NEAR(moved.minPoint().x, before.minPoint().x + 100.0, 1e-6);
    EXPECT_TRUE(after.minPoint().isEqualTo(before.minPoint()));
    EXPECT_TRUE(after.maxPoint().isEqualTo(before.maxPoint()));
  }
}

TEST_F(QueryExports, TheSolidsAreDrawnThroughTheDrawGiven) {
  auto valve = insulatedValve(drawing.db.layerZero());
  for (auto *draw :
       {&world_draw_main_solid, &world_draw_insulation_solid, &world_draw_topworks_solid}) {
    // A fresh recording for each function, so primitives of the previous one cannot satisfy the
    // check.
    velmora::RecordingDraw recording;
    EXPECT_TRUE(draw(valve.get(), recording.asWorldDraw()));
    EXPECT_FALSE(recording.primitives().empty());
    EXPECT_FALSE(draw(valve.get(), nullptr));
  }
  // The run has neither a body nor the two extra solids, so even a valid draw gets false.
  auto bare = makeRun(10.0, 1.0);
  velmora::RecordingDraw recording;
  EXPECT_FALSE(world_draw_main_solid(bare.get(), recording.asWorldDraw()));
  EXPECT_FALSE(world_draw_insulation_solid(bare.get(), recording.asWorldDraw()));
  EXPECT_FALSE(world_draw_topworks_solid(bare.get(), recording.asWorldDraw()));
}

} // namespace
