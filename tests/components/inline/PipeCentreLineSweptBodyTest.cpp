// A pipe built along its centre line is the same body wherever and however
// turned the centre line lies: the tube round each centre line of a table,
// at a table of places and turns.
#include "InlineSamples.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace velmora::test;

class PipeCentreLineSweptBody : public velmora::test::InlineComponentFixture {};

struct CentreLine {
  const char *what;
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
  // Of the tube of radius 1 round it.
  double volume;
};

bool bodyAlong(const CentreLine &c, const AcGeMatrix3d &place, AcDb3dSolid &body) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  setUp(pipe, shape);
  AcDbPolyline line;
  for (size_t i = 0; i < c.points.size(); ++i)
    line.addVertexAt(static_cast<unsigned int>(i), c.points[i],
                     i < c.bulges.size() ? c.bulges[i] : 0.0);
  if (line.transformBy(place) != Acad::eOk)
    return false;
  pipe.initCurve(&line);
  bool made = false;
  return pipe.create3DSolid(&body, made) && made;
}

TEST_F(PipeCentreLineSweptBody, ThePipeIsTheSameBodyWhereverAndHoweverTurnedItsCentreLineLies) {
  const std::vector<CentreLine> lines = {
      // A half turn of radius 10 meeting a leg of 25 along its tangent.
      {"half turn and leg",
       {AcGePoint2d(5, 5), AcGePoint2d(25, 5), AcGePoint2d(25, 30)},
       {1.0},
       kPi * (10 * kPi + 25)},
      // Two legs of 20 meeting in a mitre.
      {"mitred corner", {AcGePoint2d(0, 0), AcGePoint2d(20, 0), AcGePoint2d(20, 20)}, {}, kPi * 40},
      // A leg of 10, a quarter turn of radius 10, a leg of 10.
      {"bend between legs",
       {AcGePoint2d(10, -10), AcGePoint2d(10, 0), AcGePoint2d(0, 10), AcGePoint2d(-10, 10)},
       {0.0, std::tan(kPi / 8)},
       kPi * (20 + 10 * kPi / 2)},
  };
  const std::vector<AcGeVector3d> offsets = {
      {0, 0, 0},     {0, 280, 0},  {280, 0, 0},         {0, -280, 0},
      {100, 260, 0}, {0, 0, 1000}, {-1000, 1000, 1000}, {12345.678, -9876.5, 4321}};
  const std::vector<AcGeMatrix3d> turns = {
      AcGeMatrix3d(), AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis),
      AcGeMatrix3d::rotation(kPi, AcGeVector3d::kXAxis),
      AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal())};
  for (const CentreLine &c : lines) {
    SCOPED_TRACE(c.what);
    AcDb3dSolid home;
    ASSERT_TRUE(bodyAlong(c, AcGeMatrix3d(), home));
    EXPECT_NEAR(volumeOf(home), c.volume, 1e-6 * c.volume);
    const AcGePoint3d centroid = centroidOf(home);
    for (size_t turn = 0; turn < turns.size(); ++turn)
      for (const AcGeVector3d &offset : offsets) {
        SCOPED_TRACE(::testing::Message() << "turn " << turn << " offset " << offset.x << ", "
                                          << offset.y << ", " << offset.z);
        const AcGeMatrix3d place = AcGeMatrix3d::translation(offset) * turns[turn];
        AcDb3dSolid body;
        ASSERT_TRUE(bodyAlong(c, place, body));
        EXPECT_NEAR(volumeOf(body), volumeOf(home), 1e-9 * volumeOf(home));
        EXPECT_LE(centroidOf(body).distanceTo(AcGePoint3d(centroid).transformBy(place)),
                  1e-9 * (1 + offset.length()));
      }
  }
}

} // namespace
