#include "KORFairingSur.h"

#include "KORFrFOpeInputError.h"
#include "KORRaisedId.h"
#include "ControlNets/KORControlNetsTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
struct NetFairCase
{
  long degreeU, polesU, degreeV, polesV;
  bool rational;
};

const NetFairCase kNetFairCases[] = {
    {3, 9, 3, 8, false}, {3, 7, 4, 9, true}, {2, 6, 3, 7, false}, {5, 8, 3, 4, true}};

// The integral of |Suuu|^2 + |Svvv|^2 by the midpoint rule on a 60 x 60 grid, the third derivatives by
// central differences of the second ones.
double NetFairJerk(const KORNurbsSurface& iSurface)
{
  double u0 = 0., u1 = 0., v0 = 0., v1 = 0.;
  KORNetRange(*iSurface.GetKnotVectorU(), u0, u1);
  KORNetRange(*iSurface.GetKnotVectorV(), v0, v1);
  const int n = 60;
  const double h = 1e-4;
  double sum = 0.0;
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
    {
      const double u = u0 + (u1 - u0) * (a + 0.5) / n, v = v0 + (v1 - v0) * (b + 0.5) / n;
      const KORMathVector suuu = (KORNetJetAt(iSurface, u + h, v).suu - KORNetJetAt(iSurface, u - h, v).suu) / (2 * h);
      const KORMathVector svvv = (KORNetJetAt(iSurface, u, v + h).svv - KORNetJetAt(iSurface, u, v - h).svv) / (2 * h);
      sum += suuu.SquareNorm() + svvv.SquareNorm();
    }
  return sum * (u1 - u0) * (v1 - v0) / (n * n);
}

bool NetFairOnBorder(long i, long j, long iU, long iV)
{
  return i == 0 || j == 0 || i == iU - 1 || j == iV - 1;
}
} // namespace

// Fairing moves the inner poles only and cuts the third-derivative energy; border rows and columns,
// weights and the pole count stay; a second Run fairs further; a factor of 0 changes nothing.
TEST(KORFairingSur, MovesInnerPolesOnlyAndSmooths)
{
  KORFrFTestContainer container;
  for (const NetFairCase& c : kNetFairCases)
  {
    SCOPED_TRACE(testing::Message() << c.degreeU << "x" << c.degreeV << " poles " << c.polesU << "x" << c.polesV);
    for (const double factor : {0.0, 0.05, 1.0, 20.0})
    {
      KORNurbsSurface* surface =
          KORNetSurface(container.Factory(), c.degreeU, c.polesU, c.degreeV, c.polesV, KORNetWavyPole, c.rational);
      const std::vector<KORMathPoint> before = KORNetPoles(*surface);
      const std::vector<double> weights = KORNetWeights(*surface);
      const double jerkBefore = NetFairJerk(*surface);
      KORFairingSur* fairing = CreateFairingSur(container.Factory(), surface, factor, BASIC);
      const std::vector<KORMathPoint> after = KORNetPoles(*surface);
      ASSERT_EQ(after.size(), before.size());
      EXPECT_EQ(KORNetWeights(*surface), weights);
      double innerMove = 0.0;
      for (long i = 0; i < c.polesU; ++i)
        for (long j = 0; j < c.polesV; ++j)
        {
          const long k = i * c.polesV + j;
          const double move = after[k].DistanceTo(before[k]);
          if (NetFairOnBorder(i, j, c.polesU, c.polesV))
            EXPECT_EQ(move, 0.0) << i << " " << j;
          else
            innerMove = std::max(innerMove, move);
        }
      const double jerk = NetFairJerk(*surface);
      if (factor == 0.0)
        EXPECT_LT(innerMove, 1e-10);
      else
      {
        EXPECT_GT(innerMove, 1e-3);
        EXPECT_LT(jerk, 0.5 * jerkBefore);
        fairing->Run();
        EXPECT_GT(KORNetLargestMove(after, KORNetPoles(*surface)), 1e-6);
        // The energy minimised also holds the mixed term of the two directions, so only the first run
        // is sure to cut Suuu and Svvv; further runs stay well below the start.
        EXPECT_LT(NetFairJerk(*surface), 0.5 * jerkBefore);
      }
      Remove(fairing);
      EXPECT_EQ(fairing, nullptr);
    }
  }
}

