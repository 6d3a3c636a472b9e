#include "SurfaceConversion/KORSurConvTestKit.h"

#include "KORCone.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KOROffsetSurface.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"
#include "KORFrFNurbsBipar.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORRuledSurface.h"
#include "KORGenericRuledSurface.h"
#include "KORGenericFillet.h"
#include "KORSweepSurface.h"
#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORSurFittingToNurbsSur.h"

#include <limits>

namespace
{
struct SurFitTDeleter
{
  void operator()(KORSurFittingToNurbsSur* iOperator) const { Remove(iOperator); }
};
using SurFitTPtr = std::unique_ptr<KORSurFittingToNurbsSur, SurFitTDeleter>;

// Height along the frame's axis and distance to it.
void SurFitTCylindrical(const KORMathAxis& iFrame, const KORMathPoint& iPoint, double& oRho, double& oHeight)
{
  const KORMathVector d = iPoint - iFrame.GetOrigin();
  oHeight = d * iFrame.GetThirdDirection();
  oRho = (d - oHeight * iFrame.GetThirdDirection()).Norm();
}

double SurFitTTorusDistance(const KORMathAxis& iFrame, const KORMathPoint& iPoint)
{
  double rho = 0, height = 0;
  SurFitTCylindrical(iFrame, iPoint, rho, height);
  return std::fabs(std::sqrt((rho - 4.0) * (rho - 4.0) + height * height) - 1.5);
}

// The distance to the input by inversion on it.
double SurFitTByInversion(const KORSurface* iInput, const KORMathPoint& iPoint)
{
  KORSurParam param;
  iInput->GetParam(iPoint, param);
  return KORSurConvPoint(iInput, param.GetParamU(), param.GetParamV()).DistanceTo(iPoint);
}

// A wavy bicubic surface, rational with iRational, over [0, 3] x [0, 2] (or a single point with
// iCollapsed).
KORNurbsSurface* SurFitTWavy(KORGeoFactory* iFactory, bool iRational, bool iCollapsed = false, long iDegree = 3)
{
  const KORMathAxis frame = KORSurConvFrame();
  const KORKnotVector u(iDegree, 0, 4, 0.0, 0.75), v(iDegree, 0, 3, 0.0, 2.0 / 3.0);
  const long nu = u.GetNumberOfControlPoints(), nv = v.GetNumberOfControlPoints();
  KORMathGridOfPoints grid(nu, nv);
  std::vector<double> weights;
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      grid.SetPoint(iCollapsed ? frame.GetOrigin() : frame.EvalPoint(1.1 * i, 0.9 * j, 0.5 * std::sin(1.1 * i + 0.7 * j)),
                    i, j);
      weights.push_back(1.0 + 0.3 * std::cos(0.8 * i + 1.3 * j));
    }
  return iFactory->CreateNurbsSurface(u, v, iRational ? 1 : 0, grid, iRational ? weights.data() : nullptr,
                                      KORParameterizationAsGiven);
}

void SurFitTExpectCaps(const KORNurbsSurface* iResult, const long iCaps[4])
{
  const KORKnotVector& u = *iResult->GetKnotVectorU();
  const KORKnotVector& v = *iResult->GetKnotVectorV();
  if (iCaps[0] > 0)
  {
    EXPECT_LE(u.GetDegree(), iCaps[0]);
  }
  if (iCaps[1] > 0)
  {
    EXPECT_LE(u.GetNumberOfArcs(), iCaps[1]);
  }
  if (iCaps[2] > 0)
  {
    EXPECT_LE(v.GetDegree(), iCaps[2]);
  }
  if (iCaps[3] > 0)
  {
    EXPECT_LE(v.GetNumberOfArcs(), iCaps[3]);
  }
}

void SurFitTSetCaps(KORSurFittingToNurbsSur& ioFitting, const long iCaps[4])
{
  ioFitting.SetMaxDegreeU(iCaps[0]);
  ioFitting.SetMaxSegmentsU(iCaps[1]);
  ioFitting.SetMaxDegreeV(iCaps[2]);
  ioFitting.SetMaxSegmentsV(iCaps[3]);
}

