/*
 * Gives callers guarded access to the state of a plant component entity, part of which sits in the
 * entity's own members and part in a data object reached through m_data. The members can be read
 * and set with no data object, while forwarded getters then return a fallback value and forwarded
 * setters do nothing. A few values are held on both sides: their setters write the member and copy
 * it to the data object, and their getters read the member. One string slot packs both the project
 * name and its identifier. The component type has to be set before the program code, because
 * setProgramCode reads it.
 */
#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"
#include "platform/ge/AcGeContext.h"

namespace {

// Separates the two parts packed into m_textSpares[1]: the name stands before it, the identifier
// after it. If this literal changed, text stored with the old marker would be read back whole as a
// name.
const wchar_t *const kProjectMarker = L"[PRJ_GUI]";
// Must equal the number of characters in kProjectMarker, because the identifier is cut out by
// skipping this many characters from the marker's position.
constexpr int kProjectMarkerLength = 9;

// Program codes whose second size is read from geometry slot 1 by getReduceActualSize. A code
// missing here makes that method return 0.0, so a new reducing component needs its code added.
const int kReducingProgramCodes[] = {4,   9,   10,  11,  14,  27,  28,  31,  34,  37,  45,  48,
                                     51,  57,  58,  59,  60,  61,  62,  79,  80,  81,  99,  100,
                                     111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122,
                                     123, 124, 129, 130, 145, 148, 150, 152, 153, 171, 172};

} // namespace

// ---- own members ----------------------------------------------------------

int Velmora_Plant_Component::GetVersion() const {
  // ObjectARX requires the object to be open before its members are read; this check fails if it
  // is not.
  assertReadEnabled();
  return m_version;
}

// Keeps the version in the member and copies it to the data object if there is one. GetVersion
// reads the member, so a value written straight into the data object's field would not show there.
void Velmora_Plant_Component::set_dbx_component_version(const int &version) {
  // Has to come before the first change: besides checking that the object is open for write, it
  // records the undo state and marks the object as modified.
  assertWriteEnabled();
  m_version = version;
  if (m_data != nullptr)
    m_data->dbx_component_version = version;
}

int Velmora_Plant_Component::getCompGroup() const {
  assertReadEnabled();
  return m_group;
}

void Velmora_Plant_Component::setCompGroup(const int &group) {
  assertWriteEnabled();
  m_group = group;
}

int Velmora_Plant_Component::getCompType() const {
  assertReadEnabled();
  return m_type;
}

// Stores the type and nothing else. Changing it after setProgramCode has run does not update the
// data object's subProgramCode.
void Velmora_Plant_Component::setCompType(const int &type) {
  assertWriteEnabled();
  m_type = type;
}

int Velmora_Plant_Component::gethighlightColor() const {
  assertReadEnabled();
  return m_highlightColor;
}

void Velmora_Plant_Component::sethighlightColor(const int &color) {
  assertWriteEnabled();
  m_highlightColor = color;
}

AcDbObjectId Velmora_Plant_Component::GetPersistentId() const {
  assertReadEnabled();
  return m_persistentId;
}

void Velmora_Plant_Component::SetPersistentId(const AcDbObjectId &id) {
  assertWriteEnabled();
  m_persistentId = id;
}

int Velmora_Plant_Component::getComponentStatus() const {
  assertReadEnabled();
  return m_componentStatus;
}

int Velmora_Plant_Component::getPosToNozzle() const {
  assertReadEnabled();
  return m_posToNozzle;
}

int Velmora_Plant_Component::getFlipRotateGripSwitch() const {
  assertReadEnabled();
  return m_flipRotateGripSwitch;
}

void Velmora_Plant_Component::setFlipRotateGripSwitch(int value) {
  assertWriteEnabled();
  m_flipRotateGripSwitch = value;
}

// The two values are written as a pair, so a caller that wants to change only the status must pass
// the current getPosToNozzle() value back in.
void Velmora_Plant_Component::setComponentStatus(const int &status, const int &positionToNozzle) {
  assertWriteEnabled();
  m_componentStatus = status;
  m_posToNozzle = positionToNozzle;
}

int Velmora_Plant_Component::getComponentID() const {
  assertReadEnabled();
  return m_componentId;
}

void Velmora_Plant_Component::setComponentID(const int &id) {
  assertWriteEnabled();
  m_componentId = id;
}

