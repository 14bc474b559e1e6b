#include "data/PipingCompData.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/rx/AcutStrings.h"
#include "toolkit/GeometryChecks.h"

#include <cmath>

namespace {

constexpr double kRecordStamp = 2017.01;

// A text is replaced only when its read succeeds; a failed read keeps it.
void readText(AcDbDwgFiler *filer, CString &field) {
  ACHAR *buffer = nullptr;
  if (filer->readString(&buffer) == Acad::eOk && buffer != nullptr)
    field = buffer;
  acutDelString(buffer);
}

void readId(AcDbDwgFiler *filer, AcDbObjectId &field) {
  AcDbHardPointerId id;
  if (filer->readHardPointerId(&id) == Acad::eOk)
    field = id;
}

} // namespace

Acad::ErrorStatus PipingCompData::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus status = filer->writeDouble(kRecordStamp);
  filer->writeInt32(drawMode);
  filer->writeInt32(viewMode);
  filer->writeBool(viewSide);
  filer->writeHardPointerId(AcDbHardPointerId(centerLayer));
  filer->writeInt32(systemMeasure);
  filer->writeInt32(geometryDataUnits);
  filer->writeBool(turnCenterLine);
  filer->writeInt32(programCode);
  filer->writeInt32(subProgramCode);
  filer->writePoint3d(StartPointToDraw);
  filer->writeVector3d(direction);
  filer->writeVector3d(normal);
  filer->writeInt32(turnLeft);
  filer->writeString(specification.GetString());
  filer->writeDouble(mainSize);
  filer->writeDouble(reduceSize);
  filer->writeDouble(singleWidth);
  filer->writeDouble(fittingWidth);
  filer->writeDouble(weldSize);
  filer->writeBool(enhancement);
  filer->writeInt32(BHOFMode);
  filer->writeDouble(BHOFAng);
  filer->writeInt32(elbowPlantInDoubleMode);
  filer->writeVector3d(topWorkDirection);
  filer->writeVector3d(topWorkNormal);
  filer->writeVector3d(topWorkSide);
  filer->writeString(topWorksName.GetString());
  filer->writeBool(removedXdata);
  filer->writeBool(elbowCenterLine);
  filer->writeInt32(GeoData.length());
  for (int i = 0; i < GeoData.length(); ++i)
    filer->writeDouble(GeoData[i]);
  filer->writeHardPointerId(AcDbHardPointerId(centerLineType));
  filer->writeInt32(centerColor);
  filer->writeInt32(routingInfor);
  filer->writeInt32(bentAllowTrimmed);
  filer->writeInt32(bentDataFromFile);
  filer->writeString(customTopWorksFileName.GetString());
  // A record of an older object version has no layer mode, and its reader
  // reads none: writing one would put every later item out of step.
  if (dbx_component_version >= 3002)
    filer->writeInt32(layerByLineNumberMode);
  return status;
}

Acad::ErrorStatus PipingCompData::dwgInFields(AcDbDwgFiler *filer) {
  double stamp = 0.0;
  filer->readDouble(&stamp);
  dataVersion = stamp;
  Acad::ErrorStatus status = filer->readInt32(&drawMode);
  filer->readInt32(&viewMode);
  filer->readBool(&viewSide);
  readId(filer, centerLayer);
  filer->readInt32(&systemMeasure);
  filer->readInt32(&geometryDataUnits);
  filer->readBool(&turnCenterLine);
  filer->readInt32(&programCode);
  filer->readInt32(&subProgramCode);
  filer->readPoint3d(&StartPointToDraw);
  filer->readVector3d(&direction);
  filer->readVector3d(&normal);
  filer->readInt32(&turnLeft);
  readText(filer, specification);
  filer->readDouble(&mainSize);
  filer->readDouble(&reduceSize);
  filer->readDouble(&singleWidth);
  filer->readDouble(&fittingWidth);
  filer->readDouble(&weldSize);
  filer->readBool(&enhancement);
  filer->readInt32(&BHOFMode);
  filer->readDouble(&BHOFAng);
  filer->readInt32(&elbowPlantInDoubleMode);
  filer->readVector3d(&topWorkDirection);
  filer->readVector3d(&topWorkNormal);
  filer->readVector3d(&topWorkSide);
  readText(filer, topWorksName);
  filer->readBool(&removedXdata);
  filer->readBool(&elbowCenterLine);
  Adesk::Int32 count = 0;
  filer->readInt32(&count);
  GeoData.setLogicalLength(0);
  // A count the stream cannot hold stops at the first failed read, so a
  // damaged count never grows the array past what was really filed.
  for (Adesk::Int32 i = 0; i < count; ++i) {
    double value = 0.0;
    if (filer->readDouble(&value) != Acad::eOk)
      break;
    GeoData.append(value);
  }
  readId(filer, centerLineType);
  filer->readInt32(&centerColor);
  filer->readInt32(&routingInfor);
  filer->readInt32(&bentAllowTrimmed);
  filer->readInt32(&bentDataFromFile);
  readText(filer, customTopWorksFileName);
  if (dbx_component_version >= 3002)
    filer->readInt32(&layerByLineNumberMode);
  // Single-line symbols are drawn this wide: a width that is no number, or
  // past any drawing, would put numbers that are none into every picture.
  for (double width : {singleWidth, fittingWidth})
    if (!std::isfinite(width) || std::fabs(width) > velmora::kWidestLine)
      filer->setFilerStatus(Acad::eInvalidInput);
  return status;
}
