#include "components/valve/ValveControlComponent.h"

namespace {

constexpr int kControlType = 44;
enum Code : int { kAlike = 90, kSocket = 91, kThreaded = 92 };

} // namespace

int ValveControlComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type != kControlType)
    return -1;
  return codeByTable({kAlike, kSocket, kThreaded, kSocket, true, true}, usedDefault);
}

void ValveControlComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &frame,
                                       double width) {
  const Ends ends = endsOf();
  if (!isDrawable(ends, getHubOd(), getLength()))
    return;
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  const std::array<AcGePoint3d, 2> at = singleLineEnds(ends, code, kNoGenericCode, true);
  if (frame.inPlane()) {
    int counter = velmora::valve::kFirstBand;
    symbolBands(out, counter, cornersOn(at, frame.across), getTurnPoint(), width);
    if (out.done())
      return;
    endTypeMarks(out, ends, at, frame.normal, width, code == kAlike, false);
    if (out.done())
      return;
  }
  connectionLine(out, ends);
}

void ValveControlComponent::doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) {
  const Ends ends = endsOf();
  if (!isDrawable(ends, getHubOd(), getLength()))
    return;
  if (frame.inPlane()) {
    outlineTriangles(out, cornersOn(ends.p, frame.across), getTurnPoint());
    if (out.done())
      return;
    endTypeOutlines(out, ends, frame.normal);
    if (out.done())
      return;
  }
  doubleLineCentreLine(out, ends);
}

bool ValveControlComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  const Ends ends = endsOf();
  if (std::optional<bool> answer = bodyPrecheck(solid, built, ends, getHubOd(), getLength()))
    return *answer;
  return twoTapers(*solid, built, ends, getTurnPoint(), getHubOd());
}
