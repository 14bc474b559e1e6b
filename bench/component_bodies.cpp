// Opening a drawing of 10,000 components in the 3D solid mode (every body
// rebuilt from its data as the module reads it, and made as a B-rep),
// against building the same bodies one by one with the modelling kernel's
// own primitives, in place; and the two side by side in one run.
//
// The components are a plant's mix in sizes from 1/2" to 24", each of its
// own class: flanged and plain pipes of every length, weld-neck flanges,
// concentric reducers, long-radius elbows and flanged gate valves that
// carry a bonnet's data (a stem with a square block as their topworks, not
// shown: their body is the valve's own), in arbitrary placements. All are read back through the whole component
// record; the kernel builds each body from the points its data object
// gives, by the cheapest construction of its shape.
#include "SideBySide.h"

#include "data/PipingCompData.h"
#include "entity/ComponentBodyMemo.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/AcRx.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace {

constexpr double kPi = 3.14159265358979323846;

// VELMORA_BENCH_COMPONENTS and VELMORA_BENCH_ROUNDS give other counts for a
// quick run.
int fromEnvironment(const char *name, int fallback) {
  const char *given = std::getenv(name);
  const int count = given != nullptr ? std::atoi(given) : 0;
  return count > 0 ? count : fallback;
}
int componentCount() { return fromEnvironment("VELMORA_BENCH_COMPONENTS", 10000); }
int roundCount() { return fromEnvironment("VELMORA_BENCH_ROUNDS", 5); }

enum Kind { kFlangedPipe, kPlainPipe, kWeldNeckFlange, kReducer, kElbow, kGateValve, kKinds };
const char *const kKindNames[] = {"flanged_pipe", "plain_pipe", "weld_neck", "reducer",
                                  "elbow",        "gate_valve"};

// A gate valve's body across, and the bonnet its record carries: a stem up
// its normal from the middle of the body under a square block (topworks
// 505), all as parts of the pipe's outside diameter.
constexpr double kGateBody = 1.2;
constexpr double kStemRadius = 0.2, kStemLength = 1.5, kBlockHalf = 0.4, kBlockDepth = 0.3;
// A long-radius elbow's bend radius, by its outside diameter.
constexpr double kElbowRadius = 1.5;

std::vector<double> gateBonnet(double od) {
  return {-11000,           505,   0, 0, kStemRadius * od, 0, kStemLength * od, kBlockHalf * od,
          kBlockDepth * od, -11000};
}

// Nominal 1/2" to 24" pipe, outside diameters in millimetres.
const double kOutsideDiameters[] = {21.3,  26.7,  33.4,  48.3,  60.3,  88.9,  114.3,
                                    168.3, 219.1, 273.1, 323.9, 406.4, 508.0, 610.0};

// A flanged end of a pipe of that diameter: code 2, its length, face
// length, face diameters and hub diameters.
std::vector<double> flangeEnd(double od) {
  const double face = 2 * od + 60;
  const double faceLength = 14 + 0.06 * od;
  const double length = faceLength + 30 + 0.15 * od;
  return {2, 0, length, faceLength, face, face, 1.3 * od, 1.05 * od};
}

// A butt-weld end with no length of its own, its faces the pipe's size.
std::vector<double> weldEnd(double od) { return {1, 0, 0, 0, od, od, 0, 0}; }

// A weld-neck flange of a pipe of that diameter: its disc as wide and as
// thick as a flanged end's face, its hub from 1.3 times the pipe down to
// the pipe.
struct WeldNeck {
  double diameter, thickness, length, hubLarge;
};
WeldNeck weldNeckOf(double od) {
  const std::vector<double> end = flangeEnd(od);
  return {end[4], end[3], end[2], 1.3 * od};
}

struct Placed {
  Kind kind;
  double od;
  double reducedOd;
  double length;
  AcGePoint3d start;
  AcGeVector3d direction;
  AcGeVector3d normal;
};

