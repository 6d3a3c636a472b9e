#include "Connect/Chamfer/KORChamferTwistFunctionX.h"
#include "Connect/Chamfer/KORChamferTwistedZones.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// A chamfer track whose boundary curves are A(t) = (t, 0, 0) and B(t) = (f(t), 1, 0), sampled at iTimes
// (coordinates 4 to 6 and 7 to 9, the others 0): A'.B' = f'(t). f is given with its two derivatives.
struct ChamferTwistTrack
{
  ChamferTwistTrack() = default;
  ChamferTwistTrack(const std::vector<double>& iTimes, const std::function<double(double, int)>& iF)
  {
    for (double t : iTimes)
    {
      double x[10] = {};
      double d[10] = {};
      double s[10] = {};
      x[4] = t;
      d[4] = 1.;
      x[7] = iF(t, 0);
      d[7] = iF(t, 1);
      s[7] = iF(t, 2);
      x[8] = 1.;
      values.AddPoint(x);
      first.AddPoint(d);
      second.AddPoint(s);
      parameters.AddPoint(&t);
    }
  }
  // The twisted intervals, empty when the search answers false.
  std::vector<std::pair<double, double>> Zones() const
  {
    KORMathSetOfPointsND* zones = nullptr;
    KORMathSetOfLongs* kinds = nullptr;
    std::vector<std::pair<double, double>> found;
    if (!FindChamferTwistedZones(values, first, second, parameters, nullptr, nullptr, 1, 1, 0.001, &zones, &kinds))
      return found;
    const std::unique_ptr<KORMathSetOfPointsND> zonesOwned(zones);
    const std::unique_ptr<KORMathSetOfLongs> kindsOwned(kinds);
    EXPECT_EQ(kinds->GetNumberOfLongs(), zones->GetNumberOfPoints());
    for (long i = 0; i < zones->GetNumberOfPoints(); ++i)
    {
      EXPECT_EQ(kinds->GetLong(i), 5);
      found.emplace_back(zones->GetPoint(i)[0], zones->GetPoint(i)[1]);
    }
    return found;
  }

  KORMathSetOfPointsND values{10}, first{10}, second{10}, parameters{1};
};

// f'(t) = a (t - r1)(t - r2) + b, as f with its derivatives (f(0) = 0).
std::function<double(double, int)> ChamferTwistQuadraticSlope(double iA, double iR1, double iR2, double iB)
{
  return [=](double t, int order)
  {
    const double p = iR1 + iR2;
    const double q = iR1 * iR2;
    if (order == 0)
      return iA * (t * t * t / 3. - p * t * t / 2. + q * t) + iB * t;
    if (order == 1)
      return iA * (t - iR1) * (t - iR2) + iB;
    return iA * (2. * t - p);
  };
}
// iTrack with both boundary curves turned by one rotation and moved off the origin: A'.B' is unchanged.
ChamferTwistTrack ChamferTwistTilted(const ChamferTwistTrack& iTrack)
{
  // Rotation of 0.7 about (1, 2, 3) / |(1, 2, 3)|.
  const double n = std::sqrt(14.);
  const double k[3] = {1. / n, 2. / n, 3. / n};
  const double c = std::cos(0.7);
  const double s = std::sin(0.7);
  double r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i][j] = (i == j ? c : 0.) + (1. - c) * k[i] * k[j];
  r[0][1] -= s * k[2];
  r[1][0] += s * k[2];
  r[0][2] += s * k[1];
  r[2][0] -= s * k[1];
  r[1][2] -= s * k[0];
  r[2][1] += s * k[0];
  const double shift[3] = {3.5, -7.25, 12.};
  ChamferTwistTrack tilted;
  const auto turn = [&](const KORMathSetOfPointsND& iFrom, KORMathSetOfPointsND& oTo, bool iMove)
  {
    for (long p = 0; p < iFrom.GetNumberOfPoints(); ++p)
    {
      const double* x = iFrom.GetPoint(p);
      double y[10] = {};
      for (int b = 4; b < 10; b += 3)
        for (int i = 0; i < 3; ++i)
        {
          y[b + i] = iMove ? shift[i] : 0.;
          for (int j = 0; j < 3; ++j)
            y[b + i] += r[i][j] * x[b + j];
        }
      oTo.AddPoint(y);
    }
  };
  turn(iTrack.values, tilted.values, true);
  turn(iTrack.first, tilted.first, false);
  turn(iTrack.second, tilted.second, false);
  for (long p = 0; p < iTrack.parameters.GetNumberOfPoints(); ++p)
    tilted.parameters.AddPoint(iTrack.parameters.GetPoint(p));
  return tilted;
}
// A track's f with the intervals it should give.
struct ChamferTwistCase
{
  const char* name;
  std::function<double(double, int)> f;
  std::vector<std::pair<double, double>> zones;
};

// The intervals found, each end within 1e-10 of the expected.
void ExpectChamferTwistZones(const std::vector<std::pair<double, double>>& iFound,
                             const std::vector<std::pair<double, double>>& iExpected)
{
  ASSERT_EQ(iFound.size(), iExpected.size());
  for (std::size_t i = 0; i < iFound.size(); ++i)
  {
    EXPECT_NEAR(iFound[i].first, iExpected[i].first, 1e-10);
    EXPECT_NEAR(iFound[i].second, iExpected[i].second, 1e-10);
  }
}
} // namespace

