#include "KORChildProcess.h"
#include "KORGeoFactory.h"
#include "KORITOVObject.h"
#include "KOROwnedTOV.h"
#include "KORPUXMEM.h"
#include "KORRootContainerTOV.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVObject.h"
#include "KORUserGeometry.h"
#include "KORUserGeometryTOV.h"
#include "TIE_KORITOVObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

// A class of the tests with the whole tail: one block per chunk, and a constructor that can fail.
inline constexpr KORTOVClassConstants KORTOVTailTestObjectConstants{"KORTOVTailTestObject", 9999, 0x0F100003u, 1};

class KORTOVTailTestObject : public KORTOVObject
{
  KORDeclareTOVClass

public:
  KORTOVTailTestObject();
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int GetType() const override { return KORTOVTailTestObjectConstants.typeNumber; }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}

  static bool _FailNextConstruction;
};

KORImplementTOVClass(KORTOVTailTestObject, KORTOVObject)
KORImplementTIE(KORITOVObject, KORTOVTailTestObject)

bool KORTOVTailTestObject::_FailNextConstruction = false;

KORTOVTailTestObject::KORTOVTailTestObject()
{
  if (_FailNextConstruction)
  {
    _FailNextConstruction = false;
    throw std::runtime_error("refused");
  }
  SetInterface(CreateTIEKORITOVObjectKORTOVTailTestObject(this));
}

namespace
{
const t_KORMKNewMetaBloc& Descriptor() { return KORTOVTailTestObject::Pool().GetDescriptor(); }
} // namespace

TEST(KORTOVClassTail, CreationGivesAnEmptyObjectBoundToItsInterface)
{
  KORBaseUnknown* created = KORUserGeometryTOV::CreationTOV();
  ASSERT_NE(created, nullptr);
  auto* user = dynamic_cast<KORUserGeometry*>(created);
  ASSERT_NE(user, nullptr);
  KORTOVObject* object = KORTOVObject::GetImpl(created);
  EXPECT_STREQ(object->IsA(), "KORUserGeometryTOV");
  EXPECT_EQ(object->GetContainerImpl(), nullptr);
  EXPECT_EQ(object->GetPersistentTag(), 0u);
  EXPECT_EQ(user->GetGeometry(), nullptr);
  created->Release();

  // The root container is made implicit and answers its factory interface.
  KORBaseUnknown* root = KORRootContainerTOV::CreationTOV();
  ASSERT_NE(dynamic_cast<KORGeoFactory*>(root), nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(root)->IsExplicit(), 0);
  root->Release();
}

TEST(KORTOVClassTail, MetaClassesFollowTheTree)
{
  EXPECT_STREQ(KORUserGeometryTOV::ClassName(), "KORUserGeometryTOV");
  EXPECT_EQ(KORUserGeometryTOV::MetaObject()->GetBaseMetaObject(), KORGeometryTOV::MetaObject());
  EXPECT_EQ(KOROwnedTOV::MetaObject()->GetBaseMetaObject(), KORGeometryTOV::MetaObject());
  EXPECT_EQ(KORTOVObject::MetaObject()->GetBaseMetaObject(), KORBaseUnknown::MetaObject());
  EXPECT_STREQ(KORUserGeometryTOV::MetaObject()->GetFWname(), "GeometricObjectsTOV");
  EXPECT_EQ(KORUserGeometryTOV::ClassId(), KORUserGeometryTOV::MetaObject()->GetClassId());
  EXPECT_EQ(KORUserGeometryTOV::CreateItself(), nullptr);
  EXPECT_EQ(KORGeometryTOV::CreateItself(), nullptr);

  KORBaseUnknown* created = KORUserGeometryTOV::CreationTOV();
  KORTOVObject* object = KORTOVObject::GetImpl(created);
  EXPECT_EQ(object->GetMetaObject(), KORUserGeometryTOV::MetaObject());
  for (const char* kind : {"KORUserGeometryTOV", "KORGeometryTOV", "KORTOVObject", "KORBaseUnknown"})
    EXPECT_EQ(object->IsAKindOf(kind), 1) << kind;
  EXPECT_EQ(object->IsAKindOf("KOROwnedTOV"), 0);
  created->Release();
}

TEST(KORTOVClassTail, PoolCountsNullWhenNoMemoryAndFailedConstruction)
{
  // The class pool lives as long as the process: its counts and free blocks start afresh in a new one.
  KOR_TEST_IN_CHILD_PROCESS();
  const int32_t allocations = Descriptor().allocationCount;
  const int32_t releases = Descriptor().releaseCount;
  KORBaseUnknown* held = KORTOVTailTestObject::CreationTOV();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(static_cast<KORITOVObject*>(held)->IsATypeOf(0x0F100003u), 1);
  EXPECT_EQ(static_cast<KORITOVObject*>(held)->IsATypeOf(0x0F200003u), 0);

  // One block per chunk: with no memory left for a chunk, creation gives null and counts nothing.
  const unsigned long previousLimit = KORPUXMEM::SetMemoryLimit(KORPUXMEM::GetChunkBytes());
  EXPECT_EQ(KORTOVTailTestObject::CreationTOV(), nullptr);
  KORPUXMEM::SetMemoryLimit(previousLimit);
  EXPECT_EQ(Descriptor().allocationCount, allocations + 1);

  // A constructor that throws gives its block back (one allocation, one release) and the error goes on.
  KORTOVTailTestObject::_FailNextConstruction = true;
  EXPECT_THROW(KORTOVTailTestObject::CreationTOV(), std::runtime_error);
  EXPECT_EQ(Descriptor().allocationCount, allocations + 2);
  EXPECT_EQ(Descriptor().releaseCount, releases + 1);
  // The block given back is the next one handed out.
  const double* freeBlock = Descriptor().freeList;
  ASSERT_NE(freeBlock, nullptr);
  KORBaseUnknown* again = KORTOVTailTestObject::CreationTOV();
  EXPECT_EQ(static_cast<const void*>(KORTOVObject::GetImpl(again)), static_cast<const void*>(freeBlock));

  held->Release();
  again->Release();
  EXPECT_EQ(KORPUXMEM::GetLiveCount(&Descriptor()), 0);
  EXPECT_EQ(KORPUXMEM::GetPeakCount(&Descriptor()), 2);
}
