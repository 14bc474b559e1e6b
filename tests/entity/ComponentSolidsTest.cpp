/*
 * Checks how a component files the entities it carries: the solids for insulation, topworks and
 * user shape, and its list of flat entities. The component is written to a filer in memory and
 * read into another one, then solids are compared by volume or address and flat entities by kind,
 * flag and values. What is filed depends on the filer type and on the component's flags, so tests
 * set the flags along with the solids. Several tests read over a component that already holds
 * something, to show which of its values survive.
 */
#include "support/ComponentSamples.h"
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

using velmora::FilerItemKind;
using velmora::MemoryFiler;

// getMassProp fills all its results at once, so the others need room here although only the volume
// is used.
double volumeOf(const AcDb3dSolid *solid) {
  double volume = 0.0;
  AcGePoint3d centroid;
  double moments[3];
  double products[3];
  double principal[3];
  AcGeVector3d axes[3];
  double radii[3];
  AcDbExtents extents;
  solid->getMassProp(volume, centroid, moments, products, principal, axes, radii, extents);
  return volume;
}

// The caller gets a bare pointer and passes it to one of the adopt calls. The volume is x * y * z,
// which the tests use to tell the solids apart.
AcDb3dSolid *box(double x, double y, double z) {
  auto *solid = new AcDb3dSolid();
  solid->createBox(x, y, z);
  return solid;
}

