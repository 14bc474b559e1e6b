// Components of the sample given sizes between the ordinary and the refused
// (1e5 to 1e9), in their dimension values or a support's part values: each
// is rebuilt, drawn shaded and written as STL in a child under a limit of
// time and memory, and ends there. A body that is shown is a closed mesh
// holding the body's volume; one that is not is drawn as nothing and says
// why.
#include "support/BoundedChild.h"
#include "support/HostSampleRun.h"

#include "data/ComponentKinds.h"
#include "platform/gi/AcGiRegenType.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/rx/PrintCapture.h"
#include "platform/solid/SolidExport.h"
#include "supports/PipeSupportComponent.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned kSeconds = 60;
constexpr size_t kBytes = size_t(1) << 30;

// The STL's triangles: every edge run as often one way as the other (its
// corners matched by their coordinates; a triangle run together to a line
// counts for nothing), and the volume they enclose; false when the file is
// no STL or the mesh is open.
bool closedMesh(const std::string &bytes, double &volume) {
  volume = 0.0;
  std::uint32_t count = 0;
  if (bytes.size() < 84)
    return false;
  std::memcpy(&count, bytes.data() + 80, sizeof count);
  if (count == 0 || bytes.size() != 84 + size_t(count) * 50)
    return false;
  std::map<std::array<float, 3>, int> corners;
  float origin[3] = {0, 0, 0};
  std::map<std::pair<int, int>, int> edges; // +1 one way, -1 the other
  for (std::uint32_t t = 0; t < count; ++t) {
    float xyz[9];
    std::memcpy(xyz, bytes.data() + 84 + size_t(t) * 50 + 12, sizeof xyz);
    int at[3];
    for (int k = 0; k < 3; ++k)
      at[k] = corners
                  .emplace(std::array<float, 3>{xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2]},
                           static_cast<int>(corners.size()))
                  .first->second;
    for (int k = 0; k < 3; ++k) {
      const int a = at[k], b = at[(k + 1) % 3];
      if (a != b)
        edges[{std::min(a, b), std::max(a, b)}] += a < b ? 1 : -1;
    }
    // From the first corner of the file, so that a body far out loses no
    // digits to its distance.
    if (t == 0)
      std::memcpy(origin, xyz, sizeof origin);
    const double ax = double(xyz[0]) - origin[0], ay = double(xyz[1]) - origin[1],
                 az = double(xyz[2]) - origin[2], bx = double(xyz[3]) - origin[0],
                 by = double(xyz[4]) - origin[1], bz = double(xyz[5]) - origin[2],
                 cx = double(xyz[6]) - origin[0], cy = double(xyz[7]) - origin[1],
                 cz = double(xyz[8]) - origin[2];
    volume += (ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx)) / 6.0;
  }
  for (const auto &edge : edges)
    if (edge.second != 0)
      return false;
  return true;
}

struct HugeCase {
  const wchar_t *tag;
  int item; // of the dimension values, or of the support's part's values
  double value;
  int mode;
  bool partValue = false;
};

class ComponentHugeSizes : public velmora::test::HostSampleRunFixture {
protected:
  ComponentHugeSizes() : HostSampleRunFixture("../huge-sizes-", L"", true) {}

  AcDbObjectId idOf(const std::wstring &tag) const {
    for (size_t i = 0; i < tags.size(); ++i)
      if (tags[i] == tag)
        return ids[i];
    return AcDbObjectId::kNull;
  }

  // 0 when the component ends as it should; what it found is said.
  int rebuildDrawAndWrite(const HugeCase &c, std::string &say) {
    velmora::PrintCapture quiet;
    Velmora_Plant_Component *component = nullptr;
    if (acdbOpenObject(component, idOf(c.tag), AcDb::kForWrite) != Acad::eOk)
      return 10;
    component->setDrawMode(c.mode);
    if (c.partValue) {
      auto *support = dynamic_cast<PipeSupportComponent *>(component->getComDataForWrite());
      std::vector<SupportItemData> parts;
      if (support == nullptr || (support->getSupportPartsData(parts), parts.empty()))
        return 11;
      parts.front().setValueInArray(c.item, c.value);
      support->setSupportPartsData(parts);
    } else {
      component->setGeoDataValueAt(c.item, c.value);
    }
    component->updateSolid();
    velmora::RecordingDraw recorder;
    recorder.setDatabase(db.get());
    recorder.setRegenType(kAcGiShadedDisplay);
    recorder.drawAsHost(component);
    const bool shells = !recorder.entriesOfKind(velmora::DrawEntryKind::Shell).empty();
    if (component->isNull()) {
      say = "no body";
      return 0;
    }
    if (const char *why = component->whyNotShown()) {
      say = why;
      return shells ? 1 : 0;
    }
    if (const char *why = component->whyNotInStl()) {
      say = why;
      return 0;
    }
    const std::string path = "../huge-sizes-" + std::to_string(getpid()) + ".stl";
    if (!velmora::SolidExport::writeStl({component}, path))
      return 2;
    double volume = 0.0;
    const bool closed = closedMesh(velmora::test::fileText(path), volume);
    std::remove(path.c_str());
    double body = 0.0, moments[3], products[3], principal[3], radii[3];
    AcGePoint3d centroid;
    AcGeVector3d axes[3];
    AcDbExtents extents;
    if (component->getMassProp(body, centroid, moments, products, principal, axes, radii,
                               extents) != Acad::eOk)
      return 5;
    say = "shown, volume " + std::to_string(volume) + " of " + std::to_string(body);
    // Meshed at a thousandth of its size, a long body's thin parts lose much
    // of theirs; none may lose all of it.
    return !closed ? 3 : !(volume > 0.0 && volume < 1.01 * body) ? 4 : 0;
  }
};

