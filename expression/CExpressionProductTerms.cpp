// Taking one product term apart into multiplied and divided factors, merging
// powers and coefficients, and writing the term back in canonical form.
#include "expression/CExpression.h"
#include "expression/CommonDivisor.h"
#include "expression/ExpressionText.h"
#include "expression/TemporaryExpression.h"

#include "platform/mfc/Crt.h"

#include <cmath>
#include <vector>

using velmora::isSign;
using velmora::startsWith;

namespace {
bool isNameChar(wchar_t c) { return velmora::isAsciiAlpha(c) || velmora::isAsciiDigit(c) || c == L'.' || c == L'\'' || c == L'_'; }

// Name of the placeholder that stands for a parenthesised group while a term is cut up, such as
// #0.
CString keyName(std::size_t index) {
  CString name;
  name.Format(L"#%d", static_cast<int>(index));
  return name;
}

// Tells whether a character of set occurs outside all parentheses.
bool hasTopLevel(const CString &s, const wchar_t *set) {
  int depth = 0;
  for (wchar_t c : s.str()) {
    if (c == L'(')
      ++depth;
    else if (c == L')')
      --depth;
    else if (depth == 0 && std::wstring(set).find(c) != std::wstring::npos)
      return true;
  }
  return false;
}

// A printed factor kept bare only while it still reads as one factor: a
// product, a sum or a leading minus would otherwise merge or cancel as if
// it were a single base (a*b twice is not a*b^2).
CString asFactor(const CString &printed) {
  if (printed.IsEmpty() || printed[0] == L'-' || hasTopLevel(printed, L"+-*/"))
    return L"(" + printed + L")";
  return printed;
}

// A number, a name, a function call or a parenthesised group.
bool isSingleOperand(const CString &e) {
  if (e.IsEmpty())
    return false;
  int i = 0;
  while (i < e.GetLength() && isNameChar(e[i]))
    ++i;
  if (i == e.GetLength())
    return true;
  return e[i] == L'(' && velmora::closingParenthesis(e, i) == e.GetLength() - 1;
}

// Turns the rest of a power chain into a product: 2^3 becomes 2*3, while a ^ inside parentheses
// stays.
void replaceTopLevelPowers(CString &exponent) {
  int depth = 0;
  for (int i = 0; i < exponent.GetLength(); ++i) {
    const wchar_t c = exponent[i];
    if (c == L'(')
      ++depth;
    else if (c == L')')
      --depth;
    else if (c == L'^' && depth == 0)
      exponent.SetAt(i, L'*');
  }
}

// Changing the first sign negates the whole exponent only because a sum arrives in parentheses:
// (a+b) becomes -(a+b).
CString negatedExponent(CString e) {
  if (startsWith(e, L"-"))
    e.Delete(0, 1);
  else
    e.Insert(0, L'-');
  return e;
}

CString joinedExponent(const CString &e, const CString &more) {
  return startsWith(more, L"-") ? e + more : e + L"+" + more;
}

// Writes the power back. An exponent of 0 leaves the factor "1", which writeTerm() drops between
// other factors; a negative or compound exponent gets parentheses, as in x^(-2). The base must
// already read as one operand.
CString poweredFactor(const CString &base, const CString &e) {
  if (e == L"0")
    return L"1";
  if (e == L"1")
    return base;
  if (startsWith(e, L"-") || !isSingleOperand(e))
    return base + L"^(" + e + L")";
  return base + L"^" + e;
}

// A sine or cosine of one parenthesised argument that closes the factor.
bool isPlainTrigFactor(const CString &f, const wchar_t *name) {
  return f.GetLength() > 4 && startsWith(f, name) && f[3] == L'(' &&
         velmora::closingParenthesis(f, 3) == f.GetLength() - 1;
}
} // namespace

double CExpression::divisor(double a, double b) { return velmora::commonDivisor(a, b); }

