#include "Distances/KORDistanceCrvSurMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORCartesianPoint.h"
#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCylinder.h"
#include "KOREllipse.h"
#include "KORSurLimits.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"
#include "KORTorus.h"
#include "KORTOVOutput.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct DistanceCrvSurDeleter
{
  void operator()(KORDistanceCrvSur* iOperator) const { Remove(iOperator); }
};
using CrvSurOperator = std::unique_ptr<KORDistanceCrvSur, DistanceCrvSurDeleter>;

KORMathVector CrvSurTangent(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  KORMathVector tangent;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
  return tangent;
}

// The current solution's feet on both inputs, checked: the distance is theirs, and the segment between
// them is normal to the curve and to the surface (or its foot lies at a border).
struct CrvSurFeet
{
  KORMathPoint onCurve;
  KORMathPoint onSurface;
};

CrvSurFeet CheckCrvSurFeet(KORDistanceCrvSurMk2& iOperator, const KORCurve* iCurve, const KORSurface* iSurface)
{
  const KORCrvParam t = iOperator.GetCrvParam();
  const KORSurParam uv = iOperator.GetSurParam();
  CrvSurFeet feet{KORPointAt(iCurve, t), KORMathPoint()};
  iSurface->EvalPoint(uv, feet.onSurface);
  const KORMathVector gap = feet.onCurve - feet.onSurface;
  EXPECT_NEAR(gap.Norm(), iOperator.GetDistance(), 1e-9);
  if (gap.Norm() > 1e-6)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    const bool atCurveEnd = std::fabs(t.GetParam() - limits.GetLowParam()) < 1e-9 ||
                            std::fabs(t.GetParam() - limits.GetHighParam()) < 1e-9;
    const KORMathVector tangent = CrvSurTangent(iCurve, t);
    if (!atCurveEnd)
    {
      EXPECT_NEAR(gap * tangent / (gap.Norm() * tangent.Norm()), 0.0, 1e-6) << "normal to the curve";
    }
    KORMathVector du;
    KORMathVector dv;
    iSurface->EvalFirstDeriv(uv, du, dv);
    EXPECT_NEAR(gap * du / (gap.Norm() * du.Norm()), 0.0, 1e-6) << "normal to the surface";
    EXPECT_NEAR(gap * dv / (gap.Norm() * dv.Norm()), 0.0, 1e-6) << "normal to the surface";
  }
  return feet;
}

// A bicubic patch over [0, 1]^2 rising as a gentle dome.
KORSurface* CrvSurDome(KORGeoFactory* iFactory)
{
  const KORKnotVector vector(3, 0, 1, 0.0, 1.0);
  KORMathGridOfPoints poles(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
    {
      const double x = i / 3.0;
      const double y = j / 3.0;
      poles.SetPoint(KORMathPoint(4.0 * x, 4.0 * y, 1.5 * (1.0 - (2 * x - 1) * (2 * x - 1)) * (1.0 - (2 * y - 1) * (2 * y - 1))), i, j);
    }
  return iFactory->CreateNurbsSurface(vector, vector, 0, poles, nullptr, KORParameterizationAsGiven);
}
} // namespace

TEST(KORDistanceCrvSur, LineAgainstCylinderIsItsAxisDistanceLessTheRadius)
{
  const KOROperatorTestContainer container;
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.0), 2.0);
  struct Case
  {
    double axisDistance;
    double angle;
  };
  for (const Case& c : {Case{5.0, 1.0}, Case{3.0, 2.5}, Case{2.5, -2.0}})
  {
    const KORMathPoint nearest(c.axisDistance * std::cos(c.angle), c.axisDistance * std::sin(c.angle), 1.0);
    const KORMathVector along(-std::sin(c.angle), std::cos(c.angle), 0.5);
    KORCurve* line = container.Factory()->CreateLine(nearest - 3.0 * along, nearest + 4.0 * along);
    const CrvSurOperator op(CreateDistance(container.Factory(), line, cylinder, KORAbsoluteMinDist));
    auto& mk2 = static_cast<KORDistanceCrvSurMk2&>(*op);
    mk2.BeginningPoint();
    ASSERT_TRUE(mk2.NextPoint());
    EXPECT_NEAR(mk2.GetDistance(), c.axisDistance - 2.0, 1e-9) << c.axisDistance;
    const CrvSurFeet feet = CheckCrvSurFeet(mk2, line, cylinder);
    EXPECT_LT(feet.onCurve.DistanceTo(nearest), 1e-6);
    EXPECT_NEAR(mk2.GetAbsoluteMinDistance(), c.axisDistance - 2.0, 1e-9);
    EXPECT_FALSE(mk2.NextPoint());
  }
}

