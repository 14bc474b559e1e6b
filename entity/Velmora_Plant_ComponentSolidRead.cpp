// The end of reading: the body is not filed, so a component read in a solid
// draw mode gets it rebuilt, together with its end types, topworks,
// insulation and user-shape solid, and a body that does not lie where the
// component starts is rebuilt too.
#include "entity/ComponentBlockTools.h"
#include "entity/ComponentBodyMemo.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"
#include "data/SupportQueries.h"
#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/AcDbExtents.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>
#include <memory>

namespace {

// Gives a component its body back once its fields have been read. On a file read, finishReading
// settles the block ids and scale the builders need, then has a missing body built by
// updateSolidForDwgin, or has a present one checked against the start point and rebuilt if it lies
// elsewhere. An undo rebuilds straight away, and other kinds of filer get no rebuild here. The
// canonical builders and the body memo are shared with the ordinary rebuild, but version 3001 and
// shapes taken from blocks follow routes of their own.
constexpr int kMaxColorIndex = 256;
// The probe point sits this far past the start along the direction, so that it falls inside a
// well-placed body and not on its end face. For a body from x = 0 to 100 that starts at the
// origin, the probe at 0.01 is inside; for one from -100 to 0 it is outside and forces a rebuild.
constexpr double kProbeDistance = 0.01;

} // namespace

void Velmora_Plant_Component::finishReading(AcDbDwgFiler *filer) {
  const AcDb::FilerType type = filer->filerType();
  const velmora::SupportQueries *support = m_data != nullptr ? m_data->supportQueries() : nullptr;
  // A body built here from the record lies where the record places it.
  bool builtHere = false;
  if (support != nullptr && m_version >= 3003 && type == AcDb::kFileFiler && isNull() &&
      m_idSpares[0].isNull() && !support->IsAssemblyComponentPoint()) {
    builtHere = true;
    // Newer supports file no body of their own: build it, cut by the pipe
    // that carries it, in the support's own layer, linetype and colour.
    const Adesk::UInt16 color = colorIndex();
    const AcDbObjectId layer = layerId();
    const AcDbObjectId linetype = linetypeId();
    if (support->isCustomSupport()) {
      ComponentBlockTools::ReconstructCustomPipeSupport(this);
    } else {
      buildSupportPartsBody();
      SubTractPipeSupportSolidByParent();
      cleanBody();
    }
    setLayer(layer, true, false);
    setLinetype(linetype, true);
    setColorIndex(color, true);
  }
  // A joint figure not yet flagged drops from enhanced to solid drawing. Once the flag is set, an
  // enhanced mode chosen later is left to stand.
  if (m_data != nullptr && velmora::codes::isJointFigure(m_data->getProgramCode()) &&
      !m_boolSpares[0]) {
    if (m_data->getDrawMode() == velmora::kDrawModeEnhanced)
      m_data->setDrawMode(velmora::kDrawModeSolid);
    m_boolSpares[0] = true;
  }
  if (type == AcDb::kUndoFiler) {
    updateSolidForDwgin(true);
  } else if (type == AcDb::kFileFiler) {
    if (shapedByUser())
      ComponentBlockTools::CreateUserShapeBlockFromEntity(this);
    // Ids already stored are kept. They are settled before the rebuild because updateSolidForDwgin
    // cannot make a block shape while m_idSpares[0] is null.
    if (topWorksShown() && m_idSpares[1].isNull())
      m_idSpares[1] = ComponentBlockTools::GetTopworkBlockId(this);
    if (support != nullptr && m_idSpares[0].isNull()) {
      m_idSpares[0] = ComponentBlockTools::GetCustomPipeSupportBlockId(this);
      CString folder, file;
      double scale = 1.0;
      support->getCustomPipeSupportData(folder, file, scale);
      m_doubleSpares[3] = scale;
    }
    // Checking a body built here would only build the same body again, at
    // the cost of bounding it.
    if (isNull()) {
      updateSolidForDwgin(true);
      builtHere = true;
    }
    if (!builtHere)
      reconstructInvalidComponentSolid();
  }
  CreateTemporarySolidForGraphicOverlay();
}

