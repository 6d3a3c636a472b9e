#include "KORLiss.h"
#include "KORCrvEvalCommand.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// n points of (10 cos s + 2 cos 3s, 10 sin s - 2 sin 3s, 3 sin 2s), s in [0, 1.9 pi], each moved by
// +-iNoise along a fixed oblique direction, the sign alternating from point to point.
KORMathSetOfPointsND LissNoisyKnot(long iCount, double iNoise)
{
  const double direction[3] = {0.48, -0.6, 0.64};
  KORMathSetOfPointsND points(3, iCount);
  for (long i = 0; i < iCount; ++i)
  {
    const double s = 1.9 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(iCount - 1);
    const double sign = i % 2 ? -1.0 : 1.0;
    const double p[3] = {10. * std::cos(s) + 2. * std::cos(3. * s) + sign * iNoise * direction[0],
                         10. * std::sin(s) - 2. * std::sin(3. * s) + sign * iNoise * direction[1],
                         3. * std::sin(2. * s) + sign * iNoise * direction[2]};
    points.AddPoint(p);
  }
  return points;
}

// A form sampled densely: point and derivative at each global parameter.
struct LissNoiseSampledForm
{
  const KORMathNurbsMultiForm& form;
  std::vector<double> knots;

  explicit LissNoiseSampledForm(const KORMathNurbsMultiForm& iForm) : form(iForm)
  {
    const KORKnotVector* vector = iForm.GetKnotVector();
    const double* values = nullptr;
    vector->GetKnots(values);
    knots.assign(values, values + vector->GetNumberOfKnots());
  }

  void Eval(double iT, double* oPoint, double* oFirst, double* oSecond) const
  {
    double local = 0.0;
    long arc = 1;
    form.GetKnotVector()->ConvertGlobalToLocalParameter(iT, local, arc);
    form.Eval(local, arc, 1, KORCrvEvalCommand::EvalUpToSecondDerivative, oPoint, oFirst, oSecond);
  }
};

// The distance from a point to the form, found apart from the operator library: the nearest of dense
// samples, then Newton steps on (C - P).C' = 0 kept inside the form's range.
double LissNoiseDistance(const LissNoiseSampledForm& iForm, const std::vector<double>& iSamples,
                         const std::vector<double>& iSampleParams, const double* iPoint)
{
  size_t nearest = 0;
  double best = HUGE_VAL;
  for (size_t k = 0; k < iSampleParams.size(); ++k)
  {
    const double* c = iSamples.data() + 3 * k;
    const double d2 = (c[0] - iPoint[0]) * (c[0] - iPoint[0]) + (c[1] - iPoint[1]) * (c[1] - iPoint[1]) +
                      (c[2] - iPoint[2]) * (c[2] - iPoint[2]);
    if (d2 < best)
    {
      best = d2;
      nearest = k;
    }
  }
  double t = iSampleParams[nearest];
  const double low = iForm.knots.front(), high = iForm.knots.back();
  for (int step = 0; step < 20; ++step)
  {
    double c[3], d1[3], d2[3];
    iForm.Eval(t, c, d1, d2);
    const double r[3] = {c[0] - iPoint[0], c[1] - iPoint[1], c[2] - iPoint[2]};
    const double f = r[0] * d1[0] + r[1] * d1[1] + r[2] * d1[2];
    const double g = d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2] + r[0] * d2[0] + r[1] * d2[1] + r[2] * d2[2];
    if (!(g > 0.0))
      break;
    t = std::clamp(t - f / g, low, high);
  }
  double c[3], d1[3], d2[3];
  iForm.Eval(t, c, d1, d2);
  const double newton = std::sqrt((c[0] - iPoint[0]) * (c[0] - iPoint[0]) + (c[1] - iPoint[1]) * (c[1] - iPoint[1]) +
                                  (c[2] - iPoint[2]) * (c[2] - iPoint[2]));
  return std::min(newton, std::sqrt(best));
}

// The largest distance from the points to the form.
double LissNoiseLargestDistance(const KORMathNurbsMultiForm& iForm, const KORMathSetOfPointsND& iPoints)
{
  const LissNoiseSampledForm form(iForm);
  const long count = 40 * iPoints.GetNumberOfPoints();
  std::vector<double> samples(3 * static_cast<size_t>(count + 1)), params(static_cast<size_t>(count + 1));
  for (long k = 0; k <= count; ++k)
  {
    const double t = form.knots.front() + (form.knots.back() - form.knots.front()) * k / static_cast<double>(count);
    double d1[3], d2[3];
    params[static_cast<size_t>(k)] = t;
    form.Eval(t, samples.data() + 3 * k, d1, d2);
  }
  double largest = 0.0;
  for (long i = 0; i < iPoints.GetNumberOfPoints(); ++i)
    largest = std::max(largest, LissNoiseDistance(form, samples, params, iPoints.GetPoint(i)));
  return largest;
}
} // namespace

// Points within 1e-4 of a smooth curve smooth at 1e-3 into few arcs, not into the interpolation: at
// most twice the arcs of the same points without noise, every point within the tolerance.
TEST(KORLiss, NoisyPointsSmoothIntoFewArcs)
{
  KORFrFTestContainer container;
  const double tolerance = 1e-3;
  for (const long n : {500L, 1000L, 2000L})
  {
    long clean = 0;
    for (const double noise : {0.0, 1e-5, 1e-4})
    {
      SCOPED_TRACE(std::to_string(n) + " points, noise " + std::to_string(noise));
      KORMathSetOfPointsND points = LissNoisyKnot(n, noise);
      double given = tolerance;
      KORLiss* liss = CreateLiss(container.Factory(), &points, given, BASIC);
      const std::unique_ptr<KORFrFNurbsMultiForm> form(liss->GetMultiForm());
      const double deviation = liss->GetMaxDeviation();
      Remove(liss);
      const long arcs = form->GetKnotVector()->GetNumberOfArcs();
      if (noise == 0.0)
        clean = arcs;
      EXPECT_LE(arcs, 2 * clean);
      EXPECT_LT(arcs, 60);
      EXPECT_GT(deviation, 0.0);
      EXPECT_LE(deviation, tolerance);
      EXPECT_LE(LissNoiseLargestDistance(*form, points), tolerance);
    }
  }
}
