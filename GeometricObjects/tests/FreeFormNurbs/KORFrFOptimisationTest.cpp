#include "FrFTestTools.h"

#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
std::vector<long> MultiplicitiesOf(const KORKnotVector& iKnotVector)
{
  std::vector<long> multiplicities;
  for (long rank = 1; rank <= iKnotVector.GetNumberOfKnots(); ++rank)
    multiplicities.push_back(iKnotVector.GetKnotMultiplicity(rank));
  return multiplicities;
}

// The cubic cut at 0.4 and joined again: one inner knot of multiplicity 3 on an unchanged shape.
KORFrFNurbsMultiForm CutCubic()
{
  KORFrFNurbsMultiForm form(*FrFBezier(FrFCubic).Build());
  form.KnotInsertion(0.4, 3);
  return form;
}
} // namespace

TEST(KORFrFOptimisation, DegreeOptimisationFindsTheDegreeAFormWasRaisedFrom)
{
  struct Case
  {
    const char* name;
    KORSplineData start;
    long raise;
    long target;
    long expected;
  };
  const Case cases[] = {
    // One arc: the quadratic comes back from degree 5, three degrees down.
    {"bezier", FrFBezier({{0, 0, 0}, {1, 2, 0}, {3, -1, 1}}), 3, 1, 2},
    // Several arcs keep degree 3 at least: a quadratic raised to 5 comes down to 3.
    {"arcs", KORSplineData{2, {0, 1, 2, 3}, {3, 1, 1, 3}, 1, {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 2, 0}, {4, 0, 0}}}, 3,
     1, 3},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    const auto original = test.start.Build();
    KORFrFNurbsMultiForm form(*original);
    form.IncreaseDegree(test.raise);
    const double deviation = form.OptimiseDegree(1e-9, test.target);
    EXPECT_EQ(form.GetKnotVector()->GetDegree(), test.expected);
    EXPECT_LE(deviation, 1e-9);
    const double* knots = nullptr;
    original->GetKnotVector()->GetKnots(knots);
    FrFExpectSameShape(form, *original, knots[0], knots[original->GetKnotVector()->GetNumberOfKnots() - 1], 1e-9);
  }
}

TEST(KORFrFOptimisation, DegreeOptimisationKeepsAFormThatNeedsItsDegree)
{
  KORFrFNurbsMultiForm cubic(*FrFBezier(FrFCubic).Build());
  EXPECT_EQ(cubic.OptimiseDegree(0.0, 1), 0.0);
  EXPECT_EQ(cubic.GetKnotVector()->GetDegree(), 3);
  FrFExpectSameShape(cubic, *FrFBezier(FrFCubic).Build(), 0.0, 1.0, 0.0);
  EXPECT_EQ(cubic.OptimiseDegree(1.0, 3), 0.0);
  EXPECT_EQ(cubic.GetNumberOfCPsByForm(), 4);
  // A loose tolerance accepts a lower degree, within that tolerance.
  const double deviation = cubic.OptimiseDegree(10.0, 1);
  EXPECT_EQ(cubic.GetKnotVector()->GetDegree(), 1);
  EXPECT_GT(deviation, 0.0);
  EXPECT_LE(deviation, 10.0);
}

TEST(KORFrFOptimisation, ContinuityOptimisationRemovesRedundantOccurrences)
{
  // Order 0: the junction of a cut cubic loses all its occurrences, the shape stays.
  KORFrFNurbsMultiForm free = CutCubic();
  free.OptimiseContinuities(1e-9, 0, 0, nullptr);
  EXPECT_EQ(free.GetKnotVector()->GetNumberOfKnots(), 2);
  FrFExpectSameShape(free, *FrFBezier(FrFCubic).Build(), 0.0, 1.0, 1e-9);

  // Order 2 stops at a simple knot; a kept knot keeps its multiplicity.
  KORFrFNurbsMultiForm curvature = CutCubic();
  curvature.OptimiseContinuities(1e-9, 2, 0, nullptr);
  EXPECT_EQ(MultiplicitiesOf(*curvature.GetKnotVector()), (std::vector<long>{4, 1, 4}));
  KORFrFNurbsMultiForm kept = CutCubic();
  long keep[] = {1};
  kept.OptimiseContinuities(1e-9, 0, 1, keep);
  EXPECT_EQ(MultiplicitiesOf(*kept.GetKnotVector()), (std::vector<long>{4, 3, 4}));
}

