#include "KORChildProcess.h"
#include "KORCreateIntersection.h"
#include "KORIntersectionPlnPlnMk2.h"
#include "KORLine.h"
#include "KOROffsetSurface.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORPUXMEM.h"
#include "KORPUX_SizeOfGeoOperators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
const t_KORMKNewMetaBloc& PlnPlnPool() { return KORIntersectionPlnPlnMk2::Pool().GetDescriptor(); }


class SizeRecorder : public KORPUX_SizeOfGeoOperators
{
public:
  void AddSize(const char* iClassName, int iSize) override { sizes.emplace_back(iClassName, iSize); }
  std::vector<std::pair<std::string, int>> sizes;
};
} // namespace

TEST(KORIntersectionPlnPlnMk2, PoolHandsOutChunksOfTwoAndReusesFreedBlocks)
{
  // The pool's life from its first allocation: in a fresh process, where it has served no other test.
  KOR_TEST_IN_CHILD_PROCESS();
  KORPUXMEM::strategy = KORMemoryFreeList;
  ASSERT_EQ(PlnPlnPool().blockSize, 0u);
  void* first = KORIntersectionPlnPlnMk2::operator new(sizeof(KORIntersectionPlnPlnMk2));
  ASSERT_NE(first, nullptr);
  EXPECT_GT(PlnPlnPool().blockSize, 0u);
  EXPECT_EQ(PlnPlnPool().blocksPerChunk, 2u);
  const unsigned long chunkBytes = KORPUXMEM::GetChunkBytes();
  void* second = KORIntersectionPlnPlnMk2::operator new(sizeof(KORIntersectionPlnPlnMk2));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(KORPUXMEM::GetChunkBytes(), chunkBytes) << "the second block comes from the first chunk";
  // A freed block stays in the pool, so reading it is the point: its first word carries the marker.
  const uintptr_t freedBlock = reinterpret_cast<uintptr_t>(second);
  KORIntersectionPlnPlnMk2::operator delete(second);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
  EXPECT_EQ(*reinterpret_cast<const uintptr_t*>(freedBlock), 0xfacade17u);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  EXPECT_EQ(PlnPlnPool().peak, 2);
  EXPECT_EQ(PlnPlnPool().allocationCount, 2);
  EXPECT_EQ(PlnPlnPool().releaseCount, 1);
  void* third = KORIntersectionPlnPlnMk2::operator new(sizeof(KORIntersectionPlnPlnMk2));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(third), freedBlock);
  KORIntersectionPlnPlnMk2::operator delete(third);
  KORIntersectionPlnPlnMk2::operator delete(first);
}

TEST(KORIntersectionPlnPlnMk2, SizesNameThePooledClass)
{
  SizeRecorder recorder;
  recorder.GetSizes();
  ASSERT_EQ(recorder.sizes.size(), 1u);
  EXPECT_EQ(recorder.sizes[0].first, "KORIntersectionPlnPlnMk2");
  EXPECT_EQ(recorder.sizes[0].second, static_cast<int>(sizeof(KORIntersectionPlnPlnMk2)));
}

// Surfaces represented by planes get the pooled operator, which goes back to its pool when removed.
TEST(KORIntersectionPlnPlnMk2, CreatedFromThePoolAndGivenBack)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane1 = container.PlaneZ0();
  KORSurface* plane2 = container.Plane({0., 0., 0.}, {1., 0., 0.});
  KORSurface* offset = factory->CreateOffsetSurface(3., plane2);

  const int32_t allocations = PlnPlnPool().allocationCount;
  const int32_t releases = PlnPlnPool().releaseCount;
  KORIntersectionSurSur* intersection = CreateIntersection(factory, plane1, offset, ADVANCED);
  const auto* plnPln = dynamic_cast<KORIntersectionPlnPlnMk2*>(intersection);
  ASSERT_NE(plnPln, nullptr);
  EXPECT_EQ(plnPln->GetSurface1(), plane1);
  EXPECT_EQ(plnPln->GetSurface2(), offset);
  EXPECT_EQ(PlnPlnPool().allocationCount, allocations + 1);
  Remove(intersection);
  EXPECT_EQ(intersection, nullptr);
  EXPECT_EQ(PlnPlnPool().releaseCount, releases + 1);

  KORIntersectionSurSur* planeFirst = CreateIntersectionPlnSur(factory, plane1, offset, ADVANCED);
  ASSERT_NE(dynamic_cast<KORIntersectionPlnPlnMk2*>(planeFirst), nullptr);
  Remove(planeFirst);

  // Run at once in BASIC mode: the planes x = 3 and z = 0 cross.
  KORIntersectionSurSur* run = CreateIntersection(factory, plane1, offset, BASIC);
  EXPECT_EQ(run->GetNumberOfCurves(), 1);
  Remove(run);
  EXPECT_EQ(PlnPlnPool().allocationCount - PlnPlnPool().releaseCount, allocations - releases);
}

// The checks of the intersection creations, in their order, before anything is built.
TEST(KORCreateIntersection, ChecksTheirInputs)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORSurface* sphere = container.Sphere({0., 0., 3.}, 1.);
  KORCurve* line = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
  struct CheckCase
  {
    const char* name;
    std::function<void()> call;
    KORRaised raised;
  };
  const CheckCase cases[] = {
    {"null surface", [&] { CreateIntersection(factory, plane, static_cast<KORSurface*>(nullptr)); },
     {"KORGeoOpeInputError", 0x2000b, {"KORIntersection", "KORSurface"}}},
    {"same surface twice", [&] { CreateIntersection(factory, plane, plane); },
     {"KORGeoOpeInputError", 0x2000c, {"intersect", "KORSurface"}}},
    {"plane and sphere away from it", [&] { KORIntersectionSurSur* made = CreateIntersection(factory, plane, sphere);
       Remove(made); },
     {}},
    {"null curve", [&] { CreateIntersection(factory, line, static_cast<KORCurve*>(nullptr)); },
     {"KORGeoOpeInputError", 0x2000b, {"KORIntersection", "KORCurve"}}},
    {"curve and surface without factory", [&] { CreateIntersection(nullptr, line, sphere); },
     {"KORGeoOpeInputError", 0x2000b, {"KORIntersectionCrvSur", "KORGeoFactory"}}},
    {"curve and null surface", [&] { CreateIntersection(nullptr, line, static_cast<KORSurface*>(nullptr)); },
     {"KORGeoOpeInputError", 0x2000b, {"KORIntersectionCrvSur", "KORSurface"}}},
    {"three surfaces, one null", [&] { CreateIntersectionTriSur(factory, plane, sphere, nullptr); },
     {"KORGeoOpeInputError", 0x2000b, {"KORIntersection", "KORSurface"}}},
    {"plane and null surface", [&] { CreateIntersectionPlnSur(factory, plane, nullptr); },
     {"KORGeoOpeInputError", 0x2000b, {"KORIntersection", "KORSurface"}}},
  };
  for (const CheckCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(KORRaisedBy(item.call), item.raised);
  }
}