bool SurFitTPolesFinite(const KORNurbsSurface* iSurface)
{
  const long nu = iSurface->GetKnotVectorU()->GetNumberOfControlPoints();
  const long nv = iSurface->GetKnotVectorV()->GetNumberOfControlPoints();
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
    {
      const KORMathPoint p = iSurface->GetOneControlPoint(i, j);
      if (!std::isfinite(p.GetX()) || !std::isfinite(p.GetY()) || !std::isfinite(p.GetZ()))
        return false;
    }
  return true;
}
} // namespace

// A torus without rational results: polynomial, within the tolerance on a 50 x 50 grid, the reported
// deviation within 1.5 times the grid's largest distance, caps met, and the result survives save and
// load; an operator removed without handing it out takes it along.
TEST(KORSurFittingToNurbsSur, ATorusIsFittedWithinTheToleranceAndTheCaps)
{
  struct Case
  {
    double tolerance;
    long caps[4];
  };
  for (const Case& c : {Case{1e-3, {0, 0, 0, 0}}, Case{1e-4, {0, 0, 0, 0}}, Case{1e-3, {4, 8, 4, 8}}})
  {
    SCOPED_TRACE(c.tolerance);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    const KORMathAxis frame = KORSurConvFrame();
    KORSurface* torus = factory->CreateTorus(frame, 4.0, -0.6, 3.1, 1.5, 0.2, 5.0);
    const long before = KORSurConvObjectCount(factory);
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *torus, c.tolerance, 0, ADVANCED));
    SurFitTSetCaps(*fitting, c.caps);
    fitting->Run();
    KORNurbsSurface* result = fitting->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsRational());
    EXPECT_EQ(fitting->IsExactTransformation(), 0);
    const double deviation = fitting->GetMaxDeviation();
    EXPECT_GT(deviation, 0.0);
    EXPECT_LE(deviation, c.tolerance);
    SurFitTExpectCaps(result, c.caps);
    const auto distance = [&](const KORMathPoint& p) { return SurFitTTorusDistance(frame, p); };
    const double largest = KORSurConvLargest(result, 50, distance);
    EXPECT_LE(largest, c.tolerance);
    EXPECT_LE(largest, 1.5 * deviation);
    // Same parameters: the corners meet the torus's corners.
    EXPECT_LE(KORSurConvGapAtSameParameters(torus, result, 20), c.tolerance);
    EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
    KORSurConvExpectSurvivesSaveAndLoad(factory, result);
  }
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* torus = factory->CreateTorus(KORSurConvFrame(), 4.0, -0.6, 3.1, 1.5, 0.2, 5.0);
  const long before = KORSurConvObjectCount(factory);
  KORSurFittingToNurbsSur* fitting = CreateSurFittingToNurbsSur(factory, *torus, 1e-3, 0, BASIC);
  EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
  Remove(fitting);
  EXPECT_EQ(fitting, nullptr);
  EXPECT_EQ(KORSurConvObjectCount(factory), before);
}

