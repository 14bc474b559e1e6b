// The selection markers of the valve drawings. Parts are numbered from 1 in
// each drawing (the class names its own); these are the numbers every
// valve shares.
#pragma once

namespace velmora::valve {

enum Marker : int {
  // Double line: the outline halves at connection 0 and connection 1.
  kHalf0 = 1,
  kHalf1 = 2,
  // The 3D centre line.
  kCentreLine3D = 20,
  // The connection line of the single line, the centre line of the double.
  kConnectionLine = 50,
  // The mitred bands of a symbol count on from here, clear of every part
  // marker, so that a listed part is the one a pick of its marker finds.
  kFirstBand = 60,
  // End-type marks and outlines of connections 0 and 1.
  kEndType0 = 100,
  kEndType1 = 200,
};

} // namespace velmora::valve
