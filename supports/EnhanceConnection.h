// One connection point of a support part or a UCS entity: where the pipe,
// the next part or the steel attaches. Its position is stated as three
// coordinate texts and its directions as vector texts in the part frame;
// the world point and vectors are what the support last computed from them.
#pragma once

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/CString.h"

// The attach type codes of a connection.
enum SupportAttachType : int {
  kAttachNone = -1,
  kAttachPipe = 0,
  kAttachBase = 1,
  // The connection seeks steel while nothing is attached to it.
  kAttachSteel = 2,
};

class EnhanceConnection {
public:
  EnhanceConnection() = default;
  EnhanceConnection(const EnhanceConnection &other) = default;
  EnhanceConnection &operator=(const EnhanceConnection &other) = default;
  virtual ~EnhanceConnection() = default;

  void assign(const EnhanceConnection &other) { *this = other; }

  // Moves the world point and turns the two vectors (not normalised); the
  // texts stay, since they are stated in the part frame.
  virtual void transformBy(const AcGeMatrix3d &xform);

  // The filer's status after the last read or write: any failed item shows.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const;

  int spareInt = 0;
  int connectionNumber = -1;
  AcGePoint3d connectionPoint;
  CString xText{L"0"};
  CString yText{L"0"};
  CString zText{L"0"};
  AcGeVector3d connectionVector{1.0, 0.0, 0.0};
  CString connectionVectorText{L"1,0,0"};
  AcGeVector3d alignmentVector{0.0, 0.0, 1.0};
  CString alignmentVectorText{L"0,0,1"};
  CString connectionType{L"Generic"};
  int connectedIndex = -1;
  // Copied, never filed.
  AcDbObjectId connectedId;
  int reservedInt = -1;
  int attachType = kAttachNone;
};
