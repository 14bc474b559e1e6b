// The bundled sample's run of pipe, as a user meets it: written by the host
// program, opened with the module, joined end to end, with its bodies, and
// drawn in the single-line, double-line and solid modes into pictures in
// the build folder.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"

#include "entity/Velmora_Plant_Component.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

class SampleRun : public HostSampleRunFixture {
protected:
  SampleRun() : HostSampleRunFixture("../pipe-run-", L"run: ", true) {}
};

TEST_F(SampleRun, EveryPieceMeetsTheNextWhereBothSayTheyDo) {
  const std::vector<std::wstring> expected = {
      L"run: first cap", L"run: first pipe", L"run: coupling",    L"run: second pipe",
      L"run: bent tube", L"run: riser",      L"run: mitred pipe", L"run: union",
      L"run: reducer",   L"run: last cap"};
  ASSERT_EQ(tags, expected);
  Create3DSolidFunction::m_tol.setEqualPoint(0.01);
  Create3DSolidFunction::m_tol.setEqualVector(0.001);
  int joints = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    AcArray<int> connections;
    component->getListConnections(connections);
    for (int k = 0; k < connections.length(); ++k) {
      const int at = connections[k];
      const AcDbObjectId other = component->getNeighborIdAtConnection(at);
      ASSERT_FALSE(other.isNull()) << "connection " << at << " is open";
      const int there = component->getNeighborPosAtConnection(at);
      AcGePoint3d here;
      ASSERT_TRUE(component->getPointAtConnection(at, here));
      Velmora_Plant_Component *neighbour = nullptr;
      ASSERT_EQ(acdbOpenObject(neighbour, other, AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(neighbour->getNeighborIdAtConnection(there), ids[i]);
      EXPECT_EQ(neighbour->getNeighborPosAtConnection(there), at);
      AcGePoint3d met;
      ASSERT_TRUE(neighbour->getPointAtConnection(there, met));
      EXPECT_LT(here.distanceTo(met), 1e-6);
      neighbour->close();
      ++joints;
    }
    component->close();
  }
  EXPECT_EQ(joints, 2 * 9);
}

TEST_F(SampleRun, ItsBodiesAreTheirPipesCouplingUnionReducerAndCaps) {
  ASSERT_EQ(ids.size(), 10u);
  const double r = 4.5 / 2;
  const double pipeArea = kPi * r * r;
  auto cap = [](double d) {
    const double area = kPi * d * d / 4;
    return area * (3.0 - d / 4) + 2.0 / 3.0 * area * (d / 4);
  };
  // The coupling and the union end in sockets 5/8 deep and 5 1/2 across
  // beyond their connections, where the pipes end; the second pipe starts
  // at the bottom of the coupling's second socket, 20 + 3 - 2 x 5/8.
  const double socket = cylinderVolume(5.5, 0.625);
  const double volumes[] = {cap(4.5),
                            pipeArea * 20,
                            cylinderVolume(5.5, 1.75) + 2 * socket,
                            pipeArea * (35 - 21.75),
                            pipeArea * 9 * kPi / 2,
                            pipeArea * 15,
                            pipeArea * 22,
                            cylinderVolume(6.5, 1.75) + 2 * socket,
                            frustumVolume(4.5, 2.375, 3.0) + cylinderVolume(4.5, 0.5) +
                                cylinderVolume(2.375, 0.5),
                            cap(2.375)};
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    EXPECT_NEAR(volumeOf(*component), volumes[i], volumes[i] * 1e-3);
    component->close();
  }
}

TEST_F(SampleRun, ItsStraightPipesShowTheirInsulation) {
  // A shell 1 1/2 thick round each straight pipe from end to end, shown; the
  // other pieces keep their insulation as data only.
  const struct {
    const wchar_t *tag;
    double length;
  } insulated[] = {
      {L"run: first pipe", 20.0}, {L"run: second pipe", 35 - 21.75}, {L"run: riser", 15.0}};
  const double ring = cylinderVolume(4.5 + 2 * 1.5, 1.0) - cylinderVolume(4.5, 1.0);
  int shown = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    const AcDb3dSolid *shell = component->GetPointerToInsulationForRead();
    for (const auto &pipe : insulated) {
      if (tags[i] != pipe.tag)
        continue;
      ++shown;
      EXPECT_TRUE(component->HasInsulation());
      EXPECT_TRUE(component->ShowInsulation());
      ASSERT_NE(shell, nullptr);
      EXPECT_NEAR(volumeOf(*shell), ring * pipe.length, ring * pipe.length * 1e-3);
    }
    if (std::none_of(std::begin(insulated), std::end(insulated),
                     [&](const auto &pipe) { return tags[i] == pipe.tag; })) {
      EXPECT_TRUE(shell == nullptr || shell->isNull());
    }
    component->close();
  }
  EXPECT_EQ(shown, 3);
}

