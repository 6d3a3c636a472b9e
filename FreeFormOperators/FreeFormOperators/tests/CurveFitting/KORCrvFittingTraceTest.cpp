#include "KORChildProcess.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORNurbsCurve.h"
#include "KORPLine.h"
#include "KORTOVOutput.h"
#include "Support/KORFrFCombGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
// Fits a segment with the smoothing (forced) and returns whether the result was exact.
long CrvFitTraceForcedSegment()
{
  KORFrFTestContainer container;
  KORCurve* line = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(2, 1, 0));
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *line, 1e-3, 1, ADVANCED);
  fitting->ForceFitting();
  fitting->Run();
  const long exact = fitting->IsExactTransformation();
  Remove(fitting);
  return exact;
}

// An exact fitting of a segment (the conversion keeps it).
long CrvFitTraceSegment()
{
  KORFrFTestContainer container;
  KORCurve* line = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(2, 1, 0));
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *line, 1e-3, 1, BASIC);
  const long exact = fitting->IsExactTransformation();
  Remove(fitting);
  return exact;
}
} // namespace

// Without the switches nothing is printed.
TEST(KORCrvFittingTrace, SilentWithoutTheSwitches)
{
  const KORTestEnvironment environment{{"KindOfFitt", nullptr}, {"MySpy", nullptr}};
  const KORChildRun run = KORRunInChildProcess([] { EXPECT_EQ(CrvFitTraceForcedSegment(), 0); });
  ASSERT_TRUE(run.Passed()) << run.Report();
  EXPECT_EQ(run.out.find("Lissage"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Test de lissage"), std::string::npos);
}

// MySpy at load: the smoothing's banner, its deviation and the knot vector of the result.
TEST(KORCrvFittingTrace, MySpyPrintsTheSmoothing)
{
  const KORTestEnvironment environment{{"KindOfFitt", nullptr}, {"MySpy", "1"}};
  const KORChildRun run = KORRunInChildProcess([] {
    EXPECT_EQ(CrvFitTraceSegment(), 1);
    EXPECT_EQ(CrvFitTraceForcedSegment(), 0);
  });
  ASSERT_TRUE(run.Passed()) << run.Report();
  const std::string& out = run.out;
  const size_t banner = out.find("\n *********************\n Lissage Nuv\n *********************\n");
  ASSERT_NE(banner, std::string::npos) << out;
  // The exact fitting printed nothing: one smoothing only.
  EXPECT_EQ(out.find("\n *********************\n Lissage Nuv\n", banner + 1), std::string::npos);
  for (const char* piece : {" ++++++++++++++++ \n Erreur G0 Lissage Nuv:", "\n ++++++++++++++++ \n===> Vecteur nodal :  \n",
                            "****>NbOfKnots : 2\n", "----->Knot : 1=-1.11803\n      Mult : 6\n",
                            "----->Knot : 2=1.11803\n      Mult : 6\n",
                            "-------------------------------------------------------\n===>Degre                      :  5\n",
                            "\n===>iTol  :  0.001  et erreur en sortie : "})
    EXPECT_NE(out.find(piece, banner), std::string::npos) << piece << "\n" << out;
  EXPECT_EQ(out.find("Test de lissage"), std::string::npos);
}

// KindOfFitt seen by a Run: its banner, then the smoothing is forced (an exact segment is smoothed)
// and the traces stay on.
TEST(KORCrvFittingTrace, KindOfFittForcesTheSmoothing)
{
  const KORTestEnvironment environment{{"KindOfFitt", "1"}, {"MySpy", nullptr}};
  const KORChildRun run = KORRunInChildProcess([] { EXPECT_EQ(CrvFitTraceSegment(), 0); });
  ASSERT_TRUE(run.Passed()) << run.Report();
  const size_t banner = run.out.find("\n *********************\nTest de lissage\n *********************\n");
  ASSERT_NE(banner, std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" Lissage Nuv", banner), std::string::npos);
  EXPECT_EQ(run.out.find("Globdef"), std::string::npos);
}

// KindOfFitt = 3 at load and a curve of a parameter plane: the warning about the 2D smoothing.
TEST(KORCrvFittingTrace, KindOfFittThreeWarnsForParameterPlaneCurves)
{
  const KORTestEnvironment environment{{"KindOfFitt", "3"}, {"MySpy", nullptr}};
  const KORChildRun run = KORRunInChildProcess([] {
    KORFrFTestContainer container;
    KORPLine* line = KORFrFPLineOn(container.Factory(), KORFrFFlatPlane(container.Factory()), 0.0, 0.0, 2.0, 1.0);
    KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *line, 1e-3, 1, BASIC);
    EXPECT_EQ(fitting->IsExactTransformation(), 0);
    EXPECT_NE(fitting->GetPNurbs(), nullptr);
    Remove(fitting);
  });
  ASSERT_TRUE(run.Passed()) << run.Report();
  EXPECT_NE(run.out.find("+++++++++++++++++++++++++++++++\nImposible d'appeler le lissage Globdef avec l'option "
                         "2D->2D\n+++++++++++++++++++++++++++++++\n"),
            std::string::npos)
    << run.out;
}
