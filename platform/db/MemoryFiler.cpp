/*
 * Writes and reads a typed stream in memory: an item is one kind byte followed by its value, which
 * is either of fixed size or a 32-bit byte count and that many bytes. Writers pass through
 * beginWrite and append to mBytes; readers pass through beginRead, which checks kind and size
 * against mReadPos before a value is taken. A reader must therefore ask for the same kinds in the
 * same order as they were written. The first error stays in mStatus and turns later reads and
 * writes into no-ops until rewind() or a call that uses it. Reading can use the filer's own buffer
 * or memory held by the caller, and ids travel either as stub addresses or as handles resolved
 * through the database.
 */
#include "platform/db/MemoryFiler.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbIdMapping.h"
#include "platform/db/LittleEndian.h"
#include "platform/db/ObjectStub.h"
#include "platform/mfc/Utf8.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace velmora {

namespace {
// Value sizes of the fixed-size kinds; 0 for counted ones.
size_t fixedSize(FilerItemKind kind) {
  // These sizes must agree with the byte counts the read and write methods below use, because
  // items() steps from one item to the next by them. A wrong size here would make it take payload
  // bytes for kind bytes.
  switch (kind) {
  case FilerItemKind::Int8:
  case FilerItemKind::UInt8:
  case FilerItemKind::Bool:
  case FilerItemKind::Boolean:
    return 1;
  case FilerItemKind::Int16:
  case FilerItemKind::UInt16:
    return 2;
  case FilerItemKind::Int32:
  case FilerItemKind::UInt32:
    return 4;
  case FilerItemKind::Int64:
  case FilerItemKind::UInt64:
  case FilerItemKind::Double:
  case FilerItemKind::Handle:
  // Ids take eight bytes whatever the pointer width, so stub addresses and handles share one
  // layout.
  case FilerItemKind::HardOwnershipId:
  case FilerItemKind::SoftOwnershipId:
  case FilerItemKind::HardPointerId:
  case FilerItemKind::SoftPointerId:
    return 8;
  case FilerItemKind::Point2d:
  case FilerItemKind::Vector2d:
    return 16;
  case FilerItemKind::Point3d:
  case FilerItemKind::Vector3d:
  case FilerItemKind::Scale3d:
    return 24;
  default:
    return 0;
  }
}

// Kinds whose value starts with a 32-bit count of bytes; items() takes its size from the stream
// instead of from fixedSize().
bool isCounted(FilerItemKind kind) {
  return kind == FilerItemKind::String || kind == FilerItemKind::Bytes || kind == FilerItemKind::BChunk ||
         kind == FilerItemKind::Binary;
}

bool isKnownKind(Adesk::UInt8 byte) {
  // A range test, so it depends on Int8 being the first enumerator, SoftPointerId the last, and no
  // gaps between them. A kind added outside that range would end items() early and make peekKind()
  // answer false.
  return byte >= static_cast<Adesk::UInt8>(FilerItemKind::Int8) &&
         byte <= static_cast<Adesk::UInt8>(FilerItemKind::SoftPointerId);
}

// Puts n bytes together, least significant first, for any n from 0 to 8; the bytes 34 12 give
// 0x1234. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
// higher bits.
Adesk::UInt64 loadU64(const char *p, size_t n) {
  Adesk::UInt64 v = 0;
  for (size_t i = 0; i < n; ++i)
    v |= static_cast<Adesk::UInt64>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}

double bitsToDouble(Adesk::UInt64 bits) {
  double d;
  // Copying the bits avoids the aliasing trouble of a pointer cast and keeps NaN payloads and
  // negative zero as they were stored.
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::string formatDouble(double d) {
  char text[40];
  // Seventeen significant digits are enough to tell any two doubles apart. The longest result,
  // with sign, point and a three-digit exponent, is 24 characters, so 40 leaves room.
  std::snprintf(text, sizeof text, "%.17g", d);
  return text;
}
} // namespace

const char *filerItemKindName(FilerItemKind kind) {
  switch (kind) {
  case FilerItemKind::Int8: return "Int8";
  case FilerItemKind::UInt8: return "UInt8";
  case FilerItemKind::Int16: return "Int16";
  case FilerItemKind::UInt16: return "UInt16";
  case FilerItemKind::Int32: return "Int32";
  case FilerItemKind::UInt32: return "UInt32";
  case FilerItemKind::Int64: return "Int64";
  case FilerItemKind::UInt64: return "UInt64";
  case FilerItemKind::Bool: return "Bool";
  case FilerItemKind::Boolean: return "Boolean";
  case FilerItemKind::Double: return "Double";
  case FilerItemKind::Point2d: return "Point2d";
  case FilerItemKind::Point3d: return "Point3d";
  case FilerItemKind::Vector2d: return "Vector2d";
  case FilerItemKind::Vector3d: return "Vector3d";
  case FilerItemKind::Scale3d: return "Scale3d";
  case FilerItemKind::String: return "String";
  case FilerItemKind::Bytes: return "Bytes";
  case FilerItemKind::BChunk: return "BChunk";
  case FilerItemKind::Binary: return "Binary";
  case FilerItemKind::Handle: return "Handle";
  case FilerItemKind::HardOwnershipId: return "HardOwnershipId";
  case FilerItemKind::SoftOwnershipId: return "SoftOwnershipId";
  case FilerItemKind::HardPointerId: return "HardPointerId";
  case FilerItemKind::SoftPointerId: return "SoftPointerId";
  }
  // Reached by a value that is none of the enumerators, such as a damaged byte cast to
  // FilerItemKind.
  return "?";
}

// The database turns handles into ids when reading, and when writing only ids that belong to it
// are named by handle. Slot encoding does not consult it.
MemoryFiler::MemoryFiler(AcDb::FilerType type, AcDbDatabase *database, IdEncoding encoding)
    : mType(type), mDatabase(database), mEncoding(encoding) {}

// Moves the written bytes out without copying and leaves the filer empty at position 0. Status and
// item count stay, so a caller can still ask whether the writing succeeded. Memory given to
// readFrom() is not part of the result.
std::string MemoryFiler::takeBytes() {
  std::string out;
  out.swap(mBytes);
  mViewing = false;
  mReadPos = 0;
  return out;
}

void MemoryFiler::setBytes(std::string bytes) {
  mBytes = std::move(bytes);
  mViewing = false;
  rewind();
}

void MemoryFiler::setBytes(const char *data, size_t size) {
  mBytes.assign(data, size);
  mViewing = false;
  mProxyReason.clear();
  rewind();
}

// Reads straight from the caller's memory without a copy, so that memory must stay alive and
// unchanged while the filer reads it. The view ends with the next write, setBytes(), takeBytes()
// or clear().
void MemoryFiler::readFrom(const char *data, size_t size) {
  mViewing = true;
  mView = data;
  mViewSize = size;
  mProxyReason.clear();
  rewind();
}

// Starts the same bytes again from the front with a fresh status. A failure armed by failItem()
// stays armed, and a view stays in place.
void MemoryFiler::rewind() {
  mReadPos = 0;
  mStatus = Acad::eOk;
  mItemCount = 0;
  mUnresolved.clear();
}

void MemoryFiler::clear() {
  mBytes.clear();
  mViewing = false;
  rewind();
}

// Arms a failure at the n-th item from now, reads and writes counted alike: with 1 the very next
// item fails with the given status. Zero or a negative n disarms it.
void MemoryFiler::failItem(int n, Acad::ErrorStatus status) {
  mFailCountdown = n > 0 ? n : 0;
  mFailStatus = status;
}

Acad::ErrorStatus MemoryFiler::fail(Acad::ErrorStatus status) {
  // Keeps the first error, since later ones are usually its consequences. The return value is the
  // kept status, which may differ from the one passed in.
  if (mStatus == Acad::eOk)
    mStatus = status;
  return mStatus;
}

// The gate before each item. The item that fails is itself counted, while calls made after an
// error are not, so after a failed read the item count tells which item went wrong.
inline bool MemoryFiler::beginItem() {
  if (mStatus != Acad::eOk)
    return false;
  ++mItemCount;
  if (mFailCountdown > 0 && --mFailCountdown == 0) {
    fail(mFailStatus);
    return false;
  }
  return true;
}

inline bool MemoryFiler::beginWrite(FilerItemKind kind) {
  if (!beginItem())
    return false;
  // Writing goes to mBytes, so a filer that was viewing outside memory returns to its own buffer.
  // Without this, later reads would still look at the view and miss what was written.
  mViewing = false;
  mBytes.push_back(static_cast<char>(kind));
  return true;
}

// Checks everything before moving, so a failed read leaves mReadPos on the kind byte. The size
// excludes that byte. On success the position is at the value, and the caller must take exactly
// that many bytes, because the take methods check no bounds.
inline bool MemoryFiler::beginRead(FilerItemKind kind, size_t size) {
  if (!beginItem())
    return false;
  if (mReadPos >= inSize()) {
    fail(Acad::eEndOfFile);
    return false;
  }
  if (static_cast<Adesk::UInt8>(in()[mReadPos]) != static_cast<Adesk::UInt8>(kind)) {
    fail(Acad::eFilerKindMismatch);
    return false;
  }
  // Cannot wrap below zero, because the test above guarantees at least the kind byte. With 9 bytes
  // left, 9 - 1 = 8 is just enough for a double; with 8 left it is eEndOfFile.
  if (inSize() - mReadPos - 1 < size) {
    fail(Acad::eEndOfFile);
    return false;
  }
  ++mReadPos;
  return true;
}

bool MemoryFiler::beginCountedRead(FilerItemKind kind, Adesk::UInt32 &count) {
  // beginRead moves past the kind byte and takeU32 past the count, so the start is kept in order
  // to go back to the whole item when its bytes turn out to be missing.
  size_t start = mReadPos;
  if (!beginRead(kind, 4))
    return false;
  count = takeU32();
  // Compares the count with what is really there before a caller allocates or copies, so a damaged
  // count cannot cause a huge allocation. In an 8-byte stream with a count of 4, the position is 5
  // by now and only 3 bytes are left, hence eEndOfFile.
  if (inSize() - mReadPos < count) {
    mReadPos = start;
    fail(Acad::eEndOfFile);
    return false;
  }
  return true;
}

void MemoryFiler::putRaw(const void *data, size_t size) { mBytes.append(static_cast<const char *>(data), size); }

void MemoryFiler::putU64(Adesk::UInt64 value) {
  char bytes[8];
  // Shifts give the same byte order on any machine, matching loadLittleEndian on the reading side.
  for (int i = 0; i < 8; ++i)
    bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  mBytes.append(bytes, sizeof bytes);
}

void MemoryFiler::putU32(Adesk::UInt32 value) {
  char bytes[4];
  for (int i = 0; i < 4; ++i)
    bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  mBytes.append(bytes, sizeof bytes);
}

void MemoryFiler::putDoubles(const double *values, int n) {
  for (int i = 0; i < n; ++i) {
    Adesk::UInt64 bits;
    std::memcpy(&bits, &values[i], sizeof bits);
    putU64(bits);
  }
}

// Precondition: beginRead has already confirmed that these bytes exist.
inline Adesk::UInt64 MemoryFiler::takeU64() {
  Adesk::UInt64 v = detail::loadLittleEndian<8>(in() + mReadPos);
  mReadPos += 8;
  return v;
}

inline Adesk::UInt32 MemoryFiler::takeU32() {
  Adesk::UInt32 v = static_cast<Adesk::UInt32>(detail::loadLittleEndian<4>(in() + mReadPos));
  mReadPos += 4;
  return v;
}

void MemoryFiler::takeDoubles(double *values, int n) {
  for (int i = 0; i < n; ++i)
    values[i] = bitsToDouble(takeU64());
}

// ---- ids

Acad::ErrorStatus MemoryFiler::writeId(FilerItemKind kind, const AcDbObjectId &id) {
  if (!beginWrite(kind))
    return mStatus;
  Adesk::UInt64 payload = 0;
  if (mEncoding == IdEncoding::Slot) {
    // The address of the stub itself, so such a stream means something only within this process
    // and while the stub lives. A null id gives payload 0.
    payload = static_cast<Adesk::UInt64>(reinterpret_cast<Adesk::UIntPtr>(id.stub()));
  } else if (id.stub() != nullptr && id.database() == mDatabase && id.isValid()) {
    // Only objects the drawing will hold are named by handle, so a reference
    // to an erased object reads back as null and a resave gives the same bytes.
    payload = id.handle().value();
  }
  // An id that fails the test is still written, as 0, so the reader finds the item it expects and
  // gets a null id.
  putU64(payload);
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::readId(FilerItemKind kind, AcDbObjectId *id) {
  if (!beginRead(kind, 8))
    return mStatus;
  Adesk::UInt64 payload = takeU64();
  AcDbObjectId value;
  if (mEncoding == IdEncoding::Slot) {
    value = AcDbObjectId(reinterpret_cast<velmora::detail::ObjectStub *>(static_cast<Adesk::UIntPtr>(payload)));
  } else if (payload != 0 && mDatabase != nullptr) {
    // The false asks the database not to create an id for an unknown handle. Such a handle reads
    // as null and is noted in mUnresolved, but the read succeeds, so one dangling reference does
    // not stop the object. With no database at all, handles also read as null and nothing is
    // noted.
    if (mDatabase->getAcDbObjectId(value, false, AcDbHandle(payload)) != Acad::eOk) {
      value = AcDbObjectId::kNull;
      mUnresolved.push_back(AcDbHandle(payload));
    }
  }
  // With an id mapping set, as when objects are cloned, a mapped id is replaced by its
  // counterpart. An id the mapping does not know, or knows without a value, is kept and goes on
  // pointing at the original object.
  if (mIdMapping != nullptr && !value.isNull()) {
    AcDbIdPair pair(value, AcDbObjectId::kNull, false);
    if (mIdMapping->compute(pair) && !pair.value().isNull())
      value = pair.value();
  }
  if (id != nullptr)
    *id = value;
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::readHardOwnershipId(AcDbHardOwnershipId *id) {
  return readId(FilerItemKind::HardOwnershipId, id);
}
Acad::ErrorStatus MemoryFiler::writeHardOwnershipId(const AcDbHardOwnershipId &id) {
  return writeId(FilerItemKind::HardOwnershipId, id);
}
Acad::ErrorStatus MemoryFiler::readSoftOwnershipId(AcDbSoftOwnershipId *id) {
  return readId(FilerItemKind::SoftOwnershipId, id);
}
Acad::ErrorStatus MemoryFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId &id) {
  return writeId(FilerItemKind::SoftOwnershipId, id);
}
Acad::ErrorStatus MemoryFiler::readHardPointerId(AcDbHardPointerId *id) {
  return readId(FilerItemKind::HardPointerId, id);
}
Acad::ErrorStatus MemoryFiler::writeHardPointerId(const AcDbHardPointerId &id) {
  return writeId(FilerItemKind::HardPointerId, id);
}
Acad::ErrorStatus MemoryFiler::readSoftPointerId(AcDbSoftPointerId *id) {
  return readId(FilerItemKind::SoftPointerId, id);
}
Acad::ErrorStatus MemoryFiler::writeSoftPointerId(const AcDbSoftPointerId &id) {
  return writeId(FilerItemKind::SoftPointerId, id);
}

// ---- counted kinds

Acad::ErrorStatus MemoryFiler::readString(ACHAR **text) {
  std::wstring wide;
  // The qualified name calls this class's own reader directly, whatever a derived class may
  // override.
  if (MemoryFiler::readString(wide) != Acad::eOk)
    return mStatus;
  if (text != nullptr) {
    // The caller owns the new array and releases it with delete[]. The extra element carries the
    // terminator, so an empty string still yields an array of one. On failure *text is not
    // touched.
    ACHAR *copy = new ACHAR[wide.size() + 1];
    std::wmemcpy(copy, wide.c_str(), wide.size() + 1);
    *text = copy;
  }
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::writeString(const ACHAR *text) {
  // A null pointer is written as an empty string and cannot be told from one when read back.
  return writeString(text != nullptr ? std::wstring(text) : std::wstring());
}

Acad::ErrorStatus MemoryFiler::readString(std::wstring &text) {
  Adesk::UInt32 count = 0;
  if (!beginCountedRead(FilerItemKind::String, count))
    return mStatus;
  // The count is in UTF-8 bytes, not characters, so the position moves by count and not by the
  // length of the text produced.
  text = wideFromUtf8(in() + mReadPos, count);
  mReadPos += count;
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::writeString(const std::wstring &text) {
  std::string utf8 = utf8FromWide(text);
  if (!beginWrite(FilerItemKind::String))
    return mStatus;
  // The size after conversion is what counts: a single é is stored with a count of 2.
  putU32(static_cast<Adesk::UInt32>(utf8.size()));
  putRaw(utf8.data(), utf8.size());
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::readBChunk(ads_binary *chunk) {
  Adesk::UInt32 count = 0;
  size_t start = mReadPos;
  if (!beginCountedRead(FilerItemKind::BChunk, count))
    return mStatus;
  // clen is a short, so a larger count would not fit and could turn negative. The position goes
  // back to the kind byte before failing.
  if (count > 32767) {
    mReadPos = start;
    return fail(Acad::eFilerKindMismatch);
  }
  if (chunk != nullptr) {
    chunk->clen = static_cast<short>(count);
    // The caller owns this buffer and releases it with delete[]; an empty chunk has a null one. A
    // buffer already in the chunk is overwritten, not released.
    chunk->buf = count > 0 ? new char[count] : nullptr;
    if (count > 0)
      std::memcpy(chunk->buf, in() + mReadPos, count);
  }
  mReadPos += count;
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::writeBChunk(const ads_binary &chunk) {
  // A zero or negative length or a null buffer is written as an empty chunk instead of an error,
  // unlike writeBytes().
  Adesk::UInt32 count = chunk.clen > 0 && chunk.buf != nullptr ? static_cast<Adesk::UInt32>(chunk.clen) : 0;
  if (!beginWrite(FilerItemKind::BChunk))
    return mStatus;
  putU32(count);
  putRaw(chunk.buf, count);
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::readBytes(void *buffer, Adesk::UIntPtr count) {
  Adesk::UInt32 stored = 0;
  size_t start = mReadPos;
  if (!beginCountedRead(FilerItemKind::Bytes, stored))
    return mStatus;
  // The length must match exactly; nothing is cut or padded. Asking for 8 bytes where 10 are
  // stored fails with eFilerKindMismatch, the buffer untouched and the position back on the item.
  if (stored != count) {
    mReadPos = start;
    return fail(Acad::eFilerKindMismatch);
  }
  if (buffer != nullptr && count > 0)
    std::memcpy(buffer, in() + mReadPos, count);
  mReadPos += count;
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::writeBytes(const void *buffer, Adesk::UIntPtr count) {
  // Tested before beginWrite, so a rejected call leaves no kind byte without a value behind it and
  // is not counted as an item. The count must fit its 32-bit field.
  if (count > 0xFFFFFFFFu || (buffer == nullptr && count > 0))
    return fail(Acad::eInvalidInput);
  if (!beginWrite(FilerItemKind::Bytes))
    return mStatus;
  putU32(static_cast<Adesk::UInt32>(count));
  putRaw(buffer, count);
  return mStatus;
}

// Unlike readBytes(), takes whatever length is stored, so the caller need not know it beforehand.
// Zero bytes inside are kept.
Acad::ErrorStatus MemoryFiler::readBinary(std::string &bytes) {
  Adesk::UInt32 count = 0;
  if (!beginCountedRead(FilerItemKind::Binary, count))
    return mStatus;
  bytes.assign(in() + mReadPos, count);
  mReadPos += count;
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::writeBinary(const std::string &bytes) {
  if (bytes.size() > 0xFFFFFFFFu)
    return fail(Acad::eInvalidInput);
  if (!beginWrite(FilerItemKind::Binary))
    return mStatus;
  putU32(static_cast<Adesk::UInt32>(bytes.size()));
  putRaw(bytes.data(), bytes.size());
  return mStatus;
}

// ---- fixed kinds

#define VELMORA_FIXED_INT(Name, Type, Kind, Bytes)                                                            \
  Acad::ErrorStatus MemoryFiler::read##Name(Type *value) {                                                     \
    if (!beginRead(FilerItemKind::Kind, Bytes))                                                                \
      return mStatus;                                                                                          \
    Adesk::UInt64 raw = detail::loadLittleEndian<Bytes>(in() + mReadPos);                                           \
    mReadPos += Bytes;                                                                                         \
    if (value != nullptr)                                                                                      \
      *value = static_cast<Type>(raw);                                                                         \
    return mStatus;                                                                                            \
  }                                                                                                            \
  Acad::ErrorStatus MemoryFiler::write##Name(Type value) {                                                     \
    if (!beginWrite(FilerItemKind::Kind))                                                                      \
      return mStatus;                                                                                          \
    Adesk::UInt64 raw = static_cast<Adesk::UInt64>(value);                                                     \
    for (int i = 0; i < (Bytes); ++i)                                                                          \
      mBytes.push_back(static_cast<char>((raw >> (8 * i)) & 0xFF));                                            \
    return mStatus;                                                                                            \
  }

// Signed values keep their sign because only the low bytes are stored and the cast back
// reinterprets them: -2 as Int16 is stored as FE FF, loaded as 65534 and cast to Int16 gives -2
// again. Reading with a null pointer checks and skips the item. Int32 and UInt32 have different
// kinds, so reading one as the other fails even though the sizes agree.
VELMORA_FIXED_INT(Int64, Adesk::Int64, Int64, 8)
VELMORA_FIXED_INT(Int32, Adesk::Int32, Int32, 4)
VELMORA_FIXED_INT(Int16, Adesk::Int16, Int16, 2)
VELMORA_FIXED_INT(Int8, Adesk::Int8, Int8, 1)
VELMORA_FIXED_INT(UInt64, Adesk::UInt64, UInt64, 8)
VELMORA_FIXED_INT(UInt32, Adesk::UInt32, UInt32, 4)
VELMORA_FIXED_INT(UInt16, Adesk::UInt16, UInt16, 2)
VELMORA_FIXED_INT(UInt8, Adesk::UInt8, UInt8, 1)
#undef VELMORA_FIXED_INT

Acad::ErrorStatus MemoryFiler::readAcDbHandle(AcDbHandle *handle) {
  if (!beginRead(FilerItemKind::Handle, 8))
    return mStatus;
  Adesk::UInt64 v = takeU64();
  if (handle != nullptr)
    *handle = AcDbHandle(v);
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::writeAcDbHandle(const AcDbHandle &handle) {
  if (!beginWrite(FilerItemKind::Handle))
    return mStatus;
  putU64(handle.value());
  return mStatus;
}

// Only 0 and 1 are truth values: any other byte is a damaged stream.
#define VELMORA_FIXED_BOOL(Name, Type, Kind)                                                                   \
  Acad::ErrorStatus MemoryFiler::read##Name(Type *value) {                                                     \
    size_t start = mReadPos;                                                                                   \
    if (!beginRead(FilerItemKind::Kind, 1))                                                                    \
      return mStatus;                                                                                          \
    unsigned char byte = static_cast<unsigned char>(in()[mReadPos]);                                         \
    if (byte > 1) {                                                                                            \
      mReadPos = start;                                                                                        \
      return fail(Acad::eFilerKindMismatch);                                                                   \
    }                                                                                                          \
    ++mReadPos;                                                                                                \
    if (value != nullptr)                                                                                      \
      *value = byte == 1;                                                                                      \
    return mStatus;                                                                                            \
  }                                                                                                            \
  Acad::ErrorStatus MemoryFiler::write##Name(Type value) {                                                     \
    if (!beginWrite(FilerItemKind::Kind))                                                                      \
      return mStatus;                                                                                          \
    mBytes.push_back(value ? 1 : 0);                                                                           \
    return mStatus;                                                                                            \
  }

// The two have separate kind bytes and do not read as each other. The byte's value is tested after
// beginRead has moved on, so a bad one sets the position back to the kind byte.
VELMORA_FIXED_BOOL(Boolean, Adesk::Boolean, Boolean)
VELMORA_FIXED_BOOL(Bool, bool, Bool)
#undef VELMORA_FIXED_BOOL

Acad::ErrorStatus MemoryFiler::readDouble(double *value) {
  if (!beginRead(FilerItemKind::Double, 8))
    return mStatus;
  double d = bitsToDouble(takeU64());
  if (value != nullptr)
    *value = d;
  return mStatus;
}

// Same path as the points, with a list of one: a kind byte and eight bytes.
Acad::ErrorStatus MemoryFiler::writeDouble(double value) { return writeDoubles(FilerItemKind::Double, {value}); }

#define VELMORA_FIXED_TUPLE(Name, Type, N, ...)                                                                \
  Acad::ErrorStatus MemoryFiler::read##Name(Type *value) {                                                     \
    if (!beginRead(FilerItemKind::Name, 8 * (N)))                                                              \
      return mStatus;                                                                                          \
    double v[N];                                                                                               \
    takeDoubles(v, N);                                                                                         \
    if (value != nullptr)                                                                                      \
      *value = Type(__VA_ARGS__);                                                                              \
    return mStatus;                                                                                            \
  }

// The method name is also the kind, so a Vector2d cannot be read where a Point2d was written
// although both hold 16 bytes. All coordinates are checked as one block: a Point3d with fewer than
// 24 bytes left fails before any is taken, and the caller's value is not changed.
VELMORA_FIXED_TUPLE(Point2d, AcGePoint2d, 2, v[0], v[1])
VELMORA_FIXED_TUPLE(Vector2d, AcGeVector2d, 2, v[0], v[1])
VELMORA_FIXED_TUPLE(Point3d, AcGePoint3d, 3, v[0], v[1], v[2])
VELMORA_FIXED_TUPLE(Vector3d, AcGeVector3d, 3, v[0], v[1], v[2])
VELMORA_FIXED_TUPLE(Scale3d, AcGeScale3d, 3, v[0], v[1], v[2])
#undef VELMORA_FIXED_TUPLE

Acad::ErrorStatus MemoryFiler::writeDoubles(FilerItemKind kind, std::initializer_list<double> values) {
  // One kind byte covers the whole list, so a Point3d is a single item of 25 bytes. The list's
  // length must match the kind, since it is not stored.
  if (!beginWrite(kind))
    return mStatus;
  putDoubles(values.begin(), static_cast<int>(values.size()));
  return mStatus;
}

Acad::ErrorStatus MemoryFiler::writePoint2d(const AcGePoint2d &value) {
  return writeDoubles(FilerItemKind::Point2d, {value.x, value.y});
}

Acad::ErrorStatus MemoryFiler::writeVector2d(const AcGeVector2d &value) {
  return writeDoubles(FilerItemKind::Vector2d, {value.x, value.y});
}

Acad::ErrorStatus MemoryFiler::writePoint3d(const AcGePoint3d &value) {
  return writeDoubles(FilerItemKind::Point3d, {value.x, value.y, value.z});
}

Acad::ErrorStatus MemoryFiler::writeVector3d(const AcGeVector3d &value) {
  return writeDoubles(FilerItemKind::Vector3d, {value.x, value.y, value.z});
}

Acad::ErrorStatus MemoryFiler::writeScale3d(const AcGeScale3d &value) {
  return writeDoubles(FilerItemKind::Scale3d, {value.sx, value.sy, value.sz});
}

// ---- inspection

bool MemoryFiler::peekKind(FilerItemKind &kind) const {
  // Looks without moving, counting or setting a status, so it can be used to choose the next read.
  // True promises only a known kind byte, not that its value is complete.
  if (mReadPos >= inSize() || !isKnownKind(static_cast<Adesk::UInt8>(in()[mReadPos])))
    return false;
  kind = static_cast<FilerItemKind>(in()[mReadPos]);
  return true;
}

// Lists the stream for inspection from its first byte, whatever mReadPos and mStatus are, and
// changes neither. At an unknown kind or a cut-off value it stops and returns the items found so
// far, since without a known size the next item cannot be located.
std::vector<FilerItem> MemoryFiler::items() const {
  std::vector<FilerItem> out;
  size_t pos = 0;
  const char *data = in();
  while (pos < inSize()) {
    Adesk::UInt8 byte = static_cast<Adesk::UInt8>(data[pos]);
    if (!isKnownKind(byte))
      break;
    FilerItemKind kind = static_cast<FilerItemKind>(byte);
    size_t left = inSize() - pos - 1;
    const char *value = data + pos + 1;
    FilerItem item{kind, std::string()};
    if (isCounted(kind)) {
      if (left < 4)
        break;
      Adesk::UInt64 count = loadU64(value, 4);
      // left is at least 4 here, so the subtraction cannot wrap.
      if (left - 4 < count)
        break;
      // Strings are shown as their stored UTF-8 bytes; the other counted kinds show only their
      // size, such as "12 bytes".
      if (kind == FilerItemKind::String)
        item.value = std::string(value + 4, count);
      else
        item.value = std::to_string(count) + " bytes";
      pos += 1 + 4 + count;
    } else {
      size_t size = fixedSize(kind);
      if (left < size)
        break;
      // Takes at most eight bytes. For points, vectors and scales that is just the first
      // coordinate, and their case below loads each one again.
      Adesk::UInt64 raw = loadU64(value, size < 8 ? size : 8);
      switch (kind) {
      // The cast to the signed type of the right width restores the sign: a byte FF loads as 255
      // and is shown as -1.
      case FilerItemKind::Int8: item.value = std::to_string(static_cast<Adesk::Int8>(raw)); break;
      case FilerItemKind::Int16: item.value = std::to_string(static_cast<Adesk::Int16>(raw)); break;
      case FilerItemKind::Int32: item.value = std::to_string(static_cast<Adesk::Int32>(raw)); break;
      case FilerItemKind::Int64: item.value = std::to_string(static_cast<Adesk::Int64>(raw)); break;
      case FilerItemKind::Bool:
      case FilerItemKind::Boolean: item.value = raw != 0 ? "true" : "false"; break;
      case FilerItemKind::Double: item.value = formatDouble(bitsToDouble(raw)); break;
      case FilerItemKind::Point2d:
      case FilerItemKind::Vector2d:
      case FilerItemKind::Point3d:
      case FilerItemKind::Vector3d:
      case FilerItemKind::Scale3d:
        // size / 8 is the number of coordinates, 2 for 16 bytes and 3 for 24, giving text such as
        // "1,2.5,0".
        for (size_t i = 0; i < size / 8; ++i)
          item.value += (i ? "," : "") + formatDouble(bitsToDouble(loadU64(value + 8 * i, 8)));
        break;
      case FilerItemKind::HardOwnershipId:
      case FilerItemKind::SoftOwnershipId:
      case FilerItemKind::HardPointerId:
      case FilerItemKind::SoftPointerId:
        // The payload is an address or a handle depending on the encoding, and addresses differ
        // from run to run, so only null or not null is shown.
        item.value = raw == 0 ? "null" : "id";
        break;
      // Unsigned integers and handles, the latter in decimal: handle 0x1F is shown as "31".
      default: item.value = std::to_string(raw); break;
      }
      pos += 1 + size;
    }
    out.push_back(item);
  }
  return out;
}

} // namespace velmora
