#include "KORFrFNode.h"
#include "KORFrFNodeIterator.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
int gFrFNodeData[64];
void* FrFNodeData(int i) { return &gFrFNodeData[i]; }
} // namespace

TEST(KORFrFNodeIterator, PathsOfATreeAreEnumeratedDepthFirst)
{
  // Empty iterator: capacity 10, no path; its first child becomes the root.
  KORFrFNodeIterator empty(nullptr, 0);
  EXPECT_EQ(empty.GetMaxSize(), 10);
  EXPECT_EQ(empty.GetRoot(), nullptr);
  empty.Beginning();
  EXPECT_FALSE(empty.NextPath());
  EXPECT_EQ(empty.GetNumberOfPaths(), 0);
  empty.AddChild(FrFNodeData(0));
  EXPECT_EQ(empty.GetRoot(), FrFNodeData(0));
  EXPECT_EQ(empty.GetNumberOfPaths(), 1);
  EXPECT_EQ(empty.GetNumberOfNodesInPath(), 1);
  EXPECT_EQ(empty.GetNumberOfSubPaths(), 0);

  // A root with two leaves, then a grandchild under the second: root-a, root-b-c.
  KORFrFNodeIterator tree(FrFNodeData(0), 0);
  tree.AddChild(FrFNodeData(1));
  ASSERT_TRUE(tree.GoUp());
  tree.AddChild(FrFNodeData(2));
  EXPECT_EQ(tree.GetNumberOfPaths(), 2);
  tree.Beginning();
  ASSERT_TRUE(tree.NextPath());
  EXPECT_EQ(tree.GetNumberOfNodesInPath(), 2);
  EXPECT_EQ(tree.GetPath(1L), FrFNodeData(1));
  EXPECT_EQ(tree.GetNumberOfSubPaths(), 1);
  EXPECT_EQ(tree.GetFirstElementOfSubPath(1), 1);
  ASSERT_TRUE(tree.NextPath());
  void* path[2] = {};
  tree.GetPath(path);
  EXPECT_EQ(path[0], FrFNodeData(0));
  EXPECT_EQ(path[1], FrFNodeData(2));
  EXPECT_FALSE(tree.NextPath());
  EXPECT_EQ(tree.GetFirstElementOfSubPath(2), 0);
}

TEST(KORFrFNodeIterator, DeepChainsDoubleTheCapacityAndStayReadable)
{
  KORFrFNodeIterator chain(FrFNodeData(0), 0);
  for (int i = 1; i < 45; ++i)
    chain.AddChild(FrFNodeData(i));
  EXPECT_EQ(chain.GetMaxSize(), 80);
  EXPECT_EQ(chain.GetNumberOfPaths(), 1);
  ASSERT_EQ(chain.GetNumberOfNodesInPath(), 45);
  std::vector<void*> path(45);
  chain.GetPath(path.data());
  for (int i = 0; i < 45; ++i)
    EXPECT_EQ(path[i], FrFNodeData(i));
}

TEST(KORFrFNode, DestroyingAMiddleChildRelinksItsBrothers)
{
  KORFrFNode root;
  auto* first = new KORFrFNode(FrFNodeData(1), &root);
  auto* middle = new KORFrFNode(FrFNodeData(2), &root);
  auto* last = new KORFrFNode(FrFNodeData(3), &root);
  new KORFrFNode(FrFNodeData(4), middle);
  EXPECT_EQ(last->GetLevel(), 1);
  delete middle;
  EXPECT_EQ(first->GetNextBrother(), last);
  EXPECT_EQ(last->GetPreviousBrother(), first);
  delete first;
  EXPECT_EQ(root.GetFirstChild(), last);
  EXPECT_EQ(root.GetLastChild(), last);
  EXPECT_EQ(last->GetPreviousBrother(), nullptr);
}
