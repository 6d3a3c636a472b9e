#include "KORSaveSessionTable.h"

#include "KORClassMacros.h"
#include "KORExportTypeManagers.h"
#include "KORIExportTypeManager.h"
#include "KORUniqueTempFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
class KORSaveTableExporter : public KORIExportTypeManager
{
  KORDeclareClass

public:
  HRESULT Export(KORDocument* iDocument, const char* iTargetName) override
  {
    if (!iDocument || !iTargetName)
      return E_FAIL;
    std::ofstream(iTargetName) << "exported " << iDocument->GetType();
    return S_OK;
  }
};
} // namespace

KORImplementClass(KORSaveTableExporter, Implementation, KORIExportTypeManager, FileMenuTests)

KORSaveTableTextExport::KORSaveTableTextExport()
{
  KORExportTypeManagers::Register("part_txt", []() -> KORIExportTypeManager* { return new KORSaveTableExporter(); });
}

KORSaveTableTextExport::~KORSaveTableTextExport() { KORExportTypeManagers::Unregister("part_txt"); }

void KORSaveSessionTable::SetUp()
{
  KORSession::Delete_Session();
  ASSERT_NE(KORSession::Create_Session("save table"), nullptr);
  _folder =
    KORUniqueTempFile(std::string("savetable-") + testing::UnitTest::GetInstance()->current_test_info()->name()) + "/";
  std::filesystem::remove_all(_folder);
  std::filesystem::create_directories(_folder);
  _frame = std::make_unique<KORApplicationFrame>();
  _rows["new"] = MakeNew("New1.part");
  _rows["pulled"] = MakeNew("Pulled1.part");
  _rows["new"]->AddLink(_rows["pulled"]);
  _rows["opened"] = MakeSaved("opened.part", false);
  _rows["modified"] = MakeSaved("modified.part", true);
  _rows["readonly"] = MakeSaved("readonly.part", true);
  _rows["readonly"]->SetReadOnly(1);
  _rows["failing"] = MakeSaved("failing.part", true);
  _rows["failing"]->SetSaveFailureForTest(true);
}

void KORSaveSessionTable::TearDown()
{
  _frame.reset();
  KORSession::Delete_Session();
  std::filesystem::remove_all(_folder);
}

KORFeatureDocument* KORSaveSessionTable::MakeNew(const std::string& iName)
{
  auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create("part", iName.c_str()));
  EXPECT_NE(document, nullptr) << iName;
  return document;
}

KORFeatureDocument* KORSaveSessionTable::MakeSaved(const std::string& iName, bool iChanged)
{
  KORFeatureDocument* document = MakeNew(PathOf(iName));
  if (!document)
    return nullptr;
  EXPECT_EQ(document->Save(), S_OK) << iName;
  _written[PathOf(iName)] = Bytes(PathOf(iName));
  if (iChanged)
  {
    document->GetPropertySet("Edits")["last"] = {7};
    document->SetDirty(1);
  }
  return document;
}

bool KORSaveSessionTable::Untouched(const std::string& iPath) const
{
  const auto found = _written.find(iPath);
  return found != _written.end() && Exists(iPath) && Bytes(iPath) == found->second;
}

bool KORSaveSessionTable::Exists(const std::string& iPath) { return std::filesystem::exists(iPath); }

std::string KORSaveSessionTable::Bytes(const std::string& iPath)
{
  std::ifstream file(iPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void KORSaveSessionTable::Write(const std::string& iPath, const std::string& iText)
{
  std::ofstream(iPath, std::ios::binary) << iText;
}

std::vector<std::string> KORSaveSessionTable::Files() const
{
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(_folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

KORUserEvent KORSaveSessionTable::Chosen(const std::string& iPath, int iFilter)
{
  KORUserEvent event = KORUserEvent::On("", KORUserEvent::OK);
  event.files = {iPath};
  event.filterIndex = iFilter;
  return event;
}

void KORSaveSessionTable::Post(const char* iWidget, KORUserEvent::Kind iKind, std::vector<int> iLines)
{
  KORUserEvent event = KORUserEvent::On(iWidget, iKind);
  event.lines = std::move(iLines);
  Loop().Post(event);
}
