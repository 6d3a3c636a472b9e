#include "Connect/ConstantFillet/KORConstantFilletComputer.h"
#include "Connect/ConstantFillet/KORConstantFilletEquation.h"
#include "Connect/ConstantFillet/KORConstantFilletInit.h"
#include "Connect/ConstantFillet/KORConstantFilletInterpol.h"
#include "Connect/ConstantFillet/KORConstantFilletPtSurInterpolator.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "Connect/ConstantFillet/KORSurSurTrackDerivatives.h"
#include "Connect/ConstantFillet/KORConstantFilletPieceSurSurMk2.h"
#include "Connect/ConstantFillet/KORConstantFilletPtSurEquation.h"
#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "Connect/ConstantFillet/KORConstantFilletTwistFunctionX.h"
#include "Connect/Starts/KORFilletDegenerateStart.h"
#include "KORConstantFilletTool.h"
#include "KORCylinder.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfLongs.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "Support/KORJacobianCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class KORConstantFilletPartsTest : public ::testing::Test
{
protected:
  KORCylinder* AboutZ(double iRadius)
  {
    return container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), iRadius);
  }
  // The side of a cylinder about z whose normal points inwards (iInwards) or outwards.
  static long Side(const KORCylinder* iCylinder, bool iInwards)
  {
    KORSurParam start;
    iCylinder->GetStartLimit(start);
    const KORMathPoint p = KORPointAt(*iCylinder, start);
    const bool outwards =
      KORMathVector(KORSurfaceNormalAt(*iCylinder, start)) * KORMathVector(p.GetX(), p.GetY(), 0.) > 0.;
    return outwards != iInwards ? 1 : -1;
  }
  // The parameters of a point of a surface.
  static KORSurParam ParamOf(const KORSurface* iSurface, const KORMathPoint& iPoint)
  {
    KORSurParam param;
    iSurface->GetParam(iPoint, param);
    return param;
  }

  KOROperatorTestContainer container;
  double resolution = container.Resolution();
};
} // namespace

TEST_F(KORConstantFilletPartsTest, TheEquationPutsTheCentreOnTheOrientedSidesAndItsJacobianIsExact)
{
  KORPlane* floor = container.PlaneZ0();
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 3.), 1.);
  const long o1 = 1;
  const long o2 = -1;
  const double radius = 0.5;
  const KORConstantFilletEquation equation(floor, &o1, sphere, &o2, &radius);
  EXPECT_DOUBLE_EQ(equation.GetOffset(0), radius);
  EXPECT_DOUBLE_EQ(equation.GetOffset(1), -radius);
  const KORSurParam onFloor = ParamOf(floor, KORMathPoint(0.3, -0.2, 0.));
  const KORSurParam onSphere = ParamOf(sphere, KORMathPoint(0.6, 0., 3. - 0.8));
  const double x[4] = {onFloor.GetParamU(), onFloor.GetParamV(), onSphere.GetParamU(), onSphere.GetParamV()};
  KORExpectJacobianMatchesDifferences<KORMathMxNFullMatrix>(equation, x, 3, 4, 1e-6);
  // The Hessians against differences of the Jacobian.
  double hessians[48];
  equation.EvalHessian(x, hessians);
  for (int column = 0; column < 4; ++column)
  {
    double plus[4] = {x[0], x[1], x[2], x[3]};
    double minus[4] = {x[0], x[1], x[2], x[3]};
    plus[column] += 1e-6;
    minus[column] -= 1e-6;
    KORMathMxNFullMatrix up(3, 4);
    KORMathMxNFullMatrix down(3, 4);
    equation.EvalJacobian(plus, &up);
    equation.EvalJacobian(minus, &down);
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(hessians[16 * row + 4 * k + column], (up.GetCoef(row, k) - down.GetCoef(row, k)) / 2e-6, 1e-5)
          << row << " " << k << " " << column;
  }
  double f[3];
  equation.Eval(x, f);
  const KORMathPoint centre1 = KORPointAt(*floor, onFloor) + radius * KORMathVector(KORSurfaceNormalAt(*floor, onFloor));
  const KORMathPoint centre2 =
    KORPointAt(*sphere, onSphere) - radius * KORMathVector(KORSurfaceNormalAt(*sphere, onSphere));
  EXPECT_NEAR(f[0], centre1.GetX() - centre2.GetX(), 1e-12);
  EXPECT_NEAR(f[1], centre1.GetY() - centre2.GetY(), 1e-12);
  EXPECT_NEAR(f[2], centre1.GetZ() - centre2.GetZ(), 1e-12);
  // A point is on the fillet within the resolution, its square included.
  double norm = 0.;
  const double atResolution[3] = {resolution, 0., 0.};
  const double beyond[3] = {1.01 * resolution, 0., 0.};
  EXPECT_TRUE(equation.IsNull(x, atResolution, norm));
  EXPECT_FALSE(equation.IsNull(x, beyond, norm));
  // Parallel normals make a singular point: the floor under the sphere's south pole.
  const KORSurParam below = ParamOf(floor, KORMathPoint(0., 0., 0.));
  const KORSurParam pole = ParamOf(sphere, KORMathPoint(0., 0., 2.));
  const double singular[4] = {below.GetParamU(), below.GetParamV(), pole.GetParamU(), pole.GetParamV()};
  EXPECT_TRUE(equation.IsSingularPoint(singular));
  EXPECT_FALSE(equation.IsSingularPoint(x));
}

