// Simplifying the text of a sum: constants added up, like terms collected,
// sin(u)^2 + cos(u)^2 folded, terms ordered.
#include "expression/CExpression.h"
#include "expression/ExpressionText.h"
#include "expression/SimplificationGuard.h"
#include "expression/TemporaryExpression.h"

#include "platform/mfc/Crt.h"

using velmora::endsWith;
using velmora::isSign;
using velmora::startsWith;

namespace {
// A term split for collecting: terms with the same body are like terms and have their coefficients
// added. The coefficient is text, so that fractions stay exact while they are joined.
struct CollectedTerm {
  CString body;
  CString coefficient;
};

// The body of a signed term with the work marker "%", and the text of its
// numeric coefficient.
CollectedTerm bodyAndCoefficient(const CString &term) {
  // The first character is taken for the sign and cut off, so callers must pass terms that carry
  // one. +2/3*x gives the body x% and the coefficient +2/3; a bare +5 keeps the body 5% with the
  // coefficient +1.
  const wchar_t sign = term.IsEmpty() ? L'+' : term[0];
  CString body = term.IsEmpty() ? CString() : term.Mid(1);
  // The marker also gives an empty body a first character and stops the digit scans below.
  body += L'%';
  auto isNumberChar = [](wchar_t c) { return velmora::isAsciiDigit(c) || c == L'.'; };
  if (!velmora::isAsciiDigit(body[0]))
    return {body, CString(sign == L'+' ? L"1" : L"-1")};
  int end = 0;
  while (isNumberChar(body[end]))
    ++end;
  const wchar_t after = body[end];
  if (after != L'*' && after != L'/')
    return {body, CString(sign) + L"1"};
  if (after == L'/' && velmora::isAsciiDigit(body[end + 1])) {
    // The divisor belongs to the coefficient only when it is a whole factor:
    // in 2/3^x the power binds the 3, and 2/3x divides by the name 3x.
    int divisorEnd = end + 1;
    while (isNumberChar(body[divisorEnd]))
      ++divisorEnd;
    const wchar_t next = body[divisorEnd];
    if (next == L'*' || next == L'/' || next == L'%')
      end = divisorEnd;
  }
  CString run = body.Left(end);
  // A '*' goes with the coefficient, but a '/' stays: +3/x gives the body /x%, which
  // writeCollected() recognises.
  body.Delete(0, body[end] == L'*' ? end + 1 : end);
  return {body, CString(sign) + run};
}

// Coefficients are appended to one another as a sum, so each one needs a sign in front.
CString signedCoefficient(CString e) {
  if (e.IsEmpty() || !isSign(e[0]))
    e.Insert(0, L'+');
  return e;
}

CString negatedCoefficient(CString e) {
  if (!e.IsEmpty() && e[0] == L'-')
    e.SetAt(0, L'+');
  else if (!e.IsEmpty() && e[0] == L'+')
    e.SetAt(0, L'-');
  else
    e.Insert(0, L'-');
  return e;
}

// Puts a reduced coefficient d back before its body and removes the marker: 3 and x% give +3*x, 1
// and /x% give +1/x, and 0 gives an empty text, which the caller leaves out.
CString writeCollected(const CString &d, CString body) {
  CString written;
  bool productCase = false;
  if (d == L"0")
    return CString();
  if (d == L"1" || d == L"-1") {
    const CString sign = d == L"1" ? L"+" : L"-";
    if (body == L"%")
      written = sign + L"1%";
    else if (body[0] == L'/')
      written = sign + L"1" + body;
    else
      written = sign + body;
  } else {
    productCase = true;
    written = d;
    if (body[0] != L'/' && body[0] != L'*')
      written += L'*';
    written += body;
    if (!isSign(d[0]))
      written.Insert(0, L'+');
  }
  if (endsWith(written, L"%"))
    written.Delete(written.GetLength() - 1, 1);
  if (productCase && endsWith(written, L"*"))
    written.Delete(written.GetLength() - 1, 1);
  return written;
}

// Mends the joints left by a removed square, for comparing only: +2**y becomes +2*y. The text that
// is kept comes from patchedRest().
CString normalisedRest(CString rest) {
  rest.Replace(L"**", L"*");
  rest.Replace(L"*/", L"/");
  rest.Replace(L"-*", L"-");
  rest.Replace(L"+*", L"+");
  if (endsWith(rest, L"*"))
    rest.Delete(rest.GetLength() - 1, 1);
  return rest;
}
} // namespace

