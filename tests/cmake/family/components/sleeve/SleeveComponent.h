// Data of sleeves: a plain tube between two pipe ends, drawn as its axis in
// the single line and its outline in the double line, with no body. A kind
// written the way couplings are, over the in-line topology base, that
// answers only what is its own; the seam test adds it to a copy of the
// module's tree by this folder and one row of the group table.
#pragma once

#include "data/PipingCompBase_2I.h"

class SleeveComponent : public PipingCompBase_2I {
public:
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &bodyMade) override;

  double getMainSizeOD() const override { return getGeoDataValueAt(0); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(0); }
  double getMainLen() const override { return getGeoDataValueAt(1); }
  int getWeightIndex() const override { return 2; }

protected:
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
};
