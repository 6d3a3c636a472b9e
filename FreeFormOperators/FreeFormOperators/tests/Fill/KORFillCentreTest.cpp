#include "Fill/KORFillCentre.h"
#include "Fill/KORFillTestCombs.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORMathPlane.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double kFillCentrePi = std::numbers::pi;

// Middle of edge j and vertex j (between edges j - 1 and j) of the regular K-gon in the unit circle.
std::array<double, 2> FillCentreMiddle(long iK, long j)
{
  const double c = std::cos(kFillCentrePi / iK), a = 2.0 * kFillCentrePi * j / iK;
  return {c * std::cos(a), c * std::sin(a)};
}
std::array<double, 2> FillCentreVertex(long iK, long j)
{
  const double a = 2.0 * kFillCentrePi * (j - 0.5) / iK;
  return {std::cos(a), std::sin(a)};
}

// The six coefficients a0 .. a5 of a quadratic model.
using FillCentreCoefficients = std::array<KORMathVector, 6>;

KORMathVector FillCentreL(const FillCentreCoefficients& a, const std::array<double, 2>& m)
{
  return m[0] * a[1] + m[1] * a[3];
}
KORMathVector FillCentreB(const FillCentreCoefficients& a, const std::array<double, 2>& m, const std::array<double, 2>& n)
{
  return (m[0] * n[0]) * a[2] + (m[0] * n[1] + n[0] * m[1]) * a[4] + (m[1] * n[1]) * a[5];
}

void ExpectFillCentreNear(const KORMathPoint& iActual, const KORMathPoint& iExpected, double iTolerance,
                          const std::string& iWhat)
{
  EXPECT_NEAR(iActual.DistanceTo(iExpected), 0.0, iTolerance) << iWhat;
}

std::vector<KORMathPoint> FillCentreModel(long iK, const std::vector<KORMathPoint>& iPairs,
                                          const KORMathPoint* iCentre = nullptr)
{
  std::vector<KORMathPoint> model(static_cast<size_t>(8 * iK));
  KORFillCentre::ComputeFillCenter(iK, iPairs.data(), model.data(), iCentre);
  return model;
}

