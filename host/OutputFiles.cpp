#include "OutputFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::host {

bool sameFile(const std::string &a, const std::string &b) {
  struct stat first {
  }, second{};
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0)
    return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool checkOutputs(const char *command, const std::vector<std::string> &inputs,
                  const std::vector<std::string> &outputs) {
  for (size_t i = 0; i < outputs.size(); ++i) {
    for (const std::string &input : inputs) {
      if (outputs[i] == input || sameFile(outputs[i], input)) {
        std::fprintf(stderr, "velmora-host %s: '%s' is the input '%s': give another output\n",
                     command, outputs[i].c_str(), input.c_str());
        return false;
      }
    }
    for (size_t j = 0; j < i; ++j) {
      if (outputs[i] == outputs[j] || sameFile(outputs[i], outputs[j])) {
        std::fprintf(stderr, "velmora-host %s: '%s' is given for two outputs\n", command,
                     outputs[i].c_str());
        return false;
      }
    }
  }
  return true;
}

bool writeReplacing(const std::string &path,
                    const std::function<bool(const std::string &)> &write) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temporary = folder + "." + name + ".partXXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0)
    return false;
  // As a file made in place would be: mkstemp makes it private.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  if (!write(temporary) || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

} // namespace velmora::host
