#include "Connect/Chamfer/KORChamferDistAngleEquation.h"
#include "Connect/Chamfer/KORChamferDistAngleInitSystem.h"
#include "Connect/Chamfer/KORChamferDistDistEquation.h"
#include "Connect/Chamfer/KORChamferDistDistInitSystem.h"
#include "Connect/Geometry/KORBoxGapSquaredDistance.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathLinearXY.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathNxNFullMatrix.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KOREquationLocks.h"
#include "Support/KORJacobianCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The plane through the origin spanned by iFirst and iSecond: (u, v) -> u iFirst + v iSecond, normal
// iFirst x iSecond.
KORPlane* ChamferTestPlane(const KOROperatorTestContainer& iContainer, const KORMathVector& iFirst,
                           const KORMathVector& iSecond)
{
  return iContainer.Factory()->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), iFirst, iSecond));
}

// The floor z = 0 as (u, v, 0), normal +z, and the wall x = 0 as (0, u, v), normal +x, meeting along y.
struct ChamferTestCorner
{
  KOROperatorTestContainer container;
  KORPlane* floor = ChamferTestPlane(container, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
  KORPlane* wall = ChamferTestPlane(container, KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.));
};

std::unique_ptr<KORChamferEquation> ChamferTestEquation(long iType, KORSurface* iSurface1, long iOrientation1,
                                                        KORSurface* iSurface2, long iOrientation2, double iFirst,
                                                        double iSecond)
{
  if (iType == 3)
    return std::make_unique<KORChamferDistDistEquation>(iSurface1, iOrientation1, iSurface2, iOrientation2, iFirst,
                                                        iSecond);
  return std::make_unique<KORChamferDistAngleEquation>(iSurface1, iOrientation1, iSurface2, iOrientation2, iFirst,
                                                       iSecond);
}

// The root of the system with v1 = iY, by Newton from a start off it.
void SolveAcrossTrack(const KORMathImplicitSystem& iSystem, double iY, double* ioX)
{
  KORMathIntervalND box(4);
  for (long i = 0; i < 4; ++i)
    box.SetInterval(i, KORMathInterval(-20., 20.));
  const double normal[4] = {0., 1., 0., 0.};
  ASSERT_EQ(const_cast<KORMathImplicitSystem&>(iSystem).SolveOnHyperPlane(box, normal, -iY, ioX), 0);
}
} // namespace

// On the floor and the wall the two distances put P1 = (s2 d1, y, 0) and P2 = (0, y, s1 d2); a
// distance D and an angle alpha put them at D and D tan(alpha), equal at pi / 4.
TEST(KORChamferEquationsTest, TheSectionOfPerpendicularPlanesIsAtItsDistancesFromTheEdge)
{
  ChamferTestCorner corner;
  ASSERT_NEAR(KORSurfaceNormalAt(*corner.floor, KORTestSurParamAt(corner.floor, 0., 0.)).GetZ(), 1., 1e-15);
  ASSERT_NEAR(KORSurfaceNormalAt(*corner.wall, KORTestSurParamAt(corner.wall, 0., 0.)).GetX(), 1., 1e-15);
  struct Case
  {
    long type;
    long o1;
    long o2;
    double first;
    double second;
    double x1;
    double z2;
  };
  const double d = 1.5;
  const Case cases[] = {
    {3, 1, 1, 0.4, 0.7, 0.4, 0.7},           {3, -1, 1, 0.4, 0.7, 0.4, -0.7},
    {3, 1, -1, 0.4, 0.7, -0.4, 0.7},         {3, -1, -1, 0.4, 0.7, -0.4, -0.7},
    {4, 1, 1, d, KORPI / 4., d, d},          {4, -1, -1, d, KORPI / 4., -d, -d},
    {4, 1, 1, d, 0.3, d, d * std::tan(0.3)}, {4, 1, -1, d, 1.1, -d, d * std::tan(1.1)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " orientations " << c.o1 << ", " << c.o2 << " values "
                                    << c.first << ", " << c.second);
    const auto system = ChamferTestEquation(c.type, corner.floor, c.o1, corner.wall, c.o2, c.first, c.second);
    const double y = 0.8;
    // (u1, v1, u2, v2) of P1 = (x1, y, 0) and P2 = (0, y, z2).
    const double exact[4] = {c.x1, y, y, c.z2};
    double f[3];
    system->Eval(exact, f);
    EXPECT_NEAR(std::hypot(f[0], f[1], f[2]), 0., 1e-14);
    double x[4] = {c.x1 + 0.3, y, y - 0.2, c.z2 - 0.25};
    SolveAcrossTrack(*system, y, x);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(x[i], exact[i], 1e-12) << i;
  }
}

