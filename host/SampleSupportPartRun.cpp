// A pipe hung and held by supports of one part each, as the design
// application places them: clevis hangers of each profile on rods and a
// spring hanger, a beam clamp on the steel above, a shoe under the pipe, a
// pipe clamp, a U-bolt, a saddle, a split ring hanger, a strap and a swivel
// ring hanger; then the six restraint symbols and the marks of attachments
// along the same pipe.
#include "SampleSupportRecords.h"

#include <vector>

namespace velmora::host {
namespace {

// Beside the multi-port valve run, in its row.
constexpr double kX = 80.0, kY = -330.0;
constexpr double kPipeLength = 144.0;
constexpr int kRestraintGroup = 19;
constexpr int kRestraintCode = 150;
constexpr int kAttachmentGroup = 21;

const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kDown(0, 0, -1);
const AcGeVector3d kEast(1, 0, 0);

AcGePoint3d onPipe(double x, double z = 0.0) { return AcGePoint3d(kX + x, kY, z); }

// A part of the current kind in the frame the support hands it: normal
// east along the pipe, the side direction x normal.
struct PartAt {
  const wchar_t *tag;
  const wchar_t *name;
  int type;
  std::vector<double> values;
  AcGePoint3d origin;
  AcGeVector3d direction;
  // The second connection's height over the first, and its text; none
  // for a part of one connection.
  double height = -1.0;
  const wchar_t *heightText = L"";
  int firstAttach = kSampleAttachPipe;
  int secondAttach = kSampleAttachNone;
  bool horizontal = false;
};

SamplePart partOf(const PartAt &p) {
  const bool up = p.direction.z > 0.0;
  SamplePart part{p.type, kCurrentSupportVersion, p.values};
  part.connections.push_back(
      {0, p.origin, L"0", up ? kDown : kUp, up ? L"0,0,-1" : L"0,0,1", p.firstAttach});
  if (p.height >= 0.0)
    part.connections.push_back({1, p.origin + p.direction * p.height, p.heightText, p.direction,
                                L"0,0,1", p.secondAttach});
  part.origin = p.origin;
  part.x = kEast;
  part.y = p.direction.crossProduct(kEast);
  part.z = p.direction;
  part.horizontal = p.horizontal;
  part.tableName = L"HANGERS";
  return part;
}

Placed supportOf(const PartAt &p) {
  const SamplePart part = partOf(p);
  const wchar_t *name = p.name;
  Placed placed = placedAt(sampleSupport(p.tag, kCurrentSupportVersion,
                                         [part, name](MemoryFiler &f) {
                                           writeSupportHead(f, L"Hanger supports", name, 1);
                                           writePart(f, part);
                                           f.writeBool(false); // not an assembly point
                                         }),
                           p.origin, p.direction);
  placed.normal = kEast;
  return placed;
}

// Clevis hangers of a 4.5 pipe: plates 0.25 thick and 1.5 wide, a 0.5 bolt.
std::vector<PartAt> hangers() {
  return {
      {L"support part run: clevis hanger",
       L"Clevis C-1",
       kSampleClevisHanger,
       {4.5, 10.0, 0.25, 1.5, 0.25, 1.5, 2.0, 3.0, 0.5, 2.1},
       onPipe(6),
       kUp,
       10.0,
       L"LFC"},
      {L"support part run: clevis rod",
       L"Rod C-1",
       kSampleRod,
       {0.0, 0.75, 24.0, 3.0},
       onPipe(6, 10.0),
       kUp,
       24.0,
       L"LENGTH",
       kSampleAttachNone},
      // Jaws 1 apart round a flange 6 wide and 0.5 thick, 3 over the rod's
      // top, with two bolts.
      {L"support part run: beam clamp",
       L"Beam clamp B-1",
       kSampleBeamClamp,
       {0.0, 1.0, 3.0, 0.375, 2.0, 6.0, 0.5, 0.375, 2.0, 0.5, 0.0, 4.2},
       onPipe(6, 34.0),
       kUp,
       3.0,
       L"CLAMPDEPTH",
       kSampleAttachNone,
       kSampleAttachSteel},
      {L"support part run: flat top clevis",
       L"Clevis C-2",
       kSampleClevisHangerFlatTop,
       {4.5, 12.0, 0.25, 1.5, 0.25, 1.5, 3.0, 0.5, 1.9},
       onPipe(16),
       kUp,
       9.75,
       L"LFB-0.5*MAINSIZE"},
      {L"support part run: spring hanger",
       L"Spring S-1",
       kSampleSpringHanger,
       {0.0, 1.5, 18.0, 12.0},
       onPipe(16, 9.75),
       kUp,
       18.0,
       L"LENGTH",
       kSampleAttachNone},
      // Takes pipes up to 6.625.
      {L"support part run: V bottom clevis",
       L"Clevis C-3",
       kSampleClevisHangerVBottom,
       {4.5, 6.625, 12.0, 0.25, 1.5, 0.25, 1.5, 2.0, 3.0, 0.5, 2.4},
       onPipe(26),
       kUp,
       8.64783,
       L"LFC"},
      // A shoe 12 long under the pipe: a web 5 down to a flange 6 wide.
      {L"support part run: pipe shoe",
       L"Shoe P-1",
       kSamplePipeShoe,
       {4.5, 12.0, 5.0, 0.375, 0.5, 6.0, 0.0, 2.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 8.0},
       onPipe(36),
       kDown,
       -1.0,
       L"",
       kSampleAttachBase},
      // Two halves 0.5 apart, ears reaching 5 from the centre, two bolts in
      // each pair of ears.
      {L"support part run: pipe clamp",
       L"Clamp K-1",
       kSamplePipeClamp,
       {4.5, 5.0, 5.0, 0.5, 0.375, 2.0, 90.0, 2.0, 0.5, 0.0, 2.0, 0.5, 0.0, 1.0, 3.5},
       onPipe(46),
       kUp,
       2.625,
       L"0.5*MAINSIZE+THK"},
      // Over the pipe, its legs 6 down through a plate 1/2 thick under the
      // pipe, where its nuts hold it.
      {L"support part run: U-bolt",
       L"U-bolt U-1",
       kSampleUbolt,
       {4.5, 0.5, 6.0, 0.8, -2000.0, 0.5, -2000.0},
       onPipe(56),
       kDown,
       2.25,
       L"0.5*MAINSIZE"},
      // Under the pipe, wings 1.5 out at 1.5 below the axis, 3 wide.
      {L"support part run: saddle",
       L"Saddle D-1",
       kSampleSaddle,
       {4.5, 1.5, 1.5, 1.5, 0.25, 3.0, 1.2},
       onPipe(116),
       kDown,
       2.5,
       L"0.5*MAINSIZE+THK"},
      // Halves 0.5 apart, 1.5 wide, with 0.5 bolts through their wings.
      {L"support part run: split ring hanger",
       L"Split ring R-2",
       kSampleSplitRingHanger,
       {4.5, 0.5, 0.25, 1.5, 0.5, 1.0},
       onPipe(124),
       kUp,
       2.5,
       L"0.5*MAINSIZE+THK"},
      // Over the pipe, its flanges 1.5 out level with the pipe's bottom.
      {L"support part run: strap",
       L"Strap T-1",
       kSampleStrap,
       {4.5, 1.5, 1.5, 0.0, 0.125, 1.5, 0.0, 0.6},
       onPipe(132),
       kDown,
       2.25,
       L"0.5*MAINSIZE"},
      // Its top bar 2 long, 6 over the axis.
      {L"support part run: swivel ring hanger",
       L"Swivel ring W-1",
       kSampleSwivelRingHanger,
       {4.5, 6.0, 1.0, 0.25, 2.0, 0.9},
       onPipe(140),
       kUp,
       6.0,
       L"LFC"},
  };
}

// Arrow, triangle, spring, double arrow, box, two lines.
constexpr const wchar_t *kRestraintTags[] = {
    L"support part run: arrow restraint",  L"support part run: triangle restraint",
    L"support part run: spring restraint", L"support part run: double arrow restraint",
    L"support part run: box restraint",    L"support part run: two line restraint"};

Placed restraint(int symbol, double x) {
  // Main size, none reduced, length and cross size of the symbol, weight.
  SampleComponent r{kRestraintGroup,
                    0,
                    kRestraintCode,
                    kRestraintTags[symbol - 1],
                    {kRunDiameter, 0.0, 3.0, 1.5, 7.0}};
  r.subProgramCode = symbol;
  return placedAt(r, onPipe(x), kEast);
}

Placed attachment(const wchar_t *tag, int code, double x, std::vector<double> values,
                  int letter = 0) {
  SampleComponent a{kAttachmentGroup, 0, code, tag, values};
  a.subProgramCode = letter;
  return placedAt(a, onPipe(x), kEast);
}

SampleRun supportPartRun() {
  SampleRun run;
  const size_t pipe =
      run.add(placedAt(runPipe(L"support part run: pipe", 1, kPipeLength), onPipe(0), kEast));
  for (const PartAt &p : hangers()) {
    const size_t at = run.add(supportOf(p));
    // The parts that touch the pipe are its supports; the rods, spring and
    // clamp above hang from them.
    if (p.origin.z == 0.0)
      run.attachments.push_back(
          {pipe, kSupportAttachment, (p.origin.x - kX) / kPipeLength, p.direction, at});
  }
  for (int symbol = 1; symbol <= 6; ++symbol)
    run.add(restraint(symbol, 60.0 + 4.0 * symbol));
  // A saddle marked S 3 across and 2 along; a bar and a line 3 long; the
  // octagon, tap connection (a 2.375 branch) and ring marks.
  run.add(attachment(L"support part run: saddle mark", 204, 88.0,
                     {kRunDiameter, kRunDiameter, 0.25, 3.0, 2.0, 3.0, 0.0}, 2));
  run.add(attachment(L"support part run: bar", 205, 92.0, {kRunDiameter, kRunDiameter, 3.0, 1.0}));
  run.add(attachment(L"support part run: octagon mark", 209, 96.0,
                     {kRunDiameter, kRunDiameter, 3.0, 1.0}));
  run.add(attachment(L"support part run: tap connection", 210, 100.0,
                     {kRunDiameter, kReducedRunDiameter, 3.0, 1.0}));
  run.add(attachment(L"support part run: line mark", 211, 104.0,
                     {kRunDiameter, kRunDiameter, 3.0, 1.0}));
  run.add(attachment(L"support part run: ring mark", 212, 108.0,
                     {kRunDiameter, kRunDiameter, 3.0, 1.0}));
  return run;
}

const SampleRunRegistrar kRegistrar(120, &supportPartRun);

} // namespace
} // namespace velmora::host
