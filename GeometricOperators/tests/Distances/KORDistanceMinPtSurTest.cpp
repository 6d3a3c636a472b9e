#include "Distances/KORAnalysisPtSurGen.h"
#include "Distances/KORDistanceMinPtSurImp.h"
#include "Distances/KORDistanceMinPtSurMk2.h"

#include "../Support/KOROperatorTestSupport.h"
#include "KORChildProcess.h"
#include "KORCreateDistance.h"
#include "KORCreateInclusion.h"
#include "KORInclusionPtSur.h"
#include "KORDistanceTestGeometry.h"
#include "KORMathDirection.h"
#include "KORPointOnSurface.h"
#include "KORProcOffsetSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace
{
// A point placed from a parameter of the wavy surface: iHeight along the normal there, then iShift
// in the plane z = 0 (to go beyond a border).
struct PlacedPoint
{
  std::string name;
  double u;
  double v;
  double height;
  double shiftX;
  double shiftY;
};

KORMathPoint Place(const KORSurface* iSurface, const PlacedPoint& iPlace)
{
  const KORSurParam at = iSurface->CreateParam(iPlace.u, iPlace.v);
  return iSurface->EvalPoint(at) + iPlace.height * KORMathVector(iSurface->EvalNormal(at)) +
         KORMathVector(iPlace.shiftX, iPlace.shiftY, 0.0);
}

bool IsOnBorder(const KORSurface* iSurface, const KORSurParam& iParam)
{
  double uMin, vMin, uMax, vMax, u, v;
  iSurface->GetLimits().GetExtremities(uMin, vMin, uMax, vMax);
  iParam.GetParams(u, v);
  const double eps = 1e-9;
  return u < uMin + eps || u > uMax - eps || v < vMin + eps || v > vMax - eps;
}

// The nearest point found by an operator: on the surface at the reported distance, no nearer point in
// a dense grid refined by Newton, and either along the normal or on the border.
void ExpectNearestPoint(const KORSurface* iSurface, const KORMathPoint& iPoint, const KORSurParam& iParam,
                        double iDistance)
{
  const KORMathPoint foot = iSurface->EvalPoint(iParam);
  EXPECT_NEAR(foot.DistanceTo(iPoint), iDistance, 1e-10);
  EXPECT_LE(iDistance, KORGridNewtonMinimumDistance(iSurface, iPoint, 30) + 1e-10);
  if (!IsOnBorder(iSurface, iParam) && iDistance > 1e-9)
  {
    EXPECT_LT((KORMathVector(iSurface->EvalNormal(iParam)) ^ (iPoint - foot)).Norm(), 1e-8 * iDistance);
  }
}

const PlacedPoint kPlaces[] = {{"Above", 2.3, 4.1, 0.7, 0, 0},     {"Below", 1.4, 0.6, -1.2, 0, 0},
                               {"OnSurface", 3.7, 2.2, 0.0, 0, 0},  {"Far", 2.5, 2.5, 9.0, 0, 0},
                               {"BeyondUMax", 6.0, 3.3, 0.2, 2, 0}, {"BeyondCorner", 0.0, 0.0, 0.4, -1, -2}};

class KORDistanceMinPtSurFreeForm : public ::testing::TestWithParam<PlacedPoint>
{
protected:
  KOROperatorTestContainer _container;
  KORSurface* _surface = KORWavySurface(_container.Factory(), 6);
};
} // namespace

TEST_P(KORDistanceMinPtSurFreeForm, CreatedOperatorFindsTheNearestPoint)
{
  const KORMathPoint p = Place(_surface, GetParam());
  KORDistanceMinPtSur* distance = CreateDistanceMin(_container.Factory(), p, _surface, 1);
  ExpectNearestPoint(_surface, p, distance->GetSurParam(), distance->GetDistance());
  EXPECT_EQ(distance->IsASolution(), IsOnBorder(_surface, distance->GetSurParam()) ? 0 : 1);
  EXPECT_NE(distance->GetPointOnSurface(), nullptr);
  Remove(distance);
}

TEST_P(KORDistanceMinPtSurFreeForm, SelfContainedOperatorFindsTheNearestPoint)
{
  const KORMathPoint p = Place(_surface, GetParam());
  KORDistanceMinPtSurMk2 distance(_container.Factory(), p, _surface, 1);
  EXPECT_EQ(distance.Run(), 0);
  ExpectNearestPoint(_surface, p, distance.GetSurParam(), distance.GetDistance());
  EXPECT_EQ(distance.IsASolution(), IsOnBorder(_surface, distance.GetSurParam()) ? 0 : 1);
  EXPECT_EQ(distance.NextPoint(), 0);
  EXPECT_EQ(distance.GetAbsoluteMinDistance(), KORMathInfinite);
}

