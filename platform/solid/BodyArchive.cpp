#include "platform/solid/detail/BodyArchive.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/DeferredRecordReads.h"
#include "platform/db/DrawingFile.h"
#include "platform/os/IsolatedWorker.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <deque>
#include <memory>
#include <sstream>
#include <string>

namespace velmora {

class HeldBodies;

// A body's read left for later: its chunk, and once done the shape read
// (null for a shell or sheet) or its failure. While the open goes on, the
// reads it is among do it.
class PendingBodyRead {
public:
  enum class State { kWaiting, kRead, kFailed };
  std::string chunk;
  State state = State::kWaiting;
  TopoDS_Shape shape;
  HeldBodies *owner = nullptr;
  std::size_t index = 0;
};

namespace {

constexpr std::uint8_t kMagic[4] = {'V', 'B', 'R', 'P'};
constexpr std::size_t kHeaderSize = 12;

std::uint32_t crc32(const std::uint8_t *data, std::size_t length) {
  return velmora::crc32(reinterpret_cast<const char *>(data), length);
}

void putUInt32(std::vector<std::uint8_t> &bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t getUInt32(const std::uint8_t *bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
  return value;
}

// The kernel's checker trusts that every edge has a curve and every face a
// surface; a chunk built to lack them must be turned away before it runs.
bool structurallySound(const TopoDS_Shape &shape) {
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
    const TopoDS_Face &face = TopoDS::Face(faces.Current());
    if (BRep_Tool::Surface(face).IsNull())
      return false;
    for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
      const TopoDS_Edge &edge = TopoDS::Edge(edges.Current());
      double first = 0.0, last = 0.0;
      if (BRep_Tool::CurveOnSurface(edge, face, first, last).IsNull())
        return false;
      if (!BRep_Tool::Degenerated(edge) && BRep_Tool::Curve(edge, first, last).IsNull())
        return false;
    }
  }
  for (TopExp_Explorer edges(shape, TopAbs_EDGE); edges.More(); edges.Next()) {
    const TopoDS_Edge &edge = TopoDS::Edge(edges.Current());
    double first = 0.0, last = 0.0;
    if (!BRep_Tool::Degenerated(edge) && BRep_Tool::Curve(edge, first, last).IsNull())
      return false;
  }
  return true;
}

bool readPayload(const char *payload, std::size_t length, TopoDS_Shape &shape, bool check) {
  return kernelCall([&] {
    std::istringstream stream(std::string(payload, length), std::ios::in | std::ios::binary);
    BinTools::Read(shape, stream);
    if (shape.IsNull())
      return false;
    return !check || (structurallySound(shape) && BRepCheck_Analyzer(shape).IsValid());
  });
}

bool writePayload(const TopoDS_Shape &shape, std::string &payload) {
  return kernelCall([&] {
    std::ostringstream stream(std::ios::out | std::ios::binary);
    BinTools::Write(shape, stream, Standard_False, Standard_False, BinTools_FormatVersion_CURRENT);
    if (!stream)
      return false;
    payload = stream.str();
    return true;
  });
}

// Far more than a sound body of the chunk's size needs: reading and checking
// a body of a few megabytes takes well under a second.
os::IsolationLimits limitsFor(std::size_t payloadLength) {
  const double megabytes = static_cast<double>(payloadLength) / (1 << 20);
  os::IsolationLimits limits;
  limits.cpuSeconds = 5.0 + 4.0 * megabytes;
  limits.wallSeconds = 2.0 * limits.cpuSeconds;
  limits.addedMemoryBytes = (std::size_t(1) << 30) + 64 * payloadLength;
  limits.outputBytes = (std::size_t(1) << 20) + 16 * payloadLength;
  return limits;
}

// The body the child read last, kept there for its follow-up.
TopoDS_Shape &childsLastBody() {
  static TopoDS_Shape body;
  return body;
}

// The kernel's reader trusts its input: bodies from outside are read in one
// child with limits, which writes each back as this process's own bytes and
// then, while this process reads those, measures whether it has a solid's
// volume.
os::IsolatedWorker &bodyReader() {
  static os::IsolatedWorker reader(
      [](const std::string &in, std::string &out) {
        TopoDS_Shape sound;
        childsLastBody().Nullify();
        if (!readPayload(in.data(), in.size(), sound, true) || !writePayload(sound, out))
          return false;
        childsLastBody() = sound;
        return true;
      },
      256,
      [](std::string &out) {
        out.assign(1, ShapeMeasure::hasSolidVolume(childsLastBody()) ? '1' : '0');
        childsLastBody().Nullify();
        return true;
      });
  return reader;
}

// The payload a chunk's header frames (its magic and length hold); its
// checksum is not looked at.
bool framedPayload(const std::uint8_t *bytes, std::size_t length, std::string_view &payload) {
  if (bytes == nullptr || length < kHeaderSize || !std::equal(kMagic, kMagic + 4, bytes) ||
      getUInt32(bytes + 4) != length - kHeaderSize)
    return false;
  payload =
      std::string_view(reinterpret_cast<const char *>(bytes) + kHeaderSize, length - kHeaderSize);
  return true;
}

// Whether the payload matches the checksum its chunk's header holds.
bool checksumHolds(const std::uint8_t *bytes, std::string_view payload) {
  return crc32(reinterpret_cast<const std::uint8_t *>(payload.data()), payload.size()) ==
         getUInt32(bytes + 8);
}

// The payload of a chunk whose header and checksum hold; false otherwise.
bool checkedPayload(const std::string &chunk, std::string_view &payload) {
  const auto *bytes = reinterpret_cast<const std::uint8_t *>(chunk.data());
  return framedPayload(bytes, chunk.size(), payload) && checksumHolds(bytes, payload);
}

// Reads of a drawing's bodies go to a few children at once, each of which
// answers with the body written as this process's own bytes and, in the
// last byte, whether it has a solid's volume.
constexpr int kDeferredReaders = 2;

os::IsolatedWorker &deferredReader(int index) {
  static std::unique_ptr<os::IsolatedWorker> readers[kDeferredReaders];
  if (!readers[index])
    readers[index] =
        std::make_unique<os::IsolatedWorker>([](const std::string &in, std::string &out) {
          TopoDS_Shape sound;
          if (!readPayload(in.data(), in.size(), sound, true) || !writePayload(sound, out))
            return false;
          out.push_back(ShapeMeasure::hasSolidVolume(sound) ? '1' : '0');
          return true;
        });
  return *readers[index];
}

// The bodies from outside that one open left to read. While this process
// takes in one body, the children read the next ones.
class DeferredBodies : public DeferredRecordReads::Kind {
public:
  void add(std::size_t tag, std::string chunk, BodyArchive::TakeRead take) {
    mBodies.push_back({tag, std::move(chunk), std::move(take), false});
  }

