// Bounds the mutual recursion of the simplifier and the product analysis.
// Every step of it keeps the value of the text, so a call refused here may
// hand its text back unchanged: the result is then less simple, never wrong.
#pragma once

namespace velmora {

class SimplificationGuard {
public:
  SimplificationGuard();
  SimplificationGuard(const SimplificationGuard &) = delete;
  SimplificationGuard &operator=(const SimplificationGuard &) = delete;
  ~SimplificationGuard();

  bool admitted() const { return mAdmitted; }

private:
  bool mAdmitted;
};

} // namespace velmora
