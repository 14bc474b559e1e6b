/*
 * Manages what an expression holds: a tree of its own, deep-copied on copying, and a variable map
 * shared by pointer. The map must outlive the expressions that hold it. The first of them
 * destroyed deletes the values and empties the map, so the next finds nothing to delete. Only the
 * text is archived, and loading parses it again.
 */
#include "expression/CExpression.h"

#include "platform/mfc/CArchive.h"

#include <utility>

IMPLEMENT_SERIAL(CExpression, CObject, 0)

CExpression::CExpression() = default;

CExpression::CExpression(VariableMap *map) : variables(map) {}

CExpression::CExpression(const CExpression &other)
    : CObject(), error(other.error), variables(other.variables), text(other.text), position(-1),
      tree(other.CopyTree()) {}

CExpression::CExpression(CExpression &&other) noexcept
    : CObject(), error(other.error), identifiers(other.identifiers), variables(other.variables),
      text(std::move(other.text)), position(other.position), tree(other.tree) {
  // Both destructors would otherwise free the same nodes.
  other.tree = nullptr;
  other.variables = nullptr;
}

CExpression &CExpression::operator=(const CExpression &other) {
  if (this != &other)
    assign(other);
  return *this;
}

void CExpression::assign(const CExpression &other) {
  if (this == &other)
    return;
  text = other.text;
  variables = other.variables;
  error = other.error;
  position = -1;
  // Copied before the old tree is freed, so tree still points at live nodes if the copying throws.
  node *copied = other.CopyTree();
  FreeMem(tree);
  tree = copied;
}

CExpression::~CExpression() {
  FreeMem(tree);
  tree = nullptr;
  if (variables != nullptr)
    RemoveAllVar();
}

bool CExpression::allowSpecialOperand(int) { return false; }

void CExpression::AttachVariables(VariableMap *map) { variables = map; }

void CExpression::AddVariable(const wchar_t *name, double value) {
  if (variables == nullptr)
    return;
  if (variables->GetHashTableSize() == 0)
    variables->InitHashTable(5);
  CValue *found = nullptr;
  // An existing value is changed in place, since replacing it through SetAt would leak the old
  // object. Adding x as 2 and then as 3 leaves one CValue holding 3.
  if (variables->Lookup(CString(name), found) && found != nullptr) {
    found->SetValue(value);
    return;
  }
  auto *created = new CValue;
  created->SetValue(value);
  variables->SetAt(CString(name), created);
}

void CExpression::AddVariable(const wchar_t *name, CString value) {
  if (variables == nullptr)
    return;
  if (variables->GetHashTableSize() == 0)
    variables->InitHashTable(5);
  CValue *found = nullptr;
  if (variables->Lookup(CString(name), found) && found != nullptr) {
    found->SetText(value);
    return;
  }
  auto *created = new CValue;
  created->SetText(value);
  variables->SetAt(CString(name), created);
}

void CExpression::RemoveVariable(const wchar_t *name) {
  if (variables == nullptr || variables->IsEmpty())
    return;
  CValue *found = nullptr;
  if (!variables->Lookup(CString(name), found))
    return;
  // The key goes first, so the map does not hold a pointer to a deleted value.
  variables->RemoveKey(CString(name));
  delete found;
}

void CExpression::RemoveAllVar() {
  if (variables == nullptr || variables->IsEmpty())
    return;
  POSITION pos = variables->GetStartPosition();
  while (pos != nullptr) {
    CString key;
    CValue *value = nullptr;
    variables->GetNextAssoc(pos, key, value);
    // GetNextAssoc has already moved pos on, and deleting a value leaves the map's own nodes
    // intact; RemoveAll then drops the stale pointers.
    delete value;
  }
  variables->RemoveAll();
}

void CExpression::Serialize(CArchive &ar) {
  if (ar.IsStoring()) {
    ar << text;
    return;
  }
  CString loaded;
  ar >> loaded;
  FreeMem(tree);
  tree = nullptr;
  position = -1;
  error = 0;
  ChangeExpression(loaded, 0);
}
