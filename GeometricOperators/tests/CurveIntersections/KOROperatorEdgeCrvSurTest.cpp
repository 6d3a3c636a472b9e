#include "KOROperatorEdgeCrvSur.h"

#include "Support/KOROperatorTestSupport.h"

#include "KORSoftwareConfiguration.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The smallest client operator: it counts its runs.
class CountingEdgeCrvSurOperator : public KOROperatorEdgeCrvSur
{
public:
  using KOROperatorEdgeCrvSur::KOROperatorEdgeCrvSur;
  int Run() override { return ++runs; }
  int runs = 0;
};
} // namespace

// Copies keep the derived members and the source's factory, but not the
// configuration the source made for itself and frees with it.
TEST(KOROperatorEdgeCrvSur, CopiesKeepTheFactoryAndOwnTheirConfiguration)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  auto source = std::make_unique<CountingEdgeCrvSurOperator>(factory);
  source->Run();
  ASSERT_NE(source->GetConfig(), nullptr);

  CountingEdgeCrvSurOperator copy(*source);
  EXPECT_EQ(copy.GetFactory(), factory);
  EXPECT_EQ(copy.runs, 1);
  EXPECT_EQ(copy.GetSoftwareConfiguration(), nullptr);
  KOROperatorTestContainer other;
  CountingEdgeCrvSurOperator assigned(other.Factory());
  assigned = *source;
  EXPECT_EQ(assigned.runs, 1);
  EXPECT_EQ(assigned.GetSoftwareConfiguration(), nullptr);
  source.reset();

  for (CountingEdgeCrvSurOperator* survivor : {&copy, &assigned})
  {
    EXPECT_NE(survivor->GetConfig(), nullptr);
    EXPECT_EQ(survivor->Run(), 2);
  }
}
