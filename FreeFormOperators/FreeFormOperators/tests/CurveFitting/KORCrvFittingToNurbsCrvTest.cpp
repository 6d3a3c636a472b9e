#include "KORCreateDistance.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORCurvePointAt.h"
#include "KORDistanceMinPtCrv.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORChildProcess.h"
#include "KORHelix.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathLine.h"
#include "KORNurbsCurve.h"
#include "KORRaisedId.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORSimCurve.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORFrFCombGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <vector>

namespace
{
constexpr double kCrvFitPi = std::numbers::pi;

// A helix of radius 10 and pitch 5, three turns, about a tilted axis away from the origin.
KORCurve* CrvFitHelix(KORGeoFactory* iFactory, double iTurns = 3.0)
{
  const KORMathPoint origin(3.0, -2.0, 7.0);
  const KORMathVector axis(1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0);
  const KORMathVector across(2.0 / 3.0, 1.0 / 3.0, -2.0 / 3.0);
  return iFactory->CreateHelix(KORMathLine(origin, axis), origin + 10.0 * across, 0.0, 2.0 * kCrvFitPi * iTurns, 5.0,
                               1, 0.0);
}

// The parameter at a ratio of a curve's limits.
KORCrvParam CrvFitParamAt(const KORCurve* iCurve, double iRatio)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  const double a = limits.GetStartParam().GetParam(), b = limits.GetEndParam().GetParam();
  return iCurve->CreateParam(a + iRatio * (b - a));
}

// The largest distance from iCount points of iCurve (ends included) to iResult, by the distance operator.
double CrvFitLargestGap(KORGeoFactory* iFactory, const KORCurve* iCurve, KORCurve* iResult, long iCount)
{
  double largest = 0.0;
  for (long i = 0; i < iCount; ++i)
  {
    const KORMathPoint point = KORPointAt(iCurve, CrvFitParamAt(iCurve, static_cast<double>(i) / (iCount - 1)));
    KORDistanceMinPtCrv* distance = CreateDistanceMin(iFactory, point, iResult);
    largest = std::max(largest, distance->GetDistance());
    Remove(distance);
  }
  return largest;
}

long CrvFitObjectCount(KORGeoFactory* iFactory)
{
  long count = 0;
  for (KORGeometry* object = iFactory->Next(nullptr, 0x00000001u); object; object = iFactory->Next(object, 0x00000001u))
    ++count;
  return count;
}

// A rational quadratic quarter circle of radius 2 about (1, 1, 1) in a plane parallel to xy.
KORCurve* CrvFitRationalArc(KORGeoFactory* iFactory)
{
  const KORMathPoint poles[3] = {KORMathPoint(3, 1, 1), KORMathPoint(3, 3, 1), KORMathPoint(1, 3, 1)};
  const double weights[3] = {1.0, std::sqrt(0.5), 1.0};
  return iFactory->CreateNurbsCurve(KORKnotVector(2), 1, KORMathSetOfPoints(3, poles), weights,
                                    KORParameterizationAsGiven);
}
} // namespace

// The helix has no exact form: it is smoothed within the tolerance, everywhere along it, and the result
// is an ordinary curve of the container.
TEST(KORCrvFittingToNurbsCrv, HelixLiesWithinTwoTolerancesOfItsFitAndSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORCurve* helix = CrvFitHelix(container.Factory());
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *helix, 1e-3, 1, BASIC);
  EXPECT_EQ(fitting->IsExactTransformation(), 0);
  EXPECT_GT(fitting->GetMaxDeviation(), 0.0);
  EXPECT_LT(fitting->GetMaxDeviation(), 1e-3);
  KORNurbsCurve* result = fitting->GetNurbsCurve();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(fitting->GetNurbsCurve(), result);
  EXPECT_LE(CrvFitLargestGap(container.Factory(), helix, result, 1000), 2e-3);
  // The ends meet, and the mapped limits are the result's.
  for (double ratio : {0.0, 1.0})
  {
    const KORCrvParam mapped = fitting->ComputeNewParameter(CrvFitParamAt(helix, ratio));
    EXPECT_LT(KORPointAt(result, mapped).DistanceTo(KORPointAt(helix, CrvFitParamAt(helix, ratio))), 2e-3) << ratio;
  }
  Remove(fitting);

  result->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(result->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  for (long i = 0; i <= 200; ++i)
  {
    const KORCrvParam param = CrvFitParamAt(result, i / 200.0);
    EXPECT_LT(KORPointAt(back, back->CreateParam(param.GetParam())).DistanceTo(KORPointAt(result, param)), 1e-12);
  }
  KORCloseTOVContainer(reloaded);
}

