// velmora-host sample OUT: writes the bundled sample drawing, a small run of
// piping as the design application saves it: one component of every group,
// joined end to end, with an olet and a support attached to the pipe,
// extended data of the design application, and one component saved by a
// newer release that this module keeps as it is. The components are
// written in their filed form, so the command needs no module: whoever
// opens the drawing with the module reads them.
#include "HostCommand.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/resbuf.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::host {
namespace {

const ACHAR *const kComponentClass = L"Velmora_Plant_Component";
constexpr int kNewerVersion = 3004;

struct SampleComponent {
  int group;
  int type;
  int programCode;
  const wchar_t *tag;
  std::vector<double> geoData;
  int version = 3002;
  int subProgramCode = 0;
};

// Head dimensions (outer diameters, a length, a weight), then the
// end-type blocks of connections 0 and 1.
std::vector<double> dimensions(std::initializer_list<double> head, int startEnd, int endEnd) {
  std::vector<double> values(head);
  for (double v : {-3000.0, double(startEnd), 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -3000.0})
    values.push_back(v);
  for (double v : {-4000.0, double(endEnd), 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -4000.0})
    values.push_back(v);
  return values;
}

std::vector<SampleComponent> sampleComponents() {
  std::vector<SampleComponent> list = {
      {9, 3, 1, L"pipe",
       dimensions(
           {4.5, 4.5, 0.0, 0.0, 19.0, 0.0, 0.0, 0.0, -2000.0, 10.0, 0.0, 0.0, 0.0, 0.0, -2000.0}, 1,
           1)},
      {8, 0, 120, L"olet", dimensions({4.5, 2.375, 3.0, 1.2}, 1, 14)},
      {22, 0, 203, L"support", dimensions({4.5, 4.5, 6.0, 8.0}, 55, 55), 3003},
      {1, 1, 12, L"cap", dimensions({4.5, 4.5, 2.5, 4.5, 2.1}, 1, 55)},
      {2, 30, 39, L"coupling", dimensions({4.5, 4.5, 3.0, 5.0, 1.8}, 14, 14)},
      {3, 0, 40, L"cross", dimensions({4.5, 4.5, 4.0, 4.0, 9.5}, 1, 1)},
      {4, 4, 3, L"elbow", dimensions({4.5, 4.5, 6.0, 1.5707963267948966, 0.0, 0.0, 7.2}, 1, 1)},
      {5, 0, 16, L"flange", dimensions({4.5, 4.5, 3.0, 9.0, 13.0}, 2, 1)},
      {6, 54, 24, L"bolt set", dimensions({0.625, 0.0, 3.5, 0.0}, 55, 55)},
      {7, 0, 60, L"lateral", dimensions({4.5, 4.5, 5.0, 9.0, 12.0}, 1, 1)},
      {10, 16, 11, L"reducer", dimensions({4.5, 2.375, 4.0, 0.0, 0.5, 0.5, 2.5}, 1, 1)},
      {11, 0, 166, L"sanitary valve", dimensions({4.5, 4.5, 8.0, 20.0}, 1, 1)},
      {12, 0, 80, L"spectacle blind", dimensions({4.5, 4.5, 0.5, 9.0}, 2, 2)},
      {13, 0, 90, L"strainer", dimensions({4.5, 4.5, 8.0, 6.0, 25.0}, 2, 2)},
      {14, 0, 100, L"tee", dimensions({4.5, 4.5, 4.1, 4.1, 8.0}, 1, 1)},
      {15, 60, 55, L"union", dimensions({4.5, 4.5, 3.0, 6.0, 2.0}, 15, 15)},
      {16, 0, 0, L"user shape", {}},
      {17, 48, 130, L"globe valve", dimensions({4.5, 4.5, 11.5, 60.0}, 2, 2)},
      {18, 0, 140, L"wye", dimensions({4.5, 4.5, 5.0, 5.0, 10.0}, 1, 1)},
      {19, 0, 150, L"restraint", dimensions({4.5, 4.5, 1.0}, 55, 55)},
      {21, 0, 210, L"tap", dimensions({4.5, 1.0, 1.0}, 55, 15)},
  };
  // A valve saved by a newer release: the module keeps it untouched.
  list.push_back({17, 40, 131, L"ball valve, newer release",
                  dimensions({4.5, 4.5, 9.0, 40.0}, 2, 2), kNewerVersion});
  return list;
}

// Components of one connection or none take no neighbour at their end.
bool hasEnd(const SampleComponent &c) { return c.group != 1 && c.group != 16 && c.group != 22; }

struct Placed {
  SampleComponent component;
  AcDbObjectId id;
  AcGePoint3d start;
  AcGeVector3d direction{1, 0, 0};
  AcGeVector3d normal{0, 0, 1};
  int tubingType = 0;                    // pipes only
  std::vector<AcGePoint2d> centreLine{}; // pipes along a centre line only
};

void writeDataRecord(MemoryFiler &f, const Placed &p, AcDbObjectId layer) {
  const SampleComponent &c = p.component;
  f.writeDouble(2017.01);
  f.writeInt32(3);                       // drawMode
  f.writeInt32(0);                       // viewMode
  f.writeBool(false);                    // viewSide
  f.writeHardPointerId(layer);           // centerLayer
  f.writeInt32(1);                       // systemMeasure
  f.writeInt32(1);                       // geometryDataUnits
  f.writeBool(false);                    // turnCenterLine
  f.writeInt32(c.programCode);           // programCode
  f.writeInt32(c.subProgramCode);        // subProgramCode
  f.writePoint3d(p.start);               // StartPointToDraw
  f.writeVector3d(p.direction);          // direction
  f.writeVector3d(p.normal);             // normal
  f.writeInt32(-1);                      // turnLeft
  f.writeString(L"CS150");               // specification
  f.writeDouble(4.0);                    // mainSize
  f.writeDouble(c.group == 8 || c.group == 10 ? 2.0 : 4.0); // reduceSize
  f.writeDouble(0.0);                    // singleWidth
  f.writeDouble(0.0);                    // fittingWidth
  f.writeDouble(0.0);                    // weldSize
  f.writeBool(false);                    // enhancement
  f.writeInt32(0);                       // BHOFMode
  f.writeDouble(0.0);                    // BHOFAng
  f.writeInt32(0);                       // elbowPlantInDoubleMode
  f.writeVector3d(AcGeVector3d(0, 0, 1)); // topWorkDirection
  f.writeVector3d(AcGeVector3d(1, 0, 0)); // topWorkNormal
  f.writeVector3d(AcGeVector3d(0, 1, 0)); // topWorkSide
  f.writeString(c.group == 17 ? L"handwheel" : L"");
  f.writeBool(false);                    // removedXdata
  f.writeBool(c.group == 4);             // elbowCenterLine
  f.writeInt32(static_cast<Adesk::Int32>(c.geoData.size()));
  for (double v : c.geoData)
    f.writeDouble(v);
  f.writeHardPointerId(AcDbObjectId::kNull); // centerLineType
  f.writeInt32(1);                       // centerColor
  f.writeInt32(0);                       // routingInfor
  f.writeInt32(0);                       // bentAllowTrimmed
  f.writeInt32(0);                       // bentDataFromFile
  f.writeString(L"");                    // customTopWorksFileName
  f.writeInt32(0);                       // layerByLineNumberMode
}

// The record of the component's data class: the data record, inside the
// pipe's own framing for pipes.
void writeClassRecord(MemoryFiler &f, const Placed &p, AcDbObjectId layer) {
  const bool pipe = p.component.group == 9;
  if (pipe)
    f.writeDouble(0.0);
  writeDataRecord(f, p, layer);
  if (!pipe)
    return;
  f.writeInt32(p.tubingType);
  if (p.component.programCode != 201 && p.component.programCode != 202)
    return;
  // A light-weight polyline: its vertices, each with bulge and widths.
  f.writeInt32(1);
  f.writeInt32(static_cast<Adesk::Int32>(p.centreLine.size()));
  for (const AcGePoint2d &vertex : p.centreLine) {
    f.writePoint2d(vertex);
    f.writeDouble(0.0);
    f.writeDouble(0.0);
    f.writeDouble(0.0);
    f.writeInt32(0);
  }
}

// ---- the connected run of pipe ------------------------------------------------

// An end-type block of connection k with no length of its own, its faces
// as wide as the pipe.
void appendEnd(std::vector<double> &values, int connection, int code, double diameter) {
  const double marker = -3000.0 - 1000.0 * connection;
  for (double v :
       {marker, double(code), 0.0, 0.0, 0.0, diameter, diameter, 0.0, 0.0, 0.0, 0.0, 0.0, marker})
    values.push_back(v);
}

// Outer diameter of the run's pipe (4 inch).
constexpr double kRunDiameter = 4.5;

SampleComponent runPipe(const wchar_t *tag, int code, double length, double radius = 0.0,
                        double angle = 0.0) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, 0.0, 0.0, 10.8, 0.0, 0.0, 0.0};
  for (double v : {-2000.0, length, 0.0, 0.0, radius, angle, -2000.0})
    values.push_back(v);
  appendEnd(values, 0, 1, kRunDiameter);
  appendEnd(values, 1, 1, kRunDiameter);
  return {9, 3, code, tag, values};
}