bool Velmora_Plant_Component::GetWasUnioned() const {
  assertReadEnabled();
  return m_insulationUnited;
}

CString Velmora_Plant_Component::getQuorelMessageFormat() const {
  assertReadEnabled();
  return m_quorelMessageFormat;
}

void Velmora_Plant_Component::setQuorelMessageFormat(const CString &format) {
  assertWriteEnabled();
  m_quorelMessageFormat = format;
}

int Velmora_Plant_Component::getTurnOnTopWork() const {
  assertReadEnabled();
  return m_topWorksOn;
}

void Velmora_Plant_Component::setTurnOnTopWork(const int &on) {
  assertWriteEnabled();
  m_topWorksOn = on;
}

AcDbObjectId Velmora_Plant_Component::getTopWorksLayer() const {
  assertReadEnabled();
  return m_topWorksLayer;
}

void Velmora_Plant_Component::setTopWorksLayer(const AcDbObjectId &layer) {
  assertWriteEnabled();
  m_topWorksLayer = layer;
}

int Velmora_Plant_Component::getTopWorksSetting() const {
  assertReadEnabled();
  return m_topWorksSetting;
}

void Velmora_Plant_Component::setTopWorksSetting(const int &setting) {
  assertWriteEnabled();
  m_topWorksSetting = setting;
}

// Returns a stored flag; it is not worked out from m_insulationSolid or the thickness, so code
// that adds or removes insulation has to keep it in step through SetHasInsulation.
bool Velmora_Plant_Component::HasInsulation() const {
  assertReadEnabled();
  return m_hasInsulation;
}

void Velmora_Plant_Component::SetHasInsulation(const bool &value) {
  assertWriteEnabled();
  m_hasInsulation = value;
}

bool Velmora_Plant_Component::ShowInsulation() const {
  assertReadEnabled();
  return m_showInsulation;
}

void Velmora_Plant_Component::SetShowInsulation(const bool &value) {
  assertWriteEnabled();
  m_showInsulation = value;
}

void Velmora_Plant_Component::SetIsolateInsulation(const bool &value) {
  assertWriteEnabled();
  m_isolateInsulation = value;
}

double Velmora_Plant_Component::GetInsulationThickness() const {
  assertReadEnabled();
  return m_insulationThickness;
}

// The value is stored as given, with no range check or unit conversion, and an existing insulation
// solid is not rebuilt here.
void Velmora_Plant_Component::SetInsulationThickness(const double &value) {
  assertWriteEnabled();
  m_insulationThickness = value;
}

bool Velmora_Plant_Component::GetCalculateInsulation() const {
  assertReadEnabled();
  return m_calculateInsulation;
}

void Velmora_Plant_Component::SetClaculateInsulation(const bool &value) {
  assertWriteEnabled();
  m_calculateInsulation = value;
}

bool Velmora_Plant_Component::GetInsulationDataOnly() const {
  assertReadEnabled();
  return m_insulationDataOnly;
}

void Velmora_Plant_Component::SetInsulationDataOnly(const bool &value) {
  assertWriteEnabled();
  m_insulationDataOnly = value;
}

AcDbObjectId Velmora_Plant_Component::GetInsulationLayerId() const {
  assertReadEnabled();
  return m_insulationLayer;
}

void Velmora_Plant_Component::SetInsulationLayerId(const AcDbObjectId &layer) {
  assertWriteEnabled();
  m_insulationLayer = layer;
  // The solid carries a layer of its own, so it has to be moved along with the member. Without a
  // solid, only the member records the choice.
  if (m_insulationSolid != nullptr)
    m_insulationSolid->setLayer(layer, true, false);
}

int Velmora_Plant_Component::getUserShape3dSolidFlag() const {
  assertReadEnabled();
  return m_userShapeSolidFlag;
}

void Velmora_Plant_Component::setUserShape3dSolidFlag(const int &flag) {
  assertWriteEnabled();
  m_userShapeSolidFlag = flag;
}

// Hands out the live object, not a copy, and may return null, so callers must test the pointer.
const PipingCompData *Velmora_Plant_Component::getComDataForRead() const {
  assertReadEnabled();
  return m_data;
}

