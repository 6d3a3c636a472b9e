#include "KORChildProcess.h"
#include "KORFrFMultiFormResult.h"
#include "KORMarchingOperatorMk2.h"
#include "KORMathSetOfPointsND.h"
#include "Marching/KORMarchingSweepScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The sampling and interpolation tolerances of an operator over the curved-guide scene, in resolutions.
void MarchingEnvironmentTolerances(double iSampling, double iInterpolation)
{
  KORMarchingSweepScene scene(true);
  const KORFrFGeneratingShape* shapes[1] = {scene.Shape()};
  std::unique_ptr<KORMarchingOperator> marching(CreateMarchingOperator(scene.Factory(), 1, shapes));
  auto* mk2 = static_cast<KORMarchingOperatorMk2*>(marching.get());
  EXPECT_DOUBLE_EQ(mk2->GetSamplingTolerance(), iSampling * scene.Resolution());
  EXPECT_DOUBLE_EQ(mk2->GetInterpolationTolerance(), iInterpolation * scene.Resolution());
}
} // namespace

// The tolerance factor is read once per process: 4 makes both tolerances four times larger; 0, a
// negative value or text count as 1 (a zero tolerance would never end a sampling).
TEST(KORMarchingEnvironment, ToleranceFactorScalesBothTolerances)
{
  struct Case
  {
    const char* value;
    double sampling;
    double interpolation;
  };
  for (const Case c : {Case{"4", 120.0, 0.4}, Case{"1", 30.0, 0.1}, Case{"0", 30.0, 0.1}, Case{"-3", 30.0, 0.1},
                       Case{"abc", 30.0, 0.1}, Case{"nan", 30.0, 0.1}})
  {
    SCOPED_TRACE(c.value);
    const KORTestEnvironment environment{{"KORSweepInterpolationTol", c.value}};
    const double sampling = c.sampling;
    const double interpolation = c.interpolation;
    const KORChildRun run =
      KORRunInChildProcess([sampling, interpolation] { MarchingEnvironmentTolerances(sampling, interpolation); });
    EXPECT_TRUE(run.Passed()) << run.Report();
  }
}

// The interpolation switch 3 selects the five-value repartition: the largest step is twice the domain,
// whatever minimum number of samples was asked, so a straight guide gives its two ends only.
TEST(KORMarchingEnvironment, SwitchThreeTakesTheFiveValueRepartition)
{
  const KORTestEnvironment environment{{"KORSweepToNurbsInterpolation", "3"}};
  const KORChildRun run = KORRunInChildProcess([] {
    KORMarchingSweepScene scene(false);
    const KORFrFGeneratingShape* shapes[1] = {scene.Shape()};
    std::unique_ptr<KORMarchingOperator> marching(CreateMarchingOperator(scene.Factory(), 1, shapes));
    marching->SetMinNumberOfSample(11);
    EXPECT_DOUBLE_EQ(static_cast<KORMarchingOperatorMk2*>(marching.get())->GetLargestStep(0),
                     2.0 * scene.Shape()->GetTotalLength());
    KORFrFMultiFormResult* result = marching->GetResult();
    EXPECT_EQ(marching->GetParams()->GetNumberOfPoints(), 2);
    result->DeletePointedObject(nullptr);
    delete result;
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
}
