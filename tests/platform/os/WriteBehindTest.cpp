/*
 * Checks that WriteBehind, told how many bytes were written to a stdio stream, flushes the stream
 * once a stretch has gathered and reports whether that worked. The caller writes first and then
 * calls wrote with the count. A regular file, a pipe and a device that is always full cover the
 * normal case, a target that refuses the hint, and a failing flush.
 */
#include "platform/os/WriteBehind.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using velmora::os::WriteBehind;

// Owns a temporary file for one test. mkstemp creates it and fills in the name in place, hence the
// writable array; the path stays empty on failure, and then nothing is removed.
struct TemporaryFile {
  std::string path;
  TemporaryFile() {
    char name[] = "/tmp/velmora-write-behind-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) {
      close(fd);
      path = name;
    }
  }
  ~TemporaryFile() {
    if (!path.empty())
      std::remove(path.c_str());
  }
  // Sees only bytes that have left the stdio buffer, which is how the test tells that a flush took
  // place; -1 means stat failed.
  long size() const {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
  }
};

TEST(WriteBehind, AStretchIsHandedToTheFileAsItGathersAndTheBytesStayAsWritten) {
  TemporaryFile file;
  ASSERT_FALSE(file.path.empty());
  std::FILE *out = std::fopen(file.path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  // Must come before the first write. The large buffer would hold data back if nothing flushed it.
  std::setvbuf(out, nullptr, _IOFBF, size_t(1) << 20);
  WriteBehind behind(out);
  std::string block(size_t(1) << 20, '\0');
  const size_t blocks = WriteBehind::kStretch / block.size() * 2 + 3;
  for (size_t b = 0; b < blocks; ++b) {
    for (size_t k = 0; k < block.size(); ++k)
      block[k] = static_cast<char>('a' + (b + k) % 26);
    // One byte less than the buffer, so that the writes don't line up with it.
    ASSERT_EQ(std::fwrite(block.data(), 1, block.size() - 1, out), block.size() - 1);
    ASSERT_TRUE(behind.wrote(block.size() - 1));
    // Past each stretch the file holds all that was written so far.
    const long written = static_cast<long>((b + 1) * (block.size() - 1));
    // The first count of writes whose total passes a stretch: with a stretch of 10 and writes of 3
    // it would be 10 / 3 + 1 = 4, as 12 passes 10.
    if (b + 1 == WriteBehind::kStretch / (block.size() - 1) + 1) {
      EXPECT_EQ(file.size(), written);
    }
  }
  ASSERT_EQ(std::fclose(out), 0);
  EXPECT_EQ(file.size(), static_cast<long>(blocks * (block.size() - 1)));
  std::FILE *in = std::fopen(file.path.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  std::string back(block.size() - 1, '\0');
  for (size_t b = 0; b < blocks; ++b) {
    ASSERT_EQ(std::fread(back.data(), 1, back.size(), in), back.size());
    // Sampling is enough here: 4099 leaves 17 when divided by 26, so successive samples expect
    // different letters.
    for (size_t k = 0; k < back.size(); k += 4099)
      ASSERT_EQ(back[k], static_cast<char>('a' + (b + k) % 26)) << b << " " << k;
  }
  std::fclose(in);
}

TEST(WriteBehind, APipeIsWrittenAsAlways) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::FILE *out = fdopen(ends[1], "wb");
  ASSERT_NE(out, nullptr);
  WriteBehind behind(out);
  // The count alone makes the stretch (a pipe holds less): the flush hands
  // the pipe its few bytes, and the hint is refused.
  EXPECT_TRUE(behind.wrote(WriteBehind::kStretch - 1));
  EXPECT_EQ(std::fputs("end", out), 1);
  EXPECT_TRUE(behind.wrote(1));
  // Closes ends[1] too, since the stream took it over; only the reading end is left to close by
  // hand.
  std::fclose(out);
  char read[4] = {};
  EXPECT_EQ(::read(ends[0], read, 3), 3);
  EXPECT_STREQ(read, "end");
  close(ends[0]);
}

TEST(WriteBehind, AFailedFlushIsFalse) {
  std::FILE *out = std::fopen("/dev/full", "wb");
  if (out == nullptr)
    GTEST_SKIP() << "no /dev/full";
  WriteBehind behind(out);
  // Succeeds because the byte only reaches the buffer; the device refuses it when wrote flushes.
  ASSERT_EQ(std::fwrite("x", 1, 1, out), 1u);
  EXPECT_FALSE(behind.wrote(WriteBehind::kStretch));
  std::fclose(out);
}

} // namespace
