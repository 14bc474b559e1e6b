// Files a command writes. A command never writes over a file it reads (the
// same file reached through another name or a link counts as the same).
//
// Where an output goes, one rule for every command:
// - "-" is standard output;
// - a symbolic link is followed to the file it names, and that file is
//   written, never the link replaced;
// - a regular file (or none yet) is written through a temporary file beside
//   it that is renamed into place only when the whole output was written, so
//   that a failure leaves what was there untouched; a file replaced keeps its
//   permissions;
// - a device or a FIFO is written to, never replaced by a file: the output
//   is made in a temporary file elsewhere and then copied to it;
// - a folder, or anything else, is refused.
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace velmora::host {

// The output name that means standard output.
constexpr const char *kStandardOutput = "-";

// Whether two paths name one existing file.
bool sameFile(const std::string &a, const std::string &b);

// False, with the reason told, when an output names an input or another
// output. When an output is standard output, standard output is kept for it
// from here on and whatever else the program prints there (the module's
// banner, a command's summary) goes to the error stream.
bool checkOutputs(const char *command, const std::vector<std::string> &inputs,
                  const std::vector<std::string> &outputs);

// One output being made: the writer writes the whole output to path(), and
// commit() puts it where it goes. Dropped without a commit, nothing is left
// behind and what was at the output's place is as it was.
class OutputFile {
public:
  explicit OutputFile(std::string target);
  ~OutputFile();
  OutputFile(const OutputFile &) = delete;
  OutputFile &operator=(const OutputFile &) = delete;

  // Finds where the output goes and makes the temporary file; false, with
  // the reason in why, when it cannot go there.
  bool open(std::string &why);
  // The temporary file the writer fills.
  const std::string &path() const { return mStaging; }
  // Renames the temporary file over the target, or copies it to the device,
  // FIFO or standard output.
  bool commit(std::string &why);

private:
  enum class Kind { kFile, kStream };
  std::string mTarget;   // as given
  std::string mResolved; // the file the links lead to, or the device
  std::string mStaging;
  Kind mKind = Kind::kFile;
  bool mStandardOutput = false;
  bool mKeepMode = false;
  unsigned mMode = 0;
};

// An output's commit run on a thread of its own from construction, so that
// a large output's wait for the disk overlaps what the command still does
// (closing the drawing it was made from). The output outlives it.
class CommitInBackground {
public:
  explicit CommitInBackground(OutputFile &output);
  // Waits for the commit if finish() did not.
  ~CommitInBackground();
  CommitInBackground(const CommitInBackground &) = delete;
  CommitInBackground &operator=(const CommitInBackground &) = delete;

  // Waits for the commit; false, with the reason in why, when it failed.
  bool finish(std::string &why);

private:
  std::string mWhy;
  bool mCommitted = false;
  std::thread mThread;
};

// Opens the output, runs `write` on its temporary path and commits it; on
// failure the reason is told in why.
bool writeOutput(const std::string &path, const std::function<bool(const std::string &)> &write,
                 std::string &why);

// "velmora-host COMMAND: cannot write 'PATH': WHY" on the error stream.
void tellCannotWrite(const char *command, const std::string &path, const std::string &why);

// The same with bytes already made.
bool writeOutputBytes(const std::string &path, const std::string &bytes, std::string &why);

} // namespace velmora::host
