#include "platform/db/DrawingFile.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/AcDbProxyObject.h"
#include "platform/db/DatabaseInternals.h"
#include "platform/db/DeferredRecordReads.h"
#include "platform/db/LittleEndian.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/Ownership.h"
#include "platform/mfc/Utf8.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/rx/HeapArena.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace velmora {

using detail::DatabaseAccess;
using detail::ObjectAccess;
using detail::ObjectStub;

namespace {
const char kMagic[10] = {'V', 'L', 'M', 'D', 'W', 'G', '\r', '\n', '\x1a', '\n'};
constexpr Adesk::UInt8 kEntityFlag = 1;
// Handle, owner, flags, two lengths: the least an entry body holds.
constexpr size_t kMinBody = 8 + 8 + 1 + 4 + 4;

void putU32(std::string &out, Adesk::UInt32 v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putU64(std::string &out, Adesk::UInt64 v) {
  for (int i = 0; i < 8; ++i)
    out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string hexHandle(Adesk::UInt64 handle) {
  char text[24];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handle));
  return text;
}

// "7777", "7777 and 7778", "7777, 7778, 7779 and 4 more".
std::string handleList(const std::vector<AcDbHandle> &handles) {
  constexpr size_t kShown = 3;
  std::string text;
  const size_t shown = std::min(handles.size(), kShown);
  for (size_t i = 0; i < shown; ++i) {
    if (i > 0)
      text += i + 1 == handles.size() ? " and " : ", ";
    text += hexHandle(handles[i].value());
  }
  if (handles.size() > shown)
    text += " and " + std::to_string(handles.size() - shown) + " more";
  return text;
}

// Reads the container's framing; every take checks what is left first.
class Reader {
public:
  Reader(const char *data, size_t size) : mData(data), mSize(size) {}
  size_t left() const { return mSize - mPos; }
  size_t position() const { return mPos; }
  bool take(size_t n, const char *&at) {
    if (left() < n)
      return false;
    at = mData + mPos;
    mPos += n;
    return true;
  }
  bool u8(Adesk::UInt8 &v) {
    const char *at;
    if (!take(1, at))
      return false;
    v = static_cast<Adesk::UInt8>(*at);
    return true;
  }
  bool u32(Adesk::UInt32 &v) {
    const char *at;
    if (!take(4, at))
      return false;
    v = static_cast<Adesk::UInt32>(detail::loadLittleEndian<4>(at));
    return true;
  }
  bool u64(Adesk::UInt64 &v) {
    const char *at;
    if (!take(8, at))
      return false;
    v = detail::loadLittleEndian<8>(at);
    return true;
  }

private:
  const char *mData;
  size_t mSize;
  size_t mPos = 0;
};

struct Entry {
  Adesk::UInt64 handle = 0;
  Adesk::UInt64 owner = 0;
  Adesk::UInt8 flags = 0;
  // The class name's bytes, as the file holds them, and the record's.
  const char *className = nullptr;
  size_t classNameSize = 0;
  const char *stream = nullptr;
  size_t streamSize = 0;
  // The entry's bytes and the checksum the file gives them.
  const char *body = nullptr;
  Adesk::UInt32 bodySize = 0;
  Adesk::UInt32 bodyCrc = 0;
};

bool checksumHolds(const Entry &entry) { return crc32(entry.body, entry.bodySize) == entry.bodyCrc; }

// The first of entries [begin, end) whose checksum fails, or end.
size_t firstMismatch(const std::vector<Entry> &entries, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i)
    if (!checksumHolds(entries[i]))
      return i;
  return end;
}

// Below this many bytes a drawing's checksums are not worth a thread.
constexpr size_t kChecksumsWorthThreads = size_t(1) << 20;
constexpr unsigned kChecksumThreads = 4;

