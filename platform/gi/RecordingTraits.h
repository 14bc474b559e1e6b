// The traits of a recording draw: every setter changes the state in force
// and is logged as an entry of its own.
#pragma once

#include "platform/gi/AcGiDrawableTraits.h"

namespace velmora {

class RecordingDraw;

namespace detail {

// A thin front for the traits state of a recording draw. Since the state lives there, drawing code
// sets traits here and the geometry calls that follow find them in the same place.
class RecordingTraits : public AcGiDrawableTraits {
public:
  explicit RecordingTraits(RecordingDraw &draw) : mDraw(draw) {}

  void setColor(const Adesk::UInt16 color) override;
  void setTrueColor(const AcCmColor &color) override;
  void setLayer(const AcDbObjectId layerId) override;
  void setLineType(const AcDbObjectId linetypeId) override;
  void setSelectionMarker(const Adesk::LongPtr markerId) override;
  void setFillType(const AcGiFillType fillType) override;
  void setLineWeight(const AcDb::LineWeight lineWeight) override;
  // The default applies only to calls made through this type; a call through the base uses the
  // base's own.
  void setLineTypeScale(double scale = 1.0) override;
  void setThickness(double thickness) override;
  void setTransparency(const AcCmTransparency &transparency) override;
  void setSectionable(bool sectionable) override;

  Adesk::UInt16 color() const override;
  AcCmColor trueColor() const override;
  AcDbObjectId layerId() const override;
  AcDbObjectId lineTypeId() const override;
  AcGiFillType fillType() const override;
  AcDb::LineWeight lineWeight() const override;
  double lineTypeScale() const override;
  double thickness() const override;
  AcCmTransparency transparency() const override;
  bool sectionable() const override;

private:
  // Not owned, and must outlive this object. The const getters read through it and the setters
  // change what it refers to.
  RecordingDraw &mDraw;
};

} // namespace detail
} // namespace velmora
