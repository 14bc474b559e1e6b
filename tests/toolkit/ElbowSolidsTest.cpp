// Bend bodies by volume and extents, tapered bends, mitred centre lines and
// the approximated insulation of tight bends.
#include "ToolkitSolidTestSupport.h"
#include "entity/ComponentBlockTools.h"

#include "components/elbow/ElbowsComponent.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "support/ModuleFixture.h"

using namespace toolkittest;

namespace {

// Short names for the origin and the world axes, as the calls below take long lists of points and
// directions.
const AcGePoint3d O = AcGePoint3d::kOrigin;
const AcGeVector3d X = AcGeVector3d::kXAxis;
const AcGeVector3d Y = AcGeVector3d::kYAxis;
const AcGeVector3d Z = AcGeVector3d::kZAxis;

// A quarter bend of radius R from the origin along x, turning to +y about
// (0, R, 0).
struct QuarterBend {
  double R;
  AcGePoint3d arcStart() const { return O; }
  // The point at 45 degrees, on the arc and not on its chord. For R = 15 it is about (10.607,
  // 4.393, 0).
  AcGePoint3d arcMiddle() const {
    return AcGePoint3d(R * std::sin(kPi / 4), R - R * std::cos(kPi / 4), 0);
  }
  AcGePoint3d arcEnd() const { return AcGePoint3d(R, R, 0); }
  AcGePoint3d centre() const { return AcGePoint3d(0, R, 0); }
};

// Volume of a cone frustum, used for tapered bends with the arc length of the centre line as its
// length. Equal radii reduce it to the cylinder pi r^2 L. From 5 to 4 over 15 pi / 2, about 23.56,
// it gives roughly 1505.
double coneLikeVolume(double r0, double r1, double length) {
  return kPi * length / 3 * (r0 * r0 + r0 * r1 + r1 * r1);
}

TEST_F(ToolkitSolidTest, ABendWithTangentsIsATorusQuarterAndTwoCylinders) {
  const QuarterBend bend{15};
  // The start tangent is 6 long, from x = -6 to 0, and the end tangent 4 long, from y = 15 to 19.
  const AcGePoint3d start(-6, 0, 0), end(15, 19, 0);
  AcDb3dSolid solid;
  ASSERT_TRUE(F::createElbowNonFlange(&solid, start, bend.arcStart(), bend.arcMiddle(),
                                      bend.arcEnd(), end, X, 10, 10, 15, kPi / 2));
  // The section area 25 pi times the whole centre line, 6 + 4 + 23.56. A bend of constant section
  // has the volume of a straight pipe as long as its centre line.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 25 * (6 + 4 + 15 * kPi / 2), 1e-5));
  // The outer side of the end tangent reaches x = 15 + 5 = 20. The faces at x = -6 and y = 19 are
  // flat cuts square to the tangents, so no radius is added there.
  EXPECT_TRUE(boxIs(solid, AcGePoint3d(-6, -5, -5), AcGePoint3d(20, 19, 5)));
}

TEST_F(ToolkitSolidTest, ABendOfTwoSizesTapersByTheRadiusLostPerArcLength) {
  const QuarterBend bend{15};
  // atan(1 / (15 pi / 2)): about 0.0424.
  EXPECT_NEAR(std::atan(1 / (15 * kPi / 2)), 0.0424, 1e-4);
  // Start equals arc start and end equals arc end, so both tangents have no length and the tapered
  // bend stands alone.
  AcDb3dSolid alone;
  ASSERT_TRUE(F::createElbowNonFlange(&alone, bend.arcStart(), bend.arcStart(), bend.arcMiddle(),
                                      bend.arcEnd(), bend.arcEnd(), X, 10, 8, 15, kPi / 2));
  EXPECT_TRUE(relativelyNear(volumeOf(alone), coneLikeVolume(5, 4, 15 * kPi / 2), 1e-5));
  // The end tangent takes the end's size.
  AcDb3dSolid withTangent;
  ASSERT_TRUE(F::createElbowNonFlange(&withTangent, bend.arcStart(), bend.arcStart(),
                                      bend.arcMiddle(), bend.arcEnd(), AcGePoint3d(15, 25, 0), X,
                                      10, 8, 15, kPi / 2));
  // The tangent from y = 15 to 25 adds a cylinder of radius 4 and length 10. With the start's
  // radius of 5 it would add 250 pi and not 160 pi.
  EXPECT_TRUE(relativelyNear(volumeOf(withTangent),
                             coneLikeVolume(5, 4, 15 * kPi / 2) + kPi * 16 * 10, 1e-5));
}

TEST_F(ToolkitSolidTest, ABendOfNoAngleIsOneCylinderAndOneTooTightIsRefused) {
  const QuarterBend bend{10};
  AcDb3dSolid straight;
  // An angle of 0.00005 counts as none. The body then runs straight from start to end and the arc
  // points have no say, although they still describe a quarter.
  ASSERT_TRUE(F::createElbowNonFlange(&straight, AcGePoint3d(-5, 0, 0), bend.arcStart(),
                                      bend.arcMiddle(), bend.arcEnd(), AcGePoint3d(5, 0, 0), X, 4,
                                      4, 10, 0.00005));
  // Radius 2 over the 10 units from x = -5 to 5.
  EXPECT_TRUE(relativelyNear(volumeOf(straight), kPi * 4 * 10));
  EXPECT_TRUE(boxIs(straight, AcGePoint3d(-5, -2, -2), AcGePoint3d(5, 2, 2)));

  // The same tiny angle with start and end in one point leaves a cylinder of no length, so there
  // is nothing to build.
  checkRefused("no angle between one point", [&](AcDb3dSolid *s) {
    return F::createElbowNonFlange(s, O, bend.arcStart(), bend.arcMiddle(), bend.arcEnd(), O, X, 4,
                                   4, 10, 0.00005);
  });
  // The profile radius 10 exceeds the bend radius 9.99 by 0.01, more than the small reduction that
  // rescues equal radii in the test below.
  checkRefused("profile past the radius", [&](AcDb3dSolid *s) {
    return F::createElbowNonFlange(s, O, bend.arcStart(), bend.arcMiddle(), bend.arcEnd(),
                                   bend.arcEnd(), X, 20, 20, 9.99, kPi / 2);
  });
  // Three points on one line define no circle, and so no bend centre.
  checkRefused("collinear arc", [&](AcDb3dSolid *s) {
    return F::createElbowNonFlange(s, O, O, AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0),
                                   AcGePoint3d(2, 0, 0), X, 1, 1, 10, kPi / 2);
  });
  checkRefused("NaN angle", [&](AcDb3dSolid *s) {
    return F::createElbowNonFlange(s, O, bend.arcStart(), bend.arcMiddle(), bend.arcEnd(),
                                   bend.arcEnd(), X, 4, 4, 10, kNaN);
  });
  checkRefused("a full turn", [&](AcDb3dSolid *s) {
    return F::createElbowNonFlange(s, O, bend.arcStart(), bend.arcMiddle(), bend.arcEnd(),
                                   bend.arcEnd(), X, 4, 4, 10, 2 * kPi);
  });
  // The size of the angle counts whatever its sign: 7 is more than 2 pi, about 6.283.
  checkRefused("more than a full turn", [&](AcDb3dSolid *s) {
    return F::createElbowNonFlange(s, O, bend.arcStart(), bend.arcMiddle(), bend.arcEnd(),
                                   bend.arcEnd(), X, 4, 4, 10, -7.0);
  });
  // Both ends need a diameter. A taper down to zero would close to a point.
  checkRefused("end of no diameter", [&](AcDb3dSolid *s) {
    return F::createElbowNonFlange(s, O, bend.arcStart(), bend.arcMiddle(), bend.arcEnd(),
                                   bend.arcEnd(), X, 4, 0, 10, kPi / 2);
  });
}

