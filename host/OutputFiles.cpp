/*
 * Builds each output in a staging file and delivers it on commit, by renaming it over a regular
 * file or by copying its bytes into a stream. The order is open, write to the staging path,
 * commit; writeOutput runs all three, and the destructor removes a staging file that was not
 * renamed. Standard output is state of the whole process: its first use as an output keeps the
 * real descriptor aside and points descriptor 1 at the error stream, so printed text stays out of
 * the data.
 */
#include "OutputFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::host {

namespace {

// The slash is kept: "a/b.dwg" gives "a/", while "b.dwg" gives an empty string, so a name added to
// it stays relative to the current folder.
std::string folderOf(const std::string &path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string reason(int error) { return std::strerror(error); }

// The path the symbolic links starting at `path` lead to (the path itself
// when it is no link); the file there need not exist.
bool followLinks(const std::string &path, std::string &resolved, std::string &why) {
  std::string at = path;
  // The limit ends a ring of links, which is then told as ELOOP.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link {};
    if (::lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
      resolved = at;
      return true;
    }
    // Some file systems give a link's size as 0, hence the 255. readlink adds no terminator, so
    // the string is cut to the returned length below.
    std::string target(static_cast<size_t>(link.st_size > 0 ? link.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(at.c_str(), target.data(), target.size());
    if (length < 0) {
      why = reason(errno);
      return false;
    }
    target.resize(static_cast<size_t>(length));
    // A relative target counts from the link's own folder: "out/a.dwg" linking to "b.dwg" leads to
    // "out/b.dwg".
    at = !target.empty() && target[0] == '/' ? target : folderOf(at) + target;
  }
  why = reason(ELOOP);
  return false;
}

// One write may take fewer bytes than offered, so the rest is offered again. On false, errno is
// left for the caller to read.
bool writeAllTo(int fd, const char *data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Copies the file at `from` to the open descriptor.
bool copyTo(const std::string &from, int to, std::string &why) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    why = reason(errno);
    return false;
  }
  char buffer[1 << 16];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    // The reason is taken here, before close can change errno.
    if (n < 0 || (n > 0 && !writeAllTo(to, buffer, static_cast<size_t>(n)))) {
      why = reason(errno);
      ok = false;
      break;
    }
    if (n == 0)
      break;
  }
  ::close(in);
  return ok;
}

// Standard output as it was when the program started, kept for an output
// sent there; -1 until one is.
int gKeptStandardOutput = -1;

int keepStandardOutput() {
  if (gKeptStandardOutput < 0) {
    // Text still buffered belongs to the real standard output, so it is flushed before the
    // descriptor is switched.
    std::fflush(stdout);
    // The copy gets number 3 or higher, clear of the standard descriptors, and is not passed on to
    // programs started later.
    gKeptStandardOutput = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (gKeptStandardOutput >= 0)
      ::dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  return gKeptStandardOutput;
}

} // namespace

// Device and inode are compared, so a link and its target count as one file. A path that does not
// exist equals nothing, which is why checkOutputs compares the texts too.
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
    const bool standardOutput = outputs[i] == kStandardOutput;
    if (standardOutput)
      keepStandardOutput();
    for (const std::string &input : inputs) {
      if (outputs[i] == input || (!standardOutput && sameFile(outputs[i], input))) {
        std::fprintf(stderr, "velmora-host %s: '%s' is the input '%s': give another output\n",
                     command, outputs[i].c_str(), input.c_str());
        return false;
      }
    }
    // Looking only at earlier outputs tests each pair once.
    for (size_t j = 0; j < i; ++j) {
      if (outputs[i] == outputs[j] || (!standardOutput && sameFile(outputs[i], outputs[j]))) {
        std::fprintf(stderr, "velmora-host %s: '%s' is given for two outputs\n", command,
                     outputs[i].c_str());
        return false;
      }
    }
  }
  return true;
}

OutputFile::OutputFile(std::string target) : mTarget(std::move(target)) {}

OutputFile::~OutputFile() {
  // The name is empty before a successful open and after a rename. A stream's staging file is
  // still there after commit and goes here.
  if (!mStaging.empty())
    ::unlink(mStaging.c_str());
}

