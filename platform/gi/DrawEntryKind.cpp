/*
 * Sorts draw entry kinds into groups and gives each kind a fixed text name. The groups are ranges
 * over the enumerators, so they rest on the declaration order in the header: moving or inserting a
 * kind can change its group without any error here.
 */
#include "platform/gi/DrawEntryKind.h"

namespace velmora {

// Circle has the value 0, so only the upper end needs a test.
bool isPrimitive(DrawEntryKind kind) { return kind <= DrawEntryKind::StyledText; }

// Both ends are tested because structure kinds come before the setters and entity kinds after
// them. PushTransform to DrawEnd belong to none of the three groups.
bool isTraitSetter(DrawEntryKind kind) {
  return kind >= DrawEntryKind::SetColor && kind <= DrawEntryKind::SetSectionable;
}

// The range is open at the top, so a kind added after Body counts as an entity entry.
bool isEntityEntry(DrawEntryKind kind) { return kind >= DrawEntryKind::Ellipse; }

const char *drawEntryKindName(DrawEntryKind kind) {
  switch (kind) {
  case DrawEntryKind::Circle: return "circle";
  case DrawEntryKind::CircleThroughPoints: return "circle3p";
  case DrawEntryKind::CircularArc: return "circularArc";
  case DrawEntryKind::CircularArcThroughPoints: return "circularArc3p";
  case DrawEntryKind::Polyline: return "polyline";
  case DrawEntryKind::Polygon: return "polygon";
  case DrawEntryKind::Pline: return "pline";
  case DrawEntryKind::WorldLine: return "worldLine";
  case DrawEntryKind::Mesh: return "mesh";
  case DrawEntryKind::Shell: return "shell";
  case DrawEntryKind::Text: return "text";
  case DrawEntryKind::StyledText: return "styledText";
  case DrawEntryKind::PushTransform: return "pushTransform";
  case DrawEntryKind::PopTransform: return "popTransform";
  case DrawEntryKind::DrawBegin: return "drawBegin";
  case DrawEntryKind::DrawEnd: return "drawEnd";
  case DrawEntryKind::SetColor: return "setColor";
  case DrawEntryKind::SetTrueColor: return "setTrueColor";
  case DrawEntryKind::SetLayer: return "setLayer";
  case DrawEntryKind::SetLineType: return "setLineType";
  case DrawEntryKind::SetSelectionMarker: return "setSelectionMarker";
  case DrawEntryKind::SetFillType: return "setFillType";
  case DrawEntryKind::SetLineWeight: return "setLineWeight";
  case DrawEntryKind::SetLineTypeScale: return "setLineTypeScale";
  case DrawEntryKind::SetThickness: return "setThickness";
  case DrawEntryKind::SetTransparency: return "setTransparency";
  case DrawEntryKind::SetSectionable: return "setSectionable";
  case DrawEntryKind::Ellipse: return "ellipse";
  case DrawEntryKind::EntityText: return "entityText";
  case DrawEntryKind::MText: return "mtext";
  case DrawEntryKind::Hatch: return "hatch";
  case DrawEntryKind::Body: return "body";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "unknown";
}

} // namespace velmora
