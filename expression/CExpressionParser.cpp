// Setting a text and parsing it by recursive descent.
#include "expression/CExpression.h"
#include "expression/ExpressionText.h"

#include "platform/mfc/Crt.h"

using velmora::isAsciiAlpha;
using velmora::isAsciiDigit;

namespace {
// Deeper nesting of parentheses and signs than this does not parse; the
// bound keeps every recursive walk of a tree well inside the stack.
constexpr int kMaxParseDepth = 200;

int countOf(const CString &s, wchar_t ch) {
  int n = 0;
  for (wchar_t c : s.str())
    n += c == ch ? 1 : 0;
  return n;
}

bool isBlank(wchar_t ch) { return ch == L' '; }
} // namespace

// Gives back -1 when the text parsed, otherwise a position of 0 or more. With rawMode 0 the text
// is first rewritten into a form the grammar reads correctly; any other mode parses it as it came.
int CExpression::ChangeExpression(CString newText, int rawMode) {
  text = newText;
  if (rawMode == 0) {
    velmora::removeBlanksAndNuls(text);
    // The terminators also make text[0] readable below when the input was empty.
    text += L'\0';
    text += L'\0';
    // factor() takes a minus over the whole rest of the sum, so -2+3 would give -(2+3) = -5. As
    // 0-2+3 it is a left chain and gives 1. The "(-" rewrite below does the same inside
    // parentheses.
    if (text[0] == L'-')
      text.Insert(0, L'0');
    if (text[0] == L'+')
      text.Delete(0, 1);
    velmora::replaceUntilNone(text, L"(-", L"(0-");
    // Writes .5 as 0.5. Running backwards means an insertion shifts only characters already
    // visited.
    for (int i = text.GetLength() - 1; i >= 0; --i) {
      if (text[i] != L'.' || i + 1 >= text.GetLength() || !isAsciiDigit(text[i + 1]))
        continue;
      if (i == 0 || !isAsciiDigit(text[i - 1]))
        text.Insert(i, L'0');
    }
    text.Replace(L"sin(Pi)", L"0");
    text.Replace(L"sin(0)", L"0");
    text.Replace(L"sin(Pi/2)", L"1");
    text.Replace(L"sin(1/2*Pi)", L"1");
    text.Replace(L"cos(Pi)", L"(-1)");
    text.Replace(L"cos(0)", L"1");
    text.Replace(L"cos(Pi/2)", L"0");
    text.Replace(L"cos(1/2*Pi)", L"0");
    // Only the counts are compared, so ")(" gets past here and is refused by the parser.
    if (countOf(newText, L'(') != countOf(newText, L')'))
      return 0;
  }
  return UpdateTree(rawMode);
}

int CExpression::UpdateTree(int rawMode) {
  if (text.IsEmpty())
    return 0;
  // Leaves exactly two terminators, however many the caller appended. The parsing methods read
  // text[position] without a bounds check and rely on stopping there.
  text.Remove(L'\0');
  text += L'\0';
  text += L'\0';
  FreeMem(tree);
  tree = nullptr;
  position = 0;
  parseDepth = 0;
  tree = expression(rawMode);
  // Leftover characters fail the parse only in mode 0; in raw mode the tree may cover just the
  // front of the text.
  if (rawMode == 0 && text[position] != L'\0') {
    FreeMem(tree);
    tree = nullptr;
  }
  return tree != nullptr ? -1 : position;
}

void CExpression::SkipSpaces() {
  while (position < text.GetLength() && isBlank(text[position]))
    ++position;
}

// Builds a left chain, so a-b-c is (a-b)-c. The loop adds no recursion per term, so a long sum
// does not use up parseDepth.
CExpression::node *CExpression::expression(int rawMode) {
  node *sum = termen(rawMode);
  while (sum != nullptr && (text[position] == L'+' || text[position] == L'-')) {
    node *n = new node;
    n->op = static_cast<unsigned char>(text[position]);
    n->left = sum;
    ++position;
    n->right = termen(rawMode);
    sum = n;
    // n already owns the chain built so far, so freeing n releases that as well.
    if (n->right == nullptr) {
      FreeMem(n);
      sum = nullptr;
    }
  }
  return sum;
}

