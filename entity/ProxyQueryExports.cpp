// The two exported functions through which the design application learns
// what the last readings refused.
#include "entity/ComponentReadState.h"
#include "entity/ModuleExport.h"
#include "entity/QueryExports.h"
#include "platform/mfc/CString.h"

VELMORA_EXPORT int DwgInFieldsReturnProxyObject(int *flag) {
  velmora::ComponentReadState &state = velmora::ComponentReadState::instance();
  int value = state.proxyFlag;
  if (flag != nullptr)
    *flag = value;
  state.proxyFlag = 0;
  return value;
}

VELMORA_EXPORT void GetDbxFileVersionOfDwgInFieldsReturnProxyObject(CString *text) {
  velmora::ComponentReadState &state = velmora::ComponentReadState::instance();
  if (text != nullptr)
    *text = state.unreadableVersionText;
  state.unreadableVersionText.Empty();
  state.highestUnreadableVersion = 3002;
}
