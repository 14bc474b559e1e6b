// The insulation: its settings' solid, built around the component and cut
// by the component's plain outer solid, united with or taken from the body
// on request, and its volume.
#include "entity/ComponentBlockTools.h"
#include "entity/ComponentBodyMemo.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/BendShape.h"
#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "platform/db/AcDbExtents.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int kNormalResult = 5100;
constexpr int kErrorResult = -5001;
// InsulateUserShape refuses to insulate a shape whose extents diagonal lies outside these two
// limits.
constexpr double kSmallestShapeDiagonal = 0.01;
constexpr double kLargestShapeDiagonal = 75000.0;

// A failed query gives 0.0, so a caller can't tell it from a solid without volume.
double volumeOf(const AcDb3dSolid &solid) {
  double volume = 0.0;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  if (solid.getMassProp(volume, centroid, moments, products, principal, axes, radii, extents) !=
      Acad::eOk)
    return 0.0;
  return volume;
}

bool extentsOf(const AcDbEntity &entity, AcGePoint3d &low, AcGePoint3d &high) {
  AcDbExtents extents;
  if (entity.getGeomExtents(extents) != Acad::eOk)
    return false;
  low = extents.minPoint();
  high = extents.maxPoint();
  return true;
}

} // namespace

const AcDb3dSolid *Velmora_Plant_Component::GetPointerToInsulationForRead() const {
  assertReadEnabled();
  return m_insulationSolid;
}

AcDb3dSolid *Velmora_Plant_Component::GetPointerToInsulationForWrite() {
  assertWriteEnabled();
  return m_insulationSolid;
}

// Gives 0.0 unless insulation is present, is calculated and is more than data only; the stored
// thickness itself stays as it is.
double Velmora_Plant_Component::GetInsulationThicknessToDefineSupportSize() const {
  assertReadEnabled();
  return m_hasInsulation && m_calculateInsulation && !m_insulationDataOnly ? m_insulationThickness
                                                                           : 0.0;
}

bool Velmora_Plant_Component::SetInsulationVisibility(const AcDb::Visibility &visibility) {
  assertWriteEnabled();
  if (!m_hasInsulation || !m_showInsulation || m_insulationSolid == nullptr)
    return false;
  m_insulationSolid->setVisibility(visibility, true);
  return true;
}

bool Velmora_Plant_Component::HideInsulation() {
  assertWriteEnabled();
  return true;
}

// Drops the solid and the flag, while RemoveInsulationSolid drops the solid alone and leaves the
// component marked as insulated.
bool Velmora_Plant_Component::RemoveInsulation() {
  assertWriteEnabled();
  m_hasInsulation = false;
  delete m_insulationSolid;
  m_insulationSolid = nullptr;
  return true;
}

bool Velmora_Plant_Component::RemoveInsulationSolid() {
  assertWriteEnabled();
  delete m_insulationSolid;
  m_insulationSolid = nullptr;
  return true;
}

bool Velmora_Plant_Component::combineWithInsulation(AcDb::BoolOperType operation, bool united) {
  assertWriteEnabled();
  if (!m_hasInsulation || m_insulationSolid == nullptr)
    return false;
  // The boolean operation uses up its operand, so a copy is given to it and the stored insulation
  // keeps its own body.
  AcDb3dSolid operand;
  operand.copyFrom(m_insulationSolid);
  if (booleanOper(operation, &operand) != Acad::eOk)
    return false;
  m_insulationUnited = united;
  return true;
}

bool Velmora_Plant_Component::UnionInsulation() {
  return combineWithInsulation(AcDb::kBoolUnite, true);
}

bool Velmora_Plant_Component::SubtractInsulation() {
  return combineWithInsulation(AcDb::kBoolSubtract, false);
}

// Fills m_insulationSolid, which must already exist for the box and the record's drawing. The
// record's own drawing is tried first, and InsulateAsBox runs just when that returns false.
bool Velmora_Plant_Component::fillInsulationSlot() {
  if (shapedByUser())
    return InsulateUserShape();
  return m_data->drawInsulation3D(m_insulationSolid, m_insulationThickness, m_group, m_type) ||
         InsulateAsBox();
}

bool Velmora_Plant_Component::CreateInsulation() {
  assertWriteEnabled();
  // True here means there was nothing to do, so a caller can't take true as proof that a solid
  // exists.
  if (!m_calculateInsulation)
    return true;
  if (m_data == nullptr)
    return false;
  return buildCutInsulation(true, true);
}

