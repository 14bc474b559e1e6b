// The one folder the host loads libraries from: the folder of the running
// program. Libraries are never looked for along a search path.
#pragma once

#include <string>

namespace velmora::os {

// Absolute, without a trailing separator; empty when it cannot be found.
std::string hostModuleFolder();

// Tests point the host at another folder; an empty text restores the
// program's own folder.
void setHostModuleFolder(const std::string &folder);

} // namespace velmora::os
