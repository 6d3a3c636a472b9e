#include "KORBezierEndConditions.h"

#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORNurbsBasisMatrices.h"
#include "Support/KORNurbsNumericsTestTools.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Vector3 = std::array<double, 3>;

void ExpectCoordinatesNear(const KORMathPoint& iActual, const KORMathPoint& iExpected, double iTolerance = 1e-13)
{
  EXPECT_NEAR(iActual.GetX(), iExpected.GetX(), iTolerance);
  EXPECT_NEAR(iActual.GetY(), iExpected.GetY(), iTolerance);
  EXPECT_NEAR(iActual.GetZ(), iExpected.GetZ(), iTolerance);
}

// Derivative iOrder at u of the curve of poles iPoles on a knot vector (u on its first or last arc).
Vector3 Derivative(const KORKnotVector& iKnotVector, const std::vector<KORMathPoint>& iPoles, int iOrder, double iU)
{
  const size_t arc = iU == KORKnotsOf(iKnotVector).front() ? 0 : static_cast<size_t>(iKnotVector.GetNumberOfArcs() - 1);
  const std::vector<double> row = KORReferenceBasisRow(iKnotVector, arc, iOrder, iU);
  Vector3 value = {};
  for (size_t k = 0; k < row.size(); ++k)
    for (size_t c = 0; c < 3; ++c)
      value[c] += row[k] * KORCoordinates(iPoles[k])[c];
  return value;
}

// Curvature vector from the first two derivatives: the normal part of the second over the squared speed.
Vector3 CurvatureVector(const Vector3& iFirst, const Vector3& iSecond)
{
  const double speed2 = iFirst[0] * iFirst[0] + iFirst[1] * iFirst[1] + iFirst[2] * iFirst[2];
  const double along = (iFirst[0] * iSecond[0] + iFirst[1] * iSecond[1] + iFirst[2] * iSecond[2]) / speed2;
  Vector3 result;
  for (size_t c = 0; c < 3; ++c)
    result[c] = (iSecond[c] - along * iFirst[c]) / speed2;
  return result;
}

Vector3 CurvatureAt(const KORKnotVector& iKnotVector, const std::vector<KORMathPoint>& iPoles, double iU)
{
  return CurvatureVector(Derivative(iKnotVector, iPoles, 1, iU), Derivative(iKnotVector, iPoles, 2, iU));
}

void ExpectSameVector(const Vector3& iActual, const Vector3& iExpected, double iTolerance)
{
  for (size_t c = 0; c < 3; ++c)
    EXPECT_NEAR(iActual[c], iExpected[c], iTolerance) << "component " << c;
}

// Bending energy integral of |C'|^2 + |C''|^2 + 0.1 |C'''|^2 of a Bezier curve on [0, 1].
double Energy(const std::vector<KORMathPoint>& iPoles)
{
  const KORKnotVector bezier(static_cast<long>(iPoles.size()) - 1);
  return KORGaussIntegral(0.0, 1.0, [&](double iU) {
    double sum = 0.0;
    const double factors[3] = {1.0, 1.0, 0.1};
    for (int order = 1; order <= 3; ++order)
    {
      const std::vector<double> row = KORReferenceBasisRow(bezier, 0, order, iU);
      for (size_t c = 0; c < 3; ++c)
      {
        double value = 0.0;
        for (size_t k = 0; k < row.size(); ++k)
          value += row[k] * KORCoordinates(iPoles[k])[c];
        sum += factors[order - 1] * value * value;
      }
    }
    return sum;
  });
}
} // namespace

