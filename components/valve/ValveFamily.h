// What every valve class shares whatever its topology: the size columns at
// the head of GeoData and the total length. A valve keeps no state of its
// own; every answer is computed afresh from the data object's fields and
// GeoData, and its drawings are the data class's geometry hooks.
#pragma once

#include "toolkit/EntityOutput.h"
#include "toolkit/ViewFrame.h"

template <class Topology> class ValveFamily : public Topology {
public:
  using EntityOutput = velmora::EntityOutput;
  using ViewFrame = velmora::ViewFrame;

  double getMainSizeOD() const override { return this->getGeoDataValueAt(0); }
  double getReduceSizeOD() const override { return this->getGeoDataValueAt(1); }
  void setMainSizeOD(const double &value) { this->setGeoDataValueAt(0, value); }
  void setReduceSizeOD(const double &value) { this->setGeoDataValueAt(1, value); }
  double getTotalLen() const override { return this->getMainLen(); }
  // A valve's end types are as long as their stored OAL, whatever its kind.
  double getActualLengthOfEndType(const int &connection) const final {
    return Topology::getActualLengthOfEndType(connection);
  }

  // Every valve is replaced, has its topworks replaced, flips and rotates,
  // and moves held by its run grips.
  bool offersReplaceGrip() const override { return true; }
  bool offersTopworksGrip() const override { return true; }
  bool offersFlipRotateGrip() const override { return true; }
  bool movesHeldByItsRunGrips() const override { return true; }
  // Every valve carries the topworks the entity switches on.
  bool carriesTopworks() const override { return true; }
  // A valve is shown from its block where the entity's setting says so.
  typename Topology::BlockShowing showsFromBlock() const override {
    return Topology::BlockShowing::BySetting;
  }
  // A valve's block is placed at its turn point.
  bool placesBlockAtTurnPoint() const override { return true; }
  // Its hidden outline from the side follows where its run points.
  bool picksHiddenViewByRun() const override { return true; }
  // A walk along the run to a pipe does not turn into a valve's branch.
  bool endsPipeWalkBefore(int neighbourPosition) const override { return neighbourPosition == 2; }

protected:
  bool actualLengthIsStoredOAL() const final { return true; }
};
