// Crosses and laterals file nothing beyond the common data record: written
// and read back they are the same fitting, and a cut-off record fails.
#include "CrossLateralSamples.h"

#include "platform/db/MemoryFiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using velmora::MemoryFiler;
using namespace velmora::test;

class CrossLateralRecord : public InlineComponentFixture {};

// Writes the fitting, reads it back into a fresh one of its class and
// compares what the drawings and bodies read.
template <class Fitting> void expectRoundTrip(Fitting &fitting) {
  fitting.setStartPointToDraw(AcGePoint3d(1, 2, 3));
  fitting.setTurnLeft(1);
  fitting.setViewSide(true);
  MemoryFiler filer;
  ASSERT_EQ(fitting.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  Fitting read;
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEnd()) << "nothing of its own after the record";
  EXPECT_EQ(valuesOf(read), valuesOf(fitting));
  EXPECT_EQ(read.getProgramCode(), fitting.getProgramCode());
  EXPECT_EQ(read.getTurnLeft(), 1);
  EXPECT_TRUE(read.getViewSide());
  EXPECT_DOUBLE_EQ(read.getMainLen(), fitting.getMainLen());
  EXPECT_DOUBLE_EQ(read.getLeftLen(), fitting.getLeftLen());
  EXPECT_TRUE(nearPoint(read.getConnectionPoint(2), fitting.getConnectionPoint(2)));

  // Cut off before its dimensions end: the stream fails.
  MemoryFiler shorter;
  fitting.dwgOutFields(&shorter);
  std::string bytes = shorter.takeBytes();
  bytes.resize(bytes.size() - 12);
  shorter.setBytes(bytes);
  Fitting truncated;
  const Acad::ErrorStatus status = truncated.dwgInFields(&shorter);
  EXPECT_TRUE(status != Acad::eOk || shorter.filerStatus() != Acad::eOk);
}

TEST_F(CrossLateralRecord, ACrossReadsBackAsItWasWritten) {
  CrosseComponent cross;
  setUpCross(cross, 14, {End{14, 1.0, 6.0}, End{1}, End{15, 1.0}, End{1}},
             {4.0, 2.0, {5, 6, 7, 8}});
  expectRoundTrip(cross);
}

TEST_F(CrossLateralRecord, ALateralReadsBackAsItWasWritten) {
  LateralsComponent lateral;
  setUpLateral(lateral, 62, sameEnds(3, End{14, 1.0, 6.0}), {4.0, 2.0, 6, 10, 10});
  expectRoundTrip(lateral);
}

} // namespace