TEST_F(SampleRun, DrawnInEachModeIntoTheBuildFolder) {
  struct Mode {
    const char *name;
    const char *view;
    std::vector<int> elements;
  };
  // Single line: a cap's two mitred strips, its dome's two quarters and the
  // weld dot at its end (twenty circles); one band a piece (the mitred pipe
  // its curve), with a weld dot at each end of a straight pipe and of the
  // bent tube (their butt welds have no length, so their end bands have
  // none to draw); the coupling's band and the open box of each socket; the
  // union's nut bar, connection line and socket boxes; the reducer's four
  // sides, its tangents' lines and bands, its own weld dots at both ends
  // and those of its butt-weld ends. Double line: a cap's dome and outline,
  // two lines a pipe (a butt weld of no length has no outline), the
  // coupling's outline, the bend's two cross lines and two arcs, the mitred
  // pipe's two offsets and its curve, the union's nut outline and the
  // rectangles of its sockets, and the reducer's ten outline lines.
  const Mode modes[] = {{"iso", "plan", {6 + 20, 1 + 40, 1 + 2, 1 + 40, 1 + 40, 1 + 40, 1,
                                         2 + 2, 8 + 40 + 40, 6 + 20}},
                        {"double", "plan", {2, 2, 1, 2, 4, 2, 3, 1 + 2, 10, 2}},
                        {"solid", "iso", {}}};
  const bool pictures = runQuietly("command -v rsvg-convert");
  for (const Mode &mode : modes) {
    SCOPED_TRACE(mode.name);
    const std::string stem = std::string("../pipe-run-") + mode.name;
    std::string command = "./velmora-host draw " + drawing + " --view " + mode.view + " --mode " +
                          mode.name + " --style wire --svg " + stem + ".svg";
    if (pictures)
      command += " --png " + stem + ".png";
    ASSERT_TRUE(runQuietly(command));
    const std::vector<int> counts = elementsOfEntities(fileText(stem + ".svg"), ids);
    ASSERT_EQ(counts.size(), 10u);
    if (!mode.elements.empty()) {
      EXPECT_EQ(counts, mode.elements);
    }
    for (int count : counts)
      EXPECT_GT(count, 0);
    if (pictures) {
      EXPECT_EQ(fileText(stem + ".png").substr(1, 3), "PNG");
    }
  }
}

// The pieces of each of the run's components in a picture: its straight
// pieces (two points) and its curved ones (arcs, circles: many points).
struct PieceKinds {
  int straight = 0, curved = 0;
  bool operator==(const PieceKinds &o) const {
    return straight == o.straight && curved == o.curved;
  }
};
std::vector<PieceKinds> pieceKindsOf(const std::string &svg, const std::vector<AcDbObjectId> &ids) {
  std::vector<PieceKinds> kinds;
  static const std::regex path("<path[^>]* d=\"([^\"]*)\"");
  for (const std::vector<std::string> &groups : entityGroups(svg, ids)) {
    PieceKinds k;
    for (const std::string &group : groups)
      for (std::sregex_iterator it(group.begin(), group.end(), path), last; it != last; ++it) {
        const std::string d = (*it)[1];
        const long points = std::count(d.begin(), d.end(), 'L') + 1;
        (points > 4 ? k.curved : k.straight) += 1;
      }
    kinds.push_back(k);
  }
  return kinds;
}

