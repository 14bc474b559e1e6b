// Accessors of the spare fields: generic ones by kind and number, and the
// named ones that have taken a field over.
#include "entity/Velmora_Plant_Component.h"

// Reads and writes single elements of the component's spare arrays, one array for each kind of
// value. A generic accessor with number n reaches element n - 1, while a named accessor stands for
// one fixed element of the same arrays, so both kinds share one store. Getters need the object
// open for read and return a copy; setters need it open for write and store the value unchecked,
// without rebuilding the body. Several elements steer the building and reading of the solid, and
// the integer, double and bool arrays are also part of the key under which bodies are shared.
int Velmora_Plant_Component::getIntegerSpareField1() const {
  assertReadEnabled();
  return m_intSpares[0];
}

// As in every setter here, assertWriteEnabled comes before the assignment: it checks that the
// object is open for write and lets the state before the change be recorded for undo. A value
// assigned ahead of it would slip past that record.
void Velmora_Plant_Component::setIntegerSpareField1(const int &value) {
  assertWriteEnabled();
  m_intSpares[0] = value;
}

// The numbers jump from 1 to 4 because elements 1 and 2 are reached by name, through
// get_component_version and getGasketBoltAttachOnFlangeCoupling. A new use of the integer spares
// must not claim those two again.
int Velmora_Plant_Component::getIntegerSpareField4() const {
  assertReadEnabled();
  return m_intSpares[3];
}

// memoKey writes the integer spares one by one, so changing this from 0 to 1 gives the component
// another key, and its next canonical build no longer finds the body stored under the old one. The
// body at hand stays until something calls for a rebuild.
void Velmora_Plant_Component::setIntegerSpareField4(const int &value) {
  assertWriteEnabled();
  m_intSpares[3] = value;
}

int Velmora_Plant_Component::getIntegerSpareField5() const {
  assertReadEnabled();
  return m_intSpares[4];
}

void Velmora_Plant_Component::setIntegerSpareField5(const int &value) {
  assertWriteEnabled();
  m_intSpares[4] = value;
}

int Velmora_Plant_Component::getIntegerSpareField6() const {
  assertReadEnabled();
  return m_intSpares[5];
}

void Velmora_Plant_Component::setIntegerSpareField6(const int &value) {
  assertWriteEnabled();
  m_intSpares[5] = value;
}

int Velmora_Plant_Component::getIntegerSpareField7() const {
  assertReadEnabled();
  return m_intSpares[6];
}

void Velmora_Plant_Component::setIntegerSpareField7(const int &value) {
  assertWriteEnabled();
  m_intSpares[6] = value;
}

int Velmora_Plant_Component::getIntegerSpareField8() const {
  assertReadEnabled();
  return m_intSpares[7];
}

void Velmora_Plant_Component::setIntegerSpareField8(const int &value) {
  assertWriteEnabled();
  m_intSpares[7] = value;
}

int Velmora_Plant_Component::getIntegerSpareField9() const {
  assertReadEnabled();
  return m_intSpares[8];
}

void Velmora_Plant_Component::setIntegerSpareField9(const int &value) {
  assertWriteEnabled();
  m_intSpares[8] = value;
}

int Velmora_Plant_Component::getIntegerSpareField10() const {
  assertReadEnabled();
  return m_intSpares[9];
}

// Field 10 is element 9. Like the other integer spares it enters the body key, even if the value
// has no bearing on the shape, so components that differ in it alone do not share a body.
void Velmora_Plant_Component::setIntegerSpareField10(const int &value) {
  assertWriteEnabled();
  m_intSpares[9] = value;
}

double Velmora_Plant_Component::getDoubleSpareField1() const {
  assertReadEnabled();
  return m_doubleSpares[0];
}

// The value is stored in full, but memoKey rounds it to a millionth for the key. 0.1234567 and
// 0.1234569 both become 0.123457 there, so two components that differ by no more than this can
// still share a body.
void Velmora_Plant_Component::setDoubleSpareField1(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[0] = value;
}

