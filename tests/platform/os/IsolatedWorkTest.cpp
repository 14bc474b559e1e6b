/*
 * Runs small pieces of work through runIsolated and checks what the caller gets back: an outcome,
 * and the output only when the work succeeded. The first test shows that bytes return whole while
 * changes to captured variables stay behind in the child. The second feeds a table of failing work
 * through the same limits and checks outcome, emptied result and elapsed time.
 */
#include "platform/os/IsolatedWork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <new>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

using velmora::os::IsolatedOutcome;
using velmora::os::IsolationLimits;
using velmora::os::runIsolated;

// A spinning child can use up its one CPU second before two wall seconds pass, while a paused
// child uses hardly any CPU and runs into the wall limit instead. Memory is 256 MiB beyond what
// the child starts with, output 1 MiB.
IsolationLimits shortLimits() {
  IsolationLimits limits;
  limits.cpuSeconds = 1;
  limits.wallSeconds = 2;
  limits.addedMemoryBytes = std::size_t(256) << 20;
  limits.outputBytes = 1 << 20;
  return limits;
}

TEST(IsolatedWork, BringsBackTheOutputAndNothingElse) {
  int touched = 0;
  std::string result;
  EXPECT_EQ(runIsolated(
                shortLimits(),
                [&](std::string &out) {
                  touched = 1; // the child's own copy
                  // The explicit length of 10 (4 + 1 + 5) carries the nul and what follows it;
                  // without it the text would end at "body".
                  out.assign("body\0bytes", 10);
                  return true;
                },
                result),
            IsolatedOutcome::kDone);
  EXPECT_EQ(result, std::string("body\0bytes", 10));
  EXPECT_EQ(touched, 0);
  // The result still holds the first output here, so work that writes nothing must leave it empty
  // rather than unchanged.
  EXPECT_EQ(runIsolated(
                shortLimits(), [](std::string &) { return true; }, result),
            IsolatedOutcome::kDone);
  EXPECT_TRUE(result.empty());
}

// Every way work can go wrong ends as a status; the caller goes on.
TEST(IsolatedWork, FailuresOfTheWorkAreOutcomesOfTheCaller) {
  struct Case {
    const char *what;
    std::function<bool(std::string &)> work;
    // Holds several outcomes where the way the child ends depends on the machine.
    std::vector<IsolatedOutcome> expected;
  } cases[] = {
      {"answers false",
       [](std::string &out) {
         // Output written before a refusal must not reach the caller.
         out = "partial";
         return false;
       },
       {IsolatedOutcome::kRefused}},
      {"throws",
       [](std::string &) -> bool { throw std::runtime_error("no"); },
       {IsolatedOutcome::kRefused}},
      {"dies of a signal",
       [](std::string &) {
         std::raise(SIGSEGV);
         return true;
       },
       {IsolatedOutcome::kCrashed}},
      {"aborts",
       [](std::string &) {
         std::abort();
         return true;
       },
       {IsolatedOutcome::kCrashed}},
      {"spins",
       [](std::string &) {
         // The volatile counter gives each pass a visible effect, so the compiler can't drop the
         // endless loop.
         for (volatile unsigned long i = 0;; i = i + 1) {
         }
         return true;
       },
       {IsolatedOutcome::kTimedOut}},
      {"waits for ever",
       [](std::string &) {
         for (;;)
           ::pause();
         return true;
       },
       {IsolatedOutcome::kTimedOut}},
      {"writes too much",
       [](std::string &out) {
         // 2 MiB, twice the output limit of 1 MiB.
         out.assign(std::size_t(2) << 20, 'x');
         return true;
       },
       {IsolatedOutcome::kTooLarge}},
      // A bad_alloc where the work catches it, else the allocator stops the
      // child; on a busy machine touching the pages may outlast the wall time
      // first. Any of these leaves the caller's memory as it was.
      {"asks for far too much memory at once",
       [](std::string &out) {
         // 64 GiB in a single request, far over the 256 MiB allowed.
         std::vector<char> huge(std::size_t(64) << 30, 'x');
         out.push_back(huge.back());
         return true;
       },
       {IsolatedOutcome::kRefused, IsolatedOutcome::kCrashed, IsolatedOutcome::kTimedOut}},
      {"fills memory piece by piece",
       [](std::string &out) {
         // Keeps the pieces alive so that they add up: 16 of them already make 256 MiB, and all
         // 256 would make 4 GiB.
         std::vector<std::vector<char>> pieces;
         for (int i = 0; i < 256; ++i)
           pieces.emplace_back(std::size_t(16) << 20, 'x');
         out.push_back(pieces.back().back());
         return true;
       },
       {IsolatedOutcome::kRefused, IsolatedOutcome::kCrashed, IsolatedOutcome::kTimedOut}},
  };
  for (const Case &c : cases) {
    // Filled beforehand so that a failure which forgets to clear the result is noticed.
    std::string result = "stale";
    auto start = std::chrono::steady_clock::now();
    IsolatedOutcome outcome = runIsolated(shortLimits(), c.work, result);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), outcome), c.expected.end())
        << c.what << ": " << velmora::os::isolatedOutcomeText(outcome);
    EXPECT_TRUE(result.empty()) << c.what;
    // The wall limit is 2 seconds; the rest is room for starting and ending the child on a busy
    // machine.
    EXPECT_LT(seconds, 5.0) << c.what;
  }
}

} // namespace
