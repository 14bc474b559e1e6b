// Drawings read with the module's classes registered, as the host's commands
// read them: the component entity, the nozzle, the UCS entity and every data
// class read their records here. The module's code is linked in (as its
// tests link it) and started by its entry point; its module-wide state goes
// back to the start after each input, so that inputs do not depend on each
// other.
//
// Past reading, every component of model space is used as the host's
// commands use it: listed, drawn in each draw mode and seen from each view
// (facing it as an elevation does), its body built for the solid modes, and
// exploded; then edited as a session edits it (grips, snaps, stretches,
// crossings, moves); within one budget of nested blocks for the whole
// drawing.
//
// Mutated bytes rarely keep a drawing's framing and checksums, so most
// would stop at the reader: the mutator also opens the drawing, changes one
// value inside one record (a number made huge, tiny, negative or no number,
// a flag flipped) and saves the drawing again, sound around the changed
// value. The components are used from a reading past the checksums too.
#include "DrawingReaderDriver.h"

#include "entity/ModuleStateReset.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/BlockWalkBudget.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/ViewProjection.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/PrintCapture.h"
#include "platform/solid/SharedMeshes.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);
extern "C" bool velmora_host_set_draw_mode(AcDbEntity *entity, int mode);
extern "C" bool velmora_host_face_view(AcDbEntity *entity, const AcGeVector3d *toViewer);

namespace {

int gAppId = 0;

// The draw modes the host names, and the views it draws.
constexpr int kDrawModes[] = {1, 2, 3, 4, 5};
constexpr velmora::ViewProjection::Kind kViews[] = {
    velmora::ViewProjection::kPlan, velmora::ViewProjection::kFront, velmora::ViewProjection::kSide,
    velmora::ViewProjection::kIso};

void drawEveryModeAndView(AcDbDatabase &db, AcDbEntity *entity) {
  for (int mode : kDrawModes) {
    if (!velmora_host_set_draw_mode(entity, mode))
      return; // not a component
    for (velmora::ViewProjection::Kind kind : kViews) {
      const velmora::ViewProjection view(kind);
      velmora_host_face_view(entity, &view.viewDirection());
      velmora::RecordingDraw draw;
      draw.setDatabase(&db);
      draw.setViewDirection(view.viewDirection());
      draw.drawAsHost(entity);
    }
    AcDbVoidPtrArray pieces;
    entity->explode(pieces);
    for (int i = 0; i < pieces.length(); ++i)
      delete static_cast<AcDbObject *>(pieces[i]);
  }
}

// What an editing session asks of an entity: its extents, grips, snaps in
// every mode at its pieces, stretch points and moves, crossings with a line
// through it, and being moved and turned.
void editEveryWay(AcDbEntity *entity) {
  AcDbExtents extents;
  const bool bounded = entity->getGeomExtents(extents) == Acad::eOk;
  const AcGePoint3d middle =
      bounded ? extents.minPoint() + (extents.maxPoint() - extents.minPoint()) * 0.5
              : AcGePoint3d::kOrigin;
  AcDbGripDataPtrArray grips;
  entity->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
  for (int i = 0; i < grips.length(); ++i)
    delete grips[i];
  AcGePoint3dArray points;
  AcDbIntArray modes, geomIds;
  entity->getGripPoints(points, modes, geomIds);
  for (int mode = AcDb::kOsModeEnd; mode <= AcDb::kOsModeNear; ++mode)
    for (Adesk::GsMarker marker : {0, 1, 20, 50, 100, 200}) {
      AcGePoint3dArray snaps;
      AcDbIntArray ids;
      entity->getOsnapPoints(static_cast<AcDb::OsnapMode>(mode), marker, middle, middle,
                             AcGeMatrix3d(), snaps, ids);
    }
  AcGePoint3dArray stretch;
  entity->getStretchPoints(stretch);
  AcDbIntArray first;
  first.append(0);
  if (!stretch.isEmpty())
    entity->moveStretchPointsAt(first, AcGeVector3d(1, 0, 0));
  entity->moveGripPointsAt(first, AcGeVector3d(0, 1, 0));
  const AcDbLine across(middle - AcGeVector3d(100, 1, 0), middle + AcGeVector3d(100, 1, 0));
  AcGePoint3dArray crossings;
  entity->intersectWith(&across, AcDb::kOnBothOperands, crossings);
  entity->intersectWith(&across, AcDb::kExtendBoth, AcGePlane::kXYPlane, crossings);
  entity->transformBy(AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, middle) *
                      AcGeMatrix3d::translation(AcGeVector3d(3, -2, 1)));
}