// Finds the next sin(...)^2, or cos(...)^2 when sine is 0, from start on. The length runs from the
// name through the 2; both results are -1 when there is none.
void CExpression::GetSinOrCosSqr(const CString &s, int start, int &foundPosition, int &length, int sine) {
  foundPosition = -1;
  length = -1;
  if (start >= s.GetLength() || start < 0)
    return;
  const wchar_t *name = sine != 0 ? L"sin(" : L"cos(";
  int k = s.Find(name, start);
  while (k >= 0) {
    const int close = velmora::closingParenthesis(s, k + 3);
    if (close < 0)
      return;
    const int e = close + 1;
    if (s.GetLength() - e < 2)
      return;
    if (s[e] == L'^' && s[e + 1] == L'2') {
      const bool atEnd = e + 2 >= s.GetLength();
      if (atEnd || (s[e + 2] != L'+' && s[e + 2] != L'-' && s[e + 2] != L')')) {
        // A square that is divided by or that opens a group cannot be folded, and it ends the
        // search in this text.
        if (k > 0 && (s[k - 1] == L'/' || s[k - 1] == L'('))
          return;
        foundPosition = k;
        length = e + 2 - k;
        return;
      }
    }
    // Continues behind the closing parenthesis, so squares inside an argument are not considered.
    k = s.Find(name, e);
  }
}

namespace {
// Where a square stood in an item, the factor joints around it are mended:
// +sin(x)^2 becomes +1, +sin(x)^2/y +1/y, +a*sin(x)^2/y +a/y, +sin(x)^2*y +y.
CString patchedRest(CString rest, int p) {
  if (p >= rest.GetLength()) {
    if (p > 0 && rest[p - 1] == L'*')
      rest.Delete(p - 1, 1);
    else
      rest += L'1';
  } else if (rest[p] == L'/') {
    if (p > 0 && isSign(rest[p - 1]))
      rest.Insert(p, L'1');
    else if (p > 0)
      rest.Delete(p - 1, 1);
  } else {
    rest.Delete(p, 1);
  }
  return rest;
}
} // namespace

// r*f(u)^2 + r*g(u)^2 = r across the items of a finished sum, in place.
void CExpression::foldSquarePairs(CStringArray &items) {
  // Each item is searched for sine squares and then for cosine squares, with from moving along the
  // item, before i advances.
  INT_PTR i = 0;
  int sine = 1;
  int from = 0;
  while (i < items.GetUpperBound()) {
    int at = -1;
    int length = -1;
    GetSinOrCosSqr(items[i], from, at, length, sine);
    if (at < 0) {
      if (sine == 1) {
        sine = 0;
      } else {
        ++i;
        sine = 1;
      }
      from = 0;
      continue;
    }
    from = at + 1;
    const CString item = items[i];
    // Dropping the three letters of the name leaves (u)^2, which is the same text for a sine and a
    // cosine.
    const CString argument = item.Mid(at, length).Mid(3);
    CString restI = item;
    restI.Delete(at, length);
    const CString normalI = normalisedRest(restI);
    bool paired = false;
    for (INT_PTR j = 0; j < items.GetSize() && !paired; ++j) {
      if (j == i)
        continue;
      int fromJ = 0;
      for (;;) {
        int atJ = -1;
        int lengthJ = -1;
        GetSinOrCosSqr(items[j], fromJ, atJ, lengthJ, sine != 0 ? 0 : 1);
        if (atJ < 0)
          break;
        fromJ = atJ + 1;
        CString restJ = items[j];
        restJ.Delete(atJ, lengthJ);
        if (items[j].Mid(atJ, lengthJ).Mid(3) != argument || normalisedRest(restJ) != normalI)
          continue;
        // For +y*sin(x)^2 and +y*cos(x)^2 both rests normalise to +y; the first item becomes +y
        // and the second is removed.
        items.SetAt(i, patchedRest(restI, at));
        items.RemoveAt(j);
        paired = true;
        break;
      }
    }
  }
}

// Simplifies s in place, going through the guard's store of earlier results. When the guard does
// not admit the call, s stays unchanged.
void CExpression::Simple(CString &s) {
  velmora::SimplificationGuard guard;
  if (!guard.admitted())
    return;
  std::wstring known;
  int knownError = 0;
  if (guard.recall(s.str(), known, knownError)) {
    s = CString(known);
    if (knownError != 0)
      error = knownError;
    return;
  }
  // Copied now because simplify() overwrites s, and the result is stored under the text as it came
  // in.
  const std::wstring original = s.str();
  const int errorBefore = error;
  // Cleared so that only an error from this text is stored with it. Afterwards a new error wins;
  // otherwise the earlier one is put back.
  error = 0;
  simplify(s);
  const int errorSet = error;
  error = errorSet != 0 ? errorSet : errorBefore;
  guard.remember(original, s.str(), errorSet);
}

