// Bodies built in the canonical frame, kept by what they were built from.
// Components that differ only by placement then share one body, where
// their kind's body follows from the record alone (the data object says): the
// rebuild takes the kept body (its geometry shared, not copied) and moves
// it into place. Module-wide, on the host's thread only; bounded, and
// emptied between tests.
#pragma once

#include "platform/solid/AcDb3dSolid.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace velmora {

class ComponentBodyMemo {
public:
  static ComponentBodyMemo &instance();

  // Null when the key is not known.
  const AcDb3dSolid *find(const std::string &key) const;
  void store(const std::string &key, const AcDb3dSolid &body);
  void clear();
  size_t size() const { return mBodies.size(); }
  // Off, every component builds its own body (benchmarks compare both).
  void setEnabled(bool enabled) { mEnabled = enabled; }

  // Past this many bodies the memo starts again.
  static constexpr size_t kCapacity = 4096;

private:
  std::unordered_map<std::string, std::unique_ptr<AcDb3dSolid>> mBodies;
  bool mEnabled = true;
};

} // namespace velmora
