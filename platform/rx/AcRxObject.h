// The root of the host's runtime classes: every object knows its class
// (isA), answers whether it is of a class (isKindOf) and reaches the
// protocol extensions attached to its class (queryX). Objects live on the
// host heap.
#pragma once

#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AdeskTypes.h"
#include "platform/rx/RxClassMembers.h"

#include <cstddef>

class AcRxObject {
public:
  AcRxObject() = default;
  AcRxObject(const AcRxObject &) = default;
  AcRxObject &operator=(const AcRxObject &) = default;
  virtual ~AcRxObject();

  static AcRxClass *desc();
  virtual AcRxClass *isA() const;
  static const ACHAR *className();
  static AcRxObject *cast(const AcRxObject *object) { return const_cast<AcRxObject *>(object); }

  // False for a null class.
  bool isKindOf(const AcRxClass *aClass) const;
  // The extension attached for the protocol class to this object's class or
  // the nearest parent that has one; null when none.
  AcRxObject *queryX(const AcRxClass *protocolClass) const;
  AcRxObject *x(const AcRxClass *protocolClass) const { return queryX(protocolClass); }

  // A new object of the same class filled by copyFrom; null when the class
  // has no creator or the copy is refused.
  virtual AcRxObject *clone() const;
  virtual Acad::ErrorStatus copyFrom(const AcRxObject *other);

  static void *operator new(std::size_t size);
  static void operator delete(void *block);
  static void *operator new[](std::size_t size);
  static void operator delete[](void *block);
  // Constructing in place in memory the caller took from the host heap.
  static void *operator new(std::size_t, void *where) noexcept { return where; }
  static void operator delete(void *, void *) noexcept {}
};
