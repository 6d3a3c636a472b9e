#include "KORChildProcess.h"
#include "KORStrictEquationsScope.h"
#include "Support/KORSurfaceTestSupport.h"

#include "KORError.h"
#include "KORGeometryTOV.h"
#include "KORListPtrKORMKReport.h"
#include "KORMK_CHECKUP.h"
#include "KORMKReport.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirBox.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLine.h"
#include "KORMathLinearX.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurEvalResult.h"
#include "Support/KORTOVTestObjects.h"
#include "Surfaces/KORSurfaceGrid.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// S(u, v) = (u v, v, u^2) over [0, 3] x [0, 2], three patches in u and two in v. Su vanishes at (0, 0)
// only, where the normal taken from the centre (1.5, 1) is (-2 du, 0, dv) for the unit direction
// (du, dv) towards it: (-3, 0, 1) / sqrt(10).
class KORSurfaceTOVTest : public KORSurfaceTest
{
protected:
  KORTestPolySurfaceTOV* Saddle(bool iKnotsInV = true)
  {
    const KORMathPolynomXY coordinates[3] = {KORTestQuadratic(0, 0, 0, 0, 1), KORTestQuadratic(0, 0, 1),
                                             KORTestQuadratic(0, 0, 0, 1)};
    return NewPolySurface(coordinates, {0.0, 1.0, 2.0, 3.0},
                          iKnotsInV ? std::vector<double>{0.0, 1.0, 2.0} : std::vector<double>{}, 0.0, 2.0);
  }
  static KORMathVector ExpectedNormal(double iU, double iV)
  {
    return KORMathVector(iV, 0.0, 2.0 * iU) ^ KORMathVector(iU, 1.0, 0.0);
  }
  static KORSurLimits Limits(const KORSurfaceTOV* iSurface, double iUMin, double iVMin, double iUMax, double iVMax)
  {
    KORSurLimits limits;
    limits.SetExtremities(iUMin, iVMin, iUMax, iVMax, iSurface->GetParamReference());
    return limits;
  }
  static KORMathPoint Eval(const KORMathFunctionXY* const iFunctions[3], double iU, double iV)
  {
    return KORMathPoint(iFunctions[0]->Eval(iU, iV), iFunctions[1]->Eval(iU, iV), iFunctions[2]->Eval(iU, iV));
  }
};

} // namespace

TEST_F(KORSurfaceTOVTest, PatchEquationsAreBuiltOnceAndMatchTheSurfaceInLocalParameters)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  KORSurfaceTOV::EquationLock lock(*surface);
  const KORMathFunctionXY* first[3] = {nullptr, nullptr, nullptr};
  for (int pass = 0; pass < 2; ++pass)
    for (long iu = 1; iu <= 3; ++iu)
      for (long iv = 1; iv <= 2; ++iv)
      {
        const KORMathFunctionXY* f[3] = {nullptr, nullptr, nullptr};
        surface->GetEquation(iu, iv, f[0], f[1], f[2]);
        ASSERT_NE(f[2], nullptr);
        KORExpectNearPoint(Eval(f, 0.25, 0.75), surface->PointAt(iu - 1 + 0.25, iv - 1 + 0.75), 1e-14);
        if (iu == 1 && iv == 1 && pass == 0)
          std::copy(f, f + 3, first);
        if (iu == 1 && iv == 1 && pass == 1)
        {
          EXPECT_EQ(f[1], first[1]);
        }
      }
  EXPECT_EQ(surface->_equationsBuilt, 6);
  EXPECT_EQ(surface->IsEquationComputed(3, 2), 1);

  // The global equations run over the patches in global parameters.
  const KORMathFunctionXY* global[3] = {nullptr, nullptr, nullptr};
  surface->GetGlobalEquation(global[0], global[1], global[2]);
  for (const auto& [u, v] : {std::pair{0.5, 0.5}, {2.5, 1.25}, {1.75, 1.9}})
    KORExpectNearPoint(Eval(global, u, v), surface->PointAt(u, v), 1e-13);
  EXPECT_EQ(surface->_equationsBuilt, 6);
}