INSTANTIATE_TEST_SUITE_P(Places, KORDistanceMinPtSurFreeForm, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlacedPoint>& iInfo) { return iInfo.param.name; });

class KORDistanceMinPtSurTest : public ::testing::Test
{
protected:
  KOROperatorTestContainer _container;
  KORSurface* _surface = KORWavySurface(_container.Factory(), 6);
};

TEST_F(KORDistanceMinPtSurTest, LocalMinimaAreAllFeetOfPerpendiculars)
{
  // A trough z = (x - 4)^2 / 2 along y: high above its bottom line (beyond the centre of curvature)
  // the point sees two minima, one on each side.
  const KORKnotVector knots(3, 0, 6, 0.0, 1.0);
  KORMathGridOfPoints poles(9, 9);
  for (long i = 0; i < 9; ++i)
    for (long j = 0; j < 9; ++j)
      poles.SetPoint(KORMathPoint(double(i), double(j), 0.5 * (i - 4.0) * (i - 4.0)), i, j);
  KORSurface* trough =
    _container.Factory()->CreateNurbsSurface(knots, knots, 0, poles, nullptr, KORParameterizationAsGiven);
  const KORMathPoint p(4.0, 4.0, 4.0);
  KORDistanceMinPtSurImp distance(_container.Factory(), p, trough);
  distance.SetSearchOnBoundary(0);
  distance.SetDistanceType(KORLocalMinDist);
  distance.Run();
  long count = 0;
  distance.BeginningPoint();
  while (distance.NextPoint())
  {
    ++count;
    const KORSurParam param = distance.GetSurParam();
    const KORMathPoint foot = trough->EvalPoint(param);
    EXPECT_NEAR(foot.DistanceTo(p), distance.GetDistance(), 1e-10);
    EXPECT_LT((KORMathVector(trough->EvalNormal(param)) ^ (p - foot)).Norm(), 1e-8);
    EXPECT_GE(distance.GetDistance(), distance.GetAbsoluteMinDistance() - 1e-12);
  }
  EXPECT_GE(count, 2);
  EXPECT_NEAR(distance.GetAbsoluteMinDistance(), KORGridNewtonMinimumDistance(trough, p, 30), 1e-9);
}

