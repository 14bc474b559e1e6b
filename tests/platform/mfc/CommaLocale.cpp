#include "CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char **environ;

namespace velmora::test {

namespace {
namespace fs = std::filesystem;

const char *const kCandidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"};

bool trySetCommaLocale() {
  for (const char *name : kCandidates) {
    if (std::setlocale(LC_ALL, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0)
      return true;
  }
  std::setlocale(LC_ALL, "C");
  return false;
}

// Runs localedef without a shell, its output discarded.
bool compileLocale(const fs::path &target) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string output = target.string();
  char program[] = "localedef";
  char input[] = "-i";
  char inputName[] = "de_DE";
  char charmap[] = "-f";
  char charmapName[] = "UTF-8";
  char *argv[] = {program, input, inputName, charmap, charmapName, output.data(), nullptr};
  pid_t child = 0;
  int spawned = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child)
    return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Builds de_DE.UTF-8 once per user; a fresh folder is renamed into place so
// test processes running side by side never see half a locale.
bool buildCommaLocale(fs::path &folder) {
  std::error_code error;
  folder = fs::temp_directory_path(error) / ("velmora-test-locales-" + std::to_string(getuid()));
  if (error)
    return false;
  if (fs::exists(folder / "de_DE.UTF-8", error))
    return true;
  fs::path scratch = folder;
  scratch += ".build-" + std::to_string(getpid());
  fs::create_directories(scratch, error);
  if (!error && compileLocale(scratch / "de_DE.UTF-8"))
    fs::rename(scratch, folder, error);
  fs::remove_all(scratch, error);
  return fs::exists(folder / "de_DE.UTF-8", error);
}
} // namespace

bool useCommaDecimalLocale() {
  if (trySetCommaLocale())
    return true;
  fs::path folder;
  if (!buildCommaLocale(folder))
    return false;
  setenv("LOCPATH", folder.c_str(), 1);
  return trySetCommaLocale();
}

void restoreCLocale() { std::setlocale(LC_ALL, "C"); }

} // namespace velmora::test