SampleComponent runCap(const wchar_t *tag, double diameter = kRunDiameter) {
  std::vector<double> values = {diameter, diameter, 3.0, diameter, 4.2};
  appendEnd(values, 0, 1, diameter);
  return {1, 1, 12, tag, values};
}

SampleComponent runCoupling(const wchar_t *tag) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, 3.0, 5.5, 2.0};
  for (double v : {-2000.0, 0.0, 0.0, 0.0, -2000.0})
    values.push_back(v);
  appendEnd(values, 0, 14, kRunDiameter);
  appendEnd(values, 1, 14, kRunDiameter);
  return {2, 30, 39, tag, values};
}

Placed placedAt(SampleComponent component, AcGePoint3d start, AcGeVector3d direction) {
  Placed p{std::move(component), AcDbObjectId::kNull, start};
  p.direction = direction;
  return p;
}

// Outer diameter of the run past its reducer (2 inch).
constexpr double kReducedRunDiameter = 2.375;

// The run's far end from the point on: a socket-weld union, a concentric
// butt-weld reducer with short tangents down to 2 inch, and a cap of that
// size.
void appendReducingEnd(std::vector<Placed> &run, const AcGePoint3d &at, const AcGeVector3d &along) {
  std::vector<double> nut = {kRunDiameter, kRunDiameter, 3.0, 6.5, 2.4};
  appendEnd(nut, 0, 14, kRunDiameter);
  appendEnd(nut, 1, 14, kRunDiameter);
  run.push_back(placedAt({15, 60, 41, L"run: union", nut}, at, along));
  std::vector<double> taper = {kRunDiameter, kReducedRunDiameter, 4.0, 0.0, 0.5, 0.5, 3.1};
  for (double v : {-2000.0, 0.0, 0.0, -2000.0})
    taper.push_back(v);
  appendEnd(taper, 0, 1, kRunDiameter);
  appendEnd(taper, 1, 1, kReducedRunDiameter);
  run.push_back(placedAt({10, 15, 10, L"run: reducer", taper}, at + along * 3.0, along));
  run.push_back(placedAt(runCap(L"run: last cap", kReducedRunDiameter), at + along * 7.0, along));
}

