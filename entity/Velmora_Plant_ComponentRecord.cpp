/*
 * Writes a plant component to a drawing filer and reads it back, both sides keeping to one field
 * order: entity fields, version, group and type, data object, neighbours, attachments, solids,
 * two-dimensional entities and spares. Undo filers leave out the entity fields and the bodies of
 * the solids. Reading fills a scratch component that changes places with the real one only once
 * the whole record has succeeded. Many single reads go unchecked and rely on the filer's status,
 * which holds an error until it is tested, so a field added on one side must be added at the same
 * place on the other.
 */
#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"
#include "entity/ComponentReadState.h"
#include "entity/PipeCentreLineSpares.h"
#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/DeferredRecordReads.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/solid/AcDbEmbeddedASMEntPropsPE.h"
#include "toolkit/TwoDEntityCodec.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

const ACHAR *const kSolidClassName = L"AcDb3dSolid";
// Lists read from a record are capped so that a damaged count cannot ask
// for more memory than any drawing needs; a longer list fails the record.
constexpr Adesk::Int32 kMaxRecordListCount = 1 << 20;

// Both ends are included: 3001, 3002 and 3003 are read, and anything else makes the record a
// proxy.
bool isReadableVersion(int version) { return version >= 3001 && version <= 3003; }

// On false the filer's status is never eOk, because a count out of range sets it here; callers can
// therefore return filerStatus() as their error. A count of 1048576 still passes, one more does
// not.
bool readListCount(AcDbDwgFiler *filer, Adesk::Int32 &count) {
  count = 0;
  if (filer->readInt32(&count) != Acad::eOk)
    return false;
  if (count < 0 || count > kMaxRecordListCount) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return false;
  }
  return true;
}

void markEmbedded(AcDb3dSolid *solid, bool embedded) {
  AcDbEmbeddedASMEntPropsPE *pe = Velmora_Plant_Component::getEmbedPE();
  if (pe != nullptr && solid != nullptr)
    pe->setIsEmbeddedEnt(solid, embedded);
}

} // namespace

// The registry is searched once and a miss is remembered like a hit, so later calls return null
// without looking again. Callers must allow for null, as markEmbedded does.
AcDbEmbeddedASMEntPropsPE *Velmora_Plant_Component::getEmbedPE() {
  static bool searched = false;
  static AcDbEmbeddedASMEntPropsPE *found = nullptr;
  if (searched)
    return found;
  searched = true;
  auto *dictionary = AcRxDictionary::cast(acrxSysRegistry()->at(L"ClassDictionary"));
  if (dictionary == nullptr)
    return nullptr;
  auto *peClass = AcRxClass::cast(dictionary->at(L"AcDbEmbeddedASMEntPropsPE"));
  if (peClass == nullptr)
    return nullptr;
  found = AcDbEmbeddedASMEntPropsPE::cast(AcDb3dSolid::desc()->queryX(peClass));
  return found;
}

// ---- writing ---------------------------------------------------------------

void Velmora_Plant_Component::writeSolidSubRecord(AcDbDwgFiler *filer,
                                                  const AcDb3dSolid *solid) const {
  // The class name goes first because the reader needs it to create the solid. An undo record ends
  // there, and the reader then makes an empty solid of that class.
  filer->writeString(solid->isA()->name());
  if (filer->filerType() == AcDb::kUndoFiler)
    return;
  // The mark has to be set before the fields are written. The cast is needed because marking
  // changes the solid while this method is const.
  markEmbedded(const_cast<AcDb3dSolid *>(solid), true);
  solid->dwgOutFields(filer);
}