// The plant: a fixed mix of kinds, sizes and lengths in random places.
std::vector<Placed> plant(int count) {
  std::mt19937 random(20170410);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> size(0, 13);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> centimetres(15, 600);
  std::vector<Placed> placed;
  for (int i = 0; i < count; ++i) {
    const int p = percent(random);
    Placed c;
    c.kind = p < 25   ? kFlangedPipe
             : p < 45 ? kPlainPipe
             : p < 65 ? kWeldNeckFlange
             : p < 75 ? kReducer
             : p < 85 ? kElbow
                      : kGateValve;
    // A reducer takes the next size down: none is smaller than the least.
    const int s = c.kind == kReducer ? std::max(size(random), 1) : size(random);
    c.od = kOutsideDiameters[s];
    c.reducedOd = kOutsideDiameters[s > 0 ? s - 1 : 0];
    switch (c.kind) {
    case kFlangedPipe:
    case kPlainPipe:
      c.length = 10.0 * centimetres(random); // cut to the centimetre
      break;
    case kWeldNeckFlange:
      c.length = weldNeckOf(c.od).length;
      break;
    case kReducer:
      c.length = 1.5 * c.od + 50;
      break;
    case kElbow:
      c.length = kElbowRadius * c.od;
      break;
    default:
      c.length = 2 * flangeEnd(c.od)[2] + 1.5 * c.od + 100;
      break;
    }
    c.start = AcGePoint3d(2.5e5 * unit(random), 2.5e5 * unit(random), 2.5e4 * unit(random));
    AcGeVector3d d(unit(random), unit(random), unit(random));
    if (d.length() < 0.1)
      d = AcGeVector3d::kXAxis;
    c.direction = d.normal();
    c.normal = c.direction.perpVector().normal();
    placed.push_back(c);
  }
  return placed;
}

// Group, component type and program code of each kind's own class.
struct ClassOf {
  int group, type, code;
};
ClassOf classOf(Kind kind) {
  switch (kind) {
  case kWeldNeckFlange:
    return {5, 23, 18};
  case kReducer:
    return {10, 15, 10};
  case kElbow:
    return {4, 4, 3};
  case kGateValve:
    return {17, 46, 0};
  default:
    return {9, 3, 1};
  }
}

Velmora_Plant_Component *componentOf(const Placed &c) {
  const ClassOf kind = classOf(c.kind);
  auto *component = new Velmora_Plant_Component(kind.group, CString(L"bench"));
  component->createNewGeoParam(kind.type, false);
  PipingCompData *data = component->getComDataForWrite();
  data->setSystemMeasure(2);
  data->setDrawMode(3);
  data->setStartPointToDraw(c.start);
  data->setDirection(c.direction);
  data->setNormal(c.normal);
  data->setTurnLeft(-1);
  data->setMainSize(c.od);
  data->setReduceSize(c.kind == kReducer ? c.reducedOd : c.od);
  // The operator stands on the valve's normal, as the design application
  // places it.
  data->setTopWorkDirection(c.normal);
  data->setTopWorkNormal(c.normal.crossProduct(c.direction));
  data->setTopWorkSide(c.direction);
  AcArray<double> values;
  const auto add = [&values](std::initializer_list<double> list) {
    for (double v : list)
      values.append(v);
  };
  const auto addEnd = [&values](int connection, const std::vector<double> &block) {
    const double marker = -3000.0 - 1000.0 * connection;
    values.append(marker);
    for (double v : block)
      values.append(v);
    values.append(marker);
  };
  switch (c.kind) {
  case kFlangedPipe:
  case kPlainPipe:
    add({c.od, c.od, 0, 0, 1, 0, 0, 0, -2000, c.length, 0, 0, 0, 0, -2000});
    addEnd(0, c.kind == kFlangedPipe ? flangeEnd(c.od) : weldEnd(c.od));
    addEnd(1, c.kind == kFlangedPipe ? flangeEnd(c.od) : weldEnd(c.od));
    break;
  case kWeldNeckFlange: {
    const WeldNeck f = weldNeckOf(c.od);
    add({c.od, c.od, f.length, f.thickness, f.diameter, f.hubLarge, c.od, 0, 0, 0, 1});
    // Its face is its own disc: the flanged end has no length of its own.
    addEnd(0, {2, 0, 0, 0, f.diameter, f.diameter, 0, 0});
    addEnd(1, weldEnd(c.od));
    break;
  }
  case kReducer:
    add({c.od, c.reducedOd, c.length, 0, 0, 0, 1, -2000, 0, 0, -2000});
    addEnd(0, weldEnd(c.od));
    addEnd(1, weldEnd(c.reducedOd));
    break;
  case kElbow:
    add({c.od, c.od, c.length, kPi / 2, 0, 0, 1, 0, 0});
    addEnd(0, weldEnd(c.od));
    addEnd(1, weldEnd(c.od));
    break;
  default:
    // Sizes, the body (1.2 x the pipe) and the face-to-face length.
    add({c.od, c.od, kGateBody * c.od, c.length, 0.0});
    addEnd(0, flangeEnd(c.od));
    addEnd(1, flangeEnd(c.od));
    for (double v : gateBonnet(c.od))
      values.append(v);
    break;
  }
  data->setGeoData(values, 2);
  data->set_component_type(kind.type);
  bool nonStandard = false;
  data->setProgramCode(kind.code != 0 ? kind.code
                                      : data->getProgramCodeByCompTypeAndEndType(nonStandard));
  return component;
}