std::unique_ptr<Velmora_Plant_Component> readBack(const Velmora_Plant_Component &written,
                                                  AcDb::FilerType type = AcDb::kCopyFiler) {
  MemoryFiler filer(type);
  EXPECT_EQ(written.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  auto read = std::make_unique<Velmora_Plant_Component>();
  EXPECT_EQ(read->dwgInFields(&filer), Acad::eOk);
  // Reading must use up exactly what was written: anything left over means that reader and writer
  // disagree about the layout.
  EXPECT_TRUE(filer.atEnd());
  return read;
}

class SeparateSolids : public ModuleFixture {};

TEST_F(SeparateSolids, InsulationTopworksAndUserShapeSolidsComeBackWithTheirBodies) {
  auto component = velmora::testing::makeFilledComponent(17, 48);
  // Both switches are needed for the solid to be filed: data only leaves it out, as a later test
  // shows for a component in that state.
  component->SetInsulationDataOnly(false);
  component->SetClaculateInsulation(true);
  component->adoptInsulationSolid(box(2, 3, 4));
  component->adoptTopWorksSolid(box(1, 1, 5));
  component->setTurnOnTopWork(1);
  component->adoptUserShapeSolid(box(1, 2, 2));

  auto read = readBack(*component);
  ASSERT_NE(read->GetPointerToInsulationSolid(), nullptr);
  ASSERT_NE(read->GetPointerToTopWorkSolid(), nullptr);
  ASSERT_NE(read->GetPointerToUserShape3dSolid(), nullptr);
  // The volumes 2 * 3 * 4 = 24, 1 * 1 * 5 = 5 and 1 * 2 * 2 = 4 all differ, so solids that changed
  // places would be noticed.
  EXPECT_NEAR(volumeOf(read->GetPointerToInsulationSolid()), 24.0, 1e-6);
  EXPECT_NEAR(volumeOf(read->GetPointerToTopWorkSolid()), 5.0, 1e-6);
  EXPECT_NEAR(volumeOf(read->GetPointerToUserShape3dSolid()), 4.0, 1e-6);
  EXPECT_TRUE(read->GetPointerToInsulationSolid()->isEmbedded());
  EXPECT_TRUE(read->GetPointerToTopWorkSolid()->isEmbedded());
  // The flag was not set above: it comes back as 1 because a solid with a body was filed.
  EXPECT_EQ(read->getUserShape3dSolidFlag(), 1);
  EXPECT_EQ(read->getTurnOnTopWork(), 1);
  EXPECT_TRUE(read->GetCalculateInsulation());
}

TEST_F(SeparateSolids, UndoRecordsCarryOnlyTheClassNames) {
  auto component = velmora::testing::makeFilledComponent(9, 0);
  component->SetInsulationDataOnly(false);
  component->SetClaculateInsulation(true);
  component->adoptInsulationSolid(box(2, 3, 4));
  component->adoptTopWorksSolid(box(1, 1, 5));
  component->setTurnOnTopWork(1);
  MemoryFiler filer(AcDb::kUndoFiler);
  component->dwgOutFields(&filer);
  int solidNames = 0;
  for (const velmora::FilerItem &item : filer.items()) {
    // Adds 1 for each string item holding the class name. Two solids were adopted, so two are
    // expected, and the absence of binary items shows that no body went along.
    solidNames += item.kind == FilerItemKind::String && item.value == "AcDb3dSolid";
    EXPECT_NE(item.kind, FilerItemKind::Binary);
  }
  EXPECT_EQ(solidNames, 2);

  auto read = readBack(*component, AcDb::kUndoFiler);
  ASSERT_NE(read->GetPointerToInsulationSolid(), nullptr);
  // The solid itself is made again from its class name, but it has no body.
  EXPECT_TRUE(read->GetPointerToInsulationSolid()->isNull());
  ASSERT_NE(read->GetPointerToTopWorkSolid(), nullptr);
  EXPECT_TRUE(read->GetPointerToTopWorkSolid()->isNull());
}

TEST_F(SeparateSolids, InsulationWithoutASolidIsFiledByWhatItIs) {
  // Data only: written as has, off, off, thickness, true, true.
  auto dataOnly = velmora::testing::makeFilledComponent(9, 0);
  auto read = readBack(*dataOnly);
  EXPECT_TRUE(read->HasInsulation());
  EXPECT_TRUE(read->GetCalculateInsulation());
  EXPECT_TRUE(read->GetInsulationDataOnly());
  EXPECT_FALSE(read->ShowInsulation());
  EXPECT_EQ(read->GetInsulationThickness(), 1.5);

  // Read over a component that holds an insulation solid, which stays.
  MemoryFiler filer;
  dataOnly->dwgOutFields(&filer);
  filer.rewind();
  auto holder = velmora::testing::makeFilledComponent(9, 0);
  // The address is kept so that the check after the read can tell the same solid from an equal new
  // one.
  AcDb3dSolid *held = box(1, 1, 1);
  holder->adoptInsulationSolid(held);
  ASSERT_EQ(holder->dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(holder->GetPointerToInsulationSolid(), held);

  // Calculated, but its build failed: calculate comes back off.
  auto failed = velmora::testing::makeFilledComponent(9, 0);
  // Switched to calculate but given no solid, which is the state after a build that produced
  // nothing.
  failed->SetInsulationDataOnly(false);
  failed->SetClaculateInsulation(true);
  read = readBack(*failed);
  EXPECT_TRUE(read->HasInsulation());
  EXPECT_FALSE(read->GetCalculateInsulation());
  EXPECT_EQ(read->GetPointerToInsulationSolid(), nullptr);
}

TEST_F(SeparateSolids, IdTranslationOverAComponentWithoutItsSolidsReadsPastThem) {
  auto component = velmora::testing::makeFilledComponent(17, 48);
  component->SetInsulationDataOnly(false);
  component->SetClaculateInsulation(true);
  component->adoptInsulationSolid(box(2, 3, 4));
  component->adoptTopWorksSolid(box(1, 1, 5));
  component->setTurnOnTopWork(1);
  MemoryFiler filer(AcDb::kIdXlateFiler);
  component->dwgOutFields(&filer);
  filer.rewind();
  // Has neither solid, while the record describes both. The reader must still step over their
  // parts, or the items after them would be read from the wrong place.
  auto bare = velmora::testing::makeFilledComponent(17, 48);
  ASSERT_EQ(bare->dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEnd());
  EXPECT_EQ(bare->GetPointerToInsulationSolid(), nullptr);
  EXPECT_EQ(bare->GetPointerToTopWorkSolid(), nullptr);
  // Shows that the component's data is intact after the solids were passed over.
  EXPECT_EQ(bare->getComDataForRead()->getSpecification(), CString(L"CS150"));
}

TEST_F(SeparateSolids, InsulationFieldsTheRecordLeavesOutKeepTheirValues) {
  AcDbDatabase db;
  AcDbObjectId layer;
  // A line serves as the layer here: the test needs just a real object id to recognise again.
  ASSERT_EQ(velmora::appendToModelSpace(&db, new AcDbLine(), &layer), Acad::eOk);

  // Data only: the layer is not filed, so replaying the record keeps it.
  auto dataOnly = velmora::testing::makeFilledComponent(9, 0);
  dataOnly->SetInsulationLayerId(layer);
  MemoryFiler filer(AcDb::kUndoFiler);
  dataOnly->dwgOutFields(&filer);
  filer.rewind();
  // Reads the record back into the component that wrote it, as undo does. A reader that reset the
  // layer to null for want of a value would lose it.
  ASSERT_EQ(dataOnly->dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(dataOnly->GetInsulationLayerId(), layer);

  // No insulation: neither the layer nor the data-only flag is filed.
  auto bare = velmora::testing::makeFilledComponent(9, 0);
  // The record now says that there is no insulation and files less about it than a data-only one.
  bare->SetHasInsulation(false);
  MemoryFiler bareRecord(AcDb::kUndoFiler);
  bare->dwgOutFields(&bareRecord);
  bareRecord.rewind();
  auto holder = velmora::testing::makeFilledComponent(9, 0);
  holder->SetInsulationLayerId(layer);
  ASSERT_EQ(holder->dwgInFields(&bareRecord), Acad::eOk);
  // The one insulation value here that the record does carry is taken over, while the two it
  // leaves out stay as the holder had them.
  EXPECT_FALSE(holder->HasInsulation());
  EXPECT_EQ(holder->GetInsulationLayerId(), layer);
  EXPECT_TRUE(holder->GetInsulationDataOnly());
}

TEST_F(SeparateSolids, TopworksAndUserShapeFlagsFollowTheSolidsThatExist) {
  auto component = velmora::testing::makeFilledComponent(17, 40);
  // With the switch at 2 the solid is not filed although it exists, and the reader gets 0. The
  // user shape is the reverse case: its flag says 1 with no solid behind it, and it also comes
  // back as 0.
  component->setTurnOnTopWork(2);
  component->adoptTopWorksSolid(box(1, 1, 1));
  component->setUserShape3dSolidFlag(1);
  auto read = readBack(*component);
  EXPECT_EQ(read->getTurnOnTopWork(), 0);
  EXPECT_EQ(read->GetPointerToTopWorkSolid(), nullptr);
  EXPECT_EQ(read->getUserShape3dSolidFlag(), 0);

  component->setTurnOnTopWork(1);
  // Takes the topworks solid away while the switch says 1, so the switch has nothing to stand for
  // and is filed as 0.
  component->adoptTopWorksSolid(nullptr);
  component->adoptUserShapeSolid(new AcDb3dSolid()); // empty body, flag 0
  component->setUserShape3dSolidFlag(0);
  read = readBack(*component);
  EXPECT_EQ(read->getTurnOnTopWork(), 0);
  EXPECT_EQ(read->getUserShape3dSolidFlag(), 0);
  EXPECT_EQ(read->GetPointerToUserShape3dSolid(), nullptr);
}

class TwoDEntities : public ModuleFixture {};

TEST_F(TwoDEntities, EveryFiledKindComesBackAndOthersAreLeftOut) {
  Velmora_Plant_Component component(16, CString());
  ASSERT_TRUE(component.createNewGeoParam(0, false));
  // The null, the hatch and the 2D polyline are the three that are not filed. They go in first, so
  // leaving them out must not shift the flags of the eight that follow.
  component.append2dEntity(nullptr, 9);
  component.append2dEntity(new AcDbHatch(), 9);
  component.append2dEntity(new AcDb2dPolyline(), 8);
  component.append2dEntity(new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)), 1);
  component.append2dEntity(new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.5), 2);
  component.append2dEntity(new AcDbEllipse(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis,
                                           AcGeVector3d(3, 0, 0), 0.5, 0.0, 3.0),
                           3);
  component.append2dEntity(new AcDbArc(AcGePoint3d(2, 0, 0), 1.5, 0.25, 2.0), 4);
  // The last two arguments are the height 0.25 and the rotation 0.5; the rotation is checked after
  // the read.
  auto *text = new AcDbText(AcGePoint3d(5, 6, 0), L"P-101", AcDbObjectId::kNull, 0.25, 0.5);
  component.append2dEntity(text, 5);
  auto *mtext = new AcDbMText();
  mtext->setLocation(AcGePoint3d(1, 1, 1));
  // The text holds a backslash and P, the paragraph code of multiline text. It must come back as
  // written and not turned into a line break.
  mtext->setContents(L"two\\Plines");
  mtext->setTextHeight(0.2);
  component.append2dEntity(mtext, 6);
  auto *polyline = new AcDbPolyline();
  polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
  polyline->addVertexAt(1, AcGePoint2d(4, 0));
  polyline->setElevation(2.0);
  component.append2dEntity(polyline, 7);
  AcGePoint3dArray controls;
  // Four control points of degree 3 need 4 + 3 + 1 = 8 knots. The spline is not rational, so its
  // list of weights stays empty.
  for (int i = 0; i < 4; ++i)
    controls.append(AcGePoint3d(i, i * i, 0));
  AcGeDoubleArray knots;
  for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0})
    knots.append(k);
  component.append2dEntity(new AcDbSpline(3, false, false, false, controls, knots, AcGeDoubleArray()),
                           10);

  MemoryFiler filer;
  component.dwgOutFields(&filer);
  filer.rewind();
  Velmora_Plant_Component read;
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  const AcArray<AcDbEntity *> &entities = read.get2dEntities();
  const AcArray<int> &flags = read.get2dEntityFlags();
  // Eleven entries were appended and three are left out. The lengths are asserted, because the
  // code below indexes both arrays up to 7.
  ASSERT_EQ(entities.length(), 8);
  ASSERT_EQ(flags.length(), 8);
  // Entity and flag are parallel arrays: flags[i] belongs to entities[i]. The values 8 and 9 are
  // gone with the entries that carried them, and the order of the rest is kept.
  const int expectedFlags[] = {1, 2, 3, 4, 5, 6, 7, 10};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(flags[i], expectedFlags[i]);

  // cast gives null for another class, so each check below also proves that the kind is right at
  // that position.
  auto *line = AcDbLine::cast(entities[0]);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->endPoint(), AcGePoint3d(4, 5, 6));
  auto *circle = AcDbCircle::cast(entities[1]);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->radius(), 2.5);
  auto *ellipse = AcDbEllipse::cast(entities[2]);
  ASSERT_NE(ellipse, nullptr);
  EXPECT_NEAR(ellipse->radiusRatio(), 0.5, 1e-12);
  EXPECT_NEAR(ellipse->endAngle(), 3.0, 1e-9);
  auto *arc = AcDbArc::cast(entities[3]);
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(arc->endAngle(), 2.0, 1e-12);
  auto *readText = AcDbText::cast(entities[4]);
  ASSERT_NE(readText, nullptr);
  EXPECT_EQ(std::wstring(readText->textStringConst()), L"P-101");
  EXPECT_TRUE(readText->position().isEqualTo(AcGePoint3d(5, 6, 0)));
  EXPECT_NEAR(readText->rotation(), 0.5, 1e-12);
  auto *readMText = AcDbMText::cast(entities[5]);
  ASSERT_NE(readMText, nullptr);
  EXPECT_EQ(std::wstring(readMText->contentsConst()), L"two\\Plines");
  auto *readPolyline = AcDbPolyline::cast(entities[6]);
  ASSERT_NE(readPolyline, nullptr);
  ASSERT_EQ(readPolyline->numVerts(), 2u);
  double bulge = 0.0;
  readPolyline->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 0.5);
  EXPECT_EQ(readPolyline->elevation(), 2.0);
  auto *spline = AcDbSpline::cast(entities[7]);
  ASSERT_NE(spline, nullptr);
  EXPECT_EQ(spline->numControlPoints(), 4);
  EXPECT_EQ(spline->degree(), 3);
}

} // namespace
