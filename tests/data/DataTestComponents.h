// Concrete components over each topology base, with their lengths and
// diameters set by the test, for the data-model tests.
#pragma once

#include "data/ComponentHost.h"
#include "data/ComponentKinds.h"
#include "data/PipingCompBase_1.h"
#include "data/PipingCompBase_2C.h"
#include "data/PipingCompBase_2I.h"
#include "data/PipingCompBase_2V.h"
#include "data/PipingCompBase_3T.h"
#include "data/PipingCompBase_3y.h"
#include "data/PipingCompBase_4X.h"
#include "data/TruncatedInt.h"

#include <vector>

namespace velmora::test {

// Puts the getters a topology base asks for over plain public fields. The getters read the fields
// on each call, so a test can change a size between two calls on the same object. The family
// answers further down all hang on kindGroup.
template <typename Base> class SizedComponent : public Base {
public:
  // The default lengths differ from one another, so a result that takes the wrong leg gives a
  // different number.
  double mainLen = 10.0;
  double turnLen = 4.0;
  double leftLen = 3.0;
  double rightLen = 2.0;
  double mainOd = 2.0;
  double reduceOd = 1.0;
  // Not a usable array position, so a test concerned with the weight has to set it.
  int weightIndex = -1;

  // Gives back the stored code whatever the type or the ends are, and never reports a default.
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override {
    usedDefault = false;
    return this->getProgramCode();
  }
  // Builds nothing, and leaves the caller's flag as it was.
  bool create3DSolid(AcDb3dSolid *, bool &) override { return false; }
  double getMainSizeOD() const override { return mainOd; }
  double getReduceSizeOD() const override { return reduceOd; }
  int getWeightIndex() const override { return weightIndex; }
  double getMainLen() const override { return mainLen; }
  double getTurnLen() const override { return turnLen; }
  double getLeftLen() const override { return leftLen; }
  double getRightLen() const override { return rightLen; }

  // The family whose grip answers the probe gives, as that family's class
  // answers them (0: the topology base's own).
  int kindGroup = 0;
  // Only an olet lacks an arrow, and only at connection 0; its other connections have one.
  bool hasStretchArrowAt(int connection) const override {
    return kindGroup != velmora::kGroupOlets || connection != 0;
  }
  // The host is asked only for connection 2 of a strainer; in all other cases the answer is no
  // without looking at it.
  bool isTakenByAttachment(const velmora::ComponentHost &host, int connection) const override {
    return kindGroup == velmora::kGroupStrainers && connection == 2 && host.hasAttachment(19, 2);
  }
  bool offersReplaceGrip() const override {
    return kindGroup == velmora::kGroupValves || kindGroup == velmora::kGroupCouplings ||
           kindGroup == velmora::kGroupUnions || kindGroup == velmora::kGroupSpectacleBlinds;
  }
  bool offersTopworksGrip() const override { return kindGroup == velmora::kGroupValves; }
  bool offersFlipRotateGrip() const override {
    return kindGroup == velmora::kGroupValves || kindGroup == velmora::kGroupCouplings;
  }
  // The type comes from the host here, whereas the reducer answers below read component_type from
  // the data object. A test that uses both must set both. With type 19 the grip is not offered.
  bool offersSideArrowGrip(const velmora::ComponentHost &host) const override {
    return kindGroup == velmora::kGroupReducers && host.getCompType() != 19;
  }
  bool offersTeeSideGrip() const override { return kindGroup == velmora::kGroupTees; }
  bool movesHeldByItsRunGrips() const override { return kindGroup == velmora::kGroupValves; }
  bool movesConnectionsByEndType() const override {
    return kindGroup != velmora::kGroupUserShapes;
  }
  bool seatsOletsOnBranch() const override {
    return kindGroup == velmora::kGroupTees || kindGroup == velmora::kGroupLaterals ||
           kindGroup == velmora::kGroupStrainers || kindGroup == velmora::kGroupCrosses;
  }
  // Types 16 and 18 answer here and type 15 in the next method, so no reducer says yes to both.
  // The member needs this-> because it lives in a base that depends on the template parameter.
  bool seatsRunOletsOnFlatSide() const override {
    return kindGroup == velmora::kGroupReducers &&
           (this->component_type == 16 || this->component_type == 18);
  }
  bool seatsTapsMidwayOnReducedEnd() const override {
    return kindGroup == velmora::kGroupReducers && this->component_type == 15;
  }
  // Yes unless the family is one of the four named, the reverse of the methods that list the
  // families they accept.
  bool insulatesStandardEndTypes() const override {
    return kindGroup != velmora::kGroupCouplings && kindGroup != velmora::kGroupOlets &&
           kindGroup != velmora::kGroupPipe && kindGroup != velmora::kGroupSanitary;
  }
};

using CapLike = SizedComponent<PipingCompBase_1>;
using ElbowLike = SizedComponent<PipingCompBase_2C>;
// Insulated along its run as the in-line kinds of its group are.
class PipeLike : public SizedComponent<PipingCompBase_2I> {
public:
  // A family not listed gets no, and so does an object whose kindGroup was left at 0. Pipe is
  // insulated along its run although insulatesStandardEndTypes refuses it.
  bool insulatesAlongItsRun() const override {
    switch (kindGroup) {
    case velmora::kGroupGasketBoltSets:
    case velmora::kGroupPipe:
    case velmora::kGroupSpectacleBlinds:
    case velmora::kGroupUnions:
    case velmora::kGroupValves:
    case velmora::kGroupRestraints:
    case velmora::kGroupAttachments:
      return true;
    default:
      return false;
    }
  }
};
using AngleValveLike = SizedComponent<PipingCompBase_2V>;
using TeeLike = SizedComponent<PipingCompBase_3T>;
using CrossLike = SizedComponent<PipingCompBase_4X>;

// Adds the one length that SizedComponent does not supply, again as a field read on each call.
class WyeLike : public SizedComponent<PipingCompBase_3y> {
public:
  double endLen = 5.0;
  double getEndLen() const override { return endLen; }
};

} // namespace velmora::test
