// A drawing: its objects (each under a handle), the symbol tables, the
// named object dictionary and the drawing variables. The database owns
// every object added to it and deletes them with itself.
//
// A default drawing (buildDefaultDrawing) holds the block table with
// "*Model_Space" and "*Paper_Space", layer "0", linetypes "ByBlock",
// "ByLayer" and "Continuous", text and dimension style "Standard",
// registered application "ACAD", viewport "*Active", empty UCS and view
// tables, and the named object dictionary with the group dictionary
// "ACAD_GROUP". Tilemode is on.
//
// Files: readDwgFile/saveAs (and velmora::DrawingFile for bytes and
// messages) read and write the platform's own drawing container.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/db/AcDbHandle.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/db/StubTable.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/rx/AcRxObject.h"
#include "platform/rx/AcadErrorStatus.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AcDbBlockTable;
class AcDbDictionary;
class AcDbDimStyleTable;
class AcDbIdMapping;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbObject;
class AcDbRegAppTable;
class AcDbSymbolTable;
class AcDbTextStyleTable;
class AcDbUCSTable;
class AcDbViewTable;
class AcDbViewportTable;

namespace velmora::detail {
struct DatabaseAccess;
struct ObjectStub;
} // namespace velmora::detail

class AcDbDatabase : public AcRxObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbDatabase);

public:
  // Symbol table kinds, as the module numbers them.
  enum SymbolTableKind {
    kLayerTable = 0,
    kLinetypeTable = 1,
    kViewTable = 2,
    kTextStyleTable = 3,
    kDimStyleTable = 4,
    kBlockTable = 5,
    kUCSTable = 6,
    kViewportTable = 7,
  };

  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  ~AcDbDatabase() override;
  AcDbDatabase(const AcDbDatabase &) = delete;
  AcDbDatabase &operator=(const AcDbDatabase &) = delete;

  // ---- objects
  // Adds an object (not an entity: those go through a block table record)
  // under a new handle; it stays open for write until closed.
  Acad::ErrorStatus addAcDbObject(AcDbObjectId &id, AcDbObject *object);
  Acad::ErrorStatus addAcDbObject(AcDbObject *object);
  // The id of a handle; with createIfNotFound a slot is made for a handle
  // not yet used. 404 when the handle names nothing.
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId &id, bool createIfNotFound,
                                    const AcDbHandle &handle, Adesk::UInt32 xRefId = 0);
  AcDbHandle handseed() const { return mHandseed; }
  // Objects present, erased ones included.
  Adesk::Int32 approxNumObjects() const;
  // Every id with an object, in handle order.
  void getObjectIds(std::vector<AcDbObjectId> &ids) const;

  // ---- symbol tables
  Acad::ErrorStatus getBlockTable(AcDbBlockTable *&table, AcDb::OpenMode mode);
  Acad::ErrorStatus getLayerTable(AcDbLayerTable *&table, AcDb::OpenMode mode);
  Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable *&table, AcDb::OpenMode mode);
  Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable *&table, AcDb::OpenMode mode);
  Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable *&table, AcDb::OpenMode mode);
  Acad::ErrorStatus getRegAppTable(AcDbRegAppTable *&table, AcDb::OpenMode mode);
  Acad::ErrorStatus getUCSTable(AcDbUCSTable *&table, AcDb::OpenMode mode);
  Acad::ErrorStatus getViewTable(AcDbViewTable *&table, AcDb::OpenMode mode);
  Acad::ErrorStatus getViewportTable(AcDbViewportTable *&table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable *&table, AcDb::OpenMode mode) {
    return getBlockTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable *&table, AcDb::OpenMode mode) {
    return getLayerTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable *&table, AcDb::OpenMode mode) {
    return getLinetypeTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable *&table, AcDb::OpenMode mode) {
    return getTextStyleTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable *&table, AcDb::OpenMode mode) {
    return getDimStyleTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable *&table, AcDb::OpenMode mode) {
    return getRegAppTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbUCSTable *&table, AcDb::OpenMode mode) {
    return getUCSTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbViewTable *&table, AcDb::OpenMode mode) {
    return getViewTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbViewportTable *&table, AcDb::OpenMode mode) {
    return getViewportTable(table, mode);
  }
  // By kind 0 to 7 (SymbolTableKind); eInvalidInput for another kind.
  Acad::ErrorStatus getSymbolTable(AcDbSymbolTable *&table, int kind, AcDb::OpenMode mode);
  AcDbObjectId symbolTableId(int kind) const;

  AcDbObjectId blockTableId() const { return symbolTableId(kBlockTable); }
  AcDbObjectId layerTableId() const { return symbolTableId(kLayerTable); }
  AcDbObjectId linetypeTableId() const { return symbolTableId(kLinetypeTable); }
  AcDbObjectId textStyleTableId() const { return symbolTableId(kTextStyleTable); }
  AcDbObjectId dimStyleTableId() const { return symbolTableId(kDimStyleTable); }
  AcDbObjectId regAppTableId() const { return mRegAppTableId; }
  AcDbObjectId UCSTableId() const { return symbolTableId(kUCSTable); }
  AcDbObjectId viewTableId() const { return symbolTableId(kViewTable); }
  AcDbObjectId viewportTableId() const { return symbolTableId(kViewportTable); }

  // ---- dictionaries
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary *&dictionary, AcDb::OpenMode mode);
  AcDbObjectId namedObjectsDictionaryId() const { return mNamedObjectsDictionaryId; }
  Acad::ErrorStatus getGroupDictionary(AcDbDictionary *&dictionary, AcDb::OpenMode mode);
  AcDbObjectId groupDictionaryId() const;

  // ---- well-known records
  AcDbObjectId modelSpaceId() const;
  AcDbObjectId paperSpaceId() const;
  AcDbObjectId layerZero() const;
  AcDbObjectId byLayerLinetype() const;
  AcDbObjectId byBlockLinetype() const;
  AcDbObjectId continuousLinetype() const;

  // ---- drawing variables
  bool tilemode() const { return mTilemode; }
  Acad::ErrorStatus setTilemode(bool tilemode);
  AcDbObjectId clayer() const { return mClayer; }
  Acad::ErrorStatus setClayer(AcDbObjectId layerId);
  AcDbObjectId celtype() const { return mCeltype; }
  Acad::ErrorStatus setCeltype(AcDbObjectId linetypeId);
  AcDbObjectId textstyle() const { return mTextstyle; }
  Acad::ErrorStatus setTextstyle(AcDbObjectId styleId);
  double celtscale() const { return mCeltscale; }
  Acad::ErrorStatus setCeltscale(double scale);
  double ltscale() const { return mLtscale; }
  Acad::ErrorStatus setLtscale(double scale);
  AcGePoint3d ucsorg() const { return mUcsOrg; }
  AcGeVector3d ucsxdir() const { return mUcsXDir; }
  AcGeVector3d ucsydir() const { return mUcsYDir; }
  AcGePoint3d pucsorg() const { return mPucsOrg; }
  AcGeVector3d pucsxdir() const { return mPucsXDir; }
  AcGeVector3d pucsydir() const { return mPucsYDir; }
  // Axes that are zero or parallel are refused (eInvalidInput).
  Acad::ErrorStatus setUcs(const AcGePoint3d &origin, const AcGeVector3d &xAxis,
                           const AcGeVector3d &yAxis);
  Acad::ErrorStatus setPucs(const AcGePoint3d &origin, const AcGeVector3d &xAxis,
                            const AcGeVector3d &yAxis);
  // The viewport the host draws in: the "*Active" viewport record unless set.
  AcDbObjectId currentViewportId() const { return mCurrentViewportId; }
  Acad::ErrorStatus setCurrentViewportId(AcDbObjectId viewportId);

  // ---- undo (tests drive it as the host's command loop would)
  bool undoRecording() const { return mUndoRecording; }
  void setUndoRecording(bool on) { mUndoRecording = on; }
  void disableUndoRecording(bool disable) { mUndoRecording = !disable; }
  // Everything recorded after the mark is undone by undo().
  void startUndoMark();
  // Replays the recorded states, newest first, back to the last mark (or
  // the beginning): each object is read back from its snapshot through an
  // undo filer; objects appended since come back erased.
  Acad::ErrorStatus undo();
  int numUndoRecords() const { return static_cast<int>(mUndo.size()); }

  // ---- deep clone
  // Clones each object (through a deep-clone filer) into owner (a block
  // table record, a dictionary or any other object), maps the original
  // ids to the clones in idMap, then translates each clone's references
  // through an id-translation filer. References to objects not cloned stay.
  Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray &objectIds, const AcDbObjectId &owner,
                                     AcDbIdMapping &idMap, bool deferXlation = false);

  // ---- files
  // Into a database made with buildDefaultDrawing false.
  Acad::ErrorStatus readDwgFile(const ACHAR *fileName);
  Acad::ErrorStatus saveAs(const ACHAR *fileName);
  // The text of the last failed read or save; empty after a success.
  const std::string &lastFileMessage() const { return mLastFileMessage; }

