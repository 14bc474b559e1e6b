// Numeric and text values of a tree, and the cutting of long sums that are
// evaluated piece by piece.
#include "expression/CExpression.h"
#include "expression/ExpressionText.h"
#include "expression/TemporaryExpression.h"

#include <cmath>
#include <vector>

namespace {
// A divisor whose magnitude is at or below this counts as zero and gives error 1.
constexpr double kPoleBound = 1e-32;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;
// Texts at least this long are evaluated as a sum of pieces.
constexpr int kLongText = 35000;
} // namespace

namespace {
// Sets error to 4 for an argument outside the domain and to 1 at a pole, and still returns a
// number so that evaluation can go on. It does not clear error, so an earlier failure survives
// later successes.
double applyFunction(unsigned char op, double x, int &error) {
  switch (op) {
  case CExpression::opSin:
    return std::sin(x);
  case CExpression::opCos:
    return std::cos(x);
  case CExpression::opExp:
    return std::exp(x);
  case CExpression::opSqrt:
    if (x < 0) {
      error = 4;
      return 0.0;
    }
    return std::sqrt(x);
  case CExpression::opLn:
    if (x <= 0) {
      error = 4;
      return 0.0;
    }
    return std::log(x);
  case CExpression::opTg:
    if (std::fabs(std::cos(x)) <= kPoleBound) {
      error = 1;
      return -x;
    }
    return std::tan(x);
  case CExpression::opCtg: {
    const double s = std::sin(x);
    if (std::fabs(s) <= kPoleBound) {
      error = 1;
      return -x;
    }
    return std::cos(x) / s;
  }
  case CExpression::opAsin:
    return std::asin(x);
  case CExpression::opAcos:
    return std::acos(x);
  case CExpression::opAtg:
    return std::atan(x);
  case CExpression::opActg:
    // This form gives values between 0 and pi and needs no division, so x = 0 simply yields pi/2.
    return kHalfPi - std::atan(x);
  case CExpression::opSinh:
    return std::sinh(x);
  case CExpression::opCosh:
    return std::cosh(x);
  case CExpression::opTgh:
    if (std::fabs(std::cosh(x)) <= kPoleBound) {
      error = 1;
      return -x;
    }
    return std::tanh(x);
  // Reached for opCtgh, as vexp passes codes from opSin to opCtgh. At x = 0 the sine is 0, which
  // is a pole.
  default: {
    const double s = std::sinh(x);
    if (std::fabs(s) <= kPoleBound) {
      error = 1;
      return -x;
    }
    return std::cosh(x) / s;
  }
  }
}

bool isBinary(unsigned char op) {
  return op == CExpression::opAdd || op == CExpression::opSub || op == CExpression::opMul ||
         op == CExpression::opDiv || op == CExpression::opPow;
}

// Sums, products and quotients evaluate their right operand first.
bool rightFirst(unsigned char op) {
  // The order shows in error, where the last failure wins: in ln(0)/0 the divisor sets 1 first,
  // then the logarithm replaces it with 4.
  return op == CExpression::opAdd || op == CExpression::opMul || op == CExpression::opDiv;
}
} // namespace

// An explicit stack keeps the evaluation order of the recursive definition
// without recursing: the left chain of a long sum is as deep as the sum.
double CExpression::vexp(node *n) {
  // One node under evaluation. Stage 0 means nothing has been requested yet, 1 that the first
  // operand is being computed, 2 that the second is. first keeps the first operand's value, and
  // pole marks a divisor taken as zero.
  struct Frame {
    node *at;
    int stage;
    double first;
    bool pole;
  };
  std::vector<Frame> frames{{n, 0, 0.0, false}};
  // Each finished node leaves exactly one value here, failed ones included, so a parent can take
  // its operands from the back.
  std::vector<double> values;
  while (!frames.empty()) {
    // Frames are reached by index, because push_back can move the vector and would leave a
    // reference dangling.
    const std::size_t top = frames.size() - 1;
    node *current = frames[top].at;
    if (current == nullptr || current->op == opNone) {
      error = 2;
      values.push_back(0.0);
      frames.pop_back();
      continue;
    }
    const unsigned char op = current->op;
    if (op == opNumber) {
      values.push_back(current->value);
      frames.pop_back();
      continue;
    }
    if (isBinary(op)) {
      const bool swap = rightFirst(op);
      if (frames[top].stage == 0) {
        frames[top].stage = 1;
        frames.push_back({swap ? current->right : current->left, 0, 0.0, false});
        continue;
      }
      if (frames[top].stage == 1) {
        // Here first is the operand evaluated first, not the left one. For 6/3 it is 3, the
        // divisor, and the result is second / first = 2; for 6-3 it is 6.
        frames[top].first = values.back();
        values.pop_back();
        if (op == opDiv && std::fabs(frames[top].first) <= kPoleBound) {
          error = 1;
          frames[top].pole = true;
        }
        frames[top].stage = 2;
        frames.push_back({swap ? current->left : current->right, 0, 0.0, false});
        continue;
      }
      const double second = values.back();
      values.pop_back();
      const double first = frames[top].first;
      double result = 0.0;
      switch (op) {
      case opAdd:
        result = second + first;
        break;
      case opSub:
        result = first - second;
        break;
      case opMul:
        result = second * first;
        break;
      case opDiv:
        // At a pole the negated numerator stands in for the quotient; error is already 1.
        result = frames[top].pole ? -second : second / first;
        break;
      default:
        result = std::pow(first, second);
        break;
      }
      frames.pop_back();
      values.push_back(result);
      continue;
    }
    if (op >= opSin && op <= opCtgh) {
      if (frames[top].stage == 0) {
        frames[top].stage = 1;
        frames.push_back({current->left, 0, 0.0, false});
        continue;
      }
      const double x = values.back();
      values.pop_back();
      frames.pop_back();
      values.push_back(applyFunction(op, x, error));
      continue;
    }
    // Any other code is looked up by name. An unknown name, or one stored with a null value,
    // counts as 0 with error 3.
    CValue *found = nullptr;
    if (variables != nullptr && variables->Lookup(current->name, found) && found != nullptr) {
      values.push_back(found->GetValue());
    } else {
      error = 3;
      values.push_back(0.0);
    }
    frames.pop_back();
  }
  return values.empty() ? 0.0 : values.back();
}

