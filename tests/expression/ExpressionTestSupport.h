// Shared helpers of the expression tests: a variables map that cleans up
// after itself, the protected operations made reachable, and numeric
// evaluation of texts at sample points.
#pragma once

#include "expression/CExpression.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// A caller's map: it owns the values left in it.
class OwnedVariables {
public:
  OwnedVariables() = default;
  OwnedVariables(const OwnedVariables &) = delete;
  OwnedVariables &operator=(const OwnedVariables &) = delete;
  ~OwnedVariables() { clear(); }

  CExpression::VariableMap *get() { return &mMap; }
  CExpression::VariableMap &map() { return mMap; }

  void clear() {
    POSITION pos = mMap.GetStartPosition();
    while (pos != nullptr) {
      CString key;
      CValue *value = nullptr;
      mMap.GetNextAssoc(pos, key, value);
      delete value;
    }
    mMap.RemoveAll();
  }

  void set(const wchar_t *name, double value) {
    CValue *found = nullptr;
    if (mMap.Lookup(CString(name), found)) {
      found->SetValue(value);
      return;
    }
    auto *created = new CValue;
    created->SetValue(value);
    mMap.SetAt(CString(name), created);
  }

  bool has(const wchar_t *name) const {
    CValue *found = nullptr;
    return mMap.Lookup(CString(name), found) != FALSE;
  }

  double valueOf(const wchar_t *name) const {
    CValue *found = nullptr;
    return mMap.Lookup(CString(name), found) ? found->GetValue() : std::nan("");
  }

private:
  CExpression::VariableMap mMap;
};

// The protected operations, for the tests that pin them down.
class ExposedExpression : public CExpression {
public:
  using CExpression::CExpression;
  using CExpression::AnalysisMulDiv;
  using CExpression::combine;
  using CExpression::compact;
  using CExpression::divisor;
  using CExpression::expand;
  using CExpression::Fractions;
  using CExpression::GetSinOrCosSqr;
  using CExpression::MergeMul;
  using CExpression::Sort;
  using CExpression::Split;
};

using Bindings = std::vector<std::pair<std::wstring, double>>;

// Sample points at which texts are compared: several names at once, so a
// rewrite that swaps or drops a variable shows.
inline std::vector<Bindings> samplePoints() {
  return {
      {{L"x", 0.7}, {L"y", 1.3}, {L"z", -0.4}, {L"a", 2.1}, {L"b", -1.7}, {L"c", 0.45}, {L"d", 1.15},
       {L"t", 0.9}, {L"x'", 0.33}, {L"x''", -1.2}, {L"X", 3.3}},
      {{L"x", 1.9}, {L"y", -0.6}, {L"z", 2.2}, {L"a", -0.8}, {L"b", 0.35}, {L"c", 1.6}, {L"d", -2.4},
       {L"t", 1.7}, {L"x'", -0.9}, {L"x''", 0.25}, {L"X", -1.1}},
      {{L"x", -1.3}, {L"y", 0.55}, {L"z", 0.8}, {L"a", 1.2}, {L"b", 2.6}, {L"c", -0.75}, {L"d", 0.6},
       {L"t", 2.4}, {L"x'", 1.4}, {L"x''", 0.6}, {L"X", 0.2}},
  };
}

struct Evaluated {
  double value = 0.0;
  int error = 0;
  bool parsed = false;
};

// The value of a text with the given variables bound; the expression and
// its map live only for this call.
inline Evaluated evaluate(const CString &text, const Bindings &at) {
  OwnedVariables variables;
  Evaluated result;
  {
    CExpression e(variables.get());
    result.parsed = e.ChangeExpression(text, 0) == -1;
    for (const auto &[name, value] : at)
      e.AddVariable(name.c_str(), value);
    result.error = e.Value(result.value);
  }
  return result;
}

// For failure messages: the text as ASCII, NUL characters shown as "~".
inline std::string narrow(const CString &s) {
  std::string out;
  for (wchar_t c : s.str())
    out += c == L'\0' ? '~' : static_cast<char>(c);
  return out;
}

inline bool closeEnough(double a, double b, double tolerance = 1e-9) {
  if (std::isnan(a) || std::isnan(b))
    return std::isnan(a) && std::isnan(b);
  return std::fabs(a - b) <= tolerance * (1.0 + std::fabs(a) + std::fabs(b));
}

} // namespace velmora::test
