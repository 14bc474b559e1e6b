// Anything the host can draw: entities and block table records. The public
// calls are fixed; classes change their drawing through the sub... virtuals.
//
// A plain polymorphic base rather than a runtime class: database objects
// derive from both their runtime class chain and this, without a diamond.
#pragma once

#include "platform/rx/AdeskTypes.h"

class AcGiDrawableTraits;
class AcGiWorldDraw;
class AcGiViewportDraw;

class AcGiDrawable {
public:
  // Flags answered by setAttributes.
  enum SetAttributesFlags {
    kDrawableNone = 0,
    kDrawableIsAnEntity = 1,
    kDrawableUsesNesting = 2,
    kDrawableIsCompoundObject = 4,
  };

  virtual ~AcGiDrawable() = default;

  Adesk::UInt32 setAttributes(AcGiDrawableTraits *traits) { return subSetAttributes(traits); }
  // True when the drawing is complete; false asks for viewportDraw.
  Adesk::Boolean worldDraw(AcGiWorldDraw *worldDraw) { return subWorldDraw(worldDraw); }
  void viewportDraw(AcGiViewportDraw *viewportDraw) { subViewportDraw(viewportDraw); }

  // An identifier for the drawable (database objects answer their id's
  // value); 0 for drawables of no database.
  virtual Adesk::LongPtr id() const { return 0; }
  virtual bool isPersistent() const { return false; }

protected:
  virtual Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) { return kDrawableNone; }
  virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw *worldDraw) { return Adesk::kTrue; }
  virtual void subViewportDraw(AcGiViewportDraw *viewportDraw) {}
};
