/*
 * Registers, builds and destroys the piping component entity and manages what it owns: the data
 * object, the separate solids, the 2D entities and the jig helpers. The constructors all pass
 * through the default one, which sets plain defaults and then the spare fields, so that each
 * owning pointer is null before something is adopted. Ownership then moves by pointer, through the
 * adopt methods, append2dEntity and swapRecord, and the destructor frees what is still held.
 */
#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/rx/AcHeap.h"

#include <new>
#include <utility>

namespace {

const ACHAR *const kComponentNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with Velmora Plant can| be viewed in plain AutoCAD by loading| an Object Enabler "
    L"(VelmoraPlant.dbx)";

} // namespace

VELMORA_MODULE_CLASS_DEFINE(Velmora_Plant_Component);

void Velmora_Plant_Component::rxInit() { rxInit(nullptr); }

void Velmora_Plant_Component::rxInit(AppNameChangeFuncPtr appNameChange) {
  // The lambda that creates the class is handed to initModuleClass rather than run here, so that
  // function decides whether a new class is made. The pseudo-constructor given to it is what the
  // host calls to create an empty entity.
  velmora::initModuleClass(gpDesc, className(), [&] {
    return newAcRxClass(className(), L"AcDb3dSolid", 33, 174, 0,
                        &Velmora_Plant_Component_pseudoConstructor, className(), kComponentNotice,
                        appNameChange);
  });
}

// Memory comes from the host heap and the entity is built in place there. Placement new does not
// give the memory back when a constructor throws, so the handler frees it before passing the
// exception on. A failed allocation answers null.
AcRxObject *Velmora_Plant_Component_pseudoConstructor() {
  void *memory = acHeapAlloc(nullptr, sizeof(Velmora_Plant_Component));
  if (memory == nullptr)
    return nullptr;
  try {
    return new (memory) Velmora_Plant_Component();
  } catch (...) {
    acHeapFree(nullptr, memory);
    throw;
  }
}

Velmora_Plant_Component::Velmora_Plant_Component() {
  InitializeDataMembers();
  InitializeSpares();
}

Velmora_Plant_Component::Velmora_Plant_Component(const CString &text)
    : Velmora_Plant_Component() {
  // Set after the delegated constructor has run, because InitializeDataMembers empties this text.
  m_creationText = text;
}

Velmora_Plant_Component::Velmora_Plant_Component(const int &group, const CString &text)
    : Velmora_Plant_Component() {
  m_group = group;
  m_creationText = text;
}

// Deleting a null pointer does nothing, so parts never adopted need no test. The data object and
// the warning text are only forward-declared in the class header; their full headers are included
// here so that delete runs their destructors.
Velmora_Plant_Component::~Velmora_Plant_Component() {
  delete m_data;
  delete m_topWorksSolid;
  delete m_insulationSolid;
  delete2dEntities();
  delete m_userShapeSolid;
  delete sizeWarningText;
  delete supportJigStartSolid;
  delete supportJigEndSolid;
}

void Velmora_Plant_Component::delete2dEntities() {
  for (int i = 0; i < m_2dEntities.length(); ++i)
    delete m_2dEntities[i];
  // Both lists are emptied together, since an entity and its flag share an index and HasCenterLine
  // looks at the flags alone.
  m_2dEntities.removeAll();
  m_2dEntityFlags.removeAll();
}

