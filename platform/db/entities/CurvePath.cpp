/*
 * Answers questions about a whole curve by handing them to its pieces. Parameter queries go
 * through locate, which turns a curve parameter into a piece and that piece's own parameter;
 * length queries walk the pieces in order and add up their lengths. Evaluation needs at least one
 * piece, while the start, end and length queries answer 0 for an empty path.
 */
#include "platform/db/entities/CurvePath.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {
constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
} // namespace

double CurvePath::startParam() const {
  return pieces.empty() ? 0.0 : pieces.front().entityParam(pieces.front().t0);
}

double CurvePath::endParam() const {
  return pieces.empty() ? 0.0 : pieces.back().entityParam(pieces.back().t1);
}

size_t CurvePath::locate(double param, double &ownParam) const {
  size_t index = 0;
  while (index + 1 < pieces.size() &&
         param > pieces[index].entityParam(pieces[index].t1))
    ++index;
  const CurveSpan &piece = pieces[index];
  ownParam = std::min(std::max(piece.ownParam(param), piece.t0), piece.t1);
  return index;
}

AcGePoint3d CurvePath::pointAtParam(double param) const {
  double t = 0.0;
  const size_t i = locate(param, t);
  return pieces[i].pointAt(t);
}

AcGeVector3d CurvePath::firstDerivAtParam(double param) const {
  double t = 0.0;
  const size_t i = locate(param, t);
  // Chain rule: with paramScale 2, a derivative of length 6 per own parameter is 3 per curve
  // parameter.
  return pieces[i].derivAt(t) / pieces[i].paramScale;
}

double CurvePath::length() const {
  double total = 0.0;
  for (const CurveSpan &piece : pieces)
    total += piece.lengthBetween(piece.t0, piece.t1);
  return total;
}

double CurvePath::distAtParam(double param) const {
  double t = 0.0;
  const size_t index = locate(param, t);
  double total = 0.0;
  for (size_t i = 0; i < index; ++i)
    total += pieces[i].lengthBetween(pieces[i].t0, pieces[i].t1);
  return total + pieces[index].lengthBetween(pieces[index].t0, t);
}

double CurvePath::paramAtDist(double dist) const {
  for (size_t i = 0; i < pieces.size(); ++i) {
    const CurveSpan &piece = pieces[i];
    const double len = piece.lengthBetween(piece.t0, piece.t1);
    // With lengths 3 and 4, dist 5 leaves 2 to measure along the second piece. The last piece
    // takes whatever remains, and paramAtLength clamps it.
    if (dist <= len || i + 1 == pieces.size())
      return piece.entityParam(piece.paramAtLength(dist));
    dist -= len;
  }
  return 0.0;
}

double CurvePath::closestParam(const AcGePoint3d &q, AcGePoint3d &nearest, bool extend) const {
  double bestDist = kInfinity, bestParam = startParam();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const CurveSpan &piece = pieces[i];
    double lo = piece.t0, hi = piece.t1;
    searchRange(i, extend, lo, hi);
    const double t = piece.closestParam(q, lo, hi);
    const AcGePoint3d p = piece.pointAt(t);
    const double d = p.distanceTo(q);
    // On a tie the earlier piece wins.
    if (d < bestDist) {
      bestDist = d;
      nearest = p;
      bestParam = piece.entityParam(t);
    }
  }
  return bestParam;
}

void CurvePath::searchRange(size_t index, bool extend, double &lo, double &hi) const {
  const CurveSpan &piece = pieces[index];
  lo = piece.t0;
  hi = piece.t1;
  if (!extend || closed)
    return;
  if (extension == Extension::kLine) {
    lo = -kInfinity;
    hi = kInfinity;
  } else if (extension == Extension::kConic) {
    hi = lo + kTwoPi;
  } else if (extension == Extension::kEndSegments && piece.kind == CurveSpan::Kind::kLine) {
    // A single segment is both first and last, so it opens at both ends.
    if (index == 0)
      lo = -kInfinity;
    if (index + 1 == pieces.size())
      hi = kInfinity;
  }
}

void CurvePath::addExtents(AcGePoint3d &minPt, AcGePoint3d &maxPt) const {
  for (const CurveSpan &piece : pieces)
    piece.addExtents(minPt, maxPt);
}

CurvePath CurvePath::projected(const AcGePoint3d &planePoint, const AcGeVector3d &unitDir) const {
  CurvePath out = *this;
  for (CurveSpan &piece : out.pieces)
    piece = piece.projected(planePoint, unitDir);
  return out;
}

} // namespace velmora
