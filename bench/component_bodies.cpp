// Opening a drawing of 10,000 components in the 3D solid mode (every body
// rebuilt from its data as the module reads it, and made as a B-rep),
// against building the same bodies one by one with the modelling kernel's
// own primitives and booleans, in place.
//
// The components are a plant's mix in sizes from 1/2" to 24": flanged and
// plain pipes of every length, weld-neck flanges, concentric reducers and
// flanged gate valves with their bonnets, in arbitrary placements. The gate
// valves are the gate valve class itself, their bonnet a stem with a square
// block as their topworks; the others' data classes are the benchmark's own
// (the component families' bodies are built the same way, from the
// toolkit's cylinders and frustums and the end types' solids). All are read
// back through the whole component record.
#include "data/PipingCompBase_2I.h"
#include "entity/ComponentBodyMemo.h"
#include "entity/ComponentDataMaker.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbExtents.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/AcRx.h"
#include "platform/solid/detail/BodyShape.h"
#include "toolkit/Create3DSolidFunction.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace {

// VELMORA_BENCH_COMPONENTS gives another count for a quick run.
int componentCount() {
  const char *given = std::getenv("VELMORA_BENCH_COMPONENTS");
  const int count = given != nullptr ? std::atoi(given) : 0;
  return count > 0 ? count : 10000;
}

enum Kind { kFlangedPipe, kPlainPipe, kWeldNeckFlange, kReducer, kGateValve };

// A gate valve's body across, and its bonnet: a stem up its normal from
// the middle of the body under a square block (topworks 505), all as
// parts of the pipe's outside diameter.
constexpr double kGateBody = 1.2;
constexpr double kStemRadius = 0.2, kStemLength = 1.5, kBlockHalf = 0.4, kBlockDepth = 0.3;

std::vector<double> gateBonnet(double od) {
  return {-11000,           505,   0, 0, kStemRadius * od, 0, kStemLength * od, kBlockHalf * od,
          kBlockDepth * od, -11000};
}

// Nominal 1/2" to 24" pipe, outside diameters in millimetres.
const double kOutsideDiameters[] = {21.3,  26.7,  33.4,  48.3,  60.3,  88.9,  114.3,
                                    168.3, 219.1, 273.1, 323.9, 406.4, 508.0, 610.0};

// A weld-neck flange end of a pipe of that diameter: code 2, its length,
// face length, face diameters and hub diameters.
std::vector<double> flangeEnd(double od) {
  const double face = 2 * od + 60;
  const double faceLength = 14 + 0.06 * od;
  const double length = faceLength + 30 + 0.15 * od;
  return {2, 0, length, faceLength, face, face, 1.3 * od, 1.05 * od};
}

// The bodies of pipes, flanges and reducers: a straight run between the
// end-type points (a cone for reducers); the end types come from the
// frame's end-type solids.
class BenchComponent : public PipingCompBase_2I {
public:
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override {
    usedDefault = false;
    return getProgramCode();
  }
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override {
    flag = true;
    const AcGePoint3d a = getEndTypeConnectionPoint(0);
    const AcGePoint3d b = getEndTypeConnectionPoint(1);
    const double od = getMainSize();
    switch (component_group) {
    case 10: {
      const AcGeVector3d rim = (b - a).perpVector().normal();
      return Create3DSolidFunction::createSymmetricFrustum4Point(
          solid, a, a + rim * (od / 2), b + rim * (getReduceSize() / 2), b);
    }
    default:
      return Create3DSolidFunction::createCylinder(solid, a, b, od);
    }
  }
  double getMainSizeOD() const override { return getMainSize(); }
  double getReduceSizeOD() const override { return getReduceSize(); }
  int getWeightIndex() const override { return -1; }
  double getMainLen() const override { return getGeoDataValueAt(0); }
};

