#include "KORParallelCurve.h"
#include "KORParallelVectFunctX.h"

#include "KORCartesianPoint.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORLinearLaw.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A plane tilted about two axes, off the origin, with an orthonormal frame.
struct ParallelScene
{
  KORFrFTestContainer container;
  KORMathPoint origin{3.0, -2.0, 1.5};
  KORMathVector e1, e2, normal;
  KORPlane* plane = nullptr;

  ParallelScene()
  {
    const double a = 0.7, b = -0.4;
    e1 = KORMathVector(std::cos(a), std::sin(a) * std::cos(b), std::sin(a) * std::sin(b));
    const KORMathVector other(-std::sin(a), std::cos(a) * std::cos(b), std::cos(a) * std::sin(b) + 0.3);
    e2 = other - (other * e1) * e1;
    e2.Normalize();
    normal = e1 ^ e2;
    plane = Factory()->CreatePlane(KORMathPlane(origin, e1, e2));
  }
  KORGeoFactory* Factory() const { return container.Factory(); }
  KORMathPoint At(double iU, double iV) const { return origin + iU * e1 + iV * e2; }
  KORSurParam UV(double iU, double iV) const
  {
    KORSurParam param;
    plane->CreateParam(iU, iV, param);
    return param;
  }
  // A wavy open p-spline through points of the parameter plane.
  KORPCurve* Wave() const
  {
    KORMathSetOfPointsND points(2, 9);
    for (int k = 0; k <= 8; ++k)
    {
      const double u = 1.0 + 1.2 * k;
      const double uv[2] = {u, 0.8 * std::sin(0.9 * u)};
      points.AddPoint(uv);
    }
    return Factory()->CreatePSpline(&points, 0, 1, nullptr, plane);
  }
};

KORMathPoint ParallelPointAt(const KORCurve* iCurve, double iRatio)
{
  const KORCrvLimits limits = KORFrFLimitsOf(iCurve);
  KORCrvParam param;
  iCurve->CreateParam(limits.GetLowParam() + iRatio * (limits.GetHighParam() - limits.GetLowParam()), param);
  KORMathPoint point;
  iCurve->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

// Distance from a point to a curve: the nearest of 4000 samples, refined by golden sections.
double ParallelDistanceTo(const KORCurve* iCurve, const KORMathPoint& iPoint, double& oRatio)
{
  const int count = 4000;
  auto gap = [&](double iRatio) { return (ParallelPointAt(iCurve, iRatio) - iPoint).Norm(); };
  int best = 0;
  for (int k = 1; k <= count; ++k)
    if (gap(double(k) / count) < gap(double(best) / count))
      best = k;
  double low = std::max(0.0, double(best - 1) / count), high = std::min(1.0, double(best + 1) / count);
  const double golden = 0.5 * (std::sqrt(5.0) - 1.0);
  for (int i = 0; i < 80; ++i)
  {
    const double a = high - golden * (high - low), b = low + golden * (high - low);
    (gap(a) < gap(b) ? high : low) = gap(a) < gap(b) ? b : a;
  }
  oRatio = 0.5 * (low + high);
  return gap(oRatio);
}

std::string ParallelRaised(const std::function<void()>& iCall, unsigned int& oId)
{
  oId = 0;
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& iError)
  {
    oId = iError.GetId();
    const char* first = iError.GetStringParameter(1);
    return first ? first : "";
  }
  return "";
}

KORCurve* ParallelRun(const ParallelScene& iScene, const KORGeometry* iGeometry, short iOrientation, short iSide,
                      double iOffset)
{
  KORParallelCurve parallel(iScene.Factory(), iGeometry, iOrientation, iScene.plane, iSide, iOffset, nullptr);
  parallel.Run();
  return parallel.GetResult();
}
} // namespace

