#include "FrFTestTools.h"

#include "KORFrFHomogenization.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
struct Knots
{
  std::vector<double> values;
  std::vector<long> multiplicities;
};

Knots KnotsOf(const KORKnotVector& iKnotVector)
{
  Knots result;
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  result.values.assign(knots, knots + iKnotVector.GetNumberOfKnots());
  for (long rank = 1; rank <= iKnotVector.GetNumberOfKnots(); ++rank)
    result.multiplicities.push_back(iKnotVector.GetKnotMultiplicity(rank));
  return result;
}

const KORSplineData kQuadratic{2, {0, 0.5, 1}, {3, 1, 3}, 1, {{0, 0, 0}, {1, 2, 0}, {2, 1, 1}, {3, 0, 0}}};
const KORSplineData kCubic{3, {0, 0.4, 1.5, 2}, {4, 2, 1, 4}, 1,
                           {{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 0, 2}, {4, 1, 0}, {5, 0, 1}, {6, 0, 0}}};
} // namespace

TEST(KORFrFHomogenization, FormsShareDegreeAndKnotsWithUnchangedShapes)
{
  KORFrFNurbsMultiForm forms[] = {KORFrFNurbsMultiForm(*kQuadratic.Build()), KORFrFNurbsMultiForm(*kCubic.Build())};
  const KORFrFHomogenization tool(forms, 2, nullptr, 0, nullptr, BASIC);
  EXPECT_EQ(tool.GetDegree(), 3);
  const Knots first = KnotsOf(*forms[0].GetKnotVector());
  const Knots second = KnotsOf(*forms[1].GetKnotVector());
  EXPECT_EQ(forms[0].GetKnotVector()->GetDegree(), 3);
  EXPECT_EQ(first.multiplicities, second.multiplicities);
  ASSERT_EQ(first.values.size(), second.values.size());
  for (size_t k = 0; k < first.values.size(); ++k)
    EXPECT_NEAR(first.values[k], second.values[k], 1e-10);
  // Both on the common range [0, 2]: the quadratic's parameter doubled.
  EXPECT_EQ(first.values.back(), 2.0);
  EXPECT_EQ(forms[0].GetNumberOfCPsByForm(), forms[1].GetNumberOfCPsByForm());
  FrFExpectSameShape(forms[0], *kQuadratic.Build(), 0.0, 2.0, 1e-10, 0.5);
  FrFExpectSameShape(forms[1], *kCubic.Build(), 0.0, 2.0, 1e-10);

  // Running it again changes nothing.
  const KORFrFNurbsMultiForm before(forms[1]);
  KORFrFNurbsMultiForm* pointers[] = {&forms[0], &forms[1]};
  const KORFrFHomogenization again(pointers, 2, nullptr, 0, nullptr, BASIC);
  EXPECT_EQ(KnotsOf(*forms[1].GetKnotVector()).values, second.values);
  FrFExpectSameShape(forms[1], before, 0.0, 2.0, 0.0);
}

TEST(KORFrFHomogenization, KnotsWithinTheToleranceAreOneKnot)
{
  // 0.5 (double) and 0.5 + 1e-12 (simple) are one knot, kept at each form's value, double in both.
  const KORSplineData a{3, {0, 0.5, 1}, {4, 2, 4}, 1, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}, {5, 1, 0}}};
  const KORSplineData b{3, {0, 0.25, 0.5 + 1e-12, 1}, {4, 1, 1, 4}, 1,
                        {{0, 0, 1}, {1, 1, 1}, {2, 0, 1}, {3, 1, 1}, {4, 0, 1}, {5, 1, 1}}};
  KORFrFNurbsMultiForm forms[] = {KORFrFNurbsMultiForm(*a.Build()), KORFrFNurbsMultiForm(*b.Build())};
  KORFrFHomogenization(forms, 2, nullptr, 0, nullptr, BASIC);
  const Knots first = KnotsOf(*forms[0].GetKnotVector());
  const Knots second = KnotsOf(*forms[1].GetKnotVector());
  EXPECT_EQ(first.multiplicities, (std::vector<long>{4, 1, 2, 4}));
  EXPECT_EQ(second.multiplicities, (std::vector<long>{4, 1, 2, 4}));
  EXPECT_EQ(first.values[2], 0.5);
  EXPECT_EQ(second.values[2], 0.5 + 1e-12);
  FrFExpectSameShape(forms[0], *a.Build(), 0.0, 1.0, 1e-12);
  FrFExpectSameShape(forms[1], *b.Build(), 0.0, 1.0, 1e-12);
}

