#include "platform/os/IsolatedWork.h"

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

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif

namespace velmora::os {
namespace {

// How the child tells its ends apart from a crash.
constexpr int kExitDone = 0;
constexpr int kExitRefused = 3;
constexpr int kExitTooLarge = 4;
constexpr int kExitBroken = 5;
constexpr std::size_t kLengthBytes = 8;

rlim_t wholeSeconds(double seconds) {
  return static_cast<rlim_t>(std::ceil(seconds > 1.0 ? seconds : 1.0));
}

// A figure of /proc/self/status in bytes ("VmSize:", "VmData:"), read
// without stdio (the child runs it); 0 when it cannot be read.
std::size_t statusBytes(const char *field) {
  int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return 0;
  char text[4096];
  ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0)
    return 0;
  text[n] = '\0';
  const char *at = std::strstr(text, field);
  if (at == nullptr)
    return 0;
  at += std::strlen(field);
  while (*at == ' ' || *at == '\t')
    ++at;
  std::size_t kilobytes = 0;
  for (; *at >= '0' && *at <= '9'; ++at)
    kilobytes = kilobytes * 10 + static_cast<std::size_t>(*at - '0');
  return kilobytes * 1024;
}

// The memory the child may add to what it holds at the fork. The data limit
// (heap and private mappings) works under AddressSanitizer too, whose
// reserved shadow rules out a limit on the whole address space.
void limitAddedMemory(std::size_t added) {
  std::size_t data = statusBytes("VmData:");
  if (data != 0) {
    rlimit limit = {static_cast<rlim_t>(data + added), static_cast<rlim_t>(data + added)};
    ::setrlimit(RLIMIT_DATA, &limit);
  }
#ifndef VELMORA_ADDRESS_SANITIZER
  std::size_t space = statusBytes("VmSize:");
  if (space != 0) {
    rlimit limit = {static_cast<rlim_t>(space + added), static_cast<rlim_t>(space + added)};
    ::setrlimit(RLIMIT_AS, &limit);
  }
#endif
}

bool writeAll(int fd, const char *data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

[[noreturn]] void runChild(const IsolationLimits &limits,
                           const std::function<bool(std::string &)> &work, int out) {
  for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS, SIGALRM, SIGXCPU,
                     SIGPIPE, SIGTERM, SIGINT, SIGHUP})
    ::signal(signal, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  int null = ::open("/dev/null", O_RDWR);
  if (null >= 0) {
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
  }
  rlimit core = {0, 0};
  ::setrlimit(RLIMIT_CORE, &core);
  rlim_t cpu = wholeSeconds(limits.cpuSeconds);
  rlimit cpuLimit = {cpu, cpu + 1};
  ::setrlimit(RLIMIT_CPU, &cpuLimit);
  ::alarm(static_cast<unsigned>(wholeSeconds(limits.wallSeconds) + 1));
  limitAddedMemory(limits.addedMemoryBytes);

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
  if (!writeAll(out, length, kLengthBytes) || !writeAll(out, result.data(), result.size()))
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
