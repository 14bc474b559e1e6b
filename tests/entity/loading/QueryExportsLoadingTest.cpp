// The design application's side of the exported query functions: the
// module is loaded by name, each function is looked up by its plain name,
// and they are asked about the components of a drawing the module wrote.
#include "entity/QueryExports.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/DrawingFile.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/os/HostModuleFolder.h"
#include "platform/os/LoadedModuleTable.h"
#include "platform/os/WindowsModules.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/PlatformReset.h"
#include "platform/solid/AcDb3dSolid.h"
#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

using velmora::test::volumeOf;
using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void *);

// The exports, looked up by name with the types the module declares.
struct Exports {
#define VELMORA_QUERY_EXPORT(name) decltype(&::name) name = nullptr;
#include "QueryExportNames.def"
};

class QueryExportsLoaded : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string folder = velmora::os::hostModuleFolder() + "/module-host";
    velmora::os::setHostModuleFolder(folder);
    module = LoadLibraryW(L"VelmoraPlant.dbx");
    ASSERT_NE(module, nullptr);
    entry = reinterpret_cast<EntryPoint>(GetProcAddress(module, "acrxEntryPoint"));
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
    entry(AcRx::kLoadDwgMsg, nullptr);
#define VELMORA_QUERY_EXPORT(name)                                                                 \
  exports.name = reinterpret_cast<decltype(exports.name)>(GetProcAddress(module, #name));          \
  ASSERT_NE(exports.name, nullptr) << #name;
#include "QueryExportNames.def"

    std::string message;
    ASSERT_EQ(velmora::DrawingFile::open(folder + "/query-drawing.vpd", db, &message), Acad::eOk)
        << message;
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    std::ifstream list(folder + "/query-drawing.vpd.handles");
    std::string line;
    while (std::getline(list, line)) {
      const size_t tab = line.find('\t');
      handles[line.substr(0, tab)] = std::wstring(line.begin() + tab + 1, line.end());
    }
    ASSERT_EQ(handles.size(), 11u);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    if (entry != nullptr)
      entry(AcRx::kUnloadAppMsg, &appId);
    velmora::os::LoadedModuleTable::instance().closeAll();
    velmora::resetPlatformForTests();
  }

  AcDbObjectId idOf(const std::string &name) {
    AcDbObjectId id;
    db->getAcDbObjectId(id, false, AcDbHandle(handles.at(name).c_str()));
    return id;
  }
  const wchar_t *handleOf(const std::string &name) { return handles.at(name).c_str(); }

  HMODULE module = nullptr;
  EntryPoint entry = nullptr;
  int appId = 0;
  Exports exports;
  std::unique_ptr<AcDbDatabase> db;
  std::map<std::string, std::wstring> handles;
};

// An entity of the drawing opened for read (or write) while a test holds it.
class Held {
public:
  Held(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) {
    if (acdbOpenAcDbEntity(mEntity, id, mode) != Acad::eOk)
      mEntity = nullptr;
  }
  ~Held() {
    if (mEntity != nullptr)
      mEntity->close();
  }
  AcDbEntity *get() const { return mEntity; }

private:
  AcDbEntity *mEntity = nullptr;
};

TEST_F(QueryExportsLoaded, TheReadingRemembersTheNewerComponentOnce) {
  int flag = -1;
  EXPECT_EQ(exports.DwgInFieldsReturnProxyObject(&flag), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(exports.DwgInFieldsReturnProxyObject(&flag), 0);
  EXPECT_EQ(flag, 0);
  CString text(L"stale");
  exports.GetDbxFileVersionOfDwgInFieldsReturnProxyObject(&text);
  exports.GetDbxFileVersionOfDwgInFieldsReturnProxyObject(&text);
  EXPECT_TRUE(text.IsEmpty());
}

TEST_F(QueryExportsLoaded, NeighboursAndAttachmentsOfThePipeEachOnce) {
  AcDbObjectId pipe = idOf("pipe");
  const AcArray<AcDbObjectId> ids = exports.Get_Neighbour_And_Attach(&pipe);
  ASSERT_EQ(ids.length(), 5);
  EXPECT_EQ(ids[0], idOf("elbow"));
  EXPECT_EQ(ids[1], idOf("coupling"));
  EXPECT_EQ(ids[2], idOf("olet"));
  EXPECT_EQ(ids[3], idOf("support"));
  EXPECT_EQ(ids[4], idOf("base ball"));
}

TEST_F(QueryExportsLoaded, ExtentsOfThePipeWithItsInsulation) {
  {
    // The pipe's own class builds no body yet: the test gives it one, a box
    // about the origin, beside its insulation from 0 to 100.
    Held pipe(idOf("pipe"), AcDb::kForWrite);
    auto *body = AcDb3dSolid::cast(pipe.get());
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->createBox(20, 2, 12), Acad::eOk);
  }
  double x[2], y[2], z[2];
  ASSERT_TRUE(exports.GetGeometryExtend(handleOf("pipe"), x, y, z));
  EXPECT_NEAR(x[0], -10.0, 1e-9);
  EXPECT_NEAR(x[1], 100.0, 1e-9);
  EXPECT_NEAR(y[0], -4.0, 1e-9);
  EXPECT_NEAR(y[1], 4.0, 1e-9);
  EXPECT_NEAR(z[0], -6.0, 1e-9);
  EXPECT_NEAR(z[1], 6.0, 1e-9);
  AcDbObjectId pipe = idOf("pipe");
  const AcDbExtents extents = exports.Get_Geometry_Extend(&pipe);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(-10, -4, -6)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(100, 4, 6)));

  Held held(pipe);
  velmora::RecordingDraw drawn;
  EXPECT_TRUE(exports.world_draw_main_solid(held.get(), drawn.asWorldDraw()));
  EXPECT_FALSE(drawn.primitives().empty());
}

