// Data of tees: the equal tee (component type 9) and the reducing tee
// (type 10, reduced at its branch). Connections 0 and 1 end the run, 2 the
// branch; run and branch meet at the turn point. The class is split over
// files by concern: TeesComponent.cpp (dimensions, codes, lengths, placement),
// Solid, CentreLine, SingleLine and DoubleLine (with one file per view,
// DoubleLinePlan, DoubleLineHorizontal and DoubleLineVertical).
#pragma once

#include "data/PipingCompBase_3T.h"

class TeesComponent : public PipingCompBase_3T {
public:
  // Its hidden outline from the side follows where its run points.
  bool picksHiddenViewByRun() const override { return true; }
  TeesComponent() = default;
  ~TeesComponent() override = default;

  // ---- dimensions of GeoData ---------------------------------------------
  // 0 run and 1 branch outside diameter; 2, 3 and 4 the turn point to the
  // ends of connections 0, 1 and 2; 5 the weight.
  static constexpr int kMainSizeODIndex = 0;
  static constexpr int kReduceSizeODIndex = 1;
  static constexpr int kCMAINIndex = 2;
  static constexpr int kCENDIndex = 3;
  static constexpr int kCBRHIndex = 4;
  static constexpr int kWeightIndex = 5;

  // The component types of the catalogue.
  static constexpr int kEqualTee = 9;
  static constexpr int kReducingTee = 10;

  double getMainSizeOD() const override { return getGeoDataValueAt(kMainSizeODIndex); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(kReduceSizeODIndex); }
  double getCMAIN() const { return getGeoDataValueAt(kCMAINIndex); }
  double getCEND() const { return getGeoDataValueAt(kCENDIndex); }
  double getCBRH() const { return getGeoDataValueAt(kCBRHIndex); }
  // The run's arms less half the branch's size, the branch less half the
  // run's.
  double getStraightLengthOfRunAt(int connection) const override;
  void setMainSizeOD(const double &value) { setGeoDataValueAt(kMainSizeODIndex, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(kReduceSizeODIndex, value); }
  void setCMAIN(const double &value) { setGeoDataValueAt(kCMAINIndex, value); }
  void setCEND(const double &value) { setGeoDataValueAt(kCENDIndex, value); }
  void setCBRH(const double &value) { setGeoDataValueAt(kCBRHIndex, value); }
  int getWeightIndex() const override { return kWeightIndex; }

  // ---- program code and lengths --------------------------------------------
  // The codes of the table: plain, socket-weld, threaded and other ends of
  // the equal and the reducing tee, and the all-flanged equal tee.
  static constexpr int kPlainEqualCode = 8;
  static constexpr int kPlainReducingCode = 9;
  static constexpr int kSocketEqualCode = 33;
  static constexpr int kSocketReducingCode = 34;
  static constexpr int kThreadedEqualCode = 47;
  static constexpr int kThreadedReducingCode = 48;
  static constexpr int kFlangedEqualCode = 128;
  static constexpr int kOtherEqualCode = 147;
  static constexpr int kOtherReducingCode = 148;

  int getProgramCodeByCompTypeAndEndType(bool &nonStandard) const override;
  // The codes whose run and branch are plain cylinders (all but 128).
  static bool isStraightCode(int code);
  // The codes whose catalogue lengths may leave the end types out.
  static bool isNonStandardCode(int code);

  // Arm lengths of connections 0 (turn), 1 (turn to end) and 2 (left).
  double getTurnLen() const override;
  double getTurnToEndLen() const;
  double getLeftLen() const override;
  // The run, connection 0 to connection 1.
  double getMainLen() const override;
  // The turn length, not the run.
  double getTotalLen() const override;

  // ---- placement -----------------------------------------------------------
  // p1 and p5 the turn point, p2, p3, p4 connection points 0, 2, 1, p6 the
  // origin.
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  // Direction from p2 to p4, normal square to the run and the branch p1-p3,
  // start point from p2; p5 and p6 are not read.
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  // ---- body ----------------------------------------------------------------
  // Run and branch cylinders between the end-type points, or for code 128 a
  // lofted core of equal arms carried on to them; bored when enhanced.
  // Nothing is built (false) for another code, a run or branch without a
  // size or a length, or a core that cannot be made.
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;

  // Sizes and arms a drawing can be made of: both diameters and the three
  // arm lengths finite and above zero, the placement finite. The 2D
  // drawings draw nothing for any other tee.
  bool hasDrawableShape() const;

  bool offersTeeSideGrip() const override { return true; }
  bool endsPipeWalkBefore(int neighbourPosition) const override { return neighbourPosition == 2; }
  bool seatsOletsOnBranch() const override { return true; }

protected:
  // ---- drawing ---------------------------------------------------------------
  // Run and branch bands with weld dots or end-type marks (plan), the branch
  // seen end-on (horizontal), the run seen end-on (vertical).
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  // The outline family of the view and code, the end types the view shows,
  // then the centre lines when they are turned on.
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  // The run (marker 20) and the branch from its end to the turn point (21).
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;
};
