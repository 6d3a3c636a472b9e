#include "DocumentLinks/KORDocLinksFixture.h"

#include "KORCallbackManager.h"
#include "KORCommandHeader.h"
#include "KORDlgFile.h"
#include "KORDlgLabel.h"
#include "KORDlgMultiList.h"
#include "KORDlgNotify.h"
#include "KORDlgPushButton.h"
#include "KORDlgRadioButton.h"
#include "KORDocLinksInfos.h"
#include "KORDocumentCallbackManager.h"
#include "KOREditLinksWnd.h"
#include "KOREventSubscriber.h"
#include "KORFrmEditor.h"
#include "KORIDocEvents.h"
#include "KORLinkDescription.h"
#include "KORDlgWindow.h"
#include "KORMessageWnd.h"
#include "KORMsgCatalog.h"
#include "KORPathElement.h"
#include "KORRawCollint.h"

#include <vector>

namespace
{
// The files the File Open command was started on, through its header's argument.
std::vector<std::string>& KOREditLinksOpened()
{
  static std::vector<std::string> opened;
  return opened;
}

// The File Open command as a probe: records the file it is given and starts a command that ends at
// once, as a command that opened it would.
KORCommand* KOREditLinksOpenProbe()
{
  const void* argument = KORCommandHeader::GetHeaderFromList("FileOpen")->GetArgument();
  KOREditLinksOpened().push_back(argument ? static_cast<const char*>(argument) : "<null>");
  auto* started = new KORCommand("KOREditLinksOpened");
  started->RequestDelayedDestruction();
  return started;
}

// A File Open command that starts nothing.
KORCommand* KOREditLinksOpenRefused()
{
  const void* argument = KORCommandHeader::GetHeaderFromList("FileOpen")->GetArgument();
  KOREditLinksOpened().push_back(argument ? static_cast<const char*>(argument) : "<null>");
  return nullptr;
}

class KOREditLinksWndTest : public KORDocLinksFixture
{
protected:
  void SetUp() override
  {
    KORDocLinksFixture::SetUp();
    KOREditLinksOpened().clear();
  }

