#include "KORBezierSurface.h"
#include "KORBezierSurfaceOlv.h"
#include "KORImplementationKORVA.h"
#include "KORMathGridOfPoints.h"
#include "KOROlvModel.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>

using namespace KOROlvSurfaceTest;

namespace
{
// A grid of bicubic patches, neighbours sharing their boundary poles: global pole (I, J) on a bumped,
// tilted sheet off the origin, patch (pu, pv) holding poles (3 pu + a, 3 pv + b).
struct BezierGridFixture
{
  int patchesU, patchesV, element = 0;
  Frame f;

  Xyz Pole(int iI, int iJ) const
  {
    const double bump = 0.5 * std::cos(0.9 * iI - 0.6 * iJ);
    return Add(Add(Add({-3.0, 8.0, 5.0}, Scale(0.7 * iI, f.d)), Scale(1.1 * iJ, f.e)), Scale(bump, f.a));
  }

  BezierGridFixture(KOROlvModelBuilder& ioBuilder, int iPatchesU, int iPatchesV)
    : patchesU(iPatchesU), patchesV(iPatchesV)
  {
    std::vector<double> block{double(patchesU), double(patchesV), 3.0, 3.0};
    for (int pv = 0; pv < patchesV; ++pv)
      for (int pu = 0; pu < patchesU; ++pu)
        for (int a = 0; a < 4; ++a)
          for (int b = 0; b < 4; ++b)
          {
            const Xyz pole = Pole(3 * pu + a, 3 * pv + b);
            block.insert(block.end(), pole.begin(), pole.end());
          }
    element = ioBuilder.Add(5, 2, std::move(block));
  }

  // The Bernstein sum of the patch holding global (u, v).
  Xyz At(double iU, double iV) const
  {
    const int pu = std::min(static_cast<int>(iU), patchesU - 1), pv = std::min(static_cast<int>(iV), patchesV - 1);
    const double s = iU - pu, t = iV - pv;
    auto bernstein = [](int k, double x) {
      static constexpr double binomial[4] = {1, 3, 3, 1};
      return binomial[k] * std::pow(x, k) * std::pow(1.0 - x, 3 - k);
    };
    Xyz sum{0, 0, 0};
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b)
        sum = Add(sum, Scale(bernstein(a, s) * bernstein(b, t), Pole(3 * pu + a, 3 * pv + b)));
    return sum;
  }
};
} // namespace

TEST(KORBezierSurfaceOlv, PatchGridAgainstBernsteinSumsAcrossJunctions)
{
  KOROlvModelBuilder builder;
  struct Case
  {
    int patchesU, patchesV;
  };
  for (const Case& c : {Case{2, 1}, Case{1, 1}, Case{3, 2}})
  {
    const BezierGridFixture fixture(builder, c.patchesU, c.patchesV);
    Served<KORBezierSurface> surface(fixture.element, "KORBezierSurface");
    ASSERT_NE(surface.it, nullptr);
    long degreeU = 0, degreeV = 0, countU = 0, countV = 0;
    surface->GetDegree(degreeU, degreeV);
    EXPECT_EQ(degreeU, 3);
    EXPECT_EQ(degreeV, 3);
    surface->GetNumberOfControlPoints(countU, countV);
    EXPECT_EQ(countU, 3 * c.patchesU + 1);
    EXPECT_EQ(countV, 3 * c.patchesV + 1);
    for (long i = 1; i <= countU; ++i)
      for (long j = 1; j <= countV; ++j)
        EXPECT_LT(Gap(surface->GetOneControlPoint(i, j), fixture.Pole(int(i - 1), int(j - 1))), 1e-15) << i << " " << j;
    // The poles of the NURBS form, from an extension made on the element's object.
    auto* olv = new KORBezierSurfaceOlv(KOROlvModel::Instance().GetBoundObject(fixture.element));
    const std::unique_ptr<KORMathGridOfPoints> poles(olv->GetNurbsControlPoints());
    olv->Release();
    ASSERT_NE(poles, nullptr);
    EXPECT_EQ(poles->GetNumberOfRows(), countU);
    EXPECT_EQ(poles->GetNumberOfColumns(), countV);
    for (long i = 0; i < countU; ++i)
      for (long j = 0; j < countV; ++j)
        EXPECT_LT(Gap(poles->GetPoint(i, j), fixture.Pole(int(i), int(j))), 1e-15) << i << " " << j;
    // Global values through the knot vectors (0, 1, .. patches): across every junction.
    for (int i = 0; i <= 6 * c.patchesU; ++i)
      for (int j = 0; j <= 6 * c.patchesV; ++j)
      {
        const double u = i / 6.0, v = j / 6.0;
        const KORSurParam param = surface->CreateParam(u, v);
        EXPECT_LT(Gap(surface->EvalPoint(param), fixture.At(u, v)), 1e-12) << u << " " << v;
      }
    if (c.patchesU >= 2)
    {
      const KORSurParam param = surface->CreateParam(1.25, 0.5);
      EXPECT_EQ(param.GetPatchNumberU(), 2);
      EXPECT_NEAR(param.GetLocalParamU(), 0.25, 1e-15);
    }
    EXPECT_TRUE(surface->IsATypeOf(0x6021005u));
  }
}

TEST(KORBezierSurfaceOlv, IndicesOutsideTheControlPointsAreRefused)
{
  KOROlvModelBuilder builder;
  const BezierGridFixture fixture(builder, 2, 1);
  Served<KORBezierSurface> surface(fixture.element, "KORBezierSurface");
  ASSERT_NE(surface.it, nullptr);
  // The point shared by the two patches.
  EXPECT_LT(Gap(surface->GetOneControlPoint(4, 1), fixture.Pole(3, 0)), 1e-15);
  const long cases[][2] = {{0, 1}, {8, 1}, {1, 0}, {1, 5}, {-3, 2}, {LONG_MAX, LONG_MAX}};
  for (const auto& index : cases)
    EXPECT_EQ(LegacyCodeOf([&] { surface->GetOneControlPoint(index[0], index[1]); }), 4812)
        << index[0] << " " << index[1];
}
