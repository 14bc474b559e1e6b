// Which tessellation tolerance a drawable asks the draw context for.
#pragma once

enum AcGiDeviationType {
  kAcGiMaxDevForCircle = 0,
  kAcGiMaxDevForCurve = 1,
  kAcGiMaxDevForBoundary = 2,
  kAcGiMaxDevForIsoline = 3,
  kAcGiMaxDevForFacet = 4,
};
