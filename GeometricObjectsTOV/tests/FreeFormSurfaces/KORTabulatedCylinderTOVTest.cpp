#include "KORUniqueTempFile.h"
#include "Support/KORQuadricTestSupport.h"

#include "KORCircle.h"
#include "KORCloneManager.h"
#include "KORMathLine.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORRootContainerTOV.h"
#include "KORTOVContainer.h"
#include "KORTOVLogBook.h"
#include "KORTOVStream.h"
#include "KORTabulatedCylinder.h"
#include "KORTabulatedCylinderTOV.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace
{
const KORMathDirection kTabCylAxisZ(0.0, 0.0, 1.0);
constexpr double kTabCylRadius = 2.0;
constexpr double kTabCylTolerance = 1e-9;

class KORTabulatedCylinderTOVTest : public KORQuadricTest
{
protected:
  // Half of the circle of radius 2 about the z axis, in the plane z = 0.
  KORCurve* HalfCircle(KORGeoFactory* iFactory = nullptr) const
  {
    return (iFactory ? iFactory : Factory())->CreateCircle(kTabCylRadius, KORMathOIJ, 0.0, KORPI);
  }
  // The half circle swept along z from v = -1 to v = 2.
  KORTabulatedCylinder* Create(KORCurve* iProfile = nullptr, const KORMathDirection& iDirection = kTabCylAxisZ,
                               double iStart = -1.0, double iEnd = 2.0)
  {
    return Factory()->CreateTabulatedCylinder(iProfile ? iProfile : HalfCircle(), iDirection, iStart, iEnd);
  }
  static KORTabulatedCylinderTOV* Impl(const KORTabulatedCylinder* iSurface)
  {
    return KORImplOf<KORTabulatedCylinderTOV>(iSurface);
  }
  // Global U values across the profile's current range.
  static std::vector<double> ProfileValues(const KORCurve* iProfile, int iCount)
  {
    KORCrvLimits limits;
    iProfile->GetLimits(limits);
    std::vector<double> values;
    for (int k = 0; k < iCount; ++k)
      values.push_back(limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * k / (iCount - 1));
    return values;
  }
};

// A profile S(u, 0) followed along W: P(u) + v W.
void TabCylExpectSweptProfile(const KORSurface* iSurface, const KORCurve* iProfile, const KORMathVector& iW, double iU,
                        double iV)
{
  const KORCurveSample c = KOREvalAt(iProfile, iU);
  const KORSurfaceSample s = KORSurfaceEvalAt(iSurface, iU, iV);
  KORExpectNearPoint(s.point, c.point + iV * iW, kTabCylTolerance);
  KORExpectNearVector(s.du, c.d1, kTabCylTolerance);
  KORExpectNearVector(s.dv, iW, kTabCylTolerance);
  KORExpectNearVector(s.duu, c.d2, kTabCylTolerance);
  KORExpectNearVector(s.duuu, c.d3, kTabCylTolerance);
  for (const KORMathVector* zero : {&s.duv, &s.dvv, &s.duuv, &s.duvv, &s.dvvv})
    KORExpectNearVector(*zero, KORMathVector(0.0, 0.0, 0.0), kTabCylTolerance);
}
} // namespace