// Below the parts of every group: a capped run of 4 inch pipe that a user
// recognises, each piece joined to the next: a straight pipe, a socket-weld
// coupling, a second straight, a bent tube turning a quarter, a straight up,
// a mitred pipe turning back along the run, a union and a reducer, and a cap
// at either end.
std::vector<Placed> pipeRun() {
  const double y = -40.0;
  const AcGeVector3d east(1, 0, 0);
  const AcGeVector3d north(0, 1, 0);
  std::vector<Placed> run;
  run.push_back(placedAt(runCap(L"run: first cap"), AcGePoint3d(0, y, 0), -east));
  run.push_back(placedAt(runPipe(L"run: first pipe", 1, 20.0), AcGePoint3d(0, y, 0), east));
  run.push_back(placedAt(runCoupling(L"run: coupling"), AcGePoint3d(20, y, 0), east));
  run.push_back(placedAt(runPipe(L"run: second pipe", 1, 12.0), AcGePoint3d(23, y, 0), east));
  Placed bend = placedAt(runPipe(L"run: bent tube", 208, 0.0, 9.0, 1.5707963267948966),
                         AcGePoint3d(35, y, 0), east);
  bend.tubingType = 1;
  run.push_back(bend);
  run.push_back(placedAt(runPipe(L"run: riser", 1, 15.0), AcGePoint3d(44, y + 9, 0), north));
  Placed mitred =
      placedAt(runPipe(L"run: mitred pipe", 201, 22.0), AcGePoint3d(44, y + 24, 0), north);
  mitred.centreLine = {AcGePoint2d(44, y + 24), AcGePoint2d(44, y + 34), AcGePoint2d(56, y + 34)};
  run.push_back(mitred);
  appendReducingEnd(run, AcGePoint3d(56, y + 34, 0), east);
  return run;
}

