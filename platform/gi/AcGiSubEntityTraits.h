// Properties applied to the geometry drawn after them. They stay as last
// set until set again: nothing resets them between primitives.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/gi/AcCmColor.h"
#include "platform/gi/AcCmTransparency.h"
#include "platform/gi/AcGiFillType.h"
#include "platform/rx/AdeskTypes.h"

class AcGiSubEntityTraits {
public:
  virtual ~AcGiSubEntityTraits() = default;

  // A colour index: 0 by block, 1..255, 256 by layer.
  virtual void setColor(const Adesk::UInt16 color) = 0;
  virtual void setTrueColor(const AcCmColor &color) = 0;
  virtual void setLayer(const AcDbObjectId layerId) = 0;
  virtual void setLineType(const AcDbObjectId linetypeId) = 0;
  virtual void setSelectionMarker(const Adesk::LongPtr markerId) = 0;
  virtual void setFillType(const AcGiFillType fillType) = 0;
  virtual void setLineWeight(const AcDb::LineWeight lineWeight) = 0;
  virtual void setLineTypeScale(double scale = 1.0) = 0;
  virtual void setThickness(double thickness) = 0;
  virtual void setTransparency(const AcCmTransparency &transparency) = 0;
  // Whether the geometry takes part in live sections.
  virtual void setSectionable(bool sectionable) = 0;

  virtual Adesk::UInt16 color() const = 0;
  virtual AcCmColor trueColor() const = 0;
  virtual AcDbObjectId layerId() const = 0;
  virtual AcDbObjectId lineTypeId() const = 0;
  virtual AcGiFillType fillType() const = 0;
  virtual AcDb::LineWeight lineWeight() const = 0;
  virtual double lineTypeScale() const = 0;
  virtual double thickness() const = 0;
  virtual AcCmTransparency transparency() const = 0;
  virtual bool sectionable() const = 0;
};
