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
// A rewrite that visits more nodes than this, or nests deeper, is
// abandoned: nested powers re-derive their operands and grow exponentially.
// A larger source buys a proportionally larger budget, so that the length
// of a sum never runs it out.
constexpr long kWorkBudget = 200000;
constexpr long kNodeBudget = 200000;
// A source counted at 1000 nodes gets 200000 + 64 * 1000 = 264000 units of each budget.
constexpr long kBudgetPerSourceNode = 64;
constexpr int kMaxWorkDepth = 4000;
constexpr std::uintptr_t kMaxWorkStack = 2 * 1024 * 1024;

// The address of a stack frame serves as a measure of stack use; enterWork subtracts two of them.
std::uintptr_t stackPosition() {
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}
} // namespace

// Admits one level of a recursive rewrite. The outermost call, at workDepth 0, sizes both budgets
// from its tree and records the stack base; nested calls draw on what is left. A refused call has
// not raised workDepth, so its caller must return without calling leaveWork.
bool CExpression::enterWork(node *n) {
  const std::uintptr_t here = stackPosition();
  if (workDepth == 0) {
    const long extra = kBudgetPerSourceNode * static_cast<long>(count(n));
    workLeft = kWorkBudget + extra;
    velmora::derivative::nodeBudget = kNodeBudget + extra;
    workStackBase = here;
  }
  // The difference is taken in whichever direction is positive, so the check does not depend on
  // which way the stack grows.
  const std::uintptr_t stackUsed =
      here > workStackBase ? here - workStackBase : workStackBase - here;
  if (workDepth >= kMaxWorkDepth || stackUsed > kMaxWorkStack || !spendWork())
    return false;
  ++workDepth;
  return true;
}

// Takes one unit of work, and refuses when either budget is used up. nodeBudget is tested here but
// lowered where nodes are made, so a rewrite that takes few steps but builds many nodes is stopped
// too.
bool CExpression::spendWork() {
  if (workLeft <= 0 || velmora::derivative::nodeBudget <= 0)
    return false;
  --workLeft;
  return true;
}

// Returns 1 if a variable node with this name occurs in the tree, otherwise 0, also for a null
// tree. The explicit stack keeps a deep left chain from using up the call stack.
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

// Turns the derivative in tree into its final text. A null tree counts as a failure: error 2 and
// the text of 0.0. A tree with variables is printed and simplified. A tree without them is
// evaluated, so 2*3 becomes the text of 6. tookTextBranch reports the middle case to
// runDerivative.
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

// Applies rule to the source, whole or in pieces, and leaves the result in this object. A parse
// result of -1 means success; a value of 0 or more is returned at once, before the old tree is
// touched. Later failures are reported through error, so callers need to look at both.
int CExpression::runDerivative(CExpression &source, int limit, const std::function<node *(node *)> &rule,
                               bool textBranchGivesParse) {
  error = 0;
  source.error = 0;
  variables = source.variables;
  const int parsed = source.UpdateTree(0);
  if (parsed >= 0)
    return parsed;
  // The text is copied before the old tree is freed, and the work goes on from a fresh parse of
  // that copy, so source may be this same object.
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
    // Frees the derivative of the previous piece, which has already been added to text.
    FreeMem(tree);
    tree = rule(piece.tree);
    CString p = ToString();
    // Zero derivatives are dropped and a plus is added where a piece brings no sign of its own:
    // derivatives printed as 2*x, -3 and 0 join to 2*x-3.
    if (p == L"0")
      continue;
    if (appended && !p.IsEmpty() && !velmora::isSign(p[0]))
      text += L'+';
    text += p;
    appended = true;
  }
  if (text.IsEmpty())
    text = L"0";
  // Until here tree holds just the last piece's derivative. finishDerivative works from tree, so
  // the joined text has to be set first.
  ChangeExpression(text, 0);
  const int finished = finishDerivative(tookTextBranch);
  return tookTextBranch && textBranchGivesParse ? finished : -1;
}

// Returns a new tree that the caller owns, or null with error 2 when a limit is hit. leaveWork
// pairs with a successful enterWork, hence the early return above it.
CExpression::node *CExpression::differ(node *n, CString variable) {
  if (!enterWork(n)) {
    error = 2;
    return nullptr;
  }
  node *result = differByRule(n, variable);
  leaveWork();
  return result;
}

