// Cutting sums into signed terms, ordering terms and factors canonically, and
// adding numeric fractions.
#include "expression/CExpression.h"
#include "expression/CommonDivisor.h"
#include "expression/ExpressionText.h"

#include "platform/mfc/Crt.h"

#include <cmath>
#include <vector>

using velmora::isSign;

namespace {
// Every sign outside parentheses starts a new term, the sign that opens the
// text excepted. A rest without a closing balance is kept whole: the cut
// would otherwise search past the end of the text.
void cutAtTopLevelSigns(const CString &s, CStringArray &terms) {
  // The sign at pieceStart opens the current piece, so i > pieceStart keeps it from cutting an
  // empty one: "+a-(b+c)" gives "+a" and "-(b+c)".
  const int length = s.GetLength();
  int pieceStart = 0;
  int balance = 0;
  for (int i = 0; i < length; ++i) {
    const wchar_t c = s[i];
    if (c == L'(')
      ++balance;
    else if (c == L')')
      --balance;
    else if (isSign(c) && balance == 0 && i > pieceStart) {
      terms.Add(s.Mid(pieceStart, i - pieceStart));
      pieceStart = i;
    }
  }
  if (pieceStart < length)
    terms.Add(s.Mid(pieceStart));
}

bool opensWhole(const CString &term) {
  return term.GetLength() > 2 && term[1] == L'(' &&
         velmora::closingParenthesis(term, 1) == term.GetLength() - 1;
}

// Drops the outer parentheses and carries a minus into the top-level signs: "-(a-b+(c-d))" becomes
// "-a+b-(c-d)". Signs deeper down stay, because the sign before their group has been flipped.
CString openedTerm(const CString &term) {
  CString inner = term.Mid(2, term.GetLength() - 3);
  if (term[0] == L'-') {
    // A sign at k == 0 is left alone because it meets the outer minus in the replacements below:
    // "-(-a+b)" passes through "--a-b" to "+a-b".
    int depth = 0;
    for (int k = 0; k < inner.GetLength(); ++k) {
      const wchar_t c = inner[k];
      if (c == L'(')
        ++depth;
      else if (c == L')')
        --depth;
      else if (k > 0 && depth == 0 && isSign(c))
        inner.SetAt(k, c == L'+' ? L'-' : L'+');
    }
  }
  // Sign pairs must be merged before Split cuts the text again, or the first sign of a pair would
  // become a term by itself.
  CString whole = CString(term[0]) + inner;
  velmora::replaceUntilNone(whole, L"+-", L"-");
  velmora::replaceUntilNone(whole, L"++", L"+");
  velmora::replaceUntilNone(whole, L"-+", L"-");
  velmora::replaceUntilNone(whole, L"--", L"+");
  return whole;
}

int primeRun(const CString &s) {
  int best = 0;
  int run = 0;
  for (wchar_t c : s.str()) {
    run = c == L'\'' ? run + 1 : 0;
    if (run > best)
      best = run;
  }
  return best;
}

bool primed(const CString &s) { return s.Find(L'\'') >= 0; }
bool bracketed(const CString &s) { return s.Find(L'(') >= 0; }
bool namesSin(const CString &s) { return s.Find(L"sin") >= 0; }
bool namesTg(const CString &s) { return s.Find(L"tg") >= 0; }

bool mustFollowByFunction(const CString &x, const CString &y) {
  return bracketed(x) && ((namesSin(y) && !namesSin(x)) || (namesTg(y) && !namesTg(x)));
}

// A bracketed x goes behind a plain y, and behind one that names sin or tg when x does not. The
// search is for substrings, so ctg counts as tg.
bool mustFollow(const CString &x, const CString &y) {
  return bracketed(x) && (!bracketed(y) || (namesSin(y) && !namesSin(x)) || (namesTg(y) && !namesTg(x)));
}

// The three outcomes of comparing the texts at i (a) and j (b).
bool rise(const CString &a, const CString &b) { return !mustFollow(b, a); }
// For two texts without brackets mustFollow is false both ways, so rise exchanges them and fall
// leaves them in place.
bool fall(const CString &a, const CString &b) { return mustFollow(a, b); }
bool tie(const CString &a, const CString &b) {
  if (mustFollow(b, a))
    return false;
  if (velmora::greaterInCodeOrder(a, b))
    return true;
  return mustFollowByFunction(a, b);
}

// Smaller sums move forward when fallWhenGreater is false; when it is true, unequal sums leave the
// decision to mustFollow alone. Equal sums do not prove equal texts, hence the comparison before
// tie.
bool bySums(const CString &a, const CString &b, bool fallWhenGreater) {
  const unsigned sa = velmora::codeUnitSum(a);
  const unsigned sb = velmora::codeUnitSum(b);
  if (sa > sb)
    return fallWhenGreater ? fall(a, b) : rise(a, b);
  if (sa < sb)
    return fall(a, b);
  if (a == b)
    return false;
  return tie(a, b);
}

// Tends to put unprimed factors before primed ones and short prime runs before long ones. Passing
// pb as the flag keeps an unprimed a from moving back merely for its greater sum.
bool exchangeFactors(const CString &a, const CString &b) {
  const bool pa = primed(a);
  const bool pb = primed(b);
  if (pa && !pb)
    return rise(a, b);
  if (pa && pb) {
    const int ra = primeRun(a);
    const int rb = primeRun(b);
    if (ra > rb)
      return true;
    if (ra < rb)
      return mustFollowByFunction(a, b);
    return bySums(a, b, false);
  }
  return bySums(a, b, pb);
}

bool signedComparison(const CString &a, const CString &b) {
  const bool aNegative = !a.IsEmpty() && a[0] == L'-';
  const bool bNegative = !b.IsEmpty() && b[0] == L'-';
  if (aNegative && !bNegative)
    return rise(a, b);
  // A differing first character, as between "+z" and "-a", turns the sum order off, so the
  // positive term keeps its place in front.
  const bool firstDiffers = a.IsEmpty() || b.IsEmpty() || a[0] != b[0];
  return bySums(a, b, firstDiffers);
}

// Runs opposite to the factors: primed terms lead, and longer prime runs come first, so x' at i
// and x'' at j are exchanged.
bool exchangeTerms(const CString &a, const CString &b) {
  const bool pa = primed(a);
  const bool pb = primed(b);
  if (!pa && pb)
    return rise(a, b);
  if (pa && pb) {
    const int ra = primeRun(a);
    const int rb = primeRun(b);
    if (ra > rb)
      return false;
    if (ra < rb)
      return rise(a, b);
    return signedComparison(a, b);
  }
  if (pa)
    return false;
  return signedComparison(a, b);
}
} // namespace