bool OutputFile::open(std::string &why) {
  std::string folder;
  mStandardOutput = mTarget == kStandardOutput;
  if (mStandardOutput) {
    if (keepStandardOutput() < 0) {
      why = reason(errno);
      return false;
    }
    mKind = Kind::kStream;
  } else {
    if (!followLinks(mTarget, mResolved, why))
      return false;
    struct stat there {};
    if (::stat(mResolved.c_str(), &there) != 0) {
      // Nothing can be examined there, so it is treated as a new file, with its mode taken from
      // the umask at commit.
      mKind = Kind::kFile;
    } else if (S_ISREG(there.st_mode)) {
      mKind = Kind::kFile;
      mKeepMode = true;
      mMode = there.st_mode & 07777;
    } else if (S_ISCHR(there.st_mode) || S_ISBLK(there.st_mode) || S_ISFIFO(there.st_mode)) {
      mKind = Kind::kStream;
    } else if (S_ISDIR(there.st_mode)) {
      why = "it is a folder";
      return false;
    } else {
      why = "it is not a file, a device or a FIFO";
      return false;
    }
  }
  std::string name;
  if (mKind == Kind::kFile) {
    // Beside the file, so that the rename stays on its file system.
    folder = folderOf(mResolved);
    // For "out/plan.dwg" the template becomes "out/.plan.dwg.partXXXXXX".
    name = "." + mResolved.substr(folder.size()) + ".part";
  } else {
    // A device, a FIFO or standard output cannot be renamed over, so its staging file goes to the
    // temporary folder.
    std::error_code error;
    folder = std::filesystem::temp_directory_path(error).string();
    if (error)
      folder = "/tmp";
    if (folder.back() != '/')
      folder += '/';
    name = "velmora-host-output.";
  }
  std::string staging = folder + name + "XXXXXX";
  // mkstemp puts the chosen name into the string and creates the file. The descriptor is closed
  // because writers open the file by its path.
  const int fd = ::mkstemp(staging.data());
  if (fd < 0) {
    why = reason(errno);
    return false;
  }
  ::close(fd);
  mStaging = staging;
  return true;
}

bool OutputFile::commit(std::string &why) {
  // Also the case after a commit that has already renamed the file.
  if (mStaging.empty()) {
    why = "no output was made";
    return false;
  }
  if (mKind == Kind::kStream) {
    bool ok;
    if (mStandardOutput) {
      ok = copyTo(mStaging, gKeptStandardOutput, why);
    } else {
      // Without O_CREAT, a device or FIFO that has vanished is an error and not a new plain file.
      // Opening a FIFO waits for its reader, which CommitInBackground moves to another thread.
      const int out = ::open(mResolved.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (out < 0) {
        why = reason(errno);
        return false;
      }
      ok = copyTo(mStaging, out, why);
      // Closing can report a late write error; it counts only if the copy succeeded, so the first
      // reason is kept.
      if (::close(out) != 0 && ok) {
        why = reason(errno);
        ok = false;
      }
    }
    return ok;
  }
  // What was found at open may have been replaced since: only a regular
  // file, or none, is renamed over.
  struct stat now {};
  if (::lstat(mResolved.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
    why = "it is no longer a regular file";
    return false;
  }
  // On the disk before it takes the old file's place; as a file made in
  // place would be (mkstemp makes it private), or as the file it replaces.
  mode_t mode = static_cast<mode_t>(mMode);
  if (!mKeepMode) {
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives 0666
    // & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const int fd = ::open(mStaging.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0 || ::fchmod(fd, mode) != 0) {
    why = reason(errno);
    if (fd >= 0)
      ::close(fd);
    return false;
  }
  ::close(fd);
  if (std::rename(mStaging.c_str(), mResolved.c_str()) != 0) {
    why = reason(errno);
    return false;
  }
  // The staging name no longer exists, so the destructor must not unlink it.
  mStaging.clear();
  return true;
}

// The output must outlive this object. The thread writes mWhy and mCommitted, so they are read
// only after the join.
CommitInBackground::CommitInBackground(OutputFile &output)
    : mThread([this, &output] { mCommitted = output.commit(mWhy); }) {}

CommitInBackground::~CommitInBackground() {
  if (mThread.joinable())
    mThread.join();
}

bool CommitInBackground::finish(std::string &why) {
  if (mThread.joinable())
    mThread.join();
  if (!mCommitted)
    why = mWhy;
  return mCommitted;
}

bool writeOutput(const std::string &path, const std::function<bool(const std::string &)> &write,
                 std::string &why) {
  OutputFile output(path);
  if (!output.open(why))
    return false;
  // When write fails, commit is skipped and the destructor drops the staging file, leaving the
  // target as it was.
  return write(output.path()) && output.commit(why);
}

void tellCannotWrite(const char *command, const std::string &path, const std::string &why) {
  std::fprintf(stderr, "velmora-host %s: cannot write '%s'%s%s\n", command, path.c_str(),
               why.empty() ? "" : ": ", why.c_str());
}

bool writeOutputBytes(const std::string &path, const std::string &bytes, std::string &why) {
  return writeOutput(
      path,
      [&bytes, &why](const std::string &staging) {
        const int fd = ::open(staging.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) {
          why = reason(errno);
          return false;
        }
        const bool ok = writeAllTo(fd, bytes.data(), bytes.size());
        if (!ok)
          why = reason(errno);
        // The close comes first in the condition, so the descriptor is released even after a
        // failed write.
        return ::close(fd) == 0 && ok;
      },
      why);
}

} // namespace velmora::host