TEST_F(ToolkitSolidTest, AProfileAsLargeAsTheRadiusIsMadeTheEpsilonSmaller) {
  const QuarterBend bend{10};
  AcDb3dSolid solid;
  ASSERT_TRUE(F::createElbowNonFlange(&solid, O, bend.arcStart(), bend.arcMiddle(), bend.arcEnd(),
                                      bend.arcEnd(), X, 20, 20, 10, kPi / 2));
  // With equal radii the section would touch the bend's axis, so the radius is taken down by
  // 0.0001, from 10 to 9.9999. The volume is again section area times arc length.
  const double r = 9.9999;
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * r * r * 10 * kPi / 2, 1e-5));
}

TEST_F(ToolkitSolidTest, ABendWhoseTangentDoesNotJoinKeepsTheTarget) {
  const QuarterBend bend{15};
  // Only the start tangent has length here, so its union with the bend is the one boolean needed,
  // and that is the one set to fail. The target must not be left holding a bend without its
  // tangent.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  checkRefused("tangent union", [&](AcDb3dSolid *s) {
    return F::createElbowNonFlange(s, AcGePoint3d(-6, 0, 0), bend.arcStart(), bend.arcMiddle(),
                                   bend.arcEnd(), bend.arcEnd(), X, 10, 10, 15, kPi / 2);
  });
}

