/*
 * Moves a connection with its owner's geometry and stores it in a drawing through a filer. Reading
 * and writing must name the same fields in the same order, since the values carry no tags.
 */
#include "supports/EnhanceConnection.h"

void EnhanceConnection::transformBy(const AcGeMatrix3d &xform) {
  // The point takes the whole transform, the vectors only its linear part: a move leaves them
  // alone, a scale of 2 doubles their length.
  connectionPoint.transformBy(xform);
  connectionVector.transformBy(xform);
  alignmentVector.transformBy(xform);
}

// The integers come first and the texts last, not in declaration order.
Acad::ErrorStatus EnhanceConnection::dwgOutFields(AcDbDwgFiler *filer) const {
  filer->writeInt32(spareInt);
  filer->writeInt32(connectionNumber);
  filer->writeInt32(connectedIndex);
  filer->writeInt32(reservedInt);
  filer->writeInt32(attachType);
  filer->writePoint3d(connectionPoint);
  filer->writeVector3d(connectionVector);
  filer->writeVector3d(alignmentVector);
  filer->writeString(xText);
  filer->writeString(yText);
  filer->writeString(zText);
  filer->writeString(connectionType);
  filer->writeString(connectionVectorText);
  filer->writeString(alignmentVectorText);
  return filer->filerStatus();
}

Acad::ErrorStatus EnhanceConnection::dwgInFields(AcDbDwgFiler *filer) {
  // The id is not part of the record, so an old one is cleared; connectedIndex is read back.
  connectedId = AcDbObjectId::kNull;
  filer->readInt32(&spareInt);
  filer->readInt32(&connectionNumber);
  filer->readInt32(&connectedIndex);
  filer->readInt32(&reservedInt);
  filer->readInt32(&attachType);
  filer->readPoint3d(&connectionPoint);
  filer->readVector3d(&connectionVector);
  filer->readVector3d(&alignmentVector);
  filer->readString(xText);
  filer->readString(yText);
  filer->readString(zText);
  filer->readString(connectionType);
  filer->readString(connectionVectorText);
  filer->readString(alignmentVectorText);
  return filer->filerStatus();
}
