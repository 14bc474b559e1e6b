// A capped run that turns its corners with elbows: a long-radius and a
// short-radius quarter, a plain and a socket-weld 45, a mitred quarter and
// a reducing quarter into 3 inch pipe.
#include "SampleRun.h"

#include <cmath>

namespace velmora::host {
namespace {

// An elbow of the run: its component type, program code (and sub code for
// a mitred elbow), bend radius and angle, and the end type of both ends;
// a reducing elbow ends in the smaller diameter.
SampleComponent runElbow(const wchar_t *tag, int type, int code, double radius, double angle,
                         int endType, double endDiameter = kRunDiameter, int subCode = 0,
                         double segments = 0.0) {
  std::vector<double> values = {kRunDiameter, endDiameter, radius, angle, 0.0,
                                0.0,          24.0,        0.0,    segments};
  if (endType == 1) {
    appendEnd(values, 0, weldEnd(kRunDiameter));
    appendEnd(values, 1, weldEnd(endDiameter));
  } else {
    appendEnd(values, 0, forgedEnd(endType));
    appendEnd(values, 1, forgedEnd(endType));
  }
  appendWall(values, kRunWall, wallOf(endDiameter));
  SampleComponent elbow{4, type, code, tag, values};
  elbow.subProgramCode = subCode;
  return elbow;
}

// The same component in a smaller pipe size, with that size's wall.
SampleComponent resized(SampleComponent component, double diameter) {
  for (double &v : component.geoData)
    if (v == kRunDiameter)
      v = diameter;
    else if (v == kRunWall)
      v = wallOf(diameter);
  return component;
}

SampleRun elbowRun() {
  constexpr double kQuarter = 1.5707963267948966, kEighth = kQuarter / 2;
  constexpr double kReduced = 3.5;
  AcGePoint3d at(0, -100, 0);
  AcGeVector3d along(1, 0, 0);
  SampleRun run;
  run.add(placedAt(runCap(L"elbow run: first cap"), at, -along));
  auto straight = [&](SampleComponent pipe, double length) {
    run.add(placedAt(std::move(pipe), at, along));
    at += along * length;
  };
  // Turning left about +Z, right about -Z: the side is -(along x normal).
  auto corner = [&](SampleComponent elbow, bool left) {
    Placed p = placedAt(elbow, at, along);
    p.normal = AcGeVector3d(0, 0, left ? 1 : -1);
    const AcGeVector3d side = -along.crossProduct(p.normal);
    const double radius = elbow.geoData[2], angle = elbow.geoData[3];
    at += along * (radius * std::sin(angle)) + side * (radius * (1 - std::cos(angle)));
    along = along * std::cos(angle) + side * std::sin(angle);
    run.add(p);
  };
  straight(runPipe(L"elbow run: first pipe", 1, 12.0), 12.0);
  corner(runElbow(L"elbow run: long-radius quarter", 4, 3, 6.0, kQuarter, 1), true);
  straight(runPipe(L"elbow run: riser", 1, 10.0), 10.0);
  corner(runElbow(L"elbow run: short-radius quarter", 4, 3, 4.5, kQuarter, 1), false);
  straight(runPipe(L"elbow run: short pipe", 1, 8.0), 8.0);
  corner(runElbow(L"elbow run: 45", 4, 5, 6.0, kEighth, 1), true);
  straight(runPipe(L"elbow run: slanted pipe", 1, 6.0), 6.0);
  corner(runElbow(L"elbow run: socket-weld 45", 4, 32, 6.0, kEighth, 14), false);
  straight(runPipe(L"elbow run: third pipe", 1, 8.0), 8.0);
  corner(runElbow(L"elbow run: mitred quarter", 120, 200, 9.0, kQuarter, 1, kRunDiameter, 120, 3),
         false);
  straight(runPipe(L"elbow run: drop", 1, 8.0), 8.0);
  corner(runElbow(L"elbow run: reducing quarter", 7, 4, 6.0, kQuarter, 1, kReduced), true);
  straight(resized(runPipe(L"elbow run: 3 inch pipe", 1, 10.0), kReduced), 10.0);
  run.add(placedAt(resized(runCap(L"elbow run: last cap"), kReduced), at, along));
  run.chain();
  return run;
}

const SampleRunRegistrar kRegistrar(20, &elbowRun);

} // namespace
} // namespace velmora::host