// ---- the same bodies with the kernel alone -------------------------------

gp_Pnt pointOf(const AcGePoint3d &p) { return gp_Pnt(p.x, p.y, p.z); }
gp_Dir dirOf(const AcGeVector3d &v) { return gp_Dir(v.x, v.y, v.z); }

TopoDS_Shape cone(const AcGePoint3d &a, const AcGeVector3d &u, double da, double db,
                  double length) {
  const gp_Ax2 axis(pointOf(a), dirOf(u));
  if (da == db)
    return BRepPrimAPI_MakeCylinder(axis, da / 2, length).Shape();
  return BRepPrimAPI_MakeCone(axis, da / 2, db / 2, length).Shape();
}

TopoDS_Shape coneBetween(const AcGePoint3d &a, const AcGePoint3d &b, double da, double db) {
  return cone(a, (b - a).normal(), da, db, a.distanceTo(b));
}

// A closed section through the axis, turned once about it.
TopoDS_Shape turned(const std::vector<AcGePoint3d> &section, const AcGePoint3d &at,
                    const AcGeVector3d &axis) {
  BRepBuilderAPI_MakePolygon polygon;
  for (const AcGePoint3d &p : section)
    polygon.Add(pointOf(p));
  polygon.Close();
  const TopoDS_Face face = BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True);
  return BRepPrimAPI_MakeRevol(face, gp_Ax1(pointOf(at), dirOf(axis)), 2 * kPi).Shape();
}

// A pipe with a flanged end beyond each of its end-type points: the whole
// section (hub, face, pipe, face, hub) turned at once.
TopoDS_Shape kernelFlangedPipe(const AcGePoint3d &a, const AcGePoint3d &b, const Placed &c) {
  const std::vector<double> v = flangeEnd(c.od);
  const double length = v[2], face = v[4] / 2, faceLength = v[3];
  const double hubLarge = v[6] / 2, hubSmall = v[7] / 2, r = c.od / 2;
  const AcGeVector3d d = (b - a).normal(), n = d.perpVector().normal();
  const auto at = [&](const AcGePoint3d &from, double along, double radius) {
    return from + d * along + n * radius;
  };
  return turned({at(a, -length, 0), at(a, -length, hubSmall), at(a, -faceLength, hubLarge),
                 at(a, -faceLength, face), at(a, 0, face), at(a, 0, r), at(b, 0, r),
                 at(b, 0, face), at(b, faceLength, face), at(b, faceLength, hubLarge),
                 at(b, length, hubSmall), at(b, length, 0)},
                a, d);
}

// A weld-neck flange: its half section (disc, then hub tapering to the
// pipe) turned once about its axis.
TopoDS_Shape kernelWeldNeck(PipingCompData &data, const Placed &c) {
  const WeldNeck f = weldNeckOf(c.od);
  const AcGePoint3d s = data.getStartPointToDraw();
  const AcGeVector3d d = c.direction, v = data.getVside();
  const AcGePoint3d e = s + d * f.length;
  return turned({s, s + v * (f.diameter / 2), s + v * (f.diameter / 2) + d * f.thickness,
                 s + v * (f.hubLarge / 2) + d * f.thickness, e + v * (c.od / 2), e},
                s, d);
}

