#include "KORLiss.h"
#include "KORChildProcess.h"
#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORNurbsCurve.h"
#include "KORPlane.h"
#include "KORPNurbs.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace
{
using LissCurveFunction = std::function<void(double, double*)>;

struct LissDeleter
{
  void operator()(KORLiss* iOperator) const
  {
    KORLiss* removed = iOperator;
    Remove(removed);
  }
};
using LissPtr = std::unique_ptr<KORLiss, LissDeleter>;

void LissCircle(double iS, double* oPoint)
{
  oPoint[0] = 5.0 * std::cos(iS);
  oPoint[1] = 5.0 * std::sin(iS);
  oPoint[2] = 0.0;
}

void LissHelix(double iS, double* oPoint)
{
  oPoint[0] = 3.0 * std::cos(iS);
  oPoint[1] = 3.0 * std::sin(iS);
  oPoint[2] = 0.8 * iS;
}

// n samples of a curve over [0, iEnd] in dimension iDimension.
KORMathSetOfPointsND LissSamples(const LissCurveFunction& iCurve, long iCount, double iEnd, long iDimension = 3)
{
  KORMathSetOfPointsND points(iDimension, iCount);
  for (long i = 0; i < iCount; ++i)
  {
    double p[3];
    iCurve(iEnd * static_cast<double>(i) / static_cast<double>(iCount - 1), p);
    points.AddPoint(p);
  }
  return points;
}

LissPtr LissRun(KORGeoFactory* iFactory, KORMathSetOfPointsND& iPoints, double iTolerance)
{
  return LissPtr(CreateLiss(iFactory, &iPoints, iTolerance, BASIC));
}

std::unique_ptr<KORFrFNurbsMultiForm> LissForm(KORLiss& iLiss)
{
  return std::unique_ptr<KORFrFNurbsMultiForm>(iLiss.GetMultiForm());
}

// Point (and first derivative) of form iForm (from 1) at a global parameter.
void LissEval(const KORMathNurbsMultiForm& iForm, double iT, long iForm1, double* oPoint, double* oDerivative = nullptr)
{
  double local = 0.0;
  long arc = 1;
  iForm.GetKnotVector()->ConvertGlobalToLocalParameter(iT, local, arc);
  double ignored[3];
  iForm.Eval(local, arc, iForm1, KORCrvEvalCommand::EvalUpToFirstDerivative, oPoint,
             oDerivative ? oDerivative : ignored, nullptr);
}

double LissDistance(const double* iA, const double* iB, long iDimension = 3)
{
  double sum = 0.0;
  for (long c = 0; c < iDimension; ++c)
    sum += (iA[c] - iB[c]) * (iA[c] - iB[c]);
  return std::sqrt(sum);
}

// The largest distance from the points to a curve, by the operator library's point/curve distance.
double LissLargestDistance(KORGeoFactory* iFactory, const KORMathSetOfPointsND& iPoints, KORCurve* iCurve)
{
  double largest = 0.0;
  for (long i = 0; i < iPoints.GetNumberOfPoints(); ++i)
  {
    double p[3] = {0.0, 0.0, 0.0};
    for (long c = 0; c < iPoints.GetDimension(); ++c)
      p[c] = iPoints.GetPoint(i)[c];
    KORDistanceMinPtCrv* distance = CreateDistanceMin(iFactory, KORMathPoint(p), iCurve, BASIC);
    largest = std::max(largest, distance->GetDistance());
    Remove(distance);
  }
  return largest;
}

// Every form of a multiform lies within iTolerance of its own points.
void LissExpectFormsMeetTheirPoints(KORGeoFactory* iFactory, const KORFrFNurbsMultiForm& iForm,
                                    std::initializer_list<const KORMathSetOfPointsND*> iSets, double iTolerance)
{
  int f = 0;
  for (const KORMathSetOfPointsND* set : iSets)
  {
    KORNurbsCurve* curve = iForm.ConvertToNthNurbsCurve(iFactory, f);
    EXPECT_LE(LissLargestDistance(iFactory, *set, curve), iTolerance) << f;
    ++f;
  }
}

std::vector<double> LissKnots(const KORMathNurbsMultiForm& iForm)
{
  const KORKnotVector* knots = iForm.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  return {values, values + knots->GetNumberOfKnots()};
}

long LissArcs(const KORMathNurbsMultiForm& iForm)
{
  return iForm.GetKnotVector()->GetNumberOfArcs();
}
} // namespace

