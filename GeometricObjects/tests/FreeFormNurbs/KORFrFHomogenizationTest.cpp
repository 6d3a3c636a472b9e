#include "FrFTestTools.h"

#include "FreeFormNurbs/KORFrFFormTools.h"
#include "FreeFormNurbs/KORFrFHomogenizationTools.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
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

namespace
{
// Everything a homogenised form holds, as bits, for comparisons that allow no rounding.
std::vector<double> HomogenizedBits(const KORMathNurbsMultiForm& iForm)
{
  std::vector<double> bits;
  const KORKnotVector& knotVector = *iForm.GetKnotVector();
  const Knots knots = KnotsOf(knotVector);
  bits.insert(bits.end(), knots.values.begin(), knots.values.end());
  bits.insert(bits.end(), knots.multiplicities.begin(), knots.multiplicities.end());
  bits.push_back(knotVector.GetDegree());
  bits.push_back(knotVector.IsPeriodic());
  bits.push_back(knotVector.IsUniform());
  bits.push_back(static_cast<double>(iForm.GetNumberOfForms()));
  for (long k = 0; k < iForm.GetNumberOfCPs(); ++k)
  {
    const KORMathPoint& pole = iForm.GetControlPoints()[k];
    bits.insert(bits.end(), {pole.GetX(), pole.GetY(), pole.GetZ()});
    if (iForm.IsRational())
      bits.push_back(iForm.GetWeights()[k]);
  }
  return bits;
}

// A surface form of nu x nv poles on a tilted, bumpy sheet off the origin.
KORFrFNurbsBipar HomogenizedSheet(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV)
{
  const long nu = iKnotsU.GetNumberOfControlPoints(), nv = iKnotsV.GetNumberOfControlPoints();
  std::vector<KORMathPoint> grid;
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
      grid.emplace_back(3.0 + 0.8 * i - 0.6 * j, -1.5 + 0.36 * i + 0.48 * j, 2.0 + std::sin(0.7 * i + 1.3 * j));
  const KORMathSetOfPoints poles(nu * nv, grid.data());
  return KORFrFNurbsBipar(&poles, &iKnotsU, &iKnotsV, nu, nv);
}
} // namespace

