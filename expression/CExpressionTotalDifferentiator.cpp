// Total derivative with respect to t, where listed variables move with t:
// x differentiates to x', x' to x''.
#include "expression/CExpression.h"
#include "expression/DerivativeNodes.h"
#include "expression/ExpressionText.h"

#include <vector>

using velmora::derivative::isNumber;
using velmora::derivative::isNumberValue;
using velmora::derivative::isOp;

namespace {
// Runs backwards because RemoveAt moves later entries down; a forward walk would skip the second
// of two adjacent t entries.
void removeTimeEntries(CStringArray &dependents) {
  for (INT_PTR i = dependents.GetSize() - 1; i >= 0; --i) {
    if (dependents[i] == L"t")
      dependents.RemoveAt(i);
  }
}

CString withoutPrimes(CString name) {
  name.Remove(L'\'');
  return name;
}
} // namespace

// Only the searched name loses its primes: with x listed, x, x' and x'' all match, while an entry
// written x' matches nothing.
int CExpression::evar(CStringArray &dependents, CString name) {
  const CString bare = withoutPrimes(name);
  for (INT_PTR i = 0; i < dependents.GetSize(); ++i) {
    if (dependents[i] == bare)
      return 1;
  }
  return 0;
}

// Stops at the first listed variable. The name t counts only if the list holds it, although its
// derivative is 1 either way.
int CExpression::T_find(node *n, CStringArray &dependents) {
  std::vector<node *> pending;
  if (n != nullptr)
    pending.push_back(n);
  while (!pending.empty()) {
    node *current = pending.back();
    pending.pop_back();
    if (current->op == opVariable && evar(dependents, current->name) != 0)
      return 1;
    if (current->right != nullptr)
      pending.push_back(current->right);
    if (current->left != nullptr)
      pending.push_back(current->left);
  }
  return 0;
}

// The t entries go only after the run, since T_find needs them to see t as moving. The caller's
// own list is changed.
int CExpression::T_Differ(CExpression &source, CStringArray &dependents, int limit) {
  const int result = runDerivative(
      source, limit, [&](node *n) { return T_differ(n, dependents); }, false);
  removeTimeEntries(dependents);
  return result;
}

CExpression::node *CExpression::T_differ(node *n, CStringArray &dependents) {
  // leaveWork is paired with a successful enterWork, so a refused entry returns before it, with
  // error 2 and a null tree.
  if (!enterWork(n)) {
    error = 2;
    return nullptr;
  }
  node *result = totalDifferByRule(n, dependents);
  leaveWork();
  return result;
}

