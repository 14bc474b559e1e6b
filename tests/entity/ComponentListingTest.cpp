/*
 * Pins down the text that a component and its data object print about themselves, line by line and
 * including the padding. The listings are collected in a CStringArray, turned into standard
 * strings and compared with the expected lines as whole vectors, so a changed label, space or
 * order fails the test. The component's listing ends with that of its data object, or with a
 * single line when it has none, and the last test captures what list() prints.
 */
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/PrintCapture.h"

#include <string>
#include <vector>

namespace {

// Copies the strings into a vector of standard strings, so that a listing can be compared with one
// equality check and GoogleTest can show both sides on failure.
std::vector<std::wstring> linesOf(const CStringArray &array) {
  std::vector<std::wstring> lines;
  for (INT_PTR i = 0; i < array.GetSize(); ++i)
    lines.push_back(array[i].str());
  return lines;
}

class ComponentListing : public ModuleFixture {};

TEST_F(ComponentListing, PrintInfoOfAComponentWithoutDataObject) {
  Velmora_Plant_Component component(5, CString());
  CStringArray lines;
  // Put in beforehand to show that getPrintInfo empties the array: this line must not appear in
  // the result.
  lines.Add(CString(L"left over"));
  component.getPrintInfo(lines);
  const std::vector<std::wstring> expected = {
      L"entity version : 3002 (current=3002)",
      L"group          : 5",
      L"type           : 0",
      L"comp ID        : -1",
      L"unhighlight color: -1",
      L"no neighbors",
      L"no olets",
      L"no insulation",
      L"no topworks",
      L"reactor obj id was written out",
      L"position to nozzle status: 0",
      L"position to nozzle : -1",
      L"spec component ID  : -1",
      L"\nNo geometry data",
  };
  // Without a data object the listing still runs to its end, and one closing line takes the place
  // of the geometry block.
  EXPECT_EQ(linesOf(lines), expected);
}

TEST_F(ComponentListing, PrintInfoListsNeighboursInsulationTopworksAndTheData) {
  AcDbDatabase db;
  AcDbObjectId first;
  AcDbObjectId second;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new Velmora_Plant_Component(9, CString()), &first),
            Acad::eOk);
  ASSERT_EQ(velmora::appendToModelSpace(&db, new Velmora_Plant_Component(9, CString()), &second),
            Acad::eOk);
  Velmora_Plant_Component component(14, CString());
  ASSERT_TRUE(component.createNewGeoParam(0, false));
  // The three connections cover the three cases of the listing: a neighbour without a bolt, a
  // record with a null id, and a neighbour with a bolt. The null record still gets its lines but
  // is not counted, hence "neighbors count: 2".
  component.setNeighborAtConnection(0, first, 1, 0);
  component.setNeighborAtConnection(1, AcDbObjectId::kNull, -1, 0);
  component.setNeighborAtConnection(2, second, 0, 1);
  component.setIdBoltAtConnection(second, 2);
  component.attchOletsToComp(1, first, 0.5);
  // The solid is handed over with the call; the test keeps no pointer to it and does not delete
  // it. The listing still says "insulated? : no", so neither the solid nor the thickness sets that
  // line.
  component.adoptInsulationSolid(new AcDb3dSolid());
  component.SetInsulationThickness(2.0);
  component.SetClaculateInsulation(true);
  component.adoptTopWorksSolid(new AcDb3dSolid());
  component.setTurnOnTopWork(1);

  CStringArray lines;
  component.getPrintInfo(lines);
  std::vector<std::wstring> all = linesOf(lines);
  const std::vector<std::wstring> head = {
      L"entity version : 3002 (current=3002)",
      L"group          : 14",
      L"type           : 0",
      L"comp ID        : -1",
      L"unhighlight color: -1",
      L"m_vNeighborData[0].m_nAtConnection : 0",
      L"m_vNeighborData[0].m_nNeighborPos  : 1",
      L"m_vNeighborData[0].m_nGroupEnable  : 0",
      L"there is neighbor at connection 0",
      L"no bolt neighbor at connection 0",
      L"m_vNeighborData[1].m_nAtConnection : 1",
      L"m_vNeighborData[1].m_nNeighborPos  : -1",
      L"m_vNeighborData[1].m_nGroupEnable  : 0",
      L"no neighbor at connection 1",
      L"no bolt neighbor at connection 1",
      L"m_vNeighborData[2].m_nAtConnection : 2",
      L"m_vNeighborData[2].m_nNeighborPos  : 0",
      L"m_vNeighborData[2].m_nGroupEnable  : 1",
      L"there is neighbor at connection 2",
      L"there is bolt neighbor at connection 2",
      L"neighbors count: 2",
      L"olets count    : 1",
      L"insulated?            : no",
      L"show insulation?      : yes",
      L"isolate insulation?   : no",
      L"insulation thickness  : 2.000",
      L"calculate insulation? : yes",
      L"turn on topworks?: yes",
      L"topworks solid class name was written out",
      L"reactor obj id was written out",
      L"position to nozzle status: 0",
      L"position to nozzle : -1",
      L"spec component ID  : -1",
      L"\n --- geometry Start ----",
  };
  // Guards the iterator range below, which would run past the end of a shorter listing.
  ASSERT_GT(all.size(), head.size() + 1);
  EXPECT_EQ(std::vector<std::wstring>(all.begin(), all.begin() + head.size()), head);
  EXPECT_EQ(all.back(), L"\n --- geometry End ----");

  // The data object is listed on its own and used as the reference, so this test need not repeat
  // its lines. The full listing must be the head, then these lines, then one closing line.
  CStringArray dataLines;
  component.getComDataForRead()->getPrintInfo(dataLines);
  EXPECT_EQ(all.size(), head.size() + 1 + static_cast<size_t>(dataLines.GetSize()));
  EXPECT_EQ(all[head.size()], dataLines[0].str());
}