void Velmora_Plant_Component::buildSupportPartsBody() {
  bool flag = false;
  const AcGePoint3d point = m_data->getConnectionPoint(0);
  const AcGeVector3d direction = getDirection().normal();
  const AcGeVector3d normal = getNormal().normal();
  const AcGeVector3d side = getVside().normal();
  setLocation(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
              AcGeVector3d::kYAxis);
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // The placement is tested after the move, since not every one can be brought to the canonical
  // frame. A body built anywhere else must not enter the memo, or others sharing it would be moved
  // from a wrong start.
  const bool canonical = m_data->getConnectionPoint(0).isEqualTo(AcGePoint3d::kOrigin, tol) &&
                         getDirection().isEqualTo(AcGeVector3d::kXAxis, tol) &&
                         getVside().isEqualTo(AcGeVector3d::kYAxis, tol);
  std::string key;
  if (!canonical || !memoKey(key)) {
    // A placement that cannot be moved is built where it stands.
    setLocation(point, direction, normal, side);
    m_data->create3DSolid(this, flag);
    return;
  }
  // The parts follow the record: supports of equal parts share the body
  // built in the canonical frame, each moved into its place.
  key.insert(0, "support parts ");
  velmora::ComponentBodyMemo &memo = velmora::ComponentBodyMemo::instance();
  if (const AcDb3dSolid *known = memo.find(key)) {
    shareBodyOf(known);
  } else {
    m_data->create3DSolid(this, flag);
    if (!isNull())
      memo.store(key, *this);
  }
  setLocation(point, direction, normal, side);
}

// Returns false when a step of the build fails, and then no support is cut. After version 3001,
// custom supports and block shapes have their own routes, and the rest goes through
// buildCanonicalBody, as does version 3001 itself. For the later versions, rebuildBlocks false
// leaves block shapes and custom topworks as they are.
bool Velmora_Plant_Component::updateSolidForDwgin(const bool &rebuildBlocks) {
  assertWriteEnabled();
  bool result = true;
  if (m_data != nullptr && velmora::isSolidDrawMode(m_data->getDrawMode())) {
    const int color = std::min<int>(colorIndex(), kMaxColorIndex);
    const AcGePoint3d point = m_data->getConnectionPoint(0);
    const AcGeVector3d direction = getDirection().normal();
    const AcGeVector3d normal = getNormal().normal();
    const AcGeVector3d side = getVside().normal();
    const bool legacy = m_version == 3001;
    const bool blockShape = shapedByUser() && userShapeType() == 1;
    const velmora::SupportQueries *support = m_data->supportQueries();
    if (!legacy && support != nullptr && support->isCustomSupport()) {
      ComponentBlockTools::ReconstructCustomPipeSupport(this);
      setBodyColor(color);
    } else if (!legacy && blockShape) {
      if (rebuildBlocks)
        reconstructUserShapeForDwgin();
      if (m_hasInsulation && m_showInsulation) {
        result = CreateInsulation();
        if (!result)
          m_calculateInsulation = m_hasInsulation = false;
      }
    } else {
      AcDb3dSolid previous;
      previous.shareBodyOf(this);
      const AcDb3dSolid nothing;
      shareBodyOf(&nothing);
      // Version 3001 is only shifted to the origin and keeps its own axes; later versions are
      // turned to the canonical axes as well.
      if (legacy)
        setLocation(AcGePoint3d::kOrigin, direction, normal, side);
      else
        setLocation(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                    AcGeVector3d::kYAxis);
      bool endTypesOk = true;
      result = buildCanonicalBody(endTypesOk) && endTypesOk;
      // Kept apart from result, which may still turn false with the insulation: only a body that
      // failed itself brings the previous one back.
      const bool built = result;
      if (built && legacy && blockShape)
        result = reconstructUserShapeForDwgin();
      if (built && !legacy) {
        if (shapedByUser()) {
          buildUserShapeSolid();
        }
        // Types 508 and 509 are left out here and made by ReconstructCustomTopWork further down,
        // once the component is back in its place.
        const int topWorks = m_data->getTopWorksType();
        if (topWorksShown() && topWorks != 508 &&
            topWorks != 509)
          createTopWorksSolid();
        if (m_hasInsulation && m_showInsulation && m_calculateInsulation) {
          result = buildCutInsulation(false, false);
          if (!result)
            m_calculateInsulation = m_hasInsulation = false;
        }
      }
      if (built && (result || !legacy))
        setBodyColor(color);
      if (built && result)
        cleanBodies();
      setLocation(point, direction, normal, side);
      if (!built)
        shareBodyOf(&previous);
    }
    const int topWorks = m_data->getTopWorksType();
    if (!legacy && rebuildBlocks && topWorksShown() &&
        (topWorks == 508 || topWorks == 509))
      ComponentBlockTools::ReconstructCustomTopWork(this);
  }
  if (!result)
    return false;
  SubTractPipeSupportSolidByParent();
  // The cut above may have filled in both sizes. A support whose assembly point and parent differ
  // in main size is built once more.
  if (m_data != nullptr && m_data->supportQueries() != nullptr &&
      m_assemblyPointMainSize != m_parentMainSize)
    updateSolid();
  return true;
}

