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

int CExpression::evar(CStringArray &dependents, CString name) {
  const CString bare = withoutPrimes(name);
  for (INT_PTR i = 0; i < dependents.GetSize(); ++i) {
    if (dependents[i] == bare)
      return 1;
  }
  return 0;
}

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

int CExpression::T_Differ(CExpression &source, CStringArray &dependents, int limit) {
  const int result = runDerivative(
      source, limit, [&](node *n) { return T_differ(n, dependents); }, false);
  removeTimeEntries(dependents);
  return result;
}

CExpression::node *CExpression::T_differ(node *n, CStringArray &dependents) {
  if (!enterWork()) {
    error = 2;
    return nullptr;
  }
  node *result = totalDifferByRule(n, dependents);
  leaveWork();
  return result;
}

CExpression::node *CExpression::totalDifferByRule(node *n, CStringArray &dependents) {
  using namespace velmora::derivative;
  if (n == nullptr)
    return nullptr;
  NodeFactory make(*this);
  if (n->op == opNumber)
    return make.number(L"0");
  if (n->op == opVariable) {
    if (n->name == L"t")
      return make.number(L"1");
    if (evar(dependents, n->name) != 0)
      return make.variable(n->name + L"'");
    return make.number(L"0");
  }

  node *u = n->left;
  node *v = n->right;
  Owned L(*this, T_differ(u, dependents));
  Owned R(*this, v != nullptr ? T_differ(v, dependents) : nullptr);
  const bool hu = T_find(u, dependents) != 0;
  const bool hv = T_find(v, dependents) != 0;
  auto cu = [&] { return copy(u); };
  auto cv = [&] { return copy(v); };
  const bool bothNumbers = isNumber(L.get()) && isNumber(R.get());

  switch (n->op) {
  case opAdd:
    if (!hu && !hv)
      return make.number(L"0");
    if (isSineCosineSquarePair(*this, u, v))
      return make.number(L"0");
    if (bothNumbers)
      return make.value(R.get()->value + L.get()->value);
    if (!hu)
      return R.take();
    if (!hv)
      return L.take();
    if (compare(u, v) != 0)
      return make.op(opMul, make.number(L"2"), L);
    return make.op(opAdd, L, R);

  case opSub:
    if (!hu && !hv)
      return make.number(L"0");
    if (bothNumbers)
      return make.value(L.get()->value - R.get()->value);
    if (!hu)
      return make.op(opMul, make.number(L"-1"), R);
    if (!hv)
      return L.take();
    if (compare(u, v) != 0)
      return make.number(L"0");
    return make.op(opSub, L, R);

  case opMul:
    if (!hu && !hv)
      return make.number(L"0");
    if (isTangentCotangentPair(*this, u, v))
      return make.number(L"0");
    if (compare(u, v) != 0) {
      Owned square(*this, make.op(opPow, cu(), make.number(L"2")));
      return T_differ(square.get(), dependents);
    }
    if (!hv) {
      if (isNumberValue(L.get(), 1))
        return cv();
      if (isNumberValue(v, 0))
        return make.number(L"0");
      return make.op(opMul, cv(), L);
    }
    if (!hu) {
      if (isNumberValue(R.get(), 1))
        return cu();
      if (isNumberValue(u, 0))
        return make.number(L"0");
      return make.op(opMul, cu(), R);
    }
    return make.op(opAdd, isNumberValue(L.get(), 1) ? cv() : make.op(opMul, cv(), L),
                   isNumberValue(R.get(), 1) ? cu() : make.op(opMul, cu(), R));

  case opDiv:
    if (!hu && !hv)
      return make.number(L"0");
    if (isOp(u, opSin) && isOp(v, opCos) && compare(u->left, v->left) != 0) {
      Owned tangent(*this, cu());
      tangent.get()->op = opTg;
      return T_differ(tangent.get(), dependents);
    }
    if (isOp(u, opCos) && isOp(v, opSin) && compare(u->left, v->left) != 0) {
      Owned cotangent(*this, cu());
      cotangent.get()->op = opCtg;
      return T_differ(cotangent.get(), dependents);
    }
    if (compare(u, v) != 0)
      return make.number(L"0");
    if (!hu) {
      if (isNumberValue(u, 0))
        return make.number(L"0");
      if (isNumberValue(R.get(), 1))
        return make.op(opDiv, make.op(opMul, make.number(L"-1"), cu()), make.square(cv()));
      return make.op(opDiv, make.op(opMul, make.number(L"-1"), make.op(opMul, cu(), R)), make.square(cv()));
    }
    if (!hv)
      return make.op(opDiv, L, cv());
    return make.op(opDiv,
                   make.op(opSub, isNumberValue(L.get(), 1) ? cv() : make.op(opMul, cv(), L),
                           isNumberValue(R.get(), 1) ? cu() : make.op(opMul, cu(), R)),
                   make.square(cv()));

  case opPow:
    if (!hu && !hv)
      return make.number(L"0");
    if (!hu) {
      if (isNumberValue(u, 0))
        return make.number(L"0");
      node *t = make.op(opMul, make.function(L"ln", cu()), make.op(opPow, cu(), cv()));
      if (isNumberValue(R.get(), 1))
        return t;
      return make.op(opMul, t, R);
    }
    if (!hv && isNumber(v)) {
      const double power = v->value;
      if (power == 0)
        return make.number(L"0");
      if (power == 1)
        return L.take();
      node *p = power == 2 ? make.op(opMul, make.number(L"2"), cu())
                           : make.op(opMul, cv(), make.op(opPow, cu(), make.value(power - 1)));
      if (isNumberValue(L.get(), 1))
        return p;
      return make.op(opMul, p, L);
    }
    if (!hv) {
      node *q = make.op(opPow, cu(), make.op(opSub, cv(), make.number(L"1")));
      if (isNumberValue(L.get(), 1))
        return make.op(opMul, cv(), q);
      return make.op(opMul, cv(), make.op(opMul, q, L));
    }
    {
      Owned G(*this, isNumberValue(R.get(), 1) ? make.function(L"ln", cu())
                                               : make.op(opMul, make.function(L"ln", cu()), R));
      if (G.get() == nullptr)
        return nullptr;
      if (compare(u, v) != 0)
        return make.op(opMul, make.op(opPow, cu(), cv()), make.op(opAdd, G, L));
      node *q = make.op(opDiv, cv(), cu());
      node *h = isNumberValue(L.get(), 1) ? q : make.op(opMul, q, L);
      return make.op(opMul, make.op(opPow, cu(), cv()), make.op(opAdd, G, h));
    }

  default:
    break;
  }

  if (n->op == opSqrt || n->op < opSin || n->op > opCtgh) {
    error = 2;
    return nullptr;
  }
  if (!hu)
    return make.number(L"0");
  auto w = [&] { return copy(u); };
  const bool unitRate = isNumberValue(L.get(), 1);
  auto times = [&](node *f) { return unitRate ? f : make.op(opMul, f, L); };
  switch (n->op) {
  case opSin:
    return times(make.function(L"cos", w()));
  case opCos:
    return make.op(opMul, make.number(L"-1"), times(make.function(L"sin", w())));
  case opExp:
    return times(make.function(L"exp", w()));
  case opLn:
    return make.op(opDiv, L, w());
  case opTg:
    return make.op(opDiv, L, make.square(make.function(L"cos", w())));
  case opCtg:
    if (unitRate)
      return make.op(opDiv, make.number(L"-1"), make.square(make.function(L"sin", w())));
    return make.op(opDiv, make.op(opMul, make.number(L"-1"), L), make.square(make.function(L"sin", w())));
  case opAsin:
    return make.op(opDiv, L, make.op(opPow, make.op(opSub, make.number(L"1"), make.square(w())), make.number(L"0.5")));
  case opAcos:
    return make.op(opDiv, make.op(opMul, make.number(L"-1"), L),
                   make.op(opPow, make.op(opSub, make.number(L"1"), make.square(w())), make.number(L"0.5")));
  case opAtg:
    return make.op(opDiv, L, make.op(opAdd, make.number(L"1"), make.square(w())));
  case opActg:
    return make.op(opDiv, make.op(opMul, make.number(L"-1"), L), make.op(opAdd, make.square(w()), make.number(L"1")));
  case opSinh:
    return times(make.function(L"cosh", w()));
  case opCosh:
    return times(make.function(L"sinh", w()));
  case opTgh:
    return times(make.op(opDiv, make.number(L"1"), make.square(make.function(L"cosh", w()))));
  default:
    return times(make.op(opDiv, make.number(L"-1"), make.square(make.function(L"sinh", w()))));
  }
}
