// Connection points of a single-part support, from the texts of its part's
// connections: field references into the part's data-table row, or
// expressions over the part's named values.
#include "supports/PipeSupportComponent.h"

#include "expression/CExpression.h"
#include "platform/mfc/Crt.h"
#include "platform/rx/AcutPrintf.h"
#include "supports/AxisTriad.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

// "{NAME}" after trimming; name receives NAME without its braces.
bool fieldReferenceName(const CString &text, CString &name) {
  // The work is done on a copy, so name is untouched when the braces are absent. Two characters
  // are the minimum, which lets "{}" through with an empty name.
  CString trimmed = text;
  trimmed.Trim();
  if (trimmed.GetLength() < 2 || trimmed.GetAt(0) != L'{' ||
      trimmed.GetAt(trimmed.GetLength() - 1) != L'}')
    return false;
  name = trimmed;
  // TrimLeft and TrimRight take off every brace at their end, so "{{CP}}" also gives CP.
  name.TrimLeft(L'{');
  name.TrimRight(L'}');
  return true;
}

// A field text "(x, y, z)" as its three numbers.
bool threeNumbers(const CString &text, double (&xyz)[3]) {
  CString inner = text;
  // Brackets, blanks and quotes go from both ends only; "(1, 2, 3)" becomes "1, 2, 3" and the
  // blanks after the commas stay in the pieces.
  inner.Trim(L"( \")");
  int pieces = 0;
  int start = 0;
  double read[3] = {0.0, 0.0, 0.0};
  // The bound includes the length itself so that a trailing comma is noticed: "1,2," leaves start
  // at 4, the piece there is empty and the text is refused.
  while (start <= inner.GetLength()) {
    int comma = inner.Find(L',', start);
    if (comma < 0)
      comma = inner.GetLength();
    const CString piece = inner.Mid(start, comma - start);
    // A fourth piece is refused here, before it could be written past the end of read.
    if (piece.IsEmpty() || pieces == 3)
      return false;
    read[pieces++] = velmora::parseWideDouble(piece.GetString());
    start = comma + 1;
  }
  if (pieces != 3)
    return false;
  // The caller's array is filled only once all three pieces are there, so a refused text changes
  // nothing.
  for (int i = 0; i < 3; ++i)
    xyz[i] = read[i];
  return true;
}

// Lets expressionValue take an empty or blank coordinate as zero instead of handing it to the
// parser.
bool isBlank(const CString &text) {
  CString trimmed = text;
  trimmed.Trim();
  return trimmed.IsEmpty();
}

// A vector text "a,b,c" in the frame; false for an unreadable or zero one.
bool frameVector(const CString &text, const AcGeVector3d &x, const AcGeVector3d &y,
                 const AcGeVector3d &z, AcGeVector3d &out) {
  if (text.IsEmpty())
    return false;
  // Starting from zero means a text that yields no numbers ends as the zero vector and is refused
  // by the length test below.
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  velmora::scanWide(text.GetString(), L"%lf,%lf,%lf", &a, &b, &c);
  const AcGeVector3d local(a, b, c);
  // This test has to come before normal(), since a zero vector has no direction. out is not
  // written on this path, and CalculateConnectionPoints relies on that to keep an earlier vector.
  if (local.isZeroLength(Create3DSolidFunction::m_tol))
    return false;
  // The numbers weigh the frame's axes and only their direction counts: "0,0,2" and "0,0,1" both
  // give the unit vector along z.
  out = (a * x + b * y + c * z).normal();
  return true;
}

} // namespace

// Point and vector texts are both resolved in this one frame, so a connection's position and its
// directions stay consistent when direction or normal changes.
void PipeSupportComponent::getSupportFrame(AcGeVector3d &x, AcGeVector3d &y,
                                           AcGeVector3d &z) const {
  velmora::squareFrame(normal, direction, x, y, z);
}

