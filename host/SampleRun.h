// The bundled sample drawing is made of runs, each in a file of its own that
// registers itself (as the commands do), so that a family adds its piping by
// adding one file. A run lists its components in their filed form, with
// start, direction and normal, the joints between them by their place in
// the run, and what sits on one of them (an olet, a support). The sample
// command places every run in the order of its number, gives each component
// its handle in that order, sets the neighbours both ways and writes the
// records.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/db/MemoryFiler.h"
#include "platform/ge/AcGePoint2d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

namespace velmora::host {

// Record version of the components the design application saves today, and
// of one saved by a newer release (kept by the module as it is).
constexpr int kSampleVersion = 3002;
constexpr int kNewerVersion = 3004;

// The drawing settings the design application files with every component:
// the factor a single-line symbol takes of its end's diameter across the
// line, and the diameter of a weld dot.
constexpr double kFittingWidth = 1.0;
constexpr double kWeldSize = 0.5;

struct SampleComponent {
  int group;
  int type;
  int programCode;
  const wchar_t *tag;
  std::vector<double> geoData;
  int version = kSampleVersion;
  int subProgramCode = 0;
  // What the data class files after the common data record (a flange's
  // lap joint, a support's parts), where it files more than that.
  std::function<void(MemoryFiler &)> classRecordTail{};
  // The thickness of insulation shown round the component (none when 0);
  // its body is made when the drawing is read.
  double shownInsulation = 0.0;
  // The operator its GeoData describes is shown; its body is made when the
  // drawing is read.
  bool topWorksShown = false;
};

struct Placed {
  SampleComponent component;
  AcDbObjectId id;
  AcGePoint3d start;
  AcGeVector3d direction{1, 0, 0};
  AcGeVector3d normal{0, 0, 1};
  int tubingType = 0;                    // pipes only
  std::vector<AcGePoint2d> centreLine{}; // pipes along a centre line only
};

// Connection `atConnection` of part `part` meets connection
// `otherConnection` of part `other`; the sample sets both sides.
struct RunJoint {
  size_t part;
  int atConnection;
  size_t other;
  int otherConnection;
};

// Part `attached` sits on part `on` (attachment type, position along it,
// direction), as the design application records an olet or a support.
struct RunAttachment {
  size_t on;
  int type;
  double value;
  AcGeVector3d direction;
  size_t attached;
};

// An entity of the module other than a component (the UCS entity, an
// equipment nozzle): its class name and its record after the host entity's
// own fields; a nozzle carries the equipment data that tells a component
// its neighbour is one.
struct SampleEntity {
  const wchar_t *className;
  const wchar_t *tag;
  std::function<void(MemoryFiler &)> record;
  bool equipmentNozzle = false;
};

// Connection `atConnection` of part `part` meets entity `entity` of the run
// (a nozzle).
struct RunEntityJoint {
  size_t part;
  int atConnection;
  size_t entity;
};

struct SampleRun {
  std::vector<Placed> parts;
  std::vector<RunJoint> joints;
  std::vector<RunAttachment> attachments;
  std::vector<SampleEntity> entities{};
  std::vector<RunEntityJoint> entityJoints{};
  // Run once every part of the run has its id (its handle), before any
  // record is written: a part's record tail may then name another part.
  std::vector<std::function<void(SampleRun &)>> whenPlaced{};

  // Appends a part and answers its place in the run.
  size_t add(Placed part);
  // Joins connection 1 of every part from `first` on to connection 0 of
  // the next, up to `last` (exclusive); the first part meets the second
  // with its connection 0 (a cap or a run's open end).
  void chain(size_t first = 0, size_t last = static_cast<size_t>(-1));
  void join(size_t part, int atConnection, size_t other, int otherConnection);
};

class SampleRunRegistrar {
public:
  // Runs are placed by increasing order; the order fixes the handles.
  SampleRunRegistrar(int order, SampleRun (*make)());
};

struct RegisteredSampleRun {
  int order;
  SampleRun (*make)();
};
// In their order.
std::vector<RegisteredSampleRun> sampleRuns();

// ---- shared makings of the runs ---------------------------------------------

// Outer diameter of the runs' pipe (4 inch), and past their reducer (2 inch).
constexpr double kRunDiameter = 4.5;
constexpr double kReducedRunDiameter = 2.375;
// Their walls (standard weight), which bore the bodies drawn enhanced.
constexpr double kRunWall = 0.237;
constexpr double kReducedRunWall = 0.154;
// The standard wall of a pipe of the outer diameter.
double wallOf(double diameter);
// The enhance data block: the wall at the main and at the reduced size.
void appendWall(std::vector<double> &values, double mainWall, double reducedWall);

// Head dimensions (outer diameters, a length, a weight), then the end-type
// blocks of connections 0 and 1.
std::vector<double> dimensions(std::initializer_list<double> head, int startEnd, int endEnd);
// An end-type block of connection k with no length of its own, its faces as
// wide as the pipe.
void appendEnd(std::vector<double> &values, int connection, int code, double diameter);

// An end preparation as its end-type block files it: the end type, its
// overall length and face length, and its diameters: the connect face (D4),
// the face-face (D5), the connect hub (D6) and the face hub (D7).
struct EndPrep {
  int code;
  double length = 0.0;
  double faceLength = 0.0;
  double faceDiameter = 0.0;
  double faceFaceDiameter = 0.0;
  double hubDiameter = 0.0;
  double faceHubDiameter = 0.0;
};
void appendEnd(std::vector<double> &values, int connection, const EndPrep &end);
// The ends of the runs' fittings: a square-cut weld end of the diameter, a
// class 3000 socket-weld (14) or threaded (15) end of a forged fitting 5/8
// deep in a hub 5 1/2 across, and a class 150 raised-face flange.
EndPrep weldEnd(double diameter = kRunDiameter);
EndPrep forgedEnd(int code);
EndPrep flangeEnd();
Placed placedAt(SampleComponent component, AcGePoint3d start, AcGeVector3d direction);

SampleComponent runPipe(const wchar_t *tag, int code, double length, double radius = 0.0,
                        double angle = 0.0);
// A straight pipe of the run's size with the given ends, its ETS value
// (below 100 a flanged end shows as its outline) in its head.
SampleComponent pipeSpool(const wchar_t *tag, int code, double length, const EndPrep &start,
                          const EndPrep &end, int ets = 0);
SampleComponent runCap(const wchar_t *tag, double diameter = kRunDiameter);
SampleComponent runCoupling(const wchar_t *tag);
// A tee of the catalogue type (9 equal, 10 reducing) with the same end type
// at its three connections: run to the turn point, turn point to the run's
// end and to the branch's end.
SampleComponent runTee(const wchar_t *tag, int type, int code, int endType, double branchDiameter,
                       double runArm, double branchArm);

} // namespace velmora::host