TEST_F(KORDistanceMinPtSurTest, MaximumValueAndInitialParameter)
{
  KORMathBox box;
  _surface->GetBox(_surface->GetLimits(), box);
  double lo[3], hi[3];
  box.GetExtremities(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
  // Two above the box: nothing within 1.
  KORDistanceMinPtSurImp far(_container.Factory(), KORMathPoint(3, 3, hi[2] + 2), _surface);
  far.SetMaximumValue(1.0);
  far.Run();
  EXPECT_EQ(far.GetAbsoluteMinDistance(), std::sqrt(KORMathInfinite));
  far.BeginningPoint();
  EXPECT_EQ(far.NextPoint(), 0);

  // From a start near the foot, the local descent reaches it.
  const PlacedPoint above{"", 2.3, 4.1, 0.3, 0, 0};
  const KORMathPoint p = Place(_surface, above);
  KORDistanceMinPtSurImp local(_container.Factory(), p, _surface);
  local.SetPointAndInit(p, _surface->CreateParam(2.0, 4.4));
  local.Run();
  EXPECT_NEAR(local.GetDistance(), 0.3, 1e-9);
  EXPECT_EQ(local.IsASolution(), 1);
  KORDistanceMinPtSurMk2 mk2(_container.Factory(), p, _surface, 1);
  mk2.SetPointAndInit(p, _surface->CreateParam(2.0, 4.4));
  mk2.Run();
  EXPECT_NEAR(mk2.GetDistance(), 0.3, 1e-9);
  EXPECT_NEAR(mk2.GetSurParam().GetParamU(), 2.3, 1e-7);
}

TEST_F(KORDistanceMinPtSurTest, WithoutTheBorderAPointBeyondItHasNoInteriorSolution)
{
  const KORMathPoint p = Place(_surface, PlacedPoint{"", 6.0, 3.3, 0.2, 2, 0});
  KORDistanceMinPtSurMk2 mk2(_container.Factory(), p, _surface, 0);
  mk2.Run();
  EXPECT_EQ(mk2.IsASolution(), 0);
  // The wrapper searches again by the grid, and stays in that mode.
  KORDistanceMinPtSurImp imp(_container.Factory(), p, _surface);
  imp.SetSearchOnBoundary(0);
  imp.Run();
  imp.SetSearchOnBoundary(1);
  imp.Run();
  ExpectNearestPoint(_surface, p, imp.GetSurParam(), imp.GetDistance());
}

TEST_F(KORDistanceMinPtSurTest, RectangleOfTheSearch)
{
  const KORSurLimits rectangle(_surface->CreateParam(1.0, 1.0), _surface->CreateParam(3.0, 2.0),
                               KORVerificationMode(1));
  const KORMathPoint p = Place(_surface, PlacedPoint{"", 4.5, 1.5, 0.3, 0, 0});
  KORDistanceMinPtSurMk2 mk2(_container.Factory(), p, _surface, 1);
  mk2.Run();
  mk2.SetLimits(rectangle);
  mk2.Run();
  KORDistanceMinPtSur* imp = CreateDistanceMin(_container.Factory(), p, _surface, 1, ADVANCED);
  imp->SetLimits(rectangle);
  imp->Run();
  for (KORDistanceMinPtSur* distance : {static_cast<KORDistanceMinPtSur*>(&mk2), imp})
  {
    EXPECT_NEAR(distance->GetSurParam().GetParamU(), 3.0, 1e-9);
    EXPECT_NEAR(distance->GetDistance(), _surface->EvalPoint(distance->GetSurParam()).DistanceTo(p), 1e-12);
    // The nearest point of the border u = 3 of the rectangle, found along it.
    double best = 1e300;
    for (int k = 0; k <= 2000; ++k)
      best = std::min(best, _surface->EvalPoint(_surface->CreateParam(3.0, 1.0 + k / 2000.0)).DistanceTo(p));
    EXPECT_LE(distance->GetDistance(), best + 1e-12);
    EXPECT_GT(distance->GetDistance(), best - 1e-6);
  }
  Remove(imp);
}

TEST_F(KORDistanceMinPtSurTest, ProceduralOffsetIsSearchedOnItsReference)
{
  const double offset = 0.25;
  KORSurface* shell = _container.Factory()->CreateProcOffsetSurface(offset, _surface, _surface->GetLimits());
  const KORSurParam at = _surface->CreateParam(2.6, 3.1);
  const KORMathPoint p = _surface->EvalPoint(at) + 0.9 * KORMathVector(_surface->EvalNormal(at));
  KORDistanceMinPtSur* imp = CreateDistanceMin(_container.Factory(), p, shell, 1);
  KORDistanceMinPtSurMk2 mk2(_container.Factory(), p, shell, 1);
  mk2.Run();
  for (KORDistanceMinPtSur* distance : {imp, static_cast<KORDistanceMinPtSur*>(&mk2)})
  {
    EXPECT_NEAR(distance->GetDistance(), 0.9 - offset, 1e-9);
    EXPECT_NEAR(shell->EvalPoint(distance->GetSurParam()).DistanceTo(p), 0.9 - offset, 1e-9);
  }
  Remove(imp);
}

TEST_F(KORDistanceMinPtSurTest, CanonicalSurfacesAnswerInClosedForm)
{
  const KORSurface* sphere = _container.Factory()->CreateSphere(KOROperatorTestContainer::TiltedAxis(KORMathPoint(1, 2, 3), 0.3), 2.0);
  KORDistanceMinPtSur* imp = CreateDistanceMin(_container.Factory(), KORMathPoint(1, 2, 8), const_cast<KORSurface*>(sphere), 1);
  EXPECT_NEAR(imp->GetDistance(), 3.0, 1e-12);
  Remove(imp);
  KORDistanceMinPtSurMk2 mk2(_container.Factory(), KORMathPoint(1, 2, 8), const_cast<KORSurface*>(sphere), 1);
  mk2.SetPointAndInit(KORMathPoint(1, 2, 8), sphere->CreateParam(0.0, 0.0));
  mk2.Run();
  EXPECT_NEAR(mk2.GetDistance(), 3.0, 1e-12);
  EXPECT_EQ(mk2.IsASolution(), 1);
}

TEST_F(KORDistanceMinPtSurTest, NoRefinedGridPointIsNearerForScatteredPoints)
{
  for (int k = 0; k < 16; ++k)
  {
    const KORMathPoint p(-0.8 + 0.53 * k, 6.8 * (0.5 + 0.5 * std::sin(1.7 * k)), 2.2 * std::cos(0.9 * k));
    KORDistanceMinPtSur* distance = CreateDistanceMin(_container.Factory(), p, _surface, 1);
    SCOPED_TRACE(k);
    ExpectNearestPoint(_surface, p, distance->GetSurParam(), distance->GetDistance());
    Remove(distance);
  }
}

TEST_F(KORDistanceMinPtSurTest, SelfContainedRunsStartAfresh)
{
  KORSurface* plane = _container.PlaneZ0();
  const KORSurLimits rectangle(plane->CreateParam(0.0, 0.0), plane->CreateParam(1.0, 1.0), KORVerificationMode(1));
  const KORMathPoint inside = plane->EvalPoint(plane->CreateParam(0.5, 0.25)) + KORMathVector(0, 0, 3);
  const KORMathPoint outside = plane->EvalPoint(plane->CreateParam(4.0, 0.25)) + KORMathVector(0, 0, 3);
  KORDistanceMinPtSurMk2 distance(_container.Factory(), inside, plane, 0);
  distance.SetLimits(rectangle);
  struct RunCase
  {
    KORMathPoint point;
    unsigned char solution;
    double distance;
  } runs[] = {{inside, 1, 3.0}, {outside, 0, 0.0}, {inside, 1, 3.0}};
  for (const RunCase& run : runs)
  {
    distance.SetPoint(run.point);
    distance.Run();
    EXPECT_EQ(distance.IsASolution(), run.solution);
    EXPECT_NEAR(distance.GetDistance(), run.distance, 1e-12);
  }
}

TEST_F(KORDistanceMinPtSurTest, InclusionOnAFreeFormSurface)
{
  const double tolerance = 1e-3;
  const KORSurParam at = _surface->CreateParam(3.3, 1.7);
  const KORMathVector normal(_surface->EvalNormal(at));
  struct InclusionCase
  {
    double height;
    long points;
  } cases[] = {{0.0, 1}, {0.5 * tolerance, 1}, {-0.5 * tolerance, 1}, {2 * tolerance, 0}};
  for (const InclusionCase& c : cases)
  {
    const KORMathPoint p = _surface->EvalPoint(at) + c.height * normal;
    KORInclusionPtSur* inclusion = CreateInclusion(_container.Factory(), p, _surface, tolerance, 1);
    EXPECT_EQ(inclusion->GetNumberOfPoints(), c.points) << c.height;
    inclusion->BeginningPoint();
    if (inclusion->NextPoint())
    {
      KORSurParam param;
      inclusion->GetSurParam(param);
      EXPECT_NEAR(param.DistanceTo(at), 0.0, 1e-6);
    }
    Remove(inclusion);
  }
}

// The distance uses the output-parameter forms: no warning about forms that must no longer be called
// (each is written once per process, hence the child).
TEST(KORDistanceMinPtSur, WritesNoDeprecationWarning)
{
  const KORChildRun run = KORRunInChildProcess([] {
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* wavy = KORWavySurface(factory, 6);
    KORSurface* sphere = container.Sphere(KORMathPoint(1., 2., 3.), 2.);
    for (const unsigned char onBorder : {0, 1})
    {
      for (const KORMathPoint& point : {KORMathPoint(2.3, 4.1, 0.7), KORMathPoint(6.0, 3.3, 0.2)})
      {
        KORDistanceMinPtSur* distance = CreateDistanceMin(factory, point, wavy, onBorder);
        EXPECT_LT(distance->GetDistance(), 2.);
        Remove(distance);
      }
      KORDistanceMinPtSur* distance = CreateDistanceMin(factory, KORMathPoint(1., 2., 8.), sphere, onBorder);
      EXPECT_NEAR(distance->GetDistance(), 3., 1e-12);
      Remove(distance);
    }
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_EQ(run.out.find("Ne plus"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("Ne plus"), std::string::npos) << run.err;
}

TEST_F(KORDistanceMinPtSurTest, OneOperatorReAimedMatchesAFreshOnePerPoint)
{
  double uMin, vMin, uMax, vMax;
  _surface->GetLimits().GetExtremities(uMin, vMin, uMax, vMax);
  KORDistanceMinPtSurImp kept(_container.Factory(), KORMathPoint(0, 0, 0), _surface);
  for (int k = 0; k < 24; ++k)
  {
    SCOPED_TRACE(k);
    const double u = uMin + (0.2 + 0.3 * (1.0 + std::sin(1.3 * k))) * (uMax - uMin);
    const double v = vMin + (0.2 + 0.3 * (1.0 + std::cos(0.7 * k))) * (vMax - vMin);
    const double height = 0.1 + 0.01 * k;
    const KORMathPoint p = Place(_surface, PlacedPoint{"", u, v, height, 0, 0});
    // Every third point through the general search of the same operator, between descents.
    if (k % 3 == 2)
    {
      kept.SetPoint(p);
      kept.Run();
      ExpectNearestPoint(_surface, p, kept.GetSurParam(), kept.GetDistance());
      continue;
    }
    const KORSurParam start = _surface->CreateParam(u + 0.03 * (uMax - uMin), v - 0.02 * (vMax - vMin));
    kept.SetPointAndInit(p, start);
    kept.Run();
    KORDistanceMinPtSurImp fresh(_container.Factory(), p, _surface);
    fresh.SetPointAndInit(p, start);
    fresh.Run();
    EXPECT_EQ(kept.GetSurParam().GetParamU(), fresh.GetSurParam().GetParamU());
    EXPECT_EQ(kept.GetSurParam().GetParamV(), fresh.GetSurParam().GetParamV());
    EXPECT_EQ(kept.GetDistance(), fresh.GetDistance());
    EXPECT_NEAR(kept.GetDistance(), height, 1e-9);
  }
}