// Rebuilds the insulation from nothing: make the raw solid, subtract the plain component, then
// keep the result for equal components. With soundBodyOnly false, a plain body reported as unsound
// is still used for the cut, as long as there is one.
bool Velmora_Plant_Component::buildCutInsulation(bool onlyFromVersion3002, bool soundBodyOnly) {
  delete m_insulationSolid;
  m_insulationSolid = nullptr;
  // Written as a negated comparison so that a thickness that is not a number is turned away along
  // with zero and negative ones.
  if (!(m_insulationThickness > 0.0))
    return false;
  m_insulationSolid = newMarkedSolid(onlyFromVersion3002);
  // InsulateUserShape subtracts the component itself, so this path skips both the memo and the
  // plain body cut below.
  if (shapedByUser())
    return InsulateUserShape();
  // Where the body follows the record, so does its insulation: components
  // of equal records and thickness share the insulation cut for the first.
  velmora::ComponentBodyMemo &memo = velmora::ComponentBodyMemo::instance();
  std::string key;
  const bool shared = m_data->bodyFollowsRecordAlone() && memoKey(key);
  if (shared) {
    // The key must hold whatever changes the result besides the record. Thicknesses of 25.0 and
    // 25.4 differ in their raw bytes and so get separate entries, as do sound-only and lenient
    // builds.
    key.insert(0, "insulation ");
    key.append(reinterpret_cast<const char *>(&m_insulationThickness), sizeof m_insulationThickness);
    key.push_back(soundBodyOnly ? '1' : '0');
    if (const AcDb3dSolid *known = memo.find(key)) {
      m_insulationSolid->shareBodyOf(known);
      return true;
    }
  }
  if (!fillInsulationSlot()) {
    delete m_insulationSolid;
    m_insulationSolid = nullptr;
    return false;
  }
  // The plain component is handed over to this method, which must delete it or pass it to
  // cutPlainBodyFromInsulation.
  Velmora_Plant_Component *plain = nullptr;
  const bool sound = GetOriginalSolidWithoutInsulation(plain);
  if (plain == nullptr || (soundBodyOnly && !sound)) {
    delete plain;
    delete m_insulationSolid;
    m_insulationSolid = nullptr;
    return false;
  }
  const bool cut = cutPlainBodyFromInsulation(plain);
  // Stored after the cut, because a later find returns straight away and does no cutting of its
  // own.
  if (cut && shared && m_insulationSolid != nullptr && !m_insulationSolid->isNull())
    memo.store(key, *m_insulationSolid);
  return cut;
}

// Takes ownership of plain and deletes it whether or not the cut works. A failed cut also drops
// the insulation solid and clears both the has and show flags, so the component no longer counts
// as insulated.
bool Velmora_Plant_Component::cutPlainBodyFromInsulation(Velmora_Plant_Component *plain) {
  const Acad::ErrorStatus cut = m_insulationSolid->booleanOper(AcDb::kBoolSubtract, plain);
  delete plain;
  if (cut == Acad::eOk)
    return true;
  delete m_insulationSolid;
  m_insulationSolid = nullptr;
  m_hasInsulation = false;
  m_showInsulation = false;
  return false;
}

bool Velmora_Plant_Component::InsulateAsBox() {
  // A bend (an elbow's, a bent pipe's) or a pipe filed as bent tubing is
  // insulated by lofts along it.
  velmora::BendShape bend;
  if (m_data->getBendShape(bend) || isBentTube())
    return ComponentBlockTools::CreateApproximateElbowByLoft(this, m_insulationSolid);
  if (m_insulationSolid == nullptr)
    return false;
  AcGePoint3d low, high;
  if (!extentsOf(*this, low, high))
    return false;
  if (m_insulationSolid->createBox(std::fabs(high.x - low.x), std::fabs(high.y - low.y),
                                   std::fabs(high.z - low.z)) != Acad::eOk)
    return false;
  // createBox centres the box on the origin, so it has to be moved until its low corner meets the
  // component's. For extents from (10,0,0) to (30,4,4) the box is 20 by 4 by 4 with its low corner
  // at (-10,-2,-2), and the move is (20,2,2).
  AcGePoint3d boxLow, boxHigh;
  if (!extentsOf(*m_insulationSolid, boxLow, boxHigh))
    return false;
  m_insulationSolid->transformBy(AcGeMatrix3d::translation(low - boxLow));
  return true;
}

