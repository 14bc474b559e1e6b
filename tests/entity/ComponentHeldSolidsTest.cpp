// A component's top works and user-shape solids, filed inside its record,
// read from a drawing: kept by the component, they hold the bodies filed and
// the drawing is saved again byte for byte; a body crafted to be refused
// keeps the component as saved, told as a record that could not be read,
// whichever of the two solids holds it.
#include "support/ComponentSamples.h"
#include "support/ModuleFixture.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/solid/AcDb3dSolid.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using velmora::DrawingFile;

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kChunkHeader = 12; // magic, payload length, checksum

AcDb3dSolid *ballAt(double radius, const AcGeVector3d &at) {
  auto *ball = new AcDb3dSolid;
  EXPECT_EQ(ball->createSphere(radius), Acad::eOk);
  EXPECT_EQ(ball->transformBy(AcGeMatrix3d::translation(at)), Acad::eOk);
  return ball;
}

double volumeOf(const AcDb3dSolid *solid) {
  double volume = 0.0, products[3] = {};
  AcGePoint3d centroid;
  AcGeVector3d axes[3];
  double moments[3] = {}, radii[3] = {};
  AcDbExtents box;
  if (solid == nullptr || solid->getMassProp(volume, centroid, moments, products, moments, axes,
                                             radii, box) != Acad::eOk)
    return -1.0;
  return volume;
}

enum class Holder { kTopWorks, kUserShape };

// A drawing of one valve drawn in lines (so that reading keeps its
// solids), its top works a ball of radius 2 and its user shape one of 3.
// The valve's handle is given, since its id goes with the drawing.
std::string valveDrawing(unsigned long long &handle) {
  AcDbDatabase db;
  AcDbObjectId id;
  auto valve = velmora::testing::makeFilledComponent(17, 52);
  valve->adoptTopWorksSolid(ballAt(2.0, AcGeVector3d(5, 0, 0)));
  valve->setTurnOnTopWork(1);
  valve->adoptUserShapeSolid(ballAt(3.0, AcGeVector3d(0, 9, 0)));
  EXPECT_EQ(velmora::appendToModelSpace(&db, valve.release(), &id), Acad::eOk);
  handle = static_cast<unsigned long long>(id.handle().value());
  std::string bytes;
  EXPECT_EQ(DrawingFile::write(&db, bytes), Acad::eOk);
  return bytes;
}

struct Opened {
  Acad::ErrorStatus status;
  std::unique_ptr<AcDbDatabase> db;
  DrawingFile::ReadInfo info;
  std::string savedAgain;
};

Opened open(const std::string &bytes) {
  Opened opened;
  opened.db = std::make_unique<AcDbDatabase>(false, true);
  std::string message;
  // Past the container's checksums, which a crafted body leaves unsealed.
  opened.status = DrawingFile::read(bytes, opened.db.get(), &message, &opened.info, false);
  EXPECT_EQ(DrawingFile::write(opened.db.get(), opened.savedAgain), Acad::eOk);
  return opened;
}

class ComponentHeldSolids : public ModuleFixture {};

TEST_F(ComponentHeldSolids, KeptSolidsHoldTheBodiesFiledAndAreSavedAgainAsRead) {
  unsigned long long written = 0;
  const std::string bytes = valveDrawing(written);
  Opened opened = open(bytes);
  ASSERT_EQ(opened.status, Acad::eOk);
  EXPECT_EQ(opened.info.proxies, 0);
  EXPECT_EQ(opened.savedAgain, bytes);
  const auto ids = velmora::modelSpaceEntityIds(opened.db.get());
  ASSERT_EQ(ids.size(), 1u);
  Velmora_Plant_Component *valve = nullptr;
  ASSERT_EQ(acdbOpenObject(valve, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(volumeOf(valve->GetPointerToTopworkForRead()), 4.0 / 3 * kPi * 8, 1e-6);
  const AcDb3dSolid *shape = valve->GetPointerToUserShape3dSolid();
  EXPECT_NEAR(volumeOf(shape), 4.0 / 3 * kPi * 27, 1e-6);
  AcDbExtents box;
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(shape->getGeomExtents(box), Acad::eOk);
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(-3, 6, -3), AcGeTol(1e-4, 1e-4)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(3, 12, 3), AcGeTol(1e-4, 1e-4)));
  valve->close();
}

TEST_F(ComponentHeldSolids, ACraftedBodyInEitherSolidKeepsTheComponentAsSaved) {
  for (Holder holder : {Holder::kTopWorks, Holder::kUserShape}) {
    SCOPED_TRACE(holder == Holder::kTopWorks ? "top works" : "user shape");
    unsigned long long written = 0;
    const std::string bytes = valveDrawing(written);
    // The top works' chunk comes first in the record, the user shape's next.
    size_t chunk = bytes.find("VBRP");
    if (holder == Holder::kUserShape)
      chunk = bytes.find("VBRP", chunk + 4);
    ASSERT_NE(chunk, std::string::npos);
    const size_t payload = chunk + kChunkHeader;
    size_t size = 0;
    for (int i = 0; i < 4; ++i)
      size |= static_cast<size_t>(static_cast<unsigned char>(bytes[chunk + 4 + i])) << (8 * i);
    char handle[32];
    std::snprintf(handle, sizeof handle, "%llX", written);
    const std::string note = std::string("object ") + handle +
                             " (Velmora_Plant_Component) could not be read (status " +
                             std::to_string(static_cast<int>(Acad::eMakeMeProxy)) +
                             "): kept as it was saved";
    int refused = 0;
    for (size_t at = 0; at + 4 < std::min<size_t>(size, 300); at += 11) {
      std::string crafted = bytes;
      crafted.replace(payload + at, 4, "\xff\xff\xff\x7f", 4);
      const Adesk::UInt32 crc = velmora::crc32(crafted.data() + payload, size);
      for (int i = 0; i < 4; ++i)
        crafted[chunk + 8 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
      Opened opened = open(crafted);
      ASSERT_EQ(opened.status, Acad::eOk) << at;
      const auto ids = velmora::modelSpaceEntityIds(opened.db.get());
      ASSERT_EQ(ids.size(), 1u) << at;
      if (opened.info.proxies == 0)
        continue;
      ++refused;
      EXPECT_EQ(opened.info.proxies, 1) << at;
      ASSERT_EQ(opened.info.notes.size(), 1u) << at;
      EXPECT_EQ(opened.info.notes[0], note) << at;
      AcDbProxyEntity *proxy = nullptr;
      ASSERT_EQ(acdbOpenObject(proxy, ids[0], AcDb::kForRead), Acad::eOk) << at;
      proxy->close();
      // The record comes back as read (the entry's sealing checksum, left
      // stale in the crafted copy, is computed afresh).
      ASSERT_EQ(opened.savedAgain.size(), crafted.size()) << at;
      EXPECT_EQ(opened.savedAgain.compare(chunk, size + kChunkHeader, crafted, chunk,
                                          size + kChunkHeader),
                0)
          << at;
    }
    EXPECT_GT(refused, 0);
  }
}

} // namespace
