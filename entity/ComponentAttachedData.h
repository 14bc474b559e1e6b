// One component attached to another (an olet, a tap, a support, a bolt set
// or a base ball): how it is attached and where.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeVector3d.h"

class ComponentAttachedData {
public:
  ComponentAttachedData() = default;
  ComponentAttachedData(const AcDbObjectId &id, int type, double value,
                        const AcGeVector3d &direction)
      : attachedId(id), attachType(type), attachValue(value), attachDirection(direction) {}
  ComponentAttachedData(const ComponentAttachedData &) = default;
  ComponentAttachedData &operator=(const ComponentAttachedData &) = default;
  void assign(const ComponentAttachedData &other) { *this = other; }

  AcDbObjectId attachedId;
  int attachType = 0;
  // Meaning fixed by the attach type: a fraction, an angle, a number.
  double attachValue = 0.0;
  AcGeVector3d attachDirection{0.0, 0.0, 1.0};
};