  void forget(std::size_t tag) override {
    for (auto body = mBodies.rbegin(); body != mBodies.rend() && body->tag >= tag; ++body)
      if (body->tag == tag)
        body->forgotten = true;
  }

  void finish(const std::function<void(std::size_t tag)> &failed) override {
    struct Flight {
      std::size_t body;
      int reader;
    };
    std::deque<Flight> flights;
    std::size_t next = 0;
    // The next body that needs reading goes to the reader; a damaged chunk
    // never reaches a child.
    auto launch = [&](int reader) {
      while (next < mBodies.size()) {
        const std::size_t index = next++;
        const Body &body = mBodies[index];
        std::string_view payload;
        if (body.forgotten)
          continue;
        if (!checkedPayload(body.chunk, payload)) {
          failed(body.tag);
          continue;
        }
        deferredReader(reader).begin(payload, limitsFor(payload.size()), false);
        flights.push_back({index, reader});
        return;
      }
    };
    for (int reader = 0; reader < kDeferredReaders; ++reader)
      launch(reader);
    while (!flights.empty()) {
      const Flight flight = flights.front();
      flights.pop_front();
      std::string rewritten;
      const bool done =
          deferredReader(flight.reader).finish(rewritten) == os::IsolatedOutcome::kDone;
      launch(flight.reader);
      Body &body = mBodies[flight.body];
      TopoDS_Shape shape;
      if (!done || rewritten.empty() ||
          !readPayload(rewritten.data(), rewritten.size() - 1, shape, false)) {
        failed(body.tag);
        continue;
      }
      body.take(shape, rewritten.back() == '1', std::move(body.chunk));
    }
    mBodies.clear();
  }

private:
  struct Body {
    std::size_t tag;
    std::string chunk;
    BodyArchive::TakeRead take;
    bool forgotten;
  };
  std::vector<Body> mBodies;
};

// Checks of bodies read inside other records that no body holds any more:
// the child reads and checks the body as for taking it in, and answers only
// whether it could.
constexpr int kHeldCheckers = 2;

os::IsolatedWorker &heldChecker(int index) {
  static std::unique_ptr<os::IsolatedWorker> checkers[kHeldCheckers];
  if (!checkers[index])
    checkers[index] =
        std::make_unique<os::IsolatedWorker>([](const std::string &in, std::string &out) {
          TopoDS_Shape sound;
          if (!readPayload(in.data(), in.size(), sound, true))
            return false;
          out.assign(1, '1');
          return true;
        });
  return *checkers[index];
}

// The read of a pending body done now, in this call.
void readPendingNow(PendingBodyRead &pending) {
  TopoDS_Shape shape;
  bool solidVolume = false;
  if (BodyArchive::read(reinterpret_cast<const std::uint8_t *>(pending.chunk.data()),
                        pending.chunk.size(), shape, BodyArchive::Source::kForeign,
                        &solidVolume)) {
    pending.shape = solidVolume ? shape : TopoDS_Shape();
    pending.state = PendingBodyRead::State::kRead;
  } else {
    pending.state = PendingBodyRead::State::kFailed;
  }
}

} // namespace