TEST(KORDistanceCrvSur, LineAgainstBicubicPatchAndItsLocalMinima)
{
  const KOROperatorTestContainer container;
  KORSurface* dome = CrvSurDome(container.Factory());
  // A line above the dome along a diagonal: the minimum lies over the dome's top.
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(-1.0, 0.5, 3.0), KORMathPoint(5.0, 3.5, 2.6));
  const CrvSurOperator op(CreateDistance(container.Factory(), line, dome, KORAbsoluteMinDist));
  auto& mk2 = static_cast<KORDistanceCrvSurMk2&>(*op);
  mk2.BeginningPoint();
  ASSERT_TRUE(mk2.NextPoint());
  const double found = mk2.GetDistance();
  CheckCrvSurFeet(mk2, line, dome);
  // No point of a dense sampling of both is nearer.
  double sampled = 1e300;
  KORCrvLimits lineLimits;
  line->GetLimits(lineLimits);
  KORSurLimits domeLimits;
  dome->GetLimits(domeLimits);
  for (int k = 0; k <= 200; ++k)
  {
    const KORMathPoint c = KORPointAt(line, KORCrvParam(k / 200.0, lineLimits));
    for (int i = 0; i <= 40; ++i)
      for (int j = 0; j <= 40; ++j)
      {
        KORMathPoint s;
        dome->EvalPoint(KORSurParam(i / 40.0, j / 40.0, domeLimits), s);
        sampled = std::fmin(sampled, c.DistanceTo(s));
      }
  }
  EXPECT_LE(found, sampled + 1e-12);
  EXPECT_GT(found, sampled - 0.05);

  // The local search finds the same place among its minima, each once.
  mk2.SetDistanceType(KORLocalMinDist);
  mk2.Run();
  long count = 0;
  double smallest = 1e300;
  mk2.BeginningPoint();
  while (mk2.NextPoint())
  {
    ++count;
    smallest = std::fmin(smallest, mk2.GetDistance());
    CheckCrvSurFeet(mk2, line, dome);
  }
  EXPECT_GE(count, 1);
  EXPECT_NEAR(smallest, found, 1e-9);
  EXPECT_NEAR(mk2.GetAbsoluteMinDistance(), found, 1e-9);

  // Below the least distance nothing is wanted: no solution, and the smallest distance is infinite. A
  // type outside the four leaves the search as it was.
  mk2.SetDistanceType(static_cast<KORDistanceType>(7));
  mk2.SetMaximumValue(0.5 * found);
  mk2.Run();
  mk2.BeginningPoint();
  EXPECT_FALSE(mk2.NextPoint());
  EXPECT_NEAR(mk2.GetAbsoluteMinDistance(), std::sqrt(KORMathInfinite), 1.0);
  mk2.SetMaximumValue(2.0 * found);
  mk2.Run();
  mk2.BeginningPoint();
  ASSERT_TRUE(mk2.NextPoint());
  EXPECT_NEAR(mk2.GetAbsoluteMinDistance(), found, 1e-9);
}

