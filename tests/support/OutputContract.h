// The contract every 2D drawing routine keeps with the host: one call, run
// in draw, collect and pick mode against RecordingDraw, must agree with
// itself. A drawing test is a table of cases plus one call:
//
//   velmora::test::OutputExpectation expected;
//   expected.drawnMarkers = {7, 8};                 // marker at each primitive
//   expected.collected = {"AcDbLine", "AcDbLine"};  // explode, in order
//   expected.picks = {{7, "AcDb3dPolyline"}, {8, "AcDb3dPolyline"}, {9, nullptr}};
//   expected.widthAllowance = width / 2;            // bands explode as centre lines
//   auto run = velmora::test::expectOutputContract(
//       [&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
//           bool pick, Adesk::Int64 id) { ... call the routine ...; return picked; },
//       expected);
//   // run.draw and run.collected hold what was drawn and exploded.
//
// Checked: the markers in force at the drawn primitives, in order; the
// classes of the collected entities, in order, and that they lie on the
// drawn geometry and cover it (within the allowance); for each marker drawn,
// and any other asked about, the class of the entity a pick answers and that
// it lies on the primitives drawn under that marker; the markers the routine
// lists in draw mode and in a pick with id 0; nothing answered, collected or
// listed where the mode asks for none.
#pragma once

#include "platform/db/AcDbEntity.h"
#include "platform/gi/DrawOutline.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/mfc/AcArray.h"
#include "platform/rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velmora::test {

// The routine under test with the host's arguments of one mode; answers the
// picked entity or null.
using OutputCall =
    std::function<AcDbEntity *(AcGiWorldDraw *worldDraw, AcArray<Adesk::Int64> &markers,
                               AcArray<void *> *entities, bool pick, Adesk::Int64 pickId)>;

struct PickExpectation {
  Adesk::Int64 marker;
  // The class of the entity answered; null when nothing is.
  const char *className;
};

struct OutputExpectation {
  std::vector<Adesk::LongPtr> drawnMarkers;
  std::vector<std::string> collected;
  // Every marker drawn must be listed here.
  std::vector<PickExpectation> picks;
  std::vector<Adesk::Int64> listed;
  // How far exploded or picked geometry may lie from the drawn outline:
  // half the width of a band that explodes as its centre line.
  double widthAllowance = 0.0;
};

struct OutputRun {
  std::unique_ptr<RecordingDraw> draw = std::make_unique<RecordingDraw>();
  std::vector<std::unique_ptr<AcDbEntity>> collected;
};

namespace detail {

struct Segment {
  AcGePoint3d a, b;
};

inline std::string classNameOf(const AcDbEntity *entity) {
  std::string name;
  for (const ACHAR *c = entity->isA()->name(); *c; ++c)
    name.push_back(static_cast<char>(*c));
  return name;
}

inline void appendSegments(const DrawEntry &entry, std::vector<Segment> &segments) {
  for (const OutlinePath &path : outlineOf(entry).paths) {
    const std::vector<AcGePoint3d> &p = path.points;
    if (p.size() == 1)
      segments.push_back({p[0], p[0]});
    for (size_t i = 0; i + 1 < p.size(); ++i)
      segments.push_back({p[i], p[i + 1]});
    if (path.closed && p.size() > 2)
      segments.push_back({p.back(), p.front()});
  }
}

inline std::vector<Segment> segmentsOf(const std::vector<const DrawEntry *> &entries) {
  std::vector<Segment> segments;
  for (const DrawEntry *entry : entries)
    appendSegments(*entry, segments);
  return segments;
}

// What an entity shows when it draws itself.
inline std::vector<Segment> segmentsOf(AcDbEntity *entity) {
  RecordingDraw rec;
  entity->worldDraw(rec.asWorldDraw());
  return segmentsOf(rec.primitives());
}

inline double distanceToSegment(const AcGePoint3d &p, const Segment &s) {
  const AcGeVector3d ab = s.b - s.a;
  const double lengthSqrd = ab.lengthSqrd();
  double t = lengthSqrd > 0.0 ? (p - s.a).dotProduct(ab) / lengthSqrd : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return p.distanceTo(s.a + ab * t);
}

// The farthest any point of `from` lies from `to` (infinite when `to` is
// empty and `from` is not).
inline double reach(const std::vector<Segment> &from, const std::vector<Segment> &to) {
  double worst = 0.0;
  for (const Segment &s : from)
    for (int k = 0; k <= 4; ++k) {
      const AcGePoint3d p = s.a + (s.b - s.a) * (k / 4.0);
      double nearest = std::numeric_limits<double>::infinity();
      for (const Segment &t : to)
        nearest = std::min(nearest, distanceToSegment(p, t));
      worst = std::max(worst, nearest);
    }
  return worst;
}

// Sampled curves stand a little inside the true ones.
inline double samplingTolerance(const std::vector<Segment> &segments) {
  AcGePoint3d low(1e300, 1e300, 1e300), high(-1e300, -1e300, -1e300);
  for (const Segment &s : segments)
    for (const AcGePoint3d &p : {s.a, s.b})
      for (int i = 0; i < 3; ++i) {
        low[i] = std::min(low[i], p[i]);
        high[i] = std::max(high[i], p[i]);
      }
  return segments.empty() ? 1e-6 : 1e-6 + 0.002 * low.distanceTo(high);
}

inline std::vector<Adesk::Int64> toVector(const AcArray<Adesk::Int64> &markers) {
  std::vector<Adesk::Int64> values;
  for (int i = 0; i < markers.length(); ++i)
    values.push_back(markers[i]);
  return values;
}

} // namespace detail

