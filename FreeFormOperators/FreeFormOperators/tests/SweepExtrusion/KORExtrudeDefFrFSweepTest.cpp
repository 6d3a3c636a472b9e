#include "KORExtrudeDefFrFSweep.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvUnspecSweep.h"
#include "KORCurve.h"
#include "KORExtrude.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSection.h"
#include "KORListPtrKORCurve.h"
#include "KORRawCollint.h"
#include "KORGeoFactory.h"
#include "KORExtrudeParametrization.h"
#include "KORListPtrKORExtrude.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORCartesianPoint.h"
#include "KORPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
struct SweepExtrusionTRemover
{
  void operator()(KORCrvUnspecSweep* iSweep) const
  {
    KORCrvUnspecSweep* sweep = iSweep;
    Remove(sweep);
  }
};
using SweepExtrusionTOperator = std::unique_ptr<KORCrvUnspecSweep, SweepExtrusionTRemover>;

// A wavy profile swept along local z, in a frame tilted off every canonical direction and off the origin.
class SweepExtrusionTScene
{
public:
  SweepExtrusionTScene()
  {
    const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
    const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
    _axis = KORMathAxis(KORMathPoint(4., -3., 7.), first, second, first ^ second);
    const std::vector<KORMathPoint> poles = {At(-1., 0.2, 0.), At(-0.3, 1.1, 0.), At(0.4, -0.6, 0.),
                                             At(1.2, 0.5, 0.)};
    _profileCurve = _container.Nurbs(3, poles);
    _profile = Keep(CreateCompositeCurve(_profileCurve));
  }
  ~SweepExtrusionTScene()
  {
    for (KORFrFCompositeCurve*& ccv : _owned)
      Remove(ccv);
  }
  SweepExtrusionTScene(const SweepExtrusionTScene&) = delete;
  SweepExtrusionTScene& operator=(const SweepExtrusionTScene&) = delete;

  KORGeoFactory* Factory() const { return _container.Factory(); }
  KORMathPoint At(double iX, double iY, double iZ) const { return _axis.EvalPoint(iX, iY, iZ); }
  KORCurve* ProfileCurve() const { return _profileCurve; }
  KORFrFCompositeCurve* Profile() const { return _profile; }
  const KORMathDirection& Z() const { return _axis.GetThirdDirection(); }
  double LocalZ(const KORMathPoint& iPoint) const { return (iPoint - _axis.GetOrigin()) * Z(); }

  KORFrFCompositeCurve* Keep(KORFrFCompositeCurve* iCcv)
  {
    _owned.push_back(iCcv);
    return iCcv;
  }
  // The guide along local z from z0 to z1, run forwards or backwards.
  KORFrFCompositeCurve* Guide(double iZ0, double iZ1, long iOrientation)
  {
    KORCurve* line = Factory()->CreateLine(At(0., 0., iZ0), At(0., 0., iZ1));
    KORCrvLimits limits;
    line->GetLimits(limits);
    long orientation = iOrientation;
    return Keep(CreateCompositeCurve(1, &line, &limits, &orientation, nullptr));
  }
  double DistanceToProfile(const KORMathPoint& iPoint) const
  {
    KORFrFDistanceMinPtCcv distance(Factory(), _profile, iPoint);
    distance.Run();
    return distance.GetDistance();
  }

private:
  KORFrFTestContainer _container;
  KORMathAxis _axis;
  KORCurve* _profileCurve = nullptr;
  KORFrFCompositeCurve* _profile = nullptr;
  std::vector<KORFrFCompositeCurve*> _owned;
};

unsigned long SweepExtrusionTRaised(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    return error.GetId();
  }
  catch (...)
  {
    return 1;
  }
  return 0;
}
// The extent along local z of a product surface, and the largest distance of its points, moved back
// along iShift per unit of z, to the profile: a 12 x 12 grid, borders included.
struct SweepExtrusionTExtent
{
  double zMin = 1e9;
  double zMax = -1e9;
  double offProfile = 0.;
};

