#include "CompositePreviewOpenBox.h"
#include "ContentsCmd.h"
#include "KORAppliToken.h"
#include "KORApplicationFrame.h"
#include "KORChildProcess.h"
#include "KORDlgEditor.h"
#include "KORDlgSelectorList.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORIDocEvents.h"
#include "KORDocumentCallbackManager.h"
#include "KORCallbackManager.h"
#include "KOREventSubscriber.h"
#include "KORINavigateFile.h"
#include "KORINavigateObject.h"
#include "KORIPersistent.h"
#include "KORListValKORUnicodeString.h"
#include "KORNavigBox.h"
#include "KORSession.h"
#include "KORSettingRepository.h"
#include "KORSettingsFolder.h"
#include "KORStorageData.h"
#include "KORStorageManager.h"
#include "KORStorageNodeNavigator.h"
#include "KORUniqueTempFile.h"
#include "KORUserEvent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A composite document file holding
//   a (Part, loaded)  ->  a/x (Part, to load), a/y (Drawing, to load), a/w (Part, state 0, new)
//   b (Drawing)
// with "PartDesign" loading Part storages and "Drafting" Drawing ones; a running application whose
// current editor shows the document.
class CompositeViewTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("composite"), nullptr);
    _path = KORUniqueTempFile("composite.product");
    std::remove(_path.c_str());
    _document = static_cast<KORFeatureDocument*>(KORDocument::Create("Product", _path.c_str()));
    ASSERT_NE(_document, nullptr);
    AddStorage("a", "Part", "2");
    AddStorage("a/x", "Part", "3");
    AddStorage("a/y", "Drawing", "3");
    AddStorage("a/w", "Part", "0");
    AddStorage("b", "Drawing", "");
    ASSERT_EQ(_document->SaveAs(_path.c_str(), 0), S_OK);
    KORAppliToken::RemoveAllTokens();
    KORAppliToken::AddToken("PartDesign", "Part");
    KORAppliToken::AddToken("Drafting", "Drawing");
    _frame = std::make_unique<KORApplicationFrame>();
    _frame->CreateEditor(_document);
  }
  void TearDown() override
  {
    _listener.reset();
    _frame.reset();
    for (const std::string& path : {_path, _path + ".missing"})
      if (KORStorageManager* manager = KORStorageManager::GetStorageManager(path.c_str(), 0))
        KORStorageManager::RemoveStorageManager(manager);
    KORAppliToken::RemoveAllTokens();
    KORSession::Delete_Session();
    std::remove(_path.c_str());
  }

  void AddStorage(const char* iPath, const char* iType, const char* iState)
  {
    KORDocument::PropertySet& set = _document->GetStorage(iPath).properties["KORStorage"];
    set["Type"].assign(iType, iType + std::string(iType).size());
    set["State"].assign(iState, iState + std::string(iState).size());
  }
  KOREventLoop& Loop() { return _frame->GetEventLoop(); }
  void Press(KORUserEvent::Kind iKind, const char* iWidget = "GraphContainer")
  {
    Loop().Post(KORUserEvent::On(iWidget, iKind));
    Loop().Run();
  }

  static std::string NameOf(KORBaseUnknown* iNode)
  {
    const std::unique_ptr<KORListValKORUnicodeString> names(KORINavigateObject_var(iNode)->GetIdentificators());
    return (*names)[1].GetText();
  }
  // The graph's nodes below its root as the graph browses them, depth first.
  static void Browse(KORBaseUnknown* iNode, std::vector<KORBaseUnknown_var>& oNodes)
  {
    const std::unique_ptr<KORListValKORBaseUnknown_var> children(KORINavigateObject_var(iNode)->GetChildren());
    for (int rank = 1; rank <= children->Size(); ++rank)
    {
      oNodes.push_back((*children)[rank]);
      Browse((*children)[rank], oNodes);
    }
  }
  static std::vector<KORBaseUnknown_var> GraphNodes(const CompositePreviewOpenBox& iBox)
  {
    std::vector<KORBaseUnknown_var> nodes;
    for (const KORBaseUnknown_var& root : iBox.GetGraph()->GetRoots())
      Browse(root, nodes);
    return nodes;
  }
  static std::vector<std::string> Names(const std::vector<KORBaseUnknown_var>& iNodes)
  {
    std::vector<std::string> names;
    for (const KORBaseUnknown_var& node : iNodes)
      names.push_back(NameOf(node));
    return names;
  }
  static KORBaseUnknown_var NodeNamed(const CompositePreviewOpenBox& iBox, const std::string& iName)
  {
    for (const KORBaseUnknown_var& node : GraphNodes(iBox))
      if (NameOf(node) == iName)
        return node;
    return {};
  }
  std::vector<std::string> ToLoad() const
  {
    KORStorageManager* manager = KORStorageManager::GetStorageManager(_path.c_str(), 0);
    return manager ? manager->GetStoragesToLoad() : std::vector<std::string>();
  }

  // Counts the modification events that the document sends from now on.
  void CountModifications()
  {
    KORIDocEvents_var events(static_cast<KORBaseUnknown*>(_document));
    ASSERT_TRUE(events);
    _listener = std::make_unique<KOREventSubscriber>();
    KORGetDocumentCallbackManager(_document)->AddCallback(
      _listener.get(), events->GetModifiedEventName(),
      [this](KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { ++_modified; }, nullptr);
  }

  std::string _path;
  KORFeatureDocument* _document = nullptr;
  std::unique_ptr<KORApplicationFrame> _frame;
  std::unique_ptr<KOREventSubscriber> _listener;
  int _modified = 0;
};
} // namespace

