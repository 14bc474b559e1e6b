#include "data/PipingCompData.h"

#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbLinetypeTableRecord.h"

namespace {

const wchar_t *yesNo(bool value) { return value ? L"yes" : L"no"; }

template <typename Record> CString recordName(const AcDbObjectId &id) {
  CString name;
  if (id.isNull())
    return name;
  Record *record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk)
    return name;
  if (record->getName(name) != Acad::eOk)
    name.Empty();
  record->close();
  return name;
}

const wchar_t *boltHoleOrientationName(int mode) {
  switch (mode) {
  case 0:
    return L"2-holes";
  case 1:
    return L"1-hole";
  case 2:
    return L"user defined";
  default:
    return L"";
  }
}

// Index of the topworks weight in GeoData, -1 without a topworks block.
int topworksWeightIndex(const AcArray<double> &values) {
  for (int i = 0; i < values.length(); ++i) {
    if (values[i] != -11000.0)
      continue;
    if (i + 1 >= values.length())
      return -1;
    double type = values[i + 1];
    if (!(type > -2.0e9 && type < 2.0e9))
      return -1;
    switch (static_cast<int>(type)) {
    case 501:
      return i + 13;
    case 502:
    case 503:
      return i + 12;
    case 504:
    case 508:
    case 509:
      return i + 7;
    case 505:
    case 506:
      return i + 9;
    case 507:
      return i + 8;
    default:
      return -1;
    }
  }
  return -1;
}

} // namespace

void PipingCompData::getPrintInfo(CStringArray &lines) const {
  lines.RemoveAll();
  CString line;
  auto add = [&lines, &line](const wchar_t *format, auto... values) {
    line.Format(format, values...);
    lines.Add(line);
  };
  add(L"draw mode: %d", drawMode);
  add(L"view mode: %d", viewMode);
  add(L"view side?: %s", yesNo(viewSide));
  add(L"system measure: %d", systemMeasure);
  add(L"Center line layer: %s", recordName<AcDbLayerTableRecord>(centerLayer).GetString());
  add(L"units converted?: %s", yesNo(systemMeasure == geometryDataUnits));
  add(L"turn center line?: %s", yesNo(turnCenterLine));
  add(L"program code: %d", programCode);
  const AcGePoint3d &start = StartPointToDraw;
  add(L"start pnt (x,y,z)   : (%0.3f,%0.3f,%0.3f)", start.x, start.y, start.z);
  add(L"direction (Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", direction.x, direction.y, direction.z);
  add(L"normal    (Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", normal.x, normal.y, normal.z);
  add(L"side on left: %d", turnLeft);
  add(L"specification: '%s'", specification.GetString());
  add(L"main size    :  %0.3f", mainSize);
  add(L"reduced size :  %0.3f", reduceSize);
  add(L"single width :  %0.3f", singleWidth);
  add(L"fitting width:  %0.3f", fittingWidth);
  add(L"weld size    :  %0.3f", weldSize);
  if (enhancement)
    add(L"enhancement? :  %s, thickness main=%0.3f, redu=%0.3f", yesNo(true), getMainThickNess(),
        getReduceThickNess());
  else
    add(L"enhancement? :  %s", yesNo(false));
  add(L"bolt hole orient on flange:  %d (%s)", BHOFMode, boltHoleOrientationName(BHOFMode));
  add(L"bolt hole angle on flange :  %0.2f", BHOFAng);
  add(L"project elbow to plane end point? :  %s", yesNo(elbowPlantInDoubleMode == 1));
  add(L"topwork name   : '%s'", topWorksName.GetString());
  int weightIndex = topworksWeightIndex(GeoData);
  double topworksWeight =
      weightIndex >= 0 && weightIndex < GeoData.length() ? GeoData[weightIndex] : 0.0;
  add(L"topwork weight :  %0.3f", topworksWeight);
  add(L"topwork dir (Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", topWorkDirection.x, topWorkDirection.y,
      topWorkDirection.z);
  add(L"topwork norm(Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", topWorkNormal.x, topWorkNormal.y,
      topWorkNormal.z);
  add(L"topwork side(Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", topWorkSide.x, topWorkSide.y,
      topWorkSide.z);
  add(L"remove xData?      : %s", yesNo(removedXdata));
  add(L"elbow center line? : %s", yesNo(elbowCenterLine));
  add(L"layer by line number mode : %d", layerByLineNumberMode);
  add(L"geom data length  : %d", GeoData.length());
  add(L"Center line type: %s", recordName<AcDbLinetypeTableRecord>(centerLineType).GetString());
  add(L"Center line color : %d", centerColor);
}