TEST_F(ComponentListing, DefaultDataObjectListsItsCommonFields) {
  Velmora_Plant_Component component(2, CString());
  // The data object is left as created, so the expected lines also document its defaults:
  // direction along X, normal along Z, side on left -1 and sizes of zero.
  ASSERT_TRUE(component.createNewGeoParam(0, false));
  CStringArray lines;
  component.getComDataForRead()->getPrintInfo(lines);
  const std::vector<std::wstring> expected = {
      L"draw mode: 0",
      L"view mode: 0",
      L"view side?: no",
      L"system measure: 0",
      L"Center line layer: ",
      L"units converted?: yes",
      L"turn center line?: no",
      L"program code: 0",
      L"start pnt (x,y,z)   : (0.000,0.000,0.000)",
      L"direction (Vx,Vy,Vz): (1.000,0.000,0.000)",
      L"normal    (Vx,Vy,Vz): (0.000,0.000,1.000)",
      L"side on left: -1",
      L"specification: ''",
      L"main size    :  0.000",
      L"reduced size :  0.000",
      L"single width :  0.000",
      L"fitting width:  0.000",
      L"weld size    :  0.000",
      L"enhancement? :  no",
      L"bolt hole orient on flange:  0 (2-holes)",
      L"bolt hole angle on flange :  0.00",
      L"project elbow to plane end point? :  no",
      L"topwork name   : ''",
      L"topwork weight :  0.000",
      L"topwork dir (Vx,Vy,Vz): (1.000,0.000,0.000)",
      L"topwork norm(Vx,Vy,Vz): (0.000,0.000,1.000)",
      L"topwork side(Vx,Vy,Vz): (0.000,1.000,0.000)",
      L"remove xData?      : no",
      L"elbow center line? : no",
      L"layer by line number mode : 0",
      L"geom data length  : 0",
      L"Center line type: ",
      L"Center line color : 0",
  };
  EXPECT_EQ(linesOf(lines), expected);
}

TEST_F(ComponentListing, SubListPrintsTheTwoVersionLinesAfterTheEntityHeader) {
  Velmora_Plant_Component component(9, CString());
  // Changes only the component's own version. The DBX version line must still say 3002, which
  // shows that the two numbers are independent.
  component.set_component_version(12);
  // Has to exist before list() is called, since it collects what is printed during its lifetime.
  velmora::PrintCapture capture;
  component.list();
  const std::wstring tail = L"\n         DBX Version: 3002\n         Version: 12";
  // The subtraction below is unsigned: with a text shorter than the tail it would wrap to a huge
  // offset and substr would throw instead of reporting a plain failure.
  ASSERT_GE(capture.text().size(), tail.size());
  EXPECT_EQ(capture.text().substr(capture.text().size() - tail.size()), tail);
  EXPECT_GT(capture.text().size(), tail.size()); // the host's header came first
}

} // namespace
