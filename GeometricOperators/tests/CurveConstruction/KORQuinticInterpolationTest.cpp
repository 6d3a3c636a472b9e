#include "Frame/KORCurveEvaluation.h"
#include "KORCreateCurveConstruction.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORSplineCurve.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
struct QuinticRemover
{
  void operator()(KORQuinticInterpolation* iOperator) const { Remove(iOperator); }
};
using QuinticPtr = std::unique_ptr<KORQuinticInterpolation, QuinticRemover>;

KORMathSetOfPointsND QuinticPointSet(long iDimension, const std::vector<std::vector<double>>& iPoints)
{
  KORMathSetOfPointsND set(iDimension);
  for (const std::vector<double>& point : iPoints)
    set.AddPoint(point.data());
  return set;
}

// QuinticSamples of a curve given by its value and two derivatives.
struct QuinticSamples
{
  explicit QuinticSamples(long iDimension) : points(iDimension), first(iDimension), second(iDimension) {}

  KORMathSetOfPointsND points;
  KORMathSetOfPointsND first;
  KORMathSetOfPointsND second;
};

using QuinticJet = std::function<void(double, double*, double*, double*)>;

QuinticSamples SampleQuinticJet(long iDimension, const std::vector<double>& iParameters, const QuinticJet& iJet)
{
  QuinticSamples samples(iDimension);
  std::vector<double> value(iDimension), first(iDimension), second(iDimension);
  for (double t : iParameters)
  {
    iJet(t, value.data(), first.data(), second.data());
    samples.points.AddPoint(value.data());
    samples.first.AddPoint(first.data());
    samples.second.AddPoint(second.data());
  }
  return samples;
}

// The third and fourth derivatives of the Hermite quintic of each arc at both its ends, coordinate c.
struct ArcJets
{
  std::vector<double> third[2];
  std::vector<double> fourth[2];
};

ArcJets HigherDerivatives(const std::vector<double>& iT, const KORMathSetOfPointsND& iPoints,
                          const KORMathSetOfPointsND& iFirst, const KORMathSetOfPointsND& iSecond, long iC)
{
  ArcJets jets;
  for (size_t j = 0; j + 1 < iT.size(); ++j)
  {
    const double h = iT[j + 1] - iT[j];
    double q[6];
    KORMathHermiteQuintic(iPoints.GetPoint(j)[iC], iFirst.GetPoint(j)[iC], iSecond.GetPoint(j)[iC],
                          iPoints.GetPoint(j + 1)[iC], iFirst.GetPoint(j + 1)[iC], iSecond.GetPoint(j + 1)[iC], h, q);
    jets.third[0].push_back(6.0 * q[3]);
    jets.fourth[0].push_back(24.0 * q[4]);
    jets.third[1].push_back(6.0 * q[3] + 24.0 * q[4] * h + 60.0 * q[5] * h * h);
    jets.fourth[1].push_back(24.0 * q[4] + 120.0 * q[5] * h);
  }
  return jets;
}

// The weighted sum of squares that the interpolation minimises: at every point, the jumps of the
// fourth and third derivatives between its arcs (a missing arc counts as 0).
double JumpResidual(const std::vector<double>& iT, const KORMathSetOfPointsND& iPoints,
                    const KORMathSetOfPointsND& iFirst, const KORMathSetOfPointsND& iSecond)
{
  const size_t n = iT.size();
  double sum = 0.0;
  for (long c = 0; c < iPoints.GetDimension(); ++c)
  {
    const ArcJets jets = HigherDerivatives(iT, iPoints, iFirst, iSecond, c);
    for (size_t v = 0; v < n; ++v)
    {
      const double before = v > 0 ? iT[v] - iT[v - 1] : 0.0;
      const double after = v + 1 < n ? iT[v + 1] - iT[v] : 0.0;
      const double fourth = (v + 1 < n ? jets.fourth[0][v] : 0.0) - (v > 0 ? jets.fourth[1][v - 1] : 0.0);
      const double third = (v + 1 < n ? jets.third[0][v] : 0.0) - (v > 0 ? jets.third[1][v - 1] : 0.0);
      const double f = (before * before + after * after) * fourth / 12.0;
      const double g = (before + after) * third / 3.0;
      sum += f * f + g * g;
    }
  }
  return sum;
}