// A body that is empty or cannot be bounded is left as it is. Only its place is tested, not its
// shape, and a probe exactly on the limit of the box counts as inside.
void Velmora_Plant_Component::reconstructInvalidComponentSolid() {
  // The body's own box: a copy of it would bound the same faces.
  AcDbExtents extents;
  if (isNull() || AcDb3dSolid::subGetGeomExtents(extents) != Acad::eOk)
    return;
  const AcGePoint3d start =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  const AcGePoint3d probe = start + getDirection() * kProbeDistance;
  const AcGePoint3d &low = extents.minPoint();
  const AcGePoint3d &high = extents.maxPoint();
  const bool inside = probe.x >= low.x && probe.x <= high.x && probe.y >= low.y &&
                      probe.y <= high.y && probe.z >= low.z && probe.z <= high.z;
  if (!inside)
    updateSolidForDwgin(true);
}

bool Velmora_Plant_Component::reconstructUserShapeForDwgin() {
  if (!shapedByUser() || userShapeType() != 1 || m_idSpares[0].isNull())
    return false;
  assertWriteEnabled();
  const Adesk::UInt16 color = colorIndex();
  AcDb3dSolid *fromBlock = nullptr;
  if (!get3dSolidFromBlock(m_idSpares[0], fromBlock) || fromBlock == nullptr)
    return false;
  std::unique_ptr<AcDb3dSolid> block(fromBlock);
  block->setColorIndex(color, true);
  // Scaled about the origin before it is placed; done afterwards, the scaling would shift the
  // insertion point too. A scale of 0 or less counts as none.
  if (m_doubleSpares[3] > 0.0)
    block->transformBy(AcGeMatrix3d::scaling(m_doubleSpares[3], AcGePoint3d::kOrigin));
  // Without 2D entity flags the block's solid is not taken over: the user shape stays empty and
  // the component keeps its own body.
  const bool hasFlags = m_2dEntityFlags.length() > 0;
  delete m_userShapeSolid;
  m_userShapeSolid = newMarkedSolid(false);
  if (hasFlags)
    m_userShapeSolid->copyFrom(block.get());
  m_userShapeSolid->cleanBody();
  m_userShapeSolid->setColorIndex(color, true);
  const AcGeVector3d x = getDirection().normal();
  // The side vector need not be square to the direction, as crossing twice gives a right-handed
  // frame. With x = (1,0,0) and side (0.6,0.8,0), z is (0,0,0.8) normalised to (0,0,1), and y
  // becomes (0,1,0).
  const AcGeVector3d z = x.crossProduct(getVside().normal()).normal();
  const AcGeVector3d y = z.crossProduct(x).normal();
  const AcGePoint3d insertion =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  m_userShapeSolid->transformBy(
      AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                  AcGeVector3d::kZAxis, insertion, x, y, z));
  if (hasFlags)
    AcDb3dSolid::copyFrom(m_userShapeSolid);
  cleanBody();
  setColorIndex(color, true);
  return true;
}