Acad::ErrorStatus Velmora_Plant_Component::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  if (isErased())
    return Acad::eWasErased;
  bool undo = filer->filerType() == AcDb::kUndoFiler;
  // dwgInFields skips the entity fields under the same condition; changing one side alone would
  // shift every later field.
  if (!undo) {
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
      return status;
  }
  // Stands ahead of all other component fields, so a reader can turn down an unknown version
  // before it interprets anything else.
  filer->writeInt32(m_version);
  filer->writeInt32(m_group);
  filer->writeInt32(m_type);
  filer->writeInt32(m_highlightColor);
  if (m_data != nullptr) {
    Acad::ErrorStatus status = m_data->dwgOutFields(filer);
    if (status != Acad::eOk)
      return status;
  } else {
    // Without a data object the reader still needs a sound data record for
    // a group that has a class; a default one of that class stands in.
    std::unique_ptr<PipingCompData> stand(newDataFor(m_group, m_type));
    if (stand != nullptr) {
      stand->dbx_component_version = m_version;
      stand->dwgOutFields(filer);
    }
  }

  // The count lets the reader know where the list ends. Neighbours and bolts are filed as soft
  // pointers, which neither own their targets nor keep them from being purged.
  filer->writeInt32(static_cast<Adesk::Int32>(m_vNeighborData.size()));
  for (const NeighborInfor &record : m_vNeighborData) {
    filer->writeInt32(record.m_nAtConnection);
    filer->writeInt32(record.m_nNeighborPos);
    filer->writeInt32(record.m_nGroupEnable);
    filer->writeSoftPointerId(AcDbSoftPointerId(record.m_idNeighbor));
    filer->writeSoftPointerId(AcDbSoftPointerId(record.m_idBolt));
  }
  filer->writeInt32(static_cast<Adesk::Int32>(m_attachments.size()));
  for (const ComponentAttachedData &record : m_attachments) {
    filer->writeInt32(record.attachType);
    filer->writeDouble(record.attachValue);
    filer->writeVector3d(record.attachDirection);
    filer->writeSoftPointerId(AcDbSoftPointerId(record.attachedId));
  }

  bool hasSolid = m_insulationSolid != nullptr;
  // Without a solid the flag follows m_insulationDataOnly. So when calculate is true and the
  // insulation is not data only, a solid must exist, and the layer and solid the reader then
  // expects are there. With neither a solid nor data only, calculate is false and no detail
  // follows.
  bool calculate = hasSolid ? m_calculateInsulation : m_insulationDataOnly;
  filer->writeBool(m_hasInsulation);
  filer->writeBool(hasSolid && m_showInsulation);
  filer->writeBool(hasSolid && m_isolateInsulation);
  filer->writeDouble(m_insulationThickness);
  filer->writeBool(calculate);
  if (m_hasInsulation && calculate) {
    filer->writeBool(m_insulationDataOnly);
    if (!m_insulationDataOnly && hasSolid) {
      filer->writeHardPointerId(AcDbHardPointerId(m_insulationLayer));
      writeSolidSubRecord(filer, m_insulationSolid);
    }
  }

  filer->writeHardPointerId(AcDbHardPointerId(m_topWorksLayer));
  // The flag is filed as 1 only with a solid at hand, because the reader takes 1 as the promise of
  // a solid record.
  bool topWorks = m_topWorksOn == 1 && m_topWorksSolid != nullptr;
  filer->writeInt32(topWorks ? 1 : 0);
  if (topWorks)
    writeSolidSubRecord(filer, m_topWorksSolid);

  filer->writeHardPointerId(AcDbHardPointerId(m_persistentId));
  filer->writeInt32(m_componentStatus);
  filer->writeInt32(m_posToNozzle);
  filer->writeInt32(m_componentId);
  filer->writeSoftPointerId(AcDbSoftPointerId(m_quorelStartPointId));
  filer->writeInt32(m_quorelStartPointValue);
  filer->writeSoftPointerId(AcDbSoftPointerId(m_stopSignId));
  filer->writeInt32(m_stopSignValue);
  filer->writeInt32(m_topWorksSetting);

  int userShapeFlag = m_userShapeSolidFlag;
  // A solid with a body forces the flag to 1, and a flag of 1 without a solid drops to 0, so the
  // write below never gets a null pointer. An empty solid whose flag is already 1 is still filed.
  if (m_userShapeSolid != nullptr && !m_userShapeSolid->isNull())
    userShapeFlag = 1;
  else if (userShapeFlag == 1 && m_userShapeSolid == nullptr)
    userShapeFlag = 0;
  filer->writeInt32(userShapeFlag);
  if (userShapeFlag == 1)
    writeSolidSubRecord(filer, m_userShapeSolid);

  Adesk::Int32 written = 0;
  for (int i = 0; i < m_2dEntities.length(); ++i) {
    // Entities without a code are not filed, so the count must leave them out. Both loops have to
    // use the same test, or the reader would run past the list or stop short of its end.
    if (velmora::TwoDEntityCodec::codeOf(m_2dEntities[i]) != 0)
      ++written;
  }
  filer->writeInt32(written);
  for (int i = 0; i < m_2dEntities.length(); ++i) {
    int code = velmora::TwoDEntityCodec::codeOf(m_2dEntities[i]);
    if (code == 0)
      continue;
    // The flag list may be shorter than the entity list; a missing flag is filed as 0.
    filer->writeInt32(i < m_2dEntityFlags.length() ? m_2dEntityFlags[i] : 0);
    filer->writeInt32(code);
    velmora::TwoDEntityCodec::write(filer, m_2dEntities[i], code);
  }

  for (int value : m_intSpares)
    filer->writeInt32(value);
  // A pipe's centre line rides in spares of its own record.
  const AcDbCurve *centreLine = velmora::centreLineOfSpares(m_intSpares[0], m_data);
  // The curve's values go into local copies, written in place of double spares 0 to 2 and vector
  // spare 0, so the members stay unchanged in this const method.
  double centreLineDoubles[3] = {m_doubleSpares[0], m_doubleSpares[1], m_doubleSpares[2]};
  AcGeVector3d centreLineNormal = m_vectorSpares[0];
  velmora::centreLineSpareValues(centreLine, centreLineDoubles, centreLineNormal);
  for (int i = 0; i < 10; ++i)
    filer->writeDouble(i < 3 ? centreLineDoubles[i] : m_doubleSpares[i]);
  for (bool value : m_boolSpares)
    filer->writeBool(value);
  // The first five ids are hard pointers and the last five soft, and the reader must split them at
  // the same place.
  for (int i = 0; i < 5; ++i)
    filer->writeHardPointerId(AcDbHardPointerId(m_idSpares[i]));
  for (int i = 5; i < 10; ++i)
    filer->writeSoftPointerId(AcDbSoftPointerId(m_idSpares[i]));
  for (const AcGePoint3d &value : m_pointSpares)
    filer->writePoint3d(value);
  for (int i = 0; i < 10; ++i)
    filer->writeVector3d(i == 0 ? centreLineNormal : m_vectorSpares[i]);
  for (const CString &value : m_textSpares)
    filer->writeString(value.GetString());
  return filer->filerStatus();
}

