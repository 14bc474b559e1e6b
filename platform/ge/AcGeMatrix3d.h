#pragma once

#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

class AcGePlane;
class AcGeLine3d;

// A 4x4 affine transform acting on column vectors: p' = M p.
class AcGeMatrix3d {
public:
  // The identity; constant so that kIdentity is ready before any other
  // static initialiser runs.
  constexpr AcGeMatrix3d()
      : entry{{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}} {}

  static const AcGeMatrix3d kIdentity;

  AcGeMatrix3d &setToIdentity();
  AcGeMatrix3d operator*(const AcGeMatrix3d &m) const;
  AcGeMatrix3d &operator*=(const AcGeMatrix3d &m);
  AcGeMatrix3d &preMultBy(const AcGeMatrix3d &left);   // this = left * this
  AcGeMatrix3d &postMultBy(const AcGeMatrix3d &right); // this = this * right
  AcGeMatrix3d &setToProduct(const AcGeMatrix3d &m1, const AcGeMatrix3d &m2);

  // A singular matrix inverts to the identity (callers rely on getting a
  // usable transform back rather than NaNs).
  AcGeMatrix3d &invert();
  AcGeMatrix3d inverse() const;
  bool inverse(AcGeMatrix3d &result, double tol) const; // false when singular
  bool isSingular(const AcGeTol &tol = AcGeContext::gTol) const;
  AcGeMatrix3d &transposeIt();
  AcGeMatrix3d transpose() const;
  double det() const;

  bool isEqualTo(const AcGeMatrix3d &m, const AcGeTol &tol = AcGeContext::gTol) const;
  bool operator==(const AcGeMatrix3d &m) const;
  bool operator!=(const AcGeMatrix3d &m) const { return !(*this == m); }
  // Axes mutually perpendicular and of one length (mirrors included).
  bool isUniScaledOrtho(const AcGeTol &tol = AcGeContext::gTol) const;
  bool isScaledOrtho(const AcGeTol &tol = AcGeContext::gTol) const;
  // The largest length of the transformed unit axes.
  double scale() const;

  AcGeMatrix3d &setToTranslation(const AcGeVector3d &v);
  // Sets the translation column only.
  AcGeMatrix3d &setTranslation(const AcGeVector3d &v);
  AcGeVector3d translation() const;
  AcGeMatrix3d &setToRotation(double angle, const AcGeVector3d &axis,
                              const AcGePoint3d &center = AcGePoint3d::kOrigin);
  AcGeMatrix3d &setToScaling(double factor, const AcGePoint3d &center = AcGePoint3d::kOrigin);
  AcGeMatrix3d &setToMirroring(const AcGePlane &plane);
  AcGeMatrix3d &setToMirroring(const AcGePoint3d &point);
  AcGeMatrix3d &setToMirroring(const AcGeLine3d &line);
  AcGeMatrix3d &setToProjection(const AcGePlane &plane, const AcGeVector3d &dir);
  // Carries the from-frame onto the to-frame: To * From^-1, with the axes
  // as given (not orthonormalised). A singular from-frame gives the identity;
  // a to-frame with zero axes is honoured (everything lands on toOrigin).
  AcGeMatrix3d &setToAlignCoordSys(const AcGePoint3d &fromOrigin, const AcGeVector3d &fromXAxis,
                                   const AcGeVector3d &fromYAxis, const AcGeVector3d &fromZAxis,
                                   const AcGePoint3d &toOrigin, const AcGeVector3d &toXAxis,
                                   const AcGeVector3d &toYAxis, const AcGeVector3d &toZAxis);
  // Columns x, y, z and origin.
  AcGeMatrix3d &setCoordSystem(const AcGePoint3d &origin, const AcGeVector3d &xAxis,
                               const AcGeVector3d &yAxis, const AcGeVector3d &zAxis);
  void getCoordSystem(AcGePoint3d &origin, AcGeVector3d &xAxis, AcGeVector3d &yAxis,
                      AcGeVector3d &zAxis) const;
  AcGePoint3d getCoordSystemOrigin() const;
  // World to the frame of a plane (its origin and u, v, normal) and back;
  // the normal-only forms use the arbitrary-axis frame at the origin.
  AcGeMatrix3d &setToWorldToPlane(const AcGeVector3d &normal);
  AcGeMatrix3d &setToWorldToPlane(const AcGePlane &plane);
  AcGeMatrix3d &setToPlaneToWorld(const AcGeVector3d &normal);
  AcGeMatrix3d &setToPlaneToWorld(const AcGePlane &plane);

  static AcGeMatrix3d translation(const AcGeVector3d &v);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d &axis,
                               const AcGePoint3d &center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double factor, const AcGePoint3d &center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d mirroring(const AcGePlane &plane);
  static AcGeMatrix3d mirroring(const AcGePoint3d &point);
  static AcGeMatrix3d mirroring(const AcGeLine3d &line);
  static AcGeMatrix3d projection(const AcGePlane &plane, const AcGeVector3d &dir);
  static AcGeMatrix3d alignCoordSys(const AcGePoint3d &fromOrigin, const AcGeVector3d &fromXAxis,
                                    const AcGeVector3d &fromYAxis, const AcGeVector3d &fromZAxis,
                                    const AcGePoint3d &toOrigin, const AcGeVector3d &toXAxis,
                                    const AcGeVector3d &toYAxis, const AcGeVector3d &toZAxis);
  static AcGeMatrix3d worldToPlane(const AcGeVector3d &normal);
  static AcGeMatrix3d worldToPlane(const AcGePlane &plane);
  static AcGeMatrix3d planeToWorld(const AcGeVector3d &normal);
  static AcGeMatrix3d planeToWorld(const AcGePlane &plane);

  double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
  double &operator()(unsigned int row, unsigned int column) { return entry[row][column]; }

  double entry[4][4];
};
