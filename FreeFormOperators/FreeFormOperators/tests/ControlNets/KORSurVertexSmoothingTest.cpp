#include "KORSurVertexSmoothing.h"

#include "KORCrvVertexSmoothing.h"
#include "KORFrFOpeInputError.h"
#include "KORMathMxNFullMatrix.h"
#include "KORRaisedId.h"
#include "ControlNets/KORControlNetsTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
struct NetSmoothCase
{
  long degreeU, polesU, degreeV, polesV;
  bool rational;
};

const NetSmoothCase kNetSmoothCases[] = {{3, 8, 3, 7, false}, {3, 6, 4, 9, true}, {2, 5, 3, 8, false}};

KORSurVertexSmoothing* NetSmoothCreate(KORNurbsSurface* iSurface, double iValue, const std::array<long, 4>& iCodes,
                                       KORMathMxNFullMatrix* iWeights = nullptr, KORSkillValue iSkill = BASIC)
{
  return CreateSurVertexSmoothing(iSurface, iValue, iCodes[0], iCodes[1], iCodes[2], iCodes[3], iWeights, iSkill);
}

// The sum of the squared second differences of the net along U and along V.
double NetSmoothWiggle(const std::vector<KORMathPoint>& iPoles, long iU, long iV)
{
  const auto p = [&](long i, long j) { return iPoles[static_cast<size_t>(i * iV + j)]; };
  double sum = 0.0;
  for (long i = 1; i + 1 < iU; ++i)
    for (long j = 0; j < iV; ++j)
      sum += ((p(i + 1, j) - p(i, j)) - (p(i, j) - p(i - 1, j))).SquareNorm();
  for (long i = 0; i < iU; ++i)
    for (long j = 1; j + 1 < iV; ++j)
      sum += ((p(i, j + 1) - p(i, j)) - (p(i, j) - p(i, j - 1))).SquareNorm();
  return sum;
}

// The poles of a row (iAlongU) or column of the net smoothed as a curve on the knot vector of that
// direction by the curve operator, whose value is ten times the surface's.
std::vector<KORMathPoint> NetSmoothLine(KORGeoFactory* iFactory, const KORNurbsSurface& iSurface,
                                        const std::vector<KORMathPoint>& iPoles, bool iAlongU, long iIndex,
                                        double iValue)
{
  const long nU = iSurface.GetKnotVectorU()->GetNumberOfControlPoints();
  const long nV = iSurface.GetKnotVectorV()->GetNumberOfControlPoints();
  const long count = iAlongU ? nU : nV;
  std::vector<KORMathPoint> line;
  for (long k = 0; k < count; ++k)
    line.push_back(iAlongU ? iPoles[static_cast<size_t>(k * nV + iIndex)] : iPoles[static_cast<size_t>(iIndex * nV + k)]);
  KORNurbsCurve* curve =
      iFactory->CreateNurbsCurve(iAlongU ? *iSurface.GetKnotVectorU() : *iSurface.GetKnotVectorV(), 0,
                                 KORMathSetOfPoints(count, line.data()), nullptr, KORParameterizationAsGiven);
  KORCrvVertexSmoothing* smoothing = CreateCrvVertexSmoothing(curve, 10.0 * iValue, nullptr, BASIC);
  Remove(smoothing);
  return KORSmoothPoles(*curve);
}
} // namespace

