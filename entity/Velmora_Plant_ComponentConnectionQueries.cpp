/*
 * Answers read-only questions about a component's joints by passing them to its data object,
 * m_data. Each method asserts read access first, then falls back to a neutral answer (0.0, false,
 * 0 or an empty array) when there is no data object.
 */
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/EndTypeCodes.h"
#include "data/PipingCompData.h"

double Velmora_Plant_Component::getStraightLengthAtConnection(const int &connection) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return 0.0;
  // The end type at this connection decides which length is read; an end type not listed here
  // gives 0.0.
  switch (m_data->getEndTypeAt(connection)) {
  case velmora::kEndEngagement:
  case velmora::kEndButtweld:
  case velmora::kEndNone:
    return m_data->getStraightLengthOfRunAt(connection);
  case velmora::kEndSocketWeld:
    // A pipe ends inside a socket; every other joint leaves nothing to cut.
    return m_data->getSocketStraightLengthAt(connection);
  default:
    return 0.0;
  }
}

bool Velmora_Plant_Component::isStraightConnectionPoint(AcGePoint3d const &point, int &connection,
                                                        bool) const {
  assertReadEnabled();
  // Without a data object the result is false and connection keeps the caller's value.
  return m_data != nullptr && m_data->getStraightConnectionAt(point, connection);
}

int Velmora_Plant_Component::getEndPrepAtPos(const int &connection) const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getEndPrepAtPos(connection) : 0;
}

AcArray<double> Velmora_Plant_Component::getListConnectionSize() const {
  assertReadEnabled();
  // Only a user shape lists its sizes.
  AcArray<double> sizes;
  if (m_data != nullptr)
    m_data->getListConnectionSize(sizes);
  return sizes;
}
