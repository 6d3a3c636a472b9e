#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMatchSurSur.h"
#include "KORMathConstants.h"
#include "KORNurbsDegreeLimits.h"
#include "KORRaisedId.h"
#include "KORSurSurTestScene.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

namespace
{
struct SurSurDeleter
{
  void operator()(KORMatchSurSur* iMatch) const
  {
    KORMatchSurSur* match = iMatch;
    Remove(match);
  }
};
using SurSurPtr = std::unique_ptr<KORMatchSurSur, SurSurDeleter>;

struct SurSurCase
{
  KORMatchMode method;
  long continuity;
};

// Both borders on the frame line y = iY, z = iZ, spanning x 0 to 3; from G1 on, the normals of the two
// surfaces agree across the border within the angular resolution.
void SurSurExpectMet(const KORSurSurScene& iScene, double iY, double iZ, long iContinuity, const std::string& iWhat)
{
  const double tolerance = iScene.container.Resolution();
  const double angular = iScene.container.Factory()->GetResolution(KORResolutionC1);
  const auto first = KORSurSurScene::BorderParams(*iScene.surfaces[0], true);
  const auto second = KORSurSurScene::BorderParams(*iScene.surfaces[1], false);
  for (std::size_t i = 0; i < first.size(); ++i)
  {
    const KORSurParam* uv[2] = {&first[i], &second[i]};
    KORMathDirection normals[2];
    for (int k = 0; k < 2; ++k)
    {
      KORMathPoint p;
      iScene.surfaces[k]->EvalPoint(*uv[k], p);
      const KORMathVector local = iScene.Local(p);
      EXPECT_NEAR(local.GetY(), iY, tolerance) << iWhat << " surface " << k << " point " << i;
      EXPECT_NEAR(local.GetZ(), iZ, tolerance) << iWhat << " surface " << k << " point " << i;
      if (i == 0 || i + 1 == first.size())
      {
        EXPECT_NEAR(local.GetX(), i == 0 ? 0.0 : 3.0, tolerance) << iWhat;
      }
      iScene.surfaces[k]->EvalNormal(*uv[k], normals[k]);
    }
    if (iContinuity >= 1)
    {
      EXPECT_LT(std::asin(std::min(1.0, (normals[0] ^ normals[1]).Norm())), angular) << iWhat << " point " << i;
    }
  }
}
} // namespace

// Default factors 0.5: both borders end halfway between the two, with G0, G1 and G2, by either method.
TEST(KORMatchSurSur, BordersMeetHalfway)
{
  const SurSurCase cases[] = {{KORMatchGeometric, 0}, {KORMatchGeometric, 1}, {KORMatchGeometric, 2},
                              {KORMatchAnalytic, 0},  {KORMatchAnalytic, 1},  {KORMatchAnalytic, 2}};
  for (const SurSurCase& c : cases)
  {
    KORSurSurScene scene;
    SurSurPtr match(CreateMatchSurSur(scene.container.Factory(), scene.borders[0], scene.borders[1], ADVANCED));
    match->SetMatchingMethod(c.method);
    match->SetConnectionContinuity(c.continuity);
    match->Run();
    const std::string what = std::string(c.method == KORMatchGeometric ? "geometric" : "analytic") + " G" +
                             std::to_string(c.continuity);
    SurSurExpectMet(scene, 0.0, 0.5 * KORSurSurScene::kLift, c.continuity, what);
  }
}