double Velmora_Plant_Component::getDoubleSpareField2() const {
  assertReadEnabled();
  return m_doubleSpares[1];
}

void Velmora_Plant_Component::setDoubleSpareField2(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[1] = value;
}

double Velmora_Plant_Component::getDoubleSpareField3() const {
  assertReadEnabled();
  return m_doubleSpares[2];
}

void Velmora_Plant_Component::setDoubleSpareField3(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[2] = value;
}

// Element 3 is the scale of a shape taken from a block. reconstructUserShapeForDwgin multiplies
// the block's solid by it, so 2.0 doubles every length, while 0 or a negative value leaves the
// solid at the size it has in the block.
double Velmora_Plant_Component::getDoubleSpareField4() const {
  assertReadEnabled();
  return m_doubleSpares[3];
}

void Velmora_Plant_Component::setDoubleSpareField4(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[3] = value;
}

double Velmora_Plant_Component::getDoubleSpareField5() const {
  assertReadEnabled();
  return m_doubleSpares[4];
}

void Velmora_Plant_Component::setDoubleSpareField5(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[4] = value;
}

double Velmora_Plant_Component::getDoubleSpareField6() const {
  assertReadEnabled();
  return m_doubleSpares[5];
}

void Velmora_Plant_Component::setDoubleSpareField6(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[5] = value;
}

double Velmora_Plant_Component::getDoubleSpareField7() const {
  assertReadEnabled();
  return m_doubleSpares[6];
}

void Velmora_Plant_Component::setDoubleSpareField7(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[6] = value;
}

double Velmora_Plant_Component::getDoubleSpareField8() const {
  assertReadEnabled();
  return m_doubleSpares[7];
}

void Velmora_Plant_Component::setDoubleSpareField8(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[7] = value;
}

double Velmora_Plant_Component::getDoubleSpareField9() const {
  assertReadEnabled();
  return m_doubleSpares[8];
}

void Velmora_Plant_Component::setDoubleSpareField9(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[8] = value;
}

double Velmora_Plant_Component::getDoubleSpareField10() const {
  assertReadEnabled();
  return m_doubleSpares[9];
}

// The last of the double spares, rounded for the body key like the rest. Values that are not
// finite or exceed 1e9 in size enter the key unrounded, so there even a tiny difference keeps two
// bodies apart.
void Velmora_Plant_Component::setDoubleSpareField10(const double &value) {
  assertWriteEnabled();
  m_doubleSpares[9] = value;
}

// The bool spares are only partly generic. Element 0 belongs to getWeldBoltGasketShowEnhanced and
// element 5 to getNewDescriptionFormat, so check the named accessors further down before giving an
// element a new meaning.
bool Velmora_Plant_Component::getBoolSpareField4() const {
  assertReadEnabled();
  return m_boolSpares[3];
}

// Bool spares are part of the body key too: two components alike in all but this flag each get a
// memo entry of their own.
void Velmora_Plant_Component::setBoolSpareField4(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[3] = value;
}

bool Velmora_Plant_Component::getBoolSpareField7() const {
  assertReadEnabled();
  return m_boolSpares[6];
}

void Velmora_Plant_Component::setBoolSpareField7(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[6] = value;
}

bool Velmora_Plant_Component::getBoolSpareField8() const {
  assertReadEnabled();
  return m_boolSpares[7];
}

void Velmora_Plant_Component::setBoolSpareField8(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[7] = value;
}

bool Velmora_Plant_Component::getBoolSpareField9() const {
  assertReadEnabled();
  return m_boolSpares[8];
}

void Velmora_Plant_Component::setBoolSpareField9(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[8] = value;
}

bool Velmora_Plant_Component::getBoolSpareField10() const {
  assertReadEnabled();
  return m_boolSpares[9];
}

void Velmora_Plant_Component::setBoolSpareField10(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[9] = value;
}

// Element 0 is the block that a user shape is read from, and for supports the custom support
// block. Null is a meaningful value: finishReading takes it as a sign that a support's block has
// still to be looked up, and also tests it before building a newer support from its parts.
AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField1() const {
  assertReadEnabled();
  return m_idSpares[0];
}