  // Starts Edit Links by its class name, as the menu would, on an editor of the document (none for
  // null), and lets the loop run it.
  KOREditLinksWnd* Open(KORDocument* iDocument)
  {
    if (iDocument)
      Frame().CreateEditor(iDocument);
    KORCommandHeader header("EditLinks", "KORFeatureCommands", "KOREditKORLinksCmd");
    KORCommand* command = header.StartCommand();
    EXPECT_NE(command, nullptr);
    Loop().Run();
    EXPECT_FALSE(Loop().IsAlive(command)) << "the command ends itself";
    return static_cast<KOREditLinksWnd*>(Loop().FindCommand("EditLinksBox"));
  }
  template <class T>
  T* W(const char* iName) const
  {
    return static_cast<T*>(Loop().FindCommand(iName));
  }
  void Post(const char* iTarget, KORUserEvent::Kind iKind, std::vector<int> iLines = {})
  {
    KORUserEvent event = KORUserEvent::On(iTarget, iKind);
    event.lines = std::move(iLines);
    Loop().Post(event);
    Loop().Run();
  }
  std::string Cell(int iColumn, int iLine) const
  {
    KORUnicodeString text;
    return W<KORDlgMultiList>("frmMultiList")->GetColumnItem(iColumn, text, iLine) == 0 ? text.GetText() : "<none>";
  }
  std::vector<std::string> Line(int iLine) const
  {
    std::vector<std::string> cells;
    for (int column = 0; column < 5; ++column)
      cells.push_back(Cell(column, iLine));
    return cells;
  }
  // Counts the modification events that the document sends.
  int* CountModifications(KORDocument* iDocument)
  {
    auto count = std::make_shared<int>(0);
    _counts.push_back(count);
    KORIDocEvents_var events(static_cast<KORBaseUnknown*>(iDocument));
    KORGetDocumentCallbackManager(iDocument)->AddCallback(
      &_listener, events->GetModifiedEventName(),
      [count](KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { ++*count; }, nullptr);
    return count.get();
  }

  KOREventSubscriber _listener;
  std::vector<std::shared_ptr<int>> _counts;
};

// How a long path shows in the list's column of 15 characters: its file name after the marker.
std::string KOREditLinksShown(const std::string& iFileName) { return "/... /" + iFileName; }
} // namespace

TEST(KOREditLinksWndAbbreviateTest, LeavesOutFoldersFromTheSecondComponentUntilThePathFits)
{
  struct Case
  {
    const char* path;
    int maximum;
    const char* expected;
  };
  const Case cases[] = {
    {"C:\\a\\b\\c.ext", 100, "C:\\a\\b\\c.ext"},
    {"C:\\a\\b\\c.ext", 12, "C:\\a\\b\\c.ext"},
    {"C:\\a\\b\\c.ext", 10, "C:\\... \\c.ext"},
    {"C:\\c.ext", 3, "C:\\c.ext"},
    {"C:\\dir\\sub\\more\\file.Part", 20, "C:\\... \\file.Part"},
    {"C:\\dir\\sub\\more\\file.Part", 23, "C:\\... \\more\\file.Part"},
    {"C:\\dir\\sub\\more\\file.Part", 25, "C:\\dir\\sub\\more\\file.Part"},
    {"C:\\dir\\sub\\more\\file.Part", 24, "C:\\... \\more\\file.Part"},
    {"/home/user/docs/f.Part", 15, "/... /f.Part"},
    {"\\\\srv\\share\\dir\\f.Part", 18, "\\\\srv\\... \\f.Part"},
    // The folder left out is the second component, not an earlier text equal to it.
    {"a\\a\\b\\file.Part", 12, "a\\... \\file.Part"},
    {"C:\\\xc3\xa9t\xc3\xa9\\f", 8, "C:\\\xc3\xa9t\xc3\xa9\\f"},
    {"", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KOREditLinksWnd::AbbreviatePath(KORUnicodeString(c.path), c.maximum).GetText(), c.expected)
      << c.path << " in " << c.maximum;
}

TEST_F(KOREditLinksWndTest, TheCommandShowsTheLinksWindowTheMessageOrNothingAndEndsItself)
{
  // No editor: nothing shown.
  EXPECT_EQ(Open(nullptr), nullptr);
  EXPECT_EQ(Loop().FindCommand("MessageWnd"), nullptr);
  EXPECT_TRUE(Loop().GetQuestions().empty());

  // Neither listed links nor embedded objects: the message, ended by its OK or its close box. A deleted
  // feature takes its link with it.
  KORFeatureDocument* plain = Document("plain.Part");
  Linked(plain, "Note", PathOf("notes.txt"));
  ASSERT_EQ(plain->RemoveMember(Linked(plain, "Deleted", File("gone.Part"))), 1);
  plain->SetDirty(0);
  for (KORUserEvent::Kind answer : {KORUserEvent::OK, KORUserEvent::Close})
  {
    Loop().Script("MessageWnd", KORUserEvent::On("", answer));
    EXPECT_EQ(Open(KORDocLinksInfos::IsListAllOn() ? Document("empty" + std::to_string(answer) + ".Part") : plain),
              nullptr);
    ASSERT_FALSE(Loop().GetQuestions().empty());
    EXPECT_EQ(Loop().GetQuestions().back().name, "MessageWnd");
    EXPECT_EQ(Loop().GetQuestions().back().title, "Links");
    EXPECT_EQ(Loop().GetQuestions().back().text,
              "This document has no links to other documents and no embedded objects.");
    EXPECT_EQ(Loop().FindCommand("MessageWnd"), nullptr) << "ended by its answer";
  }
  Loop().Script("MessageWnd", KORUserEvent::On("", KORUserEvent::OK));
  EXPECT_FALSE(plain->IsDirty());
  KORCommandHeader messageHeader("NoLinks", "KORFeatureCommands", "KORMessageWnd");
  auto* message = static_cast<KORDlgNotify*>(messageHeader.StartCommand());
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetStyle(), 0x100200u);
  EXPECT_EQ(message->GetVisibility(), 2) << "shown when made";
  EXPECT_EQ(message->GetResourceFilename(0), "KORMessageWnd");
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(message));