TEST_F(KORSurfaceTOVTest, AModificationDropsTheCachesAndUnlockNeverGoesBelowZero)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  KORMathBox box;
  surface->GetBoundingBox(box);
  EXPECT_NE(surface->GetBoxesCache(), nullptr);
  EXPECT_EQ(surface->IsEquationComputed(1, 1), 1);
  surface->IsModified();
  EXPECT_EQ(surface->GetBoxesCache(), nullptr);
  EXPECT_EQ(surface->IsEquationComputed(1, 1), 0);

  surface->Unlock();
  EXPECT_EQ(surface->GetUseCount(), 0);
  surface->Lock();
  EXPECT_EQ(surface->IsModifiable(), 0);
  surface->Unlock();
  surface->Unlock();
  EXPECT_EQ(surface->GetUseCount(), 0);
  EXPECT_EQ(surface->IsModifiable(), 1);
}

TEST_F(KORSurfaceTOVTest, StrictModeRefusesEquationsOfAnUnlockedSurfaceAndChangesOfALockedOne)
{
  KORStrictEquationsScope strict;
  KORTestPolySurfaceTOV* surface = Saddle();
  const KORMathFunctionXY* f[3] = {nullptr, nullptr, nullptr};
  EXPECT_EQ(KORRaisedBy([&] { surface->GetGlobalEquation(f[0], f[1], f[2]); }).key, "GeoObInOpenEquation");
  EXPECT_EQ(KORRaisedBy([&] { surface->GetEquation(1, 1, f[0], f[1], f[2]); }).key, "GeoObInOpenEquation");

  const uint32_t references = surface->GetOwnCount();
  surface->Lock();
  EXPECT_EQ(surface->GetOwnCount(), references + 1);
  surface->GetEquation(1, 1, f[0], f[1], f[2]);
  KORMathBox box;
  surface->GetBoundingBox(box);
  // A locked surface cannot change: the boxes go, the equations stay.
  const KORRaised raised = KORRaisedBy([&] { surface->IsModified(); });
  EXPECT_EQ(raised.key, "GeoObInOpenEquation");
  EXPECT_EQ(raised.id, 16u);
  EXPECT_EQ(surface->GetBoxesCache(), nullptr);
  EXPECT_EQ(surface->IsEquationComputed(1, 1), 1);
  surface->Unlock();
  EXPECT_EQ(surface->GetOwnCount(), references);

  // Once the table exists, reading a patch needs no lock.
  EXPECT_EQ(KORRaisedBy([&] { surface->GetEquation(2, 1, f[0], f[1], f[2]); }).id, 0u);
  EXPECT_EQ(KORRaisedBy([&] { surface->GetGlobalEquation(f[0], f[1], f[2]); }).key, "GeoObInOpenEquation");
}

TEST_F(KORSurfaceTOVTest, BoxesHoldEachPatchAndTheSurfaceWithinItsLimits)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  surface->SetLimits(Limits(surface, 0.5, 0.25, 1.5, 0.75));
  KORMathBox whole;
  surface->GetBoundingBox(whole);
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double s = 0.1 * i;
      const double t = 0.1 * j;
      EXPECT_TRUE(whole.IsContaining(surface->PointAt(0.5 + s, 0.25 + 0.5 * t)));
      for (long iu = 1; iu <= 3; ++iu)
        for (long iv = 1; iv <= 2; ++iv)
        {
          KORMathBox patch;
          surface->GetInternalMaxBoundingBox(iu, iv, patch);
          EXPECT_TRUE(patch.IsContaining(surface->PointAt(iu - 1 + s, iv - 1 + t))) << iu << iv;
        }
    }
  // Only the limits count for the whole box: z = u^2 stays below 1.5^2 there.
  EXPECT_LT(whole.GetHigh().GetZ(), 2.3);
  EXPECT_FALSE(whole.IsContaining(surface->PointAt(3.0, 2.0)));
  KORMathBox cut;
  surface->GetInternalBoundingBox(3, 2, cut);
  EXPECT_TRUE(cut.IsEmpty());
  EXPECT_EQ(KORRaisedBy([&] {
              KORMathBox box;
              surface->GetInternalMaxBoundingBox(4, 1, box);
            }).id,
            0x20006u);
}

