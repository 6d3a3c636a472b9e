#include "Connect/Chamfer/KORChamferDistAngleEquation.h"
#include "Connect/Chamfer/KORChamferDistDistEquation.h"
#include "Connect/ConstantFillet/KORConstantFilletInit.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORConstantFilletTool.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORPLine.h"
#include "KORCylinder.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
KORMathVector FilletSharedUnit(const KORMathVector& iVector) { return iVector / iVector.Norm(); }

// An axis turned off the world's, its origin off the world's.
KORMathAxis FilletSharedTiltedAxis()
{
  const KORMathVector third = FilletSharedUnit(KORMathVector(0.2, -0.5, 0.84));
  const KORMathVector first = FilletSharedUnit(third ^ KORMathVector(0.7, 0.1, 0.3));
  return KORMathAxis(KORMathPoint(-3., 5., 2.), first, third ^ first, third);
}
} // namespace

// A cylinder's coordinates evaluated with one cosine and sine for the three are those of its global
// equation, bit for bit, with all derivatives, around the whole turn and across the seam.
TEST(KORFilletSupportSharedAngleTest, ACylinderEvaluatesAsItsEquation)
{
  KOROperatorTestContainer container;
  KORCylinder* cylinder = container.Factory()->CreateCylinder(FilletSharedTiltedAxis(), 2.5, -4., 6., 0., 2. * KORPI);
  const KORFilletSupportEquation support(cylinder);
  const KORMathFunctionXY* const* functions = support.GetFunctions();
  const double us[] = {-1e-9, 0., 1e-9, 0.7, KORPIBY2, 3.1, KORPI, 4.4, 2. * KORPI - 1e-9, 2. * KORPI, 2. * KORPI + 1e-9};
  for (double u : us)
    for (double v : {-4., -0.3, 2.2, 6.})
    {
      SCOPED_TRACE(testing::Message() << "u " << u << " v " << v);
      for (int order : {0, 1})
      {
        KORFilletSupportEquation::Jet jet;
        ASSERT_TRUE(support.Eval(u, v, order, jet));
        double f[3];
        double fu[3];
        double fv[3];
        double fuu[3] = {};
        double fuv[3] = {};
        double fvv[3] = {};
        const long mask = KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv |
                          (order >= 1 ? KORMathFunctionXY::OptionSecondDeriv : 0);
        for (int i = 0; i < 3; ++i)
          functions[i]->Eval(u, v, mask, f + i, fu + i, fv + i, fuu + i, fuv + i, fvv + i);
        EXPECT_EQ(jet.point, KORMathPoint(f[0], f[1], f[2]));
        EXPECT_EQ(jet.su, KORMathVector(fu[0], fu[1], fu[2]));
        EXPECT_EQ(jet.sv, KORMathVector(fv[0], fv[1], fv[2]));
        EXPECT_EQ(jet.suu, KORMathVector(fuu[0], fuu[1], fuu[2]));
        EXPECT_EQ(jet.suv, KORMathVector(fuv[0], fuv[1], fuv[2]));
        EXPECT_EQ(jet.svv, KORMathVector(fvv[0], fvv[1], fvv[2]));
      }
      // The normal's second derivatives are the normal evaluator's.
      KORMathVector second[3];
      KORMathVector normalSecond[3];
      ASSERT_TRUE(support.EvalSecond(u, v, second, normalSecond));
      KORMathVector normal;
      KORMathVector nu;
      KORMathVector nv;
      KORMathVector expected[3];
      ASSERT_TRUE(support.GetNormal().EvalNormalDerivAndSecondDeriv(u, v, normal, nu, nv, expected[0], expected[1],
                                                                    expected[2]));
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(normalSecond[k], expected[k]) << k;
      // And the point is on the cylinder: at its radius from its axis.
      KORFilletSupportEquation::Jet jet;
      support.Eval(u, v, 0, jet);
      const KORMathAxis axis = FilletSharedTiltedAxis();
      const KORMathVector offset = jet.point - axis.GetOrigin();
      const KORMathVector along = KORMathVector(axis.GetThirdDirection());
      EXPECT_NEAR((offset - (offset * along) * along).Norm(), 2.5, 1e-12);
    }
}

