// Entities of the module built straight from the fuzz bytes, without a
// drawing around them. The bytes pick an entity of the host's sample
// (SampleRecords.h) and change a few of its fields, or they pick a kind (a
// sample component's group, type and codes, or each group of the group
// table, valves by each type of the valve table, the nozzle, the UCS
// entity) and fill all its fields: codes, flags, sizes, placement,
// dimensions laid out as head values and end-type blocks, a pipe's centre
// line, a user shape's 2D entities, a support's parts, insulation, topworks,
// neighbours, attachments and extended data. Its record is then written with
// a few items changed and read into a fresh entity as a drawing would be
// read (the body is rebuilt there); now and then a second entity joins it
// and sits on it. The entity is used as the host uses it: listed, drawn in
// one draw mode from every view and exploded, edited, its body built and
// its separate solids taken as export takes them, asked what a design
// application's session asks (ComponentSession.h, ModuleQueries.h), cloned
// and written again; within the host's budget of nested blocks.
//
// Far cheaper per input than opening a drawing, so that the module's
// drawing and body code meets many more shapes a second.
#include "BlockShownUse.h"
#include "ComponentCopies.h"
#include "ComponentFieldUse.h"
#include "ComponentJigUse.h"
#include "ComponentSession.h"
#include "DrawSettingsUse.h"
#include "ComponentUse.h"
#include "KernelLeaks.h"
#include "ModuleQueries.h"
#include "PipeCentreLineUse.h"
#include "SampleRecords.h"
#include "SubentityUse.h"
#include "SupportReportUse.h"
#include "SymbolMarkUse.h"
#include "ValueMutatingFiler.h"

#include "components/inline/PipeComponent.h"
#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "entity/ModuleStateReset.h"
#include "entity/Velmora_Generic_Nozzle.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/BlockWalkBudget.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/db/resbuf.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/PrintCapture.h"
#include "platform/solid/SharedMeshes.h"
#include "supports/PipeSupportComponent.h"
#include "supports/SupportItemData.h"
#include "supports/UCSCustom.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

extern "C" const char *velmora_host_why_no_body(const AcDbEntity *entity);
extern "C" const char *velmora_host_component_kind(const AcDbEntity *entity);
extern "C" bool velmora_host_print_info(const AcDbEntity *entity, CStringArray *lines);

namespace {

constexpr int kNozzleKind = -1;
constexpr int kUcsKind = -2;

struct Kind {
  int group; // a component group, or one of the two kinds above
  int type;  // a valve's type; other groups take theirs from the bytes
};

std::vector<Kind> everyKind() {
  std::vector<Kind> kinds;
#define COMPONENT_GROUP(Name, number, Class, header)                                               \
  if (number != velmora::kGroupValves)                                                             \
    kinds.push_back({number, 0});
#include "data/ComponentGroups.def"
#define VALVE_TYPE(Name, type, Class, header) kinds.push_back({velmora::kGroupValves, type});
#include "data/ValveTypes.def"
  kinds.push_back({velmora::kGroupWithoutClass, 0});
  kinds.push_back({kNozzleKind, 0});
  kinds.push_back({kUcsKind, 0});
  return kinds;
}

constexpr int kEndTypeCodes[] = {
#define END_TYPE(Name, number) number,
#include "data/EndTypes.def"
};

constexpr int kSupportPartTypes[] = {
#define SUPPORT_PART_TYPE(Code, Enumerator, ReportText, WeightIndex, JigLengthIndex) Code,
#include "supports/SupportPartTypes.def"
};

// Field values from the bytes: mostly values a design application files,
// now and then one no drawing should hold, rarely any eight bytes. When the
// bytes run out every field takes its first, plain value.
class FieldSource {
public:
  FieldSource(const std::uint8_t *data, std::size_t size) : mBytes(data, size) {}

  FuzzedDataProvider &bytes() { return mBytes; }
  bool flag() { return mBytes.ConsumeBool(); }
  int small(int last) { return mBytes.ConsumeIntegralInRange(0, last); }
  int code() {
    const std::uint8_t b = mBytes.ConsumeIntegral<std::uint8_t>();
    return b < 250 ? b : mBytes.ConsumeIntegral<int>();
  }
  template <size_t N> int oneOf(const int (&table)[N]) {
    const std::uint8_t b = mBytes.ConsumeIntegral<std::uint8_t>();
    return b < 250 ? table[b % N] : mBytes.ConsumeIntegral<int>();
  }