// Solves the 2 x 2 or 3 x 3 system M x = r (rows of M given) for vector right-hand sides by Cramer.
KORMathVector FillCentreDet3(const double m[3][3], const KORMathVector* r, int iColumn, bool iVector,
                             double& oDet)
{
  auto det = [](const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  oDet = det(m);
  KORMathVector result;
  if (!iVector)
    return result;
  // Expansion along the replaced column.
  for (int row = 0; row < 3; ++row)
  {
    double minor[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        minor[i][j] = j == iColumn ? (i == row ? 1.0 : 0.0) : m[i][j];
    result += det(minor) * r[row];
  }
  return result;
}

// Reads the coefficients back from the model points: a0, L at two edge middles, Q at three of them.
FillCentreCoefficients FillCentreRecover(long iK, const std::vector<KORMathPoint>& iModel)
{
  FillCentreCoefficients a;
  const KORMathPoint origin;
  a[0] = iModel[0] - origin;
  // Sub-patch j has M1 = M(j - 1) and M2 = M(j).
  const auto m0 = FillCentreMiddle(iK, 0), m1 = FillCentreMiddle(iK, 1);
  const KORMathVector l0 = 4.0 * (iModel[8 * 1 + 1] - iModel[8]), l1 = 4.0 * (iModel[8 * 1 + 2] - iModel[8]);
  const double det = m0[0] * m1[1] - m0[1] * m1[0];
  a[1] = (1.0 / det) * (m1[1] * l0 - m0[1] * l1);
  a[3] = (1.0 / det) * (m0[0] * l1 - m1[0] * l0);
  double rows[3][3];
  KORMathVector values[3];
  for (int j = 0; j < 3; ++j)
  {
    const auto m = FillCentreMiddle(iK, j);
    rows[j][0] = m[0] * m[0], rows[j][1] = 2 * m[0] * m[1], rows[j][2] = m[1] * m[1];
    // Point 3 of sub-patch j + 1 is a0 + L(Mj)/2 + Q(Mj)/12.
    values[j] = 12.0 * (iModel[static_cast<size_t>(8 * ((j + 1) % iK) + 3)] - iModel[0] - 0.5 * FillCentreL(a, m));
  }
  double d = 0;
  FillCentreDet3(rows, values, 0, false, d);
  double unused = 0;
  a[2] = (1.0 / d) * FillCentreDet3(rows, values, 0, true, unused);
  a[4] = (1.0 / d) * FillCentreDet3(rows, values, 1, true, unused);
  a[5] = (1.0 / d) * FillCentreDet3(rows, values, 2, true, unused);
  return a;
}

// Two straight-ish half combs per side of a bent polygon in the tilted frame, each Bezier cubic on
// [0, 1], with cross vectors towards the polygon's centre.
std::vector<KORFrFNurbsMultiForm> FillCentreHalves(const KORFillTestFrame& iFrame, long iK)
{
  std::vector<KORMathPoint> corners;
  for (long j = 0; j < iK; ++j)
  {
    const auto v = FillCentreVertex(iK, j);
    corners.push_back(iFrame.At(2.0 * v[0] + 0.1 * j, 1.6 * v[1], 0.3 * std::sin(1.7 * j)));
  }
  std::vector<KORFrFNurbsMultiForm> halves;
  for (long j = 0; j < iK; ++j)
  {
    const KORMathPoint a = corners[static_cast<size_t>(j)], b = corners[static_cast<size_t>((j + 1) % iK)];
    const KORMathPoint middle = a + 0.5 * (b - a) + iFrame.Along(0, 0, 0.1);
    for (int h = 0; h < 2; ++h)
    {
      const KORMathPoint from = h == 0 ? a : middle, to = h == 0 ? middle : b;
      std::vector<KORMathPoint> boundary, row;
      for (int p = 0; p < 4; ++p)
      {
        const double s = p / 3.0;
        boundary.push_back(from + s * (to - from) + iFrame.Along(0, 0, 0.05 * s * (1 - s)));
        row.push_back(boundary.back() + 0.25 * (iFrame.origin - boundary.back()) + iFrame.Along(0, 0, 0.02 * p));
      }
      halves.push_back(KORFillTestComb(boundary, row));
    }
  }
  return halves;
}

// The pairs (cut point, cut point + 0.75 x its cross vector) of the halves.
std::vector<KORMathPoint> FillCentrePairs(const std::vector<KORFrFNurbsMultiForm>& iHalves, long iK)
{
  std::vector<KORMathPoint> pairs;
  for (long j = 0; j < iK; ++j)
  {
    const KORFrFNurbsMultiForm& half = iHalves[static_cast<size_t>(2 * j)];
    const long n = half.GetNumberOfCPsByForm();
    const KORMathPoint c = half.GetOneControlPoint(n, 1);
    pairs.push_back(c);
    pairs.push_back(c + 0.75 * (half.GetOneControlPoint(n, 2) - c));
  }
  return pairs;
}

struct FillCentreBoundaries
{
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> combs;
  const KORFrFNurbsMultiForm& operator()(long iPatch, long iSide) const { return *combs[static_cast<size_t>(4 * iPatch + iSide)]; }
};

FillCentreBoundaries FillCentreInner(long iK, const std::vector<KORMathPoint>& iModel,
                                     const std::vector<KORFrFNurbsMultiForm>& iHalves)
{
  std::vector<KORFrFNurbsMultiForm*> made(static_cast<size_t>(4 * iK), nullptr);
  KORFillCentre::ComputeSubFillBoundaries(iK, iModel.data(), iHalves.data(), made.data());
  FillCentreBoundaries boundaries;
  for (KORFrFNurbsMultiForm* comb : made)
    boundaries.combs.emplace_back(comb);
  return boundaries;
}
} // namespace

TEST(KORFillCentre, AnAffineLoopIsReproduced)
{
  // Pairs taken from an affine map f of the model plane: the fit is exact, every quadratic
  // coefficient vanishes and the model points are f at their places. On the square (K = 4) no
  // equation sees the x y coefficient: it must stay 0 rather than take an arbitrary value.
  const KORFillTestFrame frame;
  const KORMathVector a0 = frame.origin - KORMathPoint(), a1 = frame.Along(1.3, 0.2, -0.4), a3 = frame.Along(-0.5, 0.9, 0.7);
  auto f = [&](double x, double y) { return KORMathPoint() + (a0 + x * a1 + y * a3); };
  for (const long k : {3L, 4L, 5L, 6L, 8L})
    for (const bool imposed : {false, true})
    {
      std::vector<KORMathPoint> pairs;
      for (long j = 0; j < k; ++j)
      {
        const auto m = FillCentreMiddle(k, j);
        pairs.push_back(f(m[0], m[1]));
        pairs.push_back(f(0.75 * m[0], 0.75 * m[1]));
      }
      const KORMathPoint centre = f(0, 0);
      const std::vector<KORMathPoint> model = FillCentreModel(k, pairs, imposed ? &centre : nullptr);
      for (long j = 0; j < k; ++j)
      {
        const auto m1 = FillCentreMiddle(k, j - 1), m2 = FillCentreMiddle(k, j), v = FillCentreVertex(k, j);
        const KORMathPoint* out = model.data() + 8 * j;
        const std::string what = "K " + std::to_string(k) + " sub-patch " + std::to_string(j);
        ExpectFillCentreNear(out[0], centre, 1e-12, what + " point 0");
        ExpectFillCentreNear(out[1], f(m1[0] / 4, m1[1] / 4), 1e-12, what + " point 1");
        ExpectFillCentreNear(out[2], f(m2[0] / 4, m2[1] / 4), 1e-12, what + " point 2");
        ExpectFillCentreNear(out[3], f(m1[0] / 2, m1[1] / 2), 1e-12, what + " point 3");
        ExpectFillCentreNear(out[4], f(m2[0] / 2, m2[1] / 2), 1e-12, what + " point 4");
        const double dx = v[0] - m1[0] - m2[0], dy = v[1] - m1[1] - m2[1];
        ExpectFillCentreNear(out[5], f((m1[0] + m2[0]) / 4 + dx / 16, (m1[1] + m2[1]) / 4 + dy / 16), 1e-12,
                             what + " point 5");
        EXPECT_EQ(out[6], pairs[static_cast<size_t>(2 * j + 1)]);
        EXPECT_EQ(out[7], pairs[static_cast<size_t>(2 * j)]);
      }
    }
}

TEST(KORFillCentre, TheFitIsTheLeastSquaresQuadratic)
{
  // Scattered pairs: the coefficients read back from the model points zero the gradient of the sum
  // of squared residuals, and point 5 is a0 + (L(M1) + L(M2))/4 + (B(M1, M2) + L(D))/16.
  const KORFillTestFrame frame;
  for (const long k : {3L, 5L, 7L})
    for (const bool imposed : {false, true})
    {
      std::vector<KORMathPoint> pairs;
      for (long j = 0; j < k; ++j)
      {
        pairs.push_back(frame.At(2 * std::cos(1.1 * j), 1.5 * std::sin(0.9 * j + 0.3), 0.4 * std::sin(2.3 * j)));
        pairs.push_back(pairs.back() + frame.Along(-0.3 * std::cos(j), 0.2 * std::sin(3.0 * j), 0.25));
      }
      const KORMathPoint centre = frame.At(0.2, -0.1, 0.5);
      const std::vector<KORMathPoint> model = FillCentreModel(k, pairs, imposed ? &centre : nullptr);
      const FillCentreCoefficients a = FillCentreRecover(k, model);
      for (long j = 0; imposed && j < k; ++j)
        EXPECT_EQ(model[static_cast<size_t>(8 * j)], centre);
      // Residual rows of the fit, in the order a0 .. a5.
      const long first = imposed ? 1 : 0;
      std::array<KORMathVector, 6> gradient;
      for (long j = 0; j < k; ++j)
      {
        const auto m = FillCentreMiddle(k, j);
        const double x = m[0], y = m[1];
        const KORMathVector p0 = pairs[static_cast<size_t>(2 * j)] - KORMathPoint();
        const KORMathVector p1 = pairs[static_cast<size_t>(2 * j + 1)] - KORMathPoint();
        const double rows[3][6] = {{0, 0, x * x / 12, 0, x * y / 6, y * y / 12},
                                   {-1, -0.75 * x, -x * x / 6, -0.75 * y, -x * y / 3, -y * y / 6},
                                   {1, 0.5 * x, x * x / 12, 0.5 * y, x * y / 6, y * y / 12}};
        const KORMathVector targets[3] = {KORMathVector(), -1.0 * p1, 2.0 * p1 - p0};
        for (int r = 0; r < 3; ++r)
        {
          KORMathVector residual = -1.0 * targets[r];
          for (int c = 0; c < 6; ++c)
            residual += rows[r][c] * a[static_cast<size_t>(c)];
          for (int c = 0; c < 6; ++c)
            gradient[static_cast<size_t>(c)] += rows[r][c] * residual;
        }
      }
      for (long c = first; c < 6; ++c)
        EXPECT_NEAR(gradient[static_cast<size_t>(c)].Norm(), 0.0, 1e-10) << "K " << k << " unknown " << c;
      for (long j = 0; j < k; ++j)
      {
        const auto m1 = FillCentreMiddle(k, j - 1), m2 = FillCentreMiddle(k, j), v = FillCentreVertex(k, j);
        const std::array<double, 2> d = {v[0] - m1[0] - m2[0], v[1] - m1[1] - m2[1]};
        const KORMathVector expected = a[0] + 0.25 * (FillCentreL(a, m1) + FillCentreL(a, m2)) +
                                       (1.0 / 16.0) * (FillCentreB(a, m1, m2) + FillCentreL(a, d));
        ExpectFillCentreNear(model[static_cast<size_t>(8 * j + 5)], KORMathPoint() + expected, 1e-10,
                             "point 5 of sub-patch " + std::to_string(j));
      }
    }
}

TEST(KORFillCentre, ASymmetricLoopIsCentredOnItsCentreOfSymmetry)
{
  const KORFillTestFrame frame;
  for (const long k : {3L, 5L, 6L})
  {
    std::vector<KORMathPoint> pairs;
    for (long j = 0; j < k; ++j)
    {
      const double a = 2.0 * kFillCentrePi * j / k + 0.4;
      pairs.push_back(frame.At(2.0 * std::cos(a), 2.0 * std::sin(a), 0.3));
      pairs.push_back(frame.At(1.4 * std::cos(a), 1.4 * std::sin(a), 0.5));
    }
    const std::vector<KORMathPoint> model = FillCentreModel(k, pairs);
    const KORMathPoint centre = model[0];
    EXPECT_NEAR(((centre - frame.origin) - ((centre - frame.origin) * frame.e3) * frame.e3).Norm(), 0.0, 1e-12)
        << "K " << k;
  }
}

TEST(KORFillCentre, InnerBoundariesCloseEverySubPatchAndMeetTheirNeighbours)
{
  const KORFillTestFrame frame;
  for (const long k : {3L, 5L, 6L})
  {
    const std::vector<KORFrFNurbsMultiForm> halves = FillCentreHalves(frame, k);
    const std::vector<KORMathPoint> model = FillCentreModel(k, FillCentrePairs(halves, k));
    const FillCentreBoundaries b = FillCentreInner(k, model, halves);
    const double cosTheta = std::cos(2.0 * kFillCentrePi / k);
    for (long j = 0; j < k; ++j)
    {
      const long previous = (j + k - 1) % k, next = (j + 1) % k;
      const std::string what = "K " + std::to_string(k) + " sub-patch " + std::to_string(j);
      EXPECT_EQ(KORFillTestPoles(b(j, 0)), KORFillTestPoles(halves[static_cast<size_t>(2 * j)])) << what;
      EXPECT_EQ(KORFillTestPoles(b(j, 3)), KORFillTestPoles(halves[static_cast<size_t>(2 * previous + 1)])) << what;
      // The loop of four boundaries closes: corner, cut point of side j, centre, cut point of side j - 1.
      for (long s = 0; s < 4; ++s)
      {
        const KORFrFNurbsMultiForm& side = b(j, s);
        ExpectFillCentreNear(side.GetOneControlPoint(side.GetNumberOfCPsByForm(), 1),
                             b(j, (s + 1) % 4).GetOneControlPoint(1, 1), 1e-12, what + " corner " + std::to_string(s));
      }
      ExpectFillCentreNear(b(j, 1).GetOneControlPoint(7, 1), model[0], 1e-12, what + " centre");
      // Boundary 1 of j and boundary 2 of j + 1 share their edge row, in reverse order.
      const KORFrFNurbsMultiForm& mine = b(j, 1);
      const KORFrFNurbsMultiForm& theirs = b(next, 2);
      ASSERT_EQ(mine.GetNumberOfCPsByForm(), 7);
      ASSERT_EQ(theirs.GetNumberOfCPsByForm(), 7);
      for (long m = 1; m <= 7; ++m)
        EXPECT_EQ(mine.GetOneControlPoint(m, 1), theirs.GetOneControlPoint(8 - m, 1)) << what << " pole " << m;
      // Across the edge: R'(s) = 2 E(s) - R(s) - (2/3) cos(theta) (2 s^2 - s^3) E'(s), the weight being
      // (0, 0, 2/3, 1) in Bernstein form for K = 3; at the cut point R' mirrors R about the edge.
      for (int i = 0; i <= 50; ++i)
      {
        const double s = i / 50.0;
        const KORMathVector e = KORFillTestEval(mine, 0, s), r = KORFillTestEval(mine, 1, s);
        const KORMathVector expected =
            2.0 * e - r - ((2.0 / 3.0) * cosTheta * (2 * s * s - s * s * s)) * KORFillTestEval(mine, 0, s, 1);
        EXPECT_NEAR((KORFillTestEval(theirs, 1, 1.0 - s) - expected).Norm(), 0.0, 1e-11) << what << " s " << s;
      }
      // The edge row is the quartic of the cut point, its cross direction and the model poles.
      const long n = halves[static_cast<size_t>(2 * j)].GetNumberOfCPsByForm();
      const KORMathPoint c = halves[static_cast<size_t>(2 * j)].GetOneControlPoint(n, 1);
      const KORMathPoint t = halves[static_cast<size_t>(2 * j)].GetOneControlPoint(n, 2);
      const KORMathPoint quartic[5] = {c, c + 0.75 * (t - c), model[static_cast<size_t>(8 * j + 4)],
                                       model[static_cast<size_t>(8 * j + 2)], model[static_cast<size_t>(8 * j)]};
      for (int i = 0; i <= 20; ++i)
      {
        const double s = i / 20.0;
        KORMathPoint level[5] = {quartic[0], quartic[1], quartic[2], quartic[3], quartic[4]};
        for (int d = 4; d > 0; --d)
          for (int q = 0; q < d; ++q)
            level[q] = level[q] + s * (level[q + 1] - level[q]);
        EXPECT_NEAR((KORFillTestEval(mine, 0, s) - (level[0] - KORMathPoint())).Norm(), 0.0, 1e-12) << what;
      }
    }
  }
}

TEST(KORFillCentre, BadInputIsRefusedBeforeAnythingIsWritten)
{
  const KORFillTestFrame frame;
  const std::vector<KORFrFNurbsMultiForm> halves = FillCentreHalves(frame, 3);
  std::vector<KORMathPoint> pairs = FillCentrePairs(halves, 3);
  const KORMathPoint mark(9, 9, 9);
  std::vector<KORMathPoint> model(24, mark);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFillCentre::ComputeFillCenter(2, pairs.data(), model.data(), nullptr); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFillCentre::ComputeFillCenter(3, nullptr, model.data(), nullptr); }),
            0x20003u);
  std::vector<KORMathPoint> nan = pairs;
  nan[3].SetY(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFillCentre::ComputeFillCenter(3, nan.data(), model.data(), nullptr); }),
            0x20008u);
  const KORMathPoint badCentre(0, std::numeric_limits<double>::infinity(), 0);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFillCentre::ComputeFillCenter(3, pairs.data(), model.data(), &badCentre); }),
            0x20008u);
  for (const KORMathPoint& point : model)
    EXPECT_EQ(point, mark);

  KORFillCentre::ComputeFillCenter(3, pairs.data(), model.data(), nullptr);
  std::vector<KORFrFNurbsMultiForm> badHalves = halves;
  badHalves[4].SetOneControlPoint(2, 2, KORMathPoint(std::numeric_limits<double>::quiet_NaN(), 0, 0));
  std::vector<KORFrFNurbsMultiForm*> made(12, nullptr);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFillCentre::ComputeSubFillBoundaries(3, model.data(), badHalves.data(), made.data()); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFillCentre::ComputeSubFillBoundaries(3, model.data(), nullptr, made.data()); }),
            0x20003u);
  for (const KORFrFNurbsMultiForm* comb : made)
    EXPECT_EQ(comb, nullptr);
}

