// Runs of the bundled sample as a user meets them: the host program writes
// the sample drawing, the module opens it, and a test reads the entities
// of one run, found by the tag each carries, and the pictures drawn of it.
#pragma once

#include "support/ModuleFixture.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/resbuf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace velmora::test {

inline bool runQuietly(const std::string &command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string fileText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::wstring sampleTagOf(const AcDbEntity &entity) {
  resbuf *data = entity.xData(L"ZMB1");
  std::wstring tag;
  for (resbuf *item = data; item != nullptr; item = item->rbnext)
    if (item->restype == 1000 && item->resval.rstring != nullptr)
      tag = item->resval.rstring;
  acutRelRb(data);
  return tag;
}

// The groups of a picture that hold each entity's pieces, found by its
// handle (a shaded picture may split one entity over several groups), in
// the order of the ids; an entity the picture does not hold has none.
inline std::vector<std::vector<std::string>> entityGroups(const std::string &svg,
                                                          const std::vector<AcDbObjectId> &ids) {
  std::vector<std::vector<std::string>> groups(ids.size());
  const std::string opening = "<g class=\"entity\"";
  std::vector<size_t> starts;
  for (size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1))
    starts.push_back(at);
  static const std::regex handle("data-handle=\"([0-9A-F]+)\"");
  for (size_t i = 0; i < starts.size(); ++i) {
    const size_t end = i + 1 < starts.size() ? starts[i + 1] : svg.size();
    const std::string group = svg.substr(starts[i], end - starts[i]);
    std::smatch found;
    const std::string tag = group.substr(0, group.find('>'));
    if (!std::regex_search(tag, found, handle))
      continue;
    const unsigned long long value = std::stoull(found[1].str(), nullptr, 16);
    for (size_t k = 0; k < ids.size(); ++k)
      if (ids[k].handle().value() == value)
        groups[k].push_back(group);
  }
  return groups;
}

// The drawn elements of each entity in a picture, in the order of the ids;
// with `withText` its texts too (a bolt set is drawn as its label).
inline std::vector<int> elementsOfEntities(const std::string &svg,
                                           const std::vector<AcDbObjectId> &ids,
                                           bool withText = false) {
  static const std::regex lines("<(line|path|polyline|polygon|circle|ellipse)\\b");
  static const std::regex linesAndTexts("<(line|path|polyline|polygon|circle|ellipse|text)\\b");
  const std::regex &element = withText ? linesAndTexts : lines;
  std::vector<int> counts;
  for (const std::vector<std::string> &groups : entityGroups(svg, ids)) {
    int count = 0;
    for (const std::string &group : groups)
      count += static_cast<int>(std::distance(
          std::sregex_iterator(group.begin(), group.end(), element), std::sregex_iterator()));
    counts.push_back(count);
  }
  return counts;
}

// The graphics markers of each entity's drawn elements in a picture, in the
// order of the ids.
inline std::vector<std::vector<long>> markersOfEntities(const std::string &svg,
                                                        const std::vector<AcDbObjectId> &ids) {
  static const std::regex element(
      "<(?:line|path|polyline|polygon|circle|ellipse)\\b[^>]* data-marker=\"(-?[0-9]+)\"");
  std::vector<std::vector<long>> markers;
  for (const std::vector<std::string> &groups : entityGroups(svg, ids)) {
    std::vector<long> found;
    for (const std::string &group : groups)
      for (std::sregex_iterator it(group.begin(), group.end(), element), last; it != last; ++it)
        found.push_back(std::stol((*it)[1].str()));
    markers.push_back(found);
  }
  return markers;
}

// Opens a fresh sample drawing for each test and holds the run's entities
// whose tags start with the run's prefix, in model-space order. The
// drawings go one folder up, into the build folder, one for each test so
// that tests run side by side do not share one.
class HostSampleRunFixture : public ModuleFixture {
protected:
  HostSampleRunFixture(std::string drawingStem, std::wstring tagPrefix, bool keepPrefix)
      : m_drawingStem(std::move(drawingStem)), m_tagPrefix(std::move(tagPrefix)),
        m_keepPrefix(keepPrefix) {}

  void SetUp() override {
    ModuleFixture::SetUp();
    drawing =
        m_drawingStem + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".vdwg";
    ASSERT_TRUE(runQuietly("./velmora-host sample " + drawing));
    std::string message;
    ASSERT_EQ(velmora::DrawingFile::open(drawing, db, &message), Acad::eOk) << message;
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    for (const AcDbObjectId &id : velmora::modelSpaceEntityIds(db.get())) {
      Velmora_Plant_Component *component = nullptr;
      if (acdbOpenObject(component, id, AcDb::kForRead) != Acad::eOk)
        continue;
      const std::wstring tag = sampleTagOf(*component);
      if (tag.rfind(m_tagPrefix, 0) == 0) {
        tags.push_back(m_keepPrefix ? tag : tag.substr(m_tagPrefix.size()));
        ids.push_back(id);
      }
      component->close();
    }
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    ModuleFixture::TearDown();
  }

  // Checks that every connection of the run's entities has a neighbour that
  // names it back and meets it at the same point; answers the joints seen,
  // each once from either side.
  int jointsMet() const {
    int joints = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
      SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
      Velmora_Plant_Component *component = nullptr;
      if (acdbOpenObject(component, ids[i], AcDb::kForRead) != Acad::eOk) {
        ADD_FAILURE() << "cannot open";
        continue;
      }
      AcArray<int> connections;
      component->getListConnections(connections);
      for (int k = 0; k < connections.length(); ++k) {
        const int at = connections[k];
        const AcDbObjectId other = component->getNeighborIdAtConnection(at);
        Velmora_Plant_Component *neighbour = nullptr;
        if (other.isNull() || acdbOpenObject(neighbour, other, AcDb::kForRead) != Acad::eOk) {
          ADD_FAILURE() << "connection " << at << " is open";
          continue;
        }
        const int there = component->getNeighborPosAtConnection(at);
        AcGePoint3d here, met;
        EXPECT_EQ(neighbour->getNeighborIdAtConnection(there), ids[i]);
        EXPECT_TRUE(component->getPointAtConnection(at, here));
        EXPECT_TRUE(neighbour->getPointAtConnection(there, met));
        EXPECT_LT(here.distanceTo(met), 1e-6) << "connection " << at;
        neighbour->close();
        ++joints;
      }
      component->close();
    }
    return joints;
  }

  std::string drawing;
  std::unique_ptr<AcDbDatabase> db;
  std::vector<std::wstring> tags;
  std::vector<AcDbObjectId> ids;

private:
  std::string m_drawingStem;
  std::wstring m_tagPrefix;
  bool m_keepPrefix;
};

} // namespace velmora::test
