/*
 * Serialises a drawing into memory first and hands the finished bytes to OutputFiles, so a failed
 * serialisation leaves the output path untouched. To keep records, both the new bytes and the
 * source file are cut into entries, matched by handle, and the source's body is put in place of
 * the new one. The header, the entry count and the order of entries come from the new save. A
 * source that no longer parses stops the command before it writes.
 */
#include "DrawingOutput.h"

#include "OutputFiles.h"

#include "platform/db/DrawingFile.h"
#include "platform/db/LittleEndian.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace velmora::host {

namespace {

constexpr size_t kMagicSize = 10;

struct Span {
  size_t at;
  size_t size;
};

Adesk::UInt32 u32At(const std::string &bytes, size_t at) {
  return static_cast<Adesk::UInt32>(velmora::detail::loadLittleEndian<4>(bytes.data() + at));
}

// Low byte first, to match u32At: 0x0102 is stored as 02 01 00 00.
void putU32(std::string &out, Adesk::UInt32 value) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Where the entries of a drawing file's bytes begin, and each entry's body;
// false when the bytes are not a sound drawing file.
bool entriesOf(const std::string &bytes, size_t &first, std::vector<Span> &bodies) {
  // The header's length stands at byte 14 and the header starts at 18. With a header of 100 bytes,
  // the count is at 18 + 100 + 4 = 122 and the first entry at 126.
  size_t at = kMagicSize + 4;
  if (bytes.size() < at + 4)
    return false;
  const size_t header = u32At(bytes, at);
  at += 4;
  // The 8 covers the four bytes skipped after the header and the four of the count.
  if (bytes.size() - at < header + 8)
    return false;
  at += header + 4;
  const Adesk::UInt32 count = u32At(bytes, at);
  at += 4;
  first = at;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    if (bytes.size() - at < 4)
      return false;
    const size_t size = u32At(bytes, at);
    at += 4;
    // handleOf reads the first eight bytes of a body, so a shorter one is refused. The four bytes
    // after the body are its checksum.
    if (size < 8 || bytes.size() - at < size + 4 ||
        velmora::crc32(bytes.data() + at, size) != u32At(bytes, at + size))
      return false;
    // The span leaves out the length before the body and the checksum after it.
    bodies.push_back({at, size});
    at += size + 4;
  }
  return true;
}

Adesk::UInt64 handleOf(const std::string &bytes, const Span &body) {
  return velmora::detail::loadLittleEndian<8>(bytes.data() + body.at);
}

// The saved bytes with the bodies of the entries named taken from the
// source; false when either is not a sound drawing file.
bool keepEntries(std::string &saved, const std::string &source,
                 const std::set<Adesk::UInt64> &asRead) {
  size_t savedFirst = 0, sourceFirst = 0;
  std::vector<Span> savedBodies, sourceBodies;
  if (!entriesOf(saved, savedFirst, savedBodies) || !entriesOf(source, sourceFirst, sourceBodies))
    return false;
  std::map<Adesk::UInt64, Span> original;
  // If the source holds a handle twice, emplace keeps the first body.
  for (const Span &body : sourceBodies)
    if (asRead.count(handleOf(source, body)) != 0)
      original.emplace(handleOf(source, body), body);
  std::string out = saved.substr(0, savedFirst);
  out.reserve(saved.size());
  // Walking the new save keeps its entry count true: a handle missing from it is not brought back,
  // and one missing from the source keeps its new body.
  for (const Span &body : savedBodies) {
    auto found = original.find(handleOf(saved, body));
    const std::string &from = found != original.end() ? source : saved;
    const Span &span = found != original.end() ? found->second : body;
    putU32(out, static_cast<Adesk::UInt32>(span.size));
    // The checksum travels with its body, so it needs no recomputing.
    out.append(from, span.at, span.size + 4);
  }
  saved.swap(out);
  return true;
}

bool writeDrawing(const char *command, const std::string &bytes, const std::string &path) {
  std::string why;
  if (writeOutputBytes(path, bytes, why))
    return true;
  tellCannotWrite(command, path, why);
  return false;
}

} // namespace

bool saveDrawing(const char *command, AcDbDatabase *db, const std::string &path) {
  std::string bytes, message;
  if (DrawingFile::write(db, bytes, &message) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host %s: %s\n", command, message.c_str());
    return false;
  }
  return writeDrawing(command, bytes, path);
}

bool saveDrawingKeeping(const char *command, AcDbDatabase *db, const std::string &path,
                        const std::string &source, const std::set<Adesk::UInt64> &asRead) {
  std::string bytes, message;
  if (DrawingFile::write(db, bytes, &message) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host %s: %s\n", command, message.c_str());
    return false;
  }
  if (!asRead.empty()) {
    std::ifstream in(source, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // A file that did not open leaves the stream failed without end of file.
    if (!in.good() && !in.eof()) {
      std::fprintf(stderr, "velmora-host %s: cannot read '%s' again\n", command, source.c_str());
      return false;
    }
    if (!keepEntries(bytes, original, asRead)) {
      std::fprintf(stderr, "velmora-host %s: '%s' changed while it was read\n", command,
                   source.c_str());
      return false;
    }
  }
  return writeDrawing(command, bytes, path);
}

} // namespace velmora::host
