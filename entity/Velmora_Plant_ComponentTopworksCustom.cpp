// Custom topworks placed for the design application's conversion of old
// components, the conversion of a whole component stored in the other unit
// system, and the operations kept only as stubs.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "toolkit/UnitFactors.h"

// Places a custom topworks solid from three given vectors and converts a whole component between
// unit systems. Placement carries the solid's X, Y and Z axes from the world origin onto minus
// third, second and first at the turn point. Conversion scales the solids and 2D entities before
// the record converts itself, then lets the topworks follow the turn point. The backup and
// reconstruct methods only check write access and return false.
void Velmora_Plant_Component::setCustomTopWorksLocationWhenConvertLagercy(
    const AcGeVector3d &first, const AcGeVector3d &second, const AcGeVector3d &third) {
  if (m_topWorksSolid == nullptr)
    return;
  assertWriteEnabled();
  transformTopWorks(AcGeMatrix3d::alignCoordSys(
      AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
      getTurnPoint(), (-third).normal(), second.normal(), first.normal()));
}

void Velmora_Plant_Component::convertDataIfNeed() {
  assertWriteEnabled();
  if (m_data == nullptr || m_data->getSystemMeasure() == m_data->getGeometryDataUnits())
    return;
  const double factor = velmora::units::lengthFactorInto(m_data->getSystemMeasure(),
                                                         m_data->getGeometryDataUnits());
  // Taken before the record is converted, since the shift at the end needs the old turn point.
  const AcGePoint3d turn = m_data->getTurnPoint();
  if (factor != 0.0) {
    const int topWorks = m_data->getTopWorksType();
    if ((topWorks == 508 || topWorks == 509) && m_topWorksSolid != nullptr)
      m_topWorksSolid->transformBy(AcGeMatrix3d::scaling(factor, turn));
    // Everything but the topworks is scaled about connection point 0, read here while the record
    // still holds its old values.
    const AcGeMatrix3d scale = AcGeMatrix3d::scaling(factor, m_data->getConnectionPoint(0));
    if (m_userShapeSolid != nullptr) {
      m_userShapeSolid->transformBy(scale);
      // The qualified call transforms the solid's body through the base class alone; the record is
      // converted separately below.
      AcDb3dSolid::subTransformBy(scale);
    }
    const velmora::SupportQueries *support = m_data->supportQueries();
    if (support != nullptr && support->isCustomSupport())
      AcDb3dSolid::subTransformBy(scale);
    for (int i = 0; i < m_2dEntities.length(); ++i)
      if (m_2dEntities[i] != nullptr)
        m_2dEntities[i]->transformBy(scale);
    if (!m_idSpares[0].isNull())
      m_doubleSpares[3] *= factor;
  }
  m_data->convertDataIfNeed();
  if (m_topWorksSolid != nullptr) {
    // If the turn point went from (10,0,0) to (254,0,0), the topworks move 244 along X. Going
    // through transformTopWorks keeps m_pointSpares[0] in step.
    const AcGeVector3d shift = m_data->getTurnPoint() - turn;
    transformTopWorks(AcGeMatrix3d::translation(shift));
  }
}

bool Velmora_Plant_Component::backupTopworkForCreation() {
  assertWriteEnabled();
  return false;
}

bool Velmora_Plant_Component::backupTopworkForDwgin() {
  assertWriteEnabled();
  return false;
}

bool Velmora_Plant_Component::backupUserShapeForCreation() {
  assertWriteEnabled();
  return false;
}

bool Velmora_Plant_Component::backupUserShapeForDwgin() {
  assertWriteEnabled();
  return false;
}

bool Velmora_Plant_Component::reconstructCustomTopworkUndo() {
  assertWriteEnabled();
  return false;
}
