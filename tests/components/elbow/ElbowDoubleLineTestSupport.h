// What the tests of the elbow's double-line views share: elbows made from a
// short description, the view routines as host calls, and the shapes a
// recorded draw holds.
#pragma once

#include "components/elbow/ElbowsComponent.h"
#include "platform/gi/RecordingDraw.h"
#include "support/OutputContract.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/ToolkitConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora::test::elbow {

using Routine = void (ElbowsComponent::*)(EntityOutput &);
using Shapes = std::vector<std::string>;

constexpr double kPi = velmora::kPi;
constexpr double kTol = 1e-9;
inline double degrees(double value) { return value * kPi / 180.0; }

// End types by code.
constexpr int kButtWeld = 1;
constexpr int kFlanged = 2;
constexpr int kSocketWeld = 14;
constexpr int kThreaded = 15;
constexpr int kSocketEngagement = 18;

// One end type's block: code, -, length, face length, face, face-face and
// hub diameters, -.
struct EndType {
  int code = 0; // none
  double length = 1.0;
  double faceDiameter = 7.0;
  double hubDiameter = 6.0;
};

// An elbow at the origin along X with normal Z, turning towards +Y, of
// main diameter 4 (reduced 4) and bend radius 6.
struct ElbowSpec {
  int code = 3;
  int type = 4;
  double angle = kPi / 2;
  double radius = 6.0;
  double diameter = 4.0;
  double reduced = 4.0;
  double startStraight = 0.0;
  double endStraight = 0.0;
  int segments = 0;
  int subCode = 0;
  EndType start, end;
  bool viewSide = false;
  bool centreLine = false;
  bool projectedCentreLine = false;
  int plant = 0;
};

inline ElbowsComponent makeElbow(const ElbowSpec &spec) {
  ElbowsComponent elbow;
  elbow.setStartPointToDraw(AcGePoint3d::kOrigin);
  elbow.setDirection(AcGeVector3d::kXAxis);
  elbow.setNormal(AcGeVector3d::kZAxis);
  elbow.setTurnLeft(-1);
  elbow.set_component_type(spec.type);
  elbow.setProgramCode(spec.code);
  elbow.setSubProgramCode(spec.subCode);
  elbow.setViewSide(spec.viewSide);
  elbow.setTurnCenterLine(spec.centreLine);
  elbow.setElbowCenterLine(spec.projectedCentreLine);
  elbow.setElbowPlantInDoubleMode(spec.plant);
  AcArray<double> values;
  for (double v : {spec.diameter, spec.reduced, spec.radius, spec.angle, spec.startStraight,
                   spec.endStraight, 0.0, 0.0, double(spec.segments)})
    values.append(v);
  const EndType *ends[2] = {&spec.start, &spec.end};
  for (int k = 0; k < 2; ++k) {
    const double marker = -3000.0 - 1000.0 * k;
    values.append(marker);
    if (ends[k]->code != 0)
      for (double v : {double(ends[k]->code), 0.0, ends[k]->length, 0.0, ends[k]->faceDiameter,
                       ends[k]->faceDiameter, ends[k]->hubDiameter, 0.0})
        values.append(v);
    values.append(marker);
  }
  elbow.setGeoData(values, 1);
  return elbow;
}

// A view routine as the host calls it.
inline OutputCall callOf(ElbowsComponent &elbow, Routine routine) {
  return [&elbow, routine](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                           bool pick, Adesk::Int64 id) -> AcDbEntity * {
    EntityOutput out(wd, markers, list, pick, id);
    (elbow.*routine)(out);
    return out.release();
  };
}

// The shapes drawn, in order: "chainN" (a polyline of N points), "circle",
// "arc", "ellipse".
inline Shapes shapesOf(const RecordingDraw &draw) {
  Shapes shapes;
  bool ellipse = false;
  for (const DrawEntry &e : draw.entries()) {
    if (e.kind == DrawEntryKind::Ellipse) {
      ellipse = true;
      continue;
    }
    if (!isPrimitive(e.kind))
      continue;
    if (ellipse)
      shapes.push_back("ellipse");
    else if (e.kind == DrawEntryKind::Polyline)
      shapes.push_back("chain" + std::to_string(e.points.size()));
    else if (e.kind == DrawEntryKind::Circle)
      shapes.push_back("circle");
    else if (e.kind == DrawEntryKind::CircularArcThroughPoints)
      shapes.push_back("arc");
    else
      shapes.push_back(drawEntryKindName(e.kind));
    ellipse = false;
  }
  return shapes;
}

// The first primitive drawn under the marker, after `skip` others.
inline const DrawEntry &drawnUnder(const RecordingDraw &draw, Adesk::LongPtr marker,
                                   size_t skip = 0) {
  static const DrawEntry none;
  const std::vector<const DrawEntry *> found = draw.primitivesWithMarker(marker);
  return found.size() > skip ? *found[skip] : none;
}

// What the drawn ellipses said of themselves, in order.
inline std::vector<const DrawEntry *> ellipsesOf(const RecordingDraw &draw) {
  return draw.entriesOfKind(DrawEntryKind::Ellipse);
}

// The ellipse's centre, ratio, and start and end angles.
inline void expectEllipse(const DrawEntry *e, const AcGePoint3d &centre, double ratio,
                          double startAngle, double endAngle) {
  ASSERT_NE(e, nullptr) << "no ellipse";
  EXPECT_NEAR(e->center.distanceTo(centre), 0.0, kTol) << "centre";
  EXPECT_NEAR(e->radiusRatio, ratio, kTol) << "ratio";
  EXPECT_NEAR(e->startAngle, startAngle, kTol) << "start";
  EXPECT_NEAR(e->endAngle, endAngle, kTol) << "end";
}

inline void expectPoint(const AcGePoint3d &actual, const AcGePoint3d &expected, double tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Lists of entity class names.
inline std::vector<std::string> repeated(const char *name, int count) {
  return std::vector<std::string>(static_cast<size_t>(count), name);
}
inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline std::vector<std::string> lines(int count) { return repeated("AcDbLine", count); }

} // namespace velmora::test::elbow
