/*
 * Tests runtime class descriptors: how they are found by name, linked to parents, used for casts,
 * extended with protocol objects and removed again. The classes declared here through the macros
 * are in the class dictionary without any test registering them, while others are added by
 * newAcRxClass at run time. Descriptors, their extensions and the heap counts outlive a single
 * test, so the fixture resets the platform after each one, and tests that count blocks reset the
 * counts first.
 */
#include "platform/rx/AcHeap.h"
#include "platform/rx/AcRxAbort.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/rx/PlatformReset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TestShape : public AcRxObject {
  VELMORA_RX_DECLARE_MEMBERS(TestShape);

public:
  // The cast gives null both for a null source and for an object of an unrelated class, so either
  // is refused with size left as it was. A TestCircle is accepted as a source, since it derives
  // from TestShape.
  Acad::ErrorStatus copyFrom(const AcRxObject *other) override {
    const TestShape *shape = TestShape::cast(other);
    if (shape == nullptr)
      return Acad::eNotThatKindOfClass;
    size = shape->size;
    return Acad::eOk;
  }
  double size = 0.0;
};

// Adds no state and no copy of its own, so size and copyFrom are inherited. It is the leaf of the
// chain TestCircle, TestShape, AcRxObject that the parent and cast tests walk.
class TestCircle : public TestShape {
  VELMORA_RX_DECLARE_MEMBERS(TestCircle);
};

// Has a creator but no copy: its clone is refused.
class TestMarker : public AcRxObject {
  VELMORA_RX_DECLARE_MEMBERS(TestMarker);
};

// Serves both as the key an extension is filed under and as the extension object itself. Its
// descriptor is defined without a creator, so create() and clone() give null although C++ code can
// still construct one.
class TestProtocol : public AcRxObject {
  VELMORA_RX_DECLARE_MEMBERS(TestProtocol);
};

} // namespace

// The numbers are the drawing version 33, the maintenance version 174 and the proxy flags 1;
// KeepsTheValuesAClassWasDeclaredWith reads them back, so change both together.
VELMORA_RX_DEFINE_DXF_MEMBERS(TestShape, AcRxObject, 33, 174, 1, L"TESTSHAPE", L"shape notice");
VELMORA_RX_DEFINE_MEMBERS(TestCircle, TestShape, 2);
VELMORA_RX_DEFINE_MEMBERS(TestMarker, AcRxObject, 1);
VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(TestProtocol, AcRxObject);

namespace {

// Creator handed to TestLateChild. It makes an object of a different class on purpose, so the test
// can tell that create() called this very function.
AcRxObject *makeCircle() { return new TestCircle(); }

class RxClassRegistry : public ::testing::Test {
protected:
  void TearDown() override { velmora::resetPlatformForTests(); }

  static AcRxDictionary *classDictionary() {
    return AcRxDictionary::cast(acrxSysRegistry()->at(L"ClassDictionary"));
  }
};

TEST_F(RxClassRegistry, HoldsTheRootAndThePlatformClassesFromTheStart) {
  ASSERT_NE(classDictionary(), nullptr);
  for (const wchar_t *name : {L"AcRxObject", L"AcRxClass", L"AcRxDictionary",
                              L"AcRxDynamicLinker", L"TestShape", L"TestCircle"}) {
    SCOPED_TRACE(std::wstring(name));
    AcRxClass *found = acrxFindAcRxClass(name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::wstring(found->name()), name);
    EXPECT_EQ(classDictionary()->at(name), found);
  }
  EXPECT_EQ(acrxFindAcRxClass(L"AcRxObject"), AcRxObject::desc());
  EXPECT_EQ(AcRxObject::desc()->myParent(), nullptr);
  EXPECT_EQ(TestCircle::desc()->myParent(), TestShape::desc());
  EXPECT_EQ(acrxFindAcRxClass(L"NoSuchClass"), nullptr);
  EXPECT_EQ(acrxFindAcRxClass(nullptr), nullptr);
}

TEST_F(RxClassRegistry, KeepsTheValuesAClassWasDeclaredWith) {
  // Starting from -1, a value no class here is declared with, shows that both outputs are really
  // written.
  int dwg = -1;
  int maintenance = -1;
  EXPECT_EQ(TestShape::desc()->getClassVersion(dwg, maintenance), 33);
  EXPECT_EQ(dwg, 33);
  EXPECT_EQ(maintenance, 174);
  EXPECT_EQ(TestShape::desc()->proxyFlags(), 1);
  EXPECT_EQ(std::wstring(TestShape::desc()->dxfName()), L"TESTSHAPE");
  EXPECT_EQ(std::wstring(TestShape::desc()->appName()), L"shape notice");
  EXPECT_EQ(std::wstring(TestCircle::className()), L"TestCircle");
  // A class declared without a DXF name answers an empty string rather than null, which
  // std::wstring could not be built from.
  EXPECT_EQ(std::wstring(TestProtocol::desc()->dxfName()), L"");
  EXPECT_EQ(TestProtocol::desc()->create(), nullptr);

  AcRxObject *made = TestCircle::desc()->create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), TestCircle::desc());
  delete made;
}

