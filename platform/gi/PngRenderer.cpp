/*
 * Searches the PATH folders anew on each render, starts the program found as a child process and
 * blocks until that child ends. The search result doubles as the check that the program is
 * installed, since an empty path ends the call before anything is spawned. Success rests on the
 * child's exit status alone; the PNG itself is not looked at.
 */
#include "platform/gi/PngRenderer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace velmora {
namespace {

bool isExecutableFile(const std::string &path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// A path that starts with '-' would be taken for an option.
std::string asOperand(const std::string &path) {
  return !path.empty() && path[0] == '-' ? "./" + path : path;
}

} // namespace

std::string findPngRenderer() {
  const char *path = std::getenv("PATH");
  if (path == nullptr)
    return std::string();
  std::string dirs(path);
  size_t start = 0;
  // The bound is inclusive because the last entry has no colon after it. With "/a:/b", five
  // characters long, start runs 0, 3, then 6, which ends the loop.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos)
      end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    // An empty entry or a relative one would run whatever lies in the
    // current folder; only absolute folders are searched.
    if (!dir.empty() && dir[0] == '/') {
      std::string candidate = dir + "/rsvg-convert";
      if (isExecutableFile(candidate))
        return candidate;
    }
    start = end + 1;
  }
  return std::string();
}

bool renderSvgToPng(const std::string &svgPath, const std::string &pngPath, std::string &error) {
  std::string program = findPngRenderer();
  if (program.empty()) {
    error = "rsvg-convert is not installed";
    return false;
  }
  std::string output = asOperand(pngPath);
  std::string input = asOperand(svgPath);
  // These pointers borrow from the three strings above, which must stay unchanged until the spawn
  // returns.
  std::vector<char *> argv = {const_cast<char *>(program.c_str()), const_cast<char *>("-o"),
                              const_cast<char *>(output.c_str()), const_cast<char *>(input.c_str()),
                              nullptr};
  pid_t child = 0;
  // posix_spawn hands back the error number itself, so errno is not consulted here.
  int spawned = ::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (spawned != 0) {
    error = std::string("cannot run rsvg-convert: ") + std::strerror(spawned);
    return false;
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      error = std::string("cannot wait for rsvg-convert: ") + std::strerror(errno);
      return false;
    }
  }
  // A child killed by a signal has no exit code, hence the first test.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "rsvg-convert failed on " + svgPath;
    return false;
  }
  return true;
}

} // namespace velmora
