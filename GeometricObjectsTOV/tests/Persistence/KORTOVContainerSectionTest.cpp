#include "KORGoldenContainer.h"
#include "Support/KORTOVTestObjects.h"

#include "KORGeoFactory.h"
#include "KORTOVContainerSection.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using KORTOVContainerSectionTest = KORTOVFactoryFixture;

KORRootContainerTOV* KORTOVSectionRootOf(KORGeoFactory* iFactory)
{
  return dynamic_cast<KORRootContainerTOV*>(KORTOVObject::GetImpl(iFactory));
}
} // namespace

// The curves and surfaces of the golden container saved as a section and read back: the container read
// is the one saved (its stream the same bytes, every object found by its tag, no difference between
// two reads); bytes cut short or followed by more are refused with the stream's error and leave
// nothing open.
TEST_F(KORTOVContainerSectionTest, AContainerComesBackWholeAndDamagedBytesLeaveNothing)
{
  const KORGoldenObjects built = KORBuildGoldenContainer(_root, KORGoldenCurves | KORGoldenSurfaces);
  std::vector<unsigned char> bytes = {9};
  ASSERT_EQ(KORSaveTOVContainerSection(_root->GetFactory(), bytes), 0);
  ASSERT_GT(bytes.size(), 100u);

  KORGeoFactory* read = nullptr;
  ASSERT_EQ(KORLoadTOVContainerSection(bytes.data(), bytes.size(), read), 0);
  ASSERT_NE(read, nullptr);
  KORGeoFactory* again = nullptr;
  ASSERT_EQ(KORLoadTOVContainerSection(bytes.data(), bytes.size(), again), 0);
  std::vector<unsigned char> resaved;
  EXPECT_EQ(KORSaveTOVContainerSection(read, resaved), 0);
  EXPECT_EQ(resaved, bytes);
  for (const auto& curve : built.curves)
    EXPECT_NE(read->FindObjectFromTag(curve.object->GetPersistentTag()), nullptr) << curve.name;
  for (const auto& surface : built.surfaces)
    EXPECT_NE(read->FindObjectFromTag(surface.object->GetPersistentTag()), nullptr) << surface.name;
  {
    KORTOVCapturedOutput quiet;
    EXPECT_EQ(KORTOVSectionRootOf(read)->GetImplicitContainer()->Diff(KORTOVSectionRootOf(again)->GetImplicitContainer()),
              0);
  }
  KORCloseTOVContainer(again);
  KORCloseTOVContainer(read);

  KORTOVCapturedOutput quiet;
  std::vector<unsigned char> longer = bytes;
  longer.push_back(0);
  for (size_t length : {size_t(0), size_t(1), size_t(5), bytes.size() / 3, bytes.size() - 1, longer.size()})
  {
    KORGeoFactory* damaged = nullptr;
    const int error = KORLoadTOVContainerSection(longer.data(), length, damaged);
    EXPECT_TRUE(error == 0x20012 || error == 0x20013) << length << ": " << error;
    EXPECT_EQ(damaged, nullptr) << length;
  }
  KORGeoFactory* none = nullptr;
  EXPECT_NE(KORLoadTOVContainerSection(nullptr, 4, none), 0);
  EXPECT_EQ(none, nullptr);
  std::vector<unsigned char> nothing = {1};
  EXPECT_EQ(KORSaveTOVContainerSection(nullptr, nothing), 1);
  EXPECT_TRUE(nothing.empty());
}
