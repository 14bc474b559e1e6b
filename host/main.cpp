#include "HostCommand.h"

#include <cstdio>
#include <cstring>

namespace velmora::host {

namespace {
std::vector<HostCommand> &commandTable() {
  static std::vector<HostCommand> table;
  return table;
}
HostOptions &mutableOptions() {
  static HostOptions options;
  return options;
}
} // namespace

HostCommandRegistrar::HostCommandRegistrar(const HostCommand &command) {
  commandTable().push_back(command);
}

const std::vector<HostCommand> &hostCommands() { return commandTable(); }
const HostOptions &hostOptions() { return mutableOptions(); }

static void printHelp(FILE *out) {
  std::fprintf(out, "Usage: velmora-host [--module PATH] COMMAND [ARGS...]\n\nCommands:\n");
  std::fprintf(out, "  %-40s %s\n", "--help", "show this list");
  for (const HostCommand &command : hostCommands()) {
    std::string shown = std::string(command.name) + " " + command.usage;
    std::fprintf(out, "  %-40s %s\n", shown.c_str(), command.summary);
  }
  std::fprintf(out, "\nCOMMAND --help tells a command's options and their defaults. An output "
                    "named - is standard output;\na device or a FIFO is written to, never "
                    "replaced; a link is followed to the file it names.\n");
}

} // namespace velmora::host

int main(int argc, char **argv) {
  using namespace velmora::host;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--module") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::fprintf(stderr, "velmora-host: --module needs a path\n");
        return 2;
      }
      mutableOptions().modulePath = argv[++i];
      continue;
    }
    args.emplace_back(argv[i]);
  }
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    printHelp(args.empty() ? stderr : stdout);
    return args.empty() ? 2 : 0;
  }
  for (const HostCommand &command : hostCommands()) {
    if (args[0] != command.name)
      continue;
    for (size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--help" || args[i] == "-h") {
        std::printf("Usage: velmora-host [--module PATH] %s %s\n  %s\n%s", command.name,
                    command.usage, command.summary, command.details);
        if (command.module == ModuleUse::kLoads)
          std::printf("The module is loaded from --module PATH, else VelmoraPlant.dbx beside the "
                      "program; without it the command fails.\n");
        std::printf("Exit status: 0 done, 1 failed, 2 wrong arguments.\n");
        return 0;
      }
    }
    if (!hostOptions().modulePath.empty() && command.module == ModuleUse::kNone)
      std::fprintf(
          stderr,
          "velmora-host %s: --module has no effect: this command does not load the module\n",
          command.name);
    return command.run(std::vector<std::string>(args.begin() + 1, args.end()));
  }
  std::fprintf(stderr, "velmora-host: unknown command '%s' (see --help)\n", args[0].c_str());
  return 2;
}
