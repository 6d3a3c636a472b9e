#include "KORCommandHeader.h"
#include "KORDictionary.h"
#include "KORDlgWindow.h"
#include "KORMetaClass.h"
#include "KORMsgCatalog.h"
#include "KORSaveDocEntry.h"
#include "KORSaveMessage.h"
#include "FileServices/KORFileCommandsFixture.h"

namespace
{
using KORSaveMessageTest = KORFileCommandsTest;

std::string SaveMessageCatalogText(const char* iKey)
{
  KORMsgCatalog catalog;
  EXPECT_EQ(catalog.LoadMsgCatalog("KORSaveMessage"), S_OK);
  return catalog.BuildMessage(iKey, {});
}

TEST_F(KORSaveMessageTest, TheBoxListsTheEntriesBetweenItsTwoTexts)
{
  KORFeatureDocument* first = MakeNew("Part1.part");
  KORFeatureDocument* second = MakeSaved(PathOf("second.part"));
  KORSaveDocEntry firstEntry(first), secondEntry(second), startUp;
  const KORListOfPtr<KORSaveDocEntry> entries{&firstEntry, &secondEntry};
  auto* box = new KORSaveMessage(0x100200);
  EXPECT_EQ(box->GetName(), "MessageWnd");
  EXPECT_EQ(box->GetStyle(), 0x100200UL);
  EXPECT_EQ(box->GetDialogParent(), static_cast<KORDialog*>(_frame->GetMainWindow()));
  EXPECT_EQ(box->GetResourceFilename(0), "KORSaveMessage");
  ASSERT_NE(box->GetCatalog(), nullptr);
  const std::string text1 = SaveMessageCatalogText("Text1"), text2 = SaveMessageCatalogText("Text2");
  ASSERT_FALSE(text1.empty() || text2.empty());
  box->SetDocumentList(entries);
  EXPECT_EQ(box->GetText().GetText(), text1 + "Part1.part\n" + PathOf("second.part") + "\n" + text2);
  box->SetDocumentList({});
  EXPECT_EQ(box->GetText().GetText(), text1 + text2);
  box->SetWarningText();
  EXPECT_EQ(box->GetText().GetText(), SaveMessageCatalogText("Text3"));
  box->RequestDelayedDestruction();
  Loop().Run();
}

TEST_F(KORSaveMessageTest, ABoxMadeByNameHasNoCatalogAndShowsEmptyTexts)
{
  const KORMetaClass* meta = KORDictionary::Instance().FindMetaClass("KORSaveMessage");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(std::string(meta->GetFWname()), "FileMenu");
  KORCommandHeader header("SaveMessage", "FileCommandAddin", "KORSaveMessage");
  auto* box = static_cast<KORSaveMessage*>(header.StartCommand());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetStyle(), 0x200200UL);
  EXPECT_EQ(box->GetCatalog(), nullptr);
  KORFeatureDocument* document = MakeNew("Part1.part");
  KORSaveDocEntry entry(document);
  box->SetDocumentList({&entry});
  EXPECT_EQ(box->GetText().GetText(), "Part1.part\n");
  box->SetWarningText();
  EXPECT_TRUE(box->GetText().IsNull());
  Loop().Script("MessageWnd", Answer(KORUserEvent::OK));
  box->SetVisibility(2);
  Loop().Run();
  ASSERT_EQ(Loop().GetQuestions().size(), 1u);
  EXPECT_EQ(Loop().GetQuestions()[0].text, "");
  box->RequestDelayedDestruction();
  Loop().Run();
}
} // namespace