TEST_F(KORTabulatedCylinderTOVTest, ACircleSweptAlongItsNormalIsACircularCylinder)
{
  KORTabulatedCylinder* surface = Create();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->GetStart(), -1.0);
  EXPECT_EQ(surface->GetEnd(), 2.0);
  KORMathTransformation1D mapping;
  surface->GetMappingV(mapping);
  EXPECT_EQ(mapping, KORMathTransformation1D(1.0, 0.0));
  EXPECT_EQ(surface->IsClosedV(), 0);
  EXPECT_EQ(surface->IsLinear(), KORIsoParameterU);
  long nbU = 0;
  long nbV = 0;
  surface->GetNumberOfComponent(nbU, nbV);
  EXPECT_EQ(nbV, 1);

  const KORCurve* profile = surface->GetProfile();
  for (double u : ProfileValues(profile, 5))
    for (double v : {-1.0, 0.5, 2.0})
    {
      TabCylExpectSweptProfile(surface, profile, kTabCylAxisZ, u, v);
      const KORSurfaceSample s = KORSurfaceEvalAt(surface, u, v);
      EXPECT_NEAR(std::hypot(s.point.GetX(), s.point.GetY()), kTabCylRadius, kTabCylTolerance);
      EXPECT_NEAR(s.point.GetZ(), v, kTabCylTolerance);
      // The normal of a circular cylinder is radial.
      EXPECT_NEAR(std::fabs(s.normal * KORMathVector(s.point.GetX(), s.point.GetY(), 0.0)), kTabCylRadius, 1e-9);
    }
  KORQuadricExpectDerivatives(surface, 1.0, 0.5, 1e-4, 1e-4, 1e-5);
}

TEST_F(KORTabulatedCylinderTOVTest, ACreationRefusedByItsChecksLeavesNothingInTheContainer)
{
  KORCurve* profile = HalfCircle();
  const long before = ObjectCount();
  EXPECT_EQ(KORRaisedBy([&] { Create(profile, kTabCylAxisZ, 1.0, 1.0); }).id, 0x20008u);
  EXPECT_EQ(KORRaisedBy([&] { Create(profile, kTabCylAxisZ, 2.0, 1.0); }).id, 0x20008u);
  EXPECT_EQ(KORRaisedBy([&] { Create(profile, kTabCylAxisZ, 0.0, 1e21); }).id, 0x20007u);
  EXPECT_EQ(ObjectCount(), before);
  // The profile keeps no subscriber of a refused surface.
  EXPECT_EQ(KORImplOf<KORGeometryTOV>(profile)->GetFirstSubscriber(), nullptr);
}

TEST_F(KORTabulatedCylinderTOVTest, LimitsAndBoxesHoldTheSurface)
{
  KORTabulatedCylinder* surface = Create();
  KORSurLimits limits;
  surface->GetMaxLimits(limits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  const double infinite = Impl(surface)->GetInfinite();
  EXPECT_DOUBLE_EQ(vMin, -infinite);
  EXPECT_DOUBLE_EQ(vMax, infinite);
  EXPECT_EQ(KORRaisedBy([&] { surface->GetInternalMaxLimits(1, 2, limits); }).id, 0x20006u);

  KORMathBox box;
  surface->GetBoundingBox(box);
  KORMathBox patchBox;
  surface->GetInternalMaxBoundingBox(1, 1, patchBox);
  for (double u : ProfileValues(surface->GetProfile(), 7))
    for (double v : {-1.0, 0.0, 2.0})
    {
      const KORMathPoint point = KORQuadricPointAt(surface, u, v);
      EXPECT_TRUE(box.IsContaining(point, 1e-9));
      EXPECT_TRUE(patchBox.IsContaining(point, 1e-9));
    }
  // The box is swept only over the V range.
  double low[3];
  double high[3];
  box.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
  EXPECT_NEAR(low[2], -1.0, 1e-6);
  EXPECT_NEAR(high[2], 2.0, 1e-6);
}

TEST_F(KORTabulatedCylinderTOVTest, PatchEquationsFollowTheProfileArcs)
{
  KORTestPolylineTOV* polyline =
    NewPolyline({KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0), KORMathPoint(1.0, 2.0, 0.0),
                 KORMathPoint(3.0, 2.0, 1.0)});
  const KORMathDirection direction(0.0, 1.0, 2.0);
  KORTabulatedCylinder* surface = Create(polyline->Interface(), direction, 0.0, 3.0);
  long nbU = 0;
  long nbV = 0;
  surface->GetNumberOfComponent(nbU, nbV);
  ASSERT_EQ(nbU, 3);
  KORSurfaceTOV::EquationLock lock(*Impl(surface));
  for (long arc = 1; arc <= nbU; ++arc)
  {
    const KORMathFunctionXY* f[3] = {};
    surface->GetEquation(arc, 1, f[0], f[1], f[2]);
    ASSERT_TRUE(f[0] && f[1] && f[2]);
    for (double local : {0.0, 0.3, 0.9})
      for (double v : {0.0, 1.5})
      {
        const KORSurParam param(KORParamData{local, arc}, KORParamData{v, 1}, surface->GetParamReference());
        KORMathPoint point;
        surface->EvalPoint(param, point);
        KORExpectNearPoint(KORMathPoint(f[0]->Eval(local, v), f[1]->Eval(local, v), f[2]->Eval(local, v)), point,
                           kTabCylTolerance);
        KORExpectNearPoint(point, KOREvalAt(polyline->Interface(), param.GetParamU()).point + v * direction,
                           kTabCylTolerance);
      }
  }
  const KORMathFunctionXY* g[3] = {};
  surface->GetGlobalEquation(g[0], g[1], g[2]);
  ASSERT_TRUE(g[0] && g[1] && g[2]);
  const KORMathPoint point = KORQuadricPointAt(surface, 1.5, 2.0);
  KORExpectNearPoint(KORMathPoint(g[0]->Eval(1.5, 2.0), g[1]->Eval(1.5, 2.0), g[2]->Eval(1.5, 2.0)), point,
                     kTabCylTolerance);
}

