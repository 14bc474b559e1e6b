// Runs a piece of work that may crash, hang or ask for unbounded memory (a
// library reader fed outside bytes) in a child process with limits, and
// brings back only the bytes the work produced:
//
//   velmora::os::IsolationLimits limits;
//   limits.cpuSeconds = 2;
//   std::string result;
//   if (velmora::os::runIsolated(limits, [&](std::string &out) { ...; return true; },
//                                result) == velmora::os::IsolatedOutcome::kDone) ...
//
// The child is a fork of the caller: it sees the caller's memory as it was,
// and nothing it changes comes back. Its output streams go to /dev/null, its
// fatal signals kill it (no handler of the caller runs there), it writes no
// core file, and it never returns into the caller's code. Its CPU time is
// limited, the caller waits no longer than the wall time, and so is the
// memory the child may add to what it held at the fork (its heap and private
// mappings always; its whole address space too, except under
// AddressSanitizer, whose reserved shadow rules that limit out).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace velmora::os {

struct IsolationLimits {
  double cpuSeconds = 5.0;
  double wallSeconds = 10.0;
  std::size_t addedMemoryBytes = std::size_t(1) << 30;
  std::size_t outputBytes = std::size_t(64) << 20;
};

enum class IsolatedOutcome {
  kDone,     // the work answered true; result holds its output
  kRefused,  // the work answered false or threw
  kCrashed,  // the child died of a signal or exited abnormally
  kTimedOut, // past the CPU or wall time
  kTooLarge, // the output passed its limit
  kNoChild   // no child could be started
};

// On any outcome but kDone the result is empty.
IsolatedOutcome runIsolated(const IsolationLimits &limits,
                            const std::function<bool(std::string &out)> &work, std::string &result);

const char *isolatedOutcomeText(IsolatedOutcome outcome);

} // namespace velmora::os