TEST_F(ComponentHugeSizes, EveryCaseEndsWithinBoundsAndShowsOnlyClosedBodies) {
  const int solid = velmora::kDrawModeSolid, centreLine = velmora::kDrawModeCentreLine,
            enhanced = velmora::kDrawModeEnhanced;
  const HugeCase cases[] = {
      // A union that never ended on open.
      {L"sanitary: valve assembly", 18, 1.0e8, solid},
      {L"sanitary: valve assembly", 2, 1.0e8, solid},
      // Meshes of many gigabytes, a crash in the mesher, a draw that hung.
      {L"strainer run: elbow olet", 22, 1.0e9, solid},
      {L"strainer run: elbow olet", 22, 1.0e5, solid},
      {L"strainer run: lateral olet", 12, 1.0e7, solid},
      {L"strainer run: lateral olet", 12, 1.0e5, solid},
      {L"valve run: lift check", 3, 1.0e7, centreLine},
      {L"valve run: lift check", 3, 1.0e7, solid},
      {L"valve run: lift check", 3, 1.0e5, solid},
      {L"valve run: lift check", 3, 3.0e4, solid},
      // Bodies whose mesh was open once the branch could not join.
      {L"tee", 4, 1.0e7, solid},
      {L"tee", 37, 1.0e5, solid},
      {L"lateral", 4, 1.0e7, solid},
      // A face merge that never ended on open.
      {L"header run: lateral", 35, 1.0e5, solid},
      {L"flange", 4, 1.0e9, solid},
      // Bodies lying too far out for STL's numbers, one bent the wrong way.
      {L"olet", 1, 1.0e9, solid},
      {L"strainer", 37, 1.0e5, solid},
      {L"run: bent tube", 18, 1.0e5, solid},
      // Placed a billion out: single precision ran its STL's triangles
      // together into nothing while the check let it through.
      {L"elbow", 10, 1.0e9, solid},
      // Support parts of an absurd part value, plain and, where the part
      // has one, enhanced: a kernel sweep that crashed on a band round a
      // pipe a billion across, a shoe whose row of openings never ended.
      {L"support part run: strap", 0, 1.0e9, solid, true},
      {L"support part run: strap", 0, 1.0e7, solid, true},
      {L"support part run: beam clamp", 5, 1.0e9, solid, true},
      {L"support part run: beam clamp", 5, 1.0e7, solid, true},
      {L"support part run: beam clamp", 5, 1.0e9, enhanced, true},
      {L"support part run: beam clamp", 5, 1.0e7, enhanced, true},
      {L"support part run: flat top clevis", 0, 1.0e9, solid, true},
      {L"support part run: flat top clevis", 0, 1.0e7, solid, true},
      {L"support part run: flat top clevis", 0, 1.0e9, enhanced, true},
      {L"support part run: flat top clevis", 0, 1.0e7, enhanced, true},
      {L"support part run: pipe clamp", 0, 1.0e9, solid, true},
      {L"support part run: pipe clamp", 0, 1.0e7, solid, true},
      {L"support part run: pipe clamp", 0, 1.0e9, enhanced, true},
      {L"support part run: pipe clamp", 0, 1.0e7, enhanced, true},
      {L"support part run: pipe shoe", 1, 1.0e9, solid, true},
      {L"support part run: pipe shoe", 1, 1.0e7, solid, true},
  };
  for (const HugeCase &c : cases) {
    const velmora::test::ChildEnd end = velmora::test::runBounded(
        [&](std::string &say) { return rebuildDrawAndWrite(c, say); }, kSeconds, kBytes);
    EXPECT_TRUE(end.endedWith(0)) << std::string(c.tag, c.tag + std::wcslen(c.tag)) << " ["
                                  << c.item << "] = " << c.value << ": " << end.describe();
  }
}

} // namespace
