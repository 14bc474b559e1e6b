#include "platform/os/IsolatedWorker.h"

#include "platform/os/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::os {
namespace {

// The reply's first byte.
enum Reply : unsigned char { kReplyDone = 0, kReplyRefused = 1, kReplyTooLarge = 2 };

void putU64(char *at, std::uint64_t value) {
  for (int i = 0; i < 8; ++i)
    at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t getU64(const char *at) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
  return value;
}

double cpuSecondsUsed() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// The child: requests of [length][input][CPU milliseconds][output limit],
// each answered by [reply][length][output], until the caller hangs up.
[[noreturn]] void serve(const IsolatedWorker::Work &work, int socket, std::size_t addedMemory) {
  child::becomeQuietChild();
  child::limitAddedMemory(addedMemory);
  std::string input, output;
  for (;;) {
    char head[8];
    if (!child::readAll(socket, head, sizeof head))
      ::_exit(0);
    const std::uint64_t length = getU64(head);
    input.resize(static_cast<std::size_t>(length));
    char tail[16];
    if (!child::readAll(socket, input.data(), input.size()) ||
        !child::readAll(socket, tail, sizeof tail))
      ::_exit(0);
    const double cpuSeconds = static_cast<double>(getU64(tail)) / 1000.0;
    const std::uint64_t outputLimit = getU64(tail + 8);
    // Each call its own CPU time, on top of what the calls before used.
    const rlim_t cpu = child::wholeSeconds(cpuSecondsUsed() + cpuSeconds);
    rlimit cpuLimit = {cpu, cpu + 1};
    ::setrlimit(RLIMIT_CPU, &cpuLimit);
    output.clear();
    bool done = false;
    try {
      done = work(input, output);
    } catch (...) {
      done = false;
    }
    char reply[9];
    reply[0] = static_cast<char>(!done                         ? kReplyRefused
                                 : output.size() > outputLimit ? kReplyTooLarge
                                                               : kReplyDone);
    const bool withOutput = reply[0] == static_cast<char>(kReplyDone);
    putU64(reply + 1, withOutput ? output.size() : 0);
    if (!child::writeAll(socket, reply, sizeof reply) ||
        (withOutput && !child::writeAll(socket, output.data(), output.size())))
      ::_exit(0);
  }
}

bool sendAll(int socket, const char *data, std::size_t size) {
  while (size > 0) {
    // A child that died must not take the caller with it by SIGPIPE.
    ssize_t n = ::send(socket, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

enum class Receive { kDone, kClosed, kTimedOut };

// Exactly size bytes before the deadline.
Receive receive(int socket, char *data, std::size_t size,
                std::chrono::steady_clock::time_point deadline) {
  while (size > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return Receive::kTimedOut;
    pollfd wait = {socket, POLLIN, 0};
    int ready = ::poll(&wait, 1, static_cast<int>(left.count() > 60000 ? 60000 : left.count()));
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready < 0)
      return Receive::kClosed;
    if (ready == 0)
      continue;
    ssize_t n = ::read(socket, data, size);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
      continue;
    if (n <= 0)
      return Receive::kClosed;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return Receive::kDone;
}

} // namespace

IsolatedWorker::IsolatedWorker(Work work, unsigned callsPerChild)
    : mWork(std::move(work)), mCallsPerChild(callsPerChild == 0 ? 1 : callsPerChild) {}

IsolatedWorker::~IsolatedWorker() { stop(true); }

bool IsolatedWorker::start(std::size_t addedMemoryBytes) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    return false;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return false;
  }
  if (child == 0) {
    ::close(ends[0]);
    serve(mWork, ends[1], addedMemoryBytes);
  }
  ::close(ends[1]);
  mChild = child;
  mToChild = mFromChild = ends[0];
  mCalls = 0;
  mChildMemory = addedMemoryBytes;
  ++mStarted;
  return true;
}

int IsolatedWorker::stop(bool kill) {
  if (mChild < 0)
    return 0;
  if (kill)
    ::kill(mChild, SIGKILL);
  ::close(mToChild);
  int status = 0;
  while (::waitpid(mChild, &status, 0) < 0 && errno == EINTR) {
  }
  mChild = -1;
  mToChild = mFromChild = -1;
  return status;
}

IsolatedOutcome IsolatedWorker::call(const std::string &input, const IsolationLimits &limits,
                                     std::string &result) {
  result.clear();
  if (mChild >= 0 && (mCalls >= mCallsPerChild || limits.addedMemoryBytes > mChildMemory))
    stop(true);
  if (mChild < 0 && !start(std::max(limits.addedMemoryBytes, mChildMemory)))
    return IsolatedOutcome::kNoChild;
  ++mCalls;
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(limits.wallSeconds));
  char head[8], tail[16];
  putU64(head, input.size());
  putU64(tail, static_cast<std::uint64_t>(std::ceil(std::max(limits.cpuSeconds, 0.0) * 1000.0)));
  putU64(tail + 8, limits.outputBytes);
  Receive received = Receive::kClosed;
  char reply[9];
  if (sendAll(mToChild, head, sizeof head) && sendAll(mToChild, input.data(), input.size()) &&
      sendAll(mToChild, tail, sizeof tail))
    received = receive(mFromChild, reply, sizeof reply, deadline);
  if (received == Receive::kDone) {
    const std::uint64_t length = getU64(reply + 1);
    switch (static_cast<unsigned char>(reply[0])) {
    case kReplyRefused:
      return IsolatedOutcome::kRefused;
    case kReplyTooLarge:
      return IsolatedOutcome::kTooLarge;
    case kReplyDone:
      if (length > limits.outputBytes) {
        stop(true);
        return IsolatedOutcome::kTooLarge;
      }
      result.resize(static_cast<std::size_t>(length));
      received = receive(mFromChild, result.data(), result.size(), deadline);
      if (received == Receive::kDone)
        return IsolatedOutcome::kDone;
      result.clear();
      break;
    default:
      received = Receive::kClosed;
    }
  }
  // The child is gone or stuck: why tells the outcome.
  const int status = stop(received == Receive::kTimedOut);
  if (received == Receive::kTimedOut)
    return IsolatedOutcome::kTimedOut;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
    return IsolatedOutcome::kTimedOut;
  return IsolatedOutcome::kCrashed;
}

} // namespace velmora::os
