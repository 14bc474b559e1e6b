// What a design application's support reports and its support editing ask
// of a pipe support, driven by the fuzz bytes: the report lines, weights,
// each part's tag point, the lengths and steel data it exchanges, the jig
// shape of a single part and the length it measures against the pipe it
// sits on. The bytes come from a source with the field values of
// component_records.cpp (small, flag, size, code).
#pragma once

#include "entity/Velmora_Plant_Component.h"
#include "supports/CPSReportItem.h"
#include "supports/PipeSupportComponent.h"
#include "supports/SupportItemData.h"

#include <vector>

namespace velmora::fuzzing {

inline void tagEveryPart(PipeSupportComponent &support) {
  std::vector<SupportItemData> parts;
  support.getSupportPartsData(parts);
  AcGePoint3d tag;
  support.GetBomTagPoint(tag);
  const AcGePoint3d origin = support.getConnectionPoint(0);
  for (const SupportItemData &part : parts) {
    part.CalculateTagLocation(origin, support.getDirection(), support.getNormal(), tag);
    support.getReportType(part.partType, part.isHorizontal);
  }
}

inline void exchangeLengths(PipeSupportComponent &support, bool writeBack) {
  double l[5] = {};
  long k[10] = {};
  support.getLengthForXdata(l[0], l[1], l[2], l[3], l[4], k[0], k[1], k[2], k[3], k[4], k[5],
                            k[6], k[7], k[8], k[9]);
  if (writeBack)
    support.setSegmentLengthFromXdata(l[0], l[1], l[2], l[3], l[4]);
}

template <class Source> void reworkSteelAndPlate(Source &in, PipeSupportComponent &support) {
  double angle = 0.0;
  support.getBeamClampAngleFromSteel(angle);
  double flangeWidth = 0.0, flangeThickness = 0.0, webThickness = 0.0;
  support.getBeamClampDataFromSteel(flangeWidth, flangeThickness, webThickness);
  support.getLastBeamClampThickness();
  AcGePoint3d p1, p2, p3, p4;
  support.getLastPlateRecPoints(p1, p2, p3, p4);
  support.getPipeClampAngle();
  support.getSupportWidthOnPipe();
  support.getElbowSupportFirstPartDiameter();
  support.GetTableName();
  support.adjustLength();
  support.GetLengthForPipeRodSpringHanger();
  AcGePoint3d start, end;
  double diameter = 0.0;
  support.GetPipeRodSpringHangerJiggingInfor(start, end, diameter);
  AcArray<AcGePoint3d> profile;
  AcGeVector3d extrusion;
  support.GetMeshPointForJigging(profile, extrusion);
  if (in.flag()) {
    support.setBeamClampAngleFromSteel(in.size());
    support.setBeamClampDataFromSteel(in.size(), in.size(), in.size());
  }
}

template <class Source> void reportSupport(Source &in, Velmora_Plant_Component &c) {
  auto *support = dynamic_cast<PipeSupportComponent *>(c.getComDataForWrite());
  if (support == nullptr)
    return;
  std::vector<CPSReportItem> lines;
  support->getSupportReport(lines);
  support->getSupportWeight();
  tagEveryPart(*support);
  exchangeLengths(*support, in.flag());
  reworkSteelAndPlate(in, *support);
  for (int k = 0; k < 3; ++k)
    if (const AcDbObjectId pipe = c.getNeighborIdAtConnection(k); !pipe.isNull())
      support->calcActualPipeSupportLen(pipe);
  switch (in.small(2)) {
  case 0:
    support->reCalculateWeight();
    break;
  case 1:
    support->setSupportWeight(in.size());
    break;
  default:
    support->setSupportWeightToSupportItempData(in.size());
    break;
  }
}

} // namespace velmora::fuzzing
