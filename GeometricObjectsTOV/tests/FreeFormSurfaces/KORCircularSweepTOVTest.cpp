#include "Support/KORCircularSweepTestSupport.h"

#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORMathBox.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfLongs.h"
#include "KORSurLimits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Creation, evaluation, parameters, limits and iso curves of the circular
// sweep.

namespace
{
void KORCircularSweepCurvePoint(const KORCurve* iCurve, const KORCrvParam& iParam, KORMathPoint& oPoint)
{
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalPoint, &oPoint, nullptr, nullptr, nullptr);
}
} // namespace

TEST_F(KORCircularSweepTest, ConstantRadiusAlongALineIsACylinder)
{
  KORCircularSweep* sweep = NewSweep(KORCircularSweepCylinder(), {0.0, 1.0, 2.5, 4.0});
  ASSERT_NE(sweep, nullptr);
  EXPECT_EQ(Impl(sweep)->GetType(), 213);
  const double r = 2.0;
  const double sigma = 0.5 * (1.9 - 0.2);
  for (double u : {0.0, 0.7, 1.0, 2.2, 3.9, 4.0})
    for (double v : {-1.0, -0.3, 0.0, 0.6, 1.0})
    {
      const double angle = 0.2 + sigma * (v + 1.0);
      const double c = std::cos(angle);
      const double s = std::sin(angle);
      const KORSurfaceSample at = KORSurfaceEvalAt(sweep, KORSurfaceParamAt(sweep, u, v));
      // The sample tangents are difference quotients: exact to about 1e-11.
      KORExpectNearPoint(at.point, KORMathPoint(r * c, r * s, u), 1e-10);
      KORExpectNearVector(at.du, KORMathVector(0.0, 0.0, 1.0), 1e-9);
      KORExpectNearVector(at.dv, KORMathVector(-r * sigma * s, r * sigma * c, 0.0), 1e-12);
      KORExpectNearVector(at.duu, KORMathVector(0.0, 0.0, 0.0), 1e-8);
      KORExpectNearVector(at.duv, KORMathVector(0.0, 0.0, 0.0), 1e-9);
      KORExpectNearVector(at.dvv, KORMathVector(-r * sigma * sigma * c, -r * sigma * sigma * s, 0.0), 1e-12);
      KORExpectNearVector(at.dvvv, KORMathVector(r * sigma * sigma * sigma * s, -r * sigma * sigma * sigma * c, 0.0),
                          1e-12);
      // du x dv points to the axis.
      KORExpectNearVector(at.normal, KORMathVector(-c, -s, 0.0), 1e-9);
    }
}

TEST_F(KORCircularSweepTest, RefusesSamplesWithoutAnArc)
{
  const KORCircularSweepFamily cylinder = KORCircularSweepCylinder();
  const std::vector<double> two = {0.0, 1.0};
  const KORMathSetOfPointsNDWithVectors good = cylinder.Samples(two);
  KORMathSetOfPointsNDWithVectors single(9);
  single.AddPointWithVector(good.GetPoint(0), good.GetVector(0));
  KORMathSetOfPointsNDWithVectors flat(6);
  flat.AddPointWithVector(good.GetPoint(0), good.GetVector(0));
  flat.AddPointWithVector(good.GetPoint(1), good.GetVector(1));
  // Second end point on the line of the first: the arc has no plane.
  KORMathSetOfPointsNDWithVectors parallel = good;
  double point[9];
  good.GetPoint(1, point);
  point[6] = 2.0 * point[0] - point[3];
  point[7] = 2.0 * point[1] - point[4];
  point[8] = point[5];
  parallel.SetPoint(1, point);
  struct Case
  {
    const char* name;
    const KORMathSetOfPointsNDWithVectors* samples;
    const char* text;
  };
  const Case cases[] = {{"one sample", &single, "SetOfPointsND NumberOfPoints"},
                        {"dimension 6", &flat, "SetOfPointsND Dimension"},
                        {"opposite radii", &parallel, "SetOfPointsND Opening"}};
  for (const Case& c : cases)
  {
    const long before = ObjectCount();
    const KORRaised raised = KORRaisedBy([&] { Factory()->CreateCircularSweep(c.samples, two.data()); });
    EXPECT_EQ(raised.id, 0x20008u) << c.name;
    EXPECT_EQ(raised.text, c.text) << c.name;
    EXPECT_EQ(ObjectCount(), before) << c.name;
  }
  // A refused modification leaves the sweep as it was.
  KORCircularSweep* sweep = NewSweep(cylinder, {0.0, 2.0, 3.0});
  const KORMathPoint before = KORSurfacePointAt(sweep, 2.5, 0.3);
  EXPECT_NE(KORRaisedBy([&] { Impl(sweep)->Set(&parallel, two.data(), 1); }).id, 0u);
  EXPECT_EQ(Impl(sweep)->GetData().count, 3);
  EXPECT_EQ(KORSurfacePointAt(sweep, 2.5, 0.3), before);
}