TEST_F(CompositeViewTest, ApplicationListPutsTheLastOneUsedFirstAndSortsTheOthers)
{
  const KORSettingsFolder settings("composite-settings");
  const std::string longAlias = "AnApplicationAliasFarLongerThanTwentyCharacters";
  struct
  {
    const char* stored;
    std::vector<std::string> aliases;
    std::vector<std::string> lines;
  } cases[] = {
    {nullptr, {"B", "A", "Product"}, {"Product", "A", "B"}},
    {nullptr, {"B", "A"}, {"Product", "A", "B"}},
    {longAlias.c_str(), {"Drafting", longAlias, "Assembly"}, {longAlias, "Assembly", "Drafting"}},
    {"Drafting", {}, {}},
  };
  KORSettingRepository* repository = KORSettingRepository::GetRepository("ApplicationGeneral");
  ASSERT_NE(repository, nullptr);
  for (const auto& test : cases)
  {
    if (test.stored)
      repository->WriteSetting("ProductSetting", KORUnicodeString(test.stored));
    else
      repository->RemoveSetting("ProductSetting");
    KORListValKORUnicodeString aliases;
    for (const std::string& alias : test.aliases)
      aliases.Append(alias);
    auto* box = new CompositePreviewOpenBox(&aliases, _path);
    std::vector<std::string> lines;
    for (int line = 0; box->GetApplicationList() && line < box->GetApplicationList()->GetLineCount(); ++line)
    {
      KORUnicodeString text;
      box->GetApplicationList()->GetLine(line, text);
      lines.push_back(text.GetText());
    }
    EXPECT_EQ(lines, test.lines) << (test.stored ? test.stored : "no setting");
    EXPECT_EQ(box->GetSelectionEditor() != nullptr, !test.lines.empty());
    if (box->GetApplicationList())
    {
      EXPECT_EQ(box->GetApplicationList()->GetSelect(), std::vector<int>{0});
    }
    EXPECT_EQ(box->GetVisibility(), 2);
    EXPECT_EQ(box->GetGraph()->GetDepth(), -1);
    box->RequestDelayedDestruction();
    Loop().FlushDelayedDestruction();
  }
}

