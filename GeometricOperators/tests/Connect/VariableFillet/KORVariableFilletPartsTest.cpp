#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "Connect/VariableFillet/KORVariableFillet.h"
#include "Connect/VariableFillet/KORVariableFilletEquation.h"
#include "KORCompositeLaw.h"
#include "KORCylinder.h"
#include "KORListPtrKORCurve.h"
#include "KORPLine.h"
#include "KORSimCurve.h"
#include "KORLine.h"
#include "KORLinearLaw.h"
#include "KORMathAxis.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORVariableFilletTool.h"
#include "Support/KOROperatorErrorCheck.h"
#include "KORTOVTypeCodes.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kVariableTestSinHalfDegree = 0.008726535498374;

class KORVariableFilletPartsTest : public ::testing::Test
{
protected:
  KORPlane* LimitedPlane(const KORMathVector& iNormal, const KORMathPoint& iOrigin = KORMathPoint(0., 0., 0.))
  {
    KORPlane* plane = container.Plane(iOrigin, iNormal);
    KORSurLimits limits;
    limits.SetExtremities(-5., -5., 5., 5., nullptr);
    plane->SetLimits(limits);
    return plane;
  }

  // The line from iFrom to iTo, limited to that segment.
  KORCurve* Line(const KORMathPoint& iFrom, const KORMathPoint& iTo)
  {
    KORCrvLimits limits;
    KORLine* line = container.Factory()->CreateLine(iFrom, iTo, limits);
    line->SetLimits(limits);
    return line;
  }

  // r = iR0 + iSlope (t - start) over the curve's parameter, with the identity mapping.
  void LinearLaws(KORCurve* iSpine, double iR0, double iSlope)
  {
    KORCrvLimits limits;
    iSpine->GetLimits(limits);
    double a = 0.0;
    double b = 0.0;
    limits.GetExtremities(a, b);
    radius = container.Factory()->CreateLinearLaw(a, iR0, b, iR0 + iSlope * (b - a));
    mapping = container.Factory()->CreateLinearLaw(a, a, b, b);
  }

  KORSurSurComputerArgs Args(KORSurface* iSurface1, long iOrientation1, KORSurface* iSurface2, long iOrientation2,
                             const KORConnectTool* iTool)
  {
    KORSurSurComputerArgs args;
    args.factory = container.Factory();
    args.surface[0] = iSurface1;
    args.surface[1] = iSurface2;
    args.orientation[0] = iOrientation1;
    args.orientation[1] = iOrientation2;
    iSurface1->GetLimits(args.limits[0]);
    iSurface2->GetLimits(args.limits[1]);
    args.tool = iTool;
    return args;
  }

  KOROperatorTestContainer container;
  double resolution = container.Resolution();
  KORLaw* radius = nullptr;
  KORLaw* mapping = nullptr;
};

KORMathVector VariableTestVector(const KORMathPoint& iPoint) { return KORMathVector(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()); }
} // namespace

