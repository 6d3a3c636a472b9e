#include "KOREuclidianTestSupport.h"
#include "KORCircle.h"
#include "KORConstantLaw.h"
#include "KORCreateConnect.h"
#include "KOREllipse.h"
#include "KOREuclidianParallelTool.h"
#include "KORLine.h"
#include "KORLaw.h"
#include "KORLinearLaw.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORSphere.h"
#include "KORTOVOutput.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// The parallel tool of a constant distance along a guide, its mapping the identity on the guide's
// limits.
std::unique_ptr<KOREuclidianParallelTool> KORParallelToolOf(KORGeoFactory* iFactory, const KORCurve& iGuide,
                                                            long iSide, double iDistance)
{
  KORCrvLimits limits;
  iGuide.GetLimits(limits);
  const double t0 = limits.GetLowParam();
  const double t1 = limits.GetHighParam();
  return std::make_unique<KOREuclidianParallelTool>(iSide, iFactory->CreateConstantLaw(t0, t1, iDistance),
                                                    iFactory->CreateLinearLaw(t0, t0, t1, t1));
}

KORCircle* KORParallelTestCircle(KORGeoFactory* iFactory, double iRadius)
{
  return iFactory->CreateCircle(
    iRadius, KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0.,
    2. * KORPI);
}
} // namespace

// The parallel at d of a counter-clockwise circle of radius R on the plane z = 0 is the concentric
// circle R - d on side +1, R + d on side -1, both on side 0; of a line, the lines at d; of a sphere's
// equator, the latitudes +-2 asin(d / 2R). Every point lies at d from the guide point that the piece
// reports for it, in the guide's normal plane there, and the report comes back.
TEST(KOREuclidianParallelTest, TheParallelLiesAtTheDistanceInTheGuidesNormalPlanes)
{
  enum Kind
  {
    Circle,
    Line,
    Equator
  };
  struct Case
  {
    Kind kind;
    long side;
    double distance;
    std::vector<double> expected;
  };
  const double radius = 10.;
  const Case cases[] = {
    {Circle, 1, 3., {7.}},
    {Circle, -1, 3., {13.}},
    {Circle, 0, 3., {7., 13.}},
    {Line, 1, 2., {2.}},
    {Line, -1, 2., {-2.}},
    {Equator, 1, 4., {2. * std::asin(0.2)}},
    {Equator, 0, 4., {-2. * std::asin(0.2), 2. * std::asin(0.2)}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " side " << c.side);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORCurve* guide = c.kind == Line ? static_cast<KORCurve*>(factory->CreateLine(KORMathPoint(-5., 0., 0.),
                                                                                  KORMathPoint(5., 0., 0.)))
                                     : KORParallelTestCircle(factory, radius);
    KORSurface* surface = c.kind == Equator ? static_cast<KORSurface*>(factory->CreateSphere(KORMathAxis(), radius))
                                            : KOREuclidianTestPlane(factory, 20.);
    const int locks = KORTestEquationLocks(surface);
    const std::unique_ptr<KOREuclidianParallelTool> tool = KORParallelToolOf(factory, *guide, c.side, c.distance);
    {
      KOREuclidianConnectPtr connect(CreateConnect(factory, guide, 1, surface, 1, tool.get(), BASIC));
      const std::vector<KORCurve*> curves = KOREuclidianSupportCurves(*connect, 1);
      ASSERT_EQ(curves.size(), c.expected.size());
      std::vector<double> found;
      long k = 0;
      connect->BeginningPiece();
      while (connect->NextPiece())
      {
        KORConnectPiece* piece = connect->GetPiece();
        const KORCurve& curve = *curves[static_cast<std::size_t>(k++)];
        ASSERT_NE(&curve, nullptr);
        const std::vector<KORMathPoint> samples = KOREuclidianCurveSamples(curve, 60);
        const KORMathPoint& x0 = samples[samples.size() / 2];
        found.push_back(c.kind == Circle   ? std::hypot(x0.GetX(), x0.GetY())
                        : c.kind == Line   ? x0.GetY()
                                           : std::asin(x0.GetZ() / radius));
        KORCrvLimits limits;
        curve.GetLimits(limits);
        for (int i = 0; i < 25; ++i)
        {
          KORCrvParam w;
          curve.CreateParam(limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * i / 24., w);
          const KORMathPoint x = KORPointAt(curve, w);
          KORCrvParam t;
          piece->Report(1, w, 0, t);
          KORMathPoint onGuide;
          KORMathVector tangent;
          guide->Eval(t, KORCrvEvalCommand::EvalUpToFirstDerivative, &onGuide, &tangent, nullptr, nullptr);
          EXPECT_NEAR(x.DistanceTo(onGuide), c.distance, 1e-4);
          EXPECT_NEAR((x - onGuide) * tangent / tangent.Norm(), 0., 1e-4);
          KORCrvParam back;
          piece->Report(0, t, 1, back);
          EXPECT_LT(KORPointAt(curve, back).DistanceTo(x), 1e-6);
        }
      }
      std::sort(found.begin(), found.end());
      for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], c.expected[i], 1e-4);

      // The parallel survives save and load.
      const KORReloadedContainer reloaded(factory);
      const auto* again = reloaded.Find<KORCurve>(curves[0]);
      ASSERT_NE(again, nullptr);
      const std::vector<KORMathPoint> reread = KOREuclidianCurveSamples(*again, 9);
      const std::vector<KORMathPoint> original = KOREuclidianCurveSamples(*curves[0], 9);
      for (std::size_t i = 0; i < reread.size(); ++i)
        EXPECT_LT(reread[i].DistanceTo(original[i]), 1e-12);
    }
    EXPECT_EQ(KORTestEquationLocks(surface), locks);
  }
}