TEST(KORChamferTwistTest, TheFunctionIsTheDotProductOfTheBoundaryTangents)
{
  // A = (s, s^2, 0), B = (s^3, 1, 2 s): A'.B' = 3 s^2 + 0 + 0; with A' = (1, 2 s, 0), B' = (3 s^2, 0, 2).
  const double ax[6] = {0., 1., 0., 0., 0., 0.};
  const double ay[6] = {0., 0., 1., 0., 0., 0.};
  const double zero[6] = {};
  const double bx[6] = {0., 0., 0., 1., 0., 0.};
  const double by[6] = {1., 0., 0., 0., 0., 0.};
  const double bz[6] = {0., 2., 0., 0., 0., 0.};
  const double* const quintics[6] = {ax, ay, zero, bx, by, bz};
  const KORChamferTwistFunctionX twist(quintics);
  for (double s : {-1., 0., 0.5, 2.})
  {
    EXPECT_DOUBLE_EQ(twist.Eval(s), 3. * s * s);
    EXPECT_DOUBLE_EQ(twist.EvalFirstDeriv(s), 6. * s);
  }
  const KORMathInterval range = twist.Eval(KORMathInterval(-1., 2.));
  EXPECT_LE(range.GetLow(), 0.);
  EXPECT_GE(range.GetHigh(), 12.);
  const std::unique_ptr<KORMathFunctionX> copy(twist.Duplicate());
  EXPECT_DOUBLE_EQ(copy->Eval(0.5), 0.75);
  EXPECT_STREQ(copy->IsA(), "KORChamferTwistFunctionX");
  EXPECT_TRUE(copy->IsAKindOf("KORMathFunctionX"));
}

// The intervals are where f' < 0: between two crossings, from the start of a track that starts
// twisted, to the end of one that ends twisted, the whole of one twisted everywhere.
TEST(KORChamferTwistTest, TheTwistedIntervalsAreWhereTheBoundaryTangentsOppose)
{
  const std::vector<double> times = {0., 0.2, 0.45, 0.7, 1.};
  const ChamferTwistCase cases[] = {
    {"parallel tangents", ChamferTwistQuadraticSlope(0., 0., 0., 1.), {}},
    {"obtuse everywhere", ChamferTwistQuadraticSlope(0., 0., 0., -1.), {{0., 1.}}},
    {"twisted between two crossings", ChamferTwistQuadraticSlope(1., 0.25, 0.8, 0.), {{0.25, 0.8}}},
    {"twisted at both ends", ChamferTwistQuadraticSlope(-1., 0.25, 0.8, 0.), {{0., 0.25}, {0.8, 1.}}},
    {"twisted after one crossing", ChamferTwistQuadraticSlope(1., 0.3, 2., 0.), {{0.3, 1.}}},
    {"twisted until one crossing", ChamferTwistQuadraticSlope(-1., 0.3, 2., 0.), {{0., 0.3}}},
    {"a crossing on a sample", ChamferTwistQuadraticSlope(1., 0.45, 2., 0.), {{0.45, 1.}}},
    {"touching without crossing", ChamferTwistQuadraticSlope(1., 0.5, 0.5, 0.), {}},
  };
  for (const ChamferTwistCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<std::pair<double, double>> zones = ChamferTwistTrack(times, c.f).Zones();
    ExpectChamferTwistZones(zones, c.zones);
  }
}

// Sets given by the caller receive the intervals and the answer is false; a track of one sample has none.
TEST(KORChamferTwistTest, GivenSetsReceiveTheIntervals)
{
  const ChamferTwistTrack track({0., 0.5, 1.}, ChamferTwistQuadraticSlope(0., 0., 0., -1.));
  KORMathSetOfPointsND zones(2);
  KORMathSetOfLongs kinds;
  KORMathSetOfPointsND* zonesIn = &zones;
  KORMathSetOfLongs* kindsIn = &kinds;
  EXPECT_FALSE(FindChamferTwistedZones(track.values, track.first, track.second, track.parameters, nullptr, nullptr, 1,
                                       1, 0.001, &zonesIn, &kindsIn));
  ASSERT_EQ(zones.GetNumberOfPoints(), 1);
  EXPECT_EQ(kinds.GetNumberOfLongs(), 1);
  const ChamferTwistTrack single({0.}, ChamferTwistQuadraticSlope(0., 0., 0., -1.));
  EXPECT_TRUE(single.Zones().empty());
}

// Spans whose tangents are bounded clear of opposing skip the polynomial search; the others keep it.
// Turned and moved off the origin, the tracks keep their intervals, spans of both kinds included.
TEST(KORChamferTwistTest, TiltedTracksKeepTheirIntervals)
{
  const std::vector<double> times = {0., 0.1, 0.3, 0.45, 0.6, 0.8, 1.};
  const ChamferTwistCase cases[] = {
    {"parallel tangents", ChamferTwistQuadraticSlope(0., 0., 0., 1.), {}},
    {"clear of opposing, curved", ChamferTwistQuadraticSlope(1., 0.5, 0.5, 0.2), {}},
    {"twisted between two crossings", ChamferTwistQuadraticSlope(1., 0.25, 0.85, 0.), {{0.25, 0.85}}},
    {"twisted after one crossing", ChamferTwistQuadraticSlope(1., 0.7, 2., 0.), {{0.7, 1.}}},
    {"obtuse everywhere", ChamferTwistQuadraticSlope(0., 0., 0., -1.), {{0., 1.}}},
  };
  for (const ChamferTwistCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<std::pair<double, double>> zones = ChamferTwistTilted(ChamferTwistTrack(times, c.f)).Zones();
    ExpectChamferTwistZones(zones, c.zones);
  }
}