private:
  friend struct velmora::detail::DatabaseAccess;

  struct UndoRecord {
    AcDbObjectId id;
    std::string bytes;
    bool wasErased = false;
    bool created = false;
    bool mark = false;
  };

  void buildDefaultDrawing();
  velmora::detail::ObjectStub *newStub(const AcDbHandle &handle);
  template <typename T>
  Acad::ErrorStatus openTable(T *&table, AcDbObjectId id, AcDb::OpenMode mode);

  velmora::detail::StubTable mStubs;
  // The slots last looked up by handle: records name the same few (their
  // layer, linetype, owner) over and over. Slots live until the database is
  // cleared.
  struct RecentStub {
    Adesk::UInt64 handle = 0;
    velmora::detail::ObjectStub *stub = nullptr;
  };
  RecentStub mRecentStubs[2];
  unsigned mNextRecent = 0;
  AcDbHandle mHandseed = AcDbHandle(1);
  AcDbObjectId mTableIds[8];
  AcDbObjectId mRegAppTableId;
  AcDbObjectId mNamedObjectsDictionaryId;
  bool mTilemode = true;
  AcDbObjectId mClayer;
  AcDbObjectId mCeltype;
  AcDbObjectId mTextstyle;
  double mCeltscale = 1.0;
  double mLtscale = 1.0;
  AcGePoint3d mUcsOrg;
  AcGeVector3d mUcsXDir = AcGeVector3d(1.0, 0.0, 0.0);
  AcGeVector3d mUcsYDir = AcGeVector3d(0.0, 1.0, 0.0);
  AcGePoint3d mPucsOrg;
  AcGeVector3d mPucsXDir = AcGeVector3d(1.0, 0.0, 0.0);
  AcGeVector3d mPucsYDir = AcGeVector3d(0.0, 1.0, 0.0);
  AcDbObjectId mCurrentViewportId;
  bool mUndoRecording = false;
  bool mReplayingUndo = false;
  std::vector<UndoRecord> mUndo;
  std::string mLastFileMessage;
};
