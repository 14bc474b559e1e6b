/*
 * Keeps the registered class records in a linked list threaded through the records themselves, and
 * answers name lookups from it and ancestry questions from the base links. Nothing is copied or
 * unlinked, so a registered record must live as long as the list is searched.
 */
#include "platform/mfc/CRuntimeClass.h"

#include "platform/mfc/Utf8.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace {
// Constant-initialised, so registrations made during static start-up of any
// translation unit find it ready.
CRuntimeClass *gFirstClass = nullptr;
} // namespace

namespace velmora::detail {
// The newest record becomes the head, so of two classes with one name FromName finds the later
// registered.
RuntimeClassRegistration::RuntimeClassRegistration(CRuntimeClass *runtimeClass) {
  runtimeClass->m_pNextClass = gFirstClass;
  gFirstClass = runtimeClass;
}
} // namespace velmora::detail

CObject *CRuntimeClass::CreateObject() const { return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass *base) const {
  for (const CRuntimeClass *c = this; c != nullptr; c = c->m_pBaseClass)
    if (c == base)
      return TRUE;
  return FALSE;
}

CRuntimeClass *CRuntimeClass::FromName(LPCSTR className) {
  if (className == nullptr)
    return nullptr;
  for (CRuntimeClass *c = gFirstClass; c != nullptr; c = c->m_pNextClass)
    if (std::strcmp(c->m_lpszClassName, className) == 0)
      return c;
  return nullptr;
}

CRuntimeClass *CRuntimeClass::FromName(LPCWSTR className) {
  if (className == nullptr)
    return nullptr;
  return FromName(velmora::utf8FromWide(className, std::wcslen(className)).c_str());
}
