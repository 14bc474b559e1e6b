/*
 * Writes one support part to a drawing filer and reads it back, field by field with no tags, so
 * both methods must keep the same order and types. A record has a short part, which is always
 * filed, and a longer tail that both sides handle only when dataVersion() reaches
 * kSupportDataVersion. The version is not in the record itself, so it must be set before
 * dwgInFields runs. Lists of varying length carry their count in front; connections and dataFields
 * use their own filing methods.
 */
#include "supports/SupportItemData.h"

#include "supports/SupportRecordCounts.h"

Acad::ErrorStatus SupportItemData::dwgOutFields(AcDbDwgFiler *filer) const {
  filer->writeInt32(partType);
  filer->writeInt32(partIndex);
  filer->writeBool(isHorizontal);
  filer->writeBool(lengthByJig);
  filer->writeDouble(offset);
  filer->writeString(customDwgFolder);
  filer->writeString(customDwgFile);
  filer->writeInt32(values.length());
  for (int i = 0; i < values.length(); ++i)
    filer->writeDouble(values[i]);
  // No count goes out for the spare arrays: the reader fills as many as its own array holds, so a
  // new size would shift each field after them.
  for (int value : spareInts)
    filer->writeInt32(value);
  for (double value : spareDoubles)
    filer->writeDouble(value);
  for (const CString *text : {&partNumber, &longDescription, &shortDescription, &tagDescription,
                              &notes})
    filer->writeString(*text);
  // A part of an older support keeps its short form, as its readers expect.
  if (dataVersion() < velmora::kSupportDataVersion)
    return filer->filerStatus();
  filer->writeDouble(customDwgScale);
  filer->writeInt32(static_cast<Adesk::Int32>(connections.size()));
  for (const EnhanceConnection &connection : connections)
    connection.dwgOutFields(filer);
  filer->writePoint3d(origin);
  filer->writeVector3d(xAxis);
  filer->writeVector3d(yAxis);
  filer->writeVector3d(zAxis);
  filer->writeBool(worldDrawUCS);
  filer->writeString(tableName);
  // A soft pointer refers to the point without owning it.
  filer->writeSoftPointerId(AcDbSoftPointerId(assemblyPointId));
  filer->writeInt32(static_cast<Adesk::Int32>(dataFields.size()));
  for (const TableDataField &field : dataFields)
    field.dwgOutFields(filer);
  for (int value : extraInts)
    filer->writeInt32(value);
  for (double value : extraDoubles)
    filer->writeDouble(value);
  for (const CString &text : extraTexts)
    filer->writeString(text);
  return filer->filerStatus();
}

Acad::ErrorStatus SupportItemData::dwgInFields(AcDbDwgFiler *filer) {
  filer->readInt32(&partType);
  filer->readInt32(&partIndex);
  filer->readBool(&isHorizontal);
  filer->readBool(&lengthByJig);
  filer->readDouble(&offset);
  filer->readString(customDwgFolder);
  filer->readString(customDwgFile);
  Adesk::Int32 count = 0;
  if (!velmora::readSupportRecordCount(filer, count))
    return filer->filerStatus();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    double value = 0.0;
    if (filer->readDouble(&value) != Acad::eOk)
      return filer->filerStatus();
    values.append(value);
  }
  for (int &value : spareInts)
    filer->readInt32(&value);
  for (double &value : spareDoubles)
    filer->readDouble(&value);
  for (CString *text : {&partNumber, &longDescription, &shortDescription, &tagDescription, &notes})
    filer->readString(*text);
  // The short record ends here, and the tail fields then keep the values they had. The status is
  // tested first because the plain reads above are not checked one by one.
  if (filer->filerStatus() != Acad::eOk || dataVersion() < velmora::kSupportDataVersion)
    return filer->filerStatus();
  filer->readDouble(&customDwgScale);
  if (!velmora::readSupportRecordCount(filer, count))
    return filer->filerStatus();
  connections.clear();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    EnhanceConnection connection;
    // A connection joins the list only when read whole; those before a failed one stay.
    if (connection.dwgInFields(filer) != Acad::eOk)
      return filer->filerStatus();
    connections.push_back(connection);
  }
  filer->readPoint3d(&origin);
  filer->readVector3d(&xAxis);
  filer->readVector3d(&yAxis);
  filer->readVector3d(&zAxis);
  filer->readBool(&worldDrawUCS);
  filer->readString(tableName);
  // Read through a local, so a failed read leaves assemblyPointId as it was.
  AcDbSoftPointerId pointId;
  if (filer->readSoftPointerId(&pointId) == Acad::eOk)
    assemblyPointId = pointId;
  if (!velmora::readSupportRecordCount(filer, count))
    return filer->filerStatus();
  dataFields.clear();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    TableDataField field;
    if (field.dwgInFields(filer) != Acad::eOk)
      return filer->filerStatus();
    dataFields.push_back(field);
  }
  for (int &value : extraInts)
    filer->readInt32(&value);
  for (double &value : extraDoubles)
    filer->readDouble(&value);
  for (CString &text : extraTexts)
    filer->readString(text);
  return filer->filerStatus();
}
