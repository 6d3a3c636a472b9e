#include "Clipboard/KORCCP_ClipboardFixture.h"
#include "Support/KORFileMenuTraceOn.h"

#include "KORCCP_CopyCom.h"
#include "KORCCP_CutCom.h"
#include "KORCCP_DeleteCom.h"
#include "KORCCP_LinkCom.h"
#include "KORCCP_PasteCom.h"
#include "KORCCP_SpecialCom.h"
#include "KORCommandHeader.h"
#include "KORDictionary.h"
#include "KORIExecLogEnv.h"
#include "KORVAApplication.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using KORCCP_CommandsTest = KORCCP_ClipboardFixture;

std::vector<long> IdsOf(const std::vector<KORFeature*>& iFeatures)
{
  std::vector<long> ids;
  for (const KORFeature* feature : iFeatures)
    ids.push_back(feature->GetId());
  return ids;
}
} // namespace

TEST_F(KORCCP_CommandsTest, PastedCopiesEqualTheirSourcesWithNewIdsAndKeepTheValuesOfTheCopy)
{
  _editor->AddToSelection(_pad);
  _editor->AddToSelection(_hole);
  RunCommand(fctCreateKORCCP_CopyCom);
  ASSERT_NE(KORGetObjectClipboard(), nullptr);
  // The clipboard holds a copy: what changes in the source afterwards is not pasted.
  SetValues(*_pad, 99.0, 42, "changed");

  _editor->EmptySelection();
  RunCommand(fctCreateKORCCP_PasteCom);
  RunCommand(fctCreateKORCCP_PasteCom);

  const std::vector<KORFeature*> members = Members();
  ASSERT_EQ(members.size(), 6u);
  EXPECT_EQ(IdsOf(members), (std::vector<long>{1, 2, 3, 4, 5, 6}));
  for (const size_t first : {2u, 4u})
  {
    ExpectValues(*members[first], "Pad", "Pad.1", 20.5, 3, "sketch A");
    ExpectValues(*members[first + 1], "Hole", "Hole.1", -4.25, 7, "sketch B");
    EXPECT_EQ(members[first]->GetDocument(), _document);
  }
  ExpectValues(*_pad, "Pad", "Pad.1", 99.0, 42, "changed");
  EXPECT_EQ(_editor->GetSelection().Size(), 0);
}

TEST_F(KORCCP_CommandsTest, CutRemovesTheSelectionAndAPasteBringsAnEqualFeatureBack)
{
  _editor->AddToSelection(_pad);
  KORFeature* keptAlive = _pad;
  keptAlive->AddRef();
  RunCommand(fctCreateKORCCP_CutCom);

  std::vector<KORFeature*> members = Members();
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0], _hole);
  EXPECT_EQ(keptAlive->GetDocument(), nullptr);
  EXPECT_EQ(_editor->GetSelection().Size(), 0) << "the removed feature left the selection";
  keptAlive->Release();

  RunCommand(fctCreateKORCCP_PasteCom);
  members = Members();
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1]->GetId(), 3);
  ExpectValues(*members[1], "Pad", "Pad.1", 20.5, 3, "sketch A");
}

TEST_F(KORCCP_CommandsTest, DeleteRemovesTheSelectionAndLeavesTheClipboardAlone)
{
  _editor->AddToSelection(_hole);
  RunCommand(fctCreateKORCCP_CopyCom);
  KORBaseUnknown* clipboard = KORGetObjectClipboard();

  _editor->EmptySelection();
  _editor->AddToSelection(_pad);
  _editor->AddToSelection(_hole);
  RunCommand(fctCreateKORCCP_DeleteCom);
  EXPECT_TRUE(Members().empty());
  EXPECT_EQ(_editor->GetSelection().Size(), 0);
  EXPECT_EQ(KORGetObjectClipboard(), clipboard);

  RunCommand(fctCreateKORCCP_PasteCom);
  const std::vector<KORFeature*> members = Members();
  ASSERT_EQ(members.size(), 1u);
  ExpectValues(*members[0], "Hole", "Hole.1", -4.25, 7, "sketch B");
}