TEST_F(KORConstantFilletPartsTest, ThePointSurfaceEquationIsTheSquaredReachMinusTheSquaredRadius)
{
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  const KORSurParam param = ParamOf(sphere, KORMathPoint(0., 1.2, 1.6));
  // The ball outside the sphere: its centre 3/2 of the contact from the sphere's centre.
  const long outwards =
    KORMathVector(KORSurfaceNormalAt(*sphere, param)) * KORMathVector(0., 1.2, 1.6) > 0. ? 1 : -1;
  const KORConstantFilletPtSurEquation equation(KORMathPoint(0., 0., 4.), sphere, outwards, 1.);
  const double x[2] = {param.GetParamU(), param.GetParamV()};
  KORExpectJacobianMatchesDifferences<KORMathMxNFullMatrix>(equation, x, 1, 2, 1e-6);
  double f = 0.;
  equation.Eval(x, &f);
  const double reach = KORMathPoint(0., 1.8, 2.4).DistanceTo(KORMathPoint(0., 0., 4.));
  EXPECT_NEAR(f, reach * reach - 1., 1e-12);
}

TEST_F(KORConstantFilletPartsTest, ABallAsWideAsACylinderSlidesAroundItOrPivots)
{
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  KORCylinder* cylinder = AboutZ(r);
  const long inwards = Side(cylinder, true);
  const KORSurParam onWall = ParamOf(cylinder, KORMathPoint(r, 0., r));
  struct KORDegenerateCase
  {
    KORPlane* plane;
    KORMathPoint contact;
    long diagnostic;
  };
  const KORDegenerateCase cases[] = {
    // On the floor the ball rolls round the wall; its floor contact stays.
    {container.PlaneZ0(), KORMathPoint(0., 0., 0.), 2},
    // Against a plane touching the wall, the fixed contact lies in the plane of the contact circle.
    {container.Plane(KORMathPoint(-r, 0., 0.), KORMathVector(1., 0., 0.)), KORMathPoint(-r, 0., r), 8},
  };
  for (const KORDegenerateCase& item : cases)
  {
    SCOPED_TRACE(item.diagnostic);
    KORSurLimits limits;
    limits.SetExtremities(-2., -2., 2., 2., nullptr);
    item.plane->SetLimits(limits);
    const long one = 1;
    const KORConstantFilletEquation equation(item.plane, &one, cylinder, &inwards, &r);
    const KORSurParam onPlane = ParamOf(item.plane, item.contact);
    const double start[4] = {onPlane.GetParamU(), onPlane.GetParamV(), onWall.GetParamU(), onWall.GetParamV()};
    KORSurLimits wallLimits;
    cylinder->GetLimits(wallLimits);
    KORFilletDegenerateStart handler(container.Factory(), item.plane, limits, 1, 0, cylinder, wallLimits, inwards, 0,
                                     const_cast<KORConstantFilletEquation*>(&equation), &tool, start);
    EXPECT_EQ(handler.GetDegeneracy(cylinder, inwards, onWall), 1);
    EXPECT_TRUE(handler.Run());
    EXPECT_EQ(handler.GetDiagnostic(), item.diagnostic);
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(handler.GetTrack());
    if (item.diagnostic == 8)
    {
      EXPECT_EQ(track, nullptr);
      continue;
    }
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->GetNumberOfPoints(), KORFilletDegenerateStart::RollingSampleCount(resolution, r, 4));
    // Its sections: the centre on the axis at height r, a quarter turn between the contacts.
    const KORFilletSupportEquation planeEquation(item.plane);
    const KORFilletSupportEquation wallEquation(cylinder);
    KORMathSetOfPointsND parameters;
    KORMathSetOfPointsND samples;
    KORMathSetOfPointsND firsts;
    KORMathSetOfPointsND seconds;
    KORSurSurTrackDerivatives(planeEquation, wallEquation, 1, inwards, r)
      .FillTrack(*track, parameters, samples, firsts, seconds);
    ASSERT_EQ(samples.GetNumberOfPoints(), track->GetNumberOfPoints());
    for (long k = 0; k < samples.GetNumberOfPoints(); ++k)
    {
      const double* section = samples.GetPoint(k);
      EXPECT_LT(KORSamplePoint(section, 10).DistanceTo(KORMathPoint(0., 0., r)), resolution);
      EXPECT_NEAR(section[13], KORPIBY2, 1e-6);
      for (long j = 0; j < 14; ++j)
        EXPECT_EQ(seconds.GetPoint(k)[j], 0.);
      if (k > 0)
      {
        EXPECT_GT(parameters.GetPoint(k)[0], parameters.GetPoint(k - 1)[0]);
      }
    }
    for (long k = 0; k < track->GetNumberOfPoints(); ++k)
    {
      const double* x = track->GetPoint(k);
      EXPECT_NEAR(KORPointAt(*item.plane, KORSurParamAt(*item.plane, x[0], x[1])).DistanceTo(item.contact), 0.,
                  resolution);
      EXPECT_NEAR(KORPointAt(*cylinder, KORSurParamAt(*cylinder, x[2], x[3])).GetZ(), r, resolution);
      EXPECT_EQ(track->GetVector(k)[0], 0.);
      EXPECT_EQ(track->GetVector(k)[1], 0.);
    }
  }
}