namespace {
using velmora::derivative::Owned;
using Node = CExpression::node;

// hu and hv: whether the operands depend on t.
[[gnu::noinline]] Node *totalDerivativeRule(CExpression &e, Node *n, Owned &L, Owned &R, bool hu,
                                            bool hv, CStringArray &dependents) {
  using namespace velmora::derivative;
  using X = CExpression;
  // L and R hold the derivatives of u and v, and passing one to the factory takes it out of its
  // holder. u and v still belong to the source tree, so they enter results only as copies.
  NodeFactory make(e);
  Node *u = n->left;
  Node *v = n->right;
  auto cu = [&] { return make.copyOf(u); };
  auto cv = [&] { return make.copyOf(v); };
  const bool bothNumbers = isNumber(L.get()) && isNumber(R.get());

  switch (n->op) {
  case X::opAdd:
    if (!hu && !hv)
      return make.number(L"0");
    if (isSineCosineSquarePair(e, u, v))
      return make.number(L"0");
    if (bothNumbers)
      return make.value(R.get()->value + L.get()->value);
    if (!hu)
      return R.take();
    if (!hv)
      return L.take();
    // compare gives nonzero for equal trees, so u + u becomes 2 * u'. R stays in its holder, which
    // frees it.
    if (e.compare(u, v) != 0)
      return make.op(X::opMul, make.number(L"2"), L);
    return make.op(X::opAdd, L, R);

  case X::opSub:
    if (!hu && !hv)
      return make.number(L"0");
    if (bothNumbers)
      return make.value(L.get()->value - R.get()->value);
    if (!hu)
      return make.op(X::opMul, make.number(L"-1"), R);
    if (!hv)
      return L.take();
    if (e.compare(u, v) != 0)
      return make.number(L"0");
    return make.op(X::opSub, L, R);

  case X::opMul:
    if (!hu && !hv)
      return make.number(L"0");
    if (isTangentCotangentPair(e, u, v))
      return make.number(L"0");
    // Equal factors go through the power rule: x*x becomes x^2 and then 2*x*x'. The holder
    // releases the temporary square once T_differ has built its separate result.
    if (e.compare(u, v) != 0) {
      Owned square(e, make.op(X::opPow, cu(), make.number(L"2")));
      return e.T_differ(square.get(), dependents);
    }
    if (!hv) {
      if (isNumberValue(L.get(), 1))
        return cv();
      if (isNumberValue(v, 0))
        return make.number(L"0");
      return make.op(X::opMul, cv(), L);
    }
    if (!hu) {
      if (isNumberValue(R.get(), 1))
        return cu();
      if (isNumberValue(u, 0))
        return make.number(L"0");
      return make.op(X::opMul, cu(), R);
    }
    return make.op(X::opAdd, isNumberValue(L.get(), 1) ? cv() : make.op(X::opMul, cv(), L),
                   isNumberValue(R.get(), 1) ? cu() : make.op(X::opMul, cu(), R));

  case X::opDiv:
    if (!hu && !hv)
      return make.number(L"0");
    // The copy of sin(w) turns into tg(w) by changing its code alone, as both keep one argument on
    // the left; sin(x)/cos(x) thus gives x'/cos(x)^2.
    if (isOp(u, X::opSin) && isOp(v, X::opCos) && e.compare(u->left, v->left) != 0) {
      Owned tangent(e, cu());
      tangent.get()->op = X::opTg;
      return e.T_differ(tangent.get(), dependents);
    }
    if (isOp(u, X::opCos) && isOp(v, X::opSin) && e.compare(u->left, v->left) != 0) {
      Owned cotangent(e, cu());
      cotangent.get()->op = X::opCtg;
      return e.T_differ(cotangent.get(), dependents);
    }
    if (e.compare(u, v) != 0)
      return make.number(L"0");
    // With a constant numerator only -u*v' over v^2 remains: 2/x gives (-1*(2*x'))/x^2.
    if (!hu) {
      if (isNumberValue(u, 0))
        return make.number(L"0");
      if (isNumberValue(R.get(), 1))
        return make.op(X::opDiv, make.op(X::opMul, make.number(L"-1"), cu()), make.square(cv()));
      return make.op(X::opDiv, make.op(X::opMul, make.number(L"-1"), make.op(X::opMul, cu(), R)), make.square(cv()));
    }
    if (!hv)
      return make.op(X::opDiv, L, cv());
    return make.op(X::opDiv,
                   make.op(X::opSub, isNumberValue(L.get(), 1) ? cv() : make.op(X::opMul, cv(), L),
                           isNumberValue(R.get(), 1) ? cu() : make.op(X::opMul, cu(), R)),
                   make.square(cv()));

  case X::opPow:
    if (!hu && !hv)
      return make.number(L"0");
    // A constant base gives ln(u)*u^v*v'. Base 0 returns first, before ln(0) could enter the tree.
    if (!hu) {
      if (isNumberValue(u, 0))
        return make.number(L"0");
      Node *t = make.op(X::opMul, make.function(L"ln", cu()), make.op(X::opPow, cu(), cv()));
      if (isNumberValue(R.get(), 1))
        return t;
      return make.op(X::opMul, t, R);
    }
    // A numeric exponent is lowered at once: x^3 gives 3*x^2*x', and x^2 gives 2*x*x' without a
    // leftover power of 1.
    if (!hv && isNumber(v)) {
      const double power = v->value;
      if (power == 0)
        return make.number(L"0");
      if (power == 1)
        return L.take();
      Node *p = power == 2 ? make.op(X::opMul, make.number(L"2"), cu())
                           : make.op(X::opMul, cv(), make.op(X::opPow, cu(), make.value(power - 1)));
      if (isNumberValue(L.get(), 1))
        return p;
      return make.op(X::opMul, p, L);
    }
    // A constant exponent that is not a plain number, such as a in x^a, keeps its subtraction:
    // a*(x^(a-1)*x').
    if (!hv) {
      Node *q = make.op(X::opPow, cu(), make.op(X::opSub, cv(), make.number(L"1")));
      if (isNumberValue(L.get(), 1))
        return make.op(X::opMul, cv(), q);
      return make.op(X::opMul, cv(), make.op(X::opMul, q, L));
    }
    {
      // Both sides move, so the result is u^v*(ln(u)*v' + v/u*u'), with G as the first summand.
      // For u^u the quotient v/u is 1 and L stands alone.
      Owned G(e, isNumberValue(R.get(), 1) ? make.function(L"ln", cu())
                                               : make.op(X::opMul, make.function(L"ln", cu()), R));
      if (G.get() == nullptr)
        return nullptr;
      if (e.compare(u, v) != 0)
        return make.op(X::opMul, make.op(X::opPow, cu(), cv()), make.op(X::opAdd, G, L));
      Node *q = make.op(X::opDiv, cv(), cu());
      Node *h = isNumberValue(L.get(), 1) ? q : make.op(X::opMul, q, L);
      return make.op(X::opMul, make.op(X::opPow, cu(), cv()), make.op(X::opAdd, G, h));
    }

  default:
    break;
  }

  // sqrt and codes outside the function range end in error 2. This test precedes the one on hu, so
  // a constant argument does not avoid the error.
  if (n->op == X::opSqrt || n->op < X::opSin || n->op > X::opCtgh) {
    e.error = 2;
    return nullptr;
  }
  if (!hu)
    return make.number(L"0");
  auto w = [&] { return make.copyOf(u); };
  // Must be read before times hands L over, because the holder is empty afterwards. For the same
  // reason a branch may use L only once.
  const bool unitRate = isNumberValue(L.get(), 1);
  auto times = [&](Node *f) { return unitRate ? f : make.op(X::opMul, f, L); };
  switch (n->op) {
  case X::opSin:
    return times(make.function(L"cos", w()));
  case X::opCos:
    return make.op(X::opMul, make.number(L"-1"), times(make.function(L"sin", w())));
  case X::opExp:
    return times(make.function(L"exp", w()));
  case X::opLn:
    return make.op(X::opDiv, L, w());
  case X::opTg:
    return make.op(X::opDiv, L, make.square(make.function(L"cos", w())));
  case X::opCtg:
    if (unitRate)
      return make.op(X::opDiv, make.number(L"-1"), make.square(make.function(L"sin", w())));
    return make.op(X::opDiv, make.op(X::opMul, make.number(L"-1"), L), make.square(make.function(L"sin", w())));
  // The root is written as a power of 0.5, which this rule can differentiate again; a sqrt node
  // would be refused.
  case X::opAsin:
    return make.op(X::opDiv, L, make.op(X::opPow, make.op(X::opSub, make.number(L"1"), make.square(w())), make.number(L"0.5")));
  case X::opAcos:
    return make.op(X::opDiv, make.op(X::opMul, make.number(L"-1"), L),
                   make.op(X::opPow, make.op(X::opSub, make.number(L"1"), make.square(w())), make.number(L"0.5")));
  case X::opAtg:
    return make.op(X::opDiv, L, make.op(X::opAdd, make.number(L"1"), make.square(w())));
  case X::opActg:
    return make.op(X::opDiv, make.op(X::opMul, make.number(L"-1"), L), make.op(X::opAdd, make.square(w()), make.number(L"1")));
  case X::opSinh:
    return times(make.function(L"cosh", w()));
  case X::opCosh:
    return times(make.function(L"sinh", w()));
  case X::opTgh:
    return times(make.op(X::opDiv, make.number(L"1"), make.square(make.function(L"cosh", w()))));
  // Only opCtgh is left here, as the guard above turned away sqrt and codes out of range. A
  // function code added within the range needs its own case, or it would get the derivative of
  // ctgh.
  default:
    return times(make.op(X::opDiv, make.number(L"-1"), make.square(make.function(L"sinh", w()))));
  }
}
} // namespace

