#include "SweepOperators/KORCrvCrvSweepMk2.h"
#include "KORCrvCrvSweepTestScene.h"

#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSweepChecker.h"
#include "KORFrFSweepShape.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORMathPlane.h"
#include "KORTransitionPositionResult.h"

#include <gtest/gtest.h>

namespace
{
struct CrvCrvSweepTThree
{
  explicit CrvCrvSweepTThree(CrvCrvSweepTScene& ioScene)
    : guides{ioScene.Guide(-1., 0.), ioScene.Guide(1., 0.)},
      profiles{ioScene.Arch(2., 0.5), ioScene.Arch(5., 0.8), ioScene.Arch(9., 0.3)}
  {
  }
  CrvCrvSweepTOperator Create(CrvCrvSweepTScene& ioScene, KORSkillValue iMode)
  {
    return CrvCrvSweepTOperator(CreateCrvCrvSweep(ioScene.Factory(), guides, 2, profiles, 3, iMode));
  }
  KORFrFCompositeCurve* guides[2];
  KORFrFCompositeCurve* profiles[3];
};
} // namespace

// Options that change the definition drop a built one (the next query rebuilds); the others leave it.
TEST(KORCrvCrvSweepOptions, OnlyDefinitionChangesDropABuiltLoft)
{
  CrvCrvSweepTScene scene;
  CrvCrvSweepTThree inputs(scene);
  const KORMathPlane plane(scene.At(0., 0., 0.), KORMathVector(scene.Axis().GetThirdDirection()));
  struct Case
  {
    const char* name;
    std::function<void(KORCrvCrvSweepMk2&)> option;
    bool drops;
    int first;
    int last;
  };
  const Case cases[] = {
    {"SetTangency(3, plane)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetTangency(3, &plane); }, false, 0, 0},
    {"SetTangency(-1, plane)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetTangency(-1, &plane); }, false, 0, 0},
    {"SetTangency(2, plane)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetTangency(2, &plane); }, true, 0, 1},
    {"SetTangency(0, null)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetTangency(0, nullptr); }, true, 1, 1},
    {"SetTangencyOnGuide(2, plane)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetTangencyOnGuide(2, &plane); }, false, 0, 0},
    {"SetTangencyOnGuide(-1, plane)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetTangencyOnGuide(-1, &plane); }, false, 0, 0},
    {"SetTangencyOnGuide(1, plane)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetTangencyOnGuide(1, &plane); }, true, 0, 0},
    {"SetRelimitationMode(1)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetRelimitationMode(1); }, false, 0, 0},
    {"SetMasterGuide(null)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetMasterGuide(nullptr); }, false, 0, 0},
    {"SetMasterGuide(the same)", [&](KORCrvCrvSweepMk2& ioSweep) { ioSweep.SetMasterGuide(inputs.guides[0]); }, true, 0, 0},
  };
  for (const Case& c : cases)
  {
    CrvCrvSweepTOperator sweep = inputs.Create(scene, BASIC);
    auto& mk2 = static_cast<KORCrvCrvSweepMk2&>(*sweep);
    ASSERT_EQ(sweep->GetNumberOfExtrudedSweeps(), 1) << c.name;
    const std::vector<KORExtrudedSweepSurface*> before = CrvCrvSweepTPieces(*sweep);
    c.option(mk2);
    EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), c.drops ? 0 : 1) << c.name;
    if (!c.drops)
    {
      EXPECT_EQ(CrvCrvSweepTPieces(*sweep), before) << c.name;
    }
    EXPECT_EQ(mk2.HasTangency(1), c.first) << c.name;
    EXPECT_EQ(mk2.HasTangency(2), c.last) << c.name;
  }
}

// A new master profile remakes the extruded pieces on the same shapes.
TEST(KORCrvCrvSweepOptions, MasterProfileRemakesOnlyTheExtrudedPieces)
{
  CrvCrvSweepTScene scene;
  CrvCrvSweepTThree inputs(scene);
  CrvCrvSweepTOperator sweep = inputs.Create(scene, BASIC);
  auto& mk2 = static_cast<KORCrvCrvSweepMk2&>(*sweep);
  const KORFrFSweepShape* shape = mk2.GetInnerSweep()->GetSweepShape();
  const KORFrFSweepShape* multi = mk2.GetInnerSweep()->GetMultiShape();
  ASSERT_NE(shape, nullptr);
  const std::vector<KORExtrudedSweepSurface*> before = CrvCrvSweepTPieces(*sweep);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0]->GetProfile(), inputs.profiles[0]);
  mk2.SetMasterProfile(inputs.profiles[2]);
  EXPECT_EQ(mk2.GetInnerSweep()->GetSweepShape(), shape);
  EXPECT_EQ(mk2.GetInnerSweep()->GetMultiShape(), multi);
  const std::vector<KORExtrudedSweepSurface*> after = CrvCrvSweepTPieces(*sweep);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]->GetProfile(), inputs.profiles[2]);
  sweep->Run();
  ASSERT_NE(CrvCrvSweepTPieces(*sweep)[0]->GetSurface(), nullptr);
  mk2.SetMasterProfile(nullptr);
  EXPECT_EQ(CrvCrvSweepTPieces(*sweep)[0]->GetProfile(), inputs.profiles[2]);
}

TEST(KORCrvCrvSweepOptions, TangencyNormalsFollowTheirPlanesAndANullPlaneDropsBoth)
{
  CrvCrvSweepTScene scene;
  CrvCrvSweepTThree inputs(scene);
  CrvCrvSweepTOperator sweep = inputs.Create(scene, ADVANCED);
  auto& mk2 = static_cast<KORCrvCrvSweepMk2&>(*sweep);
  const KORMathPlane a(scene.At(1., 2., 3.), KORMathVector(0.2, 0.3, 0.9));
  const KORMathPlane b(scene.At(-1., 0., 4.), KORMathVector(-0.5, 0.1, 0.8));
  mk2.SetTangency(1, &a);
  mk2.SetTangency(2, &b);
  ASSERT_NE(mk2.GetTangencyNormal(1), nullptr);
  ASSERT_NE(mk2.GetTangencyNormal(2), nullptr);
  EXPECT_LT((*mk2.GetTangencyNormal(1) - KORMathVector(a.GetNormal())).SquareNorm(), 1e-28);
  EXPECT_LT((*mk2.GetTangencyNormal(2) - KORMathVector(b.GetNormal())).SquareNorm(), 1e-28);
  mk2.SetTangency(1, &b);
  EXPECT_LT((*mk2.GetTangencyNormal(1) - KORMathVector(b.GetNormal())).SquareNorm(), 1e-28);
  mk2.SetTangency(2, nullptr);
  EXPECT_EQ(mk2.GetTangencyNormal(1), nullptr);
  EXPECT_EQ(mk2.GetTangencyNormal(2), nullptr);
  EXPECT_EQ(mk2.HasTangency(1), 1);
  EXPECT_EQ(mk2.HasTangency(2), 1);
}

// The copy keeps the inputs and the frame, and starts tangency and relimitation anew.
TEST(KORCrvCrvSweepOptions, CopyRebuildsTheSameLoftWithoutTheSourceOptions)
{
  CrvCrvSweepTScene scene;
  CrvCrvSweepTThree inputs(scene);
  CrvCrvSweepTOperator source = inputs.Create(scene, ADVANCED);
  auto& mk2 = static_cast<KORCrvCrvSweepMk2&>(*source);
  mk2.SetRelimitationMode(1);
  mk2.Run();
  const KORMathPlane plane(scene.At(0., 0., 0.), KORMathVector(scene.Axis().GetThirdDirection()));
  mk2.SetTangency(1, &plane);
  ASSERT_NE(source->GetMovingFrame(), nullptr);
  CrvCrvSweepTOperator copy(CreateCrvCrvSweep(source.get(), BASIC));
  ASSERT_NE(copy, nullptr);
  auto& copied = static_cast<KORCrvCrvSweepMk2&>(*copy);
  EXPECT_EQ(copied.GetRelimitationMode(), 0);
  EXPECT_EQ(copied.HasTangency(1), 0);
  EXPECT_EQ(copy->GetMasterGuide(), inputs.guides[0]);
  EXPECT_NE(copy->GetMovingFrame(), source->GetMovingFrame());
  const std::vector<KORExtrudedSweepSurface*> pieces = CrvCrvSweepTPieces(*copy);
  ASSERT_EQ(pieces.size(), 1u);
  KORSurface* surface = pieces[0]->GetSurface();
  for (int j = 0; j < 3; ++j)
  {
    const double z = scene.Local(CrvCrvSweepTCurvePoint(*inputs.profiles[j], 0.))[2];
    const double u = CrvCrvSweepTIsoAt(scene, *surface, z);
    for (int k = 0; k < 20; ++k)
      EXPECT_LT(CrvCrvSweepTDistance(scene.Factory(), inputs.profiles[j], CrvCrvSweepTSurfacePoint(*surface, u, k / 19.)),
                scene.Resolution());
  }
  EXPECT_NEAR(copied.GetBaseCurves()->GetOneBaseCurve(0)->GetParameter(), 0.2, 1e-9);
}

TEST(KORCrvCrvSweepOptions, CheckerMeasuresTheLoftAgainstItsGuidesAndProfiles)
{
  CrvCrvSweepTScene scene;
  KORFrFCompositeCurve* guides[2] = {scene.Guide(-1., 0.), scene.Guide(1., 0.)};
  // End profiles at the guides' ends: the guides run along the pieces' whole borders.
  KORFrFCompositeCurve* profiles[3] = {scene.Arch(0., 0.5), scene.Arch(5., 0.8), scene.Arch(10., 0.3)};
  CrvCrvSweepTOperator sweep(CreateCrvCrvSweep(scene.Factory(), guides, 2, profiles, 3, ADVANCED));
  EXPECT_EQ(sweep->GetSweepChecker(), nullptr);
  sweep->Run();
  // The caller's walk through the pieces does not narrow the checker's grid.
  CrvCrvSweepTPieces(*sweep);
  KORFrFSweepChecker* checker = sweep->GetSweepChecker();
  ASSERT_NE(checker, nullptr);
  // A second checker replaces the first (the operator frees it).
  checker = sweep->GetSweepChecker();
  ASSERT_NE(checker, nullptr);
  checker->Run();
  for (long g = 0; g < 2; ++g)
  {
    KORTransitionDeviationResult values;
    KORTransitionPositionResult points;
    checker->GetMaxDevOnGuide(g, 0, values, points);
    EXPECT_GE(values.values[0], 0.) << g;
    EXPECT_LT(values.values[0], scene.Resolution()) << g;
  }
  for (long k = 0; k < 3; ++k)
  {
    KORTransitionDeviationResult values;
    KORTransitionPositionResult points;
    checker->GetMaxDevOnProfile(k, 0, values, points);
    EXPECT_GE(values.values[0], 0.) << k;
    EXPECT_LT(values.values[0], scene.Resolution()) << k;
  }
}

// The section halfway between the first two profiles, in its plane and between the guides.
TEST(KORCrvCrvSweepOptions, ImplicitProfileIsTheSectionBetweenTheFirstTwoProfiles)
{
  CrvCrvSweepTScene scene;
  CrvCrvSweepTThree inputs(scene);
  CrvCrvSweepTOperator sweep = inputs.Create(scene, ADVANCED);
  KORFrFCompositeCurve* implicit = sweep->GetImplicitProfileCcv();
  ASSERT_NE(implicit, nullptr);
  EXPECT_EQ(sweep->GetImplicitProfileCcv(), implicit);
  for (int k = 0; k <= 20; ++k)
    EXPECT_NEAR(scene.Local(CrvCrvSweepTCurvePoint(*implicit, k / 20.))[2], 3.5, 1e-9) << k;
  EXPECT_NEAR(scene.Local(CrvCrvSweepTCurvePoint(*implicit, 0.))[0], -1., 1e-9);
  EXPECT_NEAR(scene.Local(CrvCrvSweepTCurvePoint(*implicit, 1.))[0], 1., 1e-9);
  sweep->Run();
  EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 1);

  KORFrFCompositeCurve* single[1] = {inputs.profiles[0]};
  CrvCrvSweepTOperator alone(CreateCrvCrvSweep(scene.Factory(), inputs.guides, 2, single, 1, ADVANCED));
  EXPECT_EQ(alone->GetImplicitProfileCcv(), nullptr);
}

// The copy sweeps with a duplicate of the source's frame, of the source frame's kind.
TEST(KORCrvCrvSweepOptions, CopyKeepsTheKindOfTheSourceFrame)
{
  CrvCrvSweepTScene scene;
  CrvCrvSweepTThree inputs(scene);
  const KORMathDirection normal = scene.Axis().GetThirdDirection();
  std::unique_ptr<KORFrFMovingFrame> frame(CreateParallelToPlaneMovingFrame(inputs.guides[0], &normal));
  CrvCrvSweepTOperator source = inputs.Create(scene, ADVANCED);
  source->SetMovingFrame(frame.get());
  CrvCrvSweepTOperator copy(CreateCrvCrvSweep(source.get(), BASIC));
  ASSERT_NE(copy->GetMovingFrame(), nullptr);
  EXPECT_NE(copy->GetMovingFrame(), frame.get());
  EXPECT_TRUE(copy->GetMovingFrame()->IsATypeOf(KORMovingFrameParallelToPlane));
  EXPECT_EQ(CrvCrvSweepTPieces(*copy).size(), 1u);
}

// One profile and no guide: the frame's curve carries the profile, translated along a straight spine.
TEST(KORCrvCrvSweepOptions, OneProfileAlongAGivenFrameIsTranslated)
{
  CrvCrvSweepTScene scene;
  KORFrFCompositeCurve* spine = scene.Guide(0., -2.);
  KORFrFCompositeCurve* profile[1] = {scene.Profile(0., {{-1., 0.}, {0., 0.5}, {1., 0.}}, 0.3)};
  std::unique_ptr<KORFrFMovingFrame> frame(CreateOrthoMovingFrame(spine));
  CrvCrvSweepTOperator sweep(CreateCrvCrvSweep(scene.Factory(), nullptr, 0, profile, 1, ADVANCED));
  sweep->SetMovingFrame(frame.get());
  EXPECT_EQ(sweep->GetMasterGuide(), spine);
  EXPECT_EQ(sweep->GetImplicitProfileCcv(), nullptr);
  sweep->Run();
  const std::vector<KORExtrudedSweepSurface*> pieces = CrvCrvSweepTPieces(*sweep);
  ASSERT_EQ(pieces.size(), 2u);
  for (KORExtrudedSweepSurface* piece : pieces)
  {
    ASSERT_NE(piece->GetSurface(), nullptr);
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j)
      {
        const std::array<double, 3> local = scene.Local(CrvCrvSweepTSurfacePoint(*piece->GetSurface(), i / 19., j / 19.));
        // Back in the profile's plane, the point lies on the profile.
        const double gap = CrvCrvSweepTDistance(scene.Factory(), profile[0], scene.At(local[0], local[1], 0.));
        EXPECT_LT(gap, scene.Resolution()) << i << " " << j;
      }
  }
}
