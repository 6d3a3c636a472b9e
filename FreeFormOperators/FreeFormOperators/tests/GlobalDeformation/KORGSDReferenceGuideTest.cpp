#include "KORGSDAxis.h"
#include "KORGSDCrvSur.h"
#include "KORGSDPatch.h"
#include "GlobalDeformation/KORGSDReferenceRig.h"

#include "Support/KORFrFTestContainer.h"
#include "KORMathAxis.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

// Between guide surface I (the plane at height H) and the reference's own base plane, which plays guide
// surface II and moves by delta along its normal Z, a point at height z moves by delta (1 - z/H) Z:
// guide I holds, the base plane carries, the fraction between them is kept; J = I - (delta/H) Z Z^T.
TEST(KORGSDReferenceGuideTest, BasePlaneAsSecondGuideBlendsTheMoveLinearly)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMath3x3Matrix r = KORGSDRotation(KORMathVector(0.3, -0.7, 1.), 0.9);
  const KORMathVector x = r.GetFirstColumn(), y = r.GetSecondColumn(), z = r.GetThirdColumn();
  const KORMathPoint o(2., -3., 1.5);
  const double height = 2., delta = 0.6;
  KORNurbsSurface* guide = KORGSDPlanePatch(factory, o + height * z, x, y, 20.);
  const KORMathAxis sourceAxis(o, x, y, z), targetAxis(o + delta * z, x, y, z);
  KORNurbsSurface* sourcePlane = KORGSDPlanePatch(factory, o, x, y, 20.);
  KORNurbsSurface* targetPlane = KORGSDPlanePatch(factory, o + delta * z, x, y, 20.);
  // The normal Z as a fixed direction takes the way through ProjOnKuv0 to the same result.
  KORMathDirection fixed(z);
  // Lines along x on both base planes.
  KORMathPoint sourcePoles[4], targetPoles[4];
  for (int k = 0; k < 4; ++k)
  {
    sourcePoles[k] = o + (3. * k - 4.5) * x;
    targetPoles[k] = sourcePoles[k] + delta * z;
  }
  KORNurbsCurve* sourceLine = factory->CreateNurbsCurve(KORKnotVector(3), 0, KORMathSetOfPoints(4, sourcePoles),
                                                        nullptr, KORParameterizationAsGiven);
  KORNurbsCurve* targetLine = factory->CreateNurbsCurve(KORKnotVector(3), 0, KORMathSetOfPoints(4, targetPoles),
                                                        nullptr, KORParameterizationAsGiven);
  const char* kinds[] = {"axis", "patch", "curve on surface"};
  for (int kind = 0; kind < 6; ++kind)
  {
    SCOPED_TRACE(kinds[kind % 3]);
    SCOPED_TRACE(kind >= 3 ? "fixed direction" : "default direction");
    std::unique_ptr<KORGSDBase> source, target;
    if (kind % 3 == 0)
    {
      source = std::make_unique<KORGSDAxis>(factory, &sourceAxis);
      target = std::make_unique<KORGSDAxis>(factory, &targetAxis);
    }
    else if (kind % 3 == 1)
    {
      source = std::make_unique<KORGSDPatch>(factory, sourcePlane);
      target = std::make_unique<KORGSDPatch>(factory, targetPlane);
    }
    else
    {
      source = std::make_unique<KORGSDCrvSur>(factory, sourceLine, sourcePlane, 1000, 0.);
      target = std::make_unique<KORGSDCrvSur>(factory, targetLine, targetPlane, 1000, 0.);
    }
    source->SetTwoGuideSurfButUseKuv0ForSurII(guide);
    target->SetTwoGuideSurfButUseKuv0ForSurII(guide);
    if (kind >= 3)
    {
      source->SetVectorAsModificationDirection(&fixed);
      target->SetVectorAsModificationDirection(&fixed);
    }
    KORGSDReferenceRig rig(*source, *target);
    KORMath3x3Matrix expectedJ(1.);
    expectedJ -= (delta / height) * KORMath3x3Matrix::OuterProduct(z, z);
    for (double a = -3.; a <= 3.; a += 1.5)
      for (double b = -2.; b <= 2.; b += 2.)
        for (double h : {0., 0.5, 1.2, 2.})
        {
          const KORMathPoint p = o + a * x + b * y + h * z;
          KORMathPoint image;
          KORMath3x3Matrix j;
          ASSERT_TRUE(rig.Move(p, image, j)) << a << " " << b << " " << h;
          EXPECT_LT(image.DistanceTo(p + (delta * (1. - h / height)) * z), 1e-9) << a << " " << b << " " << h;
          EXPECT_LT(KORGSDMaxDiff(j, expectedJ), 1e-9) << a << " " << b << " " << h;
        }
  }
}