// Choosing an application filters the graph; OK keeps the selected storages a load can take.
TEST_F(CompositeViewTest, ChosenApplicationFiltersTheGraphAndOkKeepsLoadableSelectedStorages)
{
  KORListValKORUnicodeString aliases{"Drafting", "PartDesign"};
  auto* box = new CompositePreviewOpenBox(&aliases, _path);
  // Preselected, but nothing filters until the user chooses: the root shows all its storages.
  EXPECT_EQ(Names(GraphNodes(*box)), (std::vector<std::string>{"a", "b"}));
  KORUserEvent choose = KORUserEvent::On("ListeType", KORUserEvent::Select);
  KORDlgSelectorList* list = box->GetApplicationList();
  KORUnicodeString line;
  for (int rank = 0; rank < list->GetLineCount(); ++rank)
    if (list->GetLine(rank, line) == 0 && line == KORUnicodeString("PartDesign"))
      choose.lines = {rank};
  Loop().Post(choose);
  Loop().Run();
  EXPECT_EQ(box->GetSelectedApplicationAlias(), KORUnicodeString("PartDesign"));
  EXPECT_EQ(box->GetSelectionEditor()->GetText(), KORUnicodeString("PartDesign"));
  EXPECT_EQ(Names(GraphNodes(*box)), (std::vector<std::string>{"a", "a/w", "a/x"}));

  // Picking nodes in the graph selects their storages; the one of state 0 is never to be loaded.
  for (const char* name : {"a/x", "a/w"})
    EXPECT_TRUE(box->GetGraph()->SelectNode(NodeNamed(*box, name), 1)) << name;
  // A text that names no application: OK does nothing.
  box->GetSelectionEditor()->SetText("Unknown");
  Press(KORUserEvent::OK);
  EXPECT_EQ(box->GetVisibility(), 2);
  EXPECT_TRUE(ToLoad().empty());
  box->GetSelectionEditor()->SetText("PartDesign");
  Press(KORUserEvent::OK);
  EXPECT_EQ(box->GetVisibility(), 4);
  EXPECT_EQ(ToLoad(), (std::vector<std::string>{"a/x"}));
  EXPECT_TRUE(Loop().GetFailures().empty());
  box->RequestDelayedDestruction();
  Loop().FlushDelayedDestruction();
}

TEST_F(CompositeViewTest, NoSelectionFallsBackToEveryNodeAndCancelHides)
{
  KORListValKORUnicodeString aliases{"PartDesign"};
  auto* box = new CompositePreviewOpenBox(&aliases, _path);
  const std::unique_ptr<KORListValKORBaseUnknown_var> none(box->GetSelectedContainers());
  // Every node collects its empty element: the root and its two storages.
  EXPECT_EQ(none->Size(), 3);
  for (int rank = 1; rank <= none->Size(); ++rank)
    EXPECT_FALSE((*none)[rank]);
  Press(KORUserEvent::Close);
  EXPECT_EQ(box->GetVisibility(), 4);
  box->RequestDelayedDestruction();
  Loop().FlushDelayedDestruction();
}

TEST_F(CompositeViewTest, NodeIconsTellLoadedNewAndOtherStorages)
{
  KORListValKORUnicodeString aliases;
  auto* box = new CompositePreviewOpenBox(&aliases, _path);
  KORNavigBox* graph = box->GetGraph();
  // The graph draws each node it shows (the root, a and b) through the "CompositeView_node" extension.
  EXPECT_EQ(graph->GetShownObjects().size(), 3u);
  EXPECT_EQ(graph->GetIconName(NodeNamed(*box, "a")), "I_Open");
  EXPECT_EQ(graph->GetIconName(NodeNamed(*box, "b")), "Panel");
  KORIStorageData_var storage(KORINavigateFile_var(NodeNamed(*box, "b"))->GetStorageData());
  ASSERT_TRUE(storage);
  static_cast<KORStorageData*>(storage->GetImpl(0))->SetNew(1);
  graph->UpdateContainer();
  EXPECT_EQ(graph->GetIconName(NodeNamed(*box, "b")), "I_New");

  auto* lone = new KORStorageNodeNavigator(KORIStorageData_var());
  KORINavigateObject_var withoutStorage(static_cast<KORBaseUnknown*>(lone));
  lone->Release();
  graph->AddRoot(withoutStorage);
  EXPECT_EQ(graph->GetIconName(withoutStorage), "I_New") << "a node without storage keeps its icon";
  box->RequestDelayedDestruction();
  Loop().FlushDelayedDestruction();
}