// Gives the text that goes back in place of a key. sin(u)^2+cos(u)^2 becomes 1 and
// a-sin(u)^2-cos(u)^2 becomes a-1, so 3-sin(x)^2-cos(x)^2 gives 2. Other contents return in their
// parentheses. When a-1 is 0 the text is empty and factorIsZero is set instead.
CString CExpression::keyReplacement(const CString &keyText, bool wholeFactor, bool &factorIsZero) {
  factorIsZero = false;
  velmora::TemporaryExpression work(variables);
  work.parse(L"(" + keyText + L")");
  node *n = work.tree;
  auto isSquare = [](node *x) {
    return x != nullptr && x->op == opPow && x->right != nullptr && x->right->op == opNumber &&
           x->right->value == 2.0 && x->left != nullptr && (x->left->op == opSin || x->left->op == opCos);
  };
  // Different operators mean one sine and one cosine, since isSquare() admits nothing else; the
  // arguments must print alike.
  auto squaresPair = [&](node *a, node *b) {
    return isSquare(a) && isSquare(b) && a->left->op != b->left->op && compare(a->left->left, b->left->left) != 0;
  };
  if (n != nullptr && n->op == opAdd && squaresPair(n->left, n->right))
    return L"1";
  if (n != nullptr && n->op == opSub && n->left != nullptr && n->left->op == opSub &&
      squaresPair(n->left->right, n->right)) {
    node *a = n->left->left;
    // A bare -1 only where nothing follows it: -1^2 would read as -(1^2).
    if (ToStr(a) == L"0")
      return wholeFactor ? CString(L"-1") : CString(L"(-1)");
    if (HaveVar(a) == 0) {
      const double d = vexp(a) - 1;
      if (d > 0)
        return ftoa(d, -1);
      if (d == 0) {
        factorIsZero = true;
        return CString();
      }
      return L"(" + ftoa(d, -1) + L")";
    }
    return L"(" + ToStr(a) + L"-1)";
  }
  return L"(" + keyText + L")";
}

// Splits a term into multiplied and divided factors. Groups in parentheses are hidden behind keys
// first, so that the cut at * and / sees only operators of the term itself; afterwards the keys
// are replaced by their contents. The keys belong to one call, and the recursion below returns
// lists with its own keys already resolved.
void CExpression::AnalysisMulDiv(CString term, CStringArray &multiplied, CStringArray &divided) {
  multiplied.RemoveAll();
  divided.RemoveAll();
  std::vector<CString> keys;
  auto newKey = [&](const CString &standsFor) {
    keys.push_back(standsFor);
    return keyName(keys.size() - 1);
  };
  if (startsWith(term, L"-")) {
    term.Delete(0, 1);
    // The leading * is needed: the loop that sorts the pieces takes one without it for a divisor.
    multiplied.Add(CString(L"*-1"));
  } else if (startsWith(term, L"+")) {
    term.Delete(0, 1);
  }

  velmora::TemporaryExpression work(variables);
  // Each pass replaces the first outermost group by text without an opening parenthesis, which is
  // what ends the loop.
  for (int open = term.Find(L'('); open >= 0; open = term.Find(L'(')) {
    const int close = velmora::closingParenthesis(term, open);
    const int end = close >= 0 ? close : term.GetLength() - 1;
    const int contentLength = close >= 0 ? close - open - 1 : term.GetLength() - open - 2;
    CString content = contentLength > 0 ? term.Mid(open + 1, contentLength) : CString();
    // Simplifying the content first also deals with groups nested in it, through the recursion
    // back into this method.
    Simple(content);
    work.parse(content);
    CString replacement;
    if (work.tree != nullptr && work.HaveVar(work.tree) != 0) {
      replacement = newKey(content);
    } else {
      // A group without variables is worked out to a number; one that gives no tree counts as 0.
      double v = 0.0;
      if (work.tree != nullptr) {
        work.Value(v);
        if (work.error != 0)
          error = work.error;
      }
      const CString written = ftoa(v, -1);
      const wchar_t before = open > 0 ? term[open - 1] : L'\0';
      const wchar_t after = end + 1 < term.GetLength() ? term[end + 1] : L'\0';
      // A number may stand bare only where it cannot run into its neighbours. In sin(0.5) it has
      // to stay behind a key, since sin0.5 would read as a name, and a negative value after an
      // operator is kept there too, to come back in parentheses.
      bool direct = false;
      if (open == 0)
        direct = !(v < 0 && after == L'^'); // (2-5)^2 is 9, not -3^2
      else if (before == L'*' || before == L'/' || before == L'^')
        direct = v >= 0;
      // ftoa() writes a value that is not a number as (0-1)^0.5; put in directly, its parenthesis
      // would be found again and the loop would not end.
      if (written.Find(L'(') >= 0)
        direct = false;
      replacement = direct ? written : newKey(written);
    }
    term = term.Left(open) + replacement + term.Mid(end + 1);
  }

  // With a * in front, each piece carries its own operator: a/b*c is cut into *a, /b and *c, which
  // gives a and c multiplied and b divided.
  term.Insert(0, L'*');
  while (!term.IsEmpty()) {
    int cut = -1;
    for (int i = 1; i < term.GetLength(); ++i) {
      if (term[i] == L'*' || term[i] == L'/') {
        cut = i;
        break;
      }
    }
    if (cut < 0) {
      multiplied.Add(term);
      term.Empty();
    } else {
      multiplied.Add(term.Left(cut));
      term.Delete(0, cut);
    }
  }
  for (INT_PTR i = 0; i < multiplied.GetSize();) {
    CString piece = multiplied[i];
    if (startsWith(piece, L"*")) {
      multiplied.SetAt(i, piece.Mid(1));
      ++i;
    } else {
      // i stays where it is, because the next piece has moved into this slot.
      divided.Add(piece.Mid(1));
      multiplied.RemoveAt(i);
    }
  }

  auto replaceKeys = [&](CString &factor) {
    if (factor.Find(L'#') < 0)
      return;
    // Highest key first, because the name #1 is also the start of #10.
    for (std::size_t q = keys.size(); q-- > 0;) {
      const CString name = keyName(q);
      const int at = factor.Find(name);
      if (at < 0)
        continue;
      bool zero = false;
      const CString replacement = keyReplacement(keys[q], factor == name, zero);
      if (zero) {
        factor = L"0";
        return;
      }
      velmora::replaceUntilNone(factor, name.GetString(), replacement.GetString());
    }
  };
  for (INT_PTR i = 0; i < multiplied.GetSize(); ++i)
    replaceKeys(multiplied[i]);
  // A divided group that is itself one product is opened: in x/(a*b/c) the factors a and b join
  // the divisors and c moves to the multiplied side. Groups holding a sum stay whole.
  for (INT_PTR i = 0; i < divided.GetSize();) {
    const CString factor = divided[i];
    bool opened = false;
    for (std::size_t q = 0; q < keys.size() && !opened; ++q) {
      if (factor != keyName(q) || keys[q].FindOneOf(L"*/") < 0)
        continue;
      CStringArray terms;
      Split(keys[q], terms);
      if (terms.GetSize() != 1)
        continue;
      CStringArray inner;
      CStringArray innerDivided;
      AnalysisMulDiv(keys[q], inner, innerDivided);
      divided.RemoveAt(i);
      divided.Append(inner);
      multiplied.Append(innerDivided);
      opened = true;
    }
    if (!opened) {
      replaceKeys(divided[i]);
      ++i;
    }
  }

  // A divisor that came out as 0 sets error 1, the code compact() also uses for a zero
  // denominator. An error found earlier is kept.
  if (error == 0) {
    for (INT_PTR i = 0; i < divided.GetSize(); ++i) {
      if (divided[i] == L"0")
        error = 1;
    }
  }
  combine(multiplied, divided);
}