// ---- reading ---------------------------------------------------------------

Acad::ErrorStatus Velmora_Plant_Component::dwgInFields(AcDbDwgFiler *filer) {
  // Reads the record in stages: version, scratch component, exchange, then the follow-up work in
  // finishReading, which runs only on a record taken over whole.
  assertWriteEnabled();
  if (isErased())
    return Acad::eWasErased;
  if (filer->filerType() != AcDb::kUndoFiler) {
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
      return status;
  }
  Adesk::Int32 version = 0;
  Acad::ErrorStatus status = filer->readInt32(&version);
  if (status != Acad::eOk)
    return status;
  if (!isReadableVersion(version)) {
    velmora::ComponentReadState::instance().noteUnreadableVersion(version, m_creationText);
    // The version is kept even though the rest of the record is not read.
    m_version = version;
    filer->setProxyReason("saved by a newer release (" + std::to_string(version) + ")");
    return Acad::eMakeMeProxy;
  }
  // Read into a scratch entity and take it over only when the whole record
  // was read, so a damaged record never leaves a half-read component.
  Velmora_Plant_Component scratch;
  scratch.m_version = version;
  // The record files these only when the insulation needs them; otherwise
  // they keep their values.
  scratch.m_insulationLayer = m_insulationLayer;
  scratch.m_insulationDataOnly = m_insulationDataOnly;
  // The id-translation pass reads into the solids the entity holds.
  bool translating = filer->filerType() == AcDb::kIdXlateFiler;
  // Running this twice restores the first state. An id-translation pass lends the held solids to
  // scratch, and on failure the second call takes them back before scratch goes out of scope.
  auto exchangeSolids = [this, &scratch]() {
    std::swap(m_insulationSolid, scratch.m_insulationSolid);
    std::swap(m_topWorksSolid, scratch.m_topWorksSolid);
    std::swap(m_userShapeSolid, scratch.m_userShapeSolid);
  };
  if (translating)
    exchangeSolids();
  const velmora::DeferredRecordReads *late = filer->deferredReads();
  status = scratch.readComponentFields(filer, late != nullptr && late->isReading(this));
  // Any failure after the version, the stream's own included, keeps the
  // record as the proxy the host then holds.
  if (status != Acad::eOk || filer->filerStatus() != Acad::eOk) {
    if (translating)
      exchangeSolids();
    return Acad::eMakeMeProxy;
  }
  // Insulation filed as data only leaves the solid held as it is.
  if (scratch.m_readKeepsInsulationSolid && !translating)
    std::swap(m_insulationSolid, scratch.m_insulationSolid);
  // For insulation filed as data only, the swap above comes first, so that the exchange made here
  // puts the held solid back in place. An id-translation pass needs no such step, as its solids
  // were already lent to scratch.
  swapRecord(scratch);
  finishReading(filer);
  return filer->filerStatus();
}