// The type-specific constructions: each result is polynomial, lies within the tolerance of the input
// on a 50 x 50 grid (closed forms where there is one), has the input's parameters at the corners,
// and its reported deviation is within 1.5 times of the grid's largest distance; degree caps below 5
// and arc caps are met.
TEST(KORSurFittingToNurbsSur, EachKindOfSurfaceIsFittedByPolynomials)
{
  const KORMathAxis frame = KORSurConvFrame();
  struct Case
  {
    const char* name;
    std::function<KORSurface*(KORGeoFactory*)> make;
    std::function<double(const KORSurface*, const KORMathPoint&)> distance;
  };
  const std::vector<Case> cases = {
    {"sphere",
     [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateSphere(frame, 3.0, 0.5, 5.5, -1.2, 0.9); },
     [frame](const KORSurface*, const KORMathPoint& p) { return std::fabs(p.DistanceTo(frame.GetOrigin()) - 3.0); }},
    {"cylinder",
     [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateCylinder(frame, 2.5, -1.0, 3.0, 0.4, 4.9); },
     [frame](const KORSurface*, const KORMathPoint& p) {
       double rho = 0, height = 0;
       SurFitTCylindrical(frame, p, rho, height);
       return std::fabs(rho - 2.5);
     }},
    {"cone", [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateCone(frame, 2.0, 0.5, -0.3, 2.2, 0.5, 3.0); },
     SurFitTByInversion},
    {"revolution",
     [frame](KORGeoFactory* f) -> KORSurface* {
       return f->CreateRevolutionSurface(KORSurConvProfile(f, 6), frame, 0.3, 4.1);
     },
     SurFitTByInversion},
    {"tabulated cylinder of an arc",
     [frame](KORGeoFactory* f) -> KORSurface* {
       KORCurve* arc = f->CreateCircle(
         2.0, KORMathPlane(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection()), -0.7, 4.4);
       return f->CreateTabulatedCylinder(arc, frame.GetThirdDirection(), -1.0, 2.5);
     },
     [frame](const KORSurface*, const KORMathPoint& p) {
       double rho = 0, height = 0;
       SurFitTCylindrical(frame, p, rho, height);
       return std::fabs(rho - 2.0);
     }},
    {"torus", [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateTorus(frame, 4.0, -0.6, 3.1, 1.5, 0.2, 5.0); },
     [frame](const KORSurface*, const KORMathPoint& p) { return SurFitTTorusDistance(frame, p); }},
  };
  struct Setting
  {
    double tolerance;
    long caps[4];
  };
  for (const Setting& setting : {Setting{1e-3, {0, 0, 0, 0}}, Setting{1e-5, {0, 0, 0, 0}}, Setting{1e-3, {4, 12, 4, 12}}})
    for (const Case& c : cases)
    {
      const double tolerance = setting.tolerance;
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(tolerance) + " caps " + std::to_string(setting.caps[0]));
      KORFrFTestContainer container;
      KORGeoFactory* factory = container.Factory();
      KORSurface* input = c.make(factory);
      ASSERT_NE(input, nullptr);
      SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *input, tolerance, 0, ADVANCED));
      SurFitTSetCaps(*fitting, setting.caps);
      fitting->Run();
      KORNurbsSurface* result = fitting->GetNurbsSurface();
      ASSERT_NE(result, nullptr);
      SurFitTExpectCaps(result, setting.caps);
      EXPECT_FALSE(result->IsRational());
      EXPECT_EQ(fitting->IsExactTransformation(), 0);
      const double deviation = fitting->GetMaxDeviation();
      const double largest =
        KORSurConvLargest(result, 50, [&](const KORMathPoint& p) { return c.distance(input, p); });
      EXPECT_LE(largest, 1.5 * deviation + 1e-12);
      // Quartics on 12 even arcs cannot follow the wavy cubic profile to 1e-3: the deviation says so.
      const double reach = std::string(c.name) == "revolution" && setting.caps[0] > 0 ? 5.0 * tolerance : tolerance;
      EXPECT_LE(deviation, reach);
      EXPECT_LE(largest, reach);
      double uL = 0, vL = 0, uH = 0, vH = 0;
      KORSurConvLimits(input, uL, vL, uH, vH);
      for (double u : {uL, uH})
        for (double v : {vL, vH})
          EXPECT_LE(KORSurConvPoint(result, u, v).DistanceTo(KORSurConvPoint(input, u, v)), reach);
    }
}