  // A size, a length or an angle.
  double size() { return pick(kSizes); }
  // A coordinate: the origin's first.
  double coordinate() { return pick(kCoordinates); }
  AcGePoint3d point() { return AcGePoint3d(coordinate(), coordinate(), coordinate()); }
  AcGePoint2d point2d() { return AcGePoint2d(coordinate(), coordinate()); }
  // A direction, `first` being the plain one.
  AcGeVector3d vector(int first) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const AcGeVector3d choices[] = {
        AcGeVector3d(1, 0, 0),     AcGeVector3d(0, 1, 0),     AcGeVector3d(0, 0, 1),
        AcGeVector3d(-1, 0, 0),    AcGeVector3d(0, -1, 0),    AcGeVector3d(0, 0, -1),
        AcGeVector3d(1, 1, 0),     AcGeVector3d(1, 1, 1),     AcGeVector3d(0.6, 0, 0.8),
        AcGeVector3d(0, 0, 0),     AcGeVector3d(1e-12, 0, 0), AcGeVector3d(1e308, 1e308, 0),
        AcGeVector3d(nan, 0, 0)};
    constexpr int count = sizeof choices / sizeof choices[0];
    const std::uint8_t b = mBytes.ConsumeIntegral<std::uint8_t>();
    if (b >= 250)
      return AcGeVector3d(raw(), raw(), raw());
    return choices[(b + first) % count];
  }

private:
  static constexpr double kSizes[] = {4.5,  2.375, 1.0,    2.0,    6.0,   9.0,   3.0,
                                      0.5,  12.0,  0.237,  0.06,   1.5,   5.31,  10.0,
                                      25.0, 100.0, 1.5707963267948966, 0.7853981633974483,
                                      3.141592653589793, 0.0};
  static constexpr double kCoordinates[] = {0.0, 1.0, -1.0, 4.5, 10.0, -10.0, 2.25, 100.0, 0.5};
  static constexpr double kHostile[] = {
      -1.0,    -4.5,    1e-12,   1e-9,    1e6,     1e7,     1e8,     1e9,     1e308,   -1e308,
      -1000.0, -2000.0, -3000.0, -4000.0, -5000.0, -6000.0, 200.0,
      std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};

