/*
 * Turns a view mode, a direction, a side and a normal into the matrix that lays a support symbol
 * out at a given point.
 */
#include "supports/SymbolFrame.h"

#include "data/PipingCompData.h"
#include "toolkit/ViewFrame.h"

namespace velmora {

AcGeMatrix3d symbolFrameMatrix(const PipingCompData &data, const AcGePoint3d &origin) {
  const int view = data.getViewMode();
  AcGeVector3d x, y, z;
  // Any other mode skips ViewFrame::of and leaves x, y and z as default-constructed.
  if (view == kViewPlan || view == kViewHorizontal || view == kViewVertical) {
    const ViewFrame frame = ViewFrame::of(view, data.getDirection(), data.getVside(), data.getNormal());
    x = frame.along;
    y = frame.across;
    z = frame.normal;
  }
  AcGeMatrix3d matrix;
  matrix.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                            AcGeVector3d::kZAxis, origin, x, y, z);
  return matrix;
}

} // namespace velmora