// Puts back the defaults of nearly all members apart from the spares. The two pipe segments,
// jigSegments, m_readKeepsInsulationSolid and m_blockModeHidesTopworks are not touched and keep
// what their own initialisers gave them, so a new member needs a default in the class or a line
// here.
void Velmora_Plant_Component::InitializeDataMembers() {
  m_version = 3002;
  m_group = 0;
  m_type = 0;
  m_highlightColor = -1;
  m_attachments.clear();
  m_vNeighborData.clear();
  m_topWorksOn = 0;
  m_topWorksLayer = AcDbObjectId::kNull;
  m_topWorksSolid = nullptr;
  m_topWorksSetting = -1;
  m_insulationSolid = nullptr;
  m_hasInsulation = false;
  m_showInsulation = true;
  m_isolateInsulation = false;
  m_insulationThickness = 0.0;
  m_calculateInsulation = false;
  m_insulationDataOnly = false;
  m_insulationLayer = AcDbObjectId::kNull;
  m_persistentId = AcDbObjectId::kNull;
  m_componentStatus = 0;
  m_posToNozzle = -1;
  m_componentId = -1;
  m_quorelStartPointId = AcDbObjectId::kNull;
  m_quorelStartPointValue = 0;
  m_stopSignId = AcDbObjectId::kNull;
  m_stopSignValue = 0;
  m_userShapeSolidFlag = 0;
  m_userShapeSolid = nullptr;
  m_2dEntities.removeAll();
  m_2dEntityFlags.removeAll();
  m_data = nullptr;
  m_creationText.Empty();

  m_topWorksUnited = false;
  m_insulationUnited = false;
  showCompass = showDynamicDimension = jiggingMode = false;
  m_needUpdateSolidViewport = false;
  moveLineMode = multipleSegmentJig = false;
  drawRedCircle = drawFirstPipeFlag = false;
  hideSizeWarning = true;
  shadedJig = showLeader = false;
  m_transformData = true;
  displayWarning = false;
  leaderConnection = -1;
  compassColor = dimensionColor = 1;
  posLockWhenStretchPipe = 0;
  moveLineColor = 1;
  dimensionStyle = 0;
  dimensionValue = dimensionOffset = angleValue = 0.0;
  multipleSegmentTotalLength = 0.0;
  missingSize = dimensionTextSize = compassRadius = 0.0;
  dimensionText.Empty();
  angleText.Empty();
  jigMessage = L" [LR]";
  moveLineLinetype = AcDbObjectId::kNull;
  elbowDimensionVector = AcGeVector3d::kZAxis;
  compassXAxis = AcGeVector3d::kXAxis;
  compassYAxis = AcGeVector3d::kYAxis;
  compassZAxis = AcGeVector3d::kZAxis;
  dimensionDirection = AcGeVector3d::kZAxis;
  dimensionNormal = AcGeVector3d::kZAxis;
  dimensionTextDirection = AcGeVector3d::kXAxis;
  jigViewDirection = AcGeVector3d::kZAxis;
  dimensionStart = dimensionEnd = dimensionTextPosition = AcGePoint3d::kOrigin;
  angleVertex = angleStart = angleMiddle = angleEnd = compassCenter = AcGePoint3d::kOrigin;
  dynamicDimLocation = 1;
  compassAngles.removeAll();
  m_blockModeBoolSpare9 = false;
  sizeWarningText = nullptr;
  m_assemblyPointMainSize = m_parentMainSize = 0.0;
  explodeCenterLineToClLayer = false;
  legacySupportJig = false;
  m_flipRotateGripSwitch = 0;
  supportJigStartSolid = supportJigEndSolid = nullptr;
  supportJigEndPoint = AcGePoint3d::kOrigin;
}

void Velmora_Plant_Component::InitializeSpares() {
  for (int i = 0; i < 10; ++i) {
    m_intSpares[i] = 0;
    m_doubleSpares[i] = 0.0;
    m_boolSpares[i] = false;
    m_idSpares[i] = AcDbObjectId::kNull;
    m_textSpares[i].Empty();
    m_pointSpares[i] = AcGePoint3d::kOrigin;
    // The vector spares start as the X axis instead of zero, so each of them has a direction from
    // the outset.
    m_vectorSpares[i] = AcGeVector3d::kXAxis;
  }
  // These exceptions have to follow the loop, which would reset them. The indices count from 0, so
  // the first, third, fifth and sixth boolean spares start as true.
  m_intSpares[0] = 1;
  m_boolSpares[0] = m_boolSpares[2] = m_boolSpares[4] = m_boolSpares[5] = true;
  m_quorelMessageFormat.Empty();
}

// Counts flag entries and ignores their values: one 2D entity appended with flag 0 is enough for
// true.
bool Velmora_Plant_Component::HasCenterLine() const { return m_2dEntityFlags.length() > 0; }

