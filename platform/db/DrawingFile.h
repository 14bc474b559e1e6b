// Drawing files: the platform's own container for a database.
//
//   header   magic "VLMDWG\r\n\x1a\n", UInt32 format version (1),
//            UInt32 length + drawing variables (a typed stream) + UInt32 CRC-32,
//            UInt32 number of entries
//   entry    UInt32 length + body + UInt32 CRC-32 of the body; the body is
//            UInt64 handle, UInt64 owner handle, UInt8 flags (1: entity),
//            UInt32 length + class name (UTF-8), UInt32 length + the object's
//            typed stream (its dwgOutFields under a file filer, ids as handles)
//
// All numbers little-endian; entries in handle order, erased objects (and
// objects whose owner is erased) left out. Saving writes a temporary file
// beside the target and renames it over the target, so a failed save never
// leaves half a drawing; a drawing from which an object could no longer be
// reached through its owners (see Ownership.h) is not saved.
//
// Class names are bytes: one that is not UTF-8, or holds a NUL, names no
// class and is kept and written back as it was read.
//
// Opening creates each object by its class name through the class
// dictionary. An entry whose class is not registered (or is not a database
// object of the kind the entry says), or whose dwgInFields fails (301 or any
// other status), becomes an AcDbProxyObject or AcDbProxyEntity holding the
// raw stream, which a later save writes back byte for byte. Owners and the
// lists of what they own are then made to agree, and each record that could
// not be read and each repair is told in a line of ReadInfo::notes. A file that is
// not a drawing, is truncated or corrupted (a checksum that does not match,
// a length or handle that does not fit) opens nothing: the status is
// eInvalidInput (not a drawing, corrupted, unsupported version), eEndOfFile
// (truncated) or eKeyNotFound (the file cannot be read), with a one-line
// message, and the database is left empty.
//
// Typical use:
//   std::unique_ptr<AcDbDatabase> db;
//   std::string message;
//   if (velmora::DrawingFile::open(path, db, &message) != Acad::eOk) ...
//   for (AcDbObjectId id : velmora::modelSpaceEntityIds(db.get())) ...
//   velmora::DrawingFile::save(db.get(), otherPath, &message);
#pragma once

#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AdeskTypes.h"

#include <memory>
#include <string>
#include <vector>

class AcDbDatabase;

namespace velmora {

class DrawingFile {
public:
  static constexpr Adesk::UInt32 kFormatVersion = 1;

  struct ReadInfo {
    int objects = 0; // entries read
    int proxies = 0; // entries kept as proxies
    // One line for each record its class could not read, and for each
    // repair of owners and their lists (see Ownership.h).
    std::vector<std::string> notes;
  };

  // The drawing as bytes.
  static Acad::ErrorStatus write(AcDbDatabase *db, std::string &bytes, std::string *message = nullptr);
  // Into an empty database (one made with buildDefaultDrawing false).
  // verifyChecksums false lets tests and fuzzers reach the object readers
  // with damaged streams.
  static Acad::ErrorStatus read(const std::string &bytes, AcDbDatabase *db, std::string *message = nullptr,
                                ReadInfo *info = nullptr, bool verifyChecksums = true);
  // The same from the bytes where the caller holds them.
  static Acad::ErrorStatus read(const char *data, size_t size, AcDbDatabase *db,
                                std::string *message = nullptr, ReadInfo *info = nullptr,
                                bool verifyChecksums = true);

  static Acad::ErrorStatus save(AcDbDatabase *db, const std::string &path, std::string *message = nullptr);
  // Only regular files are read (anything else answers eKeyNotFound), and
  // no more of them than the magic when it is not a drawing's.
  static Acad::ErrorStatus load(const std::string &path, AcDbDatabase *db, std::string *message = nullptr,
                                ReadInfo *info = nullptr);
  // Whether the file can be opened as a drawing, from its first bytes only
  // (the statuses and messages of load), so that a command can say what is
  // wrong with it before it starts its work.
  static Acad::ErrorStatus check(const std::string &path, std::string *message = nullptr);
  // A new database read from the file; null on failure.
  static Acad::ErrorStatus open(const std::string &path, std::unique_ptr<AcDbDatabase> &db,
                                std::string *message = nullptr, ReadInfo *info = nullptr);
};

// CRC-32 (the common reflected polynomial 0xEDB88320).
Adesk::UInt32 crc32(const char *data, size_t size);

} // namespace velmora
