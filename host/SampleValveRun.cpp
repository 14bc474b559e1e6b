// A 4 inch line of one in-line valve of every kind, flanged but for the
// socket-welded needle and gage valves and the gate valve with its nipple
// at the end, each joined to the next; the gate valve carries its
// handwheel.
#include "SampleRun.h"

namespace velmora::host {
namespace {

constexpr int kValveGroup = 17;
constexpr int kFlanged = 2, kSocketWeld = 14, kSocketEngagement = 18;
constexpr double kBody = 6.0;

// A valve of the type with the body diameter and face-to-face length (the
// weight follows), flanged at both ends unless given.
SampleComponent runValve(const wchar_t *tag, int type, int code, std::vector<double> head,
                         int end0 = kFlanged, int end1 = kFlanged) {
  appendEnd(head, 0, end0, kRunDiameter);
  appendEnd(head, 1, end1, kRunDiameter);
  return {kValveGroup, type, code, tag, head};
}

SampleComponent inlineValve(const wchar_t *tag, int type, int code, double length,
                            int end0 = kFlanged, int end1 = kFlanged) {
  return runValve(tag, type, code, {kRunDiameter, kRunDiameter, kBody, length, 20.0}, end0, end1);
}

// A gate valve with a handwheel on its stem: a rim of 1/2 round a circle of
// radius 4, four spokes, its hub 14 over the valve's centre; the operator
// the valve's data describes, shown.
SampleComponent withHandwheel(SampleComponent valve) {
  for (double v : {-11000.0, 507.0, 0.0, 0.0, 4.0, 0.5, 14.0, 4.0, 8.0, -11000.0})
    valve.geoData.push_back(v);
  valve.topWorksShown = true;
  return valve;
}

// A forged gate valve with its nipple, 12 overall: a body 6 across, its
// two cones 3 1/2 from its threaded end to its centre less that end's
// depth, and the nipple of the pipe's size welded on at the other end.
SampleComponent nippleGate() {
  std::vector<double> head = {kRunDiameter, kRunDiameter, kBody, 12.0, 3.5, 45.0};
  appendEnd(head, 0, weldEnd());
  appendEnd(head, 1, forgedEnd(15));
  return {kValveGroup, 47, 143, L"valve run: gate with nipple", head};
}

SampleRun valveRun() {
  const AcGeVector3d east(1, 0, 0);
  struct Valve {
    SampleComponent component;
    double length;
  };
  const Valve valves[] = {
      {inlineValve(L"valve run: ball", 40, 63, 9.0), 9.0},
      {inlineValve(L"valve run: globe", 48, 73, 11.5), 11.5},
      {inlineValve(L"valve run: plug", 51, 76, 9.0), 9.0},
      {inlineValve(L"valve run: butterfly", 41, 66, 2.0), 2.0},
      {inlineValve(L"valve run: swing check", 42, 67, 11.5), 11.5},
      {inlineValve(L"valve run: lift check", 43, 140, 11.5), 11.5},
      {withHandwheel(inlineValve(L"valve run: gate", 46, 70, 9.0)), 9.0},
      {inlineValve(L"valve run: control", 44, 90, 13.0), 13.0},
      {inlineValve(L"valve run: diaphragm", 45, 134, 10.0), 10.0},
      {inlineValve(L"valve run: needle", 49, 82, 4.0, kSocketWeld, kSocketWeld), 4.0},
      // Neck 1.5 across, square body 3 across and 3 x 1 long, 8 overall.
      {runValve(L"valve run: gage", 50, 99, {kRunDiameter, kRunDiameter, 1.5, 3.0, 8.0, 1.0, 5.0},
                kSocketWeld, kSocketEngagement),
       8.0},
      // Len 8: a ball of radius 4.
      {runValve(L"valve run: rotary", 53, 137, {kRunDiameter, kRunDiameter, 0.0, 8.0, 20.0}), 8.0},
      {nippleGate(), 12.0},
  };
  SampleRun run;
  AcGePoint3d at(0, -240, 0);
  for (const Valve &valve : valves) {
    run.add(placedAt(valve.component, at, east));
    at += east * valve.length;
  }
  // Valve to valve: connection 1 of each meets connection 0 of the next.
  for (size_t i = 0; i + 1 < run.parts.size(); ++i)
    run.join(i, 1, i + 1, 0);
  return run;
}

// After the every-group row, before the header: the runs after the elbows
// keep their count.
const SampleRunRegistrar kRegistrar(12, &valveRun);

} // namespace
} // namespace velmora::host
