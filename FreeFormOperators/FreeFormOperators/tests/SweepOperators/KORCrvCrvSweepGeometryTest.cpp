#include "SweepOperators/KORCrvCrvSweepMk2.h"
#include "KORCrvCrvSweepTestScene.h"

#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORMathPlane.h"
#include "KORMathVector.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
struct CrvCrvSweepTLoft
{
  std::string name;
  // Profile points in (x, y) of the section plane, guides at each point but the free ends.
  std::vector<std::array<double, 2>> points;
  std::vector<int> guided;
  std::vector<double> planes;
  std::vector<double> bulges;
};

std::vector<CrvCrvSweepTLoft> CrvCrvSweepTLofts()
{
  return {
    {"two guides, one piece", {{-1., 0.}, {1., 0.}}, {0, 1}, {2., 5., 9.}, {0.5, 0.8, 0.3}},
    {"three guides, two pieces", {{-1., 0.}, {0., 0.5}, {1., 0.}}, {0, 1, 2}, {1., 4., 6.5, 8.}, {0.3, -0.2, 0.4, 0.1}},
    {"one guide through the middle, free ends", {{-1., 0.}, {0., 0.4}, {1., 0.}}, {1}, {1.5, 8.}, {0.2, -0.3}},
    {"closed profiles, two guides", {{-1., 0.}, {0., -0.8}, {1., 0.}, {0., 0.8}, {-1., 0.}}, {0, 2}, {2., 6., 9.},
     {0.1, -0.15, 0.05}},
  };
}

struct CrvCrvSweepTBuilt
{
  std::vector<KORFrFCompositeCurve*> guides;
  std::vector<KORFrFCompositeCurve*> profiles;
  CrvCrvSweepTOperator sweep;
};

CrvCrvSweepTBuilt CrvCrvSweepTBuild(CrvCrvSweepTScene& ioScene, const CrvCrvSweepTLoft& iLoft, KORSkillValue iMode)
{
  CrvCrvSweepTBuilt built;
  for (int g : iLoft.guided)
    built.guides.push_back(ioScene.Guide(iLoft.points[static_cast<size_t>(g)][0], iLoft.points[static_cast<size_t>(g)][1]));
  for (size_t j = 0; j < iLoft.planes.size(); ++j)
    built.profiles.push_back(ioScene.Profile(iLoft.planes[j], iLoft.points, iLoft.bulges[j]));
  built.sweep.reset(CreateCrvCrvSweep(ioScene.Factory(), built.guides.data(), static_cast<long>(built.guides.size()),
                                      built.profiles.data(), static_cast<long>(built.profiles.size()), iMode));
  return built;
}

// The surfaces of the pieces in profile order (one row: the guides are single curves).
std::vector<KORSurface*> CrvCrvSweepTSurfaces(KORCrvCrvSweep& ioSweep)
{
  std::vector<KORSurface*> surfaces;
  for (KORExtrudedSweepSurface* piece : CrvCrvSweepTPieces(ioSweep))
    surfaces.push_back(piece ? piece->GetSurface() : nullptr);
  return surfaces;
}

// The largest distance from 100 points of each piece's iso curve in the plane z to the profile.
double CrvCrvSweepTIsoGap(CrvCrvSweepTScene& ioScene, const std::vector<KORSurface*>& iSurfaces, double iZ,
                          KORFrFCompositeCurve* iProfile)
{
  double gap = 0.;
  for (KORSurface* surface : iSurfaces)
  {
    const double u = CrvCrvSweepTIsoAt(ioScene, *surface, iZ);
    for (int k = 0; k < 100; ++k)
    {
      const KORMathPoint point = CrvCrvSweepTSurfacePoint(*surface, u, k / 99.);
      gap = std::max(gap, CrvCrvSweepTDistance(ioScene.Factory(), iProfile, point));
    }
  }
  return gap;
}
} // namespace

