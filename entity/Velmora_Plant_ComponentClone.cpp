// The component's own clone, the copies the design application takes while
// jigging a copy, and the comparison of two components.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/solid/AcDbEmbeddedASMEntPropsPE.h"

#include <cmath>
#include <memory>

using namespace velmora;

namespace {

// The classes a user shape's 2D entities may be of, in the order tested.
bool isCopiedEntityKind(const AcDbEntity *entity) {
  // Casting a null pointer gives null, so a null entity fails all the tests and callers need no
  // check of their own.
  return AcDbLine::cast(entity) != nullptr || AcDbPolyline::cast(entity) != nullptr ||
         AcDbCircle::cast(entity) != nullptr || AcDbMText::cast(entity) != nullptr ||
         AcDbText::cast(entity) != nullptr || AcDbEllipse::cast(entity) != nullptr ||
         AcDbArc::cast(entity) != nullptr || AcDbSpline::cast(entity) != nullptr ||
         AcDb3dSolid::cast(entity) != nullptr;
}

} // namespace

// Sets up a new component at the origin, hands it the settings, neighbours and attachments, then
// moves it to the source's place and copies the spare fields last. The order matters, because
// solids and topworks vectors may be prepared in the frame at the origin before the move. The
// caller owns the result, which is null when there is no data object or none could be made for the
// copy.
AcDbObject *Velmora_Plant_Component::Velmora_Plant_Component_Clone() const {
  assertReadEnabled();
  if (m_data == nullptr)
    return nullptr;
  auto copy = std::make_unique<Velmora_Plant_Component>(m_group, m_creationText);
  // Has to succeed before the copy's data object is dereferenced below; on failure the unique_ptr
  // frees the copy.
  if (!copy->createNewGeoParam(m_type, false))
    return nullptr;
  const PipingCompData &source = *m_data;
  PipingCompData &target = *copy->m_data;

  copy->m_version = m_version;
  target.dbx_component_version = m_version;
  copy->setProgramCode(source.programCode);
  target.setGeoData(source.GeoData, source.geometryDataUnits);
  copy->initNeighborData();

  target.systemMeasure = source.systemMeasure;
  target.specification = source.specification;
  copy->m_textSpares[3] = m_textSpares[3];
  target.drawMode = source.drawMode;
  target.enhancement = source.drawMode == kDrawModeEnhanced;

  // In mode 1 the centre line takes the layer, linetype and colour of the source entity itself,
  // not the centre line settings stored in its data.
  if (source.layerByLineNumberMode == 1) {
    target.centerLayer = layerId();
    target.centerLineType = linetypeId();
    target.centerColor = colorIndex();
  } else {
    target.centerLayer = source.centerLayer;
    target.centerLineType = source.centerLineType;
    target.centerColor = source.centerColor;
  }
  copy->setLayer(layerId(), true, false);
  copy->setColorIndex(colorIndex(), true);

  target.removedXdata = source.removedXdata;
  target.mainSize = source.mainSize;
  target.reduceSize = source.reduceSize;
  target.turnCenterLine = source.turnCenterLine;
  target.enhancement = source.enhancement;
  target.BHOFMode = source.BHOFMode;
  target.singleWidth = source.singleWidth;
  target.fittingWidth = source.fittingWidth;
  target.elbowPlantInDoubleMode = source.elbowPlantInDoubleMode;
  target.layerByLineNumberMode = source.layerByLineNumberMode;
  target.routingInfor = source.routingInfor;
  copy->m_componentStatus = m_componentStatus;
  copy->m_posToNozzle = m_posToNozzle;
  copy->m_componentId = m_componentId;
  target.viewMode = source.viewMode;
  target.viewSide = source.viewSide;
  copy->m_topWorksOn = m_topWorksOn;
  target.topWorksName = source.topWorksName;
  copy->m_topWorksLayer = m_topWorksLayer;
  target.customTopWorksFileName = source.customTopWorksFileName;
  target.BHOFMode = source.BHOFMode;
  target.BHOFAng = source.BHOFAng;
  target.elbowCenterLine = source.elbowCenterLine;
  target.weldSize = source.weldSize;
  target.subProgramCode = source.subProgramCode;
  target.bentDataFromFile = source.bentDataFromFile;
  target.bentAllowTrimmed = source.bentAllowTrimmed;
  copy->m_insulationDataOnly = m_insulationDataOnly;
  copy->m_insulationThickness = m_insulationThickness;
  copy->m_hasInsulation = m_hasInsulation;
  copy->m_showInsulation = m_showInsulation;
  copy->m_insulationLayer = m_insulationLayer;
  copy->m_calculateInsulation = m_calculateInsulation;

  // A neutral frame at the origin, with the direction along X, the normal along Z and the side
  // along Y. The branch that does not copy by placement builds the solid in it and relies on these
  // axes.
  copy->setLocationWithoutTransform(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                    AcGeVector3d::kZAxis, AcGeVector3d::kYAxis);

  if (shapedByUser()) {
    copy->setNeighborData(m_vNeighborData);
  } else {
    // A user shape takes the record list whole, while other kinds are filled in connection by
    // connection, the neighbour first and then its bolt.
    for (const NeighborInfor &record : m_vNeighborData) {
      copy->setNeighborAtConnection(record.m_nAtConnection, record.m_idNeighbor,
                                    record.m_nNeighborPos, record.m_nGroupEnable);
      copy->setIdBoltAtConnection(record.m_idBolt, record.m_nAtConnection);
    }
  }
  for (const ComponentAttachedData &record : m_attachments)
    copy->attchOletsToComp(record.attachType, record.attachedId, record.attachValue);

  const AcGePoint3d place = m_data->getConnectionPoint(0);
  const AcGeVector3d direction = source.direction;
  const AcGeVector3d normal = source.normal;
  const AcGeVector3d side = m_data->getVside();
  if (m_data->copiesByPlacement()) {
    // The copy must stand in its final place before the 2D entities arrive, since
    // initWBlockEntities moves them to the copy's own connection point 0.
    copy->setLocationWithoutTransform(place, direction, normal, side);
    target.copyKindFrom(source);
    if (shapedByUser() && target.getUserShapeType() == 1) {
      std::vector<AcDbEntity *> entities;
      std::vector<int> flags;
      // The entities travel by way of the origin: for a component at (100,50,0) they are copied
      // with a move of (-100,-50,0) and then moved back by the same amount. initWBlockEntities
      // takes ownership of the copies, so nothing is left to free here.
      getWBlockEntities(entities, flags);
      copy->initWBlockEntities(entities, flags);
    }
    if (isSolidDrawMode(source.drawMode))
      copy->updateSolid();
  } else {
    target.copyKindFrom(source);
    // Carries the source's frame onto the axes at the origin: the direction goes to X, the normal
    // to Z and their cross product to Y. With the direction along Y and the normal along Z, a
    // topworks vector along Y becomes X, which fits the frame the copy still stands in.
    const AcGeMatrix3d toWorld = AcGeMatrix3d::alignCoordSys(
        place, direction.normal(), normal.crossProduct(direction).normal(), normal.normal(),
        AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    // transformBy changes the vector it is called on, so a temporary is turned and the source's
    // vector stays as it is.
    target.topWorkDirection = AcGeVector3d(source.topWorkDirection).transformBy(toWorld);
    target.topWorkNormal = AcGeVector3d(source.topWorkNormal).transformBy(toWorld);
    target.topWorkSide = AcGeVector3d(source.topWorkSide).transformBy(toWorld);
    copy->m_topWorksOn = m_topWorksOn;
    if (isSolidDrawMode(source.drawMode) && !IsWorldDraw2DMode()) {
      // The solid is built while the copy is still at the origin, and only then is the copy given
      // its location.
      copy->updateSolid();
      copy->setLocation(place, direction, normal, side);
      const int topworks = source.getTopWorksType();
      if ((topworks == 508 || topworks == 509) && m_topWorksOn == 1) {
        // Custom topworks come from a block: the copy takes the source's
        // solid and shows them only when it could.
        std::unique_ptr<AcDb3dSolid> solid(getTopWorkSolid());
        // Only the result 5100 counts as success; a missing solid or any other result switches the
        // copy's topworks off.
        copy->m_topWorksOn =
            solid != nullptr && copy->initTopWorksSolidBy(solid.get()) == 5100 ? 1 : 0;
      }
    } else {
      // No solid is built on this path, so the topworks are switched off too.
      copy->m_topWorksOn = 0;
      copy->setLocation(place, direction, normal, side);
    }
  }

  copy->clearDataUseByJigging();
  copy->m_needUpdateSolidViewport = false;
  copy->setPropertiesFrom(this, true);

  // Copied after the setters above, so the source's values replace anything those steps left in
  // the spares.
  for (int i = 0; i < 10; ++i) {
    copy->m_intSpares[i] = m_intSpares[i];
    copy->m_doubleSpares[i] = m_doubleSpares[i];
    copy->m_boolSpares[i] = m_boolSpares[i];
    copy->m_idSpares[i] = m_idSpares[i];
    copy->m_pointSpares[i] = m_pointSpares[i];
    copy->m_vectorSpares[i] = m_vectorSpares[i];
  }
  // These three flags exist both as spares and in the data object, so they are set again here to
  // keep the two in step.
  target.includeEndtype = m_boolSpares[1];
  target.drawLateralOletByAngle = m_boolSpares[2];
  target.added_endtype_to_user_shape = m_boolSpares[4];
  copy->m_textSpares[0] = m_textSpares[0];
  copy->setProjectName(m_textSpares[1]);
  copy->setProjectGUI(getProjectGUI());
  copy->setQuorelEndType(getQuorelEndType());
  copy->SetEndTypesName(GetEndTypesName());
  copy->m_textSpares[3] = m_textSpares[3];
  copy->m_quorelMessageFormat = m_quorelMessageFormat;
  for (int i = 4; i < 10; ++i)
    copy->m_textSpares[i] = m_textSpares[i];
  // Ownership passes to the caller.
  return copy.release();
}

void Velmora_Plant_Component::cloneEntitiesFromEntity(const Velmora_Plant_Component *source) {
  assertWriteEnabled();
  delete2dEntities();
  // A null source simply leaves the component without 2D entities.
  if (source == nullptr || source == this)
    return;
  const AcArray<AcDbEntity *> &entities = source->get2dEntities();
  const AcArray<int> &flags = source->get2dEntityFlags();
  for (int i = 0; i < entities.length(); ++i) {
    if (!isCopiedEntityKind(entities[i]))
      continue;
    AcRxObject *made = entities[i]->clone();
    auto *copy = AcDbEntity::cast(made);
    if (copy == nullptr) {
      // A clone that is not an entity would leak if it were merely skipped.
      delete made;
      continue;
    }
    m_2dEntities.append(copy);
    // Flags can run out only at the end of the list, so those copied still line up with their
    // entities and the last entities may have none.
    if (i < flags.length())
      m_2dEntityFlags.append(flags[i]);
  }
}

AcDb3dSolid *Velmora_Plant_Component::getUserShape3dSolidForCloneJigging() const {
  assertReadEnabled();
  auto copy = std::make_unique<AcDb3dSolid>();
  // The component is itself a solid, so its current body can be copied directly. The caller owns
  // the result.
  if (copy->copyFrom(this) != Acad::eOk)
    return nullptr;
  return copy.release();
}

void Velmora_Plant_Component::initUserShape3dSolidForCloneJigging(AcDb3dSolid *source) {
  assertWriteEnabled();
  if (source == nullptr)
    return;
  delete m_userShapeSolid;
  m_userShapeSolid = new AcDb3dSolid();
  if (AcDbEmbeddedASMEntPropsPE *embed = getEmbedPE())
    embed->setIsEmbeddedEnt(m_userShapeSolid,
                            m_data != nullptr && std::fabs(m_data->dataVersion - 2017.01) < 1e-5);
  // The union leaves the source's body empty; the source is the caller's.
  AcDb3dSolid operand;
  operand.copyFrom(source);
  // A union can report success and still leave an empty body, so both are tested before the solid
  // is kept.
  if (m_userShapeSolid->booleanOper(AcDb::kBoolUnite, &operand) == Acad::eOk &&
      !m_userShapeSolid->isNull()) {
    m_userShapeSolidFlag = 1;
    m_userShapeSolid->setColorIndex(colorIndex());
    // The component's own body becomes a copy, while m_userShapeSolid remains a separate solid
    // that the component owns.
    copyFrom(m_userShapeSolid);
    return;
  }
  // The flag and the pointer change together: 1 goes with a usable solid and 0 with null. The
  // component's own body is not replaced on this path.
  m_userShapeSolidFlag = 0;
  delete m_userShapeSolid;
  m_userShapeSolid = nullptr;
}

bool Velmora_Plant_Component::initWBlockEntitiesForCloneJigging(AcArray<AcDbEntity *> &entities,
                                                                AcArray<int> &flags) {
  assertWriteEnabled();
  delete2dEntities();
  for (int i = 0; i < entities.length(); ++i) {
    if (entities[i] == nullptr)
      continue;
    // Unlike initWBlockEntities this only recolours the entities, which are expected to be in
    // place already.
    entities[i]->setColorIndex(colorIndex(), true);
    m_2dEntities.append(entities[i]);
    m_2dEntityFlags.append(i < flags.length() ? flags[i] : 0);
  }
  // The component now owns the entities, so the caller's array must not keep pointers to them.
  entities.removeAll();
  flags.removeAll();
  return true;
}

// Adds one tag for each property that differs and returns whether the list holds anything. The
// list is not emptied first, so entries already in it make the result true even for equal
// components.
bool Velmora_Plant_Component::Compare(CStringArray &differences,
                                      const Velmora_Plant_Component *other) const {
  assertReadEnabled();
  if (other == nullptr)
    return !differences.IsEmpty();
  if (getProgramCode() != other->getProgramCode())
    differences.Add(L"PrgCode-");
  AcArray<double> mine;
  AcArray<double> theirs;
  getGeoData(mine);
  other->getGeoData(theirs);
  // Values are compared exactly, with no tolerance. Different lengths settle the matter first,
  // which also keeps the loop from reading past the end of the shorter array.
  bool sameGeoData = mine.length() == theirs.length();
  for (int i = 0; sameGeoData && i < mine.length(); ++i)
    sameGeoData = mine[i] == theirs[i];
  if (!sameGeoData)
    differences.Add(L"GeoData-");
  // Letter case is ignored, so names that differ only in case count as the same specification.
  if (getSpecification().CompareNoCase(other->getSpecification()) != 0)
    differences.Add(L"Spec-");
  // Signs are ignored and 0.01 is allowed: -4.0 and 4.005 count as equal, while 4.0 and 4.02 do
  // not. The reduced size follows the same rule.
  if (std::fabs(std::fabs(getMainSize()) - std::fabs(other->getMainSize())) > 0.01)
    differences.Add(L"MainSize-");
  if (std::fabs(std::fabs(getReduceSize()) - std::fabs(other->getReduceSize())) > 0.01)
    differences.Add(L"ReduceSize-");
  if (getComponentID() != other->getComponentID())
    differences.Add(L"ComponentID-");
  if (getViewMode() != other->getViewMode())
    differences.Add(L"ViewMode-");
  return !differences.IsEmpty();
}
