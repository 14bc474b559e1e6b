#include "platform/rx/AcRxDictionary.h"

#include "platform/rx/AcRxClass.h"

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcRxDictionary, AcRxObject);

AcRxObject *AcRxDictionary::at(const ACHAR *key) const {
  if (key == nullptr)
    return nullptr;
  auto it = mEntries.find(key);
  return it != mEntries.end() ? it->second : nullptr;
}

AcRxObject *AcRxDictionary::atPut(const ACHAR *key, AcRxObject *object) {
  if (key == nullptr)
    return nullptr;
  if (object == nullptr)
    return remove(key);
  AcRxObject *&slot = mEntries[key];
  AcRxObject *previous = slot;
  slot = object;
  return previous;
}

AcRxObject *AcRxDictionary::remove(const ACHAR *key) {
  if (key == nullptr)
    return nullptr;
  auto it = mEntries.find(key);
  if (it == mEntries.end())
    return nullptr;
  AcRxObject *removed = it->second;
  mEntries.erase(it);
  return removed;
}