TEST_F(KORConstantFilletPartsTest, TheShapeDecidesWhetherTheFilletMayFold)
{
  const double r = 0.5;
  KORPlane* floor = container.PlaneZ0();
  KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORCylinder* wide = AboutZ(2.);
  KORCylinder* narrow = AboutZ(0.3);
  KORCylinder* same = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(5., 0., 0.), 0.), 0.3);
  struct KORShapeCase
  {
    KORSurface* first;
    long firstOrientation;
    KORSurface* second;
    long secondOrientation;
    long code;
  };
  const long out = Side(wide, false);
  const long in = Side(wide, true);
  const long narrowIn = Side(narrow, true);
  const KORShapeCase cases[] = {
    {floor, 1, wall, 1, 0},
    {floor, 1, wide, out, 0},
    {floor, 1, wide, in, 0},
    {floor, 1, narrow, narrowIn, 2},
    {narrow, narrowIn, wall, 1, 1},
    {narrow, narrowIn, same, Side(same, true), 5},
    {wide, out, narrow, Side(narrow, false), 5},
  };
  for (const KORShapeCase& item : cases)
  {
    double radius = 0.;
    EXPECT_EQ(KORConstantFilletShapeTwist(item.first, item.second, item.firstOrientation, item.secondOrientation, r,
                                          resolution, radius),
              item.code);
  }
}

TEST_F(KORConstantFilletPartsTest, TheTwistSearchNeedsTwoSamplesAndARadius)
{
  KORMathSetOfPointsND values(14);
  KORMathSetOfPointsND first(14);
  KORMathSetOfPointsND second(14);
  KORMathSetOfPointsND parameters(1);
  const double sample[14] = {0., 0., 0., 0., 1., 0., 0., 0., 0., 1., 1., 0., 1., KORPIBY2};
  const double along[14] = {0., 1., 0., 1., 0., 1., 0., 0., 1., 0., 0., 1., 0., 0.};
  const double none[14] = {};
  for (double t : {0., 1.})
  {
    double moved[14];
    std::copy(sample, sample + 14, moved);
    moved[5] = moved[8] = moved[11] = t;
    values.AddPoint(moved);
    first.AddPoint(along);
    second.AddPoint(none);
    parameters.AddPoint(&t);
  }
  KORMathSetOfPointsND* zones = nullptr;
  KORMathSetOfLongs* kinds = nullptr;
  // A straight fillet does not fold.
  EXPECT_FALSE(FindConstantFilletTwistedZones(values, first, second, parameters, 1., 4, 7, 10, 13, &zones, &kinds));
  EXPECT_EQ(zones, nullptr);
  EXPECT_FALSE(FindConstantFilletTwistedZones(values, first, second, parameters, 0.5 * KOREpsg, 4, 7, 10, 13, &zones,
                                              &kinds));
  KORMathSetOfPointsND single(14);
  single.AddPoint(sample);
  EXPECT_FALSE(FindConstantFilletTwistedZones(single, first, second, parameters, 1., 4, 7, 10, 13, &zones, &kinds));
  EXPECT_EQ(kinds, nullptr);
}