// The fixture's p-circles turn counterclockwise about the plane's normal, so side +1, orientation +1
// and a positive offset point inwards; each sign flips the side.
TEST(KORParallelCurve, CircleRadiusFollowsSideOrientationAndOffset)
{
  ParallelScene scene;
  const KORSurParam centreUV = scene.UV(1.5, -0.5);
  const KORMathPoint centre = scene.At(1.5, -0.5);
  KORPCurve* circles[2] = {scene.Factory()->CreatePCircle(5.0, centreUV, scene.plane),
                           scene.Factory()->CreatePCircle(5.0, centreUV, 0.3, 2.5, scene.plane)};
  {
    const KORMathPoint p = ParallelPointAt(circles[1], 0.2), q = ParallelPointAt(circles[1], 0.3);
    ASSERT_GT(((p - centre) ^ (q - p)) * scene.normal, 0.0);
  }
  struct Case
  {
    short orientation, side;
    double offset, radius;
  };
  const Case cases[] = {{1, 1, 2.0, 3.0},   {1, 1, -2.0, 7.0}, {-1, 1, 2.0, 7.0},
                        {1, -1, 2.0, 7.0},  {-1, -1, 2.0, 3.0}, {1, 1, 4.9, 0.1}};
  for (KORPCurve* circle : circles)
    for (const Case& c : cases)
    {
      KORCurve* result = ParallelRun(scene, circle, c.orientation, c.side, c.offset);
      ASSERT_NE(dynamic_cast<KORPCircle*>(result), nullptr) << c.offset;
      EXPECT_EQ(static_cast<KORPCurve*>(result)->GetSurface(), scene.plane);
      for (int k = 0; k <= 200; ++k)
      {
        const double r = k / 200.0;
        const KORMathPoint point = ParallelPointAt(result, r);
        EXPECT_NEAR((point - centre).Norm(), c.radius, 1e-9) << c.orientation << c.side << c.offset << " at " << r;
        EXPECT_NEAR((point - scene.origin) * scene.normal, 0.0, 1e-9);
        // The parallel of an arc spans the same angles.
        const KORMathVector from = ParallelPointAt(circle, r) - centre, to = point - centre;
        EXPECT_NEAR(std::atan2((from ^ to).Norm(), from * to), 0.0, 1e-9);
      }
    }
}

TEST(KORParallelCurve, CircleOffsetInwardsByItsRadiusIsTooLarge)
{
  ParallelScene scene;
  KORPCurve* circle = scene.Factory()->CreatePCircle(5.0, scene.UV(1.5, -0.5), scene.plane);
  const double offsets[] = {5.0, 6.5};
  for (double offset : offsets)
  {
    unsigned int id = 0;
    const std::string parameter = ParallelRaised([&] { ParallelRun(scene, circle, 1, 1, offset); }, id);
    EXPECT_EQ(id, 0x20008u) << offset;
    EXPECT_EQ(parameter, "OffsetToLarge");
    EXPECT_EQ(ParallelRaised([&] { ParallelRun(scene, circle, -1, -1, offset); }, id), "OffsetToLarge");
  }
  // Outwards any offset is fine.
  unsigned int id = 0;
  ParallelRaised([&] { ParallelRun(scene, circle, 1, 1, -6.5); }, id);
  EXPECT_EQ(id, 0u);
}

TEST(KORParallelCurve, PointGivesCircleOfTheOffsetInThePlane)
{
  ParallelScene scene;
  const KORMathPoint centre = scene.At(-2.0, 4.0);
  KORPoint* point = scene.Factory()->CreateCartesianPoint(centre);
  KORCurve* circle = ParallelRun(scene, point, 1, 1, -3.0);
  ASSERT_NE(circle, nullptr);
  for (int k = 0; k <= 200; ++k)
  {
    const KORMathPoint on = ParallelPointAt(circle, k / 200.0);
    EXPECT_NEAR((on - centre).Norm(), 3.0, 1e-12);
    EXPECT_NEAR((on - centre) * scene.normal, 0.0, 1e-12);
  }
}