  template <size_t N> double pick(const double (&plain)[N]) {
    const std::uint8_t b = mBytes.ConsumeIntegral<std::uint8_t>();
    if (b < 200)
      return plain[b % N];
    if (b < 250)
      return kHostile[b % (sizeof kHostile / sizeof kHostile[0])];
    return raw();
  }
  double raw() {
    const std::uint64_t bits = mBytes.ConsumeIntegral<std::uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  FuzzedDataProvider mBytes;
};

// Head values, now and then a block of their own, then one end-type block
// for each connection: its end type, its lengths and diameters.
AcArray<double> dimensions(FieldSource &in) {
  AcArray<double> values;
  for (int i = in.small(14); i > 0; --i)
    values.append(in.size());
  if (in.flag()) {
    values.append(-2000.0);
    for (int i = in.small(6); i > 0; --i)
      values.append(in.size());
    values.append(-2000.0);
  }
  for (int connection = 0, count = in.small(4); connection < count; ++connection) {
    const double marker = -3000.0 - 1000.0 * connection;
    values.append(marker);
    values.append(in.oneOf(kEndTypeCodes));
    for (int i = 8 + in.small(4); i > 0; --i)
      values.append(in.size());
    values.append(marker);
  }
  return values;
}

void fillData(FieldSource &in, PipingCompData &data) {
  data.setProgramCode(in.code());
  data.setSubProgramCode(in.code());
  data.setDrawMode(1 + in.small(4));
  data.setViewMode(in.small(3));
  data.setSystemMeasure(1 + in.small(1));
  data.setTurnLeft(in.small(2) - 1);
  data.setBHOFMode(in.small(2));
  data.setBHOFAng(in.size());
  data.setElbowPlantInDoubleMode(in.small(2));
  data.setViewSide(in.flag());
  data.setTurnCenterLine(in.flag());
  data.setElbowCenterLine(in.flag());
  data.setEnhancement(in.flag());
  data.setRemovedXdata(in.flag());
  data.setMainSize(in.size());
  data.setReduceSize(in.size());
  data.setSingleWidth(in.size());
  data.setFittingWidth(in.size());
  data.setWeldSize(in.size());
  data.setStartPointToDraw(in.point());
  data.setDirection(in.vector(0));
  data.setNormal(in.vector(2));
  data.setTopWorkDirection(in.vector(2));
  data.setTopWorkNormal(in.vector(0));
  data.setTopWorkSide(in.vector(1));
  const wchar_t *const topworks[] = {L"", L"handwheel", L"lever", L"gear", L"actuator"};
  data.setTopWorksName(topworks[in.small(4)]);
  data.setGeoData(dimensions(in), 1 + in.small(1));
}

// Vertices from the bytes, each a step from the one before.
AcGePoint3dArray steppedPoints(FieldSource &in, int most) {
  AcGePoint3dArray points;
  AcGePoint3d at;
  for (int i = in.small(most); i > 0; --i) {
    at += in.point().asVector();
    points.append(at);
  }
  return points;
}

// A light-weight polyline through the bytes' vertices, with bulges and
// widths.
AcDbPolyline *bulgedPolyline(FieldSource &in) {
  auto *line = new AcDbPolyline();
  const AcGePoint3dArray points = steppedPoints(in, 12);
  for (int i = 0; i < points.length(); ++i) {
    const double bulge = in.flag() ? in.size() : 0.0;
    const double width = in.flag() ? in.size() : 0.0;
    line->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulge, width,
                      width);
  }
  return line;
}

// A curve as a centre line may be held: a light-weight or an old-style
// polyline, a spline or a line.
AcDbCurve *centreLineCurve(FieldSource &in) {
  switch (in.small(3)) {
  case 1: {
    const AcGePoint3dArray points = steppedPoints(in, 8);
    return new AcDbSpline(points, 4, 0.0);
  }
  case 2: {
    const AcGePoint3dArray points = steppedPoints(in, 8);
    AcGeDoubleArray bulges;
    for (int i = 0; i < points.length(); ++i)
      bulges.append(in.flag() ? in.size() : 0.0);
    return new AcDb2dPolyline(static_cast<AcDb::Poly2dType>(in.small(3)), points, 0.0, in.flag(),
                              0.0, 0.0, &bulges);
  }
  case 3:
    return new AcDbLine(in.point(), in.point());
  default:
    return bulgedPolyline(in);
  }
}

// A 2D entity of a user shape: any kind its record keeps.
AcDbEntity *flatEntity(FieldSource &in) {
  switch (in.small(6)) {
  case 1:
    return new AcDbCircle(in.point(), in.vector(2), in.size());
  case 2:
    return new AcDbArc(in.point(), in.size(), in.size(), in.size());
  case 3:
    return new AcDbEllipse(in.point(), in.vector(2), in.vector(0), in.size(), 0.0, in.size());
  case 4:
    return new AcDbText(in.point(), L"tag", AcDbObjectId::kNull, in.size(), in.size());
  case 5: {
    auto *text = new AcDbMText();
    text->setLocation(in.point());
    text->setContents(L"note\\Pline two");
    return text;
  }
  case 6:
    return centreLineCurve(in);
  default:
    return new AcDbLine(in.point(), in.point());
  }
}

void fillCentreLine(FieldSource &in, PipeComponent &pipe) {
  pipe.setTubingType(in.small(3));
  if (!in.flag())
    return;
  std::unique_ptr<AcDbCurve> curve(centreLineCurve(in));
  pipe.initCurve(curve.get());
}

EnhanceConnection connection(FieldSource &in, int number) {
  EnhanceConnection c;
  c.connectionNumber = number;
  c.connectionPoint = in.point();
  c.connectionVector = in.vector(2);
  c.alignmentVector = in.vector(0);
  c.attachType = in.small(3) - 1;
  return c;
}

