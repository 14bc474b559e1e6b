// Folding pairs of terms by the angle-addition identities:
// a·sin p·cos q + b·sin q·cos p and a·cos p·cos q + b·sin p·sin q.
#include "expression/CExpression.h"
#include "expression/ExpressionText.h"
#include "expression/TemporaryExpression.h"

#include <cmath>
#include <memory>
#include <vector>

using velmora::endsWith;
using velmora::startsWith;

namespace {
struct TermLists {
  CStringArray multiplied;
  CStringArray divided;
};

// "sin" or "cos" and one parenthesised argument that closes the factor;
// the argument keeps its parentheses.
bool trigFactor(const CString &f, const wchar_t *name, CString &argument) {
  if (f.GetLength() < 5 || !startsWith(f, name) || f[3] != L'(' ||
      velmora::closingParenthesis(f, 3) != f.GetLength() - 1)
    return false;
  argument = f.Mid(3);
  return true;
}

bool sameTexts(const CStringArray &a, const CStringArray &b) {
  if (a.GetSize() != b.GetSize())
    return false;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    if (a[i] != b[i])
      return false;
  }
  return true;
}

// Y holds the two factors named, in either order.
bool holdsPair(const CStringArray &y, const CString &first, const CString &second) {
  return (y[0] == first && y[1] == second) || (y[0] == second && y[1] == first);
}
} // namespace

void CExpression::Combine() { Combine(text); }