// The parallel of a line stays a line at the offset, on the side the conventions give.
TEST(KORParallelCurve, LineMovesByTheOffsetToItsSide)
{
  ParallelScene scene;
  KORPCurve* line = scene.Factory()->CreatePLine(scene.UV(-1.0, 2.0), scene.UV(4.0, 3.0), scene.plane);
  const KORMathPoint a = scene.At(-1.0, 2.0), b = scene.At(4.0, 3.0);
  KORMathVector along = b - a;
  along.Normalize();
  const KORMathVector left = scene.normal ^ along;
  const double signs[] = {1.0, -1.0};
  for (double orientation : signs)
    for (double offset : {1.5, -0.75})
    {
      KORCurve* result = ParallelRun(scene, line, short(orientation), 1, offset);
      ASSERT_NE(dynamic_cast<KORPLine*>(result), nullptr);
      for (int k = 0; k <= 200; ++k)
      {
        const KORMathVector gap = ParallelPointAt(result, k / 200.0) - a;
        EXPECT_NEAR(gap * left, orientation * offset, 1e-9);
        EXPECT_NEAR(gap * scene.normal, 0.0, 1e-9);
      }
      EXPECT_NEAR((ParallelPointAt(result, 0.0) - a) * along, 0.0, 1e-9);
      EXPECT_NEAR((ParallelPointAt(result, 1.0) - b) * along, 0.0, 1e-9);
    }
}

// Any other p-curve: a p-spline at |offset| from the curve within the resolution, measured by an
// independent nearest-point search, on the left for a positive signed offset.
TEST(KORParallelCurve, SplineParallelStaysAtTheOffset)
{
  ParallelScene scene;
  KORPCurve* wave = scene.Wave();
  const double tolerance = scene.container.Resolution();
  struct Case
  {
    short orientation;
    double offset;
  };
  const Case cases[] = {{1, 0.4}, {1, -0.4}, {-1, 0.4}, {1, 0.05}};
  for (const Case& c : cases)
  {
    KORCurve* result = ParallelRun(scene, wave, c.orientation, -1, c.offset);
    ASSERT_NE(dynamic_cast<KORPSpline*>(result), nullptr);
    for (int k = 0; k <= 220; ++k)
    {
      const KORMathPoint point = ParallelPointAt(result, k / 220.0);
      double ratio = 0.0;
      const double distance = ParallelDistanceTo(wave, point, ratio);
      EXPECT_NEAR(distance, std::fabs(c.offset), tolerance) << c.orientation << " " << c.offset << " at " << k;
      const KORMathPoint foot = ParallelPointAt(wave, ratio);
      const KORMathVector tangent = ParallelPointAt(wave, std::min(1.0, ratio + 1e-6)) -
                                    ParallelPointAt(wave, std::max(0.0, ratio - 1e-6));
      const double side = (point - foot) * (scene.normal ^ tangent);
      EXPECT_GT(side * c.orientation * c.offset, 0.0) << k;
    }
    for (double end : {0.0, 1.0})
      EXPECT_NEAR((ParallelPointAt(result, end) - ParallelPointAt(wave, end)).Norm(), std::fabs(c.offset), 1e-9);
  }
}

// Beyond the radius of curvature on the concave side the parallel would turn back on itself.
TEST(KORParallelCurve, SplineOffsetBeyondItsCurvatureIsTooLarge)
{
  ParallelScene scene;
  KORMathSetOfPointsND points(2, 13);
  for (int k = 0; k <= 12; ++k)
  {
    const double angle = 0.25 * k;
    const double uv[2] = {std::cos(angle), std::sin(angle)};
    points.AddPoint(uv);
  }
  KORPCurve* arc = scene.Factory()->CreatePSpline(&points, 0, 1, nullptr, scene.plane);
  unsigned int id = 0;
  EXPECT_EQ(ParallelRaised([&] { ParallelRun(scene, arc, 1, 1, 1.5); }, id), "KORParallelVectFunctX::OffsetToLarge");
  EXPECT_EQ(id, 0x20008u);
  // The same offset on the convex side is sound.
  ParallelRaised([&] { ParallelRun(scene, arc, 1, 1, -1.5); }, id);
  EXPECT_EQ(id, 0u);
  KORParallelVectFunctX function(scene.Factory(), arc, 1.5, 1);
  double uv[2];
  function.Eval(0.5 * (KORFrFLimitsOf(arc).GetLowParam() + KORFrFLimitsOf(arc).GetHighParam()), uv);
  EXPECT_EQ(function.GetDiagnostic(), 32);
}