// The first entry whose checksum fails, or entries.size(): a large
// drawing's checked in parts of about equal bytes at once, this thread
// taking the first.
size_t firstMismatch(const std::vector<Entry> &entries, size_t bytes) {
  const unsigned parts =
      bytes < kChecksumsWorthThreads
          ? 1u
          : std::max(1u, std::min(kChecksumThreads, std::thread::hardware_concurrency()));
  std::vector<size_t> bounds = {0};
  size_t taken = 0;
  for (size_t i = 0; i < entries.size() && bounds.size() < parts; ++i) {
    taken += entries[i].bodySize;
    if (taken * parts >= bytes * bounds.size())
      bounds.push_back(i + 1);
  }
  bounds.push_back(entries.size());
  std::vector<size_t> found(bounds.size() - 1);
  std::vector<std::thread> others;
  for (size_t part = 1; part < found.size(); ++part) {
    try {
      others.emplace_back([&, part] {
        found[part] = firstMismatch(entries, bounds[part], bounds[part + 1]);
      });
    } catch (const std::system_error &) {
      found[part] = firstMismatch(entries, bounds[part], bounds[part + 1]);
    }
  }
  found[0] = firstMismatch(entries, bounds[0], bounds[1]);
  for (std::thread &other : others)
    other.join();
  for (size_t part = 0; part < found.size(); ++part)
    if (found[part] != bounds[part + 1])
      return found[part];
  return entries.size();
}

Acad::ErrorStatus failWith(Acad::ErrorStatus status, const std::string &text,
                           std::string *message) {
  if (message != nullptr)
    *message = text;
  return status;
}

// A new object of the named class when it is a database object of the kind
// the entry says; null otherwise. Class names are bytes: only one that is
// UTF-8 without a NUL can name a registered class.
// The registered class a drawing's class name makes, and whether it makes
// entities; null for a name that names none.
struct ClassFound {
  AcRxClass *cls = nullptr;
  bool entity = false;
};

ClassFound findClass(const std::string &className) {
  if (className.find('\0') != std::string::npos)
    return {};
  std::wstring name = wideFromUtf8(className);
  if (utf8FromWide(name) != className)
    return {};
  AcRxClass *cls = acrxFindAcRxClass(name.c_str());
  if (cls == nullptr || !cls->isDerivedFrom(AcDbObject::desc()))
    return {};
  return {cls, cls->isDerivedFrom(AcDbEntity::desc())};
}

// A drawing names few classes many times over, mostly the same one many
// times in a row: each is looked up once, and the last one is compared
// before any lookup.
class ClassLookup {
public:
  const ClassFound &find(const char *name, size_t size) {
    if (mLast != nullptr && mLastName.size() == size &&
        std::memcmp(mLastName.data(), name, size) == 0)
      return *mLast;
    mLastName.assign(name, size);
    auto found = mFound.find(mLastName);
    if (found == mFound.end())
      found = mFound.emplace(mLastName, findClass(mLastName)).first;
    mLast = &found->second;
    return *mLast;
  }

private:
  // Elements of an unordered map keep their place as it grows.
  std::unordered_map<std::string, ClassFound> mFound;
  std::string mLastName;
  const ClassFound *mLast = nullptr;
};

AcDbObject *createObject(const ClassFound &found, bool isEntity) {
  AcRxClass *cls = found.cls;
  if (cls == nullptr || found.entity != isEntity)
    return nullptr;
  AcRxObject *made = cls->create();
  if (made == nullptr)
    return nullptr;
  // The class is a database object's (findClass): an object of exactly the
  // class is one.
  if (made->isA() != cls) {
    delete made;
    return nullptr;
  }
  return static_cast<AcDbObject *>(made);
}
// A file's bytes, in memory that reading the file fills without clearing it
// first.
struct FileBytes {
  std::unique_ptr<char[]> data;
  size_t size = 0;
};

