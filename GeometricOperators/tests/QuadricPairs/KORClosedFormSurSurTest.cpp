#include "Frame/KORSurfaceEvaluation.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORIntersectionSurSurGen.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurSurResultCurve.h"
#include "KORTorus.h"
#include "KORCoaxialRevolutionPair.h"
#include "QuadricPairs/KORCoaxialPairScenes.h"
#include "QuadricPairs/KORSurSurRunRecords.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace KORCoaxialPairScenes;

using namespace KORSurSurRunRecords;

Outcome RunWith(KORIntersectionSurSurGen& ioOperator, bool iClosedForm)
{
  ioOperator.SetClosedForm(iClosedForm);
  // These tables compare the march's own placement on the circles with the walk, record by record; the run from the
  // circles alone has its own tables.
  ioOperator.SetCoaxialRunInClosedForm(false);
  ioOperator.Run();
  return ReadOutcome(ioOperator);
}

// The gap between the two surfaces' points at x, and the rounding of its evaluation.
struct Gap
{
  Gap(const KORIntersectionSurSurGen& iOperator, const std::vector<double>& iX)
  {
    const KORSurface* first = iOperator.GetSurface(0);
    const KORSurface* second = iOperator.GetSurface(1);
    const KORMathPoint p = KORSurfacePointAt(*first, KORSurParamAt(*first, iX[0], iX[1]));
    value = (p - KORSurfacePointAt(*second, KORSurParamAt(*second, iX[2], iX[3]))).Norm();
    rounding = 8. * std::numeric_limits<double>::epsilon() * (1. + (p - KORMathPoint()).Norm());
  }

  double value = 0.;
  double rounding = 0.;
};

double LargestDifference(const std::vector<double>& iA, const std::vector<double>& iB)
{
  double largest = 0.;
  for (std::size_t j = 0; j < iA.size(); ++j)
    largest = std::max(largest, std::fabs(iA[j] - iB[j]));
  return largest;
}

struct Configuration
{
  std::string name;
  Revolution first;
  Revolution second;
  Frame frame;
  long curves;
};