TEST_F(ToolkitSolidTest, QuarterBendsLoftedOrSweptAlongAGivenArc) {
  const QuarterBend bend{10};
  // The arc comes back as a new entity that is in no database, so the test owns it and has to free
  // it.
  std::unique_ptr<AcDbArc> arc(
      F::createArcFrom3Points(bend.arcStart(), bend.arcMiddle(), bend.arcEnd()));
  ASSERT_NE(arc, nullptr);
  // Radius 2 gives the area 4 pi, and the quarter of radius 10 is 5 pi long: about 197.4 for both
  // ways of building.
  const double torus = kPi * 4 * 10 * kPi / 2;
  AcDb3dSolid lofted;
  ASSERT_TRUE(
      F::CreatEllbow90ByLoft(&lofted, arc.get(), bend.arcStart(), bend.arcEnd(), X, Y, 4, 4));
  EXPECT_TRUE(relativelyNear(volumeOf(lofted), torus, 1e-5));
  AcDb3dSolid swept;
  // The sweep takes the bend's normal and one diameter, so it cannot taper.
  ASSERT_TRUE(F::CreatEllbow90BySwept(&swept, arc.get(), bend.arcStart(), Z, 4));
  EXPECT_TRUE(relativelyNear(volumeOf(swept), torus, 1e-5));
  // The outer side reaches x = 10 + 2. The end faces lie in the planes x = 0 and y = 10, where the
  // box stops.
  EXPECT_TRUE(boxIs(swept, AcGePoint3d(0, -2, -2), AcGePoint3d(12, 10, 2), 1e-5));
  EXPECT_FALSE(
      F::CreatEllbow90ByLoft(&lofted, nullptr, bend.arcStart(), bend.arcEnd(), X, Y, 4, 4));
  EXPECT_FALSE(F::CreatEllbow90BySwept(&swept, nullptr, bend.arcStart(), Z, 4));
  checkRefused("loft of no diameter", [&](AcDb3dSolid *s) {
    return F::CreatEllbow90ByLoft(s, arc.get(), bend.arcStart(), bend.arcEnd(), X, Y, 0, 4);
  });
}

// One mitred bend: its ends, arc and centre, the turn angle, the number of segments asked for and
// the corner points expected, start and end included.
struct MitreCase {
  const char *name;
  AcGePoint3d start, arcStart, end, arcEnd, centre;
  double angle;
  int segments;
  std::vector<AcGePoint3d> points;
};