TEST(KORBezierEndConditions, CurvaturePoleAndTangentLength)
{
  const KORMathPoint f1(1, 0, 0);
  const KORMathPoint f2(1.5, 1, 0);
  const KORMathPoint f3(3, 2, 1);
  KORMathPoint out;
  C2BezPt(f3, f2, f1, KORMathPoint(0.5, -1, 0), out);
  ExpectCoordinatesNear(out, KORMathPoint(f3.GetX() - 4 * f2.GetX() + 4 * f1.GetX(),
                                          f3.GetY() - 4 * f2.GetY() + 4 * f1.GetY(),
                                          f3.GetZ() - 4 * f2.GetZ() + 4 * f1.GetZ()));
  C2BezPt(f3, f1, f1, f2, out);
  ExpectCoordinatesNear(out, KORMathPoint(-1, -2, -1));

  const KORMathPoint origin(0, 0, 0);
  const KORMathPoint far(4, 0, 0);
  struct Case
  {
    KORMathPoint startTip;
    KORMathPoint endTip;
    double length;
  };
  const Case cases[] = {{{1, 0, 0}, {5, 0, 0}, 4.0},
                        {{0, 1, 0}, {4, 0, 3}, 8.0},
                        {{-1, 0, 0}, {4, -2, 0}, 8.0},
                        {{2, 0, 0}, {4, 1, 0}, 8.0 / (1.0 + std::cos(KORPI / 4.0))}};
  for (const Case& testCase : cases)
  {
    const KORMathPoint a[2] = {origin, testCase.startTip};
    const KORMathPoint b[2] = {far, testCase.endTip};
    EXPECT_NEAR(CalculNormTg(a, b), testCase.length, 1e-14);
  }
}

TEST(KORBezierEndConditions, PolesFromAnEndFrame)
{
  const long degree = 4;
  const double scales[3] = {2.0, 0.5, 0.7};
  const double curvature = 0.3;
  const KORMathPoint start(1, 1, 1);
  const KORMathDirection frame[2] = {KORMathDirection(1, 0, 0), KORMathDirection(0, 1, 0)};
  const KORMathPoint sentinel(9, 9, 9);
  std::vector<KORMathPoint> poles(5, sentinel);
  BezierExtremite(degree, 0, scales, curvature, start, frame, poles.data());
  ExpectCoordinatesNear(poles[0], sentinel);
  BezierExtremite(degree, 1, scales, curvature, start, frame, poles.data());
  ExpectCoordinatesNear(poles[0], KORMathPoint(1.5, 1, 1));
  ExpectCoordinatesNear(poles[1], sentinel);

  // The Bezier curve that starts with these poles: derivative 2 T, curvature 0.3 along N.
  const double plain[3] = {2.0, 0.5, 0.0};
  BezierExtremite(degree, 2, plain, curvature, start, frame, poles.data() + 1);
  poles[0] = start;
  poles[3] = KORMathPoint(3, 2, 1);
  poles[4] = KORMathPoint(4, 0, 0);
  const KORKnotVector bezier(degree);
  ExpectSameVector(Derivative(bezier, poles, 1, 0.0), {2, 0, 0}, 1e-13);
  ExpectSameVector(CurvatureAt(bezier, poles, 0.0), {0, 0.3, 0}, 1e-13);
  ExpectSameVector(Derivative(bezier, poles, 2, 0.0), {0.5 * 12, 0.3 * 4, 0}, 1e-12);

  // w adds w along N x T to the second pole.
  std::vector<KORMathPoint> twisted(2);
  BezierExtremite(degree, 2, scales, curvature, start, frame, twisted.data());
  ExpectCoordinatesNear(twisted[1], KORMathPoint(poles[2].GetX(), poles[2].GetY(), poles[2].GetZ() - 0.7));
}

