// The double-line picture of a sanitary fitting: a valve assembly, and a
// U-bend its selector keeps from the 2D drawings, by their centre lines.
#include "components/sanitary/SanitaryComponent.h"

#include "toolkit/EntityOutput.h"

using velmora::EntityOutput;

void SanitaryComponent::doubleLineGeometry(EntityOutput &, int) {}

void SanitaryComponent::drawDoubleModeByView(int view, AcGiWorldDraw *draw, AcDbEntity *&entity,
                                             AcArray<Adesk::Int64> &markers,
                                             AcArray<void *> *explodeList, bool find,
                                             int selectionMarker) {
  if (!hasFiniteData())
    return;
  if (!isUBend() || !showsUBend()) {
    AcDbEntity *unused = nullptr;
    centerLine3D(draw, unused, markers, explodeList, false, 0);
    delete unused;
    return;
  }
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  doubleLineGeometry(out, view);
  entity = out.release();
}
