// The entity's rows for pipe supports: the assembly point's end in the
// extended-data points and the frame triad drawn with the support.
#include "OletHeaders.h"
#include "support/ModuleFixture.h"
#include "support/PointChecks.h"

#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/gi/RecordingDraw.h"
#include "supports/PipeSupportComponent.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::nearPoint;
using velmora::testing::makeComponent;

class ComponentSupportRows : public ModuleFixture {};

// The end point checked further down combines two settings made here: the assembly flag on the
// data object and the direction (0, 0, -1) in the entity's second vector spare. With the length of
// 25 they give an offset of (0, 0, -25) from the start.
std::unique_ptr<Velmora_Plant_Component> assemblyPoint() {
  // Version 3003 (made new); actual support length 25.
  auto point = makeComponent(22, 0, 203, {4.0, 0.0, -2000.0, 25.0, 0.0, 0.0, 0.0, 0.0, -2000.0});
  static_cast<PipeSupportComponent *>(point->getComDataForWrite())->SetAssemblyComponentPoint(true);
  point->setVectorSpareField2(AcGeVector3d(0, 0, -1));
  return point;
}

TEST_F(ComponentSupportRows, AssemblyPointEndsWhereItsRunReaches) {
  auto point = assemblyPoint();
  ASSERT_EQ(point->GetVersion(), 3003);
  const AcGePoint3d start = point->getStartPoint();
  AcGePoint3d p[6];
  point->getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(nearPoint(p[0], start));
  EXPECT_TRUE(nearPoint(p[1], start + AcGeVector3d(0, 0, -25)));
  EXPECT_TRUE(nearPoint(p[4], p[1]));
  // Any other support keeps the points its data gives.
  auto rod = makeComponent(22, 0, 203, {4.0});
  SupportItemData part;
  part.partType = kRod;
  // The third value is the rod's length, and the end point expected below lies that far, 30, from
  // the start.
  for (double v : {0.0, 1.0, 30.0})
    part.values.append(v);
  auto *data = static_cast<PipeSupportComponent *>(rod->getComDataForWrite());
  data->setSupportPartsData({part});
  // The connections are set up after the parts are stored, since the expected end depends on the
  // rod's length.
  data->InitConnections();
  rod->getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  // normal() gives a unit vector, so the offset is 30 long whatever the length of the stored
  // direction.
  EXPECT_TRUE(nearPoint(p[1], rod->getStartPoint() + data->getDirection().normal() * 30.0));
}

TEST_F(ComponentSupportRows, TriadIsDrawnWithTheSupportWhenItsPartAsksForIt) {
  auto rod = makeComponent(22, 0, 203, {4.0});
  SupportItemData part;
  part.partType = kRod;
  for (double v : {0.0, 1.0, 30.0})
    part.values.append(v);
  auto *data = static_cast<PipeSupportComponent *>(rod->getComDataForWrite());
  data->setSupportPartsData({part});
  // The first drawing is made before the flag is set and shows that a support draws no axis
  // letters by default. A second recorder is used afterwards so that the two drawings do not mix.
  velmora::RecordingDraw quiet;
  rod->worldDraw(quiet.asWorldDraw());
  EXPECT_TRUE(quiet.entriesOfKind(velmora::DrawEntryKind::StyledText).empty());
  data->SetWorlDrawUCS(true);
  velmora::RecordingDraw shown;
  rod->worldDraw(shown.asWorldDraw());
  const auto texts = shown.entriesOfKind(velmora::DrawEntryKind::StyledText);
  // This stops the test on a wrong count, because the next check indexes into the list.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text, L"X");
  // The count covers the whole drawing, so a line of this kind added by the rod itself would
  // change it as much as a change to the triad.
  EXPECT_EQ(shown.entriesOfKind(velmora::DrawEntryKind::WorldLine).size(), 9u);
}

} // namespace

namespace {

// The values are a leading 0, the diameter and the length, in that order. byJig marks the part
// whose length the jig stretches; the others keep the length given here.
SupportItemData rodOf(double diameter, double length, bool byJig = false) {
  SupportItemData part;
  part.partType = kRod;
  for (double v : {0.0, diameter, length})
    part.values.append(v);
  part.lengthByJig = byJig;
  return part;
}

TEST_F(ComponentSupportRows, StackedSupportJigsBetweenTheSolidsAroundItsJigPart) {
  auto stack = makeComponent(22, 0, 203, {4.0});
  stack->set_dbx_component_version(3002);
  stack->setDrawMode(velmora::kDrawModeSolid);
  auto *data = static_cast<PipeSupportComponent *>(stack->getComDataForWrite());
  // Only the middle rod is marked for the jig, so it has a fixed solid on either side of it.
  data->setSupportPartsData({rodOf(2, 10), rodOf(1, 50, true), rodOf(3, 20)});
  stack->setJiggingMode(true);
  stack->setAcadSettings(AcGeVector3d(1, 1, 1), AcDbObjectId::kNull, 1, L"", L"", true);
  velmora::RecordingDraw jigged;
  stack->worldDraw(jigged.asWorldDraw());
  // The two solids and the stretched part between them.
  EXPECT_FALSE(jigged.entriesOfKind(velmora::DrawEntryKind::Mesh).empty());
  const auto bodies = jigged.entriesOfKind(velmora::DrawEntryKind::Body);
  // The fixed rods of length 10 and 20 are the two bodies. The middle rod has to come out as the
  // mesh; drawn as a solid it would raise this count to three.
  EXPECT_EQ(bodies.size(), 2u);
  stack->setJiggingMode(false);

  auto rod = makeComponent(22, 0, 203, {4.0});
  rod->setDrawMode(velmora::kDrawModeSolid);
  // No part is marked for the jig here, yet a lone rod must still be drawn as a mesh while
  // jigging.
  static_cast<PipeSupportComponent *>(rod->getComDataForWrite())->setSupportPartsData({rodOf(1, 30)});
  rod->setJiggingMode(true);
  rod->setAcadSettings(AcGeVector3d(1, 1, 1), AcDbObjectId::kNull, 1, L"", L"", true);
  velmora::RecordingDraw single;
  rod->worldDraw(single.asWorldDraw());
  EXPECT_FALSE(single.entriesOfKind(velmora::DrawEntryKind::Mesh).empty());
}

} // namespace
