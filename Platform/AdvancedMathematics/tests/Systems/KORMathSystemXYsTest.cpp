#include "KORMathAttrExclusion2D.h"
#include "KORMathAttrList.h"
#include "KORMathLinearX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemXYs.h"
#include "KORMathTrigonometricX.h"
#include "KORTestPolynomialSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The unit circle (cos x, sin x) against a second curve of the plane in its parameter y.
struct UnitCircleParts
{
  KORMathTrigonometricX cosine{1.0, 0.0, 0.0, 1.0};
  KORMathTrigonometricX sine{0.0, 1.0, 0.0, 1.0};
};

// Counts the driving loop's calls; the minimal-box step also appends the root it found a second time
// straight into the solution set and restarts its iteration, as subclasses may do.
class CountingSeparable : public KORMathSystemXYs
{
public:
  using KORMathSystemXYs::KORMathSystemXYs;

  long rsolves = 0;
  long maxDepths = 0;

protected:
  long RSolve(const KORMathInterval2D& iBox, long iMode, const KORMathInterval& iR1, const KORMathInterval& iR2,
              const KORMathInterval& iD1, const KORMathInterval& iD2, const KORMathInterval& iE1,
              const KORMathInterval& iE2) override
  {
    ++rsolves;
    return KORMathSystemXYs::RSolve(iBox, iMode, iR1, iR2, iD1, iD2, iE1, iE2);
  }
  long Solve_MaxDepth(const KORMathInterval2D& iBox) override
  {
    ++maxDepths;
    const long found = KORMathSystemXYs::Solve_MaxDepth(iBox);
    KORMathSetOfPointsND* solutions = GetSolutions();
    if (found > 0 && solutions->GetNumberOfPoints() > 0)
    {
      const double again[] = {solutions->GetPoint(0)[0], solutions->GetPoint(0)[1]};
      solutions->AddPoint(again);
      solutions->Beginning();
    }
    return found;
  }
};
} // namespace

TEST(KORMathSystemXYs, CircleAgainstACurveOfThePlane)
{
  const double c = std::cos(KORPI / 6.0);
  UnitCircleParts circle;
  const KORMathLinearX abscissa(0.0, 1.0);
  struct Case
  {
    const char* name;
    double height;
    std::vector<std::vector<double>> roots;
    double tolerance;
  } cases[] = {
      {"a line across", 0.5, {{KORPI / 6.0, c}, {5.0 * KORPI / 6.0, -c}}, 1e-10},
      {"a tangent line: one double root", 1.0, {{KORPIBY2, 0.0}}, 1e-6},
      {"a line apart", 1.5, {}, 0.0},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    const KORMathLinearX height(k.height, 0.0);
    CountingSeparable system(&circle.cosine, &circle.sine, &abscissa, &height);
    KORMathSetOfPointsND roots(2);
    EXPECT_EQ(system.Solve(KORMathInterval2D(0.0, KOR2PI - 0.1, -2.0, 2.0), roots), 0);
    const auto found = KORTestPoints(roots);
    ASSERT_EQ(found.size(), k.roots.size()) << ::testing::PrintToString(found);
    for (std::size_t i = 0; i < found.size(); ++i)
    {
      EXPECT_NEAR(found[i][0], k.roots[i][0], k.tolerance);
      EXPECT_NEAR(found[i][1], k.roots[i][1], k.tolerance);
    }
    EXPECT_GT(system.rsolves, 0);
    if (k.roots.size() == 1)
    {
      EXPECT_GT(system.maxDepths, 0) << "the touching root lies on minimal boxes";
    }
  }
}

TEST(KORMathSystemXYs, OverlappingCurvesAndExclusion)
{
  UnitCircleParts circle, again;
  KORMathSystemXYs same(&circle.cosine, &circle.sine, &again.cosine, &again.sine);
  KORMathSetOfPointsND roots(2);
  EXPECT_EQ(same.Solve(KORMathInterval2D(0.0, 3.0, 0.0, 3.0), roots), 10);
  ASSERT_GE(roots.GetNumberOfPoints(), 1);
  EXPECT_NEAR(roots.GetPoint(0)[0], roots.GetPoint(0)[1], 1e-8);

  const KORMathLinearX abscissa(0.0, 1.0), height(0.5, 0.0);
  KORMathSystemXYs crossing(&circle.cosine, &circle.sine, &abscissa, &height);
  const KORMathAttrExclusion2D exclusion(KORMathInterval2D(0.0, 1.0, -2.0, 2.0));
  const KORMathAttrList options(exclusion);
  KORMathSetOfPointsND outside(2);
  EXPECT_EQ(crossing.Solve(KORMathInterval2D(0.0, 3.0, -2.0, 2.0), outside, &options), 0);
  ASSERT_EQ(outside.GetNumberOfPoints(), 1);
  EXPECT_NEAR(outside.GetPoint(0)[0], 5.0 * KORPI / 6.0, 1e-10);

  EXPECT_TRUE(crossing.IsAKindOf("KORMathSystemXYs"));
  EXPECT_TRUE(crossing.IsAKindOf("KORMathSystemXY"));
  EXPECT_FALSE(crossing.IsAKindOf("KORMathSystem"));
}
