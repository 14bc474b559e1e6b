// velmora-host sample OUT: writes the bundled sample drawing, the runs of
// piping that register themselves (SampleRun.h) as the design application
// saves them, with its extended data on every component. The components
// are written in their filed form, so the command needs no module: whoever
// opens the drawing with the module reads them.
#include "DrawingOutput.h"
#include "HostCommand.h"
#include "OutputFiles.h"
#include "SampleRun.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbLayerTable.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/resbuf.h"
#include "platform/solid/AcDb3dSolid.h"

#include <cstdio>
#include <string>
#include <vector>

namespace velmora::host {
namespace {

const ACHAR *const kComponentClass = L"Velmora_Plant_Component";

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
  f.writeDouble(kFittingWidth);          // fittingWidth
  f.writeDouble(kWeldSize);              // weldSize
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
// pipe's and the user shape's own framing.
void writeClassRecord(MemoryFiler &f, const Placed &p, AcDbObjectId layer) {
  const bool pipe = p.component.group == 9;
  const bool userShape = p.component.group == 16;
  if (pipe || userShape)
    f.writeDouble(0.0);
  writeDataRecord(f, p, layer);
  if (!pipe) {
    if (p.component.classRecordTail)
      p.component.classRecordTail(f);
    return;
  }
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

struct Joint {
  int atConnection;
  AcDbObjectId neighbor;
  int neighborPosition;
};

struct Attachment {
  int type;
  double value;
  AcGeVector3d direction;
  AcDbObjectId id;
};

// A solid filed empty, which the module fills when it reads the drawing.
void writeEmptySolid(MemoryFiler &f, AcDbDatabase &db) {
  f.writeString(L"AcDb3dSolid");
  AcDb3dSolid solid;
  solid.setDatabaseDefaults(&db);
  solid.dwgOutFields(&f);
}

void writeComponentRecord(MemoryFiler &f, AcDbDatabase &db, const Placed &p, AcDbObjectId layer,
                          AcDbObjectId insulationLayer, const std::vector<Joint> &joints,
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
  if (c.shownInsulation > 0.0) {
    f.writeBool(true);        // has insulation
    f.writeBool(true);        // shown
    f.writeBool(false);       // isolate
    f.writeDouble(c.shownInsulation);
    f.writeBool(true);        // calculated
    f.writeBool(false);       // not data only
    f.writeHardPointerId(insulationLayer);
    writeEmptySolid(f, db);
  } else {
    bool insulated = c.group == 9;
    f.writeBool(insulated);   // has insulation
    f.writeBool(false);       // show (no solid is stored)
    f.writeBool(false);       // isolate
    f.writeDouble(insulated ? 1.5 : 0.0);
    f.writeBool(insulated);   // stored as data only
    if (insulated)
      f.writeBool(true);      // data only
  }
  f.writeHardPointerId(c.topWorksShown ? layer : AcDbObjectId::kNull); // topworks layer
  f.writeInt32(c.topWorksShown ? 1 : 0);
  if (c.topWorksShown)
    writeEmptySolid(f, db);
  f.writeHardPointerId(AcDbObjectId::kNull); // persistent id
  f.writeInt32(0);            // status
  f.writeInt32(-1);           // position to nozzle
  f.writeInt32(1000 + index); // spec component id
  f.writeSoftPointerId(AcDbObjectId::kNull);
  f.writeInt32(0);
  f.writeSoftPointerId(AcDbObjectId::kNull);
  f.writeInt32(0);
  f.writeInt32(c.topWorksShown ? 1 : -1); // topworks in the component's layer and colour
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

// The equipment data that marks a nozzle of a piece of equipment.
void attachNozzleData(AcDbEntity &entity, const wchar_t *tag) {
  constexpr Adesk::Int32 kEquipmentNozzle = 14;
  resbuf *data =
      acutBuildList(1001, L"ADVANCED_EQUIPMENT_COMPONENT", 1000, tag, 1071, kEquipmentNozzle, 0);
  entity.setXData(data);
  acutRelRb(data);
}

// A layer of the drawing in the colour given.
AcDbObjectId addLayer(AcDbDatabase &db, const wchar_t *name, int colour) {
  AcDbObjectId id;
  AcDbLayerTable *layers = nullptr;
  if (db.getLayerTable(layers, AcDb::kForWrite) != Acad::eOk)
    return id;
  auto *layer = new AcDbLayerTableRecord;
  layer->setName(name);
  AcCmColor colourOf;
  colourOf.setColorIndex(static_cast<Adesk::UInt16>(colour));
  layer->setColor(colourOf);
  if (layers->add(id, layer) == Acad::eOk)
    layer->close();
  else
    delete layer;
  layers->close();
  return id;
}

int runSample(const std::vector<std::string> &args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "velmora-host sample: give the file to write\n");
    return 2;
  }
  if (!checkOutputs("sample", {}, {args[0]}))
    return 2;
  AcDbDatabase db;
  AcDbObjectId layer = db.layerZero();
  std::vector<Placed> placed;
  std::vector<std::vector<Joint>> joints;
  std::vector<std::vector<Attachment>> attachments;
  std::vector<SampleEntity> others;
  // Joints to the other entities, whose ids they get after every component.
  struct PendingJoint {
    size_t part;
    int atConnection;
    size_t other;
  };
  std::vector<PendingJoint> toOthers;
  for (const RegisteredSampleRun &registered : sampleRuns()) {
    SampleRun run = registered.make();
    for (const RunEntityJoint &j : run.entityJoints)
      toOthers.push_back({placed.size() + j.part, j.atConnection, others.size() + j.entity});
    others.insert(others.end(), run.entities.begin(), run.entities.end());
    const size_t first = placed.size();
    for (Placed &p : run.parts) {
      if (velmora::appendToModelSpace(&db, new AcDbProxyEntity(), &p.id) != Acad::eOk) {
        std::fprintf(stderr, "velmora-host sample: cannot add to the drawing\n");
        return 1;
      }
    }
    for (const auto &hook : run.whenPlaced)
      hook(run);
    placed.insert(placed.end(), run.parts.begin(), run.parts.end());
    joints.resize(placed.size());
    attachments.resize(placed.size());
    for (const RunJoint &j : run.joints) {
      joints[first + j.part].push_back({j.atConnection, placed[first + j.other].id,
                                        j.otherConnection});
      joints[first + j.other].push_back({j.otherConnection, placed[first + j.part].id,
                                         j.atConnection});
    }
    for (const RunAttachment &a : run.attachments)
      attachments[first + a.on].push_back(
          {a.type, a.value, a.direction, placed[first + a.attached].id});
  }

  // The other entities take their handles after the components.
  std::vector<AcDbObjectId> otherIds(others.size());
  for (AcDbObjectId &id : otherIds) {
    if (velmora::appendToModelSpace(&db, new AcDbProxyEntity(), &id) != Acad::eOk) {
      std::fprintf(stderr, "velmora-host sample: cannot add to the drawing\n");
      return 1;
    }
  }
  for (const PendingJoint &j : toOthers)
    joints[j.part].push_back({j.atConnection, otherIds[j.other], 0});
  // After the entities, so that their handles stay where they were.
  const AcDbObjectId insulationLayer = addLayer(db, L"Insulation", 9);

  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed &p = placed[i];
    MemoryFiler stream(AcDb::kFileFiler, &db, MemoryFiler::IdEncoding::Handle);
    AcDbProxyEntity properties;
    properties.setDatabaseDefaults(&db);
    properties.setColorIndex(static_cast<Adesk::UInt16>(1 + i % 7));
    attachExtendedData(properties, p.component, static_cast<int>(i));
    properties.AcDbEntity::dwgOutFields(&stream);
    writeComponentRecord(stream, db, p, layer, insulationLayer, joints[i], attachments[i],
                         static_cast<int>(i));
    AcDbProxyEntity *entry = nullptr;
    if (stream.filerStatus() != Acad::eOk ||
        acdbOpenObject(entry, p.id, AcDb::kForWrite) != Acad::eOk) {
      std::fprintf(stderr, "velmora-host sample: cannot write component %zu\n", i);
      return 1;
    }
    entry->setOriginal(kComponentClass, stream.bytes());
    entry->close();
  }