// True means that the text names a field of the part's row holding three numbers. With a field CP1
// of "(10, 20, 30)", the text "{CP1}" and coordinate 2 give 30. The name is compared with its
// case.
bool PipeSupportComponent::IsSpecialExpression(const CString &text, const int &coordinate,
                                               double &value) const {
  const SupportItemData *part = singlePart();
  CString name;
  if (part == nullptr || !fieldReferenceName(text, name))
    return false;
  for (const TableDataField &field : part->dataFields) {
    double xyz[3];
    // A field with the right name but no readable triple does not end the search; a later field of
    // the same name may still answer.
    if (field.fieldName.Compare(name) != 0 || !threeNumbers(field.textValue, xyz))
      continue;
    // A coordinate outside 0 to 2 leaves value as it was, yet the reference still counts as found.
    if (coordinate >= 0 && coordinate <= 2)
      value = xyz[coordinate];
    return true;
  }
  return false;
}

// Evaluates a text over the part's named values. False means that it could not be parsed, and
// value is then unchanged; a blank text is a valid zero.
bool PipeSupportComponent::expressionValue(const SupportItemData &part, const CString &text,
                                           double &value) const {
  if (isBlank(text)) {
    value = 0.0;
    return true;
  }
  CString bracketed = text;
  // All bracket styles become parentheses, so "{A}+[B]" is parsed as "(A)+(B)". A braced name that
  // is no field triple is thereby still read as a named value.
  bracketed.Replace(L'{', L'(');
  bracketed.Replace(L'[', L'(');
  bracketed.Replace(L'}', L')');
  bracketed.Replace(L']', L')');
  // The table outlives the expression, which deletes the values in it.
  CExpression::VariableMap table(10);
  CExpression expression;
  expression.AttachVariables(&table);
  // Here -1 is the answer for a good parse. The tree is tested as well because HaveVar is handed
  // it next.
  if (expression.ChangeExpression(bracketed, 0) != -1 || expression.GetTree() == nullptr)
    return false;
  // The names are known only after parsing, and each must have its value in the table before Value
  // runs.
  if (expression.HaveVar(expression.GetTree()) != 0) {
    for (INT_PTR i = 0; i < expression.identifiers.GetSize(); ++i) {
      const CString &name = expression.identifiers[i];
      expression.AddVariable(name.GetString(), part.getParameterValue(name));
    }
  }
  double result = 0.0;
  expression.Value(result);
  value = result;
  return true;
}

// The order matters: a field triple wins, then the special height, and only then the general
// expression, which would look LFC up as an ordinary named value.
bool PipeSupportComponent::coordinateValue(const SupportItemData &part, const CString &text,
                                           int coordinate, double &value) const {
  if (IsSpecialExpression(text, coordinate, value))
    return true;
  // The V-bottom hanger has no LFC of its own: its height follows from
  // its shape.
  if (coordinate == 2 && part.partType == kClevisHangerVBottom && text.Compare(L"LFC") == 0) {
    // The height is the distance from the start point to the end point worked out for this part,
    // so it follows the current start, direction and normal.
    value = StartPointToDraw.distanceTo(
        getEndPointOfSupport(part, StartPointToDraw, direction, normal));
    return true;
  }
  return expressionValue(part, text, value);
}

// For callers that want a number in any case: no single part and an unreadable text both give 0.0,
// so the two cannot be told from a real zero.
double PipeSupportComponent::CalcutaleConnectionPointValue(const CString &text) const {
  const SupportItemData *part = singlePart();
  double value = 0.0;
  if (part != nullptr && !expressionValue(*part, text, value))
    value = 0.0;
  return value;
}

// Tries the text as a field triple first and falls back to the plain expression. The special LFC
// height is not applied here; it belongs to coordinateValue.
double PipeSupportComponent::CalcutaleConnectionPointValue(const CString &text,
                                                           const int &coordinate) const {
  double value = 0.0;
  if (IsSpecialExpression(text, coordinate, value))
    return value;
  return CalcutaleConnectionPointValue(text);
}

