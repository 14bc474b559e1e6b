// The whole bundled sample, as a user meets it: every component it holds
// draws something of its own in the single-line, double-line and solid
// pictures of the plan.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

class WholeSample : public HostSampleRunFixture {
protected:
  WholeSample() : HostSampleRunFixture("../whole-sample-", L"", true) {}
};

TEST_F(WholeSample, EveryComponentDrawsInSingleLineDoubleLineAndSolid) {
  // A support draws nothing of its own in the line modes, only its body;
  // a bolt set is drawn as its label (a text); a component of a newer
  // release is kept as it was read and not drawn.
  ASSERT_GT(ids.size(), 150u);
  std::vector<bool> support(ids.size()), newer(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    support[i] = component->getCompGroup() == 22;
    newer[i] = tags[i].find(L"newer release") != std::wstring::npos;
    component->close();
  }
  for (const char *mode : {"iso", "double", "solid"}) {
    SCOPED_TRACE(mode);
    const std::string svg = std::string("../whole-sample-") + mode + ".svg";
    ASSERT_TRUE(runQuietly("./velmora-host draw " + drawing + " --view plan --mode " + mode +
                           " --svg " + svg));
    const std::vector<int> counts = elementsOfEntities(fileText(svg), ids, true);
    ASSERT_EQ(counts.size(), ids.size());
    const bool lines = std::string(mode) != "solid";
    for (size_t i = 0; i < ids.size(); ++i) {
      const std::string tag(tags[i].begin(), tags[i].end());
      if (newer[i]) {
        EXPECT_EQ(counts[i], 0) << tag;
      } else if (!(support[i] && lines)) {
        EXPECT_GT(counts[i], 0) << tag;
      }
    }
  }
}

} // namespace

namespace {

using namespace velmora::test;

// The run a component belongs to: its tag up to the colon; the first row's
// components carry their kind alone.
std::wstring runOf(const std::wstring &tag) {
  const size_t colon = tag.find(L':');
  return colon == std::wstring::npos ? std::wstring(L"first row") : tag.substr(0, colon);
}

bool apart(const AcDbExtents &a, const AcDbExtents &b) {
  const AcGePoint3d &lo1 = a.minPoint(), &hi1 = a.maxPoint();
  const AcGePoint3d &lo2 = b.minPoint(), &hi2 = b.maxPoint();
  return hi1.x < lo2.x || hi2.x < lo1.x || hi1.y < lo2.y || hi2.y < lo1.y || hi1.z < lo2.z ||
         hi2.z < lo1.z;
}

TEST_F(WholeSample, NoTwoRunsShareRoom) {
  // Bodies of two runs drawn through each other fight for depth in a shaded
  // picture: every run keeps to a box of its own.
  std::map<std::wstring, AcDbExtents> boxes;
  for (size_t i = 0; i < ids.size(); ++i) {
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    AcDbExtents extents;
    const bool measured = component->getGeomExtents(extents) == Acad::eOk;
    component->close();
    ASSERT_TRUE(measured) << std::string(tags[i].begin(), tags[i].end());
    auto found = boxes.find(runOf(tags[i]));
    if (found == boxes.end())
      boxes.emplace(runOf(tags[i]), extents);
    else
      found->second.addExt(extents);
  }
  ASSERT_GE(boxes.size(), 13u);
  for (auto a = boxes.begin(); a != boxes.end(); ++a)
    for (auto b = std::next(a); b != boxes.end(); ++b)
      EXPECT_TRUE(apart(a->second, b->second))
          << std::string(a->first.begin(), a->first.end()) << " and "
          << std::string(b->first.begin(), b->first.end()) << ": y "
          << a->second.minPoint().y << ".." << a->second.maxPoint().y << " and "
          << b->second.minPoint().y << ".." << b->second.maxPoint().y << ", x "
          << a->second.minPoint().x << ".." << a->second.maxPoint().x << " and "
          << b->second.minPoint().x << ".." << b->second.maxPoint().x;
}

TEST_F(WholeSample, EveryPipeAndFittingFilesItsWallAndShowsItsBoreEnhanced) {
  // Caps, couplings, crosses, elbows, laterals, olets, pipes, reducers,
  // strainers, tees and wyes: lighter bored than solid.
  const std::set<int> walled = {1, 2, 3, 4, 7, 8, 9, 10, 13, 14, 18};
  int bored = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForWrite), Acad::eOk);
    if (walled.count(component->getCompGroup()) == 0) {
      component->close();
      continue;
    }
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    EXPECT_GT(component->getComDataForRead()->getMainThickNess(), 0.1);
    const double plain = volumeOf(*component);
    component->setDrawMode(5);
    component->updateSolid();
    EXPECT_LT(volumeOf(*component), plain * 0.99);
    component->close();
    ++bored;
  }
  EXPECT_GT(bored, 100);
}