TEST(KORFrFHomogenization, ReferenceDegreeAndDirectionsAreHonoured)
{
  // With the first form as reference both end on [0, 1]; Compute(0) changes degrees only.
  KORFrFNurbsMultiForm forms[] = {KORFrFNurbsMultiForm(*kQuadratic.Build()), KORFrFNurbsMultiForm(*kCubic.Build())};
  KORFrFHomogenization tool(forms, 2, nullptr, 0, nullptr, ADVANCED);
  tool.Compute(0);
  EXPECT_EQ(forms[0].GetKnotVector()->GetDegree(), 3);
  EXPECT_EQ(KnotsOf(*forms[0].GetKnotVector()).values, kQuadratic.knots);
  EXPECT_EQ(KnotsOf(*forms[1].GetKnotVector()).values, kCubic.knots);
  tool.SetReferenceMultiForm(0);
  tool.HomogenizeKnotVectors();
  EXPECT_EQ(KnotsOf(*forms[1].GetKnotVector()).values.back(), 1.0);
  FrFExpectSameShape(forms[1], *kCubic.Build(), 0.0, 1.0, 1e-10, 2.0);

  // A surface form taken along v is homogenised in v only.
  std::vector<KORMathPoint> grid;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      grid.emplace_back(i, j, i * j);
  const KORMathSetOfPoints poles(12, grid.data());
  KORFrFNurbsBipar surface(&poles, 3L, 4L);
  KORFrFNurbsMultiForm curve(*kCubic.Build());
  const long directions[] = {2};
  KORFrFHomogenization(&curve, 1, &surface, 1, directions, BASIC);
  EXPECT_EQ(KnotsOf(*surface.GetKnotVectorU()).values, (std::vector<double>{0, 1}));
  EXPECT_EQ(surface.GetNumberOfCPsU(), 3);
  EXPECT_EQ(KnotsOf(*surface.GetKnotVectorV()).multiplicities, KnotsOf(*curve.GetKnotVector()).multiplicities);
  EXPECT_EQ(surface.GetNumberOfCPsV(), curve.GetNumberOfCPsByForm());
}

TEST(KORFrFHomogenization, MergedKnotsGiveThePolesOfInsertionsOneByOne)
{
  // Interleaved inner knots of every multiplicity, one rational form, and a surface form along u: the
  // merged vector of each form, inserted knot by knot into a copy of it, gives the same poles.
  const KORSplineData a{3, {0, 0.1, 0.3, 0.55, 0.8, 1}, {4, 1, 2, 1, 3, 4}, 1,
                        {{0, 0, 0}, {1, 2, 0}, {2, -1, 1}, {3, 0, 2}, {4, 3, 0}, {5, 1, 1}, {6, 0, 0},
                         {7, 2, 1}, {8, 0, 3}, {9, 1, 0}, {10, 0, 0}}};
  const KORSplineData b{3, {0, 0.2, 0.3, 0.7, 0.9, 1}, {4, 2, 1, 1, 1, 4}, 1,
                        {{0, 1, 0}, {1, 0, 1}, {2, 2, 2}, {3, 1, 0}, {4, 0, 1}, {5, 2, 0}, {6, 1, 1},
                         {7, 0, 2}, {8, 1, 0}},
                        {1.0, 0.5, 2.0, 1.0, 0.75, 1.5, 1.0, 0.8, 1.0}};
  std::vector<KORMathPoint> grid;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 3; ++j)
      grid.emplace_back(i + 0.3 * j, j - 0.2 * i * i, std::sin(1.0 + i + 2.0 * j));
  const KORKnotVector knotsU(3, 0, 3, std::vector<double>{0, 0.45, 1}.data(), std::vector<long>{4, 1, 4}.data(), 0);
  const KORKnotVector knotsV(2, 0, 2, std::vector<double>{0, 1}.data(), std::vector<long>{3, 3}.data(), 0);
  const KORMathSetOfPoints poles(15, grid.data());
  KORFrFNurbsMultiForm forms[] = {KORFrFNurbsMultiForm(*a.Build()), KORFrFNurbsMultiForm(*b.Build())};
  KORFrFNurbsBipar surface(&poles, &knotsU, &knotsV, 5L, 3L);
  const long directions[] = {1};
  KORFrFHomogenization tool(forms, 2, &surface, 1, directions, ADVANCED);
  tool.Compute(0);
  const KORMathNurbsMultiForm before[] = {forms[0], forms[1], KORMathNurbsMultiForm(&surface, 1)};
  tool.HomogenizeKnotVectors();
  const KORMathNurbsMultiForm after[] = {forms[0], forms[1], KORMathNurbsMultiForm(&surface, 1)};

  const Knots merged = KnotsOf(*after[0].GetKnotVector());
  EXPECT_EQ(merged.values, (std::vector<double>{0, 0.1, 0.2, 0.3, 0.45, 0.55, 0.7, 0.8, 0.9, 1}));
  EXPECT_EQ(merged.multiplicities, (std::vector<long>{4, 1, 2, 2, 1, 1, 1, 3, 1, 4}));
  for (size_t f = 0; f < 3; ++f)
  {
    KORMathNurbsMultiForm expected(before[f]);
    for (size_t k = 1; k + 1 < merged.values.size(); ++k)
      expected.KnotInsertion(merged.values[k], merged.multiplicities[k]);
    EXPECT_EQ(KnotsOf(*after[f].GetKnotVector()).multiplicities, merged.multiplicities) << "form " << f;
    ASSERT_EQ(after[f].GetNumberOfCPs(), expected.GetNumberOfCPs()) << "form " << f;
    for (long form = 1; form <= expected.GetNumberOfForms(); ++form)
      for (long pole = 1; pole <= expected.GetNumberOfCPsByForm(); ++pole)
      {
        FrFExpectNear(FrFPointOf(after[f].GetOneControlPoint(pole, form)),
                      FrFPointOf(expected.GetOneControlPoint(pole, form)), 1e-14, "pole");
        EXPECT_NEAR(after[f].GetOneWeight(pole, form), expected.GetOneWeight(pole, form), 1e-14);
      }
  }
}