// An elbow: its end disc turned about the bend's axis, from where the data
// object puts its ends.
TopoDS_Shape kernelElbow(PipingCompData &data, const Placed &c) {
  const AcGePoint3d a = data.getEndTypeConnectionPoint(0);
  const AcGePoint3d b = data.getEndTypeConnectionPoint(1);
  const AcGeVector3d along = -data.getEndTypeConnectionVector(0).normal();
  AcGeVector3d inward = (b - a) - along * (b - a).dotProduct(along);
  inward.normalize();
  const AcGePoint3d centre = a + inward * c.length;
  const gp_Ax2 frame(pointOf(a), dirOf(along));
  const TopoDS_Wire rim = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, c.od / 2)));
  const TopoDS_Face disc = BRepBuilderAPI_MakeFace(gp_Pln(frame), rim);
  return BRepPrimAPI_MakeRevol(disc, gp_Ax1(pointOf(centre), dirOf(along.crossProduct(inward))),
                               kPi / 2)
      .Shape();
}

// A flanged gate valve: the whole section (hub, face, the two tapers of
// the body meeting at the turn point, face, hub) turned at once. Each taper
// runs from its end's rim to an apex 0.001 past the turn point, as the
// valve builds it, so that the two overlap in a neck rather than touch at a
// point. The bonnet's topworks are not shown in the plant: the drawing
// holds no solid of them.
TopoDS_Shape kernelGateValve(PipingCompData &data, const AcGePoint3d &a, const AcGePoint3d &b,
                             const Placed &c) {
  const std::vector<double> v = flangeEnd(c.od);
  const double length = v[2], face = v[4] / 2, faceLength = v[3];
  const double hubLarge = v[6] / 2, hubSmall = v[7] / 2, rim = kGateBody * c.od / 2;
  const AcGeVector3d d = (b - a).normal(), n = d.perpVector().normal();
  const double span = a.distanceTo(b), turn = (data.getTurnPoint() - a).dotProduct(d);
  // Where the taper from a's rim to its apex at turn + 0.001 crosses the
  // one from b's rim to its apex at turn - 0.001.
  const double h0 = turn + 0.001, h1 = span - turn + 0.001;
  const double s = h0 * span / (h0 + h1);
  const double neck = rim * (h0 - s) / h0;
  const auto at = [&](const AcGePoint3d &from, double along, double radius) {
    return from + d * along + n * radius;
  };
  return turned({at(a, -length, 0), at(a, -length, hubSmall), at(a, -faceLength, hubLarge),
                 at(a, -faceLength, face), at(a, 0, face), at(a, 0, rim), at(a, s, neck),
                 at(b, 0, rim), at(b, 0, face), at(b, faceLength, face), at(b, faceLength, hubLarge),
                 at(b, length, hubSmall), at(b, length, 0)},
                a, d);
}

// The body the component's data describes, placed where it stands.
TopoDS_Shape kernelBody(Velmora_Plant_Component &component, const Placed &c) {
  PipingCompData &data = *component.getComDataForWrite();
  const AcGePoint3d a = data.getEndTypeConnectionPoint(0);
  const AcGePoint3d b = data.getEndTypeConnectionPoint(1);
  switch (c.kind) {
  case kReducer:
    return coneBetween(a, b, c.od, c.reducedOd);
  case kElbow:
    return kernelElbow(data, c);
  case kWeldNeckFlange:
    return kernelWeldNeck(data, c);
  case kFlangedPipe:
    return kernelFlangedPipe(a, b, c);
  case kGateValve:
    return kernelGateValve(data, a, b, c);
  default:
    return coneBetween(a, b, c.od, c.od);
  }
}

