// Multiplying products and quotients out over sums.
#include "expression/CExpression.h"
#include "expression/DerivativeNodes.h"
#include "expression/ExpressionText.h"
#include "expression/TemporaryExpression.h"

namespace {
// Null counts as no sum, so operands can be tested without a separate check.
bool isSum(const CExpression::node *n) {
  return n != nullptr && (n->op == CExpression::opAdd || n->op == CExpression::opSub);
}
} // namespace

// Builds a new tree and leaves n as it was; the caller owns the result. Depth and budgets are the
// ones enterWork also keeps for derivatives.
CExpression::node *CExpression::expand(node *n) {
  if (!enterWork(n)) {
    error = 2;
    return nullptr;
  }
  node *result = expandByRule(n);
  leaveWork();
  return result;
}

CExpression::node *CExpression::expandByRule(node *n) {
  using velmora::derivative::NodeFactory;
  using velmora::derivative::Owned;
  if (n == nullptr)
    return nullptr;
  if (n->op == opNumber || n->op == opVariable) {
    // A leaf is copied directly, so it is charged to the node budget here. Distribution copies
    // leaves many times, and spendWork stops it once this budget is gone.
    --velmora::derivative::nodeBudget;
    return copy(n);
  }
  NodeFactory make(*this);
  // X(p*q) and X(p/q): the partial node over the expanded operands is
  // expanded once more, so that distributions nest.
  auto partial = [&](unsigned char code, node *p, node *q) -> node * {
    node *a = expand(p);
    node *b = expand(q);
    // Either expansion may have failed after the other had built a tree, so both are freed.
    if (error != 0) {
      FreeMem(a);
      FreeMem(b);
      return nullptr;
    }
    Owned joined(*this, make.op(code, a, b));
    if (joined.get() == nullptr)
      return nullptr;
    return expand(joined.get());
  };
  // Takes ownership of both trees and joins them, or frees them if anything has failed so far.
  auto pair = [&](unsigned char code, node *a, node *b) -> node * {
    if (error != 0) {
      FreeMem(a);
      FreeMem(b);
      return nullptr;
    }
    return make.op(code, a, b);
  };
  node *l = n->left;
  node *r = n->right;
  switch (n->op) {
  case opAdd:
  case opSub:
    return expandSum(n);
  case opMul:
    // (a-b)*(c+d) becomes (a*c+a*d)-(b*c+b*d). The inner sign comes from the right factor and the
    // outer one from the left, so the minus covers the whole second group.
    if (isSum(l) && isSum(r)) {
      node *first = pair(r->op, partial(opMul, l->left, r->left), partial(opMul, l->left, r->right));
      node *second = pair(r->op, partial(opMul, l->right, r->left), partial(opMul, l->right, r->right));
      return pair(l->op, first, second);
    }
    if (isSum(l))
      return pair(l->op, partial(opMul, l->left, r), partial(opMul, l->right, r));
    if (isSum(r))
      return pair(r->op, partial(opMul, l, r->left), partial(opMul, l, r->right));
    return pair(opMul, expand(l), expand(r));
  // A quotient is split over its numerator: (a+b)/c gives a/c+b/c, while c/(a+b) keeps its
  // denominator whole.
  case opDiv:
    if (isSum(l))
      return pair(l->op, partial(opDiv, l->left, r), partial(opDiv, l->right, r));
    return pair(opDiv, expand(l), expand(r));
  // Powers are not multiplied out: (a+b)^2 stays a power, with base and exponent expanded
  // separately.
  case opPow:
    return pair(opPow, expand(l), expand(r));
  default:
    break;
  }
  if (n->op >= opSin && n->op <= opCtgh) {
    node *f = new node;
    f->op = n->op;
    f->left = expand(l);
    if (error != 0) {
      FreeMem(f);
      return nullptr;
    }
    return f;
  }
  error = 2;
  return nullptr;
}

[[gnu::noinline]] CExpression::node *CExpression::expandSum(node *n) {
  using velmora::derivative::Owned;
  // After the first error the callbacks build nothing more, and operands already made are freed by
  // their owners. The combining step ignores the two flags, so the test for them can be a
  // constant.
  return velmora::derivative::rewriteSumChain(
      *this, n, [&](node *operand) { return error == 0 ? expand(operand) : nullptr; },
      [](node *) { return false; },
      [&] { return error == 0 && (spendWork() || (error = 2, false)); },
      [&](node *sum, Owned &a, Owned &b, bool, bool) -> node * {
        if (error != 0)
          return nullptr;
        return velmora::derivative::NodeFactory(*this).op(sum->op, a, b);
      });
}

void CExpression::Expand(CExpression &source, int limit) {
  variables = source.variables;
  source.UpdateTree(0);
  if (source.tree == nullptr) {
    error = 2;
    return;
  }
  if (source.text.GetLength() < limit) {
    // The new tree is finished before the old one is freed, so source may be this same object.
    node *expanded = expand(source.tree);
    FreeMem(tree);
    tree = expanded;
    if (error != 0) {
      FreeMem(tree);
      tree = nullptr;
      return;
    }
    text = ToString();
    Simple(text);
    return;
  }
  CStringArray pieces;
  CutExpression(source.text.GetString(), pieces, limit);
  velmora::TemporaryExpression piece(variables);
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    FreeMem(tree);
    tree = nullptr;
    piece.parse(pieces[i]);
    tree = expand(piece.tree);
    if (error != 0) {
      FreeMem(tree);
      tree = nullptr;
      return;
    }
    // Each piece is overwritten by its own expansion, which keeps the order for the join below.
    pieces.SetAt(i, ToString());
  }
  CString joined;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    // Restores the plus dropped at a cut: a*c and d join to a*c+d, while -d brings its own sign.
    if (i > 0 && !pieces[i].IsEmpty() && !velmora::isSign(pieces[i][0]))
      joined += L'+';
    joined += pieces[i];
  }
  text = joined;
  Simple(text);
}