TEST(KORDistanceCrvSur, EllipseAroundASphereHasTwoMinimaAndStartsKeepTheBest)
{
  const KOROperatorTestContainer container;
  // An ellipse of semi-axes 4 and 2 around a unit sphere moved 0.3 along the minor axis: minima
  // 2 - 0.3 - 1 and 2 + 0.3 - 1 at the minor axis' ends.
  const KORMathPlane plane(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0));
  KORCurve* ellipse = container.Factory()->CreateEllipse(4.0, 2.0, plane, 0.0, 2.0 * M_PI);
  KORSphere* sphere = container.Sphere(KORMathPoint(0.0, 0.3, 0.0), 1.0);
  const CrvSurOperator op(CreateDistance(container.Factory(), ellipse, sphere, KORLocalMinDist));
  auto& mk2 = static_cast<KORDistanceCrvSurMk2&>(*op);
  std::vector<double> distances;
  std::vector<double> starts[3];
  mk2.BeginningPoint();
  while (mk2.NextPoint())
  {
    distances.push_back(mk2.GetDistance());
    CheckCrvSurFeet(mk2, ellipse, sphere);
    starts[0].push_back(mk2.GetCrvParam().GetParam());
    starts[1].push_back(mk2.GetSurParam().GetParamU());
    starts[2].push_back(mk2.GetSurParam().GetParamV());
  }
  std::sort(distances.begin(), distances.end());
  ASSERT_EQ(distances.size(), 2u) << "each minimum once";
  EXPECT_NEAR(distances[0], 0.7, 1e-9);
  EXPECT_NEAR(distances[1], 1.3, 1e-9);

  // From the caller's starts the absolute search keeps the nearer answer, whatever their order.
  mk2.SetDistanceType(KORAbsoluteMinDist);
  for (int order = 0; order < 2; ++order)
  {
    mk2.SetInit(starts[0].data(), starts[1].data(), starts[2].data(), 2);
    mk2.Run();
    mk2.BeginningPoint();
    ASSERT_TRUE(mk2.NextPoint());
    EXPECT_NEAR(mk2.GetDistance(), 0.7, 1e-9) << order;
    EXPECT_FALSE(mk2.NextPoint());
    for (std::vector<double>& values : starts)
      std::swap(values[0], values[1]);
  }
}

TEST(KORDistanceCrvSur, CurvesAgainstAPlane)
{
  const KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  struct Case
  {
    const char* name;
    KORMathPoint start;
    KORMathPoint end;
    double distance;
  };
  const Case cases[] = {{"crossing", {0.0, 0.0, -1.0}, {1.0, 2.0, 3.0}, 0.0},
                        {"parallel at 2.5", {-1.0, 0.0, 2.5}, {3.0, 1.0, 2.5}, 2.5},
                        {"below, descending", {0.0, 0.0, -1.0}, {4.0, 0.0, -3.0}, 1.0}};
  for (const Case& c : cases)
  {
    KORCurve* line = container.Factory()->CreateLine(c.start, c.end);
    const CrvSurOperator op(CreateDistance(container.Factory(), line, plane, KORAbsoluteMinDist));
    auto& mk2 = static_cast<KORDistanceCrvSurMk2&>(*op);
    mk2.BeginningPoint();
    ASSERT_TRUE(mk2.NextPoint()) << c.name;
    EXPECT_NEAR(mk2.GetDistance(), c.distance, 1e-9) << c.name;
    const CrvSurFeet feet = CheckCrvSurFeet(mk2, line, plane);
    EXPECT_NEAR(feet.onSurface.GetZ(), 0.0, 1e-12) << c.name;
    EXPECT_NEAR(feet.onSurface.GetX(), feet.onCurve.GetX(), 1e-9) << "the foot lies under the curve point";
    EXPECT_FALSE(mk2.NextPoint()) << c.name;
  }
}

