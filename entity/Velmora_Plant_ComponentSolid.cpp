// The body: its rebuild in the canonical frame, the plain copy the
// insulation is cut by, the placement test, mass properties and weights.
#include "entity/ComponentBlockTools.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"
#include "data/SupportQueries.h"
#include "entity/ComponentBodyMemo.h"
#include "platform/db/AcDbExtents.h"
#include "platform/solid/AcDbEmbeddedASMEntPropsPE.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Builds a component's solid from its record. The component is moved to the origin and the world
// axes, its body is made or taken from a memo of equal bodies, and it is then moved back to where
// it stood. updateSolid drives this through rebuildBody and buildCanonicalBody; user shape,
// topworks and insulation are added while the frame is still canonical. The weight methods run the
// same builders on a copy or a scratch component, and the last method cuts supports by the
// component that carries them.
constexpr int kMaxColorIndex = 256;

bool sameDataVersion(double version) { return std::fabs(version - 2017.01) < 1e-5; }

// Every unit density property of a solid but the volume, centroid and box.
bool massOf(const AcDb3dSolid &solid, double &volume, AcGePoint3d &centroid, AcDbExtents &extents) {
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  return solid.getMassProp(volume, centroid, moments, products, principal, axes, radii, extents) ==
         Acad::eOk;
}

} // namespace

// The caller owns the solid returned. With onlyFromVersion3002 set, a component of version 3001
// gets a plain solid and one of 3002 a marked one; without it the version plays no part.
AcDb3dSolid *Velmora_Plant_Component::newMarkedSolid(bool onlyFromVersion3002) const {
  auto *solid = new AcDb3dSolid();
  if (onlyFromVersion3002 && m_version < 3002)
    return solid;
  AcDbEmbeddedASMEntPropsPE *pe = getEmbedPE();
  if (pe != nullptr)
    pe->setIsEmbeddedEnt(solid, m_data != nullptr && sameDataVersion(m_data->getDataVersion()));
  return solid;
}

void Velmora_Plant_Component::setBodyColor(int color) {
  setColorIndex(static_cast<Adesk::UInt16>(color), true);
}

void Velmora_Plant_Component::cleanBodies() {
  cleanBody();
  for (AcDb3dSolid *solid : {m_userShapeSolid, m_topWorksSolid, m_insulationSolid})
    if (solid != nullptr)
      solid->cleanBody();
}

int Velmora_Plant_Component::userShapeType() const {
  return m_data != nullptr ? m_data->getUserShapeType() : 0;
}

bool Velmora_Plant_Component::topWorksShown() const {
  return m_topWorksOn == 1 && m_data != nullptr && m_data->carriesTopworks();
}

bool Velmora_Plant_Component::isBentTube() const {
  return m_data != nullptr && m_data->getTubingType() == 1;
}

// Needs a record, as m_data is read without a test. The first rule that applies decides: a
// fallback code says yes before the other tests are reached, and a bend can say yes only when its
// m_type is the mitred one.
bool Velmora_Plant_Component::endTypesBelongToBody() const {
  bool fallback = false;
  const int code = m_data->getProgramCodeByCompTypeAndEndType(fallback);
  if (fallback)
    return true;
  if (!m_data->takesEndTypesOnBody())
    return false;
  if (velmora::codes::isBodyWithoutEndTypes(code))
    return false;
  return !(code == velmora::codes::kBendCode && m_type != velmora::codes::kMitredSubCode);
}

// Expects a record and a component already placed in the canonical frame. False means no body came
// out; true with endTypesOk false means the body was built but its end types failed.
bool Velmora_Plant_Component::buildCanonicalBody(bool &endTypesOk) {
  endTypesOk = true;
  velmora::ComponentBodyMemo &memo = velmora::ComponentBodyMemo::instance();
  std::string key;
  const bool shared = m_data->bodyFollowsRecordAlone() && memoKey(key);
  if (shared) {
    // A stored body already carries its end types and has passed cleaning and the soundness test,
    // so a hit skips all of them and endTypesOk stays true.
    if (const AcDb3dSolid *known = memo.find(key)) {
      shareBodyOf(known);
      return true;
    }
  }
  bool flag = false;
  if (!m_data->create3DSolid(this, flag))
    return false;
  if (endTypesBelongToBody() && m_data->GetHasEndTypes())
    endTypesOk = m_data->drawEndType3D(this, flag);
  // Leaving here keeps a body with failed end types out of the memo, where every component with
  // the same key would pick it up.
  if (!endTypesOk)
    return true;
  cleanBody();
  // An open shell or a body of no volume would be exported and measured as
  // if it were the component: none is kept.
  if (!isNull() && !isSound()) {
    const AcDb3dSolid nothing;
    shareBodyOf(&nothing);
    return false;
  }
  if (shared && !isNull())
    memo.store(key, *this);
  return true;
}