TEST_F(KORVariableFilletPartsTest, TheJacobianIsThatOfTheValuesAndTheConstraintIsTheSectionAngle)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.3), 2.);
  KORCurve* spine = Line(KORMathPoint(-1., -3., 0.5), KORMathPoint(2., 3., -0.5));
  LinearLaws(spine, 0.5, 0.1);
  const KORVariableFilletTool tool(spine, radius, mapping);
  const long o1 = 1;
  const long o2 = -1;
  KORVariableFilletEquation equation(floor, &o1, cylinder, &o2, spine, tool.GetRadiusFunction());
  KORCrvLimits spineLimits;
  spine->GetLimits(spineLimits);
  const double points[3][5] = {{0.3, -0.7, 0.4, 1.2, 0.2}, {-1.1, 0.8, 2.5, -0.6, 0.7}, {2.0, 1.5, 5.0, 0.9, 0.4}};
  for (const double* x0 : points)
  {
    double x[5];
    std::copy(x0, x0 + 5, x);
    x[4] = spineLimits.GetLowParam() + x0[4] * (spineLimits.GetHighParam() - spineLimits.GetLowParam());
    double f[4];
    double g[4];
    KORMathMxNFullMatrix jacobian(4, 5);
    equation.Eval(x, f, &jacobian);
    equation.Eval(x, g);
    for (int i = 0; i < 4; ++i)
      EXPECT_DOUBLE_EQ(f[i], g[i]);
    // Central differences of the values.
    const double h = 1e-6;
    for (int j = 0; j < 5; ++j)
    {
      double plus[5];
      double minus[5];
      std::copy(x, x + 5, plus);
      std::copy(x, x + 5, minus);
      plus[j] += h;
      minus[j] -= h;
      double fp[4];
      double fm[4];
      equation.Eval(plus, fp);
      equation.Eval(minus, fm);
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(jacobian.GetCoef(i, j), (fp[i] - fm[i]) / (2. * h), 1e-5 * (1. + std::abs(jacobian.GetCoef(i, j))))
          << "row " << i << " column " << j;
    }
    // The constraint from the normals and the spine's tangent, computed here.
    KORSurParam p1;
    KORSurParam p2;
    floor->CreateParam(x[0], x[1], p1);
    cylinder->CreateParam(x[2], x[3], p2);
    const KORMathVector w = KORMathVector(KORSurfaceNormalAt(*floor, p1)) ^ KORMathVector(KORSurfaceNormalAt(*cylinder, p2));
    KORCrvParam before;
    KORCrvParam after;
    spine->CreateParam(x[4] - h, before);
    spine->CreateParam(x[4] + h, after);
    const KORMathVector tangent = (1. / (2. * h)) * (VariableTestVector(KORPointAt(*spine, after)) - VariableTestVector(KORPointAt(*spine, before)));
    double c = 0.0;
    equation.EvalConstraint(x, c);
    EXPECT_NEAR(c, (w * tangent) - kVariableTestSinHalfDegree * std::sqrt(tangent.SquareNorm() * w.SquareNorm()), 1e-7);
    EXPECT_EQ(equation.GetRadiusBranchFlag(), 0.0);
  }
}

TEST_F(KORVariableFilletPartsTest, ANegativeRadiusIsTheConstraintAndEachRunTakesTheSignOfItsStart)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  // Down the y axis: the section's normal z ^ x = y is against the spine's tangent.
  KORCurve* spine = Line(KORMathPoint(0., 4., 0.), KORMathPoint(0., -4., 0.));
  KORCrvLimits limits;
  spine->GetLimits(limits);
  const double a = limits.GetLowParam();
  const double b = limits.GetHighParam();
  // r = 1 at the start to -1 at the end.
  radius = container.Factory()->CreateLinearLaw(a, 1., b, -1.);
  mapping = container.Factory()->CreateLinearLaw(a, a, b, b);
  const KORVariableFilletTool tool(spine, radius, mapping);
  const long one = 1;
  KORVariableFilletEquation equation(floor, &one, wall, &one, spine, tool.GetRadiusFunction());
  const double slope = -2. / (b - a);

  double late[5] = {0.5, 0.5, 0.5, 0.5, a + 0.9 * (b - a)};
  double c = 0.0;
  double gradient[5] = {};
  equation.EvalConstraint(late, c, gradient);
  EXPECT_NEAR(c, 1. + slope * (late[4] - a), 1e-12);
  EXPECT_NEAR(gradient[4], slope, 1e-9);
  EXPECT_EQ(equation.GetRadiusBranchFlag(), 1.0);

  // A ball of radius r(t) in the quarter space at the spine's start: the constraint is negative with
  // sign 1, so the march takes sign -1 and it becomes positive.
  const double t0 = a + 0.1 * (b - a);
  const double r0 = 1. + slope * (t0 - a);
  KORCrvParam param;
  spine->CreateParam(t0, param);
  const double y = KORPointAt(*spine, param).GetY();
  KORSurParam onFloor;
  KORSurParam onWall;
  floor->GetParam(KORMathPoint(r0, y, 0.), onFloor);
  wall->GetParam(KORMathPoint(0., y, r0), onWall);
  double start[5] = {onFloor.GetParamU(), onFloor.GetParamV(), onWall.GetParamU(), onWall.GetParamV(), t0};
  equation.EvalConstraint(start, c);
  EXPECT_LT(c, 0.);
  double tangent[5];
  ASSERT_EQ(equation.EvalTangent(start, tangent), 0);
  double low[5] = {-5., -5., -5., -5., a};
  double high[5] = {5., 5., 5., 5., b};
  KORMathSetOfPointsNDWithVectors track(5);
  equation.Run(KORMathIntervalND(5, low, high), start, tangent, track);
  EXPECT_EQ(equation.GetConstraintSign(), -1);
  equation.EvalConstraint(start, c);
  EXPECT_GT(c, 0.);
  EXPECT_GT(track.GetNumberOfPoints(), 1);
}