TEST(KORBezierEndConditions, SecondPoleAfterAJunctionIsCurvatureContinuous)
{
  // Piece A ends A0, A1, J; B starts J, B1 on the other side of J: each piece is given as it starts
  // at J (A reversed), so both knot vectors are measured from the junction.
  const KORMathPoint junction(1, 1, 0);
  const KORMathPoint a1(0.5, 0.8, 0.1);
  const KORMathPoint a0(0.2, 0.1, 0.4);
  const KORMathPoint b1 = junction + 1.7 * (junction - a1);
  struct Case
  {
    const char* name;
    KORKnotVector pieceA;
    KORKnotVector pieceB;
    int overload;
  };
  const Case cases[] = {{"unit lengths", KORKnotVector(3), KORKnotVector(4), 0},
                        {"unit weights", KORKnotVector(3), KORKnotVector(4), 1},
                        {"Bezier pieces of lengths 1 and 2", KORKnotVector(3), KORKnotVector(KORKnotVector(4), 2.0), 2},
                        {"B-spline pieces", KORClampedKnotVector(3, {0.0, 1.0, 3.0}, {1}),
                         KORClampedKnotVector(4, {0.0, 2.0, 2.5}, {1}), 2}};
  for (const Case& testCase : cases)
  {
    SCOPED_TRACE(testCase.name);
    KORMathPoint poles[5] = {a0, a1, junction, b1, KORMathPoint()};
    const long degrees[2] = {testCase.pieceA.GetDegree(), testCase.pieceB.GetDegree()};
    const double ones[4] = {1.0, 1.0, 1.0, 1.0};
    if (testCase.overload == 0)
      BezierExtremite2(poles, degrees, ones);
    else if (testCase.overload == 1)
      BezierExtremite2(poles, degrees, nullptr, nullptr);
    else
    {
      const KORKnotVector pieces[2] = {testCase.pieceA, testCase.pieceB};
      BezierExtremite2(poles, pieces);
    }
    std::vector<KORMathPoint> polesA = {junction, a1, a0};
    std::vector<KORMathPoint> polesB = {junction, b1, poles[4]};
    polesA.resize(static_cast<size_t>(testCase.pieceA.GetNumberOfControlPoints()), KORMathPoint(3, -1, 2));
    polesB.resize(static_cast<size_t>(testCase.pieceB.GetNumberOfControlPoints()), KORMathPoint(-2, 4, 1));
    const Vector3 curvatureA = CurvatureAt(testCase.pieceA, polesA, 0.0);
    ExpectSameVector(CurvatureAt(testCase.pieceB, polesB, 0.0), curvatureA, 1e-12);
    EXPECT_GT(std::fabs(curvatureA[0]) + std::fabs(curvatureA[1]) + std::fabs(curvatureA[2]), 0.1);
  }
}

TEST(KORBezierEndConditions, G2OptimisationKeepsTheJunctionAndMinimisesTheEnergy)
{
  // Piece A (cubic A0, A1, J) and a quintic B whose curvature pole B2 makes the junction G2.
  const KORMathPoint junction(0, 0, 0);
  const KORMathPoint a1(-1, 0.2, 0);
  const KORMathPoint a0(-2, 1, 0.5);
  std::vector<KORMathPoint> b = {junction,
                                 junction + 1.2 * (junction - a1),
                                 KORMathPoint(),
                                 KORMathPoint(3, 1.5, 1),
                                 KORMathPoint(4, 0.5, 0.5),
                                 KORMathPoint(5, 0, 0)};
  KORMathPoint five[5] = {a0, a1, junction, b[1], KORMathPoint()};
  const long degrees[2] = {3, 5};
  const double ones[4] = {1, 1, 1, 1};
  BezierExtremite2(five, degrees, ones);
  b[2] = five[4];
  const KORKnotVector cubic(3);
  const KORKnotVector quintic(5);
  const Vector3 target = CurvatureAt(cubic, {junction, a1, a0, KORMathPoint(-3, 0, 0)}, 0.0);
  ExpectSameVector(CurvatureAt(quintic, b, 0.0), target, 1e-12);
  const Vector3 endCurvature = CurvatureAt(quintic, b, 1.0);

  // Moving B2 along the start tangent and B3 along the end tangent keeps both end curvatures.
  const KORMathVector starts[1] = {b[1] - b[0]};
  const KORMathVector ends[1] = {b[4] - b[5]};
  double lambdas[2] = {};
  ComputeG2Optimisation(b.data(), 2, 2, 1, starts, 1, ends, lambdas);
  auto moved = [&](double iStart, double iEnd) {
    std::vector<KORMathPoint> result = b;
    result[2] += iStart * starts[0];
    result[3] += iEnd * ends[0];
    return result;
  };
  const std::vector<KORMathPoint> optimal = moved(lambdas[0], lambdas[1]);
  ExpectSameVector(CurvatureAt(quintic, optimal, 0.0), target, 1e-12);
  ExpectSameVector(CurvatureAt(quintic, optimal, 1.0), endCurvature, 1e-12);
  EXPECT_GT(std::fabs(lambdas[0]) + std::fabs(lambdas[1]), 1e-3);
  // The energy is quadratic in the coefficients: central differences give its gradient exactly.
  const double step = 0.01;
  const double energy = Energy(optimal);
  EXPECT_NEAR(Energy(moved(lambdas[0] + step, lambdas[1])) - Energy(moved(lambdas[0] - step, lambdas[1])), 0.0, 1e-11);
  EXPECT_NEAR(Energy(moved(lambdas[0], lambdas[1] + step)) - Energy(moved(lambdas[0], lambdas[1] - step)), 0.0, 1e-11);
  EXPECT_GT(Energy(moved(lambdas[0] + step, lambdas[1] - step)), energy);

  // The raw form gives the same coefficients from a zero right-hand side.
  KORMathNxNFullSymMatrix g1(6);
  KORMathNxNFullSymMatrix g2(6);
  KORMathNxNFullSymMatrix g3(6);
  L2NormForCrv(&quintic, nullptr, &g1, &g2, &g3);
  KORMathNxNFullSymMatrix energyMatrix(6);
  for (long i = 0; i < 6; ++i)
    for (long j = i; j < 6; ++j)
      energyMatrix.SetCoef(i, j, g1.GetCoef(i, j) + g2.GetCoef(i, j) + 0.1 * g3.GetCoef(i, j));
  std::vector<double> raw;
  for (const KORMathPoint& pole : b)
    raw.insert(raw.end(), {pole.GetX(), pole.GetY(), pole.GetZ()});
  double startRaw[3];
  double endRaw[3];
  starts[0].GetCoord(startRaw);
  ends[0].GetCoord(endRaw);
  double fast[2] = {0.0, 0.0};
  FastComputeG2Optimisation(&energyMatrix, 6, raw.data(), 2, 2, 1, startRaw, 1, endRaw, fast);
  EXPECT_NEAR(fast[0], lambdas[0], 1e-10);
  EXPECT_NEAR(fast[1], lambdas[1], 1e-10);
}