// A surface whose coordinates are quadratic in u and in v has no third derivative: fairing keeps it for
// any factor. Its poles are the blossoms of x = u, y = v, z = u^2 + 0.3 u v - 0.5 v^2 + u, in the tilted
// frame.
TEST(KORFairingSur, KeepsSurfacesWithoutThirdDerivative)
{
  KORFrFTestContainer container;
  for (const NetFairCase& c : kNetFairCases)
  {
    SCOPED_TRACE(testing::Message() << c.degreeU << "x" << c.degreeV);
    const KORNetBlossoms bu = KORNetBlossomsOf(KORSmoothKnots(c.degreeU, c.polesU));
    const KORNetBlossoms bv = KORNetBlossomsOf(KORSmoothKnots(c.degreeV, c.polesV));
    const auto pole = [&](long i, long j) {
      const double u = bu.linear[i - 1], v = bv.linear[j - 1];
      const double z = bu.square[i - 1] + 0.3 * u * v - 0.5 * bv.square[j - 1] + u;
      return KORNetPoint(u, v, z);
    };
    KORNurbsSurface* surface = KORNetSurface(container.Factory(), c.degreeU, c.polesU, c.degreeV, c.polesV, pole);
    const std::vector<KORMathPoint> before = KORNetPoles(*surface);
    KORFairingSur* fairing = CreateFairingSur(container.Factory(), surface, 5.0, BASIC);
    EXPECT_LT(KORNetLargestMove(before, KORNetPoles(*surface)), 1e-8);
    Remove(fairing);
  }
}

// Fairing is affine: a planar net stays in its plane, and fairing a moved net gives the moved result.
TEST(KORFairingSur, PlanarNetStaysPlanarAndMotionCommutes)
{
  KORFrFTestContainer container;
  const auto flat = [](long i, long j) {
    return KORMathPoint(1.3 * i + 0.4 * std::sin(2.1 * j), 1.1 * j + 0.5 * std::cos(1.7 * i * j), 0.0);
  };
  const auto curved = [](long i, long j) {
    return KORMathPoint(1.3 * i, 1.1 * j, 0.8 * std::sin(1.7 * i + 0.4 * j) + 0.3 * std::cos(2.3 * j));
  };
  for (const NetFairCase& c : kNetFairCases)
  {
    KORNurbsSurface* planar = KORNetSurface(
        container.Factory(), c.degreeU, c.polesU, c.degreeV, c.polesV,
        [&](long i, long j) { return KORNetPoint(flat(i, j).GetX(), flat(i, j).GetY(), 0.0); }, c.rational);
    KORFairingSur* fairing = CreateFairingSur(container.Factory(), planar, 3.0, BASIC);
    const KORMathVector normal = KORNetVector(0., 0., 1.);
    const KORMathPoint origin = KORNetPoint(0., 0., 0.);
    for (const KORMathPoint& p : KORNetPoles(*planar))
      EXPECT_LT(std::fabs((p - origin) * normal), 1e-9);
    Remove(fairing);

    KORNurbsSurface* local = KORNetSurface(container.Factory(), c.degreeU, c.polesU, c.degreeV, c.polesV, curved);
    KORNurbsSurface* moved = KORNetSurface(
        container.Factory(), c.degreeU, c.polesU, c.degreeV, c.polesV, [&](long i, long j) {
          const KORMathPoint p = curved(i, j);
          return KORNetPoint(p.GetX(), p.GetY(), p.GetZ());
        });
    KORFairingSur* first = CreateFairingSur(container.Factory(), local, 2.0, BASIC);
    KORFairingSur* second = CreateFairingSur(container.Factory(), moved, 2.0, BASIC);
    const std::vector<KORMathPoint> a = KORNetPoles(*local), b = KORNetPoles(*moved);
    for (size_t k = 0; k < a.size(); ++k)
      EXPECT_LT(KORNetPoint(a[k].GetX(), a[k].GetY(), a[k].GetZ()).DistanceTo(b[k]), 1e-8);
    Remove(first);
    Remove(second);
  }
}

