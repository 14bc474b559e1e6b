// Building blocks of the derivative and expansion rules: trees that own
// their nodes, and a factory whose results are missing (null) as soon as an
// operand is missing, so that a gap in a derivative reaches the root.
#pragma once

#include "expression/CExpression.h"

#include <cmath>
#include <limits>
#include <vector>

namespace velmora::derivative {

using Node = CExpression::node;

inline bool isNumber(const Node *n) { return n != nullptr && n->op == CExpression::opNumber; }
inline bool isNumberValue(const Node *n, double value) { return isNumber(n) && n->value == value; }
inline bool isOp(const Node *n, unsigned char op) { return n != nullptr && n->op == op; }
inline bool isSumOrDifference(const Node *n) {
  return isOp(n, CExpression::opAdd) || isOp(n, CExpression::opSub);
}

// Nodes that the current derivative or expansion may still make; reset
// when the outermost rewrite starts. Chain rules copy whole operands at
// every level, so trees can grow far faster than the number of steps.
inline thread_local long nodeBudget = 0;

// A subtree released with its holder unless taken out first.
class Owned {
public:
  Owned(CExpression &owner, Node *n) : mOwner(owner), mNode(n) {}
  Owned(const Owned &) = delete;
  Owned &operator=(const Owned &) = delete;
  ~Owned() { mOwner.FreeMem(mNode); }
  Node *get() const { return mNode; }
  Node *take() {
    Node *n = mNode;
    mNode = nullptr;
    return n;
  }
  void reset(Node *n) {
    mOwner.FreeMem(mNode);
    mNode = n;
  }

private:
  CExpression &mOwner;
  Node *mNode;
};

// An operand handed to the factory: a fresh subtree, or one taken out of an
// Owned holder.
struct Operand {
  Operand(Node *n) : node(n) {}
  Operand(Owned &owned) : node(owned.take()) {}
  Node *node;
};

class NodeFactory {
public:
  explicit NodeFactory(CExpression &owner) : mOwner(owner) {}

  Node *number(const wchar_t *s) {
    --nodeBudget;
    return mOwner.MakeNode(CString(s), 2);
  }
  Node *copyOf(Node *n) {
    nodeBudget -= static_cast<long>(mOwner.count(n));
    return mOwner.copy(n);
  }
  // A computed constant, rounded as its printed text reads back.
  Node *value(double v) {
    if (std::isnan(v)) {
      Node *n = mOwner.MakeNode(CString(L"0"), 2);
      n->value = std::numeric_limits<double>::quiet_NaN();
      return n;
    }
    return mOwner.MakeNode(mOwner.ftoa(v, -1), 2);
  }
  Node *variable(const CString &name) { return mOwner.MakeNode(name, 1); }

  Node *op(unsigned char code, Operand a, Operand b) {
    if (a.node == nullptr || b.node == nullptr) {
      mOwner.FreeMem(a.node);
      mOwner.FreeMem(b.node);
      return nullptr;
    }
    --nodeBudget;
    Node *n = new Node;
    n->op = code;
    return mOwner.Create2(n, a.node, b.node);
  }
  Node *function(const wchar_t *name, Operand argument) {
    if (argument.node == nullptr)
      return nullptr;
    Node *n = mOwner.MakeNode(CString(name), 0);
    return mOwner.Create1(n, argument.node);
  }
  Node *square(Operand base) { return op(CExpression::opPow, base, number(L"2")); }

private:
  CExpression &mOwner;
};

// A long sum parses into a left chain of sums and differences as deep as the
// sum is long, so the chain is rewritten from its innermost operand up in
// one frame, and only nesting costs depth. rewrite(operand) gives an
// operand's new tree, holds(operand) whether it depends on what is derived
// by, step() pays for each further node of the chain (false ends the walk
// with no tree), and rule(node, L, R, hu, hv) joins the new trees of one
// sum or difference.
template <class Rewrite, class Holds, class Step, class Rule>
Node *rewriteSumChain(CExpression &e, Node *n, Rewrite rewrite, Holds holds, Step step, Rule rule) {
  std::vector<Node *> chain;
  for (Node *at = n; isSumOrDifference(at); at = at->left)
    chain.push_back(at);
  Node *innermost = chain.back()->left;
  Owned L(e, rewrite(innermost));
  bool prefixHolds = holds(innermost);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Node *sum = *it;
    if (sum != n && !step())
      return nullptr;
    Owned R(e, sum->right != nullptr ? rewrite(sum->right) : nullptr);
    const bool rightHolds = holds(sum->right);
    L.reset(rule(sum, L, R, prefixHolds, rightHolds));
    prefixHolds = prefixHolds || rightHolds;
  }
  return L.take();
}

// sin(w)^2 and cos(w)^2 of one argument, in either order.
inline bool isSineCosineSquarePair(CExpression &e, Node *u, Node *v) {
  auto isSquare = [](Node *n) { return isOp(n, CExpression::opPow) && isNumberValue(n->right, 2); };
  if (!isSquare(u) || !isSquare(v))
    return false;
  Node *a = u->left;
  Node *b = v->left;
  const bool pair = (isOp(a, CExpression::opSin) && isOp(b, CExpression::opCos)) ||
                    (isOp(a, CExpression::opCos) && isOp(b, CExpression::opSin));
  return pair && e.compare(a->left, b->left) != 0;
}

// tg(w)·ctg(w) or tgh(w)·ctgh(w), in either order.
inline bool isTangentCotangentPair(CExpression &e, Node *u, Node *v) {
  if (u == nullptr || v == nullptr)
    return false;
  auto isPair = [&](unsigned char p, unsigned char q) {
    return (u->op == p && v->op == q) || (u->op == q && v->op == p);
  };
  const bool pair =
      isPair(CExpression::opTg, CExpression::opCtg) || isPair(CExpression::opTgh, CExpression::opCtgh);
  return pair && e.compare(u->left, v->left) != 0;
}

} // namespace velmora::derivative
