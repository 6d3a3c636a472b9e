#include "KORSurSurResultCurve.h"
#include "KORSurSurResultPoint.h"
#include "SurSurResults/KORSurSurTestCylinders.h"

#include "KORGeoFactory.h"
#include "KORMathDirection.h"
#include "KORSphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
class KORSurSurAnalysisProbe : public KORSurSurResultCurve
{
public:
  using KORSurSurResultCurve::KORSurSurResultCurve;
  using KORSurSurResultCurve::SetSegment;
  using KORSurSurResultCurve::ComputeConstructionData;
};

// The signed volume (N1 x N2) . T at a point of both surfaces, from the surfaces' own derivatives.
double CrossingSide(const KORSurface* iFirst, const KORSurface* iSecond, const double* iX, const double* iT)
{
  KORMathVector du[2];
  KORMathVector dv[2];
  iFirst->EvalFirstDeriv(iFirst->CreateParam(iX[0], iX[1]), du[0], dv[0]);
  iSecond->EvalFirstDeriv(iSecond->CreateParam(iX[2], iX[3]), du[1], dv[1]);
  const KORMathVector tangent = iT[0] * du[0] + iT[1] * dv[0];
  return ((du[0] ^ dv[0]) ^ (du[1] ^ dv[1])) * tangent;
}

// A sphere of radius 1 inside the cylinder of radius 1 about z: they touch along the equator, marked by
// a few points with their tangents as a straight segment would be (curve type 0).
struct TouchingSphere
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  KORSurface* cylinder = container.Cylinder(KORMathAxis(), 1.);

  KORMathSetOfPointsNDWithVectors* Equator() const
  {
    auto* points = new KORMathSetOfPointsNDWithVectors(4);
    for (int k = 0; k < 5; ++k)
    {
      const double angle = 0.3 + 0.2 * k;
      double x[4];
      double next[4];
      ParamsAt(KORMathPoint(std::cos(angle), std::sin(angle), 0.), x);
      ParamsAt(KORMathPoint(std::cos(angle + 1e-6), std::sin(angle + 1e-6), 0.), next);
      double tangent[4];
      for (int c = 0; c < 4; ++c)
        tangent[c] = (next[c] - x[c]) * 1e6;
      points->AddPointWithVector(x, tangent);
    }
    return points;
  }
  void ParamsAt(const KORMathPoint& iPoint, double oX[4]) const
  {
    KORSurParam p[2];
    sphere->GetParam(iPoint, p[0]);
    cylinder->GetParam(iPoint, p[1]);
    oX[0] = p[0].GetParamU();
    oX[1] = p[0].GetParamV();
    oX[2] = p[1].GetParamU();
    oX[3] = p[1].GetParamV();
  }
};
} // namespace

TEST(KORSurSurResultCurveAnalysis, CrossingCylindersHaveOppositeSignaturesOnTheSideOfTheirNormals)
{
  KORSurSurTestCylinders cylinders;
  KORSurSurResultCurve curve(cylinders.container.Factory(), cylinders.big, cylinders.small, cylinders.March(), 1,
                             cylinders.system.get(), cylinders.domain.get());
  EXPECT_EQ(curve.GetCrossingOn(cylinders.big), 5) << "no signature computed yet";
  const long onBig = curve.GetSignatureOn(cylinders.big);
  const KORMathSetOfPointsNDWithVectors& points =
    static_cast<const KORMathSetOfPointsNDWithVectors&>(*curve.GetDefinitionPoints());
  const double side = CrossingSide(cylinders.big, cylinders.small, points.GetPoint(0), points.GetVector(0));
  ASSERT_GT(std::fabs(side), 1e-3);
  EXPECT_EQ(onBig, side > 0. ? 1 : -1);
  EXPECT_EQ(curve.GetSignatureOn(cylinders.small), -onBig);
  EXPECT_EQ(curve.GetCrossingOn(cylinders.big), 1);
  EXPECT_EQ(curve.GetCrossingOn(cylinders.small), 1);

  curve.SetSignatureOff();
  EXPECT_EQ(curve.GetSignatureOn(cylinders.big), 5);
  EXPECT_EQ(curve.GetCrossingOn(cylinders.small), 5);
}