const std::vector<double> kUnevenParameters = {0.0, 0.4, 1.5, 1.9, 3.0, 4.2, 4.5};
const std::vector<std::vector<double>> kWavyPoints = {{0.0, 0.0, 0.0}, {1.0, 0.5, -0.2}, {2.0, -0.3, 0.4},
                                                      {2.4, 0.8, 1.0}, {3.5, 0.1, 0.2}, {4.0, -1.0, 0.3},
                                                      {4.3, -0.6, 0.9}};

double DistanceND(const double* iA, const double* iB, long iDimension)
{
  double sum = 0.0;
  for (long c = 0; c < iDimension; ++c)
    sum += (iA[c] - iB[c]) * (iA[c] - iB[c]);
  return std::sqrt(sum);
}
} // namespace

// Without constraints the derivatives make the third and fourth derivatives continuous at every inner
// point and zero at both ends; the NURBS form is that curve (C3 knots) through the points.
TEST(KORQuinticInterpolation, FreeCurveIsC4WithFlatEnds)
{
  KOROperatorTestContainer container;
  const KORMathSetOfPointsND points = QuinticPointSet(3, kWavyPoints);
  QuinticPtr interpolation(
    CreateCrvQuinticInterpolation(&points, kUnevenParameters.data(), nullptr, nullptr, nullptr, BASIC));
  KORMathSetOfPointsND* first = interpolation->GetTangents();
  std::unique_ptr<KORMathSetOfPointsND> firstOwner(first);
  const std::unique_ptr<KORMathSetOfPointsND> secondOwner(interpolation->GetSecondDerivatives());
  const KORMathSetOfPointsND& second = *secondOwner;
  ASSERT_EQ(first->GetNumberOfPoints(), 7);
  ASSERT_EQ(second.GetNumberOfPoints(), 7);
  for (long c = 0; c < 3; ++c)
  {
    const ArcJets jets = HigherDerivatives(kUnevenParameters, points, *first, second, c);
    for (size_t v = 1; v + 1 < kUnevenParameters.size(); ++v)
    {
      EXPECT_NEAR(jets.third[1][v - 1], jets.third[0][v], 1e-10 * (1.0 + std::fabs(jets.third[0][v]))) << c << v;
      EXPECT_NEAR(jets.fourth[1][v - 1], jets.fourth[0][v], 1e-10 * (1.0 + std::fabs(jets.fourth[0][v]))) << c << v;
    }
    EXPECT_NEAR(jets.third[0].front(), 0.0, 1e-10);
    EXPECT_NEAR(jets.fourth[0].front(), 0.0, 1e-10);
    EXPECT_NEAR(jets.third[1].back(), 0.0, 1e-10);
    EXPECT_NEAR(jets.fourth[1].back(), 0.0, 1e-10);
  }

  KORNurbsCurve* curve = interpolation->GetNurbsCurve(container.Factory());
  ASSERT_NE(curve, nullptr);
  const KORKnotVector* knots = curve->GetKnotVector();
  EXPECT_EQ(knots->GetDegree(), 5);
  ASSERT_EQ(knots->GetNumberOfKnots(), 7);
  for (long k = 1; k <= 7; ++k)
    EXPECT_EQ(knots->GetKnotMultiplicity(k), k == 1 || k == 7 ? 6 : 2);
  for (size_t i = 0; i < kUnevenParameters.size(); ++i)
  {
    const KORMathPoint onCurve = KORPointAt(*curve, kUnevenParameters[i]);
    EXPECT_LT(onCurve.DistanceTo(KORMathPoint(points.GetPoint(i))), 1e-10) << i;
  }
  // Between the points the NURBS form is the Hermite quintic of the arc.
  const double t = 1.5 + 0.3 * 0.4;
  double q[3];
  for (long c = 0; c < 3; ++c)
    q[c] = KORMathHermiteQuintic(points.GetPoint(2)[c], first->GetPoint(2)[c], second.GetPoint(2)[c],
                                 points.GetPoint(3)[c], first->GetPoint(3)[c], second.GetPoint(3)[c], 0.4)
             .Eval(t - 1.5);
  EXPECT_LT(KORPointAt(*curve, t).DistanceTo(KORMathPoint(q)), 1e-10);
}