TEST_F(WholeSample, TheFirstRowsFittingsReadAsTheirKinds) {
  auto find = [&](const std::wstring &tag) {
    for (size_t i = 0; i < tags.size(); ++i)
      if (tags[i] == tag)
        return ids[i];
    ADD_FAILURE() << std::string(tag.begin(), tag.end());
    return AcDbObjectId();
  };
  auto pointOf = [](Velmora_Plant_Component *c, int k) {
    AcGePoint3d p;
    EXPECT_TRUE(c->getPointAtConnection(k, p));
    return p;
  };
  const AcGeVector3d east(1, 0, 0);

  // The olet stands square on its pipe's axis half way along it, where the
  // pipe lists it.
  Velmora_Plant_Component *pipe = nullptr, *olet = nullptr;
  ASSERT_EQ(acdbOpenObject(pipe, find(L"pipe"), AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(olet, find(L"olet"), AcDb::kForRead), Acad::eOk);
  std::vector<ComponentAttachedData> attached;
  pipe->getAllAttachData(attached);
  bool listed = false;
  for (const ComponentAttachedData &a : attached)
    listed = listed || a.attachedId == olet->objectId();
  EXPECT_TRUE(listed);
  const AcGePoint3d middle = pointOf(pipe, 0) + (pointOf(pipe, 1) - pointOf(pipe, 0)) * 0.5;
  EXPECT_LT(olet->getComDataForRead()->getStartPointToDraw().distanceTo(middle), 1e-9);
  AcGeVector3d rises;
  ASSERT_TRUE(olet->getVectorAtConnection(1, rises));
  EXPECT_NEAR(rises.dotProduct(east), 0.0, 1e-9);
  pipe->close();
  olet->close();

  // The lateral's branch leaves its run at 45 degrees; the wye's outlets at
  // 45 degrees to either side of its inlet.
  const double halfQuarter = 0.7853981633974483;
  for (const wchar_t *tag : {L"lateral", L"wye"}) {
    SCOPED_TRACE(std::string(tag, tag + std::wcslen(tag)));
    Velmora_Plant_Component *fitting = nullptr;
    ASSERT_EQ(acdbOpenObject(fitting, find(tag), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(fitting->getNumberConnections(), 3);
    const AcGePoint3d turn =
        const_cast<PipingCompData *>(fitting->getComDataForRead())->getTurnPoint();
    const int from = std::wstring(tag) == L"wye" ? 1 : 2;
    for (int k = from; k <= 2; ++k)
      EXPECT_NEAR((pointOf(fitting, k) - turn).angleTo(east), halfQuarter, 1e-9);
    fitting->close();
  }

  // The sanitary valve is a stack along its direction with a body whose
  // ports leave it to either side and below.
  Velmora_Plant_Component *valve = nullptr;
  ASSERT_EQ(acdbOpenObject(valve, find(L"sanitary valve"), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(valve->getNumberConnections(), 4);
  const AcGePoint3d top = pointOf(valve, 0);
  EXPECT_NEAR((pointOf(valve, 1) - top).y, 4.0, 1e-9);
  EXPECT_NEAR((pointOf(valve, 2) - top).y, -4.0, 1e-9);
  EXPECT_NEAR((pointOf(valve, 3) - top).x, 6.0 + 4.0 + 3.0 + 4.0, 1e-9);
  valve->close();
}

} // namespace
