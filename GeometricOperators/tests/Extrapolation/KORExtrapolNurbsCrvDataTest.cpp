#include "Extrapolation/KORExtrapolKnotTools.h"
#include "Extrapolation/KORExtrapolNurbsCrvData.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace
{
// A quintic polynomial curve and its first two derivatives.
std::array<double, 9> ExtrapolQuinticJet(double iT)
{
  const double t = iT;
  return {t,       t * t - 0.3 * t * t * t,   0.1 * std::pow(t, 5) - 0.2 * std::pow(t, 4) + 1.0,
          1.0,     2.0 * t - 0.9 * t * t,     0.5 * std::pow(t, 4) - 0.8 * std::pow(t, 3),
          0.0,     2.0 - 1.8 * t,             2.0 * std::pow(t, 3) - 2.4 * t * t};
}
} // namespace

// Hermite data of a quintic at the knots of a quintic knot vector give the quintic back, in space and
// in a parameter plane, and the created curves keep the knot vector's index offset.
TEST(KORExtrapolNurbsCrvDataTest, HermiteRecordReproducesAQuinticAndKeepsTheIndexOffset)
{
  KOROperatorTestContainer container;
  const double knots[] = {0.0, 1.0, 2.5, 3.0};
  const long multiplicities[] = {6, 1, 2, 6};
  const KORKnotVector vector(5, 0, 4, knots, multiplicities, 2);
  for (long dimension : {3L, 2L})
  {
    SCOPED_TRACE(dimension);
    KORMathSetOfPointsND points(dimension);
    KORMathSetOfPointsND first(dimension);
    KORMathSetOfPointsND second(dimension);
    for (double t : knots)
    {
      const std::array<double, 9> jet = ExtrapolQuinticJet(t);
      points.AddPoint(jet.data());
      first.AddPoint(jet.data() + 3);
      second.AddPoint(jet.data() + 6);
    }
    KORExtrapolNurbsCrvData record;
    record.SetFromHermite(&vector, &points, &first, &second);
    EXPECT_EQ(record.GetNumberOfPoles(), vector.GetNumberOfControlPoints());
    KORPlane* plane = container.PlaneZ0();
    KORCurve* curve = dimension == 3 ? record.CreateNurbsCurve(container.Factory())
                                     : record.CreatePNurbs(container.Factory(), plane);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetKnotVector()->GetIndexOffset(), 2);
    EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 5);
    for (double t = 0.0; t <= 3.0; t += 0.25)
    {
      KORCrvParam param;
      curve->CreateParam(t, param);
      KORMathPoint point;
      if (dimension == 3)
        curve->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
      else
      {
        KORSurParam uv;
        static_cast<KORPCurve*>(curve)->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
        point = KORMathPoint(uv.GetParamU(), uv.GetParamV(), 0.0);
      }
      const std::array<double, 9> jet = ExtrapolQuinticJet(t);
      const KORMathPoint expected(jet[0], jet[1], dimension == 3 ? jet[2] : 0.0);
      EXPECT_LE(point.DistanceTo(expected), 1e-12) << t;
    }
  }
}

// Elevation by 0 changes nothing; removing a knot as often as it appears takes it out, and on a curve
// that is smooth there the curve stays.
TEST(KORExtrapolNurbsCrvDataTest, ElevationAndRemovalKeepTheCurve)
{
  const double knots[] = {0.0, 1.0, 2.0};
  const long multiplicities[] = {4, 2, 4};
  const KORKnotVector vector(3, 0, 3, knots, multiplicities);
  // A single cubic written with a double inner knot: its poles are the blossoms of the cubic.
  auto cubic = [](double iT) { return KORMathPoint(iT, iT * iT * iT - iT, 2.0 * iT * iT); };
  KORExtrapolNurbsCrvData single;
  KORMathSetOfPoints bezier(4);
  // Bezier poles of (t, t^3 - t, 2 t^2) over [0, 2].
  bezier.SetPoint(KORMathPoint(0.0, 0.0, 0.0), 0);
  bezier.SetPoint(KORMathPoint(2.0 / 3.0, -2.0 / 3.0, 0.0), 1);
  bezier.SetPoint(KORMathPoint(4.0 / 3.0, -4.0 / 3.0, 8.0 / 3.0), 2);
  bezier.SetPoint(KORMathPoint(2.0, 6.0, 8.0), 3);
  const KORKnotVector bezierKnots(3, 0, 1, 0.0, 2.0);
  single.Set(bezier, 0, &bezierKnots, nullptr);

  KORExtrapolNurbsCrvData record;
  KORMathNurbsMultiForm split(single.GetForm());
  split.KnotInsertion(1.0, 2);
  record.Set(split.GetControlPoints(), 0, split.GetKnotVector(), nullptr, 1);
  ASSERT_EQ(record.GetKnotVector()->GetNumberOfKnots(), 3);
  record.ElevateDegree(0);
  EXPECT_EQ(record.GetDegree(), 3);
  EXPECT_EQ(record.GetNumberOfPoles(), vector.GetNumberOfControlPoints());
  record.RemoveKnot(1.0 + 1e-17, 2);
  EXPECT_EQ(record.GetKnotVector()->GetNumberOfKnots(), 2);
  ASSERT_EQ(record.GetNumberOfPoles(), 4);
  for (long k = 0; k < 4; ++k)
    EXPECT_LE(record.GetPoles()[k].DistanceTo(bezier.GetPoint(k)), 1e-14) << k;
  record.ElevateDegree(2);
  EXPECT_EQ(record.GetDegree(), 5);
  KORMathPoint point;
  record.GetForm().Eval(0.7, 1, 1, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr);
  EXPECT_LE(point.DistanceTo(cubic(0.7)), 1e-13);
}

// Positions in the full sequence 0 0 0 0 | 1 | 2.5 2.5 | 3 3 3 3 of a cubic vector, and index offsets.
TEST(KORExtrapolNurbsCrvDataTest, KnotToolsReadTheFullSequenceAndMoveOffsets)
{
  const double knots[] = {0.0, 1.0, 2.5, 3.0};
  const long multiplicities[] = {4, 1, 2, 4};
  const struct
  {
    long position;
    double knot;
    long last;
  } cases[] = {{0, 0.0, 3}, {3, 0.0, 3}, {4, 1.0, 4}, {5, 2.5, 6}, {6, 2.5, 6}, {10, 3.0, 10}, {11, 0.0, -7}};
  for (const auto& c : cases)
  {
    EXPECT_EQ(KORExtrapolKnotAtIndex(4, knots, multiplicities, c.position), c.knot) << c.position;
    EXPECT_EQ(KORExtrapolLastIndexOfKnot(-7, 4, multiplicities, c.position), c.last) << c.position;
  }

  const KORKnotVector offset(3, 0, 4, knots, multiplicities, 2);
  std::unique_ptr<KORKnotVector> reset(KORExtrapolResetIndexOffset(offset, nullptr));
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->GetIndexOffset(), 0);
  EXPECT_EQ(reset->GetNumberOfControlPoints(), offset.GetNumberOfControlPoints());
  KORExtrapolSetIndexOffset(2, *reset);
  EXPECT_EQ(reset->GetIndexOffset(), 2);
  EXPECT_EQ(reset->GetKnotMultiplicity(3), 2);
  const KORKnotVector plain(3, 0, 4, knots, multiplicities);
  EXPECT_EQ(KORExtrapolResetIndexOffset(plain, nullptr), nullptr);
}
