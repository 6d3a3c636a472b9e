#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORDocument.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORICreateInstance.h"
#include "KORIPersistent.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
// A document type of a library: its class counts the reads that reach it.
class KORDocTypeTestDocument : public KORFeatureDocument
{
  KORDeclareClass

public:
  int LoadFromBytes(const unsigned char* iData, std::size_t iSize) override
  {
    ++reads;
    return KORFeatureDocument::LoadFromBytes(iData, iSize);
  }
  int reads = 0;
};

class KORDocTypeTestFeature : public KORFeature
{
  KORDeclareClass

public:
  KORDocTypeTestFeature() : KORFeature(KORUnicodeString("KORDocTypeTestFeature"), KORUnicodeString("")) {}
};

// Makes a document, a feature, or nothing.
class KORDocTypeTestFactory : public KORICreateInstance
{
  KORDeclareClass

public:
  explicit KORDocTypeTestFactory(int iKind) : _kind(iKind) {}
  HRESULT CreateInstance(void** oObject) override
  {
    *oObject = nullptr;
    if (_kind == 0)
      *oObject = static_cast<KORBaseUnknown*>(new KORDocTypeTestDocument);
    else if (_kind == 1)
      *oObject = static_cast<KORBaseUnknown*>(new KORDocTypeTestFeature);
    return _kind < 2 ? S_OK : E_FAIL;
  }

private:
  int _kind;
};
} // namespace

KORImplementClass(KORDocTypeTestDocument, Implementation, KORFeatureDocument, ObjectModelerTests)
KORImplementClass(KORDocTypeTestFeature, Implementation, KORFeature, ObjectModelerTests)
KORImplementClass(KORDocTypeTestFactory, Implementation, KORICreateInstance, ObjectModelerTests)

namespace
{
void KORDocTypeTestRegister()
{
  static const bool registered = [] {
    KORDictionary& dictionary = KORDictionary::Instance();
    dictionary.AddLateTypeExtension("KORDocTypeTestKind", KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KORDocTypeTestFactory(0); });
    dictionary.AddLateTypeExtension("KORDocTypeTestFeature", KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KORDocTypeTestFactory(1); });
    dictionary.AddLateTypeExtension("KORDocTypeTestBroken", KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KORDocTypeTestFactory(2); });
    return true;
  }();
  (void)registered;
}

class KORDocumentTypeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORDocTypeTestRegister();
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("document types"), nullptr);
    _folder = KORUniqueTempFile("document-types") + "/";
    std::filesystem::create_directories(_folder);
  }
  void TearDown() override
  {
    KORSession::Delete_Session();
    std::filesystem::remove_all(_folder);
  }
  std::string _folder;
};
} // namespace

// A document type registered by its library makes its own class of document, which reads the files of
// its type; a type whose name makes something else (a feature) gives a plain document, and one whose
// class makes nothing gives none and leaves the session as it was.
TEST_F(KORDocumentTypeTest, ARegisteredTypeMakesItsClassOfDocument)
{
  const std::string path = _folder + "made.KORDocTypeTestKind";
  KORDocument* made = KORDocument::Create("KORDocTypeTestKind", path.c_str());
  ASSERT_NE(made, nullptr);
  ASSERT_TRUE(made->IsAKindOf("KORDocTypeTestDocument"));
  EXPECT_EQ(made->GetType(), "KORDocTypeTestKind");
  static_cast<KORFeatureDocument*>(made)->CreateFeature("Pad", "Pad.1");
  ASSERT_EQ(KORIPersistent_var(made)->Save(), S_OK);

  KORDocument* reader = KORDocument::Create("KORDocTypeTestKind", (_folder + "reader.KORDocTypeTestKind").c_str());
  ASSERT_NE(reader, nullptr);
  ASSERT_EQ(KORIPersistent_var(reader)->Load(path.c_str(), 0), S_OK);
  EXPECT_EQ(static_cast<KORDocTypeTestDocument*>(reader)->reads, 1) << "a file's read reaches the type's class";
  EXPECT_NE(static_cast<KORFeatureDocument*>(reader)->FindFeature(1), nullptr);

  KORDocument* plain = KORDocument::Create("KORDocTypeTestFeature", (_folder + "plain.KORDocTypeTestFeature").c_str());
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->IsAKindOf("KORFeatureDocument"));
  EXPECT_FALSE(plain->IsAKindOf("KORDocTypeTestDocument"));

  const std::string broken = _folder + "broken.KORDocTypeTestBroken";
  EXPECT_EQ(KORDocument::Create("KORDocTypeTestBroken", broken.c_str()), nullptr);
  EXPECT_EQ(KORSession::GetPtrSession()->FindDocument(broken.c_str()), nullptr);
}