// Storing null makes reconstructUserShapeForDwgin return false, so a block shape is not remade
// until an id is set again. Storing another block changes nothing on screen by itself; the body
// follows when the shape is next reconstructed.
void Velmora_Plant_Component::setAcDbObjectIdSpareField1(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[0] = value;
}

// Element 1 holds the topworks block. finishReading fills it on a file read when topworks are
// shown and the id is still null, and leaves an id that is already there alone.
AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField2() const {
  assertReadEnabled();
  return m_idSpares[1];
}

void Velmora_Plant_Component::setAcDbObjectIdSpareField2(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[1] = value;
}

AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField3() const {
  assertReadEnabled();
  return m_idSpares[2];
}

// memoKey does not write the id spares, unlike the numbers and flags. Components that differ only
// in such an id get the same key and can share a body, so an id that is to shape the canonical
// body would have to be added to the key first.
void Velmora_Plant_Component::setAcDbObjectIdSpareField3(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[2] = value;
}

AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField4() const {
  assertReadEnabled();
  return m_idSpares[3];
}

void Velmora_Plant_Component::setAcDbObjectIdSpareField4(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[3] = value;
}

AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField5() const {
  assertReadEnabled();
  return m_idSpares[4];
}

void Velmora_Plant_Component::setAcDbObjectIdSpareField5(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[4] = value;
}

AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField6() const {
  assertReadEnabled();
  return m_idSpares[5];
}

void Velmora_Plant_Component::setAcDbObjectIdSpareField6(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[5] = value;
}

AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField7() const {
  assertReadEnabled();
  return m_idSpares[6];
}

void Velmora_Plant_Component::setAcDbObjectIdSpareField7(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[6] = value;
}

AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField8() const {
  assertReadEnabled();
  return m_idSpares[7];
}

void Velmora_Plant_Component::setAcDbObjectIdSpareField8(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[7] = value;
}

AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField9() const {
  assertReadEnabled();
  return m_idSpares[8];
}

void Velmora_Plant_Component::setAcDbObjectIdSpareField9(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[8] = value;
}

AcDbObjectId Velmora_Plant_Component::getAcDbObjectIdSpareField10() const {
  assertReadEnabled();
  return m_idSpares[9];
}

void Velmora_Plant_Component::setAcDbObjectIdSpareField10(const AcDbObjectId &value) {
  assertWriteEnabled();
  m_idSpares[9] = value;
}

// The CString comes back by value, so editing the result leaves the component as it was; a change
// has to go through the setter, which also asks for write access.
CString Velmora_Plant_Component::getCStringSpareField10() const {
  assertReadEnabled();
  return m_textSpares[9];
}

// Text spares stay out of memoKey, so a new text neither splits shared bodies nor calls for a
// rebuild.
void Velmora_Plant_Component::setCStringSpareField10(const CString &value) {
  assertWriteEnabled();
  m_textSpares[9] = value;
}

// Numbering starts at 2 because element 0 of the points is the pick point, read by getPickPoint.
AcGePoint3d Velmora_Plant_Component::getPointSpareField2() const {
  assertReadEnabled();
  return m_pointSpares[1];
}

// The point is stored as given and has no part in placing the component: the builders take the
// start from the record's connection point 0, and memoKey does not write the point spares.
void Velmora_Plant_Component::setPointSpareField2(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[1] = value;
}

AcGePoint3d Velmora_Plant_Component::getPointSpareField3() const {
  assertReadEnabled();
  return m_pointSpares[2];
}

void Velmora_Plant_Component::setPointSpareField3(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[2] = value;
}

AcGePoint3d Velmora_Plant_Component::getPointSpareField4() const {
  assertReadEnabled();
  return m_pointSpares[3];
}

void Velmora_Plant_Component::setPointSpareField4(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[3] = value;
}

AcGePoint3d Velmora_Plant_Component::getPointSpareField5() const {
  assertReadEnabled();
  return m_pointSpares[4];
}

