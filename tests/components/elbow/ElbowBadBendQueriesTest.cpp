// Bends that cannot be drawn still answer every query the host makes of
// them, and offer no snap or grip of a shape that is not there.
#include "components/elbow/ElbowSamples.h"
#include "support/ModuleFixture.h"

#include "data/PipeGripData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using velmora::kPi;
using velmora::test::ElbowShape;
using velmora::test::makeElbow;

bool finite(const AcGePoint3d &p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

struct BadBend {
  const char *what;
  ElbowShape shape;
};

template <typename Change> ElbowShape with(Change change) {
  ElbowShape shape;
  shape.startStraight = 1.0;
  shape.endStraight = 2.0;
  change(shape);
  return shape;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

std::vector<BadBend> badBends() {
  return {
      {"no angle", with([](ElbowShape &s) { s.angle = 0; })},
      {"a full turn", with([](ElbowShape &s) { s.angle = 2 * kPi; })},
      {"more than a full turn", with([](ElbowShape &s) { s.angle = 9.0; })},
      {"an angle that is no number", with([](ElbowShape &s) { s.angle = kNaN; })},
      {"an infinite angle", with([](ElbowShape &s) { s.angle = kInfinity; })},
      {"a radius below half the pipe", with([](ElbowShape &s) { s.radius = 1.0; })},
      {"a radius that is no number", with([](ElbowShape &s) { s.radius = kNaN; })},
      {"a mitre without segments", with([](ElbowShape &s) {
         s.programCode = 200;
         s.subProgramCode = 120;
         s.type = 120;
         s.segments = 0;
       })},
      {"a huge mitre count", with([](ElbowShape &s) {
         s.programCode = 200;
         s.subProgramCode = 120;
         s.type = 120;
         s.segments = 2e9;
       })},
      {"a reducing elbow wider at its end", with([](ElbowShape &s) {
         s.programCode = 4;
         s.type = 7;
         s.reducedDiameter = 6;
       })},
  };
}

class ElbowBadBendQueries : public ModuleFixture {};

TEST_F(ElbowBadBendQueries, SnapsGripsAndMeasuresOfferOnlyRealPoints) {
  for (const BadBend &bad : badBends()) {
    SCOPED_TRACE(bad.what);
    for (int drawMode : {1, 2, 3}) {
      auto elbow = makeElbow(bad.shape);
      elbow.setDrawMode(drawMode);
      elbow.setViewMode(0);
      for (AcDb::OsnapMode mode : {AcDb::kOsModeEnd, AcDb::kOsModeMid, AcDb::kOsModeCen}) {
        for (int marker : {0, 1, 2, 20, 50}) {
          AcArray<AcGePoint3d> points;
          AcArray<int> ids;
          EXPECT_EQ(elbow.getOsnapPoints(mode, marker, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                                         AcGeMatrix3d(), points, ids, AcGeMatrix3d()),
                    Acad::eOk);
          for (int i = 0; i < points.length(); ++i)
            EXPECT_TRUE(finite(points[i])) << "snap mode " << mode << " marker " << marker;
        }
      }
      AcDbLine line(AcGePoint3d(-10, 3, 0), AcGePoint3d(10, 3, 0));
      AcArray<AcGePoint3d> crossings;
      elbow.intersectWith(&line, AcDb::kOnBothOperands, crossings, 1, 0);
      elbow.intersectWith(&line, AcDb::kOnBothOperands, AcGePlane::kXYPlane, crossings, 1, 0);
      for (int i = 0; i < crossings.length(); ++i)
        EXPECT_TRUE(finite(crossings[i]));
    }

    auto elbow = makeElbow(bad.shape);
    Velmora_Plant_Component owner(4, CString(L"elbow"));
    owner.createNewGeoParam(4, false);
    PipingCompData::putAppData();
    AcArray<AcDbGripData *> grips;
    EXPECT_EQ(elbow.getGripPoints(&owner, grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    // Only the connections' own grips and arrows: no middle, corner or
    // mitre grip of a shape that is not there,
    // and none at a point that is not a number.
    for (auto it = PipingCompData::msAppData.begin(); it != PipingCompData::currentAppData(); ++it) {
      EXPECT_TRUE(it->type >= 0 && it->type <= 3) << "grip type " << it->type;
      EXPECT_TRUE(finite(it->gripPoint)) << "grip type " << it->type;
    }
    for (int i = 0; i < grips.length(); ++i)
      delete grips[i];
    PipingCompData::msAppData.clear();

    AcArray<AcGePoint3d> measured;
    elbow.getOptionToMeasure(measured);
    CStringArray lines;
    elbow.getPrintInfo(lines);
    CString angleText;
    AcGeVector3d unused;
    EXPECT_TRUE(elbow.DrawDimension(nullptr, unused, angleText));
    elbow.isPointOnCenterLine(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 0);
    elbow.isPointOnSurface(AcGePoint3d(1, 2, 0), AcGeVector3d::kYAxis);
  }
}

} // namespace