TEST_F(KORSurfaceTOVTest, DirectionBoxesHoldTheNormalsOfThePatchesWithinTheLimits)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  surface->SetLimits(Limits(surface, 0.5, 0.25, 1.5, 0.75));
  KORMathDirBox whole;
  surface->GetDirBox(whole);
  ASSERT_FALSE(whole.IsEmpty());
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double u = 0.5 + 0.1 * i;
      const double v = 0.25 + 0.05 * j;
      const KORMathVector normal = ExpectedNormal(u, v);
      EXPECT_TRUE(whole.IsContaining(normal, 1e-12)) << u << " " << v;
      KORMathDirBox patch;
      surface->GetInternalDirBox(u < 1.0 ? 1 : 2, 1, patch);
      EXPECT_TRUE(patch.IsContaining(normal, 1e-12)) << u << " " << v;
    }
  // Outside the limits the direction boxes stay empty; the boxes do not.
  for (const auto& [iu, iv] : {std::pair{3L, 1L}, {1L, 2L}, {3L, 2L}})
  {
    KORMathDirBox patch;
    surface->GetInternalDirBox(iu, iv, patch);
    EXPECT_TRUE(patch.IsEmpty()) << iu << iv;
    KORMathBox box;
    surface->GetInternalMaxBoundingBox(iu, iv, box);
    EXPECT_FALSE(box.IsEmpty());
  }
}

TEST_F(KORSurfaceTOVTest, APatchWhoseNormalsMayPointAnywhereGetsTheWholeSphere)
{
  // Over [0, 1] x [0, 1] the enclosures of Nx = -2u, Ny = 2u^2 and Nz = v all hold 0.
  KORTestPolySurfaceTOV* surface = Saddle();
  for (const auto& [iu, iv] : {std::pair{0L, 0L}, {1L, 1L}})
  {
    KORMathDirBox box;
    if (iu == 0)
      surface->GetDirBox(box);
    else
      surface->GetInternalDirBox(iu, iv, box);
    EXPECT_EQ(box.GetHalfAngle(), KORPI);
    KORExpectNearVector(box.GetDirection(), KORMathVector(0.0, 0.0, 1.0), 1e-15);
  }
  KORMathDirBox regular;
  surface->GetInternalDirBox(3, 2, regular);
  EXPECT_LT(regular.GetHalfAngle(), KORPIBY2);
}

TEST_F(KORSurfaceTOVTest, NormalsAreUnitCrossProductsAndTheLimitFromTheCentreWhereTheyDegenerate)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  for (const auto& [u, v] : {std::pair{1.0, 1.0}, {2.5, 0.5}, {0.0, 1.5}})
    KORExpectNearVector(KORSurfaceEvalAt(surface->Interface(), u, v).normal, KORMathDirection(ExpectedNormal(u, v)),
                        1e-14);
  const KORMathDirection pole = KORSurfaceEvalAt(surface->Interface(), 0.0, 0.0).normal;
  KORExpectNearVector(pole, KORMathVector(-3.0, 0.0, 1.0) / std::sqrt(10.0), 1e-9);
  EXPECT_EQ(surface->GetUseCount(), 0);
}

TEST_F(KORSurfaceTOVTest, LocalAndMultipleEvaluationsGiveWhatTheCommandAsks)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  KORSurParam param;
  surface->CreateParam(2.0, 0.5, param);
  KORSurEvalCommand command;
  command.OrderEvalFirstDeriv();
  command.OrderEvalNormal();
  KORSurEvalLocal local;
  surface->EvalLocal(param, command, local);
  KORMathPoint point;
  KORMathVector du;
  KORMathVector normal;
  local.GetPoint(point);
  local.GetFirstDerivU(du);
  local.GetNormal(normal);
  EXPECT_EQ(point, surface->PointAt(2.0, 0.5));
  KORExpectNearVector(du, KORMathVector(0.5, 0.0, 4.0), 1e-15);
  KORExpectNearVector(normal, KORMathDirection(ExpectedNormal(2.0, 0.5)), 1e-15);

  // The values run from the low corner to exactly the high one.
  const KORSurLimits limits = Limits(surface, 0.1, 0.3, 2.9, 1.7);
  struct Case
  {
    long nbU;
    std::vector<double> us;
  };
  for (const Case& c : {Case{1, {0.1}}, Case{2, {0.1, 2.9}}, Case{5, {0.1, 0.8, 1.5, 2.2, 2.9}}})
  {
    KORSurEvalResult result;
    surface->EvalMultiple(limits, c.nbU, 2, KORSurEvalCommand(1), result);
    for (long i = 0; i < c.nbU; ++i)
    {
      KORExpectNearPoint(result.GetPoints().GetPoint(i, 0), surface->PointAt(c.us[i], 0.3), 1e-14);
      KORExpectNearPoint(result.GetPoints().GetPoint(i, 1), surface->PointAt(c.us[i], 1.7), 1e-14);
    }
    EXPECT_EQ(result.GetPoints().GetPoint(c.nbU - 1, 1), surface->PointAt(c.us.back(), 1.7));
  }
}