void CExpression::Split(CString s, CStringArray &terms) {
  terms.RemoveAll();
  if (s.IsEmpty()) {
    terms.Add(CString(L"0"));
    return;
  }
  // opensWhole and openedTerm expect the sign at index 0 and the parenthesis at index 1.
  if (!isSign(s[0]))
    s.Insert(0, L'+');
  cutAtTopLevelSigns(s, terms);
  for (INT_PTR j = 0; j < terms.GetSize();) {
    if (!opensWhole(terms[j])) {
      ++j;
      continue;
    }
    // The opened pieces go to the end, so "(a+b)-c" yields "-c", "+a", "+b". j stays put because
    // RemoveAt moves the next term into its slot.
    CStringArray pieces;
    Split(openedTerm(terms[j]), pieces);
    terms.RemoveAt(j);
    terms.Append(pieces);
  }
}

// Mode 1 orders factors, any other mode terms. Slot i is read anew for each j, since an earlier
// exchange may have replaced its text.
void CExpression::Sort(CStringArray &list, int mode) {
  const INT_PTR n = list.GetSize();
  for (INT_PTR i = 0; i + 1 < n; ++i) {
    for (INT_PTR j = i + 1; j < n; ++j) {
      const CString a = list[i];
      const CString b = list[j];
      const bool exchange = mode == 1 ? exchangeFactors(a, b) : exchangeTerms(a, b);
      if (exchange) {
        list.SetAt(i, b);
        list.SetAt(j, a);
      }
    }
  }
}

void CExpression::Fractions(CString &s) {
  CStringArray terms;
  Split(s, terms);
  if (terms.GetSize() == 1)
    return;
  const INT_PTR n = terms.GetSize();
  std::vector<double> numerators(static_cast<std::size_t>(n));
  std::vector<double> denominators(static_cast<std::size_t>(n));
  for (INT_PTR i = 0; i < n; ++i) {
    CString term = terms[i];
    CString top = term;
    CString bottom = L"1";
    const int slash = term.Find(L'/');
    if (slash >= 0) {
      top = term.Left(slash);
      bottom = term.Mid(slash + 1);
    }
    if (!top.IsEmpty() && top[0] == L'+')
      top.Delete(0, 1);
    double numerator = velmora::parseWideDouble(top.GetString());
    double denominator = velmora::parseWideDouble(bottom.GetString());
    // A zero denominator counts as the evaluator counts a division by zero:
    // minus the dividend.
    if (denominator == 0.0) {
      numerator = -numerator;
      denominator = 1.0;
    }
    numerators[static_cast<std::size_t>(i)] = numerator;
    denominators[static_cast<std::size_t>(i)] = denominator;
  }
  // With denominators 4 and then 6 the divisor is 2, and common becomes 6 * (4 / 2) = 12.
  double common = denominators[0];
  for (std::size_t i = 1; i < denominators.size(); ++i) {
    const double g = velmora::commonDivisor(denominators[i], common);
    common = denominators[i] * (common / g);
  }
  double sum = 0.0;
  for (std::size_t i = 0; i < numerators.size(); ++i)
    sum += numerators[i] / denominators[i] * common;
  if (sum == 0.0) {
    s = L"0";
    return;
  }
  // For 1/6+1/3 the sum is 3 over 6, the divisor 3, and s becomes "1/2". A zero sum has already
  // returned without a denominator.
  const double g = velmora::commonDivisor(sum, common);
  if (g != 1.0) {
    sum /= g;
    common /= g;
  }
  s = ftoa(sum, -1);
  if (common != 1.0)
    s += L"/" + ftoa(common, -1);
}
