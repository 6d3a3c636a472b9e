#include "MapXTestCurves.h"

#include "KORAdjustedMapX.h"
#include "KORLinearMapX.h"
#include "KORMapMathFunctionX.h"
#include "KORMathConstants.h"
#include "KORMathFunctionMapX.h"
#include "KORMathInputError.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation1D.h"
#include "KORProjectCrvSurMapX.h"
#include "KORProjectInDirectionCrvSurMapX.h"
#include "KORRaisedId.h"
#include "KORSetOfPointsMapX.h"
#include "KORTOVOutput.h"
#include "KORTrivialMapX.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::pair<double, double>> CouplesOf(const KORSetOfPointsMapX& iMap)
{
  std::vector<std::pair<double, double>> couples;
  for (long i = 0; i < iMap.GetNbPoints(); ++i)
  {
    double r = 0.0;
    double c = 0.0;
    iMap.GetCouple(i, r, c);
    couples.emplace_back(r, c);
  }
  return couples;
}
} // namespace

// Interpolation between couples, at and beyond the ends, over nearly equal values, in decreasing order.
TEST_F(MapXTest, SetOfPointsInterpolatesBetweenItsCouples)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, -5.0, 5.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, -50.0, 50.0);
  const double refs[] = {0.0, 1.0};
  const double curves[] = {10.0, 20.0};
  const KORSetOfPointsMapX two(r, -5.0, 5.0, c, -50.0, 50.0, 0.0, 2, refs, curves, 1);
  for (const auto& [x, expected] : std::vector<std::pair<double, double>>{{0.5, 15.0}, {-1.0, 10.0}, {2.0, 20.0}})
    EXPECT_DOUBLE_EQ(Equivalent(two, r, x), expected) << x;
  EXPECT_DOUBLE_EQ(Equivalent(two, c, 12.5), 0.25);

  const double closeRefs[] = {0.0, 1.0, 1.0 + 1e-14, 2.0};
  const double closeCurves[] = {0.0, 10.0, 20.0, 30.0};
  const KORSetOfPointsMapX close(r, -5.0, 5.0, c, -50.0, 50.0, 0.0, 4, closeRefs, closeCurves, 1);
  EXPECT_DOUBLE_EQ(close.GetEquivalent(closeRefs, 1.0 + 5e-15, closeCurves), 15.0);

  const double downRefs[] = {2.0, 1.0, 0.0};
  const double upCurves[] = {0.0, 10.0, 20.0};
  const KORSetOfPointsMapX down(r, -5.0, 5.0, c, -50.0, 50.0, 0.0, 3, downRefs, upCurves, 1);
  for (const auto& [x, expected] : std::vector<std::pair<double, double>>{{0.5, 15.0}, {3.0, 0.0}, {-1.0, 20.0}})
    EXPECT_DOUBLE_EQ(Equivalent(down, r, x), expected) << x;
  double low = 0.0;
  double high = 0.0;
  down.GetMappingLimits(r, low, high);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 2.0);
  down.GetMappingLimits(c, low, high);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 20.0);
  EXPECT_EQ(down.GetOrientation(), -1);
  EXPECT_EQ(two.GetOrientation(), 1);

  // Points in either order give the same couples.
  KORMathSetOfPointsND points(2);
  const double p0[] = {10.0, 0.0};
  const double p1[] = {20.0, 1.0};
  points.AddPoint(p0);
  points.AddPoint(p1);
  const KORSetOfPointsMapX fromPoints(r, -5.0, 5.0, c, -50.0, 50.0, 0.0, points, 0);
  EXPECT_EQ(CouplesOf(fromPoints), CouplesOf(two));
  const std::unique_ptr<KORMathSetOfPointsND> back(fromPoints.CreateMathSetOfPointsND());
  EXPECT_EQ(back->GetNumberOfPoints(), 2);
  EXPECT_EQ(back->GetPoint(1)[0], 1.0);
  EXPECT_EQ(back->GetPoint(1)[1], 20.0);

  KORSetOfPointsMapX taking(r, -5.0, 5.0, c, -50.0, 50.0, 0.0, 0, nullptr, nullptr, 1);
  taking.Set(2, new double[2]{0.0, 1.0}, new double[2]{10.0, 20.0}, 0);
  EXPECT_EQ(CouplesOf(taking), CouplesOf(two));
  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>([&] { taking.Set(KORMathSetOfPointsND(1), 1); }), 0x2000cu);
}

