// How much of a header an attached component takes, and the free lengths
// and occupied stretches of the run that follow from it.
#include "entity/AttachedComponent.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/AttachTypes.h"
#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"
#include "data/SupportQueries.h"
#include "toolkit/OpenedObject.h"
#include "toolkit/ToolkitConstants.h"
#include "toolkit/UnitFactors.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// angleTo gives 0 to pi, so a smaller angle means that a branch leans along the run. Exactly a
// right angle counts as leaning back in the tests below.
constexpr double kHalfPi = kPi / 2.0;
constexpr int kPipeSupportNozzleCode = 211;
constexpr int kSeatedOnDimension3Type = 31;

bool isRunOlet(int type) { return isOneOf(type, {1, 7, 9, 21}); }
// Holds the types of isRunOlet and also 12, 16 and 17, so the farthest and nearest searches see
// attachments that the cut length passes over.
bool isPlacedAlongRun(int type) { return isOneOf(type, {1, 7, 9, 12, 16, 17, 21}); }

} // namespace

// Copies the values out, so callers work on a plain struct and need not keep the component open.
// They test opened before trusting the rest. Without a data object only type, code, footprint and
// direction are filled in.
AttachedComponent readAttached(const AcDbObjectId &id) {
  AttachedComponent read;
  OpenedObject<Velmora_Plant_Component> component(id);
  if (!component)
    return read;
  read.opened = true;
  read.type = component->getCompType();
  read.programCode = component->getProgramCode();
  read.footprint = component->getOletDiameterBoundary();
  read.direction = component->getDirection();
  if (const PipingCompData *data = component->getComDataForRead()) {
    read.connectionPoint0 = const_cast<PipingCompData *>(data)->getConnectionPoint(0);
    read.overlap1 = data->getOverlapOfLateralOlets1();
    read.overlap2 = data->getOverlapOfLateralOlets2();
    read.stopsAtRunEnds = data->stopsAtRunEnds();
    if (const velmora::SupportQueries *support = data->supportQueries())
      read.firstPartDiameter = support->getElbowSupportFirstPartDiameter();
  }
  return read;
}

} // namespace velmora

using velmora::AttachedComponent;
using velmora::readAttached;

// The first case that applies wins, so the order of the tests matters: the data object's own
// answer comes before the rules by type and code. The result is the whole width, which callers
// halve to get the reach on each side.
double Velmora_Plant_Component::getOletDiameterBoundary() const {
  assertReadEnabled();
  if (m_data == nullptr)
    return 0.0;
  double footprint = 0.0;
  if (m_data->getFootprintOnHeader(footprint))
    return footprint;
  if (m_type == velmora::kSeatedOnDimension3Type)
    return m_data->getGeoDataValueAt(3);
  const int code = m_data->getProgramCode();
  // These take their width from the component at connection 1, not from their own data, and count
  // as 0 when it cannot be opened. The tap case further down instead falls through to its own
  // first data value.
  if (code == velmora::kPipeSupportNozzleCode || code == velmora::codes::kSaddleMarkCode) {
    velmora::OpenedObject<Velmora_Plant_Component> neighbor(getNeighborIdAtConnection(1));
    if (!neighbor)
      return 0.0;
    const PipingCompData *data = neighbor->getComDataForRead();
    return data != nullptr ? data->getActualSizeAtPost(0) : 0.0;
  }
  if (const velmora::SupportQueries *support = m_data->supportQueries())
    return support->getSupportWidthOnPipe();
  if (code == velmora::codes::kTapConnectionCode) {
    const int position = getNeighborPosAtConnection(1);
    velmora::OpenedObject<Velmora_Plant_Component> neighbor(getNeighborIdAtConnection(1));
    if (neighbor) {
      const PipingCompData *data = neighbor->getComDataForRead();
      if (data == nullptr)
        return 0.0;
      double footprint = 0.0;
      if (data->getFootprintOnHeader(footprint))
        return footprint;
      // The neighbour may have several connections, so its size is read at the one that meets this
      // component.
      return data->getActualSizeAtPost(position);
    }
  }
  return m_data->getGeoDataValueAt(0);
}

