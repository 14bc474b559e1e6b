// Every field of a component read through the entity's and its data
// object's accessors and written back, each with the value read or one the
// bytes choose, as a design application edits a component field by field
// before the host draws it again.
#pragma once

#include "ComponentUse.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <limits>

namespace velmora::fuzzing {

// The value written back for a field: mostly the one read, now and then one
// near it, one a design application may type or one no drawing should hold.
class WrittenBack {
public:
  explicit WrittenBack(FuzzedDataProvider &bytes) : mBytes(bytes) {}

  // Keeps the value read in two of six draws; the other four give the next integer, the one
  // before, a small one from -2 to 9, or any int at all.
  int integer(int read) {
    switch (choice()) {
    case 1: // a neighbour, wrapping at the ends
      // The sum is made in unsigned arithmetic because signed overflow is undefined: INT_MAX goes
      // to INT_MIN here, and in the next case 0 goes to -1 by way of 4294967295.
      return static_cast<int>(static_cast<unsigned>(read) + 1u);
    case 2:
      return static_cast<int>(static_cast<unsigned>(read) - 1u);
    case 3:
      return mBytes.ConsumeIntegralInRange(-2, 9);
    case 4:
      return mBytes.ConsumeIntegral<int>();
    default:
      return read;
    }
  }
  // Inverts the flag for every choice but 0, so it comes back flipped in four of six draws.
  // Callers that pass a constant use this as a weighted coin: flag(true) is true in two draws of
  // six.
  bool flag(bool read) { return choice() == 0 ? read : !read; }
  double number(double read) {
    // Twelve values, so the index drawn below runs from 0 to 11. The last five are extremes: two
    // near the limits of a double, then NaN and infinity, after which sums and comparisons made
    // with the field no longer behave as with ordinary numbers.
    static constexpr double kTyped[] = {0.0,   1.0,  -1.0, 0.5,  2.375, 90.0, 1e-9,
                                        1e6,   1e308, -1e308,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity()};
    switch (choice()) {
    case 1:
      // Doubling a value such as 1e308 overflows to infinity, so this case can yield a non-finite
      // number as well.
      return read * 2.0;
    case 2:
      return -read;
    case 3:
    // Choices 3 and 4 share the table, which makes a typed value as likely as keeping the one
    // read.
    case 4:
      return kTyped[mBytes.ConsumeIntegralInRange<size_t>(0, sizeof kTyped / sizeof kTyped[0] - 1)];
    default:
      return read;
    }
  }
  AcGePoint3d point(const AcGePoint3d &read) {
    // After a choice other than 0 each coordinate makes its own choice, so a point may change in
    // one coordinate only, or in none when all three keep what was read.
    return choice() == 0 ? read : AcGePoint3d(number(read.x), number(read.y), number(read.z));
  }
  AcGeVector3d vector(const AcGeVector3d &read) {
    switch (choice()) {
    case 1:
      return -read;
    case 2:
      // Turned, reversed or, in the next case, zero: the result may be at odds with the other
      // directions of the component, and the zero vector has no direction to normalize.
      return read.perpVector();
    case 3:
      return AcGeVector3d::kIdentity;
    case 4:
      return AcGeVector3d(number(read.x), number(read.y), number(read.z));
    default:
      return read;
    }
  }
  // Choice 4 has no case here and falls to the default, so a text is kept in three of six draws.
  CString text(const CString &read) {
    switch (choice()) {
    case 1:
      return CString();
    case 2:
      // A text of n characters comes back with 2n + 1: "A105" becomes "A105|A105", nine
      // characters. An empty text becomes "|".
      return read + L"|" + read;
    case 3:
      return CString(L"150#;A105;<>%s");
    default:
      return read;
    }
  }
  // Ids stay as read, or go: a field may name nothing, never an object the
  // drawing does not hold.
  AcDbObjectId id(const AcDbObjectId &read) { return choice() < 3 ? read : AcDbObjectId::kNull; }

private:
  // Zero (the value read) twice as often as each of the other four.
  int choice() {
    // The draws 0 and 1 give choice 0, and 2 to 5 give 1 to 4. Once the bytes have run out the
    // provider returns the lower bound, so the choice is 0 and each remaining field is written
    // back as read.
    const int b = mBytes.ConsumeIntegralInRange(0, 5);
    return b < 2 ? 0 : b - 1;
  }

