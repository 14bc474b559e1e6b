// The bored elbow's body against the modelling kernel's own cheapest
// construction of the same shape: its wall ring turned about the bend's
// axis (and drawn out along straight tangents). Volume, extents and faces
// are the kernel's.
#include "components/elbow/ElbowSamples.h"

#include "support/KernelBody.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Law_Linear.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakePrism.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using velmora::kPi;
using velmora::test::ElbowShape;
using velmora::test::kernelRing;
using velmora::test::makeElbow;

struct Case {
  const char *name;
  int code;
  double d, wall, radius, angle, startStraight, endStraight;
};

// The sample elbow starts at the origin along x; its bend starts past the
// start tangent and turns to +y about the z axis through (s, R, 0).
TopoDS_Shape kernelBody(const Case &c) {
  const double b = c.d - 2 * c.wall;
  const double s = c.startStraight;
  const gp_Pnt arcStart(s, 0, 0);
  TopoDS_Shape body = BRepPrimAPI_MakeRevol(kernelRing(arcStart, gp::DX(), c.d, b),
                                            gp_Ax1(gp_Pnt(s, c.radius, 0), gp::DZ()), c.angle)
                          .Shape();
  if (c.startStraight > 0)
    body = BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(kernelRing(arcStart, gp::DX(), c.d, b),
                                                        gp_Vec(-c.startStraight, 0, 0)))
               .Shape();
  if (c.endStraight > 0) {
    const gp_Pnt arcEnd(s + c.radius * std::sin(c.angle), c.radius * (1 - std::cos(c.angle)), 0);
    const gp_Dir along(std::cos(c.angle), std::sin(c.angle), 0);
    body = BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(kernelRing(arcEnd, along, c.d, b),
                                                        gp_Vec(along) * c.endStraight))
               .Shape();
  }
  return body;
}

// The sample elbow of the shape, enhanced with both walls, built.
bool buildBored(const ElbowShape &shape, double wall, AcDb3dSolid &body) {
  auto elbow = makeElbow(shape);
  AcArray<double> values;
  elbow.getGeoData(values);
  for (double v : {-1000.0, wall, wall, -1000.0})
    values.append(v);
  elbow.setGeoData(values, 1);
  elbow.setEnhancement(true);
  bool built = false;
  return elbow.create3DSolid(&body, built) && built;
}

class BoredElbowBody : public ::testing::TestWithParam<Case> {};

TEST_P(BoredElbowBody, IsTheKernelsTurnOfItsWallRing) {
  const Case &c = GetParam();
  ElbowShape shape;
  shape.mainDiameter = shape.reducedDiameter = c.d;
  shape.radius = c.radius;
  shape.angle = c.angle;
  shape.programCode = c.code;
  shape.startStraight = c.startStraight;
  shape.endStraight = c.endStraight;
  AcDb3dSolid body;
  ASSERT_TRUE(buildBored(shape, c.wall, body)) << c.name;

  SCOPED_TRACE(c.name);
  velmora::test::expectKernelsBody(body, kernelBody(c));
}

// Long radius 1.5 D, short radius 1 D; code 200 is the bend with tangents.
INSTANTIATE_TEST_SUITE_P(
    Elbows, BoredElbowBody,
    ::testing::Values(Case{"long radius 90", 3, 168.3, 7.11, 228.6, kPi / 2, 0, 0},
                      Case{"short radius 90", 3, 168.3, 7.11, 152.4, kPi / 2, 0, 0},
                      Case{"long radius 45", 3, 168.3, 7.11, 228.6, kPi / 4, 0, 0},
                      Case{"short radius 45", 3, 60.3, 3.91, 60.3, kPi / 4, 0, 0},
                      Case{"bend with tangents", 200, 60.3, 3.91, 180, kPi / 3, 40, 70}),
    [](const ::testing::TestParamInfo<Case> &info) {
      std::string name = info.param.name;
      for (char &ch : name)
        if (ch == ' ')
          ch = '_';
      return name;
    });

struct MitreCase {
  double d, wall, radius, angle;
  int segments;
};

// The mitred centre line of the sample elbow: from the origin along x, a
// corner every step of the turn about (0, R, 0), to the bend's end.
TopoDS_Wire mitredLine(const MitreCase &c) {
  const double step = c.angle / (c.segments - 1);
  BRepBuilderAPI_MakePolygon line;
  line.Add(gp::Origin());
  const gp_Pnt first(c.radius * std::tan(step / 2), 0, 0);
  for (int i = 0; i + 1 < c.segments; ++i)
    line.Add(first.Rotated(gp_Ax1(gp_Pnt(0, c.radius, 0), gp::DZ()), step * i));
  line.Add(gp_Pnt(c.radius * std::sin(c.angle), c.radius * (1 - std::cos(c.angle)), 0));
  return line.Wire();
}

