// The libraries the host has loaded by name, with how often each was
// loaded. Loading and freeing go through this table, so a library is closed
// exactly as often as it was opened.
#pragma once

#include "platform/os/WindowsTypes.h"

#include <string>
#include <vector>

namespace velmora::os {

struct LoadedModule {
  std::wstring name; // as the caller named it
  std::string path;  // the file that was opened
  HMODULE handle = nullptr;
  int loadCount = 0;
};

class LoadedModuleTable {
public:
  static LoadedModuleTable &instance();

  void recordLoad(const std::wstring &name, const std::string &path, HMODULE handle);
  // False when the handle is not held by the table; the entry goes when its
  // count reaches zero.
  bool recordFree(HMODULE handle);

  // Names compare as the host's file names do: ASCII letters without case.
  const LoadedModule *findByName(const std::wstring &name) const;
  const LoadedModule *findByHandle(HMODULE handle) const;
  const std::vector<LoadedModule> &modules() const { return mModules; }

  // Closes every load still held and forgets them (tests only).
  void closeAll();

private:
  std::vector<LoadedModule> mModules;
};

} // namespace velmora::os