// A polynomial the scheme holds exactly comes back exactly: a quadratic freely, a quintic with every
// derivative imposed (then the NURBS form has C2 knots and is the quintic everywhere).
TEST(KORQuinticInterpolation, ReproducesPolynomials)
{
  KOROperatorTestContainer container;
  const QuinticJet quadratic = [](double t, double* p, double* d, double* s) {
    p[0] = 1.0 + 2.0 * t - 0.5 * t * t, d[0] = 2.0 - t, s[0] = -1.0;
    p[1] = 3.0 * t * t, d[1] = 6.0 * t, s[1] = 6.0;
    p[2] = -t, d[2] = -1.0, s[2] = 0.0;
  };
  const QuinticJet quintic = [](double t, double* p, double* d, double* s) {
    p[0] = t * t * t * t * t - 2.0 * t * t * t, d[0] = 5.0 * t * t * t * t - 6.0 * t * t,
    s[0] = 20.0 * t * t * t - 12.0 * t;
    p[1] = 0.5 * t * t * t * t + t, d[1] = 2.0 * t * t * t + 1.0, s[1] = 6.0 * t * t;
    p[2] = std::pow(t - 1.0, 5), d[2] = 5.0 * std::pow(t - 1.0, 4), s[2] = 20.0 * std::pow(t - 1.0, 3);
  };
  struct Case
  {
    const QuinticJet* jet;
    long flag; // at every point
  } cases[] = {{&quadratic, 0}, {&quintic, 3}};
  for (const Case& c : cases)
  {
    QuinticSamples truth = SampleQuinticJet(3, kUnevenParameters, *c.jet);
    QuinticSamples given = truth;
    const std::vector<long> flags(kUnevenParameters.size(), c.flag);
    QuinticPtr interpolation(CreateCrvQuinticInterpolation(&truth.points, kUnevenParameters.data(), &given.first,
                                                           &given.second, flags.data(), BASIC));
    for (long i = 0; i < 7; ++i)
    {
      EXPECT_LT(DistanceND(given.first.GetPoint(i), truth.first.GetPoint(i), 3), 1e-7) << c.flag << i;
      EXPECT_LT(DistanceND(given.second.GetPoint(i), truth.second.GetPoint(i), 3), 1e-7) << c.flag << i;
    }
    KORNurbsCurve* curve = interpolation->GetNurbsCurve(container.Factory());
    EXPECT_EQ(curve->GetKnotVector()->GetKnotMultiplicity(3), c.flag ? 3 : 2);
    for (double t = 0.0; t <= 4.5; t += 0.37)
    {
      double p[3], d[3], s[3];
      (*c.jet)(t, p, d, s);
      EXPECT_LT(KORPointAt(*curve, t).DistanceTo(KORMathPoint(p)), 1e-7) << c.flag << " " << t;
    }
  }
}

