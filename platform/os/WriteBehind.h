// A large file's bytes sent on to the disk while it is still being written:
// a file that is synced before it takes another's place (OutputFile) then
// waits at the end only for its last stretch, instead of for all of it
// after the work that made it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <sys/types.h>

namespace velmora::os {

class WriteBehind {
public:
  // Bytes written between two starts of the disk's writes.
  static constexpr size_t kStretch = size_t(8) << 20;

  explicit WriteBehind(std::FILE *file);
  // After `bytes` more were handed to the file: once a stretch has gathered
  // it is flushed and its writing to the disk started, not waited for.
  // False only when the flush failed (the file's own error then tells why).
  bool wrote(size_t bytes);

private:
  std::FILE *mFile;
  off_t mWritten = 0;
  off_t mStarted = 0;
};

} // namespace velmora::os
