/*
 * Draws a valve's two halves as triangles that share one apex. The rim corners are worked out
 * once, half the hub diameter to either side of each end, and then serve both the banded symbol
 * and the plain outline.
 */
#include "components/valve/TwinConeValve.h"

#include "components/valve/ValveMarkers.h"

TwinConeValve::Corners TwinConeValve::cornersOn(const std::array<AcGePoint3d, 2> &ends,
                                                const AcGeVector3d &across) const {
  const AcGeVector3d half = across * (getHubOd() * 0.5);
  return {ends[0] + half, ends[0] - half, ends[1] + half, ends[1] - half};
}

void TwinConeValve::symbolBands(EntityOutput &out, int &counter, const Corners &k,
                                const AcGePoint3d &apex, double width) {
  triangleBands(out, counter, k.plus0, k.minus0, apex, width);
  if (!out.done())
    triangleBands(out, counter, k.plus1, k.minus1, apex, width);
}

void TwinConeValve::outlineTriangles(EntityOutput &out, const Corners &k,
                                     const AcGePoint3d &apex) {
  // Both halves are noted before either is drawn, so the second is noted even when the output is
  // done after the first.
  out.note(velmora::valve::kHalf0);
  out.note(velmora::valve::kHalf1);
  // Repeating the first corner closes the triangle.
  part(out, velmora::valve::kHalf0, {k.plus0, apex, k.minus0, k.plus0});
  if (!out.done())
    part(out, velmora::valve::kHalf1, {k.plus1, apex, k.minus1, k.plus1});
}
