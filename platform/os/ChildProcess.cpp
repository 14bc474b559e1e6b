#include "platform/os/ChildProcess.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif

namespace velmora::os::child {
namespace {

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

} // namespace

void becomeQuietChild() {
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
}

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

rlim_t wholeSeconds(double seconds) {
  return static_cast<rlim_t>(std::ceil(seconds > 1.0 ? seconds : 1.0));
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

bool readAll(int fd, char *data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::read(fd, data, size);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

} // namespace velmora::os::child
