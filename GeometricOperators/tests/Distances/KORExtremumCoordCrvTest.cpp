#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORExtremumCoordCrv.h"
#include "KORLine.h"
#include "KORMathPlane.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
double ExtremumCoordAt(const KORCurve* iCurve, const KORCrvParam& iParam, int iAxis)
{
  KORMathPoint point;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  double coord[3];
  point.GetCoord(coord);
  return coord[iAxis];
}
} // namespace

// Against closed forms: a segment's end, the larger of two circles (first one on a tie), and a Bezier
// cubic whose poles overshoot, whose Y is a polynomial with its extremum where its derivative vanishes.
TEST(KORExtremumCoordCrv, ExtremaAgainstClosedForms)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* segment = factory->CreateLine(KORMathPoint(1., 2., 3.), KORMathPoint(4., -1., 0.));
  const KORMathPlane xy(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
  KORCurve* small = factory->CreateCircle(1.0, KORMathPlane(KORMathPoint(2., 0., 0.), KORMathVector(1., 0., 0.),
                                                             KORMathVector(0., 1., 0.)));
  KORCurve* large = factory->CreateCircle(2.0, xy);
  KORCurve* twin = factory->CreateCircle(2.0, xy);
  // y(t) = 6 t (1 - t)^2 - 6 t^2 (1 - t): extrema at t = (3 -+ sqrt(3)) / 6, values -+ 1 / sqrt(3).
  KORCurve* bezier = KORTestNurbsThrough(
    factory, 3, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 0.), KORMathPoint(2., -2., 0.), KORMathPoint(3., 0., 0.)});
  const double bezierPeak = 1.0 / std::sqrt(3.0);

  using Search = KORExtremumCoordCrv;
  struct Case
  {
    std::string what;
    std::vector<KORCurve*> curves;
    Search::Direction direction;
    Search::MinMax sense;
    double extremum;
    long index;
  };
  const Case cases[] = {{"segment min Y", {segment}, Search::Y, Search::Minimum, -1., 0},
                        {"segment max Z", {segment}, Search::Z, Search::Maximum, 3., 0},
                        {"circles max X", {small, large}, Search::X, Search::Maximum, 3., 0},
                        {"circles min X", {small, large}, Search::X, Search::Minimum, -2., 1},
                        {"tie max Y", {large, twin}, Search::Y, Search::Maximum, 2., 0},
                        {"segment beats bezier max Y", {bezier, segment}, Search::Y, Search::Maximum, 2., 1},
                        {"bezier max Y alone", {bezier}, Search::Y, Search::Maximum, bezierPeak, 0},
                        {"bezier min Y", {bezier, segment}, Search::Y, Search::Minimum, -1., 1},
                        {"bezier min Y alone", {bezier}, Search::Y, Search::Minimum, -bezierPeak, 0}};
  for (const Case& c : cases)
  {
    std::vector<KORCurve*> curves = c.curves;
    std::vector<KORCrvLimits> limits(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i)
      curves[i]->GetLimits(limits[i]);
    KORExtremumCoordCrv search(factory, curves.data(), static_cast<long>(curves.size()), limits.data(), c.direction,
                               c.sense);
    EXPECT_EQ(search.Run(), 0);
    EXPECT_NEAR(search.GetExtremum(), c.extremum, 1e-9) << c.what;
    long index = -1;
    KORCrvParam param;
    search.GetPointSolution(index, param);
    EXPECT_EQ(index, c.index) << c.what;
    EXPECT_NEAR(ExtremumCoordAt(curves[static_cast<std::size_t>(index)], param, c.direction), c.extremum, 1e-9)
      << c.what;
  }
}

TEST(KORExtremumCoordCrv, NoCurveIsRefused)
{
  const KOROperatorTestContainer container;
  KORExtremumCoordCrv search(container.Factory(), nullptr, 0, nullptr, KORExtremumCoordCrv::X,
                             KORExtremumCoordCrv::Minimum);
  EXPECT_EQ(KORRaisedBy([&] { search.Run(); }).id, 0x2000aU);
}
