#include "KORBoxNotify.h"
#include "KOREventLoop.h"
#include "KORFMNotify.h"
#include "Support/KORFileMenuTraceOn.h"
#include "KORMsgCatalog.h"
#include "KORString.h"
#include "KORUniqueTempFile.h"
#include "KORUserEvent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// The panels' resource files in a folder of the test's own, searched while it lives.
class KORBoxNotifyTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    _folder = KORUniqueTempFile("box-notify");
    std::filesystem::create_directories(_folder);
    std::ofstream box(_folder / "KORBoxNotify.msgcat");
    for (const char* kind : {"New", "Open", "Close", "Save", "SaveAs", "Exit", "NewFrom", "SaveAll"})
      box << kind << "Title = \"" << kind << " title\";\n" << kind << "Text = \"" << kind << " text\";\n";
    // The last kind lacks its text.
    box << "SaveAllAsTitle = \"SaveAllAs title\";\n";
    box.close();
    std::ofstream(_folder / "KORFMNotify.msgcat") << "Question = \"Replace the file?\";\n";
    KORMsgCatalog::AddSearchDirectory(_folder.c_str());
  }
  void TearDown() override
  {
    KORMsgCatalog::ClearSearchDirectories();
    std::filesystem::remove_all(_folder);
  }

  std::filesystem::path _folder;
};

// A panel that tells when it is deleted.
class KORBoxNotifyWatched : public KORBoxNotify
{
public:
  KORBoxNotifyWatched(KORBoxNotify::TypeMode iMode, bool& oDeleted)
    : KORBoxNotify(nullptr, KORString("Box"), iMode), _deleted(oDeleted)
  {
  }
  ~KORBoxNotifyWatched() override { _deleted = true; }

private:
  bool& _deleted;
};
} // namespace

TEST_F(KORBoxNotifyTest, EachModeReadsItsKindsTitleAndText)
{
  struct Case
  {
    int mode;
    const char* title; // null: nothing read
    bool traced;
  };
  const Case cases[] = {
    {0, "New", false},     {1, "Open", false},    {2, "Close", false},   {3, "Save", false},
    {4, "SaveAs", false},  {5, "Exit", false},    {6, nullptr, false},   {7, "NewFrom", false},
    {8, "SaveAll", false}, {9, nullptr, true},    {12, nullptr, false},   {42, nullptr, false},
    {-1, nullptr, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.mode);
    KOREventLoop loop;
    KORFileMenuTraceOn trace;
    auto* box = new KORBoxNotify(nullptr, KORString("Box"), static_cast<KORBoxNotify::TypeMode>(c.mode));
    EXPECT_EQ(box->GetStyle(), 0x8100200ul);
    EXPECT_EQ(box->GetVisibility(), 4) << "not shown yet";
    EXPECT_EQ(box->GetTitle().GetText(), c.title ? std::string(c.title) + " title" : "");
    EXPECT_EQ(box->GetText().GetText(), c.title ? std::string(c.title) + " text" : "");
    EXPECT_EQ(trace.Text(), c.traced ? "!!! Problem in reading msgcatalog : KORBoxNotify !!!\n" : "");
    box->RequestDelayedDestruction();
  }
}

TEST_F(KORBoxNotifyTest, OKOrTheCloseBoxDestroysAShownPanel)
{
  for (const KORUserEvent::Kind answer : {KORUserEvent::OK, KORUserEvent::Close})
  {
    SCOPED_TRACE(answer);
    KOREventLoop loop;
    loop.Script("Box", KORUserEvent::On("", answer));
    bool deleted = false;
    auto* box = new KORBoxNotifyWatched(KORBoxNotify::Save, deleted);
    box->SetText(KORUnicodeString("a.part could not be saved"));
    box->SetVisibility(2);
    loop.Run();
    EXPECT_TRUE(loop.GetFailures().empty());
    ASSERT_EQ(loop.GetQuestions().size(), 1u);
    EXPECT_EQ(loop.GetQuestions()[0].title, "Save title");
    EXPECT_EQ(loop.GetQuestions()[0].text, "a.part could not be saved");
    EXPECT_TRUE(deleted);
  }
}

TEST_F(KORBoxNotifyTest, TheQuestionPanelKeepsItsStyleAndReadsItsOwnResources)
{
  KOREventLoop loop;
  for (const unsigned long style : {0x2800200ul, 0x1000200ul, 0x8100200ul})
  {
    auto* panel = new KORFMNotify(nullptr, KORString("Question"), style);
    EXPECT_EQ(panel->GetStyle(), style);
    EXPECT_EQ(panel->GetResourceFilename(0), "KORFMNotify");
    EXPECT_EQ(panel->GetResourceValueFromKey("Question").GetText(), "Replace the file?");
    panel->RequestDelayedDestruction();
  }
  loop.Run();
}