// Folds sin(u)*cos(u) into sin(2*u)/2, the 2 going to the opposite list; for a pair among the
// divisors it therefore becomes a multiplied 2. With fewer than two factors in first, neither list
// is touched.
void CExpression::combine(CStringArray &first, CStringArray &second) {
  if (first.GetSize() < 2)
    return;
  auto pairUp = [&](CStringArray &list, CStringArray &other) {
    for (INT_PTR i = 0; i < list.GetSize();) {
      const CString f = list[i];
      const bool sine = isPlainTrigFactor(f, L"sin");
      const bool cosine = isPlainTrigFactor(f, L"cos");
      if (!sine && !cosine) {
        ++i;
        continue;
      }
      // Keeps the parentheses, so equal arguments compare as equal texts and can be put behind
      // "2*" unchanged.
      const CString argument = f.Mid(3);
      const wchar_t *partnerName = sine ? L"cos" : L"sin";
      INT_PTR partner = -1;
      for (INT_PTR j = i + 1; j < list.GetSize(); ++j) {
        if (isPlainTrigFactor(list[j], partnerName) && list[j].Mid(3) == argument) {
          partner = j;
          break;
        }
      }
      if (partner < 0) {
        ++i;
        continue;
      }
      velmora::TemporaryExpression doubled(variables);
      velmora::TemporaryExpression one(variables);
      doubled.parse(L"sin(2*" + argument + L")");
      one.parse(CString(L"1"));
      doubled *= one;
      list.SetAt(i, doubled.GetExpression());
      list.RemoveAt(partner);
      other.Add(CString(L"2"));
      // Starts over, since the new sine may pair with a cosine of the doubled argument. Each fold
      // takes one factor out of list, so this ends.
      i = 0;
    }
  };
  pairUp(first, second);
  pairUp(second, first);
}

