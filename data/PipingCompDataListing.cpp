/*
 * Builds a readable listing of one component's data, one formatted line per property in a fixed
 * order. Values that need work are gathered first: the point of connection 0, the names behind the
 * layer and linetype ids, and the topworks weight found through its index in GeoData. A name that
 * cannot be resolved is listed as empty text, so a broken reference does not stop the listing.
 */
#include "data/PipingCompData.h"

#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbLinetypeTableRecord.h"
#include "platform/db/AcDbObject.h"
#include "toolkit/ListingLines.h"

namespace {
using velmora::ListingLines;

// The name of a symbol table record, empty when it cannot be opened or read.
template <typename Record> CString recordName(const AcDbObjectId &id) {
  CString name;
  Record *record = nullptr;
  // A null id is turned away before the open is tried. In both cases nothing has been opened, so
  // there is nothing to close.
  if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk)
    return name;
  // The record is open from here on, so a failed read only clears the name and still reaches
  // close().
  if (record->getName(name) != Acad::eOk)
    name = CString();
  record->close();
  return name;
}

// A code outside 0 to 2 gives empty text, so the listing then shows the number followed by empty
// brackets, such as 7 ().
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
} // namespace

void PipingCompData::getPrintInfo(CStringArray &lines) const {
  // Earlier contents of the caller's array are dropped, so a repeated call does not pile up lines.
  lines.RemoveAll();
  velmora::ListingLines out(lines);
  // Connection 0 goes through the virtual point getters, which are not const.
  const AcGePoint3d start = const_cast<PipingCompData *>(this)->getConnectionPoint(0);
  // Both names are kept in locals so that the text pointers passed to the listing further down
  // stay valid.
  const CString layer = recordName<AcDbLayerTableRecord>(centerLayer);
  const CString linetype = recordName<AcDbLinetypeTableRecord>(centerLineType);
  // The index is -1 without a usable topworks block and may lie past the end of a short one, hence
  // the test on both ends; either case lists 0.
  const int topworksIndex = getTopworksWeightIndex();
  const double topworksWeight =
      topworksIndex >= 0 && topworksIndex < GeoData.length() ? GeoData[topworksIndex] : 0.0;

  out.add(L"draw mode: %d", drawMode);
  out.add(L"view mode: %d", viewMode);
  out.add(L"view side?: %s", ListingLines::yesNo(viewSide));
  out.add(L"system measure: %d", systemMeasure);
  out.add(L"Center line layer: %s", layer.GetString());
  out.add(L"units converted?: %s", ListingLines::yesNo(systemMeasure == geometryDataUnits));
  out.add(L"turn center line?: %s", ListingLines::yesNo(turnCenterLine));
  out.add(L"program code: %d", programCode);
  out.add(L"start pnt (x,y,z)   : (%0.3f,%0.3f,%0.3f)", start.x, start.y, start.z);
  out.add(L"direction (Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", direction.x, direction.y, direction.z);
  out.add(L"normal    (Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", normal.x, normal.y, normal.z);
  out.add(L"side on left: %d", turnLeft);
  out.add(L"specification: '%s'", specification.GetString());
  out.add(L"main size    :  %0.3f", mainSize);
  out.add(L"reduced size :  %0.3f", reduceSize);
  out.add(L"single width :  %0.3f", singleWidth);
  out.add(L"fitting width:  %0.3f", fittingWidth);
  out.add(L"weld size    :  %0.3f", weldSize);
  if (enhancement)
    out.add(L"enhancement? :  %s, thickness main=%0.3f, redu=%0.3f", L"yes", getMainThickNess(),
            getReduceThickNess());
  else
    out.add(L"enhancement? :  %s", L"no");
  out.add(L"bolt hole orient on flange:  %d (%s)", BHOFMode, boltHoleOrientationName(BHOFMode));
  out.add(L"bolt hole angle on flange :  %0.2f", BHOFAng);
  // Only the value 1 is listed as yes; other mode numbers read as no.
  out.add(L"project elbow to plane end point? :  %s", ListingLines::yesNo(elbowPlantInDoubleMode == 1));
  out.add(L"topwork name   : '%s'", topWorksName.GetString());
  out.add(L"topwork weight :  %0.3f", topworksWeight);
  out.add(L"topwork dir (Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", topWorkDirection.x, topWorkDirection.y,
          topWorkDirection.z);
  out.add(L"topwork norm(Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", topWorkNormal.x, topWorkNormal.y,
          topWorkNormal.z);
  out.add(L"topwork side(Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", topWorkSide.x, topWorkSide.y,
          topWorkSide.z);
  out.add(L"remove xData?      : %s", ListingLines::yesNo(removedXdata));
  out.add(L"elbow center line? : %s", ListingLines::yesNo(elbowCenterLine));
  out.add(L"layer by line number mode : %d", layerByLineNumberMode);
  out.add(L"geom data length  : %d", GeoData.length());
  out.add(L"Center line type: %s", linetype.GetString());
  out.add(L"Center line color : %d", centerColor);
}
