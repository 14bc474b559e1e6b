// Bounds the mutual recursion of the simplifier and the product analysis.
// Every step of it keeps the value of the text, so a call refused here may
// hand its text back unchanged: the result is then less simple, never wrong.
#pragma once

#include <string>

namespace velmora {

class SimplificationGuard {
public:
  SimplificationGuard();
  SimplificationGuard(const SimplificationGuard &) = delete;
  SimplificationGuard &operator=(const SimplificationGuard &) = delete;
  ~SimplificationGuard();

  bool admitted() const { return mAdmitted; }

  // Within one outermost simplification the same text is often simplified
  // again (a group's content, then the exponent made of it); the earlier
  // result and the error code it set are reused.
  bool recall(const std::wstring &text, std::wstring &simplified, int &errorCode) const;
  void remember(const std::wstring &text, const std::wstring &simplified, int errorCode) const;

private:
  bool mAdmitted;
};

} // namespace velmora