void fillSupportParts(FieldSource &in, PipeSupportComponent &support) {
  std::vector<SupportItemData> parts;
  for (int index = 0, count = in.small(4); index < count; ++index) {
    SupportItemData part;
    part.partType = in.oneOf(kSupportPartTypes);
    part.partIndex = index;
    part.offset = in.size();
    part.isHorizontal = in.flag();
    part.lengthByJig = in.flag();
    for (int i = in.small(20); i > 0; --i)
      part.values.append(in.size());
    part.origin = in.point();
    part.xAxis = in.vector(0);
    part.yAxis = in.vector(1);
    part.zAxis = in.vector(2);
    part.worldDrawUCS = in.flag();
    for (int number = 0, connections = in.small(3); number < connections; ++number)
      part.connections.push_back(connection(in, number));
    parts.push_back(part);
  }
  support.setSupportPartsData(parts);
  support.setActualPipeSupportLength(in.size());
  support.setPipeSupportOffset(in.size());
  support.setParentPipeOD(in.size());
  support.setPipeSupportVerticalOption(in.small(3));
}

void fillExtendedData(FieldSource &in, AcDbEntity &entity) {
  const wchar_t *const apps[] = {L"ZMB1", L"ZMB_ADDITIONAL_DATA", L"ZMB_INSULATION",
                                 L"ADVANCED_EQUIPMENT_COMPONENT"};
  for (int i = in.small(2); i > 0; --i) {
    resbuf *data = acutBuildList(1001, apps[in.small(3)], 1000, L"from the bytes", 1071,
                                 static_cast<Adesk::Int32>(in.code()), 1040, in.size(), 0);
    entity.setXData(data);
    acutRelRb(data);
  }
}

// A component of the kind; the codes a sample component of its group and
// type has (when one is given), else codes from the bytes.
AcDbEntity *makeComponent(FieldSource &in, const Kind &kind,
                          const velmora::fuzzing::SampleRecord *codes = nullptr) {
  auto component =
      std::make_unique<Velmora_Plant_Component>(kind.group, CString(L"made from fuzz bytes"));
  const int type = kind.group == velmora::kGroupValves || codes != nullptr ? kind.type : in.code();
  component->createNewGeoParam(type, false);
  if (PipingCompData *data = component->getComDataForWrite()) {
    fillData(in, *data);
    if (codes != nullptr) {
      data->setProgramCode(codes->programCode);
      data->setSubProgramCode(codes->subProgramCode);
    }
    if (auto *pipe = dynamic_cast<PipeComponent *>(data))
      fillCentreLine(in, *pipe);
    if (auto *support = dynamic_cast<PipeSupportComponent *>(data))
      fillSupportParts(in, *support);
  }
  const int versions[] = {3002, 3003, 3004, 3001};
  component->set_component_version(versions[in.small(3)]);
  component->SetHasInsulation(in.flag());
  component->SetInsulationThickness(in.size());
  component->SetInsulationDataOnly(in.flag());
  component->SetShowInsulation(in.flag());
  component->setTurnOnTopWork(in.small(1));
  if (in.flag()) {
    AcArray<double> topworks;
    for (int i = in.small(12); i > 0; --i)
      topworks.append(in.size());
    component->addTopWorksData(topworks, 1 + in.small(1));
  }
  component->setVectorSpareField1(in.vector(2));
  component->setBoolSpareField9(in.flag());
  component->setIntegerSpareField1(in.small(3));
  for (int i = in.small(3); i > 0; --i)
    component->setNeighborAtConnection(in.small(3), AcDbObjectId::kNull, in.small(3), in.small(5));
  for (int i = in.small(2); i > 0; --i)
    component->attchOletsToComp(in.code(), AcDbObjectId::kNull, in.size());
  if (kind.group == velmora::kGroupUserShapes)
    for (int i = in.small(3); i > 0; --i)
      component->append2dEntity(flatEntity(in), in.small(7));
  fillExtendedData(in, *component);
  return component.release();
}

