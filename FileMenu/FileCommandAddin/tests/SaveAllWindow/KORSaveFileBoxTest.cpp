#include "KORDlgCombo.h"
#include "KORListValKORUnicodeString.h"
#include "KORRecord.h"
#include "KORSaveAsBox.h"
#include "KORSaveDocEntry.h"
#include "KORSaveEntryBox.h"
#include "Support/KORSaveSessionTable.h"

namespace
{
using KORSaveFileBoxTest = KORSaveSessionTable;

std::vector<std::string> SaveFileBoxTexts(const std::vector<KORUnicodeString>& iTexts)
{
  std::vector<std::string> texts;
  for (const KORUnicodeString& text : iTexts)
    texts.push_back(text.GetText());
  return texts;
}

std::vector<std::string> SaveFileBoxFormats(const KORSaveFileBox& iBox)
{
  KORListValKORUnicodeString formats;
  EXPECT_EQ(iBox.GetFormats(formats), S_OK);
  std::vector<std::string> texts;
  for (const KORUnicodeString& format : formats)
    texts.push_back(format.GetText());
  return texts;
}

// Turns the replay of a record on while it lives.
struct SaveFileBoxReplay
{
  SaveFileBoxReplay() { KORRecord::GetMain()->SetReplay(1); }
  ~SaveFileBoxReplay() { KORRecord::GetMain()->SetReplay(0); }
};

TEST_F(KORSaveFileBoxTest, TheBoxOffersTheDocumentsTypeThenItsExportsAndSavesInTheChosenFilter)
{
  struct Case
  {
    const char* row;
    bool withExport;
    std::vector<std::string> formats;
    int filter;
    const char* format;
  };
  const Case cases[] = {
    {"modified", false, {"part"}, 0, "part"},
    {"modified", true, {"part", "txt"}, 1, "txt"},
    {"modified", true, {"part", "txt"}, 0, "part"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.row) + " filter " + std::to_string(c.filter));
    std::unique_ptr<KORSaveTableTextExport> exporter(c.withExport ? new KORSaveTableTextExport : nullptr);
    KORSaveAsBox box(nullptr, "SaveAs", 0x1801200);
    KORUnicodeString format;
    EXPECT_EQ(box.GetFormat(format), E_FAIL) << "nothing to save before the box is filled";
    ASSERT_EQ(box.SetDocument(Document(c.row)), S_OK);
    EXPECT_EQ(box.GetVisibility(), 4) << "the Save As box stays hidden until its command shows it";
    EXPECT_EQ(box.GetDirectory().GetText(), _folder);
    EXPECT_EQ(box.GetFileName().GetText(), c.row);
    EXPECT_EQ(SaveFileBoxFormats(box), c.formats);
    EXPECT_EQ(SaveFileBoxTexts(box.GetFilterNames()), c.formats);
    std::vector<std::string> patterns;
    for (const std::string& name : c.formats)
      patterns.push_back("*." + name);
    EXPECT_EQ(SaveFileBoxTexts(box.GetFilterPatterns()), patterns);
    EXPECT_EQ(box.GetFilterPattern().GetText(), "*.part");
    box.SetActiveFilterIndex(c.filter);
    ASSERT_EQ(box.GetFormat(format), S_OK);
    EXPECT_EQ(format.GetText(), c.format);
  }
  KORSaveAsBox box(nullptr, "SaveAs", 0x1801200);
  EXPECT_EQ(box.SetDocument(nullptr), E_FAIL);
  EXPECT_EQ(box.GetResourceFilename(0), "KORSaveAsBox");
}

TEST_F(KORSaveFileBoxTest, ADocumentWithoutFolderStartsInTheOpenDirectory)
{
  KORSaveAsBox box(nullptr, "SaveAs", 0x1801200);
  ASSERT_EQ(box.SetDocument(Document("new")), S_OK);
  EXPECT_EQ(box.GetFileName().GetText(), "New1");
  KORFeatureDocument* embedded = MakeNew(PathOf("inside.part"));
  embedded->SetEmbedded(1);
  ASSERT_EQ(box.SetDocument(embedded), S_OK);
  EXPECT_EQ(box.GetFileName().GetText(), "") << "an embedded document has no name of its own";
}

TEST_F(KORSaveFileBoxTest, InAReplayTheFormatComboChoosesTheFormat)
{
  KORSaveTableTextExport exporter;
  SaveFileBoxReplay replay;
  KORSaveAsBox box(nullptr, "SaveAs", 0x1801200);
  ASSERT_EQ(box.SetDocument(Document("opened")), S_OK);
  KORDlgCombo* combo = box.GetFormatCombo();
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->GetLineCount(), 2);
  EXPECT_EQ(combo->GetSelect(), 0);
  Loop().Script("SaveAs", Answer(KORUserEvent::Cancel));
  box.SetVisibility(2);
  Post("format", KORUserEvent::Select, {1});
  Loop().Run();
  EXPECT_TRUE(Failures().empty());
  KORUnicodeString format;
  box.SetActiveFilterIndex(0);
  ASSERT_EQ(box.GetFormat(format), S_OK);
  EXPECT_EQ(format.GetText(), "txt") << "in a replay the combo, not the filter, names the format";
  EXPECT_EQ(box.GetFilterPattern().GetText(), "*.txt");
}

TEST_F(KORSaveFileBoxTest, TheEntryBoxShowsItselfForItsEntryAndFailsWithoutADocument)
{
  KORSaveDocEntry entry(Document("new"));
  Loop().Script("SaveAs", Chosen(PathOf("named.part")));
  KORSaveEntryBox box(nullptr, "SaveAs", 0x1801200, &entry);
  EXPECT_EQ(box.GetVisibility(), 2);
  EXPECT_EQ(box.GetFileName().GetText(), "New1");
  Loop().Run();
  KORUnicodeString chosen;
  box.GetSelection(chosen);
  EXPECT_EQ(chosen.GetText(), PathOf("named.part"));
  KORSaveDocEntry empty;
  Loop().Script("SaveAs", Answer(KORUserEvent::Cancel));
  KORSaveEntryBox without(nullptr, "SaveAs", 0x1801200, &empty);
  KORUnicodeString format;
  EXPECT_EQ(without.GetFormat(format), E_FAIL);
  Loop().Run();
  EXPECT_TRUE(Failures().empty());
}
} // namespace