// The Jacobians are the derivatives of the values, on curved supports and both kinds.
TEST(KORChamferEquationsTest, TheJacobianIsTheDerivativeOfTheValue)
{
  KOROperatorTestContainer container;
  KORPlane* floor = container.PlaneZ0();
  KORCylinder* cylinder =
    container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0.2, 0., 0.5), 0.3), 1.2);
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0.4, 1.), 2.);
  struct Case
  {
    long type;
    KORSurface* s1;
    KORSurface* s2;
  };
  for (const Case& c :
       {Case{3, floor, cylinder}, Case{4, floor, cylinder}, Case{3, cylinder, sphere}, Case{4, sphere, cylinder}})
  {
    SCOPED_TRACE(c.type);
    const auto system = ChamferTestEquation(c.type, c.s1, -1, c.s2, 1, 0.3, c.type == 3 ? 0.5 : 0.6);
    const double x[4] = {0.3, 0.7, 1.1, 0.4};
    KORExpectJacobianMatchesDifferences<KORMathMxNFullMatrix>(*system, x, 3, 4, 1e-6);
  }
}

// The two-distances terms go as 1 / sin(theta)^3: its value is computed from sin(theta) >= KOREpsg on, its
// Jacobian only from sin(theta)^3 >= KOREpsg on; below, (1, 1, 1) and a zero matrix. The distance and
// angle value is always computed; its Jacobian needs sin(theta) >= KOREpsg. (sin(theta) comes from
// the cosine: below about 1e-8 it is 0.)
TEST(KORChamferEquationsTest, DegenerateSectionsGiveNoRootAndNoJacobian)
{
  KOROperatorTestContainer container;
  KORPlane* floor = ChamferTestPlane(container, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
  struct Case
  {
    double theta;
    long type;
    bool value;
    bool jacobian;
  };
  const Case cases[] = {
    {1e-3, 3, true, true}, {1e-6, 3, true, false}, {1e-14, 3, false, false}, {0., 3, false, false},
    {1e-3, 4, true, true}, {1e-6, 4, true, true},  {1e-14, 4, true, false},  {0., 4, true, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "theta " << c.theta << " type " << c.type);
    // Through the y axis, normal (sin theta, 0, cos theta).
    KORPlane* tilted =
      ChamferTestPlane(container, KORMathVector(0., 1., 0.), KORMathVector(-std::cos(c.theta), 0., std::sin(c.theta)));
    const auto system = ChamferTestEquation(c.type, floor, 1, tilted, 1, 0.4, 0.5);
    const double x[4] = {0.3, 0.2, 0.1, 0.6};
    double value[3];
    system->Eval(x, value);
    const bool offRoot = value[0] == 1. && value[1] == 1. && value[2] == 1.;
    EXPECT_EQ(!offRoot, c.value);
    KORMathMxNFullMatrix jacobian;
    double withJacobian[3];
    system->Eval(x, withJacobian, &jacobian);
    double norm = 0.;
    for (long i = 0; i < 3; ++i)
      for (long j = 0; j < 4; ++j)
        norm += std::fabs(jacobian.GetCoef(i, j));
    EXPECT_EQ(norm > 0., c.jacobian);
    if (!c.jacobian)
    {
      EXPECT_TRUE(withJacobian[0] == 1. && withJacobian[1] == 1. && withJacobian[2] == 1.);
    }
  }
}

// The sense follows the velocity of the section's ends along N1 x N2; a tangent that keeps them still
// across it, or a sense other than 1 and -1, gives +1.
TEST(KORChamferEquationsTest, TheMarchingSenseIsThatOfTheSectionAlongTheEdge)
{
  ChamferTestCorner corner;
  const KORChamferDistDistEquation system(corner.floor, 1, corner.wall, 1, 0.4, 0.7);
  // N1 x N2 = z x x = +y: v1 and u2 run along +y.
  const double x[4] = {0.4, 0.8, 0.8, 0.7};
  const double along[4] = {0., 1., 1., 0.};
  const double back[4] = {0., -1., -1., 0.};
  const double across[4] = {1., 0., 0., 1.};
  EXPECT_EQ(system.GetMarchingSense(1, x, along), -1);
  EXPECT_EQ(system.GetMarchingSense(-1, x, along), 1);
  EXPECT_EQ(system.GetMarchingSense(1, x, back), 1);
  EXPECT_EQ(system.GetMarchingSense(-1, x, back), -1);
  EXPECT_EQ(system.GetMarchingSense(1, x, across), 1);
  EXPECT_EQ(system.GetMarchingSense(-1, x, across), 1);
  EXPECT_EQ(system.GetMarchingSense(0, x, along), 1);
  EXPECT_EQ(system.GetMarchingSense(2, x, back), 1);
}

// The systems hold a use of both surfaces' equations while they live, and only then.
TEST(KORChamferEquationsTest, ASystemGivesBackTheEquationsItOpened)
{
  ChamferTestCorner corner;
  {
    const auto system = ChamferTestEquation(4, corner.floor, 1, corner.wall, -1, 1., 0.5);
    EXPECT_EQ(KORTestEquationLocks(corner.floor), 1);
    EXPECT_EQ(KORTestEquationLocks(corner.wall), 1);
  }
  EXPECT_EQ(KORTestEquationLocks(corner.floor), 0);
  EXPECT_EQ(KORTestEquationLocks(corner.wall), 0);
}

namespace
{
// The floor (u, v, 0) and the wall (0, u, v) as coordinate functions, with a curve u(t), v(t) across
// the track on one of them: u = c, v = t.
struct ChamferTestStartCorner
{
  KORMathLinearXY u{1., 0., 0.}, v{0., 1., 0.}, zero{0., 0., 0.};
  const KORMathFunctionXY* floor[3] = {&u, &v, &zero};
  const KORMathFunctionXY* wall[3] = {&zero, &u, &v};
  const double centre[2] = {0., 0.};
};

std::unique_ptr<KORChamferInitSystem> ChamferTestStartSystem(long iType, const ChamferTestStartCorner& iCorner,
                                                             long iO1, long iO2, const KORMathFunctionX* iU,
                                                             const KORMathFunctionX* iV, long iSide, double iFirst,
                                                             double iSecond)
{
  if (iType == 3)
    return std::make_unique<KORChamferDistDistInitSystem>(iCorner.floor, iO1, iCorner.wall, iO2, iU, iV, iSide, iFirst,
                                                          iSecond, iCorner.centre, iCorner.centre);
  return std::make_unique<KORChamferDistAngleInitSystem>(iCorner.floor, iO1, iCorner.wall, iO2, iU, iV, iSide, iFirst,
                                                         iSecond, iCorner.centre, iCorner.centre);
}

KORMathIntervalND ChamferTestCube(double iLow, double iHigh)
{
  KORMathIntervalND box(3);
  for (long i = 0; i < 3; ++i)
    box.SetInterval(i, KORMathInterval(iLow, iHigh));
  return box;
}
} // namespace

// The start systems' roots are where the track crosses the curve y = c: on the wall's curve (0, c, t)
// at t = z2 with (u1, v1) = (x1, c), on the floor's curve (t, c, 0) at t = x1 with (u2, v2) = (c, z2).
TEST(KORChamferEquationsTest, AStartSystemFindsWhereTheTrackCrossesItsCurve)
{
  const ChamferTestStartCorner corner;
  const double c = 0.6;
  const double constant[2] = {c, 0.};
  const double identity[2] = {0., 1.};
  const KORMathPolynomX fixed(1, constant);
  const KORMathPolynomX running(1, identity);
  struct Case
  {
    long type;
    long side;
    long o1;
    long o2;
  };
  for (const Case& k : {Case{3, 2, 1, -1}, Case{3, 1, -1, 1}, Case{4, 2, 1, 1}, Case{4, 1, -1, -1}})
  {
    SCOPED_TRACE(testing::Message() << "type " << k.type << " side " << k.side);
    const double first = k.type == 3 ? 0.4 : 0.5;
    const double second = k.type == 3 ? 0.7 : 0.9;
    const KORMathFunctionX* u = k.side == 2 ? &fixed : &running;
    const KORMathFunctionX* v = k.side == 2 ? &running : &fixed;
    const auto system = ChamferTestStartSystem(k.type, corner, k.o1, k.o2, u, v, k.side, first, second);
    KORMathSetOfPointsND roots(3);
    system->Solve(ChamferTestCube(-2., 2.), roots);
    ASSERT_EQ(roots.GetNumberOfPoints(), 1);
    double point[4];
    system->ToTrackPoint(roots.GetPoint(0), point);
    const double x1 = k.o2 * first;
    const double z2 = k.type == 3 ? k.o1 * second : k.o1 * first * std::tan(second);
    // P1 = (x1, y, 0), P2 = (0, y, z2), y = c on the curve.
    const double exact[4] = {x1, c, c, z2};
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(point[i], exact[i], 1e-10) << i;
  }
}

// The column of the curve parameter is the chain rule through the curve, on either side.
TEST(KORChamferEquationsTest, TheStartJacobianFollowsTheCurve)
{
  KOROperatorTestContainer container;
  KORPlane* floor = container.PlaneZ0();
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0.4, 1.), 2.);
  KOREquationUse<KORSurface> floorUse(floor);
  KOREquationUse<KORSurface> sphereUse(sphere);
  const KORMathFunctionXY* first[3] = {};
  const KORMathFunctionXY* second[3] = {};
  floor->GetGlobalEquation(first[0], first[1], first[2]);
  sphere->GetGlobalEquation(second[0], second[1], second[2]);
  const double uCoefficients[3] = {0.2, 0.5, 0.3};
  const double vCoefficients[3] = {0.7, -0.4, 0.2};
  const KORMathPolynomX u(2, uCoefficients);
  const KORMathPolynomX v(2, vCoefficients);
  const double centre[2] = {0., 0.};
  const double x[3] = {0.45, 0.35, 0.6};
  for (long side : {1L, 2L})
  {
    SCOPED_TRACE(side);
    const KORChamferDistDistInitSystem distances(first, 1, second, -1, &u, &v, side, 0.3, 0.5, centre, centre);
    KORExpectJacobianMatchesDifferences<KORMathNxNFullMatrix>(distances, x, 3, 3, 1e-6);
    const KORChamferDistAngleInitSystem angle(first, -1, second, 1, &u, &v, side, 0.4, 0.8, centre, centre);
    KORExpectJacobianMatchesDifferences<KORMathNxNFullMatrix>(angle, x, 3, 3, 1e-6);
  }
}