inline OutputRun expectOutputContract(const OutputCall &call, const OutputExpectation &expected) {
  OutputRun run;

  // Draw.
  AcArray<Adesk::Int64> drawMarkers;
  std::unique_ptr<AcDbEntity> drawAnswer(
      call(run.draw->asWorldDraw(), drawMarkers, nullptr, false, 0));
  EXPECT_EQ(drawAnswer, nullptr) << "draw mode answers an entity";
  EXPECT_EQ(run.draw->markerSequence(), expected.drawnMarkers) << "markers of the drawn pieces";
  EXPECT_EQ(detail::toVector(drawMarkers), expected.listed) << "markers listed while drawing";
  const std::vector<detail::Segment> drawn = detail::segmentsOf(run.draw->primitives());
  const double tolerance = expected.widthAllowance + detail::samplingTolerance(drawn);

  // Collect.
  AcArray<Adesk::Int64> collectMarkers;
  AcArray<void *> list;
  std::unique_ptr<AcDbEntity> collectAnswer(call(nullptr, collectMarkers, &list, false, 0));
  EXPECT_EQ(collectAnswer, nullptr) << "collect mode answers an entity";
  EXPECT_EQ(collectMarkers.length(), 0) << "markers listed while collecting";
  std::vector<std::string> classes;
  std::vector<detail::Segment> exploded;
  for (int i = 0; i < list.length(); ++i) {
    run.collected.emplace_back(static_cast<AcDbEntity *>(list[i]));
    classes.push_back(detail::classNameOf(run.collected.back().get()));
    const std::vector<detail::Segment> shown = detail::segmentsOf(run.collected.back().get());
    exploded.insert(exploded.end(), shown.begin(), shown.end());
  }
  EXPECT_EQ(classes, expected.collected) << "classes of the collected entities";
  EXPECT_LE(detail::reach(exploded, drawn), tolerance) << "explode lies off the drawing";
  EXPECT_LE(detail::reach(drawn, exploded), tolerance) << "explode leaves out drawn geometry";

  // Neither drawing, collecting nor picking.
  AcArray<Adesk::Int64> idleMarkers;
  std::unique_ptr<AcDbEntity> idleAnswer(call(nullptr, idleMarkers, nullptr, false, 0));
  EXPECT_EQ(idleAnswer, nullptr) << "no mode answers an entity";
  EXPECT_EQ(idleMarkers.length(), 0) << "markers listed in no mode";

  // The sub-entity list: a pick with id 0.
  AcArray<Adesk::Int64> pickMarkers;
  std::unique_ptr<AcDbEntity> zeroAnswer(call(nullptr, pickMarkers, nullptr, true, 0));
  EXPECT_EQ(detail::toVector(pickMarkers), expected.listed) << "markers listed by a pick";

  // Picks.
  std::set<Adesk::Int64> asked;
  for (const PickExpectation &pick : expected.picks) {
    SCOPED_TRACE(testing::Message() << "pick " << pick.marker);
    asked.insert(pick.marker);
    AcArray<Adesk::Int64> markers;
    AcArray<void *> none;
    std::unique_ptr<AcDbEntity> picked(call(nullptr, markers, &none, true, pick.marker));
    EXPECT_EQ(none.length(), 0) << "a pick collects";
    if (pick.className == nullptr) {
      EXPECT_EQ(picked, nullptr);
      continue;
    }
    if (picked == nullptr) {
      ADD_FAILURE() << "nothing picked, expected " << pick.className;
      continue;
    }
    EXPECT_EQ(detail::classNameOf(picked.get()), pick.className);
    const std::vector<detail::Segment> under = detail::segmentsOf(
        run.draw->primitivesWithMarker(static_cast<Adesk::LongPtr>(pick.marker)));
    EXPECT_LE(detail::reach(detail::segmentsOf(picked.get()), under), tolerance)
        << "the picked entity lies off the pieces drawn under its marker";
  }
  for (Adesk::LongPtr marker : run.draw->markerSequence())
    EXPECT_TRUE(asked.count(marker)) << "no pick expected for drawn marker " << marker;
  return run;
}

} // namespace velmora::test