// Returns 0 on success and otherwise the error code. Without a tree it returns -1 while error
// stays 0.
int CExpression::Value(double &result) {
  error = 0;
  result = 0.0;
  if (tree == nullptr)
    return -1;
  // The spellings of pi are added before evaluation because vexp finds names through the variable
  // table.
  AddVariable(L"Pi", kPi);
  AddVariable(L"pi", kPi);
  AddVariable(L"PI", kPi);
  AddVariable(L"pI", kPi);
  if (text.GetLength() < kLongText) {
    result = vexp(tree);
    return error;
  }
  // CutExpression drops a plus at a cut but keeps a minus with its piece, so adding up the values
  // gives the whole sum. vexp runs on this object, so a failure in a piece lands in the error
  // returned here.
  CStringArray pieces;
  CutExpression(text.GetString(), pieces, kLongText);
  velmora::TemporaryExpression piece(variables);
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    if (piece.parse(pieces[i]) != -1) {
      error = 2;
      result = 0.0;
      break;
    }
    result += vexp(piece.tree);
  }
  return error;
}

int CExpression::Value(CString &result) {
  error = 0;
  result.Empty();
  if (tree == nullptr) {
    error = -1;
    return -1;
  }
  result = getStringValue(tree);
  return error;
}

// Joins the texts of the variables in a sum from left to right: with values "ab" and "cd", the sum
// of the two names gives "abcd". Names that are not found add an empty text without setting error.
CString CExpression::getStringValue(node *n) {
  // Only sums recurse, and a long sum is a deep left chain: the right
  // operands are visited first, so the pieces are joined from the back.
  std::vector<node *> pending{n};
  std::vector<CString> piecesFromRight;
  while (!pending.empty()) {
    node *current = pending.back();
    pending.pop_back();
    if (current == nullptr || current->op == opNone) {
      error = 2;
      piecesFromRight.emplace_back();
      continue;
    }
    if (current->op == opAdd) {
      // The right operand is pushed last and so comes off first, which is the order the reversed
      // join below relies on.
      pending.push_back(current->left);
      pending.push_back(current->right);
      continue;
    }
    CValue *found = nullptr;
    if (current->name != L"COMPTYPES" && variables != nullptr && variables->Lookup(current->name, found) &&
        found != nullptr)
      piecesFromRight.push_back(found->GetText());
    else
      piecesFromRight.emplace_back();
  }
  CString joined;
  for (auto it = piecesFromRight.rbegin(); it != piecesFromRight.rend(); ++it)
    joined += *it;
  return joined;
}

// Cuts the text at plus or minus signs outside parentheses. With limit 3, "a+b-c" becomes "a+b"
// and "-c". At least one piece results, and it is empty for an empty source.
void CExpression::CutExpression(const wchar_t *source, CStringArray &pieces, int limit) {
  pieces.RemoveAll();
  CString rest(source);
  // A limit below one would never cut anything off.
  if (limit < 1)
    limit = 1;
  while (rest.GetLength() > limit) {
    std::vector<int> balance(static_cast<std::size_t>(rest.GetLength()));
    int depth = 0;
    for (int i = 0; i < rest.GetLength(); ++i) {
      if (rest[i] == L'(')
        ++depth;
      else if (rest[i] == L')')
        --depth;
      balance[static_cast<std::size_t>(i)] = depth;
    }
    int mark = limit;
    int cut = -1;
    for (;;) {
      // The search runs backwards for the longest piece that fits. It stops at index 1 because a
      // sign at index 0 belongs to the first term, and cutting there would leave the rest as long
      // as before.
      for (int i = mark; i >= 1; --i) {
        if (velmora::isSign(rest[i]) && balance[static_cast<std::size_t>(i)] == 0) {
          cut = i;
          break;
        }
      }
      if (cut >= 0)
        break;
      // With no sign in reach the window doubles, so a piece may exceed limit. Once the window
      // covers the whole rest, the search ends and the rest stays in one piece.
      mark *= 2;
      if (mark >= rest.GetLength())
        break;
    }
    if (cut < 0)
      break;
    pieces.Add(rest.Left(cut));
    // The joining plus is removed, while a minus has to stay or the next term would change its
    // value.
    rest.Delete(0, rest[cut] == L'+' ? cut + 1 : cut);
  }
  pieces.Add(rest);
}
