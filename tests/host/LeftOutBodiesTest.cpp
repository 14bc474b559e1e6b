// Bodies the host program leaves out of what it writes are named with the
// reason on its error output, one line each, and the rest of the drawing is
// written all the same: the STL export leaves out a body that single
// precision would run together into nothing, a picture one whose mesh is
// open.
#include "support/HostSampleRun.h"

#include "data/ComponentKinds.h"
#include "platform/db/DrawingFile.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

extern "C" const char *velmora_host_component_kind(const AcDbEntity *entity);

namespace {

using namespace velmora::test;

// The exit status of a command, its error output kept in `errors`.
int run(const std::string &command, const std::string &errors) {
  const int status = std::system((command + " >/dev/null 2>" + errors).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lines of a text that hold `part`.
std::vector<std::string> linesWith(const std::string &text, const std::string &part) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos)
      found.push_back(line);
  return found;
}

// The corners of a binary STL's triangles; false when the file is no STL.
bool stlCorners(const std::string &bytes, std::vector<std::array<float, 3>> &corners) {
  std::uint32_t count = 0;
  if (bytes.size() < 84)
    return false;
  std::memcpy(&count, bytes.data() + 80, sizeof count);
  if (bytes.size() != 84 + size_t(count) * 50)
    return false;
  for (std::uint32_t t = 0; t < count; ++t)
    for (int k = 0; k < 3; ++k) {
      std::array<float, 3> xyz;
      std::memcpy(xyz.data(), bytes.data() + 84 + size_t(t) * 50 + 12 + 12 * k, sizeof xyz);
      corners.push_back(xyz);
    }
  return true;
}

std::string hex(const AcDbObjectId &id) {
  char text[32];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(id.handle().value()));
  return text;
}

class LeftOutBodies : public HostSampleRunFixture {
protected:
  LeftOutBodies() : HostSampleRunFixture("../left-out-", L"", true) {}

  size_t indexOf(const std::wstring &tag) const {
    for (size_t i = 0; i < tags.size(); ++i)
      if (tags[i] == tag)
        return i;
    return tags.size();
  }

  // The component of the tag rebuilt as a solid with one dimension value
  // changed; the line a command says of it when it leaves its body out,
  // given the reason, else nothing.
  std::string changed(const std::wstring &tag, int item, double value, bool forStl) {
    const size_t i = indexOf(tag);
    Velmora_Plant_Component *component = nullptr;
    if (i == tags.size() || acdbOpenObject(component, ids[i], AcDb::kForWrite) != Acad::eOk)
      return std::string();
    component->setDrawMode(velmora::kDrawModeSolid);
    component->setGeoDataValueAt(item, value);
    component->updateSolid();
    const char *why = component->isNull() ? nullptr
                      : forStl            ? component->whyNotInStl()
                                          : component->whyNotShown();
    const std::string said = why == nullptr ? std::string()
                                            : std::string(velmora_host_component_kind(component)) +
                                                  " " + hex(ids[i]) + " left out: " + why;
    component->close();
    return said;
  }

  std::string saved() {
    const std::string path = drawing.substr(0, drawing.size() - 5) + "-changed.vdwg";
    std::string message;
    EXPECT_EQ(velmora::DrawingFile::save(db.get(), path, &message), Acad::eOk) << message;
    return path;
  }
};

TEST_F(LeftOutBodies, StlExportSaysWhichBodySinglePrecisionWouldFlattenAndWritesTheRest) {
  // An elbow a billion out: STL's numbers there are 64 apart, more than it
  // is long.
  const std::string said = changed(L"elbow", 10, 1.0e9, true);
  ASSERT_NE(said.find("single-precision"), std::string::npos) << said;
  const std::string changedDrawing = saved();
  const std::string stl = "../left-out-elbow.stl", errors = "../left-out-elbow.err";
  ASSERT_EQ(run("./velmora-host export " + changedDrawing + " --stl " + stl, errors), 0);
  const std::vector<std::string> leftOut = linesWith(fileText(errors), " left out: ");
  ASSERT_EQ(leftOut.size(), 1u) << fileText(errors);
  EXPECT_EQ(leftOut.front(), "velmora-host export: " + said);
  // The others are written, and nothing lies out where the elbow stands.
  std::vector<std::array<float, 3>> corners;
  ASSERT_TRUE(stlCorners(fileText(stl), corners));
  EXPECT_GT(corners.size(), 3000u);
  for (const std::array<float, 3> &corner : corners)
    ASSERT_LT(std::fabs(corner[0]), 1.0e6f);
}

TEST_F(LeftOutBodies, DrawSaysOnceWhichBodyItLeavesOutAndDrawsTheRest) {
  // A tee whose branch is ten million long: a sound body whose mesh at a
  // thousandth of its size does not close.
  const std::string said = changed(L"tee", 4, 1.0e7, false);
  ASSERT_NE(said.find("mesh is not a closed surface"), std::string::npos) << said;
  const size_t tee = indexOf(L"tee");
  const std::string changedDrawing = saved();
  std::vector<bool> newer(ids.size());
  for (size_t i = 0; i < ids.size(); ++i)
    newer[i] = tags[i].find(L"newer release") != std::wstring::npos;
  for (const char *style : {"shaded", "wire"}) {
    SCOPED_TRACE(style);
    const std::string svg = std::string("../left-out-tee-") + style + ".svg";
    const std::string errors = std::string("../left-out-tee-") + style + ".err";
    ASSERT_EQ(run("./velmora-host draw " + changedDrawing + " --view iso --mode solid --style " +
                      style + " --svg " + svg,
                  errors),
              0);
    const std::vector<std::string> leftOut = linesWith(fileText(errors), " left out: ");
    ASSERT_EQ(leftOut.size(), 1u) << fileText(errors);
    EXPECT_EQ(leftOut.front(), "velmora-host draw: " + said);
    const std::vector<int> counts = elementsOfEntities(fileText(svg), ids, true);
    ASSERT_EQ(counts.size(), ids.size());
    EXPECT_EQ(counts[tee], 0);
    for (size_t i = 0; i < ids.size(); ++i) {
      if (i == tee || newer[i])
        continue;
      EXPECT_GT(counts[i], 0) << std::string(tags[i].begin(), tags[i].end());
    }
  }
  // In a line mode no component draws its body, and none is said to be
  // left out.
  const std::string errors = "../left-out-tee-double.err";
  ASSERT_EQ(run("./velmora-host draw " + changedDrawing +
                    " --view iso --mode double --svg ../left-out-tee-double.svg",
                errors),
            0);
  EXPECT_TRUE(linesWith(fileText(errors), " left out: ").empty()) << fileText(errors);
}

} // namespace
