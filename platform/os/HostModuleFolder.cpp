#include "platform/os/HostModuleFolder.h"

#include <climits>
#include <unistd.h>

namespace velmora::os {
namespace {

std::string &folderOverride() {
  static std::string folder;
  return folder;
}

std::string programFolder() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0)
    return {};
  std::string program(path, static_cast<size_t>(length));
  size_t slash = program.rfind('/');
  if (slash == std::string::npos)
    return {};
  return slash == 0 ? std::string("/") : program.substr(0, slash);
}

} // namespace

std::string hostModuleFolder() {
  if (!folderOverride().empty())
    return folderOverride();
  static const std::string folder = programFolder();
  return folder;
}

void setHostModuleFolder(const std::string &folder) {
  std::string trimmed = folder;
  while (trimmed.size() > 1 && trimmed.back() == '/')
    trimmed.pop_back();
  folderOverride() = trimmed;
}

} // namespace velmora::os
