#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORExtensionAdapter.h"
#include "KORImplementationAdapter.h"
#include "KORMetaClass.h"

#include <gtest/gtest.h>

namespace
{
// An object whose class names a late type, below a second one; what it does not answer itself is
// asked of the extensions of its classes.
class ExtendedBase : public KORBaseUnknown
{
  KORDeclareClass
public:
  using KORBaseUnknown::QueryInterface;
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override
  {
    HRESULT own = KORBaseUnknown::QueryInterface(iIID, oPPV);
    return SUCCEEDED(own) ? own : KORDictionary::Instance().QueryExtension(this, iIID, oPPV);
  }
};
class ExtendedObject : public ExtendedBase
{
  KORDeclareClass
public:
  int value = 7;
};

// Serves itself for the object it extends.
class ValueExtension : public KORExtensionAdapter
{
  KORDeclareClass
public:
  static int made;
  explicit ValueExtension(KORBaseUnknown* iObject) : KORExtensionAdapter(iObject) { ++made; }
  static KORExtensionAdapter* Make(KORBaseUnknown* iObject) { return new ValueExtension(iObject); }
};
int ValueExtension::made = 0;

// A blind extension of the base's late type.
class BlindExtension : public KORBaseUnknown
{
  KORDeclareClass
public:
  static KORBaseUnknown* Make() { return new BlindExtension; }
};
} // namespace

KORImplementClass(ExtendedBase, Implementation, KORBaseUnknown, PlatformTests)
KORImplementClass(ExtendedObject, Implementation, ExtendedBase, PlatformTests)
KORImplementClass(ValueExtension, CodeExtension, KORExtensionAdapter, PlatformTests)
KORImplementClass(BlindExtension, CodeExtension, KORBaseUnknown, PlatformTests)

namespace
{
const int extensionTestRegistration = [] {
  KORDictionary::Instance().AddLateTypeExtension("ExtendedObject", ValueExtension::MetaObject(),
                                                 &ValueExtension::Make);
  KORDictionary::Instance().AddLateTypeExtension("ExtendedBase", BlindExtension::MetaObject(), &BlindExtension::Make);
  return 0;
}();
} // namespace

TEST(KORExtensionAdapter, FactoryReceivesTheObjectAndGetImplAnswersIt)
{
  auto* object = new ExtendedObject;
  void* found = nullptr;
  ASSERT_EQ(KORDictionary::Instance().QueryExtension(object, ValueExtension::ClassId(), &found), S_OK);
  auto* extension = static_cast<ValueExtension*>(found);
  EXPECT_EQ(extension->GetImpl(0), object);
  EXPECT_EQ(extension->GetExtendedObject(), object);
  // The extension keeps its object alive after the caller lets it go.
  EXPECT_EQ(object->GetOwnCount(), 2u);
  object->Release();
  EXPECT_EQ(static_cast<ExtendedObject*>(extension->GetImpl(0))->value, 7);

  // What the extension does not serve is asked of its object: here the blind extension of the base.
  void* other = nullptr;
  ASSERT_EQ(extension->QueryInterface(BlindExtension::ClassId(), &other), S_OK);
  EXPECT_STREQ(static_cast<KORBaseUnknown*>(other)->IsA(), "BlindExtension");
  static_cast<KORBaseUnknown*>(other)->Release();
  extension->Release();
}

TEST(KORExtensionAdapter, ObjectExtensionIsNeverMadeBlind)
{
  const int before = ValueExtension::made;
  void* found = reinterpret_cast<void*>(1);
  EXPECT_EQ(KORDictionary::Instance().QueryLateType("ExtendedObject", ValueExtension::ClassId(), &found),
            E_NOINTERFACE);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(ValueExtension::made, before);
  // The blind form still serves its late type without an object.
  ASSERT_EQ(KORDictionary::Instance().QueryLateType("ExtendedBase", BlindExtension::ClassId(), &found), S_OK);
  static_cast<KORBaseUnknown*>(found)->Release();
}

TEST(KORExtensionAdapter, UnservedInterfaceAndNullObject)
{
  ExtendedBase base;
  void* found = reinterpret_cast<void*>(1);
  // The base's late type has no extension answering the value extension's interface.
  EXPECT_EQ(KORDictionary::Instance().QueryExtension(&base, ValueExtension::ClassId(), &found), E_NOINTERFACE);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(KORDictionary::Instance().QueryExtension(nullptr, ValueExtension::ClassId(), &found), E_NOINTERFACE);
  EXPECT_EQ(KORDictionary::Instance().QueryExtension(&base, ValueExtension::ClassId(), nullptr), E_POINTER);
  EXPECT_EQ(KORImplementationAdapter::CreateItself(), nullptr);
}

TEST(KORMetaClass, ListOfSupportedClassNamesEachLateTypeServingTheInterfaceOrADerivedOneOnce)
{
  static const IID baseId{0x5e1a7001, 0x2, 0x3, {9, 8, 7, 6, 5, 4, 3, 2}};
  static const IID childId{0x5e1a7002, 0x2, 0x3, {9, 8, 7, 6, 5, 4, 3, 2}};
  static const IID otherId{0x5e1a7003, 0x2, 0x3, {9, 8, 7, 6, 5, 4, 3, 2}};
  static const KORMetaClass base(&baseId, "KORIListProbe", nullptr, nullptr, Interface);
  static const KORMetaClass child(&childId, "KORIListProbeChild", &base, nullptr, Interface);
  static const KORMetaClass other(&otherId, "KORIListProbeOther", nullptr, nullptr, Interface);
  static const bool registered = [] {
    KORDictionary& dictionary = KORDictionary::Instance();
    dictionary.AddLateTypeExtension("ListProbeZeta", &base, &BlindExtension::Make);
    dictionary.AddLateTypeExtension("ListProbeAlpha", &child, &BlindExtension::Make);
    dictionary.AddLateTypeExtension("ListProbeAlpha", &base, &BlindExtension::Make);
    dictionary.AddLateTypeExtension("ListProbeMid", &other, &BlindExtension::Make);
    return true;
  }();
  ASSERT_TRUE(registered);
  using Names = std::vector<std::string>;
  EXPECT_EQ(KORMetaClass::ListOfSupportedClass("KORIListProbe"), (Names{"ListProbeAlpha", "ListProbeZeta"}));
  EXPECT_EQ(KORMetaClass::ListOfSupportedClass("KORIListProbeChild"), Names{"ListProbeAlpha"});
  EXPECT_EQ(KORMetaClass::ListOfSupportedClass("KORIListProbeOther"), Names{"ListProbeMid"});
  EXPECT_TRUE(KORMetaClass::ListOfSupportedClass("KORINoSuchInterface").empty());
  EXPECT_TRUE(KORMetaClass::ListOfSupportedClass(nullptr).empty());
}