// The grid fit of a rational NURBS surface refused as such: a polynomial surface at the same
// parameters, within the reported deviation at the input's knots (samples of the fit), within 1.5
// times it on a 50 x 50 grid; degree caps below 5 and arc caps are met, even when the tolerance
// cannot be (the deviation then says so).
TEST(KORSurFittingToNurbsSur, ARationalNurbsSurfaceIsFittedOnItsKnots)
{
  struct Case
  {
    const char* name;
    long caps[4];
    bool force;
    bool reachable;
  };
  for (const Case& c : {Case{"no caps", {0, 0, 0, 0}, false, true}, Case{"degree 3 forced", {3, 0, 3, 0}, true, true},
                        Case{"degree 4 U", {4, 0, 0, 0}, false, true}, Case{"arcs", {0, 24, 5, 20}, false, true},
                        Case{"too few arcs", {0, 4, 0, 3}, false, false},
                        Case{"caps beyond the samples", {1000, 100000, 1000, 100000}, true, true}})
  {
    SCOPED_TRACE(c.name);
    const double tolerance = 1e-3;
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORNurbsSurface* input = SurFitTWavy(factory, true);
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *input, tolerance, 0, ADVANCED));
    SurFitTSetCaps(*fitting, c.caps);
    if (c.force)
      fitting->ForceFitting();
    fitting->Run();
    KORNurbsSurface* result = fitting->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, input);
    EXPECT_FALSE(result->IsRational());
    EXPECT_TRUE(SurFitTPolesFinite(result));
    SurFitTExpectCaps(result, c.caps);
    const double deviation = fitting->GetMaxDeviation();
    EXPECT_GT(deviation, 0.0);
    if (c.reachable)
    {
      EXPECT_LE(deviation, tolerance);
    }
    else
    {
      EXPECT_GT(deviation, tolerance);
    }
    const KORKnotVector& knotsU = *input->GetKnotVectorU();
    const KORKnotVector& knotsV = *input->GetKnotVectorV();
    const double *ku = nullptr, *kv = nullptr;
    knotsU.GetKnots(ku);
    knotsV.GetKnots(kv);
    double atKnots = 0.0;
    for (long i = 0; i < knotsU.GetNumberOfKnots(); ++i)
      for (long j = 0; j < knotsV.GetNumberOfKnots(); ++j)
        atKnots = std::max(atKnots, KORSurConvPoint(input, ku[i], kv[j]).DistanceTo(KORSurConvPoint(result, ku[i], kv[j])));
    EXPECT_LE(atKnots, deviation);
    const double gap = KORSurConvGapAtSameParameters(input, result, 50);
    EXPECT_LE(gap, 1.5 * deviation);
    KORSurConvExpectSurvivesSaveAndLoad(factory, result);
  }
}

// The exact path: a rational result allowed is the exact conversion, deviation 0; a polynomial NURBS
// input is its own result and stays in the factory when the operator goes.
TEST(KORSurFittingToNurbsSur, ExactConversionsReportNoDeviation)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KORSurConvFrame();
  KORSurface* sphere = factory->CreateSphere(frame, 3.0, 0.5, 5.5, -1.2, 0.9);
  {
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *sphere, 1e-3, 1, BASIC));
    EXPECT_EQ(fitting->IsExactTransformation(), 1);
    EXPECT_EQ(fitting->GetMaxDeviation(), 0.0);
    KORNurbsSurface* result = fitting->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsRational());
    EXPECT_LE(KORSurConvLargest(result, 20,
                                [&](const KORMathPoint& p) { return std::fabs(p.DistanceTo(frame.GetOrigin()) - 3.0); }),
              1e-12 * 3.0);
    KORSurConvExpectSurvivesSaveAndLoad(factory, result);
  }
  // A plane is exact and polynomial even when rational results are refused: 2 x 2 poles at its corners.
  KORPlane* plane = factory->CreatePlane(KORMathPlane(frame.GetOrigin(), frame.GetFirstDirection(),
                                                      frame.GetSecondDirection()));
  KORSurLimits limits;
  limits.SetExtremities(-1.5, 0.25, 3.0, 4.5, plane->GetParamReference());
  plane->SetLimits(limits);
  {
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *plane, 1e-3, 0, BASIC));
    EXPECT_EQ(fitting->IsExactTransformation(), 1);
    EXPECT_EQ(fitting->GetMaxDeviation(), 0.0);
    KORNurbsSurface* result = fitting->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsRational());
    EXPECT_EQ(result->GetKnotVectorU()->GetNumberOfControlPoints(), 2);
    EXPECT_EQ(result->GetKnotVectorV()->GetNumberOfControlPoints(), 2);
    EXPECT_LT(KORSurConvGapAtSameParameters(plane, result, 20), 1e-12);
  }
  KORNurbsSurface* polynomial = SurFitTWavy(factory, false);
  const long before = KORSurConvObjectCount(factory);
  {
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *polynomial, 1e-3, 0, BASIC));
    EXPECT_EQ(fitting->IsExactTransformation(), 1);
    EXPECT_EQ(fitting->GetMaxDeviation(), 0.0);
    KORNurbsSurface* result = fitting->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_LT(KORSurConvGapAtSameParameters(polynomial, result, 20), 1e-12);
    std::unique_ptr<KORFrFNurbsBipar> form(fitting->GetNurbsBipar());
    ASSERT_NE(form, nullptr);
  }
  EXPECT_EQ(KORSurConvObjectCount(factory), before);
  EXPECT_NE(factory->FindObjectFromTag(polynomial->GetPersistentTag()), nullptr);
}

