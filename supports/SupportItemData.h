// One part of a pipe support: a catalogue item with its type code, its
// value array of catalogue dimensions, its texts and its frame. A plain
// value; the support holds its parts by value.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"
#include "platform/mfc/CString.h"

// The support part type codes.
enum SupportPartType : int {
  kBeamClamp = 89,
  kClevisHanger = 90,
  kClevisHangerFlatTop = 91,
  kClevisHangerVBottom = 92,
  kSupportPipe = 93,
  kPipeClamp = 94,
  kPipeShoe = 95,
  kPlate = 96,
  kRod = 97,
  kSaddle = 98,
  kSplitRingHanger = 99,
  kSpringHanger = 100,
  kStrap = 101,
  kSwivelRingHanger = 102,
  kUbolt = 103,
  kCustomPart = 104,
};

class SupportItemData {
public:
  // The value of the array at index, 0.0 beyond it.
  double getValueInArray(int index) const {
    return index >= 0 && index < values.length() ? values[index] : 0.0;
  }
  // The part's length and weight by its type (SupportItemDataMeasures.cpp);
  // 0 for a type without a rule.
  double getPartLength() const;
  double getPartWeight() const;

  int partType = 0;
  int partIndex = 0;
  double offset = 0.0;
  CString customDwgFolder;
  CString customDwgFile;
  double customDwgScale = 1.0;
  bool isHorizontal = false;
  bool lengthByJig = false;
  AcArray<double> values;
  CString partNumber;
  CString longDescription;
  CString shortDescription;
  CString tagDescription;
  CString notes;
  CString tableName;
  double spareDoubles[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  int spareInts[5] = {0, 3003, 0, 0, 0};
  AcGePoint3d origin;
  AcGeVector3d xAxis{1.0, 0.0, 0.0};
  AcGeVector3d yAxis{0.0, 1.0, 0.0};
  AcGeVector3d zAxis{0.0, 0.0, 1.0};
  bool worldDrawUCS = false;
  AcDbObjectId assemblyPointId;
  int extraInts[5] = {0, 0, 0, 0, 0};
  double extraDoubles[5] = {0.0, 1.0, 0.0, 0.0, 0.0};
  // [0]: the full path of a custom part's drawing.
  CString extraTexts[5];
};