TEST(KORFrFHomogenization, TheSingleArcShortcutGivesTheGeneralMergeBitForBit)
{
  // Sets where every vector is either one clamped arc or has the knots of the first of several arcs
  // (the lofts of a fill), and near misses the shortcut must leave to the merge: both ways, the same bits.
  const KORKnotVector bezier(3);
  const double uniformValues[] = {0, 1 / 7.0, 2 / 7.0, 3 / 7.0, 4 / 7.0, 5 / 7.0, 6 / 7.0, 1};
  const long uniformMultiplicities[] = {4, 1, 1, 1, 1, 1, 1, 4};
  const KORKnotVector uniform(3, 0, 8, uniformValues, uniformMultiplicities, 0);
  const double nonUniformValues[] = {0, 0.12, 0.3, 0.31, 0.77, 1};
  const long nonUniformMultiplicities[] = {4, 1, 2, 1, 3, 4};
  const KORKnotVector nonUniform(3, 0, 6, nonUniformValues, nonUniformMultiplicities, 0);
  const double nearValues[] = {0, 0.12 + 4e-11, 0.3 - 3e-11, 0.31, 0.77 + 1e-11, 1};
  const KORKnotVector near(3, 0, 6, nearValues, nonUniformMultiplicities, 0);
  const long otherMultiplicities[] = {4, 1, 1, 1, 3, 4};
  const KORKnotVector otherMultiplicity(3, 0, 6, nonUniformValues, otherMultiplicities, 0);
  const KORKnotVector shortEnd(3, 0, 1, 0.0, std::nextafter(1.0, 0.0));
  const KORKnotVector quadratic(2);
  const double wideValues[] = {0, 0.5, 2};
  const long wideMultiplicities[] = {4, 1, 4};
  const KORKnotVector wide(3, 0, 3, wideValues, wideMultiplicities, 0);
  const KORSplineData rational{3, {0, 1}, {4, 4}, 2,
                               {{0, 0, 1}, {0, 1, 0}, {1, 0, 2}, {1, 2, 1}, {2, 1, 0}, {2, 0, 1}, {3, 0, 0}, {3, 1, 2}},
                               {1.0, 1.0, 0.5, 2.0, 1.5, 0.75, 1.0, 1.0}};

  struct Case
  {
    const char* name;
    std::vector<const KORKnotVector*> alongU; // one surface form per entry, taken along u
    std::vector<const KORKnotVector*> alongV; // one surface form per entry, taken along v
    bool withRational;                        // a rational single-arc multi-form last
    long reference;
  };
  const Case cases[] = {
    {"loft along u", {&uniform, &bezier}, {}, false, -1},
    {"loft along v", {}, {&bezier, &uniform}, false, -1},
    {"mixed directions and a rational form", {&bezier}, {&nonUniform, &bezier}, true, -1},
    {"knots within the tolerance", {&near, &bezier}, {&nonUniform}, false, -1},
    {"no single arc", {&near}, {&nonUniform}, false, -1},
    {"another multiplicity", {&otherMultiplicity, &bezier}, {&nonUniform}, false, -1},
    {"an end one ulp short", {&uniform, &shortEnd}, {}, false, -1},
    {"another degree", {&uniform, &quadratic}, {}, false, -1},
    {"another range", {&bezier, &wide}, {}, false, -1},
    {"another range with a reference", {&bezier, &wide}, {}, false, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Two identical sets: one through HomogenizeKnots, the other through the merge alone.
    std::vector<KORFrFNurbsBipar> sheets[2];
    std::vector<KORFrFNurbsMultiForm> multiForms[2];
    for (auto& set : sheets)
    {
      set.reserve(c.alongU.size() + c.alongV.size());
      for (const KORKnotVector* knots : c.alongU)
        set.push_back(HomogenizedSheet(*knots, quadratic));
      for (const KORKnotVector* knots : c.alongV)
        set.push_back(HomogenizedSheet(bezier, *knots));
    }
    for (auto& set : multiForms)
      if (c.withRational)
        set.emplace_back(*rational.Build());
    std::vector<KORFrFHomogenizationTools::Form> forms[2];
    for (int way = 0; way < 2; ++way)
    {
      for (size_t k = 0; k < sheets[way].size(); ++k)
      {
        KORFrFHomogenizationTools::Form form;
        form.bipar = &sheets[way][k];
        form.alongV = k >= c.alongU.size();
        forms[way].push_back(form);
      }
      for (KORFrFNurbsMultiForm& multiForm : multiForms[way])
      {
        KORFrFHomogenizationTools::Form form;
        form.multiForm = &multiForm;
        forms[way].push_back(form);
      }
    }
    KORFrFHomogenizationTools::HomogenizeKnots(forms[0], 1e-10, c.reference);
    KORFrFHomogenizationTools::MergeKnots(forms[1], 1e-10, c.reference);
    for (size_t k = 0; k < sheets[0].size(); ++k)
      for (const long direction : {1L, 2L})
      {
        const std::vector<double> shortcut = HomogenizedBits(KORMathNurbsMultiForm(&sheets[0][k], direction));
        const std::vector<double> merge = HomogenizedBits(KORMathNurbsMultiForm(&sheets[1][k], direction));
        ASSERT_EQ(shortcut.size(), merge.size()) << "sheet " << k;
        EXPECT_EQ(0, std::memcmp(shortcut.data(), merge.data(), shortcut.size() * sizeof(double))) << "sheet " << k;
      }
    for (size_t k = 0; k < multiForms[0].size(); ++k)
    {
      const std::vector<double> shortcut = HomogenizedBits(multiForms[0][k]);
      const std::vector<double> merge = HomogenizedBits(multiForms[1][k]);
      ASSERT_EQ(shortcut.size(), merge.size());
      EXPECT_EQ(0, std::memcmp(shortcut.data(), merge.data(), shortcut.size() * sizeof(double)));
    }
  }
  // The loft's single arc took the seven arcs of its partner and kept its surface.
  KORFrFNurbsBipar arc = HomogenizedSheet(bezier, quadratic);
  const KORMathNurbsMultiForm before(&arc, 1);
  KORFrFNurbsBipar partner = HomogenizedSheet(uniform, quadratic);
  const long directions[] = {1, 1};
  KORFrFHomogenization(partner, arc, directions, BASIC);
  EXPECT_EQ(arc.GetNumberOfCPsU(), 10);
  FrFExpectSameShape(KORMathNurbsMultiForm(&arc, 1), before, 0.0, 1.0, 1e-12);
}

// The binary lookup gives the linear one's answer on increasing knots: values on, between, just
// inside and just outside the tolerance of a knot, beyond the ends, with knots closer than twice the
// tolerance (several within reach; the last one counts), large and negative.
TEST(KORFrFFormTools, SortedKnotLookupIsTheLinearOne)
{
  const std::vector<std::vector<double>> knotSets = {
    {0.0, 0.25, 0.5, 1.0},
    {-3.0, -1.0, -1.0 + 1.5e-13, 2.0, 2.0 + 5e-14, 2.0 + 1.2e-13, 7.0},
    {1e6, 1e6 + 5e-8, 1e6 + 2e-7, 1e6 + 1.0, 2e6},
    {5.0}};
  const double offsets[] = {0.0, 5e-14, -5e-14, 1e-13, -1e-13, 1.01e-13, -1.01e-13, 2e-13, 1e-8, -1e-7, 0.3, -0.3};
  for (const std::vector<double>& knots : knotSets)
  {
    std::vector<double> values = {knots.front() - 1.0, knots.back() + 1.0, std::numeric_limits<double>::quiet_NaN()};
    for (double knot : knots)
      for (double offset : offsets)
        values.push_back(knot + offset * std::max(1.0, std::fabs(knot)));
    for (double value : values)
    {
      SCOPED_TRACE(testing::Message() << "value " << value << " among " << knots.size() << " knots from "
                                      << knots.front());
      EXPECT_EQ(KORFrFFormTools::FindSortedKnot(knots, value), KORFrFFormTools::FindKnot(knots, value));
    }
  }
  EXPECT_EQ(KORFrFFormTools::FindSortedKnot({}, 1.0), -1);
}