// Refinement of an interpolated parameter, against closed forms on the unit circle: the reference
// curve has angle t, the curve angle 2 s, and the couples are deliberately wrong.
TEST_F(MapXTest, SetOfPointsRefinementFindsTheCorrespondingPoint)
{
  KORCurve* r = Arc(MapXOrigin, 1.0, 0.0, 1.0, 0.0, KORPI);
  KORCurve* c = Arc(MapXOrigin, 1.0, 0.0, 2.0, 0.0, KORPI / 2.0);
  const double refs[] = {0.0, KORPI};
  const double curves[] = {0.0, 1.2};
  const KORSetOfPointsMapX map(r, 0.0, KORPI, c, 0.0, KORPI / 2.0, 0.0, 2, refs, curves, 1);

  EXPECT_NEAR(Equivalent(map, r, KORPI / 2.0, 0), 0.6, 1e-14);
  EXPECT_NEAR(Equivalent(map, r, KORPI / 2.0, 1), KORPI / 4.0, 1e-9);
  EXPECT_NEAR(Equivalent(map, c, KORPI / 4.0, 1), KORPI / 2.0, 1e-9);

  // Points within a thousandth of the resolution need no refinement.
  factory.resolution = 1000.0;
  EXPECT_NEAR(Equivalent(map, r, KORPI / 2.0, 1), 0.6, 1e-14);
  factory.resolution = 1e-3;

  // A step beyond the curve's limits ends on the bound.
  const KORSetOfPointsMapX narrow(r, 0.0, KORPI, c, 0.0, 0.7, 0.0, 2, refs, curves, 1);
  double t2 = 0.6;
  narrow.Reconverge(r, KORPI / 2.0, c, t2, 0.0, 0.7);
  EXPECT_EQ(t2, 0.7);
}

// From the quarter circle (angle t) to the line x = 1 (point (1, u)): the set of points pairs
// equidistant points, u = 2 tan(t / 2); the projection pairs orthogonal feet, u = sin t, and back
// t = asin(u).
TEST_F(MapXTest, ProjectionRefinementFindsTheOrthogonalFoot)
{
  KORCurve* arc = Arc(MapXOrigin, 1.0, 0.0, 1.0, 0.0, KORPI / 2.0);
  KORCurve* line = Segment(KORMathPoint(1.0, -2.0, 0.0), KORMathPoint(1.0, 2.0, 0.0), -2.0, 2.0);
  const KORCrvLimits arcLimits(0.0, KORPI / 2.0, arc->GetParamReference());
  const KORCrvLimits lineLimits(-2.0, 2.0, line->GetParamReference());
  const double refs[] = {0.0, KORPI / 2.0};
  const double curves[] = {0.0, 1.0};
  const double t = KORPI / 3.0;

  const KORSetOfPointsMapX couples(arc, arcLimits, line, lineLimits, 0.0, 2, refs, curves, 1);
  EXPECT_NEAR(Equivalent(couples, arc, t, 1), 2.0 * std::tan(t / 2.0), 1e-9);

  const KORProjectCrvSurMapX projection(arc, arcLimits, line, lineLimits, 0.0, 2, refs, curves, 1);
  EXPECT_NEAR(Equivalent(projection, arc, t, 0), 2.0 * t / KORPI, 1e-14);
  EXPECT_NEAR(Equivalent(projection, arc, t, 1), std::sin(t), 1e-12);
  EXPECT_NEAR(Equivalent(projection, line, 0.5, 1), std::asin(0.5), 1e-12);
  const std::unique_ptr<KORMapX> copy(projection.Duplicate());
  EXPECT_NEAR(Equivalent(*copy, arc, t, 1), std::sin(t), 1e-12);
}

// Along the direction z from (2, 0, 1), the tangent lines of the unit circle met are those at +-pi/3.
TEST_F(MapXTest, ProjectionInDirectionMeetsTheTangentLine)
{
  KORCurve* start = Segment(KORMathPoint(2.0, 0.0, 1.0), KORMathPoint(3.0, 0.0, 1.0), 0.0, 1.0);
  KORCurve* arc = Arc(MapXOrigin, 1.0, 0.0, 1.0, 0.0, KORPI / 2.0);
  const KORMathVector direction(0.0, 0.0, 1.0);
  const KORProjectInDirectionCrvSurMapX map(start, KORCrvLimits(0.0, 1.0, start->GetParamReference()), arc,
                                            KORCrvLimits(0.0, KORPI / 2.0, arc->GetParamReference()), &direction,
                                            0.0, 0, nullptr, nullptr, 1);
  double t2 = 0.9;
  map.Reconverge(start, 0.0, &direction, arc, t2, 0.0, KORPI / 2.0);
  EXPECT_NEAR(t2, KORPI / 3.0, 1e-12);
  t2 = 0.9;
  map.Reconverge(start, 0.0, nullptr, arc, t2, 0.0, KORPI / 2.0);
  EXPECT_EQ(t2, 0.9);
}

