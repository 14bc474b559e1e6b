#include "platform/rx/AcHeap.h"

#include "platform/rx/HeapArena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
std::atomic<long long> gAllocations{0};
std::atomic<long long> gFrees{0};

// Each block follows the run it was taken from (null for the C heap), in
// as many bytes as keep the block aligned as the C heap aligns it.
constexpr std::size_t kPrefix = alignof(std::max_align_t);
static_assert(kPrefix >= sizeof(velmora::detail::HeapRun *), "room for the run");
} // namespace

void *acHeapAlloc(AcHeap *, std::size_t size) {
  const std::size_t wanted = size == 0 ? 1 : size;
  if (wanted > SIZE_MAX - kPrefix)
    return nullptr;
  velmora::detail::HeapRun *run = nullptr;
  auto *raw = static_cast<char *>(velmora::HeapArenaScope::take(wanted + kPrefix, run));
  if (raw == nullptr) {
    run = nullptr;
    raw = static_cast<char *>(std::malloc(wanted + kPrefix));
    if (raw == nullptr)
      return nullptr;
  }
  std::memcpy(raw, &run, sizeof run);
  ++gAllocations;
  return raw + kPrefix;
}

void acHeapFree(AcHeap *, void *block) {
  if (block == nullptr)
    return;
  ++gFrees;
  char *raw = static_cast<char *>(block) - kPrefix;
  velmora::detail::HeapRun *run = nullptr;
  std::memcpy(&run, raw, sizeof run);
  if (run != nullptr)
    velmora::HeapArenaScope::give(run);
  else
    std::free(raw);
}

namespace velmora {

HeapCounts heapCounts() {
  HeapCounts counts;
  counts.allocations = gAllocations.load();
  counts.frees = gFrees.load();
  return counts;
}

void resetHeapCounts() {
  gAllocations = 0;
  gFrees = 0;
}

} // namespace velmora
