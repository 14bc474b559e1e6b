#include "platform/os/IsolatedWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using velmora::os::IsolatedOutcome;
using velmora::os::IsolatedWorker;
using velmora::os::IsolationLimits;

IsolationLimits shortLimits() {
  IsolationLimits limits;
  limits.cpuSeconds = 1;
  limits.wallSeconds = 3;
  limits.addedMemoryBytes = std::size_t(256) << 20;
  limits.outputBytes = 1 << 10;
  return limits;
}

// Work that echoes its input reversed, or fails the way the input names.
bool misbehave(const std::string &in, std::string &out) {
  if (in == "crash")
    std::raise(SIGSEGV);
  if (in == "spin")
    for (volatile unsigned long i = 0;; ++i) {
    }
  if (in == "sleep")
    ::sleep(30);
  if (in == "refuse")
    return false;
  if (in == "throw")
    throw std::bad_alloc();
  if (in == "flood") {
    out.assign(1 << 12, 'x');
    return true;
  }
  out.assign(in.rbegin(), in.rend());
  return true;
}

TEST(IsolatedWorker, OneChildServesManyCalls) {
  IsolatedWorker worker(misbehave);
  std::string result;
  for (int i = 0; i < 20; ++i) {
    const std::string input = "body " + std::to_string(i) + std::string("\0end", 4);
    ASSERT_EQ(worker.call(input, shortLimits(), result), IsolatedOutcome::kDone);
    EXPECT_EQ(result, std::string(input.rbegin(), input.rend()));
  }
  EXPECT_EQ(worker.childrenStarted(), 1u);
}