TEST_F(RxClassRegistry, DerivesAlongTheParentChain) {
  struct Case {
    AcRxClass *derived;
    AcRxClass *base;
    bool expected;
  };
  // A class counts as derived from itself, the relation does not run from parent to child, and a
  // null base gives false.
  const Case cases[] = {
      {TestCircle::desc(), TestCircle::desc(), true},
      {TestCircle::desc(), TestShape::desc(), true},
      {TestCircle::desc(), AcRxObject::desc(), true},
      {TestShape::desc(), TestCircle::desc(), false},
      {TestShape::desc(), TestProtocol::desc(), false},
      {AcRxObject::desc(), TestShape::desc(), false},
      {TestShape::desc(), nullptr, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::wstring(c.derived->name()) + L" from " +
                 (c.base != nullptr ? c.base->name() : L"null"));
    EXPECT_EQ(c.derived->isDerivedFrom(c.base), c.expected);
  }
}

TEST_F(RxClassRegistry, CastsOnlyToAClassTheObjectIsOf) {
  TestCircle circle;
  TestShape shape;
  const AcRxObject *asObject = &circle;
  EXPECT_EQ(TestShape::cast(asObject), &circle);
  EXPECT_EQ(TestCircle::cast(asObject), &circle);
  EXPECT_EQ(TestCircle::cast(&shape), nullptr);
  EXPECT_EQ(TestProtocol::cast(&circle), nullptr);
  EXPECT_EQ(TestShape::cast(nullptr), nullptr);
  EXPECT_TRUE(circle.isKindOf(TestShape::desc()));
  EXPECT_FALSE(shape.isKindOf(TestCircle::desc()));
  EXPECT_FALSE(shape.isKindOf(nullptr));
}

TEST_F(RxClassRegistry, FindsAnExtensionThroughTheParentsAndHoldsItOnly) {
  TestProtocol *forShapes = new TestProtocol();
  TestProtocol *forCircles = new TestProtocol();
  TestCircle circle;
  TestShape shape;

  EXPECT_EQ(circle.queryX(TestProtocol::desc()), nullptr);
  // Null here means that no extension was attached under this key before.
  EXPECT_EQ(TestShape::desc()->addX(TestProtocol::desc(), forShapes), nullptr);
  EXPECT_EQ(circle.queryX(TestProtocol::desc()), forShapes);
  // The descriptor searches its parents just as an object does: TestCircle has nothing of its own
  // yet, so the one attached to TestShape is found.
  EXPECT_EQ(TestCircle::desc()->queryX(TestProtocol::desc()), forShapes);
  EXPECT_EQ(circle.x(TestProtocol::desc()), forShapes);
  EXPECT_EQ(shape.queryX(TestShape::desc()), nullptr);
  EXPECT_EQ(shape.queryX(nullptr), nullptr);

  // The nearer class's own extension wins, for its objects only.
  TestCircle::desc()->addX(TestProtocol::desc(), forCircles);
  EXPECT_EQ(circle.queryX(TestProtocol::desc()), forCircles);
  EXPECT_EQ(shape.queryX(TestProtocol::desc()), forShapes);

  EXPECT_EQ(TestCircle::desc()->delX(TestProtocol::desc()), forCircles);
  // Removing the nearer extension uncovers the parent's again, so attaching to TestCircle had
  // hidden it and not replaced it.
  EXPECT_EQ(circle.queryX(TestProtocol::desc()), forShapes);
  EXPECT_EQ(TestShape::desc()->delX(TestProtocol::desc()), forShapes);
  EXPECT_EQ(circle.queryX(TestProtocol::desc()), nullptr);
  EXPECT_EQ(TestShape::desc()->delX(TestProtocol::desc()), nullptr);
  // Detached extensions are still the caller's to delete.
  delete forShapes;
  delete forCircles;
}

