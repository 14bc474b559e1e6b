// The platform's filer: a typed stream held in memory. Every item is one
// kind byte followed by its value (little-endian; texts as UTF-8 with a
// byte count), so the same bytes serve undo, copies, deep clones and the
// entries of a drawing file.
//
// Ids are written in one of two ways: as the slot of the id (in-memory
// filers: undo, copy, deep clone; valid only inside this process) or as the
// handle, resolved against database() on reading (drawing files). A handle
// that names no object reads as the null id.
#pragma once

#include "platform/db/AcDbDwgFiler.h"

#include <initializer_list>
#include <string>
#include <vector>

class AcDbIdMapping;

namespace velmora {

enum class FilerItemKind : Adesk::UInt8 {
  Int8 = 1,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Bool,
  Boolean,
  Double,
  Point2d,
  Point3d,
  Vector2d,
  Vector3d,
  Scale3d,
  String,
  Bytes,
  BChunk,
  Binary,
  Handle,
  HardOwnershipId,
  SoftOwnershipId,
  HardPointerId,
  SoftPointerId,
};

const char *filerItemKindName(FilerItemKind kind);

// One item as a test sees it: its kind and its value as text.
struct FilerItem {
  FilerItemKind kind;
  std::string value;
};

class MemoryFiler : public AcDbDwgFiler {
public:
  enum class IdEncoding { Slot, Handle };

  explicit MemoryFiler(AcDb::FilerType type = AcDb::kCopyFiler, AcDbDatabase *database = nullptr,
                       IdEncoding encoding = IdEncoding::Slot);

  Acad::ErrorStatus filerStatus() const override { return mStatus; }
  AcDb::FilerType filerType() const override { return mType; }
  void setFilerStatus(Acad::ErrorStatus status) override { mStatus = status; }
  void resetFilerStatus() override { mStatus = Acad::eOk; }
  AcDbDatabase *database() const override { return mDatabase; }
  void setProxyReason(const std::string &reason) override { mProxyReason = reason; }
  const std::string &proxyReason() const { return mProxyReason; }
  velmora::DeferredRecordReads *deferredReads() const override { return mDeferredReads; }
  void setDeferredReads(DeferredRecordReads *reads) { mDeferredReads = reads; }

  // Replay the same bytes as another kind of filer.
  void setFilerType(AcDb::FilerType type) { mType = type; }
  void setDatabase(AcDbDatabase *database) { mDatabase = database; }
  // Ids read are translated through the mapping when it holds them.
  void setIdMapping(const AcDbIdMapping *mapping) { mIdMapping = mapping; }
  IdEncoding idEncoding() const { return mEncoding; }

  const std::string &bytes() const { return mBytes; }
  std::string takeBytes();
  // New contents; reading starts at the beginning.
  void setBytes(std::string bytes);
  // The same, copied into the buffer the filer holds (one filer read after
  // another allocates nothing), and with no proxy reason left from before.
  void setBytes(const char *data, size_t size);
  // The same, read where they lie (they must outlive the reading), until
  // the next contents or the next item written.
  void readFrom(const char *data, size_t size);
  // Back to the first item, status and item count reset.
  void rewind();
  void clear();
  size_t readPosition() const { return mReadPos; }
  bool atEnd() const { return mReadPos >= inSize(); }

