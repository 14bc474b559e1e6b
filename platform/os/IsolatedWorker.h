// One kind of work that may crash, hang or ask for unbounded memory, done
// many times over in one child process with limits, instead of a child a
// call: each call sends its input down a pipe and waits for the output. A
// call that kills the child, runs past its time or passes its limits fails
// alone; the next call starts a fresh child. The child is a fork of the
// caller at its first call (so it sees the caller's memory as it was then,
// and a large caller pays for one fork, not one a call), and is ended after
// a number of calls, so that what its work leaks never adds up for long.
//
//   velmora::os::IsolatedWorker reader([](const std::string &in, std::string &out) {
//     return parse(in, out);
//   });
//   std::string result;
//   if (reader.call(bytes, limits, result) == velmora::os::IsolatedOutcome::kDone) ...
//
// Limits per call: the CPU time (on top of what the child used before), the
// wall time the caller waits, the output's size; the memory the child may
// add to what it held at the fork is the largest any call has asked for.
//
// A call may be made in halves (begin, finish), so that the caller does its
// own part of the work while the child does the call's. A worker may also be
// given a follow-up: work the child does on what the call's work left it,
// after it has sent the output, while the caller takes that output in; its
// answer is fetched with finishFollowUp, within the same call's limits (a
// plain call asks for none).
#pragma once

#include "platform/os/IsolatedWork.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace velmora::os {

class IsolatedWorker {
public:
  using Work = std::function<bool(const std::string &input, std::string &output)>;
  using FollowUp = std::function<bool(std::string &output)>;

  explicit IsolatedWorker(Work work, unsigned callsPerChild = 256, FollowUp followUp = {});
  // Ends the child.
  ~IsolatedWorker();
  IsolatedWorker(const IsolatedWorker &) = delete;
  IsolatedWorker &operator=(const IsolatedWorker &) = delete;

  // On any outcome but kDone the result is empty.
  IsolatedOutcome call(std::string_view input, const IsolationLimits &limits,
                       std::string &result);

  // call in halves: begin sends the input, finish waits for the output.
  // Each begin is to be followed by its finish.
  void begin(std::string_view input, const IsolationLimits &limits, bool followUp = true);
  IsolatedOutcome finish(std::string &result);
  // In place of finish: the call begun is given up, with its child; the next
  // call starts another.
  void abandon();
  // Whether finish would return without waiting: the call begun has its
  // answer (or its child is gone, or its time is up), or none was begun.
  bool answerReady() const;
  // After a call that was done and asked for it, the follow-up's answer;
  // empty on any outcome but kDone. Left unasked, it costs the next call
  // the follow-up's time.
  IsolatedOutcome finishFollowUp(std::string &result);

  // Children started so far (for tests and benches).
  unsigned childrenStarted() const { return mStarted; }

private:
  bool start(std::size_t addedMemoryBytes);
  // Ends the child: it may exit of itself, or is killed; its status tells a
  // failed call why.
  int stop(bool kill);
  // One answer of the child under the current call's limits; a failed one
  // ends the child.
  IsolatedOutcome receiveAnswer(std::string &result);

  // Where the current call stands.
  enum class Stage { kIdle, kNoChild, kSent, kFollowUpDue };

  Work mWork;
  FollowUp mFollowUp;
  unsigned mCallsPerChild;
  Stage mStage = Stage::kIdle;
  std::chrono::steady_clock::time_point mDeadline;
  std::size_t mOutputLimit = 0;
  bool mFollowUpWanted = false;
  pid_t mChild = -1;
  int mToChild = -1;
  int mFromChild = -1;
  unsigned mCalls = 0;
  std::size_t mChildMemory = 0;
  unsigned mStarted = 0;
};

} // namespace velmora::os
