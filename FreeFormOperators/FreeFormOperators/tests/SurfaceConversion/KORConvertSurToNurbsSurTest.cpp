#include "SurfaceConversion/KORSurConvTestKit.h"

#include "KORCone.h"
#include "KORCylinder.h"
#include "KORGenericFillet.h"
#include "KORGenericRuledSurface.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathNurbsBipar.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KOROffsetSurface.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORRuledSurface.h"
#include "KORSphere.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"

#include <array>
#include <string>

namespace
{
// Distance of a point to the axis of the frame and its height along it.
void SurConvTCylindrical(const KORMathAxis& iFrame, const KORMathPoint& iPoint, double& oRho, double& oHeight)
{
  const KORMathVector d = iPoint - iFrame.GetOrigin();
  const KORMathVector z = iFrame.GetThirdDirection();
  oHeight = d * z;
  oRho = (d - oHeight * z).Norm();
}

KORNurbsSurface* SurConvTNurbsSurface(KORGeoFactory* iFactory)
{
  const KORMathAxis frame = KORSurConvFrame();
  const KORKnotVector u(3, 0, 3, 0.0, 1.0), v(2, 0, 2, 0.0, 1.5);
  const long nu = u.GetNumberOfControlPoints(), nv = v.GetNumberOfControlPoints();
  KORMathGridOfPoints grid(nu, nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
      grid.SetPoint(frame.EvalPoint(i, j, 0.3 * std::sin(1.1 * i + 0.7 * j)), i, j);
  return iFactory->CreateNurbsSurface(u, v, 0, grid, nullptr, KORParameterizationAsGiven);
}

// The rule of the kind lies on the input: a measure of a point's distance to the exact surface.
struct SurConvTCase
{
  const char* name;
  std::function<KORSurface*(KORGeoFactory*)> make;
  std::function<double(const KORSurface*, const KORMathPoint&)> distance;
  double size;
  // False when the surface converted is another one representing the input, on its own parameters.
  bool sameCorners = true;
};

double SurConvTByInversion(const KORSurface* iInput, const KORMathPoint& iPoint)
{
  KORSurParam param;
  iInput->GetParam(iPoint, param);
  KORMathPoint foot;
  iInput->EvalPoint(param, foot);
  return foot.DistanceTo(iPoint);
}

std::vector<SurConvTCase> SurConvTCurvedCases()
{
  const KORMathAxis frame = KORSurConvFrame();
  return {
    {"cylinder",
     [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateCylinder(frame, 2.5, -1.0, 3.0, 0.4, 4.9); },
     [frame](const KORSurface*, const KORMathPoint& p) {
       double rho = 0, height = 0;
       SurConvTCylindrical(frame, p, rho, height);
       return std::fabs(rho - 2.5);
     },
     6.0},
    {"cone",
     [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateCone(frame, 2.0, 0.5, -0.3, 2.2, 0.5, 3.0); },
     SurConvTByInversion, 6.0},
    {"sphere",
     [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateSphere(frame, 3.0, 0.5, 5.5, -1.2, 0.9); },
     [frame](const KORSurface*, const KORMathPoint& p) {
       return std::fabs(p.DistanceTo(frame.GetOrigin()) - 3.0);
     },
     6.0},
    {"whole sphere", [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateSphere(frame, 3.0); },
     [frame](const KORSurface*, const KORMathPoint& p) {
       return std::fabs(p.DistanceTo(frame.GetOrigin()) - 3.0);
     },
     6.0},
    {"offset of a sphere, through the surface representing it",
     [frame](KORGeoFactory* f) -> KORSurface* {
       return f->CreateOffsetSurface(0.5, f->CreateSphere(frame, 3.0, 0.5, 5.5, -1.2, 0.9));
     },
     [frame](const KORSurface*, const KORMathPoint& p) {
       return std::fabs(p.DistanceTo(frame.GetOrigin()) - 3.5);
     },
     7.0, false},
    {"torus",
     [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateTorus(frame, 4.0, -0.6, 3.1, 1.5, 0.2, 5.0); },
     [frame](const KORSurface*, const KORMathPoint& p) {
       double rho = 0, height = 0;
       SurConvTCylindrical(frame, p, rho, height);
       return std::fabs(std::sqrt((rho - 4.0) * (rho - 4.0) + height * height) - 1.5);
     },
     11.0},
    {"revolution",
     [frame](KORGeoFactory* f) -> KORSurface* {
       return f->CreateRevolutionSurface(KORSurConvProfile(f, 6, false, true), frame, 0.3, 4.1);
     },
     SurConvTByInversion, 8.0},
    {"revolution of an arc of a circle",
     [frame](KORGeoFactory* f) -> KORSurface* {
       const KORMathPlane plane(frame.EvalPoint(3.0, 0.0, 1.0), frame.GetFirstDirection(),
                                frame.GetThirdDirection());
       return f->CreateRevolutionSurface(f->CreateCircle(1.2, plane, -1.0, 2.5), frame, 0.5, 2.0);
     },
     SurConvTByInversion, 8.0},
    {"revolution of a rational profile",
     [frame](KORGeoFactory* f) -> KORSurface* {
       return f->CreateRevolutionSurface(KORSurConvProfile(f, 5, true), frame, -1.0, 2.0);
     },
     SurConvTByInversion, 8.0},
  };
}
} // namespace

// Every kind of revolution gives a rational NURBS surface whose points all lie on the input, and
// which meets the input at its corners and the middles of its borders.
TEST(KORConvertSurToNurbsSur, SurfacesOfRevolutionAreConvertedExactly)
{
  for (const SurConvTCase& c : SurConvTCurvedCases())
  {
    SCOPED_TRACE(c.name);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* input = c.make(factory);
    ASSERT_NE(input, nullptr);
    KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *input, ADVANCED));
    EXPECT_EQ(conversion->RunWithSameParametrisation(), 0);
    KORNurbsSurface* result = conversion->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsRational());
    const double far = KORSurConvLargest(result, 20, [&](const KORMathPoint& p) { return c.distance(input, p); });
    EXPECT_LT(far, 1e-12 * c.size);
    if (!c.sameCorners)
      continue;
    double uL = 0, vL = 0, uH = 0, vH = 0;
    KORSurConvLimits(input, uL, vL, uH, vH);
    for (double u : {uL, 0.5 * (uL + uH), uH})
      for (double v : {vL, 0.5 * (vL + vH), vH})
        EXPECT_LT(KORSurConvPoint(result, u, v).DistanceTo(KORSurConvPoint(input, u, v)), 1e-12 * c.size)
          << u << " " << v;
  }
}

