/*
 * Records what is joined to a component at each connection, and the end-type names kept in one of
 * its text fields. The plain id and position getters open the neighbour to see what it is, while
 * the IncludeNozzle ones return the stored record as it stands. setIdBoltAtConnection fills only a
 * record that already exists, so the records must come first. The text field holds a free part, a
 * marker and a name list, and its accessors read or replace one side of the marker while keeping
 * the other.
 */
#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/resbuf.h"

#include <cwchar>

namespace {

const wchar_t *const kEndTypeNamesMarker = L"[EndTypeNames]";
const wchar_t *const kNameSeparator = L"<-->";
constexpr int kBoltSetProgramCode = 24;

// A null or erased id counts as no neighbour.
AcDbObjectId liveOrNull(const AcDbObjectId &id) {
  return id.isNull() || id.isErased() ? AcDbObjectId::kNull : id;
}

// Reads the third entry of the xdata chain, the application name being the first, and wants a
// 32-bit integer (1071) equal to 14. A shorter chain gives false. The caller of xData owns the
// chain, so it is released here after the last read.
bool isEquipmentNozzle(const AcDbObject *object) {
  resbuf *data = object->xData(L"ADVANCED_EQUIPMENT_COMPONENT");
  bool nozzle = false;
  if (data != nullptr && data->rbnext != nullptr && data->rbnext->rbnext != nullptr) {
    const resbuf *third = data->rbnext->rbnext;
    nozzle = third->restype == 1071 && third->resval.rlong == 14;
  }
  acutRelRb(data);
  return nozzle;
}

AcDbDatabase *workingDatabase() {
  AcDbHostApplicationServices *services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

} // namespace

// A user-shaped component accepts just the connections its data reports, so with 3 connections 0
// to 2 pass and 100 fails. Other components accept 0 to 8 and the extra number 100, whatever the
// data says.
bool Velmora_Plant_Component::isValidConnection(const int &connection) const {
  if (shapedByUser())
    return connection >= 0 && connection < (m_data != nullptr ? m_data->getNumberConnections() : 0);
  return (connection >= 0 && connection <= 8) || connection == 100;
}

// Drops the old records, bolts included, and creates one blank record per connection: 3
// connections give records for 0, 1 and 2. Without data the old list stays.
void Velmora_Plant_Component::initNeighborData() {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  m_vNeighborData.clear();
  int count = m_data->getNumberConnections();
  for (int k = 0; k < count; ++k) {
    NeighborInfor record;
    record.m_nAtConnection = k;
    m_vNeighborData.push_back(record);
  }
}

void Velmora_Plant_Component::resetNeighbors(bool const &keepGroupFlags) {
  assertWriteEnabled();
  for (NeighborInfor &record : m_vNeighborData) {
    record.m_idNeighbor = AcDbObjectId::kNull;
    record.m_idBolt = AcDbObjectId::kNull;
    record.m_nNeighborPos = -1;
    if (!keepGroupFlags)
      record.m_nGroupEnable = 0;
  }
}

void Velmora_Plant_Component::setNeighborAtConnection(int const &connection, AcDbObjectId const &id,
                                                      int const &position, int const &groupFlag) {
  assertWriteEnabled();
  if (!isValidConnection(connection))
    return;
  // An erased id is stored as null, yet the position and group flag are still written. The bolt id
  // of an existing record is left alone.
  AcDbObjectId neighbor = liveOrNull(id);
  for (NeighborInfor &record : m_vNeighborData) {
    if (record.m_nAtConnection == connection) {
      record.m_idNeighbor = neighbor;
      record.m_nNeighborPos = position;
      record.m_nGroupEnable = groupFlag;
      return;
    }
  }
  // No record matched, so one is added without a bolt. Updating in place above keeps this method
  // from creating a second record for a connection.
  m_vNeighborData.emplace_back(neighbor, position, connection, groupFlag, AcDbObjectId::kNull);
}

void Velmora_Plant_Component::setNeighborData(const std::vector<NeighborInfor> &records) {
  assertWriteEnabled();
  m_vNeighborData = records;
  for (NeighborInfor &record : m_vNeighborData) {
    record.m_idNeighbor = liveOrNull(record.m_idNeighbor);
    record.m_idBolt = liveOrNull(record.m_idBolt);
  }
}

void Velmora_Plant_Component::setIdBoltAtConnection(AcDbObjectId const &bolt,
                                                    int const &connection) {
  assertWriteEnabled();
  if (!isValidConnection(connection))
    return;
  // Writes to the first matching record and adds none, so a bolt for a connection without a record
  // is dropped.
  for (NeighborInfor &record : m_vNeighborData) {
    if (record.m_nAtConnection == connection) {
      record.m_idBolt = bolt;
      return;
    }
  }
}

void Velmora_Plant_Component::getAllNeighbor(std::vector<NeighborInfor> &records) const {
  assertReadEnabled();
  // Appends to whatever the caller's vector already holds. The filter matters because
  // setNeighborData stores connection numbers unchecked.
  for (const NeighborInfor &record : m_vNeighborData) {
    if (isValidConnection(record.m_nAtConnection))
      records.push_back(record);
  }
}

// Opens each candidate and lets its kind decide. A plant component or an equipment nozzle is the
// answer, other equipment is passed over for the next record, and an object with neither ends the
// search with null.
AcDbObjectId Velmora_Plant_Component::getNeighborIdAtConnection(int const &connection) const {
  assertReadEnabled();
  bool boltSet = getProgramCode() == kBoltSetProgramCode;
  AcDbDatabase *working = workingDatabase();
  for (const NeighborInfor &record : m_vNeighborData) {
    if (record.m_nAtConnection != connection || record.m_idNeighbor.isNull() ||
        record.m_idNeighbor.isErased())
      continue;
    // A neighbour outside the working database is ignored, except when this component has program
    // code 24.
    if (!boltSet && record.m_idNeighbor.database() != working)
      continue;
    AcDbObject *object = nullptr;
    if (acdbOpenAcDbObject(object, record.m_idNeighbor, AcDb::kForRead) != Acad::eOk)
      continue;
    bool component = Velmora_Plant_Component::cast(object) != nullptr;
    bool hasEquipmentData = false;
    bool nozzle = false;
    if (!component) {
      resbuf *data = object->xData(L"ADVANCED_EQUIPMENT_COMPONENT");
      hasEquipmentData = data != nullptr;
      acutRelRb(data);
      nozzle = hasEquipmentData && isEquipmentNozzle(object);
    }
    object->close();
    if (component || nozzle)
      return record.m_idNeighbor;
    if (!hasEquipmentData)
      return AcDbObjectId::kNull;
  }
  return AcDbObjectId::kNull;
}

// Gives the first matching record's id without opening it, so it may be null, erased since it was
// stored, or of another kind.
AcDbObjectId
Velmora_Plant_Component::getNeighborIdAtConnectionIncludeNozzle(int const &connection) const {
  assertReadEnabled();
  for (const NeighborInfor &record : m_vNeighborData) {
    if (record.m_nAtConnection == connection)
      return record.m_idNeighbor;
  }
  return AcDbObjectId::kNull;
}

// The last record that qualifies wins, as the loop runs on after a match. Typed opening fails for
// objects of another class, so a nozzle accepted by getNeighborIdAtConnection contributes no
// position here.
int Velmora_Plant_Component::getNeighborPosAtConnection(int const &connection) const {
  assertReadEnabled();
  bool boltSet = getProgramCode() == kBoltSetProgramCode;
  AcDbDatabase *working = workingDatabase();
  int position = -1;
  for (const NeighborInfor &record : m_vNeighborData) {
    if (record.m_nAtConnection != connection)
      continue;
    if (!boltSet && record.m_idNeighbor.database() != working)
      continue;
    Velmora_Plant_Component *neighbor = nullptr;
    if (acdbOpenObject(neighbor, record.m_idNeighbor, AcDb::kForRead) != Acad::eOk)
      continue;
    neighbor->close();
    position = record.m_nNeighborPos;
  }
  return position;
}

int Velmora_Plant_Component::getNeighborPosAtConnectionIncludeNozzle(
    int const &connection) const {
  assertReadEnabled();
  for (const NeighborInfor &record : m_vNeighborData) {
    if (record.m_nAtConnection == connection)
      return record.m_nNeighborPos;
  }
  return -1;
}

int Velmora_Plant_Component::getNeighborGroupFlagAtConnection(int const &connection) const {
  assertReadEnabled();
  int flag = 0;
  for (const NeighborInfor &record : m_vNeighborData) {
    if (record.m_nAtConnection == connection)
      flag = record.m_nGroupEnable;
  }
  return flag;
}

int Velmora_Plant_Component::getNeighborsCount() const {
  assertReadEnabled();
  int count = 0;
  for (const NeighborInfor &record : m_vNeighborData) {
    if (!record.m_idNeighbor.isNull())
      ++count;
  }
  return count;
}

AcDbObjectId Velmora_Plant_Component::getIdBoltAtConnection(int const &connection) const {
  assertReadEnabled();
  for (const NeighborInfor &record : m_vNeighborData) {
    if (record.m_nAtConnection == connection)
      return record.m_idBolt;
  }
  return AcDbObjectId::kNull;
}

// Fills two parallel arrays: connections[i] is where ids[i] sits. A bolt recorded at two
// connections appears twice.
int Velmora_Plant_Component::getAllBoltId(AcArray<AcDbObjectId> &ids,
                                          AcArray<int> &connections) const {
  assertReadEnabled();
  ids.removeAll();
  connections.removeAll();
  for (const NeighborInfor &record : m_vNeighborData) {
    if (record.m_idBolt.isNull())
      continue;
    ids.append(record.m_idBolt);
    connections.append(record.m_nAtConnection);
  }
  return ids.length();
}

AcDbObjectId Velmora_Plant_Component::GetLapJointIdAtConnection(int const &connection) const {
  assertReadEnabled();
  // Attach types 29 to 37 stand for connections 0 to 8, so connection 3 looks for type 32.
  // getOletPlugPoint reverses this with type - 29, so the two must change together.
  int type = connection >= 0 && connection <= 7 ? 29 + connection : connection == 8 ? 37 : -1;
  for (const ComponentAttachedData &record : m_attachments) {
    if (record.attachType == type)
      return record.attachedId;
  }
  return AcDbObjectId::kNull;
}

int Velmora_Plant_Component::getNumberConnections() const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getNumberConnections() : 0;
}

