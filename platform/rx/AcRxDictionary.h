// A dictionary of runtime objects by name, as the host's system registry and
// its class dictionary are. Names compare exactly; entries are held, never
// owned.
#pragma once

#include "platform/rx/AcRxObject.h"

#include <map>
#include <string>

class AcRxDictionary : public AcRxObject {
  VELMORA_RX_DECLARE_MEMBERS(AcRxDictionary);

public:
  // Null for a null or unknown name.
  AcRxObject *at(const ACHAR *key) const;
  // Answers the entry it replaces; a null object removes the entry.
  AcRxObject *atPut(const ACHAR *key, AcRxObject *object);
  // Answers the entry it removed.
  AcRxObject *remove(const ACHAR *key);
  bool has(const ACHAR *key) const { return at(key) != nullptr; }
  int numEntries() const { return static_cast<int>(mEntries.size()); }

private:
  std::map<std::wstring, AcRxObject *> mEntries;
};