void Velmora_Plant_Component::buildUserShapeSolid() {
  delete m_userShapeSolid;
  m_userShapeSolidFlag = 0;
  m_userShapeSolid = newMarkedSolid(false);
  velmora::ComponentBodyMemo &memo = velmora::ComponentBodyMemo::instance();
  std::string key;
  const bool shared = m_data->bodyFollowsRecordAlone() && memoKey(key);
  if (shared) {
    // The prefix keeps this entry apart from the component's own body, which has the same memoKey
    // but may also carry end types.
    key.insert(0, "user shape ");
    if (const AcDb3dSolid *known = memo.find(key)) {
      m_userShapeSolid->shareBodyOf(known);
      m_userShapeSolidFlag = 1;
      return;
    }
  }
  bool ignored = false;
  if (!m_data->create3DSolid(m_userShapeSolid, ignored))
    return;
  m_userShapeSolidFlag = 1;
  if (shared && !m_userShapeSolid->isNull())
    memo.store(key, *m_userShapeSolid);
}

bool Velmora_Plant_Component::updateSolid() {
  assertWriteEnabled();
  const bool result = rebuildBody();
  CreateTemporarySolidForGraphicOverlay();
  return result;
}

bool Velmora_Plant_Component::rebuildBody() {
  if (m_data == nullptr || !velmora::isSolidDrawMode(m_data->getDrawMode()))
    return true;
  const int color = std::min<int>(colorIndex(), kMaxColorIndex);
  const AcGePoint3d point = m_data->getConnectionPoint(0);
  const AcGeVector3d direction = getDirection().normal();
  const AcGeVector3d normal = getNormal().normal();
  const AcGeVector3d side = getVside().normal();
  // A build that fails leaves the body the component had.
  AcDb3dSolid previous;
  previous.shareBodyOf(this);
  const AcDb3dSolid nothing;
  // With the body emptied first, setLocation has no old body to carry along and the builders start
  // from nothing.
  shareBodyOf(&nothing);
  setLocation(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
              AcGeVector3d::kYAxis);

  bool result = false;
  bool restore = false;
  bool endTypesOk = true;
  // Topworks can stand in for a body that failed: their solid becomes the component's body and
  // nothing is restored, but the result stays false.
  if (!buildCanonicalBody(endTypesOk)) {
    restore = true;
    if (topWorksShown()) {
      createTopWorksSolid();
      setBodyColor(color);
      if (m_topWorksSolid != nullptr && !m_topWorksSolid->isNull()) {
        AcDb3dSolid::copyFrom(m_topWorksSolid);
        restore = false;
      }
    }
  } else if (endTypesOk) {
    if (shapedByUser() && userShapeType() == 0) {
      // Version 3001 copies the finished body, end types included; from 3002 on the user shape is
      // built separately from the record.
      if (m_version < 3002) {
        if (m_userShapeSolid == nullptr)
          m_userShapeSolid = new AcDb3dSolid();
        m_userShapeSolid->copyFrom(this);
      } else {
        buildUserShapeSolid();
      }
    }
    if (topWorksShown())
      createTopWorksSolid();
    result = true;
    if (m_hasInsulation && m_showInsulation) {
      result = CreateInsulation();
      // Failed insulation switches its own flags off, so later rebuilds no longer try it. The
      // result is false, yet the new body stays, since restore was not set.
      if (!result) {
        m_calculateInsulation = false;
        m_hasInsulation = false;
      }
    }
    setBodyColor(color);
    if (result)
      cleanBodies();
  }
  // This has to come before the restore: the previous body already lies at its place in the
  // drawing and would be moved a second time.
  setLocation(point, direction, normal, side);
  // The body it had, unless that one is no sound body either.
  if (restore)
    shareBodyOf(previous.isSound() ? &previous : &nothing);
  return result;
}

// The caller owns copy whenever it is not null. A false result can leave it untouched (no record),
// null, or still pointing to a live copy when the record is not enhanced, so pass in null and test
// the pointer as well.
bool Velmora_Plant_Component::GetOriginalSolidWithoutInsulation(Velmora_Plant_Component *&copy) {
  if (m_data == nullptr)
    return false;
  copy = Velmora_Plant_Component::cast(clone());
  if (copy == nullptr)
    return false;
  copy->m_showInsulation = false;
  copy->m_hasInsulation = false;
  if (m_data->getEnhancement() && copy->m_data != nullptr)
    copy->m_data->setEnhancement(false);
  const bool rebuilt = copy->updateSolid();
  if (!rebuilt && m_data->getEnhancement()) {
    delete copy;
    copy = nullptr;
  }
  return rebuilt;
}