namespace {
using velmora::derivative::Owned;
using Node = CExpression::node;

// hu and hv: whether the operands hold the variable.
[[gnu::noinline]] Node *differentiationRule(CExpression &e, Node *n, Owned &L, Owned &R, bool hu,
                                            bool hv, const CString &variable) {
  using namespace velmora::derivative;
  using X = CExpression;
  // u and v belong to the source tree and go into a result as copies. L and R hold their
  // derivatives and can be handed over once; whatever is not taken is freed by its owner.
  NodeFactory make(e);
  Node *u = n->left;
  Node *v = n->right;
  auto cu = [&] { return make.copyOf(u); };
  auto cv = [&] { return make.copyOf(v); };

  switch (n->op) {
  case X::opAdd:
    if (!hu && !hv)
      return make.number(L"0");
    // An accepted pair has a constant sum, so the answer is 0 although both operands hold the
    // variable.
    if (isSineCosineSquarePair(e, u, v))
      return make.number(L"0");
    if (!hu)
      return R.take();
    if (!hv)
      return L.take();
    // An operand can hold the variable and still have derivative 0, as x/x does, so the values are
    // tested as well as hu and hv.
    if (isNumberValue(L.get(), 0))
      return isNumberValue(R.get(), 0) ? make.number(L"0") : R.take();
    if (isNumberValue(R.get(), 0))
      return L.take();
    return make.op(X::opAdd, L, R);

  case X::opSub:
    if (!hu && !hv)
      return make.number(L"0");
    // There is no unary minus node here, so a negated derivative is written as 0 - R: 5-x gives
    // 0-1.
    if (!hu)
      return make.op(X::opSub, make.number(L"0"), R);
    if (!hv)
      return L.take();
    if (isNumberValue(L.get(), 0) && isNumberValue(R.get(), 0))
      return make.number(L"0");
    if (isNumberValue(R.get(), 0))
      return L.take();
    return make.op(X::opSub, L, R);

  case X::opMul:
    if (!hu && !hv)
      return make.number(L"0");
    if (isTangentCotangentPair(e, u, v))
      return make.number(L"0");
    // With a constant right factor the result is v*u'. Numbers are folded at once: x*3 gives 3,
    // x*y gives y, and sin(x)*3 gives 3*cos(x).
    if (!hv) {
      if (isNumber(L.get())) {
        if (isNumber(v))
          return make.value(v->value * L.get()->value);
        if (isNumberValue(L.get(), 1))
          return cv();
      }
      return make.op(X::opMul, cv(), L);
    }
    if (!hu) {
      if (isNumber(R.get())) {
        if (isNumber(u))
          return make.value(u->value * R.get()->value);
        if (isNumberValue(R.get(), 1))
          return cu();
      }
      return make.op(X::opMul, cu(), R);
    }
    // A nonzero compare means equal trees. u*u is differentiated as u^2, so x*x gives 2*x instead
    // of x+x. The temporary square is freed by its owner after the call.
    if (e.compare(u, v) != 0) {
      Owned square(e, make.op(X::opPow, cu(), make.number(L"2")));
      return e.differ(square.get(), variable);
    }
    return make.op(X::opAdd, make.op(X::opMul, L, cv()), make.op(X::opMul, R, cu()));

  case X::opDiv:
    if (!hu && !hv)
      return make.number(L"0");
    // sin(w)/cos(w) is differentiated as a tangent. Changing op on a copy of the sine keeps the
    // argument and leaves the source tree as it was.
    if (isOp(u, X::opSin) && isOp(v, X::opCos) && e.compare(u->left, v->left) != 0) {
      Owned tangent(e, cu());
      tangent.get()->op = X::opTg;
      return e.differ(tangent.get(), variable);
    }
    if (isOp(u, X::opCos) && isOp(v, X::opSin) && e.compare(u->left, v->left) != 0) {
      Owned cotangent(e, cu());
      cotangent.get()->op = X::opCtg;
      return e.differ(cotangent.get(), variable);
    }
    if (e.compare(u, v) != 0)
      return make.number(L"0");
    // For a constant numerator the result is -(u*v')/v^2. With 6/x, R is 1 and the tree is -6/x^2;
    // with 6/(x+1) the factor stays visible, as (-6*1)/(x+1)^2.
    if (!hu) {
      if (isNumber(u)) {
        if (u->value == 0)
          return make.number(L"0");
        if (isNumber(R.get()) && (isOp(v, X::opMul) || isOp(v, X::opVariable)))
          return make.op(X::opDiv, make.value(-(u->value * R.get()->value)), make.square(cv()));
        return make.op(X::opDiv, make.op(X::opMul, make.value(-u->value), R), make.square(cv()));
      }
      return make.op(X::opDiv, make.op(X::opSub, make.number(L"0"), make.op(X::opMul, cu(), R)), make.square(cv()));
    }
    if (!hv) {
      if (isNumberValue(L.get(), 0))
        return make.number(L"0");
      return make.op(X::opDiv, L, cv());
    }
    {
      // A is u'*v and B is v'*u, each without a factor of 1. For (2*x)/x both are 2*x, so the
      // quotient is constant and the result is 0.
      Owned A(e, isNumberValue(L.get(), 1) ? cv() : make.op(X::opMul, L, cv()));
      Owned B(e, isNumberValue(R.get(), 1) ? cu() : make.op(X::opMul, R, cu()));
      // Null means a derivative or node could not be made. It is passed up before compare is given
      // the trees.
      if (A.get() == nullptr || B.get() == nullptr)
        return nullptr;
      if (e.compare(A.get(), B.get()) != 0)
        return make.number(L"0");
      return make.op(X::opDiv, make.op(X::opSub, A, B), make.square(cv()));
    }

  case X::opPow:
    if (!hu && !hv)
      return make.number(L"0");
    if (!hu) {
      if (isNumberValue(u, 0))
        return make.number(L"0");
      // The derivative of a^v is ln(a)*a^v*v'. When v is the variable itself, v' is 1 and the last
      // factor is left out.
      Node *t = make.op(X::opMul, make.function(L"ln", cu()), make.op(X::opPow, cu(), cv()));
      if (isOp(v, X::opVariable))
        return t;
      return make.op(X::opMul, t, R);
    }
    // Numeric exponents are folded: for x^3, m is 2 and L is 1, which gives 3*x^2. For sin(x)^2, m
    // is 1, so the power shrinks to its base and the result is 2*(cos(x)*sin(x)).
    if (!hv && isNumber(v)) {
      const double power = v->value;
      if (power == 0)
        return make.number(L"0");
      if (power == 1)
        return L.take();
      if (power == 2 && isOp(u, X::opVariable))
        return make.op(X::opMul, make.number(L"2"), make.variable(variable));
      const double m = power - 1;
      Node *p = m == 1 ? cu() : make.op(X::opPow, cu(), make.value(m));
      if (isNumber(L.get()))
        return make.op(X::opMul, make.value(power * L.get()->value), p);
      return make.op(X::opMul, cv(), make.op(X::opMul, L, p));
    }
    if (!hv) {
      // A symbolic exponent cannot be lowered by arithmetic, so v-1 stays in the tree as a
      // subtraction.
      Node *q = make.op(X::opPow, cu(), make.op(X::opSub, cv(), make.number(L"1")));
      if (isNumberValue(L.get(), 1))
        return make.op(X::opMul, cv(), q);
      return make.op(X::opMul, cv(), make.op(X::opMul, L, q));
    }
    {
      // Both operands vary: the result is u^v * (v'*ln(u) + (v/u)*u'). G is the first term of the
      // sum, without a v' of 1.
      Owned G(e, isNumberValue(R.get(), 1) ? make.function(L"ln", cu())
                                               : make.op(X::opMul, R, make.function(L"ln", cu())));
      if (G.get() == nullptr)
        return nullptr;
      // With equal base and exponent, (v/u)*u' is just u', so x^x gives x^x*(ln(x)+1).
      if (e.compare(u, v) != 0)
        return make.op(X::opMul, make.op(X::opPow, cu(), cv()), make.op(X::opAdd, G, L));
      Owned q(e, make.op(X::opDiv, cv(), cu()));
      Owned D(e, e.differ(q.get(), variable));
      Owned H(e, nullptr);
      // A numeric derivative of v/u shows that the ratio is constant, and v'/u' then gives it in a
      // shorter form: for x^(2*x) it is 2/1 instead of (2*x)/x.
      if (isNumber(D.get())) {
        H.reset(make.op(X::opDiv, e.differ(v, variable), e.differ(u, variable)));
      } else {
        H.reset(q.take());
      }
      if (H.get() == nullptr)
        return nullptr;
      Node *k = isNumberValue(L.get(), 1) ? H.take() : make.op(X::opMul, H, L);
      return make.op(X::opMul, make.op(X::opPow, cu(), cv()), make.op(X::opAdd, G, k));
    }

  default:
    break;
  }

  // What remains must be a function code from opSin to opCtgh. This relies on the order of the
  // codes; square roots and codes outside the range end with error 2.
  if (n->op == X::opSqrt || n->op < X::opSin || n->op > X::opCtgh) {
    e.error = 2;
    return nullptr;
  }
  if (!hu)
    return make.number(L"0");
  auto w = [&] { return make.copyOf(u); };
  switch (n->op) {
  case X::opSin:
    if (isNumberValue(L.get(), 1))
      return make.function(L"cos", w());
    return make.op(X::opMul, L, make.function(L"cos", w()));
  case X::opCos:
    // A numeric inner derivative takes the minus sign into the number: cos(3*x) gives -3*sin(3*x).
    if (isNumber(L.get())) {
      const double c = L.get()->value;
      if (c == 1)
        return make.op(X::opMul, make.number(L"-1"), make.function(L"sin", w()));
      return make.op(X::opMul, make.value(-c), make.function(L"sin", w()));
    }
    return make.op(X::opMul, make.number(L"-1"), make.op(X::opMul, L, make.function(L"sin", w())));
  case X::opExp:
    if (isNumberValue(L.get(), 1))
      return make.function(L"exp", w());
    return make.op(X::opMul, L, make.function(L"exp", w()));
  case X::opLn:
    return make.op(X::opDiv, L, w());
  case X::opTg:
    return make.op(X::opDiv, L, make.square(make.function(L"cos", w())));
  case X::opCtg:
    if (isNumber(L.get()))
      return make.op(X::opDiv, make.value(-L.get()->value), make.square(make.function(L"sin", w())));
    return make.op(X::opDiv, make.op(X::opMul, make.number(L"-1"), L), make.square(make.function(L"sin", w())));
  case X::opAsin:
    // The root is written as a power of 0.5, which the power rule can differentiate again, while
    // an opSqrt node would end with error 2.
    return make.op(X::opDiv, L, make.op(X::opPow, make.op(X::opSub, make.number(L"1"), make.square(w())), make.number(L"0.5")));
  case X::opAcos:
    return make.op(X::opDiv, make.op(X::opMul, make.number(L"-1"), L),
                   make.op(X::opPow, make.op(X::opSub, make.number(L"1"), make.square(w())), make.number(L"0.5")));
  case X::opAtg:
    return make.op(X::opDiv, L, make.op(X::opAdd, make.square(w()), make.number(L"1")));
  case X::opActg:
    return make.op(X::opDiv, make.op(X::opMul, make.number(L"-1"), L), make.op(X::opAdd, make.square(w()), make.number(L"1")));
  case X::opSinh:
    if (isNumberValue(L.get(), 1))
      return make.function(L"cosh", w());
    return make.op(X::opMul, L, make.function(L"cosh", w()));
  case X::opCosh:
    if (isNumberValue(L.get(), 1))
      return make.function(L"sinh", w());
    return make.op(X::opMul, L, make.function(L"sinh", w()));
  case X::opTgh:
    if (isNumber(L.get()))
      return make.op(X::opDiv, make.value(L.get()->value), make.square(make.function(L"cosh", w())));
    return make.op(X::opMul, L, make.op(X::opDiv, make.number(L"1"), make.square(make.function(L"cosh", w()))));
  default:
    // The code left over is the hyperbolic cotangent, with derivative -u'/sinh(u)^2.
    if (isNumber(L.get()))
      return make.op(X::opDiv, make.value(-L.get()->value), make.square(make.function(L"sinh", w())));
    return make.op(X::opMul, L, make.op(X::opDiv, make.number(L"-1"), make.square(make.function(L"sinh", w()))));
  }
}
} // namespace

