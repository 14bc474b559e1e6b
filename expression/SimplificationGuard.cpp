/*
 * Counts the live guards of a thread, admits or refuses each new one and keeps a table of results
 * for the outermost call. The outermost constructor refills the call budget and empties the table,
 * and its destructor empties it again. Counters and table are thread-local, so threads do not
 * share them.
 */
#include "expression/SimplificationGuard.h"

#include <unordered_map>
#include <utility>

namespace velmora {

namespace {
// Nesting of simplifications within one outermost call, and how many calls
// that outermost call may make in all.
constexpr int kMaxDepth = 60;
constexpr long kMaxCalls = 20000;

thread_local int depth = 0;
thread_local long callsLeft = 0;
thread_local std::unordered_map<std::wstring, std::pair<std::wstring, int>> results;
} // namespace

SimplificationGuard::SimplificationGuard() {
  if (depth == 0) {
    callsLeft = kMaxCalls;
    results.clear();
  }
  mAdmitted = depth < kMaxDepth && callsLeft > 0;
  if (mAdmitted)
    --callsLeft;
  // Raised for a refused guard too, because the destructor lowers it for each one.
  ++depth;
}

SimplificationGuard::~SimplificationGuard() {
  if (--depth == 0)
    results.clear();
}

bool SimplificationGuard::recall(const std::wstring &text, std::wstring &simplified, int &errorCode) const {
  auto found = results.find(text);
  if (found == results.end())
    return false;
  simplified = found->second.first;
  errorCode = found->second.second;
  return true;
}

void SimplificationGuard::remember(const std::wstring &text, const std::wstring &simplified, int errorCode) const {
  results[text] = {simplified, errorCode};
}

} // namespace velmora
