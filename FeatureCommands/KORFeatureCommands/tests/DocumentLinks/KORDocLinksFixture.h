#ifndef KORDocLinksFixture_h
#define KORDocLinksFixture_h

#include "KORApplicationFrame.h"
#include "KORDocLinkServices.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// A frame, a session and a folder of the test's own, all gone at its end. Documents are made in the
// session under paths of the folder; links of their features point at paths of the folder.
class KORDocLinksFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("document links"), nullptr);
    _frame = std::make_unique<KORApplicationFrame>();
    _folder = KORUniqueTempFile(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
  }
  void TearDown() override
  {
    _frame.reset();
    KORSession::Delete_Session();
    std::filesystem::remove_all(_folder);
  }

  std::string PathOf(const std::string& iName) const { return _folder + "/" + iName; }
  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }
  KORApplicationFrame& Frame() const { return *_frame; }

  // A loaded document of the session, at the path of that name.
  KORFeatureDocument* Document(const std::string& iName, const char* iType = "Part") const
  {
    auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create(iType, PathOf(iName).c_str()));
    EXPECT_NE(document, nullptr) << iName;
    return document;
  }
  // A file on disk, found but not loaded.
  std::string File(const std::string& iName) const
  {
    std::ofstream(PathOf(iName)) << "x";
    return PathOf(iName);
  }
  // A feature of the document linked to the path.
  static KORFeature* Linked(KORFeatureDocument* ioDocument, const char* iFeature, const std::string& iPath,
                            long iFlag = 1, int iWithSymbol = 1)
  {
    KORFeature* feature = ioDocument->CreateFeature("Pad", iFeature);
    EXPECT_EQ(KORAddDocumentLink(feature, KORUnicodeString(iPath), iFlag, iWithSymbol), 1);
    return feature;
  }

private:
  std::unique_ptr<KORApplicationFrame> _frame;
  std::string _folder;
};

#endif