void CExpression::Combine(CString &s) {
  velmora::removeBlanksAndNuls(s);
  velmora::TemporaryExpression e(variables);
  velmora::TemporaryExpression f(variables);
  if (e.parse(s) != -1 || e.tree == nullptr) {
    position = e.position;
    return;
  }
  // Terms are cut from the printed text where a sign follows an operator,
  // so that no term is cut in two.
  CStringArray terms;
  Split(velmora::holdsSignAfterOperator(s) ? e.ToString() : s, terms);
  if (terms.GetSize() < 2)
    return;
  std::vector<std::unique_ptr<TermLists>> lists;
  for (INT_PTR i = 0; i < terms.GetSize(); ++i) {
    auto term = std::make_unique<TermLists>();
    AnalysisMulDiv(terms[i], term->multiplied, term->divided);
    Sort(term->multiplied, 1);
    Sort(term->divided, 1);
    lists.push_back(std::move(term));
  }

  // The coefficient of a list: its one factor without variables, if any.
  auto coefficientOf = [&](CStringArray &list, double &k) {
    k = 1.0;
    bool found = false;
    for (INT_PTR i = 0; i < list.GetSize();) {
      const CString factor = list[i];
      const bool candidate = !(factor.GetLength() >= 4 &&
                               (endsWith(factor, L")") || startsWith(factor, L"sin") || startsWith(factor, L"cos")));
      if (!candidate) {
        ++i;
        continue;
      }
      if (found)
        return false;
      e.parse(factor);
      if (e.tree != nullptr && e.HaveVar(e.tree) != 0)
        return false;
      double v = 0.0;
      if (e.tree != nullptr)
        e.Value(v);
      k = v;
      found = true;
      list.RemoveAt(i);
    }
    return true;
  };

  auto attempt = [&](TermLists &current, TermLists &partner) {
    if (partner.multiplied.GetSize() < 2 || !sameTexts(current.divided, partner.divided))
      return false;
    CStringArray x = current.multiplied;
    CStringArray y = partner.multiplied;
    CStringArray shared;
    for (INT_PTR i = 0; i < x.GetSize();) {
      INT_PTR match = -1;
      for (INT_PTR j = 0; j < y.GetSize(); ++j) {
        if (y[j] == x[i]) {
          match = j;
          break;
        }
      }
      if (match < 0) {
        ++i;
        continue;
      }
      shared.Add(x[i]);
      x.RemoveAt(i);
      y.RemoveAt(match);
    }
    if (x.GetSize() < 2 || x.GetSize() > 3 || y.GetSize() < 2 || y.GetSize() > 3)
      return false;
    double k1 = 1.0;
    double k2 = 1.0;
    if (!coefficientOf(x, k1) || !coefficientOf(y, k2))
      return false;
    if (x.GetSize() != 2 || y.GetSize() != 2 || std::fabs(k1) != std::fabs(k2))
      return false;

    CString sin0, cos0, sin1, cos1;
    const bool s0 = trigFactor(x[0], L"sin", sin0);
    const bool c0 = trigFactor(x[0], L"cos", cos0);
    const bool s1 = trigFactor(x[1], L"sin", sin1);
    const bool c1 = trigFactor(x[1], L"cos", cos1);
    bool sine = false;
    CString firstArgument;
    CString secondArgument;
    if (s0 && c1) {
      // sin p, cos q: the partner holds sin q and cos p.
      if (!holdsPair(y, L"sin" + cos1, L"cos" + sin0))
        return false;
      sine = true;
      firstArgument = sin0;
      secondArgument = cos1;
    } else if (c0 && s1) {
      // cos q, sin p.
      if (!holdsPair(y, L"sin" + cos0, L"cos" + sin1))
        return false;
      sine = true;
      firstArgument = cos0;
      secondArgument = sin1;
    } else if (c0 && c1) {
      if (!holdsPair(y, L"sin" + cos0, L"sin" + cos1))
        return false;
      firstArgument = cos0;
      secondArgument = cos1;
    } else if (s0 && s1) {
      if (!holdsPair(y, L"cos" + sin0, L"cos" + sin1))
        return false;
      firstArgument = sin0;
      secondArgument = sin1;
    } else {
      return false;
    }

    e.parse(firstArgument);
    f.parse(secondArgument);
    if (sine) {
      // p goes with the current term's sign, q with the partner's.
      const CString signP = k1 < 0 ? L"-1" : L"1";
      const CString signQ = k2 < 0 ? L"-1" : L"1";
      const bool pFirst = s0;
      velmora::TemporaryExpression firstSign(variables);
      velmora::TemporaryExpression secondSign(variables);
      firstSign.parse(pFirst ? signP : signQ);
      secondSign.parse(pFirst ? signQ : signP);
      e *= firstSign;
      f *= secondSign;
      e += f;
    } else {
      // The cos·cos term's coefficient is made positive first.
      const double cosCos = c0 ? k1 : k2;
      if (cosCos < 0) {
        shared.Add(CString(L"-1"));
        k1 = -k1;
        k2 = -k2;
      }
      if (k1 * k2 > 0)
        e -= f;
      else
        e += f;
    }
    if (startsWith(e.GetExpression(), L"-")) {
      f.parse(CString(L"-1"));
      e *= f;
      if (sine)
        shared.Add(CString(L"-1"));
    }
    shared.Add(CString(sine ? L"sin(" : L"cos(") + e.GetExpression() + L")");
    if (std::fabs(k1) != 1)
      shared.Add(ftoa(std::fabs(k1), -1));
    Sort(shared, 1);
    current.multiplied.Copy(shared);
    return true;
  };

  INT_PTR n = static_cast<INT_PTR>(lists.size());
  for (INT_PTR i = 0; i < n; ++i) {
    if (lists[static_cast<std::size_t>(i)]->multiplied.GetSize() < 2)
      continue;
    TermLists *current = lists[static_cast<std::size_t>(i)].get();
    // The index i is skipped even where a removal before it has moved the
    // current term down; the current term itself never matches.
    for (INT_PTR j = i == 0 ? 1 : 0; j < n;) {
      TermLists *partner = lists[static_cast<std::size_t>(j)].get();
      if (j == i || partner == current || !attempt(*current, *partner)) {
        ++j;
        continue;
      }
      lists.erase(lists.begin() + j);
      n = static_cast<INT_PTR>(lists.size());
      if (i > 0 && i == n - 1)
        --i;
    }
  }

  e.parse(CString(L"0"));
  for (auto &term : lists) {
    double numerator = 1.0;
    double denominator = 1.0;
    MergeMul(term->multiplied, term->divided, numerator, denominator);
    if (numerator == 0)
      continue;
    CString written;
    writeTerm(written, term->multiplied, term->divided, numerator, denominator);
    f.parse(written);
    e += f;
  }
  s = e.GetExpression();
}
