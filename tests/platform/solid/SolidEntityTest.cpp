// The solid as an entity: transforms reach derived classes, copies, filing,
// the embedded mark, sections.
#include "SolidTestSupport.h"

#include "platform/db/MemoryFiler.h"
#include "platform/rx/AcRxClass.h"
#include "platform/rx/PlatformReset.h"
#include "platform/solid/AcDbAssocPersSubentIdPE.h"
#include "platform/solid/AcDbEmbeddedASMEntPropsPE.h"

using namespace solidtest;

namespace {

// Exercises AcDb3dSolid as a database entity: moving it, copying and cloning it, writing it to a
// filer and reading it back, marking it as embedded and cutting a section. CarriedSolid shows
// whether a move made through the base class reaches an override. The Filing fixture writes one
// bored cylinder into a memory filer, and its tests read that record whole, damaged or cut short.
// Refused operations are checked for leaving the body as it was.
constexpr double kPi = 3.14159265358979323846;

// Stands for the component entity: a solid with data moved by its own
// transform override.
class CarriedSolid : public AcDb3dSolid {
public:
  // The carried point moves before the base class is asked, so it has moved even when the base
  // refuses the matrix. The status returned is the base's.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override {
    carried.transformBy(xform);
    return AcDb3dSolid::subTransformBy(xform);
  }
  AcGePoint3d carried;
};

TEST_F(SolidTest, TransformReachesTheDerivedOverride) {
  CarriedSolid solid;
  ASSERT_EQ(solid.createBox(2, 2, 2), Acad::eOk);
  // Calling through the base reference shows that transformBy arrives at the override by itself.
  AcDb3dSolid &base = solid;
  ASSERT_EQ(base.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
  EXPECT_EQ(solid.carried, AcGePoint3d(5, 0, 0));
  AcDbExtents extents;
  ASSERT_EQ(solid.getGeomExtents(extents), Acad::eOk);
  // The box is 2 wide and now centred at x = 5, so it starts at 4.
  EXPECT_NEAR(extents.minPoint().x, 4, 1e-9);
}

TEST_F(SolidTest, RigidScaledAndMirroredTransformsKeepAValidBody) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createFrustum(4, 1, 1, 0.5), Acad::eOk);
  const double volume = volumeOf(solid);
  ASSERT_EQ(solid.transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eOk);
  // Doubling all lengths multiplies the volume by 2 cubed.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 8 * volume));
  ASSERT_EQ(solid.transformBy(
                AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))),
            Acad::eOk);
  // The mirrored body must still measure positive, not turned inside out.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 8 * volume));
  AcGeMatrix3d stretch;
  // The matrix starts as the identity, so this stretches x alone, which the solid refuses.
  stretch.entry[0][0] = 2.0;
  EXPECT_EQ(solid.transformBy(stretch), Acad::eCannotScaleNonUniformly);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 8 * volume));
}

TEST_F(SolidTest, CopyFromTakesTheBodyOnly) {
  AcDb3dSolid source;
  ASSERT_EQ(source.createSphere(1), Acad::eOk);
  source.setColorIndex(3);
  CarriedSolid target;
  // The colours differ so that a copied property would show.
  target.setColorIndex(5);
  ASSERT_EQ(target.copyFrom(&source), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(target), 4.0 / 3 * kPi));
  EXPECT_EQ(target.colorIndex(), 5);
  // The copy is deep: changing the source leaves it.
  ASSERT_EQ(source.transformBy(AcGeMatrix3d::scaling(3.0)), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(target), 4.0 / 3 * kPi));
  // A line has no body to copy, so it is refused by its class.
  AcDbLine line(AcGePoint3d::kOrigin, AcGePoint3d(1, 0, 0));
  EXPECT_EQ(target.copyFrom(&line), Acad::eNotThatKindOfClass);
}

TEST_F(SolidTest, CloneCarriesBodyAndProperties) {
  AcDb3dSolid source;
  ASSERT_EQ(source.createBox(1, 2, 3), Acad::eOk);
  source.setColorIndex(4);
  // Unlike copyFrom, clone makes a new object with the properties as well. The caller owns it.
  std::unique_ptr<AcDb3dSolid> copy(AcDb3dSolid::cast(source.clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(relativelyNear(volumeOf(*copy), 6.0));
  EXPECT_EQ(copy->colorIndex(), 4);
}

// Holds a solid and the record written from it. The bytes are complete once SetUp is done, so a
// test may rewind the filer or take its bytes and alter them.
class Filing : public SolidTest {
protected:
  void SetUp() override {
    SolidTest::SetUp();
    AcDb3dSolid hole;
    ASSERT_EQ(solid.createFrustum(10, 3, 3, 3), Acad::eOk);
    // The bore is 2 longer than the cylinder and sticks out by 1 at both ends, so no end faces
    // coincide in the cut.
    ASSERT_EQ(hole.createFrustum(12, 1, 1, 1), Acad::eOk);
    ASSERT_EQ(solid.booleanOper(AcDb::kBoolSubtract, &hole), Acad::eOk);
    ASSERT_EQ(solid.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3))), Acad::eOk);
    // Set before the writing, so that the mark is part of the record.
    solid.setEmbedded(true);
    ASSERT_EQ(solid.dwgOutFields(&filer), Acad::eOk);
  }
  AcDb3dSolid solid;
  velmora::MemoryFiler filer{AcDb::kFileFiler};
};