TEST_F(KORCircularSweepTest, SamplesAreIsoArcsAndCreationPointsComeBack)
{
  const KORCircularSweepFamily family = KORCircularSweepTwisted();
  const std::vector<double> parameters = {0.0, 0.8, 1.5, 2.6, 3.0};
  KORCircularSweep* sweep = NewSweep(family, parameters);
  for (double u : parameters)
  {
    KORExpectNearPoint(KORSurfacePointAt(sweep, u, -1.0), family.At(u, 0.0), 1e-12);
    KORExpectNearPoint(KORSurfacePointAt(sweep, u, 1.0), family.At(u, 1.0), 1e-12);
    for (double v : {-0.6, 0.0, 0.4})
    {
      EXPECT_NEAR((KORSurfacePointAt(sweep, u, v) - family.centre(u)).Norm(), family.radius(u), 1e-12);
      KORExpectNearPoint(KORSurfacePointAt(sweep, u, v), family.At(u, 0.5 * (v + 1.0)), 1e-12);
    }
  }
  // Between the samples the surface follows the family closely (cubic
  // interpolation).
  for (double u : {0.4, 1.1, 2.0, 2.8})
    KORExpectNearPoint(KORSurfacePointAt(sweep, u, 0.2), family.At(u, 0.6), 2e-2);

  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> creation(sweep->GetCreationPoints());
  ASSERT_EQ(creation->GetNumberOfPoints(), 5);
  ASSERT_EQ(creation->GetDimension(), 9);
  const KORMathSetOfPointsNDWithVectors input = family.Samples(parameters);
  for (long i = 0; i < 5; ++i)
    for (long k = 0; k < 9; ++k)
    {
      EXPECT_NEAR(creation->GetPoint(i)[k], input.GetPoint(i)[k], 1e-12) << i << " " << k;
      if (i == 0 || i == 4)
      {
        EXPECT_NEAR(creation->GetVector(i)[k], input.GetVector(i)[k], 1e-9) << i << " " << k;
      }
    }
}

