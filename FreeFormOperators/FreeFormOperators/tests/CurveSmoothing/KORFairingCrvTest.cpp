#include "KORFairingCrv.h"

#include "KORFrFOpeInputError.h"
#include "KORPNurbs.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "CurveSmoothing/KORCurveSmoothingTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace
{
double FairMaxMove(const std::vector<KORMathPoint>& iA, const std::vector<KORMathPoint>& iB)
{
  double largest = 0.0;
  for (size_t i = 0; i < iA.size(); ++i)
    largest = std::max(largest, iA[i].DistanceTo(iB[i]));
  return largest;
}
} // namespace

// Factor 0 leaves the poles; growing factors lower the integral of |C'''|^2 (Gauss quadrature of the
// curve's own third derivative) step by step, the end poles never moving, on cubic and quintic
// curves of uneven knots.
TEST(KORFairingCrv, LargerFactorsLowerTheThirdDerivativeEnergy)
{
  KORFrFTestContainer container;
  for (const long degree : {3L, 5L})
  {
    SCOPED_TRACE(testing::Message() << "degree " << degree);
    KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), degree, 16);
    const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
    KORFairingCrv* fairing = CreateFairingCrv(container.Factory(), curve, 0.0, BASIC);
    EXPECT_LT(FairMaxMove(before, KORSmoothPoles(*curve)), 1e-10);
    double energy = KORSmoothJerkEnergy(*curve);
    for (const double factor : {0.001, 0.01, 0.1, 1.0, 10.0})
    {
      KORNurbsCurve* fresh = KORSmoothCurve(container.Factory(), degree, 16);
      KORFairingCrv* once = CreateFairingCrv(container.Factory(), fresh, factor, BASIC);
      const std::vector<KORMathPoint> after = KORSmoothPoles(*fresh);
      EXPECT_EQ(after.front().DistanceTo(before.front()), 0.0);
      EXPECT_EQ(after.back().DistanceTo(before.back()), 0.0);
      const double lowered = KORSmoothJerkEnergy(*fresh);
      EXPECT_LT(lowered, 0.95 * energy) << factor;
      energy = lowered;
      Remove(once);
    }
    // A negative factor keeps the last one; runs keep fairing further.
    fairing->SetSmoothingFactor(1.0);
    fairing->SetSmoothingFactor(-4.0);
    fairing->Run();
    const double first = KORSmoothJerkEnergy(*curve);
    fairing->Run();
    EXPECT_LT(KORSmoothJerkEnergy(*curve), first);
    EXPECT_EQ(KORSmoothPole(curve, 1).DistanceTo(before.front()), 0.0);
    Remove(fairing);
    EXPECT_EQ(fairing, nullptr);
  }
}

// A curve of degree 2 has no third derivative: its fairing is defined, leaves the poles and writes
// no NaN, whatever the factor.
TEST(KORFairingCrv, QuadraticCurveIsLeftUnchanged)
{
  KORFrFTestContainer container;
  KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), 2, 9);
  const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
  for (const double factor : {0.0, 5.0})
  {
    KORFairingCrv* fairing = CreateFairingCrv(container.Factory(), curve, factor, BASIC);
    fairing->SetSmoothingFactor(50.0);
    fairing->Run();
    Remove(fairing);
    EXPECT_LT(FairMaxMove(before, KORSmoothPoles(*curve)), 1e-10) << factor;
  }
}

// A p-NURBS is faired in (u, v): ends fixed, inner poles moved towards a straighter curve.
TEST(KORFairingCrv, PNurbsIsFairedInItsParameterPlane)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORSmoothTilted(0, 0, 0), KORMathVector(1, 0.2, 0),
                                                      KORMathVector(0, 1, 0.4)));
  KORKnotVector knots = KORSmoothKnots(3, 8);
  const double uv[16] = {0, 0, 1, 2, 2, -1, 3, 2, 4, -1, 5, 2, 6, -1, 7, 0};
  KORPNurbs* pcurve = factory->CreatePNurbs(knots, 0, uv, nullptr, plane, KORParameterizationAsGiven);
  KORFairingCrv* fairing = CreateFairingCrv(factory, pcurve, 10.0, BASIC);
  Remove(fairing);
  EXPECT_EQ(KORSmoothUV(pcurve, 1).GetParamU(), 0.0);
  EXPECT_EQ(KORSmoothUV(pcurve, 8).GetParamU(), 7.0);
  double before = 0.0, after = 0.0;
  for (long i = 2; i <= 7; ++i)
  {
    before += std::fabs(uv[2 * i - 1]);
    after += std::fabs(KORSmoothUV(pcurve, i).GetParamV());
  }
  EXPECT_LT(after, 0.5 * before);
}

// A null factory or curve raises 0x20003 naming the creator and the missing type; a NaN or negative
// factor 0x20008; nothing is changed.
TEST(KORFairingCrv, RefusesNullAndNonFiniteInput)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KORSmoothCurve(factory, 3, 8);
  const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateFairingCrv(nullptr, curve, 1.0, BASIC); }),
            "Can not create a KORFairingCrv with a NULL KORGeoFactory.");
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateFairingCrv(factory, static_cast<KORNurbsCurve*>(nullptr), 1.0, BASIC); }),
            "Can not create a KORFairingCrv with a NULL KORNurbsCurve or KORPNurbs.");
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateFairingCrv(factory, static_cast<KORPNurbs*>(nullptr), 1.0, BASIC); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateFairingCrv(factory, curve, std::numeric_limits<double>::quiet_NaN(), BASIC); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFairingCrv(factory, curve, -1.0, BASIC); }), 0x20008u);
  KORFairingCrv* fairing = CreateFairingCrv(factory, curve, 1.0, ADVANCED);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { fairing->SetSmoothingFactor(std::numeric_limits<double>::infinity()); }),
            0x20008u);
  Remove(fairing);
  EXPECT_EQ(FairMaxMove(before, KORSmoothPoles(*curve)), 0.0);
}

// Faired in place, the curve keeps its tag and is saved and loaded with its new poles.
TEST(KORFairingCrv, FairedCurveKeepsItsTagThroughSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KORSmoothCurve(factory, 3, 10);
  curve->SetMode(KORTOVMode(1));
  const unsigned long tag = curve->GetPersistentTag();
  KORFairingCrv* fairing = CreateFairingCrv(factory, curve, 2.0, BASIC);
  Remove(fairing);
  EXPECT_EQ(factory->FindObjectFromTag(tag), curve);
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* back = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(tag));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(FairMaxMove(KORSmoothPoles(*back), KORSmoothPoles(*curve)), 0.0);
  KORCloseTOVContainer(reloaded);
}