namespace {
// Reads a factor as base ^ exponent; x^2^3 has the base x and the exponent
// 2*3, since powers read from left to right.
void readPower(const CString &f, CString &base, CString &exponent) {
  // Without a ^ outside parentheses the whole factor is the base and the exponent is 1.
  base = f;
  exponent = L"1";
  int depth = 0;
  for (int i = 0; i < f.GetLength(); ++i) {
    const wchar_t c = f[i];
    if (c == L'(') {
      ++depth;
    } else if (c == L')') {
      --depth;
    } else if (c == L'^' && depth == 0) {
      base = f.Left(i);
      exponent = f.Mid(i + 1);
      replaceTopLevelPowers(exponent);
      return;
    }
  }
}
} // namespace

// Moves the constants into numerator and denominator and merges powers of equal bases, first
// within each list and then across the two. Returns 1 when the denominator is 0, with the merging
// not done, and 0 otherwise.
int CExpression::MergeMul(CStringArray &multiplied, CStringArray &divided, double &numerator,
                          double &denominator) {
  numerator = 1.0;
  denominator = 1.0;
  velmora::TemporaryExpression work(variables);
  auto takeConstants = [&](CStringArray &list, double &coefficient, bool dividedList) {
    for (INT_PTR i = 0; i < list.GetSize();) {
      work.parse(list[i]);
      // A factor that does not parse is handled like a constant of value 0.
      if (work.tree == nullptr || work.HaveVar(work.tree) == 0) {
        double v = 0.0;
        if (work.tree != nullptr) {
          work.Value(v);
          if (work.error != 0)
            error = work.error;
        }
        coefficient *= v;
        list.RemoveAt(i);
        continue;
      }
      CStringArray terms;
      Split(list[i], terms);
      // Printing a factor from its tree gives equal factors the same spelling, which the merging
      // needs because it compares bases as text. Sums are left as they are, and so are divisors
      // holding one of these operators.
      if (terms.GetSize() == 1 && (!dividedList || list[i].FindOneOf(L"+-*/") < 0)) {
        CString printed = work.ToString();
        if (printed.GetLength() >= 3 && startsWith(printed, L"0-"))
          printed.Delete(0, 1);
        list.SetAt(i, asFactor(printed));
      }
      ++i;
    }
  };
  takeConstants(multiplied, numerator, false);
  takeConstants(divided, denominator, true);
  // Tested before the numerator, so that 0/0 is reported and not written as 0.
  if (denominator == 0)
    return 1;
  if (numerator == 0) {
    multiplied.RemoveAll();
    multiplied.Add(CString(L"0"));
    return 0;
  }

  // A bare sum such as x^2+1 must be taken whole as the base (x^2+1); readPower() would cut it at
  // the ^ into the base x and the exponent 2+1.
  auto power = [&](const CString &f, CString &base, CString &exponent) {
    if (f.Find(L'^') >= 0) {
      CStringArray terms;
      Split(f, terms);
      if (terms.GetSize() >= 2) {
        base = L"(" + f + L")";
        exponent = L"1";
        return;
      }
    }
    readPower(f, base, exponent);
  };
  auto mergeWithin = [&](CStringArray &list) {
    if (list.GetSize() < 2)
      return;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      CString base;
      CString exponent;
      power(list[i], base, exponent);
      for (INT_PTR j = i + 1; j < list.GetSize();) {
        CString otherBase;
        CString otherExponent;
        power(list[j], otherBase, otherExponent);
        if (otherBase == base) {
          // Exponents are joined as text and summed by Simple() afterwards: x^2 and x^3 give 2+3,
          // hence x^5.
          exponent = joinedExponent(exponent, otherExponent);
          list.RemoveAt(j);
        } else {
          ++j;
        }
      }
      Simple(exponent);
      list.SetAt(i, poweredFactor(base, exponent));
    }
  };
  mergeWithin(multiplied);
  mergeWithin(divided);
  // Cancels across the fraction bar: x^3 over x^2 gives the exponent 3-2, which leaves x. A base
  // found only among the divisors stays there.
  for (INT_PTR i = 0; i < multiplied.GetSize() && divided.GetSize() > 0; ++i) {
    CString base;
    CString exponent;
    power(multiplied[i], base, exponent);
    for (INT_PTR j = 0; j < divided.GetSize();) {
      CString otherBase;
      CString otherExponent;
      power(divided[j], otherBase, otherExponent);
      if (otherBase == base) {
        exponent = joinedExponent(exponent, negatedExponent(otherExponent));
        divided.RemoveAt(j);
      } else {
        ++j;
      }
    }
    Simple(exponent);
    multiplied.SetAt(i, poweredFactor(base, exponent));
  }
  return 0;
}

