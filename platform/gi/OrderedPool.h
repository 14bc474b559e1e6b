// Work done on a few threads whose results are taken in the order the work
// was given: each piece's `work` runs on a thread of the pool, its `finish`
// on the thread that gives the work, in turn. A picture made a drawable at a
// time, or written a block at a time, so comes out as one thread makes it.
//
// At most twice as many pieces as threads are under way: giving one more
// first finishes the oldest, so that what they hold stays bounded. With one
// thread the work is done at once, where it is given.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

class OrderedPool {
public:
  // Threads for `wanted` (0: as many as the machine has), at most `most`;
  // work whose pieces hold little may take a higher bound.
  explicit OrderedPool(int wanted, int most = kMostThreads);
  // Waits for the work under way; pieces not yet started are dropped.
  ~OrderedPool();
  OrderedPool(const OrderedPool &) = delete;
  OrderedPool &operator=(const OrderedPool &) = delete;

  static constexpr int kMostThreads = 8;
  static int threadsFor(int wanted, int most = kMostThreads);
  int threads() const { return mThreads; }

  // Runs `work` on the pool and `finish` here, after every earlier piece's.
  // An exception out of `work` comes out of the call that would finish it.
  void give(std::function<void()> work, std::function<void()> finish);
  // Finishes every piece given.
  void finishAll();
  // Waits for the work under way and drops every piece given, finishing
  // none: for a caller that stops early and whose pieces use what it holds.
  void abandon();

private:
  struct Piece {
    std::function<void()> work, finish;
    bool done = false;
    std::exception_ptr failure;
  };

  void start();
  void serve();
  // Finishes the oldest piece; `wait` says whether to wait for its work.
  bool finishOldest(bool wait);

  int mThreads;
  std::vector<std::thread> mWorkers;
  std::mutex mLock;
  std::condition_variable mGiven, mDone;
  // Given and not yet finished, oldest first; and those not yet started.
  std::deque<std::shared_ptr<Piece>> mPending, mWaiting;
  bool mStopping = false;
};

} // namespace velmora