// Reads a drawing file: only a regular file (a device or a FIFO would give
// bytes without end, or none ever), the magic before anything else, and
// never past the size the file had when opened. headOnly stops after the
// magic and the format version.
Acad::ErrorStatus readFile(const std::string &path, FileBytes &bytes, bool headOnly,
                           std::string *message) {
  bytes = FileBytes();
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return failWith(Acad::eKeyNotFound, "cannot open " + path + ": " + std::strerror(errno),
                    message);
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return failWith(Acad::eKeyNotFound, "cannot open " + path + ": not a regular file", message);
  }
  const size_t size = static_cast<size_t>(info.st_size);
  const size_t wanted = headOnly ? std::min(size, sizeof kMagic + 4) : size;
  size_t room = 0;
  int error = 0;
  // Reads into bytes from what they hold up to `until`; false on a read
  // error.
  auto readUpTo = [&](size_t until) {
    if (until > room) {
      std::unique_ptr<char[]> larger(new char[until]);
      if (bytes.size > 0)
        std::memcpy(larger.get(), bytes.data.get(), bytes.size);
      bytes.data = std::move(larger);
      room = until;
    }
    size_t got = bytes.size;
    while (got < until) {
      ssize_t n = ::read(fd, bytes.data.get() + got, until - got);
      if (n < 0 && errno == EINTR)
        continue;
      if (n < 0) {
        error = errno;
        break;
      }
      if (n == 0)
        break; // the file shrank: what is there is read
      got += static_cast<size_t>(n);
    }
    bytes.size = got;
    return error == 0;
  };
  const auto isDrawing = [&bytes] {
    return bytes.size >= sizeof kMagic && std::memcmp(bytes.data.get(), kMagic, sizeof kMagic) == 0;
  };
  try {
    // The magic first, so that no more of a file that is no drawing is read.
    if (readUpTo(std::min(wanted, sizeof kMagic)) && isDrawing())
      readUpTo(wanted);
  } catch (const std::bad_alloc &) {
    ::close(fd);
    bytes = FileBytes();
    return failWith(Acad::eOutOfMemory, "cannot read " + path + ": it is too large", message);
  }
  ::close(fd);
  if (error != 0)
    return failWith(Acad::eKeyNotFound, "cannot read " + path + ": " + std::strerror(error),
                    message);
  if (!isDrawing())
    return failWith(Acad::eInvalidInput, "not a drawing file", message);
  return Acad::eOk;
}

} // namespace

// ---- writing

Acad::ErrorStatus DrawingFile::write(AcDbDatabase *db, std::string &bytes, std::string *message) {
  bytes.clear();
  if (db == nullptr)
    return failWith(Acad::eInvalidInput, "no database to save", message);
  std::string out(kMagic, sizeof kMagic);
  putU32(out, kFormatVersion);

  MemoryFiler header(AcDb::kFileFiler, db, MemoryFiler::IdEncoding::Handle);
  if (DatabaseAccess::writeHeader(db, &header) != Acad::eOk)
    return failWith(header.filerStatus(), "the drawing variables could not be written", message);
  putU32(out, static_cast<Adesk::UInt32>(header.bytes().size()));
  out += header.bytes();
  putU32(out, crc32(header.bytes().data(), header.bytes().size()));

  // Objects whose owner is erased go with it; a drawing from which an
  // object could no longer be reached is not saved.
  std::vector<AcDbObjectId> leftOut;
  std::vector<AcDbObjectId> unreachable = detail::unreachableObjects(db, &leftOut);
  if (!unreachable.empty())
    return failWith(Acad::eInvalidInput,
                    "object " + detail::describeObject(unreachable.front().stub()->object) +
                        " cannot be reached from the drawing's tables; the drawing was not saved",
                    message);
  std::sort(leftOut.begin(), leftOut.end());
  std::vector<AcDbObjectId> ids;
  db->getObjectIds(ids);
  std::vector<AcDbObject *> objects;
  for (const AcDbObjectId &id : ids)
    if (!id.stub()->object->isErased() && !std::binary_search(leftOut.begin(), leftOut.end(), id))
      objects.push_back(id.stub()->object);
  putU32(out, static_cast<Adesk::UInt32>(objects.size()));

  std::string body;
  for (AcDbObject *object : objects) {
    std::string name;
    std::string stream;
    bool isEntity = AcDbEntity::cast(object) != nullptr;
    if (auto *proxy = AcDbProxyObject::cast(object)) {
      name = proxy->originalClassNameBytes();
      stream = proxy->rawStream();
    } else if (auto *proxyEntity = AcDbProxyEntity::cast(object)) {
      name = proxyEntity->originalClassNameBytes();
      stream = proxyEntity->rawStream();
    } else {
      name = utf8FromWide(object->isA()->name());
      MemoryFiler filer(AcDb::kFileFiler, db, MemoryFiler::IdEncoding::Handle);
      Acad::ErrorStatus es;
      {
        ObjectAccess::Filing reading(object, false);
        es = object->dwgOutFields(&filer);
      }
      if (es == Acad::eOk)
        es = filer.filerStatus();
      if (es != Acad::eOk)
        return failWith(es,
                        "object " + hexHandle(object->objectId().handle().value()) + " (" + name +
                            ") could not be written (status " +
                            std::to_string(static_cast<int>(es)) + ")",
                        message);
      stream = filer.takeBytes();
    }
    if (stream.size() > 0xFFFFFF00u)
      return failWith(Acad::eInvalidInput,
                      "object " + hexHandle(object->objectId().handle().value()) +
                          " is too large to be saved",
                      message);
    AcDbObjectId owner = object->ownerId();
    Adesk::UInt64 ownerHandle =
        owner.isValid() && owner.database() == db ? owner.handle().value() : 0;
    body.clear();
    putU64(body, object->objectId().handle().value());
    putU64(body, ownerHandle);
    body.push_back(static_cast<char>(isEntity ? kEntityFlag : 0));
    putU32(body, static_cast<Adesk::UInt32>(name.size()));
    body += name;
    putU32(body, static_cast<Adesk::UInt32>(stream.size()));
    body += stream;
    putU32(out, static_cast<Adesk::UInt32>(body.size()));
    out += body;
    putU32(out, crc32(body.data(), body.size()));
  }
  bytes.swap(out);
  return Acad::eOk;
}