TEST(KORLiss, TwoPointsInterpolateAndOnePointIsRefused)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsND two(3);
  const double a[3] = {1, 2, 3}, b[3] = {4, -2, 3};
  two.AddPoint(a);
  two.AddPoint(b);
  LissPtr liss = LissRun(container.Factory(), two, 1e-3);
  EXPECT_EQ(liss->GetMaxDeviation(), 0.0);
  const auto form = LissForm(*liss);
  const auto interpolation = std::unique_ptr<KORFrFNurbsMultiForm>(liss->GetInterpolForm());
  ASSERT_EQ(form->GetNumberOfCPs(), interpolation->GetNumberOfCPs());
  for (long j = 1; j <= form->GetNumberOfCPs(); ++j)
    EXPECT_EQ(form->GetOneControlPoint(j, 1).DistanceTo(interpolation->GetOneControlPoint(j, 1)), 0.0);
  const std::vector<double> knots = LissKnots(*form);
  double start[3], end[3];
  LissEval(*form, knots.front(), 1, start);
  LissEval(*form, knots.back(), 1, end);
  EXPECT_LT(LissDistance(start, a), 1e-12);
  EXPECT_LT(LissDistance(end, b), 1e-12);

  KORMathSetOfPointsND one(3);
  one.AddPoint(a);
  double tolerance = 1e-3;
  try
  {
    CreateLiss(container.Factory(), &one, tolerance, BASIC);
    FAIL() << "one point was smoothed";
  }
  catch (const KORFrFOpeInputError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20008u);
    ASSERT_EQ(error.GetStringParameterCount(), 2);
    EXPECT_STREQ(error.GetStringParameter(1), "KORLiss");
    EXPECT_STREQ(error.GetStringParameter(2), "Un seul point !");
  }
}

TEST(KORLiss, NullAndNonFiniteInputsAreRefused)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsND points = LissSamples(LissCircle, 10, 1.0);
  double tolerance = 1e-3;
  EXPECT_EQ(KORRaisedId([&] { CreateLiss(nullptr, &points, tolerance, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateLiss(container.Factory(), nullptr, tolerance, BASIC); }), 0x20003u);
  KORMathSetOfPointsND line(4);
  const double four[4] = {0, 0, 0, 0};
  line.AddPoint(four);
  line.AddPoint(four);
  EXPECT_EQ(KORRaisedId([&] { CreateLiss(container.Factory(), &line, tolerance, BASIC); }), 0x20008u);
  const double nan[3] = {0, std::nan(""), 0};
  points.SetPoint(3, nan);
  EXPECT_EQ(KORRaisedId([&] { CreateLiss(container.Factory(), &points, tolerance, BASIC); }), 0x20008u);
}

