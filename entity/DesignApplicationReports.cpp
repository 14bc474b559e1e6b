#include "entity/DesignApplicationReports.h"

#include "platform/os/WindowsModules.h"

namespace velmora {

namespace {

const wchar_t *const kDesignApplication = L"VelmoraPlant.arx";
constexpr DWORD kMaxModulePath = 260;

using GripPointsStartedCall = void (*)(int, bool, AcGeVector3d, AcGeVector3d, AcDbObjectId);
using MoveGripPointCall = void (*)(AcDbObjectId, int, int, int, AcGeVector3d, int);

// Calls the function with an extra load of the design application held, so
// that it cannot go away during the call. Libraries load by file name from
// the host's folder only, so the loaded module is loaded again by its name.
template <class Function, class... Args>
void callDesignApplication(const char *name, Args... args) {
  HMODULE loaded = GetModuleHandleW(kDesignApplication);
  if (loaded == nullptr)
    return;
  wchar_t path[kMaxModulePath] = L"";
  if (GetModuleFileNameW(loaded, path, kMaxModulePath) == 0)
    return;
  HMODULE held = LoadLibraryW(kDesignApplication);
  if (held == nullptr)
    return;
  if (auto function = reinterpret_cast<Function>(GetProcAddress(held, name)))
    function(args...);
  FreeLibrary(held);
}

} // namespace

PIPE_GRIP_INFOR &gripMoveRecord() {
  static PIPE_GRIP_INFOR record;
  return record;
}

void notifyGripPointsStarted(int gripType, bool started, const AcGeVector3d &point,
                             const AcGeVector3d &basePoint, const AcDbObjectId &entity) {
  callDesignApplication<GripPointsStartedCall>("GripPointsStarted", gripType, started, point,
                                               basePoint, entity);
}

void notifyMoveGripPointCommand(const AcDbObjectId &entity, int componentGroup, int connection,
                                int gripAction, const AcGeVector3d &point, int flag) {
  callDesignApplication<MoveGripPointCall>("MoveGripPointCMD", entity, componentGroup, connection,
                                           gripAction, point, flag);
}

} // namespace velmora