TEST_F(KORConstantFilletPartsTest, TheFinderOnAnIsoLineKeepsItsValueAndRefusesANegativeContinuation)
{
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  KORPlane* floor = container.PlaneZ0();
  KORSurLimits floorLimits;
  floorLimits.SetExtremities(-5., -5., 5., 5., nullptr);
  floor->SetLimits(floorLimits);
  KORCylinder* cylinder = AboutZ(2.);
  const long out = Side(cylinder, false);
  KORSurLimits wallLimits;
  cylinder->GetLimits(wallLimits);
  // An iso line of the wall along its axis.
  const KORSurParam low = ParamOf(cylinder, KORMathPoint(2., 0., -1.));
  const KORSurParam high = ParamOf(cylinder, KORMathPoint(2., 0., 3.));
  KORPLine* line = container.Factory()->CreatePLine(low, high, cylinder);
  KORCrvLimits lineLimits;
  line->GetLimits(lineLimits);
  for (long floorSide : {1L, -1L})
  {
    SCOPED_TRACE(floorSide);
    KORConstantFilletInit finder(floor, floorLimits, &floorSide, line, lineLimits, &out, &tool);
    EXPECT_EQ(finder.GetMode(), 0);
    finder.Run();
    ASSERT_EQ(finder.GetNumberOfInits(), 1);
    finder.Beginning();
    finder.Next();
    double found[3];
    finder.GetInitPoint(found);
    // The contact on the wall at the height of the centre, r above or below the floor.
    KORCrvParam t;
    line->CreateParam(found[2], t);
    EXPECT_NEAR(KORPointAt(*line, t).GetZ(), floorSide * r, resolution);
    EXPECT_NEAR(KORPointAt(*floor, KORSurParamAt(*floor, found[0], found[1])).DistanceTo(
                  KORMathPoint(2. + r, 0., 0.)),
                0., resolution);
    double again[3] = {found[0], found[1], found[2]};
    const long negative = -1;
    const long none = 0;
    EXPECT_FALSE(finder.RunHomotopy(negative, again));
    EXPECT_FALSE(finder.RunHomotopy(none, again));
    EXPECT_TRUE(finder.RunHomotopy(4, again));
    EXPECT_NEAR(again[2], found[2], 1e-9);
  }
}

TEST_F(KORConstantFilletPartsTest, TheSectionCircleAndTheQuinticCorrectionAreTheClosedForms)
{
  const double p1[3] = {1., 0., 0.};
  const double n1[3] = {0., 0., 1.};
  const double p2[3] = {0., 0., 1.};
  const double n2[3] = {1., 0., 0.};
  double centre[3];
  double angle = 0.;
  double radius = 0.;
  ASSERT_TRUE(KORConstantFilletPieceSurSurMk2::ComputeSectionCircle(p1, n1, p2, n2, centre, angle, radius));
  EXPECT_NEAR(centre[0], 1., 1e-12);
  EXPECT_NEAR(centre[1], 0., 1e-12);
  EXPECT_NEAR(centre[2], 1., 1e-12);
  EXPECT_NEAR(radius, 1., 1e-12);
  EXPECT_NEAR(angle, KORPIBY2, 1e-12);
  EXPECT_FALSE(KORConstantFilletPieceSurSurMk2::ComputeSectionCircle(p1, n1, p2, n1, centre, angle, radius));
  EXPECT_EQ(radius, 0.);

  // q(tau0) = d0, q(tau1) = d1, q'(0) = s0, q'(L) = s1, q''(0) = q''(L) = 0.
  const double d0 = 0.3, s0 = -0.2, d1 = -0.1, s1 = 0.4, tau0 = 0.5, tau1 = 2.5, length = 3.;
  double q[6];
  KORConstantFilletPieceSurSurMk2::ComputeQuinticCorrection(d0, s0, d1, s1, tau0, tau1, length, q);
  auto value = [&](double t) { return q[0] + t * (q[1] + t * (q[2] + t * (q[3] + t * (q[4] + t * q[5])))); };
  auto slope = [&](double t) { return q[1] + t * (2 * q[2] + t * (3 * q[3] + t * (4 * q[4] + t * 5 * q[5]))); };
  auto bend = [&](double t) { return 2 * q[2] + t * (6 * q[3] + t * (12 * q[4] + t * 20 * q[5])); };
  EXPECT_NEAR(value(tau0), d0, 1e-12);
  EXPECT_NEAR(value(tau1), d1, 1e-12);
  EXPECT_NEAR(slope(0.), s0, 1e-12);
  EXPECT_NEAR(slope(length), s1, 1e-12);
  EXPECT_NEAR(bend(0.), 0., 1e-12);
  EXPECT_NEAR(bend(length), 0., 1e-12);
}

