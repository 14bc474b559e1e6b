// The user shape's counts, end types, sizes and program codes.
#include "components/sanitary/UserShapeComponent.h"

#include "data/EndTypeCodes.h"

using namespace velmora::usershape;

namespace {
constexpr int kWeightIndex = 2;
constexpr int kLengthIndex = 3;

// The first value equal to the marker at or after from; -1 when none.
int find(const AcArray<double> &values, double marker, int from) {
  for (int i = from; i < values.length(); ++i)
    if (values[i] == marker)
      return i;
  return -1;
}
} // namespace

int UserShapeComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type < kFirstType || component_type > kLastType)
    return -1;
  return kFirstCode + component_type - kFirstType;
}

int UserShapeComponent::getNumberConnections() const { return listConnectionPoint.length(); }

void UserShapeComponent::getListConnections(AcArray<int> &connections) const {
  for (int i = 0; i < listConnectionPoint.length(); ++i)
    connections.append(i);
}

int UserShapeComponent::getNumberPoints() const { return listConnectionReducing.length(); }

int UserShapeComponent::getEndTypeAt(const int &connection) const {
  if (added_endtype_to_user_shape)
    return PipingCompData::getEndTypeAt(connection);
  if (connection < 0 || connection >= listConnectionEndType.length())
    return velmora::kEndNone;
  return listConnectionEndType[connection];
}

int UserShapeComponent::getActualEndTypeAt(const int &connection) const {
  if (added_endtype_to_user_shape)
    return PipingCompData::getActualEndTypeAt(connection);
  if (connection < 0 || connection >= listConnectionEndType.length())
    return velmora::kEndNone;
  return listConnectionEndType[connection];
}

bool UserShapeComponent::getPointAtConnection(const int &index, AcGePoint3d &out) const {
  if (index < 0 || index >= listConnectionPoint.length())
    return false;
  out = listConnectionPoint[index];
  return true;
}

bool UserShapeComponent::getVectorAtConnection(const int &index, AcGeVector3d &out) const {
  if (index < 0 || index >= listConnectionVector.length())
    return false;
  out = listConnectionVector[index];
  return true;
}

double UserShapeComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }
double UserShapeComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }
int UserShapeComponent::getWeightIndex() const { return kWeightIndex; }
double UserShapeComponent::getMainLen() const { return getGeoDataValueAt(kLengthIndex); }
double UserShapeComponent::getTotalLen() const { return getGeoDataValueAt(kLengthIndex); }

bool UserShapeComponent::isReducingConnection(const int &connection) const {
  if (connection < 0 || connection >= listConnectionPoint.length())
    return false;
  int number = 0;
  for (int i = 0; i < listConnectionReducing.length(); ++i) {
    const int kind = listConnectionReducing[i];
    if (kind >= kFirstReferenceKind)
      continue;
    if (number++ == connection)
      return kind == kReducedKind;
  }
  return false;
}

double UserShapeComponent::getSizeAtPost(const int &connection) const {
  const double base = isReducingConnection(connection) ? reduceSize : mainSize;
  const int open = find(GeoData, kSizeMarker, 0);
  if (open < 0)
    return base;
  const int close = find(GeoData, kSizeMarker, open + 1);
  if (close < 0)
    return base;
  // Counted without overflow: a connection past the block takes the base.
  if (connection < 0 || connection >= close - open - 1)
    return base;
  return GeoData[open + 1 + connection];
}

void UserShapeComponent::getListConnectionSize(AcArray<double> &sizes) const {
  sizes.removeAll();
  const int open = find(GeoData, kSizeMarker, 0);
  if (open >= 0)
    for (int i = open + 1; i < GeoData.length() && sizes.length() < kMaxSlots; ++i) {
      const double value = GeoData[i];
      if (value == kSizeMarker || !(value > 0.0))
        break;
      sizes.append(value);
    }
  if (!sizes.isEmpty())
    return;
  for (int i = 0; i < listConnectionReducing.length(); ++i) {
    if (listConnectionReducing[i] == 0)
      sizes.append(mainSize);
    else if (listConnectionReducing[i] == kReducedKind)
      sizes.append(reduceSize);
  }
}

void UserShapeComponent::setListConnectionSize(const AcArray<double> &sizes) {
  const int open = find(GeoData, kSizeMarker, 0);
  if (open < 0 || open + 1 >= GeoData.length())
    return;
  for (int j = 0; j < kMaxSlots; ++j) {
    const int k = open + 1 + j;
    if (k >= GeoData.length() || GeoData[k] == kSizeMarker)
      break;
    GeoData[k] = j < sizes.length() ? sizes[j] : -1.0;
  }
}

void UserShapeComponent::getListMaxConnectionSize(AcArray<double> &out) const {
  AcArray<double> sizes;
  getListConnectionSize(sizes);
  if (listConnectionReducing.length() <= listConnectionPoint.length()) {
    out.append(sizes);
  } else {
    int taken = 0;
    for (int i = 0; i < listConnectionReducing.length(); ++i) {
      if (listConnectionReducing[i] >= kFirstReferenceKind)
        out.append(0.0);
      else if (taken < sizes.length())
        out.append(sizes[taken++]);
    }
  }
  while (out.length() < kMaxSlots)
    out.append(-1.0);
}

void UserShapeComponent::getListMaxConnectionPoint(AcArray<AcGePoint3d> &out) const {
  if (listConnectionReducing.length() > listConnectionPoint.length()) {
    int connection = 0, reference = 0;
    for (int i = 0; i < listConnectionReducing.length(); ++i) {
      if (listConnectionReducing[i] >= kFirstReferenceKind) {
        if (reference < listReferencePoint.length())
          out.append(listReferencePoint[reference++]);
      } else if (connection < listConnectionPoint.length()) {
        out.append(listConnectionPoint[connection++]);
      }
    }
  } else {
    out = listConnectionPoint;
  }
  while (out.length() < kMaxSlots)
    out.append(AcGePoint3d::kOrigin);
}

void UserShapeComponent::copyKindFrom(const PipingCompData &source) {
  if (const auto *from = dynamic_cast<const UserShapeComponent *>(&source))
    copyShapeFrom(*from);
}

void UserShapeComponent::copyShapeFrom(const UserShapeComponent &source) {
  name = source.name;
  reducing = source.reducing;
  if (source.userShapeType == kBlockShape) {
    setUserShapeType(2);
    fileName3dSolid = source.fileName3dSolid;
    fileName2dDoubleLine = source.fileName2dDoubleLine;
    fileName2dSingleLine = source.fileName2dSingleLine;
  } else {
    setUserShapeType(0);
  }
  listConnectionPoint = source.listConnectionPoint;
  listConnectionVector = source.listConnectionVector;
  listConnectionReducing = source.listConnectionReducing;
  listConnectionEndType = source.listConnectionEndType;
  AcArray<double> sizes;
  source.getListConnectionSize(sizes);
  setListConnectionSize(sizes);
  listProfilePoint = source.listProfilePoint;
}

Acad::ErrorStatus UserShapeComponent::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                                    const AcGePlane &, AcArray<AcGePoint3d> &, int,
                                                    int) {
  return Acad::eOk;
}

Acad::ErrorStatus UserShapeComponent::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                                    AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}
