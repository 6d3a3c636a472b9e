#include "KORMarchingOperatorMk2.h"

#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrPointerValue.h"
#include "KORMathSetOfPointsND.h"
#include "KORRaisedId.h"
#include "Marching/KORMarchingSweepScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct MarchingOperatorDeleter
{
  void operator()(KORMarchingOperator* iOperator) const { Remove(iOperator); }
};
using MarchingHandle = std::unique_ptr<KORMarchingOperator, MarchingOperatorDeleter>;

struct MarchingResultDeleter
{
  void operator()(KORFrFMultiFormResult* iResult) const
  {
    iResult->DeletePointedObject(nullptr);
    delete iResult;
  }
};
using MarchingResultHandle = std::unique_ptr<KORFrFMultiFormResult, MarchingResultDeleter>;

KORMarchingOperatorMk2* MarchingOn(const MarchingHandle& iHandle)
{
  return static_cast<KORMarchingOperatorMk2*>(iHandle.get());
}

MarchingHandle MarchingOver(const KORMarchingSweepScene& iScene)
{
  const KORFrFGeneratingShape* shapes[1] = {iScene.Shape()};
  return MarchingHandle(CreateMarchingOperator(iScene.Factory(), 1, shapes));
}

double MarchingRowDistance(const std::vector<double>& iA, const std::vector<double>& iB)
{
  double square = 0.0;
  for (size_t k = 0; k < iA.size(); ++k)
    square += (iA[k] - iB[k]) * (iA[k] - iB[k]);
  return std::sqrt(square);
}

// The parameters of the first domain's samples, in marching units.
std::vector<double> MarchingSamples(KORMarchingOperator& iOperator)
{
  MarchingResultHandle result(iOperator.GetResult());
  const KORMathSetOfPointsND* parameters = iOperator.GetParams();
  std::vector<double> samples;
  for (long i = 0; parameters && i < parameters->GetNumberOfPoints(); ++i)
    samples.push_back(parameters->GetPoint(i)[0]);
  return samples;
}
} // namespace

// A straight guide translates the profile: the rows are affine in w, so the samples are exactly the
// ends, the stops and the points that the largest step forces; the steps are even between stops.
TEST(KORMarchingOperator, LargestStepAndStopParametersOnAStraightGuide)
{
  KORMarchingSweepScene scene(false);
  const double length = scene.GuideLength();
  struct Case
  {
    long minimum;
    long expected;
  };
  for (const Case c : {Case{-1, 2}, Case{2, 2}, Case{11, 11}, Case{5, 5}})
  {
    SCOPED_TRACE(c.minimum);
    MarchingHandle marching = MarchingOver(scene);
    if (c.minimum != -1)
      marching->SetMinNumberOfSample(c.minimum);
    const std::vector<double> samples = MarchingSamples(*marching);
    ASSERT_EQ(static_cast<long>(samples.size()), c.expected);
    EXPECT_NEAR(samples.front(), 0.0, 1e-12);
    EXPECT_NEAR(samples.back(), length, 1e-9);
    for (size_t i = 1; i < samples.size(); ++i)
      EXPECT_NEAR(samples[i] - samples[i - 1], length / static_cast<double>(c.expected - 1), 1e-9);
  }
  // Stops given in shape parameters are samples, in marching units; the operator keeps its own copy.
  MarchingHandle marching = MarchingOver(scene);
  auto stops = std::make_unique<KORMathSetOfPointsND>(1);
  for (const double stop : {0.77, 0.3, 0.31})
    stops->AddPoint(&stop);
  auto attribute = std::make_unique<KORMathAttrPointerValue>(AttrStopParam, stops.get());
  marching->SetAttribute(attribute.get());
  attribute.reset();
  stops.reset();
  const std::vector<double> samples = MarchingSamples(*marching);
  const std::vector<double> expected{0.0, 0.3 * length, 0.31 * length, 0.77 * length, length};
  ASSERT_EQ(samples.size(), expected.size());
  for (size_t i = 0; i < samples.size(); ++i)
    EXPECT_NEAR(samples[i], expected[i], 1e-9) << i;
}

