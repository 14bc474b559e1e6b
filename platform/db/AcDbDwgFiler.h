// The filer objects write themselves to and read themselves from: a typed
// stream of items. A read of the wrong kind or past the end fails, leaves
// its target unchanged and makes the status sticky, so every later read
// fails too; writes report the sticky status.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/db/AcDbHandle.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/db/resbuf.h"
#include "platform/ge/AcGePoint2d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeScale3d.h"
#include "platform/ge/AcGeVector2d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/CString.h"
#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AcutStrings.h"
#include "platform/rx/AdeskTypes.h"

#include <string>

class AcDbDatabase;

namespace velmora {
class DeferredRecordReads;
}

class AcDbDwgFiler {
public:
  virtual ~AcDbDwgFiler() = default;

  virtual Acad::ErrorStatus filerStatus() const = 0;
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
  virtual void resetFilerStatus() = 0;
  // The database whose ids the stream refers to; may be null.
  virtual AcDbDatabase *database() const { return nullptr; }
  // Why an object that answers eMakeMeProxy is kept as it was saved, in a
  // user's words, for the reader to tell; filers that tell nothing drop it.
  virtual void setProxyReason(const std::string &reason) { (void)reason; }
  // Where a reader may leave part of its work until every record of the
  // file is read; null when it must do all of it now.
  virtual velmora::DeferredRecordReads *deferredReads() const { return nullptr; }