TEST(KORConvertSurToNurbsSur, APlaneGivesItsFourCorners)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KORSurConvFrame();
  KORPlane* plane = factory->CreatePlane(KORMathPlane(frame.GetOrigin(), frame.GetFirstDirection(),
                                                      frame.GetSecondDirection()));
  double uL = -1.5, vL = 0.25, uH = 3.0, vH = 4.5;
  KORSurLimits limits;
  limits.SetExtremities(uL, vL, uH, vH, plane->GetParamReference());
  plane->SetLimits(limits);
  KORSurConvLimits(plane, uL, vL, uH, vH);
  KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *plane, ADVANCED));
  EXPECT_EQ(conversion->RunWithSameParametrisation(), 1);
  KORNurbsSurface* result = conversion->GetNurbsSurface();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->IsRational());
  ASSERT_EQ(result->GetKnotVectorU()->GetNumberOfControlPoints(), 2);
  ASSERT_EQ(result->GetKnotVectorV()->GetNumberOfControlPoints(), 2);
  const double corners[4][2] = {{uL, vL}, {uL, vH}, {uH, vL}, {uH, vH}};
  for (int k = 0; k < 4; ++k)
  {
    KORMathPoint pole;
    result->GetOneControlPoint(k / 2 + 1, k % 2 + 1, pole);
    EXPECT_LT(pole.DistanceTo(KORSurConvPoint(plane, corners[k][0], corners[k][1])), 1e-12 * 10) << k;
  }
  EXPECT_LT(KORSurConvGapAtSameParameters(plane, result, 20), 1e-12 * 10);
}