// The closed form gives the marching's records: counts, indexes, and every point and vector within 1e-8, each point on
// both surfaces at least as well as the marched one (to the rounding of the gap).
TEST(KORClosedFormSurSur, CoaxialPairsGiveTheMarchedCurves)
{
  const Frame plain = TiltedFrame(KORMathPoint(), 0., 0.);
  const Frame tilted = TiltedFrame(KORMathPoint(1.5, -2., 0.7), 0.4, 0.9);
  const Frame steep = TiltedFrame(KORMathPoint(-3., 1., 2.), 1.2, -2.1);
  const std::vector<Configuration> configurations = {
    {"sphere 2.5 and torus (2, 1)", Sphere(2.5), Torus(2., 1.), plain, 2},
    {"the same, tilted off the origin", Sphere(2.5), Torus(2., 1.), tilted, 2},
    {"torus (2, 1) and sphere 2.5, steep", Torus(2., 1.), Sphere(2.5), steep, 2},
    {"sphere 2.2 and torus (2, 0.8) shifted 0.3", Sphere(2.2), Torus(2., 0.8, 0.3), tilted, 2},
    {"torus (2.5, 1) shifted -0.4 and sphere 3", Torus(2.5, 1., -0.4), Sphere(3.), steep, 2},
    {"sphere 2 and sphere 1.5 shifted 1.2", Sphere(2.), Sphere(1.5, 1.2), tilted, 1},
    {"torus (2, 1) and torus (2.6, 0.9) shifted 0.2", Torus(2., 1.), Torus(2.6, 0.9, 0.2), steep, 2},
    {"sphere 1.3 shifted 0.9 and torus (2, 1)", Sphere(1.3, 0.9), Torus(2., 1.), plain, 2},
    {"sphere 2.5 and cylinder 1.5", Sphere(2.5), Cylinder(1.5), tilted, 2},
    {"cylinder 2.2 shifted 0.5 and torus (2, 1)", Cylinder(2.2, 0.5), Torus(2., 1.), steep, 2},
    {"cone (1, 0.9) and sphere 2 shifted 0.3", Cone(1., 0.9), Sphere(2., 0.3), tilted, 1},
    {"cylinder 1.7 and cone (1, 0.6)", Cylinder(1.7), Cone(1., 0.6), steep, 1},
    {"torus (2, 1) shifted 0.4 and cone (1.5, 1.1)", Torus(2., 1., 0.4), Cone(1.5, 1.1), plain, 2},
  };
  for (const Configuration& configuration : configurations)
  {
    SCOPED_TRACE(configuration.name);
    KOROperatorTestContainer container;
    KORSurface* first = configuration.first(container.Factory(), configuration.frame);
    KORSurface* second = configuration.second(container.Factory(), configuration.frame);
    KORSurLimits limits[2];
    first->GetLimits(limits[0]);
    second->GetLimits(limits[1]);
    KORCoaxialRevolutionPair pair;
    ASSERT_TRUE(pair.Read(*first, limits[0], *second, limits[1], container.Resolution()));
    EXPECT_EQ(pair.GetNumberOfCircles(), configuration.curves);
    KORIntersectionSurSurGen intersection(container.Factory(), first, second);
    const Outcome marched = RunWith(intersection, false);
    const Outcome closed = RunWith(intersection, true);
    ASSERT_EQ(static_cast<long>(marched.curves.size()), configuration.curves);
    ASSERT_EQ(closed.curves.size(), marched.curves.size());
    EXPECT_EQ(closed.points, marched.points);
    EXPECT_EQ(closed.faces, marched.faces);
    for (std::size_t c = 0; c < marched.curves.size(); ++c)
    {
      const Record& old = marched.curves[c];
      const Record& now = closed.curves[c];
      EXPECT_EQ(now.type, old.type);
      EXPECT_EQ(now.first, old.first);
      EXPECT_EQ(now.last, old.last);
      ASSERT_EQ(now.points.size(), old.points.size()) << "curve " << c;
      for (std::size_t k = 0; k < old.points.size(); ++k)
      {
        EXPECT_LE(LargestDifference(now.points[k], old.points[k]), 1e-8) << "curve " << c << " point " << k;
        EXPECT_LE(LargestDifference(now.vectors[k], old.vectors[k]), 1e-8) << "curve " << c << " point " << k;
        const Gap before(intersection, old.points[k]);
        EXPECT_LE(Gap(intersection, now.points[k]).value, before.value + before.rounding)
          << "curve " << c << " point " << k;
      }
    }
  }
}

// A run on a fresh operator, so that neither run leaves state to the other; iSetting shapes the operator first.
using Setting = std::function<void(KORIntersectionSurSurGen&, const Frame&)>;

Outcome RunFresh(KOROperatorTestContainer& ioContainer, KORSurface* iFirst, KORSurface* iSecond, const Frame& iFrame,
                 const Setting& iSetting, bool iClosedForm)
{
  KORIntersectionSurSurGen intersection(ioContainer.Factory(), iFirst, iSecond);
  iSetting(intersection, iFrame);
  return RunWith(intersection, iClosedForm);
}

