#include "CommaLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {

namespace {
const char *const kCandidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"};

bool trySetCommaLocale() {
  for (const char *name : kCandidates) {
    if (std::setlocale(LC_ALL, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0)
      return true;
  }
  std::setlocale(LC_ALL, "C");
  return false;
}

// Builds de_DE.UTF-8 once per user; a fresh folder is renamed into place so
// test processes running side by side never see half a locale.
bool buildCommaLocale(std::string &folder) {
  const char *tmp = std::getenv("TMPDIR");
  std::string base = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp");
  folder = base + "/velmora-test-locales-" + std::to_string(getuid());
  struct stat info {};
  if (stat((folder + "/de_DE.UTF-8").c_str(), &info) == 0)
    return true;
  std::string scratch = folder + ".build-" + std::to_string(getpid());
  mkdir(scratch.c_str(), 0700);
  std::string command = "localedef -i de_DE -f UTF-8 '" + scratch + "/de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    std::system(("rm -rf '" + scratch + "'").c_str());
    return false;
  }
  if (std::rename(scratch.c_str(), folder.c_str()) != 0)
    std::system(("rm -rf '" + scratch + "'").c_str());
  return stat((folder + "/de_DE.UTF-8").c_str(), &info) == 0;
}
} // namespace

bool useCommaDecimalLocale() {
  if (trySetCommaLocale())
    return true;
  std::string folder;
  if (!buildCommaLocale(folder))
    return false;
  setenv("LOCPATH", folder.c_str(), 1);
  return trySetCommaLocale();
}

void restoreCLocale() { std::setlocale(LC_ALL, "C"); }

} // namespace velmora::test