TEST_F(MapXTest, TwoCouplesBetweenCoincidingCurvesSimplifyToALinearMapping)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 2.0);
  // 1e-7 apart: a squared distance of 1e-14, above 1e-15.
  KORCurve* off = Segment(KORMathPoint(0.0, 1e-7, 0.0), KORMathPoint(1.0, 1e-7, 0.0), 0.0, 2.0);
  const double refs[] = {0.0, 0.5, 1.0};
  const double curves[] = {0.0, 1.0, 2.0};

  KORSetOfPointsMapX coinciding(r, 0.0, 1.0, c, 0.0, 2.0, 0.1, 2, refs, curves, 1);
  const std::unique_ptr<KORMapX> linear(coinciding.Simplify());
  ASSERT_NE(linear.get(), &coinciding);
  EXPECT_EQ(linear->GetType(), KORMapX::KORMapXLinear);
  EXPECT_NEAR(static_cast<const KORLinearMapX&>(*linear).GetScale(0), 0.5, 1e-15);
  EXPECT_NEAR(linear->GetMaxGap(), 0.1, 0.0);

  const double twoRefs[] = {0.0, 1.0};
  const double twoCurves[] = {0.0, 2.0};
  KORSetOfPointsMapX apart(r, 0.0, 1.0, off, 0.0, 2.0, 0.0, 2, twoRefs, twoCurves, 1);
  EXPECT_EQ(apart.Simplify(), &apart);
  KORSetOfPointsMapX three(r, 0.0, 1.0, c, 0.0, 2.0, 0.0, 3, refs, curves, 1);
  EXPECT_EQ(three.Simplify(), &three);
}

// R -> K by couples (k = 10 r) composed with K -> D (d = 2 k), by couples and as a linear mapping.
TEST_F(MapXTest, SetOfPointsCompositionMergesTheCouples)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 2.0);
  KORCurve* k = Segment(MapXOrigin, MapXUnitX, 0.0, 20.0);
  KORCurve* d = Segment(MapXOrigin, MapXUnitX, 0.0, 40.0);
  const double refs[] = {0.0, 1.0, 2.0};
  const double ks[] = {0.0, 10.0, 20.0};
  const KORSetOfPointsMapX rk(r, 0.0, 2.0, k, 0.0, 20.0, 0.1, 3, refs, ks, 1);

  const double mks[] = {0.0, 5.0, 10.0, 15.0, 20.0};
  const double mds[] = {0.0, 10.0, 20.0, 30.0, 40.0};
  const KORSetOfPointsMapX kd(k, 0.0, 20.0, d, 0.0, 40.0, 0.2, 5, mks, mds, 1);
  const std::unique_ptr<KORMapX> byCouples(rk.CreateComposition(&kd));
  ASSERT_EQ(byCouples->GetType(), KORMapX::KORMapXSetOfPoints);
  EXPECT_EQ(byCouples->GetRefCurve(), r);
  EXPECT_EQ(byCouples->GetCurve(), d);
  EXPECT_NEAR(byCouples->GetMaxGap(), 0.3, 1e-15);
  const std::vector<std::pair<double, double>> merged = {
    {0.0, 0.0}, {0.5, 10.0}, {1.0, 20.0}, {1.5, 30.0}, {2.0, 40.0}};
  EXPECT_EQ(CouplesOf(static_cast<const KORSetOfPointsMapX&>(*byCouples)), merged);

  // k = 2 d as a linear mapping D -> K seen from K: d = k / 2, so d = 5 r.
  const KORLinearMapX kdLinear(k, 0.0, 20.0, d, 0.0, 10.0, 0.2, 2.0, 0.0);
  const std::unique_ptr<KORMapX> byLinear(rk.CreateComposition(&kdLinear));
  EXPECT_EQ(byLinear->GetCurve(), d);
  EXPECT_NEAR(byLinear->GetMaxGap(), 0.3, 1e-15);
  for (const double x : {0.25, 1.0, 1.5})
    EXPECT_NEAR(Equivalent(*byLinear, r, x), 5.0 * x, 1e-12) << x;
}

