#include "KORBaseUnknown_var.h"
#include "KORClassMacros.h"
#include "KORDictionary.h"

#include <gtest/gtest.h>

class Sample : public KORBaseUnknown
{
  KORDeclareClass
public:
  static int alive;
  Sample() { ++alive; }
  ~Sample() override { --alive; }
};
int Sample::alive = 0;

KORImplementClass(Sample, Implementation, KORBaseUnknown, PlatformTests)

TEST(BaseObject, LastReleaseDestroys)
{
  auto* object = new Sample;
  EXPECT_EQ(Sample::alive, 1);
  EXPECT_EQ(object->AddRef(), 2u);
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(Sample::alive, 0);
}

TEST(BaseObject, MetaClassNamesAndKinds)
{
  Sample object;
  EXPECT_STREQ(object.IsA(), "Sample");
  EXPECT_TRUE(object.IsAKindOf("KORBaseUnknown"));
  EXPECT_FALSE(object.IsAKindOf("Other"));
  EXPECT_EQ(Sample::MetaObject()->GetBaseMetaObject(), KORBaseUnknown::MetaObject());
  EXPECT_STREQ(Sample::MetaObject()->GetFWname(), "PlatformTests");
  EXPECT_EQ(KORDictionary::Instance().FindMetaClass("Sample"), Sample::MetaObject());
  EXPECT_EQ(KORDictionary::Instance().FindMetaClass(Sample::ClassId()), Sample::MetaObject());
  EXPECT_TRUE(Sample::ClassId() != KORBaseUnknown::ClassId());
}

TEST(BaseObject, HandleHoldsOneReference)
{
  auto* object = new Sample;
  {
    KORBaseUnknown_var handle(object);
    EXPECT_EQ(object->GetOwnCount(), 2u);
    KORBaseUnknown_var copy = handle;
    EXPECT_EQ(object->GetOwnCount(), 3u);
    copy = nullptr;
    EXPECT_EQ(object->GetOwnCount(), 2u);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_FALSE(handle == nullptr);
  }
  EXPECT_EQ(object->GetOwnCount(), 1u);
  object->Release();
  EXPECT_EQ(Sample::alive, 0);
}

TEST(BaseObject, GetImplOfPlainObjectIsItself)
{
  Sample object;
  EXPECT_EQ(object.GetImpl(0), &object);
  EXPECT_EQ(object.GetImpl(1), nullptr);
  EXPECT_TRUE(object.IsEqual(&object));
  EXPECT_FALSE(object.IsEqual(nullptr));
}