// A tolerance below 0 or not a number, and points that are all one point (two equal ones, or ten
// within the resolution of each other), are refused before anything is smoothed; a refused Run
// leaves the last result.
TEST(KORLiss, BadToleranceAndOnePointSetsAreRefused)
{
  KORFrFTestContainer container;
  const double resolution = container.Factory()->GetResolution(KORResolutionC0);
  KORMathSetOfPointsND points = LissSamples(LissCircle, 10, 1.0);
  for (double tolerance : {-1e-3, std::nan(""), -HUGE_VAL})
  {
    SCOPED_TRACE(tolerance);
    EXPECT_EQ(KORRaisedId([&] { CreateLiss(container.Factory(), &points, tolerance, BASIC); }), 0x20008u);
  }
  const double at[3] = {1.5, -2.0, 0.25};
  KORMathSetOfPointsND two(3), ten(3);
  two.AddPoint(at);
  two.AddPoint(at);
  for (int i = 0; i < 10; ++i)
  {
    const double near[3] = {at[0] + 0.3 * resolution * std::cos(i), at[1] + 0.3 * resolution * std::sin(i), at[2]};
    ten.AddPoint(near);
  }
  for (KORMathSetOfPointsND* set : {&two, &ten})
  {
    double tolerance = 1e-3;
    try
    {
      CreateLiss(container.Factory(), set, tolerance, BASIC);
      ADD_FAILURE() << set->GetNumberOfPoints() << " points in one were smoothed";
    }
    catch (const KORFrFOpeInputError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20008u);
      ASSERT_EQ(error.GetStringParameterCount(), 2);
      EXPECT_STREQ(error.GetStringParameter(2), "Un seul point !");
    }
  }
  LissPtr liss = LissRun(container.Factory(), points, 1e-3);
  const auto before = LissForm(*liss);
  liss->UpdateForm(&ten);
  EXPECT_EQ(KORRaisedId([&] { liss->Run(); }), 0x20008u);
  const auto after = LissForm(*liss);
  ASSERT_EQ(after->GetNumberOfCPs(), before->GetNumberOfCPs());
  for (long j = 1; j <= after->GetNumberOfCPs(); ++j)
    EXPECT_EQ(after->GetOneControlPoint(j, 1).DistanceTo(before->GetOneControlPoint(j, 1)), 0.0);
}

// Points on a segment, unevenly spaced, at degree 5: one arc through them.
TEST(KORLiss, PointsOnASegmentGiveOneArc)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsND points(3);
  for (long i = 0; i < 30; ++i)
  {
    const double s = std::pow(static_cast<double>(i) / 29.0, 1.5);
    const double p[3] = {1.0 + 4.0 * s, -2.0 + 2.0 * s, 0.5 * s};
    points.AddPoint(p);
  }
  LissPtr liss = LissRun(container.Factory(), points, 1e-3);
  const auto form = LissForm(*liss);
  EXPECT_EQ(LissArcs(*form), 1);
  EXPECT_LE(liss->GetMaxDeviation(), 1e-3);
  KORNurbsCurve* curve = liss->GetResult();
  EXPECT_LE(LissLargestDistance(container.Factory(), points, curve), 1e-3);
}

// Samples of a circle and a helix lie within the tolerance of their forms, measured apart from the
// operator, and a finer tolerance takes more arcs.
TEST(KORLiss, CircleAndHelixSamplesLieWithinTolerance)
{
  struct Case
  {
    const char* name;
    LissCurveFunction curve;
    double end;
    long dimension;
  };
  const Case cases[] = {{"circle", LissCircle, 1.5 * std::numbers::pi, 3},
                        {"plane circle", LissCircle, 1.5 * std::numbers::pi, 2},
                        {"helix", LissHelix, 4.0 * std::numbers::pi, 3}};
  KORFrFTestContainer container;
  for (const Case& c : cases)
  {
    long arcs[2] = {0, 0};
    const double tolerances[2] = {1e-3, 1e-5};
    for (int k = 0; k < 2; ++k)
    {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(tolerances[k]));
      KORMathSetOfPointsND points = LissSamples(c.curve, 200, c.end, c.dimension);
      LissPtr liss = LissRun(container.Factory(), points, tolerances[k]);
      const auto form = LissForm(*liss);
      arcs[k] = LissArcs(*form);
      EXPECT_LT(arcs[k], 100);
      EXPECT_LE(liss->GetMaxDeviation(), tolerances[k]);
      KORNurbsCurve* curve = liss->GetResult();
      EXPECT_LE(LissLargestDistance(container.Factory(), points, curve), tolerances[k]);
      // Between the samples the form stays on the true curve too.
      const std::vector<double> knots = LissKnots(*form);
      double worst = 0.0;
      for (int i = 0; i <= 1000; ++i)
      {
        const double t = knots.front() + (knots.back() - knots.front()) * i / 1000.0;
        double p[3];
        LissEval(*form, t, 1, p);
        const double radius = c.name[0] == 'h' ? 3.0 : 5.0;
        worst = std::max(worst, std::fabs(std::hypot(p[0], p[1]) - radius));
      }
      EXPECT_LE(worst, 2.0 * tolerances[k]);
    }
    EXPECT_LT(arcs[0], arcs[1]);
  }
}