// A plane's jet, read once at construction but for its point, is what its equation and the normal
// evaluator give at every point, bit for bit, far from the domain's centre too.
TEST(KORFilletSupportSharedAngleTest, APlaneEvaluatesAsItsEquation)
{
  KOROperatorTestContainer container;
  const KORMathAxis axis = FilletSharedTiltedAxis();
  KORPlane* plane = container.Factory()->CreatePlane(
    KORMathPlane(axis.GetOrigin(), 1.7 * KORMathVector(axis.GetFirstDirection()),
                 0.4 * KORMathVector(axis.GetFirstDirection()) + 0.9 * KORMathVector(axis.GetSecondDirection())));
  const KORFilletSupportEquation support(plane);
  const KORMathFunctionXY* const* functions = support.GetFunctions();
  for (double u : {-31.7, -1e-9, 0., 0.37, 5.5, 1e4})
    for (double v : {-8.25, 0., 1e-7, 2.2, 640.})
    {
      SCOPED_TRACE(testing::Message() << "u " << u << " v " << v);
      double f[3];
      double fu[3];
      double fv[3];
      for (int i = 0; i < 3; ++i)
      {
        double unused[3];
        functions[i]->Eval(u, v, KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv, f + i,
                           fu + i, fv + i, unused, unused + 1, unused + 2);
      }
      const KORMathVector su(fu[0], fu[1], fu[2]);
      const KORMathVector sv(fv[0], fv[1], fv[2]);
      const KORMathVector cross = su ^ sv;
      KORMathVector normal;
      KORMathVector nu;
      KORMathVector nv;
      ASSERT_TRUE(support.GetNormal().EvalNormalAndDeriv(u, v, normal, nu, nv));
      for (int order : {0, 1})
      {
        KORFilletSupportEquation::Jet jet;
        ASSERT_TRUE(support.Eval(u, v, order, jet));
        EXPECT_EQ(jet.point, KORMathPoint(f[0], f[1], f[2]));
        EXPECT_EQ(jet.su, su);
        EXPECT_EQ(jet.sv, sv);
        EXPECT_EQ(jet.normal, cross / std::sqrt(cross.SquareNorm()));
        EXPECT_EQ(jet.suu, KORMathVector(0., 0., 0.));
        EXPECT_EQ(jet.nu, nu);
        EXPECT_EQ(jet.nv, nv);
      }
      KORMathVector second[3];
      KORMathVector normalSecond[3];
      ASSERT_TRUE(support.EvalSecond(u, v, second, normalSecond));
      KORMathVector expected[3];
      ASSERT_TRUE(support.GetNormal().EvalNormalDerivAndSecondDeriv(u, v, normal, nu, nv, expected[0], expected[1],
                                                                    expected[2]));
      for (int k = 0; k < 3; ++k)
      {
        EXPECT_EQ(second[k], KORMathVector(0., 0., 0.)) << k;
        EXPECT_EQ(normalSecond[k], expected[k]) << k;
      }
      // And the point is on the plane.
      EXPECT_NEAR((KORMathVector(f[0], f[1], f[2]) - KORMathVector(axis.GetOrigin().GetX(), axis.GetOrigin().GetY(),
                                                                  axis.GetOrigin().GetZ())) *
                    KORMathVector(axis.GetThirdDirection()),
                  0., 1e-9);
    }
}

// Between two planes the chamfer's Jacobian is the same everywhere: its Hessian is zero, as the
// differences of Jacobians find it, for both kinds of chamfer, in a tilted frame.
TEST(KORFilletSupportSharedAngleTest, TheChamferHessianBetweenPlanesIsZero)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis axis = FilletSharedTiltedAxis();
  const KORMathVector first(axis.GetFirstDirection());
  const KORMathVector second(axis.GetSecondDirection());
  const KORMathVector third(axis.GetThirdDirection());
  KORPlane* floor = factory->CreatePlane(KORMathPlane(axis.GetOrigin(), first, second));
  KORPlane* wall = factory->CreatePlane(KORMathPlane(axis.GetOrigin(), second, 0.6 * first + 0.8 * third));
  const KORChamferDistDistEquation distances(floor, 1, wall, -1, 0.4, 0.7);
  const KORChamferDistAngleEquation angle(floor, -1, wall, 1, 0.5, 0.6);
  const double x[4] = {0.7, 1.3, 0.4, -0.9};
  for (const KORMathImplicitSystem* system : {static_cast<const KORMathImplicitSystem*>(&distances),
                                              static_cast<const KORMathImplicitSystem*>(&angle)})
  {
    std::vector<double> zero(48, 1.0);
    std::vector<double> differences(48, 1.0);
    system->EvalHessian(x, zero.data());
    system->KORMathImplicitSystem::EvalHessian(x, differences.data());
    for (std::size_t k = 0; k < zero.size(); ++k)
    {
      EXPECT_EQ(zero[k], 0.) << k;
      EXPECT_EQ(differences[k], 0.) << k;
    }
  }
}

