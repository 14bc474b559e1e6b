// Symbolic derivative with respect to one named variable.
#include "expression/CExpression.h"
#include "expression/DerivativeNodes.h"
#include "expression/ExpressionText.h"
#include "expression/TemporaryExpression.h"

#include <vector>

using velmora::derivative::isNumber;
using velmora::derivative::isNumberValue;
using velmora::derivative::isOp;

namespace {
// A rewrite that visits more nodes than this, or recurses deeper, is
// abandoned: nested powers re-derive their operands and grow exponentially.
constexpr long kWorkBudget = 200000;
constexpr int kMaxWorkDepth = 20000;
} // namespace

bool CExpression::enterWork() {
  if (workDepth == 0)
    workLeft = kWorkBudget;
  if (workDepth >= kMaxWorkDepth || workLeft <= 0)
    return false;
  --workLeft;
  ++workDepth;
  return true;
}

int CExpression::find(node *n, CString name) {
  std::vector<node *> pending;
  if (n != nullptr)
    pending.push_back(n);
  while (!pending.empty()) {
    node *current = pending.back();
    pending.pop_back();
    if (current->op == opVariable && current->name == name)
      return 1;
    if (current->right != nullptr)
      pending.push_back(current->right);
    if (current->left != nullptr)
      pending.push_back(current->left);
  }
  return 0;
}

int CExpression::Differ(CExpression &source, CString variable, int limit) {
  return runDerivative(
      source, limit, [&](node *n) { return differ(n, variable); }, true);
}

int CExpression::finishDerivative(bool &tookTextBranch) {
  tookTextBranch = false;
  if (tree == nullptr) {
    error = 2;
    text = ftoa(0.0, -1);
    return ChangeExpression(text, 0);
  }
  if (HaveVar(tree) != 0) {
    tookTextBranch = true;
    text = ToString();
    velmora::tidySigns(text, false);
    Simple(text);
    return ChangeExpression(text, 0);
  }
  text = ftoa(vexp(tree), -1);
  return ChangeExpression(text, 0);
}

int CExpression::runDerivative(CExpression &source, int limit, const std::function<node *(node *)> &rule,
                               bool textBranchGivesParse) {
  error = 0;
  source.error = 0;
  variables = source.variables;
  const int parsed = source.UpdateTree(0);
  if (parsed >= 0)
    return parsed;
  CString s = source.GetExpression();
  FreeMem(tree);
  tree = nullptr;
  position = -1;
  if (s == L"0")
    return ChangeExpression(s, 0);
  velmora::TemporaryExpression piece(variables);
  bool tookTextBranch = false;
  if (s.GetLength() < limit) {
    piece.parse(s);
    tree = rule(piece.tree);
    finishDerivative(tookTextBranch);
    return -1;
  }
  text.Empty();
  CStringArray pieces;
  CutExpression(s.GetString(), pieces, limit);
  if (pieces.GetSize() == 0)
    text = L"0";
  bool appended = false;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    piece.parse(pieces[i]);
    FreeMem(tree);
    tree = rule(piece.tree);
    CString p = ToString();
    if (p == L"0")
      continue;
    if (appended && !p.IsEmpty() && !velmora::isSign(p[0]))
      text += L'+';
    text += p;
    appended = true;
  }
  if (text.IsEmpty())
    text = L"0";
  ChangeExpression(text, 0);
  const int finished = finishDerivative(tookTextBranch);
  return tookTextBranch && textBranchGivesParse ? finished : -1;
}

CExpression::node *CExpression::differ(node *n, CString variable) {
  if (!enterWork()) {
    error = 2;
    return nullptr;
  }
  node *result = differByRule(n, variable);
  leaveWork();
  return result;
}