TEST(KORDistanceCrvSur, WavyCurveAboveAPlaneHasItsTroughsAsLocalMinima)
{
  const KOROperatorTestContainer container;
  KORPlane* plane = container.Plane(KORMathPoint(0.0, 0.0, -2.0), KORMathVector(0.0, 0.0, 1.0));
  // A cubic B-spline of 9 arcs whose height waves: its troughs are the local minima of the distance.
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < 12; ++i)
    poles.emplace_back(static_cast<double>(i), 0.3 * i, std::cos(1.7 * i));
  const KORKnotVector knots(3, 0, 9, 0.0, 1.0);
  KORCurve* wave = container.Factory()->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(12, poles.data()), nullptr,
                                                         KORParameterizationAsGiven);
  // The interior troughs of a dense sampling of the height.
  std::vector<double> troughs;
  constexpr int samples = 9000;
  std::vector<double> heights;
  KORCrvLimits waveLimits;
  wave->GetLimits(waveLimits);
  for (int i = 0; i <= samples; ++i)
    heights.push_back(KORPointAt(wave, KORCrvParam(i / static_cast<double>(samples), waveLimits)).GetZ());
  for (int i = 1; i < samples; ++i)
    if (heights[i] < heights[i - 1] && heights[i] <= heights[i + 1])
      troughs.push_back(heights[i] + 2.0);

  const CrvSurOperator op(CreateDistance(container.Factory(), wave, plane, KORLocalMinDist));
  auto& mk2 = static_cast<KORDistanceCrvSurMk2&>(*op);
  std::vector<double> found;
  mk2.BeginningPoint();
  while (mk2.NextPoint())
  {
    found.push_back(mk2.GetDistance());
    CheckCrvSurFeet(mk2, wave, plane);
  }
  std::sort(found.begin(), found.end());
  std::sort(troughs.begin(), troughs.end());
  ASSERT_EQ(found.size(), troughs.size());
  for (std::size_t i = 0; i < found.size(); ++i)
    EXPECT_NEAR(found[i], troughs[i], 1e-6);
  EXPECT_NEAR(mk2.GetAbsoluteMinDistance(), troughs.front(), 1e-6);
}

TEST(KORDistanceCrvSur, GettersOutsideTheSolutionsAndDeprecatedTypes)
{
  const KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0.0, 0.0, 1.0), KORMathPoint(1.0, 0.0, 1.0));
  std::ostringstream written;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&written);
  const CrvSurOperator op(CreateDistance(container.Factory(), line, plane, KORAbsoluteMaxDist, ADVANCED));
  auto& mk2 = static_cast<KORDistanceCrvSurMk2&>(*op);
  mk2.SetDistanceType(KORLocalMaxDist);
  mk2.SetDistanceType(KORAbsoluteMinDist);
  KORTOVOutput::_std_out.SetStream(previous);
  EXPECT_EQ(written.str(), "Ne plus utiliser KORAbsoluteMaxDist pour DistanceCrvSur\n"
                           "Ne plus utiliser KORLocalMaxDist pour DistanceCrvSur\n");

  const auto raised = [](const char* iMethod) {
    return KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", iMethod}};
  };
  EXPECT_EQ(KORRaisedBy([&] { mk2.GetDistance(); }), raised("GetDistance"));
  EXPECT_NEAR(mk2.GetAbsoluteMinDistance(), std::sqrt(KORMathInfinite), 1.0);
  mk2.Run();
  EXPECT_EQ(KORRaisedBy([&] { mk2.GetPointOnCurve(); }), raised("GetPointOnCurve"));
  mk2.BeginningPoint();
  ASSERT_TRUE(mk2.NextPoint());
  EXPECT_NEAR(mk2.GetDistance(), 1.0, 1e-12);
  KORCartesianPoint* onCurve = mk2.GetCartesianPoint(line);
  KORCartesianPoint* onPlane = mk2.GetCartesianPoint(plane);
  KORMathPoint a;
  KORMathPoint b;
  onCurve->GetMathPoint(a);
  onPlane->GetMathPoint(b);
  EXPECT_NEAR(a.DistanceTo(b), 1.0, 1e-12);
  EXPECT_NE(mk2.GetPointOnSurface(), nullptr);
  EXPECT_FALSE(mk2.NextPoint());
  EXPECT_EQ(KORRaisedBy([&] { mk2.GetSurParam(); }), raised("GetSurParam"));

  // A second run starts empty.
  mk2.Run();
  EXPECT_EQ(KORRaisedBy([&] { mk2.GetCrvParam(); }), raised("GetCrvParam"));
}