  // Links: the window, on the document the editor edits.
  KORFeatureDocument* main = Document("main.Part");
  Linked(main, "Pad.1", File("a.Part"));
  KOREditLinksWnd* window = Open(main);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetVisibility(), 2);
  EXPECT_EQ(window->GetStyle(), 0x1600u);
  EXPECT_EQ(window->GetDialogParent(), static_cast<KORDialog*>(Frame().GetMainWindow()));
  EXPECT_EQ(window->GetLinksInfos()->GetDocument(), main);
  EXPECT_EQ(window->GetResourceFilename(0), "KOREditLinksWnd");
  EXPECT_EQ(window->GetTitle().GetText(), "Links");
  EXPECT_EQ(window->Cancel(nullptr, nullptr), 0);
  EXPECT_TRUE(Loop().IsAlive(window)) << "Cancel does nothing";
  EXPECT_TRUE(Loop().GetFailures().empty()) << ::testing::PrintToString(Loop().GetFailures());
}

TEST_F(KOREditLinksWndTest, TheListShowsEachLinkAndOnlyTheDetailsFrameIsHidden)
{
  KORFeatureDocument* main = Document("main.Part");
  Document("loaded.Part");
  Linked(main, "Pad.1", PathOf("loaded.Part"));
  Linked(main, "", File("ondisk.Product"), 0);
  Linked(main, "Pad.3", PathOf("missing.Drawing"));
  KOREditLinksWnd* window = Open(main);
  ASSERT_NE(window, nullptr);

  auto* list = W<KORDlgMultiList>("frmMultiList");
  ASSERT_EQ(list->GetLineCount(), 3);
  EXPECT_EQ(list->GetColumnCount(), 5);
  for (int column = 0; column < 5; ++column)
    EXPECT_EQ(list->GetColumnTitle(column).GetText(),
              (std::vector<std::string>{"Feature", "Link", "Type", "Found", "Loaded"})[column]);
  EXPECT_EQ(list->GetColumnVisibleTextWidth(0), 8);
  EXPECT_EQ(list->GetColumnVisibleTextWidth(1), 15);
  EXPECT_EQ(Line(0), (std::vector<std::string>{"Pad.1", KOREditLinksShown("loaded.Part"), "Part", " yes ", " yes "}));
  EXPECT_EQ(Line(1),
            (std::vector<std::string>{"unavailable", KOREditLinksShown("ondisk.Product"), "Product", " yes ", " no "}));
  EXPECT_EQ(Line(2), (std::vector<std::string>{"Pad.3", KOREditLinksShown("missing.Drawing"), "Drawing", " no ", " no "}));

  for (const char* hidden : {"lblElementVal", "lblSourceVal", "lblStoredSourceVal", "lblTypeVal", "lblUpdate",
                             "btnSpace1", "btnSpace2", "rbnAuto", "rbnManual"})
    EXPECT_EQ(W<KORDialog>(hidden)->GetVisibility(), 4) << hidden;
  for (const char* disabled : {"btnUpdateNow", "btnOpenSource", "btnChangeSource", "btnReplaceLink", "btnOLELinks"})
    EXPECT_EQ(W<KORDialog>(disabled)->GetSensitivity(), 16) << disabled;
  EXPECT_EQ(W<KORDialog>("btnRefreshLinks"), nullptr) << "no refresh needed";
  EXPECT_EQ(W<KORDlgRadioButton>("rbnAuto")->GetState(), 0x40000);
  EXPECT_EQ(W<KORDlgRadioButton>("rbnManual")->GetState(), 0x80000);
  for (const char* frame : {"frmSuperieur", "frmButtons", "frmInferieur", "frmDetailsTitle", "frmDetailsContent",
                            "frmRadioBtns"})
    EXPECT_EQ(W<KORDialog>(frame)->GetStyle(), 0xc0000u) << frame;
  EXPECT_EQ(W<KORDialog>("frmMultiList")->GetDialogParent()->GetName(), "frmMultiList");
}