TEST(KORCrvCrvSweep, IsoCurvesAtTheProfilesLieOnTheProfiles)
{
  for (const CrvCrvSweepTLoft& loft : CrvCrvSweepTLofts())
  {
    CrvCrvSweepTScene scene;
    CrvCrvSweepTBuilt built = CrvCrvSweepTBuild(scene, loft, BASIC);
    const std::vector<KORSurface*> surfaces = CrvCrvSweepTSurfaces(*built.sweep);
    ASSERT_EQ(surfaces.size(), loft.points.size() - 1) << loft.name;
    for (KORSurface* surface : surfaces)
      ASSERT_NE(surface, nullptr) << loft.name;
    for (size_t j = 0; j < loft.planes.size(); ++j)
      EXPECT_LT(CrvCrvSweepTIsoGap(scene, surfaces, loft.planes[j], built.profiles[j]), scene.Resolution())
        << loft.name << ", profile " << j;
  }
}

TEST(KORCrvCrvSweep, GuidesBorderThePiecesTheyCross)
{
  const CrvCrvSweepTLoft loft = CrvCrvSweepTLofts()[1];
  CrvCrvSweepTScene scene;
  CrvCrvSweepTBuilt built = CrvCrvSweepTBuild(scene, loft, BASIC);
  const std::vector<KORSurface*> surfaces = CrvCrvSweepTSurfaces(*built.sweep);
  ASSERT_EQ(surfaces.size(), 2u);
  // Piece k runs from guide k to guide k + 1, between the first and the last profile.
  for (size_t k = 0; k < surfaces.size(); ++k)
  {
    const double u0 = CrvCrvSweepTIsoAt(scene, *surfaces[k], loft.planes.front());
    const double u1 = CrvCrvSweepTIsoAt(scene, *surfaces[k], loft.planes.back());
    for (int i = 0; i < 20; ++i)
    {
      const double u = u0 + (u1 - u0) * i / 19.;
      for (int side = 0; side < 2; ++side)
      {
        const std::array<double, 3> local = scene.Local(CrvCrvSweepTSurfacePoint(*surfaces[k], u, side));
        const std::array<double, 2>& guide = loft.points[k + static_cast<size_t>(side)];
        EXPECT_NEAR(local[0], guide[0], scene.Resolution()) << k << " " << i << " " << side;
        EXPECT_NEAR(local[1], guide[1], scene.Resolution()) << k << " " << i << " " << side;
      }
    }
  }
}

TEST(KORCrvCrvSweep, RelimitationSetsTheExtremeProfilesToTheEndsAndKeepsTheOthers)
{
  for (int mode : {0, 1})
  {
    CrvCrvSweepTScene scene;
    KORFrFCompositeCurve* guides[2] = {scene.Guide(-1., 0.), scene.Guide(1., 0.)};
    // Given out of sweep order: the ordering sorts them.
    KORFrFCompositeCurve* profiles[3] = {scene.Arch(5., 0.8), scene.Arch(9., 0.3), scene.Arch(2., 0.5)};
    CrvCrvSweepTOperator sweep(CreateCrvCrvSweep(scene.Factory(), guides, 2, profiles, 3, ADVANCED));
    auto& mk2 = static_cast<KORCrvCrvSweepMk2&>(*sweep);
    mk2.SetRelimitationMode(mode);
    KORFrFSetOfBaseCurves* set = mk2.GetBaseCurves();
    ASSERT_NE(set, nullptr);
    const std::array<double, 3> expected = mode ? std::array<double, 3>{0., 0.5, 1.} : std::array<double, 3>{0.2, 0.5, 0.9};
    for (long j = 0; j < 3; ++j)
      EXPECT_NEAR(set->GetOneBaseCurve(j)->GetParameter(), expected[static_cast<size_t>(j)], 1e-9) << mode << " " << j;
    EXPECT_EQ(mk2.GetMasterProfileIndex(), 1);
    sweep->Run();
    // The surface meets every profile whichever parameters they were given.
    const std::vector<KORSurface*> surfaces = CrvCrvSweepTSurfaces(*sweep);
    ASSERT_EQ(surfaces.size(), 1u);
    for (int j = 0; j < 3; ++j)
    {
      const double z = scene.Local(CrvCrvSweepTCurvePoint(*profiles[j], 0.))[2];
      EXPECT_LT(CrvCrvSweepTIsoGap(scene, surfaces, z, profiles[j]), scene.Resolution()) << mode << " " << j;
    }
  }
}