// Builds a block around the shape's extents, aligned to the record's start vector and normal, and
// subtracts the component from it. It does its own cutting, so callers must not cut the plain body
// out again.
bool Velmora_Plant_Component::InsulateUserShape() {
  if (m_data == nullptr)
    return false;
  const AcGeVector3d v = m_data->getStartVector();
  const AcGeVector3d n = m_data->getNormal();
  const AcGeVector3d w = n.crossProduct(v);

  // The user's shape is read from its block the first time it is needed and then kept in
  // m_userShapeSolid.
  if (m_userShapeSolid == nullptr && !m_idSpares[0].isNull()) {
    AcDb3dSolid *fromBlock = nullptr;
    if (get3dSolidFromBlock(m_idSpares[0], fromBlock)) {
      delete m_userShapeSolid;
      m_userShapeSolid = fromBlock;
    }
  }
  AcGePoint3d low, high;
  bool haveExtents = m_userShapeSolid != nullptr && extentsOf(*m_userShapeSolid, low, high) &&
                     low.distanceTo(high) >= kSmallestShapeDiagonal;
  // A missing shape, or one too small to measure, is replaced by the extents of the component
  // itself.
  if (!haveExtents)
    haveExtents = extentsOf(*this, low, high);
  const double diagonal = low.distanceTo(high);
  if (!haveExtents || diagonal < kSmallestShapeDiagonal || diagonal > kLargestShapeDiagonal)
    return false;

  // Five planes through the two extents corners bound the block: one base, two sides along w and
  // two ends along v. Where the base meets the other four it gives the lines whose crossings are
  // the rectangle's corners.
  const AcGePlane base(low, n);
  const AcGePlane sideLow(low, w), sideHigh(high, w);
  const AcGePlane endLow(low, v), endHigh(high, v);
  AcGeLine3d l1, l2, l3, l4;
  if (!base.intersectWith(sideLow, l1) || !base.intersectWith(endLow, l2) ||
      !base.intersectWith(sideHigh, l3) || !base.intersectWith(endHigh, l4))
    return false;
  // q is the high corner dropped along n onto the base plane, so the later path from top to q runs
  // along the normal. Parallel planes or lines have no crossing and end the attempt.
  AcGePoint3d q, c0, c1, c2, c3;
  if (!base.intersectWith(AcGeLine3d(high, n), q) || !l1.intersectWith(l2, c0) ||
      !l2.intersectWith(l3, c1) || !l3.intersectWith(l4, c2) || !l4.intersectWith(l1, c3))
    return false;

  // The block grows by t above and below and by t on each side, but keeps its length along v. With
  // t = 25, a shape 100 wide and 80 high gets a block 150 wide and 130 high.
  const double t = m_insulationThickness;
  const AcGeVector3d up = n.normal();
  const AcGePoint3d top = high + up * t;
  q -= up * t;
  c0 -= up * t;
  c1 -= up * t;
  c2 -= up * t;
  c3 -= up * t;
  // c0 and c1 lie on the low and high side planes of the same end, so this vector runs across the
  // component. c3 shares its side with c0, and c2 with c1.
  const AcGeVector3d across = (c0 - c1).normal();
  c0 += across * t;
  c3 += across * t;
  c1 -= across * t;
  c2 -= across * t;

  AcDbLine e0(c0, c1), e1(c1, c2), e2(c2, c3), e3(c3, c0);
  AcArray<void *> curves;
  for (AcDbLine *edge : {&e0, &e1, &e2, &e3})
    curves.append(edge);
  AcArray<void *> regions;
  if (Create3DSolidFunction::createRegion(curves, regions) != kNormalResult)
    return false;
  // The region made by createRegion belongs to the caller, so it is held here until the extrusion
  // is done.
  std::unique_ptr<AcDbRegion> profile(static_cast<AcDbRegion *>(regions[0]));
  if (m_insulationSolid == nullptr)
    m_insulationSolid = newMarkedSolid(true);
  AcDbLine path(top, q);
  if (m_insulationSolid->extrudeAlongPath(profile.get(), &path, 0.0) != Acad::eOk)
    return false;
  // A clone is subtracted because the operation uses up its operand, and the component must keep
  // its body.
  std::unique_ptr<AcRxObject> whole(clone());
  AcDb3dSolid *component = AcDb3dSolid::cast(whole.get());
  return component != nullptr &&
         m_insulationSolid->booleanOper(AcDb::kBoolSubtract, component) == Acad::eOk;
}