TEST_F(KORTabulatedCylinderTOVTest, AnExtrapolatedProfileKeepsThePatchEquationsInPlace)
{
  KORTestPolylineTOV* polyline =
    NewPolyline({KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0), KORMathPoint(1.0, 2.0, 0.0)});
  const KORMathDirection direction(0.0, 0.0, 1.0);
  KORTabulatedCylinder* surface = Create(polyline->Interface(), direction, 0.0, 3.0);
  KORSurfaceTOV::EquationLock lock(*Impl(surface));
  const KORMathFunctionXY* before[3] = {};
  surface->GetEquation(2, 1, before[0], before[1], before[2]);
  polyline->AddArcs({KORMathPoint(-1.0, -1.0, 0.0)}, true);
  surface->Extrapolation(0, 0);
  long offU = 0;
  long offV = 0;
  Impl(surface)->GetIndexOffsets(offU, offV);
  EXPECT_EQ(offU, 1);
  for (long arc = 0; arc <= 2; ++arc)
  {
    const KORMathFunctionXY* f[3] = {};
    surface->GetEquation(arc, 1, f[0], f[1], f[2]);
    ASSERT_TRUE(f[0] && f[1] && f[2]);
    if (arc == 2)
    {
      EXPECT_EQ(f[0], before[0]);
    }
    for (double local : {0.0, 0.5})
    {
      const KORSurParam param(KORParamData{local, arc}, KORParamData{1.0, 1}, surface->GetParamReference());
      KORMathPoint point;
      surface->EvalPoint(param, point);
      KORExpectNearPoint(KORMathPoint(f[0]->Eval(local, 1.0), f[1]->Eval(local, 1.0), f[2]->Eval(local, 1.0)),
                         point, kTabCylTolerance);
    }
  }
}

