// The module's exported query functions, found by their plain names by the
// design application, which loads the module and looks them up with these
// types. Each answers a neutral value for an argument that names no
// component; solids handed out are new ones the caller deletes.
#pragma once

#include "platform/db/AcDbExtents.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/mfc/AcArray.h"
#include "platform/mfc/CString.h"

class AcDb3dSolid;
class AcDbEntity;
class AcDbObject;
class AcGiWorldDraw;

// The design application takes these C++ results by its own C++ types; only
// the names are plain.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
extern "C" {
int DwgInFieldsReturnProxyObject(int *flag);
void GetDbxFileVersionOfDwgInFieldsReturnProxyObject(CString *text);
bool GetGeometryExtend(const wchar_t *handle, double *x, double *y, double *z);
AcDbExtents Get_Geometry_Extend(AcDbObjectId *id);
AcArray<AcDbObjectId> Get_Neighbour_And_Attach(AcDbObjectId *id);
int getPipeSupportCGInfor(AcDbObjectId *id, double *weight);
AcDb3dSolid *get_graphic_overlay(AcDbEntity *entity);
AcDbObjectId get_insulation_layer(AcDbEntity *entity);
AcDb3dSolid *get_insulation_solid(AcDbEntity *entity);
bool get_pipe_support_sub_component_infor(const wchar_t *part, const wchar_t *reference,
                                          const wchar_t *outerReference, wchar_t *description,
                                          wchar_t *shortDescription, wchar_t *partNumber,
                                          wchar_t *assemblyName, wchar_t *tagDescription,
                                          void *unused, wchar_t *tableName, wchar_t *projectName,
                                          double *values);
bool get_showing_block_table_record(AcDbEntity *entity, AcDbObjectId *block,
                                    AcGeMatrix3d *transform, int *mode);
bool get_soft_volumn_solid(const wchar_t *handle, AcDbObject **object);
AcGePoint3d get_topworks_centroid(AcDbObjectId *id);
AcDbObjectId get_topworks_layer(AcDbEntity *entity);
AcDb3dSolid *get_topworks_solid(AcDbEntity *entity);
double get_topworks_weight(AcDbObjectId *id);
bool isCustomPipeSupport(AcDbObjectId *id);
bool isPipeSupportPart(AcDbObjectId *id);
CString readPipeSupportPartDesc(AcDbObjectId *id);
double readPipeSupportPartLength(AcDbObjectId *id);
double readPipeSupportPartSize(AcDbObjectId *id);
double readPipeSupportPartWeight(AcDbObjectId *id);
bool world_draw_insulation_solid(AcDbEntity *entity, AcGiWorldDraw *draw);
bool world_draw_main_solid(AcDbEntity *entity, AcGiWorldDraw *draw);
bool world_draw_topworks_solid(AcDbEntity *entity, AcGiWorldDraw *draw);
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