TEST(KORSurSurResultCurveAnalysis, TouchingSurfacesAreTangentOnTheSideTheirNormalsSay)
{
  TouchingSphere touching;
  KORGeoFactory* factory = touching.container.Factory();
  KORSurSurResultCurve curve(factory, touching.sphere, touching.cylinder, touching.Equator(), 0, nullptr, nullptr);
  const double* x = curve.GetDefinitionPoints()->GetPoint(0);
  KORMathDirection normals[2];
  touching.sphere->EvalNormal(touching.sphere->CreateParam(x[0], x[1]), normals[0]);
  touching.cylinder->EvalNormal(touching.cylinder->CreateParam(x[2], x[3]), normals[1]);
  const bool parallel = normals[0] * normals[1] > 0.;
  const long signature = curve.GetSignatureOn(touching.sphere);
  EXPECT_EQ(signature, parallel ? 3 : 4);
  EXPECT_EQ(curve.GetSignatureOn(touching.cylinder), signature);
  // Across the equator the sphere bends and the cylinder does not: the crossing is decided.
  const long crossings[2] = {curve.GetCrossingOn(touching.sphere), curve.GetCrossingOn(touching.cylinder)};
  if (parallel)
    EXPECT_EQ(crossings[0] + crossings[1], 5) << "2 on one surface, 3 on the other";
  else
    EXPECT_TRUE(crossings[0] == crossings[1] && (crossings[0] == 2 || crossings[0] == 3));

  // A marched curve (type 1) that touches is not a tangency the operators can orient.
  KORSurSurResultCurve marched(factory, touching.sphere, touching.cylinder, touching.Equator(), 1, nullptr, nullptr);
  EXPECT_EQ(marched.GetSignatureOn(touching.sphere), 5);
}

TEST(KORSurSurResultCurveAnalysis, LinearWhenThePointsAndBothEndTangentsLieOnTheChord)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  struct Case
  {
    const char* name;
    std::vector<std::array<double, 4>> points;
    std::array<double, 4> firstTangent;
    std::array<double, 4> lastTangent;
    long expected;
  };
  const Case cases[] = {
    {"two points along their tangents", {{0., 0., 0., 0.}, {1., 2., 3., 4.}}, {1., 2., 3., 4.}, {2., 4., 6., 8.}, 1},
    {"two points, a tangent off", {{0., 0., 0., 0.}, {1., 2., 3., 4.}}, {1., 2., 3., 4.5}, {1., 2., 3., 4.}, 0},
    {"three on a line", {{0., 0., 0., 0.}, {0.5, 1., 1.5, 2.}, {1., 2., 3., 4.}}, {1., 2., 3., 4.}, {1., 2., 3., 4.}, 1},
    {"three bent", {{0., 0., 0., 0.}, {0.5, 1.1, 1.5, 2.}, {1., 2., 3., 4.}}, {1., 2., 3., 4.}, {1., 2., 3., 4.}, 0},
  };
  for (const Case& c : cases)
  {
    auto* points = new KORMathSetOfPointsNDWithVectors(4);
    for (size_t k = 0; k < c.points.size(); ++k)
    {
      const std::array<double, 4>& tangent = k == 0 ? c.firstTangent : c.lastTangent;
      points->AddPointWithVector(c.points[k].data(), tangent.data());
    }
    KORSurSurResultCurve curve(factory, cylinders.big, cylinders.small, points, 1, nullptr, nullptr);
    EXPECT_EQ(curve.IsLinear(), c.expected) << c.name;
  }
  KORSurSurResultCurve empty(factory, cylinders.big, cylinders.small, 1);
  EXPECT_EQ(empty.IsLinear(), 0);
}

TEST(KORSurSurResultCurveAnalysis, ContainsItsNodesAndThePointsBetweenThemButNothingOff)
{
  KORSurSurTestCylinders cylinders;
  KORSurSurResultCurve curve(cylinders.container.Factory(), cylinders.big, cylinders.small, cylinders.March(), 1,
                             cylinders.system.get(), cylinders.domain.get());
  const KORMathSetOfPointsND& points = *curve.GetDefinitionPoints();
  const long count = points.GetNumberOfPoints();
  EXPECT_EQ(curve.IsContaining(points.GetPoint(count / 3)), 1);

  // A point of the intersection from its closed form, away from the nodes.
  const double r = KORSurSurTestCylinders::kSmallRadius;
  double x[4];
  double best = 1.;
  for (double angle = 0.05; angle < 3.; angle += 0.0371)
  {
    cylinders.ParamsAt(
      KORMathPoint(std::sqrt(1. - r * r * std::sin(angle) * std::sin(angle)), r * std::sin(angle), r * std::cos(angle)),
      x);
    double nearest = 0.;
    points.DistanceMin(x, &nearest);
    if (nearest > 0.01)
      break;
    best = nearest;
  }
  ASSERT_GT(best, 1e-4) << "a point between nodes";
  EXPECT_EQ(curve.IsContaining(x), 2);

  double off[4] = {x[0] + 0.05, x[1], x[2], x[3]};
  EXPECT_EQ(curve.IsContaining(off), 0);
}

