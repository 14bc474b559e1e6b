/*
 * Builds one component in memory and fills it through its setters with fixed values, so that a
 * test can compare what it reads back with known data. The component's own fields are set first,
 * then those of its data object, which is reached through the component. A group without such an
 * object still yields a component, with only the first part filled.
 */
#include "support/ComponentSamples.h"

#include "data/PipingCompData.h"
#include "platform/db/entities/AcDbLine.h"

namespace velmora::testing {

std::unique_ptr<Velmora_Plant_Component> makeFilledComponent(int group, int type) {
  auto component = std::make_unique<Velmora_Plant_Component>(group, CString(L"made by a test"));
  component->createNewGeoParam(type, false);
  component->sethighlightColor(3);
  component->setComponentStatus(7, 2);
  component->setComponentID(1234);
  component->setTopWorksSetting(4);
  component->SetHasInsulation(true);
  component->SetInsulationThickness(1.5);
  component->SetInsulationDataOnly(true);
  // With null ids here and below, no other entity has to exist in a drawing, while the numbers
  // beside them still give each entry something to compare.
  component->setNeighborAtConnection(0, AcDbObjectId::kNull, 1, 5);
  component->setNeighborAtConnection(100, AcDbObjectId::kNull, 0, 0);
  component->attchOletsToComp(12, AcDbObjectId::kNull, 0.25);
  component->setAttachBaseBalls(AcDbObjectId::kNull, 3);
  component->setAttachQuorelStartPoint(AcDbObjectId::kNull, 9);
  component->setAttachStopSign(AcDbObjectId::kNull, -4);
  component->append2dEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3)), 6);
  component->set_component_version(77);
  component->setDoubleSpareField7(-2.75);
  component->setBoolSpareField9(true);
  component->setPointSpareField4(AcGePoint3d(4, 5, 6));
  component->setVectorSpareField3(AcGeVector3d(0, 1, 0));
  component->setProjectName(L"Plant A");
  component->setProjectGUI(L"{42}");
  component->SetEndTypesName(L"[-3000]:Weld end");
  component->setCStringSpareField10(L"ten");

  PipingCompData *data = component->getComDataForWrite();
  if (data == nullptr)
    return component; // a group without a data class
  data->setProgramCode(201);
  data->setSubProgramCode(3);
  data->setDrawMode(2);
  data->setViewMode(1);
  data->setSystemMeasure(2);
  data->setBHOFMode(1);
  data->setTurnLeft(1);
  data->setElbowPlantInDoubleMode(1);
  data->setCenterColor(6);
  // These three values differ from one another, so a mix-up among them shows in a comparison.
  data->setRoutingInfor(11);
  data->setBentDataFromFile(12);
  data->setBentAllowTrimmed(13);
  data->setViewSide(true);
  data->setTurnCenterLine(true);
  data->setRemovedXdata(true);
  data->setEnhancement(true);
  data->setElbowCenterLine(true);
  data->setStartPointToDraw(AcGePoint3d(10, 20, 30));
  data->setDirection(AcGeVector3d(0, 1, 0));
  data->setNormal(AcGeVector3d(1, 0, 0));
  // The three top-work vectors are perpendicular unit axes, with the side equal to normal cross
  // direction: (0,1,0) x (0,0,1) = (1,0,0). Change them together to keep that.
  data->setTopWorkDirection(AcGeVector3d(0, 0, 1));
  data->setTopWorkNormal(AcGeVector3d(0, 1, 0));
  data->setTopWorkSide(AcGeVector3d(1, 0, 0));
  data->setTopWorksName(L"handwheel");
  data->setCustomTopWorksFileName(L"tw.dwg");
  data->setSpecification(L"CS150");
  data->setMainSize(4.0);
  data->setReduceSize(2.0);
  data->setSingleWidth(0.5);
  data->setBHOFAng(22.5);
  data->setFittingWidth(0.75);
  data->setWeldSize(0.125);
  data->setLayerByLineNumberMode(1);
  AcArray<double> values;
  // Order matters in this flat list: -1000, -3000 and -4000 each occur twice, enclosing runs of
  // two, three and three values.
  for (double v : {4.5, 2.375, 6.0, -1000.0, 0.237, 0.154, -1000.0, -3000.0, 1.0, 0.0, 1.5, -3000.0,
                   -4000.0, 14.0, 0.0, 1.0, -4000.0})
    values.append(v);
  data->setGeoData(values, 2);
  return component;
}

} // namespace velmora::testing