// Ruled surfaces, generic ruled surfaces and tabulated cylinders keep the input's parameters.
TEST(KORConvertSurToNurbsSur, RuledSurfacesAndTabulatedCylindersKeepTheParameters)
{
  const KORMathAxis frame = KORSurConvFrame();
  const std::vector<std::pair<const char*, std::function<KORSurface*(KORGeoFactory*)>>> cases = {
    {"draft along a cubic",
     [](KORGeoFactory* f) -> KORSurface* {
       return f->CreateRuledSurface(KORSurConvProfile(f, 5), KORSurConvFrame().GetFirstDirection(), 12.0, -1.0,
                                    2.5, nullptr, nullptr);
     }},
    {"generic ruled",
     [frame](KORGeoFactory* f) -> KORSurface* {
       KORMathSetOfPointsND parameters(1), points(8), first(8), second(8);
       for (double t : {0.0, 0.7, 1.5, 2.0, 3.1})
       {
         parameters.AddPoint(&t);
         const KORMathPoint p1 = frame.EvalPoint(t, 0.3 * t * t, 0.0), p2 = frame.EvalPoint(t, 2.0 + t, 1.5);
         const KORMathVector d1 = frame.EvalPoint(1.0, 0.6 * t, 0.0) - frame.GetOrigin();
         const KORMathVector d2 = frame.EvalPoint(1.0, 1.0, 0.0) - frame.GetOrigin();
         const KORMathVector s1 = frame.EvalPoint(0.0, 0.6, 0.0) - frame.GetOrigin();
         double row[3][8] = {{-1, p1.GetX(), p1.GetY(), p1.GetZ(), -1, p2.GetX(), p2.GetY(), p2.GetZ()},
                             {-1, d1.GetX(), d1.GetY(), d1.GetZ(), -1, d2.GetX(), d2.GetY(), d2.GetZ()},
                             {-1, s1.GetX(), s1.GetY(), s1.GetZ(), -1, 0, 0, 0}};
         points.AddPoint(row[0]);
         first.AddPoint(row[1]);
         second.AddPoint(row[2]);
       }
       return f->CreateGenericRuledSurface(&parameters, &points, &first, &second, 1, 5);
     }},
    {"tabulated cylinder of a rational cubic",
     [frame](KORGeoFactory* f) -> KORSurface* {
       return f->CreateTabulatedCylinder(KORSurConvProfile(f, 4, true), frame.GetSecondDirection(), -0.5, 2.0);
     }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.first);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* input = c.second(factory);
    ASSERT_NE(input, nullptr);
    KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *input, ADVANCED));
    EXPECT_EQ(conversion->RunWithSameParametrisation(), 1);
    KORNurbsSurface* result = conversion->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_LT(KORSurConvGapAtSameParameters(input, result, 20), 1e-12 * 10);
  }
}

TEST(KORConvertSurToNurbsSur, ANurbsSurfaceIsItsOwnResultAndOutlivesTheOperator)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* input = SurConvTNurbsSurface(factory);
  const long before = KORSurConvObjectCount(factory);
  KORConvertSurToNurbsSur* conversion = CreateConvertSurToNurbsSur(factory, *input, ADVANCED);
  EXPECT_EQ(conversion->RunWithSameParametrisation(), 1);
  conversion->Run();
  EXPECT_EQ(conversion->GetNurbsSurface(), input);
  Remove(conversion);
  EXPECT_EQ(conversion, nullptr);
  EXPECT_EQ(KORSurConvObjectCount(factory), before);
}

TEST(KORConvertSurToNurbsSur, ASweepSurfaceGivesTheSurfaceItHolds)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* held = SurConvTNurbsSurface(factory);
  KORSweepSurface* sweep = factory->CreateSweepSurface(held);
  ASSERT_NE(sweep, nullptr);
  const long before = KORSurConvObjectCount(factory);
  {
    KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *sweep, BASIC));
    const std::unique_ptr<KORMathNurbsBipar> bipar(conversion->GetNurbsBipar());
    ASSERT_NE(bipar, nullptr);
    EXPECT_EQ(bipar->GetKnotVectorU()->GetNumberOfControlPoints(),
              held->GetKnotVectorU()->GetNumberOfControlPoints());
    conversion->Run();
    EXPECT_EQ(conversion->RunWithSameParametrisation(), 1);
  }
  // Neither a second run nor the operator's removal takes the held surface away.
  EXPECT_EQ(KORSurConvObjectCount(factory), before);
  EXPECT_LT(KORSurConvGapAtSameParameters(held, sweep, 10), 1e-12);
}