// The bodies read inside other records that one open left to read. A body
// still held when the open ends is read and taken in by its holders; one
// that none holds any more is only checked, as soon as its record is read,
// while the open reads the next records. A body asked for meanwhile is read
// when asked for.
class HeldBodies : public DeferredRecordReads::Kind {
public:
  ~HeldBodies() override { release(); }

  void add(std::size_t tag, std::shared_ptr<PendingBodyRead> pending) {
    pending->owner = this;
    pending->index = mBodies.size();
    mBodies.push_back({tag, std::move(pending)});
  }

  // Asked for before the open ended: a body still held was never begun.
  void readNow(std::size_t index) {
    Body &body = mBodies[index];
    readPendingNow(*body.pending);
    body.done = true;
  }

  void forget(std::size_t tag) override {
    for (auto body = mBodies.rbegin(); body != mBodies.rend() && body->tag >= tag; ++body)
      if (body->tag == tag)
        body->forgotten = true;
  }

  void advance() override {
    for (Slot &slot : mSlots)
      if (slot.body != kNone && !slot.full && slot.worker->answerReady())
        takeAnswer(slot);
    while (mChecked < mBodies.size()) {
      const Body &body = mBodies[mChecked];
      if (!body.done && !body.forgotten && body.slot == kNone && !held(body)) {
        Slot *idle = idleSlot(false);
        if (idle == nullptr)
          return;
        launch(mChecked, *idle);
      }
      ++mChecked;
    }
  }

  void finish(const std::function<void(std::size_t tag)> &failed) override {
    // In the records' order: a held body read through a reader of the
    // drawing's bodies (this process takes in one while the children read
    // the next), another checked; the oldest call is waited for first.
    std::size_t next = 0;
    for (;;) {
      while (next < mBodies.size()) {
        const Body &body = mBodies[next];
        if (body.done || body.forgotten || body.slot != kNone) {
          ++next;
          continue;
        }
        Slot *idle = idleSlot(held(body));
        if (idle == nullptr)
          break;
        launch(next++, *idle);
      }
      Slot *oldest = nullptr;
      for (Slot &slot : mSlots)
        if (slot.body != kNone && (oldest == nullptr || slot.launched < oldest->launched))
          oldest = &slot;
      if (oldest == nullptr)
        break;
      takeAnswer(*oldest);
    }
    for (Body &body : mBodies)
      if (!body.forgotten && body.pending->state == PendingBodyRead::State::kFailed)
        failed(body.tag);
    release();
  }

private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  struct Body {
    std::size_t tag;
    std::shared_ptr<PendingBodyRead> pending;
    bool forgotten = false;
    bool done = false;
    std::size_t slot = kNone;
  };
  struct Slot {
    os::IsolatedWorker *worker;
    bool full; // reads the body for taking in, else checks it
    std::size_t body = kNone;
    std::size_t launched = 0;
  };

