// The sample copied elsewhere, as a plant of many alike runs is: the open
// builds each distinct body once and moves it for the others (supports cut
// by their pipes and cleaned included), so every copy must open with the
// original's body, moved with the copy.
#include "support/HostSampleRun.h"

#include "platform/db/AcDbIdMapping.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velmora::test;

class SampleCopies : public HostSampleRunFixture {
protected:
  SampleCopies() : HostSampleRunFixture("../sample-copies-", L"", true) {}
};

struct BodyOf {
  bool present = false;
  double volume = 0.0;
  AcDbExtents box;
};

BodyOf bodyOf(AcDbObjectId id) {
  BodyOf body;
  AcDb3dSolid *solid = nullptr;
  if (acdbOpenObject(solid, id, AcDb::kForRead) != Acad::eOk)
    return body;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents massBox;
  body.present = !solid->isNull() &&
                 solid->AcDb3dSolid::getMassProp(body.volume, centroid, moments, products, principal,
                                                 axes, radii, massBox) == Acad::eOk &&
                 solid->AcDb3dSolid::getGeomExtents(body.box) == Acad::eOk;
  solid->close();
  return body;
}

AcDbExtents moved(const AcDbExtents &box, const AcGeMatrix3d &move) {
  AcDbExtents out;
  for (int corner = 0; corner < 8; ++corner) {
    const AcGePoint3d &low = box.minPoint(), &high = box.maxPoint();
    AcGePoint3d p(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                  corner & 4 ? high.z : low.z);
    out.addPoint(move * p);
  }
  return out;
}

// Each entity by its tag and its turn among the entities of that tag.
std::map<std::pair<std::wstring, int>, AcDbObjectId> byTag(AcDbDatabase *db) {
  std::map<std::pair<std::wstring, int>, AcDbObjectId> found;
  std::map<std::wstring, int> seen;
  for (AcDbObjectId id : velmora::modelSpaceEntityIds(db)) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    const std::wstring tag = sampleTagOf(*entity);
    const bool component = Velmora_Plant_Component::cast(entity) != nullptr;
    entity->close();
    if (component)
      found[{tag, seen[tag]++}] = id;
  }
  return found;
}

TEST_F(SampleCopies, EveryCopyOpensWithTheOriginalsBodyMoved) {
  ASSERT_GT(ids.size(), 150u);
  // A shift, and a quarter turn about the vertical with a shift: a box
  // turned a quarter is a box, so the original's box moved is the copy's.
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(4000.0, -2500.0, 30.0));
  const AcGeMatrix3d turn =
      AcGeMatrix3d::translation(AcGeVector3d(-3000.0, 6000.0, 0.0)) *
      AcGeMatrix3d::rotation(std::acos(-1.0) / 2.0, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
  AcDbObjectIdArray originals;
  for (AcDbObjectId id : ids)
    originals.append(id);
  for (const AcGeMatrix3d *move : {&shift, &turn}) {
    AcDbIdMapping map;
    ASSERT_EQ(db->deepCloneObjects(originals, db->modelSpaceId(), map), Acad::eOk);
    map.forEach([&](const AcDbIdPair &pair) {
      AcDbEntity *entity = nullptr;
      if (pair.isPrimary() && acdbOpenAcDbEntity(entity, pair.value(), AcDb::kForWrite) == Acad::eOk) {
        EXPECT_EQ(entity->transformBy(*move), Acad::eOk);
        entity->close();
      }
    });
  }
  const std::string plant = drawing + ".plant.vdwg";
  std::string message;
  ASSERT_EQ(velmora::DrawingFile::save(db.get(), plant, &message), Acad::eOk) << message;
  std::unique_ptr<AcDbDatabase> opened;
  ASSERT_EQ(velmora::DrawingFile::open(plant, opened, &message), Acad::eOk) << message;

  // The original of every tag comes first, then the copies in turn.
  const auto found = byTag(opened.get());
  std::map<std::wstring, int> counts;
  for (const auto &entry : found)
    ++counts[entry.first.first];
  int compared = 0;
  for (const auto &[tag, count] : counts) {
    ASSERT_EQ(count % 3, 0) << std::string(tag.begin(), tag.end());
    const int perCopy = count / 3;
    for (int k = 0; k < perCopy; ++k) {
      const BodyOf original = bodyOf(found.at({tag, k}));
      int copy = 1;
      for (const AcGeMatrix3d *move : {&shift, &turn}) {
        SCOPED_TRACE(std::string(tag.begin(), tag.end()) + " copy " + std::to_string(copy));
        const BodyOf placed = bodyOf(found.at({tag, k + perCopy * copy++}));
        ASSERT_EQ(placed.present, original.present);
        if (!original.present)
          continue;
        EXPECT_NEAR(placed.volume, original.volume, 1e-9 * std::max(1.0, original.volume));
        const AcDbExtents expected = moved(original.box, *move);
        const double size = expected.minPoint().distanceTo(expected.maxPoint());
        EXPECT_LT(placed.box.minPoint().distanceTo(expected.minPoint()), 1e-6 * size);
        EXPECT_LT(placed.box.maxPoint().distanceTo(expected.maxPoint()), 1e-6 * size);
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 300);
  std::remove(plant.c_str());
}

} // namespace
