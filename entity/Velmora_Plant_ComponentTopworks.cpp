// A valve's topworks: the solid built from its topworks block, kept apart
// from the body, oriented in the topworks frame, and united with or taken
// from the body on request.
#include "entity/ComponentBodyMemo.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/UnitFactors.h"

#include <memory>

namespace {

// Keeps a second solid beside the component's body and builds, places, scales and merges it. The
// record in m_data holds the topworks type and frame, m_topWorksSolid holds the geometry, and
// either can exist without the other. m_pointSpares[0] remembers the point the solid was placed
// at, so that a later call can move the solid by the difference; transformTopWorks moves the two
// together. Custom types keep the solid they have, while the others are redrawn from the record.
constexpr int kNormalResult = 5100;
constexpr int kErrorResult = -5001;
// Lies just below the range 501 to 509, so a component without a record counts as having no
// topworks.
constexpr int kNoTopWorks = 500;
constexpr int kByLayer = 256;

bool isCustomTopWorks(int type) { return type == 508 || type == 509; }
bool isTopWorksType(int type) { return type >= 501 && type <= 509; }

} // namespace

void Velmora_Plant_Component::transformTopWorks(const AcGeMatrix3d &transform) {
  if (m_topWorksSolid == nullptr)
    return;
  m_topWorksSolid->transformBy(transform);
  m_pointSpares[0].transformBy(transform);
}

bool Velmora_Plant_Component::GetWasUnionedTopWorks() const {
  assertReadEnabled();
  return m_topWorksUnited;
}

int Velmora_Plant_Component::getTopWorksType() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getTopWorksType() : kNoTopWorks;
}

bool Velmora_Plant_Component::hasTopWorkData() const { return isTopWorksType(getTopWorksType()); }

void Velmora_Plant_Component::addTopWorksData(const AcArray<double> &values, const int &units) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->addTopWorksData(values, units);
}

// Clears the record's block only; the solid stays until removeTopWorksSolid is called.
void Velmora_Plant_Component::removeTopWorkData() {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->removeTopWorkData();
}

bool Velmora_Plant_Component::HasTopWorkSolid() const {
  assertReadEnabled();
  return m_topWorksSolid != nullptr;
}

const AcDb3dSolid *Velmora_Plant_Component::GetPointerToTopworkForRead() const {
  assertReadEnabled();
  return m_topWorksSolid;
}

// The component keeps ownership. The pointer must not be held across createTopWorksSolid,
// initTopWorksSolidBy or removeTopWorksSolid, since they can delete the solid.
AcDb3dSolid *Velmora_Plant_Component::GetPointerToTopworkForWrite() {
  assertWriteEnabled();
  return m_topWorksSolid;
}

void Velmora_Plant_Component::removeTopWorksSolid() {
  assertWriteEnabled();
  delete m_topWorksSolid;
  m_topWorksSolid = nullptr;
}

int Velmora_Plant_Component::getTopworkColor() const {
  assertReadEnabled();
  return m_topWorksSolid != nullptr ? m_topWorksSolid->colorIndex() : 0;
}

void Velmora_Plant_Component::setTopworksColor(const unsigned short &color) {
  assertWriteEnabled();
  if (m_topWorksSolid != nullptr)
    m_topWorksSolid->setColorIndex(color, true);
}

void Velmora_Plant_Component::createTopWorksSolid() {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  auto restyle = [this] {
    m_topWorksSolid->setColorIndex(kByLayer, true);
    m_topWorksSolid->setLayer(m_topWorksLayer, true, false);
  };
  // This test has to come before the delete below: a custom solid is not redrawn here, so deleting
  // it would lose the shape.
  if (isCustomTopWorks(m_data->getTopWorksType())) {
    if (m_topWorksSolid != nullptr)
      restyle();
    return;
  }
  delete m_topWorksSolid;
  m_topWorksSolid = newMarkedSolid(true);
  // Top works follow the record as the body does: components of equal
  // records share the top works built for the first.
  velmora::ComponentBodyMemo &memo = velmora::ComponentBodyMemo::instance();
  std::string key;
  const bool shared = memoKey(key);
  if (shared) {
    // The prefix keeps topworks entries apart from anything stored under the bare key of the same
    // record.
    key.insert(0, "top works ");
    if (const AcDb3dSolid *known = memo.find(key)) {
      m_topWorksSolid->shareBodyOf(known);
      // Sharing supplies the body only, so colour and this component's own topworks layer are
      // still set here.
      restyle();
      return;
    }
  }
  if (m_data->drawTopWorks(m_topWorksSolid)) {
    // A solid without a body is not stored, or later components with an equal record would share
    // an empty one.
    if (shared && !m_topWorksSolid->isNull())
      memo.store(key, *m_topWorksSolid);
    restyle();
    return;
  }
  // When drawing fails, the empty solid must go, because other methods take a non-null pointer to
  // mean that topworks exist.
  delete m_topWorksSolid;
  m_topWorksSolid = nullptr;
  m_topWorksOn = 0;
}

