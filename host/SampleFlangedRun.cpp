// A capped 4 inch run of flanged joints that a user recognises: a pipe
// welded to a weld-neck flange, a gasket and the bolts through the joint,
// the mating weld-neck flange welded to a second pipe, a stub end with its
// lap-joint flange over it, a gasketed spectacle blind (open) between the
// stub end and a third weld-neck flange, a pipe, and a last weld-neck
// flange closed by a gasket and a bolted blind flange. Every piece in the
// line is joined to the next; the bolt sets and the lap-joint flange sit on
// their joints without connections of their own, the lap-joint flange and
// its stub end naming each other.
#include "SampleRun.h"

namespace velmora::host {
namespace {

constexpr double kWall = 0.237;
constexpr double kFlangeLength = 3.0;
constexpr double kGasketThickness = 0.125;

// A weld-neck flange: a disc 9 across and 1 thick with a raised face of
// 6.19, eight bolt holes of 0.75 on the circle 7.5, a hub of 5.31 at the
// disc to the pipe's size, bored to 4.026.
SampleComponent runWeldNeck(const wchar_t *tag) {
  std::vector<double> v = {kRunDiameter, 4.0, kFlangeLength, 1.0, 9.0, 5.31, kRunDiameter,
                           0.0,          0.0, 0.0,           13.0};
  for (double x : {-1000.0, kWall, kWall, 6.19, 0.06, 0.75, 7.5, 8.0, 0.0, 0.0, 0.0, 4.026, 0.0,
                   -1000.0})
    v.push_back(x);
  appendEnd(v, 0, 2, kRunDiameter);
  appendEnd(v, 1, 1, kRunDiameter);
  return {5, 23, 18, tag, v};
}

SampleComponent runBlind(const wchar_t *tag) {
  std::vector<double> v = {kRunDiameter, kRunDiameter, 1.0, 1.0, 9.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                           15.0};
  for (double x : {-1000.0, kWall, kWall, 6.19, 0.06, 0.75, 7.5, 8.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                   -1000.0})
    v.push_back(x);
  appendEnd(v, 0, 2, kRunDiameter);
  appendEnd(v, 1, 55, kRunDiameter);
  return {5, 25, 20, tag, v};
}

// A stub end 4 long with a lap 6.19 across and 0.5 thick, bored through its
// wall, and the lap-joint flange that slides over it: a disc 9 across and
// 1 thick on a hub of 5.31, bored to 4.6 to clear the stub end, with eight
// bolt holes of 0.75 on the circle 7.5.
SampleComponent runStubEnd(const wchar_t *tag) {
  std::vector<double> v = {kRunDiameter, kRunDiameter, 4.0, 0.5,  6.19, kRunDiameter,
                           kRunDiameter, 0.0,          0.0, 0.0, 3.0};
  appendEnd(v, 0, 1, kRunDiameter);
  appendEnd(v, 1, 1, kRunDiameter);
  appendWall(v, kWall, kWall);
  return {5, 20, 16, tag, v};
}

SampleComponent runLapJoint(const wchar_t *tag) {
  std::vector<double> v = {kRunDiameter, 4.6, 1.0, 1.0, 9.0, 5.31, 5.0, 0.0, 0.0, 0.0, 12.0};
  for (double x : {-1000.0, kWall, kWall, 0.0, 0.0, 0.75, 7.5, 8.0, 0.0, 0.0, 0.0, 4.6, 0.0,
                   -1000.0})
    v.push_back(x);
  for (double x : {-2000.0, 0.5, -2000.0})
    v.push_back(x);
  appendEnd(v, 0, 2, kRunDiameter);
  appendEnd(v, 1, 14, kRunDiameter);
  return {5, 26, 21, tag, v};
}

SampleComponent runGasket(const wchar_t *tag) {
  std::vector<double> v = {kRunDiameter, kRunDiameter, 6.875, kGasketThickness, 0.0, 0.3, 4.5};
  for (double x : {-2000.0, 0.0, 0.0, 0.0, 0.0, 0.0, -2000.0})
    v.push_back(x);
  return {6, 55, 25, tag, v};
}

// Eight bolts of 5/8 inch, 4 long, on the flanges' bolt circle, through a
// flange 1 thick.
SampleComponent runBoltSet(const wchar_t *tag) {
  std::vector<double> v = {kRunDiameter, kRunDiameter, 8, 0.625, 4.0, 3.0, 1,
                           2,            0.625,        0.25, 0.0, 0.125, 2};
  for (double x : {-1000.0, 0.0, -1000.0, -2000.0, 7.5, 1.0, 0.3927, 2.125, 0.0, -2000.0})
    v.push_back(x);
  return {6, 54, 24, tag, v};
}

// A weld of no thickness of its own: its crown on the pipe.
SampleComponent runWeld(const wchar_t *tag) {
  std::vector<double> v = {kRunDiameter, kRunDiameter, 0.0, 0.0, 0.2, 0.0, 0.0};
  for (double x : {-1000.0, kWall, kWall, -1000.0, -2000.0, 0.0, 0.0, 0.0, 0.0, 0.0, -2000.0})
    v.push_back(x);
  return {6, 56, 173, tag, v};
}

// An open spectacle blind 1 thick, its discs 6.875 across and 9 apart.
SampleComponent runSpectacle(const wchar_t *tag) {
  std::vector<double> v = {kRunDiameter, kRunDiameter, 6.875, 1.0, 9.0, 25.0};
  for (double x : {-2000.0, 1.0, -2000.0})
    v.push_back(x);
  appendEnd(v, 0, 2, kRunDiameter);
  appendEnd(v, 1, 2, kRunDiameter);
  return {12, 58, 101, tag, v};
}

// A flange's own field after the data record: no paired lap joint.
void noLapJoint(MemoryFiler &f) { f.writeSoftPointerId(AcDbSoftPointerId()); }

// The field of one of a lap-joint pair: the other one.
std::function<void(MemoryFiler &)> pairedWith(AcDbObjectId other) {
  return [other](MemoryFiler &f) { f.writeSoftPointerId(AcDbSoftPointerId(other)); };
}

Placed flangeAt(SampleComponent component, AcGePoint3d start, AcGeVector3d direction) {
  component.classRecordTail = &noLapJoint;
  return placedAt(std::move(component), start, direction);
}

SampleRun flangedRun() {
  const double y = -210.0;
  const AcGeVector3d east(1, 0, 0);
  const auto at = [y](double x) { return AcGePoint3d(x, y, 0); };
  SampleRun run;
  const size_t cap = run.add(placedAt(runCap(L"flanged run: first cap"), at(0), -east));
  const size_t pipe1 = run.add(placedAt(runPipe(L"flanged run: first pipe", 1, 10.0), at(0), east));
  run.join(cap, 0, pipe1, 0);
  const size_t weld1 = run.add(placedAt(runWeld(L"flanged run: first weld"), at(10), east));
  run.join(pipe1, 1, weld1, 0);
  // The first joint: a weld-neck flange facing the next across a gasket.
  double x = 10 + kFlangeLength;
  const size_t flangeA =
      run.add(flangeAt(runWeldNeck(L"flanged run: first weld-neck flange"), at(x), -east));
  run.join(weld1, 1, flangeA, 1);
  const size_t gasketA = run.add(placedAt(runGasket(L"flanged run: first gasket"), at(x), east));
  run.join(flangeA, 0, gasketA, 0);
  run.add(placedAt(runBoltSet(L"flanged run: first bolt set"), at(x), east));
  x += kGasketThickness;
  const size_t flangeB =
      run.add(flangeAt(runWeldNeck(L"flanged run: second weld-neck flange"), at(x), east));
  run.join(gasketA, 1, flangeB, 0);
  x += kFlangeLength;
  const size_t weld2 = run.add(placedAt(runWeld(L"flanged run: second weld"), at(x), east));
  run.join(flangeB, 1, weld2, 0);
  const size_t pipe2 = run.add(placedAt(runPipe(L"flanged run: second pipe", 1, 10.0), at(x), east));
  run.join(weld2, 1, pipe2, 0);
  x += 10.0;
  // The lap-joint pair: the stub end welded on, the flange over its lap.
  const size_t stub = run.add(flangeAt(runStubEnd(L"flanged run: stub end"), at(x + 4.0), -east));
  run.join(pipe2, 1, stub, 1);
  x += 4.0;
  const size_t lap =
      run.add(flangeAt(runLapJoint(L"flanged run: lap-joint flange"), at(x - 0.5), -east));
  // Each of the pair names the other once both have their handles.
  run.whenPlaced.push_back([stub, lap](SampleRun &placed) {
    Placed &stubEnd = placed.parts[stub], &lapJoint = placed.parts[lap];
    stubEnd.component.classRecordTail = pairedWith(lapJoint.id);
    lapJoint.component.classRecordTail = pairedWith(stubEnd.id);
  });
  // The spectacle blind between two gaskets.
  const size_t gasketB = run.add(placedAt(runGasket(L"flanged run: second gasket"), at(x), east));
  run.join(stub, 0, gasketB, 0);
  x += kGasketThickness;
  const size_t blind8 = run.add(placedAt(runSpectacle(L"flanged run: spectacle blind"), at(x), east));
  run.join(gasketB, 1, blind8, 0);
  x += 1.0;
  const size_t gasketC = run.add(placedAt(runGasket(L"flanged run: third gasket"), at(x), east));
  run.join(blind8, 1, gasketC, 0);
  x += kGasketThickness;
  const size_t flangeC =
      run.add(flangeAt(runWeldNeck(L"flanged run: third weld-neck flange"), at(x), east));
  run.join(gasketC, 1, flangeC, 0);
  x += kFlangeLength;
  const size_t weld3 = run.add(placedAt(runWeld(L"flanged run: third weld"), at(x), east));
  run.join(flangeC, 1, weld3, 0);
  const size_t pipe3 = run.add(placedAt(runPipe(L"flanged run: third pipe", 1, 10.0), at(x), east));
  run.join(weld3, 1, pipe3, 0);
  x += 10.0;
  const size_t weld4 = run.add(placedAt(runWeld(L"flanged run: last weld"), at(x), east));
  run.join(pipe3, 1, weld4, 0);
  // Closed by a blind flange bolted to the last weld-neck flange.
  x += kFlangeLength;
  const size_t flangeD =
      run.add(flangeAt(runWeldNeck(L"flanged run: last weld-neck flange"), at(x), -east));
  run.join(weld4, 1, flangeD, 1);
  const size_t gasketD = run.add(placedAt(runGasket(L"flanged run: last gasket"), at(x), east));
  run.join(flangeD, 0, gasketD, 0);
  run.add(placedAt(runBoltSet(L"flanged run: last bolt set"), at(x), east));
  const size_t blind =
      run.add(flangeAt(runBlind(L"flanged run: blind flange"), at(x + kGasketThickness), east));
  run.join(gasketD, 1, blind, 0);
  return run;
}

// Before the elbows, whose pictures count the runs that follow them.
const SampleRunRegistrar kRegistrar(17, &flangedRun);

} // namespace
} // namespace velmora::host
