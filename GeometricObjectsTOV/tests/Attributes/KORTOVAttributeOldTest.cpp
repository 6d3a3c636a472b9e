#include "KORDictionary.h"
#include "KORITOVDomainBinder.h"
#include "KORTOVAttributeBlackBox.h"
#include "KORTOVAttributeOld.h"

#include <gtest/gtest.h>

#include <memory>

TEST(KORTOVAttributeOld, SmallBuffersStayInsideAndCopiesCompareByKeyAndBytes)
{
  const unsigned char bytes[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  KORTOVAttributeOld attribute;
  attribute.SetKey(12);
  attribute.SetBuffer(bytes, 8);
  EXPECT_EQ(attribute.IsBufferBuiltIn(), 1);
  long length = 0;
  const void* kept = attribute.GetBuffer(length);
  EXPECT_EQ(length, 8);
  EXPECT_NE(kept, static_cast<const void*>(bytes));
  attribute.SetBuffer(bytes, 9);
  EXPECT_EQ(attribute.IsBufferBuiltIn(), 0);
  attribute.SetBuffer(bytes, 3);
  EXPECT_EQ(attribute.IsBufferBuiltIn(), 1);

  KORTOVAttributeOld same;
  same.SetKey(12);
  same.SetBuffer(bytes, 3);
  EXPECT_EQ(attribute == same, 1);
  const unsigned char other[3] = {1, 2, 4};
  same.SetBuffer(other, 3);
  EXPECT_EQ(attribute == same, 0);
  same.SetBuffer(bytes, 2);
  EXPECT_EQ(attribute == same, 0);
  same.SetBuffer(bytes, 3);
  same.SetKey(13);
  EXPECT_EQ(attribute == same, 0);

  KORTOVAttributeOld* cast = nullptr;
  CastTo(&attribute, cast);
  EXPECT_EQ(cast, &attribute);
  KORTOVAttributeBlackBox blackBox;
  CastTo(&blackBox, cast);
  EXPECT_EQ(cast, nullptr);
  EXPECT_EQ(attribute.GetAttributeDef(), KORTOVAttributeOld::KORTOVAttributeOldDef);
  EXPECT_EQ(attribute.IsATypeOf(&KORTOVAttribute::_UAID), 1);
}

TEST(KORTOVAttributeOld, TheDomainIsBoundThroughItsLateType)
{
  void* found = nullptr;
  ASSERT_EQ(KORDictionary::Instance().QueryLateType("InternalTOVAttr", KORITOVDomainBinder::ClassId(), &found), S_OK);
  auto* binder = static_cast<KORITOVDomainBinder*>(found);
  EXPECT_STREQ(binder->GetDomainName(), "InternalTOVAttr");
  binder->Release();
  // The attribute class of the domain is registered with a creator of empty attributes.
  const KORTOVAttributeDef* def = nullptr;
  SearchAttributeDef("InternalTOVAttr", "KORTOVAttributeOld", def);
  ASSERT_EQ(def, KORTOVAttributeOld::KORTOVAttributeOldDef);
  std::unique_ptr<KORTOVAttribute> created(def->GetAttrFunc()());
  KORTOVAttributeOld* old = nullptr;
  CastTo(created.get(), old);
  ASSERT_NE(old, nullptr);
  long length = -1;
  EXPECT_EQ(old->GetBuffer(length), nullptr);
  EXPECT_EQ(length, 0);
}