// With a law the offset varies along the curve and even a line gives a p-spline.
TEST(KORParallelCurve, LawOffsetsAlongTheCurve)
{
  ParallelScene scene;
  KORPCurve* line = scene.Factory()->CreatePLine(scene.UV(0.0, 0.0), scene.UV(6.0, 0.0), scene.plane);
  const KORCrvLimits limits = KORFrFLimitsOf(line);
  const double low = limits.GetLowParam(), high = limits.GetHighParam();
  KORLaw* law = scene.Factory()->CreateLinearLaw(low, 1.0, high, 2.0);
  KORParallelCurve parallel(scene.Factory(), line, 1, scene.plane, 1, 1.0, nullptr);
  parallel.SetLaw(law, nullptr, -1);
  parallel.Run();
  KORCurve* result = parallel.GetResult();
  ASSERT_NE(dynamic_cast<KORPSpline*>(result), nullptr);
  for (int k = 0; k <= 200; ++k)
  {
    const KORMathVector gap = ParallelPointAt(result, k / 200.0) - scene.origin;
    // The foot on the line is at u = gap . e1, and the law runs linearly along it.
    const double u = gap * scene.e1;
    EXPECT_NEAR(gap * scene.e2, 1.0 + u / 6.0, 1e-6) << k;
  }
}

// The derivative of the parallel function is exact: it matches central differences of its values,
// with and without a law.
TEST(KORParallelCurve, FunctionDerivativeMatchesItsValues)
{
  ParallelScene scene;
  KORPCurve* wave = scene.Wave();
  const KORCrvLimits limits = KORFrFLimitsOf(wave);
  const double low = limits.GetLowParam(), high = limits.GetHighParam();
  KORLaw* law = scene.Factory()->CreateLinearLaw(low, 0.2, high, -0.3);
  for (int withLaw = 0; withLaw < 2; ++withLaw)
  {
    KORParallelVectFunctX function(scene.Factory(), wave, 0.3, -1);
    if (withLaw)
      function.SetLaw(law, nullptr, -1);
    for (int k = 1; k < 60; ++k)
    {
      const double t = low + (high - low) * k / 60.0, h = 1e-6 * (high - low);
      double d[2], a[2], b[2];
      function.EvalFirstDeriv(t, d);
      function.Eval(t + h, a);
      function.Eval(t - h, b);
      for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(d[i], (a[i] - b[i]) / (2 * h), 1e-5 * (1.0 + std::fabs(d[i]))) << withLaw << " " << k;
    }
    EXPECT_EQ(function.GetDiagnostic(), 0);
  }
}

// Through a composite-curve mapping the law runs on the mapping's parameter: at the curve parameter
// the mapping gives for S the offset is law(S), and the derivative follows the chain rule.
TEST(KORParallelCurve, MappedLawRunsOnArcLength)
{
  ParallelScene scene;
  KORPCurve* wave = scene.Wave();
  KORFrFCompositeCurve* ccv = CreateCompositeCurve(wave);
  KORFrFCompositeCurveMapping* mapping = CreateCompositeCurveMapping(ccv);
  KORLaw* law = scene.Factory()->CreateLinearLaw(0.0, 0.2, 1.0, 0.5);
  KORParallelVectFunctX function(scene.Factory(), wave, 1.0, 1);
  function.SetLaw(law, mapping, 0);
  const KORCrvLimits limits = KORFrFLimitsOf(wave);
  const double low = limits.GetLowParam(), high = limits.GetHighParam();
  auto offsetAt = [&](double iT) {
    KORCrvParam param;
    wave->CreateParam(iT, param);
    KORSurParam uv;
    wave->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    double parallel[2];
    function.Eval(iT, parallel);
    return std::hypot(parallel[0] - uv.GetParamU(), parallel[1] - uv.GetParamV());
  };
  for (int k = 0; k <= 200; ++k)
  {
    const double s = k / 200.0;
    long index = -1;
    double t = 0.0;
    mapping->Eval(s, index, t);
    ASSERT_EQ(index, 0);
    EXPECT_NEAR(offsetAt(t), 0.2 + 0.3 * s, 1e-9) << k;
  }
  for (int k = 1; k < 200; ++k)
  {
    const double t = low + (high - low) * k / 200.0;
    const double h = 1e-6 * (high - low);
    double d[2], a[2], b[2];
    function.EvalFirstDeriv(t, d);
    function.Eval(t + h, a);
    function.Eval(t - h, b);
    for (int i = 0; i < 2; ++i)
      EXPECT_NEAR(d[i], (a[i] - b[i]) / (2 * h), 1e-5 * (1.0 + std::fabs(d[i]))) << k;
  }
  EXPECT_EQ(function.GetDiagnostic(), 0);
  Remove(mapping);
  Remove(ccv);
}

