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
#include <sys/uio.h>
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

// Writes all the parts, in as few calls as the socket takes them.
bool writeParts(int socket, iovec *parts, int count) {
  while (count > 0) {
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = static_cast<std::size_t>(count);
    // A peer that died must not take the writer with it by SIGPIPE.
    ssize_t n = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    auto written = static_cast<std::size_t>(n);
    while (count > 0 && written >= parts->iov_len) {
      written -= parts->iov_len;
      ++parts;
      --count;
    }
    if (count > 0) {
      parts->iov_base = static_cast<char *>(parts->iov_base) + written;
      parts->iov_len -= written;
    }
  }
  return true;
}

// An answer of [reply][length][output], in one write, so that the caller is
// woken once for it.
bool answer(int socket, bool done, const std::string &output, std::uint64_t outputLimit) {
  char reply[9];
  reply[0] = static_cast<char>(!done                         ? kReplyRefused
                               : output.size() > outputLimit ? kReplyTooLarge
                                                             : kReplyDone);
  const bool withOutput = reply[0] == static_cast<char>(kReplyDone);
  putU64(reply + 1, withOutput ? output.size() : 0);
  iovec parts[2] = {{reply, sizeof reply},
                    {const_cast<char *>(output.data()), withOutput ? output.size() : 0}};
  return writeParts(socket, parts, withOutput ? 2 : 1);
}

// The child: requests of [length][CPU milliseconds][output limit][follow-up
// wanted][input], each answered by the work's answer and, after a done one
// with the follow-up wanted, the follow-up's, until the caller hangs up.
[[noreturn]] void serve(const IsolatedWorker::Work &work, const IsolatedWorker::FollowUp &followUp,
                        int socket, std::size_t addedMemory) {
  child::becomeQuietChild();
  child::limitAddedMemory(addedMemory);
  std::string input, output;
  for (;;) {
    char head[32];
    if (!child::readAll(socket, head, sizeof head))
      ::_exit(0);
    input.resize(static_cast<std::size_t>(getU64(head)));
    if (!child::readAll(socket, input.data(), input.size()))
      ::_exit(0);
    const double cpuSeconds = static_cast<double>(getU64(head + 8)) / 1000.0;
    const std::uint64_t outputLimit = getU64(head + 16);
    const bool followUpWanted = getU64(head + 24) != 0;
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
    if (!answer(socket, done, output, outputLimit))
      ::_exit(0);
    if (!done || output.size() > outputLimit || !followUpWanted)
      continue;
    output.clear();
    try {
      done = followUp(output);
    } catch (...) {
      done = false;
    }
    if (!answer(socket, done, output, outputLimit))
      ::_exit(0);
  }
}

enum class Receive { kDone, kClosed, kTimedOut };

// Exactly size bytes before the deadline; what has come already is taken
// without waiting.
Receive receive(int socket, char *data, std::size_t size,
                std::chrono::steady_clock::time_point deadline) {
  while (size > 0) {
    ssize_t n = ::recv(socket, data, size, MSG_DONTWAIT);
    if (n > 0) {
      data += n;
      size -= static_cast<std::size_t>(n);
      continue;
    }
    if (n == 0)
      return Receive::kClosed;
    if (errno == EINTR)
      continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK)
      return Receive::kClosed;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return Receive::kTimedOut;
    pollfd wait = {socket, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(left.count() > 60000 ? 60000 : left.count())) < 0 &&
        errno != EINTR)
      return Receive::kClosed;
  }
  return Receive::kDone;
}

} // namespace

IsolatedWorker::IsolatedWorker(Work work, unsigned callsPerChild, FollowUp followUp)
    : mWork(std::move(work)), mFollowUp(std::move(followUp)),
      mCallsPerChild(callsPerChild == 0 ? 1 : callsPerChild) {}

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
    serve(mWork, mFollowUp, ends[1], addedMemoryBytes);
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

IsolatedOutcome IsolatedWorker::call(std::string_view input, const IsolationLimits &limits,
                                     std::string &result) {
  begin(input, limits, false);
  return finish(result);
}

void IsolatedWorker::begin(std::string_view input, const IsolationLimits &limits,
                           bool followUp) {
  // What the last call left unread would pass for this call's answer.
  std::string skipped;
  if (mStage == Stage::kSent)
    finish(skipped);
  if (mStage == Stage::kFollowUpDue)
    finishFollowUp(skipped);
  if (mChild >= 0 && (mCalls >= mCallsPerChild || limits.addedMemoryBytes > mChildMemory))
    stop(true);
  if (mChild < 0 && !start(std::max(limits.addedMemoryBytes, mChildMemory))) {
    mStage = Stage::kNoChild;
    return;
  }
  ++mCalls;
  mDeadline = std::chrono::steady_clock::now() +
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  std::chrono::duration<double>(limits.wallSeconds));
  mOutputLimit = limits.outputBytes;
  mFollowUpWanted = followUp && mFollowUp;
  char head[32];
  putU64(head, input.size());
  putU64(head + 8,
         static_cast<std::uint64_t>(std::ceil(std::max(limits.cpuSeconds, 0.0) * 1000.0)));
  putU64(head + 16, limits.outputBytes);
  putU64(head + 24, mFollowUpWanted ? 1 : 0);
  iovec parts[2] = {{head, sizeof head}, {const_cast<char *>(input.data()), input.size()}};
  // A child that cannot take the input is gone: its answer will say so.
  writeParts(mToChild, parts, 2);
  mStage = Stage::kSent;
}

IsolatedOutcome IsolatedWorker::finish(std::string &result) {
  result.clear();
  const Stage stage = mStage;
  mStage = Stage::kIdle;
  if (stage == Stage::kNoChild)
    return IsolatedOutcome::kNoChild;
  if (stage != Stage::kSent)
    return IsolatedOutcome::kRefused;
  const IsolatedOutcome outcome = receiveAnswer(result);
  if (outcome == IsolatedOutcome::kDone && mFollowUpWanted)
    mStage = Stage::kFollowUpDue;
  return outcome;
}

bool IsolatedWorker::answerReady() const {
  if (mStage != Stage::kSent || mChild < 0 || std::chrono::steady_clock::now() >= mDeadline)
    return true;
  pollfd ready = {mFromChild, POLLIN, 0};
  return ::poll(&ready, 1, 0) != 0;
}

void IsolatedWorker::abandon() {
  if (mStage == Stage::kSent || mStage == Stage::kFollowUpDue)
    stop(true);
  mStage = Stage::kIdle;
}

IsolatedOutcome IsolatedWorker::finishFollowUp(std::string &result) {
  result.clear();
  if (mStage != Stage::kFollowUpDue)
    return IsolatedOutcome::kRefused;
  mStage = Stage::kIdle;
  return receiveAnswer(result);
}

IsolatedOutcome IsolatedWorker::receiveAnswer(std::string &result) {
  Receive received = Receive::kClosed;
  char reply[9];
  if (mChild >= 0)
    received = receive(mFromChild, reply, sizeof reply, mDeadline);
  if (received == Receive::kDone) {
    const std::uint64_t length = getU64(reply + 1);
    switch (static_cast<unsigned char>(reply[0])) {
    case kReplyRefused:
      return IsolatedOutcome::kRefused;
    case kReplyTooLarge:
      return IsolatedOutcome::kTooLarge;
    case kReplyDone:
      if (length > mOutputLimit) {
        stop(true);
        return IsolatedOutcome::kTooLarge;
      }
      result.resize(static_cast<std::size_t>(length));
      received = receive(mFromChild, result.data(), result.size(), mDeadline);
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