// Where the curve meets the surface the gap is zero and its direction is rounding noise: a zero gap is
// a solution. The nearest point of a sphere at its pole, where the parametrisation collapses, is one
// too.
TEST(KORDistanceCrvSur, CurvesMeetingOrNearestAtAPoleOfCanonicalSurfaces)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint origin(0.0, 0.0, 0.0);
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(origin, 0.0), 1.0);
  KORSphere* sphere = container.Sphere(origin, 1.0);
  struct Case
  {
    const char* name;
    KORMathPoint start;
    KORMathPoint end;
    KORSurface* surface;
    double distance;
  };
  const Case cases[] = {
    {"line crossing a cylinder", {-2.0, 0.3, 0.5}, {2.0, 0.3, 0.5}, cylinder, 0.0},
    {"line tangent to a cylinder", {-2.0, 1.0, 0.5}, {2.0, 1.0, 0.5}, cylinder, 0.0},
    {"line crossing a sphere", {-2.0, 0.3, -0.4}, {2.0, 0.1, 0.5}, sphere, 0.0},
    {"line tangent to a sphere", {-2.0, 0.6, 0.8}, {2.0, 0.6, 0.8}, sphere, 0.0},
    {"line over a sphere's pole", {-1.0, 0.0, 3.0}, {2.0, 0.0, 3.0}, sphere, 2.0},
    {"line over a sphere's pole, centred", {-2.0, 0.0, 3.0}, {2.0, 0.0, 3.0}, sphere, 2.0},
    {"line under a sphere's pole, centred", {0.0, -2.0, -3.0}, {0.0, 2.0, -3.0}, sphere, 2.0},
    {"line over a sphere's pole, skew", {-2.0, -1.0, 3.0}, {2.0, 1.0, 3.0}, sphere, 2.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCurve* line = factory->CreateLine(c.start, c.end);
    const CrvSurOperator op(CreateDistance(factory, line, c.surface, KORAbsoluteMinDist));
    auto& mk2 = static_cast<KORDistanceCrvSurMk2&>(*op);
    EXPECT_NEAR(mk2.GetAbsoluteMinDistance(), c.distance, 1e-7);
    mk2.BeginningPoint();
    if (!mk2.NextPoint())
    {
      ADD_FAILURE() << "no solution";
      continue;
    }
    EXPECT_NEAR(mk2.GetDistance(), c.distance, 1e-7);
    CheckCrvSurFeet(mk2, line, c.surface);
  }
}

// The absolute minimum is the least distance over the whole curve, against the closed-form distance to
// the torus (2, 1) about z, |hypot(r - 2, z) - 1|, over a dense sampling of the curve: zero for a
// cubic crossing the tube between the samples, whose best sample descends to a local minimum 0.43 away,
// and for a flat spline dipping through the tube between its samples, each of whose sampled minima
// descends to the tube's top 0.5 below it; the cubic lifted off the torus keeps its least distance.
TEST(KORDistanceCrvSur, AbsoluteMinimumAgainstATorusIsTheLeastOverTheCurve)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* torus = factory->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0.0, 0.0, 0.0), 0.0), 2.0,
                                           0.0, 2.0 * M_PI, 1.0, 0.0, 2.0 * M_PI);
  const auto toTorus = [](const KORMathPoint& iPoint) {
    return std::fabs(std::hypot(std::hypot(iPoint.GetX(), iPoint.GetY()) - 2.0, iPoint.GetZ()) - 1.0);
  };
  const auto crossingCubic = [&](double iLift) {
    return KORTestNurbsThrough(factory, 3,
                               {KORMathPoint(-4.0, 0.0, 2.0 + iLift), KORMathPoint(-1.0, 1.0, 1.5 + iLift),
                                KORMathPoint(1.0, -1.0, 0.2 + iLift), KORMathPoint(4.0, 0.5, -1.0 + iLift)});
  };
  // Poles every 0.25 along x at the height 1.5, but for one at -1 over x = 1.25.
  std::vector<KORMathPoint> poles;
  for (int i = 0; i <= 32; ++i)
    poles.emplace_back(-4.0 + 0.25 * i, 0.0, i == 21 ? -1.0 : 1.5);
  const struct
  {
    const char* name;
    KORCurve* curve;
    bool crossing;
  } cases[] = {{"crossing cubic", crossingCubic(0.0), true},
               {"dipping spline", KORTestNurbsThrough(factory, 3, poles), true},
               {"lifted cubic", crossingCubic(1.5), false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCrvLimits limits;
    c.curve->GetLimits(limits);
    double sampled = HUGE_VAL;
    for (int k = 0; k <= 20000; ++k)
      sampled = std::fmin(sampled, toTorus(KORPointAt(c.curve, KORCrvParam(k / 20000.0, limits))));
    ASSERT_EQ(sampled < 1e-3, c.crossing);
    const CrvSurOperator op(CreateDistance(factory, c.curve, torus, KORAbsoluteMinDist));
    auto& mk2 = static_cast<KORDistanceCrvSurMk2&>(*op);
    EXPECT_NEAR(mk2.GetAbsoluteMinDistance(), c.crossing ? 0.0 : sampled, c.crossing ? 1e-9 : 1e-4);
    EXPECT_LE(mk2.GetAbsoluteMinDistance(), sampled + 1e-12);
    mk2.BeginningPoint();
    ASSERT_TRUE(mk2.NextPoint());
    const CrvSurFeet feet = CheckCrvSurFeet(mk2, c.curve, torus);
    EXPECT_NEAR(toTorus(feet.onCurve), mk2.GetDistance(), 1e-9);
    EXPECT_FALSE(mk2.NextPoint());
  }
}