// Gives the free length from the chosen end to the near edge of the closest olet; end 0 means the
// start, any other value the far end. On a run of 1000 with one olet at 0.3 and a footprint of
// 100, the start has 300 - 50 = 250 free and the far end 1000 - 300 - 50 = 650. Without olets it
// is the whole run, and an olet reaching over the end gives 0.
double Velmora_Plant_Component::getPipeLengthAvariablesCutted(int const &end) const {
  assertReadEnabled();
  const double length = getMainLen();
  const AcGeVector3d run = getDirection();
  double fromStart = length;
  double fromEnd = length;
  for (const ComponentAttachedData &record : m_attachments) {
    if (!velmora::isRunOlet(record.attachType))
      continue;
    const AttachedComponent attached = readAttached(record.attachedId);
    if (!attached.opened)
      continue;
    double startSide = attached.footprint / 2.0;
    double endSide = startSide;
    if (record.attachType == 1 && attached.isLateralOlet()) {
      // overlap1 is the reach on the side the branch leans towards, overlap2 the reach on the
      // other side. A branch leaning back therefore puts overlap1 on the start side. The other
      // methods here keep to the same rule.
      const bool leansBack = run.angleTo(attached.direction) >= velmora::kHalfPi;
      startSide = leansBack ? attached.overlap1 : attached.overlap2;
      endSide = leansBack ? attached.overlap2 : attached.overlap1;
    }
    const double position = length * record.attachValue;
    fromStart = std::min(fromStart, position - startSide);
    fromEnd = std::min(fromEnd, length - position - endSide);
  }
  return std::max(0.0, end != 0 ? fromEnd : fromStart);
}

// Gives the far edge of the farthest attachment, capped at the run's length. On a run of 1000 with
// footprints of 100 at 0.2 and 0.7 that is 700 + 50 = 750. An empty list gives the whole length,
// and an attachment that cannot be opened counts without its width.
double Velmora_Plant_Component::getMaxDisFromStartToOlet() const {
  assertReadEnabled();
  const double length = getMainLen();
  if (m_attachments.empty())
    return length;
  // The first record stands until a record placed along the run lies
  // strictly farther than the start.
  const ComponentAttachedData *farthest = &m_attachments.front();
  double position = 0.0;
  for (const ComponentAttachedData &record : m_attachments) {
    const double at = length * record.attachValue;
    if (velmora::isPlacedAlongRun(record.attachType) && at > position) {
      farthest = &record;
      position = at;
    }
  }
  const AttachedComponent attached = readAttached(farthest->attachedId);
  if (!attached.opened)
    return std::min(length, position);
  double half = attached.footprint / 2.0;
  if (farthest->attachType == 1 && attached.isLateralOlet())
    half = getDirection().angleTo(farthest->attachDirection) < velmora::kHalfPi ? attached.overlap1
                                                                                : attached.overlap2;
  return std::min(length, position + half);
}

// Mirror of getMaxDisFromStartToOlet, giving the near edge of the nearest attachment and never
// less than 0. With footprints of 100 at 0.2 and 0.7 of 1000 it is 200 - 50 = 150.
double Velmora_Plant_Component::getMinDisFromStartToOlet() const {
  assertReadEnabled();
  const double length = getMainLen();
  if (m_attachments.empty())
    return 0.0;
  // The first record stands until a record placed along the run lies
  // strictly nearer than the end.
  const ComponentAttachedData *nearest = &m_attachments.front();
  double position = length;
  for (const ComponentAttachedData &record : m_attachments) {
    const double at = length * record.attachValue;
    if (velmora::isPlacedAlongRun(record.attachType) && at < position) {
      nearest = &record;
      position = at;
    }
  }
  const AttachedComponent attached = readAttached(nearest->attachedId);
  if (!attached.opened)
    return std::max(0.0, position);
  double half = attached.footprint / 2.0;
  if (nearest->attachType == 1 && attached.isLateralOlet())
    half = getDirection().angleTo(nearest->attachDirection) < velmora::kHalfPi ? attached.overlap2
                                                                               : attached.overlap1;
  return std::max(0.0, position - half);
}

bool Velmora_Plant_Component::isHasOletInMiddle(AcGePoint3d const &p1, AcGePoint3d const &p2,
                                                double const &gap) const {
  AcGePoint3d unused;
  return getOletsOnPipeBetweenTwoPoint(p1, p2, gap, unused);
}