// ---- the run of elbows ---------------------------------------------------------

// An elbow of the run: its component type, program code (and sub code for
// a mitred elbow), bend radius and angle, and the end type of both ends;
// a reducing elbow ends in the smaller diameter.
SampleComponent runElbow(const wchar_t *tag, int type, int code, double radius, double angle,
                         int endType, double endDiameter = kRunDiameter, int subCode = 0,
                         double segments = 0.0) {
  std::vector<double> values = {kRunDiameter, endDiameter, radius, angle, 0.0,
                                0.0,          24.0,        0.0,    segments};
  appendEnd(values, 0, endType, kRunDiameter);
  appendEnd(values, 1, endType, endDiameter);
  SampleComponent elbow{4, type, code, tag, values};
  elbow.subProgramCode = subCode;
  return elbow;
}

// The same component in a smaller pipe size.
SampleComponent resized(SampleComponent component, double diameter) {
  for (double &v : component.geoData)
    if (v == kRunDiameter)
      v = diameter;
  return component;
}

// A second capped run that turns its corners with elbows: a long-radius
// and a short-radius quarter, a plain and a socket-weld 45, a mitred
// quarter and a reducing quarter into 3 inch pipe.
std::vector<Placed> elbowRun() {
  constexpr double kQuarter = 1.5707963267948966, kEighth = kQuarter / 2;
  constexpr double kReduced = 3.5;
  AcGePoint3d at(0, -80, 0);
  AcGeVector3d along(1, 0, 0);
  std::vector<Placed> run;
  run.push_back(placedAt(runCap(L"elbow run: first cap"), at, -along));
  auto straight = [&](SampleComponent pipe, double length) {
    run.push_back(placedAt(std::move(pipe), at, along));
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
    run.push_back(p);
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
  run.push_back(placedAt(resized(runCap(L"elbow run: last cap"), kReduced), at, along));
  return run;
}

struct Joint {
  int atConnection;
  AcDbObjectId neighbor;
  int neighborPosition;
};

// Each piece of the run from the first on to the next, up to last; the
// first cap meets the first pipe with its only connection.
void joinRun(const std::vector<Placed> &placed, size_t first,
             std::vector<std::vector<Joint>> &joints, size_t last = SIZE_MAX) {
  for (size_t i = first; i + 1 < placed.size() && i + 1 < last; ++i) {
    const int here = i == first ? 0 : 1;
    joints[i].push_back({here, placed[i + 1].id, 0});
    joints[i + 1].push_back({0, placed[i].id, here});
  }
}

struct Attachment {
  int type;
  double value;
  AcGeVector3d direction;
  AcDbObjectId id;
};

void writeComponentRecord(MemoryFiler &f, const Placed &p, AcDbObjectId layer,
                          const std::vector<Joint> &joints,
                          const std::vector<Attachment> &attachments, int index) {
  const SampleComponent &c = p.component;
  f.writeInt32(c.version);
  f.writeInt32(c.group);
  f.writeInt32(c.type);
  f.writeInt32(-1); // highlight colour
  writeClassRecord(f, p, layer);
  f.writeInt32(static_cast<Adesk::Int32>(joints.size()));
  for (const Joint &joint : joints) {
    f.writeInt32(joint.atConnection);
    f.writeInt32(joint.neighborPosition);
    f.writeInt32(0);
    f.writeSoftPointerId(joint.neighbor);
    f.writeSoftPointerId(AcDbObjectId::kNull);
  }
  f.writeInt32(static_cast<Adesk::Int32>(attachments.size()));
  for (const Attachment &a : attachments) {
    f.writeInt32(a.type);
    f.writeDouble(a.value);
    f.writeVector3d(a.direction);
    f.writeSoftPointerId(a.id);
  }
  bool insulated = c.group == 9;
  f.writeBool(insulated);     // has insulation
  f.writeBool(false);         // show (no solid is stored)
  f.writeBool(false);         // isolate
  f.writeDouble(insulated ? 1.5 : 0.0);
  f.writeBool(insulated);     // stored as data only
  if (insulated)
    f.writeBool(true);        // data only
  f.writeHardPointerId(AcDbObjectId::kNull); // topworks layer
  f.writeInt32(0);            // topworks off
  f.writeHardPointerId(AcDbObjectId::kNull); // persistent id
  f.writeInt32(0);            // status
  f.writeInt32(-1);           // position to nozzle
  f.writeInt32(1000 + index); // spec component id
  f.writeSoftPointerId(AcDbObjectId::kNull);
  f.writeInt32(0);
  f.writeSoftPointerId(AcDbObjectId::kNull);
  f.writeInt32(0);
  f.writeInt32(-1);           // topworks setting
  f.writeInt32(0);            // no user-shape solid
  if (c.group == 16) {
    // A user shape keeps its outline as 2D entities: one line.
    f.writeInt32(1);
    f.writeInt32(1);
    f.writeInt32(1);
    f.writePoint3d(p.start);
    f.writePoint3d(p.start + AcGeVector3d(5, 0, 0));
  } else {
    f.writeInt32(0);
  }
  for (int i = 0; i < 10; ++i)
    f.writeInt32(i == 0 ? 1 : 0);
  for (int i = 0; i < 10; ++i)
    f.writeDouble(0.0);
  const bool bools[10] = {true, false, true, false, true, true, false, false, false, false};
  for (bool b : bools)
    f.writeBool(b);
  for (int i = 0; i < 5; ++i)
    f.writeHardPointerId(AcDbObjectId::kNull);
  for (int i = 0; i < 5; ++i)
    f.writeSoftPointerId(AcDbObjectId::kNull);
  for (int i = 0; i < 10; ++i)
    f.writePoint3d(AcGePoint3d::kOrigin);
  // A pipe's centre line keeps its normal in vector spare 1.
  for (int i = 0; i < 10; ++i)
    f.writeVector3d(i == 0 && !p.centreLine.empty() ? AcGeVector3d(0, 0, 1)
                                                    : AcGeVector3d(1, 0, 0));
  std::wstring project = L"Sample plant[PRJ_GUI]{8C1D3F52-0001}";
  std::wstring endTypes = L"BW[EndTypeNames][-3000]:Weld end<-->[-4000]:Weld end";
  const std::wstring texts[10] = {L"", project, endTypes, L"", L"", L"", L"", L"", L"", L""};
  for (const std::wstring &text : texts)
    f.writeString(text);
}

// The design application's own data on the component.
void attachExtendedData(AcDbEntity &entity, const SampleComponent &c, int index) {
  resbuf *data = acutBuildList(1001, L"ZMB1", 1000, c.tag, 1071,
                               static_cast<Adesk::Int32>(1000 + index), 0);
  entity.setXData(data);
  acutRelRb(data);
}

int runSample(const std::vector<std::string> &args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "velmora-host sample: give the file to write\n");
    return 2;
  }
  AcDbDatabase db;
  AcDbObjectId layer = db.layerZero();
  std::vector<Placed> placed;
  double x = 0.0;
  for (const SampleComponent &c : sampleComponents()) {
    Placed p{c, AcDbObjectId::kNull, AcGePoint3d(x, 0, 0)};
    x += 12.0;
    if (velmora::appendToModelSpace(&db, new AcDbProxyEntity(), &p.id) != Acad::eOk) {
      std::fprintf(stderr, "velmora-host sample: cannot add to the drawing\n");
      return 1;
    }
    placed.push_back(p);
  }
  const size_t elbowRunStart = placed.size();
  for (Placed p : elbowRun()) {
    if (velmora::appendToModelSpace(&db, new AcDbProxyEntity(), &p.id) != Acad::eOk) {
      std::fprintf(stderr, "velmora-host sample: cannot add to the drawing\n");
      return 1;
    }
    placed.push_back(p);
  }
  const size_t runStart = placed.size();
  for (Placed p : pipeRun()) {
    if (velmora::appendToModelSpace(&db, new AcDbProxyEntity(), &p.id) != Acad::eOk) {
      std::fprintf(stderr, "velmora-host sample: cannot add to the drawing\n");
      return 1;
    }
    placed.push_back(p);
  }

  // Joined end to end in list order, skipping the items that sit on the
  // pipe (olet, support) and those without a second end.
  std::vector<std::vector<Joint>> joints(placed.size());
  int previous = -1;
  for (size_t i = 0; i < elbowRunStart; ++i) {
    const SampleComponent &c = placed[i].component;
    if (c.group == 8 || c.group == 22 || c.version != 3002)
      continue;
    if (previous >= 0) {
      joints[previous].push_back({1, placed[i].id, 0});
      joints[i].push_back({0, placed[previous].id, 1});
    }
    previous = hasEnd(c) ? static_cast<int>(i) : -1;
  }
  joinRun(placed, elbowRunStart, joints, runStart);
  joinRun(placed, runStart, joints);
  std::vector<std::vector<Attachment>> attachments(placed.size());
  attachments[0].push_back({1, 0.5, AcGeVector3d(0, 0, 1), placed[1].id});  // olet on the run
  attachments[0].push_back({12, 0.25, AcGeVector3d(0, 0, -1), placed[2].id}); // support under it

  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed &p = placed[i];
    MemoryFiler stream(AcDb::kFileFiler, &db, MemoryFiler::IdEncoding::Handle);
    AcDbProxyEntity properties;
    properties.setDatabaseDefaults(&db);
    properties.setColorIndex(static_cast<Adesk::UInt16>(1 + i % 7));
    attachExtendedData(properties, p.component, static_cast<int>(i));
    properties.AcDbEntity::dwgOutFields(&stream);
    writeComponentRecord(stream, p, layer, joints[i], attachments[i], static_cast<int>(i));
    AcDbProxyEntity *entry = nullptr;
    if (stream.filerStatus() != Acad::eOk ||
        acdbOpenObject(entry, p.id, AcDb::kForWrite) != Acad::eOk) {
      std::fprintf(stderr, "velmora-host sample: cannot write component %zu\n", i);
      return 1;
    }
    entry->setOriginal(kComponentClass, stream.bytes());
    entry->close();
  }

  std::string message;
  if (DrawingFile::save(&db, args[0], &message) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host sample: %s\n", message.c_str());
    return 1;
  }
  std::printf("Wrote %zu components to %s\n", placed.size(), args[0].c_str());
  return 0;
}

const HostCommandRegistrar kRegistrar({"sample", "OUT", "write the bundled sample drawing to OUT",
                                       &runSample, ModuleUse::kNone});

} // namespace
} // namespace velmora::host
