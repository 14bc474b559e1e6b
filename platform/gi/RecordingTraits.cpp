/*
 * Records trait changes made while drawing. Each setter first writes the new value into the state
 * held by mDraw, then logs an entry that names only the kind of change. The getters read the state
 * back through currentTraits(), so nothing is stored in this class.
 */
#include "platform/gi/RecordingTraits.h"

#include "platform/gi/RecordingDraw.h"

namespace velmora::detail {

// Keeps the index and the true colour in step, so either getter reflects the latest call.
void RecordingTraits::setColor(const Adesk::UInt16 color) {
  DrawTraitsState &state = mDraw.traitsState();
  state.color = color;
  // If the index is refused, the true colour is marked as having no method rather than keeping the
  // previous colour, while state.color still holds the number passed.
  if (state.trueColor.setColorIndex(color) != Acad::eOk)
    state.trueColor.setColorMethod(AcCmColor::kNone);
  mDraw.newEntry(DrawEntryKind::SetColor);
}

void RecordingTraits::setTrueColor(const AcCmColor &color) {
  DrawTraitsState &state = mDraw.traitsState();
  state.trueColor = color;
  // The index is derived from the colour, so a later color() does not return one left from an
  // earlier setColor().
  state.color = color.colorIndex();
  mDraw.newEntry(DrawEntryKind::SetTrueColor);
}

void RecordingTraits::setLayer(const AcDbObjectId layerId) {
  // The state must change before the entry is made, so that newEntry() finds the new value in
  // force; the entry itself is given no value here. The setters below keep the same order.
  mDraw.traitsState().layer = layerId;
  mDraw.newEntry(DrawEntryKind::SetLayer);
}

void RecordingTraits::setLineType(const AcDbObjectId linetypeId) {
  mDraw.traitsState().lineType = linetypeId;
  mDraw.newEntry(DrawEntryKind::SetLineType);
}

void RecordingTraits::setSelectionMarker(const Adesk::LongPtr markerId) {
  // The marker has no getter in this class, so it is seen only through the state.
  mDraw.traitsState().marker = markerId;
  mDraw.newEntry(DrawEntryKind::SetSelectionMarker);
}

void RecordingTraits::setFillType(const AcGiFillType fillType) {
  mDraw.traitsState().fill = fillType;
  mDraw.newEntry(DrawEntryKind::SetFillType);
}

void RecordingTraits::setLineWeight(const AcDb::LineWeight lineWeight) {
  mDraw.traitsState().lineWeight = lineWeight;
  mDraw.newEntry(DrawEntryKind::SetLineWeight);
}

void RecordingTraits::setLineTypeScale(double scale) {
  mDraw.traitsState().lineTypeScale = scale;
  mDraw.newEntry(DrawEntryKind::SetLineTypeScale);
}

void RecordingTraits::setThickness(double thickness) {
  mDraw.traitsState().thickness = thickness;
  mDraw.newEntry(DrawEntryKind::SetThickness);
}

void RecordingTraits::setTransparency(const AcCmTransparency &transparency) {
  mDraw.traitsState().transparency = transparency;
  mDraw.newEntry(DrawEntryKind::SetTransparency);
}

void RecordingTraits::setSectionable(bool sectionable) {
  mDraw.traitsState().sectionable = sectionable;
  mDraw.newEntry(DrawEntryKind::SetSectionable);
}

// The getters return copies, so a value fetched earlier does not follow later changes.
Adesk::UInt16 RecordingTraits::color() const { return mDraw.currentTraits().color; }
AcCmColor RecordingTraits::trueColor() const { return mDraw.currentTraits().trueColor; }
AcDbObjectId RecordingTraits::layerId() const { return mDraw.currentTraits().layer; }
AcDbObjectId RecordingTraits::lineTypeId() const { return mDraw.currentTraits().lineType; }
AcGiFillType RecordingTraits::fillType() const { return mDraw.currentTraits().fill; }
AcDb::LineWeight RecordingTraits::lineWeight() const { return mDraw.currentTraits().lineWeight; }
double RecordingTraits::lineTypeScale() const { return mDraw.currentTraits().lineTypeScale; }
double RecordingTraits::thickness() const { return mDraw.currentTraits().thickness; }
AcCmTransparency RecordingTraits::transparency() const {
  return mDraw.currentTraits().transparency;
}
bool RecordingTraits::sectionable() const { return mDraw.currentTraits().sectionable; }

} // namespace velmora::detail