// With every code 1 the border rows and columns hold and the weights stay; the inner net gets smoother; a
// second Run gives exactly the first result, and a value of 0 gives back the initial net.
TEST(KORSurVertexSmoothing, HoldsBordersAndRepeats)
{
  KORFrFTestContainer container;
  for (const NetSmoothCase& c : kNetSmoothCases)
  {
    SCOPED_TRACE(testing::Message() << c.polesU << "x" << c.polesV << " rational " << c.rational);
    KORNurbsSurface* surface =
        KORNetSurface(container.Factory(), c.degreeU, c.polesU, c.degreeV, c.polesV, KORNetWavyPole, c.rational);
    const std::vector<KORMathPoint> before = KORNetPoles(*surface);
    const std::vector<double> weights = KORNetWeights(*surface);
    KORSurVertexSmoothing* smoothing = NetSmoothCreate(surface, 5.0, {1, 1, 1, 1});
    const std::vector<KORMathPoint> after = KORNetPoles(*surface);
    EXPECT_EQ(KORNetWeights(*surface), weights);
    double innerMove = 0.0;
    for (long i = 0; i < c.polesU; ++i)
      for (long j = 0; j < c.polesV; ++j)
      {
        const size_t k = static_cast<size_t>(i * c.polesV + j);
        if (i == 0 || j == 0 || i == c.polesU - 1 || j == c.polesV - 1)
          EXPECT_EQ(after[k], before[k]) << i << " " << j;
        else
          innerMove = std::max(innerMove, after[k].DistanceTo(before[k]));
      }
    EXPECT_GT(innerMove, 1e-3);
    EXPECT_LT(NetSmoothWiggle(after, c.polesU, c.polesV), NetSmoothWiggle(before, c.polesU, c.polesV));
    smoothing->Run();
    EXPECT_EQ(KORNetPoles(*surface), after);
    smoothing->SetSmoothValue(0.0);
    smoothing->Run();
    EXPECT_LT(KORNetLargestMove(KORNetPoles(*surface), before), 1e-10);
    Remove(smoothing);
    EXPECT_EQ(smoothing, nullptr);
  }
}

// An inner point ends at the mean of its row smoothed along U and its column smoothed along V, a free
// V-start point at the mean of its U-smoothed place and its initial one: the rows and columns are
// smoothed as the curve smoothing smooths a B-spline polygon.
TEST(KORSurVertexSmoothing, AveragesTheTwoPasses)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double value = 3.0;
  KORNurbsSurface* surface = KORNetSurface(factory, 3, 8, 3, 7, KORNetWavyPole);
  const std::vector<KORMathPoint> before = KORNetPoles(*surface);
  KORSurVertexSmoothing* smoothing = NetSmoothCreate(surface, value, {0, 1, 1, 1});
  const std::vector<KORMathPoint> after = KORNetPoles(*surface);
  for (long i = 1; i < 7; ++i)
  {
    const std::vector<KORMathPoint> column = NetSmoothLine(factory, *surface, before, false, i, value);
    for (long j = 0; j < 6; ++j)
    {
      const std::vector<KORMathPoint> row = NetSmoothLine(factory, *surface, before, true, j, value);
      const KORMathPoint expected = 0.5 * (row[static_cast<size_t>(i)] + column[static_cast<size_t>(j)]);
      EXPECT_LT(after[static_cast<size_t>(i * 7 + j)].DistanceTo(expected), 1e-10) << i << " " << j;
    }
  }
  Remove(smoothing);
}

// A planar net stays in its plane, its borders free or held.
TEST(KORSurVertexSmoothing, PlanarNetStaysPlanar)
{
  KORFrFTestContainer container;
  const KORMathVector normal = KORNetVector(0., 0., 1.);
  const KORMathPoint origin = KORNetPoint(0., 0., 0.);
  for (const NetSmoothCase& c : kNetSmoothCases)
    for (const long code : {0L, 1L})
    {
      KORNurbsSurface* surface = KORNetSurface(
          container.Factory(), c.degreeU, c.polesU, c.degreeV, c.polesV,
          [](long i, long j) { return KORNetPoint(1.3 * i + 0.4 * std::sin(2.1 * j), 1.1 * j + 0.5 * std::cos(1.7 * i * j), 0.); },
          c.rational);
      const std::vector<KORMathPoint> before = KORNetPoles(*surface);
      KORSurVertexSmoothing* smoothing = NetSmoothCreate(surface, 8.0, {code, code, code, code});
      EXPECT_GT(KORNetLargestMove(before, KORNetPoles(*surface)), 1e-3);
      for (const KORMathPoint& p : KORNetPoles(*surface))
        EXPECT_LT(std::fabs((p - origin) * normal), 1e-10);
      Remove(smoothing);
    }
}

