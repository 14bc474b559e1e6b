// Bodies of any size end their work in bounded time and memory: a body whose
// largest dimension is more than a million times its smallest, or one too
// long for its girth to be meshed within bounds, is no sound body and is
// drawn as nothing; a boolean of operands that unequal is refused; a mesh is
// no larger for its body being large, nor past a bound for its being long.
// Each case runs in a child under a limit of time and memory.
#include "SolidTestSupport.h"

#include "platform/gi/AcGiRegenType.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"
#include "support/BoundedChild.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>

#include <functional>
#include <string>
#include <vector>

using namespace solidtest;
using velmora::test::ChildEnd;
using velmora::test::runBounded;

namespace {

constexpr unsigned kSeconds = 60;
constexpr size_t kBytes = size_t(1) << 30;

const char *const kOutOfProportion =
    "its body's largest dimension is more than 1e6 times its smallest, past what the modeller "
    "resolves";
const char *const kPastMeshing = "its body is too long for its girth to be meshed within bounds";

TopoDS_Shape box(double x, double y, double z) { return BRepPrimAPI_MakeBox(x, y, z).Shape(); }
// A cone of that length narrowing from radius 1.729 to 1.3, as a builder
// makes the stub of an olet.
TopoDS_Shape narrowCone(double length) {
  return BRepPrimAPI_MakeCone(1.729, 1.3, length).Shape();
}

struct BodyCase {
  const char *name;
  std::function<TopoDS_Shape()> shape;
  const char *why; // null: sound
};

// What the body's check says, and the shaded drawing of an unsound body
// holds nothing, in a bounded child: 0 when both are as expected.
int checkAndDraw(const BodyCase &c, std::string &say) {
  AcDb3dSolid solid;
  solid.body() = velmora::BodyShape(c.shape());
  const char *why = solid.whyUnsound();
  say = why != nullptr ? why : "sound";
  if ((why == nullptr) != (c.why == nullptr) || (why != nullptr && say != c.why))
    return 1;
  if (solid.isSound() != (c.why == nullptr))
    return 2;
  velmora::RecordingDraw recorder;
  recorder.setRegenType(kAcGiShadedDisplay);
  solid.worldDraw(recorder.asWorldDraw());
  const bool drawn = !recorder.entriesOfKind(velmora::DrawEntryKind::Shell).empty();
  return drawn == (c.why == nullptr) ? 0 : 3;
}

TEST_F(SolidTest, BodiesPastTheKernelsProportionsAreUnsoundAndNotDrawn) {
  const std::vector<BodyCase> cases = {
      {"an ordinary box", [] { return box(2, 3, 4); }, nullptr},
      {"a long bar within proportion", [] { return box(1.0e5, 1, 1); }, nullptr},
      {"a large box", [] { return box(1.0e8, 2.0e8, 3.0e8); }, nullptr},
      {"a bar a million times longer than thick", [] { return box(1.0e7, 1, 1); },
       kOutOfProportion},
      {"a sheet thinner than a millionth of its breadth", [] { return box(1.0e4, 1.0e4, 1.0e-3); },
       kOutOfProportion},
      {"a bar of sizes near the refused", [] { return box(9.0e9, 1, 1); }, kOutOfProportion},
      {"a cone of an ordinary length", [] { return narrowCone(10.0); }, nullptr},
      {"a narrow cone the mesher still takes", [] { return narrowCone(3.0e3); }, nullptr},
      {"a cone too long for its girth to mesh", [] { return narrowCone(1.0e5); }, kPastMeshing},
      {"a cone past proportion", [] { return narrowCone(1.0e9); }, kOutOfProportion},
  };
  for (const BodyCase &c : cases) {
    const ChildEnd end = runBounded([&c](std::string &say) { return checkAndDraw(c, say); },
                                    kSeconds, kBytes);
    EXPECT_TRUE(end.endedWith(0)) << c.name << ": " << end.describe();
  }
}

// A frustum held as its profile is judged by its profile, at no cost of the
// kernel.
TEST_F(SolidTest, AFrustumPastProportionIsUnsound) {
  const ChildEnd end = runBounded(
      [](std::string &say) {
        AcDb3dSolid plain, narrow, flat;
        if (plain.createFrustum(10, 2, 2, 1) != Acad::eOk ||
            narrow.createFrustum(1.0e8, 2, 2, 1) != Acad::eOk ||
            flat.createFrustum(1.0e-4, 500, 500, 500) != Acad::eOk)
          return 10;
        const char *why = narrow.whyUnsound();
        say = why != nullptr ? why : "sound";
        return plain.isSound() && why != nullptr && say == kOutOfProportion && !flat.isSound()
                   ? 0
                   : 1;
      },
      kSeconds, kBytes);
  EXPECT_TRUE(end.endedWith(0)) << end.describe();
}

// The union of a body a hundred million long with one of ordinary size
// never ended; operands more than a million times unequal are refused, and
// the target is as it was.
TEST_F(SolidTest, ABooleanOfOperandsPastProportionIsRefused) {
  struct Case {
    double length;
    AcDb::BoolOperType operation;
    bool refused;
  } cases[] = {{1.0e8, AcDb::kBoolUnite, true},
               {1.0e8, AcDb::kBoolSubtract, true},
               {1.0e8, AcDb::kBoolIntersect, true},
               {1.0e4, AcDb::kBoolUnite, false},
               {1.0e4, AcDb::kBoolSubtract, false}};
  for (const Case &c : cases) {
    const ChildEnd end = runBounded(
        [&c](std::string &) {
          AcDb3dSolid target, piece;
          // The long run of pipe and a small part sunk into its end.
          target.body() = velmora::BodyShape(box(c.length, 4.5, 4.5));
          piece.body() = velmora::BodyShape(box(3, 3, 3));
          const double before = volumeOf(target);
          const Acad::ErrorStatus status = target.booleanOper(c.operation, &piece);
          if (c.refused)
            return status == Acad::eGeneralModelingFailure && volumeOf(target) == before ? 0 : 1;
          return status == Acad::eOk ? 0 : 2;
        },
        kSeconds, kBytes);
    EXPECT_TRUE(end.endedWith(0)) << c.length << " op " << c.operation << ": " << end.describe();
  }
}

size_t trianglesOf(const TopoDS_Shape &shape) {
  const velmora::BodyMesh::Placed placed = velmora::BodyMesh::shared(shape);
  return placed.mesh != nullptr ? placed.mesh->triangles.size() : 0;
}

// The deflection follows the body's size, so a body scaled up keeps its
// mesh; a long narrow cone is meshed coarser, within a bound, where the
// plain setting would give it a grid as long as it is times its girth.
TEST_F(SolidTest, AMeshIsNoLargerForItsBodyBeingLargeOrLong) {
  const ChildEnd end = runBounded(
      [](std::string &say) {
        const TopoDS_Shape plain = narrowCone(10.0);
        gp_Trsf scale;
        scale.SetScale(gp_Pnt(0, 0, 0), 1.0e7);
        const TopoDS_Shape huge = BRepBuilderAPI_Transform(plain, scale, Standard_True).Shape();
        const size_t plainTriangles = trianglesOf(plain), hugeTriangles = trianglesOf(huge);
        const size_t longTriangles = trianglesOf(narrowCone(3.0e3));
        say = std::to_string(plainTriangles) + " plain, " + std::to_string(hugeTriangles) +
              " scaled up, " + std::to_string(longTriangles) + " long";
        if (plainTriangles == 0 || hugeTriangles != plainTriangles)
          return 1;
        // Two triangles a node: the bound on the nodes inside its cone and
        // those on its rims.
        return longTriangles > 0 && longTriangles <= 50000 ? 0 : 2;
      },
      kSeconds, kBytes);
  EXPECT_TRUE(end.endedWith(0)) << end.describe();
}

} // namespace