TEST_F(KORCircularSweepTest, DerivativesMatchDifferencesAndEquations)
{
  KORCircularSweep* sweep = NewSweep(KORCircularSweepTwisted(), {0.0, 0.8, 1.5, 2.6, 3.0});
  const double h = 1e-5;
  for (double u : {0.3, 1.2, 2.7})
    for (double v : {-0.8, 0.1, 0.9})
    {
      const KORSurfaceSample at = KORSurfaceEvalAt(sweep, KORSurfaceParamAt(sweep, u, v));
      const KORSurfaceSample au = KORSurfaceEvalAt(sweep, KORSurfaceParamAt(sweep, u + h, v));
      const KORSurfaceSample bu = KORSurfaceEvalAt(sweep, KORSurfaceParamAt(sweep, u - h, v));
      const KORSurfaceSample av = KORSurfaceEvalAt(sweep, KORSurfaceParamAt(sweep, u, v + h));
      const KORSurfaceSample bv = KORSurfaceEvalAt(sweep, KORSurfaceParamAt(sweep, u, v - h));
      const double two = 2.0 * h;
      KORExpectNearVector(at.du, (au.point - bu.point) / two, 1e-8);
      KORExpectNearVector(at.dv, (av.point - bv.point) / two, 1e-8);
      KORExpectNearVector(at.duu, (au.du - bu.du) / two, 1e-7);
      KORExpectNearVector(at.duv, (av.du - bv.du) / two, 1e-7);
      KORExpectNearVector(at.dvv, (av.dv - bv.dv) / two, 1e-7);
      KORExpectNearVector(at.duuu, (au.duu - bu.duu) / two, 1e-6);
      KORExpectNearVector(at.duuv, (av.duu - bv.duu) / two, 1e-6);
      KORExpectNearVector(at.duvv, (av.duv - bv.duv) / two, 1e-6);
      KORExpectNearVector(at.dvvv, (av.dvv - bv.dvv) / two, 1e-6);
      KORExpectNearVector(at.normal, (at.du ^ at.dv) / (at.du ^ at.dv).Norm(), 1e-12);
    }

  // The grid across the arcs evaluates as the points do.
  KORSurLimits max;
  Impl(sweep)->GetMaxLimits(max);
  KORMathGridOfPoints points(7, 5);
  KORMathGridOfVectors first(1, 2 * 35);
  Impl(sweep)->Eval(max, 3, &points, &first, nullptr);
  for (long i = 0; i < 7; ++i)
    for (long j = 0; j < 5; ++j)
    {
      const KORSurfaceSample at = KORSurfaceEvalAt(sweep, KORSurfaceParamAt(sweep, 0.5 * i, -1.0 + 0.5 * j));
      KORExpectNearPoint(points.GetPoint(i, j), at.point, 1e-12);
      KORExpectNearVector(first.GetVector(0, 2 * (i + 7 * j)), at.du, 1e-12);
    }

  // Once the patch equations are built, points come from them, and agree.
  KORCircularSweepTOV* impl = Impl(sweep);
  const KORMathPoint direct = KORSurfacePointAt(sweep, 1.2, 0.1);
  {
    KORSurfaceTOV::EquationLock lock(*impl);
    const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
    impl->GetEquation(2, 1, xyz[0], xyz[1], xyz[2]);
    ASSERT_NE(xyz[0], nullptr);
    EXPECT_STREQ(xyz[0]->IsA(), "KORCircularSweepTOVFunctionXY");
  }
  ASSERT_TRUE(impl->IsEquationComputed(2, 1));
  KORExpectNearPoint(KORSurfacePointAt(sweep, 1.2, 0.1), direct, 1e-13);
}