TEST_F(RxClassRegistry, RegistersANewClassAndBindsItsParentByName) {
  // The child is registered before its parent exists, so its parent stays null until
  // acrxBuildClassHierarchy looks the name up again. The parent below names a class already
  // registered and is bound at once.
  AcRxClass *child = newAcRxClass(L"TestLateChild", L"TestLateParent", 33, 174, 0, &makeCircle,
                                  L"TESTLATECHILD", L"child notice");
  ASSERT_EQ(acrxFindAcRxClass(L"TestLateChild"), child);
  EXPECT_EQ(child->myParent(), nullptr);
  AcRxClass *parent = newAcRxClass(L"TestLateParent", L"TestShape", 1);
  EXPECT_EQ(parent->myParent(), TestShape::desc());
  acrxBuildClassHierarchy();
  EXPECT_EQ(child->myParent(), parent);
  EXPECT_TRUE(child->isDerivedFrom(TestShape::desc()));

  int dwg = 0;
  int maintenance = 0;
  child->getClassVersion(dwg, maintenance);
  EXPECT_EQ(dwg, 33);
  EXPECT_EQ(maintenance, 174);
  EXPECT_EQ(std::wstring(child->dxfName()), L"TESTLATECHILD");
  EXPECT_EQ(std::wstring(child->appName()), L"child notice");
  // The short form of newAcRxClass leaves the optional values at their defaults: no DXF name and
  // no creator.
  parent->getClassVersion(dwg, maintenance);
  EXPECT_EQ(dwg, 1);
  EXPECT_EQ(std::wstring(parent->dxfName()), L"");
  EXPECT_EQ(parent->create(), nullptr);
  AcRxObject *made = child->create();
  EXPECT_NE(TestCircle::cast(made), nullptr);
  delete made;
}

TEST_F(RxClassRegistry, ForgetsADeletedClass) {
  AcRxClass *parent = newAcRxClass(L"TestGoneParent", L"AcRxObject", 1);
  AcRxClass *child = newAcRxClass(L"TestGoneChild", L"TestGoneParent", 1);
  TestProtocol extension;
  // The class about to be deleted is used as the key here. Deleting it must also drop this entry,
  // which would otherwise hold a stale key and the address of an extension on this test's stack.
  TestShape::desc()->addX(parent, &extension);
  ASSERT_EQ(child->myParent(), parent);

  deleteAcRxClass(parent);
  EXPECT_EQ(acrxFindAcRxClass(L"TestGoneParent"), nullptr);
  EXPECT_FALSE(classDictionary()->has(L"TestGoneParent"));
  // Nothing keeps pointing at the freed class.
  EXPECT_EQ(child->myParent(), nullptr);
  EXPECT_EQ(TestShape::desc()->delX(parent), nullptr);
  deleteAcRxClass(parent);
  deleteAcRxClass(nullptr);

  // The name is free again, and the waiting child binds to its new holder.
  AcRxClass *again = newAcRxClass(L"TestGoneParent", L"AcRxObject", 2);
  acrxBuildClassHierarchy();
  EXPECT_EQ(child->myParent(), again);
}

TEST_F(RxClassRegistry, StopsWithClassMismatchWhenANameIsTakenByAnotherClass) {
  AcRxClass *first = newAcRxClass(L"TestTwice", L"AcRxObject", 1);
  // While the trap lives an abort throws, which lets the loop go on to the second case; without it
  // the first mismatch would end the process.
  velmora::AbortTrap trap;
  struct Case {
    const char *why;
    const wchar_t *name;
  };
  for (const Case &c : {Case{"made by newAcRxClass", L"TestTwice"},
                        Case{"declared by the platform", L"TestShape"}}) {
    SCOPED_TRACE(c.why);
    try {
      newAcRxClass(c.name, L"AcRxObject", 33, 174, 0, nullptr, L"X", L"");
      ADD_FAILURE() << "no abort";
    } catch (const velmora::RxAbort &abort) {
      EXPECT_EQ(abort.message(), L"Class mismatch");
    }
  }
  EXPECT_EQ(velmora::AbortTrap::recorded().size(), 2u);
  // A refused registration leaves the earlier holder of the name in place.
  EXPECT_EQ(acrxFindAcRxClass(L"TestTwice"), first);
  EXPECT_EQ(acrxFindAcRxClass(L"TestShape"), TestShape::desc());
}

