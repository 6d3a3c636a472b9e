#include "KORClassMacros.h"
#include "KORITOVObject.h"
#include "TIE_KORITOVObject.h"

#include <gtest/gtest.h>

// A test-only implementation of KORITOVObject that answers each operation with a recognisable value.
class TestObjectImpl : public KORBaseUnknown
{
  KORDeclareClass
public:
  static int alive;
  TestObjectImpl() { ++alive; }
  ~TestObjectImpl() override { --alive; }

  void Completed(unsigned char, const char* const) {}
  short IsModifiable() const { return 1; }
  unsigned long GetUseCount() const { return 0; }
  unsigned long GetPersistentTag() const { return 42; }
  KORGeoFactory* GetContainer() const { return nullptr; }
  void SetMode(KORTOVMode iMode) { mode = iMode; }
  long IsExplicit() const { return mode == KORTOVExplicit; }
  int IsATypeOf(unsigned int) const { return 0; }
  void GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const {}
  int Check() { return 7; }
  int PutAttribute(int, void*, int, int) { return 0; }
  long PutAttribute(KORTOVAttribute*) { return 0; }
  const void* GetAttribute(int, int& oLength) const
  {
    oLength = 0;
    return nullptr;
  }
  KORTOVAttribute* GetAttribute(const KORTOVAttrId*) const { return nullptr; }
  long ReleaseAttribute(KORTOVAttribute*) { return 0; }
  void GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const {}
  void GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*& oNext) const { oNext = nullptr; }
  KORITOVObject* Clone(KORCloneManager&) const { return nullptr; }
  void GetAllLinks(KORListPtrKORGeometry&) const {}
  void SetExplicit() { mode = KORTOVExplicit; }
  int DeleteAttribute(int) { return 0; }
  void DeleteAllAttribute() {}

  KORTOVMode mode = KORTOVImplicit;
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
    EXPECT_EQ(object->mode, KORTOVExplicit);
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