  // Fault injection: the n-th item read or written from now on (1-based,
  // rewinds included) fails with the given status; 0 turns it off.
  void failItem(int n, Acad::ErrorStatus status = Acad::eEndOfFile);
  // Items read or written since the last rewind.
  int itemCount() const { return mItemCount; }
  // Handles read (by handle) that named no object of the database and so
  // read as the null id, in the order read.
  const std::vector<AcDbHandle> &unresolvedHandles() const { return mUnresolved; }
  // Decodes every item of the buffer (up to the first damaged one).
  std::vector<FilerItem> items() const;
  // The kind of the next item, or false at the end.
  bool peekKind(FilerItemKind &kind) const;

  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId *id) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId &id) override;
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId *id) override;
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId &id) override;
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId *id) override;
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId &id) override;
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId *id) override;
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId &id) override;

  using AcDbDwgFiler::readString;
  using AcDbDwgFiler::writeString;
  Acad::ErrorStatus readString(ACHAR **text) override;
  Acad::ErrorStatus writeString(const ACHAR *text) override;
  Acad::ErrorStatus readString(std::wstring &text) override;
  Acad::ErrorStatus writeString(const std::wstring &text) override;
  Acad::ErrorStatus readBChunk(ads_binary *chunk) override;
  Acad::ErrorStatus writeBChunk(const ads_binary &chunk) override;
  Acad::ErrorStatus readBytes(void *buffer, Adesk::UIntPtr count) override;
  Acad::ErrorStatus writeBytes(const void *buffer, Adesk::UIntPtr count) override;
  Acad::ErrorStatus readBinary(std::string &bytes) override;
  Acad::ErrorStatus writeBinary(const std::string &bytes) override;
  Acad::ErrorStatus readAcDbHandle(AcDbHandle *handle) override;
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle &handle) override;

  Acad::ErrorStatus readInt64(Adesk::Int64 *value) override;
  Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
  Acad::ErrorStatus readInt32(Adesk::Int32 *value) override;
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
  Acad::ErrorStatus readInt16(Adesk::Int16 *value) override;
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
  Acad::ErrorStatus readInt8(Adesk::Int8 *value) override;
  Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
  Acad::ErrorStatus readUInt64(Adesk::UInt64 *value) override;
  Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;
  Acad::ErrorStatus readUInt32(Adesk::UInt32 *value) override;
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
  Acad::ErrorStatus readUInt16(Adesk::UInt16 *value) override;
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
  Acad::ErrorStatus readUInt8(Adesk::UInt8 *value) override;
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
  Acad::ErrorStatus readBoolean(Adesk::Boolean *value) override;
  Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override;
  Acad::ErrorStatus readBool(bool *value) override;
  Acad::ErrorStatus writeBool(bool value) override;
  Acad::ErrorStatus readDouble(double *value) override;
  Acad::ErrorStatus writeDouble(double value) override;
  Acad::ErrorStatus readPoint2d(AcGePoint2d *value) override;
  Acad::ErrorStatus writePoint2d(const AcGePoint2d &value) override;
  Acad::ErrorStatus readPoint3d(AcGePoint3d *value) override;
  Acad::ErrorStatus writePoint3d(const AcGePoint3d &value) override;
  Acad::ErrorStatus readVector2d(AcGeVector2d *value) override;
  Acad::ErrorStatus writeVector2d(const AcGeVector2d &value) override;
  Acad::ErrorStatus readVector3d(AcGeVector3d *value) override;
  Acad::ErrorStatus writeVector3d(const AcGeVector3d &value) override;
  Acad::ErrorStatus readScale3d(AcGeScale3d *value) override;
  Acad::ErrorStatus writeScale3d(const AcGeScale3d &value) override;

private:
  // The helpers every item goes through are inline (MemoryFiler.cpp alone
  // calls them): a record reads some twenty items.
  // Starts an item: false (status set) when the stream has failed or the
  // injected fault fires.
  inline bool beginItem();
  inline bool beginWrite(FilerItemKind kind);
  // Checks the kind of the next item and that `size` value bytes follow;
  // on success the read position is at the value.
  inline bool beginRead(FilerItemKind kind, size_t size);
  // For counted values: the count (UInt32) is read and checked against
  // the bytes left.
  bool beginCountedRead(FilerItemKind kind, Adesk::UInt32 &count);
  void putRaw(const void *data, size_t size);
  void putU64(Adesk::UInt64 value);
  void putU32(Adesk::UInt32 value);
  void putDoubles(const double *values, int n);
  inline Adesk::UInt64 takeU64();
  inline Adesk::UInt32 takeU32();
  void takeDoubles(double *values, int n);
  // One item of kind holding the values.
  Acad::ErrorStatus writeDoubles(FilerItemKind kind, std::initializer_list<double> values);
  Acad::ErrorStatus writeId(FilerItemKind kind, const AcDbObjectId &id);
  Acad::ErrorStatus readId(FilerItemKind kind, AcDbObjectId *id);
  Acad::ErrorStatus fail(Acad::ErrorStatus status);

  // What reading reads.
  const char *in() const { return mViewing ? mView : mBytes.data(); }
  size_t inSize() const { return mViewing ? mViewSize : mBytes.size(); }

  std::string mBytes;
  bool mViewing = false;
  const char *mView = nullptr;
  size_t mViewSize = 0;
  size_t mReadPos = 0;
  AcDb::FilerType mType;
  AcDbDatabase *mDatabase;
  IdEncoding mEncoding;
  const AcDbIdMapping *mIdMapping = nullptr;
  std::vector<AcDbHandle> mUnresolved;
  std::string mProxyReason;
  DeferredRecordReads *mDeferredReads = nullptr;
  Acad::ErrorStatus mStatus = Acad::eOk;
  int mItemCount = 0;
  int mFailCountdown = 0;
  Acad::ErrorStatus mFailStatus = Acad::eEndOfFile;
};

} // namespace velmora