// Imposed derivatives are held and the others are the least-squares solution: the residual does not
// fall when any free derivative moves. Imposed values the free solution already has change nothing,
// and a direction whose length is not exact takes the free solution's length.
TEST(KORQuinticInterpolation, ImposedDerivativesAreHeldAndTheRestIsLeastSquares)
{
  const KORMathSetOfPointsND points = QuinticPointSet(3, kWavyPoints);
  QuinticSamples free(3);
  const QuinticPtr freeSolve(CreateCrvQuinticInterpolation(&points, kUnevenParameters.data(), &free.first,
                                                           &free.second, nullptr, BASIC));

  struct Case
  {
    double firstScale; // of the free first derivative imposed at points 0 and 3
    long exact;
    bool moved;        // the imposed second derivative at point 5 differs from the free one
  } cases[] = {{3.0, 0, false}, {1.0, 1, false}, {3.0, 1, true}};
  for (const Case& c : cases)
  {
    QuinticSamples given = free;
    const std::vector<long> flags = {1, 0, 0, 1, 0, 2, 0};
    for (long i : {0L, 3L})
    {
      const KORMathVector scaled = c.firstScale * KORMathVector(free.first.GetPoint(i));
      const double values[3] = {scaled.GetX(), scaled.GetY(), scaled.GetZ()};
      given.first.SetPoint(i, values);
    }
    const double moved[3] = {2.0, -1.0, 0.5};
    if (c.moved)
      given.second.SetPoint(5, moved);
    const QuinticSamples imposed = given;
    QuinticPtr interpolation(CreateCrvQuinticInterpolation(&points, kUnevenParameters.data(), &given.first,
                                                           &given.second, flags.data(), ADVANCED));
    interpolation->SetExactDerivatives(c.exact);
    interpolation->Run();
    const double scale = c.exact ? 1.0 : 1.0 / c.firstScale;
    for (long i : {0L, 3L})
      for (long k = 0; k < 3; ++k)
        EXPECT_NEAR(given.first.GetPoint(i)[k], scale * imposed.first.GetPoint(i)[k], 1e-12);
    EXPECT_LT(DistanceND(given.second.GetPoint(5), imposed.second.GetPoint(5), 3), 1e-14);
    if (!c.moved)
      for (long i = 0; i < 7; ++i)
      {
        EXPECT_LT(DistanceND(given.first.GetPoint(i), free.first.GetPoint(i), 3), 1e-8) << i;
        EXPECT_LT(DistanceND(given.second.GetPoint(i), free.second.GetPoint(i), 3), 1e-8) << i;
      }

    const double residual = JumpResidual(kUnevenParameters, points, given.first, given.second);
    for (long i = 0; i < 7; ++i)
      for (long kind = 1; kind <= 2; ++kind)
        for (long k = 0; k < 3; ++k)
        {
          if (flags[i] & kind)
            continue;
          KORMathSetOfPointsND& set = kind == 1 ? given.first : given.second;
          const double original = set.GetPoint(i)[k];
          double values[2];
          for (int sign = 0; sign < 2; ++sign)
          {
            double changed[3] = {set.GetPoint(i)[0], set.GetPoint(i)[1], set.GetPoint(i)[2]};
            changed[k] = original + (sign ? 1e-3 : -1e-3);
            set.SetPoint(i, changed);
            values[sign] = JumpResidual(kUnevenParameters, points, given.first, given.second);
          }
          double restored[3] = {set.GetPoint(i)[0], set.GetPoint(i)[1], set.GetPoint(i)[2]};
          restored[k] = original;
          set.SetPoint(i, restored);
          const double slope = (values[1] - values[0]) / 2e-3;
          const double curvature = (values[0] + values[1] - 2.0 * residual) / 1e-6;
          EXPECT_LT(std::fabs(slope), 1e-6 * (curvature + residual)) << i << " " << kind << " " << k;
        }
  }
}