void useComponents(const std::string &bytes) {
  AcDbDatabase db(false, true);
  std::string message;
  if (velmora::DrawingFile::read(bytes, &db, &message, nullptr, false) != Acad::eOk)
    return;
  AcDbHostApplicationServices *services = acdbHostApplicationServices();
  AcDbDatabase *working = services->workingDatabase();
  services->setWorkingDatabase(&db);
  {
    velmora::PrintCapture capture;
    velmora::BlockWalkBudget budget(&db);
    for (const AcDbObjectId &id : velmora::modelSpaceEntityIds(&db)) {
      AcDbEntity *entity = nullptr;
      if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        continue;
      entity->list();
      drawEveryModeAndView(db, entity);
      editEveryWay(entity);
      entity->close();
    }
  }
  services->setWorkingDatabase(working);
}

// Writes a record as the drawing file does, with the chosen item (counted
// from 1 over numbers and flags) changed; counts the items it could change.
class ValueMutatingFiler : public velmora::MemoryFiler {
public:
  ValueMutatingFiler(AcDbDatabase *db, long target, std::minstd_rand &random)
      : MemoryFiler(AcDb::kFileFiler, db, IdEncoding::Handle), mTarget(target), mRandom(random) {}
  long items() const { return mItems; }

  Acad::ErrorStatus writeDouble(double value) override {
    return MemoryFiler::writeDouble(due() ? changed(value) : value);
  }
  Acad::ErrorStatus writePoint3d(const AcGePoint3d &value) override {
    AcGePoint3d point = value;
    if (due()) {
      const unsigned axis = static_cast<unsigned>(mRandom() % 3);
      point[axis] = changed(point[axis]);
    }
    return MemoryFiler::writePoint3d(point);
  }
  Acad::ErrorStatus writeVector3d(const AcGeVector3d &value) override {
    AcGeVector3d vector = value;
    if (due()) {
      const unsigned axis = static_cast<unsigned>(mRandom() % 3);
      vector[axis] = changed(vector[axis]);
    }
    return MemoryFiler::writeVector3d(vector);
  }
  Acad::ErrorStatus writePoint2d(const AcGePoint2d &value) override {
    AcGePoint2d point = value;
    if (due()) {
      const unsigned axis = static_cast<unsigned>(mRandom() % 2);
      point[axis] = changed(point[axis]);
    }
    return MemoryFiler::writePoint2d(point);
  }
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override {
    return MemoryFiler::writeInt32(due() ? changedInt<Adesk::Int32>(value) : value);
  }
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override {
    return MemoryFiler::writeInt16(due() ? changedInt<Adesk::Int16>(value) : value);
  }
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override {
    return MemoryFiler::writeUInt32(due() ? changedInt<Adesk::UInt32>(value) : value);
  }
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override {
    return MemoryFiler::writeUInt8(due() ? changedInt<Adesk::UInt8>(value) : value);
  }
  Acad::ErrorStatus writeBool(bool value) override {
    return MemoryFiler::writeBool(due() ? !value : value);
  }
  Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override {
    return MemoryFiler::writeBoolean(due() ? !value : value);
  }

private:
  bool due() { return ++mItems == mTarget; }
  double changed(double value) {
    const double choices[] = {0.0,
                              -value,
                              value * 2.0,
                              value * 0.5,
                              value + 1.0,
                              -1.0,
                              1.0e-12,
                              1.0e-6,
                              1.0e6,
                              1.0e308,
                              -1.0e308,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              static_cast<double>(mRandom() % 2000) - 1000.0};
    return choices[mRandom() % (sizeof choices / sizeof choices[0])];
  }
  template <typename T> T changedInt(T value) {
    const T choices[] = {T(0),
                         T(value + 1),
                         T(value - 1),
                         T(-1),
                         std::numeric_limits<T>::max(),
                         std::numeric_limits<T>::min(),
                         T(mRandom() % 256)};
    return choices[mRandom() % (sizeof choices / sizeof choices[0])];
  }

