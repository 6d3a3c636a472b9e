#include "Clipboard/KORCCP_ClipboardFixture.h"
#include "Support/KORFileMenuTraceOn.h"

#include "KORCCP_AgentSpecial.h"
#include "KORCCP_CopyCom.h"
#include "KORCCP_PanSpecial.h"
#include "KORCCP_SpecialCom.h"
#include "KORCLE.h"
#include "KORClassMacros.h"
#include "KORDlgRadioButton.h"
#include "KORDlgSelectorList.h"
#include "KORFormat.h"
#include "KORICutAndPastable.h"
#include "KORListPtrKORFormat.h"
#include "KORMsgCatalog.h"
#include "KORUniqueTempFile.h"
#include "TIE_KORICutAndPastable.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// An edited object that accepts the formats a test names, for a paste and for a paste as link, and
// records each paste it is asked for by its format's name.
class KORCCP_PasteProbe : public KORBaseUnknown
{
  KORDeclareClass

public:
  std::vector<std::string> pasteFormats;
  std::vector<std::string> linkFormats;
  std::vector<std::string> pasted;

  int ListExtractFormats(KORListPtrKORFormat&) const { return 0; }
  int ListPasteFormats(KORListPtrKORFormat& oFormats) const { return Append(pasteFormats, oFormats); }
  int ListLinkFormats(KORListPtrKORFormat& oFormats) const { return Append(linkFormats, oFormats); }
  int IsOwnObject(KORBaseUnknown*) const { return 0; }
  int Extract(const KORListValKORBaseUnknown_var&, KORCLE*) { return 0; }
  int Remove(const KORListValKORBaseUnknown_var&) { return 0; }
  int Paste(KORCLE* iElement, const KORFormat* iFormat, const KORListValKORBaseUnknown_var&,
            KORListValKORBaseUnknown_var&)
  {
    if (!iElement || !iElement->HasFormat(iFormat))
      return 0;
    pasted.push_back(iFormat->GetName());
    return 1;
  }

private:
  static int Append(const std::vector<std::string>& iNames, KORListPtrKORFormat& oFormats)
  {
    for (const std::string& name : iNames)
      oFormats.Append(KORFormat::RegisterFormat(name.c_str()));
    return static_cast<int>(iNames.size());
  }
};

// Formats of these tests' own, so that their full names stay theirs.
const char* const Native = "SpecialTestNative";
const char* const Text = "SpecialTestText";
const char* const Picture = "SpecialTestPicture";
const char* const Embedded = "SpecialTestEmbedded";
// Given a full name by one test only.
const char* const Named = "SpecialTestNamed";

class KORCCP_SpecialComTest : public KORCCP_ClipboardFixture
{
protected:
  void SetUp() override
  {
    KORCCP_ClipboardFixture::SetUp();
    _probe = new KORCCP_PasteProbe;
    KORPathElement path;
    path.AddChildElement(_probe);
    _editor->SetActivePath(path);
  }
  void TearDown() override
  {
    _probe->Release();
    KORCCP_ClipboardFixture::TearDown();
  }

  // Puts on the clipboard an element carrying these formats (without data: the probe pastes none).
  static void PutOnClipboard(const std::vector<const char*>& iFormats)
  {
    auto* element = new KORCLE;
    for (const char* name : iFormats)
      element->SetData(KORFormat::RegisterFormat(name), KORListValKORBaseUnknown_var());
    KORSession::GetPtrSession()->SetClipboard(element);
    element->Release();
  }
  // Starts Paste Special and runs it up to its panel.
  KORCCP_SpecialCom* Start()
  {
    auto* command = static_cast<KORCCP_SpecialCom*>(fctCreateKORCCP_SpecialCom());
    KOREventLoop::Current().Run();
    return command;
  }
  static void Post(KORUserEvent::Kind iKind, const char* iTarget, const std::vector<int>& iLines = {},
                   const char* iText = "")
  {
    KORUserEvent event = KORUserEvent::On(iTarget, iKind);
    event.lines = iLines;
    event.text = iText;
    KOREventLoop::Current().Post(event);
    KOREventLoop::Current().Run();
  }
  static std::vector<std::string> Lines(const KORDlgSelectorList& iList)
  {
    std::vector<std::string> lines;
    for (int index = 0; index < iList.GetLineCount(); ++index)
    {
      KORUnicodeString line;
      iList.GetLine(index, line);
      lines.push_back(line.GetText());
    }
    return lines;
  }