TEST_F(KORCircularSweepTest, ParametersLimitsAndGrid)
{
  KORCircularSweep* sweep = NewSweep(KORCircularSweepTwisted(), {0.5, 2.0});
  KORCircularSweepTOV* impl = Impl(sweep);
  long nu = 0;
  long nv = 0;
  impl->GetNumberOfComponent(nu, nv);
  EXPECT_EQ(nu, 1);
  EXPECT_EQ(nv, 1);
  const std::unique_ptr<KORMathSetOfLongs> counts(impl->GetNumberOfComponent());
  ASSERT_EQ(counts->GetNumberOfLongs(), 2);
  EXPECT_EQ(counts->GetLong(0), 1);
  EXPECT_EQ(counts->GetLong(1), 1);
  KORSurLimits max;
  impl->GetMaxLimits(max);
  KORSurParam low;
  KORSurParam high;
  max.GetExtremities(low, high);
  EXPECT_EQ(low.GetPatchNumberU(), 1);
  EXPECT_EQ(low.GetLocalParamU(), 0.0);
  EXPECT_EQ(high.GetLocalParamU(), 1.5);
  EXPECT_EQ(low.GetLocalParamV(), -1.0);
  EXPECT_EQ(high.GetLocalParamV(), 1.0);
  KORSurParam start;
  KORSurParam end;
  impl->GetStartLimit(start);
  impl->GetEndLimit(end);
  double u = 0.0;
  double v = 0.0;
  start.GetParams(u, v);
  EXPECT_EQ(u, 0.5);
  EXPECT_EQ(v, -1.0);
  end.GetParams(u, v);
  EXPECT_EQ(u, 2.0);
  EXPECT_EQ(v, 1.0);

  // The bounding box holds sampled points; trimmed limits are kept.
  KORMathBox box;
  sweep->GetBoundingBox(box);
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
      EXPECT_TRUE(box.IsContaining(KORSurfacePointAt(sweep, 0.5 + 0.15 * i, -1.0 + 0.2 * j)));
  const KORSurLimits part(KORMathPoint2D(0.8, -0.5), KORMathPoint2D(1.6, 0.4), impl->GetParamReference(),
                          KORNoVerification);
  impl->SetLimits(part);
  impl->GetStartLimit(start);
  start.GetParams(u, v);
  EXPECT_EQ(u, 0.8);
  EXPECT_EQ(v, -0.5);

  // The grid evaluates as the points and derivatives do.
  KORMathGridOfPoints points(3, 4);
  KORMathGridOfVectors first(1, 2 * 12);
  KORMathGridOfVectors second(1, 3 * 12);
  impl->Eval(part, 7, &points, &first, &second);
  for (long i = 0; i < 3; ++i)
    for (long j = 0; j < 4; ++j)
    {
      const KORSurfaceSample at = KORSurfaceEvalAt(sweep, KORSurfaceParamAt(sweep, 0.8 + 0.4 * i, -0.5 + 0.3 * j));
      KORExpectNearPoint(points.GetPoint(i, j), at.point, 1e-12);
      const long node = i + 3 * j;
      KORExpectNearVector(first.GetVector(0, 2 * node + 1), at.dv, 1e-12);
      KORExpectNearVector(second.GetVector(0, 3 * node), at.duu, 1e-12);
    }
}

TEST_F(KORCircularSweepTest, IsoCurvesAreTheSectionsAndThePLines)
{
  const KORCircularSweepFamily family = KORCircularSweepTwisted();
  KORCircularSweep* sweep = NewSweep(family, {0.0, 1.0, 3.0});
  // At u = 3 the opening is past a half turn: the start angle is shifted into
  // [0, 2 pi).
  for (double u : {1.0, 3.0})
  {
    KORCurve* iso =
      Impl(sweep)->ExtractIsoParametricCurve(KORIsoParameterU, KORSurfaceParamAt(sweep, u, 0.0), Factory());
    auto* circle = dynamic_cast<KORCircle*>(iso);
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->GetRadius(), family.radius(u), 1e-12);
    KORCrvLimits limits;
    circle->GetLimits(limits);
    KORCrvParam low;
    KORCrvParam high;
    limits.GetExtremities(low, high);
    KORMathPoint first;
    KORMathPoint last;
    KORCircularSweepCurvePoint(circle, low, first);
    KORCircularSweepCurvePoint(circle, high, last);
    KORExpectNearPoint(first, family.At(u, 0.0), 1e-12);
    KORExpectNearPoint(last, family.At(u, 1.0), 1e-12);
  }
  KORCurve* line =
    Impl(sweep)->ExtractIsoParametricCurve(KORIsoParameterV, KORSurfaceParamAt(sweep, 1.0, 0.3), Factory());
  ASSERT_NE(line, nullptr);
  KORCrvLimits limits;
  line->GetLimits(limits);
  KORCrvParam low;
  limits.GetLow(low);
  KORMathPoint first;
  KORCircularSweepCurvePoint(line, low, first);
  KORExpectNearPoint(first, KORSurfacePointAt(sweep, 0.0, 0.3), 1e-12);
}
