#include "platform/gi/RecordingDraw.h"

namespace velmora {

// The host polyline class is not available to the graphics area yet; the
// entry keeps the range drawn only.
void RecordingDraw::fillPlineEntry(DrawEntry &entry, const AcDbPolyline &polyline) {}

} // namespace velmora