// On a node of its marching points a curve answers without its interpolation, as it answers with it:
// two loops marched in a tilted frame off the origin (one across a seam, both closed), asked at their
// own nodes and each other's, a period away, a rounding away, and away from any node.
TEST(KORSurSurResultCurveAnalysis, OnItsNodesTheContainmentNeedsNoInterpolation)
{
  KORMathVector first(0.8, 0.36, -0.48);
  first.Normalize();
  KORMathVector second = first ^ KORMathVector(0.1, 0.2, 1.);
  second.Normalize();
  KORSurSurTestCylinders cylinders(KORMathAxis(KORMathPoint(1.5, -2., 0.7), first, second, first ^ second));
  KORGeoFactory* factory = cylinders.container.Factory();
  const double period = 2. * M_PI * KORSurSurTestCylinders::kSmallRadius;
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> loops[2] = {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors>(cylinders.March(1.)),
    std::unique_ptr<KORMathSetOfPointsNDWithVectors>(cylinders.March(-1.))};
  const auto curveOf = [&](int iLoop) {
    return std::make_unique<KORSurSurAnalysisProbe>(factory, cylinders.big, cylinders.small,
                                                    new KORMathSetOfPointsNDWithVectors(*loops[iLoop]), 1,
                                                    cylinders.system.get(), cylinders.domain.get());
  };
  struct Query
  {
    double shift[4];
    bool onNode;
  };
  const Query queries[] = {{{0., 0., 0., 0.}, true},        {{0., 0., period, 0.}, true},
                           {{0., 0., -period, 0.}, true},   {{1e-15, -1e-15, 0., 1e-15}, true},
                           {{1e-9, 0., 0., 0.}, false},     {{0., 0., 0., 2e-3}, false}};
  long fast = 0;
  long slow = 0;
  for (int owner = 0; owner < 2; ++owner)
  {
    std::unique_ptr<KORSurSurAnalysisProbe> interpolated = curveOf(owner);
    interpolated->ComputeConstructionData();
    for (int asked = 0; asked < 2; ++asked)
      for (long k = 0; k < loops[asked]->GetNumberOfPoints(); ++k)
        for (const Query& query : queries)
        {
          double x[4];
          for (int c = 0; c < 4; ++c)
            x[c] = loops[asked]->GetPoint(k)[c] + query.shift[c];
          std::unique_ptr<KORSurSurAnalysisProbe> fresh = curveOf(owner);
          const long answer = fresh->IsContaining(x);
          EXPECT_EQ(answer, interpolated->IsContaining(x)) << owner << " " << asked << " " << k;
          if (answer == 0)
            continue;
          const bool skipped = !fresh->HasConstructionData();
          EXPECT_FALSE(skipped && (answer != 1 || !query.onNode)) << owner << " " << asked << " " << k;
          fast += skipped ? 1 : 0;
          slow += skipped ? 0 : 1;
        }
  }
  // Both ways ran: most nodes answered without the interpolation, each node a billionth away with it.
  const long nodes = loops[0]->GetNumberOfPoints() + loops[1]->GetNumberOfPoints();
  EXPECT_GT(fast, nodes);
  EXPECT_GE(slow, nodes);
}

