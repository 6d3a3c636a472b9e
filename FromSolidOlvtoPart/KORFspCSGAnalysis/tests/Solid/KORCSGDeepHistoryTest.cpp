#include "KORCSGBinaryOperation.h"
#include "KORCSGExpression.h"
#include "KORCSGSolidOlv.h"
#include "KORCSGTrace.h"
#include "KORChildProcess.h"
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
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Converts a legacy solid into the part as the exchange does: the part's main tool, alone, is the
// answer.
void KORCSGConvertSolid(int iSolid, KORMmPartContainer* ioPart)
{
  KORBaseUnknown* bound = KORVABindInterface(iSolid, KORIConvertEntity::ClassId(), 1);
  const KORIConvertEntity_var converter(static_cast<KORIConvertEntity*>(bound));
  ASSERT_TRUE(converter);
  bound->Release();
  KORFormat asked("KORVA_SPEC");
  KORListPtrKORFormat formats;
  formats.Append(&asked);
  const KORListValKORBaseUnknown_var answer = converter->ConvertEntity(&formats, ioPart);
  ASSERT_EQ(answer.Size(), 1);
  EXPECT_TRUE(answer[1]->IsEqual(ioPart->GetMainTool()));
}

// The translation of entry i of a chain of translations, tilted and varied along the chain.
std::array<double, 3> KORCSGChainStep(int i)
{
  return {0.5 + 0.001 * i, -1.25, 0.3 + 0.002 * (i % 10)};
}

// A box under iDepth transformations, each entry repeating the one before once more along its own
// translation: a history as deep as it is long, every operand migrated inside its user's body.
int KORCSGTranslatedBox(KOROlvModelBuilder& ioBuilder, int iDepth)
{
  std::vector<int> primitives{ioBuilder.Box({3, -2, 5}, {0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}, {4, 3, 2})};
  std::vector<std::array<int, 3>> history;
  for (int i = 0; i < iDepth; ++i)
  {
    const std::array<double, 3> t = KORCSGChainStep(i);
    // One matrix constraint (type 3, count 1) in duplicate mode (2): identity, then the translation.
    std::vector<unsigned char> bytes(32, 0);
    KOROlvModelBuilder::PutBytes(bytes, 24, int16_t{1});
    KOROlvModelBuilder::PutBytes(bytes, 28, int16_t{2});
    KOROlvModelBuilder::PutBytes(bytes, 32, int16_t{3});
    KOROlvModelBuilder::PutBytes(bytes, 36, int16_t{1});
    const std::array<double, 12> matrix{1, 0, 0, 0, 1, 0, 0, 0, 1, t[0], t[1], t[2]};
    for (size_t k = 0; k < matrix.size(); ++k)
      KOROlvModelBuilder::PutBytes(bytes, 40 + 8 * k, matrix[k]);
    const int operation = ioBuilder.Point({0, 0, 0});
    ioBuilder.Element(operation).blocks.erase(2);
    ioBuilder.SetBytes(operation, 14, bytes);
    primitives.push_back(operation);
    history.push_back({30, i == 0 ? 1 : -i, i + 2});
  }
  return ioBuilder.Solid(primitives, history, 2);
}
} // namespace