  // Ids: one that cannot be resolved reads as null, which is not a failure.
  virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId *id) = 0;
  virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId &id) = 0;
  virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId *id) = 0;
  virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId &id) = 0;
  virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId *id) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId &id) = 0;
  virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId *id) = 0;
  virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId &id) = 0;

  // The filer allocates the text; free it with acutDelString
  // (platform/rx/AcutStrings.h). A failed
  // read leaves *text as it was.
  virtual Acad::ErrorStatus readString(ACHAR **text) = 0;
  virtual Acad::ErrorStatus writeString(const ACHAR *text) = 0;
  // Whole texts, embedded NULs included where the filer can keep them (the
  // platform's filers do); a failed read keeps the old text.
  virtual Acad::ErrorStatus readString(std::wstring &text);
  virtual Acad::ErrorStatus writeString(const std::wstring &text) {
    return writeString(text.c_str());
  }
  // The CString helper (a failed read keeps the old text).
  Acad::ErrorStatus readString(CString &text);
  Acad::ErrorStatus writeString(const CString &text) {
    return writeString(std::wstring(text.GetString(), static_cast<size_t>(text.GetLength())));
  }

  // Binary chunks; the filer allocates chunk->buf with new[].
  virtual Acad::ErrorStatus readBChunk(ads_binary *chunk) = 0;
  virtual Acad::ErrorStatus writeBChunk(const ads_binary &chunk) = 0;
  // Raw bytes as one item of exactly count bytes.
  virtual Acad::ErrorStatus readBytes(void *buffer, Adesk::UIntPtr count) = 0;
  virtual Acad::ErrorStatus writeBytes(const void *buffer, Adesk::UIntPtr count) = 0;
  // A byte chunk of any length (platform records: B-rep bodies, proxies).
  virtual Acad::ErrorStatus readBinary(std::string &bytes) = 0;
  virtual Acad::ErrorStatus writeBinary(const std::string &bytes) = 0;

  virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle *handle) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle &handle) = 0;

  virtual Acad::ErrorStatus readInt64(Adesk::Int64 *value) = 0;
  virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus readInt32(Adesk::Int32 *value) = 0;
  virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus readInt16(Adesk::Int16 *value) = 0;
  virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus readInt8(Adesk::Int8 *value) = 0;
  virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus readUInt64(Adesk::UInt64 *value) = 0;
  virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
  virtual Acad::ErrorStatus readUInt32(Adesk::UInt32 *value) = 0;
  virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus readUInt16(Adesk::UInt16 *value) = 0;
  virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus readUInt8(Adesk::UInt8 *value) = 0;
  virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;

  // Bool and Boolean are two kinds; neither reads the other.
  virtual Acad::ErrorStatus readBoolean(Adesk::Boolean *value) = 0;
  virtual Acad::ErrorStatus writeBoolean(Adesk::Boolean value) = 0;
  virtual Acad::ErrorStatus readBool(bool *value) = 0;
  virtual Acad::ErrorStatus writeBool(bool value) = 0;

  virtual Acad::ErrorStatus readDouble(double *value) = 0;
  virtual Acad::ErrorStatus writeDouble(double value) = 0;
  virtual Acad::ErrorStatus readPoint2d(AcGePoint2d *value) = 0;
  virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d &value) = 0;
  virtual Acad::ErrorStatus readPoint3d(AcGePoint3d *value) = 0;
  virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d &value) = 0;
  virtual Acad::ErrorStatus readVector2d(AcGeVector2d *value) = 0;
  virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d &value) = 0;
  virtual Acad::ErrorStatus readVector3d(AcGeVector3d *value) = 0;
  virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d &value) = 0;
  virtual Acad::ErrorStatus readScale3d(AcGeScale3d *value) = 0;
  virtual Acad::ErrorStatus writeScale3d(const AcGeScale3d &value) = 0;

  // Item forms: bool files as Bool; Adesk::Boolean is bool here, so the
  // Boolean kind has named calls only.
  Acad::ErrorStatus readItem(AcDbHardOwnershipId *id) { return readHardOwnershipId(id); }
  Acad::ErrorStatus writeItem(const AcDbHardOwnershipId &id) { return writeHardOwnershipId(id); }
  Acad::ErrorStatus readItem(AcDbSoftOwnershipId *id) { return readSoftOwnershipId(id); }
  Acad::ErrorStatus writeItem(const AcDbSoftOwnershipId &id) { return writeSoftOwnershipId(id); }
  Acad::ErrorStatus readItem(AcDbHardPointerId *id) { return readHardPointerId(id); }
  Acad::ErrorStatus writeItem(const AcDbHardPointerId &id) { return writeHardPointerId(id); }
  Acad::ErrorStatus readItem(AcDbSoftPointerId *id) { return readSoftPointerId(id); }
  Acad::ErrorStatus writeItem(const AcDbSoftPointerId &id) { return writeSoftPointerId(id); }
  Acad::ErrorStatus readItem(ACHAR **text) { return readString(text); }
  Acad::ErrorStatus writeItem(const ACHAR *text) { return writeString(text); }
  Acad::ErrorStatus readItem(ads_binary *chunk) { return readBChunk(chunk); }
  Acad::ErrorStatus writeItem(const ads_binary &chunk) { return writeBChunk(chunk); }
  Acad::ErrorStatus readItem(AcDbHandle *handle) { return readAcDbHandle(handle); }
  Acad::ErrorStatus writeItem(const AcDbHandle &handle) { return writeAcDbHandle(handle); }
  Acad::ErrorStatus readItem(Adesk::Int64 *value) { return readInt64(value); }
  Acad::ErrorStatus writeItem(Adesk::Int64 value) { return writeInt64(value); }
  Acad::ErrorStatus readItem(Adesk::Int32 *value) { return readInt32(value); }
  Acad::ErrorStatus writeItem(Adesk::Int32 value) { return writeInt32(value); }
  Acad::ErrorStatus readItem(Adesk::Int16 *value) { return readInt16(value); }
  Acad::ErrorStatus writeItem(Adesk::Int16 value) { return writeInt16(value); }
  Acad::ErrorStatus readItem(Adesk::Int8 *value) { return readInt8(value); }
  Acad::ErrorStatus writeItem(Adesk::Int8 value) { return writeInt8(value); }
  Acad::ErrorStatus readItem(Adesk::UInt64 *value) { return readUInt64(value); }
  Acad::ErrorStatus writeItem(Adesk::UInt64 value) { return writeUInt64(value); }
  Acad::ErrorStatus readItem(Adesk::UInt32 *value) { return readUInt32(value); }
  Acad::ErrorStatus writeItem(Adesk::UInt32 value) { return writeUInt32(value); }
  Acad::ErrorStatus readItem(Adesk::UInt16 *value) { return readUInt16(value); }
  Acad::ErrorStatus writeItem(Adesk::UInt16 value) { return writeUInt16(value); }
  Acad::ErrorStatus readItem(Adesk::UInt8 *value) { return readUInt8(value); }
  Acad::ErrorStatus writeItem(Adesk::UInt8 value) { return writeUInt8(value); }
  Acad::ErrorStatus readItem(bool *value) { return readBool(value); }
  Acad::ErrorStatus writeItem(bool value) { return writeBool(value); }
  Acad::ErrorStatus readItem(double *value) { return readDouble(value); }
  Acad::ErrorStatus writeItem(double value) { return writeDouble(value); }
  Acad::ErrorStatus readItem(AcGePoint2d *value) { return readPoint2d(value); }
  Acad::ErrorStatus writeItem(const AcGePoint2d &value) { return writePoint2d(value); }
  Acad::ErrorStatus readItem(AcGePoint3d *value) { return readPoint3d(value); }
  Acad::ErrorStatus writeItem(const AcGePoint3d &value) { return writePoint3d(value); }
  Acad::ErrorStatus readItem(AcGeVector2d *value) { return readVector2d(value); }
  Acad::ErrorStatus writeItem(const AcGeVector2d &value) { return writeVector2d(value); }
  Acad::ErrorStatus readItem(AcGeVector3d *value) { return readVector3d(value); }
  Acad::ErrorStatus writeItem(const AcGeVector3d &value) { return writeVector3d(value); }
  Acad::ErrorStatus readItem(AcGeScale3d *value) { return readScale3d(value); }
  Acad::ErrorStatus writeItem(const AcGeScale3d &value) { return writeScale3d(value); }
};
