// Run-time class records of CObject classes: name, size, schema, creator and
// base. Classes made with IMPLEMENT_DYNAMIC or IMPLEMENT_SERIAL register
// themselves at start-up, so FromName finds them.
#pragma once

#include "platform/mfc/MfcTypes.h"

class CObject;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  // 0xFFFF for classes that cannot be archived.
  UINT m_wSchema;
  CObject *(*m_pfnCreateObject)();
  CRuntimeClass *m_pBaseClass;
  // Link of the registry of all classes.
  CRuntimeClass *m_pNextClass;

  // A new object of the class, or null when the class has no creator.
  CObject *CreateObject() const;
  // True for the class itself and for every class it derives from.
  BOOL IsDerivedFrom(const CRuntimeClass *base) const;

  static CRuntimeClass *FromName(LPCSTR className);
  static CRuntimeClass *FromName(LPCWSTR className);
};

namespace velmora::detail {
// Adds a class to the registry; made once per class by the IMPLEMENT macros.
struct RuntimeClassRegistration {
  explicit RuntimeClassRegistration(CRuntimeClass *runtimeClass);
};
} // namespace velmora::detail

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// The declaration made here cannot know whether the class marks its other
// overrides, so clang's consistency check is silenced for it alone.
#ifdef __clang__
#define VELMORA_OVERRIDE_CHECK_OFF                                                                          \
  _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"")
#define VELMORA_OVERRIDE_CHECK_ON _Pragma("clang diagnostic pop")
#else
#define VELMORA_OVERRIDE_CHECK_OFF
#define VELMORA_OVERRIDE_CHECK_ON
#endif

#define DECLARE_DYNAMIC(class_name)                                                                         \
public:                                                                                                     \
  static CRuntimeClass class##class_name;                                                                   \
  VELMORA_OVERRIDE_CHECK_OFF                                                                                \
  virtual CRuntimeClass *GetRuntimeClass() const;                                                           \
  VELMORA_OVERRIDE_CHECK_ON

#define DECLARE_SERIAL(class_name)                                                                          \
  DECLARE_DYNAMIC(class_name)                                                                               \
  static CObject *CreateObject();

#define VELMORA_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, creator)                        \
  CRuntimeClass class_name::class##class_name = {#class_name,                                               \
                                                 static_cast<int>(sizeof(class_name)),                      \
                                                 static_cast<UINT>(schema),                                 \
                                                 creator,                                                   \
                                                 RUNTIME_CLASS(base_class_name),                            \
                                                 nullptr};                                                  \
  CRuntimeClass *class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }                 \
  static const velmora::detail::RuntimeClassRegistration velmoraClassRegistration_##class_name(            \
      RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                      \
  VELMORA_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                               \
  CObject *class_name::CreateObject() { return new class_name; }                                           \
  VELMORA_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)
