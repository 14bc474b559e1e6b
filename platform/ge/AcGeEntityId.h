#pragma once

// Kinds of geometric entities, as answered by type() and asked by isKindOf().
namespace AcGe {
enum EntityId {
  kEntity2d,
  kEntity3d,
  kPointEnt2d,
  kPointEnt3d,
  kCurve2d,
  kCurve3d,
  kSurface,
  kPlanarEnt,
  kPlane,
  kLinearEnt2d,
  kLinearEnt3d,
  kLine2d,
  kLine3d,
  kLineSeg2d,
  kLineSeg3d,
  kCircArc2d,
  kCircArc3d,
  kEllipArc2d,
  kEllipArc3d,
  kSplineEnt3d,
  kNurbCurve3d,
};
} // namespace AcGe
