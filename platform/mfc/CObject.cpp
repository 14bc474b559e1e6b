/*
 * Defines and registers the root's class record, and answers class questions through the virtual
 * GetRuntimeClass, so an overriding class is judged by its own record.
 */
#include "platform/mfc/CObject.h"

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr, nullptr};

static const velmora::detail::RuntimeClassRegistration velmoraClassRegistration_CObject(RUNTIME_CLASS(CObject));

CRuntimeClass *CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

void CObject::Serialize(CArchive &) {}

BOOL CObject::IsKindOf(const CRuntimeClass *runtimeClass) const {
  return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }
