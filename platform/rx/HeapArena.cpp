#include "platform/rx/HeapArena.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

// Address-checking builds see every block only when it comes from the C heap.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_HEAP_RUNS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_HEAP_RUNS 0
#endif
#endif
#ifndef VELMORA_HEAP_RUNS
#define VELMORA_HEAP_RUNS 1
#endif

namespace velmora {

namespace detail {

// At the start of its mapping. Its holds are its blocks not yet freed and,
// while a scope fills it, the scope's charge: one hold for the scope and
// one for each block the run could still give, so that taking a block
// changes nothing another thread reads.
struct HeapRun {
  std::atomic<std::size_t> holds;
  std::size_t size;
  char *next;
  char *end;
};

} // namespace detail

namespace {

using detail::HeapRun;

constexpr bool kRunsInThisBuild = VELMORA_HEAP_RUNS != 0;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
// A scope's first run is small, so that reading a small drawing costs no
// huge page; each next one is larger, up to two huge pages.
constexpr std::size_t kFirstRun = std::size_t(256) << 10;
constexpr std::size_t kLargestRun = 2 * kHugePage;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
// Larger blocks come from the C heap: a run is for many small ones.
constexpr std::size_t kLargestBlock = std::size_t(64) << 10;

thread_local HeapArenaScope *tCurrent = nullptr;
std::atomic<std::size_t> gRunsInUse{0};
// Makers whose scope ended before their run was made: each frees its run.
std::atomic<std::size_t> gAbandonedMakers{0};

std::size_t aligned(std::size_t size) { return (size + kAlignment - 1) & ~(kAlignment - 1); }
// More than the blocks a run can give.
std::size_t chargeOf(std::size_t runSize) { return runSize / kAlignment; }

// A run of `size` bytes; one of huge pages is aligned to them, so that the
// system can back all of it with them.
HeapRun *newRun(std::size_t size) {
  const bool huge = size >= kHugePage;
  const std::size_t slack = huge ? kHugePage : 0;
  const std::size_t mappedSize = size + slack;
  void *mapped =
      ::mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED)
    return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t begin = huge ? (start + kHugePage - 1) & ~(kHugePage - 1) : start;
  const std::uintptr_t end = begin + size;
  if (begin > start)
    ::munmap(mapped, begin - start);
  if (start + mappedSize > end)
    ::munmap(reinterpret_cast<void *>(end), start + mappedSize - end);
#ifdef MADV_HUGEPAGE
  if (huge)
    ::madvise(reinterpret_cast<void *>(begin), size, MADV_HUGEPAGE);
#endif
  ++gRunsInUse;
  auto *run = new (reinterpret_cast<void *>(begin)) HeapRun;
  run->holds.store(chargeOf(size) + 1, std::memory_order_relaxed);
  run->size = size;
  run->next = reinterpret_cast<char *>(begin) + aligned(sizeof(HeapRun));
  run->end = reinterpret_cast<char *>(end);
  return run;
}

// A run with every page of its blocks written once, so that its faults are
// paid where it is made.
HeapRun *newTouchedRun(std::size_t size) {
  HeapRun *run = newRun(size);
  if (run != nullptr) {
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    for (volatile char *at = run->next; at < run->end; at += page)
      *at = 0;
  }
  return run;
}

void release(HeapRun *run, std::size_t holds) {
  if (run->holds.fetch_sub(holds, std::memory_order_acq_rel) == holds) {
    const std::size_t size = run->size;
    run->~HeapRun();
    ::munmap(run, size);
    --gRunsInUse;
  }
}

} // namespace

// What a maker's thread and its scope share: the thread leaves its run here
// and marks it made, unless the scope has ended and left the run to it.
struct HeapArenaScope::Making {
  enum : int { kMaking, kMade, kAbandoned };
  std::atomic<int> state{kMaking};
  HeapRun *run = nullptr;
};