// Exact inputs keep their exact form: same points at the mapped parameters; a NURBS curve is its own
// result and outlives the operator.
TEST(KORCrvFittingToNurbsCrv, ExactFormsKeepThePointsOfTheInput)
{
  KORFrFTestContainer container;
  KORCurve* inputs[] = {container.Segment(KORMathPoint(1, -2, 3), KORMathPoint(4, 2, -1)),
                        container.Nurbs(3, {{0, 0, 1}, {1, 2, 1}, {3, 2, 0}, {4, 0, 2}, {6, 1, 1}}),
                        container.Arc(KORMathPoint(2, 1, -1), 3.0, 0.3, 2.5)};
  for (KORCurve* input : inputs)
  {
    const KORMathPoint middle = KORPointAt(input, CrvFitParamAt(input, 0.5));
    KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *input, 1e-3, 1, BASIC);
    EXPECT_EQ(fitting->IsExactTransformation(), 1);
    EXPECT_EQ(fitting->GetMaxDeviation(), 0.0);
    KORNurbsCurve* result = fitting->GetNurbsCurve();
    ASSERT_NE(result, nullptr);
    for (long i = 0; i <= 200; ++i)
    {
      const KORCrvParam in = CrvFitParamAt(input, i / 200.0);
      EXPECT_LT(KORPointAt(result, fitting->ComputeNewParameter(in)).DistanceTo(KORPointAt(input, in)), 1e-12) << i;
    }
    if (input == inputs[1])
    {
      EXPECT_EQ(result, input);
    }
    Remove(fitting);
    EXPECT_EQ(KORPointAt(input, CrvFitParamAt(input, 0.5)).DistanceTo(middle), 0.0);
  }
}

// Rational results refused: circles and rational NURBS are smoothed into polynomial curves on the
// circle within the tolerance; the rational input is never removed.
TEST(KORCrvFittingToNurbsCrv, RationalResultsRefusedAreApproximatedAndTheInputStays)
{
  KORFrFTestContainer container;
  const KORMathPoint centre(2, 1, -1);
  KORCurve* inputs[] = {container.Arc(centre, 3.0, 0.3, 2.5), CrvFitRationalArc(container.Factory())};
  const KORMathPoint centres[] = {centre, KORMathPoint(1, 1, 1)};
  const double radii[] = {3.0, 2.0};
  for (long c = 0; c < 2; ++c)
  {
    const long before = CrvFitObjectCount(container.Factory());
    KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *inputs[c], 1e-4, 0, BASIC);
    EXPECT_EQ(fitting->IsExactTransformation(), 0);
    EXPECT_GT(fitting->GetMaxDeviation(), 0.0);
    EXPECT_LT(fitting->GetMaxDeviation(), 1e-4);
    KORNurbsCurve* result = fitting->GetNurbsCurve();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result, inputs[c]);
    EXPECT_FALSE(result->IsRational());
    for (long i = 0; i <= 200; ++i)
    {
      const KORMathPoint point = KORPointAt(result, CrvFitParamAt(result, i / 200.0));
      EXPECT_NEAR(point.DistanceTo(centres[c]), radii[c], 2e-4) << c << " " << i;
      EXPECT_NEAR(point.GetZ(), centres[c].GetZ(), 2e-4);
    }
    Remove(fitting);
    // The handed-over result is the only new object; the input is still there.
    EXPECT_EQ(CrvFitObjectCount(container.Factory()), before + 1) << c;
    container.Factory()->Remove(result, KORITOVContainer::KORRemoveObjectOnly);
    EXPECT_NEAR(KORPointAt(inputs[c], CrvFitParamAt(inputs[c], 0.5)).DistanceTo(centres[c]), radii[c], 1e-12);
  }
}