TEST_F(KORConstantFilletPartsTest, ASectionOpenToAHalfTurnHasAFiniteQuality)
{
  // The ball between the floor and a ceiling two radii above it: contacts opposite on the ball.
  const double r = 0.5;
  KORPlane* floor = container.PlaneZ0();
  KORPlane* ceiling = container.Plane(KORMathPoint(0., 0., 2. * r), KORMathVector(0., 0., -1.));
  const long one = 1;
  const KORConstantFilletEquation equation(floor, &one, ceiling, &one, &r);
  KORMathIntervalND domain(4);
  for (long axis = 0; axis < 4; ++axis)
  {
    domain.SetMin(axis, -10.);
    domain.SetMax(axis, 10.);
  }
  const KORFilletSupportEquation first(floor);
  const KORFilletSupportEquation second(ceiling);
  KORConstantFilletInterpol surfaces(first, second, 1, 1, r, const_cast<KORConstantFilletEquation*>(&equation),
                                     &domain, 1e-4, 1e-5);
  const KORSurParam below = ParamOf(floor, KORMathPoint(0., 0., 0.));
  const KORSurParam above = ParamOf(ceiling, KORMathPoint(0., 0., 2. * r));
  const double section[20] = {below.GetParamU(), below.GetParamV(), above.GetParamU(), above.GetParamV(), 0., 0., 0.,
                              0., 0., 2. * r, 0., 0., r, KORPI, 0., 1., 0., 0., 1., 0.};
  EXPECT_LT(surfaces.Quality(section), 1e-20);

  const KORConstantFilletPtSurEquation atPoint(KORMathPoint(0., 0., 2. * r), floor, 1, r);
  KORMathIntervalND plane(2);
  plane.SetMin(0, -10.);
  plane.SetMax(0, 10.);
  plane.SetMin(1, -10.);
  plane.SetMax(1, 10.);
  KORConstantFilletPtSurInterpolator pointSurface(KORMathPoint(0., 0., 2. * r), first, 1, r,
                                                  const_cast<KORConstantFilletPtSurEquation*>(&atPoint), &plane,
                                                  1e-4, 1e-5);
  const double pointSection[18] = {below.GetParamU(), below.GetParamV(), 0., 0., 2. * r, 0., 0., 0., 0., 0., r, KORPI,
                                   0., 0., 0., 0., 1., 0.};
  EXPECT_LT(pointSurface.Quality(pointSection), 1e-20);
}

TEST_F(KORConstantFilletPartsTest, AParameterOnAPCurveIsMovedWhereTheBallTouchesIt)
{
  // The fillet of radius 1/2 round a cylinder of radius 2 standing on the floor touches the floor on
  // the circle of radius 5/2: a line of the floor along x meets it at x = 5/2.
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  KORPlane* floor = container.PlaneZ0();
  KORSurLimits floorLimits;
  floorLimits.SetExtremities(-5., -5., 5., 5., nullptr);
  floor->SetLimits(floorLimits);
  KORCylinder* cylinder = AboutZ(2.);
  KORSurSurComputerArgs args;
  args.factory = container.Factory();
  args.surface[0] = floor;
  args.surface[1] = cylinder;
  args.limits[0] = floorLimits;
  cylinder->GetLimits(args.limits[1]);
  args.orientation[0] = 1;
  args.orientation[1] = Side(cylinder, false);
  args.tool = &tool;
  KORConstantFilletComputer computer(args);
  KORPLine* line =
    container.Factory()->CreatePLine(ParamOf(floor, KORMathPoint(2.1, 0., 0.)), ParamOf(floor, KORMathPoint(4., 0., 0.)), floor);
  KORCrvLimits limits;
  line->GetLimits(limits);
  for (double x : {2.3, 3.5})
  {
    SCOPED_TRACE(x);
    KORCrvParam param;
    line->GetParamFromUV(ParamOf(floor, KORMathPoint(x, 0., 0.)), param);
    ASSERT_TRUE(computer.ReconvergeOnPCurve(line, limits, param));
    EXPECT_NEAR(KORPointAt(*line, param).GetX(), 2. + r, resolution);
  }
}

