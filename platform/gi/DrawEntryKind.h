// What one entry of a recorded draw is.
#pragma once

namespace velmora {

enum class DrawEntryKind {
  // Primitives.
  Circle,
  CircleThroughPoints,
  CircularArc,
  CircularArcThroughPoints,
  Polyline,
  Polygon,
  Pline,
  WorldLine,
  Mesh,
  Shell,
  Text,
  StyledText,
  // Structure.
  PushTransform,
  PopTransform,
  DrawBegin,
  DrawEnd,
  // Trait setters.
  SetColor,
  SetTrueColor,
  SetLayer,
  SetLineType,
  SetSelectionMarker,
  SetFillType,
  SetLineWeight,
  SetLineTypeScale,
  SetThickness,
  SetTransparency,
  SetSectionable,
  // What a host entity says of itself when it draws.
  Ellipse,
  EntityText,
  MText,
  Hatch,
  Body,
};

bool isPrimitive(DrawEntryKind kind);
bool isTraitSetter(DrawEntryKind kind);
bool isEntityEntry(DrawEntryKind kind);
const char *drawEntryKindName(DrawEntryKind kind);

} // namespace velmora
