#pragma once

#include "platform/ge/AcGeArrays.h"

// The non-decreasing knot sequence of a spline. Knots closer than the
// tolerance count as one knot of higher multiplicity.
class AcGeKnotVector {
public:
  static const double globalKnotTolerance; // 1e-9

  explicit AcGeKnotVector(int arrSize = 0, int arrGrowBy = 8, double tol = globalKnotTolerance);
  AcGeKnotVector(int size, const double source[], double tol = globalKnotTolerance);
  AcGeKnotVector(const AcGeDoubleArray &source, double tol = globalKnotTolerance);

  double operator[](int i) const { return mKnots[i]; }
  double &operator[](int i) { return mKnots[i]; }
  int length() const { return mKnots.length(); }
  int logicalLength() const { return mKnots.logicalLength(); }
  bool isEmpty() const { return mKnots.isEmpty(); }
  AcGeKnotVector &setLogicalLength(int n);
  const double *getPtr() const { return mKnots.asArrayPtr(); }
  const double *asArrayPtr() const { return mKnots.asArrayPtr(); }
  double *asArrayPtr() { return mKnots.asArrayPtr(); }
  AcGeKnotVector &set(int size, const double source[], double tol = globalKnotTolerance);

  double tolerance() const { return mTolerance; }
  AcGeKnotVector &setTolerance(double tol);
  double startParam() const;
  double endParam() const;
  // How many knots equal the one at index i.
  int multiplicityAt(int i) const;
  int numIntervals() const;
  void getDistinctKnots(AcGeDoubleArray &knots, AcGeIntArray *multiplicity = nullptr) const;
  bool contains(double param) const;
  // Whether knot is one of the knots.
  bool isOn(double knot) const;
  bool isEqualTo(const AcGeKnotVector &other) const;

  AcGeKnotVector &reverse();
  AcGeKnotVector &removeAt(int i);
  AcGeKnotVector &removeSubVector(int startIndex, int endIndex);
  AcGeKnotVector &insertAt(int index, double u, int multiplicity = 1);
  // Inserts u where it keeps the sequence non-decreasing.
  AcGeKnotVector &insert(double u);
  int append(double u);
  // Maps the knots linearly onto [lower, upper].
  AcGeKnotVector &setRange(double lower, double upper);

private:
  AcGeDoubleArray mKnots;
  double mTolerance;
};
