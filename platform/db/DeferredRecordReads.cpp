/*
 * Passes each call on to the kinds of deferred work, in order of first use.
 */
#include "platform/db/DeferredRecordReads.h"

namespace velmora {

void DeferredRecordReads::forget(std::size_t tag) {
  for (auto &entry : mKinds)
    entry.second->forget(tag);
}

void DeferredRecordReads::advance() {
  for (auto &entry : mKinds)
    entry.second->advance();
}

void DeferredRecordReads::finish(const std::function<void(std::size_t tag)> &failed) {
  // Moved out first, so a kind added during finishing cannot disturb this loop.
  std::vector<std::pair<const void *, std::unique_ptr<Kind>>> kinds = std::move(mKinds);
  mKinds.clear();
  for (auto &entry : kinds)
    entry.second->finish(failed);
}

} // namespace velmora