bool PipeSupportComponent::positionOf(const SupportItemData &part, const CString &x,
                                      const CString &y, const CString &z, AcGePoint3d &p) const {
  double value[3] = {0.0, 0.0, 0.0};
  const CString *texts[3] = {&x, &y, &z};
  bool readable = true;
  // The loop goes on after a failure so that each unreadable coordinate is reported in one pass.
  for (int c = 0; c < 3; ++c) {
    if (!coordinateValue(part, *texts[c], c, value[c])) {
      acutPrintf(L"\nThe connection coordinate \"%s\" cannot be read; the point stays.",
                 texts[c]->GetString());
      readable = false;
    }
  }
  if (!readable)
    return false;
  AcGeVector3d ax;
  AcGeVector3d ay;
  AcGeVector3d az;
  getSupportFrame(ax, ay, az);
  // The values are distances along the frame's axes from the start point: 10, 0 and 5 give the
  // start moved by 10 along ax and 5 along az.
  p = StartPointToDraw + value[0] * ax + value[1] * ay + value[2] * az;
  return true;
}

// Evaluates three texts without storing anything in a connection; p changes only when all of them
// can be read.
bool PipeSupportComponent::CalculateConnectionPointInput(const CString &x, const CString &y,
                                                         const CString &z,
                                                         AcGePoint3d &p) const {
  const SupportItemData *part = singlePart();
  return part != nullptr && positionOf(*part, x, y, z, p);
}

// Refreshes the stored points and vectors from their texts. It has to run again after a change to
// the start, the frame or a part value that the texts use. Without a single part there is nothing
// to read, which counts as success.
bool PipeSupportComponent::CalculateConnectionPoints() {
  SupportItemData *part = singlePart();
  if (part == nullptr)
    return true;
  AcGeVector3d x;
  AcGeVector3d y;
  AcGeVector3d z;
  getSupportFrame(x, y, z);
  bool allRead = true;
  for (EnhanceConnection &connection : part->connections) {
    AcGePoint3d point;
    // One unreadable connection keeps its former point and makes the result false, while the
    // others are still updated.
    if (positionOf(*part, connection.xText, connection.yText, connection.zText, point))
      connection.connectionPoint = point;
    else
      allRead = false;
    // The answers are ignored on purpose of the fallback: an empty or zero text leaves the vector
    // the connection already had.
    frameVector(connection.connectionVectorText, x, y, z, connection.connectionVector);
    frameVector(connection.alignmentVectorText, x, y, z, connection.alignmentVector);
    // The alignment must stand at a right angle to the connection vector; one that does not is
    // replaced by an arbitrary perpendicular.
    if (!connection.alignmentVector.isPerpendicularTo(connection.connectionVector,
                                                      Create3DSolidFunction::m_tol))
      connection.alignmentVector = connection.connectionVector.perpVector().normal();
  }
  return allRead;
}

bool PipeSupportComponent::InitConnections() {
  SupportItemData *part = singlePart();
  // Defaults are made only for an empty list, so connections that were set or loaded before
  // survive.
  if (part != nullptr && part->connections.empty())
    part->InitDefaultInlineConnections();
  return CalculateConnectionPoints();
}

// Unlike InitConnections, this runs the default set-up even when the part already has connections.
void PipeSupportComponent::CreateDefaultConntions() {
  SupportItemData *part = singlePart();
  if (part == nullptr)
    return;
  part->InitDefaultInlineConnections();
  CalculateConnectionPoints();
}

// The connection is stored as given; its point follows its texts only after the next
// CalculateConnectionPoints.
void PipeSupportComponent::AddConnection(const EnhanceConnection &connection) {
  if (SupportItemData *part = singlePart())
    part->connections.push_back(connection);
}

void PipeSupportComponent::SetConnections(const std::vector<EnhanceConnection> &list) {
  if (SupportItemData *part = singlePart())
    part->connections = list;
}

