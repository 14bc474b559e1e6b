#include "data/PipingCompData.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbObject.h"
#include "platform/ge/AcGeContext.h"

std::vector<double> PipingCompData::m_dExpensiveGap;

PipingCompData::PipingCompData()
    : direction(1.0, 0.0, 0.0), normal(0.0, 0.0, 1.0), topWorkDirection(1.0, 0.0, 0.0),
      topWorkNormal(0.0, 0.0, 1.0), topWorkSide(0.0, 1.0, 0.0), GeoData(0, 8) {}

PipingCompData::~PipingCompData() = default;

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
  Velmora_Plant_Component *component = nullptr;
  if (acdbOpenObject(component, componentId, AcDb::kForRead) != Acad::eOk)
    return false;
  neighborId = component->getNeighborIdAtConnection(connection);
  neighborPosition = component->getNeighborPosAtConnection(connection);
  component->close();
  return true;
}

int PipingCompData::getCompGroup(const AcDbObjectId &componentId) {
  Velmora_Plant_Component *component = nullptr;
  if (acdbOpenObject(component, componentId, AcDb::kForRead) != Acad::eOk)
    return 0;
  int group = component->getCompGroup();
  component->close();
  return group;
}

int PipingCompData::getProgramCode(const AcDbObjectId &componentId) {
  Velmora_Plant_Component *component = nullptr;
  if (acdbOpenObject(component, componentId, AcDb::kForRead) != Acad::eOk)
    return 0;
  int code = component->getProgramCode();
  component->close();
  return code;
}