TEST_F(Filing, ReadBackHasTheSameVolumeAndExtents) {
  // Writing leaves the filer at the end of its data, so reading has to start over.
  filer.rewind();
  AcDb3dSolid read;
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(read), volumeOf(solid), 1e-12));
  AcDbExtents before, after;
  ASSERT_EQ(solid.getGeomExtents(before), Acad::eOk);
  ASSERT_EQ(read.getGeomExtents(after), Acad::eOk);
  EXPECT_TRUE(before.minPoint().isEqualTo(after.minPoint()));
  EXPECT_TRUE(before.maxPoint().isEqualTo(after.maxPoint()));
  EXPECT_TRUE(read.isEmbedded());
}

TEST_F(Filing, DamagedBodyChunkFailsWithoutHarm) {
  std::string bytes = filer.bytes();
  // Flip bytes well inside the B-rep, at the end of the record.
  for (size_t i = bytes.size() - 40; i < bytes.size() - 30; ++i)
    bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  velmora::MemoryFiler damaged(AcDb::kFileFiler);
  damaged.setBytes(bytes);
  AcDb3dSolid read;
  // The solid reading the damaged record has a body already, so a half-done read that replaced it
  // would show in the volume.
  ASSERT_EQ(read.createBox(1, 1, 1), Acad::eOk);
  EXPECT_NE(read.dwgInFields(&damaged), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(read), 1.0, 1e-12));
}

TEST_F(Filing, EveryFlippedByteIsReadWithoutHarm) {
  // Any byte may be damaged; inside the body chunk (the record's tail) the
  // read fails, elsewhere it may pass, and nothing crashes.
  const std::string bytes = filer.bytes();
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    // Flips the lowest bit alone, the smallest damage a byte can have, and leaves the length as it
    // was.
    damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
    velmora::MemoryFiler in(AcDb::kFileFiler);
    in.setBytes(damaged);
    AcDb3dSolid read;
    const Acad::ErrorStatus status = read.dwgInFields(&in);
    // Covers the last 200 bytes: of a record of 1000, those from 800 on. Adding to i avoids
    // subtracting from an unsigned size that might be smaller.
    if (i + 200 >= bytes.size()) {
      EXPECT_NE(status, Acad::eOk) << "byte " << i;
    }
    // Damage outside the tail may go unnoticed, but a body that is read must then be the right
    // one.
    if (status == Acad::eOk && !read.isNull()) {
      EXPECT_TRUE(relativelyNear(volumeOf(read), volumeOf(solid), 1e-12)) << "byte " << i;
    }
  }
}

TEST_F(Filing, TruncatedRecordFails) {
  std::string bytes = filer.bytes();
  velmora::MemoryFiler truncated(AcDb::kFileFiler);
  truncated.setBytes(bytes.substr(0, bytes.size() / 2));
  AcDb3dSolid read;
  EXPECT_NE(read.dwgInFields(&truncated), Acad::eOk);
  // The solid was empty before, and a failed read must not leave part of a body in it.
  EXPECT_TRUE(read.isNull());
}

TEST_F(SolidTest, EmbeddedMarkThroughTheExtension) {
  // The extension hangs on the class, not on the single solid, so it is asked for through the
  // class descriptor.
  auto *extension = AcDbEmbeddedASMEntPropsPE::cast(
      AcDb3dSolid::desc()->queryX(AcDbEmbeddedASMEntPropsPE::desc()));
  ASSERT_NE(extension, nullptr);
  AcDb3dSolid solid;
  EXPECT_FALSE(extension->isEmbeddedEnt(&solid));
  EXPECT_EQ(extension->setIsEmbeddedEnt(&solid, true), Acad::eOk);
  EXPECT_TRUE(extension->isEmbeddedEnt(&solid));
  AcDbLine line;
  // The extension takes any entity, so it has to turn away one that is no solid.
  EXPECT_EQ(extension->setIsEmbeddedEnt(&line, true), Acad::eNotThatKindOfClass);
}

TEST_F(SolidTest, ResetPutsTheExtensionsBackAndDisarmsFaults) {
  AcRxClass *solidClass = AcDb3dSolid::desc();
  // delX hands back the object it removes. It is kept to show that the reset puts back that very
  // object and not a new one.
  AcRxObject *platformExtension = solidClass->delX(AcDbAssocPersSubentIdPE::desc());
  ASSERT_NE(platformExtension, nullptr);
  // Armed before the reset and never used, so the union at the end would fail if the reset left it
  // armed.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  velmora::resetPlatformForTests();
  EXPECT_EQ(solidClass->queryX(AcDbAssocPersSubentIdPE::desc()), platformExtension);
  AcDb3dSolid a, b;
  ASSERT_EQ(a.createBox(1, 1, 1), Acad::eOk);
  ASSERT_EQ(b.createBox(1, 1, 1), Acad::eOk);
  EXPECT_EQ(a.booleanOper(AcDb::kBoolUnite, &b), Acad::eOk);
}

TEST_F(SolidTest, SectionThroughABoxIsOneRegion) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(2, 4, 6), Acad::eOk);
  AcDbRegion *section = nullptr;
  // The box spans z -3 to 3, so the plane at 1 cuts it across its 2 by 4 outline, an area of 8.
  ASSERT_EQ(solid.getSection(AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis), section),
            Acad::eOk);
  // The region belongs to the caller, so it is put under an owner at once.
  std::unique_ptr<AcDbRegion> owned(section);
  double area = 0;
  ASSERT_EQ(owned->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 8, 1e-9);
  AcDbRegion *missed = nullptr;
  // The plane at 10 lies above the box. A miss is reported as a status other than eOk, and the
  // pointer stays null, so there is nothing to delete.
  EXPECT_NE(solid.getSection(AcGePlane(AcGePoint3d(0, 0, 10), AcGeVector3d::kZAxis), missed),
            Acad::eOk);
  EXPECT_EQ(missed, nullptr);
}

} // namespace
