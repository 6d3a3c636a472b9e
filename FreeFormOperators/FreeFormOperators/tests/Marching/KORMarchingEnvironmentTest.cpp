#include "KORChildProcess.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORNurbsSurface.h"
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

namespace
{
// The curved-guide sweep's cubic result interpolated into a surface, and the precision report on it.
double MarchingEnvironmentReport()
{
  KORMarchingSweepScene scene(true);
  const KORFrFGeneratingShape* shapes[1] = {scene.Shape()};
  std::unique_ptr<KORMarchingOperator> marching(CreateMarchingOperator(scene.Factory(), 1, shapes));
  KORFrFMultiFormResult* result = marching->GetResult();
  KORNurbsSurface* surface =
    result->GetNurbsMultiForm(0)->InterpolToNurbsSurface(scene.Factory(), nullptr, result->GetTang(0), nullptr);
  const double answer = marching->TestResultSurfacePrecision(surface, 0, 0);
  result->DeletePointedObject(nullptr);
  delete result;
  return answer;
}
} // namespace

// Unset, the precision report answers 1 and prints nothing; set to 305 it measures 3 rows of 5 exact
// points against the surface and prints its French report.
TEST(KORMarchingEnvironment, PrecisionReportOnAnInterpolatedSurface)
{
  {
    const KORTestEnvironment environment{{"KORSweepToNurbsInterpolationVerif", nullptr}};
    const KORChildRun run = KORRunInChildProcess([] { EXPECT_EQ(MarchingEnvironmentReport(), 1.0); });
    EXPECT_TRUE(run.Passed()) << run.Report();
    EXPECT_EQ(run.out.find("Precision"), std::string::npos) << run.out;
  }
  const KORTestEnvironment environment{{"KORSweepToNurbsInterpolationVerif", "305"}};
  const KORChildRun run = KORRunInChildProcess([] { EXPECT_EQ(MarchingEnvironmentReport(), 0.0); });
  ASSERT_TRUE(run.Passed()) << run.Report();
  const std::string rule = "=====================================================================\n";
  const std::string head = rule + "==== Test de Precision de la Nurbs                               ====\n" +
                           "==== Differences par rapport a sa Definition par le MarchingOperator=\n" + rule +
                           "====                                                             ====\n" +
                           "==== Resolution du modele : et TolAng               0.001 :: 0.1 ====\n";
  EXPECT_NE(run.out.find(head), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("==== Qualite : nb de pt testes :nbu nbv :                3 :   5 ====\n"), std::string::npos)
    << run.out;
  EXPECT_NE(run.out.find("==== Nb de points inclus a la  resolution               15 /  15 ====\n"), std::string::npos)
    << run.out;
  EXPECT_NE(run.out.find("====       Points inclus a 10 *resolution               15 /  15 ====\n"), std::string::npos)
    << run.out;
  EXPECT_NE(run.out.find("====                                                             ====\n" + rule + rule),
            std::string::npos)
    << run.out;
}