TEST_F(KORSurfaceTOVTest, GridEvaluationWalksFromTheLowCornerToExactlyTheHighOne)
{
  // The nodes of 5 values over [0.1, 2.9]: the second half is stepped back from 2.9.
  const double nodes[5] = {0.1, 0.8, 1.5, 2.2, 2.9};
  for (long i = 0; i < 5; ++i)
    EXPECT_NEAR(KORSurfaceGridValue(0.1, 2.9, 5, i), nodes[i], 1e-15) << i;
  EXPECT_EQ(KORSurfaceGridValue(0.1, 2.9, 5, 4), 2.9);
  EXPECT_EQ(KORSurfaceGridValue(0.1, 0.7, 7, 6), 0.7);
  EXPECT_EQ(KORSurfaceGridValue(0.1, 2.9, 1, 0), 0.1);

  KORTestPolySurfaceTOV* surface = Saddle();
  const KORSurLimits limits = Limits(surface, 0.1, 0.3, 2.9, 1.7);
  const double vs[3] = {0.3, 1.0, 1.7};
  KORMathGridOfPoints points(5, 3);
  KORMathGridOfVectors first(5, 6);
  KORMathGridOfVectors second(5, 9);
  surface->Eval(limits, 7, &points, &first, &second);
  for (long j = 0; j < 3; ++j)
    for (long i = 0; i < 5; ++i)
    {
      const double u = nodes[i];
      const double v = vs[j];
      const long k = i + 5 * j;
      KORExpectNearPoint(points.GetPoint(i, j), surface->PointAt(u, v), 1e-14);
      KORExpectNearVector(first.GetVector((2 * k) / 6, (2 * k) % 6), KORMathVector(v, 0.0, 2.0 * u), 1e-14);
      KORExpectNearVector(first.GetVector((2 * k + 1) / 6, (2 * k + 1) % 6), KORMathVector(u, 1.0, 0.0), 1e-14);
      KORExpectNearVector(second.GetVector((3 * k) / 9, (3 * k) % 9), KORMathVector(0.0, 0.0, 2.0), 1e-14);
      KORExpectNearVector(second.GetVector((3 * k + 1) / 9, (3 * k + 1) % 9), KORMathVector(1.0, 0.0, 0.0), 1e-14);
    }
  EXPECT_EQ(points.GetPoint(4, 2), surface->PointAt(2.9, 1.7));

  // Derivatives alone take their counts from their own grid; a count of 1 is refused.
  KORMathGridOfVectors alone(5, 6);
  surface->Eval(limits, 2, nullptr, &alone, nullptr);
  KORExpectNearVector(alone.GetVector(4, 5), KORMathVector(2.9, 1.0, 0.0), 1e-14);
  KORMathGridOfPoints row(1, 3);
  EXPECT_THROW(surface->Eval(limits, 1, &row, nullptr, nullptr), KORError);
}