TEST(KORBezierEndConditions, G2OptimisationOfAFreeStart)
{
  // A free start keeps only P0 there: the end's curvature pole is P1 of the cubic (P0, P_(m-2),
  // P_(m-1), P_m), moved along the end tangent so that the end curvature stays.
  std::vector<KORMathPoint> poles = {KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 0), KORMathPoint(2.5, 2, 1),
                                     KORMathPoint(3, 1, 0)};
  const KORKnotVector cubic(3);
  const Vector3 endCurvature = CurvatureAt(cubic, poles, 1.0);
  const KORMathVector ends[1] = {poles[2] - poles[3]};
  double lambdas[2] = {7.0, 7.0};
  ComputeG2Optimisation(poles.data(), 0, 2, 1, nullptr, 1, ends, lambdas);
  EXPECT_EQ(lambdas[1], 7.0);
  std::vector<KORMathPoint> optimal = poles;
  optimal[1] += lambdas[0] * ends[0];
  ExpectSameVector(CurvatureAt(cubic, optimal, 1.0), endCurvature, 1e-12);
  std::vector<KORMathPoint> plus = optimal;
  std::vector<KORMathPoint> minus = optimal;
  plus[1] += 0.01 * ends[0];
  minus[1] += -0.01 * ends[0];
  EXPECT_NEAR(Energy(plus) - Energy(minus), 0.0, 1e-11);

  // No G2 end: nothing written.
  double untouched[2] = {7.0, 7.0};
  ComputeG2Optimisation(poles.data(), 1, 0, 1, ends, 1, ends, untouched);
  FastComputeG2Optimisation(nullptr, 4, nullptr, 0, 1, 1, nullptr, 1, nullptr, untouched);
  EXPECT_EQ(untouched[0], 7.0);
  EXPECT_EQ(untouched[1], 7.0);

  // A right-hand side on entry shifts the single coefficient by rhs / (H_22 |V|^2).
  KORMathNxNFullSymMatrix g1(4);
  KORMathNxNFullSymMatrix g2(4);
  L2NormForCrv(&cubic, nullptr, &g1, &g2, nullptr);
  std::vector<double> raw;
  for (const KORMathPoint& pole : poles)
    raw.insert(raw.end(), {pole.GetX(), pole.GetY(), pole.GetZ()});
  const double vector[3] = {0.0, 1.0, 0.0};
  double base[1] = {0.0};
  double shifted[1] = {2.0};
  FastComputeG2Optimisation(&g1, 4, raw.data(), 2, 0, 1, vector, 1, nullptr, base);
  FastComputeG2Optimisation(&g1, 4, raw.data(), 2, 0, 1, vector, 1, nullptr, shifted);
  EXPECT_NEAR(shifted[0] - base[0], 2.0 / g1.GetCoef(2, 2), 1e-12);
}
