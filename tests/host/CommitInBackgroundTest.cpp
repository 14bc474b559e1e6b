// An output committed on its own thread while the command goes on: the same
// file in place as a commit in line gives, or, when the target can no longer
// be replaced, the reason and the target untouched.
#include "host/OutputFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using velmora::host::CommitInBackground;
using velmora::host::OutputFile;

std::string contentOf(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class CommitInBackgroundTest : public ::testing::Test {
protected:
  void SetUp() override {
    char folder[] = "/tmp/velmora-commit-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    mFolder = folder;
    mTarget = mFolder + "/picture.svg";
    writeText(mTarget, "old");
  }
  void TearDown() override { std::filesystem::remove_all(mFolder); }

  // Files the commit left beside the target other than the target.
  int strays() const {
    int count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(mFolder))
      count += entry.path().filename() != "picture.svg";
    return count;
  }

  // Opened, and its new text written, as a command leaves it for its commit.
  void written(OutputFile &output) {
    std::string why;
    ASSERT_TRUE(output.open(why)) << why;
    writeText(output.path(), "new");
  }

  std::string mFolder, mTarget;
};

TEST_F(CommitInBackgroundTest, PutsTheWrittenFileInPlace) {
  {
    OutputFile output(mTarget);
    ASSERT_NO_FATAL_FAILURE(written(output));
    CommitInBackground committing(output);
    std::string why;
    EXPECT_TRUE(committing.finish(why)) << why;
  }
  EXPECT_EQ(contentOf(mTarget), "new");
  EXPECT_EQ(strays(), 0);
}

TEST_F(CommitInBackgroundTest, TellsWhyAndLeavesTheTargetWhenItIsNoLongerAFile) {
  {
    OutputFile output(mTarget);
    ASSERT_NO_FATAL_FAILURE(written(output));
    // Replaced by a folder after the output was opened.
    std::filesystem::remove(mTarget);
    std::filesystem::create_directory(mTarget);
    writeText(mTarget + "/kept", "kept");
    CommitInBackground committing(output);
    std::string why;
    EXPECT_FALSE(committing.finish(why));
    EXPECT_EQ(why, "it is no longer a regular file");
  }
  EXPECT_EQ(contentOf(mTarget + "/kept"), "kept");
  EXPECT_EQ(strays(), 0);
}

TEST_F(CommitInBackgroundTest, DroppedUnfinishedStillCommits) {
  {
    OutputFile output(mTarget);
    ASSERT_NO_FATAL_FAILURE(written(output));
    CommitInBackground committing(output);
  }
  EXPECT_EQ(contentOf(mTarget), "new");
  EXPECT_EQ(strays(), 0);
}

} // namespace