TEST_F(KORSurfaceTOVTest, ParametersOfAClosedDirectionComeBackIntoTheMaximumLimits)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  surface->_closedU = true;
  KORSurParam param;
  surface->CreateParam(3.5, 1.25, param);
  EXPECT_NEAR(param.GetParamU(), 0.5, 1e-14);
  EXPECT_EQ(param.GetPatchNumberU(), 1);
  EXPECT_DOUBLE_EQ(param.GetParamV(), 1.25);
  surface->CreateParam(0.5, 3L, 0.25, 2L, param);
  EXPECT_NEAR(param.GetParamU(), 2.5, 1e-14);
  EXPECT_EQ(param.GetPatchNumberV(), 2);
  KORTOVCapturedOutput captured;
  const KORSurParam kept = surface->KORSurfaceTOV::CreateParam(3.5, 1.25);
  EXPECT_DOUBLE_EQ(kept.GetParamU(), 3.5);

  surface->_closedU = false;
  const KORSurParam local = surface->KORSurfaceTOV::CreateParam(0.5, 2L, 0.25, 1L);
  EXPECT_DOUBLE_EQ(local.GetParamU(), 1.5);
  EXPECT_DOUBLE_EQ(local.GetParamV(), 0.25);
}

TEST_F(KORSurfaceTOVTest, CompareTellsParametersApartByTheirDistanceInSpace)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  const double resolution = surface->GetResolution(KORResolutionC0);
  KORSurParam a;
  surface->CreateParam(1.0, 1.0, a);
  EXPECT_EQ(surface->Compare(a, a), 0);
  // |Su|^2 = 5 at (1, 1), Sv is (1, 1, 0).
  for (const auto& [factor, distinct] : {std::pair{0.99, 0}, {1.01, 1}})
  {
    KORSurParam b;
    surface->CreateParam(1.0 + factor * resolution / std::sqrt(5.0), 1.0, b);
    EXPECT_EQ(surface->Compare(a, b), distinct) << factor;
  }
}

