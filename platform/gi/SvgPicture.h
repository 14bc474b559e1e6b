// A recording as an SVG picture in one of the standard views: one group per
// drawable drawn at the top, one element per primitive in it, coloured by
// the colour index (index 7 black on the white ground), dashed where the
// linetype is not continuous, filled where the fill type asks for it.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/ViewProjection.h"

#include <functional>
#include <string>

namespace velmora {

struct SvgOptions {
  ViewProjection view;
  // Width of the picture's longer side in pixels.
  double size = 800.0;
  double margin = 20.0;
  // Colour index of a layer, for geometry coloured by layer; unset, index 7.
  std::function<int(const AcDbObjectId &)> layerColorIndex;
  // Whether a linetype (with the layer, for linetypes by layer) draws solid
  // lines; unset, only a null linetype counts as continuous.
  std::function<bool(const AcDbObjectId &lineType, const AcDbObjectId &layer)>
      isContinuousLinetype;
};

std::string svgOfRecording(const RecordingDraw &recording, const SvgOptions &options);

} // namespace velmora
