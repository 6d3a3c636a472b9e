#include "Connect/EuclidianParallel/KOREuclidianTestSupport.h"
#include "Connect/CurveMapping/KORCurveMappingOpeInitSystem.h"
#include "Connect/KORConnectComputerFactories.h"
#include "Connect/KORConnectSupport.h"
#include "KORCreateConnect.h"
#include "KORCurveMappingOpeTool.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "KORSurTo2DGlobalPlanarMapping.h"
#include "KORSurTo2DMapping.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
struct KORMappingGlobalDeleter
{
  void operator()(KORSurTo2DGlobalPlanarMapping* iMapping) const { RemoveMapping(iMapping); }
};

// The plane through the origin spanned by (cos a, 0, sin a) and y: z = x tan a.
KORPlane* KORMappingTiltedPlane(KORGeoFactory* iFactory, double iAngle)
{
  KORPlane* plane = iFactory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.),
                                                       KORMathVector(std::cos(iAngle), 0., std::sin(iAngle)),
                                                       KORMathVector(0., 1., 0.)));
  KORSurLimits limits;
  limits.SetExtremities(-20., -20., 20., 20., plane->GetParamReference());
  plane->SetLimits(limits);
  return plane;
}
} // namespace

// Mapped through the world axis from z = 0 onto z = x tan a, a p-circle of radius r about (cx, cy)
// becomes the ellipse above it: every point lies on the tilted plane and over the circle (within the
// interpolation tolerance, a tenth of the resolution), its
// distances to the centre above span r to r / cos a, and the track runs the whole circle. The image
// survives save and load; the equations are let go.
TEST(KORCurveMappingTest, APCircleMapsOntoTheEllipseAboveIt)
{
  const double radius = 3.;
  const double cx = 1.;
  const double cy = 2.;
  for (double angle : {0., 0.5, 1.2})
  {
    SCOPED_TRACE(angle);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORPlane* input = KOREuclidianTestPlane(factory, 20.);
    KORPlane* output = KORMappingTiltedPlane(factory, angle);
    const int locks = KORTestEquationLocks(input);
    {
      const std::unique_ptr<KORSurTo2DGlobalPlanarMapping, KORMappingGlobalDeleter> global(
        CreatePlanarMapping(factory, KORMathAxis()));
      KORSurLimits none;
      KORSurTo2DMapping* in = global->CreateLocalMapping(input, 0., none);
      KORSurTo2DMapping* out = global->CreateLocalMapping(output, 0., none);
      {
        const KORCurveMappingOpeTool tool(in, out);
        EXPECT_EQ(tool.GetType(), 10);
        KORPCircle* circle = factory->CreatePCircle(radius, KORSurParamAt(*input, cx, cy), 0., 2. * KORPI, input);
        KOREuclidianConnectPtr connect(CreateConnect(factory, circle, 1, output, 1, &tool, BASIC));
        const std::vector<KORCurve*> curves = KOREuclidianSupportCurves(*connect, 1);
        ASSERT_EQ(curves.size(), 1u);
        ASSERT_NE(curves[0], nullptr);
        const KORMathPoint centre(cx, cy, cx * std::tan(angle));
        double nearest = HUGE_VAL;
        double farthest = 0.;
        for (const KORMathPoint& x : KOREuclidianCurveSamples(*curves[0], 400))
        {
          EXPECT_NEAR(x.GetZ(), x.GetX() * std::tan(angle), 1e-4);
          EXPECT_NEAR(std::hypot(x.GetX() - cx, x.GetY() - cy), radius, 1e-4);
          nearest = std::min(nearest, x.DistanceTo(centre));
          farthest = std::max(farthest, x.DistanceTo(centre));
        }
        EXPECT_NEAR(nearest, radius, 1e-3);
        EXPECT_NEAR(farthest, radius / std::cos(angle), 1e-3);
        // The image closes on itself.
        const std::vector<KORMathPoint> ends = KOREuclidianCurveSamples(*curves[0], 2);
        EXPECT_LT(ends[0].DistanceTo(ends[1]), 1e-6);

        const KORReloadedContainer reloaded(factory);
        const auto* again = reloaded.Find<KORCurve>(curves[0]);
        ASSERT_NE(again, nullptr);
        const std::vector<KORMathPoint> reread = KOREuclidianCurveSamples(*again, 9);
        const std::vector<KORMathPoint> original = KOREuclidianCurveSamples(*curves[0], 9);
        for (std::size_t i = 0; i < reread.size(); ++i)
          EXPECT_LT(reread[i].DistanceTo(original[i]), 1e-12);
      }
      global->RemoveLocalMapping(in);
      global->RemoveLocalMapping(out);
    }
    EXPECT_EQ(KORTestEquationLocks(input), locks);
  }
}
