/*
 * Keeps a number and a text behind plain setters and getters, and lets the archive's direction
 * decide between storing and loading.
 */
#include "expression/CValue.h"

#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(CValue, CObject, 0)

void CValue::Serialize(CArchive &ar) {
  if (ar.IsStoring())
    ar << value;
  else
    ar >> value;
}

void CValue::SetText(CString newText) { text = newText; }

void CValue::SetValue(double newValue) { value = newValue; }

double CValue::GetValue() { return value; }

CString CValue::GetText() { return text; }
