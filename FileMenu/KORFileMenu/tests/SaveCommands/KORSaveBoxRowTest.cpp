#include "KORChildProcess.h"
#include "KORDataObjectDocument.h"
#include "KORExportTypeManagers.h"
#include "KORFrmFile.h"
#include "KORMsgCatalog.h"
#include "KORSaveBoxRow.h"
#include "SavAsTestFixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{
using KORSaveBoxRowTest = SavAsTest;

std::vector<std::string> SaveBoxRowTexts(const KORListValKORUnicodeString& iTexts)
{
  std::vector<std::string> texts;
  for (const KORUnicodeString& text : iTexts)
    texts.push_back(text.GetText());
  return texts;
}

// Registers an export of the test type, writing nothing, while it lives.
class SaveBoxRowExport
{
public:
  explicit SaveBoxRowExport(const char* iName) : _name(iName)
  {
    KORExportTypeManagers::Register(_name.c_str(), []() -> KORIExportTypeManager* { return nullptr; });
  }
  ~SaveBoxRowExport() { KORExportTypeManagers::Unregister(_name.c_str()); }

private:
  std::string _name;
};

TEST_F(KORSaveBoxRowTest, TheBoxStartsInTheDocumentsFolderWithItsTypeFirstAndEachFormatOnce)
{
  const SaveBoxRowExport stp("SavAsPart_stp");
  const SaveBoxRowExport igs("SavAsPart_igs");
  struct Case
  {
    const char* name;
    std::vector<std::string> dataFormats; // none: a document without data object
    std::vector<std::string> formats;
  };
  const Case cases[] = {
    {"plain", {}, {"SavAsPart", "igs", "stp"}},
    {"data", {"dxf", "stp", "SavAsPart"}, {"SavAsPart", "dxf", "stp", "igs"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf(std::string(c.name) + ".SavAsPart");
    KORDocument* document = c.dataFormats.empty()
                              ? static_cast<KORDocument*>(Make(path))
                              : KORDataObjectDocument::Create("SavAsPart", path.c_str(), c.dataFormats);
    ASSERT_NE(document, nullptr);
    KORFrmFile box(nullptr, "box", 0x1801200);
    const KORSaveBoxRow row = KORFillSaveBox(box, *document, KORUnicodeString("Part Design"));
    EXPECT_EQ(box.GetDirectory().GetText(), _folder);
    EXPECT_EQ(box.GetFileName().GetText(), std::string(c.name));
    EXPECT_EQ(box.GetFilterPattern().GetText(), std::string("*.SavAsPart"));
    EXPECT_EQ(row.type.GetText(), std::string("SavAsPart"));
    EXPECT_EQ(row.currentFormat.GetText(), std::string("SavAsPart"));
    EXPECT_EQ(SaveBoxRowTexts(row.formats), c.formats);
  }
}

TEST_F(KORSaveBoxRowTest, AnEmbeddedDocumentHasNoNameAndStartsInTheOpenFolder)
{
  KORFeatureDocument* document = Make(PathOf("inside.SavAsPart"));
  document->SetEmbedded(1);
  KORFrmFile box(nullptr, "box", 0x1801200);
  box.SetFileName(KORUnicodeString("stale"));
  const KORSaveBoxRow row = KORFillSaveBox(box, *document, KORUnicodeString());
  EXPECT_EQ(box.GetFileName().GetText(), std::string(""));
  EXPECT_EQ(SaveBoxRowTexts(row.formats), std::vector<std::string>{"SavAsPart"});
}

// The assembly label is read once for the process: a catalog changed or lost later changes no box.
TEST_F(KORSaveBoxRowTest, TheAssemblyEnvironmentSavesAsmByTheLabelReadOnce)
{
  KOR_TEST_IN_CHILD_PROCESS();
  std::ofstream(PathOf("KORFMAppFrameMsg.msgcat")) << "OpenAssemblyLabel = \"Assembly\";\n";
  KORMsgCatalog::AddSearchDirectory(_folder.c_str());
  KORFeatureDocument* document = Make(PathOf("a.SavAsPart"));
  struct Case
  {
    const char* environment;
    bool catalogKept;
    const char* format;
  };
  const Case cases[] = {
    {"Assembly", true, "asm"},
    {"Part Design", true, "SavAsPart"},
    {"", true, "SavAsPart"},
    {"Assembly", false, "asm"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.environment) + (c.catalogKept ? "" : ", catalog gone"));
    if (!c.catalogKept)
      KORMsgCatalog::ClearSearchDirectories();
    KORFrmFile box(nullptr, "box", 0x1801200);
    const KORSaveBoxRow row = KORFillSaveBox(box, *document, KORUnicodeString(c.environment));
    EXPECT_EQ(row.currentFormat.GetText(), std::string(c.format));
    EXPECT_EQ(box.GetFilterPattern().GetText(), "*." + std::string(c.format));
    EXPECT_EQ(row.type.GetText(), std::string("SavAsPart"));
  }
  KORMsgCatalog::ClearSearchDirectories();
}
} // namespace
