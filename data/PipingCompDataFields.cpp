/*
 * Holds the default axes, the side vector, a picker for delimited text and static lookups that
 * open a component by id within one call and answer false or 0 when it does not open.
 */
#include "data/PipingCompData.h"

#include "data/ComponentHost.h"
#include "platform/db/AcDbObject.h"
#include "platform/ge/AcGeContext.h"

std::vector<double> PipingCompData::m_dExpensiveGap;

PipingCompData::PipingCompData()
    : direction(1.0, 0.0, 0.0), normal(0.0, 0.0, 1.0), topWorkDirection(1.0, 0.0, 0.0),
      topWorkNormal(0.0, 0.0, 1.0), topWorkSide(0.0, 1.0, 0.0), GeoData(0, 8) {}

PipingCompData::~PipingCompData() = default;

// With the default axes the cross product is (0, -1, 0); turnLeft then scales it, so its sign
// picks the side.
AcGeVector3d PipingCompData::getVside() const {
  AcGeVector3d side = direction.crossProduct(normal);
  side.normalize(AcGeContext::gTol);
  return side * static_cast<double>(turnLeft);
}

std::vector<double> PipingCompData::getExpansiveGap() { return m_dExpensiveGap; }

CString PipingCompData::getStringItem(const CString &text, const CString &delimiters, int index) {
  if (index < 0)
    return CString();
  int position = 0;
  int count = 0;
  while (true) {
    // Tokenize skips runs of delimiters, so "a;;b" split at ";" gives "b" for index 1, and
    // position turns negative once no token is left.
    CString token = text.Tokenize(delimiters.GetString(), position);
    if (position < 0)
      return CString();
    if (count == index)
      return token;
    ++count;
  }
}

bool PipingCompData::getAttachIdAt(const AcDbObjectId &componentId, int connection,
                                   AcDbObjectId &neighborId, int &neighborPosition) {
  velmora::OpenedHost component(componentId);
  if (!component)
    return false;
  // Both outputs are written only after the component opened; on false they keep the caller's
  // values.
  neighborId = component->getNeighborIdAtConnection(connection);
  neighborPosition = component->getNeighborPosAtConnection(connection);
  return true;
}

int PipingCompData::getCompGroup(const AcDbObjectId &componentId) {
  velmora::OpenedHost component(componentId);
  return component ? component->getCompGroup() : 0;
}

int PipingCompData::getProgramCode(const AcDbObjectId &componentId) {
  velmora::OpenedHost component(componentId);
  return component ? component->getProgramCode() : 0;
}