CExpression::node *CExpression::differByRule(node *n, const CString &variable) {
  using namespace velmora::derivative;
  if (n == nullptr)
    return nullptr;
  NodeFactory make(*this);
  if (n->op == opNumber)
    return make.number(L"0");
  if (n->op == opVariable)
    return make.number(n->name == variable ? L"1" : L"0");

  node *u = n->left;
  node *v = n->right;
  Owned L(*this, differ(u, variable));
  Owned R(*this, v != nullptr ? differ(v, variable) : nullptr);
  const bool hu = find(u, variable) != 0;
  const bool hv = find(v, variable) != 0;
  auto cu = [&] { return copy(u); };
  auto cv = [&] { return copy(v); };

  switch (n->op) {
  case opAdd:
    if (!hu && !hv)
      return make.number(L"0");
    if (isSineCosineSquarePair(*this, u, v))
      return make.number(L"0");
    if (!hu)
      return R.take();
    if (!hv)
      return L.take();
    if (isNumberValue(L.get(), 0))
      return isNumberValue(R.get(), 0) ? make.number(L"0") : R.take();
    if (isNumberValue(R.get(), 0))
      return L.take();
    return make.op(opAdd, L, R);

  case opSub:
    if (!hu && !hv)
      return make.number(L"0");
    if (!hu)
      return make.op(opSub, make.number(L"0"), R);
    if (!hv)
      return L.take();
    if (isNumberValue(L.get(), 0) && isNumberValue(R.get(), 0))
      return make.number(L"0");
    if (isNumberValue(R.get(), 0))
      return L.take();
    return make.op(opSub, L, R);

  case opMul:
    if (!hu && !hv)
      return make.number(L"0");
    if (isTangentCotangentPair(*this, u, v))
      return make.number(L"0");
    if (!hv) {
      if (isNumber(L.get())) {
        if (isNumber(v))
          return make.value(v->value * L.get()->value);
        if (isNumberValue(L.get(), 1))
          return cv();
      }
      return make.op(opMul, cv(), L);
    }
    if (!hu) {
      if (isNumber(R.get())) {
        if (isNumber(u))
          return make.value(u->value * R.get()->value);
        if (isNumberValue(R.get(), 1))
          return cu();
      }
      return make.op(opMul, cu(), R);
    }
    if (compare(u, v) != 0) {
      Owned square(*this, make.op(opPow, cu(), make.number(L"2")));
      return differ(square.get(), variable);
    }
    return make.op(opAdd, make.op(opMul, L, cv()), make.op(opMul, R, cu()));

  case opDiv:
    if (!hu && !hv)
      return make.number(L"0");
    if (isOp(u, opSin) && isOp(v, opCos) && compare(u->left, v->left) != 0) {
      Owned tangent(*this, cu());
      tangent.get()->op = opTg;
      return differ(tangent.get(), variable);
    }
    if (isOp(u, opCos) && isOp(v, opSin) && compare(u->left, v->left) != 0) {
      Owned cotangent(*this, cu());
      cotangent.get()->op = opCtg;
      return differ(cotangent.get(), variable);
    }
    if (compare(u, v) != 0)
      return make.number(L"0");
    if (!hu) {
      if (isNumber(u)) {
        if (u->value == 0)
          return make.number(L"0");
        if (isNumber(R.get()) && (isOp(v, opMul) || isOp(v, opVariable)))
          return make.op(opDiv, make.value(-(u->value * R.get()->value)), make.square(cv()));
        return make.op(opDiv, make.op(opMul, make.value(-u->value), R), make.square(cv()));
      }
      return make.op(opDiv, make.op(opSub, make.number(L"0"), make.op(opMul, cu(), R)), make.square(cv()));
    }
    if (!hv) {
      if (isNumberValue(L.get(), 0))
        return make.number(L"0");
      return make.op(opDiv, L, cv());
    }
    {
      Owned A(*this, isNumberValue(L.get(), 1) ? cv() : make.op(opMul, L, cv()));
      Owned B(*this, isNumberValue(R.get(), 1) ? cu() : make.op(opMul, R, cu()));
      if (A.get() == nullptr || B.get() == nullptr)
        return nullptr;
      if (compare(A.get(), B.get()) != 0)
        return make.number(L"0");
      return make.op(opDiv, make.op(opSub, A, B), make.square(cv()));
    }

  case opPow:
    if (!hu && !hv)
      return make.number(L"0");
    if (!hu) {
      if (isNumberValue(u, 0))
        return make.number(L"0");
      node *t = make.op(opMul, make.function(L"ln", cu()), make.op(opPow, cu(), cv()));
      if (isOp(v, opVariable))
        return t;
      return make.op(opMul, t, R);
    }
    if (!hv && isNumber(v)) {
      const double power = v->value;
      if (power == 0)
        return make.number(L"0");
      if (power == 1)
        return L.take();
      if (power == 2 && isOp(u, opVariable))
        return make.op(opMul, make.number(L"2"), make.variable(variable));
      const double m = power - 1;
      node *p = m == 1 ? cu() : make.op(opPow, cu(), make.value(m));
      if (isNumber(L.get()))
        return make.op(opMul, make.value(power * L.get()->value), p);
      return make.op(opMul, cv(), make.op(opMul, L, p));
    }
    if (!hv) {
      node *q = make.op(opPow, cu(), make.op(opSub, cv(), make.number(L"1")));
      if (isNumberValue(L.get(), 1))
        return make.op(opMul, cv(), q);
      return make.op(opMul, cv(), make.op(opMul, L, q));
    }
    {
      Owned G(*this, isNumberValue(R.get(), 1) ? make.function(L"ln", cu())
                                               : make.op(opMul, R, make.function(L"ln", cu())));
      if (G.get() == nullptr)
        return nullptr;
      if (compare(u, v) != 0)
        return make.op(opMul, make.op(opPow, cu(), cv()), make.op(opAdd, G, L));
      Owned q(*this, make.op(opDiv, cv(), cu()));
      Owned D(*this, differ(q.get(), variable));
      Owned H(*this, nullptr);
      if (isNumber(D.get())) {
        H.reset(make.op(opDiv, differ(v, variable), differ(u, variable)));
      } else {
        H.reset(q.take());
      }
      if (H.get() == nullptr)
        return nullptr;
      node *k = isNumberValue(L.get(), 1) ? H.take() : make.op(opMul, H, L);
      return make.op(opMul, make.op(opPow, cu(), cv()), make.op(opAdd, G, k));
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
  switch (n->op) {
  case opSin:
    if (isNumberValue(L.get(), 1))
      return make.function(L"cos", w());
    return make.op(opMul, L, make.function(L"cos", w()));
  case opCos:
    if (isNumber(L.get())) {
      const double c = L.get()->value;
      if (c == 1)
        return make.op(opMul, make.number(L"-1"), make.function(L"sin", w()));
      return make.op(opMul, make.value(-c), make.function(L"sin", w()));
    }
    return make.op(opMul, make.number(L"-1"), make.op(opMul, L, make.function(L"sin", w())));
  case opExp:
    if (isNumberValue(L.get(), 1))
      return make.function(L"exp", w());
    return make.op(opMul, L, make.function(L"exp", w()));
  case opLn:
    return make.op(opDiv, L, w());
  case opTg:
    return make.op(opDiv, L, make.square(make.function(L"cos", w())));
  case opCtg:
    if (isNumber(L.get()))
      return make.op(opDiv, make.value(-L.get()->value), make.square(make.function(L"sin", w())));
    return make.op(opDiv, make.op(opMul, make.number(L"-1"), L), make.square(make.function(L"sin", w())));
  case opAsin:
    return make.op(opDiv, L, make.op(opPow, make.op(opSub, make.number(L"1"), make.square(w())), make.number(L"0.5")));
  case opAcos:
    return make.op(opDiv, make.op(opMul, make.number(L"-1"), L),
                   make.op(opPow, make.op(opSub, make.number(L"1"), make.square(w())), make.number(L"0.5")));
  case opAtg:
    return make.op(opDiv, L, make.op(opAdd, make.square(w()), make.number(L"1")));
  case opActg:
    return make.op(opDiv, make.op(opMul, make.number(L"-1"), L), make.op(opAdd, make.square(w()), make.number(L"1")));
  case opSinh:
    if (isNumberValue(L.get(), 1))
      return make.function(L"cosh", w());
    return make.op(opMul, L, make.function(L"cosh", w()));
  case opCosh:
    if (isNumberValue(L.get(), 1))
      return make.function(L"sinh", w());
    return make.op(opMul, L, make.function(L"sinh", w()));
  case opTgh:
    if (isNumber(L.get()))
      return make.op(opDiv, make.value(L.get()->value), make.square(make.function(L"cosh", w())));
    return make.op(opMul, L, make.op(opDiv, make.number(L"1"), make.square(make.function(L"cosh", w()))));
  default:
    if (isNumber(L.get()))
      return make.op(opDiv, make.value(-L.get()->value), make.square(make.function(L"sinh", w())));
    return make.op(opMul, L, make.op(opDiv, make.number(L"-1"), make.square(make.function(L"sinh", w()))));
  }
}
