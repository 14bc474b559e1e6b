// The sanitary family's bodies against the modelling kernel's own cheapest
// construction of the same shapes: a revolved user shape is one turn of its
// profile; a U-bend's bored run is its wall ring turned about the bend's
// axis with its straights drawn out, and a branched one its solids united
// in one go less their bores in another. Volume, extents and faces are the
// kernel's.
#include "SanitarySamples.h"

#include "components/sanitary/UserShapeComponent.h"
#include "support/KernelBody.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopTools_ListOfShape.hxx>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace velmora::test;

class SanitaryBodyKernel : public InlineComponentFixture {};

using Profile = std::vector<std::pair<double, double>>;

TEST_F(SanitaryBodyKernel, ARevolvedUserShapeIsOneTurnOfItsProfile) {
  const Profile profiles[] = {
      {{0, 0}, {0, 40}, {20, 40}, {20, 60}, {80, 60}, {80, 40}, {100, 40}, {100, 0}},
      {{0, 0}, {0, 25}, {30, 50}, {70, 50}, {120, 20}, {120, 0}}};
  for (const Profile &profile : profiles) {
    SCOPED_TRACE(profile.size());
    UserShapeComponent shape;
    shape.setUserShapeType(velmora::usershape::kRevolvedProfile);
    AcArray<AcGePoint3d> points;
    for (const auto &p : profile)
      points.append(AcGePoint3d(p.first, p.second, 0));
    shape.setListProfilePoint(points);
    shape.setStartPointToDraw(AcGePoint3d::kOrigin);
    shape.setDirection(AcGeVector3d::kXAxis);
    shape.setNormal(AcGeVector3d::kZAxis);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(shape.create3DSolid(&body, built));
    ASSERT_FALSE(body.isNull());
    expectKernelsBody(body, kernelTurnedPolygon(profile));
  }
}

gp_Pnt gpOf(const AcGePoint3d &p) { return gp_Pnt(p.x, p.y, p.z); }

TopoDS_Shape cylinder(const gp_Pnt &from, const gp_Dir &along, double d, double length) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(from, along), d / 2, length).Shape();
}

// The sample U-bend's half turn about z through the start straight's end
// lifted by the radius; its straights along x.
TopoDS_Shape kernelUBend(SanitaryComponent &bend, const UBendShape &u, double wall,
                         double branchWall) {
  const gp_Pnt P0 = gpOf(bend.getEndTypeConnectionPoint(0)), S = gpOf(bend.getStraightStartPoint());
  const gp_Pnt E = gpOf(bend.getStraightEndPoint()), P1 = gpOf(bend.getEndTypeConnectionPoint(1));
  const gp_Ax1 axis(S.Translated(gp_Vec(0, u.radius, 0)), gp::DZ());
  const double b = u.od - 2 * wall;
  if (!bend.getUBendHasBranch()) {
    TopoDS_Shape body = BRepPrimAPI_MakeRevol(kernelRing(S, gp::DX(), u.od, b), axis, u.angle).Shape();
    body = BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(kernelRing(P0, gp::DX(), u.od, b),
                                                        gp_Vec(P0, S)))
               .Shape();
    return BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(kernelRing(E, -gp::DX(), u.od, b),
                                                        gp_Vec(E, P1)))
        .Shape();
  }
  const gp_Pnt root = gpOf(bend.getCenUben());
  const AcGeVector3d out = bend.uBendBranchVector();
  auto solids = [&](double d, double branch, TopTools_ListOfShape &first,
                    TopTools_ListOfShape &others) {
    first.Append(BRepPrimAPI_MakeRevol(
                     BRepBuilderAPI_MakeFace(gp_Pln(gp_Ax3(S, gp::DX())),
                                             BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(
                                                 gp_Circ(gp_Ax2(S, gp::DX()), d / 2))))
                         .Face(),
                     axis, u.angle)
                     .Shape());
    others.Append(cylinder(P0, gp::DX(), d, P0.Distance(S)));
    others.Append(cylinder(E, -gp::DX(), d, E.Distance(P1)));
    others.Append(cylinder(root, gp_Dir(out.x, out.y, out.z), branch, bend.getUbenBranchPrj()));
  };
  TopTools_ListOfShape run, pieces, bores;
  solids(u.od, u.branchOd, run, pieces);
  solids(b, u.branchOd - 2 * branchWall, bores, bores);
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(run);
  fuse.SetTools(pieces);
  fuse.Build();
  TopTools_ListOfShape body;
  body.Append(fuse.Shape());
  BRepAlgoAPI_Cut cut;
  cut.SetArguments(body);
  cut.SetTools(bores);
  cut.Build();
  return cut.Shape();
}

TEST_F(SanitaryBodyKernel, ABoredUBendIsItsRunsWallWithOrWithoutItsBranch) {
  for (bool branched : {false, true}) {
    SCOPED_TRACE(branched);
    UBendShape u;
    SanitaryComponent bend;
    makeUBend(bend, u, {-1000.0, 4.0, 3.0, -1000.0});
    bend.setUBendHasBranch(branched);
    bend.setEnhancement(true);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(bend.create3DSolid(&body, built));
    ASSERT_TRUE(built);
    expectKernelsBody(body, kernelUBend(bend, u, 4.0, 3.0));
  }
}

} // namespace