SweepExtrusionTExtent SweepExtrusionTMeasure(const SweepExtrusionTScene& iScene, const KORSurface& iSurface,
                                             const KORMathVector& iShift)
{
  SweepExtrusionTExtent extent;
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  limits.GetExtremities(u0, v0, u1, v1);
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 12; ++j)
    {
      KORSurParam param;
      iSurface.CreateParam(u0 + (u1 - u0) * i / 12., v0 + (v1 - v0) * j / 12., param);
      KORMathPoint point;
      iSurface.EvalPoint(param, point);
      const double z = iScene.LocalZ(point);
      extent.zMin = std::min(extent.zMin, z);
      extent.zMax = std::max(extent.zMax, z);
      extent.offProfile = std::max(extent.offProfile, iScene.DistanceToProfile(point - z * iShift));
    }
  return extent;
}

// The smallest |cos| between the definition's derivative and local z over a 5 x 5 grid of the surface.
double SweepExtrusionTDerivAlongZ(const SweepExtrusionTScene& iScene, KORExtrudeDefFrFSweep& ioDefinition,
                                  const KORSurface& iSurface, const KORCurve* iCenter)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  limits.GetExtremities(u0, v0, u1, v1);
  double worst = 1.;
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j)
    {
      KORSurParam param;
      iSurface.CreateParam(u0 + (u1 - u0) * i / 4., v0 + (v1 - v0) * j / 4., param);
      const KORMathDirection d = ioDefinition.GetDeriv(&iSurface, param, iCenter);
      worst = std::min(worst, std::fabs(d * iScene.Z()));
    }
  return worst;
}
} // namespace

TEST(KORExtrudeDefFrFSweep, NearestGuideEndAndTiesGoToTheGuideStart)
{
  struct Case
  {
    long orientation;
    double x, z;
    double lambda;
  };
  // Points off the guide; (5, 3) is equally far from both ends of the guide from z = 0 to 6.
  const Case cases[] = {{1, 5., 3., 0.},  {1, 0.5, 1., 0.},  {1, 0.5, 5.5, 1.}, {1, -2., 9., 1.},
                        {-1, 5., 3., 1.}, {-1, 0.5, 1., 1.}, {-1, 0.5, 5.5, 0.}};
  for (const Case& c : cases)
  {
    SweepExtrusionTScene scene;
    SweepExtrusionTOperator sweep(
      CreateCrvUnspecSweep(scene.Factory(), scene.Guide(0., 6., c.orientation), scene.Profile(), 1, ADVANCED));
    KORExtrudeDefFrFSweep definition(scene.Factory(), sweep.get());
    EXPECT_EQ(definition.GetKind(), KORExtrudeDefFrFSweep::UnspecSweepKind);
    KORPoint* point = scene.Factory()->CreateCartesianPoint(scene.At(c.x, 0., c.z));
    EXPECT_EQ(definition.GetLambda(point, 0), c.lambda) << c.orientation << " " << c.x << " " << c.z;
  }
}