// Serves the top works and the user shape. Insulation reads its name itself, because there the
// text may turn out not to be a class name.
Acad::ErrorStatus Velmora_Plant_Component::readSolidSubRecord(AcDbDwgFiler *filer,
                                                              AcDb3dSolid *&solid, bool embedded,
                                                              bool later) {
  std::wstring name;
  if (filer->readString(name) != Acad::eOk)
    return Acad::eOk; // skipped; the sticky status reports it
  return readSolidFromClassName(filer, name, solid, embedded, later);
}

// An ordinary or undo read replaces the solid with a fresh one of the named class, while an
// id-translation pass reads into the solid already held. The caller's pointer is owned by the
// record, so the old solid is deleted here.
Acad::ErrorStatus Velmora_Plant_Component::readSolidFromClassName(AcDbDwgFiler *filer,
                                                                  const std::wstring &name,
                                                                  AcDb3dSolid *&solid,
                                                                  bool embedded, bool later) {
  auto *dictionary = AcRxDictionary::cast(acrxSysRegistry()->at(L"ClassDictionary"));
  AcRxClass *solidClass =
      dictionary != nullptr ? AcRxClass::cast(dictionary->at(name.c_str())) : nullptr;
  // A name the module cannot place would leave the rest of the record out
  // of step, and a file must not make the module create just any class.
  if (solidClass == nullptr || !solidClass->isDerivedFrom(AcDb3dSolid::desc()))
    return Acad::eMakeMeProxy;
  bool undo = filer->filerType() == AcDb::kUndoFiler;
  if (filer->filerType() != AcDb::kIdXlateFiler) {
    AcRxObject *created = solidClass->create();
    AcDb3dSolid *fresh = AcDb3dSolid::cast(created);
    // Tested before the old solid is deleted, so a failed creation leaves the caller's pointer
    // valid.
    if (fresh == nullptr) {
      delete created;
      return Acad::eMakeMeProxy;
    }
    delete solid;
    solid = fresh;
  }
  if (solid != nullptr) {
    markEmbedded(solid, embedded);
    // An undo record holds no body, and reading on would eat the fields that follow the name.
    if (undo)
      return Acad::eOk;
    // A solid the rebuild after reading replaces never needs its body
    // taken in: the body is only checked, with the drawing's other bodies.
    // The solid is this record's, which fails when its body does.
    velmora::DeferredRecordReads::Inside inside(later ? filer->deferredReads() : nullptr, solid);
    return solid->dwgInFields(filer);
  }
  if (undo)
    return Acad::eOk;
  // Reached when an id-translation pass finds no held solid. The fields are still read, into a
  // throwaway solid, to bring the filer to the next field of the record.
  AcDb3dSolid temporary;
  return temporary.dwgInFields(filer);
}

