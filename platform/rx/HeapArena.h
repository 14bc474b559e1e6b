// Runs of memory for the many objects one bulk step makes, such as reading
// a drawing. A hundred thousand objects of a few hundred bytes each, taken
// one by one from the C heap, cost a fault of the memory system every page;
// from a run of huge pages they cost one every two megabytes, and lie next
// to each other in the order they were made. A scope's runs grow from a
// quarter of a megabyte, so that a small drawing costs no huge page.
//
// A scope whose runs have reached their largest size has its next run made
// and first touched on a thread of its own while it fills the current one,
// so that the faults of fresh memory are not paid on the reading thread.
//
// Blocks are still freed one by one, in any order and from any thread; the
// memory of a run goes back to the system when its last block is freed
// (until then a freed block is not reused). Address-checking builds take
// every block from the C heap, so that the checker sees each one.
#pragma once

#include <cstddef>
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
  // see runs kept past their last block.
  static std::size_t runsInUse();

private:
  // The run made ahead, once its thread is done; null when there is none.
  detail::HeapRun *madeAhead();
  void makeNextAhead();

  HeapArenaScope *mOuter;
  detail::HeapRun *mRun = nullptr;
  // Of the run's charge for blocks, what is left (see HeapArena.cpp).
  std::size_t mUnused = 0;
  // Makes mAhead, the run to fill after mRun; started by the process mOwner
  // (a child forked meanwhile has no such thread and makes its own runs).
  std::thread mMaker;
  detail::HeapRun *mAhead = nullptr;
  pid_t mOwner = 0;
};

} // namespace velmora