TEST_F(QueryExportsLoaded, TheInsulationOfThePipe) {
  Held pipe(idOf("pipe"));
  EXPECT_EQ(exports.get_insulation_layer(pipe.get()), db->layerZero());
  std::unique_ptr<AcDb3dSolid> insulation(exports.get_insulation_solid(pipe.get()));
  ASSERT_NE(insulation, nullptr);
  EXPECT_NEAR(volumeOf(*insulation), 100.0 * 8 * 8, 1e-6);
  velmora::RecordingDraw drawn;
  EXPECT_TRUE(exports.world_draw_insulation_solid(pipe.get(), drawn.asWorldDraw()));
  Held elbow(idOf("elbow"));
  EXPECT_TRUE(exports.get_insulation_layer(elbow.get()).isNull());
  EXPECT_EQ(exports.get_insulation_solid(elbow.get()), nullptr);
}

TEST_F(QueryExportsLoaded, TheTopworksOfTheValve) {
  AcDbObjectId valve = idOf("valve");
  EXPECT_TRUE(exports.get_topworks_centroid(&valve).isEqualTo(AcGePoint3d(5, 0, 4)));
  EXPECT_EQ(exports.get_topworks_weight(&valve), 37.5);
  Held held(valve);
  EXPECT_EQ(exports.get_topworks_layer(held.get()), db->layerZero());
  std::unique_ptr<AcDb3dSolid> topworks(exports.get_topworks_solid(held.get()));
  ASSERT_NE(topworks, nullptr);
  EXPECT_NEAR(volumeOf(*topworks), 6.0, 1e-6);
  velmora::RecordingDraw drawn;
  EXPECT_TRUE(exports.world_draw_topworks_solid(held.get(), drawn.asWorldDraw()));
  AcDbObjectId pipe = idOf("pipe");
  EXPECT_EQ(exports.get_topworks_centroid(&pipe), AcGePoint3d::kOrigin);
  EXPECT_EQ(exports.get_topworks_weight(&pipe), 0.0);
}

TEST_F(QueryExportsLoaded, TheSupportOnThePipe) {
  AcDbObjectId support = idOf("support");
  AcDbObjectId elbow = idOf("elbow");
  EXPECT_TRUE(exports.isPipeSupportPart(&support));
  EXPECT_TRUE(exports.isCustomPipeSupport(&support));
  EXPECT_FALSE(exports.isPipeSupportPart(&elbow));
  EXPECT_FALSE(exports.isCustomPipeSupport(&elbow));
  double weight = -1.0;
  EXPECT_EQ(exports.getPipeSupportCGInfor(&elbow, &weight), 1);
  EXPECT_EQ(weight, -1.0);
  Held held(support);
  EXPECT_EQ(exports.get_graphic_overlay(held.get()), nullptr);
  double values[11] = {-1};
  wchar_t text[7][256] = {};
  EXPECT_TRUE(exports.get_pipe_support_sub_component_infor(
      handleOf("support"), nullptr, nullptr, text[0], text[1], text[2], text[3], text[4], nullptr,
      text[5], text[6], values));
  EXPECT_FALSE(exports.get_pipe_support_sub_component_infor(L"FFFF", nullptr, nullptr, text[0],
                                                            text[1], text[2], text[3], text[4],
                                                            nullptr, text[5], text[6], values));
}

TEST_F(QueryExportsLoaded, TheLineTheSolidAndTheErasedComponent) {
  Held line(idOf("line"));
  AcDbObjectId block = idOf("pipe");
  AcGeMatrix3d transform = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
  int mode = 0;
  EXPECT_FALSE(exports.get_showing_block_table_record(line.get(), &block, &transform, &mode));
  EXPECT_TRUE(block.isNull());
  EXPECT_EQ(transform, AcGeMatrix3d::kIdentity);
  EXPECT_EQ(mode, -10);
  EXPECT_FALSE(exports.world_draw_main_solid(line.get(), nullptr));

  AcDbObject *object = nullptr;
  EXPECT_TRUE(exports.get_soft_volumn_solid(handleOf("line"), &object));
  EXPECT_EQ(object, nullptr);
  EXPECT_TRUE(exports.get_soft_volumn_solid(handleOf("solid"), &object));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->objectId(), idOf("solid"));

  double x[2] = {-1, -1}, y[2], z[2];
  for (const char *name : {"line", "solid", "erased"}) {
    SCOPED_TRACE(name);
    AcDbObjectId id = idOf(name);
    EXPECT_FALSE(exports.GetGeometryExtend(handleOf(name), x, y, z));
    EXPECT_TRUE(exports.Get_Neighbour_And_Attach(&id).isEmpty());
    EXPECT_EQ(exports.getPipeSupportCGInfor(&id, nullptr), 0);
    EXPECT_FALSE(exports.isPipeSupportPart(&id));
    EXPECT_TRUE(exports.readPipeSupportPartDesc(&id).IsEmpty());
    EXPECT_EQ(exports.readPipeSupportPartSize(&id), 0.0);
    EXPECT_EQ(exports.get_topworks_weight(&id), 0.0);
  }
  EXPECT_EQ(x[0], -1.0);
  AcDbObjectId null;
  EXPECT_EQ(exports.Get_Geometry_Extend(&null).maxPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(exports.Get_Geometry_Extend(nullptr).minPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(exports.readPipeSupportPartLength(nullptr), 0.0);
  EXPECT_EQ(exports.readPipeSupportPartWeight(&null), 0.0);
  EXPECT_EQ(exports.get_topworks_centroid(nullptr), AcGePoint3d::kOrigin);
  EXPECT_TRUE(exports.get_topworks_layer(nullptr).isNull());
}

} // namespace