// A point that is not a number is not located by any reference: Run answers 0 and makes up nothing.
TEST(KORGSDReferenceGuideTest, PointsThatAreNotNumbersFailTheAnalysis)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const KORMathVector x(1., 0., 0.), y(0., 1., 0.), z(0., 0., 1.);
  const KORMathAxis axis(KORMathPoint(1., 2., 3.), x, y, z);
  KORNurbsSurface* plane = KORGSDPlanePatch(factory, KORMathPoint(1., 2., 3.), x, y, 10.);
  const KORMathPoint poles[] = {KORMathPoint(-2., 2., 3.), KORMathPoint(0., 2., 3.), KORMathPoint(2., 2., 3.),
                                KORMathPoint(4., 2., 3.)};
  KORNurbsCurve* line =
    factory->CreateNurbsCurve(KORKnotVector(3), 0, KORMathSetOfPoints(4, poles), nullptr, KORParameterizationAsGiven);
  KORGSDAxis axisSource(factory, &axis), axisTarget(factory, &axis);
  KORGSDPatch patchSource(factory, plane), patchTarget(factory, plane);
  KORGSDCrvSur curveSource(factory, line, plane, 100, 0.), curveTarget(factory, line, plane, 100, 0.);
  struct Case
  {
    const char* name;
    KORGSDBase* source;
    KORGSDBase* target;
  } cases[] = {{"axis", &axisSource, &axisTarget},
               {"patch", &patchSource, &patchTarget},
               {"curve on surface", &curveSource, &curveTarget}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORGSDReferenceRig rig(*test.source, *test.target);
    KORMathPoint image;
    KORMath3x3Matrix j;
    ASSERT_TRUE(rig.Move(KORMathPoint(1., 2.5, 3.5), image, j));
    EXPECT_LT(image.DistanceTo(KORMathPoint(1., 2.5, 3.5)), 1e-9);
    EXPECT_EQ(rig.Move(KORMathPoint(nan, 2., 3.), image, j), 0);
    EXPECT_EQ(rig.Move(KORMathPoint(1., inf, 3.), image, j), 0);
  }
}

// With second derivatives on, a rigid move between axes or between a patch and its moved copy has no
// second-order part: a second derivative c goes to R c whatever the first derivative.
TEST(KORGSDReferenceGuideTest, RigidMovesCarrySecondDerivativesLinearly)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMath3x3Matrix turn = KORGSDRotation(KORMathVector(0.5, 1., -0.4), 1.1);
  const KORMathVector shift(2., -1., 3.);
  const KORMathVector x(1., 0., 0.), y(0., 1., 0.), z(0., 0., 1.);
  const KORMathPoint o(1., -2., 0.5);
  const KORMathAxis sourceAxis(o, x, y, z), targetAxis(KORGSDApply(turn, shift, o), turn * x, turn * y, turn * z);
  KORNurbsSurface* sourcePlane = KORGSDPlanePatch(factory, o, x, y, 5.);
  KORNurbsSurface* targetPlane = KORGSDPlanePatch(factory, KORGSDApply(turn, shift, o), turn * x, turn * y, 5.);
  KORGSDAxis axisSource(factory, &sourceAxis), axisTarget(factory, &targetAxis);
  KORGSDPatch patchSource(factory, sourcePlane), patchTarget(factory, targetPlane);
  // Lines along x through the plane's middle, and their rigid image.
  KORMathPoint sourcePoles[4], targetPoles[4];
  for (int k = 0; k < 4; ++k)
  {
    sourcePoles[k] = o + (2. * k - 3.) * x;
    targetPoles[k] = KORGSDApply(turn, shift, sourcePoles[k]);
  }
  KORNurbsCurve* sourceLine = factory->CreateNurbsCurve(KORKnotVector(3), 0, KORMathSetOfPoints(4, sourcePoles),
                                                        nullptr, KORParameterizationAsGiven);
  KORNurbsCurve* targetLine = factory->CreateNurbsCurve(KORKnotVector(3), 0, KORMathSetOfPoints(4, targetPoles),
                                                        nullptr, KORParameterizationAsGiven);
  KORGSDCrvSur curveSource(factory, sourceLine, sourcePlane, 1000, 0.);
  KORGSDCrvSur curveTarget(factory, targetLine, targetPlane, 1000, 0.);
  struct Case
  {
    const char* name;
    KORGSDBase* source;
    KORGSDBase* target;
  } cases[] = {{"axis", &axisSource, &axisTarget},
               {"patch", &patchSource, &patchTarget},
               {"curve on surface", &curveSource, &curveTarget}};
  KORMathVector a(0.3, -0.8, 0.5), c(1.2, 0.4, -0.7);
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    test.source->AlsoSecondDeriv(1);
    test.target->AlsoSecondDeriv(1);
    KORGSDReferenceRig rig(*test.source, *test.target);
    for (const KORMathPoint& p : KORGSDCloud(o + KORMathVector(0., 0., 0.4), 2., 20, 3))
    {
      KORMathPoint image;
      KORMath3x3Matrix j;
      ASSERT_TRUE(rig.Move(p, image, j));
      EXPECT_LT(image.DistanceTo(KORGSDApply(turn, shift, p)), 1e-9);
      KORMathVector second;
      test.target->TransformSecondDeriv(&a, &c, &second);
      EXPECT_LT((second - turn * c).Norm(), 1e-7);
    }
  }
}
