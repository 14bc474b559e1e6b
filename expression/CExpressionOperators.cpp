// Arithmetic of expressions through their texts: combined, simplified and
// parsed again.
#include "expression/CExpression.h"
#include "expression/ExpressionText.h"
#include "expression/TemporaryExpression.h"

namespace {
// An operand's text as it is cut into terms. A sign right after an operator
// (a*-b) would be cut inside a term; the printed tree keeps it there.
CString splittable(CExpression &operand) {
  // The stored text is used as it is unless it holds such a sign; printing from the tree also
  // needs a tree to exist.
  CString s = operand.GetExpression();
  if (operand.tree != nullptr && velmora::holdsSignAfterOperator(s))
    s = operand.ToString();
  return s;
}
} // namespace

// Multiplies each left term by each right term and simplifies the joined text. Both operands'
// error fields are reset, which is why the operators take non-const references.
CString CExpression::productText(CExpression &right) {
  error = 0;
  right.error = 0;
  CStringArray a;
  CStringArray b;
  Split(splittable(*this), a);
  Split(splittable(right), b);
  CString combined;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    for (INT_PTR j = 0; j < b.GetSize(); ++j) {
      const CString &x = a[i];
      const CString &y = b[j];
      // A zero term still adds "+0", so the combined text is not left empty when all products
      // vanish.
      if (x == L"+0" || y == L"+0") {
        combined += L"+0";
      } else if (!y.IsEmpty() && y[0] == L'-') {
        combined += !x.IsEmpty() && x[0] == L'-' ? L"+" : L"-";
        combined += x.Mid(1) + L"*" + y.Mid(1);
      } else {
        combined += x + L"*" + y.Mid(1);
      }
    }
  }
  Simple(combined);
  return combined;
}

// Writes the simplified sum or difference to combined. It returns false when the right text is
// empty; combined is then untouched and callers keep the left value.
bool CExpression::sumText(CExpression &right, bool subtract, CString &combined) {
  error = 0;
  right.error = 0;
  if (right.GetExpression().IsEmpty())
    return false;
  // Printed where needed, so that a sign after an operator in the left text
  // cannot take the appended terms into its own operand.
  combined = splittable(*this);
  const CString r = splittable(right);
  if (subtract) {
    CStringArray terms;
    // Subtraction flips the sign of each right term, so no parentheses are needed: x minus a-b
    // becomes x-a+b.
    Split(r, terms);
    for (INT_PTR i = 0; i < terms.GetSize(); ++i) {
      CString term = terms[i];
      if (!term.IsEmpty())
        term.SetAt(0, term[0] == L'-' ? L'+' : L'-');
      combined += term;
    }
  } else {
    // A right text that starts with a minus already has its joining sign: x and -b give x-b.
    if (r[0] != L'-')
      combined += L'+';
    combined += r;
  }
  Simple(combined);
  return true;
}

CExpression CExpression::operator*(CExpression &right) {
  const CString combined = productText(right);
  CExpression result(variables);
  result.ChangeExpression(combined, 0);
  result.error = error;
  return result;
}

CExpression CExpression::operator-(CExpression &right) {
  CString combined;
  if (!sumText(right, true, combined))
    return CExpression(*this);
  velmora::TemporaryExpression result(variables);
  result.ChangeExpression(combined, 0);
  result.error = error;
  // The cast selects the plain CExpression copy, since the result is returned as that type and not
  // as the temporary.
  return CExpression(static_cast<const CExpression &>(result));
}

CExpression CExpression::operator+(CExpression &right) {
  CString combined;
  if (!sumText(right, false, combined))
    return CExpression(*this);
  velmora::TemporaryExpression result(variables);
  result.ChangeExpression(combined, 0);
  result.error = error;
  return CExpression(static_cast<const CExpression &>(result));
}

CExpression CExpression::operator/(CExpression &right) {
  error = 0;
  right.error = 0;
  CString combined;
  // Equality is judged on the texts, so a+b over a+b gives 1, while a+b over b+a takes the general
  // path.
  if (GetExpression() == right.GetExpression()) {
    combined = L"1";
  } else if (right.GetExpression() == L"1") {
    combined = GetExpression();
  } else {
    CString l = splittable(*this);
    CString r = splittable(right);
    CStringArray terms;
    Split(l, terms);
    // A numerator of several terms is bracketed, since a-b/c would divide b alone. A single
    // product needs no brackets, as a*b/c already means (a*b)/c.
    if (terms.GetSize() >= 2) {
      l.Empty();
      for (INT_PTR i = 0; i < terms.GetSize(); ++i)
        l += terms[i];
      if (velmora::startsWith(l, L"+"))
        l.Delete(0, 1);
      l = L"(" + l + L")";
    }
    // Any operator in the denominator calls for brackets: a/(b*c) written as a/b*c would multiply
    // by c.
    if (r.FindOneOf(L"+-*/") >= 0)
      r = L"(" + r + L")";
    combined = l + L"/" + r;
    Simple(combined);
  }
  velmora::TemporaryExpression result(variables);
  result.ChangeExpression(combined, 0);
  result.error = error;
  return CExpression(static_cast<const CExpression &>(result));
}

// The product text is complete before this object changes, so an expression can be multiplied by
// itself.
void CExpression::operator*=(CExpression &right) { ChangeExpression(productText(right), 0); }

void CExpression::operator+=(CExpression &right) {
  CString combined;
  // With an empty right operand the stored text and tree stay as they are.
  if (sumText(right, false, combined))
    ChangeExpression(combined, 0);
}

void CExpression::operator-=(CExpression &right) {
  CString combined;
  if (sumText(right, true, combined))
    ChangeExpression(combined, 0);
}