// Against a tilted plane, on a line of a tilted cylinder, the start of a fillet is where the ball's
// centre seen from the cylinder, moving linearly along the line, reaches the plane's offset plane:
// found from the init function's end values, for every side, inside the line or not at all.
TEST(KORFilletSupportSharedAngleTest, TheStartOnACylinderLineMeetsTheOffsetPlane)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis axis = FilletSharedTiltedAxis();
  const double radius = 2.;
  KORCylinder* cylinder = factory->CreateCylinder(axis, radius, -6., 6., 0., 2. * KORPI);
  const KORMathVector x(axis.GetFirstDirection());
  const KORMathVector y(axis.GetSecondDirection());
  const KORMathVector z(axis.GetThirdDirection());
  // A plane crossing the axis at 60 degrees, below the origin of the axis.
  const KORMathVector along = 0.5 * x + std::sqrt(0.75) * z;
  const KORMathPoint origin = axis.GetOrigin() - 1.5 * z;
  KORPlane* plane = factory->CreatePlane(KORMathPlane(origin, y, along));
  KORSurLimits planeLimits;
  planeLimits.SetExtremities(-20., -20., 20., 20., nullptr);
  plane->SetLimits(planeLimits);
  const KORMathVector normal = FilletSharedUnit(y ^ along);
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  const double u0 = 0.8;
  // The carrier's unit normal along the line (its parameters' cross product), the same all along.
  const KORFilletSupportEquation carrier(cylinder);
  KORFilletSupportEquation::Jet jet;
  carrier.Eval(u0, 0., 0, jet);
  const KORMathVector outwards = jet.normal;
  for (double top : {6., -2.5})
  {
    KORPLine* line = factory->CreatePLine(KORSurParamAt(*cylinder, u0, -6.), KORSurParamAt(*cylinder, u0, top), cylinder);
    KORCrvLimits lineLimits;
    line->GetLimits(lineLimits);
    const KORMathPoint first = KORPointAt(*cylinder, KORSurParamAt(*cylinder, u0, -6.));
    const KORMathPoint last = KORPointAt(*cylinder, KORSurParamAt(*cylinder, u0, top));
    const double length = first.DistanceTo(last);
    const KORMathVector direction = (last - first) / length;
    EXPECT_NEAR(std::fabs(direction * z), 1., 1e-12);
    for (long planeSide : {1L, -1L})
      for (long cylinderSide : {1L, -1L})
      {
        SCOPED_TRACE(testing::Message() << "top " << top << " sides " << planeSide << " " << cylinderSide);
        // The centre C(s) = first + side r N + s direction on the offset plane n.(C - O) = side r.
        const KORMathPoint start = first + cylinderSide * r * outwards;
        const double exact = (planeSide * r - normal * (start - origin)) / (normal * direction);
        KORConstantFilletInit finder(plane, planeLimits, &planeSide, line, lineLimits, &cylinderSide, &tool);
        finder.Run();
        if (exact < 0. || exact > length)
        {
          EXPECT_EQ(finder.GetNumberOfInits(), 0);
          continue;
        }
        ASSERT_EQ(finder.GetNumberOfInits(), 1);
        finder.Beginning();
        finder.Next();
        double found[3];
        finder.GetInitPoint(found);
        KORCrvParam t;
        line->CreateParam(found[2], t);
        EXPECT_LT(KORPointAt(*line, t).DistanceTo(first + exact * direction), 1e-10);
        // The contact on the plane lies r from the centre along the plane's normal.
        const KORMathPoint contact = KORPointAt(*plane, KORSurParamAt(*plane, found[0], found[1]));
        EXPECT_LT(contact.DistanceTo(start + exact * direction - planeSide * r * normal), 1e-10);
      }
  }
}