// The sine of the largest angle between the surface's cross derivative along the iso curve in the plane z
// and the direction n.
double CrvCrvSweepTLeaving(const CrvCrvSweepTScene& iScene, const KORSurface& iSurface, double iZ, const KORMathVector& iN)
{
  const double u = CrvCrvSweepTIsoAt(iScene, iSurface, iZ);
  double worst = 0.;
  for (int k = 0; k < 20; ++k)
  {
    KORMathVector du, dv;
    iSurface.EvalFirstDeriv(CrvCrvSweepTParam(iSurface, u, k / 19.), du, dv);
    const KORMathVector across = du ^ iN;
    worst = std::max(worst, std::sqrt(across.SquareNorm() / (du.SquareNorm() * iN.SquareNorm())));
  }
  return worst;
}

// Profiles of changing bulge: untouched, the loft leaves the end profiles obliquely; held tangent to a
// plane normal to the guides, it leaves them along the guides.
TEST(KORCrvCrvSweep, PlaneTangencyAtAnEndHoldsTheSurfaceAlongThePlaneNormal)
{
  CrvCrvSweepTScene scene;
  KORFrFCompositeCurve* guides[2] = {scene.Guide(-1., 0.), scene.Guide(1., 0.)};
  KORFrFCompositeCurve* profiles[3] = {scene.Arch(2., 0.5), scene.Arch(5., 0.8), scene.Arch(9., 0.3)};
  const KORMathVector normal(scene.Axis().GetThirdDirection());
  const KORMathPlane plane(scene.At(0.3, -0.2, 4.), normal);
  const double angular = scene.Factory()->GetResolution(KORResolutionC1);
  for (long end : {0L, 1L, 2L})
  {
    CrvCrvSweepTOperator sweep(CreateCrvCrvSweep(scene.Factory(), guides, 2, profiles, 3, ADVANCED));
    if (end)
      sweep->SetTangency(end, &plane);
    sweep->Run();
    const std::vector<KORSurface*> surfaces = CrvCrvSweepTSurfaces(*sweep);
    ASSERT_EQ(surfaces.size(), 1u);
    const double first = CrvCrvSweepTLeaving(scene, *surfaces[0], 2., normal);
    const double last = CrvCrvSweepTLeaving(scene, *surfaces[0], 9., normal);
    EXPECT_EQ(first < angular, end == 1) << end << " " << first;
    EXPECT_EQ(last < angular, end == 2) << end << " " << last;
  }
}

TEST(KORCrvCrvSweep, ResultsSurviveSaveAndLoad)
{
  CrvCrvSweepTScene scene;
  CrvCrvSweepTBuilt built = CrvCrvSweepTBuild(scene, CrvCrvSweepTLofts()[1], BASIC);
  const std::vector<KORSurface*> surfaces = CrvCrvSweepTSurfaces(*built.sweep);
  ASSERT_EQ(surfaces.size(), 2u);
  std::stringstream stream;
  KORSaveTOVContainer(scene.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (KORSurface* surface : surfaces)
  {
    const auto* back = dynamic_cast<KORSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
    ASSERT_NE(back, nullptr);
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j)
        EXPECT_LT(CrvCrvSweepTSurfacePoint(*back, i / 19., j / 19.).DistanceTo(CrvCrvSweepTSurfacePoint(*surface, i / 19., j / 19.)),
                  1e-12);
  }
  KORCloseTOVContainer(reloaded);
}