// Two points: the chord, a single quintic arc; a second derivative imposed without exact length is
// scaled to the free one, zero.
TEST(KORQuinticInterpolation, TwoPointsGiveTheChord)
{
  KOROperatorTestContainer container;
  const KORMathSetOfPointsND points = QuinticPointSet(3, {{1.0, 0.0, 0.0}, {3.0, 2.0, -1.0}});
  const double parameters[2] = {0.0, 2.0};
  const long flags[2] = {2, 0};
  const double chord[3] = {1.0, 1.0, -0.5};
  const double zero[3] = {0.0, 0.0, 0.0};
  for (const long* constraints : {static_cast<const long*>(nullptr), flags})
  {
    KORMathSetOfPointsND first(3);
    KORMathSetOfPointsND second = QuinticPointSet(3, {{5.0, 1.0, 1.0}, {0.0, 0.0, 0.0}});
    QuinticPtr interpolation(
      CreateCrvQuinticInterpolation(&points, parameters, &first, &second, constraints, ADVANCED));
    interpolation->SetExactDerivatives(0);
    interpolation->Run();
    for (long i = 0; i < 2; ++i)
    {
      EXPECT_LT(DistanceND(first.GetPoint(i), chord, 3), 1e-12);
      EXPECT_LT(DistanceND(second.GetPoint(i), zero, 3), 1e-12);
    }
    KORNurbsCurve* curve = interpolation->GetNurbsCurve(container.Factory());
    EXPECT_EQ(curve->GetKnotVector()->GetNumberOfKnots(), 2);
    EXPECT_EQ(curve->GetKnotVector()->GetKnotMultiplicity(1), 6);
    EXPECT_LT(KORPointAt(*curve, 0.5).DistanceTo(KORMathPoint(1.5, 0.5, -0.25)), 1e-12);
  }
}

// Computed parameters: chord lengths kept at least 1e-4 apart, every later parameter moved by the
// shift accumulated so far, also against arcs 5e4 times longer. An imposed value there is held and
// the others are solved (they once were refused: the normal equations square the rows' condition).
TEST(KORQuinticInterpolation, ComputedParametersAreSpread)
{
  KOROperatorTestContainer container;
  for (double scale : {0.001, 1.0})
  {
    const KORMathSetOfPointsND points = QuinticPointSet(
      3, {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {3.0 * scale, 4.0 * scale, 0.0}, {3.0 * scale, 4.0 * scale, 2.0 * scale}});
    const long flags[4] = {1, 0, 0, 0};
    for (const long* constraints : {static_cast<const long*>(nullptr), flags})
    {
      KORMathSetOfPointsND first(points);
      QuinticPtr interpolation(CreateCrvQuinticInterpolation(&points, nullptr, &first, nullptr, constraints, BASIC));
      std::unique_ptr<KORMathNurbsMultiForm> form(interpolation->GetMultiForm(3));
      ASSERT_NE(form, nullptr);
      const double* knots = nullptr;
      form->GetKnotVector()->GetKnots(knots);
      const double expected[4] = {0.0, 1e-4, 5.0 * scale + 1e-4, 7.0 * scale + 1e-4};
      for (long i = 0; i < 4; ++i)
        EXPECT_NEAR(knots[i], expected[i], 1e-9 * scale) << i;
      EXPECT_EQ(interpolation->GetMultiForm(2), nullptr);
      if (constraints)
      {
        EXPECT_EQ(KORMathVector(first.GetPoint(0)).Norm(), 0.0);
      }
      for (long i = 0; i < 4; ++i)
        EXPECT_TRUE(std::isfinite(KORMathVector(first.GetPoint(i)).Norm())) << i;
      if (scale < 1.0)
      {
        // The NURBS form passes through the points (the conversion to poles refuses the uneven case).
        KORNurbsCurve* curve = interpolation->GetNurbsCurve(container.Factory());
        for (long i = 0; i < 4; ++i)
          EXPECT_LT(KORPointAt(*curve, knots[i]).DistanceTo(KORMathPoint(points.GetPoint(i))), 1e-12) << i;
      }
    }
  }
}