// Writes sign, coefficient, multiplied factors and divisor as one signed term. 6 and 4 with x over
// y become +3/2*x/y.
void CExpression::writeTerm(CString &term, CStringArray &multiplied, CStringArray &divided, double numerator,
                            double denominator) {
  Sort(multiplied, 1);
  Sort(divided, 1);
  term.Empty();
  if (numerator == 0) {
    term = L"+0";
    return;
  }
  const double g = divisor(std::fabs(numerator), std::fabs(denominator));
  if (g != 0 && g != 1) {
    numerator /= g;
    denominator /= g;
  }
  auto build = [&](CStringArray &list) {
    CString out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      const CString f = list[i];
      CStringArray terms;
      Split(f, terms);
      // A factor that is a bare sum needs parentheses here, or its later terms would leave the
      // product.
      if (terms.GetSize() >= 2) {
        CString joined;
        for (INT_PTR k = 0; k < terms.GetSize(); ++k)
          joined += terms[k];
        if (startsWith(joined, L"+"))
          joined.Delete(0, 1);
        out += L"*(" + joined + L")";
      } else {
        out += L"*";
        out += startsWith(f, L"-") ? L"(" + f + L")" : f;
      }
    }
    if (!out.IsEmpty()) {
      // Drops the ones that cancelled factors left between others; with a * on both sides, a 1
      // inside a longer number or an exponent is not matched.
      velmora::replaceUntilNone(out, L"*1*", L"*");
      velmora::replaceUntilNone(out, L"**", L"*");
      if (startsWith(out, L"*"))
        out.Delete(0, 1);
      if (out.IsEmpty() || !isSign(out[0]))
        out.Insert(0, L'+');
    }
    return out;
  };
  CString n = build(multiplied);
  CString q = build(divided);
  if (n.IsEmpty())
    n = L"+1";
  if (q.IsEmpty())
    q = L"+1";
  const bool sameSign = (n[0] == L'+' && q[0] == L'+') || (n[0] == L'-' && q[0] == L'-');
  n.SetAt(0, sameSign ? L'+' : L'-');
  q.Delete(0, 1);
  // Without the parentheses a/(b*c) would be written a/b*c, which multiplies by c.
  if (divided.GetSize() >= 2)
    q = L"(" + q + L")";
  // A numerator of 1 is left out, so term may now be empty or start with '/'. The cases at the end
  // rely on this: an empty term becomes the coefficient alone, and /x gets the coefficient in
  // front even when that is 1, giving +1/x.
  if (n != L"+1")
    term = n;
  if (q != L"1")
    term += L"/" + q;

  CString k = ftoa(std::fabs(numerator), -1);
  const CString bottom = ftoa(std::fabs(denominator), -1);
  if (bottom != L"1")
    k += L"/" + bottom;
  const bool positive = (numerator >= 0 && denominator >= 0) || (numerator < 0 && denominator < 0);
  const wchar_t sign = positive ? L'+' : L'-';
  if (term.IsEmpty()) {
    term = CString(sign) + k;
    return;
  }
  const wchar_t first = term[0];
  const wchar_t termSign = first == L'-' ? L'-' : L'+';
  // The coefficient's sign and the term's sign multiply: equal signs give plus.
  const wchar_t s = sign == termSign ? L'+' : L'-';
  if (k == L"1" && first != L'/')
    term.SetAt(0, s);
  else if (first == L'/')
    term = CString(s) + k + term;
  else
    term = CString(s) + k + L"*" + term.Mid(1);
}

// Rewrites one product in place. On a zero denominator it sets error and leaves the term's text as
// it was.
void CExpression::compact(CString &term) {
  if (term.IsEmpty())
    return;
  CStringArray multiplied;
  CStringArray divided;
  AnalysisMulDiv(term, multiplied, divided);
  double numerator = 1.0;
  double denominator = 1.0;
  if (MergeMul(multiplied, divided, numerator, denominator) == 1) {
    error = 1;
    return;
  }
  writeTerm(term, multiplied, divided, numerator, denominator);
}
