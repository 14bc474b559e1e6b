// An attachment mark turned into each kind of mark the design application
// places on a pipe (saddle, bar, octagon, tap connection, line, ring, a
// place alone), picked by the fuzz bytes with its values, then drawn,
// exploded, edited and its place exchanged through extended data as the
// host and the design application do. The bytes come from a source with
// the field values of component_records.cpp (small, flag, size, vector).
#pragma once

#include "ComponentUse.h"

#include "data/ProgramCodeSets.h"
#include "entity/Velmora_Plant_Component.h"
#include "supports/AttachmentComponent.h"

namespace velmora::fuzzing {

constexpr int kAttachmentMarkCodes[] = {codes::kSaddleMarkCode, 205, 209,
                                        codes::kTapConnectionCode, 211, 212, 2};

template <class Source> void remarkAttachment(Source &in, Velmora_Plant_Component &c) {
  auto *mark = dynamic_cast<AttachmentComponent *>(c.getComDataForWrite());
  if (mark == nullptr || c.database() == nullptr)
    return;
  constexpr int count = sizeof kAttachmentMarkCodes / sizeof kAttachmentMarkCodes[0];
  c.setProgramCode(kAttachmentMarkCodes[in.small(count - 1)]);
  if (in.flag()) {
    mark->setMainLen(in.size());
    mark->setSaddleOD(in.size());
    mark->setSaddleOffset(in.size());
    mark->setAngleToMainPipe(in.size());
  }
  mark->setViewMode(in.small(3));
  drawInModesAndViews(*c.database(), &c, 1u << in.small(4));
  AcGePoint3d p[6];
  c.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  if (in.flag())
    p[1] += in.vector(0);
  c.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5], in.flag());
  editEveryWay(&c);
}

} // namespace velmora::fuzzing