TEST_F(KOREditLinksWndTest, SelectingALineShowsItsDetailsAndEnablesWhatItsLinkAllows)
{
  KORFeatureDocument* main = Document("main.Part");
  Document("loaded.Part");
  Linked(main, "Pad.1", PathOf("loaded.Part"));
  Linked(main, "", File("ondisk.Product"), 0);
  Linked(main, "Pad.3", PathOf("missing.Drawing"));
  Linked(main, "Pad.4", File("lib.catalog"));
  Linked(main, "Pad.5", File("bare.Part"), 1, 0);
  ASSERT_NE(Open(main), nullptr);
  struct Case
  {
    std::vector<std::string> details;
    int openSource, changeSource;
  };
  const Case cases[] = {
    {{"Pad.1", PathOf("loaded.Part"), PathOf("loaded.Part"), "Part"}, 8, 16},
    {{"unavailable", PathOf("ondisk.Product"), PathOf("ondisk.Product"), "Product"}, 8, 16},
    {{"Pad.3", PathOf("missing.Drawing"), PathOf("missing.Drawing"), "Drawing"}, 16, 8},
    {{"Pad.4", PathOf("lib.catalog"), PathOf("lib.catalog"), "catalog"}, 16, 8},
    {{"Pad.5", PathOf("bare.Part"), "", "Part"}, 8, 16},
  };
  auto* window = W<KOREditLinksWnd>("EditLinksBox");
  for (int line = 0; line < 5; ++line)
  {
    SCOPED_TRACE(line);
    Post("frmMultiList", KORUserEvent::Select, {line});
    EXPECT_EQ(window->GetCurrentRow(), line + 1);
    const char* labels[] = {"lblElementVal", "lblSourceVal", "lblStoredSourceVal", "lblTypeVal"};
    for (int i = 0; i < 4; ++i)
    {
      EXPECT_EQ(W<KORDlgLabel>(labels[i])->GetTitle().GetText(), cases[line].details[i]) << labels[i];
      EXPECT_EQ(W<KORDlgLabel>(labels[i])->GetHelp().GetText(), cases[line].details[i]) << labels[i];
      EXPECT_EQ(W<KORDlgLabel>(labels[i])->GetVisibility(), 2);
    }
    EXPECT_EQ(W<KORDialog>("btnOpenSource")->GetSensitivity(), cases[line].openSource);
    EXPECT_EQ(W<KORDialog>("btnChangeSource")->GetSensitivity(), cases[line].changeSource);
    EXPECT_EQ(W<KORDialog>("btnReplaceLink")->GetSensitivity(), 16);
    EXPECT_EQ(W<KORDialog>("btnUpdateNow")->GetSensitivity(), 16);
  }
  Post("frmMultiList", KORUserEvent::Select, {});
  EXPECT_EQ(window->GetCurrentRow(), 0);
  EXPECT_EQ(W<KORDlgLabel>("lblElementVal")->GetTitle().GetText(), "Pad.5") << "the details stay";

  // Update Now does nothing even when pressed.
  W<KORDialog>("btnUpdateNow")->SetSensitivity(8);
  main->SetDirty(0);
  Post("btnUpdateNow", KORUserEvent::Activate);
  EXPECT_TRUE(Loop().IsAlive(window));
  EXPECT_FALSE(main->IsDirty());
  EXPECT_FALSE(window->IsModified());
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KOREditLinksWndTest, ChangeSourceRewritesTheUpdatedLinesAndClosingSendsOneModificationEvent)
{
  KORFeatureDocument* main = Document("main.Part");
  const std::string old = File("old.Part");
  const std::string moved = File("new.Part");
  Linked(main, "Pad.1", old);
  Linked(main, "Pad.2", File("other.Part"));
  Linked(main, "Pad.3", old);
  int* events = CountModifications(main);
  KOREditLinksWnd* window = Open(main);
  ASSERT_NE(window, nullptr);
  Post("frmMultiList", KORUserEvent::Select, {0});
  ASSERT_EQ(W<KORDialog>("btnChangeSource")->GetSensitivity(), 8);

  // A line the change does not touch keeps what it shows.
  W<KORDlgMultiList>("frmMultiList")->SetColumnItem(1, KORUnicodeString("kept"), 1, 128);
  KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
  chosen.files = {moved};
  Loop().Script("ChangeSource", chosen);
  Post("btnChangeSource", KORUserEvent::Activate);
  ASSERT_FALSE(Loop().GetQuestions().empty());
  EXPECT_EQ(Loop().GetQuestions().back().name, "ChangeSource");
  EXPECT_EQ(Loop().GetQuestions().back().title, "Change Source");
  EXPECT_EQ(Loop().FindCommand("ChangeSource"), nullptr) << "the file dialog ends with its answer";

  EXPECT_EQ(Line(0), (std::vector<std::string>{"Pad.1", KOREditLinksShown("new.Part"), "Part", " yes ", " no "}));
  EXPECT_EQ(Cell(1, 1), "kept");
  EXPECT_EQ(Line(2), (std::vector<std::string>{"Pad.3", KOREditLinksShown("new.Part"), "Part", " yes ", " no "}));
  EXPECT_EQ(W<KORDlgMultiList>("frmMultiList")->GetSelect(), (std::vector<int>{0}));
  EXPECT_EQ(W<KORDlgLabel>("lblSourceVal")->GetTitle().GetText(), moved);
  EXPECT_EQ(W<KORDlgLabel>("lblStoredSourceVal")->GetTitle().GetText(), old);
  EXPECT_TRUE(window->IsModified());
  EXPECT_EQ(*events, 0) << "sent when the window closes";

  Post("EditLinksBox", KORUserEvent::Close);
  EXPECT_FALSE(Loop().IsAlive(window));
  EXPECT_EQ(*events, 1);
  EXPECT_EQ(Frame().GetMessage(0).GetText(), " ");
  EXPECT_GT(main->GetModificationTimer(), 0);

  // The links keep the new file: through the document's file, and in the window opened again, whose
  // closing without a change sends nothing.
  const std::vector<unsigned char> bytes = main->SaveToBytes();
  auto* read = new KORFeatureDocument;
  ASSERT_EQ(read->LoadFromBytes(bytes.data(), bytes.size()), 0);
  {
    KORDocLinksInfos infos(read);
    ASSERT_EQ(infos.GetLinkCount(), 3);
    EXPECT_EQ((*infos.GetLinkList())[1]->GetStoredSourceFile().GetText(), moved);
    EXPECT_EQ((*infos.GetLinkList())[3]->GetSourceFile().GetText(), moved);
  }
  read->Release();
  window = Open(main);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Cell(1, 0), KOREditLinksShown("new.Part"));
  Post("EditLinksBox", KORUserEvent::OK);
  EXPECT_FALSE(Loop().IsAlive(window));
  EXPECT_EQ(*events, 1);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KOREditLinksWndTest, ACancelledOrClosedFileDialogChangesNothing)
{
  for (KORUserEvent::Kind answer : {KORUserEvent::Cancel, KORUserEvent::Close})
  {
    SCOPED_TRACE(answer);
    KORFeatureDocument* main = Document("main" + std::to_string(answer) + ".Part");
    const std::string old = File("old.Part");
    Linked(main, "Pad.1", old);
    main->SetDirty(0);
    int* events = CountModifications(main);
    KOREditLinksWnd* window = Open(main);
    ASSERT_NE(window, nullptr);
    Post("frmMultiList", KORUserEvent::Select, {0});
    Loop().Script("ChangeSource", KORUserEvent::On("", answer));
    Post("btnChangeSource", KORUserEvent::Activate);
    EXPECT_EQ(Loop().FindCommand("ChangeSource"), nullptr);
    EXPECT_EQ(Line(0)[1], KOREditLinksShown("old.Part"));
    EXPECT_FALSE(window->IsModified());
    Post("EditLinksBox", KORUserEvent::Close);
    EXPECT_EQ(*events, 0);
    EXPECT_FALSE(main->IsDirty());
    KORDocLinksInfos infos(main);
    EXPECT_EQ((*infos.GetLinkList())[1]->GetSourceFile().GetText(), old);
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KOREditLinksWndTest, OpenSourceStartsFileOpenOnAFoundDocumentOfAnOpenableType)
{
  KORFeatureDocument* main = Document("main.Part");
  Linked(main, "Found", File("found.Part"));
  Linked(main, "Missing", PathOf("missing.Part"));
  Linked(main, "Catalog", File("lib.catalog"));
  int* events = CountModifications(main);
  struct Case
  {
    bool header;
    int line;
    bool byButton;
    const char* opened;
  };
  const std::string found = PathOf("found.Part");
  const Case cases[] = {
    {true, 1, false, nullptr},
    {true, 2, false, nullptr},
    {false, 0, false, nullptr},
    {true, 0, false, found.c_str()},
    {true, 0, true, found.c_str()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.line);
    KOREditLinksOpened().clear();
    std::unique_ptr<KORCommandHeader> header(c.header ? new KORCommandHeader("FileOpen", &KOREditLinksOpenProbe) : nullptr);
    KOREditLinksWnd* window = Open(main);
    ASSERT_NE(window, nullptr);
    // A double-click's first click selects the line.
    Post("frmMultiList", KORUserEvent::Select, {c.line});
    if (c.byButton)
      Post("btnOpenSource", KORUserEvent::Activate);
    else
      Post("frmMultiList", KORUserEvent::DoubleClick, {c.line});
    EXPECT_EQ(Loop().IsAlive(window), c.opened == nullptr);
    EXPECT_EQ(KOREditLinksOpened(), c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
    if (header)
    {
      EXPECT_EQ(header->GetArgument(), nullptr) << "the argument is reset";
    }
    if (Loop().IsAlive(window))
      Post("EditLinksBox", KORUserEvent::Close);
  }
  EXPECT_EQ(*events, 0);

  // After a change, opening a source tells the document it changed.
  KORCommandHeader header("FileOpen", &KOREditLinksOpenProbe);
  KOREditLinksWnd* window = Open(main);
  Post("frmMultiList", KORUserEvent::Select, {1});
  KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
  chosen.files = {found};
  Loop().Script("ChangeSource", chosen);
  Post("btnChangeSource", KORUserEvent::Activate);
  Post("frmMultiList", KORUserEvent::Select, {1});
  Post("frmMultiList", KORUserEvent::DoubleClick, {1});
  EXPECT_FALSE(Loop().IsAlive(window));
  EXPECT_EQ(*events, 1);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KOREditLinksWndTest, ASourceThatDoesNotOpenLeavesTheWindowAndSaysSo)
{
  KORFeatureDocument* main = Document("main.Part");
  Linked(main, "Found", File("found.Part"));
  KOREditLinksOpened().clear();
  KORCommandHeader header("FileOpen", &KOREditLinksOpenRefused);
  KOREditLinksWnd* window = Open(main);
  ASSERT_NE(window, nullptr);
  Post("frmMultiList", KORUserEvent::Select, {0});
  Loop().Script("OpenSourceFailed", KORUserEvent::On("OpenSourceFailed", KORUserEvent::OK));
  Post("btnOpenSource", KORUserEvent::Activate);

  EXPECT_EQ(KOREditLinksOpened(), std::vector<std::string>{PathOf("found.Part")}) << "the open was asked";
  EXPECT_TRUE(Loop().IsAlive(window)) << "the window stays";
  ASSERT_FALSE(Loop().GetQuestions().empty());
  EXPECT_EQ(Loop().GetQuestions().back().name, "OpenSourceFailed");
  EXPECT_NE(Loop().GetQuestions().back().text.find(PathOf("found.Part")), std::string::npos)
    << Loop().GetQuestions().back().text;
  EXPECT_EQ(header.GetArgument(), nullptr);
  EXPECT_TRUE(Loop().GetFailures().empty());
  Post("EditLinksBox", KORUserEvent::Close);
}

TEST_F(KOREditLinksWndTest, RefreshLinksStoresTheCountersOnceAndIsOfferedOnlyWhenNeeded)
{
  KORFeatureDocument* main = Document("main.Part");
  KORFeatureDocument* pointed = Document("pointed.Part");
  Linked(main, "Pad.1", PathOf("pointed.Part"));
  KOREditLinksWnd* window = Open(main);
  EXPECT_EQ(W<KORDialog>("btnRefreshLinks"), nullptr);
  Post("EditLinksBox", KORUserEvent::OK);

  KORIncrementDocLinkCounter(pointed);
  window = Open(main);
  ASSERT_NE(window, nullptr);
  auto* refresh = W<KORDlgPushButton>("btnRefreshLinks");
  ASSERT_NE(refresh, nullptr);
  EXPECT_EQ(refresh->GetSensitivity(), 8);
  Post("btnRefreshLinks", KORUserEvent::Activate);
  EXPECT_FALSE(KORDocLinksInfos(main).NeedsRefresh());
  EXPECT_EQ(refresh->GetSensitivity(), 16);
  EXPECT_EQ(Frame().GetMessage(0).GetText(), "Link counters refreshed");
  EXPECT_FALSE(window->IsModified()) << "no link changed";
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KOREditLinksWndTest, InContextTheWindowListsAndRefreshesTheDocumentReallyEdited)
{
  KORFeatureDocument* product = Document("assembly.Product");
  KORFeatureDocument* part = Document("part.Part");
  KORFeatureDocument* pointed = Document("pointed.Part");
  Linked(product, "Component", PathOf("pointed.Part"));
  Linked(part, "Pad.1", PathOf("pointed.Part"));
  KORIncrementDocLinkCounter(pointed);
  // The product's editor edits a feature of the part.
  KORFrmEditor* editor = Frame().CreateEditor(product);
  KORPathElement path;
  path.AddChildElement(part->CreateFeature("Pad", "Edited"));
  editor->SetActivePath(path);

  KOREditLinksWnd* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetLinksInfos()->GetDocument(), part);
  EXPECT_EQ(Cell(0, 0), "Pad.1");
  Post("btnRefreshLinks", KORUserEvent::Activate);
  EXPECT_FALSE(KORDocLinksInfos(part).NeedsRefresh()) << "the counters of the document listed are stored";
  EXPECT_TRUE(KORDocLinksInfos(product).NeedsRefresh());
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KOREditLinksWndTest, AnOpenChangeSourceDialogIsNotOpenedTwice)
{
  KORFeatureDocument* main = Document("main.Part");
  const std::string old = File("old.Part");
  Linked(main, "Pad.1", old);
  KOREditLinksWnd* window = Open(main);
  ASSERT_NE(window, nullptr);
  Post("frmMultiList", KORUserEvent::Select, {0});
  // Not answered yet: the dialog stays open while the user browses.
  Post("btnChangeSource", KORUserEvent::Activate);
  Post("btnChangeSource", KORUserEvent::Activate);
  EXPECT_EQ(Loop().GetQuestions().size(), 1u);
  EXPECT_EQ(Loop().GetFailures(), (std::vector<std::string>{"unscripted question: ChangeSource"}));
  auto* dialog = W<KORDlgFile>("ChangeSource");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetStyle(), 512u);
  EXPECT_EQ(dialog->GetDialogParent(), static_cast<KORDialog*>(window));
  EXPECT_EQ(dialog->GetFileName().GetText(), "old.Part");
  EXPECT_EQ(dialog->GetFilterPatterns(), (std::vector<KORUnicodeString>{KORUnicodeString("*.Part")}));
  EXPECT_EQ(dialog->GetFilterNames(), dialog->GetFilterPatterns());
  EXPECT_EQ(dialog->GetDirectory().GetText(), PathOf(""));
  KORUserEvent chosen = KORUserEvent::On("ChangeSource", KORUserEvent::OK);
  chosen.files = {File("new.Part")};
  Loop().Post(chosen);
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(dialog));
  EXPECT_EQ(W<KORDlgLabel>("lblSourceVal")->GetTitle().GetText(), PathOf("new.Part"));
}