// Pointers change hands here instead of being copied, so each solid, 2D entity and data object
// keeps a single owner. If this entity holds insulation A and the other holds B, this one ends
// with B and the other's destructor later frees A. An owning member left out would stay behind and
// be freed with the wrong entity.
void Velmora_Plant_Component::swapRecord(Velmora_Plant_Component &other) {
  using std::swap;
  swap(m_version, other.m_version);
  swap(m_group, other.m_group);
  swap(m_type, other.m_type);
  swap(m_highlightColor, other.m_highlightColor);
  swap(m_attachments, other.m_attachments);
  swap(m_vNeighborData, other.m_vNeighborData);
  swap(m_topWorksOn, other.m_topWorksOn);
  swap(m_topWorksLayer, other.m_topWorksLayer);
  swap(m_topWorksSolid, other.m_topWorksSolid);
  swap(m_topWorksSetting, other.m_topWorksSetting);
  swap(m_insulationSolid, other.m_insulationSolid);
  swap(m_hasInsulation, other.m_hasInsulation);
  swap(m_showInsulation, other.m_showInsulation);
  swap(m_isolateInsulation, other.m_isolateInsulation);
  swap(m_insulationThickness, other.m_insulationThickness);
  swap(m_calculateInsulation, other.m_calculateInsulation);
  swap(m_insulationDataOnly, other.m_insulationDataOnly);
  swap(m_insulationLayer, other.m_insulationLayer);
  swap(m_persistentId, other.m_persistentId);
  swap(m_componentStatus, other.m_componentStatus);
  swap(m_posToNozzle, other.m_posToNozzle);
  swap(m_componentId, other.m_componentId);
  swap(m_quorelStartPointId, other.m_quorelStartPointId);
  swap(m_quorelStartPointValue, other.m_quorelStartPointValue);
  swap(m_stopSignId, other.m_stopSignId);
  swap(m_stopSignValue, other.m_stopSignValue);
  swap(m_userShapeSolidFlag, other.m_userShapeSolidFlag);
  swap(m_userShapeSolid, other.m_userShapeSolid);
  // The entities and their flags have to be swapped as a pair, or the indices would no longer
  // match.
  swap(m_2dEntities, other.m_2dEntities);
  swap(m_2dEntityFlags, other.m_2dEntityFlags);
  swap(m_intSpares, other.m_intSpares);
  swap(m_doubleSpares, other.m_doubleSpares);
  swap(m_boolSpares, other.m_boolSpares);
  swap(m_idSpares, other.m_idSpares);
  swap(m_textSpares, other.m_textSpares);
  swap(m_pointSpares, other.m_pointSpares);
  swap(m_vectorSpares, other.m_vectorSpares);
  swap(m_data, other.m_data);
}

void Velmora_Plant_Component::adoptInsulationSolid(AcDb3dSolid *solid) {
  assertWriteEnabled();
  // Handing back the solid already held must not delete it, or the member would point to freed
  // memory. A null argument frees the held solid and leaves none. The other two adopt methods
  // follow the same rule.
  if (solid != m_insulationSolid)
    delete m_insulationSolid;
  m_insulationSolid = solid;
}

void Velmora_Plant_Component::adoptTopWorksSolid(AcDb3dSolid *solid) {
  assertWriteEnabled();
  if (solid != m_topWorksSolid)
    delete m_topWorksSolid;
  m_topWorksSolid = solid;
}

void Velmora_Plant_Component::adoptUserShapeSolid(AcDb3dSolid *solid) {
  assertWriteEnabled();
  if (solid != m_userShapeSolid)
    delete m_userShapeSolid;
  m_userShapeSolid = solid;
}

void Velmora_Plant_Component::append2dEntity(AcDbEntity *entity, int flag) {
  assertWriteEnabled();
  // One entry goes into each list, so that entity i has flag i; delete2dEntities later frees the
  // entity.
  m_2dEntities.append(entity);
  m_2dEntityFlags.append(flag);
}
