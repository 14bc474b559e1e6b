/*
 * Gathers the runs that register themselves during static initialisation, and builds the parts
 * they are made of. The builders fill a flat list of doubles: head dimensions first, then blocks
 * that open and close with the same negative marker, so the order of the values carries their
 * meaning. placedAt gives such a component its position, add turns it into an index, and join and
 * chain record joints by those indices. sampleRuns hands out the registered makers in order; a
 * run's parts exist only once its maker is called.
 */
#include "SampleRun.h"

#include <algorithm>
#include <utility>

namespace velmora::host {
namespace {
// Function-local, so the list is built on first use: the registrars are globals in several source
// files, whose initialisation order the language leaves open.
std::vector<RegisteredSampleRun> &registry() {
  static std::vector<RegisteredSampleRun> runs;
  return runs;
}
} // namespace

// The index stays good as long as parts are only appended; inserting or removing one would shift
// the joints already recorded.
size_t SampleRun::add(Placed part) {
  parts.push_back(std::move(part));
  return parts.size() - 1;
}

void SampleRun::join(size_t part, int atConnection, size_t other, int otherConnection) {
  joints.push_back({part, atConnection, other, otherConnection});
}

void SampleRun::chain(size_t first, size_t last) {
  // With seven parts, chain(0, 7) joins 0 to 1 by their connections 0, then connection 1 of parts
  // 1 to 5 to connection 0 of the next. Parts added later are not joined, and fewer than two parts
  // give no joint.
  for (size_t i = first; i + 1 < parts.size() && i + 1 < last; ++i)
    join(i, i == first ? 0 : 1, i + 1, 0);
}

SampleRunRegistrar::SampleRunRegistrar(int order, SampleRun (*make)()) {
  registry().push_back({order, make});
}

std::vector<RegisteredSampleRun> sampleRuns() {
  // Sorts a copy, so the registry keeps its registration order. Runs of equal order stay in that
  // order, which across source files is not fixed, so orders should differ.
  std::vector<RegisteredSampleRun> runs = registry();
  std::stable_sort(runs.begin(), runs.end(),
                   [](const RegisteredSampleRun &a, const RegisteredSampleRun &b) {
                     return a.order < b.order;
                   });
  return runs;
}

double wallOf(double diameter) {
  // Exact comparison works because callers pass these same constants; a diameter that is slightly
  // off falls through to the 5 % estimate, as 6.0 does, giving 0.3.
  if (diameter == kRunDiameter)
    return kRunWall;
  if (diameter == kReducedRunDiameter)
    return kReducedRunWall;
  if (diameter == 3.5)
    return 0.216;
  return diameter * 0.05;
}

void appendWall(std::vector<double> &values, double mainWall, double reducedWall) {
  for (double v : {-1000.0, mainWall, reducedWall, -1000.0})
    values.push_back(v);
}

std::vector<double> dimensions(std::initializer_list<double> head, int startEnd, int endEnd) {
  std::vector<double> values(head);
  for (double v : {-3000.0, double(startEnd), 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -3000.0})
    values.push_back(v);
  for (double v : {-4000.0, double(endEnd), 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -4000.0})
    values.push_back(v);
  return values;
}

void appendEnd(std::vector<double> &values, int connection, int code, double diameter) {
  // Connection 0 gives -3000, 1 gives -4000, 2 gives -5000.
  const double marker = -3000.0 - 1000.0 * connection;
  for (double v :
       {marker, double(code), 0.0, 0.0, 0.0, diameter, diameter, 0.0, 0.0, 0.0, 0.0, 0.0, marker})
    values.push_back(v);
}

void appendEnd(std::vector<double> &values, int connection, const EndPrep &end) {
  const double marker = -3000.0 - 1000.0 * connection;
  for (double v : {marker, double(end.code), 0.0, end.length, end.faceLength, end.faceDiameter,
                   end.faceFaceDiameter, end.hubDiameter, end.faceHubDiameter, 0.0, 0.0, 0.0, 0.0,
                   marker})
    values.push_back(v);
}

EndPrep weldEnd(double diameter) { return {1, 0.0, 0.0, diameter, diameter}; }
// Pipes enter by the 0.625 depth: a 3.0 long coupling with two such ends puts the next pipe 3.0 -
// 1.25 = 1.75 past its start.
EndPrep forgedEnd(int code) { return {code, 0.625, 0.0, kRunDiameter, kRunDiameter, 5.5, 5.5}; }
EndPrep flangeEnd() { return {2, 0.94, 0.06, 9.0, 6.19, 5.31, kRunDiameter}; }

Placed placedAt(SampleComponent component, AcGePoint3d start, AcGeVector3d direction) {
  // The id stays null until the run is placed, and the normal keeps its default of +Z. The
  // direction is stored as given, not normalised.
  Placed p{std::move(component), AcDbObjectId::kNull, start};
  p.direction = direction;
  return p;
}

// A bend passes length 0 with a radius and an angle: radius 9 and a quarter turn, heading east
// from (35, y), ends at (44, y + 9). The tag is kept as a bare pointer, so it must outlive the
// component, as a literal does.
SampleComponent runPipe(const wchar_t *tag, int code, double length, double radius,
                        double angle) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, 0.0, 0.0, 10.8, 0.0, 0.0, 0.0};
  for (double v : {-2000.0, length, 0.0, 0.0, radius, angle, -2000.0})
    values.push_back(v);
  appendEnd(values, 0, 1, kRunDiameter);
  appendEnd(values, 1, 1, kRunDiameter);
  appendWall(values, kRunWall, kRunWall);
  return {9, 3, code, tag, values};
}

SampleComponent pipeSpool(const wchar_t *tag, int code, double length, const EndPrep &start,
                          const EndPrep &end, int ets) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, 0.0, 0.0, 10.8, double(ets), 0.0, 0.0};
  for (double v : {-2000.0, length, 0.0, 0.0, 0.0, 0.0, -2000.0})
    values.push_back(v);
  appendEnd(values, 0, start);
  appendEnd(values, 1, end);
  appendWall(values, kRunWall, kRunWall);
  return {9, 3, code, tag, values};
}

SampleComponent runCap(const wchar_t *tag, double diameter) {
  std::vector<double> values = {diameter, diameter, 3.0, diameter, 4.2};
  // A cap has connection 0 only, so joints must not name its connection 1.
  appendEnd(values, 0, 1, diameter);
  appendWall(values, wallOf(diameter), wallOf(diameter));
  return {1, 1, 12, tag, values};
}

SampleComponent runCoupling(const wchar_t *tag) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, 3.0, 5.5, 2.0};
  for (double v : {-2000.0, 0.0, 0.0, 0.0, -2000.0})
    values.push_back(v);
  appendEnd(values, 0, forgedEnd(14));
  appendEnd(values, 1, forgedEnd(14));
  appendWall(values, kRunWall, kRunWall);
  return {2, 30, 39, tag, values};
}

SampleComponent runTee(const wchar_t *tag, int type, int code, int endType, double branchDiameter,
                       double runArm, double branchArm) {
  std::vector<double> values = {kRunDiameter, branchDiameter, runArm, runArm, branchArm, 26.0};
  appendEnd(values, 0, endType, kRunDiameter);
  appendEnd(values, 1, endType, kRunDiameter);
  appendEnd(values, 2, endType, branchDiameter);
  // The branch's wall follows its own diameter, so an equal tee gets the same wall twice.
  appendWall(values, kRunWall, wallOf(branchDiameter));
  return {14, type, code, tag, values};
}

} // namespace velmora::host
