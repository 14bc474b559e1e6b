#include "platform/rx/AcHeap.h"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<long long> gAllocations{0};
std::atomic<long long> gFrees{0};
} // namespace

void *acHeapAlloc(AcHeap *, std::size_t size) {
  void *block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr)
    ++gAllocations;
  return block;
}

void acHeapFree(AcHeap *, void *block) {
  if (block == nullptr)
    return;
  ++gFrees;
  std::free(block);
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