  // Held by a body besides this list.
  static bool held(const Body &body) { return body.pending.use_count() > 1; }

  Slot *idleSlot(bool full) {
    if (mSlots.empty()) {
      for (int i = 0; i < kHeldCheckers; ++i)
        mSlots.push_back({&heldChecker(i), false});
      for (int i = 0; i < kDeferredReaders; ++i)
        mSlots.push_back({&deferredReader(i), true});
    }
    for (Slot &slot : mSlots)
      if (slot.full == full && slot.body == kNone)
        return &slot;
    return nullptr;
  }

  void launch(std::size_t index, Slot &slot) {
    Body &body = mBodies[index];
    std::string_view payload;
    // The header and checksum held when the record was read.
    framedPayload(reinterpret_cast<const std::uint8_t *>(body.pending->chunk.data()),
                  body.pending->chunk.size(), payload);
    slot.worker->begin(payload, limitsFor(payload.size()), false);
    slot.body = index;
    slot.launched = ++mLaunches;
    body.slot = static_cast<std::size_t>(&slot - mSlots.data());
  }

  void takeAnswer(Slot &slot) {
    Body &body = mBodies[slot.body];
    slot.body = kNone;
    body.slot = kNone;
    body.done = true;
    std::string answer;
    const bool answered = slot.worker->finish(answer) == os::IsolatedOutcome::kDone &&
                          !answer.empty();
    PendingBodyRead &pending = *body.pending;
    pending.state = answered ? PendingBodyRead::State::kRead : PendingBodyRead::State::kFailed;
    if (!answered || !slot.full || !held(body))
      return;
    TopoDS_Shape shape;
    if (!readPayload(answer.data(), answer.size() - 1, shape, false)) {
      pending.state = PendingBodyRead::State::kFailed;
      return;
    }
    if (answer.back() == '1')
      pending.shape = shape;
  }

  // Bodies asked for after the open read them themselves.
  void release() {
    for (Body &body : mBodies) {
      if (body.forgotten && body.pending->state == PendingBodyRead::State::kWaiting)
        body.pending->state = PendingBodyRead::State::kFailed;
      body.pending->owner = nullptr;
    }
    mBodies.clear();
    mChecked = 0;
  }

  std::vector<Body> mBodies;
  std::vector<Slot> mSlots;
  std::size_t mChecked = 0;
  std::size_t mLaunches = 0;
};

void BodyShape::takePending() const {
  const std::shared_ptr<PendingBodyRead> pending = std::move(mPending);
  mPending.reset();
  const std::vector<gp_Trsf> moves = std::move(mLaterMoves);
  mLaterMoves.clear();
  if (pending->state == PendingBodyRead::State::kWaiting) {
    if (pending->owner != nullptr)
      pending->owner->readNow(pending->index);
    else
      readPendingNow(*pending);
  }
  if (pending->state != PendingBodyRead::State::kRead)
    return;
  mShape = pending->shape;
  mFiledChunk = pending->chunk;
  // The moves made meanwhile, in their order. Every body is held by its
  // solid or region as a modifiable object: asked for through a const
  // path, it is still one.
  for (const gp_Trsf &move : moves)
    moveBody(const_cast<BodyShape &>(*this), move);
}

bool BodyArchive::readHeld(const AcDbDwgFiler *filer, const AcDbObject *reader, std::string &chunk,
                           BodyShape &body) {
  DeferredRecordReads *deferred = filer != nullptr ? filer->deferredReads() : nullptr;
  std::string_view payload;
  if (deferred == nullptr || !deferred->isReadingInside(reader) || chunk.empty() ||
      sourceOf(filer) != Source::kForeign || !checkedPayload(chunk, payload))
    return false;
  auto pending = std::make_shared<PendingBodyRead>();
  pending->chunk = std::move(chunk);
  deferred->kind<HeldBodies>().add(deferred->readingTag(), pending);
  body.setPending(std::move(pending));
  return true;
}

