/*
 * Keeps a spline's knots in an array with a tolerance under which values count as the same knot.
 * contains, reverse and setRange take the first and last knots as the range, so they rely on
 * non-decreasing order; insert preserves that order, while set, append and insertAt leave it to
 * the caller.
 */
#include "platform/ge/AcGeKnotVector.h"

#include <cmath>

const double AcGeKnotVector::globalKnotTolerance = 1e-9;

AcGeKnotVector::AcGeKnotVector(int arrSize, int arrGrowBy, double tol)
    : mKnots(arrSize, arrGrowBy > 0 ? arrGrowBy : 8), mTolerance(std::fabs(tol)) {}

AcGeKnotVector::AcGeKnotVector(int size, const double source[], double tol)
    : mTolerance(std::fabs(tol)) {
  set(size, source, tol);
}

AcGeKnotVector::AcGeKnotVector(const AcGeDoubleArray &source, double tol)
    : mKnots(source), mTolerance(std::fabs(tol)) {}

AcGeKnotVector &AcGeKnotVector::setLogicalLength(int n) {
  mKnots.setLogicalLength(n);
  return *this;
}

AcGeKnotVector &AcGeKnotVector::set(int size, const double source[], double tol) {
  mKnots.removeAll();
  // A null source gives an empty vector whatever size says.
  for (int i = 0; source && i < size; ++i)
    mKnots.append(source[i]);
  mTolerance = std::fabs(tol);
  return *this;
}

AcGeKnotVector &AcGeKnotVector::setTolerance(double tol) {
  mTolerance = std::fabs(tol);
  return *this;
}

double AcGeKnotVector::startParam() const { return isEmpty() ? 0.0 : mKnots.first(); }

double AcGeKnotVector::endParam() const { return isEmpty() ? 0.0 : mKnots.last(); }

int AcGeKnotVector::multiplicityAt(int i) const {
  if (i < 0 || i >= length())
    return 0;
  int count = 0;
  // Scans all knots, the one at i included: in 0 0 0 1 2 2 2, index 0 gives 3.
  for (int k = 0; k < length(); ++k)
    if (std::fabs(mKnots[k] - mKnots[i]) <= mTolerance)
      ++count;
  return count;
}

int AcGeKnotVector::numIntervals() const {
  AcGeDoubleArray distinct;
  getDistinctKnots(distinct);
  return distinct.length() > 1 ? distinct.length() - 1 : 0;
}

void AcGeKnotVector::getDistinctKnots(AcGeDoubleArray &knots, AcGeIntArray *multiplicity) const {
  knots.removeAll();
  if (multiplicity)
    multiplicity->removeAll();
  for (int i = 0; i < length(); ++i) {
    // Compares with the first knot of the current group, not the previous knot, so a chain of tiny
    // steps cannot merge without limit. 0 0 0 1 2 2 2 gives 0 1 2 with multiplicities 3 1 3.
    if (!knots.isEmpty() && std::fabs(mKnots[i] - knots.last()) <= mTolerance) {
      if (multiplicity)
        ++multiplicity->last();
      continue;
    }
    knots.append(mKnots[i]);
    if (multiplicity)
      multiplicity->append(1);
  }
}

bool AcGeKnotVector::contains(double param) const {
  return !isEmpty() && param >= startParam() - mTolerance && param <= endParam() + mTolerance;
}

bool AcGeKnotVector::isOn(double knot) const {
  for (int i = 0; i < length(); ++i)
    if (std::fabs(mKnots[i] - knot) <= mTolerance)
      return true;
  return false;
}

bool AcGeKnotVector::isEqualTo(const AcGeKnotVector &other) const {
  if (length() != other.length())
    return false;
  // Only this vector's tolerance is used, not the other's.
  for (int i = 0; i < length(); ++i)
    if (std::fabs(mKnots[i] - other.mKnots[i]) > mTolerance)
      return false;
  return true;
}

AcGeKnotVector &AcGeKnotVector::reverse() {
  // Mirrored about the middle of the range so the sequence stays increasing.
  double sum = startParam() + endParam();
  // Reversing alone would give a falling sequence. With 0 0 1 3 the sum is 3, and the result is 0
  // 2 3 3.
  mKnots.reverse();
  for (double &k : mKnots)
    k = sum - k;
  return *this;
}

AcGeKnotVector &AcGeKnotVector::removeAt(int i) {
  if (i >= 0 && i < length())
    mKnots.removeAt(i);
  return *this;
}

AcGeKnotVector &AcGeKnotVector::removeSubVector(int startIndex, int endIndex) {
  // The span is trimmed to existing knots; if nothing remains, nothing is removed.
  if (startIndex < 0)
    startIndex = 0;
  if (endIndex >= length())
    endIndex = length() - 1;
  if (startIndex <= endIndex)
    mKnots.removeSubArray(startIndex, endIndex);
  return *this;
}

AcGeKnotVector &AcGeKnotVector::insertAt(int index, double u, int multiplicity) {
  if (index < 0 || index > length())
    return *this;
  for (int k = 0; k < multiplicity; ++k)
    mKnots.insertAt(index, u);
  return *this;
}

AcGeKnotVector &AcGeKnotVector::insert(double u) {
  int index = 0;
  // Stops after knots equal to u, so inserting 1 into 0 1 1 2 uses index 3.
  while (index < length() && mKnots[index] <= u)
    ++index;
  mKnots.insertAt(index, u);
  return *this;
}

int AcGeKnotVector::append(double u) { return mKnots.append(u); }

AcGeKnotVector &AcGeKnotVector::setRange(double lower, double upper) {
  double a = startParam(), b = endParam();
  // A range of zero width cannot be stretched and would divide by zero. Otherwise 0 1 4 mapped
  // onto 0 to 1 becomes 0 0.25 1.
  if (isEmpty() || b == a)
    return *this;
  for (double &k : mKnots)
    k = lower + (k - a) * (upper - lower) / (b - a);
  return *this;
}
