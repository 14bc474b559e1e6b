// Blocks, groups, layers and external-reference drawings. One concern of the toolkit; callers reach
// it through Create3DSolidFunction.
//
// Every routine works on the host's working drawing unless it is given one,
// opens what it touches for the shortest time (for read unless it says
// otherwise) and closes it before it returns. Failures answer false, a null
// id or a null pointer; nothing is printed but the traces of the debug flag.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"
#include "platform/mfc/CString.h"
#include "platform/rx/AcadErrorStatus.h"

class AcDb3dSolid;
class AcDbDatabase;
class AcDbEntity;

namespace velmora {

// The toolkit's debug flag: 0 when the module loads; at 1 the block
// routines print their traces on the command line. The component entity
// reads the same flag.
int &toolkitDebugFlag();

} // namespace velmora

class BlockTools {
public:
  // The joints isIntersect tells apart.
  enum JointKind {
    kCornerRightAngle = 0, // at an end of both lines, at a right angle
    kCorner45 = 1,         // at an end of both, 45 degrees
    kCorner11 = 2,         // at an end of both, 11 degrees
    kCorner22 = 3,         // at an end of both, 22 degrees
    kTeeOnFirst = 4,       // at an end of the second line, inside the first
    kCrossing = 5,         // inside both lines, at a right angle
    kTeeOnSecond = 6,      // inside the second line, at an end of the first
  };

  // ---- entities
  // Appends the entity to model space (TILEMODE on) or paper space with the
  // drawing's defaults and closes it; the null id when it cannot be added
  // (the entity then stays the caller's).
  static AcDbObjectId postToDb(AcDbEntity *entity);
  static void deleteEntities(const AcDbObjectId &id);
  // The entity lies in model space and is not erased.
  static bool isObjIdValid(const AcDbObjectId &id);
  static bool isComponentErased(const AcDbObjectId &id);
  // Where two lines meet in one point. Once they meet in exactly one point,
  // point is it, reference is turned round when the point is the first
  // line's start, branch is the unit vector along the second line away from
  // the point and side = unit(branch x reference). True when the joint is
  // one of JointKind, written to kind; kind is left as it was otherwise.
  static bool isIntersect(const AcDbObjectId &first, const AcDbObjectId &second, AcGePoint3d &point,
                          AcGeVector3d &side, AcGeVector3d &reference, AcGeVector3d &branch,
                          int &kind);
  // Volume and, on success, mass = density x volume; the host's status.
  static Acad::ErrorStatus getVolumeAndMassofSolid(const AcDb3dSolid *solid, double &volume,
                                                   double &mass, double density);

  // ---- blocks
  // The first solid of the block named after the drawing path (the file
  // name up to its first "."), copied into solid, which is made when null.
  // False, with solid as it was, when there is no such block or no solid.
  static bool get3dSolidFromBlock(const CString &path, AcDb3dSolid *&solid);
  // The first block whose name, after its last "|", equals name ignoring
  // case (so blocks that came with an external reference are found too).
  static bool getBlockRecordByName(const CString &name, AcDbObjectId &id);
  // The record of the name in the table of the kind (AcDbDatabase's
  // SymbolTableKind, 0 to 7) of the given drawing; null when absent.
  static AcDbObjectId getSymbolRecID(const CString &name, int kind, AcDbDatabase *db);
  // The drawing behind an external-reference block reference, when the host
  // has it loaded; null otherwise (it is never looked for).
  static AcDbDatabase *GetXrefDatabase(const AcDbObjectId &blockReference);

  // ---- groups
  static bool IsAutoCADGroup(const AcDbObjectId &id);
  // The first group among the entity's persistent reactors.
  static AcDbObjectId getAcadGroupIdFromEntity(const AcDbObjectId &id);
  static AcDbObjectId getGroupIdHasAssemblyPoint(const AcDbObjectId &id);

  // ---- layers
  // The layer's linetype name and colour index; nothing without the layer.
  static void getLinetypeNameFromLayerName(const CString &layer, CString &linetype, int &color);
  static AcDbObjectId layerId2LinetypeId(AcDbObjectId layerId);
};