// An offset beyond the guide's centre of curvature (R = 10, d = 12 inside) is refused while the tool
// checks twists, and given as the circle of radius 2 when it does not; outside nothing counts.
TEST(KOREuclidianParallelTest, AnOffsetBeyondTheCentreOfCurvatureIsRefusedWhenChecked)
{
  struct Case
  {
    long side;
    long check;
    bool refused;
    double expected;
  };
  for (const Case& c : {Case{1, 1, true, 0.}, Case{1, 0, false, 2.}, Case{-1, 1, false, 22.}})
  {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " check " << c.check);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORCircle* guide = KORParallelTestCircle(factory, 10.);
    KORPlane* plane = KOREuclidianTestPlane(factory, 30.);
    const std::unique_ptr<KOREuclidianParallelTool> tool = KORParallelToolOf(factory, *guide, c.side, 12.);
    tool->SetCheckTwist(2);
    EXPECT_EQ(tool->GetCheckTwist(), 1);
    tool->SetCheckTwist(c.check);
    tool->SetSide(0);
    EXPECT_EQ(tool->GetSide(), c.side);
    const int locks = KORTestEquationLocks(plane);
    KOREuclidianConnectPtr connect(CreateConnect(factory, guide, 1, plane, 1, tool.get(), ADVANCED));
    const std::string raised = KORKeyRaisedBy([&] { connect->Run(); });
    if (c.refused)
    {
      EXPECT_EQ(raised, "KORGeoOpInError GeoOpInConnectTooLargeOffset_ERR_3050 KORGeometricOperators");
      connect.reset();
      EXPECT_EQ(KORTestEquationLocks(plane), locks);
      continue;
    }
    EXPECT_EQ(raised, "");
    const std::vector<KORCurve*> curves = KOREuclidianSupportCurves(*connect, 1);
    ASSERT_EQ(curves.size(), 1u);
    for (const KORMathPoint& x : KOREuclidianCurveSamples(*curves[0], 40))
      EXPECT_NEAR(std::hypot(x.GetX(), x.GetY()), c.expected, 1e-4);
  }
}