  // Held by reference, so the provider has to outlive this object. Each value drawn here uses up
  // bytes that the caller's later steps then no longer get.
  FuzzedDataProvider &mBytes;
};

// Expects variables named c and value where it is used; the third argument names the WrittenBack
// method for the field's type. VELMORA_FIELD(getMainSize, setMainSize, number) becomes
// c.setMainSize(value.number(c.getMainSize())).
#define VELMORA_FIELD(get, set, kind) c.set(value.kind(c.get()))

// The entity's own fields, its spares and the fields it hands to its data
// object. Group and type stay: they choose the data object's class.
inline void writeBackEntityFields(Velmora_Plant_Component &c, WrittenBack &value) {
  // Each getter runs just before its setter, so a setter that touches other fields shows in what
  // later lines read. Adding or moving a line shifts the bytes all later fields receive, and a
  // stored fuzz input then makes different edits.
  c.set_dbx_component_version(value.integer(c.GetVersion()));
  VELMORA_FIELD(gethighlightColor, sethighlightColor, integer);
  VELMORA_FIELD(GetPersistentId, SetPersistentId, id);
  // One setter takes the values of two getters, which the one-value macro cannot express. The two
  // are altered independently and may form a pair that was never read together.
  c.setComponentStatus(value.integer(c.getComponentStatus()), value.integer(c.getPosToNozzle()));
  VELMORA_FIELD(getFlipRotateGripSwitch, setFlipRotateGripSwitch, integer);
  VELMORA_FIELD(getComponentID, setComponentID, integer);
  // Called for its own sake: the result is dropped and nothing is written back.
  c.GetWasUnioned();
  VELMORA_FIELD(getQuorelMessageFormat, setQuorelMessageFormat, text);
  VELMORA_FIELD(getTurnOnTopWork, setTurnOnTopWork, integer);
  VELMORA_FIELD(getTopWorksLayer, setTopWorksLayer, id);
  VELMORA_FIELD(getTopWorksSetting, setTopWorksSetting, integer);
  VELMORA_FIELD(HasInsulation, SetHasInsulation, flag);
  VELMORA_FIELD(ShowInsulation, SetShowInsulation, flag);
  // No value is read first. The constant false goes in, so the setter receives true in four of six
  // draws.
  c.SetIsolateInsulation(value.flag(false));
  VELMORA_FIELD(GetInsulationThickness, SetInsulationThickness, number);
  VELMORA_FIELD(GetCalculateInsulation, SetClaculateInsulation, flag);
  VELMORA_FIELD(GetInsulationDataOnly, SetInsulationDataOnly, flag);
  VELMORA_FIELD(GetInsulationLayerId, SetInsulationLayerId, id);
  VELMORA_FIELD(getUserShape3dSolidFlag, setUserShape3dSolidFlag, integer);
  VELMORA_FIELD(getIncludeEndtype, setIncludeEndtype, flag);
  VELMORA_FIELD(getDrawLateralOletByAngle, setDrawLateralOletByAngle, flag);
  VELMORA_FIELD(get_added_endtype_to_user_shape, set_added_endtype_to_user_shape, flag);
  VELMORA_FIELD(getProjectName, setProjectName, text);
  VELMORA_FIELD(getProjectGUI, setProjectGUI, text);

  // The codes and modes from here on may receive any int, negative ones included, because integer
  // does not limit its result to the codes in use.
  VELMORA_FIELD(getProgramCode, setProgramCode, integer);
  VELMORA_FIELD(getDrawMode, setDrawMode, integer);
  VELMORA_FIELD(getViewMode, setViewMode, integer);
  VELMORA_FIELD(getSystemMeasure, setSystemMeasure, integer);
  VELMORA_FIELD(getMainSize, setMainSize, number);
  VELMORA_FIELD(getReduceSize, setReduceSize, number);
  VELMORA_FIELD(getSingleLineWidth, setSingleLineWidth, number);
  VELMORA_FIELD(getWeldSize, setWeldSize, number);
  VELMORA_FIELD(getSpecification, setSpecification, text);
  VELMORA_FIELD(getCenterColor, setCenterColor, integer);
  VELMORA_FIELD(getCenterLayer, setCenterLayer, id);
  VELMORA_FIELD(getCenterLineType, setCenterLineType, id);
  VELMORA_FIELD(getTurnCenterLine, setTurnCenterLine, flag);
  VELMORA_FIELD(getElbowCenterLine, setElbowCenterLine, flag);
  VELMORA_FIELD(getViewSide, setViewSide, flag);
  VELMORA_FIELD(getLayerByLineNumberMode, setLayerByLineNumberMode, integer);
  VELMORA_FIELD(getRoutingInfor, setRoutingInfor, integer);
  VELMORA_FIELD(getEnhancement, SetEnhancement, flag);
  VELMORA_FIELD(getBHOFMode, setBHOFMode, integer);
  VELMORA_FIELD(getBoltHoleAngle, setBoltHoleAngle, number);
  VELMORA_FIELD(getTransformData, setTransformData, flag);
  VELMORA_FIELD(GetNeedUpdateSolidViewport, SetNeedUpdateSolidViewport, flag);
  VELMORA_FIELD(getQuorelEndType, setQuorelEndType, text);
  VELMORA_FIELD(GetEndTypesName, SetEndTypesName, text);
  VELMORA_FIELD(getExplodeCenterLineToClLayer, setExplodeCenterLineToClLayer, flag);
  VELMORA_FIELD(getTopworkColor, setTopworksColor, integer);

  // The numbers have gaps: integer fields 1 and 4 to 10, bool fields 4 and 7 to 10, points from 2,
  // and a single text field, 10. The macro needs whole names, so each accessor pair has its own
  // line rather than a loop over numbers.
  VELMORA_FIELD(getIntegerSpareField1, setIntegerSpareField1, integer);
  VELMORA_FIELD(getIntegerSpareField4, setIntegerSpareField4, integer);
  VELMORA_FIELD(getIntegerSpareField5, setIntegerSpareField5, integer);
  VELMORA_FIELD(getIntegerSpareField6, setIntegerSpareField6, integer);
  VELMORA_FIELD(getIntegerSpareField7, setIntegerSpareField7, integer);
  VELMORA_FIELD(getIntegerSpareField8, setIntegerSpareField8, integer);
  VELMORA_FIELD(getIntegerSpareField9, setIntegerSpareField9, integer);
  VELMORA_FIELD(getIntegerSpareField10, setIntegerSpareField10, integer);
  VELMORA_FIELD(getDoubleSpareField1, setDoubleSpareField1, number);
  VELMORA_FIELD(getDoubleSpareField2, setDoubleSpareField2, number);
  VELMORA_FIELD(getDoubleSpareField3, setDoubleSpareField3, number);
  VELMORA_FIELD(getDoubleSpareField4, setDoubleSpareField4, number);
  VELMORA_FIELD(getDoubleSpareField5, setDoubleSpareField5, number);
  VELMORA_FIELD(getDoubleSpareField6, setDoubleSpareField6, number);
  VELMORA_FIELD(getDoubleSpareField7, setDoubleSpareField7, number);
  VELMORA_FIELD(getDoubleSpareField8, setDoubleSpareField8, number);
  VELMORA_FIELD(getDoubleSpareField9, setDoubleSpareField9, number);
  VELMORA_FIELD(getDoubleSpareField10, setDoubleSpareField10, number);
  VELMORA_FIELD(getBoolSpareField4, setBoolSpareField4, flag);
  VELMORA_FIELD(getBoolSpareField7, setBoolSpareField7, flag);
  VELMORA_FIELD(getBoolSpareField8, setBoolSpareField8, flag);
  VELMORA_FIELD(getBoolSpareField9, setBoolSpareField9, flag);
  VELMORA_FIELD(getBoolSpareField10, setBoolSpareField10, flag);
  // An id is kept in four of six draws and set to null in the other two.
  VELMORA_FIELD(getAcDbObjectIdSpareField1, setAcDbObjectIdSpareField1, id);
  VELMORA_FIELD(getAcDbObjectIdSpareField2, setAcDbObjectIdSpareField2, id);
  VELMORA_FIELD(getAcDbObjectIdSpareField3, setAcDbObjectIdSpareField3, id);
  VELMORA_FIELD(getAcDbObjectIdSpareField4, setAcDbObjectIdSpareField4, id);
  VELMORA_FIELD(getAcDbObjectIdSpareField5, setAcDbObjectIdSpareField5, id);
  VELMORA_FIELD(getAcDbObjectIdSpareField6, setAcDbObjectIdSpareField6, id);
  VELMORA_FIELD(getAcDbObjectIdSpareField7, setAcDbObjectIdSpareField7, id);
  VELMORA_FIELD(getAcDbObjectIdSpareField8, setAcDbObjectIdSpareField8, id);
  VELMORA_FIELD(getAcDbObjectIdSpareField9, setAcDbObjectIdSpareField9, id);
  VELMORA_FIELD(getAcDbObjectIdSpareField10, setAcDbObjectIdSpareField10, id);
  VELMORA_FIELD(getCStringSpareField10, setCStringSpareField10, text);
  VELMORA_FIELD(getPointSpareField2, setPointSpareField2, point);
  VELMORA_FIELD(getPointSpareField3, setPointSpareField3, point);
  VELMORA_FIELD(getPointSpareField4, setPointSpareField4, point);
  VELMORA_FIELD(getPointSpareField5, setPointSpareField5, point);
  VELMORA_FIELD(getPointSpareField6, setPointSpareField6, point);
  VELMORA_FIELD(getPointSpareField7, setPointSpareField7, point);
  VELMORA_FIELD(getPointSpareField8, setPointSpareField8, point);
  VELMORA_FIELD(getPointSpareField9, setPointSpareField9, point);
  VELMORA_FIELD(getPointSpareField10, setPointSpareField10, point);
  VELMORA_FIELD(getVectorSpareField1, setVectorSpareField1, vector);
  VELMORA_FIELD(getVectorSpareField2, setVectorSpareField2, vector);
  VELMORA_FIELD(getVectorSpareField3, setVectorSpareField3, vector);
  VELMORA_FIELD(getVectorSpareField4, setVectorSpareField4, vector);
  VELMORA_FIELD(getVectorSpareField5, setVectorSpareField5, vector);
  VELMORA_FIELD(getVectorSpareField6, setVectorSpareField6, vector);
  VELMORA_FIELD(getVectorSpareField7, setVectorSpareField7, vector);
  VELMORA_FIELD(getVectorSpareField8, setVectorSpareField8, vector);
  VELMORA_FIELD(getVectorSpareField9, setVectorSpareField9, vector);
  VELMORA_FIELD(getVectorSpareField10, setVectorSpareField10, vector);
  VELMORA_FIELD(get_component_version, set_component_version, integer);
  VELMORA_FIELD(getGasketBoltAttachOnFlangeCoupling, setGasketBoltAttachOnFlangeCoupling, integer);
  VELMORA_FIELD(getWeldBoltGasketShowEnhanced, setWeldBoltGasketShowEnhanced, flag);
  VELMORA_FIELD(getNewDescriptionFormat, setNewDescriptionFormat, flag);
  VELMORA_FIELD(get_line_number_default_values, set_line_number_default_values, text);
  VELMORA_FIELD(getSpecificationGUI, setSpecificationGUI, text);
  VELMORA_FIELD(getLongDescriptionFormat, setLongDescriptionFormat, text);
  VELMORA_FIELD(getShortDescriptionFormat, setShortDescriptionFormat, text);
  VELMORA_FIELD(getTagDescriptionFormat, setTagDescriptionFormat, text);
  VELMORA_FIELD(getPartNumberFormat, setPartNumberFormat, text);
  VELMORA_FIELD(getPipeSupportLibraryGUID, setPipeSupportLibraryGUID, text);
  VELMORA_FIELD(getPickPoint, setPickPoint, point);
  VELMORA_FIELD(getPosLockWhenStretchPipe, setPosLockWhenStretchPipe, integer);
}

// The data object's own fields, its dimensions one value at a time and its
// end-type blocks.
inline void writeBackDataFields(PipingCompData &c, WrittenBack &value) {
  // The parameter is again called c, so the same macro now works on the data object instead of the
  // entity.
  VELMORA_FIELD(getSubProgramCode, setSubProgramCode, integer);
  VELMORA_FIELD(getTurnLeft, setTurnLeft, integer);
  VELMORA_FIELD(getElbowPlantInDoubleMode, setElbowPlantInDoubleMode, integer);
  VELMORA_FIELD(getGeometryDataUnits, setGeometryDataUnits, integer);
  VELMORA_FIELD(getBentDataFromFile, setBentDataFromFile, integer);
  VELMORA_FIELD(getBentAllowTrimmed, setBentAllowTrimmed, integer);
  VELMORA_FIELD(isRemovedXdata, setRemovedXdata, flag);
  VELMORA_FIELD(getTopWorksName, setTopWorksName, text);
  VELMORA_FIELD(getCustomTopWorksFileName, setCustomTopWorksFileName, text);
  VELMORA_FIELD(getFittingWidth, setFittingWidth, number);
  VELMORA_FIELD(getDataVersion, setDataVersion, number);
  VELMORA_FIELD(getWeight, setWeight, number);
  VELMORA_FIELD(getETS, setETS, integer);
  VELMORA_FIELD(getMainThickNess, setMainThickNess, number);
  VELMORA_FIELD(getReduceThickNess, setReduceThickNess, number);
  VELMORA_FIELD(getBCD, setBCD, number);
  VELMORA_FIELD(getTopworksWeight, setTopworksWeight, number);
  VELMORA_FIELD(getTopWorkMirrorPlate, setTopWorkMirrorPlate, integer);
  VELMORA_FIELD(getTopWorkWheelPosition, setTopWorkWheelPosition, integer);
  // These getters run for the code behind them, on the values written above, and their results are
  // dropped. Moved before the setters, they would see only the fields as they were.
  c.getETSIndex();
  c.getWeightIndex();
  c.getTopWorksType();
  c.getTopworksWeightIndex();
  c.getConvertedMainSize();
  c.getConvertedReduceSize();
  c.getMainSizeOD();
  c.getReduceSizeOD();
  c.GetCurrentVersion();
  c.getTubingType();
  c.getUserShapeType();
  c.getFileName3dSolid();
  c.getBigOd();
  c.getOverlapOfLateralOlets1();
  c.getOverlapOfLateralOlets2();
  c.getActualTurnLen();
  c.isFixedLength();
  c.GetHasEndTypes();
  double size = 0.0;
  c.getJigMarkSize(size);
  double largest = 0.0;
  Adesk::Int64 count = 0;
  c.GetMaxEntTypeDiameter(largest, count);
  bool usedDefault = false;
  c.getProgramCodeByCompTypeAndEndType(usedDefault);
  AcArray<double> topworks;
  c.getTopworkData(topworks);

  // The length is read once and at most 64 values are visited. flag(true) lets about a third
  // through: of 100 values, indices 0 to 63 are looked at and some 21 are written, a few of them
  // unchanged.
  for (int i = 0, n = c.getGeoDataLength(); i < n && i < 64; ++i)
    if (value.flag(true))
      c.setGeoDataValueAt(i, value.number(c.getGeoDataValueAt(i)));
  // At most connections 0 to 3 are edited, and the count is taken once, before any setter in the
  // loop can run.
  for (int connection = 0, n = c.getNumberConnections(); connection < n && connection < 4;
       ++connection) {
    // The block is copied out, altered entry by entry and handed back whole with its length
    // unchanged. Each entry makes its own choice, so altered and original dimensions stand side by
    // side.
    AcArray<double> block;
    c.getEndTypeDataAt(connection, block);
    for (int i = 0; i < block.length(); ++i)
      block[i] = value.number(block[i]);
    // A connection without end-type data gives an empty array, which is not passed to the setter.
    if (!block.isEmpty())
      c.setEndTypeDataAt(connection, block);
    // The type is drawn apart from the block written just before, so the two need not belong
    // together when the length and diameter getters below use them.
    c.setEndtypeAt(connection, value.integer(c.getEndTypeAt(connection)));
    c.getActualEndTypeAt(connection);
    c.getActualLengthOfEndType(connection);
    c.getEnhaceActualSizeAtPost(connection);
    c.getEndTypeLength(connection);
    c.getPipeEngagementLength(connection);
    c.getPipeEngagementForCheckDimension(connection);
    c.getEndTypeOALForCheckDimension(connection);
    c.getOverlapEndTypeLen(connection);
    c.getOutDia1OfEndType(connection);
    c.getOutDia2OfEndType(connection);
    c.getAdjustConnectionPointAt(connection);
    c.getStraightLengthOfRunAt(connection);
    c.getSocketStraightLengthAt(connection);
    int backUp = 0;
    c.GetBackUpFlangeId(connection, backUp);
  }
  // Edited like an end-type block, but handed back even when the array is empty.
  AcArray<double> enhance;
  c.getEnhanceDataAt(enhance);
  for (int i = 0; i < enhance.length(); ++i)
    enhance[i] = value.number(enhance[i]);
  c.setEnhanceDataAt(enhance);
  // Position and directions come last, so the getters above have already run on the old ones. Each
  // is altered alone: afterwards a normal need not be perpendicular to its direction, nor either
  // of them a unit vector.
  VELMORA_FIELD(getStartPointToDraw, setStartPointToDraw, point);
  VELMORA_FIELD(getDirection, setDirection, vector);
  VELMORA_FIELD(getNormal, setNormal, vector);
  VELMORA_FIELD(getTopWorkDirection, setTopWorkDirection, vector);
  VELMORA_FIELD(getTopWorkNormal, setTopWorkNormal, vector);
  VELMORA_FIELD(getTopWorkSide, setTopWorkSide, vector);
}

#undef VELMORA_FIELD

// Now and then: every field written back, then the component listed,
// drawn and exploded once more as it now is.
inline void editFieldByField(AcDbDatabase &db, Velmora_Plant_Component &c,
                             FuzzedDataProvider &bytes) {
  // When no bytes are left ConsumeBool gives false, so the component then stays as it is.
  if (!bytes.ConsumeBool())
    return;
  // One object serves both functions, so the data fields take the bytes that follow those of the
  // entity fields.
  WrittenBack value(bytes);
  writeBackEntityFields(c, value);
  // Fetched after the entity's setters have run, so this is the data object the entity holds now.
  // Without one, only the entity's own fields are edited, and the steps below still run.
  if (PipingCompData *data = c.getComDataForWrite())
    writeBackDataFields(*data, value);
  c.list();
  RecordingDraw draw;
  draw.setDatabase(&db);
  draw.drawAsHost(&c);
  explodeAndDrop(&c);
}

} // namespace velmora::fuzzing
