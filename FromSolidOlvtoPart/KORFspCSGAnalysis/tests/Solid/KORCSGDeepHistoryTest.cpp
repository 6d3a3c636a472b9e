#include "KORCSGBinaryOperation.h"
#include "KORCSGExpression.h"
#include "KORCSGSolidOlv.h"
#include "KORFormat.h"
#include "KORIConvertEntity.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORMmPartContainer.h"
#include "KOROlvModelBuilder.h"
#include "KORReportServices.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
// A box less iHoles thin cylinders along z, each entry subtracting the next cylinder from the one
// before: a history as deep as it is long.
int KORCSGDrilledBox(KOROlvModelBuilder& ioBuilder, int iHoles)
{
  std::vector<int> primitives{ioBuilder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1000, 1000, 2})};
  for (int i = 0; i < iHoles; ++i)
  {
    const double x = -450.0 + 0.003 * i, y = -450.0 + 0.002 * (i % 100);
    primitives.push_back(ioBuilder.Cylinder({x, y, -2}, {x, y, 2}, 0.001));
  }
  std::vector<std::array<int, 3>> history{{3, 1, 2}};
  for (int i = 1; i < iHoles; ++i)
    history.push_back({3, -i, i + 2});
  return ioBuilder.Solid(primitives, history, 2);
}
} // namespace

// A history of 1e5 subtractions is built, checked, migrated and released on the default stack: one
// pad, then a pocket per cylinder, in the order of the history, every entry counted.
TEST(KORCSGDeepHistoryTest, AHundredThousandSubtractionsConvertOnTheDefaultStack)
{
  constexpr int holes = 100000;
  KOROlvModelBuilder builder;
  const int jsol = KORCSGDrilledBox(builder, holes);
  KORMmPartContainer* part = new KORMmPartContainer;
  KORBaseUnknown* bound = KORVABindInterface(jsol, KORIConvertEntity::ClassId(), 1);
  const KORIConvertEntity_var converter(static_cast<KORIConvertEntity*>(bound));
  ASSERT_TRUE(converter);
  bound->Release();
  KORFormat asked("KORVA_SPEC");
  KORListPtrKORFormat formats;
  formats.Append(&asked);

  const KORListValKORBaseUnknown_var answer = converter->ConvertEntity(&formats, part);
  ASSERT_EQ(answer.Size(), 1);
  KORISpecObject* tool = part->GetMainTool();
  EXPECT_TRUE(answer[1]->IsEqual(tool));
  EXPECT_EQ(part->GetMessageCount(), 0);
  const std::vector<KORISpecObject*> features = part->GetToolFeatures(tool);
  ASSERT_EQ(features.size(), 2u * (holes + 1));
  EXPECT_EQ(features[1]->GetType().GetText(), "Pad");
  for (size_t i = 3; i < features.size(); i += 2)
    ASSERT_EQ(features[i]->GetType().GetText(), "Pocket") << i;
  // The last pocket is the last hole's: its sketch lies at the last cylinder's bottom.
  EXPECT_NEAR(KORMmPartContainer::GetDoubleArgument(features[features.size() - 1], 2), 4.0, 1e-12);
  part->Release();
  GetStaticSpaceReport()->Clear();
}