// Copies the given solid, which stays the caller's. The old topworks solid is deleted first, so a
// failed copy leaves the component with none.
int Velmora_Plant_Component::initTopWorksSolidBy(AcDb3dSolid *solid) {
  assertWriteEnabled();
  if (solid == nullptr)
    return kErrorResult;
  delete m_topWorksSolid;
  m_topWorksSolid = newMarkedSolid(true);
  if (m_topWorksSolid->copyFrom(solid) != Acad::eOk) {
    delete m_topWorksSolid;
    m_topWorksSolid = nullptr;
    m_topWorksOn = 0;
    return kErrorResult;
  }
  return kNormalResult;
}

bool Velmora_Plant_Component::UnionTopWorks() {
  assertWriteEnabled();
  if (m_data == nullptr || !isTopWorksType(m_data->getTopWorksType()) || m_topWorksSolid == nullptr)
    return false;
  // The boolean operation uses up its operand, so a copy is passed and the topworks solid survives
  // for a later subtraction.
  AcDb3dSolid operand;
  operand.copyFrom(m_topWorksSolid);
  if (booleanOper(AcDb::kBoolUnite, &operand) != Acad::eOk)
    return false;
  m_topWorksUnited = true;
  return true;
}

bool Velmora_Plant_Component::SubtractTopWorks() {
  assertWriteEnabled();
  if (m_data == nullptr || !isTopWorksType(m_data->getTopWorksType()) || m_topWorksSolid == nullptr)
    return false;
  AcDb3dSolid operand;
  operand.copyFrom(m_topWorksSolid);
  if (booleanOper(AcDb::kBoolSubtract, &operand) != Acad::eOk)
    return false;
  // The flag changes only after the operation has succeeded, so a failure leaves it as it was.
  m_topWorksUnited = false;
  return true;
}

int Velmora_Plant_Component::unionTopWorksSolid() {
  assertWriteEnabled();
  updateSolid();
  if (m_topWorksSolid == nullptr)
    return kErrorResult;
  // The topworks solid itself is the operand: the union consumes its body.
  booleanOper(AcDb::kBoolUnite, m_topWorksSolid);
  return kNormalResult;
}

// Derives the topworks frame from the component's own: its normal becomes the topworks direction
// and its direction the topworks side. With direction (1,0,0) and normal (0,0,1), s is (0,1,0),
// and the record gets direction Z, normal Y and side X. The solid is not moved.
void Velmora_Plant_Component::initTopWorksLocation() {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  const AcGeVector3d d = getDirection().normal();
  const AcGeVector3d n = getNormal().normal();
  const AcGeVector3d s = n.crossProduct(d).normal();
  m_data->setTopWorkLocation(n, s, d);
}

