// Feeds arbitrary texts to the expression engine: parsing in both modes,
// evaluation, simplification and the symbolic operations. Any crash, leak,
// hang or undefined behaviour is a finding.
#include "expression/CExpression.h"

#include <cstddef>
#include <cstdint>

namespace {
// Bytes are taken as Latin-1 characters, so every input is a text.
CString textOf(const std::uint8_t *data, std::size_t size) {
  CString s;
  for (std::size_t i = 0; i < size; ++i)
    s += static_cast<wchar_t>(data[i]);
  return s;
}

void releaseValues(CExpression::VariableMap &map) {
  POSITION pos = map.GetStartPosition();
  while (pos != nullptr) {
    CString key;
    CValue *value = nullptr;
    map.GetNextAssoc(pos, key, value);
    delete value;
  }
  map.RemoveAll();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size > 4096)
    return 0;
  const CString text = textOf(data, size);
  CExpression::VariableMap map;
  {
    CExpression e(&map);
    e.ChangeExpression(text, 0);
    double value = 0.0;
    e.Value(value);
    CString textValue;
    e.Value(textValue);
    e.ToString();
    e.GetExpression();

    CExpression raw(&map);
    raw.ChangeExpression(text, 1);
    raw.Value(value);
    raw.variables = nullptr;

    CString simplified = text;
    e.Simple(simplified);

    // The symbolic operations grow their work with the nesting of the text;
    // short texts reach every rule without timing out under the sanitizers.
    if (size <= 160) {
      CExpression derivative;
      derivative.Differ(e, CString(L"x"), 64);
      CStringArray dependents;
      dependents.Add(CString(L"x"));
      dependents.Add(CString(L"t"));
      derivative.T_Differ(e, dependents, 1000);
      CExpression expanded;
      expanded.Expand(e, 1000);
      CString combined = text;
      e.Combine(combined);
      CExpression other(&map);
      other.ChangeExpression(simplified, 0);
      CExpression product = e * other;
      CExpression quotient = e / other;
      for (CExpression *x : {&derivative, &expanded, &other, &product, &quotient})
        x->variables = nullptr;
    }
  }
  releaseValues(map);
  return 0;
}