TEST_F(KOREditLinksWndTest, MissingResourceKeysFallBackToTheFixedTexts)
{
  struct Case
  {
    const char* catalog;
    std::vector<std::string> titles;
    std::vector<std::string> line;
    const char* changeSourceTitle;
    const char* refreshed;
  };
  const Case cases[] = {
    {"", {"Feature", "Link", "Type", "Found", "Loaded"}, {"unavailable", "Part", " yes ", " no "}, "Change Source", ""},
    {"FeatureColumnTitle = \"F\";\nLinkColumnTitle = \"L\";\nTypeColumnTitle = \"T\";\nFoundColumnTitle = "
     "\"Fd\";\nLoadedColumnTitle = \"Ld\";\nyesString = \"Y\";\nnoString = \"N\";\nunavailableString = \"?\";\n"
     "frmGeneral.frmButtons.btnChangeSource.Title = \"Pick\";\nmessage_nls = \"Done\";\n",
     {"F", "L", "T", "Fd", "Ld"},
     {"?", "Part", "Y", "N"},
     "Pick",
     "Done"},
  };
  const std::string catalogs = PathOf("catalogs");
  std::filesystem::create_directories(catalogs);
  KORMsgCatalog::AddSearchDirectory(catalogs.c_str());
  struct Forget
  {
    ~Forget() { KORMsgCatalog::ClearSearchDirectories(); }
  } forget;
  int round = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.catalog);
    std::ofstream(catalogs + "/KOREditLinksWnd.msgcat") << c.catalog;
    KORFeatureDocument* main = Document("main" + std::to_string(++round) + ".Part");
    KORFeatureDocument* pointed = Document("pointed" + std::to_string(round) + ".Part");
    Linked(main, "", File("a.Part"));
    Linked(main, "Pad.2", PathOf("pointed" + std::to_string(round) + ".Part"));
    KORIncrementDocLinkCounter(pointed);
    KOREditLinksWnd* window = Open(main);
    ASSERT_NE(window, nullptr);
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(W<KORDlgMultiList>("frmMultiList")->GetColumnTitle(column).GetText(), c.titles[column]);
    EXPECT_EQ((std::vector<std::string>{Cell(0, 0), Cell(2, 0), Cell(3, 0), Cell(4, 0)}), c.line);
    Post("frmMultiList", KORUserEvent::Select, {0});
    Loop().Script("ChangeSource", KORUserEvent::On("", KORUserEvent::Cancel));
    Post("btnChangeSource", KORUserEvent::Activate);
    EXPECT_EQ(Loop().GetQuestions().back().title, c.changeSourceTitle);
    Post("btnRefreshLinks", KORUserEvent::Activate);
    EXPECT_EQ(Frame().GetMessage(0).GetText(), c.refreshed);
    Post("EditLinksBox", KORUserEvent::OK);
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}
