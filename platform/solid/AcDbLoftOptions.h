// Options of a loft: ruled (straight between neighbouring sections) or
// smooth.
#pragma once

class AcDbLoftOptions {
public:
  bool ruled() const { return mRuled; }
  void setRuled(bool ruled) { mRuled = ruled; }
  bool closed() const { return mClosed; }
  void setClosed(bool closed) { mClosed = closed; }
  bool simplify() const { return mSimplify; }
  void setSimplify(bool simplify) { mSimplify = simplify; }

private:
  bool mRuled = false;
  bool mClosed = false;
  bool mSimplify = true;
};
