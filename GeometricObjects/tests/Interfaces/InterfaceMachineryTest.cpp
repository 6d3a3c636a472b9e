#include "KORClassMacros.h"
#include "KORITOVObject.h"
#include "TIE_KORITOVObject.h"
#include "Support/TestModelerObject.h"

#include <gtest/gtest.h>

// A test-only implementation of KORITOVObject: the modeler-object operations of the tests, tag 42.
class TestObjectImpl : public TestModelerObject
{
  KORDeclareClass
public:
  static int alive;
  TestObjectImpl() : TestModelerObject(42) { ++alive; }
  ~TestObjectImpl() override { --alive; }

  int Check() { return 7; }
};
int TestObjectImpl::alive = 0;

KORImplementClass(TestObjectImpl, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORITOVObject, TestObjectImpl)

TEST(InterfaceMachinery, QueryCreatesAdapterThatForwards)
{
  auto* object = new TestObjectImpl;
  {
    KORITOVObject_var handle(object);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetPersistentTag(), 42u);
    handle->SetExplicit();
    EXPECT_EQ(object->GetMode(), KORTOVExplicit);
    EXPECT_EQ(handle->GetImpl(1), object);
    EXPECT_EQ(handle->GetImpl(0), object);
    EXPECT_STREQ(handle->IsA(), "TIEKORITOVObjectTestObjectImpl");
    EXPECT_TRUE(handle->IsAKindOf("KORITOVObject"));
    EXPECT_EQ(object->GetOwnCount(), 2u);
  }
  EXPECT_EQ(object->GetOwnCount(), 1u);
  object->Release();
  EXPECT_EQ(TestObjectImpl::alive, 0);
}

TEST(InterfaceMachinery, AdapterCountsGoWithImplementation)
{
  auto* object = new TestObjectImpl;
  void* queried = nullptr;
  ASSERT_EQ(object->QueryInterface(IID_KORITOVObject, &queried), S_OK);
  auto* itf = static_cast<KORITOVObject*>(queried);
  EXPECT_EQ(itf->GetOwnCount(), 1u);
  EXPECT_EQ(object->GetOwnCount(), 2u);
  EXPECT_EQ(itf->AddRef(), 2u);
  EXPECT_EQ(object->GetOwnCount(), 3u);
  EXPECT_EQ(itf->Release(), 1u);
  EXPECT_EQ(object->GetOwnCount(), 2u);
  EXPECT_EQ(itf->IsNull(), 0);
  EXPECT_EQ(itf->Release(), 0u);
  EXPECT_EQ(object->GetOwnCount(), 1u);
  object->Release();
  EXPECT_EQ(TestObjectImpl::alive, 0);
}

TEST(InterfaceMachinery, InterfaceStatics)
{
  EXPECT_TRUE(KORITOVObject::ClassId() == IID_KORITOVObject);
  EXPECT_STREQ(KORITOVObject::ClassName(), "KORITOVObject");
  EXPECT_EQ(KORITOVObject::MetaObject()->GetTypeOfClass(), Interface);
  EXPECT_STREQ(KORITOVObject::MetaObject()->GetFWname(), "GeometricObjects");
  EXPECT_EQ(KORITOVObject::MetaObject()->GetBaseMetaObject(), KORBaseUnknown::MetaObject());
}
