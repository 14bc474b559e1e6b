// What the design application asks of a component through the module's
// exported query functions (entity/QueryExports.h): by the open entity,
// then by its id and its handle once it is closed again, as the
// design application asks them.
#pragma once

#include "entity/QueryExports.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/AcDb3dSolid.h"

#include <cwchar>

namespace velmora::fuzzing {

inline void askOpenEntityByExports(AcDbEntity *entity) {
  delete get_graphic_overlay(entity);
  get_insulation_layer(entity);
  get_topworks_layer(entity);
  AcDbObjectId block;
  AcGeMatrix3d transform;
  int mode = 0;
  get_showing_block_table_record(entity, &block, &transform, &mode);
  for (bool (*drawing)(AcDbEntity *, AcGiWorldDraw *) :
       {world_draw_main_solid, world_draw_insulation_solid, world_draw_topworks_solid}) {
    RecordingDraw draw;
    drawing(entity, &draw);
  }
}

inline void askClosedEntityByExports(AcDbObjectId id) {
  Get_Geometry_Extend(&id);
  Get_Neighbour_And_Attach(&id);
  double weight = 0.0;
  getPipeSupportCGInfor(&id, &weight);
  get_topworks_centroid(&id);
  get_topworks_weight(&id);
  isCustomPipeSupport(&id);
  isPipeSupportPart(&id);
  readPipeSupportPartDesc(&id);
  readPipeSupportPartLength(&id);
  readPipeSupportPartSize(&id);
  readPipeSupportPartWeight(&id);
  wchar_t handle[32];
  std::swprintf(handle, 32, L"%llX", static_cast<unsigned long long>(id.handle().value()));
  double x[2], y[2], z[2];
  GetGeometryExtend(handle, x, y, z);
  // A support part's report row, by its own handle and through a block
  // reference that is not one.
  wchar_t texts[7][256];
  double values[11];
  get_pipe_support_sub_component_infor(handle, nullptr, nullptr, texts[0], texts[1], texts[2],
                                       texts[3], texts[4], nullptr, texts[5], texts[6], values);
  get_pipe_support_sub_component_infor(handle, handle, nullptr, texts[0], texts[1], texts[2],
                                       texts[3], texts[4], nullptr, texts[5], texts[6], values);
  // What the readings of the input refused.
  int proxyFlag = 0;
  DwgInFieldsReturnProxyObject(&proxyFlag);
  CString refusedVersion;
  GetDbxFileVersionOfDwgInFieldsReturnProxyObject(&refusedVersion);
}

} // namespace velmora::fuzzing
