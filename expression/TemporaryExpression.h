// A working expression that borrows a caller's variables map. Unlike an
// ordinary expression it gives the map back untouched when it goes: the
// names it added stay, and no value is deleted.
#pragma once

#include "expression/CExpression.h"

namespace velmora {

class TemporaryExpression : public CExpression {
public:
  explicit TemporaryExpression(VariableMap *borrowed) { variables = borrowed; }
  TemporaryExpression(const TemporaryExpression &) = delete;
  TemporaryExpression &operator=(const TemporaryExpression &) = delete;
  ~TemporaryExpression() override { variables = nullptr; }

  // Parses a text afresh: a text that does not parse never leaves the tree of
  // an earlier one standing.
  int parse(const CString &s) {
    FreeMem(tree);
    tree = nullptr;
    return ChangeExpression(s, 0);
  }
};

} // namespace velmora
