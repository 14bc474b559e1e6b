// Options of a revolution. Plain record; the revolution here always keeps
// the profile as it is, so the values are kept for callers only.
#pragma once

class AcDbRevolveOptions {
public:
  double draftAngle() const { return mDraftAngle; }
  void setDraftAngle(double angle) { mDraftAngle = angle; }
  double twistAngle() const { return mTwistAngle; }
  void setTwistAngle(double angle) { mTwistAngle = angle; }
  bool closeToAxis() const { return mCloseToAxis; }
  void setCloseToAxis(bool close) { mCloseToAxis = close; }

private:
  double mDraftAngle = 0.0;
  double mTwistAngle = 0.0;
  bool mCloseToAxis = false;
};
