// The application class of an object-enabler module. The module's entry
// hands every message to dispatchMessage: messages 1 to 15 reach their
// handler, 0 the null-message handler, and any other value answers kRetOK
// without a handler. Every default handler does nothing and answers kRetOK.
//
//   static MyApp theApp;
//   extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void *pkt) {
//     return theApp.dispatchMessage(msg, pkt);
//   }
#pragma once

#include "platform/os/WindowsTypes.h"
#include "platform/rx/AcRx.h"

class AcRxDbxApp {
public:
  AcRxDbxApp() = default;
  virtual ~AcRxDbxApp() = default;
  AcRxDbxApp(const AcRxDbxApp &) = delete;
  AcRxDbxApp &operator=(const AcRxDbxApp &) = delete;

  AcRx::AppRetCode dispatchMessage(AcRx::AppMsgCode message, void *packet);

  virtual AcRx::AppRetCode On_kNullMsg(void *packet);
  virtual AcRx::AppRetCode On_kInitAppMsg(void *packet);
  virtual AcRx::AppRetCode On_kUnloadAppMsg(void *packet);
  virtual AcRx::AppRetCode On_kLoadDwgMsg(void *packet);
  virtual AcRx::AppRetCode On_kUnloadDwgMsg(void *packet);
  virtual AcRx::AppRetCode On_kInvkSubrMsg(void *packet);
  virtual AcRx::AppRetCode On_kCfgMsg(void *packet);
  virtual AcRx::AppRetCode On_kEndMsg(void *packet);
  virtual AcRx::AppRetCode On_kQuitMsg(void *packet);
  virtual AcRx::AppRetCode On_kSaveMsg(void *packet);
  virtual AcRx::AppRetCode On_kDependencyMsg(void *packet);
  virtual AcRx::AppRetCode On_kNoDependencyMsg(void *packet);
  virtual AcRx::AppRetCode On_kOleUnloadAppMsg(void *packet);
  virtual AcRx::AppRetCode On_kPreQuitMsg(void *packet);
  virtual AcRx::AppRetCode On_kInitDialogMsg(void *packet);
  virtual AcRx::AppRetCode On_kEndDialogMsg(void *packet);

  // The hook for registering the application's server components; empty.
  virtual void RegisterServerComponents();

  // The module's own instance handle, once the module has set it.
  HINSTANCE moduleInstance() const { return m_hdllInstance; }

protected:
  HINSTANCE m_hdllInstance = nullptr;
};