TEST_F(KORConstantFilletPartsTest, ABallInTwoCrossingTubesOfItsRadiusRollsBetweenTheCrossingsOfItsContactCircles)
{
  // The ball of radius r at the crossing of the axes touches the tube about z along the circle z = 0 and
  // the tube about x along the circle x = 0: both supports roll, and the track runs from one crossing
  // of the two circles, (0, -r, 0), to the other, (0, r, 0). The tubes' angles run over [0, 2 pi]:
  // on the tube about z the arc from the start runs from pi / 2 to 3 pi / 2.
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis aboutZ(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                           KORMathVector(0., 0., 1.));
  const KORMathAxis aboutX(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.),
                           KORMathVector(1., 0., 0.));
  KORCylinder* tubes[2] = {factory->CreateCylinder(aboutZ, r, -2., 2., 0., 2. * KORPI),
                           factory->CreateCylinder(aboutX, r, -2., 2., 0., 2. * KORPI)};
  const KORMathPoint contacts[2] = {KORMathPoint(r * std::cos(2.6), r * std::sin(2.6), 0.), KORMathPoint(0., 0., r)};
  long inwards[2] = {};
  KORSurParam params[2];
  KORSurLimits limits[2];
  for (int i = 0; i < 2; ++i)
  {
    params[i] = ParamOf(tubes[i], contacts[i]);
    ASSERT_LT(KORPointAt(*tubes[i], params[i]).DistanceTo(contacts[i]), resolution);
    const KORMathVector toAxis = KORMathPoint(0., 0., 0.) - contacts[i];
    inwards[i] = KORMathVector(KORSurfaceNormalAt(*tubes[i], params[i])) * toAxis > 0. ? 1 : -1;
    tubes[i]->GetLimits(limits[i]);
  }
  const KORConstantFilletEquation equation(tubes[0], &inwards[0], tubes[1], &inwards[1], &r);
  const double start[4] = {params[0].GetParamU(), params[0].GetParamV(), params[1].GetParamU(),
                           params[1].GetParamV()};
  KORFilletDegenerateStart handler(factory, tubes[0], limits[0], inwards[0], 0, tubes[1], limits[1], inwards[1], 0,
                                   const_cast<KORConstantFilletEquation*>(&equation), &tool, start);
  ASSERT_TRUE(handler.Run());
  ASSERT_EQ(handler.GetDiagnostic(), 32);
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(handler.GetTrack());
  ASSERT_NE(track, nullptr);
  ASSERT_EQ(track->GetNumberOfPoints(), 3);
  KORMathPoint ends[2];
  for (int end = 0; end < 2; ++end)
  {
    SCOPED_TRACE(end);
    const double* x = track->GetPoint(end == 0 ? 0 : 2);
    const KORMathPoint onZ = KORPointAt(*tubes[0], KORSurParamAt(*tubes[0], x[0], x[1]));
    const KORMathPoint onX = KORPointAt(*tubes[1], KORSurParamAt(*tubes[1], x[2], x[3]));
    EXPECT_LT(onZ.DistanceTo(onX), resolution);
    EXPECT_LT(std::abs(std::abs(onZ.GetY()) - r), resolution);
    ends[end] = onZ;
  }
  EXPECT_NEAR(ends[0].DistanceTo(ends[1]), 2. * r, resolution);
  // The middle point is the start.
  for (int j = 0; j < 4; ++j)
    EXPECT_NEAR(track->GetPoint(1)[j], start[j], 1e-12);
}