TEST(KORConvertSurToNurbsSur, UnsupportedKindsRaiseNonConvertibleSurfaceType)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORGenericFillet* fillet = KORSurConvGenericFillet(factory);
  ASSERT_NE(fillet, nullptr);
  const long before = KORSurConvObjectCount(factory);
  KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *fillet, ADVANCED));
  EXPECT_EQ(KORSurConvErrorId([&] { conversion->Run(); }), 0x20016u);
  EXPECT_EQ(conversion->GetNurbsSurface(), nullptr);
  EXPECT_EQ(KORSurConvObjectCount(factory), before);
  EXPECT_EQ(KORSurConvErrorId([&] { CreateConvertSurToNurbsSur(nullptr, *fillet, BASIC); }), 0x20003u);
}

// A tabulated cylinder of an arc of a circle: the result lies on the circular cylinder, and where the
// conversion claims the same parameters, it has them.
TEST(KORConvertSurToNurbsSur, ATabulatedArcLiesOnItsCylinder)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KORSurConvFrame();
  KORCurve* arc = factory->CreateCircle(
    2.0, KORMathPlane(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection()), -0.7, 4.4);
  KORSurface* input = factory->CreateTabulatedCylinder(arc, frame.GetThirdDirection(), -1.0, 2.5);
  ASSERT_NE(input, nullptr);
  KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *input, ADVANCED));
  const long same = conversion->RunWithSameParametrisation();
  KORNurbsSurface* result = conversion->GetNurbsSurface();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->IsRational());
  const double far = KORSurConvLargest(result, 20, [&](const KORMathPoint& p) {
    double rho = 0, height = 0;
    SurConvTCylindrical(frame, p, rho, height);
    return std::fabs(rho - 2.0) + std::max(0.0, std::max(-1.0 - height, height - 2.5));
  });
  EXPECT_LT(far, 1e-12 * 6.0);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  KORSurConvLimits(input, uL, vL, uH, vH);
  for (double u : {uL, uH})
    for (double v : {vL, vH})
      EXPECT_LT(KORSurConvPoint(result, u, v).DistanceTo(KORSurConvPoint(input, u, v)), 1e-12 * 6.0);
  if (same)
  {
    EXPECT_LT(KORSurConvGapAtSameParameters(input, result, 20), 1e-12 * 6.0);
  }
}

// An extrapolated NURBS surface: only the part within its limits becomes the result, a new surface.
TEST(KORConvertSurToNurbsSur, AnExtrapolatedNurbsSurfaceIsCutToItsLimits)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* input = SurConvTNurbsSurface(factory);
  const KORMathAxis frame = KORSurConvFrame();
  // One more cubic arc before the first in U, on [-1, 3].
  const KORKnotVector u(3, 0, 4, -1.0, 1.0, 1), v(*input->GetKnotVectorV());
  const long nu = u.GetNumberOfControlPoints(), nv = v.GetNumberOfControlPoints();
  KORMathGridOfPoints grid(nu, nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
      grid.SetPoint(frame.EvalPoint(i - 1.0, j, 0.3 * std::sin(1.1 * i + 0.7 * j)), i, j);
  input->Extrapol(u, v, 0, grid, nullptr);
  ASSERT_NE(input->GetKnotVectorU()->GetIndexOffset(), 0);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  KORSurConvLimits(input, uL, vL, uH, vH);
  const long before = KORSurConvObjectCount(factory);
  KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *input, ADVANCED));
  EXPECT_EQ(conversion->RunWithSameParametrisation(), 1);
  KORNurbsSurface* result = conversion->GetNurbsSurface();
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result, input);
  EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
  EXPECT_EQ(result->GetKnotVectorU()->GetIndexOffset(), 0);
  double ruL = 0, rvL = 0, ruH = 0, rvH = 0;
  KORSurConvLimits(result, ruL, rvL, ruH, rvH);
  EXPECT_NEAR(ruL, uL, 1e-12);
  EXPECT_NEAR(ruH, uH, 1e-12);
  EXPECT_LT(KORSurConvGapAtSameParameters(input, result, 20), 1e-12 * 10);
}