  KORCCP_PasteProbe* _probe = nullptr;
};
} // namespace

KORImplementClass(KORCCP_PasteProbe, Implementation, KORBaseUnknown, FileMenuTests)
KORImplementTIE(KORICutAndPastable, KORCCP_PasteProbe)

TEST_F(KORCCP_SpecialComTest, ThePanelListsTheFormatsBothSidesKnowAndPastesInTheOneChosen)
{
  PutOnClipboard({Picture, Text, Named, "KORLink"});
  _probe->pasteFormats = {Named, "SpecialTestRichText", Text};
  _probe->linkFormats = {"KORLink", Embedded};
  KORFormat::RegisterFormat(Named)->SetFullName("Native data");

  // The catalog named after the edited object's class gives the line of a format it has a text for.
  const std::string folder = KORUniqueTempFile("clipboard-catalog");
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/KORCCP_PasteProbe.msgcat") << "SpecialTestText = \"Plain text\";\n";
  KORMsgCatalog::AddSearchDirectory(folder.c_str());

  KORCCP_SpecialCom* command = Start();
  KORMsgCatalog::ClearSearchDirectories();
  std::filesystem::remove_all(folder);
  const KORCCP_PanSpecial* panel = command->GetAgentSpecial()->GetPanel();
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(Lines(*panel->GetFormatList()), (std::vector<std::string>{"Native data", "Plain text"}));
  EXPECT_EQ(panel->GetFormatList()->GetSelect(), (std::vector<int>{0}));
  EXPECT_EQ(panel->GetPasteRadio()->GetState(), 0x40000);
  EXPECT_EQ(panel->GetPasteLinkRadio()->GetState(), 0x80000);
  EXPECT_EQ(panel->GetPasteLinkRadio()->GetSensitivity(), 8) << "both lists: the user may switch to links";

  Post(KORUserEvent::Select, "FormatList", {1});
  EXPECT_TRUE(_probe->pasted.empty());
  Post(KORUserEvent::OK, "SpecialPaste");
  EXPECT_EQ(_probe->pasted, (std::vector<std::string>{Text}));
  EXPECT_FALSE(KOREventLoop::Current().IsAlive(command));
}

TEST_F(KORCCP_SpecialComTest, LinkDataWithoutACommonPasteFormatOpensInLinkModeAndOKLinks)
{
  PutOnClipboard({Picture, "KORLink", Embedded});
  _probe->pasteFormats = {Native};
  _probe->linkFormats = {Embedded, "KORLink"};
  KORCCP_SpecialCom* command = Start();
  const KORCCP_PanSpecial* panel = command->GetAgentSpecial()->GetPanel();
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(Lines(*panel->GetFormatList()), (std::vector<std::string>{Embedded, "KORLink"}));
  EXPECT_EQ(panel->GetPasteLinkRadio()->GetSensitivity(), 16);
  EXPECT_EQ(panel->GetPasteLinkRadio()->GetState(), 0x40000) << "the radio shows the list shown";
  Post(KORUserEvent::OK, "SpecialPaste");
  EXPECT_EQ(_probe->pasted, (std::vector<std::string>{Embedded}));
  EXPECT_FALSE(KOREventLoop::Current().IsAlive(command));
}

TEST_F(KORCCP_SpecialComTest, SwitchingListsDropsAChoiceTheOtherListLacksAndBackAgain)
{
  PutOnClipboard({Native, Text, "KORLink"});
  _probe->pasteFormats = {Native, Text};
  _probe->linkFormats = {"KORLink", Text};
  KORCCP_SpecialCom* command = Start();
  const KORCCP_PanSpecial* panel = command->GetAgentSpecial()->GetPanel();

  // A choice found in the other list stays chosen, on its own line only.
  Post(KORUserEvent::Select, "FormatList", {1});
  Post(KORUserEvent::Modify, "PasteLink", {}, "1");
  EXPECT_EQ(Lines(*panel->GetFormatList()), (std::vector<std::string>{"KORLink", Text}));
  EXPECT_EQ(panel->GetFormatList()->GetSelect(), (std::vector<int>{1}));

  // Not found: dropped; OK then pastes nothing and the panel stays.
  Post(KORUserEvent::Select, "FormatList", {0});
  Post(KORUserEvent::Modify, "Paste", {}, "1");
  EXPECT_EQ(Lines(*panel->GetFormatList()), (std::vector<std::string>{Native, Text}));
  EXPECT_TRUE(panel->GetFormatList()->GetSelect().empty());
  KORFileMenuTraceOn trace;
  Post(KORUserEvent::OK, "SpecialPaste");
  EXPECT_NE(trace.Text().find("!!! ERROR Paste Failed !!!"), std::string::npos);
  EXPECT_TRUE(_probe->pasted.empty());
  ASSERT_TRUE(KOREventLoop::Current().IsAlive(command));

  KORFileMenuTraceOn cancelTrace;
  Post(KORUserEvent::Cancel, "SpecialPaste");
  EXPECT_NE(cancelTrace.Text().find("==> KORCCP_SpecialCom::CancelChoice"), std::string::npos);
  EXPECT_TRUE(_probe->pasted.empty());
  EXPECT_FALSE(KOREventLoop::Current().IsAlive(command));
}

