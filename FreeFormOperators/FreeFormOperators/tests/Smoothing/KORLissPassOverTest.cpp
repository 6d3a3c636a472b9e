#include "KORLissMethodsMk2.h"
#include "KORMathSetOfPointsND.h"
#include "Smoothing/KORLissRunRecord.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

// The arc counts from the start whose least squares surely leave a point beyond twenty tolerances are
// passed over unmeasured. A table of point sets is smoothed both ways side by side, each count measured or not:
// the result never has more arcs, and where it differs at all its deviation stays within the tolerance.
namespace
{
// Measures every arc count, as before the pass-over.
class LissEveryCount : public KORLissMethodsMk2
{
public:
  using KORLissMethodsMk2::KORLissMethodsMk2;

protected:
  bool SurelyFarOff(KORFrFNurbsMultiForm&, long) override { return false; }
};

// Counts the arc counts passed over.
class LissCountedPassOver : public KORLissMethodsMk2
{
public:
  using KORLissMethodsMk2::KORLissMethodsMk2;
  long passedOver = 0;

protected:
  bool SurelyFarOff(KORFrFNurbsMultiForm& iForm, long iFormIndex) override
  {
    const bool far = KORLissMethodsMk2::SurelyFarOff(iForm, iFormIndex);
    passedOver += far ? 1 : 0;
    return far;
  }
};


enum class LissShape
{
  Helix,
  ClosedLooking,
  PlanarLoop,
  Wave
};

struct LissSet
{
  LissShape shape;
  // Helix radius and pitch, or the shape's size.
  double size, pitch;
  double turns;
  long count;
  bool imposed;
  long dimension;
};

// The points of a set in a tilted frame away from the origin (dimension 3), with the parameters a caller
// would impose (the angle or the curve's own parameter).
void LissPoints(const LissSet& iSet, double iNoise, std::mt19937& ioGenerator, KORMathSetOfPointsND& oPoints,
                std::vector<double>& oParams)
{
  std::normal_distribution<double> noise(0.0, 1.0);
  for (long i = 0; i < iSet.count; ++i)
  {
    const double u = static_cast<double>(i) / static_cast<double>(iSet.count - 1);
    double local[3] = {0.0, 0.0, 0.0}, t = 0.0;
    switch (iSet.shape)
    {
    case LissShape::Helix:
      t = 2.0 * std::numbers::pi * iSet.turns * u;
      local[0] = iSet.size * std::cos(t);
      local[1] = iSet.size * std::sin(t);
      local[2] = iSet.pitch * t / (2.0 * std::numbers::pi);
      break;
    case LissShape::ClosedLooking:
      t = 1.9 * std::numbers::pi * u;
      local[0] = iSet.size * (std::cos(t) + 0.2 * std::cos(3.0 * t));
      local[1] = iSet.size * (std::sin(t) - 0.2 * std::sin(3.0 * t));
      local[2] = 0.3 * iSet.size * std::sin(2.0 * t);
      break;
    case LissShape::PlanarLoop:
      // A closed loop: the last point is the first.
      t = 2.0 * std::numbers::pi * u;
      local[0] = iSet.size * std::cos(t) * (1.0 + 0.3 * std::cos(2.0 * t));
      local[1] = 0.6 * iSet.size * std::sin(t);
      break;
    case LissShape::Wave:
      t = iSet.turns * u;
      local[0] = iSet.size * t;
      local[1] = std::sin(3.0 * t) + 0.2 * std::sin(17.0 * t);
      break;
    }
    double p[3] = {local[0], local[1], local[2]};
    if (iSet.dimension == 3)
    {
      p[0] = 3.0 + (2.0 * local[0] + 2.0 * local[1] + local[2]) / 3.0;
      p[1] = -2.0 + (local[0] - 2.0 * local[1] + 2.0 * local[2]) / 3.0;
      p[2] = 7.0 + (-2.0 * local[0] + local[1] + 2.0 * local[2]) / 3.0;
    }
    for (long c = 0; c < iSet.dimension; ++c)
      p[c] += iNoise * noise(ioGenerator);
    oPoints.AddPoint(p);
    oParams.push_back(t);
  }
}
} // namespace

TEST(KORLissPassOver, NeverMoreArcsAndWithinTheTolerance)
{
  KORFrFTestContainer container;
  std::mt19937 generator(74);
  const LissSet sets[] = {
    {LissShape::Helix, 10.0, 5.0, 3.0, 641, true, 3},        {LissShape::Helix, 10.0, 5.0, 3.0, 400, false, 3},
    {LissShape::Helix, 2.0, 1.0, 1.5, 161, true, 3},         {LissShape::Helix, 25.0, 3.0, 2.0, 641, true, 3},
    {LissShape::Helix, 0.5, 4.0, 4.0, 321, false, 3},        {LissShape::ClosedLooking, 10.0, 0.0, 0.0, 1000, false, 3},
    {LissShape::ClosedLooking, 10.0, 0.0, 0.0, 500, true, 3}, {LissShape::PlanarLoop, 5.0, 0.0, 0.0, 401, false, 2},
    {LissShape::PlanarLoop, 5.0, 0.0, 0.0, 401, true, 3},    {LissShape::Wave, 2.0, 0.0, 4.0, 301, false, 2},
  };
  long smoothed = 0, passedOver = 0;
  for (const LissSet& set : sets)
    for (const double tolerance : {1e-2, 1e-3, 1e-4})
      for (const double noise : {0.0, 3e-4})
      {
        SCOPED_TRACE("shape " + std::to_string(static_cast<int>(set.shape)) + ", " + std::to_string(set.count) +
                     " points, imposed " + std::to_string(set.imposed) + ", tolerance " + std::to_string(tolerance) +
                     ", noise " + std::to_string(noise));
        KORMathSetOfPointsND points(set.dimension, set.count);
        std::vector<double> params;
        LissPoints(set, noise, generator, points, params);
        LissCountedPassOver passing(container.Factory(), &points, tolerance);
        LissEveryCount every(container.Factory(), &points, tolerance);
        std::vector<double> imposed = params;
        const KORLissRunRecord a = KORLissRecordRun(passing, set.count, set.imposed ? &imposed : nullptr);
        const KORLissRunRecord b = KORLissRecordRun(every, set.count, set.imposed ? &imposed : nullptr);
        EXPECT_LE(a.arcs, b.arcs);
        if (!(a == b))
          EXPECT_LE(a.deviation, tolerance);
        smoothed += b.arcs + 1 < set.count ? 1 : 0;
        passedOver += passing.passedOver;
      }
  // The table smooths, and counts were passed over.
  EXPECT_GT(smoothed, 40);
  EXPECT_GT(passedOver, 200);
}
