// A command of the host program. Each command lives in a file of its own and
// registers itself, so that the command table needs no central list.
#pragma once

#include <string>
#include <vector>

namespace velmora::host {

// Whether a command loads the module (so that --module means something to it).
enum class ModuleUse { kNone, kLoads };

struct HostCommand {
  HostCommand(const char *name, const char *usage, const char *summary,
              int (*run)(const std::vector<std::string> &args), ModuleUse module,
              const char *details = "")
      : name(name), usage(usage), summary(summary), run(run), module(module), details(details) {}

  const char *name;
  const char *usage;   // arguments, as shown by --help
  const char *summary; // one line, as shown by --help
  // Arguments after the command name; --module has already been taken out.
  int (*run)(const std::vector<std::string> &args);
  ModuleUse module;
  // What the command's own --help adds: its options, their defaults and
  // what it prints; lines that end in a newline.
  const char *details;
};

// Options every command may read.
struct HostOptions {
  std::string modulePath; // --module PATH, empty when not given
};

const HostOptions &hostOptions();

class HostCommandRegistrar {
public:
  explicit HostCommandRegistrar(const HostCommand &command);
};

const std::vector<HostCommand> &hostCommands();

} // namespace velmora::host
