#include "entity/Velmora_Plant_Component.h"

#include "components/branch/CrosseComponent.h"
#include "components/branch/LateralsComponent.h"
#include "components/branch/TeesComponent.h"
#include "components/elbow/ElbowsComponent.h"
#include "components/inline/CapsComponent.h"
#include "components/inline/PipeComponent.h"
#include "components/inline/ReducerComponent.h"
#include "data/PipingCompData.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {

constexpr int kCapGroup = 1;
constexpr int kCrossGroup = 3;
constexpr int kLateralGroup = 7;
constexpr int kPipeGroup = 9;
constexpr int kElbowGroup = 4;
constexpr int kReducerGroup = 10;
constexpr int kTeeGroup = 14;
constexpr int kFlangeGroup = 5;
constexpr int kEngagementEnd = 0;
constexpr int kButtweldEnd = 1;
constexpr int kSocketWeldEnd = 14;
constexpr int kNoEnd = 55;

} // namespace

double Velmora_Plant_Component::getStraightLengthAtConnection(const int &connection) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return 0.0;
  const int endType = m_data->getEndTypeAt(connection);
  if (endType != kEngagementEnd && endType != kButtweldEnd && endType != kNoEnd) {
    // A pipe ends inside a socket; every other joint leaves nothing to cut.
    if (endType != kSocketWeldEnd)
      return 0.0;
    // The flange takes it from its length, engagement and socket bottom,
    // which its class does not give yet.
    if (m_group == kFlangeGroup)
      return 0.0;
    return m_data->getPipeEngagementLength(connection);
  }
  switch (m_group) {
  case kPipeGroup:
    return getMainLen();
  case kCapGroup:
    if (const auto *cap = dynamic_cast<const CapsComponent *>(m_data))
      return cap->getMainLen() - cap->getEndTypeLength(0) - cap->getCapHubOD() / 4.0;
    return 0.0;
  case kElbowGroup:
    if (const auto *elbow = dynamic_cast<const ElbowsComponent *>(m_data)) {
      if (connection == 0)
        return elbow->getStraightStartLen();
      if (connection == 1)
        return elbow->getStraightEndLen();
    }
    return 0.0;
  case kReducerGroup:
    if (const auto *reducer = dynamic_cast<const ReducerComponent *>(m_data)) {
      if (connection == 0)
        return reducer->getTemStrLen();
      if (connection == 1)
        return reducer->getTemEndLen();
    }
    return 0.0;
  case kCrossGroup:
    if (const auto *cross = dynamic_cast<const CrosseComponent *>(m_data)) {
      // Each arm less half the other pipe's size.
      const double run = cross->getActualSizeAtPost(0) / 2.0;
      const double branch = cross->getActualSizeAtPost(2) / 2.0;
      switch (connection) {
      case 0:
        return cross->getCEND1() - branch;
      case 1:
        return cross->getCEND2() - branch;
      case 2:
        return cross->getCEND3() - run;
      case 3:
        return cross->getCEND4() - run;
      default:
        return 0.0;
      }
    }
    return 0.0;
  case kLateralGroup:
    if (const auto *lateral = dynamic_cast<const LateralsComponent *>(m_data)) {
      // What the 45-degree junction takes of each arm.
      const double half = lateral->getActualSizeAtPost(0) / 2.0;
      const double junction = half / std::cos(velmora::kPi / 4) + half;
      switch (connection) {
      case 0:
        return lateral->getCSEND() - std::tan(velmora::kPi / 8) * half;
      case 1:
        return lateral->getCLEND() - junction;
      case 2:
        return lateral->getCBRH() - junction;
      default:
        return 0.0;
      }
    }
    return 0.0;
  case kTeeGroup:
    if (const auto *tee = dynamic_cast<const TeesComponent *>(m_data)) {
      // The run's arms less half the branch's size, the branch less half
      // the run's.
      switch (connection) {
      case 0:
        return tee->getCMAIN() - tee->getActualSizeAtPost(2) / 2.0;
      case 1:
        return tee->getCEND() - tee->getActualSizeAtPost(2) / 2.0;
      case 2:
        return tee->getCBRH() - tee->getActualSizeAtPost(0) / 2.0;
      default:
        return 0.0;
      }
    }
    return 0.0;
  default:
    // Flanges answer from dimension getters their class does not give yet.
    return 0.0;
  }
}

bool Velmora_Plant_Component::isStraightConnectionPoint(AcGePoint3d const &point, int &connection,
                                                        bool) const {
  assertReadEnabled();
  auto *elbow = m_group == kElbowGroup ? dynamic_cast<ElbowsComponent *>(m_data) : nullptr;
  if (elbow == nullptr)
    return false;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  if (elbow->getStraightStartPoint().isEqualTo(point, tol)) {
    connection = 0;
    return true;
  }
  if (elbow->getStraightEndPoint().isEqualTo(point, tol)) {
    connection = 1;
    return true;
  }
  return false;
}

int Velmora_Plant_Component::getEndPrepAtPos(const int &connection) const {
  assertReadEnabled();
  if (m_group == kPipeGroup)
    if (const auto *pipe = dynamic_cast<const PipeComponent *>(m_data))
      return pipe->getEndPrepAtPos(connection);
  if (m_group == kReducerGroup)
    if (const auto *reducer = dynamic_cast<const ReducerComponent *>(m_data))
      return reducer->getEndPrepAtPos(connection);
  // Every other group keeps none.
  return 0;
}

AcArray<double> Velmora_Plant_Component::getListConnectionSize() const {
  assertReadEnabled();
  // Only a user shape lists its sizes.
  AcArray<double> sizes;
  if (m_data != nullptr)
    m_data->getListConnectionSize(sizes);
  return sizes;
}
