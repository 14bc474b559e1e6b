#include "platform/rx/AcRxObject.h"

#include "platform/rx/AcHeap.h"
#include "platform/rx/AcRxClass.h"

#include <new>

AcRxObject::~AcRxObject() = default;

AcRxClass *AcRxObject::desc() {
  static AcRxClass *const kDesc = velmora::registerPlatformClass(
      L"AcRxObject", nullptr, 0, 0, 0, nullptr, nullptr, nullptr);
  return kDesc;
}

AcRxClass *AcRxObject::isA() const { return AcRxObject::desc(); }

const ACHAR *AcRxObject::className() { return L"AcRxObject"; }

static const velmora::RxClassRegistrar velmoraRxRegistrarAcRxObject(&AcRxObject::desc);

bool AcRxObject::isKindOf(const AcRxClass *aClass) const {
  return aClass != nullptr && isA()->isDerivedFrom(aClass);
}

AcRxObject *AcRxObject::queryX(const AcRxClass *protocolClass) const {
  return isA()->queryX(protocolClass);
}

AcRxObject *AcRxObject::clone() const {
  AcRxObject *copy = isA()->create();
  if (copy == nullptr)
    return nullptr;
  if (copy->copyFrom(this) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject *) { return Acad::eNotApplicable; }

void *AcRxObject::operator new(std::size_t size) {
  void *block = acHeapAlloc(nullptr, size);
  if (block == nullptr)
    throw std::bad_alloc();
  return block;
}

void AcRxObject::operator delete(void *block) { acHeapFree(nullptr, block); }

void *AcRxObject::operator new[](std::size_t size) { return AcRxObject::operator new(size); }

void AcRxObject::operator delete[](void *block) { acHeapFree(nullptr, block); }