// Along a curved guide the rows between consecutive samples stay within the sampling tolerance of
// the chord; the cubic result's sections are the shape's poles at the samples, its end tangents the
// rows' derivatives.
TEST(KORMarchingOperator, CubicResultFollowsACurvedGuideWithinTheSamplingTolerance)
{
  KORMarchingSweepScene scene(true);
  const double r = scene.Resolution();
  MarchingHandle marching = MarchingOver(scene);
  KORMarchingOperatorMk2* mk2 = MarchingOn(marching);
  EXPECT_DOUBLE_EQ(mk2->GetSamplingTolerance(), 30.0 * r);
  EXPECT_DOUBLE_EQ(mk2->GetInterpolationTolerance(), 0.1 * r);
  MarchingResultHandle result(marching->GetResult());
  const KORMathSetOfPointsND* parameters = marching->GetParams();
  ASSERT_NE(parameters, nullptr);
  const long m = parameters->GetNumberOfPoints();
  ASSERT_GT(m, 4);
  const double scale = scene.Shape()->GetTotalLength();
  const double tau = 30.0 * r;
  for (long i = 1; i < m; ++i)
  {
    const double x0 = parameters->GetPoint(i - 1)[0];
    const double x1 = parameters->GetPoint(i)[0];
    EXPECT_LE(x1 - x0, 1.1 * scale * (1.0 + 1e-12));
    const std::vector<double> a = scene.Row(x0 / scale);
    const std::vector<double> b = scene.Row(x1 / scale);
    std::vector<double> chord(a.size());
    for (size_t k = 0; k < a.size(); ++k)
      chord[k] = 0.5 * (a[k] + b[k]);
    EXPECT_LE(MarchingRowDistance(scene.Row(0.5 * (x0 + x1) / scale), chord), tau) << i;
  }
  // One entry per surface (the profile has one curve), m sections of the profile's four poles.
  ASSERT_EQ(result->GetNumberOfMultiForm(), 1);
  ASSERT_TRUE(result->HasTangents());
  const KORFrFNurbsMultiForm* form = result->GetNurbsMultiForm(0);
  ASSERT_EQ(form->GetNumberOfForms(), m);
  ASSERT_EQ(form->GetNumberOfCPsByForm(), 4);
  for (long i = 0; i < m; ++i)
  {
    const std::vector<double> row = scene.Row(parameters->GetPoint(i)[0] / scale);
    for (long c = 0; c < 4; ++c)
      EXPECT_LT(form->GetOneControlPoint(c + 1, i + 1).DistanceTo(
                  KORMathPoint(row[3 * c], row[3 * c + 1], row[3 * c + 2])),
                1e-12);
  }
  const KORMathSetOfPointsND* tangents = result->GetTang(0);
  ASSERT_EQ(tangents->GetNumberOfPoints(), 2);
  const double h = 1e-4;
  const std::vector<double> ends[2][2] = {{scene.Row(0.0), scene.Row(h)}, {scene.Row(1.0 - h), scene.Row(1.0)}};
  for (int e = 0; e < 2; ++e)
    for (size_t k = 0; k < 12; ++k)
    {
      const double slope = (ends[e][1][k] - ends[e][0][k]) / (h * scale);
      EXPECT_NEAR(tangents->GetPoint(e)[k], slope, 1e-3 * (1.0 + std::fabs(slope))) << e << " " << k;
    }
}

// Blend mode: sampling tolerance 100 and interpolation tolerance 1 resolution.
TEST(KORMarchingOperator, BlendModeTolerances)
{
  KORMarchingSweepScene scene(true);
  MarchingHandle marching = MarchingOver(scene);
  marching->SetBlendMode();
  EXPECT_DOUBLE_EQ(MarchingOn(marching)->GetSamplingTolerance(), 100.0 * scene.Resolution());
  EXPECT_DOUBLE_EQ(MarchingOn(marching)->GetInterpolationTolerance(), scene.Resolution());
  const std::vector<double> coarse = MarchingSamples(*marching);
  MarchingHandle finer = MarchingOver(scene);
  EXPECT_LT(coarse.size(), MarchingSamples(*finer).size());
}

// The creators check what they are given before making anything.
TEST(KORMarchingOperator, CreatorsRefuseMissingInputs)
{
  KORMarchingSweepScene scene(false);
  const KORFrFGeneratingShape* shapes[2] = {scene.Shape(), nullptr};
  const KORFrFSection* sections[1] = {nullptr};
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateMarchingOperator(nullptr, 1, shapes); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateMarchingOperator(scene.Factory(), 2, shapes); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateMarchingOperator(scene.Factory(), 1, sections); }),
            0x20003u);
  KORMarchingOperator* none = CreateMarchingOperator(scene.Factory(), 0, shapes);
  KORMathSetOfPointsND* values[1] = {nullptr};
  EXPECT_EQ(static_cast<KORMarchingOperatorMk2*>(none)->Sample(values, values), 1);
  MarchingResultHandle empty(none->GetResult());
  EXPECT_EQ(empty->GetNumberOfMultiForm(), 0);
  Remove(none);
  EXPECT_EQ(none, nullptr);
}