// The parallel at 1 of an elliptic arc is a p-spline, which DeformTracks moves onto targets off its
// ends: the curve then passes through each target at the report it gives back, with ends at the
// track's ends or both at one track parameter, inner or first (no secant there: the track stays
// finite). A parallel whose curve is no p-spline (of a line) is left alone, silently.
TEST(KOREuclidianParallelTest, DeformTracksBringsTheCurvesEndsOntoTheTargets)
{
  struct Case
  {
    bool ellipse;
    double startFraction;
    double endFraction;
  };
  const Case cases[] = {{true, 0., 1.}, {true, 0.4, 0.4}, {true, 0., 0.}, {false, 0., 1.}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.ellipse << " " << c.startFraction << " " << c.endFraction);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORCurve* guide =
      c.ellipse ? static_cast<KORCurve*>(factory->CreateEllipse(
                    6., 3., KORMathPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0.2, 1.2))
                : factory->CreateLine(KORMathPoint(-5., 0., 0.), KORMathPoint(5., 0., 0.));
    KORPlane* plane = KOREuclidianTestPlane(factory, 20.);
    const std::unique_ptr<KOREuclidianParallelTool> tool = KORParallelToolOf(factory, *guide, 1, 1.);
    KOREuclidianConnectPtr connect(CreateConnect(factory, guide, 1, plane, 1, tool.get(), BASIC));
    const std::vector<KORCurve*> curves = KOREuclidianSupportCurves(*connect, 1);
    ASSERT_EQ(curves.size(), 1u);
    connect->BeginningPiece();
    ASSERT_TRUE(connect->NextPiece());
    KORConnectPiece* piece = connect->GetPiece();
    KORCrvLimits limits;
    curves[0]->GetLimits(limits);
    KORCrvParam start;
    KORCrvParam end;
    curves[0]->CreateParam(limits.GetLowParam() + c.startFraction * (limits.GetHighParam() - limits.GetLowParam()), start);
    curves[0]->CreateParam(limits.GetLowParam() + c.endFraction * (limits.GetHighParam() - limits.GetLowParam()), end);
    auto targetNear = [&](const KORCrvParam& iParam, double iDu, double iDv) {
      const KORMathPoint p = KORPointAt(*curves[0], iParam);
      return KORSurParamAt(*plane, p.GetX() + iDu, p.GetY() + iDv);
    };
    KORSurParam startTarget = targetNear(start, 0.002, -0.001);
    KORSurParam endTarget = c.startFraction == c.endFraction ? startTarget : targetNear(end, -0.001, 0.003);
    KORCrvParam* starts[2] = {nullptr, &start};
    KORCrvParam* ends[2] = {nullptr, &end};
    KORSurParam* startTargets[2] = {nullptr, &startTarget};
    KORSurParam* endTargets[2] = {nullptr, &endTarget};
    std::ostringstream written;
    std::ostream* previous = KORTOVOutput::_std_out.SetStream(&written);
    const long answer = piece->DeformTracks(starts, startTargets, ends, endTargets);
    KORTOVOutput::_std_out.SetStream(previous);
    if (!c.ellipse)
    {
      EXPECT_EQ(answer, 0);
      EXPECT_TRUE(written.str().empty());
      continue;
    }
    EXPECT_EQ(answer, 1);
    EXPECT_NE(written.str().find("Tag de la courbe deformee : "), std::string::npos);
    EXPECT_LT(KORPointAt(*curves[0], start).DistanceTo(KORPointAt(*plane, startTarget)), 1e-6);
    EXPECT_LT(KORPointAt(*curves[0], end).DistanceTo(KORPointAt(*plane, endTarget)), 1e-6);
    for (const KORMathPoint& x : KOREuclidianCurveSamples(*curves[0], 50))
      EXPECT_TRUE(std::isfinite(x.GetX()) && std::isfinite(x.GetY()));
  }
}

// The side of a parallel is the tool's, so a negative distance is no parallel: refused as a zero one
// or a law that goes negative on the way, before the container changes (the laws themselves hold no
// NaN); null laws are refused by the tool itself. The distance +3 is made (the circle of radius 7).
TEST(KOREuclidianParallelTest, BadRadiusLawsAndNullLawsAreRefused)
{
  struct Case
  {
    double from;
    double to;
    bool made;
  };
  const Case cases[] = {{3., 3., true}, {-3., -3., false}, {0., 0., false}, {-1., 3., false}, {3., -0.5, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "radius " << c.from << " to " << c.to);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORCircle* guide = KORParallelTestCircle(factory, 10.);
    KORPlane* plane = KOREuclidianTestPlane(factory, 20.);
    KORCrvLimits limits;
    guide->GetLimits(limits);
    const double t0 = limits.GetLowParam();
    const double t1 = limits.GetHighParam();
    KORLaw* radius = c.from == c.to ? static_cast<KORLaw*>(factory->CreateConstantLaw(t0, t1, c.from))
                                    : factory->CreateLinearLaw(t0, c.from, t1, c.to);
    const KOREuclidianParallelTool tool(1, radius, factory->CreateLinearLaw(t0, t0, t1, t1));
    KOREuclidianConnectPtr connect;
    const bool made = KOREuclidianMadeOrRefused(factory, plane, connect,
                                                [&] { return CreateConnect(factory, guide, 1, plane, 1, &tool, BASIC); });
    ASSERT_EQ(made, c.made);
    if (!made)
      continue;
    const std::vector<KORCurve*> curves = KOREuclidianSupportCurves(*connect, 1);
    ASSERT_EQ(curves.size(), 1u);
    for (const KORMathPoint& x : KOREuclidianCurveSamples(*curves[0], 40))
      EXPECT_NEAR(std::hypot(x.GetX(), x.GetY()), 7., 1e-4);
  }

  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLaw* law = factory->CreateConstantLaw(0., 1., 3.);
  const unsigned long uses = law->GetUseCount();
  const KORRaised null{"KORGeoOpeInputError", 0x2000b, {"KOREuclidianParallelTool", "KORLaw"}};
  EXPECT_EQ(KORRaisedBy([&] { KOREuclidianParallelTool(1, nullptr, law); }), null);
  EXPECT_EQ(KORRaisedBy([&] { KOREuclidianParallelTool(1, law, nullptr); }), null);
  EXPECT_EQ(KORRaisedBy([&] { KOREuclidianParallelTool(1, nullptr, nullptr); }), null);
  EXPECT_EQ(law->GetUseCount(), uses);
}
