#include "KORFileCommandsFixture.h"
#include "KORSaveDocEntry.h"

namespace
{
using KORSaveDocEntryTest = KORFileCommandsTest;

TEST_F(KORSaveDocEntryTest, StateAndTextsFollowTheDocumentAndTheUsersChoice)
{
  KORFeatureDocument* created = MakeNew("Part1.part");
  KORFeatureDocument* opened = MakeSaved(PathOf("opened.part"));
  KORFeatureDocument* modified = MakeSaved(PathOf("modified.part"));
  modified->SetDirty(1);
  KORFeatureDocument* readOnly = MakeSaved(PathOf("readonly.part"));
  readOnly->SetDirty(1);
  readOnly->SetReadOnly(1);
  struct Case
  {
    KORDocument* document;
    int state;
    const char* text;
  };
  const Case cases[] = {{created, 0, "New"}, {opened, 1, "Opened"}, {modified, 2, "Modified"}, {readOnly, 3, "Read Only"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    KORSaveDocEntry entry(c.document);
    int state = -1, action = -1, points = -1;
    KORUnicodeString name, newName("x"), format("x"), text;
    ASSERT_EQ(entry.GetState(state), S_OK);
    EXPECT_EQ(state, c.state);
    ASSERT_EQ(entry.GetName(name), S_OK);
    EXPECT_EQ(name, KORUnicodeString(c.document->StorageName()));
    ASSERT_EQ(entry.GetStateText(text), S_OK);
    EXPECT_EQ(text, KORUnicodeString(c.text));
    EXPECT_EQ(entry.GetListText(), name);
    EXPECT_EQ(entry.GetAction(action), S_OK);
    EXPECT_EQ(action, 6);
    EXPECT_EQ(entry.GetNewName(newName), S_OK);
    EXPECT_TRUE(newName.IsNull());
    EXPECT_EQ(entry.GetFormat(format), S_OK);
    EXPECT_TRUE(format.IsNull());
    EXPECT_EQ(entry.GetPointsToOthers(points), S_OK);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(entry.IsChanged(), 0);
  }

  // The user's choice shows in both columns until it is taken back; format and pointing stay.
  KORSaveDocEntry entry(modified);
  KORUnicodeString text;
  ASSERT_EQ(entry.SetFormat("part"), S_OK);
  ASSERT_EQ(entry.SetPointsToOthers(1), S_OK);
  ASSERT_EQ(entry.SetNewName(PathOf("renamed.part")), S_OK);
  EXPECT_EQ(entry.IsChanged(), 1);
  EXPECT_EQ(entry.GetListText(), KORUnicodeString(PathOf("renamed.part")));
  entry.GetStateText(text);
  EXPECT_EQ(text, KORUnicodeString("Modified"));  // a new name alone is no action
  const std::pair<int, const char*> actions[] = {{4, "Save"}, {5, "Auto Save"}};
  for (const auto& [action, expected] : actions)
  {
    ASSERT_EQ(entry.SetAction(action), S_OK);
    entry.GetStateText(text);
    EXPECT_EQ(text, KORUnicodeString(expected));
  }
  entry.Reset();
  KORUnicodeString format, newName;
  int action = 0, points = 0;
  entry.GetStateText(text);
  entry.GetFormat(format);
  entry.GetNewName(newName);
  entry.GetAction(action);
  entry.GetPointsToOthers(points);
  EXPECT_EQ(text, KORUnicodeString("Modified"));
  EXPECT_EQ(entry.GetListText(), KORUnicodeString(modified->StorageName()));
  EXPECT_EQ(entry.IsChanged(), 0);
  EXPECT_EQ(action, 6);
  EXPECT_TRUE(newName.IsNull());
  EXPECT_EQ(format, KORUnicodeString("part"));
  EXPECT_EQ(points, 1);
}

TEST_F(KORSaveDocEntryTest, AnEntryWithoutStateAnswersEveryCallWithAFailure)
{
  // Start-up and clipboard documents never saved, and no document at all.
  KORFeatureDocument* starter = MakeNew("Provocation.starter", "starter");
  KORFeatureDocument* clip = MakeNew("clip.KORSpecClip", "KORSpecClip");
  std::unique_ptr<KORSaveDocEntry> entries[] = {std::make_unique<KORSaveDocEntry>(starter),
                                                std::make_unique<KORSaveDocEntry>(clip),
                                                std::make_unique<KORSaveDocEntry>(nullptr),
                                                std::make_unique<KORSaveDocEntry>()};
  for (const auto& entry : entries)
  {
    KORUnicodeString text("kept");
    int value = 42;
    EXPECT_EQ(entry->GetName(text), E_FAIL);
    EXPECT_EQ(entry->GetState(value), E_FAIL);
    EXPECT_EQ(entry->GetAction(value), E_FAIL);
    EXPECT_EQ(entry->GetNewName(text), E_FAIL);
    EXPECT_EQ(entry->GetFormat(text), E_FAIL);
    EXPECT_EQ(entry->GetPointsToOthers(value), E_FAIL);
    EXPECT_EQ(entry->GetStateText(text), E_FAIL);
    EXPECT_EQ(entry->SetNewName("n"), E_FAIL);
    EXPECT_EQ(entry->SetAction(4), E_FAIL);
    EXPECT_EQ(entry->SetFormat("f"), E_FAIL);
    EXPECT_EQ(entry->SetPointsToOthers(1), E_FAIL);
    EXPECT_EQ(entry->IsChanged(), 0);
    EXPECT_EQ(text, KORUnicodeString("kept"));
    EXPECT_EQ(value, 42);
  }
}
} // namespace
