/*
 * Checks how many threads an OrderedPool settles on, and that results are collected in the order
 * the work was given. A piece of work is two callables handed to give(): the first does the work,
 * the second collects it. The results are read after finishAll() returns.
 */
#include "platform/gi/OrderedPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

using velmora::OrderedPool;

TEST(OrderedPoolThreads, TheAskedNumberOrTheMachinesWithinTheBound) {
  // May be 0 where the count is unknown; the clamp below then expects one thread.
  const int machine = static_cast<int>(std::thread::hardware_concurrency());
  struct Case {
    int wanted, most, threads;
  };
  const Case cases[] = {
      {3, OrderedPool::kMostThreads, 3},
      {64, OrderedPool::kMostThreads, OrderedPool::kMostThreads},
      {64, 16, 16},
      {0, 16, std::clamp(machine, 1, 16)},
      {0, OrderedPool::kMostThreads, std::clamp(machine, 1, OrderedPool::kMostThreads)},
      {5, 0, 1},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(OrderedPool::threadsFor(c.wanted, c.most), c.threads)
        << "wanted " << c.wanted << ", at most " << c.most;
    EXPECT_EQ(OrderedPool(c.wanted, c.most).threads(), c.threads);
  }
}

TEST(OrderedPoolThreads, ManyThreadsFinishInTheOrderGiven) {
  OrderedPool pool(16, 16);
  std::vector<int> finished;
  // Sized beforehand, so that pieces write separate elements and nothing reallocates under them.
  std::vector<int> made(200, 0);
  for (int i = 0; i < 200; ++i)
    pool.give(
        [&made, i] {
          // Later pieces are quicker, so they would be done first.
          volatile long spin = 0;
          // Piece 0 takes 40,000 turns and piece 199 takes 200; volatile keeps the loop from being
          // optimised away.
          for (long k = 0; k < (200 - i) * 200L; ++k)
            spin = spin + k;
          made[static_cast<size_t>(i)] = i + 1;
        },
        [&finished, &made, i] { finished.push_back(made[static_cast<size_t>(i)] - 1); });
  pool.finishAll();
  ASSERT_EQ(finished.size(), 200u);
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(finished[static_cast<size_t>(i)], i);
}

} // namespace