// Returns 2 for a new length, 1 for a mere change of place and 0 for neither; the length is tested
// first because it outranks a move. With a main length of 100, ends 100.2 apart give 2, while ends
// 100.05 apart go on to the position tests.
int Velmora_Plant_Component::UpdatingOrTransformOrNothing(const AcGePoint3d &start,
                                                          const AcGePoint3d &end,
                                                          const AcGeVector3d &direction,
                                                          const AcGeVector3d &normal) {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const AcGePoint3d first =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  const AcGePoint3d second =
      m_data != nullptr ? m_data->getConnectionPoint(1) : AcGePoint3d::kOrigin;
  if (m_data != nullptr && m_data->lengthFollowsItsEnds()) {
    // A change of 0.1 itself is no new length, whatever the rounding.
    if (std::fabs(start.distanceTo(end) - m_data->getMainLen()) > 0.1 + 1e-9)
      return 2;
    if (!end.isEqualTo(second, tol))
      return 1;
  }
  if (!start.isEqualTo(first, tol) || !direction.isEqualTo(getDirection(), tol))
    return 1;
  return normal.isEqualTo(getNormal(), tol) ? 0 : 1;
}

bool Velmora_Plant_Component::GetSolidData(AcGePoint3d &centroid, double &volume,
                                           AcDbExtents &extents) const {
  assertReadEnabled();
  return massOf(*this, volume, centroid, extents);
}

void Velmora_Plant_Component::calculateWeight(const double &density, const double &mainThickness,
                                              const double &reduceThickness) {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  std::unique_ptr<AcDbObject> made(Velmora_Plant_Component_Clone());
  Velmora_Plant_Component *copy = Velmora_Plant_Component::cast(made.get());
  if (copy == nullptr || copy->m_data == nullptr)
    return;
  // Thicknesses and enhancement go to the copy alone, so the component's own record changes only
  // in its weight. If the copy cannot be built or measured, the old weight stays.
  copy->m_data->setEnhancement(true);
  copy->m_data->setMainThickNess(mainThickness);
  copy->m_data->setReduceThickNess(reduceThickness);
  double volume = 0.0;
  AcGePoint3d centroid;
  AcDbExtents extents;
  if (!copy->updateSolid() || !massOf(*copy, volume, centroid, extents))
    return;
  m_data->setWeight(m_data->weightFiledFor(volume * density));
}

void Velmora_Plant_Component::calculateWeightForBolt(const double &density, double &weight) {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  // The scratch body is built from this component's own record, so the enhancement flag is saved
  // here and put back whether or not the build succeeds. On failure weight keeps the value passed
  // in.
  const bool enhanced = m_data->getEnhancement();
  m_data->setEnhancement(true);
  Velmora_Plant_Component scratch(m_creationText);
  bool flag = false;
  double volume = 0.0;
  AcGePoint3d centroid;
  AcDbExtents extents;
  if (m_data->create3DSolid(&scratch, flag) && massOf(scratch, volume, centroid, extents))
    weight = volume * density;
  m_data->setEnhancement(enhanced);
}

bool Velmora_Plant_Component::GetNeedUpdateSolidViewport() const {
  assertReadEnabled();
  return m_needUpdateSolidViewport;
}

void Velmora_Plant_Component::SetNeedUpdateSolidViewport(const bool &value) {
  assertWriteEnabled();
  m_needUpdateSolidViewport = value;
}

// Works from either side: a support looks up the parent behind its assembly point and is cut by
// it, while any other component goes through its attachments and cuts the parts it finds there.
void Velmora_Plant_Component::SubTractPipeSupportSolidByParent() {
  if (m_data == nullptr)
    return;
  if (const velmora::SupportQueries *support = m_data->supportQueries()) {
    if (m_version < 3003)
      return;
    const AcDbObjectId assemblyPoint = support->GetPointIdOfAssembly();
    const int firstType = support->getFirstSupportType();
    if (assemblyPoint.isNull() || !velmora::isOneOf(firstType, {93, 95, 96, 97, 100}))
      return;
    Velmora_Plant_Component *point = nullptr;
    if (acdbOpenObject(point, assemblyPoint, AcDb::kForRead) != Acad::eOk)
      return;
    // updateSolidForDwgin compares this size with the parent's, set below, to decide on a further
    // rebuild.
    m_assemblyPointMainSize = point->getMainSize();
    const AcDbObjectId parentId = point->getNeighborIdAtConnection(0);
    point->close();
    Velmora_Plant_Component *parent = nullptr;
    if (parentId.isNull() || acdbOpenObject(parent, parentId, AcDb::kForRead) != Acad::eOk)
      return;
    m_parentMainSize = parent->getMainSize();
    ComponentBlockTools::SubTractPipeSupportSolidByParent(parent, this);
    parent->close();
    return;
  }
  AcArray<AcDbObjectId> attached;
  AcArray<int> types;
  getListAttachComp(attached, types);
  for (int i = 0; i < attached.length() && i < types.length(); ++i) {
    if (types[i] != 21 && types[i] != 22)
      continue;
    AcDbObjectId partId;
    ComponentBlockTools::GetFirstPartInPSA(attached[i], partId);
    Velmora_Plant_Component *part = nullptr;
    if (partId.isNull() || acdbOpenObject(part, partId, AcDb::kForWrite) != Acad::eOk)
      continue;
    ComponentBlockTools::SubTractPipeSupportSolidByParent(this, part);
    part->close();
  }
}