AcDbEntity *makeNozzle(FieldSource &in) {
  auto nozzle = std::make_unique<Velmora_Generic_Nozzle>();
  nozzle->setDescription(L"nozzle from the bytes");
  nozzle->setEquipmentName(L"vessel");
  nozzle->setNozzleSize(in.size());
  nozzle->setFlangeRating(L"150");
  nozzle->setFlangeThickness(in.size());
  nozzle->setFlangeType(in.code());
  nozzle->setStartPoint(in.point());
  nozzle->setEndPoint(in.point());
  nozzle->setSystemMeasure(1 + in.small(1));
  nozzle->setEndType(in.oneOf(kEndTypeCodes));
  nozzle->setDoubleSpareField1(in.size());
  fillExtendedData(in, *nozzle);
  return nozzle.release();
}

AcDbEntity *makeUcs(FieldSource &in) {
  const AcGePoint3d origin = in.point();
  const AcGeVector3d x = in.vector(0), y = in.vector(1), z = in.vector(2);
  auto ucs = std::make_unique<UCSCustom>(origin, x, y, z);
  ucs->setMainSize(in.size());
  ucs->setSystemMeasure(1 + in.small(1));
  std::vector<EnhanceConnection> connections;
  for (int number = 0, count = in.small(3); number < count; ++number)
    connections.push_back(connection(in, number));
  ucs->setConnections(connections);
  return ucs.release();
}

// A few fields of a component read from the sample changed, each to a value
// from the bytes.
void changeSomeFields(FieldSource &in, Velmora_Plant_Component &component) {
  PipingCompData *data = component.getComDataForWrite();
  if (data == nullptr)
    return;
  for (int i = in.small(6); i > 0; --i) {
    AcArray<double> values;
    data->getGeoData(values);
    const int at = values.isEmpty() ? 0 : in.small(values.length() - 1);
    switch (in.small(12)) {
    case 0:
      data->setProgramCode(in.code());
      break;
    case 1:
      data->setSubProgramCode(in.code());
      break;
    case 2:
      data->setDrawMode(1 + in.small(4));
      data->setViewMode(in.small(3));
      break;
    case 3:
      data->setMainSize(in.size());
      data->setReduceSize(in.size());
      break;
    case 4:
      if (!values.isEmpty())
        data->setGeoDataValueAt(at, in.size());
      break;
    case 5:
      if (!values.isEmpty())
        data->setGeoDataValueAt(at, in.oneOf(kEndTypeCodes));
      break;
    case 6:
      data->setStartPointToDraw(in.point());
      data->setDirection(in.vector(0));
      data->setNormal(in.vector(2));
      break;
    case 7:
      data->setTurnLeft(in.small(2) - 1);
      data->setViewSide(in.flag());
      data->setTurnCenterLine(in.flag());
      data->setElbowCenterLine(in.flag());
      data->setEnhancement(in.flag());
      break;
    case 8:
      component.SetHasInsulation(true);
      component.SetInsulationThickness(in.size());
      component.SetInsulationDataOnly(in.flag());
      component.SetShowInsulation(true);
      break;
    case 9:
      component.setTurnOnTopWork(1);
      data->setTopWorksName(L"handwheel");
      break;
    case 10:
      data->setSingleWidth(in.size());
      data->setFittingWidth(in.size());
      data->setWeldSize(in.size());
      break;
    case 11:
      values.append(in.size());
      data->setGeoData(values, 1 + in.small(1));
      break;
    default:
      fillExtendedData(in, component);
      break;
    }
  }
}

// A sample entity read from its record, a few of its fields changed.
AcDbEntity *fromSample(FieldSource &in, AcDbDatabase &db) {
  const std::vector<velmora::fuzzing::SampleRecord> &samples = velmora::fuzzing::sampleRecords();
  const velmora::fuzzing::SampleRecord &sample =
      samples[in.bytes().ConsumeIntegralInRange<size_t>(0, samples.size() - 1)];
  std::unique_ptr<AcDbEntity> entity(AcDbEntity::cast(sample.entityClass->create()));
  if (entity == nullptr)
    return nullptr;
  // Read as a copy is: the body is built once, when the changed record is
  // read as a drawing's.
  velmora::MemoryFiler reader(AcDb::kCopyFiler, &db, velmora::MemoryFiler::IdEncoding::Handle);
  reader.setBytes(sample.record);
  if (entity->dwgInFields(&reader) != Acad::eOk)
    return nullptr;
  if (auto *component = Velmora_Plant_Component::cast(entity.get()))
    changeSomeFields(in, *component);
  return entity.release();
}

