// Data of wyes: the inlet (connection 0) on the direction, the outlets
// (1 on the side vector's side, 2 on the other) leaving the turn point at 45
// degrees to it, all three of the main outside diameter. The class is split
// over files by concern: YShapeComponent.cpp (dimensions, codes, lengths,
// placement), Solid (body and 3D centre lines), SingleLine and DoubleLine
// (with DoubleLineHorizontal and DoubleLineVertical for those views).
#pragma once

#include "data/PipingCompBase_3y.h"

class YShapeComponent : public PipingCompBase_3y {
public:
  YShapeComponent() = default;
  ~YShapeComponent() override = default;

  // ---- dimensions of GeoData ---------------------------------------------
  // 0 main and 1 reduced outside diameter; 2, 3 and 4 the turn point to the
  // ends of connections 0, 1 and 2; 5 the weight.
  static constexpr int kMainSizeODIndex = 0;
  static constexpr int kReduceSizeODIndex = 1;
  static constexpr int kCMainIndex = 2;
  static constexpr int kCEndIndex = 3;
  static constexpr int kCBrhIndex = 4;
  static constexpr int kWeightIndex = 5;

  double getMainSizeOD() const override { return getGeoDataValueAt(kMainSizeODIndex); }
  double getMainOd() const { return getGeoDataValueAt(kMainSizeODIndex); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(kReduceSizeODIndex); }
  double getCMain() const { return getGeoDataValueAt(kCMainIndex); }
  double getCEnd() const { return getGeoDataValueAt(kCEndIndex); }
  double getCBrh() const { return getGeoDataValueAt(kCBrhIndex); }
  int getWeightIndex() const override { return kWeightIndex; }

  // ---- program code and lengths --------------------------------------------
  // Plain ends, all flanged, anything else, whatever the type.
  static constexpr int kPlainCode = 110;
  static constexpr int kFlangedCode = 131;
  static constexpr int kOtherCode = 155;
  int getProgramCodeByCompTypeAndEndType(bool &nonStandard) const override;
  static bool isNonStandardCode(int code);

  // Arm lengths of connections 0 (turn), 1 (end) and 2 (left).
  double getTurnLen() const override;
  double getEndLen() const override;
  double getLeftLen() const override;
  // The inlet arm.
  double getTotalLen() const override;
  // A wye has no run.
  double getMainLen() const override { return 0.0; }

  // ---- placement -----------------------------------------------------------
  // p1 and p5 the turn point, p2, p3, p4 connection points 0, 2, 1, p6 the
  // origin.
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  // Reads p1, p2 and p4 only: direction p2 to p1, normal square to it and the
  // outlet of connection 1, start point from p2.
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  // ---- body ----------------------------------------------------------------
  // Three cylinders of the main diameter from the turn point to the end-type
  // points, bored when enhanced. False, with nothing built, when the inlet
  // arm cannot stand; an outlet that cannot is left out.
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;

  // The diameter and the three arm lengths finite and above zero, the
  // placement finite: the 2D drawings draw nothing for any other wye.
  bool hasDrawableShape() const;

protected:
  // ---- drawing ---------------------------------------------------------------
  // Arm bands with weld dots or end-type marks (plan), the outlets brought
  // onto the run with their end faces as ellipses (horizontal, vertical).
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  // The outline family of the view and code, the end types the view shows,
  // then the centre lines when they are turned on.
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  // The turn point to each connection, markers 20, 21, 22.
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;
};