// A curve shorter than the tolerance whose ends are within it: one segment between its ends, the
// deviation being the tolerance.
TEST(KORCrvFittingToNurbsCrv, CurveWithinTheToleranceBecomesOneSegment)
{
  KORFrFTestContainer container;
  const KORMathPoint a(1, 2, 3), b(1.0012, 2.0016, 3.0);
  KORCurve* tiny = container.Segment(a, b);
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *tiny, 1e-2, 1, ADVANCED);
  fitting->ForceFitting();
  fitting->Run();
  EXPECT_EQ(fitting->IsExactTransformation(), 0);
  EXPECT_EQ(fitting->GetMaxDeviation(), 1e-2);
  KORFrFNurbsMultiForm* form = fitting->GetNurbsMultiForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->GetKnotVector()->GetDegree(), 1);
  ASSERT_EQ(form->GetNumberOfCPs(), 2);
  EXPECT_LT(form->GetOneControlPoint(1, 1).DistanceTo(a), 1e-12);
  EXPECT_LT(form->GetOneControlPoint(2, 1).DistanceTo(b), 1e-12);
  Remove(fitting);
  delete form;
}

// Degree 3 at most and 4 arcs at most with an unreachable tolerance: the attempts run at degree 3 with
// 1, 2, 3 and 4 arcs and the fourth is accepted (the smoothing's own trace tells its settings).
TEST(KORCrvFittingToNurbsCrv, UnreachableToleranceAcceptsTheAttemptAtTheLimits)
{
  const KORTestEnvironment environment{{"ViseEntree", "1"}};
  const KORChildRun run = KORRunInChildProcess([] {
    KORFrFTestContainer container;
    KORCurve* helix = CrvFitHelix(container.Factory(), 1.0);
    KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *helix, 1e-6, 1, ADVANCED);
    fitting->SetDegree(3);
    fitting->SetMaxDegree(3);
    fitting->SetMaxArcs(4);
    fitting->Run();
    KORFrFNurbsMultiForm* form = fitting->GetNurbsMultiForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetKnotVector()->GetDegree(), 3);
    EXPECT_LE(form->GetKnotVector()->GetNumberOfArcs(), 4);
    EXPECT_GT(fitting->GetMaxDeviation(), 1e-6);
    Remove(fitting);
    delete form;
  });
  ASSERT_TRUE(run.Passed()) << run.Report();
  std::string arcs;
  for (size_t at = run.out.find("Nombre Max D'arcs: "); at != std::string::npos;
       at = run.out.find("Nombre Max D'arcs: ", at + 1))
    arcs += run.out.substr(at + 19, 1);
  EXPECT_EQ(arcs, "1234");
  EXPECT_EQ(run.out.find("Set Degree  4"), std::string::npos);
}

// A maximum degree below the default starting degree (5) starts the smoothing there: the helix and the
// rational arc refused as such are fitted within the tolerance at that degree at most.
TEST(KORCrvFittingToNurbsCrv, MaximumDegreeBelowTheDefaultCapsTheStart)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* inputs[2] = {CrvFitHelix(factory, 1.0), CrvFitRationalArc(factory)};
  for (KORCurve* input : inputs)
    for (long maxDegree : {3L, 4L})
    {
      KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(factory, *input, 1e-3, 0, ADVANCED);
      fitting->SetMaxDegree(maxDegree);
      fitting->Run();
      KORNurbsCurve* result = fitting->GetNurbsCurve();
      ASSERT_NE(result, nullptr) << maxDegree;
      EXPECT_EQ(fitting->IsExactTransformation(), 0);
      EXPECT_LE(result->GetKnotVector()->GetDegree(), maxDegree);
      EXPECT_LE(fitting->GetMaxDeviation(), 1e-3);
      EXPECT_LE(CrvFitLargestGap(factory, input, result, 400), 2e-3) << maxDegree;
      Remove(fitting);
    }
}

