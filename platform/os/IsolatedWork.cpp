#include "platform/os/IsolatedWork.h"

#include "platform/os/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::os {
namespace {

// How the child tells its ends apart from a crash.
constexpr int kExitDone = 0;
constexpr int kExitRefused = 3;
constexpr int kExitTooLarge = 4;
constexpr int kExitBroken = 5;
constexpr std::size_t kLengthBytes = 8;

[[noreturn]] void runChild(const IsolationLimits &limits,
                           const std::function<bool(std::string &)> &work, int out) {
  child::becomeQuietChild();
  rlim_t cpu = child::wholeSeconds(limits.cpuSeconds);
  rlimit cpuLimit = {cpu, cpu + 1};
  ::setrlimit(RLIMIT_CPU, &cpuLimit);
  ::alarm(static_cast<unsigned>(child::wholeSeconds(limits.wallSeconds) + 1));
  child::limitAddedMemory(limits.addedMemoryBytes);

  std::string result;
  bool done = false;
  try {
    done = work(result);
  } catch (...) {
    done = false;
  }
  if (!done)
    ::_exit(kExitRefused);
  if (result.size() > limits.outputBytes)
    ::_exit(kExitTooLarge);
  char length[kLengthBytes];
  std::uint64_t size = result.size();
  for (std::size_t i = 0; i < kLengthBytes; ++i)
    length[i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  if (!child::writeAll(out, length, kLengthBytes) ||
      !child::writeAll(out, result.data(), result.size()))
    ::_exit(kExitBroken);
  ::_exit(kExitDone);
}

// Reads the child's framed output until it closes its end, the output
// passes its limit or the deadline comes.
IsolatedOutcome collect(int in, const IsolationLimits &limits, std::string &bytes) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(limits.wallSeconds));
  const std::size_t most = kLengthBytes + limits.outputBytes;
  char buffer[65536];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
      return IsolatedOutcome::kTimedOut;
    pollfd wait = {in, POLLIN, 0};
    int ready = ::poll(&wait, 1, static_cast<int>(left.count() > 60000 ? 60000 : left.count()));
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready < 0)
      return IsolatedOutcome::kCrashed;
    if (ready == 0)
      continue;
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
      continue;
    if (n <= 0)
      return IsolatedOutcome::kDone; // the child's end is closed
    if (bytes.size() + static_cast<std::size_t>(n) > most)
      return IsolatedOutcome::kTooLarge;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

IsolatedOutcome outcomeOf(int status, IsolatedOutcome read) {
  if (read == IsolatedOutcome::kTimedOut || read == IsolatedOutcome::kTooLarge)
    return read;
  if (WIFSIGNALED(status)) {
    int signal = WTERMSIG(status);
    return signal == SIGXCPU || signal == SIGALRM ? IsolatedOutcome::kTimedOut
                                                  : IsolatedOutcome::kCrashed;
  }
  if (!WIFEXITED(status))
    return IsolatedOutcome::kCrashed;
  switch (WEXITSTATUS(status)) {
  case kExitDone:
    return read;
  case kExitRefused:
    return IsolatedOutcome::kRefused;
  case kExitTooLarge:
    return IsolatedOutcome::kTooLarge;
  default:
    return IsolatedOutcome::kCrashed;
  }
}

} // namespace

IsolatedOutcome runIsolated(const IsolationLimits &limits,
                            const std::function<bool(std::string &out)> &work,
                            std::string &result) {
  result.clear();
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    return IsolatedOutcome::kNoChild;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return IsolatedOutcome::kNoChild;
  }
  if (child == 0) {
    ::close(ends[0]);
    runChild(limits, work, ends[1]);
  }
  ::close(ends[1]);
  std::string bytes;
  IsolatedOutcome read = collect(ends[0], limits, bytes);
  ::close(ends[0]);
  if (read != IsolatedOutcome::kDone)
    ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  IsolatedOutcome outcome = outcomeOf(status, read);
  if (outcome != IsolatedOutcome::kDone)
    return outcome;
  if (bytes.size() < kLengthBytes)
    return IsolatedOutcome::kCrashed;
  std::uint64_t size = 0;
  for (std::size_t i = 0; i < kLengthBytes; ++i)
    size |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  if (size != bytes.size() - kLengthBytes)
    return IsolatedOutcome::kCrashed;
  bytes.erase(0, kLengthBytes);
  result.swap(bytes);
  return IsolatedOutcome::kDone;
}

const char *isolatedOutcomeText(IsolatedOutcome outcome) {
  switch (outcome) {
  case IsolatedOutcome::kDone:
    return "done";
  case IsolatedOutcome::kRefused:
    return "refused";
  case IsolatedOutcome::kCrashed:
    return "crashed";
  case IsolatedOutcome::kTimedOut:
    return "ran out of time";
  case IsolatedOutcome::kTooLarge:
    return "gave too much output";
  case IsolatedOutcome::kNoChild:
    return "could not be started";
  }
  return "unknown";
}

} // namespace velmora::os
