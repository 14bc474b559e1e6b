// What a symbol routine hands out, for the attachment and restraint tests.
#pragma once

#include "data/PipingCompData.h"
#include "platform/db/AcDbEntity.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/mfc/AcArray.h"
#include "platform/rx/AcRxClass.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

inline std::string classOf(const AcDbEntity *e) {
  std::string name;
  // A null entity gives an empty name, so a comparison with an expected class fails without a
  // crash.
  if (e == nullptr)
    return name;
  // Each wide character is cut to a char, which keeps ASCII class names intact.
  for (const ACHAR *c = e->isA()->name(); *c; ++c)
    name.push_back(static_cast<char>(*c));
  return name;
}

using Owned = std::vector<std::unique_ptr<AcDbEntity>>;

inline Owned exploded(PipingCompData &data) {
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  AcDbEntity *none = nullptr;
  data.drawDoubleMode(static_cast<AcGiWorldDraw *>(nullptr), none, markers, &list, false, 0);
  Owned out;
  // The list holds bare void pointers; the unique_ptrs take the entities over here and delete them
  // with the returned vector.
  for (int i = 0; i < list.length(); ++i)
    out.emplace_back(static_cast<AcDbEntity *>(list[i]));
  return out;
}

inline std::vector<std::string> classesOf(const Owned &entities) {
  std::vector<std::string> names;
  for (const auto &e : entities)
    names.push_back(classOf(e.get()));
  return names;
}

inline std::unique_ptr<AcDbEntity> picked(PipingCompData &data, int marker) {
  AcArray<Adesk::Int64> markers;
  AcDbEntity *entity = nullptr;
  // Picking passes true with the marker and no list. The entity comes back through the reference
  // argument, and stays null if the routine sets none.
  data.drawDoubleMode(static_cast<AcGiWorldDraw *>(nullptr), entity, markers, nullptr, true,
                      marker);
  return std::unique_ptr<AcDbEntity>(entity);
}

inline std::unique_ptr<RecordingDraw> drawn(PipingCompData &data) {
  auto rec = std::make_unique<RecordingDraw>();
  AcArray<Adesk::Int64> markers;
  AcDbEntity *none = nullptr;
  // Only the recorder is given, so the result is what was drawn, with no entities to free.
  data.drawDoubleMode(rec->asWorldDraw(), none, markers, nullptr, false, 0);
  return rec;
}

// The markers in force at the top-level primitives, in order, each once.
inline std::vector<Adesk::LongPtr> markersDrawn(const RecordingDraw &rec) {
  std::vector<Adesk::LongPtr> seen;
  // Compares with the last marker kept, so only a run collapses: 1, 1, 2, 1 gives 1, 2, 1. Nested
  // primitives are passed over and do not break a run.
  for (const DrawEntry *e : rec.primitives())
    if (e->depth == 0 && (seen.empty() || seen.back() != e->traits.marker))
      seen.push_back(e->traits.marker);
  return seen;
}

} // namespace velmora::test