// ComputeNewParameter: the result's point at the new parameter is the input's point at the given
// one, within the tolerance, borders included.
TEST(KORSurFittingToNurbsSur, NewParametersLandOnTheSamePoints)
{
  const KORMathAxis frame = KORSurConvFrame();
  const double tolerance = 1e-3;
  for (const bool rational : {false, true})
  {
    SCOPED_TRACE(rational);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* input = rational ? static_cast<KORSurface*>(SurFitTWavy(factory, true))
                                 : static_cast<KORSurface*>(factory->CreateTorus(frame, 4.0, -0.6, 3.1, 1.5, 0.2, 5.0));
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *input, tolerance, 0, BASIC));
    KORNurbsSurface* result = fitting->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    double worst = 0.0;
    for (const auto& uv : KORSurConvGrid(input, 7))
    {
      KORSurParam param;
      input->CreateParam(uv.first, uv.second, param);
      const KORSurParam mapped = fitting->ComputeNewParameter(param);
      worst = std::max(worst, KORSurConvPoint(input, uv.first, uv.second)
                                .DistanceTo(KORSurConvPoint(result, mapped.GetParamU(), mapped.GetParamV())));
    }
    EXPECT_LE(worst, tolerance);
  }
}

// An offset of a NURBS surface: sampled on the reference's knots, evaluated on the offset itself.
TEST(KORSurFittingToNurbsSur, AnOffsetOfANurbsSurfaceIsFittedAtItsDistance)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* base = SurFitTWavy(factory, false);
  KORSurface* offset = factory->CreateOffsetSurface(0.3, base);
  ASSERT_NE(offset, nullptr);
  const double tolerance = 1e-3;
  SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *offset, tolerance, 0, ADVANCED));
  fitting->ForceFitting();
  fitting->Run();
  KORNurbsSurface* result = fitting->GetNurbsSurface();
  ASSERT_NE(result, nullptr);
  EXPECT_LE(fitting->GetMaxDeviation(), tolerance);
  EXPECT_LE(KORSurConvGapAtSameParameters(offset, result, 50), tolerance);
  KORSurConvExpectSurvivesSaveAndLoad(factory, result);
}

// Bad input raises a clear error before anything is made: no factory, a tolerance that is not a
// number or negative, a surface of no extent.
TEST(KORSurFittingToNurbsSur, BadInputRaisesAndMakesNothing)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* wavy = SurFitTWavy(factory, true);
  KORNurbsSurface* point = SurFitTWavy(factory, false, true);
  EXPECT_EQ(KORSurConvErrorId([&] { CreateSurFittingToNurbsSur(nullptr, *wavy, 1e-3, 0, BASIC); }), 0x20003u);
  struct Case
  {
    const char* name;
    KORSurface* input;
    double tolerance;
    unsigned int error;
  };
  for (const Case& c : {Case{"NaN tolerance", wavy, std::numeric_limits<double>::quiet_NaN(), 0x20008u},
                        Case{"negative tolerance", wavy, -1e-3, 0x20008u},
                        Case{"infinite tolerance", wavy, std::numeric_limits<double>::infinity(), 0x20008u},
                        Case{"zero-area surface", point, 1e-3, 0x20010u}})
  {
    SCOPED_TRACE(c.name);
    const long before = KORSurConvObjectCount(factory);
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *c.input, c.tolerance, 0, ADVANCED));
    EXPECT_EQ(KORSurConvErrorId([&] { fitting->Run(); }), c.error);
    EXPECT_EQ(fitting->GetNurbsSurface(), nullptr);
    EXPECT_EQ(KORSurConvObjectCount(factory), before);
  }
  KORSurFittingToNurbsSur* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// The grid fits of surfaces the exact conversion refuses or that are fitted on request: a ball
