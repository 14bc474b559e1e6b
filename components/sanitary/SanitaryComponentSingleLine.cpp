// The single-line picture of a sanitary fitting: a valve assembly, and a
// U-bend its selector keeps from the 2D drawings, by their centre lines.
#include "components/sanitary/SanitaryComponent.h"

#include "toolkit/EntityOutput.h"

using velmora::EntityOutput;

void SanitaryComponent::singleLineGeometry(EntityOutput &, double) {}

void SanitaryComponent::drawSingleMode(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                       AcArray<Adesk::Int64> &markers,
                                       AcArray<void *> *explodeList, double width, bool find,
                                       int selectionMarker) {
  if (!hasFiniteData())
    return;
  if (!isUBend() || !showsUBend()) {
    // The centre lines stand in for the picture; a pick through it finds none.
    AcDbEntity *unused = nullptr;
    centerLine3D(draw, unused, markers, explodeList, false, 0);
    delete unused;
    return;
  }
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  singleLineGeometry(out, width);
  entity = out.release();
}
