#include "KORProjectionCrvSurMk2.h"

#include "Frame/KORCurveTypeCodes.h"
#include "KORProjectionCrvSurResult.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORCylinder.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace
{
// The surface point that a curve point stands above, along the direction or the normal.
using KORBorderFoot = std::function<KORMathPoint(const KORMathPoint&)>;

// A line from iFrom to iTo, its parameter the length from iFrom.
KORLine* BorderTestLine(KORGeoFactory* iFactory, const KORMathPoint& iFrom, const KORMathPoint& iTo,
                        KORCrvLimits& oLimits)
{
  KORLine* line = iFactory->CreateLine(iFrom, iTo, oLimits);
  oLimits.SetExtremities(0., iFrom.DistanceTo(iTo), oLimits.GetReference());
  return line;
}

// A curve whose projection runs along a border of the surface over the curve range [low, high].
struct KORBorderCase
{
  const char* what;
  KORSurface* surface;
  KORSurLimits limits;
  KORCurve* curve;
  KORCrvLimits curveLimits;
  KORMathDirection* direction;
  KORBorderFoot foot;
  // The border: u (0) or v (1) equal to its value.
  long axis;
  double border;
  double low;
  double high;
  // (u, v, t) on the border where the treatment starts.
  double start[3];
  // How far the solution's ends may lie from low and high.
  double ends = 1e-6;
};

// The one curve solution: a border p-line whose track puts every triple on the border at the foot of its
// curve point, over the case's curve range, with the feet of the range's ends at the p-line's ends.
void CheckBorderSolution(KORProjectionCrvSurMk2& ioProjection, const KORBorderCase& iCase, const char* iHow)
{
  SCOPED_TRACE(std::string(iCase.what) + ", " + iHow);
  ASSERT_EQ(ioProjection.GetNumberOfCurves(), 1);
  EXPECT_EQ(ioProjection.GetNumberOfPoints(), 0);
  ioProjection.BeginningCurve();
  ASSERT_TRUE(ioProjection.NextCurve());
  const KORMathSetOfPointsNDWithVectors& track = ioProjection.GetCurrentResult()->GetPoints();
  const long n = track.GetNumberOfPoints();
  ASSERT_GE(n, 2);
  for (long i = 0; i < n; ++i)
  {
    const double* uvt = track.GetPoint(i);
    EXPECT_NEAR(uvt[iCase.axis], iCase.border, 1e-12);
    KORSurParam param;
    iCase.surface->CreateParam(uvt[0], uvt[1], param);
    KORMathPoint onSurface;
    iCase.surface->EvalPoint(param, onSurface);
    EXPECT_LT(onSurface.DistanceTo(iCase.foot(KORPointAt(*iCase.curve, uvt[2]))), 1e-6) << "t = " << uvt[2];
  }
  EXPECT_NEAR(track.GetPoint(0)[2], iCase.low, iCase.ends);
  EXPECT_NEAR(track.GetPoint(n - 1)[2], iCase.high, iCase.ends);
  KORPCurve* pcurve = ioProjection.GetPCurve();
  ASSERT_NE(pcurve, nullptr);
  EXPECT_TRUE(pcurve->IsATypeOf(KORCurveTypeCode::PLine));
  KORCrvParam start, end;
  pcurve->GetStartLimit(start);
  pcurve->GetEndLimit(end);
  const double* first = track.GetPoint(0);
  const double* last = track.GetPoint(n - 1);
  EXPECT_LT(KORPointAt(*pcurve, start.GetParam()).DistanceTo(iCase.foot(KORPointAt(*iCase.curve, first[2]))), 1e-6);
  EXPECT_LT(KORPointAt(*pcurve, end.GetParam()).DistanceTo(iCase.foot(KORPointAt(*iCase.curve, last[2]))), 1e-6);
}
} // namespace