// An imposed knot vector is the result's.
TEST(KORCrvFittingToNurbsCrv, ImposedKnotVectorIsTheResults)
{
  KORFrFTestContainer container;
  KORCurve* helix = CrvFitHelix(container.Factory(), 1.0);
  KORCrvLimits limits;
  helix->GetLimits(limits);
  const double a = limits.GetStartParam().GetParam(), b = limits.GetEndParam().GetParam();
  const KORKnotVector imposed(3, 0, 12, a, (b - a) / 12.0);
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *helix, 1e-2, 1, ADVANCED);
  fitting->ImposeKnotVector(&imposed);
  fitting->Run();
  KORFrFNurbsMultiForm* form = fitting->GetNurbsMultiForm();
  ASSERT_NE(form, nullptr);
  const KORKnotVector* knots = form->GetKnotVector();
  ASSERT_EQ(knots->GetNumberOfKnots(), imposed.GetNumberOfKnots());
  EXPECT_EQ(knots->GetDegree(), 3);
  const double *got = nullptr, *want = nullptr;
  knots->GetKnots(got);
  imposed.GetKnots(want);
  for (long k = 0; k < imposed.GetNumberOfKnots(); ++k)
    EXPECT_NEAR(got[k], want[k], 1e-12) << k;
  Remove(fitting);
  delete form;
}

// A degree limit on an exact NURBS input of exactly the allowed arcs lowers the degree in a curve of the
// operator's own: the input keeps its degree and its points.
TEST(KORCrvFittingToNurbsCrv, DegreeLimitNeverChangesTheInput)
{
  KORFrFTestContainer container;
  KORCurve* quintic = container.Nurbs(5, {{0, 0, 0}, {1, 1, 0}, {2, 1.5, 0.2}, {3, 1, 0.1}, {4, 0, 0}, {5, 0.5, 0}});
  const KORMathPoint middle = KORPointAt(quintic, CrvFitParamAt(quintic, 0.5));
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *quintic, 1e-3, 1, ADVANCED);
  fitting->SetMaxDegree(3);
  fitting->SetMaxArcs(1);
  fitting->Run();
  KORNurbsCurve* result = fitting->GetNurbsCurve();
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result, quintic);
  EXPECT_EQ(result->GetKnotVector()->GetDegree(), 3);
  EXPECT_EQ(quintic->GetKnotVector()->GetDegree(), 5);
  EXPECT_LT(KORPointAt(quintic, CrvFitParamAt(quintic, 0.5)).DistanceTo(middle), 1e-15);
  Remove(fitting);
}

// A Run that ends without a result raises 0x2000a, leaves nothing in the container (not even the
// curves of an earlier Run) and its getters answer null.
TEST(KORCrvFittingToNurbsCrv, RunWithoutResultLeavesNothing)
{
  KORFrFTestContainer container;
  KORCurve* helix = CrvFitHelix(container.Factory(), 1.0);
  const long before = CrvFitObjectCount(container.Factory());
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *helix, 1e-2, 1, BASIC);
  // The mapping makes the result curve, still the operator's.
  fitting->ComputeNewParameter(CrvFitParamAt(helix, 0.5));
  EXPECT_EQ(CrvFitObjectCount(container.Factory()), before + 1);
  fitting->SetDegree(6);
  fitting->SetMaxDegree(5);
  EXPECT_EQ(KORRaisedId([&] { fitting->Run(); }), 0x2000au);
  EXPECT_EQ(CrvFitObjectCount(container.Factory()), before);
  EXPECT_EQ(fitting->GetNurbsCurve(), nullptr);
  EXPECT_EQ(fitting->GetPNurbs(), nullptr);
  EXPECT_EQ(fitting->GetNurbsMultiForm(), nullptr);
  EXPECT_EQ(fitting->GetUntrimmedNurbsMultiForm(), nullptr);
  EXPECT_EQ(fitting->IsExactTransformation(), 0);
  EXPECT_EQ(KORRaisedId([&] { fitting->ComputeNewParameter(CrvFitParamAt(helix, 0.5)); }), 0x20001u);
  Remove(fitting);
  EXPECT_EQ(fitting, nullptr);
  Remove(fitting);
}

// Results replaced inside a Run: a converted line too finely cut for the minimum length is replaced,
// then approximated; every curve the operator made goes with it, the input stays.
TEST(KORCrvFittingToNurbsCrv, ReplacedResultsAreRemovedAndTheInputStays)
{
  KORFrFTestContainer container;
  KORCurve* line = container.Segment(KORMathPoint(1, 1, 1), KORMathPoint(3, 1, 1));
  const long before = CrvFitObjectCount(container.Factory());
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *line, 1e-3, 1, ADVANCED);
  fitting->SetInternalMinLength(5.0);
  fitting->Run();
  EXPECT_EQ(fitting->IsExactTransformation(), 0);
  EXPECT_EQ(CrvFitObjectCount(container.Factory()), before);
  fitting->ComputeNewParameter(CrvFitParamAt(line, 0.5));
  Remove(fitting);
  EXPECT_EQ(CrvFitObjectCount(container.Factory()), before);
  EXPECT_LT(KORPointAt(line, CrvFitParamAt(line, 1.0)).DistanceTo(KORMathPoint(3, 1, 1)), 1e-12);
}