TEST_F(KORConstantFilletPartsTest, TheContactArcsCentreIsTheBallsWhicheverWayTheWallsNormalPoints)
{
  // The ball of radius r rolls round the inside of a tube of radius r standing on the floor, or pivots
  // against a plane touching the tube; the tube's normal turned outwards or inwards by its axis gives
  // the same answers, in a tilted frame off the origin.
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  const double tilt = 0.3;
  const KORMathPoint foot(1., -2., 0.5);
  const KORMathVector up(std::sin(tilt), 0., std::cos(tilt));
  const KORMathVector across(std::cos(tilt), 0., -std::sin(tilt));
  KORPlane* floor = container.Plane(foot, up);
  KORSurLimits floorLimits;
  floorLimits.SetExtremities(-3., -3., 3., 3., nullptr);
  floor->SetLimits(floorLimits);
  for (double sense : {1., -1.})
  {
    SCOPED_TRACE(sense);
    // The axis turned upside down flips the tube's normal (su x sv).
    const KORMathAxis axis(foot, across, KORMathVector(0., 1., 0.), sense * up);
    KORCylinder* tube = container.Cylinder(axis, r);
    const KORMathPoint onWall = foot + r * across + r * up;
    const KORSurParam wallParam = ParamOf(tube, onWall);
    const long inwards =
      KORMathVector(KORSurfaceNormalAt(*tube, wallParam)) * (-1. * across) > 0. ? 1 : -1;
    KORSurLimits wallLimits;
    tube->GetLimits(wallLimits);
    struct KORPivotCase
    {
      KORPlane* plane;
      KORMathPoint contact;
      long diagnostic;
    };
    KORPlane* touching = container.Plane(foot - r * across, across);
    touching->SetLimits(floorLimits);
    const KORPivotCase cases[] = {{floor, foot, 2}, {touching, foot - r * across + r * up, 8}};
    for (const KORPivotCase& item : cases)
    {
      SCOPED_TRACE(item.diagnostic);
      const long one = 1;
      const KORConstantFilletEquation equation(item.plane, &one, tube, &inwards, &r);
      const KORSurParam onPlane = ParamOf(item.plane, item.contact);
      const double start[4] = {onPlane.GetParamU(), onPlane.GetParamV(), wallParam.GetParamU(),
                               wallParam.GetParamV()};
      KORFilletDegenerateStart handler(container.Factory(), item.plane, floorLimits, 1, 0, tube, wallLimits, inwards,
                                       0, const_cast<KORConstantFilletEquation*>(&equation), &tool, start);
      EXPECT_TRUE(handler.Run());
      EXPECT_EQ(handler.GetDiagnostic(), item.diagnostic);
      std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(handler.GetTrack());
      EXPECT_EQ(track != nullptr, item.diagnostic == 2);
    }
  }
}

TEST_F(KORConstantFilletPartsTest, AClosedTrackIsParameterisedAlongItsPolylineAndItsContactsAndCentreAreTheSections)
{
  // A ball of radius r round a tube of radius 2 standing on the floor: a track that comes back to its
  // first point. Its parameters follow the polyline (a chord of zero would give them all 0).
  const double r = 0.5;
  const double tube = 2.;
  KORPlane* floor = container.PlaneZ0();
  KORCylinder* wall = AboutZ(tube);
  const long outwards = Side(wall, false);
  const KORFilletSupportEquation floorEquation(floor);
  const KORFilletSupportEquation wallEquation(wall);
  const KORSurSurTrackDerivatives derivatives(floorEquation, wallEquation, 1, outwards, r);
  const long n = 17;
  KORMathSetOfPointsNDWithVectors track(4, n);
  for (long k = 0; k < n; ++k)
  {
    const double angle = 2. * KORPI * static_cast<double>(k % (n - 1)) / static_cast<double>(n - 1);
    const KORMathVector radial(std::cos(angle), std::sin(angle), 0.);
    const KORSurParam onFloor = ParamOf(floor, KORMathPoint(0., 0., 0.) + (tube + r) * radial);
    const KORSurParam onWall = ParamOf(wall, KORMathPoint(0., 0., r) + tube * radial);
    const double point[4] = {onFloor.GetParamU(), onFloor.GetParamV(), onWall.GetParamU(), onWall.GetParamV()};
    // Along the track: d/dangle of the floor contact's (x, y) and of the wall's angle.
    const double tangent[4] = {-(tube + r) * radial.GetY(), (tube + r) * radial.GetX(), 1., 0.};
    track.AddPointWithVector(point, tangent);
  }
  KORMathSetOfPointsND parameters;
  KORMathSetOfPointsND samples;
  KORMathSetOfPointsND firsts;
  KORMathSetOfPointsND seconds;
  derivatives.FillTrack(track, parameters, samples, firsts, seconds);
  ASSERT_EQ(parameters.GetNumberOfPoints(), n);
  for (long k = 1; k < n; ++k)
    EXPECT_GT(parameters.GetPoint(k)[0], parameters.GetPoint(k - 1)[0] + 1e-3) << k;
  for (long k = 0; k < n; ++k)
  {
    SCOPED_TRACE(k);
    double sample[14];
    std::copy(samples.GetPoint(k), samples.GetPoint(k) + 14, sample);
    const KORMathPoint centre = KORSamplePoint(sample, 10);
    EXPECT_NEAR(std::hypot(centre.GetX(), centre.GetY()), tube + r, resolution);
    EXPECT_NEAR(centre.GetZ(), r, resolution);
    EXPECT_NEAR(sample[13], KORPIBY2, 1e-6);
    // The contacts and the centre alone: the same values, the angle and its rate left as they were.
    double again[14] = {};
    double rate[14] = {};
    std::copy(track.GetPoint(k), track.GetPoint(k) + 4, again);
    std::copy(track.GetVector(k), track.GetVector(k) + 4, rate);
    again[13] = 7.;
    rate[13] = -7.;
    derivatives.EvalContactsAndCentre(again, rate);
    for (long j = 4; j < 13; ++j)
    {
      EXPECT_NEAR(again[j], sample[j], 1e-12) << j;
      EXPECT_NEAR(rate[j], firsts.GetPoint(k)[j], 1e-12) << j;
    }
    EXPECT_EQ(again[13], 7.);
    EXPECT_EQ(rate[13], -7.);
  }
}

