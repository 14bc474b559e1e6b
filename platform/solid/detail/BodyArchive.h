// The bytes a body is filed as: a small header (magic, payload length,
// checksum) and the kernel's own binary B-rep. The checksum keeps a damaged
// chunk from ever being taken, and from ever reaching this process's reader.
//
// The kernel's reader trusts its input: crafted counts and indices make it
// crash or ask for tens of gigabytes. Bytes from outside (a drawing file)
// are therefore read in a child process with limits on its time and memory
// (platform/os/IsolatedWorker.h), which checks the shape it read and writes
// it again; only that re-written form, the kernel's own output of a sound
// shape, is read here. Bytes this process wrote itself (undo, copies) are
// read in-process.
#pragma once

#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AcDbDwgFiler;
class AcDbObject;

namespace velmora {

class BodyShape;

class BodyArchive {
public:
  enum class Source {
    kOwn,    // written by this process
    kForeign // from outside: read in a child process
  };

  // kForeign under a drawing file's filer, kOwn under the others.
  static Source sourceOf(const AcDbDwgFiler *filer);

  // An empty shape gives an empty chunk.
  static bool write(const TopoDS_Shape &shape, std::vector<std::uint8_t> &bytes);
  // False (shape untouched) for a damaged, truncated or foreign chunk, or a
  // body that is not sound or could not be read within the limits. An
  // empty chunk reads as an empty shape. Given hasSolidVolume, tells
  // whether the shape read has a solid's volume (ShapeMeasure), measured
  // in the child for a chunk from outside.
  static bool read(const std::uint8_t *bytes, std::size_t length, TopoDS_Shape &shape,
                   Source source, bool *hasSolidVolume = nullptr);

  // A chunk from outside read later, with the drawing's other bodies, when
  // the filer's open reads reader's own record (platform/db/
  // DeferredRecordReads.h): take is then given the shape read, whether it
  // has a solid's volume, and the chunk back; a chunk that cannot be read
  // leaves the reader kept as saved. False (chunk untouched) when the chunk
  // is to be read now.
  using TakeRead =
      std::function<void(const TopoDS_Shape &shape, bool hasSolidVolume, std::string chunk)>;
  static bool readLater(const AcDbDwgFiler *filer, const AcDbObject *reader, std::string &chunk,
                        TakeRead take);
  // A chunk from outside read later, with the drawing's other bodies, when
  // reader is read inside the record the filer's open reads now and lets it
  // (DeferredRecordReads::Inside): the body is left pending, and takes in
  // the shape read (none for a shell or sheet) with the chunk when first
  // asked for. A body set otherwise first never takes it, though the chunk
  // is still read, so that one that cannot be read keeps the record as
  // saved all the same. False (chunk untouched) when the chunk is to be
  // read now, as one that fails its header or checksum is.
  static bool readHeld(const AcDbDwgFiler *filer, const AcDbObject *reader, std::string &chunk,
                       BodyShape &body);

  // The chunk a body is filed as under the filer: under a drawing file's
  // filer, the chunk it was read from while it has not changed; otherwise
  // the body written afresh. False when the kernel cannot write it.
  static bool chunkFor(const BodyShape &body, const AcDbDwgFiler *filer, std::string &chunk);
  // Gives the body a shape read under the filer, keeping the chunk it came
  // from when that is a drawing.
  static void takeRead(BodyShape &body, const TopoDS_Shape &shape, const AcDbDwgFiler *filer,
                       std::string chunk);
};

} // namespace velmora