TEST_F(KORCCP_CommandsTest, ACommandThatCannotWorkTracesWhyAndChangesNothing)
{
  // A feature of another document: the edited document neither copies nor removes it.
  KORFeatureDocument* other = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", "other.part"));
  ASSERT_NE(other, nullptr);
  KORFeature* foreign = MakeFeature(*other, "Pad", "Pad.9", 1.0, 1, "s");

  struct Case
  {
    const char* what;
    KORCommand* (*factory)();
    std::vector<KORFeature*> selection;
    bool withEditor;
    const char* trace;
  };
  const std::vector<Case> cases = {
    {"copy, nothing selected", fctCreateKORCCP_CopyCom, {}, true, "!!! ERROR Read CSO failed !!!"},
    {"cut, nothing selected", fctCreateKORCCP_CutCom, {}, true, "!!! ERROR Read CSO failed !!!"},
    {"delete, nothing selected", fctCreateKORCCP_DeleteCom, {}, true, "!!! ERROR Nothing Selected !!!"},
    {"copy, a foreign feature", fctCreateKORCCP_CopyCom, {_pad, foreign}, true, "!!! ERROR Nothing can be Copied !!!"},
    {"cut, a foreign feature", fctCreateKORCCP_CutCom, {_pad, foreign}, true, "!!! ERROR Nothing can be Removed !!!"},
    {"delete, a foreign feature", fctCreateKORCCP_DeleteCom, {foreign, _hole}, true,
     "!!! ERROR Nothing can be Removed !!!"},
    {"paste, empty clipboard", fctCreateKORCCP_PasteCom, {_pad}, true, "!!! ERROR Nothing can be Pasted !!!"},
    {"link, empty clipboard", fctCreateKORCCP_LinkCom, {_pad}, true, "!!! ERROR Nothing can be Linked !!!"},
    {"copy, no editor", fctCreateKORCCP_CopyCom, {_pad}, false, "!!! ERROR Initialization failed !!!"},
    {"paste, no editor", fctCreateKORCCP_PasteCom, {_pad}, false, "!!! ERROR Initialization failed !!!"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    KORFrmEditor* editor = _editor;
    std::unique_ptr<KORApplicationFrame> bare;
    if (!c.withEditor)
      bare = std::make_unique<KORApplicationFrame>(); // current while it lives, without editors
    for (KORFeature* feature : c.selection)
      editor->AddToSelection(feature);
    KORFileMenuTraceOn trace;
    RunCommand(c.factory);
    const std::string text = trace.Text();
    EXPECT_NE(text.find(c.trace), std::string::npos) << text;
    EXPECT_EQ(IdsOf(Members()), (std::vector<long>{1, 2}));
    EXPECT_EQ(KORGetObjectClipboard(), nullptr);
    EXPECT_EQ(editor->GetSelection().Size(), static_cast<int>(c.selection.size()));
    editor->EmptySelection();
  }
  EXPECT_EQ(foreign->GetDocument(), other);
}

TEST_F(KORCCP_CommandsTest, PasteWithNothingSelectedWarnsAndStillPastes)
{
  _editor->AddToSelection(_hole);
  RunCommand(fctCreateKORCCP_CopyCom);
  _editor->EmptySelection();
  KORFileMenuTraceOn trace;
  RunCommand(fctCreateKORCCP_PasteCom);
  EXPECT_NE(trace.Text().find("!!! WARNING No current element selected at Paste Time !!!"), std::string::npos);
  ASSERT_EQ(Members().size(), 3u);
  ExpectValues(*Members()[2], "Hole", "Hole.1", -4.25, 7, "sketch B");
}

TEST_F(KORCCP_CommandsTest, PasteAsLinkMakesLinkFeaturesNamingTheOriginals)
{
  _editor->AddToSelection(_pad);
  _editor->AddToSelection(_hole);
  RunCommand(fctCreateKORCCP_CopyCom);
  RunCommand(fctCreateKORCCP_LinkCom);
  const std::vector<KORFeature*> members = Members();
  ASSERT_EQ(members.size(), 4u);
  const std::vector<KORFeature*> originals = {_pad, _hole};
  for (size_t i = 0; i < 2; ++i)
  {
    const KORFeature* link = members[2 + i];
    EXPECT_EQ(link->GetType().GetText(), "Link");
    EXPECT_EQ(link->GetName().GetText(), originals[i]->GetName().GetText());
    EXPECT_EQ(Target(*link, "Target"), originals[i]);
  }
}

TEST_F(KORCCP_CommandsTest, WhileTheJournalRecordsCopyCutAndPasteGoThroughTheAutomationSelection)
{
  KORVAApplication* application = _frame->GetApplication();
  application->SetActiveDocument(_document);
  KORIExecLogEnv::Scope journal;
  _editor->AddToSelection(_pad);
  RunCommand(fctCreateKORCCP_CopyCom);
  RunCommand(fctCreateKORCCP_CutCom);
  RunCommand(fctCreateKORCCP_PasteCom);
  EXPECT_EQ(application->GetActiveDocument()->GetSelection()->GetCalls(),
            (std::vector<std::string>{"Copy", "Cut", "Paste"}));
  EXPECT_EQ(IdsOf(Members()), (std::vector<long>{1, 2}));
  EXPECT_EQ(KORGetObjectClipboard(), nullptr);

  // Delete has no journaled form: it removes through the actor.
  RunCommand(fctCreateKORCCP_DeleteCom);
  EXPECT_EQ(IdsOf(Members()), (std::vector<long>{2}));
  EXPECT_EQ(application->GetActiveDocument()->GetSelection()->GetCalls().size(), 3u);
}

TEST_F(KORCCP_CommandsTest, TheHostStartsEachCommandByItsClassNameAndItEndsRightAfterItsActivation)
{
  struct Case
  {
    const char* className;
    const char* commandName;
  };
  for (const Case& c : {Case{"KORCCP_CopyCom", "CopyCom"}, Case{"KORCCP_CutCom", "CutCom"},
                        Case{"KORCCP_DeleteCom", "DeleteCom"}, Case{"KORCCP_LinkCom", "LinkCom"},
                        Case{"KORCCP_PasteCom", "PasteCom"}, Case{"KORCCP_SpecialCom", "SpecialCom"}})
  {
    SCOPED_TRACE(c.className);
    const KORMetaClass* meta = KORDictionary::Instance().FindMetaClass(c.className);
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->GetFWname(), "FileMenu");
    KORCommandHeader header("ClipboardProbe", "KORFileMenu", c.className);
    KORCommand* command = header.StartCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetName(), c.commandName);
    KORFileMenuTraceOn trace;
    KOREventLoop::Current().Run();
    const std::string text = trace.Text();
    const std::string name = c.className;
    EXPECT_NE(text.find("==> " + name + "::BuildGraph\n<== " + name + "::BuildGraph\n==> " + name + "::Activate\n"),
              std::string::npos)
      << text;
    if (name == "KORCCP_SpecialCom")
    {
      // Nothing to paste: it waits for the host to end it.
      EXPECT_TRUE(KOREventLoop::Current().IsAlive(command));
      delete command;
      continue;
    }
    EXPECT_NE(text.find("==> " + name + "::FinalAction\n==> " + name + "::Cancel\n"), std::string::npos) << text;
    EXPECT_FALSE(KOREventLoop::Current().IsAlive(command));
  }
}