// The segment [0, 1] of the x axis against spheres and cylinders 2 (or 1.5) away, the nearest point of
// the segment known: x = 0.5 under a sphere above its middle (whose nearest point is its pole), an end
// under or before a sphere, anywhere along a cylinder parallel to it, x = 0.5 under a skew one. The
// absolute and the local searches give that minimum once (a pole and a seam hold it for several (u, v));
// along the parallel cylinder every point of the segment is one.
TEST(KORDistanceCrvSur, SegmentAgainstSpheresAndCylindersAtClosedFormDistances)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis alongX(KORMathPoint(0.0, 0.0, 3.0), KORMathVector(0.0, 1.0, 0.0), KORMathVector(0.0, 0.0, 1.0),
                           KORMathVector(1.0, 0.0, 0.0));
  const KORMathAxis alongY(KORMathPoint(0.5, 0.0, 3.0), KORMathVector(0.0, 0.0, 1.0), KORMathVector(1.0, 0.0, 0.0),
                           KORMathVector(0.0, 1.0, 0.0));
  struct Case
  {
    const char* name;
    KORSurface* surface;
    double distance;
    double x; // of the segment's nearest point, negative when any
  };
  const Case cases[] = {
    {"sphere above the middle", container.Sphere({0.5, 0.0, 3.0}, 1.0), 2.0, 0.5},
    {"sphere above an end", container.Sphere({1.0, 0.0, 3.0}, 1.0), 2.0, 1.0},
    {"sphere beyond an end", container.Sphere({2.5, 0.0, 2.0}, 1.0), 1.5, 1.0},
    {"tilted sphere above the middle", factory->CreateSphere(KOROperatorTestContainer::TiltedAxis({0.5, 0.0, 3.0}, 0.3), 1.0),
     2.0, 0.5},
    {"cylinder parallel", container.Cylinder(alongX, 1.0), 2.0, -1.0},
    {"cylinder skew", container.Cylinder(alongY, 1.0), 2.0, 0.5},
  };
  for (const Case& c : cases)
    for (const KORDistanceType type : {KORAbsoluteMinDist, KORLocalMinDist})
    {
      SCOPED_TRACE(std::string(c.name) + (type == KORLocalMinDist ? ", local" : ", absolute"));
      KORCurve* segment = factory->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0));
      const CrvSurOperator op(CreateDistance(factory, segment, c.surface, type));
      auto& mk2 = static_cast<KORDistanceCrvSurMk2&>(*op);
      EXPECT_NEAR(mk2.GetAbsoluteMinDistance(), c.distance, 1e-7);
      long count = 0;
      mk2.BeginningPoint();
      while (mk2.NextPoint())
      {
        ++count;
        EXPECT_NEAR(mk2.GetDistance(), c.distance, 1e-7);
        const CrvSurFeet feet = CheckCrvSurFeet(mk2, segment, c.surface);
        if (c.x >= 0.0)
        {
          EXPECT_NEAR(feet.onCurve.GetX(), c.x, 1e-6);
        }
      }
      if (c.x >= 0.0)
        EXPECT_EQ(count, 1);
      else
        EXPECT_GE(count, 1);
    }
}
