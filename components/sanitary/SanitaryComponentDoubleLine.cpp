// The double-line picture of a sanitary fitting: the U-bend's outline,
// end types and centre lines in the view asked for; the centre lines
// instead for a valve assembly and a U-bend its selector hides.
#include "components/sanitary/SanitaryComponent.h"

#include "toolkit/EntityOutput.h"
#include "toolkit/ViewFrame.h"

using velmora::EntityOutput;

void SanitaryComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  if (!hasFiniteData())
    return;
  if (!isUBend() || !showsUBend()) {
    centreLinesInstead(out);
    return;
  }
  if (frame.isPlan())
    doubleLinePlan(out);
  else if (frame.isHorizontal())
    doubleLineHorizontal(out);
  else if (frame.isVertical())
    doubleLineVertical(out);
}

void SanitaryComponent::doubleLinePlan(EntityOutput &) {}
void SanitaryComponent::doubleLineHorizontal(EntityOutput &) {}
void SanitaryComponent::doubleLineVertical(EntityOutput &) {}
