#include "KORClassMacros.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORITOVDomainBinder.h"
#include "TIE_KORITOVContainer.h"
#include "TIE_KORITOVDomainBinder.h"

#include <gtest/gtest.h>

#include <cstring>

// A container that records what reaches it.
class TestContainerImpl : public KORBaseUnknown
{
  KORDeclareClass
public:
  KORGeometry* Next(KORGeometry*, unsigned int iTypeCode)
  {
    lastTypeCode = iTypeCode;
    return nullptr;
  }
  void Remove(KORITOVObject*, KORITOVContainer::KORRemovingDependancies iMode) { lastMode = iMode; }
  KORITOVObject* FindObjectFromTag(unsigned long iTag)
  {
    lastTag = iTag;
    return nullptr;
  }
  void Drop(KORBaseUnknown* iObject) { dropped = iObject; }
  void Tass() { ++tassCalls; }

  unsigned int lastTypeCode = 0;
  KORITOVContainer::KORRemovingDependancies lastMode = KORITOVContainer::KORRemoveObjectOnly;
  unsigned long lastTag = 0;
  KORBaseUnknown* dropped = nullptr;
  int tassCalls = 0;
};

class TestDomainBinderImpl : public KORBaseUnknown
{
  KORDeclareClass
public:
  const char* GetDomainName() const { return "TestDomain"; }
};

KORImplementClass(TestContainerImpl, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORITOVContainer, TestContainerImpl)
KORImplementClass(TestDomainBinderImpl, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORITOVDomainBinder, TestDomainBinderImpl)

namespace
{
template <class Itf>
Itf* Query(KORBaseUnknown* iObject)
{
  void* queried = nullptr;
  if (iObject->QueryInterface(Itf::ClassId(), &queried) != S_OK)
    return nullptr;
  return static_cast<Itf*>(static_cast<KORBaseUnknown*>(queried));
}
} // namespace

TEST(ContainerInterfaces, OperationsReachTheImplementation)
{
  auto* object = new TestContainerImpl;
  {
    KORITOVContainer_var container(object);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->Next(nullptr, 0x3000002u), nullptr);
    EXPECT_EQ(object->lastTypeCode, 0x3000002u);
    container->Remove(nullptr, KORITOVContainer::KORRemoveUnusedDependancies);
    EXPECT_EQ(object->lastMode, KORITOVContainer::KORRemoveUnusedDependancies);
    EXPECT_EQ(container->FindObjectFromTag(77), nullptr);
    EXPECT_EQ(object->lastTag, 77u);
    container->Drop(object);
    EXPECT_EQ(object->dropped, object);
    container->Tass();
    EXPECT_EQ(object->tassCalls, 1);
  }
  EXPECT_EQ(object->Release(), 0u);
}

// A container interface counts with the implementation it serves; a domain binder keeps the host's
// counting, on the interface object alone.
TEST(ContainerInterfaces, ContainerCountsWithImplementationBinderDoesNot)
{
  auto* object = new TestContainerImpl;
  KORITOVContainer* container = Query<KORITOVContainer>(object);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(object->GetOwnCount(), 2u);
  EXPECT_EQ(container->AddRef(), 2u);
  EXPECT_EQ(object->GetOwnCount(), 3u);
  EXPECT_EQ(container->GetImpl(0), object);
  EXPECT_EQ(container->IsNull(), 0);
  EXPECT_EQ(container->Release(), 1u);
  EXPECT_EQ(object->GetOwnCount(), 2u);
  EXPECT_EQ(container->Release(), 0u);
  EXPECT_EQ(object->GetOwnCount(), 1u);
  EXPECT_EQ(object->Release(), 0u);

  auto* binderObject = new TestDomainBinderImpl;
  KORITOVDomainBinder* binder = Query<KORITOVDomainBinder>(binderObject);
  ASSERT_NE(binder, nullptr);
  EXPECT_STREQ(binder->GetDomainName(), "TestDomain");
  EXPECT_EQ(binder->AddRef(), 2u);
  EXPECT_EQ(binderObject->GetOwnCount(), 2u);
  EXPECT_EQ(binder->Release(), 1u);
  EXPECT_EQ(binderObject->GetOwnCount(), 2u);
  EXPECT_EQ(binder->Release(), 0u);
  EXPECT_EQ(binderObject->GetOwnCount(), 1u);
  EXPECT_EQ(binderObject->Release(), 0u);
}

// A container that is not a factory gives a null factory handle; a handle cast to an interface the
// new object does not offer gives up what it held.
TEST(ContainerInterfaces, UnsupportedCastGivesNullAndReleases)
{
  auto* object = new TestContainerImpl;
  auto* other = new TestDomainBinderImpl;
  {
    KORITOVContainer_var container(object);
    KORGeoFactory_var factory(container);
    EXPECT_FALSE(factory);
    EXPECT_EQ(static_cast<KORGeoFactory*>(factory), nullptr);

    KORITOVContainer_var held(object);
    EXPECT_EQ(object->GetOwnCount(), 3u);
    held = KORBaseUnknown_var(other);
    EXPECT_FALSE(held);
    EXPECT_EQ(object->GetOwnCount(), 2u);
    EXPECT_EQ(other->GetOwnCount(), 1u);
  }
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(other->Release(), 0u);
}