// Bad input raises before anything changes.
TEST(KORCrvFittingToNurbsCrv, BadInputRaises)
{
  KORFrFTestContainer container;
  KORCurve* line = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(KORRaisedId([&] { CreateCrvFittingToNurbsCrv(nullptr, *line, 1e-3, 1, BASIC); }), 0x20003u);
  for (double tolerance : {nan, -1e-3, inf})
    EXPECT_EQ(KORRaisedId([&] { CreateCrvFittingToNurbsCrv(container.Factory(), *line, tolerance, 1, BASIC); }),
              0x20008u)
      << tolerance;
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(container.Factory(), *line, 1e-3, 1, ADVANCED);
  EXPECT_EQ(KORRaisedId([&] { fitting->SetMaxDeviation(nan); }), 0x20008u);
  fitting->ForceFitting();
  fitting->Run();
  EXPECT_EQ(fitting->IsExactTransformation(), 0);
  EXPECT_LT(fitting->GetMaxDeviation(), 1e-3);
  Remove(fitting);
}

// An edge curve's own curves are never removed nor changed: a rational one refused is approximated, a
// quintic one lowered to degree 3 in a curve of the operator's own.
TEST(KORCrvFittingToNurbsCrv, EdgeCurvesKeepTheirCurves)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* arc = CrvFitRationalArc(factory);
  KORCurve* quintic = container.Nurbs(5, {{0, 0, 0}, {1, 1, 0}, {2, 1.5, 0.2}, {3, 1, 0.1}, {4, 0, 0}, {5, 0.5, 0}});
  for (KORCurve* held : {arc, quintic})
  {
    KORCurve* edge = factory->CreateSimCurve(held);
    const KORMathPoint middle = KORPointAt(held, CrvFitParamAt(held, 0.5));
    const long degree = held->GetKnotVector()->GetDegree();
    const long before = CrvFitObjectCount(factory);
    KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(factory, *edge, 1e-3, 0, ADVANCED);
    fitting->SetDegree(3);
    fitting->SetMaxDegree(3);
    fitting->SetMaxArcs(1);
    fitting->Run();
    KORNurbsCurve* result = fitting->GetNurbsCurve();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, held);
    EXPECT_LE(result->GetKnotVector()->GetDegree(), 3);
    Remove(fitting);
    EXPECT_EQ(CrvFitObjectCount(factory), before + 1);
    EXPECT_EQ(factory->FindObjectFromTag(held->GetPersistentTag()), held);
    EXPECT_EQ(held->GetKnotVector()->GetDegree(), degree);
    EXPECT_EQ(KORPointAt(held, CrvFitParamAt(held, 0.5)).DistanceTo(middle), 0.0);
  }
}

// A curve of a parameter plane gives a p-NURBS on the same support: exact from the conversion, or
// smoothed in (u, v) when fitting is forced; either way its points are the input's.
TEST(KORCrvFittingToNurbsCrv, ParameterPlaneCurvesGivePNurbsOnTheirSupport)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPLine* line = KORFrFPLineOn(factory, KORFrFFlatPlane(factory, 1.5), 0.5, -1.0, 3.0, 2.0);
  for (bool forced : {false, true})
  {
    KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(factory, *line, 1e-3, 1, ADVANCED);
    if (forced)
      fitting->ForceFitting();
    fitting->Run();
    EXPECT_EQ(fitting->IsExactTransformation(), forced ? 0 : 1);
    KORPNurbs* result = fitting->GetPNurbs();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetSurface(), line->GetSurface());
    for (long i = 0; i <= 200; ++i)
    {
      const KORCrvParam in = CrvFitParamAt(line, i / 200.0);
      EXPECT_LT(KORPointAt(result, fitting->ComputeNewParameter(in)).DistanceTo(KORPointAt(line, in)),
                forced ? 1e-3 : 1e-12)
        << forced << " " << i;
    }
    Remove(fitting);
  }
}
