#include "KORClassMacros.h"
#include "KORINavigateObject.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"
#include "KORNavigBox.h"
#include "TIE_KORINavigateObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// An object of a navigation graph whose children are given after it is made (possibly itself or its
// parents).
class KORNavigTestObject : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORListValKORUnicodeString* GetIdentificators() { return new KORListValKORUnicodeString; }
  KORListValKORBaseUnknown_var* GetChildren()
  {
    auto* list = new KORListValKORBaseUnknown_var;
    for (KORBaseUnknown* child : children)
      list->Append(KORBaseUnknown_var(child));
    return list;
  }
  std::vector<KORBaseUnknown*> children;
};
} // namespace

KORImplementClass(KORNavigTestObject, Implementation, KORBaseUnknown, PlatformTests)
KORImplementTIE(KORINavigateObject, KORNavigTestObject)

// Objects that hold each other (a -> b, a; b -> a, b) are shown once, where they first stand; objects
// shared by several parents are shown under each, to the depth set.
TEST(KORNavigBoxTest, ObjectsUnderThemselvesAreNotUnfoldedAgain)
{
  KORNavigTestObject a, b;
  a.AddRef();
  b.AddRef();
  a.children = {&b, &a};
  b.children = {&a, &b};
  {
    KORNavigBox graph(nullptr, "Graph", "NoSuchGraph", 10, 10);
    graph.SetDepth(-1);
    graph.AddRoot(&a);
    EXPECT_EQ(graph.GetShownObjects(), (std::vector<KORBaseUnknown*>{&a, &b}));
    EXPECT_FALSE(graph.SelectNode(&a, 1)) << "no node extension for this graph type";
    EXPECT_EQ(graph.GetIconName(&b), "");
  }
  // Six levels, each of two objects that are both children of both objects of the level above.
  std::vector<KORNavigTestObject> levels(12);
  for (std::size_t i = 0; i + 2 < levels.size(); i += 2)
  {
    levels[i].children = {&levels[i + 2], &levels[i + 3]};
    levels[i + 1].children = {&levels[i + 2], &levels[i + 3]};
  }
  for (KORNavigTestObject& level : levels)
    level.AddRef();
  KORNavigBox graph(nullptr, "Graph", "NoSuchGraph", 10, 10);
  graph.SetDepth(-1);
  graph.AddRoot(&levels[0]);
  EXPECT_EQ(graph.GetShownObjects().size(), 1u + 2 + 4 + 8 + 16 + 32);
  graph.SetDepth(3);
  graph.RemoveAllRoots();
  graph.AddRoot(&levels[0]);
  EXPECT_EQ(graph.GetShownObjects().size(), 1u + 2 + 4) << "three levels";
}
