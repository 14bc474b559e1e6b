// An arithmetic expression over named variables: parsed from a wide text into
// a tree, evaluated to a number or a text, printed, simplified, expanded,
// combined and differentiated symbolically. Failures are reported as integer
// codes (the error field, the result of Value, the stop position of a parse);
// nothing is thrown and nothing is printed.
#pragma once

#include "expression/CValue.h"
#include "platform/mfc/CMapStringToOb.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/CTypedPtrMap.h"

#include <cstdint>
#include <functional>

class CArchive;

class CExpression : public CObject {
  DECLARE_SERIAL(CExpression)

public:
  // The caller's variables: the map object stays the caller's, the CValue
  // objects in it are deleted by the expression that holds the map.
  using VariableMap = CTypedPtrMap<CMapStringToOb, CString, CValue *>;

  struct node {
    node *left = nullptr;
    node *right = nullptr;
    unsigned char op = 0;
    double value = 0.0;
    CString name;
  };

  // Operation codes of the tree.
  enum : unsigned char {
    opNone = 0,
    opAdd = '+',
    opSub = '-',
    opMul = '*',
    opDiv = '/',
    opPow = '^',
    opNumber = 64,
    opVariable = 96,
    opSin = 150,
    opCos,
    opExp,
    opSqrt,
    opLn,
    opTg,
    opCtg,
    opAsin,
    opAcos,
    opAtg,
    opActg,
    opSinh,
    opCosh,
    opTgh,
    opCtgh
  };

  CExpression();
  explicit CExpression(VariableMap *variables);
  CExpression(const CExpression &other);
  // Takes the other's tree, text, identifiers and map; the other is left
  // detached, so destroying it deletes nothing of the map.
  CExpression(CExpression &&other) noexcept;
  CExpression &operator=(const CExpression &other);
  void assign(const CExpression &other);
  ~CExpression() override;

  void Serialize(CArchive &ar) override;
  // A derived class may admit further characters inside variable names.
  virtual bool allowSpecialOperand(int ch);

  // Variables.
  void AttachVariables(VariableMap *map);
  void AddVariable(const wchar_t *name, double value);
  void AddVariable(const wchar_t *name, CString text);
  void RemoveVariable(const wchar_t *name);
  void RemoveAllVar();

  // Text and parse. Results: -1 when a tree stands, else the stop position
  // (0 also for an empty text and for unbalanced parentheses).
  int ChangeExpression(CString newText, int rawMode);
  int UpdateTree(int rawMode);
  node *expression(int rawMode);
  node *termen(int rawMode);
  node *putere(int rawMode);
  node *fact(int rawMode);
  node *identification(int rawMode);
  void SkipSpaces();

  // Evaluation.
  int Value(double &result);
  int Value(CString &result);
  double vexp(node *n);
  CString getStringValue(node *n);
  void CutExpression(const wchar_t *source, CStringArray &pieces, int limit);

  // Tree utilities.
  node *GetTree() { return tree; }
  node *CopyTree() const;
  node *copy(node *n) const;
  void FreeMem(node *n);
  unsigned count(node *n);
  int HaveVar(node *n);
  node *MakeNode(CString s, unsigned char kind);
  unsigned char GetIDNum(CString name);
  node *Create1(node *n, node *a);
  node *Create2(node *n, node *a, node *b);
  unsigned number(CString s);

  // Printing.
  CString GetExpression() const;
  CString ToStr(node *n);
  CString ToString();
  CString ftoa(double value, int precision);
  CString GetID(node *n);
  int Is2(unsigned char ch);
  int compare(node *a, node *b);

  // Differentiation.
  int Differ(CExpression &source, CString variable, int limit);
  node *differ(node *n, CString variable);
  int find(node *n, CString name);
  int T_Differ(CExpression &source, CStringArray &dependents, int limit);
  node *T_differ(node *n, CStringArray &dependents);
  int T_find(node *n, CStringArray &dependents);
  int evar(CStringArray &dependents, CString name);

  // Simplification, combination and expansion.
  void Simple(CString &s);
  void Combine(CString &s);
  void Combine();
  void Expand(CExpression &source, int limit);

  // Arithmetic on texts.
  CExpression operator*(CExpression &right);
  CExpression operator-(CExpression &right);
  CExpression operator+(CExpression &right);
  CExpression operator/(CExpression &right);
  void operator*=(CExpression &right);
  void operator+=(CExpression &right);
  void operator-=(CExpression &right);

  int error = 0;
  CStringArray identifiers;
  VariableMap *variables = nullptr;
  CString text;
  int position = -1;
  node *tree = nullptr;

protected:
  void GetSinOrCosSqr(const CString &s, int start, int &foundPosition, int &length, int sine);
  void AnalysisMulDiv(CString term, CStringArray &multiplied, CStringArray &divided);
  int MergeMul(CStringArray &multiplied, CStringArray &divided, double &numerator, double &denominator);
  void compact(CString &term);
  void combine(CStringArray &first, CStringArray &second);
  double divisor(double a, double b);
  void Split(CString s, CStringArray &terms);
  void Sort(CStringArray &list, int mode);
  void Fractions(CString &s);
  node *expand(node *n);

private:
  node *factor(int rawMode);
  void foldSquarePairs(CStringArray &items);
  void simplify(CString &s);
  // The simplified texts of a product, and of a sum or difference (false
  // when the right operand's text is empty).
  CString productText(CExpression &right);
  bool sumText(CExpression &right, bool subtract, CString &combined);
  CString keyReplacement(const CString &keyText, bool wholeFactor, bool &factorIsZero);
  // Writes a term from its ordered factor lists and coefficients.
  void writeTerm(CString &term, CStringArray &multiplied, CStringArray &divided, double numerator,
                 double denominator);
  // Shared driver of Differ and T_Differ around one rule set.
  int runDerivative(CExpression &source, int limit, const std::function<node *(node *)> &rule,
                    bool textBranchGivesParse);
  int finishDerivative(bool &tookTextBranch);
  // Enters one level of a recursive tree rewrite of n; false when the
  // rewrite has nested too deep or worked too long, which then yields no
  // tree. The outermost level sets the budgets by the size of its tree.
  bool enterWork(node *n);
  void leaveWork() { --workDepth; }
  // Pays for one more node at the current level.
  bool spendWork();
  node *differByRule(node *n, const CString &variable);
  node *totalDifferByRule(node *n, CStringArray &dependents);
  node *expandByRule(node *n);
  // The same over a chain of sums and differences, in frames of their own
  // that nesting without sums never enters.
  node *differSum(node *n, const CString &variable);
  node *totalDifferSum(node *n, CStringArray &dependents);
  node *expandSum(node *n);

  // Nesting of the recursive descent, so that no text can exhaust the stack.
  int parseDepth = 0;
  // Work left to the current differentiation or expansion, how deep its
  // recursion runs and where on the stack it began; they guard against trees
  // that would grow without end and against nesting that would exhaust the
  // stack, whatever the size of a frame.
  long workLeft = 0;
  int workDepth = 0;
  std::uintptr_t workStackBase = 0;
};