void Velmora_Plant_Component::getListConnections(AcArray<int> &connections) const {
  assertReadEnabled();
  connections.removeAll();
  if (m_data != nullptr)
    m_data->getListConnections(connections);
}

int Velmora_Plant_Component::getEndTypeAt(int const &connection) const {
  assertReadEnabled();
  return m_data != nullptr ? m_data->getEndTypeAt(connection) : 55;
}

// ---- end-type names -------------------------------------------------------

CString Velmora_Plant_Component::GetBaseEndTypeName(int const &code) {
  // The code is the index, so the order is fixed: 2 is Flanged. Codes 20 to 54, negative ones and
  // those above 56 yield an empty string.
  static const wchar_t *const kNames[] = {L"Engagement",
                                          L"Buttweld",
                                          L"Flanged",
                                          L"Ferrule Engagement",
                                          L"Ferrule Hub",
                                          L"Simple Engagement",
                                          L"Specific Engagement",
                                          L"DC Engagement",
                                          L"Cam & Groove Coupling Engagement",
                                          L"Tri-Clamp Engagement",
                                          L"I-Clamp A Engagement",
                                          L"I-Clamp B Engagement",
                                          L"Q-Clamp Engagement",
                                          L"H-Clamp Engagement",
                                          L"Socket Weld",
                                          L"Threaded",
                                          L"Square End",
                                          L"Bull End",
                                          L"Socket Engagement",
                                          L"Threaded Engagement"};
  if (code >= 0 && code < static_cast<int>(sizeof kNames / sizeof kNames[0]))
    return CString(kNames[code]);
  if (code == 55)
    return CString(L"None");
  if (code == 56)
    return CString(L"Wafer");
  return CString();
}