// The round of diameter d swept along the mitres, each corner cut square to
// the bisector of its legs.
TopoDS_Shape mitredRound(const TopoDS_Wire &line, double d) {
  BRepOffsetAPI_MakePipeShell make(line);
  make.SetMode(Standard_False);
  make.SetTransitionMode(BRepBuilderAPI_RightCorner);
  make.Add(BRepBuilderAPI_MakeWire(
               BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp::Origin(), gp::DX()), d / 2)))
               .Wire());
  make.Build();
  make.MakeSolid();
  return make.Shape();
}

TEST(MitredElbowBody, IsTheKernelsSweptRoundLessItsSweptBore) {
  const MitreCase cases[] = {{168.3, 7.11, 228.6, kPi / 2, 4},
                             {168.3, 7.11, 228.6, kPi / 2, 2},
                             {60.3, 3.91, 90.0, kPi / 4, 3},
                             {114.3, 6.02, 171.45, kPi, 5}};
  for (const MitreCase &c : cases) {
    SCOPED_TRACE(c.segments);
    SCOPED_TRACE(c.angle);
    ElbowShape shape;
    shape.mainDiameter = shape.reducedDiameter = c.d;
    shape.radius = c.radius;
    shape.angle = c.angle;
    shape.subProgramCode = shape.type = 120;
    shape.segments = c.segments;
    AcDb3dSolid body;
    ASSERT_TRUE(buildBored(shape, c.wall, body));
    const TopoDS_Wire line = mitredLine(c);
    velmora::test::expectKernelsBody(
        body, BRepAlgoAPI_Cut(mitredRound(line, c.d), mitredRound(line, c.d - 2 * c.wall)).Shape());
  }
}

// The sample reducing elbow's round swept along its bend and scaled from
// the large end to the small, less its bore swept and scaled alike; the
// sweeps keep the module's tolerance, a hundred-millionth of the spine's
// box.
TopoDS_Shape kernelReducingElbow(double large, double small, double wall, double radius,
                                 double angle) {
  const gp_Circ arc(gp_Ax2(gp_Pnt(0, radius, 0), gp::DZ(), -gp::DY()), radius);
  const TopoDS_Wire spine = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(arc, 0.0, angle)).Wire();
  Bnd_Box box;
  BRepBndLib::Add(spine, box, Standard_False);
  const double tolerance = std::max(1.0e-7, 1.0e-8 * std::sqrt(box.SquareExtent()));
  auto swept = [&](double from, double to) {
    BRepOffsetAPI_MakePipeShell make(spine);
    make.SetMode(Standard_False);
    make.SetTransitionMode(BRepBuilderAPI_RightCorner);
    make.SetTolerance(tolerance, tolerance, 1.0e-6);
    Handle(Law_Linear) law = new Law_Linear();
    law->Set(0.0, 1.0, angle, to / from);
    make.SetLaw(BRepBuilderAPI_MakeWire(
                    BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp::Origin(), gp::DX()), from / 2)))
                    .Wire(),
                law, Standard_False, Standard_False);
    make.Build();
    make.MakeSolid();
    return make.Shape();
  };
  return BRepAlgoAPI_Cut(swept(large, small), swept(large - 2 * wall, small - 2 * wall)).Shape();
}

TEST(ReducingElbowBody, IsTheKernelsScaledSweepLessItsScaledBore) {
  struct Reducing {
    double large, small, wall, radius, angle;
  };
  for (const Reducing &c : {Reducing{168.3, 114.3, 6.02, 228.6, kPi / 2},
                            Reducing{60.3, 48.3, 3.68, 76.2, kPi / 4}}) {
    SCOPED_TRACE(c.small);
    ElbowShape shape;
    shape.mainDiameter = c.large;
    shape.reducedDiameter = c.small;
    shape.radius = c.radius;
    shape.angle = c.angle;
    shape.programCode = 4;
    AcDb3dSolid body;
    ASSERT_TRUE(buildBored(shape, c.wall, body));
    velmora::test::expectKernelsBody(
        body, kernelReducingElbow(c.large, c.small, c.wall, c.radius, c.angle));
  }
}

} // namespace