// ---- reading

Acad::ErrorStatus DrawingFile::read(const std::string &bytes, AcDbDatabase *db,
                                    std::string *message, ReadInfo *info, bool verifyChecksums) {
  return read(bytes.data(), bytes.size(), db, message, info, verifyChecksums);
}

Acad::ErrorStatus DrawingFile::read(const char *data, size_t size, AcDbDatabase *db,
                                    std::string *message, ReadInfo *info, bool verifyChecksums) {
  if (info != nullptr)
    *info = ReadInfo();
  if (db == nullptr)
    return failWith(Acad::eInvalidInput, "no database to read into", message);
  if (db->approxNumObjects() != 0)
    return failWith(Acad::eInvalidInput, "the database to read into is not empty", message);

  // The objects are made in runs of memory rather than one by one, the
  // runs of a large drawing made while its framing is checked.
  HeapArenaScope madeTogether(size);
  Reader in(data, size);
  const char *magic = nullptr;
  if (!in.take(sizeof kMagic, magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
    return failWith(Acad::eInvalidInput, "not a drawing file", message);
  Adesk::UInt32 version = 0;
  if (!in.u32(version))
    return failWith(Acad::eEndOfFile, "the drawing file is truncated (in its header)", message);
  if (version != kFormatVersion)
    return failWith(Acad::eInvalidInput,
                    "unsupported drawing format version " + std::to_string(version), message);

  Adesk::UInt32 headerSize = 0, headerCrc = 0, count = 0;
  const char *headerBytes = nullptr;
  if (!in.u32(headerSize) || !in.take(headerSize, headerBytes) || !in.u32(headerCrc) ||
      !in.u32(count))
    return failWith(Acad::eEndOfFile, "the drawing file is truncated (in its header)", message);
  if (verifyChecksums && crc32(headerBytes, headerSize) != headerCrc)
    return failWith(Acad::eInvalidInput, "the drawing file is corrupted (header checksum mismatch)",
                    message);

  // Framing and checksums first, so that nothing is created from a damaged
  // file; the checksums once the entries are found, so that a large
  // drawing's are checked on several threads. A damaged file is told by
  // its first damage, as if each entry were checked as it is found.
  // Entries are reserved from the count only as far as the bytes left could
  // hold them: each must be present to be kept.
  std::vector<Entry> entries;
  entries.reserve(std::min<size_t>(count, in.left() / (kMinBody + 8)));
  const auto where = [count](size_t i) {
    return "entry " + std::to_string(i + 1) + " of " + std::to_string(count);
  };
  const auto checksumMismatch = [&](size_t i) {
    return failWith(Acad::eInvalidInput,
                    "the drawing file is corrupted (" + where(i) + ": checksum mismatch)", message);
  };
  // Damage found once the entries so far are kept: an entry among them
  // whose checksum fails is told first.
  const auto damage = [&](Acad::ErrorStatus status, const std::string &text) {
    const size_t bad = verifyChecksums ? firstMismatch(entries, 0, entries.size()) : entries.size();
    return bad != entries.size() ? checksumMismatch(bad) : failWith(status, text, message);
  };
  size_t bodyBytes = 0;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    Adesk::UInt32 bodySize = 0, bodyCrc = 0;
    const char *body = nullptr;
    if (!in.u32(bodySize) || !in.take(bodySize, body) || !in.u32(bodyCrc))
      return damage(Acad::eEndOfFile, "the drawing file is truncated (at " + where(i) + ")");
    Reader part(body, bodySize);
    Entry entry;
    entry.body = body;
    entry.bodySize = bodySize;
    entry.bodyCrc = bodyCrc;
    bodyBytes += bodySize;
    Adesk::UInt32 nameSize = 0, streamSize = 0;
    const char *name = nullptr;
    bool framed = bodySize >= kMinBody && part.u64(entry.handle) && part.u64(entry.owner) &&
                  part.u8(entry.flags) && part.u32(nameSize) && part.take(nameSize, name) &&
                  part.u32(streamSize) && part.take(streamSize, entry.stream) && part.left() == 0;
    entry.className = name;
    entry.classNameSize = nameSize;
    entry.streamSize = streamSize;
    const bool outOfOrder = !entries.empty() && entry.handle <= entries.back().handle;
    entries.push_back(entry);
    if (!framed || entry.handle == 0 || entry.handle >= detail::kHandleCeiling ||
        entry.owner >= detail::kHandleCeiling || entry.flags > kEntityFlag || nameSize == 0)
      return damage(Acad::eInvalidInput,
                    "the drawing file is corrupted (" + where(i) + " is malformed)");
    if (outOfOrder)
      return damage(Acad::eInvalidInput, "the drawing file is corrupted (" + where(i) +
                                             ": handle " + hexHandle(entry.handle) +
                                             " out of order)");
  }
  if (verifyChecksums) {
    const size_t bad = firstMismatch(entries, bodyBytes);
    if (bad != entries.size())
      return checksumMismatch(bad);
  }
  if (in.left() != 0)
    return failWith(Acad::eInvalidInput,
                    "the drawing file is corrupted (data after the last entry)", message);
  // Most entries name the owner the one before named (model space).
  Adesk::UInt64 lastKnownOwner = 0;
  for (const Entry &entry : entries) {
    if (entry.owner != 0 && entry.owner != entry.handle) {
      if (entry.owner == lastKnownOwner)
        continue;
      auto found = std::lower_bound(entries.begin(), entries.end(), entry.owner,
                                    [](const Entry &e, Adesk::UInt64 h) { return e.handle < h; });
      if (found != entries.end() && found->handle == entry.owner) {
        lastKnownOwner = entry.owner;
        continue;
      }
    }
    if (entry.owner != 0)
      return failWith(Acad::eInvalidInput,
                      "the drawing file is corrupted (object " + hexHandle(entry.handle) +
                          " has an unknown owner)",
                      message);
  }

  // Every slot exists before any object reads its references.
  std::vector<ObjectStub *> stubs;
  stubs.reserve(entries.size());
  for (const Entry &entry : entries)
    stubs.push_back(DatabaseAccess::stubOf(db, AcDbHandle(entry.handle), true));

  ReadInfo counts;
  ClassLookup classes;
  // Which object each note in counts.notes is about, while the records are
  // read: a deferred part that fails later puts its note in its place.
  std::vector<std::size_t> noteObjects;
  auto noteAbout = [&](std::size_t object, std::string note) {
    counts.notes.push_back(std::move(note));
    noteObjects.push_back(object);
  };
  auto couldNotRead = [](const Entry &entry, const AcRxClass *readAs, Acad::ErrorStatus es) {
    return "object " + hexHandle(entry.handle) + " (" + utf8FromWide(readAs->name()) +
           ") could not be read (status " + std::to_string(static_cast<int>(es)) +
           "): kept as it was saved";
  };
  // An object that could not be read gives way to its record, kept as saved.
  auto keepAsSaved = [&](std::size_t i, AcDbObject *object, AcDbObjectId owner) {
    const Entry &entry = entries[i];
    ObjectStub *stub = stubs[i];
    if (object != nullptr) {
      ObjectAccess::attach(object, nullptr);
      stub->object = nullptr;
      delete object;
    }
    std::string stream(entry.stream, entry.streamSize);
    AcDbObject *kept;
    if (entry.flags == kEntityFlag) {
      auto *proxy = new AcDbProxyEntity;
      proxy->setOriginalBytes(std::string(entry.className, entry.classNameSize), std::move(stream));
      kept = proxy;
    } else {
      auto *proxy = new AcDbProxyObject;
      proxy->setOriginalBytes(std::string(entry.className, entry.classNameSize), std::move(stream));
      kept = proxy;
    }
    ObjectAccess::attach(kept, stub);
    ObjectAccess::setOwner(kept, owner);
    ++counts.proxies;
  };
  DeferredRecordReads deferred;
  // One filer reads every record where it lies among the file's bytes.
  MemoryFiler filer(AcDb::kFileFiler, db, MemoryFiler::IdEncoding::Handle);
  filer.setDeferredReads(&deferred);
  // Most objects share their owner with the one before (model space).
  Adesk::UInt64 lastOwnerHandle = 0;
  AcDbObjectId lastOwner;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry &entry = entries[i];
    ObjectStub *stub = stubs[i];
    AcDbObjectId owner;
    if (entry.owner != 0) {
      if (entry.owner != lastOwnerHandle) {
        lastOwnerHandle = entry.owner;
        lastOwner = AcDbObjectId(DatabaseAccess::stubOf(db, AcDbHandle(entry.owner), false));
      }
      owner = lastOwner;
    }
    bool isEntity = entry.flags == kEntityFlag;
    AcDbObject *object = createObject(classes.find(entry.className, entry.classNameSize), isEntity);
    const AcRxClass *readAs = object != nullptr ? object->isA() : nullptr;
    if (object != nullptr) {
      ObjectAccess::attach(object, stub);
      ObjectAccess::setOwner(object, owner);
      filer.readFrom(entry.stream, entry.streamSize);
      Acad::ErrorStatus es;
      {
        ObjectAccess::Filing writing(object, true);
        deferred.setReading(object, i);
        es = object->dwgInFields(&filer);
        deferred.setReading(nullptr, 0);
      }
      if (es == Acad::eOk)
        es = filer.filerStatus();
      if (es == Acad::eOk && !filer.unresolvedHandles().empty())
        noteAbout(i, "repaired: " + hexHandle(entry.handle) + " (" + utf8FromWide(readAs->name()) +
                         ") named " + handleList(filer.unresolvedHandles()) +
                         ", which the drawing does not hold: read as no object");
      if (es == Acad::eMakeMeProxy && !filer.proxyReason().empty()) {
        noteAbout(i, "object " + hexHandle(entry.handle) + " (" + utf8FromWide(readAs->name()) +
                         ") " + filer.proxyReason() + ": kept unchanged");
      } else if (es != Acad::eOk) {
        noteAbout(i, couldNotRead(entry, readAs, es));
      }
      if (es != Acad::eOk) {
        deferred.forget(i);
        keepAsSaved(i, object, owner);
      }
      deferred.advance();
    } else {
      keepAsSaved(i, nullptr, owner);
    }
    ++counts.objects;
  }
  // The parts the readers left: an object whose part fails is told in its
  // record's place among the notes, as if its record had failed.
  std::vector<std::size_t> failed;
  deferred.finish([&](std::size_t i) { failed.push_back(i); });
  if (!failed.empty()) {
    std::sort(failed.begin(), failed.end());
    failed.erase(std::unique(failed.begin(), failed.end()), failed.end());
    std::vector<std::string> notes;
    notes.reserve(counts.notes.size() + failed.size());
    std::size_t next = 0;
    for (std::size_t n = 0; n <= counts.notes.size(); ++n) {
      const std::size_t about = n < counts.notes.size() ? noteObjects[n] : entries.size();
      bool replaced = false;
      while (next < failed.size() && failed[next] <= about) {
        const std::size_t i = failed[next++];
        AcDbObject *object = stubs[i]->object;
        notes.push_back(couldNotRead(entries[i], object->isA(), Acad::eMakeMeProxy));
        keepAsSaved(i, object, object->ownerId());
        replaced = replaced || i == about;
      }
      if (n < counts.notes.size() && !replaced)
        notes.push_back(std::move(counts.notes[n]));
    }
    counts.notes = std::move(notes);
  }

  MemoryFiler header(AcDb::kFileFiler, db, MemoryFiler::IdEncoding::Handle);
  header.setBytes(std::string(headerBytes, headerSize));
  if (DatabaseAccess::readHeader(db, &header) != Acad::eOk) {
    DatabaseAccess::clear(db);
    return failWith(Acad::eInvalidInput,
                    "the drawing file is corrupted (its tables or drawing variables are damaged)",
                    message);
  }
  detail::OwnershipRepair repair = detail::repairOwnership(db);
  for (std::string &note : repair.notes)
    counts.notes.push_back("repaired: " + note);
  for (const AcDbObjectId &id : repair.unreachable)
    counts.notes.push_back("object " + detail::describeObject(id.stub()->object) +
                           " cannot be reached from the drawing's tables: the drawing cannot be "
                           "saved while it stays so");
  if (info != nullptr)
    *info = counts;
  if (message != nullptr)
    message->clear();
  return Acad::eOk;
}