// A direction of two control points has no pass of its own: a 2 x 2 net, or a 2 x n net whose two held
// columns leave the other pass nothing, keeps every control point.
TEST(KORSurVertexSmoothing, NetsOfTwoPolesKeepTheirPoints)
{
  KORFrFTestContainer container;
  for (const auto& size : {std::pair<long, long>{2, 2}, {2, 7}, {7, 2}})
  {
    SCOPED_TRACE(testing::Message() << size.first << "x" << size.second);
    KORNurbsSurface* surface = KORNetSurface(container.Factory(), size.first > 2 ? 3 : 1, size.first,
                                             size.second > 2 ? 3 : 1, size.second, KORNetWavyPole);
    const std::vector<KORMathPoint> before = KORNetPoles(*surface);
    KORSurVertexSmoothing* smoothing = NetSmoothCreate(surface, 5.0, {1, 1, 1, 1});
    EXPECT_EQ(KORNetPoles(*surface), before);
    Remove(smoothing);
  }
}

// Codes are clamped to 0 or 1 at creation: above 1 holds like 1, below 0 frees like 0. SetContinuityOnBorder
// takes only 0 or 1 and keeps the previous code otherwise.
TEST(KORSurVertexSmoothing, CodesAreZeroOrOne)
{
  KORFrFTestContainer container;
  const auto result = [&](const std::array<long, 4>& iCodes, const std::array<long, 4>* iLater) {
    KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 7, 3, 8, KORNetWavyPole);
    KORSurVertexSmoothing* smoothing = NetSmoothCreate(surface, 4.0, iCodes);
    if (iLater)
    {
      smoothing->SetContinuityOnBorder((*iLater)[0], (*iLater)[1], (*iLater)[2], (*iLater)[3]);
      smoothing->Run();
    }
    Remove(smoothing);
    return KORNetPoles(*surface);
  };
  const std::vector<KORMathPoint> held = result({1, 1, 1, 1}, nullptr), free = result({0, 0, 0, 0}, nullptr);
  const std::vector<KORMathPoint> mixed = result({1, 0, 0, 1}, nullptr);
  EXPECT_GT(KORNetLargestMove(held, free), 1e-3);
  EXPECT_EQ(result({2, 5, 3, 2}, nullptr), held);
  EXPECT_EQ(result({-1, -4, -1, -2}, nullptr), free);
  const std::array<long, 4> ignored = {2, -1, 7, 2};
  EXPECT_EQ(result({1, 0, 0, 1}, &ignored), mixed);
  const std::array<long, 4> swap = {0, 0, 0, 0};
  EXPECT_EQ(result({1, 1, 1, 1}, &swap), free);
}

// A point-weight coefficient other than 1 holds its control point in both passes; a matrix not of
// nU x nV coefficients is refused.
TEST(KORSurVertexSmoothing, PointWeightsHoldPoints)
{
  KORFrFTestContainer container;
  KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 8, 3, 7, KORNetWavyPole, true);
  const std::vector<KORMathPoint> before = KORNetPoles(*surface);
  KORMathMxNFullMatrix weights(8, 7);
  for (long i = 0; i < 8; ++i)
    for (long j = 0; j < 7; ++j)
      weights.SetCoef(i, j, (i * 3 + j) % 5 == 0 ? 0.0 : 1.0);
  KORSurVertexSmoothing* smoothing = NetSmoothCreate(surface, 6.0, {0, 0, 0, 0}, &weights);
  const std::vector<KORMathPoint> after = KORNetPoles(*surface);
  double freeMove = 0.0;
  for (long i = 0; i < 8; ++i)
    for (long j = 0; j < 7; ++j)
    {
      const size_t k = static_cast<size_t>(i * 7 + j);
      const bool corner = (i == 0 || i == 7) && (j == 0 || j == 6);
      if (weights.GetCoef(i, j) != 1.0 || corner)
        EXPECT_LT(after[k].DistanceTo(before[k]), 1e-12) << i << " " << j;
      else
        freeMove = std::max(freeMove, after[k].DistanceTo(before[k]));
    }
  EXPECT_GT(freeMove, 1e-3);
  Remove(smoothing);
  for (const auto& size : {std::pair<long, long>{7, 8}, {8, 6}, {6, 7}})
  {
    KORMathMxNFullMatrix wrong(size.first, size.second);
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { NetSmoothCreate(surface, 6.0, {0, 0, 0, 0}, &wrong); }),
              0x20008u);
  }
}