// Position factor 0: the first surface keeps its border and the second comes onto it; the result
// survives save and load.
TEST(KORMatchSurSur, PositionFactorZeroKeepsTheFirstBorder)
{
  KORSurSurScene scene;
  SurSurPtr match(CreateMatchSurSur(scene.container.Factory(), scene.borders[0], scene.borders[1], ADVANCED));
  match->SetMatchFactor(0, 0.0);
  EXPECT_EQ(match->GetMatchFactor(5), 0.0);
  EXPECT_EQ(match->GetMatchFactor(1), 0.5);
  match->SetConnectionContinuity(1);
  match->Run();
  SurSurExpectMet(scene, -KORSurSurScene::kGap, 0.0, 1, "factor 0");

  std::stringstream stream;
  KORSaveTOVContainer(scene.container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (KORNurbsSurface* surface : scene.surfaces)
  {
    const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
    ASSERT_NE(back, nullptr);
    for (long i = 1; i <= 5; ++i)
      for (long j = 1; j <= 4; ++j)
      {
        KORMathPoint a, b;
        surface->GetOneControlPoint(i, j, a);
        back->GetOneControlPoint(i, j, b);
        EXPECT_EQ(a.DistanceTo(b), 0.0);
      }
  }
  KORCloseTOVContainer(reloaded);
}

// Per-surface options take index 1 or 2 only; the degrees default to the surfaces' own.
TEST(KORMatchSurSur, PerSurfaceOptionsIgnoreOtherIndices)
{
  KORSurSurScene scene;
  SurSurPtr match(CreateMatchSurSur(scene.container.Factory(), scene.borders[0], scene.borders[1], ADVANCED));
  for (const long index : {0L, 3L, -1L})
  {
    match->SetUseTheModifiedSurface(index, 1);
    match->SetDiffusion(index, 1);
    match->SetTransversalDegree(index, 5);
    EXPECT_EQ(match->GetUseTheModifiedSurface(index), -1);
  }
  for (const long index : {1L, 2L})
  {
    EXPECT_EQ(match->GetUseTheModifiedSurface(index), 0);
    EXPECT_EQ(match->GetDiffusion(index), 0);
    long longitudinal = 0, transversal = 0;
    match->GetDegrees(index, longitudinal, transversal);
    EXPECT_EQ(longitudinal, 3);
    EXPECT_EQ(transversal, 3);
  }
  match->SetTransversalDegree(2, 5);
  long longitudinal = 0, transversal = 0;
  match->GetDegrees(2, longitudinal, transversal);
  EXPECT_EQ(transversal, 5);
  EXPECT_EQ(longitudinal, 3);
}

TEST(KORMatchSurSur, BadInput)
{
  KORSurSurScene scene;
  KORGeoFactory* factory = scene.container.Factory();
  auto raised = [&](KORGeoFactory* iFactory, const KORPLine* iFirst, const KORPLine* iSecond) {
    std::string parameter;
    try
    {
      SurSurPtr match(CreateMatchSurSur(iFactory, iFirst, iSecond, ADVANCED));
    }
    catch (const KORFrFOpeInputError& iError)
    {
      parameter = iError.GetStringParameter(2) ? iError.GetStringParameter(2) : "";
      return std::to_string(iError.GetId()) + " " + parameter;
    }
    return std::string("none");
  };
  EXPECT_EQ(raised(factory, nullptr, scene.borders[1]), std::to_string(0x20003) + " KORPLine First");
  EXPECT_EQ(raised(factory, scene.borders[0], nullptr), std::to_string(0x20003) + " KORPLine Second");
  EXPECT_EQ(raised(nullptr, scene.borders[0], scene.borders[1]), std::to_string(0x20003) + " KORGeoFactory");
  EXPECT_EQ(raised(factory, scene.borders[0], scene.borders[0]), std::to_string(0x20008) + " KORPLine Second == First");
}

// A degree asked above the highest one the kernel raises to is ignored by either method, which then
// matches at the surfaces' own degrees; at that degree the analytic match takes the request. The
// borders meet in G1 either way.
TEST(KORMatchSurSur, RequestedDegreesStopAtTheRaisedDegreeBound)
{
  const long bound = KORNurbsDegreeLimits::kMaxRaisedDegree;
  const struct
  {
    KORMatchMode method;
    long requested, expected;
  } cases[] = {{KORMatchGeometric, bound + 1, 3}, {KORMatchAnalytic, bound, bound}, {KORMatchAnalytic, bound + 1, 3}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << (c.method == KORMatchGeometric ? "geometric " : "analytic ") << c.requested);
    KORSurSurScene scene;
    SurSurPtr match(CreateMatchSurSur(scene.container.Factory(), scene.borders[0], scene.borders[1], ADVANCED));
    match->SetMatchingMethod(c.method);
    match->SetConnectionContinuity(1);
    match->SetLongitudinalDegree(2, c.requested);
    match->SetTransversalDegree(2, c.requested);
    match->Run();
    const KORNurbsSurface* second = scene.surfaces[1];
    EXPECT_EQ(std::max(second->GetKnotVectorU()->GetDegree(), second->GetKnotVectorV()->GetDegree()), c.expected);
    SurSurExpectMet(scene, 0.0, 0.5 * KORSurSurScene::kLift, 1, "raised");
  }
}
