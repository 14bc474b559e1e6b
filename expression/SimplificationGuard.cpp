#include "expression/SimplificationGuard.h"

namespace velmora {

namespace {
// Nesting of simplifications within one outermost call, and how many calls
// that outermost call may make in all.
constexpr int kMaxDepth = 60;
constexpr long kMaxCalls = 20000;

thread_local int depth = 0;
thread_local long callsLeft = 0;
} // namespace

SimplificationGuard::SimplificationGuard() {
  if (depth == 0)
    callsLeft = kMaxCalls;
  mAdmitted = depth < kMaxDepth && callsLeft > 0;
  if (mAdmitted)
    --callsLeft;
  ++depth;
}

SimplificationGuard::~SimplificationGuard() { --depth; }

} // namespace velmora
