// Root of the MFC-style classes that carry a run-time class and archive
// themselves.
#pragma once

#include "platform/mfc/CRuntimeClass.h"
#include "platform/mfc/MfcTypes.h"

class CArchive;
class CDumpContext;

class CObject {
public:
  static CRuntimeClass classCObject;

  virtual ~CObject() = default;
  virtual CRuntimeClass *GetRuntimeClass() const;
  virtual void Serialize(CArchive &ar);
  virtual void AssertValid() const {}
  virtual void Dump(CDumpContext &) const {}

  BOOL IsKindOf(const CRuntimeClass *runtimeClass) const;
  BOOL IsSerializable() const;

protected:
  CObject() = default;
  CObject(const CObject &) = default;
  CObject &operator=(const CObject &) = default;
};