// Settings that keep the run from the circles off leave each track to the march's own placement on its circle: the
// marched records, every point within 1e-8 and no farther from both surfaces, over pairs in tilted frames off the
// origin.
TEST(KORClosedFormSurSur, SettingsThatDeclineTheRunKeepTheMarchedCurves)
{
  const std::vector<Configuration> configurations = {
    {"sphere 2.5 and torus (2, 1)", Sphere(2.5), Torus(2., 1.), {}, 2},
    {"torus (2.5, 1) shifted -0.4 and sphere 3", Torus(2.5, 1., -0.4), Sphere(3.), {}, 2},
    {"sphere 2 and sphere 1.5 shifted 1.2", Sphere(2.), Sphere(1.5, 1.2), {}, 1},
    {"torus (3, 0.5) and torus (3.3, 0.6) shifted -0.1", Torus(3., 0.5), Torus(3.3, 0.6, -0.1), {}, 2},
    {"sphere 2.5 and cylinder 1.5", Sphere(2.5), Cylinder(1.5), {}, 2},
    // The last step falls 0.015 short of the seam: the seam's border point lies within the marched deflection of the
    // step before, and the march's containment cuts the track there; so must the placed one's.
    {"cylinder 0.9 and sphere 1.2 shifted 0.7", Cylinder(0.9), Sphere(1.2, 0.7), {}, 1},
    {"sphere 1.8 and cone (1.2, 0.5) shifted -0.6", Sphere(1.8), Cone(1.2, 0.5, -0.6), {}, 2},
    {"cone (1, 0.4) and cone (2, 1)", Cone(1., 0.4), Cone(2., 1.), {}, 1},
    {"sphere 0.9 inside the torus (2, 0.5)", Sphere(0.9), Torus(2., 0.5), {}, 2},
  };
  const std::vector<Frame> frames = {
    TiltedFrame(KORMathPoint(1.5, -2., 0.7), 0.4, 0.9),
    TiltedFrame(KORMathPoint(-3., 1., 2.), 1.2, -2.1),
    TiltedFrame(KORMathPoint(40., -25., 13.), 2.3, 0.35),
  };
  const auto around = [](const Frame& iFrame, double iLow, double iHigh)
  {
    const KORMathVector low(iLow, iLow, iLow);
    const KORMathVector high(iHigh, iHigh, iHigh);
    return KORMathBox(iFrame.origin + low, iFrame.origin + high);
  };
  const std::vector<std::pair<std::string, Setting>> settings = {
    {"run from the circles off", [](KORIntersectionSurSurGen& ioOperator, const Frame&)
     { ioOperator.SetCoaxialRunInClosedForm(false); }},
    {"search box about both", [&](KORIntersectionSurSurGen& ioOperator, const Frame& iFrame)
     { ioOperator.SearchInBox(around(iFrame, -10., 10.)); }},
    {"search box cutting the circles", [&](KORIntersectionSurSurGen& ioOperator, const Frame& iFrame)
     { ioOperator.SearchInBox(around(iFrame, -10., 0.3)); }},
    {"extrapolated", [](KORIntersectionSurSurGen& ioOperator, const Frame&) { ioOperator.SetExtrapol(1); }},
  };
  for (const Configuration& configuration : configurations)
    for (std::size_t f = 0; f < frames.size(); ++f)
      for (const auto& [name, setting] : settings)
      {
        SCOPED_TRACE(configuration.name + ", frame " + std::to_string(f) + ", " + name);
        KOROperatorTestContainer container;
        KORSurface* first = configuration.first(container.Factory(), frames[f]);
        KORSurface* second = configuration.second(container.Factory(), frames[f]);
        KORIntersectionSurSurGen gap(container.Factory(), first, second);
        const Outcome closed = RunFresh(container, first, second, frames[f], setting, true);
        const Outcome marched = RunFresh(container, first, second, frames[f], setting, false);
        EXPECT_EQ(closed.points, marched.points);
        EXPECT_EQ(closed.faces, marched.faces);
        ASSERT_EQ(closed.curves.size(), marched.curves.size());
        std::size_t placed = 0;
        for (std::size_t c = 0; c < marched.curves.size(); ++c)
        {
          const Record& old = marched.curves[c];
          const Record& now = closed.curves[c];
          EXPECT_EQ(now.type, old.type);
          EXPECT_EQ(now.first, old.first);
          EXPECT_EQ(now.last, old.last);
          EXPECT_EQ(now.points.size(), old.points.size()) << "curve " << c;
          if (now.points.size() != old.points.size())
            continue;
          placed += now.points != old.points || now.vectors != old.vectors ? 1 : 0;
          for (std::size_t k = 0; k < old.points.size(); ++k)
          {
            EXPECT_LE(LargestDifference(now.points[k], old.points[k]), 1e-8) << "curve " << c << " point " << k;
            EXPECT_LE(LargestDifference(now.vectors[k], old.vectors[k]), 1e-8) << "curve " << c << " point " << k;
            const Gap before(gap, old.points[k]);
            EXPECT_LE(Gap(gap, now.points[k]).value, before.value + before.rounding) << "curve " << c << " point " << k;
          }
        }
        // Every track was placed on its circle, none declined to the walk.
        EXPECT_EQ(placed, marched.curves.size());
      }
}

