/*
 * Carries the design application's extended data between entities and exchanges a component's
 * placement as six points. Copying and removal walk one fixed list of application names, so data
 * under other names is left alone. The point methods work through m_data, with a correction for
 * assembly supports when reading and a reset of the entity's frame when writing.
 */
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "platform/db/resbuf.h"

namespace {


// The design application's registered names, in their fixed order.
const ACHAR *const kComponentAppNames[] = {L"ZMB1",           L"ZMB_ADDITIONAL_DATA",
                                           L"ZMB_DB",         L"ZMB_INSULATION",
                                           L"ZMB4",           L"Velmora_Custom_Data"};

} // namespace

void Velmora_Plant_Component::AssignAppNames(CStringArray &names) {
  for (const ACHAR *name : kComponentAppNames)
    names.Add(CString(name));
}

void Velmora_Plant_Component::CopyXdata(AcDbEntity *source, AcDbEntity *target) {
  if (source == nullptr || target == nullptr)
    return;
  for (const ACHAR *name : kComponentAppNames) {
    // xData hands over an allocated chain that has to be released after use. A name without data
    // in the source is skipped, so the target keeps whatever it holds under that name.
    resbuf *data = source->xData(name);
    if (data == nullptr)
      continue;
    target->setXData(data);
    acutRelRb(data);
  }
}

int Velmora_Plant_Component::RemoveXdata(AcDbEntity *entity) {
  if (entity == nullptr)
    return 5100;
  for (const ACHAR *name : kComponentAppNames) {
    resbuf *data = entity->xData(name);
    if (data == nullptr)
      continue;
    // The application item alone removes that application's data.
    resbuf *rest = data->rbnext;
    data->rbnext = nullptr;
    entity->setXData(data);
    // The tail is linked back so that acutRelRb frees the whole chain and not just its first item.
    data->rbnext = rest;
    acutRelRb(data);
  }
  return 5100;
}

void Velmora_Plant_Component::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                          AcGePoint3d &p3, AcGePoint3d &p4,
                                                          AcGePoint3d &p5,
                                                          AcGePoint3d &p6) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return;
  m_data->getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
  // An assembly point ends where its run reaches over the support's length.
  const velmora::SupportQueries *support = m_version >= 3003 ? m_data->supportQueries() : nullptr;
  if (support != nullptr && support->IsAssemblyComponentPoint()) {
    // With start (0, 0, 0), vector (0, 0, 1) and length 300, p2 and p5 become (0, 0, 300). The
    // vector is not normalised here, so its own length counts too.
    p2 = getStartPoint() + getVectorSpareField2() * support->getActualPipeSupportLength();
    p5 = p2;
  }
}

void Velmora_Plant_Component::setLocationFromXdataPoints(
    const AcGePoint3d &p1, const AcGePoint3d &p2, const AcGePoint3d &p3, const AcGePoint3d &p4,
    const AcGePoint3d &p5, const AcGePoint3d &p6, const bool &move) {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  m_data->setLocationFromXdataPoints(p1, p2, p3, p4, p5, p6);
  // The placement is read into locals before the reset to the origin frame, so setLocation gets
  // the values derived from the points whatever the reset does to m_data. Without move, that last
  // step is left out.
  const AcGePoint3d point = m_data->getConnectionPoint(0);
  const AcGeVector3d direction = m_data->getDirection();
  const AcGeVector3d normal = m_data->getNormal();
  const AcGeVector3d side = m_data->getVside();
  setLocationWithoutTransform(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                              AcGeVector3d::kYAxis);
  if (move)
    setLocation(point, direction, normal, side);
}