// ---- files

Acad::ErrorStatus DrawingFile::save(AcDbDatabase *db, const std::string &path,
                                    std::string *message) {
  // A device or a FIFO in the drawing's place would be replaced by a file.
  struct stat target;
  if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
    return failWith(Acad::eNotApplicable, "cannot write " + path + ": not a regular file", message);
  std::string bytes;
  Acad::ErrorStatus es = write(db, bytes, message);
  if (es != Acad::eOk)
    return es;
  std::string temp = path + ".tmp.XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0)
    return failWith(Acad::eNotApplicable, "cannot write " + path + ": " + std::strerror(errno),
                    message);
  // The temporary file is private; the drawing gets the mode the target
  // has, or the one a newly created file would get.
  struct stat existing;
  mode_t mode;
  if (::stat(path.c_str(), &existing) == 0) {
    mode = existing.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0;
  const char *p = bytes.data();
  size_t left = bytes.size();
  while (ok && left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  int error = errno;
  ok = ok && ::fsync(fd) == 0;
  if (!ok)
    error = errno;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(name.data(), path.c_str()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(name.data());
    return failWith(Acad::eNotApplicable, "cannot write " + path + ": " + std::strerror(error),
                    message);
  }
  return Acad::eOk;
}

Acad::ErrorStatus DrawingFile::load(const std::string &path, AcDbDatabase *db, std::string *message,
                                    ReadInfo *info) {
  if (info != nullptr)
    *info = ReadInfo();
  FileBytes bytes;
  Acad::ErrorStatus es = readFile(path, bytes, false, message);
  if (es != Acad::eOk)
    return es;
  return read(bytes.data.get(), bytes.size, db, message, info);
}

Acad::ErrorStatus DrawingFile::check(const std::string &path, std::string *message) {
  FileBytes head;
  Acad::ErrorStatus es = readFile(path, head, true, message);
  if (es != Acad::eOk)
    return es;
  Reader in(head.data.get(), head.size);
  Adesk::UInt32 version = 0;
  const char *magic = nullptr;
  in.take(sizeof kMagic, magic);
  if (!in.u32(version))
    return failWith(Acad::eEndOfFile, "the drawing file is truncated (in its header)", message);
  if (version != kFormatVersion)
    return failWith(Acad::eInvalidInput,
                    "unsupported drawing format version " + std::to_string(version), message);
  if (message != nullptr)
    message->clear();
  return Acad::eOk;
}

Acad::ErrorStatus DrawingFile::open(const std::string &path, std::unique_ptr<AcDbDatabase> &db,
                                    std::string *message, ReadInfo *info) {
  db.reset();
  auto made = std::make_unique<AcDbDatabase>(false, true);
  Acad::ErrorStatus es = load(path, made.get(), message, info);
  if (es == Acad::eOk)
    db = std::move(made);
  return es;
}

} // namespace velmora
