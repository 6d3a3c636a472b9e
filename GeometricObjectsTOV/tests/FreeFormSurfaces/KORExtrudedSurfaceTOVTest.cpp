#include "Support/KORQuadricTestSupport.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORExtrSurValid.h"
#include "KORExtrudedSurfaceTOV.h"
#include "KORGeometricObjectsInputError.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORRevolutionSurface.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
const KORMathAxis kExtrudedFrame(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0),
                                 KORMathVector(0.0, 0.0, 1.0));

class KORExtrudedSurfaceTOVTest : public KORQuadricTest
{
protected:
  // A surface of revolution about z of the segment [iStart, iEnd] of the plane y = 0.
  KORSurface* Revolution(const KORMathPoint& iStart, const KORMathPoint& iEnd)
  {
    KORCrvLimits limits;
    KORCurve* profile = Factory()->CreateLine(iStart, iEnd, limits);
    unsigned char reversed = 0;
    return Factory()->CreateRevolutionSurface(profile, limits, kExtrudedFrame, 0.0, KORPI, reversed);
  }
  // The half circle of radius 2 about z in z = 0, swept along iDirection.
  KORSurface* HalfCircleSwept(const KORMathDirection& iDirection)
  {
    KORCurve* profile = Factory()->CreateCircle(2.0, KORMathOIJ, 0.0, KORPI);
    return Factory()->CreateTabulatedCylinder(profile, iDirection, 0.0, 1.0);
  }
  static bool IsValid(const KORSurface* iSurface)
  {
    const std::unique_ptr<KORError> error(KORImplOf<KORExtrudedSurfaceTOV>(iSurface)->CheckGeometry());
    if (error)
    {
      EXPECT_EQ(error->GetId(), 0x20014u);
    }
    return !error;
  }
};

TEST_F(KORExtrudedSurfaceTOVTest, ADegenerateNormalIsRefusedInsideAPatchOnly)
{
  struct Case
  {
    const char* name;
    KORSurface* surface;
    bool valid;
  };
  const Case cases[] = {
    {"profile off the axis", Revolution(KORMathPoint(1.0, 0.0, 0.0), KORMathPoint(2.0, 0.0, 2.0)), true},
    {"profile touching the axis at its start", Revolution(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(2.0, 0.0, 2.0)),
     true},
    {"profile touching the axis at its end", Revolution(KORMathPoint(2.0, 0.0, 2.0), KORMathPoint(0.0, 0.0, 0.0)),
     true},
    {"profile crossing the axis", Revolution(KORMathPoint(-2.0, 0.0, 0.0), KORMathPoint(2.0, 0.0, 2.0)), false},
    {"direction normal to the profile", HalfCircleSwept(KORMathDirection(0.0, 0.0, 1.0)), true},
    {"direction tangent at the profile's ends", HalfCircleSwept(KORMathDirection(0.0, 1.0, 0.0)), true},
    {"direction tangent inside the profile", HalfCircleSwept(KORMathDirection(1.0, 0.0, 0.0)), false},
  };
  for (const Case& c : cases)
  {
    ASSERT_NE(c.surface, nullptr) << c.name;
    EXPECT_EQ(IsValid(c.surface), c.valid) << c.name;
  }
}

TEST_F(KORExtrudedSurfaceTOVTest, TheCheckedFunctionIsTheSquaredNormalOfTheStartProfile)
{
  // Swept along (0, 1, 1) / sqrt(2): |Su ^ Sv|^2 = |Su|^2 - (Su.W)^2 = 4 - 2 cos^2(t) per unit angle.
  const KORSurface* surface = HalfCircleSwept(KORMathDirection(0.0, 1.0, 1.0));
  KORExtrSurValid function(surface);
  EXPECT_FALSE(function.IsOption(KORMathFunctionX::OptionValue));
  EXPECT_TRUE(function.CheckExtrSur());
  EXPECT_TRUE(function.IsOption(KORMathFunctionX::OptionValue));
  EXPECT_TRUE(function.IsAKindOf("KORExtrSurValid"));
  EXPECT_TRUE(function.IsAKindOf("KORMathFunctionX"));

  KORSurParam start;
  surface->GetStartLimit(start);
  KORSurLimits limits;
  surface->GetInternalLimits(start.GetPatchNumberU(), 1, limits);
  double low = 0.0;
  double high = 0.0;
  double ignored = 0.0;
  long patches[4] = {};
  limits.GetLocalExtremities(low, ignored, high, ignored, patches[0], patches[1], patches[2], patches[3]);
  for (int k = 1; k < 8; ++k)
  {
    const double u = low + (high - low) * k / 8.0;
    const KORSurParam param(KORParamData{u, start.GetPatchNumberU()}, KORParamData{start.GetLocalParamV(), 1},
                            surface->GetParamReference());
    KORMathVector su;
    KORMathVector sv;
    surface->EvalFirstDeriv(param, su, sv);
    EXPECT_NEAR(function.Eval(u), (su ^ sv).SquareNorm(), 1e-10) << u;
    // Closed form in the circle's angle, scaled by the square of the angle's rate.
    KORMathPoint point;
    surface->EvalPoint(param, point);
    const double angle = std::atan2(point.GetY(), point.GetX());
    const double rate = su.Norm() / 2.0;
    EXPECT_NEAR(function.Eval(u), rate * rate * (4.0 - 2.0 * std::cos(angle) * std::cos(angle)), 1e-10) << u;
    const double h = 1e-5 * (high - low);
    EXPECT_NEAR(function.EvalFirstDeriv(u), (function.Eval(u + h) - function.Eval(u - h)) / (2.0 * h), 1e-5) << u;
  }
  // A copy has no functions until its next check; destroying both leaves the surface unlocked.
  const std::unique_ptr<KORMathFunctionX> copy(function.Duplicate());
  EXPECT_FALSE(copy->IsOption(KORMathFunctionX::OptionValue));
}

} // namespace