TEST(KORParallelCurve, BadInputRaisesBeforeAnyResult)
{
  ParallelScene scene;
  KORGeoFactory* factory = scene.Factory();
  KORPCurve* wave = scene.Wave();
  KORCurve* space = factory->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 1, 1));
  KORSurface* cylinder = KORFrFCylinderRuling(factory)->GetSurface();
  KORPCurve* still = factory->CreatePLine(scene.UV(1.0, 1.0), scene.UV(1.0, 1.0), scene.plane);
  KORPoint* point = factory->CreateCartesianPoint(scene.At(0.5, 0.5));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* what;
    std::function<void()> call;
    unsigned int id;
    const char* parameter;
  };
  const Case cases[] = {
    {"no factory", [&] { KORParallelCurve(nullptr, wave, 1, scene.plane, 1, 1.0, nullptr); }, 0x20003u,
     "KORParallelCurve"},
    {"no geometry", [&] { KORParallelCurve(factory, nullptr, 1, scene.plane, 1, 1.0, nullptr); }, 0x20003u,
     "KORParallelCurve"},
    {"no plane", [&] { KORParallelCurve(factory, wave, 1, nullptr, 1, 1.0, nullptr); }, 0x20003u,
     "KORParallelCurve"},
    {"not a plane", [&] { KORParallelCurve(factory, wave, 1, cylinder, 1, 1.0, nullptr); }, 0x2000cu, ""},
    {"NaN offset", [&] { KORParallelCurve(factory, wave, 1, scene.plane, 1, nan, nullptr); }, 0x20008u, "Offset"},
    {"space curve", [&] { ParallelRun(scene, space, 1, 1, 1.0); }, 0x20008u, "ParallelWithBadType"},
    {"zero-length line", [&] { ParallelRun(scene, still, 1, 1, 1.0); }, 0x20008u, "ZeroLengthCurve"},
    {"point and no offset", [&] { ParallelRun(scene, point, 1, 1, 0.0); }, 0x20008u, "Offset"},
    {"function without factory", [&] { KORParallelVectFunctX(nullptr, wave, 1.0, 1); }, 0x20003u,
     "KORParallelVectFunctX"},
    {"function without curve", [&] { KORParallelVectFunctX(factory, nullptr, 1.0, 1); }, 0x20003u,
     "KORParallelVectFunctX"},
  };
  for (const Case& c : cases)
  {
    unsigned int id = 0;
    EXPECT_EQ(ParallelRaised(c.call, id), c.parameter) << c.what;
    EXPECT_EQ(id, c.id) << c.what;
  }
}

TEST(KORParallelCurve, ResultsSurviveSaveAndLoad)
{
  ParallelScene scene;
  KORPCurve* circle = scene.Factory()->CreatePCircle(5.0, scene.UV(1.5, -0.5), scene.plane);
  KORPoint* point = scene.Factory()->CreateCartesianPoint(scene.At(-2.0, 4.0));
  const KORCurve* results[3] = {ParallelRun(scene, circle, 1, 1, 2.0), ParallelRun(scene, point, 1, 1, 3.0),
                                ParallelRun(scene, scene.Wave(), 1, 1, 0.4)};
  std::stringstream stream;
  KORSaveTOVContainer(scene.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (const KORCurve* written : results)
  {
    const auto* read = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(written->GetPersistentTag()));
    ASSERT_NE(read, nullptr);
    for (int k = 0; k <= 200; ++k)
      EXPECT_NEAR((ParallelPointAt(read, k / 200.0) - ParallelPointAt(written, k / 200.0)).Norm(), 0.0, 1e-12);
  }
  KORCloseTOVContainer(reloaded);
}
