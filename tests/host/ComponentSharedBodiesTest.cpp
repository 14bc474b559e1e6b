// Components of the bundled sample whose bodies follow from their records
// (olets, restraints, attachments, revolved user shapes, lap-joint flanges
// and supports of older records): copies placed and turned apart share one
// built body, moved into place, and a copy of another size builds a body of
// its own.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"
#include "support/PointChecks.h"

#include "data/PipingCompData.h"
#include "entity/ComponentBodyMemo.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbExtents.h"
#include "platform/solid/detail/BodyShape.h"

#include <gtest/gtest.h>

#include <TopoDS_TShape.hxx>

#include <cmath>
#include <memory>

namespace {

using namespace velmora::test;

struct Kind {
  const char *name;
  int group, code;
  // Scaled, its whole record scales; else its lengths only, not its sizes.
  bool scalesWhole;
  // Of this object version only, when not 0.
  int version = 0;
};

class ComponentSharedBodies : public HostSampleRunFixture {
protected:
  ComponentSharedBodies() : HostSampleRunFixture("../shared-bodies-", L"", true) {}

  // A copy of the sample's first component of the group and program code;
  // the volume and centroid of the body it was opened with.
  std::unique_ptr<Velmora_Plant_Component> copyOf(const Kind &kind, double *volume = nullptr,
                                                  AcGePoint3d *centroid = nullptr) const;
};

const Kind kKinds[] = {
    {"straight olet", 8, 62, false}, {"lateral olet", 8, 122, false}, {"elbow olet", 8, 59, false},
    {"restraint", 19, 150, false},  {"attachment", 21, 204, false}, {"user shape", 16, 103, true},
    {"lap-joint flange", 5, 16, false}, {"support of an older record", 22, 202, false, 3002},
};

const TopoDS_TShape *shapeOf(const AcDb3dSolid *solid) {
  return solid != nullptr ? solid->body().shape().TShape().get() : nullptr;
}

std::unique_ptr<Velmora_Plant_Component>
ComponentSharedBodies::copyOf(const Kind &kind, double *volume, AcGePoint3d *centroid) const {
  for (const AcDbObjectId &id : ids) {
    Velmora_Plant_Component *component = nullptr;
    if (acdbOpenObject(component, id, AcDb::kForRead) != Acad::eOk)
      continue;
    std::unique_ptr<Velmora_Plant_Component> copy;
    if (component->getCompGroup() == kind.group && component->getProgramCode() == kind.code &&
        (kind.version == 0 || component->GetVersion() == kind.version)) {
      copy.reset(Velmora_Plant_Component::cast(component->clone()));
      if (volume != nullptr)
        *volume = volumeOf(*component);
      if (centroid != nullptr)
        *centroid = centroidOf(*component);
    }
    component->close();
    if (copy)
      return copy;
  }
  return nullptr;
}

// Turned about a slanted axis and carried far off.
AcGeMatrix3d motion(double angle, const AcGeVector3d &shift) {
  return AcGeMatrix3d::translation(shift) *
         AcGeMatrix3d::rotation(angle, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d(4, -5, 6));
}

TEST_F(ComponentSharedBodies, CopiesPlacedAndTurnedApartShareOneBodyMoved) {
  for (const Kind &kind : kKinds) {
    SCOPED_TRACE(kind.name);
    velmora::ComponentBodyMemo::instance().clear();
    double volume = 0.0;
    AcGePoint3d centroid;
    ASSERT_NE(copyOf(kind, &volume, &centroid), nullptr);
    auto first = copyOf(kind);
    auto second = copyOf(kind);
    const AcGeMatrix3d toFirst = motion(0.7, AcGeVector3d(1500, -200, 30));
    const AcGeMatrix3d toSecond = motion(-2.1, AcGeVector3d(-4000, 9000, -750));
    ASSERT_EQ(first->transformBy(toFirst), Acad::eOk);
    ASSERT_EQ(second->transformBy(toSecond), Acad::eOk);
    ASSERT_TRUE(first->updateSolid());
    ASSERT_TRUE(second->updateSolid());
    ASSERT_FALSE(first->isNull());
    EXPECT_EQ(shapeOf(first.get()), shapeOf(second.get()));
    EXPECT_GT(volume, 0.0);
    EXPECT_NEAR(volumeOf(*first), volume, 1e-6 * volume);
    EXPECT_NEAR(volumeOf(*second), volume, 1e-6 * volume);
    // Each where the sample's body is, carried by its own motion.
    EXPECT_TRUE(nearPoint(centroidOf(*first), toFirst * centroid, 1e-6));
    EXPECT_TRUE(nearPoint(centroidOf(*second), toSecond * centroid, 1e-6));
    if (kind.group == 16) {
      const AcDb3dSolid *held = second->GetPointerToUserShape3DSolidForRead();
      ASSERT_NE(held, nullptr);
      EXPECT_EQ(shapeOf(first->GetPointerToUserShape3DSolidForRead()), shapeOf(held));
      EXPECT_NEAR(volumeOf(*held), volume, 1e-6 * volume);
    }
  }
}

TEST_F(ComponentSharedBodies, ACopyOfAnotherSizeBuildsABodyOfItsOwn) {
  for (const Kind &kind : kKinds) {
    SCOPED_TRACE(kind.name);
    velmora::ComponentBodyMemo::instance().clear();
    auto first = copyOf(kind);
    auto larger = copyOf(kind);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->updateSolid());
    // Twice as large: eight times the volume where the whole record scales,
    // at least twice where its lengths do.
    ASSERT_EQ(larger->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(7, 8, 9))), Acad::eOk);
    ASSERT_TRUE(larger->updateSolid());
    EXPECT_NE(shapeOf(first.get()), shapeOf(larger.get()));
    const double volume = volumeOf(*first);
    const AcDbExtents small = extentsOf(*first), big = extentsOf(*larger);
    const double smallSpan = small.minPoint().distanceTo(small.maxPoint());
    const double bigSpan = big.minPoint().distanceTo(big.maxPoint());
    if (kind.scalesWhole) {
      EXPECT_NEAR(volumeOf(*larger), 8.0 * volume, 1e-5 * volume);
      EXPECT_NEAR(bigSpan, 2.0 * smallSpan, 1e-6 * bigSpan);
    } else {
      EXPECT_GT(volumeOf(*larger), 1.99 * volume);
      EXPECT_GT(bigSpan, 1.01 * smallSpan);
    }
  }
}

} // namespace