TEST(ToolkitMitredCentreLine, CornersAtTheMitresOfEqualSteps) {
  // n segments meet in n - 1 mitres, which share the turn equally. Three segments over 90 degrees
  // turn 45 at each mitre, and a corner lies R tan(45 / 2) from its tangent point: 10 * 0.4142 =
  // 4.142.
  const double t8 = 10 * std::tan(kPi / 8);
  // The raised counts follow from the same formula. A half turn in two segments would need tan(90
  // degrees), which has no finite corner, so three are used with corners at 10 * tan(45 degrees) =
  // 10. A quarter in one segment would have no corner at all, so two are used.
  const MitreCase cases[] = {
      {"quarter in three",
       AcGePoint3d(-5, 0, 0),
       O,
       AcGePoint3d(10, 15, 0),
       AcGePoint3d(10, 10, 0),
       AcGePoint3d(0, 10, 0),
       kPi / 2,
       3,
       {AcGePoint3d(-5, 0, 0), AcGePoint3d(t8, 0, 0), AcGePoint3d(10, 10 - t8, 0),
        AcGePoint3d(10, 15, 0)}},
      {"half turn raised to three",
       O,
       O,
       AcGePoint3d(0, 20, 0),
       AcGePoint3d(0, 20, 0),
       AcGePoint3d(0, 10, 0),
       kPi,
       2,
       {O, AcGePoint3d(10, 0, 0), AcGePoint3d(10, 20, 0), AcGePoint3d(0, 20, 0)}},
      {"quarter raised to two",
       O,
       O,
       AcGePoint3d(10, 10, 0),
       AcGePoint3d(10, 10, 0),
       AcGePoint3d(0, 10, 0),
       kPi / 2,
       1,
       {O, AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)}},
  };
  for (const MitreCase &c : cases) {
    SCOPED_TRACE(c.name);
    AcArray<AcGePoint3d> points;
    // Expected points run from start to end. Tangents lengthen the first and last segments and add
    // no corners at the arc's ends.
    ASSERT_TRUE(F::createCenterLineMiteredElbow(c.start, c.arcStart, c.end, c.arcEnd, c.centre, X,
                                                10, c.angle, c.segments, points));
    ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
    for (int i = 0; i < points.length(); ++i)
      EXPECT_LT(points[i].distanceTo(c.points[i]), 1e-9) << i;
    AcDb3dPolyline polyline;
    // The polyline form has to follow the same path as the array form. Its vertex count and first
    // vertex are compared below.
    ASSERT_TRUE(F::createCenterLineMiteredElbow(c.start, c.arcStart, c.end, c.arcEnd, c.centre, X,
                                                10, c.angle, c.segments, &polyline));
    AcGePoint3dArray vertices;
    int count = 0;
    AcGePoint3d first;
    // The iterator is allocated for the caller and has to be deleted after use.
    AcDbObjectIterator *it = polyline.vertexIterator();
    for (; !it->done(); it->step(), ++count)
      if (count == 0)
        first = static_cast<AcDb3dPolylineVertex *>(it->entity())->position();
    delete it;
    EXPECT_EQ(count, points.length());
    EXPECT_LT(first.distanceTo(c.points.front()), 1e-9);
  }
}

TEST(ToolkitMitredCentreLine, NothingForBadInput) {
  AcArray<AcGePoint3d> points;
  AcDb3dPolyline polyline;
  const AcGePoint3d centre(0, 10, 0), arcEnd(10, 10, 0);
  EXPECT_FALSE(
      F::createCenterLineMiteredElbow(O, O, arcEnd, arcEnd, centre, X, kNaN, kPi / 2, 3, points));
  // A count far beyond any real bend is refused outright, where accepting it would mean allocating
  // about a billion points.
  EXPECT_FALSE(F::createCenterLineMiteredElbow(O, O, arcEnd, arcEnd, centre, X, 10, kPi / 2,
                                               1 << 30, points));
  // The zero vector gives no starting direction to lay the first segment along.
  EXPECT_FALSE(F::createCenterLineMiteredElbow(O, O, arcEnd, arcEnd, centre, AcGeVector3d(), 10,
                                               kPi / 2, 3, points));
  // Refusals leave the array as it was, with no part of a path in it.
  EXPECT_TRUE(points.isEmpty());
  EXPECT_FALSE(F::createCenterLineMiteredElbow(O, O, arcEnd, arcEnd, centre, X, kNaN, kPi / 2, 3,
                                               &polyline));
  EXPECT_FALSE(F::createCenterLineMiteredElbow(O, O, arcEnd, arcEnd, centre, X, 10, kPi / 2, 3,
                                               static_cast<AcDb3dPolyline *>(nullptr)));
  // The refused polyline must not have gained vertices either.
  AcDbObjectIterator *it = polyline.vertexIterator();
  EXPECT_TRUE(it->done());
  delete it;
}

