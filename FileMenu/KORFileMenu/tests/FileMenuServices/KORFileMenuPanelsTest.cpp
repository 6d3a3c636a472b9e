#include "KORBoxNotify.h"
#include "KORDlgDialog.h"
#include "KOREventLoop.h"
#include "KORFMNotify.h"
#include "KORFileMenuTraceOn.h"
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
// Resource files of the panels in a folder of the test's own, searched while it lives.
class PanelResources
{
public:
  PanelResources() : _folder(KORUniqueTempFile("panel-resources"))
  {
    std::filesystem::create_directories(_folder);
    KORMsgCatalog::AddSearchDirectory(_folder.c_str());
  }
  ~PanelResources()
  {
    KORMsgCatalog::ClearSearchDirectories();
    std::filesystem::remove_all(_folder);
  }
  PanelResources(const PanelResources&) = delete;
  PanelResources& operator=(const PanelResources&) = delete;
  void Write(const char* iFile, const std::string& iLines) const
  {
    std::ofstream(_folder / (std::string(iFile) + ".msgcat")) << iLines;
  }

private:
  std::filesystem::path _folder;
};
} // namespace

TEST(KORBoxNotify, EachModeReadsTheTitleAndTextOfItsOwnKeys)
{
  PanelResources resources;
  // Every mode's keys with texts of their own, so a mode reading its neighbour's keys shows.
  std::string lines;
  for (const char* prefix : {"New", "Open", "Close", "Save", "SaveAs", "Exit", "NewFrom", "SaveAll", "SaveAllAs"})
    lines += std::string(prefix) + "Title = \"T-" + prefix + "\";\n" + prefix + "Text = \"X-" + prefix + "\";\n";
  resources.Write("KORBoxNotify", lines);

  struct Case
  {
    int mode;
    const char* suffix; // null: no title or text read
  };
  const Case cases[] = {{0, "New"},     {1, "Open"},    {2, "Close"},     {3, "Save"},    {4, "SaveAs"},
                        {5, "Exit"},    {6, nullptr},   {7, "NewFrom"},   {8, "SaveAll"}, {9, "SaveAllAs"},
                        {10, nullptr},  {42, nullptr},  {-1, nullptr}};
  KOREventLoop loop;
  KORFileMenuTraceOn trace;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.mode);
    auto* box = new KORBoxNotify(nullptr, KORString("Message"), static_cast<KORBoxNotify::TypeMode>(c.mode));
    EXPECT_EQ(box->GetStyle(), 0x8100200ul);
    EXPECT_EQ(box->GetResourceFilename(0), "KORBoxNotify");
    EXPECT_EQ(box->GetVisibility(), 4) << "made hidden";
    const std::string suffix = c.suffix ? c.suffix : "";
    EXPECT_EQ(box->GetTitle().GetText(), c.suffix ? "T-" + suffix : "");
    EXPECT_EQ(box->GetText().GetText(), c.suffix ? "X-" + suffix : "");
    box->RequestDelayedDestruction();
  }
  EXPECT_EQ(trace.Text().find("Problem"), std::string::npos) << "every key was found";
  loop.FlushDelayedDestruction();
}

TEST(KORBoxNotify, AMissingKeyLeavesTheTextsAndIsTraced)
{
  PanelResources resources;
  // Title without text; an empty text is a text found.
  resources.Write("KORBoxNotify", "OpenTitle = \"Open\";\nSaveTitle = \"Save\";\nSaveText = \"\";\n");
  KOREventLoop loop;
  KORFileMenuTraceOn trace;
  auto* open = new KORBoxNotify(nullptr, KORString("OpenMessage"), KORBoxNotify::Open);
  EXPECT_EQ(open->GetTitle().GetText(), "") << "a title alone is not taken";
  const std::string written = trace.Text();
  EXPECT_NE(written.find("!!! Problem in reading msgcatalog : KORBoxNotify !!!"), std::string::npos) << written;

  KORFileMenuTraceOn second;
  auto* save = new KORBoxNotify(nullptr, KORString("SaveMessage"), KORBoxNotify::Save);
  EXPECT_EQ(save->GetTitle().GetText(), "Save");
  EXPECT_EQ(second.Text().find("Problem"), std::string::npos);
  open->RequestDelayedDestruction();
  save->RequestDelayedDestruction();
  loop.FlushDelayedDestruction();
}

TEST(KORBoxNotify, AShownPanelGoesAwayAfterOKOrCloseAndOneNeverShownStays)
{
  for (KORUserEvent::Kind answer : {KORUserEvent::OK, KORUserEvent::Close})
  {
    SCOPED_TRACE(answer);
    KOREventLoop loop;
    auto* window = new KORDlgDialog(nullptr, "Window");
    window->SetVisibility(2);
    loop.Script("Warning", KORUserEvent::On("", answer));
    auto* shown = new KORBoxNotify(window, KORString("Warning"), KORBoxNotify::None);
    auto* kept = new KORBoxNotify(window, KORString("Kept"), KORBoxNotify::None);
    EXPECT_EQ(shown->GetParentDialog(), window);
    shown->SetText("Saved with warnings");
    shown->SetVisibility(2);
    loop.Run();
    ASSERT_EQ(loop.GetQuestions().size(), 1u);
    EXPECT_EQ(loop.GetQuestions()[0].text, "Saved with warnings");
    EXPECT_TRUE(loop.GetFailures().empty());
    EXPECT_FALSE(loop.IsAlive(shown));
    ASSERT_TRUE(loop.IsAlive(kept));
    EXPECT_EQ(window->GetChildren().size(), 1u);
    window->RequestDelayedDestruction();
    loop.FlushDelayedDestruction();
  }
}

TEST(KORFMNotify, AQuestionKeepsItsStyleReadsItsOwnFileAndOutlivesItsAnswer)
{
  PanelResources resources;
  resources.Write("KORFMNotify", "Title = \"Question\";\n");
  resources.Write("KORBoxNotify", "Title = \"Warning\";\n");
  struct Case
  {
    unsigned long style;
    KORUserEvent::Kind answer;
    bool taken;
  };
  const Case cases[] = {{0x2800200, KORUserEvent::Yes, true},
                        {0x1000200, KORUserEvent::Cancel, true}, {0x1000200, KORUserEvent::No, true},
                        {0x8100200, KORUserEvent::OK, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.style);
    KOREventLoop loop;
    loop.Script("Ask", KORUserEvent::On("", c.answer));
    auto* question = new KORFMNotify(nullptr, KORString("Ask"), c.style);
    EXPECT_EQ(question->GetStyle(), c.style);
    EXPECT_EQ(question->GetTitle().GetText(), "Question");
    question->SetVisibility(2);
    loop.Run();
    EXPECT_EQ(loop.GetFailures().empty(), c.taken);
    EXPECT_TRUE(loop.IsAlive(question)) << "the caller destroys a question";
    question->RequestDelayedDestruction();
    loop.FlushDelayedDestruction();
  }
}