// The contents command loads the selected storages at each press of the load button, until OK.
TEST_F(CompositeViewTest, ContentsCommandLoadsSelectedStoragesUntilOk)
{
  auto* compound = new KORStorageNodeNavigator(KORIStorageData_var());
  ASSERT_EQ(_document->AddContainer("KORCompoundContainer", compound), 1);
  compound->Release();
  auto* command = static_cast<ContentsCmd*>(fctCreateContentsCmd());
  EXPECT_EQ(command->GetDocument(), _document);
  Loop().Run();
  CompositePreviewOpenBox* box = command->GetDialog();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetApplicationList(), nullptr);
  CountModifications();
  EXPECT_EQ(std::string(box->GetCancelTitle().ConvertToChar()), "Load");
  KORBaseUnknown_var a = NodeNamed(*box, "a");
  EXPECT_TRUE(box->GetGraph()->SelectNode(a, 1));
  Press(KORUserEvent::Cancel); // the load button
  auto* storage = static_cast<KORStorageData*>(KORIStorageData_var(KORINavigateFile_var(a)->GetStorageData())->GetImpl(0));
  EXPECT_EQ(storage->GetLoadCount(), 1);
  EXPECT_EQ(command->HasLoaded(), 1);
  EXPECT_EQ(box->GetGraph()->GetUpdateCount(), 1);
  EXPECT_EQ(box->GetVisibility(), 2); // the dialog stays
  Press(KORUserEvent::Cancel);
  EXPECT_EQ(storage->GetLoadCount(), 2);
  EXPECT_EQ(_modified, 0) << "told once, when the user is done";
  Press(KORUserEvent::OK);
  EXPECT_EQ(_modified, 1) << "the loads changed the document";
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_FALSE(Loop().IsAlive(box));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(CompositeViewTest, ContentsCommandWithoutDocumentContainerOrFileEndsOrLoadsNothing)
{
  // No compound container: the load button does nothing.
  auto* command = static_cast<ContentsCmd*>(fctCreateAC0ITEMS());
  Loop().Run();
  ASSERT_NE(command->GetDialog(), nullptr);
  CountModifications();
  KORBaseUnknown_var a = NodeNamed(*command->GetDialog(), "a");
  EXPECT_TRUE(command->GetDialog()->GetGraph()->SelectNode(a, 1));
  Press(KORUserEvent::Cancel);
  auto* storage = static_cast<KORStorageData*>(KORIStorageData_var(KORINavigateFile_var(a)->GetStorageData())->GetImpl(0));
  EXPECT_EQ(storage->GetLoadCount(), 0);
  EXPECT_EQ(command->HasLoaded(), 0);
  Press(KORUserEvent::OK);
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_EQ(_modified, 0) << "nothing loaded, nothing changed";

  // A document whose file holds no document: the dialog cancels itself and the command ends.
  _document->SetStorageName((_path + ".missing").c_str());
  command = new ContentsCmd;
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(command));

  // No current editor, so no document: the command ends at once.
  _frame->DeleteEditor(_frame->GetCurrentEditor());
  command = new ContentsCmd;
  EXPECT_EQ(command->GetDocument(), nullptr);
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(CompositeViewTest, AllFileDataLeavesTheApplicationUnchosen)
{
  const KORTestEnvironment environment{{"ALL_FILE_DATA", "1"}};
  KOR_TEST_IN_CHILD_PROCESS();
  KORListValKORUnicodeString aliases{"PartDesign", "Drafting"};
  auto* box = new CompositePreviewOpenBox(&aliases, _path);
  EXPECT_EQ(box->GetApplicationList()->GetSelectCount(), 0);
  EXPECT_EQ(Names(GraphNodes(*box)), (std::vector<std::string>{"a", "b"}));
  box->GetSelectionEditor()->SetText("Drafting");
  Press(KORUserEvent::OK);
  EXPECT_EQ(box->GetApplicationList()->GetSelect(), std::vector<int>{1});
  box->RequestDelayedDestruction();
  Loop().FlushDelayedDestruction();
}