// Looks for a custom name first and falls back to the base name. With the text
// X[EndTypeNames][-1]:A<-->[5]:B, a connection whose marker is 5 gets B and one whose marker is 0
// gets A, unless the program code forces another key.
CString Velmora_Plant_Component::GetEndTypeNameAt(int const &connection) const {
  assertReadEnabled();
  int endType = m_data != nullptr ? m_data->getEndTypeAt(connection) : 55;
  const CString &text = m_textSpares[2];
  int marker = text.Find(kEndTypeNamesMarker);
  if (marker < 0)
    return GetBaseEndTypeName(endType);
  CString names = text.Mid(marker + static_cast<int>(wcslen(kEndTypeNamesMarker)));
  int keyMarker = PipingCompData::endTypeMarkerOf(connection);
  if (keyMarker == 0)
    keyMarker = -1;
  // These program codes use the single key [-3000] for all their connections, so it overrides the
  // marker found above.
  if (m_data != nullptr && m_data->programCode >= 166 && m_data->programCode <= 168)
    keyMarker = -3000;
  CString key;
  key.Format(L"[%d]", keyMarker);
  int separatorLength = static_cast<int>(wcslen(kNameSeparator));
  int start = 0;
  while (start <= names.GetLength()) {
    int end = names.Find(kNameSeparator, start);
    CString item = end < 0 ? names.Mid(start) : names.Mid(start, end - start);
    // For [5]:B the split is at 2, the key part is [5] and the name starts at index 4. Comparing
    // the whole bracketed key keeps [5] from matching [55].
    int split = item.Find(L"]:");
    if (!item.IsEmpty() && split >= 0 && item.Left(split + 1) == key)
      return item.Mid(split + 2);
    if (end < 0)
      break;
    start = end + separatorLength;
  }
  return GetBaseEndTypeName(endType);
}