double volumeOf(const TopoDS_Shape &shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

// ---- the fixture ------------------------------------------------------------

struct Plant {
  std::vector<Placed> placed;
  std::string drawing;
  int distinctBodies = 0;
};

const Plant &thePlant() {
  static Plant made = [] {
    Plant p;
    int app = 0;
    acrxEntryPoint(AcRx::kInitAppMsg, &app);
    p.placed = plant(componentCount());
    AcDbDatabase db;
    std::set<std::vector<double>> distinct;
    for (const Placed &c : p.placed) {
      velmora::appendToModelSpace(&db, componentOf(c));
      distinct.insert({double(c.kind), c.od, c.length});
    }
    p.distinctBodies = static_cast<int>(distinct.size());
    velmora::DrawingFile::write(&db, p.drawing);
    return p;
  }();
  return made;
}

// Opens the drawing; every body is rebuilt by reading and then made as a
// B-rep, as drawing it needs. Answers the bodies made.
int openOnce(const Plant &p, bool shareBodies) {
  velmora::ComponentBodyMemo &memo = velmora::ComponentBodyMemo::instance();
  memo.clear();
  memo.setEnabled(shareBodies);
  auto db = std::make_unique<AcDbDatabase>(false, true);
  velmora::DrawingFile::read(p.drawing, db.get());
  int solids = 0;
  for (AcDbObjectId id : velmora::modelSpaceEntityIds(db.get())) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    // The B-rep a drawing of the body needs.
    const AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
    if (solid != nullptr && !solid->body().shape().IsNull())
      ++solids;
    entity->close();
  }
  memo.clear();
  return solids;
}

// The components as placed, for the points the kernel builds from.
struct PlacedComponents {
  std::vector<std::unique_ptr<Velmora_Plant_Component>> components;
  explicit PlacedComponents(const Plant &p) {
    for (const Placed &c : p.placed)
      components.emplace_back(componentOf(c));
  }
  int buildAll(const Plant &p) const {
    int built = 0;
    for (size_t i = 0; i < p.placed.size(); ++i) {
      const TopoDS_Shape body = kernelBody(*components[i], p.placed[i]);
      built += body.IsNull() ? 0 : 1;
      benchmark::DoNotOptimize(body);
    }
    return built;
  }
};

void openDrawing(benchmark::State &state, bool shareBodies) {
  const Plant &p = thePlant();
  int solids = 0;
  for (auto _ : state)
    solids = openOnce(p, shareBodies);
  state.counters["components"] = static_cast<double>(p.placed.size());
  state.counters["bodies"] = solids;
  state.counters["distinct"] = p.distinctBodies;
}

void BM_OpenDrawingIn3D(benchmark::State &state) { openDrawing(state, true); }
void BM_OpenDrawingIn3DEachBodyBuilt(benchmark::State &state) { openDrawing(state, false); }

void BM_BuildEachBodyWithTheKernel(benchmark::State &state) {
  const Plant &p = thePlant();
  const PlacedComponents placed(p);
  int built = 0;
  for (auto _ : state)
    built = placed.buildAll(p);
  state.counters["components"] = static_cast<double>(p.placed.size());
  state.counters["bodies"] = built;
}

// The shared-body open against the kernel's build of every body, in turns
// within each round; and, for the first component of each kind, how far
// the module's body and the kernel's differ in volume (relative), so that
// both are seen to build the same shapes.
void BM_OpenSharedAgainstKernel(benchmark::State &state) {
  const Plant &p = thePlant();
  const PlacedComponents placed(p);
  // The module's bodies as the drawing opens with them, in the order placed.
  auto db = std::make_unique<AcDbDatabase>(false, true);
  velmora::DrawingFile::read(p.drawing, db.get());
  const std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(db.get());
  bool seen[kKinds] = {};
  for (size_t i = 0; i < p.placed.size() && i < ids.size(); ++i) {
    const Kind kind = p.placed[i].kind;
    if (seen[kind])
      continue;
    seen[kind] = true;
    double module = -1.0;
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForRead) == Acad::eOk) {
      const AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
      if (solid != nullptr && !solid->body().shape().IsNull())
        module = volumeOf(solid->body().shape());
      entity->close();
    }
    const double kernel = volumeOf(kernelBody(*placed.components[i], p.placed[i]));
    state.counters[std::string("volume_diff_") + kKindNames[kind]] =
        module >= 0.0 && kernel > 0.0 ? std::fabs(module - kernel) / kernel : -1;
  }
  db.reset();
  velmora::bench::Ratio r;
  for (auto _ : state)
    r = velmora::bench::sideBySide(
        roundCount(), [&] { benchmark::DoNotOptimize(openOnce(p, true)); },
        [&] { benchmark::DoNotOptimize(placed.buildAll(p)); });
  velmora::bench::report(state, r);
  state.counters["components"] = static_cast<double>(p.placed.size());
}

} // namespace

BENCHMARK(BM_OpenDrawingIn3D)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDrawingIn3DEachBodyBuilt)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildEachBodyWithTheKernel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSharedAgainstKernel)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