  for (size_t i = 0; i < others.size(); ++i) {
    const SampleEntity &other = others[i];
    MemoryFiler stream(AcDb::kFileFiler, &db, MemoryFiler::IdEncoding::Handle);
    AcDbProxyEntity properties;
    properties.setDatabaseDefaults(&db);
    SampleComponent tagged{0, 0, 0, other.tag, {}};
    attachExtendedData(properties, tagged, static_cast<int>(placed.size() + i));
    if (other.equipmentNozzle)
      attachNozzleData(properties, other.tag);
    properties.AcDbEntity::dwgOutFields(&stream);
    other.record(stream);
    AcDbProxyEntity *entry = nullptr;
    if (stream.filerStatus() != Acad::eOk ||
        acdbOpenObject(entry, otherIds[i], AcDb::kForWrite) != Acad::eOk) {
      std::fprintf(stderr, "velmora-host sample: cannot write entity %zu\n", i);
      return 1;
    }
    entry->setOriginal(other.className, stream.bytes());
    entry->close();
  }

  if (!saveDrawing("sample", &db, args[0]))
    return 1;
  std::printf("Wrote %zu components to %s\n", placed.size(), args[0].c_str());
  return 0;
}

const char kDetails[] =
    "Runs of piping with one component of every kind, written as the design application\n"
    "saves them, so no module is needed. One valve in it is saved by a newer release on\n"
    "purpose: whoever opens the sample is told so, and sees it kept as it is.\n"
    "Prints the number of components written.\n";

const HostCommandRegistrar kRegistrar({"sample", "OUT", "write the bundled sample drawing to OUT",
                                       &runSample, ModuleUse::kNone, kDetails});

} // namespace
} // namespace velmora::host
