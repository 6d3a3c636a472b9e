#include "KORDataObjectDocument.h"
#include "KORFeature.h"
#include "KORIDataObject.h"
#include "KORIPersistent.h"
#include "KORIUndoTransaction.h"
#include "KORListValKORUnicodeString.h"
#include "KORSession.h"
#include "KORStreamArea.h"
#include "KORUndoDocument.h"
#include "KORUnicodeString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
class KORDataObjectDocumentTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "kordataobject.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    KORSession::Delete_Session();
    _session = KORSession::Create_Session("data object session");
  }
  void TearDown() override
  {
    KORSession::Delete_Session();
    std::filesystem::remove_all(_folder);
  }
  std::string PathOf(const char* iName) const { return (_folder / iName).string(); }
  static std::vector<unsigned char> BytesOf(const std::string& iPath)
  {
    std::ifstream file(iPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path _folder;
  KORSession* _session = nullptr;
};
} // namespace

// The undo manager reached by query marks the steps done at each save, and is the document's own.
TEST_F(KORDataObjectDocumentTest, TheUndoManagerMarksTheStepsDoneAtASave)
{
  KORDocument* document = KORDocument::Create("Part", PathOf("a.Part").c_str());
  auto* features = static_cast<KORFeatureDocument*>(document);
  KORIUndoTransaction_var transaction(document);
  ASSERT_TRUE(transaction);
  EXPECT_EQ(transaction->GetUndoDocument(2), nullptr);
  KORUndoDocument* undo = transaction->GetUndoDocument(1);
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(transaction->GetUndoDocument(1), undo);
  EXPECT_EQ(undo->GetSaveTransaction(), -1);
  for (const char* name : {"Pad.1", "Pad.2"})
  {
    features->OpenUndoStep();
    features->CreateFeature("Pad", name);
    features->CloseUndoStep();
  }
  undo->SetSaveTransaction(0);
  EXPECT_EQ(undo->GetSaveTransaction(), 2);
  ASSERT_EQ(features->Undo(), 1);
  EXPECT_EQ(undo->GetSaveTransaction(), 2);
  undo->SetSaveTransaction(0);
  EXPECT_EQ(undo->GetSaveTransaction(), 1);
}

// An export writes the format and the document's bytes, which read back into the same features;
// a format it does not offer, a failure on request and an area without target write nothing and
// leave the session's failure flag; every request is recorded.
TEST_F(KORDataObjectDocumentTest, ExportsWriteTheDocumentInTheFormatsItOffers)
{
  KORDataObjectDocument* document = KORDataObjectDocument::Create("Part", PathOf("a.Part").c_str(), {"stp", "igs"});
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(KORDataObjectDocument::Create("Part", PathOf("a.Part").c_str(), {}), nullptr);
  document->CreateFeature("Pad", "Pad.1");
  KORIDataObject_var data(static_cast<KORDocument*>(document));
  ASSERT_TRUE(data);
  // Still a feature document for the commands that save it.
  EXPECT_TRUE(KORIPersistent_var(static_cast<KORDocument*>(document)));
  EXPECT_TRUE(KORIUndoTransaction_var(static_cast<KORDocument*>(document)));
  KORListValKORUnicodeString formats;
  formats.Append(KORUnicodeString("Part"));
  data->ListExportFormats(formats);
  ASSERT_EQ(formats.Size(), 3);
  EXPECT_EQ(formats[2], KORUnicodeString("stp"));
  EXPECT_EQ(formats[3], KORUnicodeString("igs"));
  EXPECT_EQ(data->QueryExportFormat(KORUnicodeString("igs")), S_OK);
  EXPECT_EQ(data->QueryExportFormat(KORUnicodeString("Part")), S_FALSE);

  KORStreamArea area(KORUnicodeString(PathOf("a.stp")));
  _session->SetErrorFlag(0);
  ASSERT_EQ(data->ExportData(KORUnicodeString("stp"), &area), S_OK);
  EXPECT_EQ(_session->GetErrorFlag(), 0);
  const std::vector<unsigned char> bytes = BytesOf(PathOf("a.stp"));
  const std::string head = "stp\n";
  ASSERT_GT(bytes.size(), head.size());
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), head);
  auto* copy = new KORFeatureDocument;
  EXPECT_EQ(copy->LoadFromBytes(bytes.data() + head.size(), bytes.size() - head.size()), 0);
  ASSERT_NE(copy->FindFeature(1), nullptr);
  EXPECT_EQ(copy->FindFeature(1)->GetName(), KORUnicodeString("Pad.1"));
  copy->Release();

  KORStreamArea none{KORUnicodeString()};
  KORStreamArea other(KORUnicodeString(PathOf("b.igs")));
  struct Case
  {
    const char* format;
    KORStreamArea* area;
    bool failing;
  } cases[] = {{"dxf", &other, false}, {"igs", &other, true}, {"igs", &none, false}, {"igs", nullptr, false}};
  for (const Case& request : cases)
  {
    _session->SetErrorFlag(0);
    document->SetExportFailure(request.failing);
    EXPECT_EQ(data->ExportData(KORUnicodeString(request.format), request.area), E_FAIL) << request.format;
    EXPECT_EQ(_session->GetErrorFlag(), 1) << request.format;
    EXPECT_FALSE(std::filesystem::exists(PathOf("b.igs"))) << request.format;
  }
  ASSERT_EQ(document->GetExports().size(), 5U);
  EXPECT_EQ(document->GetExports()[0].format, "stp");
  EXPECT_EQ(document->GetExports()[0].target, PathOf("a.stp"));
  EXPECT_EQ(document->GetExports()[2].target, PathOf("b.igs"));
  EXPECT_EQ(document->GetExports()[4].target, "");
}
