/*
 * Checks how a support is reached and copied through its base type PipingCompData. The base hands
 * out a SupportQueries pointer, which is null for kinds that are not supports, so callers can ask
 * without knowing the concrete class. Copying goes through copyKindFrom, which takes over the
 * support's own data when the source is a support too and otherwise changes nothing.
 */
#include "supports/AttachmentComponent.h"
#include "supports/SupportTestParts.h"

#include "data/SupportQueries.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using velmora::test::partsOf;
using velmora::test::VersionedSupport;

TEST(SupportQueries, ASupportAnswersItselfAndOtherKindsNothing) {
  PipeSupportComponent support;
  PipingCompData &data = support;
  // The cast matters: SupportQueries is a base of the support, and its address inside the object
  // need not be that of PipingCompData.
  EXPECT_EQ(data.supportQueries(), static_cast<velmora::SupportQueries *>(&support));
  EXPECT_EQ(static_cast<const PipingCompData &>(data).supportQueries(),
            static_cast<const velmora::SupportQueries *>(&support));
  AttachmentComponent attachment;
  EXPECT_EQ(static_cast<PipingCompData &>(attachment).supportQueries(), nullptr);
}

// One version to run the copy at, and whether the assembly point flag is expected to come across.
// The name labels a failure in the trace.
struct CopyCase {
  const char *name;
  int version;
  bool pointCopied;
};

TEST(SupportQueries, ACloneTakesThePartsTypeAndNameAndFrom3003TheAssemblyPoint) {
  const CopyCase cases[] = {{"3003", 3003, true}, {"3002", 3002, false}};
  for (const CopyCase &c : cases) {
    SCOPED_TRACE(c.name);
    VersionedSupport source(c.version);
    source.setSupportPartsData({velmora::test::supportPart(kPipeShoe, {{1, 300.0}}),
                                velmora::test::supportPart(kPlate, {{2, 600.0}})});
    source.setSupportType(4);
    source.setAssemblyName(L"A-7");
    source.SetAssemblyComponentPoint(true);
    VersionedSupport copy(c.version);
    // The call is made through the base reference, as a caller that holds just a PipingCompData
    // would make it.
    static_cast<PipingCompData &>(copy).copyKindFrom(source);
    const std::vector<SupportItemData> parts = partsOf(copy);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].partType, kPipeShoe);
    EXPECT_EQ(parts[1].partType, kPlate);
    EXPECT_EQ(copy.getSupportType(), 4);
    EXPECT_EQ(copy.getAssemblyName(), CString(L"A-7"));
    // The flag was set on the source in both cases, so false at 3002 means that the copy left it
    // out.
    EXPECT_EQ(copy.IsAssemblyComponentPoint(), c.pointCopied);
  }
}

TEST(SupportQueries, ACloneOfAnotherKindLeavesTheSupportAsItWas) {
  VersionedSupport copy;
  copy.setAssemblyName(L"kept");
  AttachmentComponent other;
  // An attachment has no support data to give. The name set beforehand must survive, which rules
  // out a copy that first resets the target.
  copy.copyKindFrom(other);
  EXPECT_EQ(copy.getAssemblyName(), CString(L"kept"));
  EXPECT_TRUE(partsOf(copy).empty());
}

} // namespace