// Parameters with steps from 1e-3 to 3 and derivatives imposed at both end pairs and some inner
// points: the rows of a quintic are solved to its own derivatives (only the end rows, on imposed
// values alone, are not met), to the condition of the rows themselves, about 1e-16 (3 / 1e-3)^3;
// the normal equations square it.
TEST(KORQuinticInterpolation, UnevenParametersWithImposedDerivativesReproduceAQuintic)
{
  const std::vector<double> parameters = {0.0, 1e-3, 0.5, 0.501, 2.0, 5.0, 5.002, 6.0};
  const QuinticJet quintic = [](double t, double* p, double* d, double* s) {
    const double u = t - 1.0;
    p[0] = u * u * u * u * u, d[0] = 5.0 * u * u * u * u, s[0] = 20.0 * u * u * u;
    p[1] = 0.5 * t * t * t * t - t * t * t + 2.0, d[1] = 2.0 * t * t * t - 3.0 * t * t, s[1] = 6.0 * t * t - 6.0 * t;
    p[2] = 0.02 * t * t * t * t * t - t * t, d[2] = 0.1 * t * t * t * t - 2.0 * t, s[2] = 0.4 * t * t * t - 2.0;
  };
  const QuinticSamples truth = SampleQuinticJet(3, parameters, quintic);
  const std::vector<long> flags = {3, 3, 1, 0, 2, 0, 3, 3};
  QuinticSamples given = truth;
  const double wrong[3] = {7.0, -7.0, 7.0};
  for (long i : {3L, 4L, 5L})
    given.first.SetPoint(i, wrong);
  for (long i : {2L, 3L, 5L})
    given.second.SetPoint(i, wrong);
  QuinticPtr interpolation(CreateCrvQuinticInterpolation(&truth.points, parameters.data(), &given.first,
                                                         &given.second, flags.data(), BASIC));
  for (long i = 0; i < 8; ++i)
  {
    const double firstSize = 1.0 + KORMathVector(truth.first.GetPoint(i)).Norm();
    const double secondSize = 1.0 + KORMathVector(truth.second.GetPoint(i)).Norm();
    EXPECT_LT(DistanceND(given.first.GetPoint(i), truth.first.GetPoint(i), 3), 1e-5 * firstSize) << i;
    EXPECT_LT(DistanceND(given.second.GetPoint(i), truth.second.GetPoint(i), 3), 1e-5 * secondSize) << i;
  }
  KOROperatorTestContainer container;
  KORNurbsCurve* curve = interpolation->GetNurbsCurve(container.Factory());
  ASSERT_NE(curve, nullptr);
  for (double t : {0.0, 5e-4, 0.3, 0.5005, 1.7, 3.3, 5.001, 5.9, 6.0})
  {
    double p[3], d[3], s[3];
    quintic(t, p, d, s);
    EXPECT_LT(KORPointAt(*curve, t).DistanceTo(KORMathPoint(p)), 1e-5 * (1.0 + KORMathVector(p).Norm())) << t;
  }
}

// The results in the plane: p-NURBS and p-spline on a surface; the curves in space are refused.
TEST(KORQuinticInterpolation, ResultsInTheParameterPlane)
{
  KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  const KORMathSetOfPointsND points = QuinticPointSet(2, {{0.0, 0.0}, {1.0, 0.5}, {2.0, 0.0}, {3.0, 1.0}});
  QuinticPtr interpolation(CreateCrvQuinticInterpolation(&points, nullptr, nullptr, nullptr, nullptr, BASIC));
  EXPECT_EQ(interpolation->GetNurbsCurve(container.Factory()), nullptr);
  EXPECT_EQ(interpolation->GetSplineCurve(container.Factory()), nullptr);
  KORPNurbs* nurbs = interpolation->GetPNurbs(container.Factory(), plane);
  KORPSpline* spline = interpolation->GetPSpline(container.Factory(), plane);
  ASSERT_NE(nurbs, nullptr);
  ASSERT_NE(spline, nullptr);
  for (KORPCurve* pcurve : {static_cast<KORPCurve*>(nurbs), static_cast<KORPCurve*>(spline)})
  {
    KORCrvLimits limits;
    pcurve->GetLimits(limits);
    KORCrvParam low, high;
    limits.GetLow(low);
    limits.GetHigh(high);
    const KORSurParam start = KORUVAt(pcurve, low);
    const KORSurParam end = KORUVAt(pcurve, high);
    EXPECT_LT(std::hypot(start.GetParamU(), start.GetParamV()), 1e-10);
    EXPECT_LT(std::hypot(end.GetParamU() - 3.0, end.GetParamV() - 1.0), 1e-10);
  }
}