// A third of the time each (when the sample could be made): an entity of
// the sample changed, a component made from nothing with the kind and codes
// of a sample component, or an entity of a kind of the tables made from
// nothing.
AcDbEntity *makeEntity(FieldSource &in, AcDbDatabase &db) {
  const std::vector<velmora::fuzzing::SampleRecord> &samples = velmora::fuzzing::sampleRecords();
  const int start = samples.empty() ? 2 : in.small(2);
  if (start == 0)
    return fromSample(in, db);
  if (start == 1) {
    const velmora::fuzzing::SampleRecord &sample =
        samples[in.bytes().ConsumeIntegralInRange<size_t>(0, samples.size() - 1)];
    if (sample.group != 0)
      return makeComponent(in, {sample.group, sample.type}, &sample);
  }
  static const std::vector<Kind> kinds = everyKind();
  const Kind &kind = kinds[in.bytes().ConsumeIntegralInRange<size_t>(0, kinds.size() - 1)];
  if (kind.group == kNozzleKind)
    return makeNozzle(in);
  if (kind.group == kUcsKind)
    return makeUcs(in);
  return makeComponent(in, kind);
}

// The entity's record written with a few items changed and read into a
// fresh entity of its class in model space; the made entity itself when the
// changed record does not read. Answers the id in model space.
AcDbObjectId throughItsRecord(FieldSource &in, AcDbDatabase &db, AcDbEntity *made) {
  std::minstd_rand random(in.bytes().ConsumeIntegral<std::uint32_t>());
  velmora::fuzzing::ValueMutatingFiler counting(&db, {}, random);
  made->dwgOutFields(&counting);
  std::vector<long> targets;
  for (int i = in.small(3); i > 0 && counting.items() > 0; --i)
    targets.push_back(1 + in.bytes().ConsumeIntegralInRange<long>(0, counting.items() - 1));
  velmora::fuzzing::ValueMutatingFiler writer(&db, targets, random);
  made->dwgOutFields(&writer);

  AcDbObjectId id;
  std::unique_ptr<AcDbEntity> fresh(AcDbEntity::cast(made->isA()->create()));
  if (fresh != nullptr && velmora::appendToModelSpace(&db, fresh.get(), &id) == Acad::eOk) {
    fresh.release();
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) == Acad::eOk) {
      velmora::MemoryFiler reader(AcDb::kFileFiler, &db,
                                  velmora::MemoryFiler::IdEncoding::Handle);
      reader.setBytes(writer.bytes());
      const bool read = entity->dwgInFields(&reader) == Acad::eOk;
      if (!read)
        entity->erase();
      entity->close();
      if (read) {
        delete made;
        return id;
      }
    }
  }
  if (velmora::appendToModelSpace(&db, made, &id) != Acad::eOk) {
    delete made;
    return AcDbObjectId::kNull;
  }
  return id;
}

void link(FieldSource &in, const AcDbObjectId &id, const AcDbObjectId &other, int connection,
          int otherConnection, bool sitsOn) {
  Velmora_Plant_Component *component = nullptr;
  if (acdbOpenObject(component, id, AcDb::kForWrite) != Acad::eOk)
    return;
  component->setNeighborAtConnection(connection, other, otherConnection, in.small(5));
  if (sitsOn) {
    if (in.flag())
      component->setAttachOletId(other, in.code(), in.vector(2), in.size());
    else
      component->setAttachOletId(other, component->getTurnPoint(), in.vector(2), in.code());
  }
  component->close();
}

// A second entity in model space, joined to the first at a connection of
// each both ways, now and then sitting on it as an olet, a support or a tap
// does, so that what the first asks of its neighbours and attachments finds
// them.
void addPartner(FieldSource &in, AcDbDatabase &db, const AcDbObjectId &id) {
  AcDbEntity *made = makeEntity(in, db);
  AcDbObjectId partner;
  if (made == nullptr)
    return;
  if (velmora::appendToModelSpace(&db, made, &partner) != Acad::eOk) {
    delete made;
    return;
  }
  const int connection = in.small(3), partnerConnection = in.small(3);
  const bool sitsOn = in.flag();
  link(in, id, partner, connection, partnerConnection, sitsOn);
  link(in, partner, id, partnerConnection, connection, false);
}