// The recursion runs through this small frame only; the rules, with their
// many temporaries, live in a frame of their own that is left before the
// next level is entered.
CExpression::node *CExpression::differByRule(node *n, const CString &variable) {
  using namespace velmora::derivative;
  if (n == nullptr)
    return nullptr;
  if (n->op == opNumber)
    return MakeNode(CString(L"0"), 2);
  if (n->op == opVariable)
    return MakeNode(CString(n->name == variable ? L"1" : L"0"), 2);
  // Sums leave here before the two recursive calls below, so the length of a sum does not add a
  // level per term.
  if (isSumOrDifference(n))
    return differSum(n, variable);
  Owned L(*this, differ(n->left, variable));
  // Functions have no right operand; R is then null, and find returns 0 for the null tree, so hv
  // is false.
  Owned R(*this, n->right != nullptr ? differ(n->right, variable) : nullptr);
  return differentiationRule(*this, n, L, R, find(n->left, variable) != 0,
                             find(n->right, variable) != 0, variable);
}

[[gnu::noinline]] CExpression::node *CExpression::differSum(node *n, const CString &variable) {
  using velmora::derivative::Owned;
  // The chain is handed over with four callbacks: derivative of an operand, whether it holds the
  // variable, payment for a step, and the rule for one sum node. The comma expression sets error 2
  // and yields false when the budget runs out.
  return velmora::derivative::rewriteSumChain(
      *this, n, [&](node *operand) { return differ(operand, variable); },
      [&](node *operand) { return find(operand, variable) != 0; },
      [&] { return spendWork() || (error = 2, false); },
      [&](node *sum, Owned &L, Owned &R, bool hu, bool hv) {
        return differentiationRule(*this, sum, L, R, hu, hv, variable);
      });
}
