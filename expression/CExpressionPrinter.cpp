// Printing trees and numbers back into texts that parse to the same value.
#include "expression/CExpression.h"
#include "expression/ExpressionText.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {
bool isSumOp(const CExpression::node *n) {
  return n != nullptr && (n->op == CExpression::opAdd || n->op == CExpression::opSub);
}

bool isProductOp(const CExpression::node *n) {
  return n != nullptr && (n->op == CExpression::opMul || n->op == CExpression::opDiv);
}

bool holdsOperator(const CString &s) { return s.FindOneOf(L"+-*/^") >= 0; }

CString parenthesised(const CString &s) { return L"(" + s + L")"; }

CString joinOperands(const CExpression::node *n, CString left, CString right) {
  const unsigned char o = n->op;
  const bool oIsProductOrPower = o == CExpression::opMul || o == CExpression::opDiv || o == CExpression::opPow;
  if ((isSumOp(n->left) && oIsProductOrPower) || (isProductOp(n->left) && o == CExpression::opPow))
    left = parenthesised(left);
  const CExpression::node *r = n->right;
  if (isSumOp(r)) {
    if (o != CExpression::opAdd)
      right = parenthesised(right);
  } else if (isProductOp(r)) {
    if (o == CExpression::opPow || o == CExpression::opDiv)
      right = parenthesised(right);
  } else if (o == CExpression::opDiv && r != nullptr && r->op == CExpression::opPow) {
  } else if (o == CExpression::opPow && holdsOperator(right)) {
    right = parenthesised(right);
  }
  // Appended in place, so that printing a long chain stays linear; the
  // operands come without blanks.
  left += static_cast<wchar_t>(o);
  left += right;
  return left;
}
} // namespace

CString CExpression::GetExpression() const {
  CString s = text;
  CString visible = s;
  velmora::removeBlanksAndNuls(visible);
  if (s.GetLength() > 2 && velmora::startsWith(visible, L"0-"))
    s.Delete(0, 1);
  velmora::replaceUntilNone(s, L"(0-", L"(-");
  velmora::removeBlanksAndNuls(s);
  return s;
}

// Children are printed before their parent on an explicit stack, since a
// long sum is a left chain as deep as the sum is long.
CString CExpression::ToStr(node *n) {
  struct Frame {
    node *at;
    bool expanded;
  };
  std::vector<Frame> frames{{n, false}};
  std::vector<CString> printed;
  while (!frames.empty()) {
    Frame &frame = frames.back();
    node *current = frame.at;
    if (current == nullptr) {
      frames.pop_back();
      printed.emplace_back(L"0");
      continue;
    }
    if (current->op == opVariable) {
      frames.pop_back();
      CString name = current->name;
      name.Remove(L' ');
      printed.push_back(std::move(name));
      continue;
    }
    if (current->op == opNumber) {
      frames.pop_back();
      CString s = ftoa(current->value, -1);
      // A negative zero prints as "-0" and, left bare after an operator,
      // would read back as a minus over the rest of the sum.
      const bool negative = current->value < 0 || (current->value == 0 && std::signbit(current->value));
      printed.push_back(negative ? parenthesised(s) : s);
      continue;
    }
    const bool binary = Is2(current->op) != 0;
    if (!frame.expanded) {
      frame.expanded = true;
      node *left = current->left;
      node *right = current->right;
      if (binary)
        frames.push_back({right, false});
      frames.push_back({left, false});
      continue;
    }
    frames.pop_back();
    if (!binary) {
      CString s = GetID(current) + L"(" + printed.back() + L")";
      printed.pop_back();
      s.Remove(L' ');
      printed.push_back(s);
      continue;
    }
    CString rightText = std::move(printed.back());
    printed.pop_back();
    CString leftText = std::move(printed.back());
    printed.pop_back();
    printed.push_back(joinOperands(current, std::move(leftText), rightText));
  }
  return printed.empty() ? CString(L"0") : printed.back();
}

CString CExpression::ToString() {
  CString s = ToStr(tree);
  velmora::tidySigns(s, true);
  return s;
}

CString CExpression::ftoa(double value, int precision) {
  // Texts that read back as the same non-finite value: a number too large
  // for a double is infinite, and a negative base under a half power has no
  // real value.
  if (std::isnan(value))
    return CString(L"(0-1)^0.5");
  if (std::isinf(value)) {
    CString huge = L"1" + CString(L'0', 400);
    return value < 0 ? L"-" + huge : huge;
  }
  int p = precision > 12 ? 12 : precision;
  CString format;
  if (p > 0) {
    format.Format(L"%df", p);
    format.Insert(0, L"%.");
  } else {
    format = L"%.12f";
  }
  CString s;
  s.Format(format.GetString(), value);
  if (s.Find(L'.') >= 0) {
    int end = s.GetLength();
    while (end > 0 && s[end - 1] == L'0')
      --end;
    if (end > 0 && s[end - 1] == L'.')
      --end;
    s = s.Left(end);
  }
  return s;
}

CString CExpression::GetID(node *n) {
  if (n == nullptr)
    return CString();
  static const wchar_t *const kNames[] = {L"sin",  L"cos",  L"exp", L"sqrt", L"ln",
                                          L"tg",   L"ctg",  L"asin", L"acos", L"atg",
                                          L"actg", L"sinh", L"cosh", L"tgh",  L"ctgh"};
  if (n->op >= opSin && n->op <= opCtgh)
    return CString(kNames[n->op - opSin]);
  if (Is2(n->op) != 0)
    return CString(static_cast<wchar_t>(n->op));
  return CString();
}

int CExpression::Is2(unsigned char ch) {
  return ch == '+' || ch == '-' || ch == '*' || ch == '/' || ch == '^' ? 1 : 0;
}

namespace {
// Every node prints as one token (a missing operand as the token "0"), so
// trees of different token counts never print alike; counting is cheap
// where printing a long chain is not. Counting stops above the cap.
std::size_t printedTokens(const CExpression::node *n, std::size_t cap) {
  std::size_t tokens = 0;
  std::vector<const CExpression::node *> pending{n};
  while (!pending.empty() && tokens <= cap) {
    const CExpression::node *current = pending.back();
    pending.pop_back();
    ++tokens;
    // A number without a value prints as (0-1)^0.5, five tokens.
    if (current != nullptr && current->op == CExpression::opNumber && std::isnan(current->value))
      tokens += 4;
    if (current == nullptr || current->op == CExpression::opNumber || current->op == CExpression::opVariable)
      continue;
    pending.push_back(current->left);
    if (current->op == CExpression::opAdd || current->op == CExpression::opSub || current->op == CExpression::opMul ||
        current->op == CExpression::opDiv || current->op == CExpression::opPow)
      pending.push_back(current->right);
  }
  return tokens;
}
} // namespace

int CExpression::compare(node *a, node *b) {
  if (a == nullptr && b == nullptr)
    return 1;
  if (a == nullptr || b == nullptr)
    return 0;
  // Caps that double keep the count within the smaller tree: a term set
  // against a long sum costs the term's size, not the sum's.
  for (std::size_t cap = 64;; cap *= 2) {
    const std::size_t ta = printedTokens(a, cap);
    const std::size_t tb = printedTokens(b, cap);
    if (ta <= cap || tb <= cap) {
      if (ta != tb)
        return 0;
      break;
    }
  }
  return ToStr(a) == ToStr(b) ? 1 : 0;
}
