#include "KORAppliToken.h"
#include "KORDocument.h"
#include "KORINavigateFile.h"
#include "KORINavigateObject.h"
#include "KORListValKORUnicodeString.h"
#include "KORSession.h"
#include "KORStorageData.h"
#include "KORStorageNodeNavigator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A document holding the storages
//   a (Part, loaded)  ->  a/x (Part, to load), a/y (Drawing, to load)
//   b (Drawing)       ->  b/z (Part)
// with the application "PartDesign" loading Part storages and "Drafting" Drawing ones.
class KORStorageNodeNavigatorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("navigation"), nullptr);
    _document = KORDocument::Create("Product", "composite.product");
    ASSERT_NE(_document, nullptr);
    AddStorage("a", "Part", "2");
    AddStorage("a/x", "Part", "3");
    AddStorage("a/y", "Drawing", "3");
    AddStorage("b", "Drawing", "");
    AddStorage("b/z", "Part", "3");
    KORAppliToken::RemoveAllTokens();
    KORAppliToken::AddToken("PartDesign", "Part");
    KORAppliToken::AddToken("Drafting", "Drawing");
    KORStorageData* root = KORStorageData::CreateRoot(*_document);
    _root = new KORStorageNodeNavigator(KORIStorageData_var(static_cast<KORBaseUnknown*>(root)));
    root->Release();
  }
  void TearDown() override
  {
    if (_root)
      _root->Release();
    KORAppliToken::RemoveAllTokens();
    KORSession::Delete_Session();
  }

  void AddStorage(const char* iPath, const char* iType, const char* iState)
  {
    KORDocument::PropertySet& set = _document->GetStorage(iPath).properties["KORStorage"];
    set["Type"].assign(iType, iType + std::string(iType).size());
    set["State"].assign(iState, iState + std::string(iState).size());
  }

  static std::string NameOf(KORBaseUnknown* iNode)
  {
    KORINavigateObject_var node(iNode);
    if (!node)
      return "?";
    const std::unique_ptr<KORListValKORUnicodeString> names(node->GetIdentificators());
    return names->Size() == 1 ? (*names)[1].GetText() : "?";
  }
  // The names of the shown children, and of theirs in brackets, as the graph browses them.
  static std::string Browse(KORBaseUnknown* iNode)
  {
    KORINavigateObject_var node(iNode);
    const std::unique_ptr<KORListValKORBaseUnknown_var> children(node->GetChildren());
    std::string text;
    for (int rank = 1; rank <= children->Size(); ++rank)
    {
      text += (text.empty() ? "" : " ") + NameOf((*children)[rank]);
      const std::string below = Browse((*children)[rank]);
      if (!below.empty())
        text += "[" + below + "]";
    }
    return text;
  }
  // The child of that name among the shown ones, as a KORINavigateFile.
  static KORINavigateFile_var ChildNamed(KORBaseUnknown* iNode, const std::string& iName)
  {
    const std::unique_ptr<KORListValKORBaseUnknown_var> children(KORINavigateObject_var(iNode)->GetChildren());
    for (int rank = 1; rank <= children->Size(); ++rank)
      if (NameOf((*children)[rank]) == iName)
        return KORINavigateFile_var((*children)[rank]);
    return {};
  }
  // The storage names of the collected elements that are storages; empty handles as "-".
  static std::vector<std::string> Collected(KORStorageNodeNavigator* iRoot)
  {
    const std::unique_ptr<KORListValKORBaseUnknown_var> list(iRoot->CollectSelection());
    std::vector<std::string> names;
    for (int rank = 1; rank <= list->Size(); ++rank)
      names.push_back((*list)[rank] ? NameOf((*list)[rank]) : "-");
    return names;
  }

  KORDocument* _document = nullptr;
  KORStorageNodeNavigator* _root = nullptr;
};
} // namespace

TEST_F(KORStorageNodeNavigatorTest, FiltersGoDownTheTreeAsItIsBrowsed)
{
  EXPECT_EQ(NameOf(_root), "composite.product");
  // Without a filter the root shows all its storages, which pass the empty alias on: no
  // application has it, so nothing shows under them.
  EXPECT_EQ(Browse(_root), "a b");
  struct
  {
    const char* alias;
    const char* seen;
  } cases[] = {{"PartDesign", "a[a/x]"}, {"Drafting", "b"}, {"Unknown", ""}, {"", ""}};
  for (const auto& test : cases)
  {
    _root->SetFilter(test.alias);
    EXPECT_EQ(Browse(_root), test.seen) << test.alias;
  }
}

TEST_F(KORStorageNodeNavigatorTest, SelectionCollectsSelectedStoragesOrEveryNodesElement)
{
  _root->SetFilter("PartDesign");
  KORINavigateFile_var a = ChildNamed(_root, "a");
  ASSERT_TRUE(a);
  KORINavigateFile_var x = ChildNamed(a, "a/x");
  ASSERT_TRUE(x);
  _root->SetSelectionMode(1);
  EXPECT_TRUE(Collected(_root).empty());
  x->Select(x->GetStorageData());
  a->Select(a->GetStorageData());
  EXPECT_EQ(Collected(_root), (std::vector<std::string>{"a", "a/x"}));
  // Unselected, a node's element is still kept: mode 0 collects it with the empty handles of the
  // nodes never selected (the root).
  x->Unselect();
  EXPECT_EQ(Collected(_root), (std::vector<std::string>{"a"}));
  _root->SetSelectionMode(0);
  EXPECT_EQ(Collected(_root), (std::vector<std::string>{"-", "a", "a/x"}));
  // The storage data a node gives is its storage, properties and all.
  KORIStorageProperty_var properties = x->GetStorageProperty();
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->GetStorageState(), KORStorageData::ToLoad);
}

TEST_F(KORStorageNodeNavigatorTest, NodeWithoutStorageOrChildren)
{
  auto* lone = new KORStorageNodeNavigator(KORIStorageData_var());
  EXPECT_EQ(NameOf(lone), "KORVA");
  EXPECT_EQ(Browse(lone), "");
  EXPECT_FALSE(lone->GetStorageProperty());
  EXPECT_EQ(Collected(lone), (std::vector<std::string>{"-"}));
  lone->SetSelectionMode(1);
  EXPECT_TRUE(Collected(lone).empty());
  lone->Release();
}

// The navigator holds its storages only while it lives.
TEST_F(KORStorageNodeNavigatorTest, EndingTheRootReleasesEveryStorage)
{
  KORStorageData* storage = KORStorageData::CreateRoot(*_document);
  storage->AddRef();
  auto* root = new KORStorageNodeNavigator(KORIStorageData_var(static_cast<KORBaseUnknown*>(storage)));
  storage->Release();
  const KORStorageData* a = storage->GetChildStorages().at(0);
  const unsigned long before = a->GetOwnCount();
  root->SetSelectionMode(1); // builds every level
  EXPECT_GT(a->GetOwnCount(), before);
  root->Release();
  EXPECT_EQ(a->GetOwnCount(), before);
  EXPECT_EQ(storage->GetOwnCount(), 1u);
  storage->Release();
}