// Checked before anything is built: 0x20003 for unusable inputs, 0x2000b without points, 0x20005
// for a result before Run. A handed-out derivative set outlives the operator.
TEST(KORQuinticInterpolation, InputsAndResultsChecked)
{
  const KORMathSetOfPointsND one = QuinticPointSet(3, {{0.0, 0.0, 0.0}});
  const KORMathSetOfPointsND three = QuinticPointSet(3, {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {2.0, 1.0, 0.0}});
  KORMathSetOfPointsND short3 = QuinticPointSet(3, {{1.0, 0.0, 0.0}});
  KORMathSetOfPointsND plane = QuinticPointSet(2, {{1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}});
  const long firstAt1[3] = {0, 1, 0};
  const long badFlag[3] = {0, 4, 0};
  const double falling[3] = {0.0, 1.0, 1.0};
  const KORRaised invalid{"KORGeoOpeInputError", 0x20003, {}};
  struct Case
  {
    const KORMathSetOfPointsND* points;
    const double* parameters;
    KORMathSetOfPointsND* first;
    const long* flags;
    const char* argument;
  } cases[] = {{&one, nullptr, nullptr, nullptr, "KORMathSetOfPointsND"},
               {&three, nullptr, &short3, firstAt1, "KORMathSetOfPointsND"},
               {&three, nullptr, nullptr, firstAt1, "KORMathSetOfPointsND"},
               {&three, nullptr, &plane, nullptr, "KORMathSetOfPointsND"},
               {&three, nullptr, nullptr, badFlag, "constraints"},
               {&three, falling, nullptr, nullptr, "parameters"}};
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedBy([&] { CreateCrvQuinticInterpolation(c.points, c.parameters, c.first, nullptr, c.flags); }),
              (KORRaised{"KORGeoOpeInputError", 0x20003,
                         {c.argument, "CreateCrvQuinticInterpolation", "KORQuinticInterpolation"}}))
      << c.argument;
  EXPECT_EQ(KORRaisedBy([] { CreateCrvQuinticInterpolation(nullptr, nullptr, nullptr, nullptr, nullptr); }).id,
            0x2000bu);
  // An unread short set is an output only.
  const QuinticPtr output(CreateCrvQuinticInterpolation(&three, nullptr, &short3, nullptr, nullptr));
  EXPECT_EQ(short3.GetNumberOfPoints(), 3);

  KOROperatorTestContainer container;
  KORQuinticInterpolation* interpolation =
    CreateCrvQuinticInterpolation(&three, nullptr, nullptr, nullptr, nullptr, ADVANCED);
  EXPECT_EQ(KORRaisedBy([&] { interpolation->GetNurbsCurve(container.Factory()); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Run", "GetNurbsCurve"}}));
  interpolation->Run();
  std::unique_ptr<KORMathSetOfPointsND> tangents(interpolation->GetTangents());
  Remove(interpolation);
  EXPECT_EQ(interpolation, nullptr);
  ASSERT_EQ(tangents->GetNumberOfPoints(), 3);
  EXPECT_GT(KORMathVector(tangents->GetPoint(1)).Norm(), 0.1);
}

// The curvature vector points to the centre and is as long as the radius: on a circle of radius R run
// at speed w the second derivative (no tangential part) comes back, of length w^2 / R, i.e. 1 / R at
// unit speed. A tangential acceleration is not part of the curvature.
TEST(KORQuinticInterpolation, CurvatureVectorOnCircles)
{
  struct Case
  {
    double radius, speed, angle, tangential;
  } cases[] = {{2.0, 1.0, 0.3, 0.0}, {0.5, 3.0, 2.0, 0.0}, {1.5, 1.0, -1.0, 0.7}};
  for (const Case& c : cases)
  {
    const KORMathVector radial(std::cos(c.angle), std::sin(c.angle), 0.0);
    const KORMathVector along(-std::sin(c.angle), std::cos(c.angle), 0.0);
    const KORMathVector first = c.radius * c.speed * along;
    const KORMathVector normalPart = -(c.radius * c.speed * c.speed) * radial;
    KORMathVector curvature;
    ComputeCurvatureFromSecondDerivative(first, normalPart + c.tangential * along, curvature);
    EXPECT_LT((curvature - -c.radius * radial).Norm(), 1e-12) << c.radius;
    KORMathVector second;
    ComputeSecondDerivativeFromCurvature(first, curvature, second);
    EXPECT_LT((second - normalPart).Norm(), 1e-12) << c.radius;
    ComputeSecondDerivativeFromCurvature(along, curvature, second);
    EXPECT_NEAR(second.Norm(), 1.0 / c.radius, 1e-12);
  }
  KORMathVector result(1.0, 1.0, 1.0);
  ComputeSecondDerivativeFromCurvature(KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1e-14, 0.0), result);
  EXPECT_EQ(result, KORMathVector(0.0, 0.0, 0.0));
  result = KORMathVector(1.0, 1.0, 1.0);
  ComputeCurvatureFromSecondDerivative(KORMathVector(1.0, 0.0, 0.0), KORMathVector(2.0, 0.0, 0.0), result);
  EXPECT_EQ(result, KORMathVector(0.0, 0.0, 0.0));
}

// Later runs give the first run's form to the bit, whether the derivatives stay in sets of the
// operator's own, in the caller's, or in sets the operator handed over; handed-over sets outlive it.
TEST(KORQuinticInterpolation, LaterRunsGiveTheFirstRunsForm)
{
  const KORMathSetOfPointsND points = QuinticPointSet(3, kWavyPoints);
  for (const bool callerSets : {false, true})
  {
    KORMathSetOfPointsND first(3), second(3);
    QuinticPtr interpolation(CreateCrvQuinticInterpolation(&points, kUnevenParameters.data(),
                                                           callerSets ? &first : nullptr,
                                                           callerSets ? &second : nullptr, nullptr, BASIC));
    const std::unique_ptr<KORMathNurbsMultiForm> form(interpolation->GetMultiForm(3));
    auto expectSameForm = [&](const char* iWhen) {
      const std::unique_ptr<KORMathNurbsMultiForm> again(interpolation->GetMultiForm(3));
      ASSERT_EQ(again->GetNumberOfCPs(), form->GetNumberOfCPs());
      for (long k = 0; k < form->GetNumberOfCPs(); ++k)
        EXPECT_EQ(again->GetControlPoints()[k], form->GetControlPoints()[k]) << iWhen << callerSets << " " << k;
    };
    interpolation->Run();
    expectSameForm("second run ");
    KORMathSetOfPointsND* handed = interpolation->GetSecondDerivatives();
    const std::unique_ptr<KORMathSetOfPointsND> owned(callerSets ? nullptr : handed);
    interpolation->Run();
    expectSameForm("third run ");
    ASSERT_EQ(handed->GetNumberOfPoints(), 7);
    const std::unique_ptr<KORMathSetOfPointsND> tangents(callerSets ? nullptr : interpolation->GetTangents());
    interpolation.reset();
    EXPECT_TRUE(std::isfinite(handed->GetPoint(6)[2]));
    if (tangents)
    {
      EXPECT_EQ(tangents->GetNumberOfPoints(), 7);
    }
  }
}