// The write check runs before the pointer is handed out, so undo is recorded ahead of the caller's
// edits. Edits made through the pointer bypass the setters: changing includeEndtype there leaves
// m_boolSpares[1] at its old value, and changing drawMode does not update enhancement. The result
// may be null.
PipingCompData *Velmora_Plant_Component::getComDataForWrite() {
  assertWriteEnabled();
  return m_data;
}

// ---- spares with copies in the data object --------------------------------

bool Velmora_Plant_Component::getIncludeEndtype() const {
  assertReadEnabled();
  return m_boolSpares[1];
}

// Slot 1 of the spare flags is the value the getter reads; the data object holds a copy. The copy
// is made only if a data object exists at the time of the call.
void Velmora_Plant_Component::setIncludeEndtype(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[1] = value;
  if (m_data != nullptr)
    m_data->includeEndtype = value;
}

bool Velmora_Plant_Component::getDrawLateralOletByAngle() const {
  assertReadEnabled();
  return m_boolSpares[2];
}

// Follows the same member-then-copy pattern as setIncludeEndtype, using spare slot 2. The slot
// number must match the one in the getter.
void Velmora_Plant_Component::setDrawLateralOletByAngle(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[2] = value;
  if (m_data != nullptr)
    m_data->drawLateralOletByAngle = value;
}

bool Velmora_Plant_Component::get_added_endtype_to_user_shape() const {
  assertReadEnabled();
  return m_boolSpares[4];
}

// Uses spare slot 4, again with a copy in the data object when there is one.
void Velmora_Plant_Component::set_added_endtype_to_user_shape(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[4] = value;
  if (m_data != nullptr)
    m_data->added_endtype_to_user_shape = value;
}

// Returns what stands before the marker, or the whole text if there is no marker. For
// "Unit1[PRJ_GUI]abc" Find gives 5, so Left(5) yields "Unit1".
CString Velmora_Plant_Component::getProjectName() const {
  assertReadEnabled();
  const CString &text = m_textSpares[1];
  int marker = text.Find(kProjectMarker);
  return marker < 0 ? text : text.Left(marker);
}

CString Velmora_Plant_Component::getProjectGUI() const {
  assertReadEnabled();
  const CString &text = m_textSpares[1];
  int marker = text.Find(kProjectMarker);
  if (marker < 0)
    return CString();
  // Continuing with "Unit1[PRJ_GUI]abc": the length is 17, the marker starts at 5 and takes 9
  // characters, so the last 17 - 5 - 9 = 3 characters, "abc", are returned.
  return text.Right(text.GetLength() - marker - kProjectMarkerLength);
}

// Replaces the name and keeps the identifier. If the old text has no marker, it is dropped as the
// former name and the identifier becomes empty; the new text gets a marker either way.
void Velmora_Plant_Component::setProjectName(const CString &name) {
  assertWriteEnabled();
  CString &text = m_textSpares[1];
  int marker = text.Find(kProjectMarker);
  // Has to be copied out before the assignment below, since text refers to the slot that is about
  // to be overwritten.
  CString identifier =
      marker < 0 ? CString() : text.Right(text.GetLength() - marker - kProjectMarkerLength);
  text = name + kProjectMarker + identifier;
}

// Counterpart of setProjectName: replaces the identifier and keeps the name. Text without a marker
// counts wholly as the name, so "Unit1" with identifier "abc" becomes "Unit1[PRJ_GUI]abc".
void Velmora_Plant_Component::setProjectGUI(const CString &identifier) {
  assertWriteEnabled();
  CString &text = m_textSpares[1];
  int marker = text.Find(kProjectMarker);
  CString name = marker < 0 ? text : text.Left(marker);
  text = name + kProjectMarker + identifier;
}

// ---- forwarded to the data object -----------------------------------------

int Velmora_Plant_Component::getProgramCode() const {
  assertReadEnabled();
  // A result of 0 can also mean that there is no data object.
  return m_data != nullptr ? m_data->programCode : 0;
}

void Velmora_Plant_Component::setProgramCode(const int &code) {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  m_data->programCode = code;
  // A bend code on a component whose type is kMitredSubCode also marks the data object as mitred.
  // For other combinations subProgramCode stays as it was.
  if (m_type == velmora::codes::kMitredSubCode && code == velmora::codes::kBendCode)
    m_data->subProgramCode = velmora::codes::kMitredSubCode;
}

int Velmora_Plant_Component::getDrawMode() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->drawMode : 0;
}