// As for differ: the recursion runs through this small frame only.
CExpression::node *CExpression::totalDifferByRule(node *n, CStringArray &dependents) {
  using velmora::derivative::Owned;
  if (n == nullptr)
    return nullptr;
  if (n->op == opNumber)
    return MakeNode(CString(L"0"), 2);
  if (n->op == opVariable) {
    // t is tested before the list, so it yields 1 and not t' even when it is listed.
    if (n->name == L"t")
      return MakeNode(CString(L"1"), 2);
    if (evar(dependents, n->name) != 0)
      return MakeNode(n->name + L"'", 1);
    return MakeNode(CString(L"0"), 2);
  }
  if (velmora::derivative::isSumOrDifference(n))
    return totalDifferSum(n, dependents);
  // Operators and functions share this path: without a right operand R is empty and T_find answers
  // 0 for it. What the rule leaves in L or R is freed on return.
  Owned L(*this, T_differ(n->left, dependents));
  Owned R(*this, n->right != nullptr ? T_differ(n->right, dependents) : nullptr);
  return totalDerivativeRule(*this, n, L, R, T_find(n->left, dependents) != 0,
                             T_find(n->right, dependents) != 0, dependents);
}

// Only the operands recurse through T_differ; the sums of the chain are joined in one frame, with
// L as the derivative of everything to the left. Running out of work midway sets error 2 and
// yields no tree.
[[gnu::noinline]] CExpression::node *CExpression::totalDifferSum(node *n,
                                                                 CStringArray &dependents) {
  using velmora::derivative::Owned;
  return velmora::derivative::rewriteSumChain(
      *this, n, [&](node *operand) { return T_differ(operand, dependents); },
      [&](node *operand) { return T_find(operand, dependents) != 0; },
      [&] { return spendWork() || (error = 2, false); },
      [&](node *sum, Owned &L, Owned &R, bool hu, bool hv) {
        return totalDerivativeRule(*this, sum, L, R, hu, hv, dependents);
      });
}
