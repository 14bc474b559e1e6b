// Runs of memory for the many objects one bulk step makes, such as reading
// a drawing. A hundred thousand objects of a few hundred bytes each, taken
// one by one from the C heap, cost a fault of the memory system every page;
// from a run of huge pages they cost one every two megabytes, and lie next
// to each other in the order they were made. A scope's runs grow from a
// quarter of a megabyte, so that a small drawing costs no huge page.
//
// A scope whose runs have reached their largest size has its next runs
// made and first touched on threads of their own while it fills the current
// one, so that the faults of fresh memory are not paid on the reading
// thread; three, since one touches fresh memory more slowly than reading a
// drawing fills it. A scope told that a step will take much starts there,
// so that the runs are made while the step does what comes before its
// blocks. A run still being made when its scope ends is left to its thread.
//
// Blocks are still freed one by one, in any order and from any thread; the
// memory of a run goes back to the system when its last block is freed
// (until then a freed block is not reused). Address-checking builds take
// every block from the C heap, so that the checker sees each one.
#pragma once

#include <cstddef>
#include <memory>
#include <sys/types.h>
#include <thread>

namespace velmora {

namespace detail {
struct HeapRun;
}

// While one lives on a thread, the host heap (acHeapAlloc) takes that
// thread's blocks from runs; scopes nest.
class HeapArenaScope {
public:
  HeapArenaScope();
  // For a step that will take about `expected` bytes in blocks.
  explicit HeapArenaScope(std::size_t expected);
  ~HeapArenaScope();
  HeapArenaScope(const HeapArenaScope &) = delete;
  HeapArenaScope &operator=(const HeapArenaScope &) = delete;

  // A block of size bytes from the current scope's run, aligned as the C
  // heap aligns, and the run it lies in; null when no scope lives on this
  // thread, when the block is too large for a run or when the system gives
  // no memory.
  static void *take(std::size_t size, detail::HeapRun *&run);
  // Frees a block taken from the run.
  static void give(detail::HeapRun *run);
  // Runs whose memory has not gone back to the system, so that tests can
  // see runs kept past their last block. Runs still being made for scopes
  // that have ended are waited for.
  static std::size_t runsInUse();

private:
  struct Making;
  // A run being made ahead, on a thread the process `owner` started (a
  // child forked meanwhile has no such thread and makes its own runs).
  struct Maker {
    std::thread thread;
    std::shared_ptr<Making> making;
    pid_t owner = 0;
    unsigned started = 0; // the order makers were started in
  };
  static constexpr int kMakers = 3;

  // The run of the maker started first, once it is done; null when none
  // of this process is at work.
  detail::HeapRun *madeAhead();
  // Starts a maker on each thread that has none at work.
  void makeAhead();
  bool makesItsOwn(const Maker &maker) const;

  HeapArenaScope *mOuter;
  detail::HeapRun *mRun = nullptr;
  // Of the run's charge for blocks, what is left (see HeapArena.cpp).
  std::size_t mUnused = 0;
  Maker mMakers[kMakers];
  unsigned mStarted = 0;
};

} // namespace velmora