// A box is discarded when the free surface over it and the curve over its interval lie farther apart
// than W^2 + 1 (W = |d1| + |d2| = 3 here): the gap is counted on the axes where the ranges are apart.
TEST(KORChamferEquationsTest, ABoxIsDiscardedOnlyWhenTheSupportsLieTooFarApart)
{
  const ChamferTestStartCorner corner;
  const double identity[2] = {0., 1.};
  const KORMathPolynomX running(1, identity);
  struct Case
  {
    double c;
    double tLow;
    double tHigh;
    bool discarded;
  };
  // Free floor over [0, 1]^2; the wall's curve (0, c, t): y = c, z over [tLow, tHigh], x touching 0.
  const Case cases[] = {
    {0.5, 0., 1., false},   // overlapping on every axis
    {20., 10., 11., true},  // 19 along y, 10 along z
    {0.5, 3.1, 3.3, false}, // 3.1^2 = 9.61 < W^2 + 1 = 10
    {0.5, 3.2, 3.3, true},  // 3.2^2 = 10.24
    {0.5, -3.3, -3.2, true},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(testing::Message() << "c " << k.c << " t " << k.tLow);
    const double constant[2] = {k.c, 0.};
    const KORMathPolynomX fixed(1, constant);
    const auto system = ChamferTestStartSystem(3, corner, 1, 1, &fixed, &running, 2, 1., 2.);
    KORMathIntervalND box(3);
    box.SetInterval(0, KORMathInterval(0., 1.));
    box.SetInterval(1, KORMathInterval(0., 1.));
    box.SetInterval(2, KORMathInterval(k.tLow, k.tHigh));
    EXPECT_EQ(system->FindRootNearSingularity(box), k.discarded);
  }
}

