#include "platform/rx/AcRxDbxApp.h"

namespace {

using Handler = AcRx::AppRetCode (AcRxDbxApp::*)(void *);

// Indexed by message code.
constexpr Handler kHandlers[] = {
    &AcRxDbxApp::On_kNullMsg,        &AcRxDbxApp::On_kInitAppMsg,
    &AcRxDbxApp::On_kUnloadAppMsg,   &AcRxDbxApp::On_kLoadDwgMsg,
    &AcRxDbxApp::On_kUnloadDwgMsg,   &AcRxDbxApp::On_kInvkSubrMsg,
    &AcRxDbxApp::On_kCfgMsg,         &AcRxDbxApp::On_kEndMsg,
    &AcRxDbxApp::On_kQuitMsg,        &AcRxDbxApp::On_kSaveMsg,
    &AcRxDbxApp::On_kDependencyMsg,  &AcRxDbxApp::On_kNoDependencyMsg,
    &AcRxDbxApp::On_kOleUnloadAppMsg, &AcRxDbxApp::On_kPreQuitMsg,
    &AcRxDbxApp::On_kInitDialogMsg,  &AcRxDbxApp::On_kEndDialogMsg,
};
constexpr int kHandlerCount = static_cast<int>(sizeof kHandlers / sizeof kHandlers[0]);
static_assert(kHandlerCount == AcRx::kEndDialogMsg + 1, "one handler per message");

} // namespace

AcRx::AppRetCode AcRxDbxApp::dispatchMessage(AcRx::AppMsgCode message, void *packet) {
  int code = static_cast<int>(message);
  if (code < 0 || code >= kHandlerCount)
    return AcRx::kRetOK;
  return (this->*kHandlers[code])(packet);
}

AcRx::AppRetCode AcRxDbxApp::On_kNullMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kInitAppMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kUnloadAppMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kLoadDwgMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kUnloadDwgMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kInvkSubrMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kCfgMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kEndMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kQuitMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kSaveMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kDependencyMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kNoDependencyMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kOleUnloadAppMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kPreQuitMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kInitDialogMsg(void *) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kEndDialogMsg(void *) { return AcRx::kRetOK; }

void AcRxDbxApp::RegisterServerComponents() {}
