/*
 * Covers extended data held on an object as chains of resbufs grouped by application name. The
 * fixture gives one marker the data of two applications, and the tests read, replace, remove and
 * transform it, turning chains into text to compare them. Chains built here and chains handed out
 * by xData() are both released by the test, since the marker keeps its own copy.
 */
#include "platform/db/AcDbDatabase.h"
#include "platform/db/ModelSpace.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "DbTestEntities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The chain as text, one "code:value" per item.
std::vector<std::wstring> describe(const resbuf *rb) {
  // A null chain gives an empty vector, so describe() can be used on a missing result as well.
  std::vector<std::wstring> out;
  for (; rb != nullptr; rb = rb->rbnext) {
    std::wstring value;
    // The kind of the item's code tells which member of the resval union is filled; reading
    // another one would give a meaningless value.
    switch (velmora::resbufValueKind(rb->restype)) {
    case velmora::ResbufValueKind::Text:
      value = rb->resval.rstring;
      break;
    case velmora::ResbufValueKind::Long:
      value = std::to_wstring(rb->resval.rlong);
      break;
    case velmora::ResbufValueKind::Short:
      value = std::to_wstring(rb->resval.rint);
      break;
    case velmora::ResbufValueKind::Real:
      value = std::to_wstring(rb->resval.rreal);
      break;
    default:
      value = L"?";
    }
    out.push_back(std::to_wstring(rb->restype) + L":" + value);
  }
  return out;
}

class XData : public ::testing::Test {
protected:
  void SetUp() override {
    // The cast makes the variadic argument a 32-bit integer, as code 1071 expects; 70000 would not
    // fit the 16-bit value of a 1070 item. The final 0 ends the list.
    resbuf *a = acutBuildList(1001, L"ZMB1", 1000, L"one", 1071, static_cast<Adesk::Int32>(70000), 0);
    resbuf *b = acutBuildList(1001, L"ZMB_DB", 1070, 12, 0);
    EXPECT_EQ(marker.setXData(a), Acad::eOk);
    EXPECT_EQ(marker.setXData(b), Acad::eOk);
    acutRelRb(a);
    acutRelRb(b);
  }
  DbTestMarker marker;
};

TEST_F(XData, AnApplicationsDataStartsWithItsNameItem) {
  resbuf *rb = marker.xData(L"zmb1"); // application names ignore case
  EXPECT_EQ(describe(rb), (std::vector<std::wstring>{L"1001:ZMB1", L"1000:one", L"1071:70000"}));
  acutRelRb(rb);
  rb = marker.xData();
  // Without a name the chains of both applications come back joined: three items of ZMB1 and two
  // of ZMB_DB.
  EXPECT_EQ(describe(rb).size(), 5u);
  acutRelRb(rb);
  EXPECT_EQ(marker.xData(L"NONE"), nullptr);
}

TEST_F(XData, SettingReplacesOnlyTheNamedApplication) {
  resbuf *rb = acutBuildList(1001, L"ZMB_DB", 1070, 99, 0);
  ASSERT_EQ(marker.setXData(rb), Acad::eOk);
  acutRelRb(rb);
  rb = marker.xData();
  EXPECT_EQ(describe(rb),
            (std::vector<std::wstring>{L"1001:ZMB1", L"1000:one", L"1071:70000", L"1001:ZMB_DB", L"1070:99"}));
  acutRelRb(rb);
}

TEST_F(XData, TheNameItemAloneRemovesThatApplication) {
  resbuf *rb = marker.xData(L"ZMB1");
  // The tail is released first and then cut off. Left linked, it would be released a second time
  // with the head below.
  acutRelRb(rb->rbnext);
  rb->rbnext = nullptr;
  ASSERT_EQ(marker.setXData(rb), Acad::eOk);
  acutRelRb(rb);
  EXPECT_EQ(marker.xData(L"ZMB1"), nullptr);
  rb = marker.xData(L"ZMB_DB");
  EXPECT_EQ(describe(rb), (std::vector<std::wstring>{L"1001:ZMB_DB", L"1070:12"}));
  acutRelRb(rb);
}

TEST_F(XData, AChainNotStartingWithAnApplicationIsRefusedWhole) {
  resbuf *rb = acutBuildList(1000, L"orphan", 1001, L"ZMB4", 1000, L"x", 0);
  EXPECT_EQ(marker.setXData(rb), Acad::eInvalidInput);
  acutRelRb(rb);
  // The well-formed ZMB4 part behind the orphan item is not stored either.
  EXPECT_EQ(marker.xData(L"ZMB4"), nullptr);
}

TEST_F(XData, TransformMovesPositionsTurnsDirectionsScalesDistances) {
  double p[3] = {1, 0, 0};
  resbuf *rb = acutBuildList(1001, L"GEO", 1010, p, 1011, p, 1012, p, 1013, p, 1041, 2.0, 1042, 3.0, 1040, 4.0, 0);
  ASSERT_EQ(marker.setXData(rb), Acad::eOk);
  acutRelRb(rb);
  // The rightmost factor acts first. The point (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2,
  // 0) and moved to (10, 2, 0). A displacement skips the move and gives (0, 2, 0); a direction
  // also drops the scale and gives (0, 1, 0).
  AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) *
                   AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d(0, 0, 1)) * AcGeMatrix3d::scaling(2.0);
  ASSERT_EQ(marker.xDataTransformBy(m), Acad::eOk);
  rb = marker.xData(L"GEO");
  std::vector<const resbuf *> items;
  for (const resbuf *it = rb; it != nullptr; it = it->rbnext)
    items.push_back(it);
  // The name item comes first, so the seven values sit at 1 to 7.
  ASSERT_EQ(items.size(), 8u);
  auto near = [](const resbuf *item, double x, double y, double z) {
    return std::fabs(item->resval.rpoint[0] - x) < 1e-12 && std::fabs(item->resval.rpoint[1] - y) < 1e-12 &&
           std::fabs(item->resval.rpoint[2] - z) < 1e-12;
  };
  EXPECT_TRUE(near(items[1], 1, 0, 0));  // 1010 untouched
  EXPECT_TRUE(near(items[2], 10, 2, 0)); // 1011 world position
  EXPECT_TRUE(near(items[3], 0, 2, 0));  // 1012 displacement
  EXPECT_TRUE(near(items[4], 0, 1, 0));  // 1013 direction, unit
  // The scale factor 2 doubles the distance 2.0 to 4.0 and the factor 3.0 to 6.0.
  EXPECT_DOUBLE_EQ(items[5]->resval.rreal, 4.0);
  EXPECT_DOUBLE_EQ(items[6]->resval.rreal, 6.0);
  EXPECT_DOUBLE_EQ(items[7]->resval.rreal, 4.0); // 1040 plain real
  acutRelRb(rb);
}

TEST_F(XData, FilesWithTheObject) {
  AcDbDatabase db;
  // Appending hands the entity to db, so a heap clone is used rather than the fixture's own
  // member. The data thus has to pass through the clone first.
  auto *resident = DbTestMarker::cast(marker.clone());
  ASSERT_NE(resident, nullptr);
  AcDbObjectId id;
  ASSERT_EQ(velmora::appendToModelSpace(&db, resident, &id), Acad::eOk);
  AcDbEntity *entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
  resbuf *rb = entity->xData(L"ZMB_DB");
  EXPECT_EQ(describe(rb), (std::vector<std::wstring>{L"1001:ZMB_DB", L"1070:12"}));
  acutRelRb(rb);
  entity->close();
}

} // namespace
