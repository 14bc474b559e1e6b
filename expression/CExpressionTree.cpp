// Building, copying, measuring and releasing parse trees. The walks keep
// their own stacks: a long sum parses into a chain as deep as it is long.
#include "expression/CExpression.h"
#include "expression/ExpressionText.h"

#include "platform/mfc/Crt.h"

#include <utility>
#include <vector>

CExpression::node *CExpression::CopyTree() const { return copy(tree); }

// Each child is cloned and linked while its parent is visited. clone leaves the links alone, so a
// missing child relies on a new node starting with null links.
CExpression::node *CExpression::copy(node *n) const {
  if (n == nullptr)
    return nullptr;
  auto clone = [](const node *from) {
    node *to = new node;
    to->op = from->op;
    to->value = from->value;
    to->name = from->name;
    return to;
  };
  node *root = clone(n);
  std::vector<std::pair<const node *, node *>> pending{{n, root}};
  while (!pending.empty()) {
    auto [from, to] = pending.back();
    pending.pop_back();
    if (from->left != nullptr) {
      to->left = clone(from->left);
      pending.emplace_back(from->left, to->left);
    }
    if (from->right != nullptr) {
      to->right = clone(from->right);
      pending.emplace_back(from->right, to->right);
    }
  }
  return root;
}

// The children are stacked before the delete because the links die with the node. A node must
// belong to one tree only, or it would be deleted twice.
void CExpression::FreeMem(node *n) {
  std::vector<node *> pending;
  if (n != nullptr)
    pending.push_back(n);
  while (!pending.empty()) {
    node *current = pending.back();
    pending.pop_back();
    if (current->left != nullptr)
      pending.push_back(current->left);
    if (current->right != nullptr)
      pending.push_back(current->right);
    delete current;
  }
}

// Null counts as 0 and x+1 as 3. NodeFactory::copyOf charges this number to the node budget.
unsigned CExpression::count(node *n) {
  unsigned total = 0;
  std::vector<node *> pending;
  if (n != nullptr)
    pending.push_back(n);
  while (!pending.empty()) {
    node *current = pending.back();
    pending.pop_back();
    ++total;
    if (current->op == opNumber || current->op == opVariable)
      continue;
    if (current->left != nullptr)
      pending.push_back(current->left);
    if (current->right != nullptr)
      pending.push_back(current->right);
  }
  return total;
}

int CExpression::HaveVar(node *n) {
  std::vector<node *> pending;
  if (n != nullptr)
    pending.push_back(n);
  while (!pending.empty()) {
    node *current = pending.back();
    pending.pop_back();
    if (current->op == opVariable)
      return 1;
    if (current->left != nullptr)
      pending.push_back(current->left);
    if (current->right != nullptr)
      pending.push_back(current->right);
  }
  return 0;
}

// Kind 1 makes a variable, 2 a number, and any other value an operator or function. An unknown
// name still gives a node, coded opNone.
CExpression::node *CExpression::MakeNode(CString s, unsigned char kind) {
  node *n = new node;
  if (kind == 1) {
    n->op = opVariable;
    n->name = s;
  } else if (kind == 2) {
    n->op = opNumber;
    n->value = velmora::parseWideDouble(s.GetString());
  } else {
    n->op = GetIDNum(s);
  }
  return n;
}

// The order of kNames must match the codes from opSin on, as the result is opSin plus the index:
// tg, in either case, sits at 5 and gives opSin + 5.
unsigned char CExpression::GetIDNum(CString name) {
  static const wchar_t *const kNames[] = {L"SIN",  L"COS",  L"EXP", L"SQRT", L"LN",
                                          L"TG",   L"CTG",  L"ASIN", L"ACOS", L"ATG",
                                          L"ACTG", L"SINH", L"COSH", L"TGH",  L"CTGH"};
  name.MakeUpper();
  for (int i = 0; i < 15; ++i) {
    if (name == kNames[i])
      return static_cast<unsigned char>(opSin + i);
  }
  static const wchar_t kOperators[] = L"+-*/^";
  for (int i = 0; i < 5; ++i) {
    // Operators use their own character as code. The length test comes first, so name[0] is not
    // read from an empty name.
    if (name.GetLength() == 1 && name[0] == kOperators[i])
      return static_cast<unsigned char>(kOperators[i]);
  }
  return opNone;
}

// Clearing right marks a single operand; T_find and the tree walks pass over a null link.
CExpression::node *CExpression::Create1(node *n, node *a) {
  n->left = a;
  n->right = nullptr;
  return n;
}

CExpression::node *CExpression::Create2(node *n, node *a, node *b) {
  n->left = a;
  n->right = b;
  return n;
}

// This is the sum that bySums orders by, not the numeric value of the text.
unsigned CExpression::number(CString s) { return velmora::codeUnitSum(s); }
