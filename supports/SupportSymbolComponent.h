// What the attachment and restraint marks share: a 2D symbol drawn on the
// pipe in every draw mode, laid out in the frame of the data's view mode,
// snapped to through its pieces, with a plain cylinder as its body.
#pragma once

#include "data/PipingCompBase_2I.h"

class SupportSymbolComponent : public PipingCompBase_2I {
public:
  // The stored code: a symbol derives none of its own.
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  // A cylinder of the main outside diameter from the start along the
  // direction, the main length long (0.05 when there is none).
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  // The length of that cylinder.
  double bodyLength() const;
  // The start point; unless the symbol snaps at its start only, the end
  // point and the snaps of the piece under the selection marker.
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                                   const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                                   AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                   const AcGeMatrix3d &insertionMat) override;

  // Carries the world origin and axes onto origin and the view mode's axes:
  // plan (direction, side, normal), horizontal (direction, normal, side),
  // vertical (side, normal, direction); any other view mode has no axes.
  AcGeMatrix3d getTransMatrix(int, const AcGePoint3d &origin) const;

  // The symbol: drawn, exploded or one piece picked.
  virtual void symbol(velmora::EntityOutput &out) = 0;
  FlatShowing showsFlat() const override { return FlatShowing::InEveryMode; }

protected:
  virtual bool snapsAtStartOnly() const { return false; }
  // At start, aimed at towards; points that coincide carry no direction
  // and the mark keeps the frame it had.
  void placeAlongXdataPoints(const AcGePoint3d &start, const AcGePoint3d &towards);

  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
};
