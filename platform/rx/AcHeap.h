// The host heap. Runtime objects are allocated on it, and a module that
// places an object itself (allocate, then construct in place) uses it too.
// Every allocation and release is counted, so tests can see leaks.
#pragma once

#include <cstddef>

// Opaque; a null heap means the host's own heap, the only one there is.
class AcHeap;

// Never null for a size of 0; null when memory runs out.
void *acHeapAlloc(AcHeap *heap, std::size_t size);
// A null block is ignored.
void acHeapFree(AcHeap *heap, void *block);

namespace velmora {

struct HeapCounts {
  long long allocations = 0;
  long long frees = 0;
  long long liveBlocks() const { return allocations - frees; }
};

HeapCounts heapCounts();
void resetHeapCounts();

} // namespace velmora
