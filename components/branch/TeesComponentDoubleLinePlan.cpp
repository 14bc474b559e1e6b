// The tee's plan view in double line: the run and branch walls meeting in
// sharp corners, or the all-flanged equal tee with rounded crotches.
#include "components/branch/TeesComponentDoubleLine.h"

#include <algorithm>

namespace velmora::tee {

namespace {

// One closed outline of nine points, from the start's branch-side wall round
// the branch and back along the far wall.
Outline sharpT(const DoubleLineData &t) {
  const AcGeVector3d X = t.frame.along, S = t.frame.across;
  const double R = t.D / 2, r = t.d / 2;
  const AcGePoint3d Q0 = t.e[0] + S * R;
  const AcGePoint3d Q1 = Q0 + X * (t.lT - r - t.l[0]);
  const AcGePoint3d Q2 = t.e[2] - X * r;
  const AcGePoint3d Q3 = t.e[2] + X * r;
  const AcGePoint3d Q4 = Q3 - S * (t.lL - R - t.l[2]);
  const AcGePoint3d Q5 = t.e[1] + S * R;
  const AcGePoint3d Q6 = t.e[1] - S * R;
  const AcGePoint3d Q7 = t.e[0] - S * R;
  return {{1}, {chain(1, {Q0, Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q0})}, {}};
}

// Each crotch an arc whose radius is what the shortest arm leaves beyond the
// run's radius; the run and the branch ends open for the flanges.
Outline flangedT(const DoubleLineData &t) {
  const AcGeVector3d X = t.frame.along, S = t.frame.across;
  const double R = t.D / 2, r = t.d / 2;
  const double a0 = t.CMAIN - t.l[0], a1 = t.CEND - t.l[1], a2 = t.CBRH - t.l[2];
  const double m = std::min({a0, a1, a2});
  if (!(m > R))
    return {};
  const double rc = m - R;
  const AcGePoint3d F0 = t.e[0] + X * (a0 - m);
  const AcGePoint3d F1 = t.e[1] - X * (a1 - m);
  const AcGePoint3d F2 = t.e[2] - S * (a2 - m);
  const AcGePoint3d A1 = F0 + S * R, E1 = F2 - X * r, B1 = F0 + S * m;
  const AcGePoint3d A2 = F1 + S * R, E2 = F2 + X * r, B2 = F1 + S * m;
  const AcGePoint3d M1 = B1 + (E1 - S * rc - B1).normalize() * rc;
  const AcGePoint3d M2 = B2 + (E2 - S * rc - B2).normalize() * rc;
  return {{1, 2, 3, 4},
          {arc(1, A1, M1, E1), arc(2, A2, M2, E2),
           chain(3, {A1, t.e[0] + S * R, t.e[0] - S * R, t.e[1] - S * R, t.e[1] + S * R, A2}),
           chain(4, {E2, t.e[2] + X * r, t.e[2] - X * r, E1})},
          {}};
}

} // namespace

Outline planOutline(const DoubleLineData &t) {
  if (t.code == TeesComponent::kFlangedEqualCode)
    return flangedT(t);
  if (TeesComponent::isStraightCode(t.code))
    return sharpT(t);
  return {};
}

} // namespace velmora::tee
