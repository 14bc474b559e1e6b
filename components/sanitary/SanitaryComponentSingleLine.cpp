// The single-line picture of a sanitary fitting. A valve assembly, and a
// U-bend its selector keeps from the 2D drawings, show their centre lines;
// a U-bend shows its own symbol in the view of the data's view mode.
#include "components/sanitary/SanitaryComponent.h"

#include "toolkit/EntityOutput.h"
#include "toolkit/ViewFrame.h"

using velmora::EntityOutput;

void SanitaryComponent::centreLinesInstead(EntityOutput &out) const {
  // The picture hands over without its pick: nothing is picked through it.
  if (out.picking())
    return;
  centreLine3DGeometry(out);
}

void SanitaryComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                           double width) {
  if (!hasFiniteData())
    return;
  if (!isUBend() || !showsUBend()) {
    centreLinesInstead(out);
    return;
  }
  if (frame.isPlan())
    singleLinePlan(out, width);
  else if (frame.isHorizontal())
    singleLineHorizontal(out, width);
  else if (frame.isVertical())
    singleLineVertical(out, width);
}

void SanitaryComponent::singleLinePlan(EntityOutput &, double) {}
void SanitaryComponent::singleLineHorizontal(EntityOutput &, double) {}
void SanitaryComponent::singleLineVertical(EntityOutput &, double) {}