TEST_F(KORVariableFilletPartsTest, TheRadiusIsConstantOnTheConstantArcsAndTheDomainWidensToTheirEnds)
{
  // Arcs [0, 1] at 1, [1, 2] from 1 to 2, [2, 3] at 2; the identity mapping on [0, 3].
  const double at1[1] = {1.};
  const double ramp[2] = {1., 1.};
  const double at2[1] = {2.};
  const KORMathPolynomX pieces[3] = {KORMathPolynomX(0, at1), KORMathPolynomX(1, ramp), KORMathPolynomX(0, at2)};
  const KORMathFunctionX* functions[3] = {&pieces[0], &pieces[1], &pieces[2]};
  const double parameters[4] = {0., 1., 2., 3.};
  KORLaw* law = container.Factory()->CreateCompositeLaw(3, parameters, functions);
  KORLaw* identity = container.Factory()->CreateLinearLaw(0., 0., 3., 3.);
  KORCurve* spine = Line(KORMathPoint(0., 0., 0.), KORMathPoint(0., 3., 0.));
  const KORVariableFilletTool tool(spine, law, identity);
  EXPECT_NEAR(tool.GetRadiusFunction()->Eval(1.5), 1.5, 1e-12);
  struct PointCase
  {
    double t;
    bool constant;
  };
  for (const PointCase& point : {PointCase{0.5, true}, PointCase{1.5, false}, PointCase{1.0, true},
                                 PointCase{2.0, true}, PointCase{2.5, true}})
    EXPECT_EQ(tool.IsToolConstantAtPoint(point.t), point.constant) << point.t;
  struct DomainCase
  {
    double t0, t1;
    bool constant;
    double widened0, widened1;
  };
  const DomainCase domains[] = {
    {0.2, 0.7, true, 0.2, 1.0},  // the arc's end inside the mapping's range
    {2.2, 2.8, true, 2.0, 2.8},  // towards the low end
    {0.5, 2.5, true, 0.5, 2.5},  // outwards to the mapping's own ends: unchanged
    {0.5, 1.5, false, 0.5, 1.5}, // a varying end: unchanged
  };
  for (const DomainCase& domain : domains)
  {
    double t0 = domain.t0;
    double t1 = domain.t1;
    EXPECT_EQ(tool.IsToolConstantOnDomain(t0, t1), domain.constant) << domain.t0 << " " << domain.t1;
    EXPECT_NEAR(t0, domain.widened0, 1e-9);
    EXPECT_NEAR(t1, domain.widened1, 1e-9);
  }
}