// As export takes a component's bodies: in the solid draw mode, the body
// and its separate solids, and why there is no body.
void takeBodies(AcDbEntity *entity) {
  if (!velmora_host_set_draw_mode(entity, velmora::kDrawModeSolid))
    return;
  if (auto *component = Velmora_Plant_Component::cast(entity))
    component->updateSolid();
  if (const AcDb3dSolid *solid = AcDb3dSolid::cast(entity))
    solid->isSound();
  velmora_host_why_no_body(entity);
  velmora_host_component_kind(entity);
  delete get_insulation_solid(entity);
  delete get_topworks_solid(entity);
  CStringArray lines;
  velmora_host_print_info(entity, &lines);
}

// A few of the session's steps, chosen by the bytes.
void askAsSession(FieldSource &in, Velmora_Plant_Component &component) {
  for (int i = in.small(4); i > 0; --i) {
    const auto step = velmora::fuzzing::kSessionSteps[in.small(
        velmora::fuzzing::kSessionStepCount - 1)];
    const velmora::fuzzing::SessionInput asked{in.point(), in.vector(2), in.size()};
    step(component, asked);
  }
}

void useEntity(FieldSource &in, AcDbDatabase &db, const AcDbObjectId &id, unsigned modes) {
  AcDbEntity *entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
    return;
  velmora::fuzzing::useAsHost(db, entity, modes);
  takeBodies(entity);
  if (auto *component = Velmora_Plant_Component::cast(entity)) {
    askAsSession(in, *component);
    velmora::fuzzing::editFieldByField(db, *component, in.bytes());
    velmora::fuzzing::runOneJig(in, *component);
    velmora::fuzzing::reportSupport(in, *component);
    velmora::fuzzing::remarkSymbol(in, *component);
    velmora::fuzzing::showAsBlock(in, db, *component);
    velmora::fuzzing::drawUnderSettings(in, db, *component);
    velmora::fuzzing::setCentreLineAgain(db, *component, in.bytes());
  }
  velmora::fuzzing::askOpenEntityByExports(entity);
  velmora::fuzzing::askPersistentSubentities(*entity, in.bytes());
  delete entity->clone();
  velmora::fuzzing::copyThroughRecords(entity, db, in.bytes());
  velmora::MemoryFiler again(AcDb::kFileFiler, &db, velmora::MemoryFiler::IdEncoding::Handle);
  entity->dwgOutFields(&again);
  entity->close();
  velmora::fuzzing::cloneAndUndoInDrawing(db, id, in.bytes());
  velmora::fuzzing::askClosedEntityByExports(id);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  velmora::fuzzing::takeSampleRecords();
  velmora::fuzzing::startModule();
  velmora::fuzzing::sampleRecords();
  velmora::resetModuleStateForTests();
  velmora::forgetSharedMeshes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FieldSource in(data, size);
  // One draw mode an input (its body is built in any case): a drawing in
  // every mode costs more than it reaches.
  const unsigned modes = 1u << in.small(4);
  {
    AcDbDatabase db(true, true);
    AcDbHostApplicationServices *services = acdbHostApplicationServices();
    AcDbDatabase *working = services->workingDatabase();
    services->setWorkingDatabase(&db);
    {
      velmora::PrintCapture capture;
      AcDbEntity *made = makeEntity(in, db);
      const AcDbObjectId id = made != nullptr ? throughItsRecord(in, db, made) : AcDbObjectId::kNull;
      if (!id.isNull() && in.flag())
        addPartner(in, db, id);
      velmora::BlockWalkBudget budget(&db);
      if (!id.isNull())
        useEntity(in, db, id, modes);
    }
    services->setWorkingDatabase(working);
  }
  velmora::resetModuleStateForTests();
  // No mesh drawn here may outlive the input.
  velmora::forgetSharedMeshes();
  return 0;
}