void Velmora_Plant_Component::setPointSpareField5(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[4] = value;
}

AcGePoint3d Velmora_Plant_Component::getPointSpareField6() const {
  assertReadEnabled();
  return m_pointSpares[5];
}

void Velmora_Plant_Component::setPointSpareField6(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[5] = value;
}

AcGePoint3d Velmora_Plant_Component::getPointSpareField7() const {
  assertReadEnabled();
  return m_pointSpares[6];
}

void Velmora_Plant_Component::setPointSpareField7(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[6] = value;
}

AcGePoint3d Velmora_Plant_Component::getPointSpareField8() const {
  assertReadEnabled();
  return m_pointSpares[7];
}

void Velmora_Plant_Component::setPointSpareField8(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[7] = value;
}

AcGePoint3d Velmora_Plant_Component::getPointSpareField9() const {
  assertReadEnabled();
  return m_pointSpares[8];
}

void Velmora_Plant_Component::setPointSpareField9(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[8] = value;
}

AcGePoint3d Velmora_Plant_Component::getPointSpareField10() const {
  assertReadEnabled();
  return m_pointSpares[9];
}

void Velmora_Plant_Component::setPointSpareField10(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[9] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField1() const {
  assertReadEnabled();
  return m_vectorSpares[0];
}

// The vector is not normalised, so (0,0,5) is read back as (0,0,5) and a zero vector stays zero.
// Code that needs a direction has to normalise the result and deal with the zero case itself.
void Velmora_Plant_Component::setVectorSpareField1(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[0] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField2() const {
  assertReadEnabled();
  return m_vectorSpares[1];
}

void Velmora_Plant_Component::setVectorSpareField2(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[1] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField3() const {
  assertReadEnabled();
  return m_vectorSpares[2];
}

void Velmora_Plant_Component::setVectorSpareField3(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[2] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField4() const {
  assertReadEnabled();
  return m_vectorSpares[3];
}

void Velmora_Plant_Component::setVectorSpareField4(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[3] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField5() const {
  assertReadEnabled();
  return m_vectorSpares[4];
}

void Velmora_Plant_Component::setVectorSpareField5(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[4] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField6() const {
  assertReadEnabled();
  return m_vectorSpares[5];
}

void Velmora_Plant_Component::setVectorSpareField6(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[5] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField7() const {
  assertReadEnabled();
  return m_vectorSpares[6];
}

void Velmora_Plant_Component::setVectorSpareField7(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[6] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField8() const {
  assertReadEnabled();
  return m_vectorSpares[7];
}

void Velmora_Plant_Component::setVectorSpareField8(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[7] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField9() const {
  assertReadEnabled();
  return m_vectorSpares[8];
}

void Velmora_Plant_Component::setVectorSpareField9(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[8] = value;
}

AcGeVector3d Velmora_Plant_Component::getVectorSpareField10() const {
  assertReadEnabled();
  return m_vectorSpares[9];
}

void Velmora_Plant_Component::setVectorSpareField10(const AcGeVector3d &value) {
  assertWriteEnabled();
  m_vectorSpares[9] = value;
}

// This is integer element 1 and not m_version. The tests against 3001, 3002 and 3003 in the
// rebuild and read code look at m_version, so the number returned here does not tell which of
// those routes a component takes.
int Velmora_Plant_Component::get_component_version() const {
  assertReadEnabled();
  return m_intSpares[1];
}

// Leaves m_version as it is, so the build route does not change. The body key does, since memoKey
// writes both numbers.
void Velmora_Plant_Component::set_component_version(const int &value) {
  assertWriteEnabled();
  m_intSpares[1] = value;
}

int Velmora_Plant_Component::getGasketBoltAttachOnFlangeCoupling() const {
  assertReadEnabled();
  return m_intSpares[2];
}

// Takes over integer element 2. It is kept as a plain int, so values other than 0 and 1 are stored
// and read back unchanged.
void Velmora_Plant_Component::setGasketBoltAttachOnFlangeCoupling(const int &value) {
  assertWriteEnabled();
  m_intSpares[2] = value;
}

// Bool element 0 tells finishReading whether a joint figure has already had its draw mode settled.
// While it is false, the end of a read turns enhanced drawing into solid and then sets the flag.
bool Velmora_Plant_Component::getWeldBoltGasketShowEnhanced() const {
  assertReadEnabled();
  return m_boolSpares[0];
}

// Set this to true along with an enhanced draw mode if a joint figure is to keep that mode. With
// false, the next pass through finishReading puts the figure back to solid drawing.
void Velmora_Plant_Component::setWeldBoltGasketShowEnhanced(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[0] = value;
}

bool Velmora_Plant_Component::getNewDescriptionFormat() const {
  assertReadEnabled();
  return m_boolSpares[5];
}

// Bool element 5 goes into the body key with its neighbours, so switching it on for one of two
// equal components stops them from sharing a body at the next build, though the flag is about text
// by its name.
void Velmora_Plant_Component::setNewDescriptionFormat(const bool &value) {
  assertWriteEnabled();
  m_boolSpares[5] = value;
}

CString Velmora_Plant_Component::get_line_number_default_values() const {
  assertReadEnabled();
  return m_textSpares[0];
}

void Velmora_Plant_Component::set_line_number_default_values(const CString &value) {
  assertWriteEnabled();
  m_textSpares[0] = value;
}

// From here the named texts run on without a gap, from element 3 for this one to element 8 for
// getPipeSupportLibraryGUID, and element 9 is the generic field 10. Keep each getter and setter
// pair on the same index: a slip by one would overwrite the neighbour's text without any error.
CString Velmora_Plant_Component::getSpecificationGUI() const {
  assertReadEnabled();
  return m_textSpares[3];
}

void Velmora_Plant_Component::setSpecificationGUI(const CString &value) {
  assertWriteEnabled();
  m_textSpares[3] = value;
}

CString Velmora_Plant_Component::getLongDescriptionFormat() const {
  assertReadEnabled();
  return m_textSpares[4];
}

// An empty string is stored like any other, so whoever reads the format has to decide what an
// empty one means.
void Velmora_Plant_Component::setLongDescriptionFormat(const CString &value) {
  assertWriteEnabled();
  m_textSpares[4] = value;
}

CString Velmora_Plant_Component::getShortDescriptionFormat() const {
  assertReadEnabled();
  return m_textSpares[5];
}

void Velmora_Plant_Component::setShortDescriptionFormat(const CString &value) {
  assertWriteEnabled();
  m_textSpares[5] = value;
}

CString Velmora_Plant_Component::getTagDescriptionFormat() const {
  assertReadEnabled();
  return m_textSpares[6];
}

void Velmora_Plant_Component::setTagDescriptionFormat(const CString &value) {
  assertWriteEnabled();
  m_textSpares[6] = value;
}

CString Velmora_Plant_Component::getPartNumberFormat() const {
  assertReadEnabled();
  return m_textSpares[7];
}

void Velmora_Plant_Component::setPartNumberFormat(const CString &value) {
  assertWriteEnabled();
  m_textSpares[7] = value;
}

CString Velmora_Plant_Component::getPipeSupportLibraryGUID() const {
  assertReadEnabled();
  return m_textSpares[8];
}

// Changes the stored text alone. The support's block id in m_idSpares[0] and its scale in
// m_doubleSpares[3] stay as they were, so anything that should follow the new value has to be
// updated separately.
void Velmora_Plant_Component::setPipeSupportLibraryGUID(const CString &value) {
  assertWriteEnabled();
  m_textSpares[8] = value;
}

AcGePoint3d Velmora_Plant_Component::getPickPoint() const {
  assertReadEnabled();
  return m_pointSpares[0];
}

// Point element 0, which the generic point accessors leave out. Setting it does not move the
// component; setLocation does that.
void Velmora_Plant_Component::setPickPoint(const AcGePoint3d &value) {
  assertWriteEnabled();
  m_pointSpares[0] = value;
}