TEST_F(KORConstantFilletPartsTest, BetweenTwoPlanesEachSupportMovesAtMostItsShareOfTheLargestStep)
{
  // A wide floor and a narrow wall, in a tilted frame off the origin: the march between them is cut so
  // that each support's (u, v) moves at most its share of the largest step (the width of its widest
  // axis over the domain's), as on any other pair of supports.
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  const double tilt = 0.25;
  const KORMathPoint corner(2., 1., -1.);
  KORPlane* floor = container.Plane(corner, KORMathVector(std::sin(tilt), 0., std::cos(tilt)));
  KORPlane* wall = container.Plane(corner, KORMathVector(std::cos(tilt), 0., -std::sin(tilt)));
  KORSurSurComputerArgs args;
  args.factory = container.Factory();
  args.surface[0] = floor;
  args.surface[1] = wall;
  KORSurLimits given[2];
  given[0].SetExtremities(-40., -40., 40., 40., nullptr);
  given[1].SetExtremities(-4., -4., 4., 4., nullptr);
  floor->SetLimits(given[0]);
  wall->SetLimits(given[1]);
  floor->GetLimits(args.limits[0]);
  wall->GetLimits(args.limits[1]);
  args.tool = &tool;
  KORConstantFilletComputer computer(args);
  computer.Run();
  ASSERT_EQ(computer.GetNumberOfResults(), 1);
  computer.Beginning();
  ASSERT_TRUE(computer.Next());
  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(computer.GetResult());
  const KORMathIntervalND& domain = *computer.GetDomain();
  const double width = domain.Width();
  const double largest = 0.1 * (width + 1.);
  ASSERT_GT(track->GetNumberOfPoints(), 2);
  for (long k = 1; k < track->GetNumberOfPoints(); ++k)
  {
    const double* a = track->GetPoint(k - 1);
    const double* b = track->GetPoint(k);
    for (long g = 0; g < 2; ++g)
    {
      const double share =
        std::max(domain.GetMax(2 * g) - domain.GetMin(2 * g), domain.GetMax(2 * g + 1) - domain.GetMin(2 * g + 1)) /
        width;
      EXPECT_LE(std::hypot(b[2 * g] - a[2 * g], b[2 * g + 1] - a[2 * g + 1]), largest * share * (1. + 1e-9))
        << "support " << g << " step " << k;
    }
  }
  // The track still runs across the whole wall: both ends on the border of its square.
  for (long k : {0L, track->GetNumberOfPoints() - 1})
    EXPECT_NEAR(std::max(std::abs(track->GetPoint(k)[2]), std::abs(track->GetPoint(k)[3])), 4., resolution) << k;
}