Acad::ErrorStatus Velmora_Plant_Component::readComponentFields(AcDbDwgFiler *filer,
                                                               bool solidsLater) {
  filer->readInt32(&m_group);
  filer->readInt32(&m_type);
  filer->readInt32(&m_highlightColor);
  // Group and type choose the data object's class, so they must have arrived before one is
  // created. The data object in turn decides how its own part of the record is read.
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  if (!createNewGeoParam(m_type, true))
    return Acad::eMakeMeProxy;
  Acad::ErrorStatus status = m_data->dwgInFields(filer);
  if (status != Acad::eOk)
    return status;
  // The version is a double, so it is compared within a small margin and not with ==. The result
  // is the mark put on the insulation, top works and user shape solids below.
  bool embedded = std::fabs(m_data->dataVersion - 2017.01) < 1e-5;
  bool undo = filer->filerType() == AcDb::kUndoFiler;

  Adesk::Int32 count = 0;
  m_vNeighborData.clear();
  if (!readListCount(filer, count))
    return filer->filerStatus();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    NeighborInfor record;
    AcDbSoftPointerId neighbor;
    AcDbSoftPointerId bolt;
    filer->readInt32(&record.m_nAtConnection);
    filer->readInt32(&record.m_nNeighborPos);
    filer->readInt32(&record.m_nGroupEnable);
    filer->readSoftPointerId(&neighbor);
    // One test on the last field covers the whole entry, since an earlier error still shows in the
    // status. It also ends the loop at once on a short record, however large the count was.
    if (filer->readSoftPointerId(&bolt) != Acad::eOk)
      return filer->filerStatus();
    record.m_idNeighbor = neighbor;
    record.m_idBolt = bolt;
    m_vNeighborData.push_back(record);
  }
  m_attachments.clear();
  if (!readListCount(filer, count))
    return filer->filerStatus();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ComponentAttachedData record;
    AcDbSoftPointerId attached;
    filer->readInt32(&record.attachType);
    filer->readDouble(&record.attachValue);
    filer->readVector3d(&record.attachDirection);
    if (filer->readSoftPointerId(&attached) != Acad::eOk)
      return filer->filerStatus();
    record.attachedId = attached;
    m_attachments.push_back(record);
  }

  // Insulation.
  bool legacy = false;
  CString legacyLineNumberText;
  filer->readBool(&m_hasInsulation);
  filer->readBool(&m_showInsulation);
  filer->readBool(&m_isolateInsulation);
  filer->readDouble(&m_insulationThickness);
  filer->readBool(&m_calculateInsulation);
  // The same pair of flags guards this block in dwgOutFields, so the detail is read exactly when
  // it was filed.
  if (m_hasInsulation && m_calculateInsulation) {
    filer->readBool(&m_insulationDataOnly);
    // Tells dwgInFields to leave the entity's present insulation solid in place, as a data-only
    // record brings none.
    m_readKeepsInsulationSolid = m_insulationDataOnly;
    if (!m_insulationDataOnly) {
      AcDbHardPointerId layer;
      filer->readHardPointerId(&layer);
      m_insulationLayer = layer;
      std::wstring name;
      filer->readString(name);
      if (name != kSolidClassName) {
        // An old record keeps its line-number text where the solid's class
        // name now stands.
        legacy = true;
        legacyLineNumberText = CString(name);
        delete m_insulationSolid;
        m_insulationSolid = nullptr;
        // No solid was read, so the insulation is switched off as a whole and not left with flags
        // that promise one.
        m_hasInsulation = m_showInsulation = m_calculateInsulation = false;
      } else {
        status = readSolidFromClassName(filer, name, m_insulationSolid, embedded);
        if (status != Acad::eOk)
          return status;
        // An id-translation pass over a component without the solid has
        // read the solid's fields past and holds none.
        if (m_insulationSolid != nullptr) {
          if (!undo)
            m_insulationSolid->setLayer(m_insulationLayer, true, false);
          // After an undo read the solid is empty, because only its class name was filed; it is
          // drawn again from the data object and the thickness. The data object must be read by
          // then, which the record's order ensures. The mark is set once more after the drawing.
          if (m_insulationSolid->isNull()) {
            m_data->drawInsulation3D(m_insulationSolid, m_insulationThickness, m_group, m_type);
            markEmbedded(m_insulationSolid, embedded);
          }
        }
      }
    }
  } else {
    delete m_insulationSolid;
    m_insulationSolid = nullptr;
  }

  // Top works.
  AcDbHardPointerId topWorksLayer;
  filer->readHardPointerId(&topWorksLayer);
  m_topWorksLayer = topWorksLayer;
  filer->readInt32(&m_topWorksOn);
  if (m_topWorksOn == 1) {
    status = readSolidSubRecord(filer, m_topWorksSolid, embedded, solidsLater);
    if (status != Acad::eOk)
      return status;
  } else {
    // The pointer is cleared as well as deleted, because it is later handed over with the rest of
    // the scratch record.
    delete m_topWorksSolid;
    m_topWorksSolid = nullptr;
  }

  AcDbHardPointerId persistent;
  filer->readHardPointerId(&persistent);
  m_persistentId = persistent;
  filer->readInt32(&m_componentStatus);
  filer->readInt32(&m_posToNozzle);
  filer->readInt32(&m_componentId);
  AcDbSoftPointerId quorelStart;
  filer->readSoftPointerId(&quorelStart);
  m_quorelStartPointId = quorelStart;
  filer->readInt32(&m_quorelStartPointValue);
  AcDbSoftPointerId stopSign;
  filer->readSoftPointerId(&stopSign);
  m_stopSignId = stopSign;
  filer->readInt32(&m_stopSignValue);
  filer->readInt32(&m_topWorksSetting);
  filer->readInt32(&m_userShapeSolidFlag);
  if (m_userShapeSolidFlag == 1) {
    status = readSolidSubRecord(filer, m_userShapeSolid, embedded, solidsLater);
    if (status != Acad::eOk)
      return status;
  } else {
    delete m_userShapeSolid;
    m_userShapeSolid = nullptr;
    // Any flag other than 1 becomes 0 here, so such a value does not survive a save and reload.
    m_userShapeSolidFlag = 0;
  }

  delete2dEntities();
  if (!readListCount(filer, count))
    return filer->filerStatus();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    Adesk::Int32 flag = 0;
    Adesk::Int32 code = 0;
    filer->readInt32(&flag);
    if (filer->readInt32(&code) != Acad::eOk)
      return filer->filerStatus();
    // A null result drops the entity together with its flag. Since both lists grow only as a pair,
    // an index still means the same entity in each, which the writer relies on.
    AcDbEntity *entity = velmora::TwoDEntityCodec::read(filer, code);
    if (entity == nullptr)
      continue;
    m_2dEntities.append(entity);
    m_2dEntityFlags.append(flag);
  }

  for (int &value : m_intSpares)
    filer->readInt32(&value);
  // Must wait for the integer spares and the data object, because the first integer spare and the
  // data object are what the centre line is looked up by.
  AcDbCurve *centreLine = velmora::centreLineOfSpares(m_intSpares[0], m_data);
  for (int i = 0; i < 10; ++i) {
    filer->readDouble(&m_doubleSpares[i]);
    // The three values are applied together once the third has been read, and only if no read has
    // failed, so a broken record does not reshape the curve.
    if (i == 2 && filer->filerStatus() == Acad::eOk)
      velmora::applyCentreLineDoubles(centreLine,
                                      {m_doubleSpares[0], m_doubleSpares[1], m_doubleSpares[2]});
  }
  for (bool &value : m_boolSpares)
    filer->readBool(&value);
  for (int i = 0; i < 5; ++i) {
    AcDbHardPointerId id;
    filer->readHardPointerId(&id);
    m_idSpares[i] = id;
  }
  for (int i = 5; i < 10; ++i) {
    AcDbSoftPointerId id;
    filer->readSoftPointerId(&id);
    m_idSpares[i] = id;
  }
  for (AcGePoint3d &value : m_pointSpares)
    filer->readPoint3d(&value);
  for (int i = 0; i < 10; ++i) {
    filer->readVector3d(&m_vectorSpares[i]);
    // The normal comes from the first vector spare and goes to the same curve as the three doubles
    // above.
    if (i == 0 && filer->filerStatus() == Acad::eOk)
      velmora::applyCentreLineNormal(centreLine, m_vectorSpares[0]);
  }
  for (int i = 0; i < 10; ++i) {
    // The old record's first text was already read in the place of the solid's class name. Reading
    // it again here would shift the other nine texts by one.
    if (i == 0 && legacy) {
      m_textSpares[0] = legacyLineNumberText;
      continue;
    }
    std::wstring text;
    if (filer->readString(text) == Acad::eOk)
      m_textSpares[i] = CString(text);
  }
  // Catches errors from the many reads above whose results were not tested, before the data object
  // is given any of the spares.
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();

  // The data object's copies follow the spares just read.
  handSparesToData();
  return Acad::eOk;
}