// A history of 1e5 subtractions is built, checked, migrated and released on the default stack: one
// pad, then a pocket per cylinder, in the order of the history, every entry counted.
TEST(KORCSGDeepHistoryTest, AHundredThousandSubtractionsConvertOnTheDefaultStack)
{
  constexpr int holes = 100000;
  KOROlvModelBuilder builder;
  const int jsol = builder.DrilledBox(holes);
  KORMmPartContainer* part = new KORMmPartContainer;
  KORCSGConvertSolid(jsol, part);
  if (HasFatalFailure())
  {
    part->Release();
    return;
  }
  KORISpecObject* tool = part->GetMainTool();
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

// 2e4 nested transformations convert on the default stack. Each node makes a body, migrates its
// operand into it, then repeats that body along its translation in the body it came from: the main
// tool holds the top node's pattern, each pattern's body the next one down, the deepest the box's pad.
// Followed down, the patterns give back every entry's translation, the top's first, and their sum.
TEST(KORCSGDeepHistoryTest, TwentyThousandNestedTranslationsConvertOnTheDefaultStack)
{
  constexpr int depth = 20000;
  KOROlvModelBuilder builder;
  const int jsol = KORCSGTranslatedBox(builder, depth);
  KORMmPartContainer* part = new KORMmPartContainer;
  KORCSGConvertSolid(jsol, part);
  if (HasFatalFailure())
  {
    part->Release();
    return;
  }
  EXPECT_EQ(part->GetMessageCount(), 0);
  KORISpecObject* body = part->GetMainTool();
  std::array<double, 3> sum{0, 0, 0};
  for (int i = depth - 1; i >= 0; --i)
  {
    const std::vector<KORISpecObject*> features = part->GetToolFeatures(body);
    ASSERT_FALSE(features.empty()) << i;
    KORISpecObject* pattern = features.back();
    ASSERT_EQ(pattern->GetType().GetText(), "RectPattern") << i;
    const double spacing = KORMmPartContainer::GetDoubleArgument(pattern, 8);
    KORISpecObject* line = KORMmPartContainer::GetFeatureArgument(pattern, 2);
    const std::array<double, 3> t = KORCSGChainStep(i);
    for (int k = 0; k < 3; ++k)
    {
      const double step = spacing * KORMmPartContainer::GetDoubleArgument(line, 4 + k);
      ASSERT_NEAR(step, t[static_cast<size_t>(k)], 1e-9) << i << " " << k;
      sum[static_cast<size_t>(k)] += step;
    }
    body = KORMmPartContainer::GetFeatureArgument(pattern, 1);
    ASSERT_NE(body, nullptr) << i;
  }
  const std::vector<KORISpecObject*> deepest = part->GetToolFeatures(body);
  ASSERT_FALSE(deepest.empty());
  EXPECT_EQ(deepest.back()->GetType().GetText(), "Pad");
  // The sum of the translations in closed form: x = 0.5 n + 0.001 n (n - 1) / 2, y = -1.25 n,
  // z = 0.3 n + 0.002 (45 per ten entries).
  const double n = depth;
  EXPECT_NEAR(sum[0], 0.5 * n + 0.001 * n * (n - 1) / 2, 1e-6);
  EXPECT_NEAR(sum[1], -1.25 * n, 1e-6);
  EXPECT_NEAR(sum[2], 0.3 * n + 0.002 * 45 * (n / 10), 1e-6);
  part->Release();
  GetStaticSpaceReport()->Clear();
}

// The walk keeps the nesting the calls had: each transformation begins before the one under it and
// ends after it, as its trace lines show.
TEST(KORCSGDeepHistoryTest, NestedTransformationsBeginTopDownAndEndBottomUp)
{
  const KORChildRun run = KORRunInChildProcess([] {
    CSGTrace.SetActive(1);
    CSGTraceOn = 1;
    KOROlvModelBuilder builder;
    const int jsol = KORCSGTranslatedBox(builder, 3);
    KORMmPartContainer* part = new KORMmPartContainer;
    KORCSGConvertSolid(jsol, part);
    part->Release();
    GetStaticSpaceReport()->Clear();
    std::fflush(stdout);
  });
  ASSERT_TRUE(run.Passed()) << run.Report();
  std::vector<std::string> begun, ended;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);)
  {
    const size_t at = line.find("KORCSGTransfor::Migre ");
    if (at == std::string::npos)
      continue;
    const std::string address = line.substr(at + 22);
    if (line.find(" ----> ") == 0)
      begun.push_back(address);
    else if (line.find(" <---- ") == 0)
    {
      // Every node ends after all begun under it have ended, and all three have begun by then.
      ASSERT_EQ(begun.size(), 3u) << run.out;
      ended.push_back(address);
    }
  }
  ASSERT_EQ(begun.size(), 3u) << run.out;
  EXPECT_NE(begun[0], begun[1]);
  EXPECT_NE(begun[1], begun[2]);
  EXPECT_EQ(ended, (std::vector<std::string>{begun[2], begun[1], begun[0]})) << run.out;
}
