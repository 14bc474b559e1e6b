// The host program's way to take an elevation: each component draws, for
// that picture only, in the view mode whose drawing plane faces the camera.
#include "entity/ModuleExport.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"

#include <cmath>

// The view mode facing a viewer looking back along toViewer: plan lies in
// the plane of the normal, horizontal in that of the side vector, vertical
// across the run. True when the entity is a component and now draws so.
VELMORA_EXPORT bool velmora_host_face_view(AcDbEntity *entity, const AcGeVector3d *toViewer) {
  Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
  if (component == nullptr || toViewer == nullptr || toViewer->isZeroLength())
    return false;
  PipingCompData *data = component->getComDataForWrite();
  if (data == nullptr)
    return false;
  const AcGeVector3d planeNormals[] = {data->getNormal(), data->getVside(), data->getDirection()};
  const AcGeVector3d eye = toViewer->normal();
  int facing = -1;
  double best = 0.0;
  for (int view = 0; view < 3; ++view) {
    const AcGeVector3d &n = planeNormals[view];
    const double length = n.length();
    if (!(length > 0.0) || !std::isfinite(length))
      continue;
    const double alignment = std::fabs(eye.dotProduct(n) / length);
    if (alignment > best + 1e-9) {
      best = alignment;
      facing = view;
    }
  }
  if (facing < 0)
    return false;
  data->setViewMode(facing);
  return true;
}