// Seen from the front (along world Y) the pipes along X show their two walls
// and the riser, seen end-on, its vertical view; seen from the side (along
// X) the riser shows its walls and the coupling its end circles.
TEST_F(SampleRun, ElevationsDrawEachComponentInTheViewFacingTheCamera) {
  ASSERT_TRUE(runQuietly("./velmora-host draw " + drawing +
                         " --view front --mode double --svg ../pipe-run-front.svg"));
  ASSERT_TRUE(runQuietly("./velmora-host draw " + drawing +
                         " --view side --mode double --svg ../pipe-run-side.svg"));
  const std::vector<PieceKinds> front = pieceKindsOf(fileText("../pipe-run-front.svg"), ids);
  const std::vector<PieceKinds> side = pieceKindsOf(fileText("../pipe-run-side.svg"), ids);
  ASSERT_EQ(front.size(), 10u);
  ASSERT_EQ(side.size(), 10u);
  enum { kFirstPipe = 1, kCoupling = 2, kSecondPipe = 3, kRiser = 5 };
  EXPECT_EQ(front[kFirstPipe], (PieceKinds{2, 0}));
  EXPECT_EQ(front[kSecondPipe], (PieceKinds{2, 0}));
  EXPECT_EQ(front[kRiser], (PieceKinds{0, 0}));
  EXPECT_EQ(side[kRiser], (PieceKinds{2, 0}));
  EXPECT_EQ(side[kFirstPipe], (PieceKinds{0, 0}));
  EXPECT_EQ(side[kCoupling].curved, 2);
}

// The solid mode's default picture is shaded: the faces of every body lit
// and laid far to near over the whole picture, so that no face is drawn over
// a nearer one, and every body of the run shows some of its faces.
TEST_F(SampleRun, TheSolidPictureIsShadedFarToNear) {
  ASSERT_TRUE(runQuietly("./velmora-host draw " + drawing +
                         " --view iso --mode solid --svg ../pipe-run-shaded.svg"));
  const std::string svg = fileText("../pipe-run-shaded.svg");
  static const std::regex depth("data-kind=\"(face|outline)\" data-depth=\"([-0-9.]+)\"");
  std::vector<double> depths;
  size_t faces = 0;
  for (std::sregex_iterator it(svg.begin(), svg.end(), depth), end; it != end; ++it) {
    depths.push_back(std::stod((*it)[2]));
    faces += (*it)[1] == "face";
  }
  ASSERT_GT(faces, 100u);
  EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end()));
  // Each body of the run shows faces, in groups of its own (one a run of
  // its pieces in depth order) that say they are shaded.
  const std::vector<std::vector<std::string>> groups = entityGroups(svg, ids);
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    ASSERT_FALSE(groups[i].empty());
    bool faced = false;
    for (const std::string &group : groups[i]) {
      EXPECT_NE(group.substr(0, group.find('>')).find("data-shaded=\"1\""), std::string::npos);
      faced = faced || group.find("data-kind=\"face\"") != std::string::npos;
    }
    EXPECT_TRUE(faced);
  }
}

// Each mesh edge of an STL file taken an even number of times: closed
// surfaces only, where touching bodies may share an edge.
long oddEdges(const std::string &bytes) {
  if (bytes.size() < 84)
    return -1;
  std::uint32_t triangles = 0;
  std::memcpy(&triangles, bytes.data() + 80, 4);
  if (bytes.size() != 84 + 50 * static_cast<size_t>(triangles))
    return -1;
  std::map<std::array<float, 3>, int> points;
  std::map<std::pair<int, int>, int> uses;
  for (std::uint32_t t = 0; t < triangles; ++t) {
    int corner[3];
    for (int c = 0; c < 3; ++c) {
      std::array<float, 3> p;
      std::memcpy(p.data(), bytes.data() + 84 + 50 * t + 12 + 12 * c, 12);
      corner[c] = points.emplace(p, static_cast<int>(points.size())).first->second;
    }
    for (int c = 0; c < 3; ++c) {
      const int a = corner[c], b = corner[(c + 1) % 3];
      ++uses[{std::min(a, b), std::max(a, b)}];
    }
  }
  long odd = 0;
  for (const auto &[edge, count] : uses)
    odd += count % 2;
  return odd;
}

TEST_F(SampleRun, ExportedAsAClosedMesh) {
  const std::string stl = "../pipe-run-sample.stl";
  ASSERT_TRUE(runQuietly("./velmora-host export " + drawing + " --stl " + stl));
  const std::string bytes = fileText(stl);
  ASSERT_GT(bytes.size(), 84u);
  EXPECT_EQ(oddEdges(bytes), 0);
}

} // namespace