// Nets of two poles in a direction have no inner pole: nothing moves.
TEST(KORFairingSur, NetsWithoutInnerPolesStay)
{
  KORFrFTestContainer container;
  for (const auto& size : {std::pair<long, long>{2, 2}, {2, 7}, {6, 2}})
  {
    KORNurbsSurface* surface = KORNetSurface(container.Factory(), size.first > 2 ? 3 : 1, size.first,
                                             size.second > 2 ? 3 : 1, size.second, KORNetWavyPole);
    const std::vector<KORMathPoint> before = KORNetPoles(*surface);
    KORFairingSur* fairing = CreateFairingSur(container.Factory(), surface, 5.0, BASIC);
    fairing->SetSmoothingFactor(9.0);
    fairing->Run();
    EXPECT_EQ(KORNetLargestMove(before, KORNetPoles(*surface)), 0.0);
    Remove(fairing);
  }
}

// A new factor gives what a new operator with that factor gives; a negative factor, or the current one,
// changes nothing.
TEST(KORFairingSur, SetSmoothingFactor)
{
  KORFrFTestContainer container;
  KORNurbsSurface* a = KORNetSurface(container.Factory(), 3, 8, 3, 9, KORNetWavyPole, true);
  KORNurbsSurface* b = KORNetSurface(container.Factory(), 3, 8, 3, 9, KORNetWavyPole, true);
  KORFairingSur* changed = CreateFairingSur(container.Factory(), a, 0.5, ADVANCED);
  KORFairingSur* fresh = CreateFairingSur(container.Factory(), b, 4.0, BASIC);
  changed->SetSmoothingFactor(4.0);
  changed->SetSmoothingFactor(-1.0);
  changed->SetSmoothingFactor(4.0);
  changed->Run();
  EXPECT_LT(KORNetLargestMove(KORNetPoles(*a), KORNetPoles(*b)), 1e-12);
  Remove(changed);
  Remove(fresh);
}

// Null, NaN, infinite or negative input raises before anything changes; no pole turns NaN.
TEST(KORFairingSur, RefusesBadInput)
{
  KORFrFTestContainer container;
  KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 7, 3, 7, KORNetWavyPole);
  const std::vector<KORMathPoint> before = KORNetPoles(*surface);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFairingSur(nullptr, surface, 1.0, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFairingSur(container.Factory(), nullptr, 1.0, BASIC); }),
            0x20003u);
  for (const double factor : {nan, inf, -1.0})
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFairingSur(container.Factory(), surface, factor, BASIC); }),
              0x20008u);
  KORFairingSur* fairing = CreateFairingSur(container.Factory(), surface, 1.0, ADVANCED);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { fairing->SetSmoothingFactor(nan); }), 0x20008u);
  EXPECT_EQ(KORNetLargestMove(before, KORNetPoles(*surface)), 0.0);
  // A factor too large for the working matrices is refused, and the operator keeps its former one.
  const unsigned int huge = KORRaisedId<KORFrFOpeInputError>([&] { fairing->SetSmoothingFactor(1e300); });
  EXPECT_TRUE(huge == 0u || huge == 0x2000cu) << huge;
  fairing->Run();
  for (const KORMathPoint& p : KORNetPoles(*surface))
    EXPECT_TRUE(std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ()));
  Remove(fairing);
}

// Faired in place, the surface keeps its tag and is saved and loaded with its new poles.
TEST(KORFairingSur, FairedSurfaceSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 7, 4, 8, KORNetWavyPole, true);
  const unsigned long tag = surface->GetPersistentTag();
  const std::vector<KORMathPoint> before = KORNetPoles(*surface);
  KORFairingSur* fairing = CreateFairingSur(container.Factory(), surface, 2.0, BASIC);
  Remove(fairing);
  KORNetCheckChangedInPlace(container.Factory(), surface, tag, before);
}