bool Velmora_Plant_Component::getOletsOnPipeBetweenTwoPoint(AcGePoint3d const &p1,
                                                            AcGePoint3d const &p2,
                                                            double const &gap,
                                                            AcGePoint3d &out) const {
  // Callers should read out only after true: the loop also sets it for attachments it then passes
  // over.
  assertReadEnabled();
  const AcGePoint3d origin =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  // Both points become distances from connection 0, so p1 and p2 may come in either order.
  const double a = p1.distanceTo(origin);
  const double b = p2.distanceTo(origin);
  const double low = std::min(a, b);
  const double high = std::max(a, b);
  const double tolerance =
      m_data != nullptr && m_data->getSystemMeasure() == velmora::units::kMeasureImperial ? 0.05
                                                                                          : 0.5;
  const double length = getMainLen();
  const AcGeVector3d run = getDirection();
  for (const ComponentAttachedData &record : m_attachments) {
    if (record.attachType == velmora::kAttachBaseBall)
      continue;
    double leftHalf = 0.0;
    double rightHalf = 0.0;
    const AttachedComponent attached = readAttached(record.attachedId);
    if (attached.opened) {
      out = attached.connectionPoint0;
      // A tap connection takes no width of its own, so only the gap keeps others away from it.
      if (attached.programCode != velmora::codes::kTapConnectionCode)
        leftHalf = rightHalf = attached.footprint / 2.0;
      if (attached.type == velmora::kLateralOletType) {
        const bool leansBack = run.angleTo(record.attachDirection) >= velmora::kHalfPi;
        leftHalf = leansBack ? attached.overlap1 : attached.overlap2;
        rightHalf = leansBack ? attached.overlap2 : attached.overlap1;
      }
    }
    const double position = length * record.attachValue;
    const double left = position - leftHalf - gap;
    const double right = position + rightHalf + gap;
    // With an olet at 500 of 1000, a footprint of 100 and a gap of 10, the edges are 440 and 560.
    // For the stretch 400 to 800 the left edge lies inside, and out is set 60 before the
    // connection point. The tolerance lets an edge just at the stretch's end pass: with high at
    // 440.3 in metric, 440 does not count.
    if (low < left && left < high - tolerance) {
      out = attached.connectionPoint0 - run * (gap + leftHalf);
      return true;
    }
    if (low + tolerance < right && right < high) {
      out = attached.connectionPoint0 + run * (gap + rightHalf);
      return true;
    }
  }
  return false;
}

void Velmora_Plant_Component::getListOletsIdFromHead(int const &end, double const &gap,
                                                     AcArray<AcGePoint3d> &points,
                                                     AcArray<double> &before,
                                                     AcArray<double> &after) const {
  // The three arrays are appended to, not cleared, and grow together, so one index means the same
  // attachment in each. An attachment that cannot be opened adds to none of them.
  assertReadEnabled();
  std::vector<std::pair<double, AcDbObjectId>> placed;
  for (const ComponentAttachedData &record : m_attachments)
    if (record.attachType != velmora::kAttachBaseBall)
      placed.emplace_back(record.attachValue, record.attachedId);
  // Equal values keep the order of the list.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto &x, const auto &y) { return x.first < y.first; });
  AcGeVector3d run = m_data != nullptr ? m_data->getDirection() : AcGeVector3d::kXAxis;
  if (end == 1) {
    // Walking from the far end needs both steps: the reversal sets the order, and the negated run
    // swaps the two sides of a leaning branch. Records with equal values then come in the reverse
    // of their list order.
    std::reverse(placed.begin(), placed.end());
    run = -run;
  }
  for (const auto &entry : placed) {
    const AttachedComponent attached = readAttached(entry.second);
    if (!attached.opened)
      continue;
    double clearBefore = attached.footprint / 2.0 + gap;
    double clearAfter = clearBefore;
    if (attached.type == velmora::kLateralOletType) {
      const bool leansOn = run.angleTo(attached.direction) < velmora::kHalfPi;
      // With overlap1 = 80, overlap2 = 30 and a gap of 10, a branch leaning along the walk gets 40
      // before and 90 after. Walked from the other end, the same branch gets 90 before and 40
      // after.
      clearBefore = gap + (leansOn ? attached.overlap2 : attached.overlap1);
      clearAfter = gap + (leansOn ? attached.overlap1 : attached.overlap2);
    }
    points.append(attached.connectionPoint0);
    before.append(clearBefore);
    after.append(clearAfter);
  }
}
