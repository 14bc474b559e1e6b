// A custom topworks solid taken from a block: copied, placed in the topworks
// frame and brought to the component's units.
#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/ge/AcGePlane.h"
#include "platform/solid/AcDbEmbeddedASMEntPropsPE.h"
#include "toolkit/UnitFactors.h"

#include <cmath>

namespace {

constexpr int kRtNorm = 5100;
constexpr int kRtError = -5001;
// Data records of this version hold embedded solids.
constexpr double kEmbeddedDataVersion = 2017.01;

} // namespace

int Velmora_Plant_Component::initTopWorksSolidFromOpen(AcDb3dSolid *source) {
  if (source == nullptr)
    return kRtError;
  assertWriteEnabled();
  // The component owns its topworks solid, so the old one is released before a new one takes its
  // place.
  delete m_topWorksSolid;
  m_topWorksSolid = new AcDb3dSolid();
  if (m_version >= 3002) {
    if (AcDbEmbeddedASMEntPropsPE *pe = getEmbedPE()) {
      // The data version is a floating-point number, hence the comparison within 1e-5 rather than
      // for equality. Without a data object the solid is marked as not embedded.
      const bool embedded =
          m_data != nullptr && std::fabs(m_data->getDataVersion() - kEmbeddedDataVersion) < 1e-5;
      pe->setIsEmbeddedEnt(m_topWorksSolid, embedded);
    }
  }
  if (m_topWorksSolid->copyFrom(source) == Acad::eOk)
    return kRtNorm;
  // After a failed copy the pointer is cleared, so later calls see a component without a topworks
  // solid.
  delete m_topWorksSolid;
  m_topWorksSolid = nullptr;
  return kRtError;
}

void Velmora_Plant_Component::setCustomTopWorksLocationFromOpen(const bool &) {
  if (m_topWorksSolid == nullptr || m_data == nullptr)
    return;
  assertWriteEnabled();
  const AcGePoint3d turn = m_data->getTurnPoint();
  const AcGeVector3d direction = m_data->getTopWorkDirection().normal();
  const AcGeVector3d side = m_data->getTopWorkSide().normal();
  // The two cross products build a square frame even if side is not perpendicular to direction.
  // With direction along Z and side along X, normal is Z x X = Y and across is Y x Z = X.
  const AcGeVector3d normal = direction.crossProduct(side).normal();
  const AcGeVector3d across = normal.crossProduct(direction).normal();
  // A frame without a side would fold the solid flat.
  if (!across.isUnitLength() || !normal.isUnitLength() || !direction.isUnitLength())
    return;
  AcGeMatrix3d placement =
      AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                  AcGeVector3d::kZAxis, turn, across, normal, direction);
  // The mirroring stands on the left, so it acts after the placement, across the plane through the
  // turn point perpendicular to the side vector.
  if (m_boolSpares[7] && !m_data->getTopWorkSide().isZeroLength())
    placement = AcGeMatrix3d::mirroring(AcGePlane(turn, m_data->getTopWorkSide())) * placement;
  m_topWorksSolid->transformBy(placement);
  // The stored point takes the same transform as the solid so that it keeps its place relative to
  // it.
  m_pointSpares[0].transformBy(placement);
}

void Velmora_Plant_Component::convertCustomTopworksFromOpen(const int &units) {
  if (m_topWorksSolid == nullptr || m_data == nullptr)
    return;
  const double factor = velmora::units::lengthFactorInto(m_data->getSystemMeasure(), units);
  if (factor == 0.0)
    return;
  assertWriteEnabled();
  // Scaling about the turn point leaves that point fixed. With a factor of 25.4, a vertex 2 units
  // away ends up 50.8 units away.
  const AcGeMatrix3d scale = AcGeMatrix3d::scaling(factor, m_data->getTurnPoint());
  m_topWorksSolid->transformBy(scale);
  m_pointSpares[0].transformBy(scale);
}
