#ifndef KORFileMenuOperationsFixture_h
#define KORFileMenuOperationsFixture_h

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeatureDocument.h"
#include "KORFileMenuMethods.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"
#include "OpenEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A frame, a session and a folder of the test's own, all gone at its end.
class KORFileMenuOperationsFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("file menu operations"), nullptr);
    _frame = std::make_unique<KORApplicationFrame>();
    _folder = KORUniqueTempFile(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
  }
  void TearDown() override
  {
    // Open remembers the folder of the files it opens: forgotten for the next test.
    if (OpenEnv* environment = OpenEnv::GetEnv())
    {
      KORUnicodeString none;
      environment->ModifDir(none);
      OpenEnv::DeleteEnv();
    }
    _frame.reset();
    KORSession::Delete_Session();
    std::filesystem::remove_all(_folder);
  }

  std::string PathOf(const std::string& iName) const { return _folder + "/" + iName; }
  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }
  static KORSession& Session() { return *KORSession::GetPtrSession(); }

  // A saved document of features named after iFeatures, under iPath.
  static KORFeatureDocument* SavedDocument(const std::string& iPath, int iFeatures)
  {
    auto* document = static_cast<KORFeatureDocument*>(KORFileMenuMethods::New("Part", 0));
    EXPECT_NE(document, nullptr);
    for (int rank = 1; rank <= iFeatures; ++rank)
      document->CreateFeature("Pad", ("Pad." + std::to_string(rank)).c_str());
    EXPECT_EQ(KORFileMenuMethods::SavAs(document, iPath, ""), 0) << iPath;
    return document;
  }
  static int FeatureCount(const KORDocument* iDocument)
  {
    KORListValKORBaseUnknown_var members;
    static_cast<const KORFeatureDocument*>(iDocument)->ListMembersHere(nullptr, members);
    return members.Size();
  }
  static std::vector<char> Bytes(const std::string& iPath)
  {
    std::ifstream input(iPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::string& iPath, const std::vector<char>& iBytes)
  {
    std::ofstream output(iPath, std::ios::binary | std::ios::trunc);
    output.write(iBytes.data(), static_cast<std::streamsize>(iBytes.size()));
  }

  std::unique_ptr<KORApplicationFrame> _frame;
  std::string _folder;
};

#endif