TEST_F(KORVariableFilletPartsTest, ResultsOutsideTheIterationAndNoStartAreRefusedOrEmpty)
{
  // Parallel planes farther apart than any ball of the law: no start, no track.
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* ceiling = LimitedPlane(KORMathVector(0., 0., 1.), KORMathPoint(0., 0., 10.));
  KORCurve* spine = Line(KORMathPoint(0., -3., 5.), KORMathPoint(0., 3., 5.));
  LinearLaws(spine, 1., 0.1);
  const KORVariableFilletTool tool(spine, radius, mapping);
  KORVariableFillet computer(Args(floor, 1, ceiling, -1, &tool));
  EXPECT_EQ(computer.Run(), 0);
  EXPECT_EQ(computer.GetNumberOfResults(), 0);
  computer.Beginning();
  EXPECT_FALSE(computer.Next());
  for (const char* method : {"GetResult", "GetInitIndex", "GetConfiguration"})
  {
    const KORRaised refused{"KORGeoOpeInputError", 0x20005, {"Beginning and Next", method}};
    EXPECT_EQ(KORRaisedBy([&] {
                if (std::string(method) == "GetResult")
                  delete computer.GetResult();
                else if (std::string(method) == "GetInitIndex")
                  computer.GetInitIndex();
                else
                  computer.GetConfiguration();
              }),
              refused);
  }
}

