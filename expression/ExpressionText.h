// Small text helpers shared by the symbolic operations of CExpression.
#pragma once

#include "platform/mfc/CString.h"

namespace velmora {

// Replaces again and again until no occurrence is left. A replacement that
// holds what it replaces is made in one pass only, so it cannot run forever.
void replaceUntilNone(CString &s, const wchar_t *from, const wchar_t *to);

void removeBlanksAndNuls(CString &s);

// The index of the ")" that closes the "(" at open, or -1 when none does.
int closingParenthesis(const CString &s, int open);

// True when as many "(" as ")" stand at indices 0 to index.
bool outsideParentheses(const CString &s, int index);

bool startsWith(const CString &s, const wchar_t *prefix);
bool endsWith(const CString &s, const wchar_t *suffix);
bool isSign(wchar_t ch);

// Puts "+" before an unsigned text, folds the sign patterns that printing
// leaves ("+0-", "+(-1)*", ...) and drops the leading "+"; with
// removeBlanks, blanks and NUL characters go before the last step.
void tidySigns(CString &s, bool removeBlanks);

// True when a sign follows an operator or another sign (a*-b, x--y): such
// a text would be cut inside a term when split into its terms.
bool holdsSignAfterOperator(const CString &s);

// The sum of the text's UTF-16 code units.
unsigned codeUnitSum(const CString &s);
// True when a is greater than b comparing UTF-16 code units; a longer text
// is greater than its prefix.
bool greaterInCodeOrder(const CString &a, const CString &b);

} // namespace velmora