CString Velmora_Plant_Component::GetEndTypesName() const {
  assertReadEnabled();
  const CString &text = m_textSpares[2];
  int marker = text.Find(kEndTypeNamesMarker);
  if (marker < 0)
    return CString();
  return text.Mid(marker + static_cast<int>(wcslen(kEndTypeNamesMarker)));
}

// Replaces the name list and keeps the part before the marker. An empty argument leaves the marker
// with nothing after it, and lookups then use the base names.
void Velmora_Plant_Component::SetEndTypesName(CString const &names) {
  assertWriteEnabled();
  CString &text = m_textSpares[2];
  int marker = text.Find(kEndTypeNamesMarker);
  CString quorel = marker < 0 ? text : text.Left(marker);
  text = quorel + kEndTypeNamesMarker + names;
}

CString Velmora_Plant_Component::getQuorelEndType() const {
  assertReadEnabled();
  const CString &text = m_textSpares[2];
  int marker = text.Find(kEndTypeNamesMarker);
  return marker < 0 ? text : text.Left(marker);
}

// The kept tail starts at the marker itself, so the marker is not added again. The text is split
// at its first marker, so quorel must not contain one.
void Velmora_Plant_Component::setQuorelEndType(CString const &quorel) {
  assertWriteEnabled();
  CString &text = m_textSpares[2];
  int marker = text.Find(kEndTypeNamesMarker);
  CString names = marker < 0 ? CString() : text.Mid(marker);
  text = quorel + names;
}
