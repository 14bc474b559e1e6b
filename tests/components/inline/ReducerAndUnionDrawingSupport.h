// Expectations of composed drawings: the pieces a component draws itself,
// written out, joined with what the routines of other classes it calls
// (end types) are observed to draw, explode and answer.
#pragma once

#include "support/OutputContract.h"

#include "data/PipingCompData.h"

#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace inlinetest {

using velmora::test::OutputCall;
using velmora::test::OutputExpectation;
using velmora::test::PickExpectation;
using Markers = AcArray<Adesk::Int64>;
using List = AcArray<void *>;

inline std::string classOf(const AcDbEntity *entity) {
  std::string name;
  for (const ACHAR *c = entity->isA()->name(); *c; ++c)
    name.push_back(static_cast<char>(*c));
  return name;
}

// What the routine draws, explodes, lists and answers to a pick of each
// marker it draws.
inline OutputExpectation observed(const OutputCall &call) {
  OutputExpectation seen;
  velmora::RecordingDraw rec;
  Markers listed;
  delete call(rec.asWorldDraw(), listed, nullptr, false, 0);
  seen.drawnMarkers = rec.markerSequence();
  for (int i = 0; i < listed.length(); ++i)
    seen.listed.push_back(listed[i]);
  Markers none;
  List collected;
  delete call(nullptr, none, &collected, false, 0);
  for (int i = 0; i < collected.length(); ++i) {
    auto *entity = static_cast<AcDbEntity *>(collected[i]);
    seen.collected.push_back(classOf(entity));
    delete entity;
  }
  std::vector<Adesk::LongPtr> asked;
  for (Adesk::LongPtr marker : seen.drawnMarkers) {
    if (std::find(asked.begin(), asked.end(), marker) != asked.end())
      continue;
    asked.push_back(marker);
    Markers pickMarkers;
    AcDbEntity *picked = call(nullptr, pickMarkers, nullptr, true, marker);
    seen.picks.push_back({marker, nullptr});
    if (picked != nullptr) {
      // Kept for the expectation's lifetime; a set never moves its names.
      static std::set<std::string> names;
      seen.picks.back().className = names.insert(classOf(picked)).first->c_str();
      delete picked;
    }
  }
  return seen;
}

// A data object's own drawings and those of its end types, as output calls;
// an end type's markers start at 100 for the first connection, 200 for the
// second.
inline OutputCall singleLineOf(PipingCompData &data, double width) {
  return [&data, width](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, Adesk::Int64 id) {
    AcDbEntity *picked = nullptr;
    data.drawSingleMode(wd, picked, m, l, width, pick, static_cast<int>(id));
    return picked;
  };
}

inline OutputCall doubleLineOf(PipingCompData &data) {
  return [&data](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, Adesk::Int64 id) {
    AcDbEntity *picked = nullptr;
    data.drawDoubleMode(wd, picked, m, l, pick, static_cast<int>(id));
    return picked;
  };
}

inline OutputCall endSymbolOf(PipingCompData &data, int connection, const AcGePoint3d &at,
                              const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                              double width, bool flanged, bool mixed) {
  return [=, &data](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, Adesk::Int64 id) {
    AcArray<double> block;
    data.getEndTypeDataAt(connection, block);
    return data.drawEndTypeSingleMode(wd, l, m, at, outward, planeNormal, block, width, pick,
                                      static_cast<int>(id), 100 * (connection + 1), flanged, mixed);
  };
}

inline OutputCall endOutlineOf(PipingCompData &data, int connection, const AcGePoint3d &at,
                               const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                               int end) {
  return [=, &data](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, Adesk::Int64 id) {
    AcArray<double> block;
    data.getEndTypeDataAt(connection, block);
    return data.drawEndType2DMode(wd, l, m, at, outward, planeNormal, block, pick,
                                  static_cast<int>(id), 100 * (connection + 1), end);
  };
}

// The parts in drawing order; a marker picked in an earlier part answers
// as that part says.
inline OutputExpectation joined(const std::vector<OutputExpectation> &parts,
                                double widthAllowance) {
  OutputExpectation all;
  all.widthAllowance = widthAllowance;
  for (const OutputExpectation &part : parts) {
    all.drawnMarkers.insert(all.drawnMarkers.end(), part.drawnMarkers.begin(),
                            part.drawnMarkers.end());
    all.collected.insert(all.collected.end(), part.collected.begin(), part.collected.end());
    all.listed.insert(all.listed.end(), part.listed.begin(), part.listed.end());
    for (const PickExpectation &pick : part.picks) {
      bool known = false;
      for (const PickExpectation &earlier : all.picks)
        known = known || earlier.marker == pick.marker;
      if (!known)
        all.picks.push_back(pick);
    }
  }
  return all;
}

inline std::vector<Adesk::LongPtr> times(Adesk::LongPtr marker, int count) {
  return std::vector<Adesk::LongPtr>(count, marker);
}
inline std::vector<std::string> times(const char *name, int count) {
  return std::vector<std::string>(count, name);
}

template <class T> std::vector<T> operator+(std::vector<T> a, const std::vector<T> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The line segments a list of collected entities holds, in order.
struct Segment {
  AcGePoint3d a, b;
};

inline std::vector<Segment> linesOf(const std::vector<std::unique_ptr<AcDbEntity>> &entities) {
  std::vector<Segment> lines;
  for (const auto &entity : entities)
    if (const auto *line = AcDbLine::cast(entity.get()))
      lines.push_back({line->startPoint(), line->endPoint()});
  return lines;
}

inline ::testing::AssertionResult sameSegment(const Segment &s, const AcGePoint3d &a,
                                              const AcGePoint3d &b, double tol = 1e-9) {
  const AcGeTol t(tol, tol);
  if (s.a.isEqualTo(a, t) && s.b.isEqualTo(b, t))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << s.a.x << ", " << s.a.y << ", " << s.a.z << ") - ("
                                       << s.b.x << ", " << s.b.y << ", " << s.b.z << ")";
}

} // namespace inlinetest