// Turns the solid about the turn point from the stored frame to the new one, then stores the new
// one; the stored vectors must be read before that. Only direction and side decide the rotation.
// From direction Z, side X to direction X, side Y, the solid's Z goes to X, its X to Y and its Y
// to Z.
void Velmora_Plant_Component::setTopWorkLocation(const AcGeVector3d &direction,
                                                 const AcGeVector3d &normal,
                                                 const AcGeVector3d &side) {
  assertWriteEnabled();
  if (m_data == nullptr || m_topWorksSolid == nullptr)
    return;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const AcGeVector3d storedDirection = m_data->getTopWorkDirection();
  const AcGeVector3d storedSide = m_data->getTopWorkSide();
  if (storedDirection.isZeroLength(tol) || m_data->getTopWorkNormal().isZeroLength(tol) ||
      storedSide.isZeroLength(tol))
    return;
  const AcGePoint3d turn = m_data->getTurnPoint();
  const AcGeVector3d x1 = storedDirection.normal();
  // The two cross products square up the frame, so side need not be exactly perpendicular to
  // direction.
  const AcGeVector3d z1 = x1.crossProduct(storedSide.normal()).normal();
  const AcGeVector3d y1 = z1.crossProduct(x1).normal();
  const AcGeVector3d x2 = direction.normal();
  const AcGeVector3d z2 = x2.crossProduct(side.normal()).normal();
  const AcGeVector3d y2 = z2.crossProduct(x2).normal();
  auto orthogonal = [&](const AcGeVector3d &x, const AcGeVector3d &y, const AcGeVector3d &z) {
    return x.isPerpendicularTo(y, tol) && y.isPerpendicularTo(z, tol) &&
           z.isPerpendicularTo(x, tol);
  };
  if (!orthogonal(x1, y1, z1) || !orthogonal(x2, y2, z2))
    return;
  m_topWorksSolid->transformBy(AcGeMatrix3d::alignCoordSys(turn, x1, y1, z1, turn, x2, y2, z2));
  m_data->setTopWorkLocation(direction, normal, side);
}

// Expects a solid still modelled at the world origin, and carries its Z axis onto the topworks
// direction and its X axis onto the side. A second call would add the same move again instead of
// repeating the placement.
void Velmora_Plant_Component::setCustomTopWorksLocation(const bool &) {
  assertWriteEnabled();
  if (m_topWorksSolid == nullptr)
    return;
  const AcGePoint3d turn = getTurnPoint();
  const AcGeVector3d x =
      m_data != nullptr ? m_data->getTopWorkDirection().normal() : AcGeVector3d::kXAxis;
  const AcGeVector3d s =
      m_data != nullptr ? m_data->getTopWorkSide().normal() : AcGeVector3d::kYAxis;
  const AcGeVector3d z = x.crossProduct(s).normal();
  const AcGeVector3d y = z.crossProduct(x).normal();
  transformTopWorks(AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                                AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, turn, y,
                                                z, x));
}

void Velmora_Plant_Component::mirrorCustomTopWork() {
  assertWriteEnabled();
  if (m_data == nullptr || !isCustomTopWorks(m_data->getTopWorksType()) ||
      m_topWorksSolid == nullptr)
    return;
  // The plane passes through the turn point at right angles to the side vector, so a point 5 along
  // the side ends at -5. The flag below flips with each mirroring, and two calls cancel out.
  transformTopWorks(
      AcGeMatrix3d::mirroring(AcGePlane(m_data->getTurnPoint(), m_data->getTopWorkSide())));
  m_boolSpares[7] = !m_boolSpares[7];
}

void Velmora_Plant_Component::convertCustomTopworks(const int &measure) {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  const double factor = velmora::units::lengthFactorInto(m_data->getSystemMeasure(), measure);
  // A factor of 0 means there is no conversion to apply; scaling by it would collapse the solid.
  if (factor == 0.0 || m_topWorksSolid == nullptr)
    return;
  transformTopWorks(AcGeMatrix3d::scaling(factor, m_data->getTurnPoint()));
  m_doubleSpares[3] = factor;
}

void Velmora_Plant_Component::UpdateTopworkPoint() {
  assertWriteEnabled();
  m_pointSpares[0] = getTurnPoint();
}

void Velmora_Plant_Component::UpdateCustomTopworkStartPoint() {
  assertWriteEnabled();
  if (m_topWorksSolid == nullptr)
    return;
  const AcGePoint3d turn = getTurnPoint();
  // The shift is measured from the remembered point, so it must be applied before that point is
  // overwritten. If (100,0,0) was remembered and the turn point is now (130,0,0), the solid moves
  // 30 along X, and a repeated call moves it by nothing.
  m_topWorksSolid->transformBy(AcGeMatrix3d::translation(turn - m_pointSpares[0]));
  m_pointSpares[0] = turn;
}