// Valves are the group's own classes.
PipingCompData *makeBenchData(int group, int) {
  return group == 17 ? nullptr : new BenchComponent();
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
    c.kind = p < 30   ? kFlangedPipe
             : p < 50 ? kPlainPipe
             : p < 75 ? kWeldNeckFlange
             : p < 85 ? kReducer
                      : kGateValve;
    const int s = size(random);
    c.od = kOutsideDiameters[s];
    c.reducedOd = kOutsideDiameters[s > 0 ? s - 1 : 0];
    switch (c.kind) {
    case kFlangedPipe:
    case kPlainPipe:
      c.length = 10.0 * centimetres(random); // cut to the centimetre
      break;
    case kWeldNeckFlange:
      c.length = flangeEnd(c.od)[2] + 5;
      break;
    case kReducer:
      c.length = 1.5 * c.od + 50;
      break;
    case kGateValve:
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

int groupOf(Kind kind) {
  switch (kind) {
  case kWeldNeckFlange:
    return 5;
  case kReducer:
    return 10;
  case kGateValve:
    return 17;
  default:
    return 9;
  }
}

Velmora_Plant_Component *componentOf(const Placed &c) {
  auto *component = new Velmora_Plant_Component(groupOf(c.kind), CString(L"bench"));
  component->createNewGeoParam(c.kind == kGateValve ? 46 : 0, false);
  PipingCompData *data = component->getComDataForWrite();
  data->setSystemMeasure(2);
  data->setDrawMode(3);
  data->setProgramCode(1);
  data->setStartPointToDraw(c.start);
  data->setDirection(c.direction);
  data->setNormal(c.normal);
  data->setMainSize(c.od);
  data->setReduceSize(c.reducedOd);
  // The operator stands on the valve's normal, as the design application
  // places it.
  data->setTopWorkDirection(c.normal);
  data->setTopWorkNormal(c.normal.crossProduct(c.direction));
  data->setTopWorkSide(c.direction);
  AcArray<double> values;
  if (c.kind == kGateValve) {
    // Sizes, the body (1.2 x the pipe) and the face-to-face length.
    for (double v : {c.od, c.od, kGateBody * c.od, c.length, 0.0})
      values.append(v);
  } else {
    values.append(c.length);
  }
  auto addEnd = [&values, &c](int marker) {
    values.append(marker);
    for (double v : flangeEnd(c.od))
      values.append(v);
    values.append(marker);
  };
  if (c.kind == kFlangedPipe || c.kind == kGateValve)
    addEnd(-3000);
  if (c.kind == kFlangedPipe || c.kind == kGateValve || c.kind == kWeldNeckFlange)
    addEnd(-4000);
  if (c.kind == kGateValve) {
    for (double v : gateBonnet(c.od))
      values.append(v);
  }
  data->setGeoData(values, 2);
  if (c.kind == kGateValve) {
    bool nonStandard = false;
    data->setProgramCode(data->getProgramCodeByCompTypeAndEndType(nonStandard));
  }
  return component;
}

// ---- the same bodies with the kernel alone -------------------------------

TopoDS_Shape cone(const AcGePoint3d &a, const AcGeVector3d &u, double da, double db,
                  double length) {
  const gp_Ax2 axis(gp_Pnt(a.x, a.y, a.z), gp_Dir(u.x, u.y, u.z));
  if (da == db)
    return BRepPrimAPI_MakeCylinder(axis, da / 2, length).Shape();
  return BRepPrimAPI_MakeCone(axis, da / 2, db / 2, length).Shape();
}

TopoDS_Shape coneBetween(const AcGePoint3d &a, const AcGePoint3d &b, double da, double db) {
  return cone(a, (b - a).normal(), da, db, a.distanceTo(b));
}

// A flange end from P outward along u: its face, then its hub, united.
TopoDS_Shape kernelFlange(const AcGePoint3d &P, const AcGeVector3d &u, double od) {
  const std::vector<double> v = flangeEnd(od);
  const TopoDS_Shape face = cone(P, u, v[5], v[4], v[3]);
  const TopoDS_Shape hub = cone(P + u * v[3], u, v[6], v[7], v[2] - v[3]);
  return BRepAlgoAPI_Fuse(face, hub).Shape();
}

// The body the component's data describes, placed where it stands: the
// end-type points and vectors are the data object's own.
TopoDS_Shape kernelBody(Velmora_Plant_Component &component, const Placed &c) {
  PipingCompData *data = component.getComDataForWrite();
  const AcGePoint3d a = data->getEndTypeConnectionPoint(0);
  const AcGePoint3d b = data->getEndTypeConnectionPoint(1);
  TopoDS_Shape body;
  switch (c.kind) {
  case kReducer:
    return coneBetween(a, b, c.od, c.reducedOd);
  case kGateValve: {
    // Two cones from the ends' rims meeting in the middle, and the bonnet.
    const AcGePoint3d middle = a + (b - a) * 0.5;
    body = BRepAlgoAPI_Fuse(coneBetween(a, middle, kGateBody * c.od, 0.0),
                            coneBetween(b, middle, kGateBody * c.od, 0.0))
               .Shape();
    const AcGePoint3d top = middle + c.normal * (kStemLength * c.od);
    body = BRepAlgoAPI_Fuse(
               body, coneBetween(middle, top, 2 * kStemRadius * c.od, 2 * kStemRadius * c.od))
               .Shape();
    const AcGeVector3d across = c.normal.crossProduct(c.direction);
    const double half = kBlockHalf * c.od;
    const AcGePoint3d corner = top + across * half - c.normal * half;
    const gp_Ax2 frame(gp_Pnt(corner.x, corner.y, corner.z),
                       gp_Dir(c.direction.x, c.direction.y, c.direction.z),
                       gp_Dir(c.normal.x, c.normal.y, c.normal.z));
    body = BRepAlgoAPI_Fuse(
               body, BRepPrimAPI_MakeBox(frame, 2 * half, 2 * half, kBlockDepth * c.od).Shape())
               .Shape();
    break;
  }
  default:
    body = coneBetween(a, b, c.od, c.od);
    break;
  }
  if (c.kind == kFlangedPipe || c.kind == kGateValve)
    body =
        BRepAlgoAPI_Fuse(body, kernelFlange(a, data->getEndTypeConnectionVector(0), c.od)).Shape();
  if (c.kind != kPlainPipe && c.kind != kReducer)
    body =
        BRepAlgoAPI_Fuse(body, kernelFlange(b, data->getEndTypeConnectionVector(1), c.od)).Shape();
  return body;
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
    velmora::setComponentDataMakerForTests(&makeBenchData);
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
// B-rep, as drawing it needs.
void openDrawing(benchmark::State &state, bool shareBodies) {
  const Plant &p = thePlant();
  velmora::ComponentBodyMemo &memo = velmora::ComponentBodyMemo::instance();
  int solids = 0;
  for (auto _ : state) {
    memo.clear();
    memo.setEnabled(shareBodies);
    auto db = std::make_unique<AcDbDatabase>(false, true);
    velmora::DrawingFile::read(p.drawing, db.get());
    solids = 0;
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
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
  memo.clear();
  state.counters["components"] = static_cast<double>(p.placed.size());
  state.counters["bodies"] = solids;
  state.counters["distinct"] = p.distinctBodies;
}

void BM_OpenDrawingIn3D(benchmark::State &state) { openDrawing(state, true); }
void BM_OpenDrawingIn3DEachBodyBuilt(benchmark::State &state) { openDrawing(state, false); }

void BM_BuildEachBodyWithTheKernel(benchmark::State &state) {
  const Plant &p = thePlant();
  // The components as placed, for their end-type points.
  std::vector<std::unique_ptr<Velmora_Plant_Component>> components;
  for (const Placed &c : p.placed)
    components.emplace_back(componentOf(c));
  int built = 0;
  for (auto _ : state) {
    built = 0;
    for (size_t i = 0; i < p.placed.size(); ++i) {
      const TopoDS_Shape body = kernelBody(*components[i], p.placed[i]);
      built += body.IsNull() ? 0 : 1;
      benchmark::DoNotOptimize(body);
    }
  }
  state.counters["components"] = static_cast<double>(p.placed.size());
  state.counters["bodies"] = built;
}

} // namespace

BENCHMARK(BM_OpenDrawingIn3D)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDrawingIn3DEachBodyBuilt)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildEachBodyWithTheKernel)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
