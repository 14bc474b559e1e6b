// A capped run of 4 inch pipe that a user recognises, each piece joined to
// the next, its straight pipes insulated: a straight pipe, a socket-weld coupling, a second straight, a
// bent tube turning a quarter, a straight up, a mitred pipe turning back
// along the run, then a socket-weld union, a concentric butt-weld reducer
// with short tangents down to 2 inch and a cap of that size.
#include "SampleRun.h"

namespace velmora::host {
namespace {

void appendReducingEnd(SampleRun &run, const AcGePoint3d &at, const AcGeVector3d &along) {
  std::vector<double> nut = {kRunDiameter, kRunDiameter, 3.0, 6.5, 2.4};
  appendEnd(nut, 0, forgedEnd(14));
  appendEnd(nut, 1, forgedEnd(14));
  appendWall(nut, kRunWall, kRunWall);
  run.add(placedAt({15, 60, 41, L"run: union", nut}, at, along));
  // The pipe's end sits in the union's socket: the reducer meets it at the
  // bottom of the socket, 3 less the two sockets' depth from its start.
  const AcGePoint3d reducerAt = at + along * (3.0 - 2 * forgedEnd(14).length);
  std::vector<double> taper = {kRunDiameter, kReducedRunDiameter, 4.0, 0.0, 0.5, 0.5, 3.1};
  for (double v : {-2000.0, 0.0, 0.0, -2000.0})
    taper.push_back(v);
  appendEnd(taper, 0, 1, kRunDiameter);
  appendEnd(taper, 1, 1, kReducedRunDiameter);
  appendWall(taper, kRunWall, kReducedRunWall);
  run.add(placedAt({10, 15, 10, L"run: reducer", taper}, reducerAt, along));
  run.add(placedAt(runCap(L"run: last cap", kReducedRunDiameter), reducerAt + along * 4.0, along));
}

// A pipe of the run insulated 1 1/2 thick, its insulation shown.
SampleComponent insulated(SampleComponent pipe) {
  pipe.shownInsulation = 1.5;
  return pipe;
}

SampleRun pipeRun() {
  const double y = -50.0;
  const AcGeVector3d east(1, 0, 0);
  const AcGeVector3d north(0, 1, 0);
  SampleRun run;
  run.add(placedAt(runCap(L"run: first cap"), AcGePoint3d(0, y, 0), -east));
  run.add(placedAt(insulated(runPipe(L"run: first pipe", 1, 20.0)), AcGePoint3d(0, y, 0), east));
  run.add(placedAt(runCoupling(L"run: coupling"), AcGePoint3d(20, y, 0), east));
  // From the bottom of the coupling's second socket.
  const double couplingEnd = 20 + 3.0 - 2 * forgedEnd(14).length;
  run.add(placedAt(insulated(runPipe(L"run: second pipe", 1, 35 - couplingEnd)),
                   AcGePoint3d(couplingEnd, y, 0), east));
  Placed bend = placedAt(runPipe(L"run: bent tube", 208, 0.0, 9.0, 1.5707963267948966),
                         AcGePoint3d(35, y, 0), east);
  bend.tubingType = 1;
  run.add(bend);
  run.add(placedAt(insulated(runPipe(L"run: riser", 1, 15.0)), AcGePoint3d(44, y + 9, 0), north));
  Placed mitred =
      placedAt(runPipe(L"run: mitred pipe", 201, 22.0), AcGePoint3d(44, y + 24, 0), north);
  mitred.centreLine = {AcGePoint2d(44, y + 24), AcGePoint2d(44, y + 34), AcGePoint2d(56, y + 34)};
  run.add(mitred);
  appendReducingEnd(run, AcGePoint3d(56, y + 34, 0), east);
  run.chain();
  return run;
}

const SampleRunRegistrar kRegistrar(30, &pipeRun);

} // namespace
} // namespace velmora::host
