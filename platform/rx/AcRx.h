// The application messages the host sends a module's entry, and what the
// entry answers.
#pragma once

namespace AcRx {

// Any int can be carried: a message above kEndDialogMsg reaches the entry
// too, and the entry must cope with it.
enum AppMsgCode : int {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
};

enum AppRetCode : int {
  kRetOK = 0,
};

} // namespace AcRx
