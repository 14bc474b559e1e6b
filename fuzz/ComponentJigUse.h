// The jigs a design application runs on a component, driven by the fuzz
// bytes: one jig an input, of a kind the bytes pick, started with settings
// and aids from the bytes, fed a few sampled points (each drawn as the host
// draws a dragged entity), then finished or cancelled. The kinds: a drag
// that places it with the compass, the dynamic dimension, the leader and
// the size warning; a pipe run routed through it, in segments or not; a
// support stretched to its length; a copy of it dragged; one of its grips
// dragged. The bytes come
// from a source with the field values of component_records.cpp (small,
// flag, size, point, vector).
#pragma once

#include "data/PipingCompData.h"
#include "entity/SegmentPipe.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbGripData.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/ViewProjection.h"
#include "supports/PipeSupportComponent.h"

#include <memory>
#include <vector>

namespace velmora::fuzzing {

// Where the jig runs: the view it is seen in, its shading and the points
// the cursor passes, the last one where it ends.
struct JigRun {
  AcGeVector3d view;
  bool shaded = false;
  std::vector<AcGePoint3d> samples;
  bool finished = true;
};

template <class Source> JigRun jigRun(Source &in) {
  const ViewProjection::Kind views[] = {ViewProjection::kPlan, ViewProjection::kFront,
                                        ViewProjection::kSide, ViewProjection::kIso};
  JigRun run;
  run.view = ViewProjection(views[in.small(3)]).viewDirection();
  run.shaded = in.flag();
  for (int i = 1 + in.small(3); i > 0; --i)
    run.samples.push_back(in.point());
  run.finished = in.flag();
  return run;
}

// What the host draws of a dragged entity at one sample.
inline void drawDragged(AcDbEntity &entity, const JigRun &run) {
  RecordingDraw dragged;
  dragged.setDragging(true);
  dragged.setViewDirection(run.view);
  dragged.drawAsHost(&entity);
}

template <class Source>
void startJig(Source &in, Velmora_Plant_Component &c, const JigRun &run) {
  const wchar_t *const texts[] = {L"", L"12.5", L"<Enter> to end", L"%%d45"};
  c.setAcadSettings(in.flag() ? run.view : in.vector(2), AcDbObjectId::kNull, in.small(7),
                    texts[in.small(3)], texts[in.small(3)], run.shaded);
  c.setJiggingMode(true);
}

// Cancelled, it goes back by what the jig moved it (when it moved it);
// finished, its body is now and then rebuilt where it stays.
template <class Source>
void endJig(Source &in, Velmora_Plant_Component &c, const JigRun &run,
            const AcGeMatrix3d *moved = nullptr) {
  if (!run.finished && moved != nullptr)
    c.transformBy(moved->inverse());
  c.setJiggingMode(false);
  if (run.finished && in.flag())
    c.updateSolid();
}

// Placed by dragging: the aids set up from the bytes follow each sample.
template <class Source> void placeByDrag(Source &in, Velmora_Plant_Component &c) {
  const JigRun run = jigRun(in);
  const int colours[] = {1, 3, 7, 256, -2, 0, -1, 5};
  AcArray<double> angles;
  for (int i = in.small(4); i > 0; --i)
    angles.append(in.size());
  AcGePoint3d at = in.point();
  c.setDrawCompass(at, in.vector(0), in.vector(1), in.vector(2), in.size(), angles);
  c.setShowCompassColor(in.flag(), colours[in.small(7)], colours[in.small(2)]);
  c.setShowDimColor(in.flag(), colours[in.small(7)], colours[in.small(7)], colours[in.small(2)]);
  c.setDimensionStyle(in.small(2));
  c.SetDynamicDimLocation(in.small(2));
  c.SetJigMessage(in.flag() ? L" <Tab> to turn" : L"");
  if (in.flag())
    c.SetDimVectors(in.vector(2), in.vector(0));
  c.showLeaderAtConnection(in.flag(), in.small(4) - 1);
  c.SetDrawRedCircle(in.flag(), in.size());
  c.SetDisplayWarning(in.flag());
  c.SetMoveLineMode(in.flag());
  startJig(in, c, run);
  c.setTransformData(in.small(3) != 0);
  AcGeMatrix3d moved;
  for (const AcGePoint3d &sample : run.samples) {
    const AcGeMatrix3d step = AcGeMatrix3d::translation(sample - at);
    c.transformBy(step);
    moved = step * moved;
    switch (in.small(3)) {
    case 0:
      c.updateLineDimension(in.size(), in.vector(0), at, sample, in.size());
      break;
    case 1:
      c.updateAngleDimension(at, at + in.vector(0), at + in.vector(1), sample, in.size());
      break;
    case 2:
      c.UpdateDynamicDimensions(in.vector(0), in.size(), at, sample, sample + in.vector(1));
      break;
    default:
      c.setCompassLocation(sample, in.vector(0), in.vector(1), in.vector(2));
      break;
    }
    c.moveCompassToPoint(sample);
    drawDragged(c, run);
    RecordingDraw aids;
    aids.setDragging(true);
    c.DrawCompass(aids.asViewportDraw());
    c.DrawRedCircle(aids.asWorldDraw());
    at = sample;
  }
  endJig(in, c, run, &moved);
}

// A segment of a routed run as the design application makes it from the
// component's own: its kind, mode and length from the bytes.
template <class Source> SegmentPipe runSegment(Source &in, const SegmentPipe &from) {
  const int kinds[] = {SegmentPipe::kPipe, SegmentPipe::kGasketMark, SegmentPipe::kWeldMark, 0};
  SegmentPipe segment(from);
  segment.pipeType = kinds[in.small(3)];
  segment.drawMode = 1 + in.small(4);
  segment.length = in.size();
  segment.maxLength = in.flag() ? in.size() : 0.0;
  segment.markSize = in.size();
  return segment;
}

// A pipe run routed through it: its far end follows each sample.
template <class Source> void routeRun(Source &in, Velmora_Plant_Component &c) {
  const JigRun run = jigRun(in);
  startJig(in, c, run);
  c.drawFirstPipe(in.flag());
  c.setPosLockWhenStretchPipe(in.small(2));
  SegmentPipe first;
  c.getPipeSegmentInfor(in.small(1), first);
  if (in.flag())
    first = runSegment(in, first);
  c.setFirstPipeData(first);
  SegmentPipe second;
  c.getPipeSegmentInfor(1, second);
  c.setSecondPipeData(second);
  if (in.flag()) {
    std::vector<SegmentPipe> segments;
    double total = 0.0;
    AcGePoint3d start = first.startPoint;
    for (int i = 1 + in.small(3); i > 0; --i) {
      SegmentPipe segment = runSegment(in, first);
      segment.startPoint = start;
      start += segment.direction * segment.length;
      total += segment.length;
      segments.push_back(segment);
    }
    c.initMultipleSegmentPipeJigging(segments, in.flag() ? total : in.size(), first);
  }
  for (const AcGePoint3d &sample : run.samples) {
    AcGePoint3dArray ends;
    c.getStretchPoints(ends);
    if (!ends.isEmpty()) {
      AcDbIntArray last;
      last.append(ends.length() - 1);
      c.moveStretchPointsAt(last, sample - ends.last());
    }
    drawDragged(c, run);
    RecordingDraw preview;
    c.DrawPipeForJigging(&preview);
    c.DrawPipeElbowForRouting(&preview);
    c.DrawElbowForJigging(&preview, run.shaded);
    c.DrawUbenBranchProject(&preview);
    c.DrawSegmentPipeForJigging(&preview, run.shaded, c.getFirstPipe());
    c.DrawPipeInsulationForJigging(&preview);
  }
  c.setPipe2DataToPipe1();
  c.clearDataUseByMultipleSegmentPipeJig();
  endJig(in, c, run);
}

// A support stretched to its length: each sample sets the length the jig
// part takes.
template <class Source> void stretchSupport(Source &in, Velmora_Plant_Component &c) {
  auto *support = dynamic_cast<PipeSupportComponent *>(c.getComDataForWrite());
  if (support == nullptr)
    return placeByDrag(in, c);
  const JigRun run = jigRun(in);
  support->SetLengthByJig(in.small(3) != 0);
  if (in.flag()) // the stacked kind, stretched between solids of its own
    c.set_dbx_component_version(3002);
  startJig(in, c, run);
  AcGeMatrix3d moved;
  const AcGePoint3d start = c.getStartPoint();
  for (const AcGePoint3d &sample : run.samples) {
    const double length = in.flag() ? start.distanceTo(sample) : in.size();
    support->updatePipeSupportLengthOk(length);
    support->setTotalSupportLength(length);
    switch (in.small(3)) {
    case 0:
      support->SetLengthForPipeRodSpringHanger(length);
      break;
    case 1:
      support->SetPlateLengthWidth(length, in.size());
      break;
    case 2:
      support->SetPipeClampAngle(in.size());
      break;
    default: {
      const AcGeMatrix3d step = AcGeMatrix3d::translation(sample - start);
      c.transformBy(step);
      moved = step * moved;
      break;
    }
    }
    c.updateSupportLengthForJig();
    drawDragged(c, run);
    RecordingDraw preview;
    c.DrawPipeSupportJig(&preview);
    c.DrawPipeSupport2016Jigging(&preview);
  }
  endJig(in, c, run, &moved);
}

// A copy dragged from it, as a copy command shows it before it is placed
// (the copies a design application takes for it: ComponentCopies.h).
template <class Source> void dragCopy(Source &in, Velmora_Plant_Component &c) {
  std::unique_ptr<AcDbObject> made(c.Velmora_Plant_Component_Clone());
  auto *copy = Velmora_Plant_Component::cast(made.get());
  if (copy == nullptr)
    return;
  const JigRun run = jigRun(in);
  copy->cloneEntitiesFromEntity(&c);
  startJig(in, *copy, run);
  AcGePoint3d at = c.getStartPoint();
  for (const AcGePoint3d &sample : run.samples) {
    copy->transformBy(AcGeMatrix3d::translation(sample - at));
    drawDragged(*copy, run);
    at = sample;
  }
  copy->setJiggingMode(false);
}

// A grip dragged, as the host's grip edit runs: the grips shown and drawn
// warm, the picked one hovered, made hot and moved to a sample, the grips
// shown again for the next; then done with.
template <class Source> void dragGrip(Source &in, Velmora_Plant_Component &c) {
  const JigRun run = jigRun(in);
  const double gripSize = in.size();
  for (const AcGePoint3d &sample : run.samples) {
    AcDbGripDataPtrArray grips;
    c.getGripPoints(grips, in.size(), 1 + in.small(9), run.view, 0);
    if (!grips.isEmpty()) {
      for (AcDbGripData *grip : grips) {
        RecordingDraw warm;
        grip->callWorldDraw(&warm, c.objectId(), AcDbGripOperations::kWarmGrip, nullptr, gripSize);
      }
      AcDbGripData *picked = grips[in.small(grips.length() - 1)];
      picked->callHover(c.objectId(), in.small(2));
      picked->callHotGrip(c.objectId(), 0);
      AcGePoint3d image = sample;
      RecordingDraw hot;
      picked->callWorldDraw(&hot, c.objectId(), AcDbGripOperations::kDragImageGrip, &image,
                            gripSize);
      AcDbVoidPtrArray appData;
      appData.append(picked->appData());
      c.moveGripPointsAt(appData, sample - picked->gripPoint(), 0);
      drawDragged(c, run);
    }
    for (AcDbGripData *grip : grips)
      delete grip;
  }
  if (!run.finished)
    c.gripStatus(AcDb::kGripsToBeDeleted);
  c.gripStatus(AcDb::kGripsDone);
}

template <class Source> using JigStep = void (*)(Source &, Velmora_Plant_Component &);

// One jig, of the kind the bytes pick.
template <class Source> void runOneJig(Source &in, Velmora_Plant_Component &c) {
  const JigStep<Source> kinds[] = {placeByDrag<Source>, routeRun<Source>, stretchSupport<Source>,
                                   dragCopy<Source>, dragGrip<Source>};
  kinds[in.small(4)](in, c);
}

} // namespace velmora::fuzzing