TEST(KORExtrudeDefFrFSweep, StraightCenterGivesTheTranslatedProfileAndVerticesTheNearerEndProfile)
{
  SweepExtrusionTScene scene;
  SweepExtrusionTOperator sweep(
    CreateCrvUnspecSweep(scene.Factory(), scene.Guide(0., 6., 1), scene.Profile(), 1, BASIC));
  KORExtrudeDefFrFSweep definition(scene.Factory(), sweep.get());
  KORCurve* center = scene.Factory()->CreateLine(scene.At(0., 0., 0.), scene.At(0., 0., 6.));

  KORListPtrKORExtrude none;
  KORExtrude swept(scene.ProfileCurve(), center, none, &definition);
  auto* surface = static_cast<KORSurface*>(swept.GetResult());
  ASSERT_NE(surface, nullptr);
  KORSurLimits limits;
  surface->GetLimits(limits);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  limits.GetExtremities(u0, v0, u1, v1);
  double zMin = 1e9, zMax = -1e9;
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 12; ++j)
    {
      KORSurParam param;
      surface->CreateParam(u0 + (u1 - u0) * i / 12., v0 + (v1 - v0) * j / 12., param);
      KORMathPoint point;
      surface->EvalPoint(param, point);
      const double z = scene.LocalZ(point);
      zMin = std::min(zMin, z);
      zMax = std::max(zMax, z);
      // Translating back along the center lands on the profile.
      EXPECT_LT(scene.DistanceToProfile(point - z * scene.Z()), 1e-6) << i << " " << j;
    }
  EXPECT_NEAR(zMin, 0., 1e-6);
  EXPECT_NEAR(zMax, 6., 1e-6);

  struct Vertex
  {
    double z;
    double endZ;
  };
  for (const Vertex& vertex : {Vertex{0.2, 0.}, Vertex{6.3, 6.}, Vertex{-1., 0.}})
  {
    KORExtrude moved(scene.ProfileCurve(), scene.Factory()->CreateCartesianPoint(scene.At(0.1, 0., vertex.z)), none,
                     &definition);
    auto* curve = static_cast<KORCurve*>(moved.GetResult());
    ASSERT_NE(curve, nullptr) << vertex.z;
    KORCrvLimits curveLimits;
    curve->GetLimits(curveLimits);
    for (int i = 0; i <= 16; ++i)
    {
      const KORMathPoint point = curve->EvalPoint(KORCrvParam(i / 16., curveLimits));
      EXPECT_NEAR(scene.LocalZ(point), vertex.endZ, 1e-6) << vertex.z << " " << i;
      EXPECT_LT(scene.DistanceToProfile(point - vertex.endZ * scene.Z()), 1e-6) << vertex.z << " " << i;
    }
  }
}

TEST(KORExtrudeDefFrFSweep, SecondCenterKeepsTheFirstSweepForItsVertices)
{
  SweepExtrusionTScene scene;
  SweepExtrusionTOperator sweep(
    CreateCrvUnspecSweep(scene.Factory(), scene.Guide(0., 6., 1), scene.Profile(), 1, BASIC));
  KORExtrudeDefFrFSweep definition(scene.Factory(), sweep.get());
  KORCurve* first = scene.Factory()->CreateLine(scene.At(0., 0., 0.), scene.At(0., 0., 6.));
  KORCurve* second = scene.Factory()->CreateLine(scene.At(0., 0., 6.), scene.At(0., 0., 10.));
  KORListPtrKORExtrude none;
  KORExtrude sweptFirst(scene.ProfileCurve(), first, none, &definition);
  ASSERT_NE(sweptFirst.GetResult(), nullptr);
  KORExtrude sweptSecond(scene.ProfileCurve(), second, none, &definition);
  ASSERT_NE(sweptSecond.GetResult(), nullptr);
  ASSERT_NE(sweptSecond.GetResult(), sweptFirst.GetResult());
  // Each product runs along its own center: the second one from z = 6 to 10, not over the first center.
  struct Product
  {
    KORExtrude* swept;
    double z0, z1;
  };
  for (const Product& product : {Product{&sweptFirst, 0., 6.}, Product{&sweptSecond, 6., 10.}})
  {
    const SweepExtrusionTExtent extent = SweepExtrusionTMeasure(
      scene, *static_cast<KORSurface*>(product.swept->GetResult()), KORMathVector(scene.Z()));
    EXPECT_NEAR(extent.zMin, product.z0, 1e-6);
    EXPECT_NEAR(extent.zMax, product.z1, 1e-6);
    EXPECT_LT(extent.offProfile, 1e-6);
  }

  // A vertex of the first center is answered by the chained sweep; at the shared vertex the current one.
  struct Vertex
  {
    double z;
    double endZ;
  };
  for (const Vertex& vertex : {Vertex{0.2, 0.}, Vertex{6.1, 6.}, Vertex{-0.5, 0.}})
  {
    KORExtrude moved(scene.ProfileCurve(), scene.Factory()->CreateCartesianPoint(scene.At(0., 0.1, vertex.z)), none,
                     &definition);
    auto* curve = static_cast<KORCurve*>(moved.GetResult());
    ASSERT_NE(curve, nullptr) << vertex.z;
    KORCrvLimits curveLimits;
    curve->GetLimits(curveLimits);
    for (int i = 0; i <= 8; ++i)
    {
      const KORMathPoint point = curve->EvalPoint(KORCrvParam(i / 8., curveLimits));
      EXPECT_NEAR(scene.LocalZ(point), vertex.endZ, 1e-6) << vertex.z << " " << i;
      EXPECT_LT(scene.DistanceToProfile(point - vertex.endZ * scene.Z()), 1e-6) << vertex.z << " " << i;
    }
  }
}

