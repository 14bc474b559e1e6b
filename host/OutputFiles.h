// Files a command writes. A command never writes over a file it reads (the
// same file reached through another name or a link counts as the same), and
// writes each output through a temporary file beside it that is renamed into
// place only when the whole output was written, so that a failure leaves
// what was at the output's path untouched.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora::host {

// Whether two paths name one existing file.
bool sameFile(const std::string &a, const std::string &b);

// False, with the reason told, when an output names an input or another
// output.
bool checkOutputs(const char *command, const std::vector<std::string> &inputs,
                  const std::vector<std::string> &outputs);

// Runs `write` on a fresh temporary path in the output's folder and renames
// the result onto `path`; the temporary is removed when `write` fails.
bool writeReplacing(const std::string &path, const std::function<bool(const std::string &)> &write);

} // namespace velmora::host
