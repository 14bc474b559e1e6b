#pragma once

// Distances below which two points, or two vectors, count as equal.
class AcGeTol {
public:
  constexpr AcGeTol() = default;
  constexpr AcGeTol(double equalPoint, double equalVector)
      : mEqualPoint(equalPoint), mEqualVector(equalVector) {}

  double equalPoint() const { return mEqualPoint; }
  double equalVector() const { return mEqualVector; }
  void setEqualPoint(double value);
  void setEqualVector(double value);

private:
  double mEqualPoint = 1e-10;
  double mEqualVector = 1e-10;
};