CExpression::node *CExpression::termen(int rawMode) {
  node *product = putere(rawMode);
  while (product != nullptr && (text[position] == L'*' || text[position] == L'/')) {
    node *n = new node;
    n->op = static_cast<unsigned char>(text[position]);
    n->left = product;
    ++position;
    n->right = putere(rawMode);
    product = n;
    if (n->right == nullptr) {
      FreeMem(n);
      product = nullptr;
    }
  }
  return product;
}

// Powers group from the left: 2^3^2 is (2^3)^2 = 64.
CExpression::node *CExpression::putere(int rawMode) {
  node *power = fact(rawMode);
  while (power != nullptr && text[position] == L'^') {
    node *n = new node;
    n->op = opPow;
    n->left = power;
    ++position;
    n->right = fact(0);
    power = n;
    if (n->right == nullptr) {
      FreeMem(n);
      power = nullptr;
    }
  }
  return power;
}

// factor() returns from several places; counting around the call keeps parseDepth balanced for all
// of them.
CExpression::node *CExpression::fact(int rawMode) {
  if (parseDepth >= kMaxParseDepth)
    return nullptr;
  ++parseDepth;
  node *n = factor(rawMode);
  --parseDepth;
  return n;
}

CExpression::node *CExpression::factor(int rawMode) {
  SkipSpaces();
  if (text[position] == L'-') {
    ++position;
    node *operand = expression(0);
    if (operand == nullptr)
      return nullptr;
    // A minus becomes the product -1 * operand, as there is no node for a sign.
    node *minusOne = new node;
    minusOne->op = opNumber;
    minusOne->value = -1.0;
    node *n = new node;
    n->op = opMul;
    return Create2(n, minusOne, operand);
  }
  if (text[position] == L'(') {
    ++position;
    node *inner = expression(0);
    if (inner == nullptr)
      return nullptr;
    if (text[position] != L')') {
      FreeMem(inner);
      return nullptr;
    }
    ++position;
    return inner;
  }
  return identification(rawMode);
}

CExpression::node *CExpression::identification(int rawMode) {
  const int start = position;
  SkipSpaces();
  const int length = text.GetLength();
  auto at = [&](int i) { return i < length ? text[i] : L'\0'; };
  node *result = nullptr;
  bool readNumber = false;
  if (isAsciiDigit(at(position))) {
    bool sawPoint = false;
    while (isAsciiDigit(at(position)) || at(position) == L'.') {
      if (at(position) == L'.') {
        if (sawPoint)
          return nullptr;
        sawPoint = true;
      }
      ++position;
    }
    result = new node;
    result->op = opNumber;
    result->value = velmora::parseWideDouble(text.Mid(start, position - start).GetString());
    readNumber = true;
  }
  const wchar_t first = at(position);
  // A letter straight after digits turns the whole run into a name: 2x is the variable "2x", not
  // 2*x. The number read so far is dropped, and the name is cut from start.
  if (isAsciiAlpha(first) || first == L'\'') {
    FreeMem(result);
    result = nullptr;
    for (;;) {
      const wchar_t c = at(position);
      bool inName = isAsciiAlpha(c) || isAsciiDigit(c) || c == L'\'' || c == L'_' ||
                    (c != L'\0' && allowSpecialOperand(c));
      // Raw names may hold blanks, including those before the next operator: "net pay + 1" yields
      // "net pay " with its last blank.
      if (!inName && rawMode != 0 && isBlank(c) && position < length - 2)
        inName = true;
      if (!inName)
        break;
      ++position;
    }
    CString name = text.Mid(start, position - start);
    CString upper = name;
    upper.MakeUpper();
    const unsigned char function = GetIDNum(upper);
    if (function >= opSin && function <= opCtgh) {
      // The operand is one fact, so in sin(x)^2 the power is left to putere() and applies to the
      // sine.
      node *operand = fact(0);
      result = new node;
      result->op = function;
      result->left = operand;
    } else {
      CValue *found = nullptr;
      // Parsing has a side effect: a name not yet in the variable table is entered with the value
      // 1.
      if (variables != nullptr && !variables->Lookup(name, found))
        AddVariable(name.GetString(), 1.0);
      result = new node;
      result->op = opVariable;
      result->name = name;
      identifiers.Add(name);
    }
  } else if (!readNumber) {
    return nullptr;
  }
  SkipSpaces();
  return result;
}