// rolling between two planes (generic fillet), the rational NURBS surface a sweep holds, a ruled
// surface, the offset of a tabulated cylinder. Each result is polynomial and
// lies within the tolerance of the input at the same parameters on a 50 x 50 grid, within 1.5
// times the deviation reported.
TEST(KORSurFittingToNurbsSur, GridFitsFollowTheInputAtItsParameters)
{
  const KORMathAxis frame = KORSurConvFrame();
  struct Case
  {
    const char* name;
    std::function<KORSurface*(KORGeoFactory*)> make;
    bool force;
  };
  const std::vector<Case> cases = {
    {"generic fillet",
     [](KORGeoFactory* f) -> KORSurface* { return KORSurConvGenericFillet(f); },
     false},
    {"sweep holding a rational surface",
     [](KORGeoFactory* f) -> KORSurface* { return f->CreateSweepSurface(SurFitTWavy(f, true)); }, false},
    {"ruled along a cubic",
     [](KORGeoFactory* f) -> KORSurface* {
       return f->CreateRuledSurface(KORSurConvProfile(f, 5), KORSurConvFrame().GetFirstDirection(), 12.0, -1.0, 2.5,
                                    nullptr, nullptr);
     },
     true},
    {"offset of a tabulated cylinder",
     [frame](KORGeoFactory* f) -> KORSurface* {
       KORCurve* arc = f->CreateCircle(
         2.0, KORMathPlane(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection()), -0.7, 4.4);
       return f->CreateOffsetSurface(0.4, f->CreateTabulatedCylinder(arc, frame.GetThirdDirection(), -1.0, 2.5));
     },
     true},
  };
  const double tolerance = 1e-3;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* input = c.make(factory);
    ASSERT_NE(input, nullptr);
    const long before = KORSurConvObjectCount(factory);
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *input, tolerance, 0, ADVANCED));
    if (c.force)
      fitting->ForceFitting();
    fitting->Run();
    KORNurbsSurface* result = fitting->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    // Only the result was added; nothing of the input's (a sweep's surface) went.
    EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
    EXPECT_FALSE(result->IsRational());
    EXPECT_TRUE(SurFitTPolesFinite(result));
    EXPECT_EQ(fitting->IsExactTransformation(), 0);
    const double deviation = fitting->GetMaxDeviation();
    EXPECT_LE(deviation, tolerance);
    const double gap = KORSurConvGapAtSameParameters(input, result, 50);
    EXPECT_LE(gap, tolerance);
    EXPECT_LE(gap, 1.5 * deviation + 1e-12);
  }
}

// A converted surface with a knot span shorter than the internal minimum length: the result has no
// such span, stays within the tolerance of the input at the same parameters, and a result that moved
// is not reported as exact.
TEST(KORSurFittingToNurbsSur, ShortKnotSpansAreRemovedWithinTheTolerance)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KORSurConvFrame();
  const double knots[] = {0.0, 1.0, 1.0 + 1e-5, 2.0, 3.0};
  const long multiplicities[] = {4, 1, 1, 1, 4};
  const KORKnotVector u(3, 0, 5, knots, multiplicities), v(3, 0, 2, 0.0, 1.0);
  const long nu = u.GetNumberOfControlPoints(), nv = v.GetNumberOfControlPoints();
  KORMathGridOfPoints grid(nu, nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
      grid.SetPoint(frame.EvalPoint(0.8 * i, 0.9 * j, 0.4 * std::sin(1.3 * i + 0.6 * j)), i, j);
  KORNurbsSurface* input = factory->CreateNurbsSurface(u, v, 0, grid, nullptr, KORParameterizationAsGiven);
  const double tolerance = 1e-3;
  const long before = KORSurConvObjectCount(factory);
  {
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *input, tolerance, 0, BASIC));
    KORNurbsSurface* result = fitting->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, input);
    const KORKnotVector& resultU = *result->GetKnotVectorU();
    const double* values = nullptr;
    resultU.GetKnots(values);
    for (long k = 1; k < resultU.GetNumberOfKnots(); ++k)
      EXPECT_GE(values[k] - values[k - 1], tolerance);
    const double gap = KORSurConvGapAtSameParameters(input, result, 50);
    EXPECT_LE(gap, tolerance);
    if (fitting->IsExactTransformation())
    {
      EXPECT_LT(gap, 1e-9);
    }
    else
    {
      EXPECT_LE(gap, 1.5 * fitting->GetMaxDeviation() + 1e-12);
    }
  }
  // The input and the result handed out stay, nothing made on the way does.
  EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
}