// A curved patch reaches beyond the box of its corners: half a cylinder of radius 1 about z, whose
// corners all lie on y = 0, comes within 1.5 of a curve along y = 2.5; the box is kept.
TEST(KORChamferEquationsTest, ACurvedPatchIsMeasuredByItsEnclosureNotItsCorners)
{
  KOROperatorTestContainer container;
  KORCylinder* cylinder = container.Cylinder(KORMathAxis(), 1.);
  KOREquationUse<KORSurface> use(cylinder);
  const KORMathFunctionXY* drum[3] = {};
  cylinder->GetGlobalEquation(drum[0], drum[1], drum[2]);
  // The free surface is the first; the plane y = 2.5 as (u, 2.5, v) carries the curve (t, 0).
  const KORMathLinearXY u(1., 0., 0.);
  const KORMathLinearXY v(0., 1., 0.);
  const KORMathLinearXY level(0., 0., 2.5);
  const KORMathFunctionXY* wall[3] = {&u, &level, &v};
  const double identity[2] = {0., 1.};
  const KORMathPolynomX running(1, identity);
  const KORMathPolynomX zero(0, nullptr);
  const double centre[2] = {0., 0.};
  const KORChamferDistDistInitSystem system(drum, 1, wall, 1, &running, &zero, 2, 1., 1., centre, centre);
  // Half a turn of the drum around its angle, a short height, the curve near x = 0.
  KORSurParam low;
  KORSurParam high;
  cylinder->GetParam(KORMathPoint(1., 0., -0.1), low);
  cylinder->GetParam(KORMathPoint(-1., 1e-12, 0.1), high);
  KORMathIntervalND box(3);
  box.SetInterval(0, KORMathInterval(low.GetParamU(), high.GetParamU()));
  box.SetInterval(1, KORMathInterval(low.GetParamV(), high.GetParamV()));
  box.SetInterval(2, KORMathInterval(-0.1, 0.1));
  EXPECT_FALSE(system.FindRootNearSingularity(box));
}

TEST(KORChamferEquationsTest, TheGapOfTwoBoxesIsCountedOnTheAxesWhereTheyAreApart)
{
  const KORMathBox unit(0., 0., 0., 1., 1., 1.);
  EXPECT_EQ(KORBoxGapSquaredDistance(unit, KORMathBox(0.2, 0.2, 0.2, 0.5, 0.5, 0.5)), 0.);
  EXPECT_EQ(KORBoxGapSquaredDistance(unit, KORMathBox(1., 1., 1., 2., 2., 2.)), 0.);
  EXPECT_DOUBLE_EQ(KORBoxGapSquaredDistance(unit, KORMathBox(3., 0.5, -4., 4., 0.7, -3.)), 4. + 9.);
  EXPECT_DOUBLE_EQ(KORBoxGapSquaredDistance(unit, KORMathBox(0.2, 0.2, -2.5, 0.5, 0.5, -2.)), 4.);
  EXPECT_EQ(KORBoxGapSquaredDistance(unit, KORMathBox(1. + 1e-14, 0., 0., 2., 1., 1.)), 0.);
}