TEST_F(KORVariableFilletPartsTest, AStretchWhereOneContactStandsStillIsConfiguredOnlyAtAConstantRadius)
{
  // A ball of radius r inside a cylinder of radius r standing on the wall x = 0: it touches the wall
  // at the origin and the cylinder anywhere on the circle, a track where the wall's contact stands
  // still while the other rolls round the cylinder.
  const double r = 0.5;
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  const KORMathAxis axis(KORMathPoint(r, 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                         KORMathVector(0., 0., 1.));
  KORCylinder* cylinder = container.Cylinder(axis, r);
  KORSurParam start;
  cylinder->GetStartLimit(start);
  const KORMathPoint p = KORPointAt(*cylinder, start);
  const KORMathVector radial(p.GetX() - r, p.GetY(), 0.);
  const long inside = KORMathVector(KORSurfaceNormalAt(*cylinder, start)) * radial > 0. ? -1 : 1;
  KORCurve* spine = Line(KORMathPoint(r, 0., -3.), KORMathPoint(r, 0., 3.));
  KORCrvLimits limits;
  spine->GetLimits(limits);
  const double t0 = 0.5 * (limits.GetLowParam() + limits.GetHighParam());
  KORSurParam onWall;
  wall->GetParam(KORMathPoint(0., 0., 0.), onWall);
  // The samples round a half of the circle, away from the wall.
  auto ring = [&](bool iWallFirst) {
    KORMathSetOfPointsNDWithVectors track(5);
    const int n = 9;
    double previous[5] = {};
    for (int k = 0; k < n; ++k)
    {
      const double phi = -0.5 * KORPI + KORPI * k / (n - 1);
      KORSurParam onCylinder;
      cylinder->GetParam(KORMathPoint(r + r * std::cos(phi), r * std::sin(phi), 0.), onCylinder);
      double x[5];
      const int w = iWallFirst ? 0 : 2;
      const int c = iWallFirst ? 2 : 0;
      x[w] = onWall.GetParamU();
      x[w + 1] = onWall.GetParamV();
      x[c] = onCylinder.GetParamU();
      x[c + 1] = onCylinder.GetParamV();
      x[4] = t0;
      double tangent[5] = {};
      if (k > 0)
      {
        double norm = 0.0;
        for (int j = 0; j < 5; ++j)
          norm += std::pow(x[j] - previous[j], 2);
        for (int j = 0; j < 5; ++j)
          tangent[j] = (x[j] - previous[j]) / std::sqrt(norm);
      }
      track.AddPointWithVector(x, tangent);
      std::copy(x, x + 5, previous);
    }
    // The first sample moves as the second.
    track.ReplaceVector(0, track.GetVector(1));
    return track;
  };
  struct Case
  {
    bool wallFirst;
    double slope;
    long configuration;
  };
  for (const Case& one : {Case{true, 0., 2}, Case{false, 0., 4}, Case{true, 0.01, 1}, Case{false, 0.01, 1}})
  {
    SCOPED_TRACE(one.wallFirst);
    SCOPED_TRACE(one.slope);
    LinearLaws(spine, r - one.slope * (t0 - limits.GetLowParam()), one.slope);
    const KORVariableFilletTool tool(spine, radius, mapping);
    KORVariableFillet computer(one.wallFirst ? Args(wall, 1, cylinder, inside, &tool)
                                             : Args(cylinder, inside, wall, 1, &tool));
    std::vector<KORMathSetOfPointsNDWithVectors> tracks;
    tracks.push_back(ring(one.wallFirst));
    computer.SetTracks(std::move(tracks));
    computer.SplitDegenerateZones(*computer.GetDomain());
    ASSERT_EQ(computer.GetNumberOfResults(), 1);
    computer.Beginning();
    ASSERT_TRUE(computer.Next());
    EXPECT_EQ(computer.GetConfiguration(), one.configuration);
  }
}

TEST_F(KORVariableFilletPartsTest, FromAnInitEdgeOneTrackStartsNearTheEdgeAndItsIndexIsItsStart)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  KORCurve* spine = Line(KORMathPoint(0., -4., 0.), KORMathPoint(0., 4., 0.));
  LinearLaws(spine, 1., 0.1);
  const KORVariableFilletTool tool(spine, radius, mapping);
  // The planes' common edge from (0, -4, 0) to (0, 4, 0), a p-line on each.
  KORListPtrKORCurve lines;
  for (KORPlane* plane : {floor, wall})
  {
    KORSurParam low;
    KORSurParam high;
    plane->GetParam(KORMathPoint(0., -4., 0.), low);
    plane->GetParam(KORMathPoint(0., 4., 0.), high);
    lines.Append(container.Factory()->CreatePLine(low, high, plane));
  }
  KORCurve* edge = container.Factory()->CreateSimCurve(lines, 0.0);
  KORCrvLimits edgeLimits;
  edge->GetLimits(edgeLimits);
  KORCrvParam onEdge;
  edge->CreateParam(edgeLimits.GetLowParam() + 0.25 * (edgeLimits.GetHighParam() - edgeLimits.GetLowParam()), onEdge);
  const double y = KORPointAt(*edge, onEdge).GetY();
  // Whichever way the wanted direction turns the track, its init index stays on the start.
  for (long direction : {1L, -1L})
  {
  SCOPED_TRACE(direction);
  KORSurSurComputerArgs args = Args(floor, 1, wall, 1, &tool);
  args.commonCurve = edge;
  args.commonParam = &onEdge;
  args.startValue = direction;
  KORVariableFillet computer(args);
  computer.Run();
  ASSERT_EQ(computer.GetNumberOfResults(), 1);
  computer.Beginning();
  ASSERT_TRUE(computer.Next());
  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(computer.GetResult());
  // The sample of the init index is the homotopy's start, a section of the cone near the edge point.
  const double* start = track->GetPoint(computer.GetInitIndex());
  KORCrvParam t;
  spine->CreateParam(start[4], t);
  const double r = tool.GetRadiusFunction()->Eval(start[4]);
  const double atStart = KORPointAt(*spine, t).GetY();
  EXPECT_NEAR(atStart, y, 0.2 * r);
  KORSurParam contact;
  floor->CreateParam(start[0], start[1], contact);
  EXPECT_LT(KORPointAt(*floor, contact).DistanceTo(KORMathPoint(r, atStart, 0.)), resolution);
  EXPECT_EQ(computer.GetConfiguration(), 1);
  }
}