// Degree caps on an exact polynomial conversion: with the arc cap equal to the arcs the degree is
// lowered on a copy (the input is left as it was), the deviation reported bounds the change; with
// fewer arcs allowed the surface is fitted again. Caps are met either way.
TEST(KORSurFittingToNurbsSur, CapsOnAnExactConversionLowerTheDegreeOrFitAgain)
{
  struct Case
  {
    const char* name;
    long degree;
    long caps[4];
  };
  for (const Case& c : {Case{"quintic to 4 in U on the same arcs", 5, {4, 4, 0, 0}},
                        Case{"cubic to 2 in U on the same arcs", 3, {2, 4, 0, 0}},
                        Case{"two arcs in V", 3, {0, 0, 0, 2}}})
  {
    SCOPED_TRACE(c.name);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORNurbsSurface* input = SurFitTWavy(factory, false, false, c.degree);
    KORNurbsSurface* copy = factory->CreateNurbsSurface(input);
    const double tolerance = 1e-2;
    SurFitTPtr fitting(CreateSurFittingToNurbsSur(factory, *input, tolerance, 0, ADVANCED));
    SurFitTSetCaps(*fitting, c.caps);
    fitting->Run();
    KORNurbsSurface* result = fitting->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, input);
    EXPECT_EQ(fitting->IsExactTransformation(), 0);
    SurFitTExpectCaps(result, c.caps);
    EXPECT_EQ(KORSurConvGapAtSameParameters(copy, input, 20), 0.0);
    const double deviation = fitting->GetMaxDeviation();
    EXPECT_GT(deviation, 0.0);
    EXPECT_LE(KORSurConvGapAtSameParameters(input, result, 50), 1.5 * deviation);
  }
}

// A second Run replaces a result not handed out and leaves one handed out to its owner; the form
// handed out describes the same surface.
TEST(KORSurFittingToNurbsSur, ASecondRunReplacesOnlyWhatWasNotHandedOut)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* input = SurFitTWavy(factory, true);
  const long before = KORSurConvObjectCount(factory);
  KORSurFittingToNurbsSur* fitting = CreateSurFittingToNurbsSur(factory, *input, 1e-3, 0, BASIC);
  EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
  fitting->Run();
  EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
  KORNurbsSurface* taken = fitting->GetNurbsSurface();
  ASSERT_NE(taken, nullptr);
  std::unique_ptr<KORFrFNurbsBipar> form(fitting->GetNurbsBipar());
  ASSERT_NE(form, nullptr);
  const long poles = taken->GetKnotVectorU()->GetNumberOfControlPoints();
  EXPECT_EQ(form->GetKnotVectorU()->GetNumberOfControlPoints(), poles);
  EXPECT_EQ(form->GetOneControlPoint(poles, 1)->DistanceTo(taken->GetOneControlPoint(poles, 1)), 0.0);
  fitting->Run();
  EXPECT_EQ(KORSurConvObjectCount(factory), before + 2);
  EXPECT_NE(fitting->GetNurbsSurface(), taken);
  Remove(fitting);
  EXPECT_EQ(KORSurConvObjectCount(factory), before + 2);
  EXPECT_LT(KORSurConvGapAtSameParameters(input, taken, 20), 1e-3);
}
