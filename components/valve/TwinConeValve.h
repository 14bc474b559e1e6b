// What the control, diaphragm and needle valves share: lengths that are
// never raw (the body between the end-type points always spans L less the
// actual end-type lengths) and the symbol of two triangles standing on the
// body's ends and meeting at an apex.
#pragma once

#include "components/valve/InlineValve.h"

class TwinConeValve : public InlineValve {
public:
  double getMainLen() const override { return correctedMainLen(); }
  double getTurnLen() const override { return correctedTurnLen(); }

protected:
  // The end corners of the symbol on the points, across by D / 2.
  struct Corners {
    AcGePoint3d plus0, minus0, plus1, minus1;
  };
  Corners cornersOn(const std::array<AcGePoint3d, 2> &ends, const AcGeVector3d &across) const;
  // Both triangles as bands, from the band marker on.
  static void symbolBands(EntityOutput &out, int &counter, const Corners &k,
                          const AcGePoint3d &apex, double width);
  // Both triangles as the double line's parts 1 and 2 (listed first).
  static void outlineTriangles(EntityOutput &out, const Corners &k, const AcGePoint3d &apex);
};
