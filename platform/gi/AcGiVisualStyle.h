// Visual style kinds of a viewport. Only the kind is modelled; a viewport
// without a style reports none.
#pragma once

namespace AcGiVisualStyle {
enum Type {
  kFlat = 0,
  kFlatWithEdges = 1,
  kGouraud = 2,
  kGouraudWithEdges = 3,
  k2DWireframe = 4,
  k3DWireframe = 5,
  kHidden = 6,
  kBasic = 7,
  kRealistic = 8,
  kConceptual = 9,
  kCustom = 10,
};
} // namespace AcGiVisualStyle