HeapArenaScope::HeapArenaScope() : mOuter(tCurrent) { tCurrent = this; }

HeapArenaScope::HeapArenaScope(std::size_t expected) : HeapArenaScope() {
  if (kRunsInThisBuild && expected >= kLargestRun)
    makeAhead();
}

HeapArenaScope::~HeapArenaScope() {
  for (Maker &maker : mMakers) {
    if (!maker.thread.joinable())
      continue;
    if (!makesItsOwn(maker)) {
      maker.thread.detach(); // a forked child's copy of a thread it does not have
      continue;
    }
    // A run still being made is not waited for: its thread frees it.
    ++gAbandonedMakers;
    int making = Making::kMaking;
    if (maker.making->state.compare_exchange_strong(making, Making::kAbandoned)) {
      maker.thread.detach();
      continue;
    }
    --gAbandonedMakers;
    maker.thread.join();
    if (maker.making->run != nullptr)
      release(maker.making->run, chargeOf(maker.making->run->size) + 1);
  }
  if (mRun != nullptr)
    release(mRun, mUnused + 1);
  tCurrent = mOuter;
}

void *HeapArenaScope::take(std::size_t size, detail::HeapRun *&run) {
  HeapArenaScope *scope = tCurrent;
  if (!kRunsInThisBuild || scope == nullptr || size > kLargestBlock)
    return nullptr;
  const std::size_t wanted = aligned(size);
  HeapRun *current = scope->mRun;
  if (current == nullptr || static_cast<std::size_t>(current->end - current->next) < wanted) {
    HeapRun *fresh = scope->madeAhead();
    if (fresh == nullptr) {
      const std::size_t next = scope->mStarted > 0     ? kLargestRun
                               : current == nullptr ? kFirstRun
                                                    : std::min(4 * current->size, kLargestRun);
      fresh = newRun(next);
      if (fresh == nullptr)
        return nullptr;
    }
    if (fresh->size == kLargestRun)
      scope->makeAhead();
    if (current != nullptr)
      release(current, scope->mUnused + 1);
    scope->mRun = current = fresh;
    scope->mUnused = chargeOf(fresh->size);
  }
  void *block = current->next;
  current->next += wanted;
  --scope->mUnused;
  run = current;
  return block;
}

bool HeapArenaScope::makesItsOwn(const Maker &maker) const { return maker.owner == ::getpid(); }

HeapRun *HeapArenaScope::madeAhead() {
  Maker *first = nullptr;
  for (Maker &maker : mMakers)
    if (maker.thread.joinable() && makesItsOwn(maker) &&
        (first == nullptr || maker.started < first->started))
      first = &maker;
  if (first == nullptr)
    return nullptr;
  first->thread.join();
  HeapRun *made = first->making->run;
  first->making.reset();
  return made;
}

void HeapArenaScope::makeAhead() {
  const pid_t self = ::getpid();
  for (Maker &maker : mMakers) {
    // A child forked while its parent's thread ran has no such thread: its
    // runs are made as they are needed.
    if (maker.thread.joinable())
      continue;
    try {
      auto making = std::make_shared<Making>();
      maker.thread = std::thread([making] {
        making->run = newTouchedRun(kLargestRun);
        int state = Making::kMaking;
        if (!making->state.compare_exchange_strong(state, Making::kMade)) {
          if (making->run != nullptr)
            release(making->run, chargeOf(making->run->size) + 1);
          --gAbandonedMakers;
        }
      });
      maker.making = std::move(making);
    } catch (const std::exception &) {
      return; // no thread to spare: the next run is made when it is needed
    }
    maker.owner = self;
    maker.started = ++mStarted;
  }
}

void HeapArenaScope::give(detail::HeapRun *run) { release(run, 1); }

std::size_t HeapArenaScope::runsInUse() {
  while (gAbandonedMakers.load() != 0)
    std::this_thread::yield();
  return gRunsInUse.load();
}

} // namespace velmora
