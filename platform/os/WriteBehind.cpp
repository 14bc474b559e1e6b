#include "platform/os/WriteBehind.h"

#include <fcntl.h>

namespace velmora::os {

WriteBehind::WriteBehind(std::FILE *file) : mFile(file) {
  if (mFile != nullptr) {
    const off_t at = ftello(mFile);
    mWritten = mStarted = at > 0 ? at : 0;
  }
}

bool WriteBehind::wrote(size_t bytes) {
  mWritten += static_cast<off_t>(bytes);
  if (mFile == nullptr || mWritten - mStarted < static_cast<off_t>(kStretch))
    return true;
  if (std::fflush(mFile) != 0)
    return false;
  // Only a hint: a file the call does not apply to (a pipe, a device) is
  // written as it always is.
  sync_file_range(fileno(mFile), mStarted, mWritten - mStarted, SYNC_FILE_RANGE_WRITE);
  mStarted = mWritten;
  return true;
}

} // namespace velmora::os
