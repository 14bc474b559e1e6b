// A row of 4 inch pipe spools, one for each end preparation the drawings
// tell apart, each spool with that end at both of its ends: plain and
// engaged ends, a bevelled butt weld, flanges faced and wafer, the sanitary
// ferrules, cones and clamps, socket, threaded, square and bull ends. A
// spool flanged at one end with a plain end at the other carries the
// flange's outline and the wall over the plain end, open as a pipe's or
// closed as a flanged fitting's.
#include "SampleRun.h"

namespace velmora::host {
namespace {

// The sizes of a 4 inch end: the pipe, a bevel's root, a class 150 flange
// (outer and raised-face diameters, hub), a sanitary ferrule and a forged
// socket or threaded hub.
constexpr double kPipe = kRunDiameter;
constexpr double kBevelRoot = 4.25;
constexpr double kFlange = 9.0, kRaisedFace = 6.19, kFlangeHub = 5.31;
constexpr double kFerrule = 5.0;
constexpr double kHub = 5.75;

// A spool's program code as the design application files it: 1 for a pipe
// with plain or butt-weld ends, 125 for one with any other end (a flanged
// fitting's code, 126 to 131, for the last spool).
struct Spool {
  const wchar_t *tag;
  EndPrep end;
  int programCode = 125;
  int ets = 0;
};

SampleRun endTypeRun() {
  const Spool spools[] = {
      {L"end types: ENG", {0, 1.0, 0.0, kPipe, kPipe, kPipe, kPipe}},
      {L"end types: BW", {1, 0.25, 0.0, kPipe, kBevelRoot}, 1},
      {L"end types: FLG", {2, 1.25, 0.19, kFlange, kRaisedFace, kFlangeHub, kPipe}, 125, 100},
      {L"end types: FER", {3, 1.0, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: FER_HUD", {4, 1.0, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: SIM_ENG", {5, 1.0, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: SPEC_ENG", {6, 1.0, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: DC", {7, 1.0, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: C_GR", {8, 1.0, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: TR_C", {9, 0.75, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: I_CL_A", {10, 0.75, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: I_CL_B", {11, 0.75, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: Q_CL", {12, 0.75, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: H_CL", {13, 0.75, 0.0, kFerrule, kFerrule, kFerrule, kFerrule}},
      {L"end types: SW", {14, 1.0, 0.0, kHub, kHub, kHub, kHub}},
      {L"end types: THRD", {15, 1.0, 0.0, kHub, kHub, kHub, kHub}},
      {L"end types: SQUARE", {16, 1.0, 0.0, kHub, kHub, kHub, kHub}},
      // A bull end's dome over its whole length.
      {L"end types: BULL", {17, 1.0, 1.0, kPipe, kPipe, kPipe, kPipe}},
      {L"end types: SOC_ENG", {18, 1.0, 0.0, kPipe, kPipe, kPipe, kPipe}},
      {L"end types: THRD_ENG", {19, 1.0, 0.0, kPipe, kPipe, kPipe, kPipe}},
      {L"end types: WAFER", {56, 1.0, 0.0, kFlange, kRaisedFace, kFlangeHub, kPipe}},
  };
  SampleRun run;
  const double y = -370.0, length = 8.0, gap = 6.0;
  double x = 0.0;
  for (const Spool &spool : spools) {
    run.add(placedAt(pipeSpool(spool.tag, spool.programCode, length, spool.end, spool.end, spool.ets),
                     AcGePoint3d(x, y, 0), AcGeVector3d(1, 0, 0)));
    x += length + gap;
  }
  // Flanged at its start and plain at its end, with the flange's outline.
  const EndPrep flange{2, 1.25, 0.19, kFlange, kRaisedFace, kFlangeHub, kPipe};
  const EndPrep plain{55, 1.0};
  run.add(placedAt(pipeSpool(L"end types: FLG and NONE", 125, length, flange, plain),
                   AcGePoint3d(x, y, 0), AcGeVector3d(1, 0, 0)));
  x += length + gap;
  // The same spool filed under a flanged fitting's code: the wall over its
  // plain end is closed into a box.
  run.add(placedAt(pipeSpool(L"end types: FLG and NONE, fitting code", 126, length, flange, plain),
                   AcGePoint3d(x, y, 0), AcGeVector3d(1, 0, 0)));
  return run;
}

const SampleRunRegistrar kRegistrar(130, &endTypeRun);

} // namespace
} // namespace velmora::host