TEST(KORFillCentre, AffinePlaneOfARectangleIsThreeTimesItsExtent)
{
  // A 3 x 1.2 rectangle of the tilted frame with points along its sides and rows just inside.
  const KORFillTestFrame frame;
  std::vector<KORMathPoint> points;
  for (int i = 0; i <= 6; ++i)
  {
    const double s = i / 6.0;
    points.push_back(frame.At(3 * s, 0));
    points.push_back(frame.At(3 * s, 1.2));
    points.push_back(frame.At(0, 1.2 * s));
    points.push_back(frame.At(3, 1.2 * s));
    points.push_back(frame.At(0.2 + 2.6 * s, 0.3));
  }
  KORMathPlane* plane = nullptr;
  KORFrFNurbsBipar* patch = nullptr;
  ASSERT_TRUE(KORFillCentre::AffinePlane(static_cast<long>(points.size()), points.data(), 1e-3, plane, patch));
  const std::unique_ptr<KORMathPlane> ownedPlane(plane);
  const std::unique_ptr<KORFrFNurbsBipar> ownedPatch(patch);
  ASSERT_EQ(patch->GetNumberOfCPsU(), 2);
  ASSERT_EQ(patch->GetNumberOfCPsV(), 2);
  const KORMathPoint p00 = *patch->GetOneControlPoint(1, 1);
  const KORMathVector du = *patch->GetOneControlPoint(2, 1) - p00, dv = *patch->GetOneControlPoint(1, 2) - p00;
  ExpectFillCentreNear(*patch->GetOneControlPoint(2, 2), p00 + du + dv, 1e-12, "parallelogram");
  EXPECT_NEAR(du * dv, 0.0, 1e-12);
  KORMathVector normal = du ^ dv;
  normal.Normalize();
  EXPECT_NEAR(std::fabs(normal * frame.e3), 1.0, 1e-12);
  EXPECT_NEAR((p00 - frame.origin) * frame.e3, 0.0, 1e-12);
  // Every point lies in the middle third of the patch and reaches both ends of that third.
  double sMin = 1, sMax = 0, tMin = 1, tMax = 0;
  for (const KORMathPoint& point : points)
  {
    const double s = ((point - p00) * du) / du.SquareNorm(), t = ((point - p00) * dv) / dv.SquareNorm();
    sMin = std::min(sMin, s), sMax = std::max(sMax, s), tMin = std::min(tMin, t), tMax = std::max(tMax, t);
  }
  EXPECT_NEAR(sMin, 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(sMax, 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(tMin, 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(tMax, 2.0 / 3.0, 1e-12);
  // The plane holds the rectangle.
  const KORMathVector planeNormal = KORMathVector(plane->GetFirstDirection()) ^ KORMathVector(plane->GetSecondDirection());
  EXPECT_NEAR(std::fabs(planeNormal * frame.e3), 1.0, 1e-12);
  EXPECT_NEAR((plane->GetOrigin() - frame.origin) * frame.e3, 0.0, 1e-12);
}

TEST(KORFillCentre, AffinePlaneRefusesPointsOffAPlane)
{
  // The affine space decides the dimension (within 1e-10 of the set's size), then every point must
  // lie within the tolerance of its plane.
  const KORFillTestFrame frame;
  struct Case
  {
    std::vector<KORMathPoint> points;
    double tolerance;
    bool planar;
  };
  const Case cases[] = {
      {{frame.At(0, 0), frame.At(1, 0), frame.At(1, 1), frame.At(0, 1, 1e-12)}, 1e-3, true},
      {{frame.At(0, 0), frame.At(1, 0), frame.At(1, 1), frame.At(0, 1, 1e-12)}, 1e-14, false},
      {{frame.At(0, 0), frame.At(1, 0), frame.At(1, 1), frame.At(0, 1, 1e-4)}, 1e-3, false},
      {{frame.At(0, 0), frame.At(1, 0), frame.At(2, 0), frame.At(3, 0)}, 1e-3, false},
      {{frame.At(0, 0), frame.At(1, 0)}, 1e-3, false},
      {{frame.At(0, 0), frame.At(1, 0), frame.At(0, 1), frame.At(0, 0, 1)}, 1e-3, false},
  };
  for (const Case& c : cases)
  {
    KORMathPlane* plane = nullptr;
    KORFrFNurbsBipar* patch = nullptr;
    const bool planar =
        KORFillCentre::AffinePlane(static_cast<long>(c.points.size()), c.points.data(), c.tolerance, plane, patch);
    const std::unique_ptr<KORMathPlane> ownedPlane(plane);
    const std::unique_ptr<KORFrFNurbsBipar> ownedPatch(patch);
    EXPECT_EQ(planar, c.planar);
    EXPECT_EQ(plane != nullptr, c.planar);
    EXPECT_EQ(patch != nullptr, c.planar);
  }
}
