// One straight segment of a jig preview: a pipe between its end types, a
// weld or gasket mark, or a plain segment, in the draw mode it is drawn in.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"

class SegmentPipe {
public:
  // Segment kinds; any other value draws a plain segment without end types.
  enum Kind { kWeldMark = 5, kGasketMark = 6, kPipe = 7 };

  SegmentPipe() = default;
  SegmentPipe(const SegmentPipe &other) { assign(other); }
  SegmentPipe &operator=(const SegmentPipe &other) {
    if (this != &other)
      assign(other);
    return *this;
  }
  ~SegmentPipe() = default;

  // Every field; the arrays are refilled so that the copy owns its storage.
  void assign(const SegmentPipe &other);

  int pipeType = 0;
  int drawMode = 0;
  int ets = 0;
  int connection = 0;
  double length = 0.0;
  double maxLength = 0.0;
  double markSize = 0.0;
  double singleWidth = 0.0;
  double outsideDiameter = 0.0;
  double insideDiameter = 0.0;
  AcDbObjectId linetypeId;
  AcDbObjectId layerId;
  int colorIndex = 0;
  AcDbObjectId centerLineTypeId;
  AcDbObjectId centerLayerId;
  int centerColor = 0;
  AcGePoint3d startPoint;
  AcGeVector3d sideVector{0, 0, 0};
  AcGeVector3d normal{0, 0, 0};
  AcGeVector3d direction{0, 0, 0};
  AcArray<double> startEndTypeData;
  AcArray<double> endEndTypeData;
  double startEndTypeLength = 0.0;
  double endEndTypeLength = 0.0;
};