TEST_F(KORSurfaceTOVTest, BaseAnswersOfASurfaceWithoutClosedForms)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  KORMathTransformation1D mapping;
  EXPECT_EQ(KORRaisedBy([&] { surface->GetMappingU(mapping); }).text, "KORSurfaceTOV::GetMappingU");
  EXPECT_EQ(KORRaisedBy([&] { surface->GetMappingV(mapping); }).text, "KORSurfaceTOV::GetMappingV");
  KORSurParam param;
  const KORRaised inversion = KORRaisedBy([&] { surface->GetParam(KORMathPoint(), param); });
  EXPECT_EQ(inversion.id, 0x20008u);
  EXPECT_EQ(inversion.text, "KORSurfaceTOV::GetParam");
  double w = 0.0;
  EXPECT_EQ(KORRaisedBy([&] { surface->GetParamOnIsopar(KORMathPoint(), KORIsoParameterU, param, param, w); }).text,
            "KORSurfaceTOV::GetParam");

  KORMathTransformation2D map(2.0, 3.0, 4.0, 5.0, 6.0, 7.0);
  EXPECT_EQ(surface->IsInvariant(KORMathTransformation(), &map), 1);
  double coefficients[6];
  map.GetCoef(coefficients);
  EXPECT_EQ(std::vector<double>(coefficients, coefficients + 6), (std::vector<double>{1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(surface->IsInvariant(KORMathTransformation(KORMathVector(1.0, 0.0, 0.0)), nullptr), 0);
  EXPECT_EQ(surface->IsConfused(KORMathTransformation(), surface->Interface(), nullptr), 1);
  EXPECT_EQ(surface->IsConfused(KORMathTransformation(KORMathVector(0.0, 0.0, 1.0)), surface->Interface(), nullptr),
            0);
  EXPECT_EQ(surface->GetGeometricRep(), surface->Interface());
  EXPECT_EQ(surface->IsLinear(), KORIsoParameterNone);

  KORMathTransformation2D* offsetMap = &map;
  const KORRaised offset =
    KORRaisedBy([&] { surface->CreateOffset(Factory(), 1.0, Limits(surface, -1.0, 0.0, 3.0, 2.0), offsetMap); });
  EXPECT_EQ(offset.id, 13u);
  EXPECT_EQ(offset.key, "GeoObIntBadGeometry");
  EXPECT_EQ(offsetMap, nullptr);
}

TEST_F(KORSurfaceTOVTest, InvarianceIsSampledOnSurfacesWithAnImplicitEquation)
{
  // The flat surface (u, v, u v / 10) over [0, 3] x [0, 2] lies on z = x y / 10.
  const KORMathPolynomXY coordinates[3] = {KORTestQuadratic(0, 1, 0), KORTestQuadratic(0, 0, 1),
                                           KORTestQuadratic(0, 0, 0, 0, 0.1)};
  KORTestPolySurfaceTOV* surface = NewPolySurface(coordinates, {0.0, 1.0, 3.0}, {0.0, 2.0});
  surface->_invertible = true;
  // The half turn about the z axis maps z = x y / 10 onto itself: (u, v) goes to (-u, -v).
  const KORMathTransformation halfTurn(KORPI, KORMathLine(KORMathPoint(0, 0, 0), KORMathVector(0, 0, 1)));
  KORMathTransformation2D map;
  ASSERT_EQ(surface->IsInvariant(halfTurn, &map), 1);
  for (const auto& [u, v] : {std::pair{0.5, 1.5}, {2.0, 0.25}})
  {
    const KORMathPoint2D image = map.Apply(KORMathPoint2D(u, v));
    EXPECT_NEAR(image.GetX(), -u, 1e-12);
    EXPECT_NEAR(image.GetY(), -v, 1e-12);
  }
  EXPECT_EQ(surface->IsInvariant(KORMathTransformation(KORMathVector(0.5, 0.0, 0.0)), nullptr), 0);
}

TEST_F(KORSurfaceTOVTest, DeprecatedFormsWarnOnceAndOrientationNoticesAtEveryCall)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORTestPolySurfaceTOV* surface = Saddle();
  KORTOVCapturedOutput captured;
  for (int i = 0; i < 3; ++i)
    surface->GetInternalLimits(1, 1);
  EXPECT_EQ(captured.Out(), " \033[31mWarning. Ne plus utiliser KORSurfaceTOV::GetInternalLimits(...). Remplacer par "
                            "void KORSurfaceTOV::GetInternalLimits(...).  \033[0m\n");
  KORTOVCapturedOutput notices;
  EXPECT_EQ(surface->GetOrientation(), 1);
  surface->SetOrientation(-1);
  EXPECT_EQ(surface->GetOrientation(), 1);
  EXPECT_EQ(notices.Out(), "Ne plus appeler GetOrientation. Merci.\nNe plus appeler SetOrientation. Merci.\n"
                           "Ne plus appeler GetOrientation. Merci.\n");
}

TEST(KORSurfaceLimitWarningsTest, EachValueFormWarnsOnceInTheWordsOfItsClass)
{
  KORSurfaceLimitWarnings warnings("KORTestSurfaceTOV", "KORSurParam ", {KORSurfaceLimitForm::End});
  KORTOVCapturedOutput captured;
  for (int i = 0; i < 2; ++i)
    for (KORSurfaceLimitForm form : {KORSurfaceLimitForm::Start, KORSurfaceLimitForm::End, KORSurfaceLimitForm::Max,
                                     KORSurfaceLimitForm::InternalMax})
      warnings.Warn(form);
  EXPECT_EQ(captured.Out(),
            " \033[31mWarning. Ne plus utiliser KORSurParam KORTestSurfaceTOV::GetStartLimit(...). Remplacer par void "
            "KORTestSurfaceTOV::GetStartLimit(...).  \033[0m\n"
            " \033[31mWarning. Ne plus utiliser KORTestSurfaceTOV::GetMaxLimits(...). Remplacer par void "
            "KORTestSurfaceTOV::GetMaxLimits(...).  \033[0m\n"
            " \033[31mWarning. Ne plus utiliser KORTestSurfaceTOV::GetInternalMaxLimits(...). Remplacer par void "
            "KORTestSurfaceTOV::GetInternalMaxLimits(...).  \033[0m\n");
}

TEST_F(KORSurfaceTOVTest, AnExtrapolatedGridKeepsItsPatchesAndBuildsOnlyTheNewOnes)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  KORMathBox kept;
  surface->GetInternalMaxBoundingBox(3, 2, kept);
  KORSurfaceTOV::EquationLock lock(*surface);
  const KORMathFunctionXY* before[3] = {nullptr, nullptr, nullptr};
  surface->GetEquation(3, 2, before[0], before[1], before[2]);
  const int built = surface->_equationsBuilt;

  surface->ExtrapolateU(1, true);
  const KORMathFunctionXY* after[3] = {nullptr, nullptr, nullptr};
  surface->GetEquation(3, 2, after[0], after[1], after[2]);
  EXPECT_EQ(after[0], before[0]);
  // The boxes of the grid are re-laid at once: only the two new patches were built for them.
  EXPECT_EQ(surface->_equationsBuilt, built + 2);
  const KORMathFunctionXY* added[3] = {nullptr, nullptr, nullptr};
  surface->GetEquation(0, 1, added[0], added[1], added[2]);
  EXPECT_EQ(surface->_equationsBuilt, built + 2);
  KORExpectNearPoint(Eval(added, 0.5, 0.5), surface->PointAt(-0.5, 0.5), 1e-14);

  KORMathBox box;
  surface->GetInternalMaxBoundingBox(3, 2, box);
  EXPECT_EQ(box.GetLow(), kept.GetLow());
  EXPECT_EQ(box.GetHigh(), kept.GetHigh());
  surface->GetInternalMaxBoundingBox(0, 1, box);
  for (double s : {0.0, 0.5, 1.0})
    EXPECT_TRUE(box.IsContaining(surface->PointAt(-1.0 + s, s)));
}