// Works on a list of signed terms: constants are summed, products compacted, like terms collected,
// the rest sorted and squares folded, and the list is then joined again.
void CExpression::simplify(CString &s) {
  velmora::TemporaryExpression work(variables);
  // A sign right after an operator would cut the text inside a term (a*-b
  // into a* and -b) and lose its value; printed, the same text keeps the
  // sign inside the term.
  if (velmora::holdsSignAfterOperator(s) && work.parse(s) == -1)
    s = work.ToString();
  CStringArray terms;
  Split(s, terms);

  // Terms without variables are added up; the others are printed afresh.
  auto takeNumbers = [&](CStringArray &list) {
    double sum = 0.0;
    for (INT_PTR i = 0; i < list.GetSize();) {
      work.parse(list[i]);
      if (work.tree != nullptr && work.HaveVar(work.tree) != 0) {
        ++i;
        continue;
      }
      double value = 0.0;
      if (work.tree != nullptr) {
        work.Value(value);
        if (work.error != 0)
          error = work.error;
      }
      sum += value;
      list.RemoveAt(i);
    }
    return sum;
  };
  double sum = 0.0;
  for (INT_PTR i = 0; i < terms.GetSize();) {
    work.parse(terms[i]);
    if (work.tree != nullptr && work.HaveVar(work.tree) != 0) {
      // The # marks the start of the text, so only a leading 0- is shortened and not the one
      // inside 10-x.
      CString printed = L"#" + work.ToString();
      printed.Replace(L"#0-", L"-");
      if (startsWith(printed, L"#"))
        printed.Delete(0, 1);
      // bodyAndCoefficient() depends on this sign.
      if (printed.IsEmpty() || !isSign(printed[0]))
        printed.Insert(0, L'+');
      terms.SetAt(i, printed);
      ++i;
      continue;
    }
    double value = 0.0;
    if (work.tree != nullptr) {
      work.Value(value);
      if (work.error != 0)
        error = work.error;
    }
    sum += value;
    terms.RemoveAt(i);
  }
  CString numbers = sum > 0 ? L"+" + ftoa(sum, -1) : sum < 0 ? ftoa(sum, -1) : CString(L"0");

  for (INT_PTR i = 0; i < terms.GetSize(); ++i) {
    if (terms[i].FindOneOf(L"*^/") >= 0)
      compact(terms[i]);
  }

  CStringArray result;
  if (terms.GetSize() == 1) {
    result.Add(terms[0]);
  } else {
    while (terms.GetSize() > 0) {
      // The first remaining term gathers its like terms: +2*x and -5*x share the body x% and leave
      // +2-5 in d, written as -3*x.
      CollectedTerm pivot = bodyAndCoefficient(terms[0]);
      const CString &a = pivot.body;
      CString d = pivot.coefficient;
      for (INT_PTR j = 1; j < terms.GetSize();) {
        CollectedTerm other = bodyAndCoefficient(terms[j]);
        const CString &b = other.body;
        CString e = other.coefficient;
        bool squares = false;
        if (a.GetLength() > 8 && b.GetLength() > 8 && endsWith(a, L"^2%") && endsWith(b, L"^2%") &&
            ((startsWith(a, L"sin") && startsWith(b, L"cos")) || (startsWith(a, L"cos") && startsWith(b, L"sin")))) {
          // Cuts off the name and the marker, leaving (x)^2.
          const CString argumentA = a.Mid(3, a.GetLength() - 4);
          const CString argumentB = b.Mid(3, b.GetLength() - 4);
          if (argumentA == argumentB) {
            CStringArray multiplied;
            CStringArray divided;
            // Equal texts are not enough: sin(x)*y^2 and cos(x)*y^2 also agree in (x)*y^2. Only an
            // argument that is a single factor shows that the power belongs to the sine or cosine.
            AnalysisMulDiv(argumentA, multiplied, divided);
            squares = multiplied.GetSize() == 1 && divided.GetSize() == 0;
          }
        }
        if (squares) {
          // Uses c*sin(u)^2 + e*cos(u)^2 = e + (c-e)*sin(u)^2: with 3 and 2, the constants gain 2
          // and d becomes +3-2, leaving 2+sin(u)^2.
          numbers += signedCoefficient(e);
          d += negatedCoefficient(e);
          terms.RemoveAt(j);
        } else if (b == a) {
          d += signedCoefficient(e);
          terms.RemoveAt(j);
        } else {
          ++j;
        }
      }
      // Reduces the joined sum first, since writeCollected() compares d with 0, 1 and -1 as text.
      Fractions(d);
      CString written = writeCollected(d, a);
      if (!written.IsEmpty())
        result.Add(written);
      terms.RemoveAt(0);
    }
  }

  Fractions(numbers);
  if (numbers != L"0")
    result.Add(isSign(numbers[0]) ? numbers : L"+" + numbers);

  Sort(result, 0);
  s.Empty();

  // Takes the constants out of the sorted list so that their sum can follow the other terms; a sum
  // of 0 adds nothing.
  const double constants = takeNumbers(result);
  if (constants > 0)
    result.Add(L"+" + ftoa(constants, -1));
  else if (constants < 0)
    result.Add(ftoa(constants, -1));

  if (result.GetSize() >= 2)
    foldSquarePairs(result);

  for (INT_PTR i = 0; i < result.GetSize(); ++i)
    s += result[i];
  // Everything may have cancelled; the result is then 0 and not an empty text, which also lets
  // s[0] be read below.
  if (s.IsEmpty())
    s = L"0";
  if (s[0] == L'+')
    s.Delete(0, 1);
}
