// Parts of reading a drawing's records that cost less done together, after
// every record is read. Reading a body from outside goes through a child
// process; with every such body known, this process takes in one body while
// the child reads the next, instead of waiting for each in turn.
//
// A reader defers only for the object the open reads at the top level, not
// for objects it builds inside its own record (whose life the open does not
// follow), unless that object lets one in (Inside) whose part keeps its own
// result where the inner object takes it. An object whose deferred part
// fails is kept as it was saved, as if its record had failed.
//
//   if (auto *late = filer->deferredReads(); late != nullptr && late->isReading(this))
//     late->kind<MyWork>().add(late->readingTag(), ...);
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AcDbObject;

namespace velmora {

class DeferredRecordReads {
public:
  // One kind of deferred work, done for all its objects at once.
  class Kind {
  public:
    virtual ~Kind() = default;
    // Does the work, telling the tag of each object whose part failed.
    virtual void finish(const std::function<void(std::size_t tag)> &failed) = 0;
    // The object of the tag is not kept: its part is never done.
    virtual void forget(std::size_t tag) = 0;
    // Between two records: work that can go on meanwhile may start.
    virtual void advance() {}
  };

  // The object whose record is read now, and the tag its failures are told
  // by (tags grow from one record to the next); a null object between
  // records.
  void setReading(const AcDbObject *object, std::size_t tag) {
    mReading = object;
    mTag = tag;
  }
  bool isReading(const AcDbObject *object) const { return object != nullptr && object == mReading; }
  std::size_t readingTag() const { return mTag; }

  // While it lasts, an object read inside the record read now, which that
  // record fails with: its deferred part is told by the record's tag, and
  // its life is its own to follow (the part must hold what it reads until
  // the object asks for it, never write into the object later).
  class Inside {
  public:
    Inside(DeferredRecordReads *reads, const AcDbObject *object)
        : mReads(reads), mOuter(reads != nullptr ? reads->mInside : nullptr) {
      if (mReads != nullptr)
        mReads->mInside = object;
    }
    ~Inside() {
      if (mReads != nullptr)
        mReads->mInside = mOuter;
    }
    Inside(const Inside &) = delete;
    Inside &operator=(const Inside &) = delete;

  private:
    DeferredRecordReads *mReads;
    const AcDbObject *mOuter;
  };
  bool isReadingInside(const AcDbObject *object) const {
    return object != nullptr && mReading != nullptr && object == mInside;
  }

  // The work of kind K (default-constructible), made on its first use.
  template <class K> K &kind() {
    static const char key = 0;
    for (auto &entry : mKinds)
      if (entry.first == &key)
        return static_cast<K &>(*entry.second);
    mKinds.emplace_back(&key, std::make_unique<K>());
    return static_cast<K &>(*mKinds.back().second);
  }

  void forget(std::size_t tag);
  // Between two records (after a failed one is forgotten).
  void advance();
  // Every kind's work, in the order the kinds were first used; each kind
  // is finished once.
  void finish(const std::function<void(std::size_t tag)> &failed);

private:
  const AcDbObject *mReading = nullptr;
  const AcDbObject *mInside = nullptr;
  std::size_t mTag = 0;
  std::vector<std::pair<const void *, std::unique_ptr<Kind>>> mKinds;
};

} // namespace velmora
