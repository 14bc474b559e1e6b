// End-type blocks by their named values, for the tests of the branch
// fittings; with the in-line components' hand-over and drawing calls.
#pragma once

#include "components/inline/InlineSamples.h"
#include "support/PointChecks.h"

#include <vector>

namespace velmora::test {

// The end-type block of a connection by its named values.
struct EndBlock {
  int code = 1;
  double oal = 0.0;
  double faceFace = 0.0;
  double connectHub = 0.0;
  double engagement = 0.0;
  double faceLength = 0.0;
  double connectFace = 0.0;
};

inline void appendEndBlock(std::vector<double> &values, int connection, const EndBlock &block) {
  const double marker = -3000.0 - 1000.0 * connection;
  for (double v : {marker, double(block.code), 0.0, block.oal, block.faceLength,
                   block.connectFace, block.faceFace,
                   block.connectHub, 0.0, block.engagement, 0.0, 0.0, marker})
    values.push_back(v);
}

} // namespace velmora::test