bool BodyArchive::readLater(const AcDbDwgFiler *filer, const AcDbObject *reader, std::string &chunk,
                            TakeRead take) {
  DeferredRecordReads *deferred = filer != nullptr ? filer->deferredReads() : nullptr;
  if (deferred == nullptr || !deferred->isReading(reader) || chunk.empty() ||
      sourceOf(filer) != Source::kForeign)
    return false;
  deferred->kind<DeferredBodies>().add(deferred->readingTag(), std::move(chunk), std::move(take));
  return true;
}

bool BodyArchive::write(const TopoDS_Shape &shape, std::vector<std::uint8_t> &bytes) {
  bytes.clear();
  if (shape.IsNull())
    return true;
  std::string payload;
  if (!writePayload(shape, payload) || payload.size() > 0xFFFFFFF0u)
    return false;
  const auto *data = reinterpret_cast<const std::uint8_t *>(payload.data());
  bytes.insert(bytes.end(), kMagic, kMagic + 4);
  putUInt32(bytes, static_cast<std::uint32_t>(payload.size()));
  putUInt32(bytes, crc32(data, payload.size()));
  bytes.insert(bytes.end(), data, data + payload.size());
  return true;
}

bool BodyArchive::chunkFor(const BodyShape &body, const AcDbDwgFiler *filer, std::string &chunk) {
  if (sourceOf(filer) == Source::kForeign && !body.filedChunk().empty()) {
    chunk = body.filedChunk();
    return true;
  }
  std::vector<std::uint8_t> bytes;
  if (!write(body.shape(), bytes))
    return false;
  chunk.assign(bytes.begin(), bytes.end());
  return true;
}

void BodyArchive::takeRead(BodyShape &body, const TopoDS_Shape &shape, const AcDbDwgFiler *filer,
                           std::string chunk) {
  if (sourceOf(filer) == Source::kForeign)
    body.setRead(shape, std::move(chunk));
  else
    body.setShape(shape);
}

BodyArchive::Source BodyArchive::sourceOf(const AcDbDwgFiler *filer) {
  return filer != nullptr && filer->filerType() == AcDb::kFileFiler ? Source::kForeign
                                                                    : Source::kOwn;
}

bool BodyArchive::read(const std::uint8_t *bytes, std::size_t length, TopoDS_Shape &shape,
                       Source source, bool *hasSolidVolume) {
  if (length == 0) {
    shape.Nullify();
    if (hasSolidVolume != nullptr)
      *hasSolidVolume = false;
    return true;
  }
  std::string_view payload;
  if (!framedPayload(bytes, length, payload))
    return false;
  TopoDS_Shape read;
  bool measured = false;
  if (source == Source::kOwn) {
    if (!checksumHolds(bytes, payload) || !readPayload(payload.data(), payload.size(), read, true))
      return false;
    measured = hasSolidVolume != nullptr && ShapeMeasure::hasSolidVolume(read);
  } else {
    // The checksum is worked out while the child reads; a damaged chunk is
    // not waited for.
    os::IsolatedWorker &reader = bodyReader();
    reader.begin(payload, limitsFor(payload.size()), hasSolidVolume != nullptr);
    if (!checksumHolds(bytes, payload)) {
      reader.abandon();
      return false;
    }
    std::string rewritten;
    if (reader.finish(rewritten) != os::IsolatedOutcome::kDone ||
        !readPayload(rewritten.data(), rewritten.size(), read, false))
      return false;
    if (hasSolidVolume != nullptr) {
      std::string answer;
      if (reader.finishFollowUp(answer) != os::IsolatedOutcome::kDone || answer.size() != 1)
        return false;
      measured = answer[0] == '1';
    }
  }
  shape = read;
  if (hasSolidVolume != nullptr)
    *hasSolidVolume = measured;
  return true;
}

} // namespace velmora