TEST(KORSurSurResultCurveAnalysis, SegmentsContainTheirEndsAndWhatLiesStrictlyBetween)
{
  KORSurSurTestCylinders cylinders;
  KORSurSurAnalysisProbe curve(cylinders.container.Factory(), cylinders.big, cylinders.small, 0);
  // A ruling on each cylinder: the points of both at equal ratios are the same 3D points only at the
  // stored ends, so only exact hits and the segments' own points are asked.
  curve.SetSegment(0, cylinders.big->CreateParam(1., -1.), cylinders.big->CreateParam(1., 1.));
  curve.SetSegment(1, cylinders.small->CreateParam(2., -1.), cylinders.small->CreateParam(2., 1.));
  struct Case
  {
    double ratio;
    double offset;
    long expected;
  };
  for (const Case& c : {Case{0., 0., 1}, Case{0.5, 0., 2}, Case{0.9995, 0., 1}, Case{1., 0., 1}, Case{0.5, 0.2, 0}})
  {
    const double x[4] = {1. + c.offset, -1. + 2. * c.ratio, 2., -1. + 2. * c.ratio};
    EXPECT_EQ(curve.IsContaining(x), c.expected) << c.ratio << " " << c.offset;
  }
}

TEST(KORSurSurResultCurveAnalysis, AnInitialPointIsEliminatedWhenItWouldRetraceTheCurve)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  // The first half of the marched loop: an arc whose ends are apart.
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> loop(cylinders.March());
  auto* half = new KORMathSetOfPointsNDWithVectors(4);
  for (long k = 0; k <= loop->GetNumberOfPoints() / 2; ++k)
    half->AddPointWithVector(loop->GetPoint(k), loop->GetVector(k));
  KORSurSurResultCurve curve(factory, cylinders.big, cylinders.small, half, 1, cylinders.system.get(),
                             cylinders.domain.get());
  const auto& points = static_cast<const KORMathSetOfPointsNDWithVectors&>(*curve.GetDefinitionPoints());
  const long last = points.GetNumberOfPoints() - 1;
  const auto pointAt = [&](const double* iX, const double* iTangent) {
    auto point = std::make_unique<KORSurSurResultPoint>(factory, cylinders.big, cylinders.small, iX, 3);
    point->SetTangent(iTangent);
    return point;
  };

  // At the first end, heading into the curve.
  auto into = pointAt(points.GetPoint(0), points.GetVector(0));
  EXPECT_EQ(curve.EliminateInit(into.get(), 1e-3, 1), 1);
  EXPECT_EQ(into->GetTreatedType(), 1);
  // At the last end the curve comes in: heading along its tangent leaves it.
  auto out = pointAt(points.GetPoint(last), points.GetVector(last));
  EXPECT_EQ(curve.EliminateInit(out.get(), 1e-3, 1), 0) << "two cylinders: the other end is not tried";
  EXPECT_EQ(out->GetTreatedType(), 0);
  // Without the tangent check an end is enough.
  EXPECT_EQ(curve.EliminateInit(out.get(), 1e-3, 0), 1);

  // A point inside the curve is on it whatever its tangent.
  const double across[4] = {0., 1., 0., 0.};
  auto inside = pointAt(points.GetPoint(last / 2), across);
  EXPECT_EQ(curve.EliminateInit(inside.get(), 1e-3, 1), 1);
  double off[4];
  points.GetPoint(last / 2, off);
  off[1] += 0.1;
  auto away = pointAt(off, across);
  EXPECT_EQ(curve.EliminateInit(away.get(), 1e-3, 1), 0);
}

// The whole loop runs round the small cylinder from one side of its seam to the other: its two ends
// are one place, a period apart in the small cylinder's u. Leaving the last end along the curve is
// entering it at its first end.
TEST(KORSurSurResultCurveAnalysis, AnEndOfALoopAcrossASeamIsTheOtherEndToo)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  KORSurSurResultCurve curve(factory, cylinders.big, cylinders.small, cylinders.March(), 1, cylinders.system.get(),
                             cylinders.domain.get());
  const auto& points = static_cast<const KORMathSetOfPointsNDWithVectors&>(*curve.GetDefinitionPoints());
  const long last = points.GetNumberOfPoints() - 1;
  ASSERT_NEAR(std::fabs(points.GetPoint(last)[2] - points.GetPoint(0)[2]),
              2. * M_PI * KORSurSurTestCylinders::kSmallRadius, 1e-6);
  KORSurSurResultPoint out(factory, cylinders.big, cylinders.small, points.GetPoint(last), 3);
  out.SetTangent(points.GetVector(last));
  EXPECT_EQ(curve.EliminateInit(&out, 1e-3, 1), 1);
  EXPECT_EQ(out.GetTreatedType(), 1);
}