TEST_F(KORVariableFilletPartsTest, ThePieceReportsBetweenTheSpineAndTheSupportsAlongTheCone)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  KORCurve* spine = Line(KORMathPoint(0., -4., 0.), KORMathPoint(0., 4., 0.));
  // A radius that shrinks as t grows: the contact's x runs against the spine parameter.
  LinearLaws(spine, 1.5, -0.1);
  const KORVariableFilletTool tool(spine, radius, mapping);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  KORConnectPieceMk2& piece = *pieces[0];
  KORCrvParam first;
  KORCrvParam last;
  piece.GetSpineLimits(first, last, 2);
  long orientation = 0;
  KORCrvParam start;
  KORCrvParam end;
  piece.GetSupportCurveLimits(start, end, orientation, 2);
  EXPECT_EQ(orientation, first.GetParam() >= last.GetParam() ? -1 : 1);
  EXPECT_EQ(piece.GetOrientation(2), orientation == 1 ? 2 : -2);
  // A spine parameter inside: its section's contact on the floor is at (r(t), y(t), 0), and back.
  for (double ratio : {0.0, 0.3, 0.77, 1.0})
  {
    SCOPED_TRACE(ratio);
    KORCrvParam onSpine;
    spine->CreateParam(first.GetParam() + ratio * (last.GetParam() - first.GetParam()), onSpine);
    KORCrvParam onFloor;
    piece.Report(2, onSpine, 0, onFloor);
    KORGeometry* supportCurve = nullptr;
    long curveOrientation = 0;
    piece.GetSupportCurve(0, supportCurve, curveOrientation);
    const auto* curve = dynamic_cast<const KORCurve*>(supportCurve);
    ASSERT_NE(curve, nullptr);
    const double r = tool.GetRadiusFunction()->Eval(onSpine.GetParam());
    const double y = KORPointAt(*spine, onSpine).GetY();
    EXPECT_LT(KORPointAt(*curve, onFloor).DistanceTo(KORMathPoint(r, y, 0.)), resolution);
    KORCrvParam back;
    piece.Report(0, onFloor, 2, back);
    EXPECT_NEAR(back.GetParam(), onSpine.GetParam(), 1e-6);
  }
  // Beyond the samples' spine parameters the report is refused.
  KORCrvParam outside;
  spine->CreateParam(last.GetParam() + (last.GetParam() - first.GetParam()), outside);
  KORCrvParam nowhere;
  EXPECT_EQ(KORRaisedBy([&] { piece.Report(2, outside, 0, nowhere); }),
            (KORRaised{"KORGeoOpeInternError", 0x20005, {"KORVariableFilletPieceMk2::Report with these arguments"}}));
  long code = -1;
  EXPECT_FALSE(piece.TwistedSurface(start, end, 2, code));
  EXPECT_EQ(code, 0);
}

