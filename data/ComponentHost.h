// The component entity as the data objects and the families see it: the
// entity that owns a data object, with its neighbours, attachments and the
// few edits a grip move makes on it. The entity layer implements it; code
// below the entity reaches another component only through it.
//
//   velmora::OpenedHost neighbour(id);                 // opened for read
//   if (neighbour && neighbour->getCompGroup() == velmora::kGroupGasketBoltSets)
//     next = neighbour->getNeighborIdAtConnection(1);
//
//   const velmora::ComponentHost *self = velmora::ComponentHost::of(entity);
#pragma once

#include "platform/db/AcDbObject.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"

#include <vector>

class AcDb3dSolid;
class PipingCompData;

namespace velmora {

class ComponentHost {
public:
  // The host of an object: null for null or any object that is no
  // component.
  static ComponentHost *of(AcDbObject *object);
  static const ComponentHost *of(const AcDbObject *object);

  // The entity itself, as the solid it is.
  virtual AcDb3dSolid &hostSolid() = 0;
  virtual const AcDb3dSolid &hostSolid() const = 0;

  virtual const PipingCompData *getComDataForRead() const = 0;
  virtual PipingCompData *getComDataForWrite() = 0;
  virtual int getCompGroup() const = 0;
  virtual int getCompType() const = 0;
  virtual int getProgramCode() const = 0;
  virtual int getComponentStatus() const = 0;
  virtual int getPosToNozzle() const = 0;
  virtual int getFlipRotateGripSwitch() const = 0;
  virtual AcGeVector3d getDirection() const = 0;
  // The data's main length with the allowances of its two end types.
  virtual double getMainLen() const = 0;

  virtual AcDbObjectId getNeighborIdAtConnection(int const &connection) const = 0;
  virtual AcDbObjectId getNeighborIdAtConnectionIncludeNozzle(int const &connection) const = 0;
  virtual int getNeighborPosAtConnection(int const &connection) const = 0;
  virtual int getAttachCount() const = 0;
  virtual void getListAttach(AcArray<AcDbObjectId> &ids, AcArray<int> &types,
                             AcArray<double> &values,
                             std::vector<AcGeVector3d> &directions) const = 0;
  virtual void getListAttachComp(AcArray<AcDbObjectId> &ids, AcArray<int> &types) const = 0;
  // An attachment of the type filed at the value (a strainer's drain: type
  // 19 at 2).
  bool hasAttachment(int type, int value) const;
  // A plain pipe's length free of olets from its start (end 0) or its end.
  virtual double getPipeLengthAvariablesCutted(int const &end) const = 0;

  virtual bool updateSolid() = 0;
  virtual void resetListOletPosition() = 0;
  virtual void setPosLockWhenStretchPipe(const int &position) = 0;

protected:
  ComponentHost() = default;
  ComponentHost(const ComponentHost &) = default;
  ComponentHost &operator=(const ComponentHost &) = default;
  ~ComponentHost() = default;
};

// A component opened by id for the length of a scope (nothing when the id
// is no component), closed when the scope ends.
class OpenedHost {
public:
  explicit OpenedHost(const AcDbObjectId &id, AcDb::OpenMode mode = AcDb::kForRead);
  ~OpenedHost();
  OpenedHost(const OpenedHost &) = delete;
  OpenedHost &operator=(const OpenedHost &) = delete;

  explicit operator bool() const { return mHost != nullptr; }
  ComponentHost *get() const { return mHost; }
  ComponentHost *operator->() const { return mHost; }
  ComponentHost &operator*() const { return *mHost; }

private:
  AcDbObject *mObject = nullptr;
  ComponentHost *mHost = nullptr;
};

} // namespace velmora
