#include "SurfaceConversion/KORSurConvTestKit.h"

#include "KORConvertAndFitSurUtil.h"
#include "KORKnotVector.h"
#include "KORSphere.h"
#include "KORTorus.h"

namespace
{
double SurConvFitTorusDistance(const KORMathAxis& iFrame, double iMajor, double iMinor, const KORMathPoint& iPoint)
{
  const KORMathVector d = iPoint - iFrame.GetOrigin();
  const double height = d * iFrame.GetThirdDirection();
  const double rho = (d - height * iFrame.GetThirdDirection()).Norm();
  return std::fabs(std::sqrt((rho - iMajor) * (rho - iMajor) + height * height) - iMinor);
}

// The knots of a knot vector with the middles of its arcs.
std::vector<double> SurConvFitKnotSamples(const KORKnotVector& iKnots)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  std::vector<double> samples;
  for (long k = 0; k < iKnots.GetNumberOfKnots(); ++k)
  {
    samples.push_back(values[k]);
    if (k + 1 < iKnots.GetNumberOfKnots())
      samples.push_back(0.5 * (values[k] + values[k + 1]));
  }
  return samples;
}
} // namespace

// Fitting mode: a polynomial surface within the reported deviation of the torus at the knots and
// arc middles, and within 1.5 times it anywhere on a fine grid; degree and arc caps are met.
TEST(KORConvertAndFitSurUtil, AFittedTorusStaysWithinTheReportedDeviation)
{
  struct Case
  {
    double tolerance;
    double maxOrder, maxArcs;
  };
  for (const Case& c : {Case{1e-3, 0, 0}, Case{1e-5, 0, 0}, Case{1e-3, 5.7, 3}})
  {
    SCOPED_TRACE(c.tolerance);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    const KORMathAxis frame = KORSurConvFrame();
    KORSurface* torus = factory->CreateTorus(frame, 4.0, -0.4, 4.0, 1.5, 0.3, 5.5);
    const long before = KORSurConvObjectCount(factory);
    KORNurbsSurface* result = nullptr;
    double deviation = 0.0;
    {
      KORConvertAndFitSurUtil util(factory, torus);
      util.SetFitting(c.tolerance);
      util.ImposeSameParametrization();
      util.SetMaxOrder(c.maxOrder);
      util.SetMaxArcs(c.maxArcs);
      util.ConvertTorus();
      result = util.GetNurbsSurface();
      deviation = util.GetMaxDeviation();
    }
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
    EXPECT_FALSE(result->IsRational());
    EXPECT_GT(deviation, 0.0);
    EXPECT_LE(deviation, 2.0 * c.tolerance);
    const KORKnotVector& knotsU = *result->GetKnotVectorU();
    const KORKnotVector& knotsV = *result->GetKnotVectorV();
    if (c.maxOrder > 0)
    {
      EXPECT_LE(knotsU.GetDegree(), 5);
      EXPECT_LE(knotsV.GetDegree(), 5);
      EXPECT_LE(knotsU.GetNumberOfArcs(), 3);
      EXPECT_LE(knotsV.GetNumberOfArcs(), 3);
    }
    const auto distance = [&](const KORMathPoint& p) { return SurConvFitTorusDistance(frame, 4.0, 1.5, p); };
    double atSamples = 0.0;
    for (double u : SurConvFitKnotSamples(knotsU))
      for (double v : SurConvFitKnotSamples(knotsV))
        atSamples = std::max(atSamples, distance(KORSurConvPoint(result, u, v)));
    EXPECT_LE(atSamples, deviation);
    EXPECT_LE(KORSurConvLargest(result, 50, distance), 1.5 * deviation);
    // The result spans the torus: corners at the same parameters.
    double uL = 0, vL = 0, uH = 0, vH = 0;
    KORSurConvLimits(torus, uL, vL, uH, vH);
    for (double u : {uL, uH})
      for (double v : {vL, vH})
        EXPECT_LE(KORSurConvPoint(result, u, v).DistanceTo(KORSurConvPoint(torus, u, v)), 1.5 * deviation);
  }
}

TEST(KORConvertAndFitSurUtil, ExactModeReportsNoDeviationAndRefusesTheWrongKind)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KORSurConvFrame();
  KORSurface* sphere = factory->CreateSphere(frame, 2.0);
  const long before = KORSurConvObjectCount(factory);
  {
    KORConvertAndFitSurUtil util(factory, sphere);
    EXPECT_EQ(KORSurConvErrorId([&] { util.ConvertTorus(); }), 0x20016u);
    EXPECT_EQ(KORSurConvErrorId([&] { util.SetFitting(-1.0); }), 0x20008u);
    util.ConvertSphere();
    util.ConvertSphere();
    EXPECT_EQ(util.GetMaxDeviation(), 0.0);
    EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
  }
  // Not taken: gone with the utility.
  EXPECT_EQ(KORSurConvObjectCount(factory), before);
}
