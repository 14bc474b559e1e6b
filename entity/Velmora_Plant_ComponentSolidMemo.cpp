// What a component's canonical body is built from, as the key of the
// shared canonical bodies.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "platform/db/MemoryFiler.h"

#include <cmath>

namespace {

// Placing a component in the canonical frame leaves rounding noise in its
// coordinates; lengths are compared to a millionth of a drawing unit.
double snapped(double value) {
  constexpr double kQuantum = 1.0e-6;
  if (!std::isfinite(value) || std::fabs(value) > 1.0e9)
    return value;
  const double snappedValue = std::round(value / kQuantum) * kQuantum;
  return snappedValue == 0.0 ? 0.0 : snappedValue;
}

class BodyKeyFiler : public velmora::MemoryFiler {
public:
  Acad::ErrorStatus writeDouble(double value) override {
    return MemoryFiler::writeDouble(snapped(value));
  }
  Acad::ErrorStatus writePoint2d(const AcGePoint2d &p) override {
    return MemoryFiler::writePoint2d(AcGePoint2d(snapped(p.x), snapped(p.y)));
  }
  Acad::ErrorStatus writePoint3d(const AcGePoint3d &p) override {
    return MemoryFiler::writePoint3d(AcGePoint3d(snapped(p.x), snapped(p.y), snapped(p.z)));
  }
  Acad::ErrorStatus writeVector2d(const AcGeVector2d &v) override {
    return MemoryFiler::writeVector2d(AcGeVector2d(snapped(v.x), snapped(v.y)));
  }
  Acad::ErrorStatus writeVector3d(const AcGeVector3d &v) override {
    return MemoryFiler::writeVector3d(AcGeVector3d(snapped(v.x), snapped(v.y), snapped(v.z)));
  }
  // A link to another object (a lap joint's stub end, a support's assembly
  // point) differs between copies of one run; no body is built from the
  // object linked, only, at most, from whether there is one.
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId &id) override {
    return MemoryFiler::writeBool(!id.isNull());
  }
};

} // namespace

bool Velmora_Plant_Component::memoKey(std::string &key) const {
  if (m_data == nullptr)
    return false;
  BodyKeyFiler filer;
  filer.writeInt32(m_group);
  filer.writeInt32(m_type);
  filer.writeInt32(m_version);
  for (int value : m_intSpares)
    filer.writeInt32(value);
  for (double value : m_doubleSpares)
    filer.writeDouble(value);
  for (bool value : m_boolSpares)
    filer.writeBool(value);
  filer.writeInt32(m_data->dbx_component_version);
  filer.writeBool(m_data->includeEndtype);
  filer.writeBool(m_data->drawLateralOletByAngle);
  filer.writeBool(m_data->added_endtype_to_user_shape);
  filer.writeInt32(m_data->component_type);
  // Only a body that carries topworks (a valve's) follows their frame;
  // elsewhere the frame would keep components that differ in nothing else
  // apart.
  const bool frameShapesBody = m_data->carriesTopworks();
  const AcGeVector3d direction = m_data->topWorkDirection;
  const AcGeVector3d normal = m_data->topWorkNormal;
  const AcGeVector3d side = m_data->topWorkSide;
  if (!frameShapesBody)
    m_data->topWorkDirection = m_data->topWorkNormal = m_data->topWorkSide = AcGeVector3d();
  const bool written = m_data->dwgOutFields(&filer) == Acad::eOk;
  m_data->topWorkDirection = direction;
  m_data->topWorkNormal = normal;
  m_data->topWorkSide = side;
  if (!written || filer.filerStatus() != Acad::eOk)
    return false;
  key = filer.takeBytes();
  return true;
}