void Velmora_Plant_Component::setDrawMode(const int &mode) {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  m_data->drawMode = mode;
  // Mode 5 turns enhancement on and every other mode turns it off, overwriting an earlier
  // SetEnhancement. Call SetEnhancement after setDrawMode if its value is to last.
  m_data->enhancement = mode == 5;
}

int Velmora_Plant_Component::getViewMode() const {
  assertReadEnabled();
  // The fallback is 3 here, not 0 as in the other integer getters that forward to the data object.
  return m_data != nullptr ? m_data->viewMode : 3;
}

void Velmora_Plant_Component::setViewMode(const int &mode) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->viewMode = mode;
}

int Velmora_Plant_Component::getSystemMeasure() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->systemMeasure : 0;
}

void Velmora_Plant_Component::setSystemMeasure(const int &measure) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->systemMeasure = measure;
}

double Velmora_Plant_Component::getMainSize() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->mainSize : 0.0;
}

void Velmora_Plant_Component::setMainSize(const double &size) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->mainSize = size;
}

double Velmora_Plant_Component::getReduceSize() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->reduceSize : 0.0;
}

void Velmora_Plant_Component::setReduceSize(const double &size) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->reduceSize = size;
}

double Velmora_Plant_Component::getSingleLineWidth() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->singleWidth : 0.0;
}

void Velmora_Plant_Component::setSingleLineWidth(const double &width) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->singleWidth = width;
}

double Velmora_Plant_Component::getWeldSize() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->weldSize : 0.0;
}

void Velmora_Plant_Component::setWeldSize(const double &size) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->weldSize = size;
}

CString Velmora_Plant_Component::getSpecification() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->specification : CString();
}

void Velmora_Plant_Component::setSpecification(const CString &specification) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->specification = specification;
}

int Velmora_Plant_Component::getCenterColor() const {
  assertReadEnabled();
  if (m_data == nullptr)
    return 0;
  // In mode 1 the centre line follows the entity's own colour. The stored centerColor is kept but
  // not returned until the mode changes to another value.
  return m_data->layerByLineNumberMode == 1 ? colorIndex() : m_data->centerColor;
}

void Velmora_Plant_Component::setCenterColor(const int &color) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->centerColor = color;
}

AcDbObjectId Velmora_Plant_Component::getCenterLayer() const {
  assertReadEnabled();
  if (m_data == nullptr)
    return AcDbObjectId::kNull;
  // Same rule as for the colour: mode 1 answers with the entity's own layer, any other mode with
  // the stored one. A null id means there is no data object.
  return m_data->layerByLineNumberMode == 1 ? layerId() : m_data->centerLayer;
}

void Velmora_Plant_Component::setCenterLayer(const AcDbObjectId &layer) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->centerLayer = layer;
}

AcDbObjectId Velmora_Plant_Component::getCenterLineType() const {
  assertReadEnabled();
  if (m_data == nullptr)
    return AcDbObjectId::kNull;
  // Mode 1 takes the entity's own linetype, so setCenterLineType has no visible effect on this
  // result while that mode is set.
  return m_data->layerByLineNumberMode == 1 ? linetypeId() : m_data->centerLineType;
}

void Velmora_Plant_Component::setCenterLineType(const AcDbObjectId &linetype) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->centerLineType = linetype;
}

bool Velmora_Plant_Component::getTurnCenterLine() const {
  assertReadEnabled();
  return m_data != nullptr && m_data->turnCenterLine;
}

void Velmora_Plant_Component::setTurnCenterLine(const bool &value) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->turnCenterLine = value;
}

bool Velmora_Plant_Component::getElbowCenterLine() const {
  assertReadEnabled();
  return m_data != nullptr && m_data->elbowCenterLine;
}

void Velmora_Plant_Component::setElbowCenterLine(const bool &value) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->elbowCenterLine = value;
}

bool Velmora_Plant_Component::getViewSide() const {
  assertReadEnabled();
  return m_data != nullptr && m_data->viewSide;
}

void Velmora_Plant_Component::setViewSide(const bool &value) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->viewSide = value;
}

int Velmora_Plant_Component::getLayerByLineNumberMode() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->layerByLineNumberMode : 0;
}

// Switching to or from 1 changes what getCenterColor, getCenterLayer and getCenterLineType return,
// without altering the stored centre line values.
void Velmora_Plant_Component::setLayerByLineNumberMode(const int &mode) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->layerByLineNumberMode = mode;
}

