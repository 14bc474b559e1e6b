// The tight box of bodies with bends: the tubes of turned circles are
// bounded in their turn alone, and must give the box the kernel's own
// search gives, wherever the body is placed.
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Builds bodies with bends by turning circles about the z axis, and holds ShapeMeasure::tightBox
// against BRepBndLib::AddOptimal on the same shape. bodies() makes the shapes through disc() and
// boredBend(), placements() gives the moves, and the first test runs through each pairing of the
// two, five shapes in three places. The second test does the same once for a turned half disc. The
// six bounds must agree within 1e-6, even where the coordinates are near 1e5.
constexpr double kPi = 3.14159265358979323846;

// The normal is the circle's axis, so it also fixes the plane of the face.
TopoDS_Face disc(const gp_Pnt &centre, const gp_Dir &normal, double radius) {
  const gp_Circ rim(gp_Ax2(centre, normal), radius);
  return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(rim)).Wire());
}

// A bored bend: the annulus of 84 and 77 at 250 from the axis, turned.
TopoDS_Shape boredBend(double turn) {
  // With its normal along y the ring lies in the xz plane, which holds the z axis, so turning it
  // sweeps true torus faces.
  const gp_Pnt centre(250, 0, 0);
  BRepBuilderAPI_MakeFace ring(disc(centre, gp::DY(), 84.0));
  const gp_Circ bore(gp_Ax2(centre, gp::DY()), 77.0);
  // The inner wire has to run against the outer one to bound a hole, hence the reversal.
  // Reversed() gives a plain shape, so it is cast back to a wire.
  ring.Add(TopoDS::Wire(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(bore)).Wire().Reversed()));
  return BRepPrimAPI_MakeRevol(ring.Face(), gp_Ax1(gp::Origin(), gp::DZ()), turn).Shape();
}

struct Case {
  std::string name;
  TopoDS_Shape shape;
};

std::vector<Case> bodies() {
  // The tilted disc's normal has a z part, so its plane does not hold the z axis and the swept
  // face is no torus. The box of the last case fills x 0 to 200, y 0 to 300 and z 0 to 100, and so
  // bites into the upper half of the bend near its far end.
  return {
      {"revolved disc, a quarter turn",
       BRepPrimAPI_MakeRevol(disc(gp_Pnt(250, 0, 0), gp::DY(), 84.0),
                             gp_Ax1(gp::Origin(), gp::DZ()), kPi / 2)
           .Shape()},
      {"revolved disc tilted off the axis, past a half turn",
       BRepPrimAPI_MakeRevol(disc(gp_Pnt(250, 30, 40), gp_Dir(0.2, 1, 0.3), 60.0),
                             gp_Ax1(gp::Origin(), gp::DZ()), 2.0)
           .Shape()},
      {"bored bend, an eighth turn", boredBend(kPi / 4)},
      {"torus segment",
       BRepPrimAPI_MakeTorus(gp_Ax2(gp::Origin(), gp::DZ()), 250, 84, 1.2).Shape()},
      {"bored bend cut by a box",
       BRepAlgoAPI_Cut(boredBend(kPi / 2),
                       BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 200, 300, 100).Shape())
           .Shape()},
  };
}

// Turned and moved far out, as a drawing places its bends.
std::vector<gp_Trsf> placements() {
  // The one element made here is the identity, so the bodies are also measured where they were
  // built.
  std::vector<gp_Trsf> out(1);
  gp_Trsf turned;
  turned.SetRotation(gp_Ax1(gp::Origin(), gp_Dir(1, 2, 3)), 0.7);
  // SetTranslationPart keeps the rotation set before it. SetTranslation in its place would wipe
  // the rotation, and SetRotation called afterwards would overwrite the shift.
  turned.SetTranslationPart(gp_Vec(1e5, -2e4, 3e3));
  out.push_back(turned);
  gp_Trsf other;
  other.SetRotation(gp_Ax1(gp::Origin(), gp_Dir(-3, 1, 0.5)), 2.9);
  other.SetTranslationPart(gp_Vec(-7e4, 5e4, -2e4));
  out.push_back(other);
  return out;
}

TEST(ShapeMeasureTightBox, BendsAreBoundedAsTheKernelsSearchBoundsThem) {
  for (const Case &c : bodies()) {
    ASSERT_FALSE(c.shape.IsNull()) << c.name;
    for (const gp_Trsf &place : placements()) {
      const TopoDS_Shape placed = c.shape.Moved(TopLoc_Location(place));
      Bnd_Box kernel;
      // The two false flags keep triangulation and shape tolerances out of the kernel's box, so
      // that it bounds the geometry itself.
      BRepBndLib::AddOptimal(placed, kernel, Standard_False, Standard_False);
      const Bnd_Box ours = velmora::ShapeMeasure::tightBox(placed);
      // Get throws on a void box, so this is asserted first.
      ASSERT_FALSE(ours.IsVoid()) << c.name;
      double k[6], o[6];
      // Get fills the three minima and then the three maxima, so bound 4 in a message is the
      // largest y.
      kernel.Get(k[0], k[1], k[2], k[3], k[4], k[5]);
      ours.Get(o[0], o[1], o[2], o[3], o[4], o[5]);
      for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(o[i], k[i], 1e-6) << c.name << " bound " << i;
    }
  }
}

// A part of a circle turned is no whole tube: bounded by the kernel, the
// same as before.
TEST(ShapeMeasureTightBox, AHalfDiscTurnedIsLeftToTheKernel) {
  const gp_Pnt centre(250, 0, 0);
  // The x direction is given so that the parameter starts at a known point: 0 is (334, 0, 0), and
  // pi is (166, 0, 0) after passing (250, 0, -84).
  const gp_Circ rim(gp_Ax2(centre, gp::DY(), gp::DX()), 84.0);
  BRepBuilderAPI_MakeWire half;
  half.Add(BRepBuilderAPI_MakeEdge(rim, 0.0, kPi).Edge());
  // The diameter from 250 - 84 to 250 + 84 meets both ends of the arc, which the wire needs to
  // close.
  half.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(166, 0, 0), gp_Pnt(334, 0, 0)).Edge());
  const TopoDS_Shape body = BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(half.Wire()).Face(),
                                                  gp_Ax1(gp::Origin(), gp::DZ()), kPi / 2)
                                .Shape();
  Bnd_Box kernel;
  BRepBndLib::AddOptimal(body, kernel, Standard_False, Standard_False);
  const Bnd_Box ours = velmora::ShapeMeasure::tightBox(body);
  double k[6], o[6];
  kernel.Get(k[0], k[1], k[2], k[3], k[4], k[5]);
  ours.Get(o[0], o[1], o[2], o[3], o[4], o[5]);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(o[i], k[i], 1e-6) << "bound " << i;
}

} // namespace
