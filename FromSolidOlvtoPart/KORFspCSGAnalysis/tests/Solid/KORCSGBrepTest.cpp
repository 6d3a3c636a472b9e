#include "KORCSGBrep.h"
#include "KORCSGError.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <vector>

TEST(KORCSGBrepTest, RelationsOfABRepSolidAndTheirQueries)
{
  KOROlvModelBuilder builder;
  const int solid = builder.Solid({}, {});
  const std::vector<int> breps = builder.MakeSmart(solid, {{4, 9, 7}});
  const int arrays = KOROlvWorkArrayCount();
  const KORCSGBrep record(breps[0], nullptr);
  EXPECT_EQ(KOROlvWorkArrayCount(), arrays);
  EXPECT_EQ(record.GetAddressOlv(), breps[0]);
  EXPECT_EQ(record.GetIrels(), (std::vector<int>{4, 9, 7}));

  struct Case
  {
    std::vector<int> relations;
    int extra;
    int answer;
  };
  const Case cases[] = {{{}, 0, 3},     {{7, 4}, 0, 3}, {{9}, 5, 3}, {{4, 5}, 0, 0},
                        {{4, 9}, 7, 0}, {{}, 9, 0},     {{5}, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(record.GetNbIrel(c.relations, c.extra), c.answer) << c.relations.size() << "/" << c.extra;
  EXPECT_EQ(record.IsIrelIncluded(9), 1);
  EXPECT_EQ(record.IsIrelIncluded(5), 0);

  // Any other element holds no relation.
  const KORCSGBrep other(solid, nullptr);
  EXPECT_TRUE(other.GetIrels().empty());
  EXPECT_EQ(other.GetNbIrel({}, 0), 0);
}

TEST(KORCSGBrepTest, UnreadableRelationsRaiseImpossible)
{
  KOROlvModelBuilder builder;
  const int solid = builder.Solid({}, {});
  const std::vector<int> breps = builder.MakeSmart(solid, {{1, 2}});
  KOROlvModel::Instance().InjectFailure("solidh", 1, 7);
  const int arrays = KOROlvWorkArrayCount();
  EXPECT_THROW(KORCSGBrep(breps[0], nullptr), KORCSGError);
  EXPECT_EQ(KOROlvWorkArrayCount(), arrays);
}