// A curve over the border strip of a surface is matched to the border over the part of its range whose
// feet lie on it, whether the border treatment is asked from a start on the border or a whole run gets
// there (normally, then again in interface mode): along a direction onto a square of a plane from high
// above it (farther from the border than half the boxes' diagonal), normally onto a quarter of a cylinder
// from a line in the plane of its top circle, and from a curve point a little inside the surface (within
// the resolution: the side of the surface it lies on is no side, and the wall of normals leaves the
// border outwards, where the rest of the curve is).
TEST(KORProjectionCrvSurBorder, ACurvePartlyBeyondTheSurfaceGivesABorderPLine)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();

  // Along -N onto the square [-1, 1]^2 of a plane: a line 5 above its border u = 1, from v = -3 to v = 3.
  KORPlane* plane = container.PlaneZ0();
  KORMathPlane axes;
  plane->GetAxis(axes);
  const KORMathPoint origin = axes.GetOrigin();
  const KORMathVector u = axes.GetFirstDirection(), v = axes.GetSecondDirection(), n = axes.GetNormal();
  KORSurParam corner0, corner1;
  ASSERT_EQ(plane->GetParam(origin - u - v, corner0), KORSurface::KOROneSolution);
  ASSERT_EQ(plane->GetParam(origin + u + v, corner1), KORSurface::KOROneSolution);
  KORMathDirection down(-1. * KORMathVector(n));
  KORBorderCase above{"plane along a direction", plane, KORSurLimits(corner0, corner1, KORVerifyOrder), nullptr, {},
                      &down, [&](const KORMathPoint& iPoint) { return iPoint - ((iPoint - origin) * n) * n; },
                      0, corner1.GetParamU(), 2., 4., {corner1.GetParamU(), 0., 3.}};
  above.curve = BorderTestLine(factory, origin + u - 3. * v + 5. * n, origin + u + 3. * v + 5. * n, above.curveLimits);

  // Normally onto the cylinder of radius 1 about z over the angles [a, a + pi/2] and the heights [-1, 1].
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1.);
  const double a = 0.3;
  KORSurParam low, high;
  ASSERT_EQ(cylinder->GetParam(KORMathPoint(std::cos(a), std::sin(a), -1.), low), KORSurface::KOROneSolution);
  ASSERT_EQ(cylinder->GetParam(KORMathPoint(-std::sin(a), std::cos(a), 1.), high), KORSurface::KOROneSolution);
  const KORSurLimits quarter(low, high, KORVerifyOrder);
  const KORBorderFoot radial = [](const KORMathPoint& iPoint) {
    const double rho = std::hypot(iPoint.GetX(), iPoint.GetY());
    return KORMathPoint(iPoint.GetX() / rho, iPoint.GetY() / rho, iPoint.GetZ());
  };
  // The line x = 2 in the plane of the top circle, its feet on that circle from the angle a to atan(3 / 2).
  KORBorderCase ring{"cylinder normally", cylinder, quarter, nullptr, {}, nullptr, radial, 1, high.GetParamV(),
                     1. + 2. * std::tan(a), 4., {0.5 * (low.GetParamU() + high.GetParamU()), high.GetParamV(), 2.}};
  ring.curve = BorderTestLine(factory, KORMathPoint(2., -1., 1.), KORMathPoint(2., 3., 1.), ring.curveLimits);

  // A line leaving the top circle at the angle b half outwards, half along it, from 0.4 resolution inside:
  // its first resolution lies on the surface, where the border solution may start.
  const double b = 0.8;
  const KORMathVector out(std::cos(b), std::sin(b), 0.), along(-std::sin(b), std::cos(b), 0.);
  const KORMathPoint inside = KORMathPoint(0., 0., 1.) + (1. - 0.4 * container.Resolution()) * out;
  KORBorderCase leaving{"cylinder, from just inside", cylinder, quarter, nullptr, {}, nullptr, radial, 1,
                        high.GetParamV(), 0., 3., {b, high.GetParamV(), 0.}, container.Resolution()};
  leaving.curve = BorderTestLine(factory, inside, inside + (3. / std::sqrt(2.)) * (out + along), leaving.curveLimits);

  for (KORBorderCase* k : {&above, &ring, &leaving})
  {
    {
      KORProjectionCrvSurMk2 projection(factory, k->surface, &k->limits, k->curve, &k->curveLimits, k->direction,
                                        ADVANCED);
      projection.ResetDomains();
      projection.UpdateDomains();
      EXPECT_EQ(projection.RunOnBorder(k->start), 1) << k->what;
      CheckBorderSolution(projection, *k, "from a start on the border");
    }
    KORProjectionCrvSurMk2 projection(factory, k->surface, &k->limits, k->curve, &k->curveLimits, k->direction,
                                      ADVANCED);
    projection.Run();
    CheckBorderSolution(projection, *k, "run");
    // A second run searches its own starts, not from where the first one ended.
    projection.SetInterfaceMod();
    projection.Run();
    CheckBorderSolution(projection, *k, "run in interface mode");
  }

  // A start inside the square is on no border: nothing is made.
  KORProjectionCrvSurMk2 projection(factory, plane, &above.limits, above.curve, &above.curveLimits, &down, ADVANCED);
  projection.ResetDomains();
  projection.UpdateDomains();
  const double middle[3] = {0., 0., 3.};
  EXPECT_EQ(projection.RunOnBorder(middle), 0);
  EXPECT_EQ(projection.GetNumberOfCurves(), 0);
}
