#include "Connect/EuclidianParallel/KOREuclidianTestSupport.h"
#include "Connect/CurveMapping/KORCurveMappingMakers.h"
#include "Connect/CurveMapping/KORCurveMappingOpeInitSystem.h"
#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "Connect/Framework/KORConnectComputerFactories.h"
#include "Connect/Connects/KORConnectSupport.h"
#include "Analysis/KOREquationUse.h"
#include "Connect/Framework/KORConnectComputer.h"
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

// A curve whose image has its ends and middle off the output limits (the strip -1 <= u <= 1) starts
// where the image crosses the sides: the piece runs from u = -1 to u = 1. A curve that is no p-curve
// is refused before any computer; the configuration is read only within the iteration; a track
// whose (u, v) turns back makes no piece.
TEST(KORCurveMappingTest, StartsComeFromTheSidesWhenTheCurvesPointsFallOutside)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* input = KOREuclidianTestPlane(factory, 40.);
  KORPlane* output = KORMappingTiltedPlane(factory, 0.3);
  KORSurLimits strip;
  strip.SetExtremities(-1., -20., 1., 20., output->GetParamReference());
  output->SetLimits(strip);
  const std::unique_ptr<KORSurTo2DGlobalPlanarMapping, KORMappingGlobalDeleter> global(
    CreatePlanarMapping(factory, KORMathAxis()));
  KORSurLimits none;
  KORSurTo2DMapping* in = global->CreateLocalMapping(input, 0., none);
  KORSurTo2DMapping* out = global->CreateLocalMapping(output, 0., none);
  {
    const KORCurveMappingOpeTool tool(in, out);
    KORPLine* line = factory->CreatePLine(KORSurParamAt(*input, -10., 0.5), KORSurParamAt(*input, 20., 0.5), input);
    const int locks[2] = {KORTestEquationLocks(input), KORTestEquationLocks(output)};
    {
      KOREuclidianConnectPtr connect(CreateConnect(factory, line, 1, output, 1, &tool, BASIC));
      const std::vector<KORCurve*> curves = KOREuclidianSupportCurves(*connect, 1);
      ASSERT_EQ(curves.size(), 1u);
      const std::vector<KORMathPoint> ends = KOREuclidianCurveSamples(*curves[0], 2);
      const double u0 = std::min(ends[0].GetX(), ends[1].GetX()) / std::cos(0.3);
      const double u1 = std::max(ends[0].GetX(), ends[1].GetX()) / std::cos(0.3);
      EXPECT_NEAR(u0, -1., 1e-6);
      EXPECT_NEAR(u1, 1., 1e-6);
      EXPECT_NEAR(ends[0].GetY(), 0.5, 1e-6);
    }
    KORLine* notOnASurface = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
    EXPECT_EQ(KORRaisedBy([&] { CreateConnect(factory, notOnASurface, 1, output, 1, &tool, BASIC); }),
              (KORRaised{"KORGeoOpeInputError", 0x20001, {"KORCurveMappingOpe"}}));
    KORConnectSupport curve;
    curve.curve = line;
    KORConnectSupport surface;
    surface.surface = output;
    std::unique_ptr<KORConnectComputer> computer(
      CreateCrvSurComputer(KORConnectBuiltInToolKit(), factory, curve, surface, &tool, nullptr, 0));
    computer->Run();
    EXPECT_EQ(KORRaisedBy([&] { computer->GetConfiguration(); }),
              (KORRaised{"KORGeoOpeInputError", 0x20005, {"Beginning and Next", "GetConfiguration"}}));
    computer->Beginning();
    ASSERT_TRUE(computer->Next());
    EXPECT_EQ(computer->GetConfiguration(), 1);
    // A track whose (u, v) turns back makes no piece.
    KORMathSetOfPointsNDWithVectors back(3);
    const double points[2][3] = {{0., -0.5, 0.5}, {0.1, 0.5, 0.5}};
    const double vectors[2][3] = {{0.1, 1., 0.}, {0.1, -1., 0.}};
    back.AddPointWithVector(points[0], vectors[0]);
    back.AddPointWithVector(points[1], vectors[1]);
    KORConnectPieceArgs args;
    args.factory = factory;
    args.supports[0] = &curve;
    args.supports[1] = &surface;
    args.track = &back;
    args.computer = computer.get();
    args.tool = &tool;
    EXPECT_EQ(KORRaisedBy([&] { delete KORMakeCurveMappingPiece(args); }),
              (KORRaised{"KORGeoOpeInputError", 0x20001, {"CurveMapping"}}));
    computer.reset();
    // The equations and the temporary sides are let go, the refusal's included.
    EXPECT_EQ(KORTestEquationLocks(input), locks[0]);
    EXPECT_EQ(KORTestEquationLocks(output), locks[1]);
  }
  global->RemoveLocalMapping(in);
  global->RemoveLocalMapping(out);
}

// The start system keeps its last point's values: the partials asked there after F cost no new
// evaluation, and G_sigma is -v_t'(sigma).
TEST(KORCurveMappingTest, TheStartSystemAnswersFromItsLastPoint)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = KOREuclidianTestPlane(factory, 20.);
  const std::unique_ptr<KORSurTo2DGlobalPlanarMapping, KORMappingGlobalDeleter> global(
    CreatePlanarMapping(factory, KORMathAxis()));
  KORSurLimits none;
  KORSurTo2DMapping* identity = global->CreateLocalMapping(plane, 0., none);
  {
    const KORCurveMappingOpeTool tool(identity, identity);
    KORPLine* input = factory->CreatePLine(KORSurParamAt(*plane, 0., 0.), KORSurParamAt(*plane, 4., 2.), plane);
    KORPLine* target = factory->CreatePLine(KORSurParamAt(*plane, 0., 3.), KORSurParamAt(*plane, 6., -3.), plane);
    const KOREquationUse<KORPCurve> inputUse(input);
    const KOREquationUse<KORPCurve> targetUse(target);
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    input->GetGlobalEquationUV(u, v);
    KORCurveMappingOpeInitSystem system(u, v, &tool);
    const KORMathFunctionX* ut = nullptr;
    const KORMathFunctionX* vt = nullptr;
    target->GetGlobalEquationUV(ut, vt);
    system.SetTarget(ut, vt);
    const double w = 0.3;
    const double sigma = 0.7;
    const double f = system.EvalF(w, sigma);
    EXPECT_NEAR(f, u->Eval(w) - ut->Eval(sigma), 1e-12);
    const long count = system.GetEvaluationCount();
    EXPECT_NEAR(system.EvalFirstDerivGY(w, sigma), -vt->EvalFirstDeriv(sigma), 1e-12);
    EXPECT_NEAR(system.EvalFirstDerivFX(w, sigma), u->EvalFirstDeriv(w), 1e-12);
    EXPECT_EQ(system.GetEvaluationCount(), count);
    system.EvalG(w, sigma + 0.1);
    EXPECT_EQ(system.GetEvaluationCount(), count + 1);
  }
  global->RemoveLocalMapping(identity);
}
