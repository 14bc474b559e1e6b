/*
 * Checks run-time class information and serialization with a small hierarchy: Shape is declared
 * dynamic only, and Measure derives from it and is serializable. The macros describe both classes,
 * the first test finds them by name and compares the descriptions, and the second sends a Measure
 * through a storing archive and back through a loading one.
 */
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Shape : public CObject {
  DECLARE_DYNAMIC(Shape)
};

class Measure : public Shape {
public:
  DECLARE_SERIAL(Measure)
  Measure() = default;
  // One function serves both directions, so a field added here must be written and read in the
  // same order.
  void Serialize(CArchive &ar) override {
    if (ar.IsStoring())
      ar << value;
    else
      ar >> value;
  }
  double value = 0.0;
};

} // namespace

IMPLEMENT_DYNAMIC(Shape, CObject)
IMPLEMENT_SERIAL(Measure, Shape, 0)

namespace {

TEST(RuntimeClassTest, DescribesAndCreatesRegisteredClasses) {
  CRuntimeClass *measure = CRuntimeClass::FromName("Measure");
  ASSERT_EQ(measure, RUNTIME_CLASS(Measure));
  EXPECT_EQ(CRuntimeClass::FromName(L"Shape"), RUNTIME_CLASS(Shape));
  EXPECT_EQ(CRuntimeClass::FromName("Nothing"), nullptr);
  EXPECT_STREQ(measure->m_lpszClassName, "Measure");
  EXPECT_EQ(measure->m_nObjectSize, static_cast<int>(sizeof(Measure)));
  EXPECT_EQ(measure->m_wSchema, 0u);
  EXPECT_EQ(measure->m_pBaseClass, RUNTIME_CLASS(Shape));
  EXPECT_TRUE(measure->IsDerivedFrom(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(RUNTIME_CLASS(Shape)->IsDerivedFrom(measure));
  // A class that is only declared dynamic can be described but not created, so the answer is null.
  EXPECT_EQ(RUNTIME_CLASS(Shape)->CreateObject(), nullptr);

  // CreateObject hands over a new object that the caller must delete.
  std::unique_ptr<CObject> made(measure->CreateObject());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), measure);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(Shape)));
  EXPECT_TRUE(made->IsSerializable());
  Shape plain;
  EXPECT_FALSE(plain.IsSerializable());
  EXPECT_FALSE(plain.IsKindOf(measure));
}

TEST(RuntimeClassTest, SerializesThroughTheBase) {
  Measure original;
  original.value = -12.5;
  CArchive out(CArchive::store);
  // Called through the base to prove that the virtual call reaches Measure's override.
  static_cast<CObject &>(original).Serialize(out);
  std::unique_ptr<CObject> copy(CRuntimeClass::FromName("Measure")->CreateObject());
  // The loading archive is built from the stored bytes, so the storing must be done first.
  CArchive in(out.GetStoredBytes());
  copy->Serialize(in);
  EXPECT_EQ(static_cast<Measure *>(copy.get())->value, -12.5);
}

} // namespace