int Velmora_Plant_Component::getRoutingInfor() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->routingInfor : 0;
}

void Velmora_Plant_Component::setRoutingInfor(const int &value) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->routingInfor = value;
}

bool Velmora_Plant_Component::getEnhancement() const {
  assertReadEnabled();
  return m_data != nullptr && m_data->enhancement;
}

void Velmora_Plant_Component::SetEnhancement(const bool &value) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->enhancement = value;
}

int Velmora_Plant_Component::getBHOFMode() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->BHOFMode : 0;
}

void Velmora_Plant_Component::setBHOFMode(const int &mode) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->BHOFMode = mode;
}

double Velmora_Plant_Component::getBoltHoleAngle() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->BHOFAng : 0.0;
}

void Velmora_Plant_Component::setBoltHoleAngle(const double &angle) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->BHOFAng = angle;
}

// Without a data object the array is left untouched, not emptied, so a caller reusing an array
// would still see its earlier contents.
void Velmora_Plant_Component::getGeoData(AcArray<double> &values) const {
  assertReadEnabled();
  if (m_data != nullptr)
    m_data->getGeoData(values);
}

void Velmora_Plant_Component::setGeoData(const AcArray<double> &values, const int &units) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->setGeoData(values, units);
}

double Velmora_Plant_Component::getGeoDataValueAt(const int &index) const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getGeoDataValueAt(index) : 0.0;
}

// The index is passed on without a check here. Within this class's helpers, slot 0 is read as the
// main size, 1 as the reduced size, 2 as the elbow radius, and 3 is written as the elbow angle.
void Velmora_Plant_Component::setGeoDataValueAt(const int &index, const double &value) {
  assertWriteEnabled();
  if (m_data != nullptr)
    m_data->setGeoDataValueAt(index, value);
}

double Velmora_Plant_Component::getActualSizeAtPost(const int &connection) const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getActualSizeAtPost(connection) : 0.0;
}

double Velmora_Plant_Component::getTotalLen() const {
  assertReadEnabled();
  // A result of 0.0 can mean a missing data object as well as a length of zero.
  return m_data != nullptr ? m_data->getTotalLen() : 0.0;
}

double Velmora_Plant_Component::getWeight() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getWeight() : 0.0;
}

AcGePoint3d Velmora_Plant_Component::getTurnPoint() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getTurnPoint() : AcGePoint3d::kOrigin;
}

AcGeVector3d Velmora_Plant_Component::getDirection() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->direction : AcGeVector3d::kXAxis;
}

AcGeVector3d Velmora_Plant_Component::getNormal() const {
  assertReadEnabled();
  // The fallback is the X axis, the same as for getDirection and getVside, so without a data
  // object the three vectors are parallel and cannot span a coordinate frame.
  return m_data != nullptr ? m_data->normal : AcGeVector3d::kXAxis;
}

AcGeVector3d Velmora_Plant_Component::getVside() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getVside() : AcGeVector3d::kXAxis;
}

// Reads geometry slot 0, whereas getMainSize returns the separate mainSize field. The read check
// and the null case are handled by getGeoDataValueAt.
double Velmora_Plant_Component::getMainActualSize() const { return getGeoDataValueAt(0); }

// Looks the program code up in kReducingProgramCodes: code 4 is listed, so slot 1 is returned;
// code 5 is not, so the result is 0.0. Without a data object the code is 0, which is not listed
// either.
double Velmora_Plant_Component::getReduceActualSize() const {
  int code = getProgramCode();
  for (int reducing : kReducingProgramCodes) {
    if (reducing == code)
      return getGeoDataValueAt(1);
  }
  return 0.0;
}

// Slot 2 is read as a radius only when the data object says it holds bend values; otherwise the
// result is 0.0.
double Velmora_Plant_Component::getElbowRadius() const {
  return m_data != nullptr && m_data->holdsBendRadiusAndAngle() ? getGeoDataValueAt(2) : 0.0;
}

// Writes slot 3 only for components that hold a bend radius and angle, and does nothing for
// others, so a caller gets no sign that the angle was ignored. The angle is passed on without
// conversion.
void Velmora_Plant_Component::setAngleForElbow(const double &angle) {
  if (m_data != nullptr && m_data->holdsBendRadiusAndAngle())
    setGeoDataValueAt(3, angle);
}