TEST_F(KORVariableFilletPartsTest, AtAnEndWhereTheSupportsTouchTheSpineParameterIsThatOfTheContactsSection)
{
  // A cylinder of radius 1 lying on the floor along y: the supports are tangent along the y axis.
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  const KORMathAxis axis(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.),
                         KORMathVector(0., 1., 0.));
  KORCylinder* cylinder = container.Cylinder(axis, 1.);
  const double y0 = 1.5;
  auto params = [&](KORSurface* iSurface, const KORMathPoint& iPoint) {
    KORSurParam param;
    iSurface->GetParam(iPoint, param);
    return param;
  };
  struct Case
  {
    KORMathPoint from, to; // the spine
    bool crossed;          // whether the section plane y = y0 meets it
  };
  const Case cases[] = {{KORMathPoint(0., -4., 0.), KORMathPoint(0., 4., 0.), true},
                        {KORMathPoint(-4., 10., 0.), KORMathPoint(4., 10., 0.), false}};
  for (const Case& one : cases)
  {
    SCOPED_TRACE(one.crossed);
    KORCurve* spine = Line(one.from, one.to);
    LinearLaws(spine, 0.5, 0.);
    const KORVariableFilletTool tool(spine, radius, mapping);
    KORVariableFillet computer(Args(floor, 1, cylinder, 1, &tool));
    KORCrvLimits limits;
    spine->GetLimits(limits);
    const double wrong = limits.GetLowParam() + 0.1 * (limits.GetHighParam() - limits.GetLowParam());
    // A sample away from the contact, then one on it; both move along -x and y.
    const KORSurParam away[2] = {params(floor, KORMathPoint(1., y0 - 0.5, 0.)),
                                 params(cylinder, KORMathPoint(std::sin(1.), y0 - 0.5, 1. - std::cos(1.)))};
    const KORSurParam touch[2] = {params(floor, KORMathPoint(0., y0, 0.)), params(cylinder, KORMathPoint(0., y0, 0.))};
    KORMathSetOfPointsNDWithVectors track(5);
    const double x0[5] = {away[0].GetParamU(), away[0].GetParamV(), away[1].GetParamU(), away[1].GetParamV(), wrong};
    const double x1[5] = {touch[0].GetParamU(), touch[0].GetParamV(), touch[1].GetParamU(), touch[1].GetParamV(), wrong};
    double tangent[5];
    for (int j = 0; j < 5; ++j)
      tangent[j] = x1[j] - x0[j];
    track.AddPointWithVector(x0, tangent);
    track.AddPointWithVector(x1, tangent);
    std::vector<KORMathSetOfPointsNDWithVectors> tracks;
    tracks.push_back(track);
    computer.SetTracks(std::move(tracks));
    // The section plane and the intersection are gone after the reset.
    const long surfaces = KORTestCountOf(container.Factory(), KORSurfaceType);
    computer.ResetSpineAtTangentEnds();
    EXPECT_EQ(KORTestCountOf(container.Factory(), KORSurfaceType), surfaces);
    computer.Beginning();
    ASSERT_TRUE(computer.Next());
    const std::unique_ptr<KORMathSetOfPointsNDWithVectors> result(computer.GetResult());
    EXPECT_EQ(result->GetPoint(0)[4], wrong);
    if (!one.crossed)
    {
      EXPECT_EQ(result->GetPoint(1)[4], wrong);
      continue;
    }
    KORCrvParam t;
    spine->CreateParam(result->GetPoint(1)[4], t);
    EXPECT_NEAR(KORPointAt(*spine, t).GetY(), y0, resolution);
  }
}

TEST_F(KORVariableFilletPartsTest, APointOnAPCurveAcrossTheFilletMovesToWhereTheConeTouchesTheSupport)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  KORCurve* spine = Line(KORMathPoint(0., -4., 0.), KORMathPoint(0., 4., 0.));
  LinearLaws(spine, 1., 0.1);
  const KORVariableFilletTool tool(spine, radius, mapping);
  // r(t) = 1.5 at y = 1; the p-line y = 1 across the floor from x = 0 to x = 4, and x = 0.8 on it.
  KORSurParam from;
  KORSurParam to;
  floor->GetParam(KORMathPoint(0., 1., 0.), from);
  floor->GetParam(KORMathPoint(4., 1., 0.), to);
  KORPLine* line = container.Factory()->CreatePLine(from, to, floor);
  KORCrvLimits limits;
  line->GetLimits(limits);
  KORCrvParam param;
  line->CreateParam(limits.GetLowParam() + 0.2 * (limits.GetHighParam() - limits.GetLowParam()), param);
  for (bool wallFirst : {false, true})
  {
    SCOPED_TRACE(wallFirst);
    KORVariableFillet computer(wallFirst ? Args(wall, 1, floor, 1, &tool) : Args(floor, 1, wall, 1, &tool));
    KORCrvParam moved = param;
    ASSERT_TRUE(computer.ReconvergeOnPCurve(line, limits, moved));
    EXPECT_LT(KORPointAt(*line, moved).DistanceTo(KORMathPoint(1.5, 1., 0.)), resolution);
  }
}
