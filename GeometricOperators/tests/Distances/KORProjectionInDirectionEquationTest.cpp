#include "Distances/KOREquaProjectionInDirectionPtSur.h"

#include "../Support/KOROperatorTestSupport.h"
#include "KORDistanceTestGeometry.h"
#include "KORMathInterval2D.h"
#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

TEST(KOREquaProjectionInDirectionPtSurTest, NormalsOfADirectionAlongX)
{
  const KORMathPolynomXY zero;
  const KOREquaProjectionInDirectionPtSur system(KORMathVector(1, 0, 0), zero, zero, zero);
  const double* n1 = system.GetFirstNormal();
  const double* n2 = system.GetSecondNormal();
  EXPECT_EQ((std::vector<double>{n1[0], n1[1], n1[2]}), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ((std::vector<double>{n2[0], n2[1], n2[2]}), (std::vector<double>{0, -1, 0}));
}

TEST(KOREquaProjectionInDirectionPtSurTest, RootsAreThePointsOfThePatchOnTheLine)
{
  KOROperatorTestContainer container;
  const KORSurface* surface = KORWavySurface(container.Factory(), 4);
  const KORMathVector direction(0.3, -0.2, 1.0);
  const long patchU = 1, patchV = 2;
  std::unique_ptr<KORMathSystemXY> system(
    CreateEquaProjectionInDirectionPtSur(surface, direction, patchU, patchV));
  ASSERT_NE(system, nullptr);
  auto* projection = static_cast<KOREquaProjectionInDirectionPtSur*>(system.get());
  EXPECT_TRUE(projection->IsAKindOf("KORMathSystemXY"));
  for (const auto& [a, b] : {std::pair{0.3, 0.6}, std::pair{0.85, 0.1}})
  {
    const KORMathPoint on = surface->EvalPoint(surface->CreateParam(a, patchU, b, patchV));
    const KORMathPoint p = on + 0.4 * direction;
    projection->SetPoint(p);
    const double f = projection->EvalF(a, b);
    projection->SetPoint(p);
    EXPECT_EQ(projection->EvalF(a, b), f);
    EXPECT_NEAR(f, 0.0, 1e-13);
    EXPECT_NEAR(projection->EvalG(a, b), 0.0, 1e-13);
    KORMathSetOfPointsND roots(2);
    projection->Solve(KORMathInterval2D(0.0, 1.0, 0.0, 1.0), roots);
    bool found = false;
    for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
    {
      const double* uv = roots.GetPoint(k);
      const KORMathVector along = surface->EvalPoint(surface->CreateParam(uv[0], patchU, uv[1], patchV)) - p;
      EXPECT_NEAR((along ^ direction).Norm(), 0.0, 1e-9);
      found = found || (std::fabs(uv[0] - a) < 1e-9 && std::fabs(uv[1] - b) < 1e-9);
    }
    EXPECT_TRUE(found);
  }
}