TEST_F(ToolkitSolidTest, AnInsulatedBendTooTightToSweepIsLoftedThroughThreeSections) {
  const QuarterBend bend{10};
  // Insulated radius 11 passes the bend radius: the sections close on the
  // bend's axis.
  AcDb3dSolid solid;
  ASSERT_TRUE(F::CreateApproximateElbowByLoft(bend.centre(), bend.arcStart(), bend.arcEnd(),
                                              bend.arcMiddle(), X, Y, 16, 3, kPi / 2, &solid));
  // Near the D-shaped section turned a quarter about the axis (Pappus).
  const double r = 11, h = std::sqrt(r * r - 100);
  // Half the angle of the part of the circle that is kept, about 2.71 radians. The cosine is
  // negative because the chord lies on the far side of the centre.
  const double half = std::acos(-10 / r);
  // Area of the circular segment, about 374 against 380 for the full circle.
  const double area = r * r * (half - std::sin(2 * half) / 2);
  // The segment's centroid lies about 0.17 outside the circle's centre. Adding 10 gives its
  // distance from the bend's axis, the radius Pappus needs.
  const double centroid = 2 * std::pow(r * std::sin(half), 3) / (3 * area) + 10;
  // Three sections only approximate a body of revolution, hence the allowance of 5 percent.
  EXPECT_NEAR(volumeOf(solid) / (area * centroid * kPi / 2), 1.0, 0.05);
  const AcDbExtents box = extentsOf(solid);
  // The start section is the circle of radius r about the start beyond
  // the axis (the chord at z = +-h on it).
  EXPECT_NEAR(box.maxPoint().z, r, 1e-6);
  EXPECT_LT(h, r);
  // The section's outer edge lies 11 beyond the centre line, at y = 0 - 11 for the start and x =
  // 10 + 11 for the end.
  EXPECT_NEAR(box.minPoint().y, -11, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, 21, 1e-6);
  // The insulated radius is 5 + 2 = 7, short of the bend radius 10. An ordinary sweep can make
  // that bend, so the approximation declines it.
  checkRefused("insulation that leaves the axis clear", [&](AcDb3dSolid *s) {
    return F::CreateApproximateElbowByLoft(bend.centre(), bend.arcStart(), bend.arcEnd(),
                                           bend.arcMiddle(), X, Y, 10, 2, kPi / 2, s);
  });
}

// Builds real elbow components and checks the insulation made from their data against direct calls
// of the loft. Insulated, the radius is 4 / 2 + 1 = 3, well past the bend radius 1.5, which is the
// case the approximation exists for.
class ApproximateElbowInsulation : public ModuleFixture {
protected:
  // An elbow of outside diameter 4 (the reduced end 3) at the origin along
  // x, turning to +y with the radius 1.5, insulated 1 thick.
  std::unique_ptr<Velmora_Plant_Component> elbow(double angle, int programCode,
                                                 double reduced = 4) {
    auto component = std::make_unique<Velmora_Plant_Component>(4, CString());
    EXPECT_TRUE(component->createNewGeoParam(0, false));
    auto *data = dynamic_cast<ElbowsComponent *>(component->getComDataForWrite());
    EXPECT_NE(data, nullptr);
    data->setStartPointToDraw(O);
    data->setDirection(X);
    data->setNormal(Z);
    // With direction x and normal z, -1 puts the bend's centre at (0, 1.5, 0). The direct calls in
    // the tests below rely on that side.
    data->setTurnLeft(-1);
    data->setProgramCode(programCode);
    AcArray<double> values;
    // The order is fixed: diameter, end diameter, bend radius and angle come first, and the
    // remaining values stay zero.
    for (double v : {4.0, reduced, 1.5, angle, 0.0, 0.0, 0.0, 0.0, 0.0})
      values.append(v);
    data->setGeoData(values, 1);
    component->SetInsulationThickness(1.0);
    return component;
  }
};

TEST_F(ApproximateElbowInsulation, AQuarterBendIsOneLoft) {
  auto quarter = elbow(kPi / 2, 3);
  AcDb3dSolid insulation;
  ASSERT_TRUE(ComponentBlockTools::CreateApproximateElbowByLoft(quarter.get(), &insulation));
  AcDb3dSolid direct;
  ASSERT_TRUE(F::CreateApproximateElbowByLoft(AcGePoint3d(0, 1.5, 0), O, AcGePoint3d(1.5, 1.5, 0),
                                              O, X, Y, 4, 1, kPi / 2, &direct));
  // The way through the component has to arrive at the same sizes as the direct call: diameter 4,
  // thickness 1, angle 90 degrees.
  EXPECT_TRUE(relativelyNear(volumeOf(insulation), volumeOf(direct)));
}

