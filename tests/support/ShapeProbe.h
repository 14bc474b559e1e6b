// A component whose data object draws known pieces through the output path,
// so that the entity's dispatch, explode, snaps and sub-entities can be
// checked against them: a straight run of length 10 along X from the start
// point.
//   single line: the axis, marker 1;
//   double line: the two outlines 1 unit either side, markers 1 and 2
//                (by view: the same; view 2 the axis alone, marker 3);
//   centre line: the axis, marker 20.
#pragma once

#include "data/ComponentKinds.h"
#include "data/PipingCompBase_2I.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/entities/AcDbLine.h"
#include "toolkit/EntityOutput.h"

#include <string>
#include <vector>

namespace velmora::testing {

class ShapeProbeData : public PipingCompBase_2I {
public:
  // Which slot ran last, for the dispatch tests.
  mutable std::vector<std::string> calls;
  // The group of the entity that holds the probe: the probe answers what
  // the entity asks of its kind as that group's class does.
  int kindGroup = 0;
  FlatShowing showsFlat() const override {
    switch (kindGroup) {
    case kGroupRestraints:
    case kGroupAttachments:
      return FlatShowing::InEveryMode;
    case kGroupGasketBoltSets:
      return FlatShowing::OutsideEnhancedMode;
    default:
      return FlatShowing::ByDrawMode;
    }
  }
  JiggedAs jiggedAs() const override {
    switch (kindGroup) {
    case kGroupPipe:
      return JiggedAs::StraightRun;
    case kGroupElbows:
      return JiggedAs::RoutedElbow;
    default:
      return JiggedAs::Body;
    }
  }
  bool isBodyOfRevolution() const override {
    switch (kindGroup) {
    case kGroupCaps:
    case kGroupCouplings:
    case kGroupFlanges:
    case kGroupGasketBoltSets:
    case kGroupPipe:
    case kGroupReducers:
    case kGroupSpectacleBlinds:
      return true;
    default:
      return false;
    }
  }
  bool picksHiddenViewByRun() const override {
    return kindGroup == kGroupElbows || kindGroup == kGroupTees || kindGroup == kGroupValves;
  }
  bool explodesWithEndTypes() const override {
    switch (kindGroup) {
    case kGroupOlets:
    case kGroupUserShapes:
      return false;
    case kGroupPipe:
      return programCode == 125;
    case kGroupSanitary:
      return programCode == 172;
    default:
      return true;
    }
  }
  bool colourOfExplodedPieces(int entityColour, int &colour) const override {
    if (kindGroup != kGroupAttachments)
      return false;
    colour = programCode == 209 ? 1 : programCode == 212 ? 3 : entityColour;
    return true;
  }
  bool copiesByPlacement() const override {
    return kindGroup == kGroupPipe || kindGroup == kGroupUserShapes;
  }
  bool holdsBendRadiusAndAngle() const override { return kindGroup == kGroupElbows; }
  bool reportsRightLeg() const override { return kindGroup == kGroupCrosses; }

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override {
    usedDefault = false;
    return programCode;
  }
  bool create3DSolid(AcDb3dSolid *, bool &) override { return false; }
  double getMainSizeOD() const override { return 2.0; }
  double getReduceSizeOD() const override { return 2.0; }
  int getWeightIndex() const override { return -1; }
  double getMainLen() const override { return 10.0; }

  AcGePoint3d from() const { return StartPointToDraw; }
  AcGePoint3d to() const { return StartPointToDraw + direction * 10.0; }
  AcGeVector3d side() const { return direction.crossProduct(normal).normal(); }

  void drawSingleMode(AcGiWorldDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                      AcArray<void *> *list, double width, bool find, int marker) override {
    calls.push_back("single");
    EntityOutput out(draw, markers, list, find, marker);
    piece(out, 1, from(), to());
    entity = out.release();
  }
  void drawDoubleMode(AcGiWorldDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                      AcArray<void *> *list, bool find, int marker) override {
    calls.push_back("double");
    drawDoubleModeByView(viewMode, draw, entity, markers, list, find, marker);
  }
  void drawDoubleModeByView(int view, AcGiWorldDraw *draw, AcDbEntity *&entity,
                            AcArray<Adesk::Int64> &markers, AcArray<void *> *list, bool find,
                            int marker) override {
    calls.push_back("byView" + std::to_string(view));
    EntityOutput out(draw, markers, list, find, marker);
    if (view == 2) {
      piece(out, 3, from(), to());
    } else {
      piece(out, 1, from() + side(), to() + side());
      if (!out.done())
        piece(out, 2, from() - side(), to() - side());
    }
    entity = out.release();
  }
  bool centerLine3D(AcGiWorldDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                    AcArray<void *> *list, bool find, int marker) const override {
    calls.push_back("centre");
    EntityOutput out(draw, markers, list, find, marker);
    piece(out, 20, from(), to());
    entity = out.release();
    return true;
  }

private:
  static void piece(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &a,
                    const AcGePoint3d &b) {
    out.note(marker);
    out.line(marker, a, b);
  }
};

// An entity of the group whose data object is a probe placed at the origin
// along X with normal Z.
class ProbeComponent : public Velmora_Plant_Component {
public:
  explicit ProbeComponent(int group, int drawMode = 1)
      : Velmora_Plant_Component(group, CString(L"probe")) {
    auto *data = new ShapeProbeData();
    data->kindGroup = group;
    data->setDirection(AcGeVector3d::kXAxis);
    data->setNormal(AcGeVector3d::kZAxis);
    data->setDrawMode(drawMode);
    m_data = data;
  }
  ShapeProbeData &probe() { return *static_cast<ShapeProbeData *>(m_data); }
  void setVersion(int version) { m_version = version; }
  void replaceData(PipingCompData *data) {
    delete m_data;
    m_data = data;
  }
};

} // namespace velmora::testing
