#include "KORExtrapolNurbsCurve.h"
#include "KORExtrapolNurbsSurface.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathVector2D.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPNurbs.h"
#include "KORParamData.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
void ExtrapolExpectSameKnots(const KORKnotVector& iRead, const KORKnotVector& iSaved)
{
  EXPECT_EQ(iRead.GetDegree(), iSaved.GetDegree());
  EXPECT_EQ(iRead.GetIndexOffset(), iSaved.GetIndexOffset());
  ASSERT_EQ(iRead.GetNumberOfKnots(), iSaved.GetNumberOfKnots());
  const double* read = nullptr;
  const double* saved = nullptr;
  iRead.GetKnots(read);
  iSaved.GetKnots(saved);
  for (long k = 0; k < iSaved.GetNumberOfKnots(); ++k)
  {
    EXPECT_EQ(read[k], saved[k]);
    EXPECT_EQ(iRead.GetKnotMultiplicity(k + 1), iSaved.GetKnotMultiplicity(k + 1));
  }
}

// Points by arc and local parameter on every arc of the curves.
void ExtrapolExpectSameCurve(const KORCurve* iRead, const KORCurve* iSaved)
{
  ExtrapolExpectSameKnots(*iRead->GetKnotVector(), *iSaved->GetKnotVector());
  KORCrvLimits limits;
  iSaved->GetMaxLimits(limits);
  for (long arc = limits.GetLowArcNumber(); arc <= limits.GetHighArcNumber(); ++arc)
  {
    KORMathPoint read;
    KORMathPoint saved;
    iRead->Eval(KORCrvParam(KORParamData{0.1, arc}, iRead->GetParamReference()), KORCrvEvalCommand::EvalPoint, &read,
                nullptr, nullptr, nullptr);
    iSaved->Eval(KORCrvParam(KORParamData{0.1, arc}, iSaved->GetParamReference()), KORCrvEvalCommand::EvalPoint,
                 &saved, nullptr, nullptr, nullptr);
    EXPECT_EQ(read.DistanceTo(saved), 0.0) << arc;
  }
}
} // namespace

// Curves and a surface extended in place keep their identity, knots, offsets and extrapolation data
// through save and load.
TEST(KORExtrapolNurbsReloadTest, ExtendedCurvesAndSurfacesSurviveSaveAndLoad)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  auto* curve = static_cast<KORNurbsCurve*>(KORTestRationalUnitCircle(factory));
  KORCrvParam start;
  curve->CreateParam(0.0, start);
  Remove(CreateExtrapolation(factory, curve, 0.5, start));

  const KORKnotVector planeKnots(3, 0, 3, 0.0, 1.0);
  KORKnotVector knots(planeKnots);
  const double uv[] = {0.0, 0.0, 0.5, 0.4, 1.0, 0.1, 1.6, 0.9, 2.0, 1.0, 2.5, 1.5};
  KORPNurbs* pcurve = factory->CreatePNurbs(knots, 0, uv, nullptr, container.PlaneZ0(), KORParameterizationAsGiven);
  KORCrvParam end;
  pcurve->CreateParam(3.0, end);
  Remove(CreateExtrapolation(factory, pcurve, 0.7, end));

  const KORKnotVector cubic(3, 0, 3, 0.0, 1.0);
  KORMathGridOfPoints grid(6, 6);
  for (long i = 0; i < 6; ++i)
    for (long j = 0; j < 6; ++j)
      grid.SetPoint(KORMathPoint(i, j, 0.1 * i * j - 0.2 * j), i, j);
  KORNurbsSurface* surface = factory->CreateNurbsSurface(cubic, cubic, 0, grid, nullptr, KORParameterizationAsGiven);
  Remove(CreateExtrapolation(factory, surface, KORMathVector2D(1.0, 0.5), KORTestSurParamAt(surface, 0.0, 0.0)));
  KORSurLimits limits;
  surface->GetMaxLimits(limits);
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  Remove(CreateExtrapolation(factory, surface, KORMathVector2D(0.8, 0.0), KORTestSurParamAt(surface, lowU, 1.0)));

  KORReloadedContainer reloaded(factory);
  auto* readCurve = reloaded.Find<KORNurbsCurve>(curve);
  auto* readPCurve = reloaded.Find<KORPNurbs>(pcurve);
  auto* readSurface = reloaded.Find<KORNurbsSurface>(surface);
  ASSERT_TRUE(readCurve && readPCurve && readSurface);
  ExtrapolExpectSameCurve(readCurve, curve);
  ExtrapolExpectSameCurve(readPCurve, pcurve);

  ExtrapolExpectSameKnots(*readSurface->GetKnotVectorU(), *surface->GetKnotVectorU());
  ExtrapolExpectSameKnots(*readSurface->GetKnotVectorV(), *surface->GetKnotVectorV());
  double read[2][4];
  double saved[2][4];
  readSurface->GetExtrapolationData(read[0], read[1]);
  surface->GetExtrapolationData(saved[0], saved[1]);
  for (int side = 0; side < 4; ++side)
  {
    EXPECT_EQ(read[0][side], saved[0][side]);
    EXPECT_EQ(read[1][side], saved[1][side]);
  }
  for (double u : {lowU - 0.5, lowU + 0.3, 1.5, highU - 0.1})
    for (double v : {lowV + 0.1, 1.2, highV - 0.2})
    {
      KORMathPoint a;
      KORMathPoint b;
      readSurface->EvalPoint(KORTestSurParamAt(readSurface, u, v), a);
      surface->EvalPoint(KORTestSurParamAt(surface, u, v), b);
      EXPECT_EQ(a.DistanceTo(b), 0.0);
    }
}