TEST_F(KORTabulatedCylinderTOVTest, AScalingMovesThePointsAndKeepsTheParameters)
{
  KORTabulatedCylinder* surface = Create();
  KORTabulatedCylinderTOV* impl = Impl(surface);
  const std::vector<std::pair<double, double>> params = {{0.0, -1.0}, {1.0, 0.5}, {3.0, 2.0}};
  const std::vector<KORMathPoint> before = KORQuadricPoints(surface, params);
  const KORMathTransformation scaling(KORMathPoint(1.0, -2.0, 0.5), 3.0);
  {
    KORTransfoManager manager(scaling, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(surface, nullptr);
    manager.Run();
  }
  KORQuadricExpectMoved(surface, scaling, nullptr, params, before, 1e-9);
  EXPECT_DOUBLE_EQ(surface->GetStart(), -3.0);
  EXPECT_DOUBLE_EQ(surface->GetEnd(), 6.0);
  EXPECT_EQ(impl->GetData().start, -1.0);
  EXPECT_EQ(impl->GetData().end, 2.0);
  KORMathTransformation1D mapping;
  surface->GetMappingV(mapping);
  EXPECT_NEAR(mapping.GetMatrix1D(), 3.0, 1e-12);
  EXPECT_EQ(mapping.GetVector1D(), 0.0);

  // Changes after the move keep the length of W.
  surface->SetDirection(KORMathDirection(1.0, 0.0, 1.0));
  EXPECT_NEAR(impl->GetData().direction.Norm(), 3.0, 1e-12);
  surface->SetStart(-4.5);
  EXPECT_NEAR(surface->GetStart(), -4.5, 1e-12);
  surface->SetEnd(7.0);
  EXPECT_NEAR(surface->GetEnd(), 7.0, 1e-12);
  EXPECT_EQ(KORRaisedBy([&] { surface->SetEnd(-5.0); }).id, 0x20008u);
  EXPECT_NEAR(surface->GetEnd(), 7.0, 1e-12);
}

TEST_F(KORTabulatedCylinderTOVTest, CopiesReferToTheImageOfTheProfileAndTheSourceStays)
{
  KORTabulatedCylinder* surface = Create();
  const std::vector<std::pair<double, double>> params = {{0.0, -1.0}, {1.0, 0.5}, {3.0, 2.0}};
  const std::vector<KORMathPoint> before = KORQuadricPoints(surface, params);

  KORCloneManager cloning(Factory(), KORCloneManager::KORCloneDuplicateAll);
  cloning.Add(surface, nullptr);
  cloning.Run();
  auto* clone = dynamic_cast<KORTabulatedCylinder*>(cloning.ReadImage(surface));
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone, surface);
  EXPECT_NE(clone->GetProfile(), surface->GetProfile());
  KORQuadricExpectMoved(clone, KORMathTransformation(), nullptr, params, before, 1e-15);

  const KORMathTransformation rotation(KORPI / 3.0, KORMathLine(KORMathPoint(1.0, 0.0, 0.0), KORMathVector(1.0, 1.0, 0.0)));
  KORTransfoManager moving(rotation, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
  moving.Add(surface, nullptr);
  moving.Run();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  moving.ComputeUV(surface, image, map);
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image, static_cast<KORSurface*>(surface));
  KORQuadricExpectMoved(image, rotation, map, params, before, 1e-9);
  KORQuadricExpectMoved(surface, KORMathTransformation(), nullptr, params, before, 1e-15);

  // A map that is no similitude: a linear-transformation surface on this one, or a refusal in place.
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  KORTransfoManager stretching(stretch, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
  KORGeometry* stretched = Impl(surface)->CloneAndMove3D(stretching);
  ASSERT_NE(stretched, nullptr);
  EXPECT_TRUE(stretched->IsATypeOf(0x06120004u));
  KORQuadricExpectMoved(dynamic_cast<KORSurface*>(stretched), stretch, nullptr, params, before, 1e-9);
  const KORRaised raised = KORRaisedBy([&] { Impl(surface)->Move3D(stretching); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORTabulatedCylinderTOV::Move3D");
}

TEST_F(KORTabulatedCylinderTOVTest, ADirectionAlongTheProfileIsRefusedAndTheVectorRestored)
{
  KORCurve* line = Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(4.0, 0.0, 0.0));
  KORTabulatedCylinder* surface = Create(line, kTabCylAxisZ, 0.0, 1.0);
  const KORMathTransformation scaling(KORMathPoint(), 2.0);
  {
    KORTransfoManager manager(scaling, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(surface, nullptr);
    manager.Run();
  }
  const KORMathVector before = Impl(surface)->GetData().direction;
  const KORMathPoint point = KORQuadricPointAt(surface, 1.0, 0.5);
  EXPECT_EQ(KORRaisedBy([&] { surface->SetDirection(KORMathDirection(1.0, 0.0, 0.0)); }).id, 0x20014u);
  KORExpectNearVector(Impl(surface)->GetData().direction, before, 1e-15);
  KORExpectNearPoint(KORQuadricPointAt(surface, 1.0, 0.5), point, 1e-15);
  EXPECT_EQ(Impl(surface)->CheckGeometry(), nullptr);
}

TEST_F(KORTabulatedCylinderTOVTest, IsoCurvesAreTheRulingsAndTheTranslatedProfile)
{
  KORTabulatedCylinder* surface = Create(HalfCircle(), KORMathDirection(0.0, 1.0, 1.0), -1.0, 2.0);
  const KORMathVector w = KORMathDirection(0.0, 1.0, 1.0);
  KORSurParam param;
  surface->CreateParam(1.0, 0.5, param);
  KORCurve* ruling = surface->ExtractIsoParametricCurve(KORIsoParameterU, param, Factory());
  ASSERT_NE(ruling, nullptr);
  KORCrvLimits limits;
  ruling->GetLimits(limits);
  KORMathPoint start;
  KORMathPoint end;
  ruling->Eval(limits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &start, nullptr, nullptr, nullptr);
  ruling->Eval(limits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &end, nullptr, nullptr, nullptr);
  const KORMathPoint profilePoint = KOREvalAt(surface->GetProfile(), 1.0).point;
  KORExpectNearPoint(start, profilePoint - w, kTabCylTolerance);
  KORExpectNearPoint(end, profilePoint + 2.0 * w, kTabCylTolerance);

  KORCurve* section = surface->ExtractIsoParametricCurve(KORIsoParameterV, param, Factory());
  ASSERT_NE(section, nullptr);
  EXPECT_NE(section, surface->GetProfile());
  section->GetLimits(limits);
  for (double ratio : {0.0, 0.4, 1.0})
  {
    const KORCrvParam at(ratio, limits);
    const double u = at.GetParam();
    KORMathPoint point;
    section->Eval(at, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    KORExpectNearPoint(point, KORQuadricPointAt(surface, u, 0.5), kTabCylTolerance);
  }
  // Over the U range of the surface; the profile itself keeps its limits.
  KORCrvLimits profileLimits;
  surface->GetProfile()->GetLimits(profileLimits);
  EXPECT_NEAR(limits.GetLowParam(), profileLimits.GetLowParam(), kTabCylTolerance);
  EXPECT_NEAR(limits.GetHighParam(), profileLimits.GetHighParam(), kTabCylTolerance);
  EXPECT_EQ(KORQuadricPointAt(surface, profileLimits.GetLowParam(), 0.0), KOREvalAt(surface->GetProfile(), 0.0).point);

  // Iso v at v = 0 is a copy too, never the profile.
  surface->CreateParam(1.0, 0.0, param);
  KORCurve* atZero = surface->ExtractIsoParametricCurve(KORIsoParameterV, param, Factory());
  EXPECT_NE(atZero, nullptr);
  EXPECT_NE(atZero, surface->GetProfile());
  EXPECT_EQ(surface->ExtractIsoParametricCurve(KORIsoParameterUV, param, Factory()), nullptr);
}

TEST_F(KORTabulatedCylinderTOVTest, CylindersOnTheSameRulingsAreConfusedWithTheirParameterMap)
{
  KORCurve* profile = HalfCircle();
  KORTabulatedCylinder* up = Create(profile, kTabCylAxisZ, -1.0, 2.0);
  KORTabulatedCylinder* down = Create(profile, KORMathDirection(0.0, 0.0, -1.0), -2.0, 1.0);
  KORMathTransformation2D mapping;
  ASSERT_EQ(up->IsConfused(KORMathTransformation(), down, &mapping), 1);
  const std::vector<std::pair<double, double>> params = {{0.2, -1.0}, {2.0, 0.5}, {3.0, 2.0}};
  for (const auto& [u, v] : params)
  {
    const KORMathPoint2D image = mapping.Apply(KORMathPoint2D(u, v));
    EXPECT_NEAR(image.GetY(), -v, kTabCylTolerance);
    KORExpectNearPoint(KORQuadricPointAt(down, image.GetX(), image.GetY()), KORQuadricPointAt(up, u, v), 1e-9);
  }

  // The profile moved by 1.5 W: confused once slid back along W.
  const KORMathPlane raised(KORMathPoint(0.0, 0.0, 1.5), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0));
  KORTabulatedCylinder* shifted =
    Create(Factory()->CreateCircle(kTabCylRadius, raised, 0.0, KORPI), kTabCylAxisZ, -3.0, 1.0);
  ASSERT_EQ(up->IsConfused(KORMathTransformation(), shifted, &mapping), 1);
  for (const auto& [u, v] : params)
  {
    const KORMathPoint2D image = mapping.Apply(KORMathPoint2D(u, v));
    EXPECT_NEAR(image.GetY(), v - 1.5, kTabCylTolerance);
    KORExpectNearPoint(KORQuadricPointAt(shifted, image.GetX(), image.GetY()), KORQuadricPointAt(up, u, v), 1e-9);
  }

  KORTabulatedCylinder* other = Create(profile, KORMathDirection(1.0, 0.0, 1.0), -1.0, 2.0);
  EXPECT_EQ(up->IsConfused(KORMathTransformation(), other, nullptr), 0);
}

TEST_F(KORTabulatedCylinderTOVTest, TheGridShiftsOneProfileEvaluationRowByRow)
{
  KORTabulatedCylinder* surface = Create(HalfCircle(), KORMathDirection(0.0, 1.0, 1.0), -1.0, 2.0);
  KORSurLimits limits;
  surface->GetLimits(limits);
  constexpr long nbU = 4;
  constexpr long nbV = 3;
  KORMathGridOfPoints points(nbU, nbV);
  KORMathGridOfVectors first(nbU, 2 * nbV);
  KORMathGridOfVectors second(nbU, 3 * nbV);
  KORImplOf<KORTabulatedCylinderTOV>(surface)->Eval(limits, 7, &points, &first, &second);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  const KORMathVector w = KORMathDirection(0.0, 1.0, 1.0);
  long index = 0;
  for (long j = 0; j < nbV; ++j)
    for (long i = 0; i < nbU; ++i, ++index)
    {
      const double u = uMin + (uMax - uMin) * i / (nbU - 1);
      const double v = vMin + (vMax - vMin) * j / (nbV - 1);
      const KORSurfaceSample s = KORSurfaceEvalAt(surface, u, v);
      KORExpectNearPoint(points.GetPoint(i, j), s.point, kTabCylTolerance);
      const long columns = 2 * nbV;
      KORExpectNearVector(first.GetVector((2 * index) / columns, (2 * index) % columns), s.du, kTabCylTolerance);
      KORExpectNearVector(first.GetVector((2 * index + 1) / columns, (2 * index + 1) % columns), w, kTabCylTolerance);
      const long columns2 = 3 * nbV;
      KORExpectNearVector(second.GetVector((3 * index) / columns2, (3 * index) % columns2), s.duu, kTabCylTolerance);
    }
  KORMathGridOfPoints row(1, nbV);
  EXPECT_EQ(KORRaisedBy([&] { KORImplOf<KORTabulatedCylinderTOV>(surface)->Eval(limits, 1, &row, nullptr, nullptr); })
              .id,
            0x20005u);
  EXPECT_EQ(KORRaisedBy([&] { KORImplOf<KORTabulatedCylinderTOV>(surface)->Eval(limits, 8, &points, nullptr, nullptr); })
              .id,
            0x20006u);
}

TEST_F(KORTabulatedCylinderTOVTest, ARecordReadsBackAsTheSameCylinder)
{
  KORTabulatedCylinder* surface = Create(HalfCircle(), KORMathDirection(0.0, 1.0, 1.0), -1.0, 2.0);
  KORSurface* read = ReadBack(surface);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(surface));
  for (const auto& [u, v] : std::vector<std::pair<double, double>>{{0.0, -1.0}, {1.0, 0.5}, {3.0, 2.0}})
    EXPECT_EQ(KORQuadricPointAt(read, u, v), KORQuadricPointAt(surface, u, v));
}

TEST_F(KORTabulatedCylinderTOVTest, RecordsWithATrailingLongReadAndRecordsWithoutProfileAreRefused)
{
  KORRootContainerTOV* source = Root();
  KORTabulatedCylinder* surface =
    source->GetFactory()->CreateTabulatedCylinder(HalfCircle(source->GetFactory()), kTabCylAxisZ, -1.0, 2.0);
  const KORTOVBytes bytes = KORTOVWriteRoot(source);
  const KORTOVStreamLayout layout(bytes);
  ASSERT_EQ(layout.records.size(), 2u);
  const unsigned long record = layout.records[1];
  ASSERT_EQ(KORTOVReadU32(bytes, record + 12), 88u);
  const unsigned long data = record + 21;

  // One more long after the arcs: the record length grows by 4.
  KORTOVBytes longer(bytes.begin(), bytes.begin() + static_cast<long>(data + 88));
  for (int k = 0; k < 4; ++k)
    longer.push_back(0);
  longer.insert(longer.end(), bytes.begin() + static_cast<long>(data + 88), bytes.end());
  KORTOVPatchU32(longer, record + 12, 92u);
  KORTOVPatchU32(longer, layout.container + 8, KORTOVReadU32(bytes, layout.container + 8) + 4);
  KORRootContainerTOV* copy = Root();
  if (KORTOVReadError(copy, longer) == 0)
  {
    auto* read = dynamic_cast<KORSurface*>(
      copy->GetImplicitContainer()->GetFactory()->FindObjectFromTag(surface->GetPersistentTag()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(surface));
  }
  else
    ADD_FAILURE() << "the longer record was refused";

  KORTOVBytes noLink = bytes;
  KORTOVPatchU32(noLink, data, 0u);
  EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(Root(), noLink); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORTabulatedCylinderTOVTest, TheDumpAndTheReplayTextDescribeTheCylinder)
{
  const std::string file = KORUniqueTempFile("KORTabulatedCylinderTOVTestLogBook.txt");
  ASSERT_EQ(KORTOVLogBook::Activate(file.c_str()), 1);
  KORTabulatedCylinder* surface = Create();
  KORTOVLogBook::StopLog();
  KORTOVLogBook::Reset();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  std::remove(file.c_str());
  ASSERT_NE(surface, nullptr);
  const std::size_t header = log.find("// TabulatedCylinder Creation \n");
  ASSERT_NE(header, std::string::npos) << log;
  const std::regex call(R"(    \S+ = \S+->CreateTabulatedCylinder\(\S+,Parameter,\S+,-1\.000000e\+00,2\.000000e\+00\);\n)");
  EXPECT_TRUE(std::regex_search(log.substr(header), call)) << log;
  EXPECT_NE(log.find("  KORTabulatedCylinder *", header), std::string::npos) << log;
  EXPECT_NE(log.find("    SetJournalObj(&", header), std::string::npos) << log;

  const std::string dump = KORSurfaceDumpOf(surface);
  for (const char* line : {" Dump TabulatedCylinder values : \n", " ------------------------------_ \n",
                           " Direction          : ", " From -1 to 2\n", " Refers to Curve ", " Scale on U Parameter is 1\n",
                           " Shift on U Parameter is 0\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
}