  long mItems = 0;
  long mTarget;
  std::minstd_rand &mRandom;
};

// One value of one model-space record changed (sometimes with every other
// component erased), the drawing saved again; false when the drawing does
// not open or nothing could be changed.
bool mutateOneValue(const std::string &bytes, unsigned seed, std::string &mutated) {
  AcDbDatabase db(false, true);
  std::string message;
  if (velmora::DrawingFile::read(bytes, &db, &message, nullptr, false) != Acad::eOk)
    return false;
  const std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(&db);
  if (ids.empty())
    return false;
  std::minstd_rand random(seed);
  AcDbHostApplicationServices *services = acdbHostApplicationServices();
  AcDbDatabase *working = services->workingDatabase();
  services->setWorkingDatabase(&db);
  bool changed = false;
  {
    velmora::PrintCapture quiet;
    const AcDbObjectId chosen = ids[random() % ids.size()];
    // Now and then the chosen component alone is kept: a drawing of one
    // component is quick to use, so that its record gets more changes.
    if (ids.size() > 1 && random() % 8 == 0)
      for (const AcDbObjectId &id : ids) {
        AcDbEntity *other = nullptr;
        if (id != chosen && acdbOpenAcDbEntity(other, id, AcDb::kForWrite) == Acad::eOk) {
          other->erase();
          other->close();
        }
      }
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, chosen, AcDb::kForWrite) == Acad::eOk) {
      ValueMutatingFiler counting(&db, 0, random);
      entity->dwgOutFields(&counting);
      if (counting.items() > 0) {
        ValueMutatingFiler writer(&db, 1 + static_cast<long>(random() % counting.items()), random);
        velmora::MemoryFiler reader(AcDb::kFileFiler, &db,
                                    velmora::MemoryFiler::IdEncoding::Handle);
        if (entity->dwgOutFields(&writer) == Acad::eOk) {
          reader.setBytes(writer.bytes());
          changed = entity->dwgInFields(&reader) == Acad::eOk;
        }
      }
      entity->close();
    }
    changed = changed && velmora::DrawingFile::write(&db, mutated, &message) == Acad::eOk;
  }
  services->setWorkingDatabase(working);
  velmora::resetModuleStateForTests();
  return changed;
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(std::uint8_t *data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t *data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  // Half the time a value inside a record, else the byte mutations.
  std::string mutated;
  if (seed % 2 == 0 &&
      mutateOneValue(std::string(reinterpret_cast<const char *>(data), size), seed, mutated) &&
      mutated.size() <= maxSize) {
    std::memcpy(data, mutated.data(), mutated.size());
    return mutated.size();
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  velmora::PrintCapture banner;
  acrxEntryPoint(AcRx::kInitAppMsg, &gAppId);
  acrxEntryPoint(AcRx::kLoadDwgMsg, &gAppId);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  velmora::fuzzing::readDrawingEveryWay(data, size);
  useComponents(std::string(reinterpret_cast<const char *>(data), size));
  velmora::resetModuleStateForTests();
  // As after reading: no mesh drawn here may outlive the input.
  velmora::forgetSharedMeshes();
  return 0;
}