// Inputs and outputs far larger than what the socket holds at once come
// through whole, and the calls after them keep their bounds.
TEST(IsolatedWorker, LargeInputsAndOutputsComeThroughWhole) {
  IsolatedWorker worker(misbehave);
  IsolationLimits limits = shortLimits();
  limits.outputBytes = std::size_t(8) << 20;
  std::string result;
  for (std::size_t size : {std::size_t(3) << 20, std::size_t(1), std::size_t(5) << 20}) {
    std::string input(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
      input[i] = static_cast<char>(i * 7919 % 251);
    ASSERT_EQ(worker.call(input, limits, result), IsolatedOutcome::kDone) << size;
    EXPECT_TRUE(result == std::string(input.rbegin(), input.rend())) << size;
  }
  ASSERT_EQ(worker.call("short", limits, result), IsolatedOutcome::kDone);
  EXPECT_EQ(result, "trohs");
  EXPECT_EQ(worker.childrenStarted(), 1u);
}

// The work keeps what it read for the follow-up, which answers after the
// work's output was taken, or fails the way the input named.
std::string gKept;
bool keep(const std::string &in, std::string &out) {
  gKept = in;
  out = "read " + in;
  return true;
}
bool followKept(std::string &out) {
  if (gKept == "crash later")
    std::raise(SIGSEGV);
  if (gKept == "spin later")
    for (volatile unsigned long i = 0;; ++i) {
    }
  if (gKept == "refuse later")
    return false;
  out = "then " + gKept;
  return true;
}

TEST(IsolatedWorker, AFollowUpAnswersAfterTheOutputAndOnlyWhenAskedFor) {
  IsolatedWorker worker(keep, 256, followKept);
  std::string result, more = "stale";
  worker.begin("a", shortLimits());
  ASSERT_EQ(worker.finish(result), IsolatedOutcome::kDone);
  EXPECT_EQ(result, "read a");
  ASSERT_EQ(worker.finishFollowUp(more), IsolatedOutcome::kDone);
  EXPECT_EQ(more, "then a");
  // Not asked for (a plain call, or begun without it): there is none.
  ASSERT_EQ(worker.call("b", shortLimits(), result), IsolatedOutcome::kDone);
  EXPECT_EQ(worker.finishFollowUp(more), IsolatedOutcome::kRefused);
  EXPECT_TRUE(more.empty());
  worker.begin("c", shortLimits(), false);
  ASSERT_EQ(worker.finish(result), IsolatedOutcome::kDone);
  EXPECT_EQ(worker.finishFollowUp(more), IsolatedOutcome::kRefused);
  // Asked for and left unread, it does not pass for the next call's answer.
  worker.begin("d", shortLimits());
  ASSERT_EQ(worker.finish(result), IsolatedOutcome::kDone);
  worker.begin("e", shortLimits());
  ASSERT_EQ(worker.finish(result), IsolatedOutcome::kDone);
  EXPECT_EQ(result, "read e");
  ASSERT_EQ(worker.finishFollowUp(more), IsolatedOutcome::kDone);
  EXPECT_EQ(more, "then e");
  EXPECT_EQ(worker.childrenStarted(), 1u);
}

// A follow-up that goes wrong fails its call alone, within the call's limits.
TEST(IsolatedWorker, AFailedFollowUpFailsAloneAndTheNextIsServed) {
  struct Case {
    const char *input;
    IsolatedOutcome outcome;
    bool childLost;
  };
  const Case cases[] = {{"crash later", IsolatedOutcome::kCrashed, true},
                        {"spin later", IsolatedOutcome::kTimedOut, true},
                        {"refuse later", IsolatedOutcome::kRefused, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.input);
    IsolatedWorker worker(keep, 256, followKept);
    std::string result, more = "stale";
    worker.begin(c.input, shortLimits());
    ASSERT_EQ(worker.finish(result), IsolatedOutcome::kDone);
    EXPECT_EQ(worker.finishFollowUp(more), c.outcome);
    EXPECT_TRUE(more.empty());
    worker.begin("after", shortLimits());
    ASSERT_EQ(worker.finish(result), IsolatedOutcome::kDone);
    ASSERT_EQ(worker.finishFollowUp(more), IsolatedOutcome::kDone);
    EXPECT_EQ(more, "then after");
    EXPECT_EQ(worker.childrenStarted(), c.childLost ? 2u : 1u);
  }
}

// A call given up is not waited for; the next is served by a new child.
TEST(IsolatedWorker, AnAbandonedCallIsNotWaitedFor) {
  IsolatedWorker worker(misbehave);
  std::string result;
  const auto start = std::chrono::steady_clock::now();
  worker.begin("sleep", shortLimits());
  worker.abandon();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  ASSERT_EQ(worker.call("after", shortLimits(), result), IsolatedOutcome::kDone);
  EXPECT_EQ(result, "retfa");
  EXPECT_EQ(worker.childrenStarted(), 2u);
}

// A call that goes wrong fails alone, with its own outcome; the calls after
// it are served, by a new child where the old one is gone.
TEST(IsolatedWorker, AFailedCallFailsAloneAndTheNextIsServed) {
  struct Case {
    const char *input;
    IsolatedOutcome outcome;
    bool childLost;
  };
  const Case cases[] = {{"crash", IsolatedOutcome::kCrashed, true},
                        {"spin", IsolatedOutcome::kTimedOut, true},
                        {"sleep", IsolatedOutcome::kTimedOut, true},
                        {"refuse", IsolatedOutcome::kRefused, false},
                        {"throw", IsolatedOutcome::kRefused, false},
                        {"flood", IsolatedOutcome::kTooLarge, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.input);
    IsolatedWorker worker(misbehave);
    std::string result = "stale";
    ASSERT_EQ(worker.call("warm", shortLimits(), result), IsolatedOutcome::kDone);
    EXPECT_EQ(worker.call(c.input, shortLimits(), result), c.outcome);
    EXPECT_TRUE(result.empty());
    ASSERT_EQ(worker.call("after", shortLimits(), result), IsolatedOutcome::kDone);
    EXPECT_EQ(result, "retfa");
    EXPECT_EQ(worker.childrenStarted(), c.childLost ? 2u : 1u);
  }
}

// Each call has its own CPU time: many short calls never add up to a limit.
TEST(IsolatedWorker, CpuTimeIsCountedPerCall) {
  IsolatedWorker worker([](const std::string &, std::string &out) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    while (std::chrono::steady_clock::now() < until) {
    }
    out = "ok";
    return true;
  });
  IsolationLimits limits = shortLimits();
  limits.cpuSeconds = 1;
  std::string result;
  for (int i = 0; i < 12; ++i)
    ASSERT_EQ(worker.call("", limits, result), IsolatedOutcome::kDone) << i;
  EXPECT_EQ(worker.childrenStarted(), 1u);
}

TEST(IsolatedWorker, ChildrenAreRenewedAfterTheirCallsAndForMoreMemory) {
  IsolatedWorker worker(misbehave, 3);
  std::string result;
  for (int i = 0; i < 7; ++i)
    ASSERT_EQ(worker.call("x", shortLimits(), result), IsolatedOutcome::kDone);
  EXPECT_EQ(worker.childrenStarted(), 3u);
  IsolationLimits more = shortLimits();
  more.addedMemoryBytes *= 2;
  ASSERT_EQ(worker.call("x", more, result), IsolatedOutcome::kDone);
  EXPECT_EQ(worker.childrenStarted(), 4u);
}

// What the child allocates stays in the child.
TEST(IsolatedWorker, MemoryPastTheLimitEndsTheCallNotTheCaller) {
  IsolatedWorker worker([](const std::string &, std::string &out) {
    std::vector<char> huge(std::size_t(512) << 20, 1);
    out.assign(1, huge[12345]);
    return true;
  });
  std::string result;
  const IsolatedOutcome outcome = worker.call("", shortLimits(), result);
  EXPECT_TRUE(outcome == IsolatedOutcome::kRefused || outcome == IsolatedOutcome::kCrashed)
      << velmora::os::isolatedOutcomeText(outcome);
}

} // namespace