// Imposed parameters come back as given, the form is on their range and meets each point there.
TEST(KORLiss, ImposedParametersStay)
{
  KORFrFTestContainer container;
  const long n = 60;
  KORMathSetOfPointsND points(3);
  std::vector<double> params;
  for (long i = 0; i < n; ++i)
  {
    const double u = static_cast<double>(i) / (n - 1);
    const double s = u * u * 2.0;
    double p[3];
    LissCircle(s, p);
    points.AddPoint(p);
    params.push_back(2.0 + 3.0 * s);
  }
  double tolerance = 1e-4;
  LissPtr liss(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
  liss->SetImposedParametrization(params.data());
  liss->Run();
  const auto form = LissForm(*liss);
  const std::vector<double> knots = LissKnots(*form);
  EXPECT_NEAR(knots.front(), 2.0, 1e-12);
  EXPECT_NEAR(knots.back(), 8.0, 1e-12);
  const double* out = liss->GetParameters();
  for (long i = 0; i < n; ++i)
  {
    EXPECT_NEAR(out[i], params[static_cast<size_t>(i)], 1e-12);
    double c[3];
    LissEval(*form, params[static_cast<size_t>(i)], 1, c);
    EXPECT_LE(LissDistance(c, points.GetPoint(i)), 10.0 * tolerance) << i;
  }
  // Parameters that do not increase, or are not numbers, cannot be imposed.
  std::vector<double> repeated = params, undefined = params;
  repeated[5] = repeated[4];
  undefined[7] = std::nan("");
  EXPECT_EQ(KORRaisedId([&] { liss->SetImposedParametrization(repeated.data()); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { liss->SetImposedParametrization(undefined.data()); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { liss->SetImposedParametrization(nullptr); }), 0x20003u);
}

// The knot at a soft-continuity rank has multiplicity degree - continuity.
TEST(KORLiss, SoftContinuityRankGivesItsKnotMultiplicity)
{
  KORFrFTestContainer container;
  const long n = 81, rank = 41;
  struct Case
  {
    bool twin;
    long continuity;
  };
  for (const Case& c : {Case{true, 1}, Case{true, 3}, Case{false, 2}})
  {
    SCOPED_TRACE(std::to_string(c.twin) + " C" + std::to_string(c.continuity));
    KORMathSetOfPointsND points = LissSamples(LissHelix, n, 2.0 * std::numbers::pi);
    double tolerance = 1e-3;
    LissPtr liss(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
    long m = 1, ranks[1] = {rank}, continuities[1] = {c.continuity};
    liss->SetSoftContinuity(m, ranks, continuities);
    if (c.twin)
      liss->SetTwinOption();
    liss->Run();
    const auto form = LissForm(*liss);
    const double at = liss->GetParameters()[rank - 1];
    const std::vector<double> knots = LissKnots(*form);
    const auto found = std::find_if(knots.begin(), knots.end(), [&](double k) { return std::fabs(k - at) < 1e-12; });
    ASSERT_NE(found, knots.end());
    const long multiplicity = form->GetKnotVector()->GetKnotMultiplicity(static_cast<long>(found - knots.begin()) + 1);
    EXPECT_EQ(multiplicity, 5 - c.continuity);
  }
}

// Imposed end tangents give the form's end derivatives their directions.
TEST(KORLiss, ImposedEndTangentsHold)
{
  KORFrFTestContainer container;
  for (long degree : {3L, 5L})
  {
    SCOPED_TRACE(degree);
    KORMathSetOfPointsNDTwoTangents points(LissSamples(LissCircle, 40, 2.0));
    // Slightly turned from the circle's own tangents, so that they must be imposed to hold.
    const double first[3] = {1e-3, 1.0, 0.0};
    const double last[3] = {-std::sin(2.0) + 1e-3, std::cos(2.0), 1e-3};
    points.SetFirstTangent(first);
    points.SetLastTangent(last);
    double tolerance = 1e-3;
    LissPtr liss(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
    liss->SetDegree(degree);
    liss->Run();
    const auto form = LissForm(*liss);
    const std::vector<double> knots = LissKnots(*form);
    for (int end = 0; end < 2; ++end)
    {
      double p[3], d[3];
      LissEval(*form, end ? knots.back() : knots.front(), 1, p, d);
      const double* given = end ? last : first;
      const double cross[3] = {d[1] * given[2] - d[2] * given[1], d[2] * given[0] - d[0] * given[2],
                               d[0] * given[1] - d[1] * given[0]};
      const double sine = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]) /
                          (std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) *
                           std::sqrt(given[0] * given[0] + given[1] * given[1] + given[2] * given[2]));
      EXPECT_LT(sine, 1e-9) << end;
      EXPECT_GT(d[0] * given[0] + d[1] * given[1] + d[2] * given[2], 0.0);
    }
  }
}

// Kept tangent lengths: the end derivatives are the given vectors themselves (unit ones here, where
// the interpolation's end speeds differ from 1 by about 1e-3).
TEST(KORLiss, KeptTangentLengthsGiveTheEndDerivatives)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsNDTwoTangents points(LissSamples(LissCircle, 40, 2.0));
  const double first[3] = {0.0, 1.0, 0.0}, last[3] = {-std::sin(2.0), std::cos(2.0), 0.0};
  points.SetFirstTangent(first);
  points.SetLastTangent(last);
  double tolerance = 1e-3;
  LissPtr liss(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
  liss->KeepTangentsNorms();
  liss->Run();
  EXPECT_LE(liss->GetMaxDeviation(), tolerance);
  const auto form = LissForm(*liss);
  const std::vector<double> knots = LissKnots(*form);
  for (int end = 0; end < 2; ++end)
  {
    double p[3], d[3];
    LissEval(*form, end ? knots.back() : knots.front(), 1, p, d);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(d[c], (end ? last : first)[c], 1e-9) << end << " " << c;
  }
}

// Degree 1: the chord; its deviation is the largest distance of an inner point from it.
TEST(KORLiss, DegreeOneGivesTheChordAndItsDeviation)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsND points(3);
  const double p[4][3] = {{0, 0, 0}, {1, 0.2, 0}, {2, -0.05, 0}, {3, 0, 0}};
  for (const auto& point : p)
    points.AddPoint(point);
  double tolerance = 1e-3;
  LissPtr liss(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
  long degree = 1;
  liss->SetDegree(degree);
  liss->Run();
  EXPECT_NEAR(liss->GetMaxDeviation(), 0.2, 1e-9);
  const auto form = LissForm(*liss);
  EXPECT_EQ(form->GetNumberOfCPsByForm(), 2);
}

// Degree 2 on points of a parabola gives the parabola back.
TEST(KORLiss, DegreeTwoFitsAParabola)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsND points(2);
  for (long i = 0; i <= 20; ++i)
  {
    const double x = -1.0 + 0.1 * static_cast<double>(i);
    const double p[2] = {x, x * x};
    points.AddPoint(p);
  }
  double tolerance = 1e-3;
  LissPtr liss(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
  long degree = 2;
  liss->SetDegree(degree);
  liss->Run();
  EXPECT_LT(liss->GetMaxDeviation(), 1e-6);
  const auto form = LissForm(*liss);
  EXPECT_EQ(form->GetNumberOfCPsByForm(), 3);
  const KORMathPoint middle = form->GetOneControlPoint(2, 1);
  EXPECT_NEAR(middle.GetX(), 0.0, 1e-6);
  EXPECT_NEAR(middle.GetY(), -1.0, 1e-6);
}

// A tolerance of 0 cannot be met: the interpolation stands, with deviation 0. A maximum of one arc
// stops there with the deviation reached.
TEST(KORLiss, UnreachableToleranceAndArcLimit)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsND points = LissSamples(LissHelix, 30, 2.0 * std::numbers::pi);
  LissPtr exact = LissRun(container.Factory(), points, 0.0);
  EXPECT_EQ(exact->GetMaxDeviation(), 0.0);
  const auto form = LissForm(*exact);
  const auto interpolation = std::unique_ptr<KORFrFNurbsMultiForm>(exact->GetInterpolForm());
  EXPECT_EQ(form->GetNumberOfCPs(), interpolation->GetNumberOfCPs());

  double tolerance = 1e-6;
  LissPtr limited(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
  limited->SetMaxNumberOfArcs(1);
  limited->Run();
  EXPECT_EQ(LissArcs(*LissForm(*limited)), 1);
  EXPECT_GT(limited->GetMaxDeviation(), 1e-2);
}

// A maximum number of arcs bounds the result whatever the search does on its way (knots inserted at the
// worst point, jumps of the arc count, a form out of reach that would leave the interpolation): never more
// arcs, and the deviation told is the result's. A curve of quickly growing curvature, off the origin.
TEST(KORLiss, ArcLimitIsNeverPassed)
{
  KORFrFTestContainer container;
  const auto wiggle = [](double iS, double* oPoint) {
    oPoint[0] = 2.0 + iS;
    oPoint[1] = -1.0 + std::sin(iS * iS);
    oPoint[2] = 3.0 + 0.3 * std::cos(3.0 * iS);
  };
  for (const long count : {30L, 150L})
    for (const double tolerance : {1e-2, 1e-6})
      for (long degree : {3L, 5L})
        for (const long limit : {4L, 8L, 13L})
        {
          SCOPED_TRACE(testing::Message() << count << " points within " << tolerance << ", degree " << degree
                                          << ", at most " << limit << " arcs");
          KORMathSetOfPointsND points = LissSamples(wiggle, count, 4.0);
          double asked = tolerance;
          LissPtr liss(CreateLiss(container.Factory(), &points, asked, ADVANCED));
          liss->SetDegree(degree);
          liss->SetMaxNumberOfArcs(limit);
          liss->Run();
          EXPECT_LE(LissArcs(*LissForm(*liss)), limit);
          KORNurbsCurve* curve = liss->GetResult();
          EXPECT_LE(LissLargestDistance(container.Factory(), points, curve),
                    liss->GetMaxDeviation() * (1 + 1e-9) + 1e-12);
        }
}

// Two forms at imposed parameters share one knot vector, each within tolerance of its points.
TEST(KORLiss, TwoFormsShareOneKnotVector)
{
  KORFrFTestContainer container;
  const long n = 50;
  KORMathSetOfPointsND first = LissSamples(LissCircle, n, 3.0), second = LissSamples(LissHelix, n, 3.0);
  std::vector<double> params;
  for (long i = 0; i < n; ++i)
    params.push_back(3.0 * i / (n - 1.0));
  double tolerance = 1e-4;
  LissPtr liss(CreateLiss(container.Factory(), &first, tolerance, ADVANCED));
  long mode = 0;
  liss->AddForm(&second, mode);
  liss->SetImposedParametrization(params.data());
  liss->Run();
  const auto form = LissForm(*liss);
  ASSERT_EQ(form->GetNumberOfForms(), 2);
  LissExpectFormsMeetTheirPoints(container.Factory(), *form, {&first, &second}, tolerance);
}

// A refused AddForm or UpdateForm leaves the operator as it was: the next run smooths the one form.
TEST(KORLiss, RefusedFormChangesLeaveTheOperatorAsItWas)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsND points = LissSamples(LissCircle, 40, 2.0);
  LissPtr reference = LissRun(container.Factory(), points, 1e-3);
  const auto expected = LissForm(*reference);

  KORMathSetOfPointsND plane = LissSamples(LissCircle, 40, 2.0, 2), shorter = LissSamples(LissCircle, 30, 2.0);
  KORMathSetOfPointsNDTwoTangents withTangents(points);
  const double tangent[3] = {0, 1, 0};
  withTangents.SetFirstTangent(tangent);
  double tolerance = 1e-3;
  LissPtr liss(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
  long zero = 0, one = 1, three = 3;
  EXPECT_EQ(KORRaisedId([&] { liss->AddForm(&plane, zero); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { liss->AddForm(&shorter, zero); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { liss->AddForm(&points, one); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { liss->AddForm(&points, three); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { liss->AddForm(&withTangents, zero); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { liss->AddForm(nullptr, zero); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { liss->UpdateForm(&plane); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { liss->UpdateForm(&withTangents); }), 0x20008u);
  liss->Run();
  const auto form = LissForm(*liss);
  ASSERT_EQ(form->GetNumberOfForms(), 1);
  ASSERT_EQ(form->GetNumberOfCPs(), expected->GetNumberOfCPs());
  for (long j = 1; j <= form->GetNumberOfCPs(); ++j)
    EXPECT_EQ(form->GetOneControlPoint(j, 1).DistanceTo(expected->GetOneControlPoint(j, 1)), 0.0);

  // With two forms a new count would leave the other form's points behind.
  liss->AddForm(&points, zero);
  EXPECT_EQ(KORRaisedId([&] { liss->UpdateForm(&shorter); }), 0x20008u);
  liss->Run();
  EXPECT_EQ(LissForm(*liss)->GetNumberOfForms(), 2);
}

// UpdateForm on one form takes the new points and their count.
TEST(KORLiss, UpdateFormTakesNewPoints)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsND points = LissSamples(LissCircle, 40, 2.0), helix = LissSamples(LissHelix, 25, 5.0);
  LissPtr liss = LissRun(container.Factory(), points, 1e-3);
  liss->UpdateForm(&helix);
  liss->Run();
  KORNurbsCurve* curve = liss->GetResult();
  EXPECT_LE(LissLargestDistance(container.Factory(), helix, curve), 1e-3);
}

// Imposed parameters belong to a point count: after UpdateForm with another count, Run asks for new
// ones instead of dropping them, and takes the new ones as given.
TEST(KORLiss, UpdateFormWithANewCountAsksForNewImposedParameters)
{
  KORFrFTestContainer container;
  const auto uniform = [](long iCount, double iFrom, double iTo) {
    std::vector<double> params;
    for (long i = 0; i < iCount; ++i)
      params.push_back(iFrom + (iTo - iFrom) * static_cast<double>(i) / static_cast<double>(iCount - 1));
    return params;
  };
  KORMathSetOfPointsND points = LissSamples(LissCircle, 40, 2.0), helix = LissSamples(LissHelix, 25, 5.0);
  double tolerance = 1e-3;
  LissPtr liss(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
  std::vector<double> forty = uniform(40, 1.0, 3.0);
  liss->SetImposedParametrization(forty.data());
  liss->Run();
  liss->UpdateForm(&helix);
  EXPECT_EQ(KORRaisedId([&] { liss->Run(); }), 0x20008u);
  std::vector<double> twentyFive = uniform(25, -2.0, 4.0);
  liss->SetImposedParametrization(twentyFive.data());
  liss->Run();
  const std::vector<double> knots = LissKnots(*LissForm(*liss));
  EXPECT_NEAR(knots.front(), -2.0, 1e-12);
  EXPECT_NEAR(knots.back(), 4.0, 1e-12);
  for (long i = 0; i < 25; ++i)
    EXPECT_NEAR(liss->GetParameters()[i], twentyFive[static_cast<size_t>(i)], 1e-12) << i;
}

// The twin option fits once on the imposition knots; a twin form may be added with mode 1.
TEST(KORLiss, TwinOptionFitsOnTheImpositionKnots)
{
  KORFrFTestContainer container;
  const long n = 41;
  KORMathSetOfPointsND first = LissSamples(LissCircle, n, 1.0), second = LissSamples(LissHelix, n, 1.0);
  std::vector<double> params;
  for (long i = 0; i < n; ++i)
    params.push_back(i / (n - 1.0));
  double tolerance = 1e-3;
  LissPtr liss(CreateLiss(container.Factory(), &first, tolerance, ADVANCED));
  liss->SetTwinOption();
  long mode = 1;
  liss->AddForm(&second, mode);
  liss->SetImposedParametrization(params.data());
  liss->Run();
  const auto form = LissForm(*liss);
  EXPECT_EQ(form->GetNumberOfForms(), 2);
  EXPECT_EQ(LissArcs(*form), 1);
  LissExpectFormsMeetTheirPoints(container.Factory(), *form, {&first, &second}, 1e-4);
}

// The result made as a curve, and a plane result as a p-curve on a plane, is saved with its container
// and read back. A p-curve needs a support: GetPResult, which has none to give, is refused.
TEST(KORLiss, ResultsSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORMathSetOfPointsND points = LissSamples(LissHelix, 60, 4.0), plane = LissSamples(LissCircle, 60, 4.0, 2);
  LissPtr liss = LissRun(container.Factory(), points, 1e-4);
  LissPtr flat = LissRun(container.Factory(), plane, 1e-4);
  EXPECT_NE(KORRaisedId([&] { flat->GetPResult(); }), 0u);
  KORNurbsCurve* curve = liss->GetResult();
  KORPNurbs* pcurve = LissForm(*flat)->ConvertToPNurbs(container.Factory(), container.Factory()->CreatePlane());
  ASSERT_NE(curve, nullptr);
  ASSERT_NE(pcurve, nullptr);
  EXPECT_LE(LissLargestDistance(container.Factory(), points, curve), 1e-4);
  curve->SetMode(KORTOVMode(1));
  pcurve->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (KORCurve* written : {static_cast<KORCurve*>(curve), static_cast<KORCurve*>(pcurve)})
  {
    auto* read = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(written->GetPersistentTag()));
    ASSERT_NE(read, nullptr);
    KORCrvLimits limits = KORFrFLimitsOf(written), readLimits = KORFrFLimitsOf(read);
    for (int i = 0; i <= 20; ++i)
    {
      const double w = limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * i / 20.0;
      const double r = readLimits.GetLowParam() + (readLimits.GetHighParam() - readLimits.GetLowParam()) * i / 20.0;
      KORCrvParam wp, rp;
      written->CreateParam(w, wp);
      read->CreateParam(r, rp);
      KORMathPoint a, b;
      written->Eval(wp, KORCrvEvalCommand::EvalPoint, &a, nullptr, nullptr, nullptr);
      read->Eval(rp, KORCrvEvalCommand::EvalPoint, &b, nullptr, nullptr, nullptr);
      EXPECT_LT(a.DistanceTo(b), 1e-12);
    }
  }
  KORCloseTOVContainer(reloaded);
}

// The dump switches are read when the library loads: a child started with them prints the input as a
// program fragment, the setters' traces and the result's dump.
TEST(KORLiss, DumpSwitchesPrintTheInputAndTheResult)
{
  const KORTestEnvironment environment{{"ViseEntree", "1"}, {"ViseSortie", "1"}};
  const KORChildRun run = KORRunInChildProcess([] {
    KORFrFTestContainer container;
    KORMathSetOfPointsND points = LissSamples(LissCircle, 12, 2.0);
    double tolerance = 1e-3;
    LissPtr liss(CreateLiss(container.Factory(), &points, tolerance, ADVANCED));
    long degree = 5;
    liss->SetDegree(degree);
    liss->SetMaxNumberOfArcs(4);
    liss->Run();
    LissForm(*liss);
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  for (const char* line : {"// \tForme premiere  \n", "\tcoord[0] =    5.0000000000000000;  \n",
                           "\t_Points->AddPoint(coord);\n\n", "  Set Degree  5\n", "     Nombre Max D'arcs: 4\n",
                           "-------------------------------------------------------\n", "DUMP KORMathNurbsMultiForm:  ",
                           "===>Non Rationnelle             \n", "===>Degre                      :  5\n",
                           "===>NumberOfForms              :  1\n", "****>NbOfKnots : "})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}
