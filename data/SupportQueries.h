// What the entity asks of a pipe support: its assembly, custom drawing,
// jig, report and frame triad. A support's data answers
// PipingCompData::supportQueries() with itself; every other kind with
// null, so the entity never tests a class or a group for these:
//
//   if (const velmora::SupportQueries *support = m_data->supportQueries();
//       support != nullptr && support->IsAssemblyComponentPoint())
//     drawAssemblyPointMark(draw);
#pragma once

#include "platform/db/AcDb.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"
#include "platform/mfc/CString.h"
#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AdeskTypes.h"

#include <vector>

class AcDb3dSolid;
class AcDbFullSubentPath;
class AcGeMatrix3d;
class AcGiWorldDraw;
class SupportItemData;

namespace velmora {

class SupportQueries {
public:
  virtual ~SupportQueries() = default;

  // ---- the assembly
  virtual bool IsAssemblyComponentPoint() const = 0;
  // The assembly point a part belongs to.
  virtual AcDbObjectId GetPointIdOfAssembly() const = 0;
  virtual CString getAssemblyName() const = 0;
  // The part type of the first part; -1 without parts.
  virtual int getFirstSupportType() const = 0;
  virtual double getActualPipeSupportLength() const = 0;
  // The assembly point's run and the start of the assembly point of the
  // support's group, stated before the grips are asked for.
  virtual void setAssemblyContext(const AcGeVector3d &run,
                                  const AcGePoint3d &assemblyPointStart) = 0;

  // ---- a custom support drawn from a drawing of its own
  virtual bool isCustomSupport() const = 0;
  virtual CString GetCustomDWGFilePath() const = 0;
  virtual double GetCustomDWGScale() const = 0;
  virtual void getCustomPipeSupportData(CString &folder, CString &file, double &scale) const = 0;

  // ---- the parts and their report
  virtual void getSupportPartsData(std::vector<SupportItemData> &out) const = 0;
  virtual void GetBomTagPoint(AcGePoint3d &p) const = 0;
  virtual CString GetTableName() const = 0;
  // How wide the first part sits along its pipe, and the diameter of a
  // first part that is a pipe, rod or spring hanger.
  virtual double getSupportWidthOnPipe() const = 0;
  virtual double getElbowSupportFirstPartDiameter() const = 0;

  // ---- the frame triad
  virtual bool IsWorlDrawUCS() const = 0;
  virtual void DrawUCS(AcGiWorldDraw *draw) = 0;

  // ---- jigs: a stack stretched between two solids, a single part whose
  // length the jig sets
  virtual bool hasToSetLengthByJig() const = 0;
  virtual bool drawSupportForJig(AcDb3dSolid *before, AcDb3dSolid *after, AcGePoint3d &at) = 0;
  virtual AcGePoint3d getEndPointForStartSolid() const = 0;
  virtual AcGePoint3d getStartPointForEndSolid() const = 0;
  virtual double getStretchPartDiameter() const = 0;
  virtual bool IsPipeRodSpringHangerJigging() const = 0;
  virtual bool GetMeshPointForJigging(AcArray<AcGePoint3d> &profile,
                                      AcGeVector3d &extrusion) const = 0;
  virtual bool GetPipeRodSpringHangerJiggingInfor(AcGePoint3d &start, AcGePoint3d &end,
                                                  double &diameter) const = 0;

  // ---- sub-entities: the one edge path of a picked marker, which the
  // caller deletes (the support's own rule, in place of the entity's)
  virtual Acad::ErrorStatus
  subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker,
                              const AcGePoint3d &pickPoint, const AcGeMatrix3d &viewXform,
                              int &numPaths, AcDbFullSubentPath *&paths, int numInserts,
                              AcDbObjectId *entAndInsertStack) = 0;
};

} // namespace velmora