TEST_F(KORCCP_SpecialComTest, DoubleClickingALinePastesInItsFormatAtOnce)
{
  PutOnClipboard({Native, Text});
  _probe->pasteFormats = {Native, Text};
  KORCCP_SpecialCom* command = Start();
  Post(KORUserEvent::DoubleClick, "FormatList", {1});
  EXPECT_EQ(_probe->pasted, (std::vector<std::string>{Text}));
  EXPECT_FALSE(KOREventLoop::Current().IsAlive(command));
}

TEST_F(KORCCP_SpecialComTest, ClosingThePanelPastesNothing)
{
  PutOnClipboard({Native});
  _probe->pasteFormats = {Native};
  KORCCP_SpecialCom* command = Start();
  Post(KORUserEvent::Close, "SpecialPaste");
  EXPECT_TRUE(_probe->pasted.empty());
  EXPECT_FALSE(KOREventLoop::Current().IsAlive(command));
}

TEST_F(KORCCP_SpecialComTest, WithoutAnythingToPasteOrToPasteIntoThePanelStaysHidden)
{
  struct Case
  {
    const char* what;
    bool edited;
    std::vector<const char*> clipboard;
    const char* trace;
  };
  const std::vector<Case> cases = {
    {"nothing edited", false, {Native}, "!!! ERROR Nothing To Edit !!!"},
    {"no common format", true, {Picture, "KORLink"}, "!!! ERROR Nothing can be Pasted !!!"},
    {"empty clipboard", true, {}, "!!! ERROR Nothing can be Pasted !!!"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    _probe->pasteFormats = {Native};
    KORPathElement path;
    if (c.edited)
      path.AddChildElement(_probe);
    _editor->SetActivePath(path);
    KORSession::GetPtrSession()->SetClipboard(nullptr);
    if (!c.clipboard.empty())
      PutOnClipboard(c.clipboard);
    KORFileMenuTraceOn trace;
    KORCCP_SpecialCom* command = Start();
    EXPECT_NE(trace.Text().find(c.trace), std::string::npos);
    EXPECT_FALSE(command->GetAgentSpecial()->GetPanel()->IsShown());
    EXPECT_TRUE(_probe->pasted.empty());
    ASSERT_TRUE(KOREventLoop::Current().IsAlive(command)) << "it waits for the host to end it";
    delete command;
  }
}

TEST_F(KORCCP_SpecialComTest, FeaturesCopiedFromADocumentArePastedAsLinksWhenTheUserChoosesLinks)
{
  KORPathElement path;
  path.AddChildElement(_document);
  _editor->SetActivePath(path);
  _editor->AddToSelection(_pad);
  RunCommand(fctCreateKORCCP_CopyCom);
  _editor->EmptySelection();

  KORCCP_SpecialCom* command = Start();
  const KORCCP_PanSpecial* panel = command->GetAgentSpecial()->GetPanel();
  EXPECT_EQ(Lines(*panel->GetFormatList()), (std::vector<std::string>{"KORFeatures"}));
  Post(KORUserEvent::Modify, "PasteLink", {}, "1");
  EXPECT_EQ(Lines(*panel->GetFormatList()), (std::vector<std::string>{"KORLink"}));
  Post(KORUserEvent::Select, "FormatList", {0});
  Post(KORUserEvent::OK, "SpecialPaste");
  EXPECT_FALSE(KOREventLoop::Current().IsAlive(command));

  const std::vector<KORFeature*> members = Members();
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[2]->GetType().GetText(), "Link");
  EXPECT_EQ(Target(*members[2], "Target"), _pad);
}