TEST_F(RxClassRegistry, AnswersOnlyClassesFromTheClassDictionary) {
  TestShape notAClass;
  classDictionary()->atPut(L"TestNotAClass", &notAClass);
  EXPECT_EQ(acrxFindAcRxClass(L"TestNotAClass"), nullptr);
  // The dictionary holds the address of a local object, so the entry has to go before the test
  // returns.
  classDictionary()->remove(L"TestNotAClass");
}

TEST_F(RxClassRegistry, ResetRemovesAddedClassesAndRestoresThePlatformOnes) {
  newAcRxClass(L"TestTransient", L"AcRxObject", 1);
  // Deleting a class declared by the macros only takes it out of the lookups. Its descriptor stays
  // usable through desc(), and the reset registers that same descriptor again.
  deleteAcRxClass(TestCircle::desc());
  EXPECT_EQ(acrxFindAcRxClass(L"TestCircle"), nullptr);
  // A platform class stays whole while out of the lookups.
  EXPECT_TRUE(TestCircle::desc()->isDerivedFrom(TestShape::desc()));

  velmora::resetPlatformForTests();
  EXPECT_EQ(acrxFindAcRxClass(L"TestTransient"), nullptr);
  EXPECT_EQ(acrxFindAcRxClass(L"TestCircle"), TestCircle::desc());
}

TEST_F(RxClassRegistry, ClonesThroughTheCreatorAndCopyWithoutLeaking) {
  velmora::resetHeapCounts();
  {
    TestShape shape;
    shape.size = 2.5;
    AcRxObject *copy = shape.clone();
    ASSERT_NE(TestShape::cast(copy), nullptr);
    EXPECT_EQ(copy->isA(), TestShape::desc());
    EXPECT_EQ(TestShape::cast(copy)->size, 2.5);
    // Only the clone is counted, as the shape itself is on the stack.
    EXPECT_EQ(velmora::heapCounts().liveBlocks(), 1);
    delete copy;

    TestMarker marker;
    EXPECT_EQ(marker.clone(), nullptr);
    TestProtocol noCreator;
    EXPECT_EQ(noCreator.clone(), nullptr);
  }
  // The two allocations are the shape's clone and the marker that was created and then dropped
  // when its copy was refused. TestProtocol has no creator, so its clone allocates nothing.
  EXPECT_EQ(velmora::heapCounts().allocations, 2);
  EXPECT_EQ(velmora::heapCounts().liveBlocks(), 0);
}

TEST_F(RxClassRegistry, PlacesObjectsOnTheCountedHostHeap) {
  velmora::resetHeapCounts();
  auto *circle = new TestCircle();
  EXPECT_EQ(velmora::heapCounts().allocations, 1);
  delete circle;
  EXPECT_EQ(velmora::heapCounts().frees, 1);

  // The module's own way: host memory first, then the object in place.
  void *block = acHeapAlloc(nullptr, sizeof(TestCircle));
  ASSERT_NE(block, nullptr);
  // Placement new takes no further block. The delete below destroys the object and hands the block
  // back to the counted heap, so it must not be passed to acHeapFree as well.
  AcRxObject *placed = new (block) TestCircle();
  EXPECT_EQ(placed->isA(), TestCircle::desc());
  delete placed;
  EXPECT_EQ(velmora::heapCounts().liveBlocks(), 0);

  acHeapFree(nullptr, nullptr);
  // Freeing null is not counted: the two frees are those of circle and placed.
  EXPECT_EQ(velmora::heapCounts().frees, 2);
  void *empty = acHeapAlloc(nullptr, 0);
  EXPECT_NE(empty, nullptr);
  acHeapFree(nullptr, empty);
}

} // namespace
