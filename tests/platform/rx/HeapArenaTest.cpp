#include "platform/rx/HeapArena.h"
#include "platform/rx/AcHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using velmora::HeapArenaScope;

bool alignedAsTheCHeap(const void *block) {
  return reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t) == 0;
}

struct Block {
  char *at;
  size_t size;
  char fill;
};

// Blocks of mixed sizes, each filled with a byte of its own, then checked.
std::vector<Block> takeFilledBlocks(int count, std::mt19937 &random) {
  std::vector<Block> blocks;
  for (int i = 0; i < count; ++i) {
    const size_t size = random() % 600;
    auto *at = static_cast<char *>(acHeapAlloc(nullptr, size));
    EXPECT_NE(at, nullptr);
    EXPECT_TRUE(alignedAsTheCHeap(at));
    const auto fill = static_cast<char>(random() & 0x7F);
    std::memset(at, fill, size);
    blocks.push_back({at, size, fill});
  }
  return blocks;
}

bool stillFilled(const std::vector<Block> &blocks) {
  for (const Block &block : blocks)
    for (size_t k = 0; k < block.size; ++k)
      if (block.at[k] != block.fill)
        return false;
  return true;
}

TEST(HeapArena, BlocksOfAScopeAreDistinctAndFreedInAnyOrderGiveTheirRunsBack) {
  const size_t runsBefore = HeapArenaScope::runsInUse();
  const velmora::HeapCounts countsBefore = velmora::heapCounts();
  std::mt19937 random(7);
  std::vector<Block> blocks;
  {
    HeapArenaScope scope;
    // Enough for several runs.
    blocks = takeFilledBlocks(40000, random);
  }
  EXPECT_TRUE(stillFilled(blocks)) << "blocks overlap";
  EXPECT_EQ(velmora::heapCounts().liveBlocks() - countsBefore.liveBlocks(), 40000);
  std::shuffle(blocks.begin(), blocks.end(), random);
  for (auto &block : blocks)
    acHeapFree(nullptr, block.at);
  EXPECT_EQ(velmora::heapCounts().liveBlocks(), countsBefore.liveBlocks());
  EXPECT_EQ(HeapArenaScope::runsInUse(), runsBefore);
}

TEST(HeapArena, ARunOutlivesItsScopeWhileABlockLivesAndBlocksMayBeFreedOnAnotherThread) {
  const size_t runsBefore = HeapArenaScope::runsInUse();
  std::mt19937 random(11);
  std::vector<Block> blocks;
  void *empty = nullptr;
  {
    HeapArenaScope outer;
    blocks = takeFilledBlocks(100, random);
    {
      HeapArenaScope inner;
      auto more = takeFilledBlocks(100, random);
      blocks.insert(blocks.end(), more.begin(), more.end());
    }
    // Large blocks come from the C heap, in a scope or not.
    auto *large = static_cast<char *>(acHeapAlloc(nullptr, size_t(8) << 20));
    ASSERT_NE(large, nullptr);
    large[0] = large[(size_t(8) << 20) - 1] = 1;
    acHeapFree(nullptr, large);
    empty = acHeapAlloc(nullptr, 0);
    EXPECT_NE(empty, nullptr) << "a block of 0 bytes, never null";
  }
  EXPECT_TRUE(stillFilled(blocks));
  std::thread other([&blocks] {
    for (size_t i = 1; i < blocks.size(); ++i)
      acHeapFree(nullptr, blocks[i].at);
  });
  other.join();
  acHeapFree(nullptr, blocks[0].at);
  // The block of 0 bytes is the one left: its run stays while it lives.
  EXPECT_TRUE(alignedAsTheCHeap(empty));
  acHeapFree(nullptr, empty);
  EXPECT_EQ(HeapArenaScope::runsInUse(), runsBefore);
}

// A scope filling runs of the largest size has the next one made on a
// thread of its own; a child forked meanwhile has no such thread, and must
// neither wait for it nor lose its blocks.
TEST(HeapArena, AChildForkedWhileTheNextRunIsMadeTakesRunsOfItsOwn) {
  const size_t runsBefore = HeapArenaScope::runsInUse();
  std::mt19937 random(13);
  std::vector<Block> blocks;
  {
    HeapArenaScope scope;
    blocks = takeFilledBlocks(30000, random);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::mt19937 own(17);
      const std::vector<Block> more = takeFilledBlocks(30000, own);
      ::_exit(stillFilled(blocks) && stillFilled(more) ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const std::vector<Block> more = takeFilledBlocks(30000, random);
    blocks.insert(blocks.end(), more.begin(), more.end());
  }
  EXPECT_TRUE(stillFilled(blocks)) << "blocks overlap";
  for (auto &block : blocks)
    acHeapFree(nullptr, block.at);
  EXPECT_EQ(HeapArenaScope::runsInUse(), runsBefore) << "a run made ahead was kept";
}

// A scope told that its step takes much has runs made from its start; one
// that ends before they are made, or after filling several, keeps none.
TEST(HeapArena, AScopeToldItsStepTakesMuchGivesEveryRunBackHoweverLittleItTakes) {
  for (int count : {0, 3, 60000}) {
    SCOPED_TRACE(count);
    const size_t runsBefore = HeapArenaScope::runsInUse();
    std::mt19937 random(19);
    std::vector<Block> blocks;
    {
      HeapArenaScope scope(size_t(64) << 20);
      blocks = takeFilledBlocks(count, random);
    }
    EXPECT_TRUE(stillFilled(blocks)) << "blocks overlap";
    for (auto &block : blocks)
      acHeapFree(nullptr, block.at);
    EXPECT_EQ(HeapArenaScope::runsInUse(), runsBefore);
  }
}

TEST(HeapArena, WithoutAScopeBlocksComeFromTheCHeap) {
  const size_t runsBefore = HeapArenaScope::runsInUse();
  void *block = acHeapAlloc(nullptr, 64);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(alignedAsTheCHeap(block));
  EXPECT_EQ(HeapArenaScope::runsInUse(), runsBefore);
  acHeapFree(nullptr, block);
}

} // namespace
