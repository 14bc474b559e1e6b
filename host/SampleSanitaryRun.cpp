// Sanitary fittings and a user shape: a two-body air-operated valve
// assembly, a U-bend with its branch in the plane of the bend and one with
// its branch tilted a quarter out of it, each piped at its start, and a
// revolved three-way user shape piped at every connection.
#include "SampleRun.h"

#include <cmath>

namespace velmora::host {
namespace {

constexpr double kQuarter = 1.5707963267948966;
constexpr double kHalf = 3.141592653589793;

// Two bodies: a cross body above a body with a side and an axial port,
// butt-weld ports.
SampleComponent valveAssembly() {
  std::vector<double> values = {kRunDiameter, 0.0, 6.0, 5.0, 4.0, 6.0, 4.0, 4.0,
                                3.0,          5.0, 0.0, 0.0, 0.0, 0.0, 12.0};
  appendEnd(values, 0, 1, kRunDiameter);
  return {11, 65, 166, L"sanitary: valve assembly", values};
}

// A half-turn U-bend of radius 6 with straights of 4, its branch of 2 inch
// reaching 8 from the bend; tilted by the angle when one is given. Its run's
// and branch's walls (of light-gauge tube) bore it when it is enhanced.
SampleComponent uBend(const wchar_t *tag, double tilt) {
  std::vector<double> values = {kRunDiameter, kReducedRunDiameter, 6.0, kHalf, 4.0, 4.0, 1.0, 8.0,
                                5.0};
  if (tilt != 0.0)
    for (double v : {-2000.0, tilt, -2000.0})
      values.push_back(v);
  for (double v : {-1000.0, 0.12, 0.109, -1000.0})
    values.push_back(v);
  appendEnd(values, 0, 1, kRunDiameter);
  appendEnd(values, 1, 1, kRunDiameter);
  appendEnd(values, 2, 1, kReducedRunDiameter);
  return {11, 78, 172, tag, values};
}

// A three-way ball from (x, y): the run along +X, 10 long, through a ball
// at its middle into which the branch enters 4 up from the run's axis,
// where the ball is as wide as the pipe; its body the profile turned about
// the run.
constexpr double kShapeBranch = 4.0;

SampleComponent userShape(double x, double y) {
  const AcGePoint3d a(x, y, 0), b(x + 10, y, 0), c(x + 5, y + kShapeBranch, 0);
  std::vector<double> values = {kRunDiameter, kRunDiameter, 0.0, 10.0,   -2000.0,
                                4.0,          4.0,          4.0, -2000.0};
  SampleComponent shape{16, 80, 103, L"sanitary: user shape", values};
  shape.classRecordTail = [a, b, c](MemoryFiler &f) {
    f.writeBool(false);
    f.writeString(L"three-way");
    for (int i = 0; i < 3; ++i)
      f.writeString(L"");
    f.writeInt32(3);
    for (const AcGePoint3d &p : {a, b, c})
      f.writePoint3d(p);
    f.writeInt32(3);
    for (const AcGeVector3d &v :
         {AcGeVector3d(-1, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)})
      f.writeVector3d(v);
    f.writeInt32(3);
    for (int i = 0; i < 3; ++i)
      f.writeInt32(0);
    f.writeInt32(3);
    for (int i = 0; i < 3; ++i)
      f.writeInt32(1);
    // The half section above the run, closed on the axis from its first to
    // its last point: the pipe's wall, then the ball over the middle, whose
    // radius reaches the branch's rim, then the wall again.
    const double r = kRunDiameter / 2;
    const double ball = std::sqrt(kShapeBranch * kShapeBranch + r * r);
    const AcGePoint3d centre = a + AcGeVector3d(5, 0, 0);
    const double from = std::atan2(r, -kShapeBranch), to = std::atan2(r, kShapeBranch);
    std::vector<AcGePoint3d> profile = {a, a + AcGeVector3d(0, r, 0)};
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
      const double angle = from + (to - from) * i / kSteps;
      profile.push_back(centre + AcGeVector3d(ball * std::cos(angle), ball * std::sin(angle), 0));
    }
    profile.push_back(b + AcGeVector3d(0, r, 0));
    profile.push_back(b);
    f.writeInt32(static_cast<Adesk::Int32>(profile.size()));
    for (const AcGePoint3d &p : profile)
      f.writePoint3d(p);
    f.writeInt32(0);
    f.writeInt32(0);
  };
  return shape;
}

SampleRun sanitaryRun() {
  // Beside the flanged run, in its row.
  const double y = -210.0, x0 = 70.0;
  const AcGeVector3d east(1, 0, 0), north(0, 1, 0);
  SampleRun run;
  run.add(placedAt(valveAssembly(), AcGePoint3d(x0, y, 0), east));
  const size_t firstFeed =
      run.add(placedAt(runPipe(L"sanitary: feed pipe", 1, 10.0), AcGePoint3d(x0 + 30, y, 0), east));
  const size_t inPlane =
      run.add(placedAt(uBend(L"sanitary: U-bend", 0.0), AcGePoint3d(x0 + 40, y, 0), east));
  run.join(firstFeed, 1, inPlane, 0);
  const size_t secondFeed = run.add(
      placedAt(runPipe(L"sanitary: second feed pipe", 1, 10.0), AcGePoint3d(x0 + 70, y, 0), east));
  const size_t tilted = run.add(
      placedAt(uBend(L"sanitary: U-bend, tilted branch", kQuarter), AcGePoint3d(x0 + 80, y, 0), east));
  run.join(secondFeed, 1, tilted, 0);
  const double x = x0 + 120.0;
  const size_t in = run.add(placedAt(runPipe(L"sanitary: pipe into the shape", 1, 10.0),
                                     AcGePoint3d(x - 10, y, 0), east));
  const size_t shape = run.add(placedAt(userShape(x, y), AcGePoint3d(x, y, 0), east));
  const size_t out = run.add(placedAt(runPipe(L"sanitary: pipe out of the shape", 1, 10.0),
                                      AcGePoint3d(x + 10, y, 0), east));
  const size_t up = run.add(placedAt(runPipe(L"sanitary: pipe off the shape", 1, 10.0),
                                     AcGePoint3d(x + 5, y + kShapeBranch, 0), north));
  run.join(in, 1, shape, 0);
  run.join(shape, 1, out, 0);
  run.join(shape, 2, up, 0);
  return run;
}

// Placed before the runs whose tests count their pieces from the drawing's end.
const SampleRunRegistrar kRegistrar(17, &sanitaryRun);

} // namespace
} // namespace velmora::host
