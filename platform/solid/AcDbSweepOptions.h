// Options of a sweep. By default the profile is swept from where it stands;
// alignment 1 (kAlignSweepEntityToPath) moves it to the path's start first.
#pragma once

#include "platform/ge/AcGePoint3d.h"

// Holds sweep settings as plain values that each setter stores as given, so checking and applying
// them is left to the code that reads the record.
class AcDbSweepOptions {
public:
  // The numbers are part of the interface, since setAlign(int) casts straight to them; renumbering
  // would change what integer callers select.
  enum AlignOption {
    kNoAlignment = 0,
    kAlignSweepEntityToPath = 1,
    kTranslateSweepEntityToPath = 2,
    kTranslatePathToSweepEntity = 3
  };

  AlignOption align() const { return mAlign; }
  void setAlign(AlignOption align) { mAlign = align; }
  // Expects 0 to 3; for example, 2 becomes kTranslateSweepEntityToPath.
  void setAlign(int align) { mAlign = static_cast<AlignOption>(align); }
  bool bank() const { return mBank; }
  void setBank(bool bank) { mBank = bank; }
  AcGePoint3d basePoint() const { return mBasePoint; }
  // Any point given here counts as set, even one equal to the default; no setter clears the flag
  // again.
  void setBasePoint(const AcGePoint3d &point) {
    mBasePoint = point;
    mHasBasePoint = true;
  }
  bool hasBasePoint() const { return mHasBasePoint; }
  double draftAngle() const { return mDraftAngle; }
  void setDraftAngle(double angle) { mDraftAngle = angle; }
  double twistAngle() const { return mTwistAngle; }
  void setTwistAngle(double angle) { mTwistAngle = angle; }
  double scaleFactor() const { return mScaleFactor; }
  void setScaleFactor(double factor) { mScaleFactor = factor; }

private:
  AlignOption mAlign = kNoAlignment;
  bool mBank = false;
  bool mHasBasePoint = false;
  AcGePoint3d mBasePoint;
  double mDraftAngle = 0.0;
  double mTwistAngle = 0.0;
  // Starts at 1.0, unlike the zero angles, because a factor's neutral value is one.
  double mScaleFactor = 1.0;
};