bool Velmora_Plant_Component::UpdateInsulation() {
  assertWriteEnabled();
  if (m_insulationSolid == nullptr || m_data == nullptr)
    return false;
  Velmora_Plant_Component *plain = nullptr;
  // Unlike a full build, this keeps the existing insulation and cuts the current plain body from
  // it, and it insists on a sound body.
  if (!GetOriginalSolidWithoutInsulation(plain) || plain == nullptr) {
    delete plain;
    return false;
  }
  return cutPlainBodyFromInsulation(plain);
}

bool Velmora_Plant_Component::SubtractForInsulation() {
  assertWriteEnabled();
  if (!m_hasInsulation || m_insulationSolid == nullptr || m_data == nullptr)
    return false;
  // Drawn with a thickness of 0.0, the insulation is just the component's outer outline. If the
  // record draws no such outline, nothing is subtracted.
  AcDb3dSolid outline;
  if (m_data->drawInsulation3D(&outline, 0.0, m_group, m_type) &&
      m_insulationSolid->booleanOper(AcDb::kBoolSubtract, &outline) != Acad::eOk)
    return false;
  m_insulationUnited = false;
  return true;
}

int Velmora_Plant_Component::initInsulationSolidBy(AcDb3dSolid *solid) {
  assertWriteEnabled();
  if (solid == nullptr)
    return kErrorResult;
  delete m_insulationSolid;
  m_insulationSolid = nullptr;
  // Components below version 3002 keep a clone of the given solid as it is; later ones copy its
  // body into a newly marked solid.
  if (m_version < 3002) {
    m_insulationSolid = AcDb3dSolid::cast(solid->clone());
    return kNormalResult;
  }
  m_insulationSolid = newMarkedSolid(true);
  if (m_insulationSolid->copyFrom(solid) != Acad::eOk) {
    delete m_insulationSolid;
    m_insulationSolid = nullptr;
    return kErrorResult;
  }
  return kNormalResult;
}

// Measures the stored solid if there is one. Otherwise it builds a temporary solid in the same
// slot, measures it and empties the slot again, which is why write access is needed for a query.
double Velmora_Plant_Component::GetInsulationVolume() {
  assertWriteEnabled();
  if (!m_hasInsulation)
    return 0.0;
  if (m_insulationSolid != nullptr)
    return volumeOf(*m_insulationSolid);
  if (m_data == nullptr || !(m_insulationThickness > 0.0))
    return 0.0;
  m_insulationSolid = new AcDb3dSolid();
  double volume = 0.0;
  bool built = fillInsulationSlot();
  // InsulateUserShape has already taken the component out, so just the other shapes need the plain
  // body removed before measuring.
  if (built && !shapedByUser()) {
    Velmora_Plant_Component *plain = nullptr;
    GetOriginalSolidWithoutInsulation(plain);
    if (plain != nullptr)
      m_insulationSolid->booleanOper(AcDb::kBoolSubtract, plain);
    else
      built = false;
    delete plain;
  }
  if (built)
    volume = volumeOf(*m_insulationSolid);
  delete m_insulationSolid;
  m_insulationSolid = nullptr;
  return volume;
}

bool Velmora_Plant_Component::DrawPipeInsulationForJigging(AcGiWorldDraw *worldDraw) {
  if (worldDraw == nullptr)
    return true;
  PipingCompData *data = m_data;
  AcGePoint3d start = data != nullptr ? data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  AcGePoint3d end = data != nullptr ? data->getConnectionPoint(1) : AcGePoint3d::kOrigin;
  const AcGeVector3d direction = getDirection();
  constexpr int kFlanged = 2;
  if (data != nullptr) {
    // A flanged end takes up part of the run, so the preview starts or stops short of it. With a
    // run of 1000 and flange lengths of 50 and 60, the insulation is drawn from 50 to 940.
    if (data->getEndTypeAt(0) == kFlanged)
      start += direction * data->getEndTypeLength(0);
    if (data->getEndTypeAt(1) == kFlanged)
      end -= direction * data->getEndTypeLength(1);
  }
  AcGiSubEntityTraits &traits = worldDraw->subEntityTraits();
  traits.setSectionable(true);
  // Colour 256 means ByLayer, so the insulation layer set next decides the colour.
  traits.setColor(256);
  traits.setLayer(m_insulationLayer);
  const double inside = data != nullptr ? data->getActualSizeAtPost(0) : 0.0;
  Create3DSolidFunction::drawMeshPipe(worldDraw, shadedJig, jigViewDirection, start, end,
                                      inside + m_insulationThickness, inside);
  return true;
}