TEST_F(KORSurfaceTOVTest, AuxiliaryFunctionsFollowTheirCountAcrossAnExtrapolation)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  surface->_auxiliaryCount = 2;
  KORSurfaceTOV::EquationLock lock(*surface);
  const KORMathFunctionXY* f[3] = {nullptr, nullptr, nullptr};
  surface->GetEquation(1, 1, f[0], f[1], f[2]);
  ASSERT_EQ(surface->GetAuxiliaryCount(), 2);
  KORMathFunctionX* first = new KORMathLinearX(1.0, 2.0);
  surface->GetAuxiliaryFunctions()[0] = first;
  surface->GetAuxiliaryFunctions()[1] = new KORMathLinearX(3.0, 4.0);

  // One patch more and one auxiliary function less: the first stays, the second goes.
  surface->_auxiliaryCount = 1;
  surface->ExtrapolateU(1, false);
  surface->GetEquation(4, 1, f[0], f[1], f[2]);
  ASSERT_EQ(surface->GetAuxiliaryCount(), 1);
  EXPECT_EQ(surface->GetAuxiliaryFunctions()[0], first);
  KORExpectNearPoint(Eval(f, 0.5, 0.5), surface->PointAt(3.5, 0.5), 1e-14);
}

TEST_F(KORSurfaceTOVTest, BoxesAskedForAfterAnExtrapolationAreThoseOfTheNewGrid)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  {
    KORSurfaceTOV::EquationLock lock(*surface);
    const KORMathFunctionXY* f[3] = {nullptr, nullptr, nullptr};
    surface->GetEquation(2, 1, f[0], f[1], f[2]);
  }
  surface->ExtrapolateU(2, true);
  for (long iu = -1; iu <= 3; ++iu)
  {
    KORMathBox box;
    surface->GetInternalMaxBoundingBox(iu, 2, box);
    for (double s : {0.0, 0.5, 1.0})
      EXPECT_TRUE(box.IsContaining(surface->PointAt(iu - 1 + s, 1.0 + s))) << iu;
  }
  EXPECT_EQ(surface->_equationsBuilt, 10);
}

TEST_F(KORSurfaceTOVTest, CheckUpReportsANormalAgainstTheParameterisationOnce)
{
  KORTestPolySurfaceTOV* surface = Saddle();
  surface->_reverseNormal = true;
  KORMK_CHECKUP run("");
  EXPECT_EQ(run.Generate(surface, KORMK_CHECKUP::Everything, 0), 1);
  std::vector<std::string> keys;
  for (const KORMKReport* report : *run.GetReports())
    keys.push_back(report->GetKey());
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_NE(keys[0].find("EvalNormal"), std::string::npos) << keys[0];

  surface->_reverseNormal = false;
  KORMK_CHECKUP sound("");
  EXPECT_EQ(sound.Generate(surface, KORMK_CHECKUP::Errors, 0), 0);
}
