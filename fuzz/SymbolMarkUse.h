// A symbol component (an attachment mark or a restraint) turned into each
// kind of symbol the design application places on a pipe, picked by the
// fuzz bytes with its values, then drawn, exploded, edited and its place
// exchanged through extended data as the host and the design application
// do. Attachments pick their mark by program code (saddle, bar, octagon,
// tap connection, line, ring, a place alone), restraints their symbol by
// sub-program code (arrow, triangle, spring, double arrow, box, two
// lines). The bytes come from a source with the field values of
// component_records.cpp (small, flag, size, vector).
#pragma once

#include "ComponentUse.h"

#include "data/ProgramCodeSets.h"
#include "entity/Velmora_Plant_Component.h"
#include "supports/AttachmentComponent.h"
#include "supports/RestrainComponent.h"

namespace velmora::fuzzing {

constexpr int kAttachmentMarkCodes[] = {codes::kSaddleMarkCode, 205, 209,
                                        codes::kTapConnectionCode, 211, 212, 2};
constexpr int kRestraintSymbols = 6;

template <class Source> void remarkAttachment(Source &in, Velmora_Plant_Component &c,
                                              AttachmentComponent &mark) {
  constexpr int count = sizeof kAttachmentMarkCodes / sizeof kAttachmentMarkCodes[0];
  c.setProgramCode(kAttachmentMarkCodes[in.small(count - 1)]);
  if (in.flag()) {
    mark.setMainLen(in.size());
    mark.setSaddleOD(in.size());
    mark.setSaddleOffset(in.size());
    mark.setAngleToMainPipe(in.size());
  }
}

template <class Source> void remarkRestraint(Source &in, RestrainComponent &restraint) {
  restraint.setSubProgramCode(1 + in.small(kRestraintSymbols - 1));
  if (in.flag()) {
    restraint.setRestrainLen(in.size());
    restraint.setRestrainZ(in.size());
    restraint.setRestrainWeight(in.size());
  }
}

template <class Source> void remarkSymbol(Source &in, Velmora_Plant_Component &c) {
  PipingCompData *data = c.getComDataForWrite();
  if (data == nullptr || c.database() == nullptr)
    return;
  if (auto *mark = dynamic_cast<AttachmentComponent *>(data))
    remarkAttachment(in, c, *mark);
  else if (auto *restraint = dynamic_cast<RestrainComponent *>(data))
    remarkRestraint(in, *restraint);
  else
    return;
  data->setViewMode(in.small(3));
  drawInModesAndViews(*c.database(), &c, 1u << in.small(4));
  AcGePoint3d p[6];
  c.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  if (in.flag())
    p[1] += in.vector(0);
  c.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5], in.flag());
  editEveryWay(&c);
}

} // namespace velmora::fuzzing
