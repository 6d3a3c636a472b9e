#include "Operations/KORCSGShellData.h"

#include <gtest/gtest.h>

#include <memory>

TEST(KORCSGShellDataTest, ThicknessesOrderedAndSignedByPolarity)
{
  const KORCSGShellData shell = KORCSGShellData::Make(5.0, 2.0, {3, 4}, 6, 0);
  EXPECT_EQ(shell.thickness1, 2.0);
  EXPECT_EQ(shell.thickness2, 5.0);
  EXPECT_EQ(shell.InnerThickness(-1), 2.0);
  EXPECT_EQ(shell.OuterThickness(-1), -5.0);
  EXPECT_EQ(shell.InnerThickness(1), -2.0);
  EXPECT_EQ(shell.OuterThickness(1), 5.0);
  EXPECT_EQ(shell.Check().status, 0);
}

TEST(KORCSGShellDataTest, SideCodeOfAFaceByRemovalAndThicknesses)
{
  struct Case
  {
    double o1, o2;
    std::vector<int> removed;
    int faces, numsur, side;
  };
  const Case cases[] = {
      {1, 2, {}, 6, 1, 0},      // nothing removed
      {1, 2, {7}, 0, 1, 0},     // no face
      {0, 3, {7}, 6, 6, 2},     // only an outer thickness
      {3, 0, {7}, 6, 1, 2},     // the same given in the other order
      {-3, 0, {7}, 6, 6, 1},    // only an inner thickness
      {1, 2, {7, 8}, 6, 4, 1},  // within the faces left by the removal
      {1, 2, {7, 8}, 6, 5, 2},  // beyond them
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORCSGShellData::Make(c.o1, c.o2, c.removed, c.faces, 0).SideCode(c.numsur), c.side)
        << c.o1 << " " << c.o2 << " " << c.numsur;
}

TEST(KORCSGShellDataTest, ConstraintsAndMissingFacesAreRefused)
{
  const KORCSGShellData constrained = KORCSGShellData::Make(1, 2, {3}, 6, 1);
  EXPECT_EQ(constrained.Check().status, 2);
  EXPECT_EQ(constrained.Check().key, "ShellConstraints");
  std::vector<std::shared_ptr<int>> faces = {std::make_shared<int>(1), nullptr};
  EXPECT_FALSE(KORCSGShellData::AllFound(faces));
  faces.pop_back();
  EXPECT_TRUE(KORCSGShellData::AllFound(faces));
}
