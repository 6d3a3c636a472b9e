#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORLissMethodsMk2.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

// A second fit on slid parameters is dropped as soon as one slid point lies beyond the first fit's
// deviation, without measuring the others. The smoothing then ends exactly as when every point is
// measured: a table of point sets, run both ways side by side, compared bit for bit.
namespace
{
// Measures every point of every second fit.
class LissFullMeasure : public KORLissMethodsMk2
{
public:
  using KORLissMethodsMk2::KORLissMethodsMk2;

protected:
  bool SlidPointBeyond(KORFrFNurbsMultiForm&, double, long) override { return false; }
};

// Counts the second fits the slid points condemned.
class LissCountedMeasure : public KORLissMethodsMk2
{
public:
  using KORLissMethodsMk2::KORLissMethodsMk2;
  long condemned = 0;

protected:
  bool SlidPointBeyond(KORFrFNurbsMultiForm& iForm, double iBound, long iFormIndex) override
  {
    const bool beyond = KORLissMethodsMk2::SlidPointBeyond(iForm, iBound, iFormIndex);
    condemned += beyond ? 1 : 0;
    return beyond;
  }
};

struct LissRun
{
  std::vector<double> knots, poles, params;
  double deviation = 0.0;
};

LissRun LissRunOf(KORLissMethodsMk2& ioSmoothing, long iCount, std::vector<double>* iImposed)
{
  if (iImposed)
    ioSmoothing.SetImposedParametrization(iImposed->data());
  ioSmoothing.Run();
  const std::unique_ptr<KORFrFNurbsMultiForm> form(ioSmoothing.GetMultiForm());
  LissRun run;
  const KORKnotVector* knots = form->GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  run.knots.assign(values, values + knots->GetNumberOfKnots());
  for (long i = 0; i < form->GetNumberOfCPs(); ++i)
  {
    const KORMathPoint& pole = form->GetControlPoints()[i];
    run.poles.insert(run.poles.end(), {pole.GetX(), pole.GetY(), pole.GetZ()});
  }
  run.params.assign(ioSmoothing.GetParameters(), ioSmoothing.GetParameters() + iCount);
  run.deviation = ioSmoothing.GetMaxDeviation();
  return run;
}
} // namespace

TEST(KORLissSlidPoint, DroppedSecondFitsEndAsTheFullMeasure)
{
  KORFrFTestContainer container;
  std::mt19937 generator(73);
  std::normal_distribution<double> noise(0.0, 1.0);
  // Helices (radius, pitch, turns) about a tilted axis away from the origin, parameterised by their angle
  // as the curve fitting gives them, and the fitting benchmark's closed-looking curve left free.
  struct Case
  {
    double radius, pitch, turns;
    long count;
    bool imposed;
  };
  const Case cases[] = {{10.0, 5.0, 3.0, 641, true},  {2.0, 1.0, 1.5, 161, true}, {25.0, 3.0, 2.0, 641, true},
                        {0.5, 4.0, 4.0, 321, true},   {10.0, 5.0, 3.0, 400, false}, {0.0, 0.0, 0.0, 500, false},
                        {0.0, 0.0, 0.0, 1000, true}};
  long smoothed = 0, condemned = 0;
  for (const Case& c : cases)
    for (const double tolerance : {1e-2, 1e-3, 1e-4})
      for (const double amplitude : {0.0, 3e-4})
      {
        SCOPED_TRACE("radius " + std::to_string(c.radius) + ", " + std::to_string(c.count) + " points, tolerance " +
                     std::to_string(tolerance) + ", noise " + std::to_string(amplitude));
        KORMathSetOfPointsND points(3, c.count);
        std::vector<double> params;
        for (long i = 0; i < c.count; ++i)
        {
          const double u = static_cast<double>(i) / static_cast<double>(c.count - 1);
          double p[3];
          if (c.radius > 0.0)
          {
            const double t = 2.0 * std::numbers::pi * c.turns * u;
            const double h = c.pitch * t / (2.0 * std::numbers::pi);
            const double x = c.radius * std::cos(t), y = c.radius * std::sin(t);
            p[0] = 3.0 + (2.0 * x + 2.0 * y + h) / 3.0;
            p[1] = -2.0 + (x - 2.0 * y + 2.0 * h) / 3.0;
            p[2] = 7.0 + (-2.0 * x + y + 2.0 * h) / 3.0;
            params.push_back(t);
          }
          else
          {
            const double s = 1.9 * std::numbers::pi * u;
            p[0] = 10.0 * std::cos(s) + 2.0 * std::cos(3.0 * s) - 4.0;
            p[1] = 10.0 * std::sin(s) - 2.0 * std::sin(3.0 * s) + 6.0;
            p[2] = 3.0 * std::sin(2.0 * s) + 1.0;
            params.push_back(s);
          }
          for (double& coordinate : p)
            coordinate += amplitude * noise(generator);
          points.AddPoint(p);
        }
        LissCountedMeasure early(container.Factory(), &points, tolerance);
        LissFullMeasure full(container.Factory(), &points, tolerance);
        std::vector<double> imposed = params;
        const LissRun a = LissRunOf(early, c.count, c.imposed ? &imposed : nullptr);
        const LissRun b = LissRunOf(full, c.count, c.imposed ? &imposed : nullptr);
        EXPECT_EQ(a.knots, b.knots);
        EXPECT_EQ(a.poles, b.poles);
        EXPECT_EQ(a.params, b.params);
        EXPECT_EQ(a.deviation, b.deviation);
        smoothed += a.knots.size() < static_cast<size_t>(c.count) ? 1 : 0;
        condemned += early.condemned;
      }
  // The comparison is of smoothed forms, not only of interpolations, and second fits were dropped.
  EXPECT_GT(smoothed, 20);
  EXPECT_GT(condemned, 10);
}