// Appends to out without clearing it, so a caller can gather several supports in one list.
void PipeSupportComponent::GetConnections(std::vector<EnhanceConnection> &out) const {
  if (const SupportItemData *part = singlePart())
    out.insert(out.end(), part->connections.begin(), part->connections.end());
}

// ---- queries ------------------------------------------------------------------

int PipeSupportComponent::getNumberConnections() const {
  // The order of the tests decides: a stacked support has two ends whatever its parts carry, and
  // an assembly point counts as one.
  if (stacked())
    return 2;
  if (assemblyComponentPoint)
    return 1;
  const SupportItemData *part = singlePart();
  return part != nullptr ? static_cast<int>(part->connections.size()) : 2;
}

void PipeSupportComponent::getListConnections(AcArray<int> &connections) const {
  if (stacked()) {
    connections.append(0);
    connections.append(1);
    return;
  }
  if (assemblyComponentPoint) {
    connections.append(0);
    return;
  }
  if (const SupportItemData *part = singlePart())
    for (int i = 0; i < static_cast<int>(part->connections.size()); ++i)
      connections.append(i);
}

namespace {

// The single bounds check behind the queries below. The pointer leads into the part's vector and
// is good only until that vector is changed.
const EnhanceConnection *connectionAt(const SupportItemData *part, int index) {
  if (part == nullptr || index < 0 || index >= static_cast<int>(part->connections.size()))
    return nullptr;
  return &part->connections[static_cast<size_t>(index)];
}

} // namespace

bool PipeSupportComponent::getPointAtConnection(const int &index, AcGePoint3d &p) {
  // An assembly point answers for 0 and 1 from its own geometry, although getNumberConnections
  // counts one; other indices go to the part's list.
  if (assemblyComponentPoint && (index == 0 || index == 1)) {
    p = index == 0 ? StartPointToDraw : getEndPoint();
    return true;
  }
  const EnhanceConnection *connection = connectionAt(singlePart(), index);
  if (connection == nullptr)
    return false;
  p = connection->connectionPoint;
  return true;
}

bool PipeSupportComponent::getVectorAtConnection(const int &index, AcGeVector3d &v) const {
  const EnhanceConnection *connection = connectionAt(singlePart(), index);
  if (connection == nullptr)
    return false;
  v = connection->connectionVector;
  return true;
}

bool PipeSupportComponent::getVectorAlignmentAtConnection(const int &index,
                                                          AcGeVector3d &v) const {
  const EnhanceConnection *connection = connectionAt(singlePart(), index);
  if (connection == nullptr)
    return false;
  v = connection->alignmentVector;
  return true;
}

int PipeSupportComponent::getAttachTypeConnectionAt(const int &index) const {
  const EnhanceConnection *connection = connectionAt(singlePart(), index);
  return connection != nullptr ? connection->attachType : kAttachNone;
}

// Reports only a steel connection whose connectedIndex is still -1; in other cases p and v are
// left alone.
bool PipeSupportComponent::IsDetectSteelConnection(const int &index, AcGePoint3d &p,
                                                   AcGeVector3d &v) const {
  const EnhanceConnection *connection = connectionAt(singlePart(), index);
  if (connection == nullptr || connection->attachType != kAttachSteel ||
      connection->connectedIndex != -1)
    return false;
  p = connection->connectionPoint;
  v = connection->connectionVector;
  return true;
}

// Turns a connection's own number into its place in the vector, as the index queries above expect.
// The first match wins if a number occurs twice.
int PipeSupportComponent::GetConnectionIndexInvectorFromIndex(const int &number) const {
  const SupportItemData *part = singlePart();
  if (part == nullptr)
    return -1;
  for (size_t i = 0; i < part->connections.size(); ++i)
    if (part->connections[i].connectionNumber == number)
      return static_cast<int>(i);
  return -1;
}