// f1: c = 2 r + 1 over [0, 1], f2: r = (c - 1) / 2 over [1, 3], between the segment over [0, 1] and the
// same segment over [1, 3].
TEST_F(MapXTest, MathFunctionMappingEvaluatesItsFunctions)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 1.0, 3.0);
  // Taken over (duplicate 0): the mapping deletes them.
  KORMathFunctionMapX map(r, 0.0, 1.0, c, 0.0, 4.0, 0.0, MapXAffine(1.0, 2.0), 0.0, 1.0, MapXAffine(-0.5, 0.5), 1.0,
                          3.0, 0);

  EXPECT_NEAR(Equivalent(map, r, 0.25), 1.5, 1e-15);
  EXPECT_NEAR(Equivalent(map, c, 2.0), 0.5, 1e-15);
  // Clamped into f1's domain.
  EXPECT_NEAR(Equivalent(map, r, 1.5), 3.0, 1e-15);
  EXPECT_NEAR(map.ComputeMaxGap(), 0.0, 1e-15);
  EXPECT_EQ(map.GetOrientation(), 1);
  double low = 0.0;
  double high = 0.0;
  map.GetMappingLimits(c, low, high);
  EXPECT_EQ(low, 1.0);
  EXPECT_EQ(high, 3.0);
  const std::unique_ptr<KORMathFunctionX> toCurve(map.CreateFunctionX(1));
  EXPECT_NEAR(toCurve->Eval(0.25), 1.5, 1e-15);

  const KORMathFunctionMapX reversed(r, 0.0, 1.0, c, 1.0, 3.0, 0.0, MapXAffine(3.0, -2.0), 0.0, 1.0,
                                     MapXAffine(1.5, -0.5), 1.0, 3.0, 0);
  EXPECT_EQ(reversed.GetOrientation(), -1);

  KORMathFunctionMapX inverted(&map);
  inverted.Invert();
  EXPECT_EQ(inverted.GetRefCurve(), c);
  EXPECT_NEAR(Equivalent(inverted, c, 2.0), 0.5, 1e-15);
  EXPECT_NEAR(inverted.GetFunction(c)->Eval(2.0), 0.5, 1e-15);

  // The curve's parameter changed by T (c' = 2 c + 3): in place, on the new curve.
  KORCurve* renewed = Segment(MapXOrigin, MapXUnitX, 5.0, 9.0);
  const KORMathTransformation1D change(2.0, 3.0);
  EXPECT_EQ(map.SetCurve(c, renewed, &change), &map);
  EXPECT_NEAR(Equivalent(map, r, 0.5), 7.0, 1e-14);
  EXPECT_NEAR(Equivalent(map, renewed, 7.0), 0.5, 1e-14);
  map.GetMappingLimits(renewed, low, high);
  EXPECT_EQ(low, 5.0);
  EXPECT_EQ(high, 9.0);
  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>([&] { map.SetCurve(c, r, &change); }), 0x20019u);
}

TEST_F(MapXTest, MathFunctionCompositionChainsTheFunctions)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 1.0, 3.0);
  KORCurve* d = Segment(MapXOrigin, MapXUnitX, 0.0, 4.0);
  // c = 2 r + 1.
  const KORMathFunctionMapX rc(r, 0.0, 1.0, c, 1.0, 3.0, 0.1, MapXAffine(1.0, 2.0), 0.0, 1.0, MapXAffine(-0.5, 0.5),
                               1.0, 3.0, 0);

  // c = d / 2 + 1 (reference c): d = 4 r.
  const KORLinearMapX cd(c, 1.0, 3.0, d, 0.0, 4.0, 0.2, 0.5, 1.0);
  const std::unique_ptr<KORMapX> byLinear(rc.CreateComposition(&cd));
  // d = c - 1 and back over [0, 2]: d = 2 r.
  const KORMathFunctionMapX cdFunctions(c, 1.0, 3.0, d, 0.0, 4.0, 0.2, MapXAffine(-1.0, 1.0), 1.0, 3.0,
                                        MapXAffine(1.0, 1.0), 0.0, 2.0, 0);
  const std::unique_ptr<KORMapX> byFunctions(rc.CreateComposition(&cdFunctions));

  struct Case
  {
    const KORMapX* map;
    double slope;
    double low;
    double high;
  };
  for (const Case& k : {Case{byLinear.get(), 4.0, 0.0, 4.0}, Case{byFunctions.get(), 2.0, 0.0, 2.0}})
  {
    EXPECT_EQ(k.map->GetType(), KORMapX::KORMapXMathFunction);
    EXPECT_EQ(k.map->GetCurve(), d);
    EXPECT_NEAR(k.map->GetMaxGap(), 0.3, 1e-15);
    EXPECT_NEAR(Equivalent(*k.map, r, 0.5), k.slope * 0.5, 1e-14);
    EXPECT_NEAR(Equivalent(*k.map, d, 1.0), 1.0 / k.slope, 1e-14);
    double low = 0.0;
    double high = 0.0;
    k.map->GetMappingLimits(d, low, high);
    EXPECT_NEAR(low, k.low, 1e-15);
    EXPECT_NEAR(high, k.high, 1e-15);
  }
}

