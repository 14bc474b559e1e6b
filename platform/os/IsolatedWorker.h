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
#pragma once

#include "platform/os/IsolatedWork.h"

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

namespace velmora::os {

class IsolatedWorker {
public:
  using Work = std::function<bool(const std::string &input, std::string &output)>;

  explicit IsolatedWorker(Work work, unsigned callsPerChild = 256);
  // Ends the child.
  ~IsolatedWorker();
  IsolatedWorker(const IsolatedWorker &) = delete;
  IsolatedWorker &operator=(const IsolatedWorker &) = delete;

  // On any outcome but kDone the result is empty.
  IsolatedOutcome call(const std::string &input, const IsolationLimits &limits,
                       std::string &result);

  // Children started so far (for tests and benches).
  unsigned childrenStarted() const { return mStarted; }

private:
  bool start(std::size_t addedMemoryBytes);
  // Ends the child: it may exit of itself, or is killed; its status tells a
  // failed call why.
  int stop(bool kill);

  Work mWork;
  unsigned mCallsPerChild;
  pid_t mChild = -1;
  int mToChild = -1;
  int mFromChild = -1;
  unsigned mCalls = 0;
  std::size_t mChildMemory = 0;
  unsigned mStarted = 0;
};

} // namespace velmora::os