TEST(KORFrFOptimisation, ContinuityOptimisationKeepsWhatTheToleranceForbids)
{
  // A kinked junction cannot lose an occurrence within a small tolerance; a form without inner knot
  // has nothing to lose.
  const auto line = FrFBezier({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}).Build();
  const auto kink = FrFBezier({{3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}}).Build();
  const KORMathNurbsMultiForm* pieces[] = {line.get(), kink.get()};
  KORFrFNurbsMultiForm kinked(pieces, 2, 1e-9);
  const KORFrFNurbsMultiForm before(kinked);
  kinked.OptimiseContinuities(1e-3, 0, 0, nullptr);
  EXPECT_EQ(MultiplicitiesOf(*kinked.GetKnotVector()), (std::vector<long>{4, 3, 4}));
  FrFExpectSameShape(kinked, before, 0.0, 2.0, 0.0);

  KORFrFNurbsMultiForm bezier(*FrFBezier(FrFCubic).Build());
  bezier.OptimiseContinuities(1.0, 0, 0, nullptr);
  EXPECT_EQ(bezier.GetNumberOfCPsByForm(), 4);

  // With a loose tolerance the kink goes, the shape staying within the tolerance.
  kinked.OptimiseContinuities(2.0, 0, 0, nullptr);
  EXPECT_LT(kinked.GetNumberOfCPsByForm(), 7);
  for (const double u : {0.0, 0.4, 1.0, 1.3, 2.0})
  {
    const FrFPoint a = FrFPointAt(kinked, 1, u);
    const FrFPoint b = FrFPointAt(before, 1, u);
    EXPECT_LE(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 2.0) << u;
  }
}

TEST(KORFrFOptimisation, SurfaceFormsAreOptimisedPerDirection)
{
  // A patch of degrees (3, 2) whose poles are quadratic in the u rank: raised to degree 5 in u, it comes
  // down to its true degree 2 there; v, a genuine quadratic, stays.
  std::vector<KORMathPoint> grid;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      grid.emplace_back(i, j, 0.3 * i * i - 0.2 * j * i + 0.1 * j * j);
  const KORMathSetOfPoints poles(static_cast<long>(grid.size()), grid.data());
  const KORFrFNurbsBipar original(&poles, 4L, 3L);
  KORFrFNurbsBipar raised(original);
  raised.IncreaseDegreeU(2);
  EXPECT_LE(raised.OptimiseDegree(1e-9, 1, 1), 1e-9);
  EXPECT_EQ(raised.GetDegreeU(), 2);
  EXPECT_EQ(raised.GetDegreeV(), 2);
  const KORMathNurbsMultiForm columns(&raised, 1);
  const KORMathNurbsMultiForm columnsBefore(&original, 1);
  FrFExpectSameShape(columns, columnsBefore, 0.0, 1.0, 1e-9);

  // A knot inserted in v is removed again; nothing leaves the tolerance.
  KORFrFNurbsBipar refined(original);
  refined.KnotInsertionV(0.3, 2);
  ASSERT_EQ(refined.GetNumberOfCPsV(), 5);
  refined.OptimiseContinuities(1e-9, 0);
  EXPECT_EQ(refined.GetNumberOfCPsV(), 3);
  EXPECT_EQ(refined.GetNumberOfCPsU(), 4);
  const KORMathNurbsMultiForm rows(&refined, 2);
  const KORMathNurbsMultiForm expected(&original, 2);
  FrFExpectSameShape(rows, expected, 0.0, 1.0, 1e-9);
}