// The deviation is 0 before a run, then the distance of the initial surface to the smoothed one: at most
// the largest distance at equal parameters on a 50 x 50 grid, and not far below it.
TEST(KORSurVertexSmoothing, ReportsTheDeviation)
{
  KORFrFTestContainer container;
  KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 8, 3, 7, KORNetWavyPole);
  KORNurbsSurface* initial = KORNetSurface(container.Factory(), 3, 8, 3, 7, KORNetWavyPole);
  KORSurVertexSmoothing* smoothing = NetSmoothCreate(surface, 5.0, {1, 1, 1, 1}, nullptr, ADVANCED);
  EXPECT_LT(smoothing->GetMaxDeviation(), 1e-9);
  smoothing->Run();
  double u0 = 0., u1 = 0., v0 = 0., v1 = 0.;
  KORNetRange(*surface->GetKnotVectorU(), u0, u1);
  KORNetRange(*surface->GetKnotVectorV(), v0, v1);
  double sampled = 0.0;
  for (int a = 0; a <= 50; ++a)
    for (int b = 0; b <= 50; ++b)
    {
      const double u = u0 + (u1 - u0) * a / 50.0, v = v0 + (v1 - v0) * b / 50.0;
      sampled = std::max(sampled, KORNetJetAt(*surface, u, v).point.DistanceTo(KORNetJetAt(*initial, u, v).point));
    }
  const double deviation = smoothing->GetMaxDeviation();
  EXPECT_GT(sampled, 1e-2);
  EXPECT_LE(deviation, sampled * (1.0 + 1e-6));
  EXPECT_GT(deviation, 0.3 * sampled);
  Remove(smoothing);
}

// Null, NaN, infinite or negative input raises before anything moves; a negative value given later is
// ignored.
TEST(KORSurVertexSmoothing, RefusesBadInput)
{
  KORFrFTestContainer container;
  KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 7, 3, 7, KORNetWavyPole);
  const std::vector<KORMathPoint> before = KORNetPoles(*surface);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { NetSmoothCreate(nullptr, 1.0, {1, 1, 1, 1}); }), 0x20003u);
  for (const double value : {nan, inf, -inf, -1.0})
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { NetSmoothCreate(surface, value, {1, 1, 1, 1}); }), 0x20008u);
  EXPECT_EQ(KORNetPoles(*surface), before);
  KORSurVertexSmoothing* smoothing = NetSmoothCreate(surface, 2.0, {1, 1, 1, 1});
  const std::vector<KORMathPoint> smoothed = KORNetPoles(*surface);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { smoothing->SetSmoothValue(nan); }), 0x20008u);
  smoothing->SetSmoothValue(-1.0);
  smoothing->Run();
  EXPECT_EQ(KORNetPoles(*surface), smoothed);
  Remove(smoothing);
}

// Smoothed in place, the surface keeps its tag and is saved and loaded with its new poles.
TEST(KORSurVertexSmoothing, SmoothedSurfaceSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 7, 4, 8, KORNetWavyPole, true);
  const unsigned long tag = surface->GetPersistentTag();
  const std::vector<KORMathPoint> before = KORNetPoles(*surface);
  KORSurVertexSmoothing* smoothing = NetSmoothCreate(surface, 4.0, {1, 0, 1, 0});
  Remove(smoothing);
  KORNetCheckChangedInPlace(container.Factory(), surface, tag, before);
}
