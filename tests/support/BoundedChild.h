// Runs a piece of a test in a child process under a limit of time and of
// memory, so that work that would never end or would take the machine ends
// the child and not the suite. The limits are generous bounds that sound
// work stays far within, not measures of it.
#pragma once

#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_BOUNDED_CHILD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) ||                          \
    __has_feature(thread_sanitizer)
#define VELMORA_BOUNDED_CHILD_SANITIZED 1
#endif
#endif

namespace velmora::test {

struct ChildEnd {
  bool exited = false; // ended by returning (else killed by `signal`)
  int code = -1;       // what the work answered
  int signal = 0;
  std::string said;    // what the work told through `say`

  bool endedWith(int expected) const { return exited && code == expected; }
  std::string describe() const {
    if (exited)
      return "answered " + std::to_string(code) + (said.empty() ? "" : ": " + said);
    return std::string("killed by ") +
           (signal == SIGALRM ? "the time limit" : std::string(strsignal(signal)));
  }
};

// The work's answer (0 to 255) in a child given `seconds` of time and
// `bytes` of address space; `say` passes a text back. Sanitizers reserve
// far more address space than they use and run work several times slower,
// so under them the memory limit is not set and the time limit is longer.
inline ChildEnd runBounded(const std::function<int(std::string &say)> &work, unsigned seconds,
                           size_t bytes) {
  ChildEnd end;
  int channel[2];
  if (pipe(channel) != 0)
    return end;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return end;
  }
  if (child == 0) {
    close(channel[0]);
#ifdef VELMORA_BOUNDED_CHILD_SANITIZED
    (void)bytes;
    alarm(seconds * 10);
#else
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
    alarm(seconds);
#endif
    std::string said;
    const int code = work(said);
    const char *at = said.data();
    for (size_t left = said.size(); left > 0;) {
      const ssize_t sent = write(channel[1], at, left);
      if (sent <= 0)
        break;
      at += sent;
      left -= static_cast<size_t>(sent);
    }
    close(channel[1]);
    _exit(code & 0xFF);
  }
  close(channel[1]);
  char buffer[512];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
    end.said.append(buffer, static_cast<size_t>(got));
  close(channel[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child)
    return end;
  end.exited = WIFEXITED(status);
  end.code = end.exited ? WEXITSTATUS(status) : -1;
  end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return end;
}

} // namespace velmora::test