// Adjusted over a linear mapping r = 2 c (R over [0, 2], C over [0, 1]): R's [0, 2] becomes [10, 20]
// and C's [0, 1] becomes [100, 200].
TEST_F(MapXTest, AdjustedMappingReParameterisesTheInnerMapping)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 2.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  const KORAdjustedMapX map(new KORLinearMapX(r, 0.0, 2.0, c, 0.0, 1.0, 0.4, 2.0, 0.0),
                            KORCrvParam(10.0, r->GetParamReference()), KORCrvParam(20.0, r->GetParamReference()),
                            KORCrvParam(100.0, c->GetParamReference()), KORCrvParam(200.0, c->GetParamReference()));

  const KORCrvParamReference* reference = nullptr;
  EXPECT_NEAR(Equivalent(map, r, 15.0, 0, &reference), 150.0, 1e-12);
  EXPECT_EQ(reference, c->GetParamReference());
  EXPECT_NEAR(Equivalent(map, c, 150.0, 0, &reference), 15.0, 1e-12);
  EXPECT_EQ(reference, r->GetParamReference());
  EXPECT_NEAR(Equivalent(map, c, 120.0), 12.0, 1e-12);

  EXPECT_EQ(map.GetType(), KORMapX::KORMapXUndefined);
  EXPECT_EQ(map.IsATypeOf(KORMapX::KORMapXUndefined), 1);
  EXPECT_EQ(map.GetRefCurve(), r);
  EXPECT_EQ(map.GetCurve(), c);
  EXPECT_EQ(map.IsContaining(c), 2);
  EXPECT_EQ(map.GetMaxGap(), 0.4);

  const std::unique_ptr<KORMapX> copy(map.Duplicate());
  EXPECT_NEAR(Equivalent(*copy, r, 15.0), 150.0, 1e-12);
}

TEST_F(MapXTest, MapMathFunctionEvaluatesTheMapping)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  const KORTrivialMapX trivial(r, 0.2, 0.8, c, 0.0);
  const KORMapMathFunctionX toCurve(&trivial, 1);
  const KORMapMathFunctionX toRef(&trivial, 0);
  EXPECT_EQ(toCurve.Eval(0.5), 0.5);
  EXPECT_EQ(toCurve.Eval(1.0), 0.8);
  EXPECT_EQ(toRef.Eval(0.0), 0.2);
  EXPECT_STREQ(toCurve.IsA(), "KORMapMathFunctionX");

  try
  {
    delete toCurve.Duplicate();
    ADD_FAILURE() << "Duplicate must refuse";
  }
  catch (const KORMathInputError& iError)
  {
    EXPECT_EQ(iError.GetId(), 0x20009u);
    EXPECT_STREQ(iError.GetStringParameter(1), "Duplicate");
    EXPECT_STREQ(iError.GetStringParameter(2), " ");
  }

  const double refs[] = {0.0, 1.0};
  const double curves[] = {10.0, 20.0};
  const KORSetOfPointsMapX couples(r, 0.0, 1.0, c, 0.0, 30.0, 0.0, 2, refs, curves, 1);
  const std::unique_ptr<KORMathFunctionX> function(couples.CreateFunctionX(1));
  EXPECT_EQ(function->Eval(0.5), 15.0);
}

TEST_F(MapXTest, DumpsOfTheFurtherKinds)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 1.0, 3.0);
  const KORMathFunctionMapX functions(r, 0.0, 1.0, c, 1.0, 3.0, 0.0, MapXAffine(1.0, 2.0), 0.0, 1.0,
                                      MapXAffine(-0.5, 0.5), 1.0, 3.0, 0);
  const double refs[] = {0.0, 1.0};
  const double curves[] = {1.0, 2.5};
  const KORSetOfPointsMapX couples(r, 0.0, 1.0, c, 1.0, 3.0, 0.0, 2, refs, curves, 1);

  KORTOVOutput output;
  output.CollectString();
  functions.Dump(output);
  couples.Dump(output);
  EXPECT_EQ(output.GetString(), "Mapping using two KORMathFunctionX :\n"
                                "        - RefCurve->Curve : KORMathPolynomX defined in (0, 1)\n"
                                "        - Curve->RefCurve : KORMathPolynomX defined in (1, 3)\n"
                                "Set of Points mapping (2 points)\n"
                                "       RC : 0 <----> 1\n"
                                "       RC : 1 <----> 2.5\n");
}