// Pairs the closed form cannot prove run the marching: the same records, bit for bit.
TEST(KORClosedFormSurSur, UnprovenPairsMarch)
{
  const Frame frame = TiltedFrame(KORMathPoint(0.5, 0.2, -1.), 0.3, 0.5);
  const std::vector<Configuration> configurations = {
    {"axes 1e-7 apart", Sphere(2.5), Torus(2., 1.), frame, 2},
    {"seams turned apart", Sphere(2.5), Torus(2., 1.), frame, 2},
    {"spheres touching", Sphere(1.), Sphere(1., 2.), frame, 0},
  };
  const Frame seconds[] = {TiltedFrame(frame.origin, 0.3 + 1e-7, 0.5), TiltedFrame(frame.origin, 0.3, 0.75), frame};
  for (std::size_t i = 0; i < configurations.size(); ++i)
  {
    const Configuration& configuration = configurations[i];
    SCOPED_TRACE(configuration.name);
    KOROperatorTestContainer container;
    KORSurface* first = configuration.first(container.Factory(), configuration.frame);
    KORSurface* second = configuration.second(container.Factory(), seconds[i]);
    KORSurLimits limits[2];
    first->GetLimits(limits[0]);
    second->GetLimits(limits[1]);
    KORCoaxialRevolutionPair pair;
    EXPECT_FALSE(pair.Read(*first, limits[0], *second, limits[1], container.Resolution()));
    KORIntersectionSurSurGen intersection(container.Factory(), first, second);
    const Outcome marched = RunWith(intersection, false);
    const Outcome closed = RunWith(intersection, true);
    ASSERT_EQ(closed.curves.size(), marched.curves.size());
    for (std::size_t c = 0; c < marched.curves.size(); ++c)
    {
      EXPECT_EQ(closed.curves[c].points, marched.curves[c].points);
      EXPECT_EQ(closed.curves[c].vectors, marched.curves[c].vectors);
    }
  }
}

// A working domain short of a whole turn leaves the seams inside the circles: no closed form.
TEST(KORClosedFormSurSur, PartialTurnDeclines)
{
  KOROperatorTestContainer container;
  const Frame frame = TiltedFrame(KORMathPoint(1., 1., 1.), 0.2, 0.);
  KORSurface* sphere = Sphere(2.5)(container.Factory(), frame);
  KORSurface* torus = Torus(2., 1.)(container.Factory(), frame);
  KORSurLimits limits[2];
  sphere->GetLimits(limits[0]);
  torus->GetLimits(limits[1]);
  KORCoaxialRevolutionPair pair;
  ASSERT_TRUE(pair.Read(*sphere, limits[0], *torus, limits[1], container.Resolution()));
  EXPECT_EQ(pair.GetNumberOfCircles(), 2);
  double uMin, vMin, uMax, vMax;
  limits[1].GetExtremities(uMin, vMin, uMax, vMax);
  KORSurLimits part;
  part.SetExtremities(uMin, vMin, 0.5 * (uMin + uMax), vMax, limits[1].GetReference());
  EXPECT_FALSE(pair.Read(*sphere, limits[0], *torus, part, container.Resolution()));
}
} // namespace
