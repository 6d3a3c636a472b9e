#include "KORBaseUnknownOtherSelection.h"

#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIAlternateSelection.h"
#include "KORPathElement.h"
#include "TIE_KORIAlternateSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// An object with its own alternate selection, keeping the path it is handed.
class KORAltSelRecorder : public KORBaseUnknown
{
  KORDeclareClass

public:
  ~KORAltSelRecorder() override { SetSelectionPath(nullptr); }
  KORListValKORUnicodeString* ListDisplayNames() { return new KORListValKORUnicodeString(); }
  KORListValKORBaseUnknown_var* ListAlternates() { return nullptr; }
  void SetSelectionPath(KORPathElement* iPath)
  {
    if (iPath)
      iPath->AddRef();
    if (_path)
      _path->Release();
    _path = iPath;
  }
  KORPathElement* _path = nullptr;
};

// An object without the interface: a plain object answers no extension.
class KORAltSelPlain : public KORBaseUnknown
{
};

std::string KORAltSelName(KORBaseUnknown* iObject)
{
  KORIAlternateSelection_var alternate(iObject);
  if (!alternate)
    return "<none>";
  KORListValKORUnicodeString* names = alternate->ListDisplayNames();
  const std::string name = names->Size() == 1 ? (*names)[1].GetText() : "<" + std::to_string(names->Size()) + ">";
  delete names;
  return name;
}
} // namespace

KORImplementClass(KORAltSelRecorder, Implementation, KORBaseUnknown, FeatureCommandsTests)
KORImplementTIE(KORIAlternateSelection, KORAltSelRecorder)

TEST(KORBaseUnknownOtherSelection, DisplayNameFallsBackToAliasThenClassName)
{
  auto* document = new KORFeatureDocument();
  struct Case
  {
    const char* name;
    const char* displayName;
    const char* alias;
    const char* listed;
  };
  const std::vector<Case> cases = {
    {"Pad.1", "Item.2", "Hole", "Item.2"},
    {"Pad.2", ".1", "Hole", "Hole"},
    {"Pad.3", ".1.1", nullptr, "Pad.3"},
    {"", "", nullptr, "KORFeature"},
  };
  for (const Case& test : cases)
  {
    KORFeature* feature = document->CreateFeature("Pad", test.name);
    feature->SetDisplayName(test.displayName);
    if (test.alias)
      feature->SetAlias(test.alias);
    EXPECT_EQ(KORAltSelName(feature), test.listed) << test.name << " / " << test.displayName;
  }
  // An object with neither a display name nor an alias is listed under its class name.
  auto* path = new KORPathElement();
  auto* extension = new KORBaseUnknownOtherSelection(path);
  KORListValKORUnicodeString* names = extension->ListDisplayNames();
  ASSERT_EQ(names->Size(), 1);
  EXPECT_EQ((*names)[1], KORUnicodeString("KORPathElement"));
  delete names;
  extension->Release();
  path->Release();
  document->Release();
}

TEST(KORBaseUnknownOtherSelection, AlternatesAreTheSecondObjectAndItsBrothers)
{
  auto* document = new KORFeatureDocument();
  KORFeature* top = document->CreateFeature("Product", "Top");
  KORFeature* brother2 = document->CreateFeature("Pad", "A2");
  KORFeature* brother3 = document->CreateFeature("Pad", "A3");
  KORFeature* below = document->CreateFeature("Pocket", "B");
  auto* second = new KORAltSelRecorder();
  auto* plain = new KORAltSelPlain();

  auto* path = new KORPathElement();
  path->AddChildElement(top);
  path->AddChildElement(second);
  path->AddBrotherElement(brother2);
  path->AddBrotherElement(plain);
  path->AddBrotherElement(brother3);
  path->AddChildElement(plain);
  path->AddBrotherElement(brother2);
  path->AddChildElement(below);

  KORIAlternateSelection_var alternate(top);
  ASSERT_TRUE(alternate);
  EXPECT_EQ(alternate->ListAlternates(), nullptr);
  alternate->SetSelectionPath(path);
  KORListValKORBaseUnknown_var* list = alternate->ListAlternates();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Size(), 3);
  EXPECT_EQ((*list)[1].GetPointer(), second);
  EXPECT_EQ((*list)[2].GetPointer(), brother2);
  EXPECT_EQ((*list)[3].GetPointer(), brother3);
  delete list;

  // The second object was handed the alternatives: itself with its brothers beside it, then what
  // follows in the path and offers the interface (the plain object and its brothers are left out).
  ASSERT_NE(second->_path, nullptr);
  ASSERT_EQ(second->_path->GetSize(), 2);
  EXPECT_EQ((*second->_path)[0], second);
  EXPECT_EQ((*second->_path)[1], below);
  EXPECT_EQ(second->_path->BrotherList(0), (std::vector<KORBaseUnknown*>{brother2, brother3}));
  EXPECT_TRUE(second->_path->BrotherList(1).empty());

  // Too short a path, or a second object without the interface, gives no list.
  struct Case
  {
    const char* name;
    std::vector<KORBaseUnknown*> objects;
  };
  for (const Case& test : std::vector<Case>{{"top only", {top}}, {"plain second", {top, plain, below}}})
  {
    auto* other = new KORPathElement();
    for (KORBaseUnknown* object : test.objects)
      other->AddChildElement(object);
    alternate->SetSelectionPath(other);
    other->Release();
    EXPECT_EQ(alternate->ListAlternates(), nullptr) << test.name;
  }
  alternate = nullptr;
  path->Release();
  // The path the recorder holds names the recorder.
  second->SetSelectionPath(nullptr);
  second->Release();
  plain->Release();
  document->Release();
}

// The stored path is held while stored and given back when replaced or when the extension ends.
TEST(KORBaseUnknownOtherSelection, StoredPathIsReferencedAndReleased)
{
  auto* object = new KORAltSelPlain();
  auto* extension = new KORBaseUnknownOtherSelection(object);
  auto* first = new KORPathElement();
  auto* second = new KORPathElement();
  extension->SetSelectionPath(first);
  EXPECT_EQ(first->GetOwnCount(), 2u);
  extension->SetSelectionPath(second);
  EXPECT_EQ(first->GetOwnCount(), 1u);
  EXPECT_EQ(second->GetOwnCount(), 2u);
  extension->Release();
  EXPECT_EQ(second->GetOwnCount(), 1u);
  first->Release();
  second->Release();
  object->Release();
}