TEST(KORExtrudeDefFrFSweep, BadInputRaisesTheInputError)
{
  SweepExtrusionTScene scene;
  SweepExtrusionTOperator sweep(
    CreateCrvUnspecSweep(scene.Factory(), scene.Guide(0., 6., 1), scene.Profile(), 1, ADVANCED));
  EXPECT_EQ(SweepExtrusionTRaised([&] { KORExtrudeDefFrFSweep(scene.Factory(), static_cast<KORCrvUnspecSweep*>(nullptr)); }),
            0x20003u);
  EXPECT_EQ(SweepExtrusionTRaised([&] { KORExtrudeDefFrFSweep(nullptr, sweep.get()); }), 0x20003u);
  KORExtrudeDefFrFSweep definition(scene.Factory(), sweep.get());
  KORExtrudeParametrization parametrization;
  EXPECT_EQ(SweepExtrusionTRaised([&] { definition.Multiply(nullptr, scene.ProfileCurve(), parametrization); }),
            0x20003u);
  EXPECT_EQ(SweepExtrusionTRaised([&] { definition.GetLambda(nullptr, 0); }), 0x20003u);
  // A profile curve that no product met.
  EXPECT_EQ(SweepExtrusionTRaised([&] {
              definition.Move(scene.ProfileCurve(), scene.Factory()->CreateCartesianPoint(scene.At(0., 0., 1.)));
            }),
            0x20003u);
  EXPECT_EQ(definition.Multiply(static_cast<KORPoint*>(nullptr), nullptr), nullptr);
  EXPECT_EQ(definition.PMultiply(nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(definition.PMove(nullptr, nullptr, nullptr), nullptr);
}

TEST(KORExtrudeDefFrFSweep, ModeOneMeasuresThePointAgainstTheEndTransformations)
{
  // Along a straight guide of length 6 the transformations at the ends are the identity and the
  // translation by 6 along z: mode 1 finds every point 0 from T0(P) and 6 from T0(T1^-1(P)), so it
  // answers the guide's start wherever the point lies; mode 0 answers the nearer end.
  struct Case
  {
    long orientation;
    double z;
    double mode0, mode1;
  };
  const Case cases[] = {{1, 0.5, 0., 0.}, {1, 5.5, 1., 0.}, {1, 3., 0., 0.}, {-1, 0.5, 1., 1.}, {-1, 5.5, 0., 1.}};
  for (const Case& c : cases)
  {
    SweepExtrusionTScene scene;
    SweepExtrusionTOperator sweep(
      CreateCrvUnspecSweep(scene.Factory(), scene.Guide(0., 6., c.orientation), scene.Profile(), 1, BASIC));
    KORExtrudeDefFrFSweep definition(scene.Factory(), sweep.get());
    KORPoint* point = scene.Factory()->CreateCartesianPoint(scene.At(0.7, -0.4, c.z));
    EXPECT_EQ(definition.GetLambda(point, 0), c.mode0) << c.orientation << " " << c.z;
    EXPECT_EQ(definition.GetLambda(point, 1), c.mode1) << c.orientation << " " << c.z;
  }
}

TEST(KORExtrudeDefFrFSweep, DerivativeIsTheCenterDirectionAndAReversedCenterIsRecorded)
{
  struct Case
  {
    short orientation;
  };
  for (const Case c : {Case{1}, Case{-1}})
  {
    SweepExtrusionTScene scene;
    SweepExtrusionTOperator sweep(
      CreateCrvUnspecSweep(scene.Factory(), scene.Guide(0., 6., 1), scene.Profile(), 1, BASIC));
    KORExtrudeDefFrFSweep definition(scene.Factory(), sweep.get());
    KORCurve* center = scene.Factory()->CreateLine(scene.At(0., 0., 0.), scene.At(0., 0., 6.));
    KORListPtrKORCurve centers;
    centers.Append(center);
    KORRawCollint orientations;
    orientations.Append(c.orientation);
    definition.SetCenterCurves(centers, orientations);
    KORListPtrKORExtrude none;
    KORExtrude swept(scene.ProfileCurve(), center, none, &definition);
    auto* surface = static_cast<KORSurface*>(swept.GetResult());
    ASSERT_NE(surface, nullptr) << c.orientation;
    ASSERT_EQ(definition.GetTokensCount(), 1);
    const KORExtrudeParametrization* parametrization = definition.GetResultParametrization(1);
    ASSERT_NE(parametrization, nullptr);
    EXPECT_EQ(parametrization->CenterOrientation, c.orientation);
    EXPECT_EQ(parametrization->SwapUV, 1);
    // The local frame's third direction is the center's, whichever end the point is nearer.
    EXPECT_GT(SweepExtrusionTDerivAlongZ(scene, definition, *surface, center), 1. - 1e-9) << c.orientation;
  }
}

TEST(KORExtrudeDefFrFSweep, SectionAlongTheCenterGivesTheTranslatedProfile)
{
  SweepExtrusionTScene scene;
  KORCurve* profileCurve = scene.ProfileCurve();
  KORFrFSection* section =
    CreateCrvUnspecSection(scene.Factory(), scene.Guide(0., 6., 1), &profileCurve, 1, nullptr, nullptr);
  ASSERT_NE(section, nullptr);
  {
    KORExtrudeDefFrFSweep definition(scene.Factory(), section);
    EXPECT_EQ(definition.GetKind(), KORExtrudeDefFrFSweep::SectionKind);
    KORCurve* center = scene.Factory()->CreateLine(scene.At(0., 0., 0.), scene.At(0., 0., 6.));
    KORListPtrKORExtrude none;
    KORExtrude swept(profileCurve, center, none, &definition);
    auto* surface = static_cast<KORSurface*>(swept.GetResult());
    ASSERT_NE(surface, nullptr);
    const SweepExtrusionTExtent extent = SweepExtrusionTMeasure(scene, *surface, KORMathVector(scene.Z()));
    EXPECT_NEAR(extent.zMin, 0., 1e-3);
    EXPECT_NEAR(extent.zMax, 6., 1e-3);
    EXPECT_LT(extent.offProfile, 1e-3);
    EXPECT_GT(SweepExtrusionTDerivAlongZ(scene, definition, *surface, center), 1. - 1e-9);
    // At a vertex the profile of the nearer end of the center.
    for (const double z : {0.3, 5.8})
    {
      KORExtrude moved(profileCurve, scene.Factory()->CreateCartesianPoint(scene.At(0.1, 0., z)), none, &definition);
      auto* curve = static_cast<KORCurve*>(moved.GetResult());
      ASSERT_NE(curve, nullptr) << z;
      const double end = z < 3. ? 0. : 6.;
      KORCrvLimits limits;
      curve->GetLimits(limits);
      for (int i = 0; i <= 8; ++i)
      {
        const KORMathPoint point = curve->EvalPoint(KORCrvParam(i / 8., limits));
        EXPECT_NEAR(scene.LocalZ(point), end, 1e-6) << z << " " << i;
        EXPECT_LT(scene.DistanceToProfile(point - end * scene.Z()), 1e-6) << z << " " << i;
      }
    }
  }
  Remove(section);
}
