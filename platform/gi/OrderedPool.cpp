/*
 * Each piece sits in two queues under one lock: workers take it from mWaiting and run its work
 * unlocked, while the giving thread takes it from mPending and runs its finish. Only the front of
 * mPending is ever finished, which keeps the order however the workers overtake each other. One
 * thread must do all the giving, finishing and abandoning, since give reads mPending's size
 * without the lock.
 */
#include "platform/gi/OrderedPool.h"

#include <algorithm>
#include <utility>

namespace velmora {

int OrderedPool::threadsFor(int wanted, int most) {
  most = std::max(1, most);
  if (wanted > 0)
    return std::min(wanted, most);
  const int machine = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may answer 0 when it cannot tell; the clamp makes that one thread.
  return std::clamp(machine, 1, most);
}

OrderedPool::OrderedPool(int wanted, int most) : mThreads(threadsFor(wanted, most)) {}

OrderedPool::~OrderedPool() {
  {
    std::lock_guard<std::mutex> guard(mLock);
    mStopping = true;
    mWaiting.clear();
  }
  mGiven.notify_all();
  for (std::thread &worker : mWorkers)
    worker.join();
}

void OrderedPool::start() {
  // Started when first needed: a picture that never gives work holds none.
  if (!mWorkers.empty())
    return;
  for (int i = 0; i < mThreads; ++i)
    mWorkers.emplace_back([this] { serve(); });
}

void OrderedPool::serve() {
  std::unique_lock<std::mutex> guard(mLock);
  for (;;) {
    mGiven.wait(guard, [this] { return mStopping || !mWaiting.empty(); });
    if (mStopping)
      return;
    std::shared_ptr<Piece> piece = std::move(mWaiting.front());
    mWaiting.pop_front();
    guard.unlock();
    try {
      piece->work();
    } catch (...) {
      piece->failure = std::current_exception();
    }
    guard.lock();
    // Set under the lock, after any failure is stored, so a waiter neither misses the wake-up nor
    // sees a half-written piece.
    piece->done = true;
    mDone.notify_all();
  }
}

void OrderedPool::give(std::function<void()> work, std::function<void()> finish) {
  if (mThreads <= 1) {
    work();
    finish();
    return;
  }
  start();
  auto piece = std::make_shared<Piece>();
  piece->work = std::move(work);
  piece->finish = std::move(finish);
  {
    std::lock_guard<std::mutex> guard(mLock);
    mPending.push_back(piece);
    mWaiting.push_back(piece);
  }
  mGiven.notify_one();
  // What is done already is finished at once; past the bound, the oldest is
  // waited for.
  while (finishOldest(false)) {
  }
  // With 4 threads, a ninth pending piece waits here until 8 are left.
  while (mPending.size() > 2 * static_cast<size_t>(mThreads))
    finishOldest(true);
}

bool OrderedPool::finishOldest(bool wait) {
  std::shared_ptr<Piece> piece;
  {
    std::unique_lock<std::mutex> guard(mLock);
    if (mPending.empty())
      return false;
    if (wait)
      mDone.wait(guard, [this] { return mPending.front()->done; });
    else if (!mPending.front()->done)
      return false;
    piece = std::move(mPending.front());
    mPending.pop_front();
  }
  // The piece has already left mPending, so a throw skips its finish and the later pieces stay
  // queued.
  if (piece->failure)
    std::rethrow_exception(piece->failure);
  piece->finish();
  return true;
}

void OrderedPool::finishAll() {
  while (finishOldest(true)) {
  }
}

void OrderedPool::abandon() {
  std::unique_lock<std::mutex> guard(mLock);
  // No worker will run these now; unmarked, they would keep the wait below from ending.
  for (const std::shared_ptr<Piece> &piece : mWaiting)
    piece->done = true;
  mWaiting.clear();
  // Every piece given and not waiting any more is being worked on or done.
  mDone.wait(guard, [this] {
    return std::all_of(mPending.begin(), mPending.end(),
                       [](const std::shared_ptr<Piece> &piece) { return piece->done; });
  });
  mPending.clear();
}

} // namespace velmora