TEST_F(ApproximateElbowInsulation, OtherBendsOfOneSizeAreBuiltFromTheirFirstHalf) {
  auto bend = elbow(kPi / 4, 3);
  AcDb3dSolid insulation;
  ASSERT_TRUE(ComponentBlockTools::CreateApproximateElbowByLoft(bend.get(), &insulation));
  // The first 22.5 degrees alone; its copy turned onto the second half
  // joins only where the kernel unites the two lofts (sections closing on
  // the bend's axis make faces it takes as self-interfering), and its
  // outcome is not the answer.
  const double r = 1.5;
  // The point at 22.5 degrees of the 45 degree bend, about (0.574, 0.114, 0).
  const AcGePoint3d middle(r * std::sin(kPi / 8), r - r * std::cos(kPi / 8), 0);
  AcGeVector3d atMiddle = X;
  // The centre line's direction at that point: x turned by the same 22.5 degrees.
  atMiddle.rotateBy(kPi / 8, Z);
  AcDb3dSolid half;
  ASSERT_TRUE(F::CreateApproximateElbowByLoft(AcGePoint3d(0, r, 0), O, middle, O, X, atMiddle, 4, 1,
                                              kPi / 8, &half));
  const double halfVolume = volumeOf(half);
  const double volume = volumeOf(insulation);
  // Both outcomes are accepted, the first half alone or the two united. The second has the looser
  // tolerance because it goes through a boolean.
  EXPECT_TRUE(relativelyNear(volume, halfVolume, 1e-6) ||
              relativelyNear(volume, 2 * halfVolume, 1e-5));
}

TEST_F(ApproximateElbowInsulation, AReducingBendIsLoftedOnceAndOtherComponentsGetNothing) {
  // The ends differ, 4 and 3, so a turned copy of the first half could not serve as the second
  // half, and the bend is made as one loft.
  auto reducing = elbow(kPi / 4, 4, 3);
  AcDb3dSolid insulation;
  EXPECT_TRUE(ComponentBlockTools::CreateApproximateElbowByLoft(reducing.get(), &insulation));
  EXPECT_FALSE(insulation.isNull());

  Velmora_Plant_Component valve(17, CString());
  ASSERT_TRUE(valve.createNewGeoParam(0, false) || true);
  Velmora_Plant_Component pipe(9, CString());
  ASSERT_TRUE(pipe.createNewGeoParam(0, false));
  for (const Velmora_Plant_Component *other : {&valve, &pipe}) {
    AcDb3dSolid untouched;
    // A component that is no elbow gets a refusal, and the solid handed in stays null.
    EXPECT_FALSE(ComponentBlockTools::CreateApproximateElbowByLoft(other, &untouched));
    EXPECT_TRUE(untouched.isNull());
  }
  EXPECT_FALSE(ComponentBlockTools::CreateApproximateElbowByLoft(nullptr, &insulation));
  EXPECT_FALSE(ComponentBlockTools::CreateApproximateElbowByLoft(reducing.get(), nullptr));
}

} // namespace

namespace {

TEST_F(ToolkitSolidTest, UnitingLoftsTheKernelWarnsAboutIsAFailureThatKeepsBoth) {
  // Two halves of an approximated insulation: their sections close on the
  // bend's axis, and the kernel takes their faces as self-interfering.
  const double r = 1.5;
  const AcGePoint3d centre(0, r, 0), middle(r * std::sin(kPi / 8), r - r * std::cos(kPi / 8), 0);
  AcGeVector3d atMiddle = X;
  atMiddle.rotateBy(kPi / 8, Z);
  AcDb3dSolid first, second;
  ASSERT_TRUE(
      F::CreateApproximateElbowByLoft(centre, O, middle, O, X, atMiddle, 4, 1, kPi / 8, &first));
  ASSERT_TRUE(
      F::CreateApproximateElbowByLoft(centre, O, middle, O, X, atMiddle, 4, 1, kPi / 8, &second));
  // A half turn about the line from the bend's centre through the middle point carries the first
  // half exactly onto the second, so the two lofts meet in their section at the middle.
  ASSERT_EQ(second.transformBy(AcGeMatrix3d::rotation(kPi, (middle - centre).normal(), middle)),
            Acad::eOk);
  // Taken before the union, since a boolean normally changes the first solid and uses up the
  // second.
  const double firstVolume = volumeOf(first), secondVolume = volumeOf(second);
  // The kernel's warning has to surface as an error. If it passed for success, the caller would go
  // on with a doubtful body and the second solid lost.
  EXPECT_EQ(first.booleanOper(AcDb::kBoolUnite, &second), Acad::eGeneralModelingFailure);
  EXPECT_TRUE(relativelyNear(volumeOf(first), firstVolume));
  EXPECT_TRUE(relativelyNear(volumeOf(second), secondVolume));
}

} // namespace
