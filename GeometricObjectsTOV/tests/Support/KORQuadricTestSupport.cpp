#include "KORQuadricTestSupport.h"

#include "KORCrvLimits.h"
#include "Curves/KORCurveServices.h"
#include "KORCurve.h"
#include "KORMathBox.h"
#include "KORMathGridOfPoints.h"
#include "KORMathConstants.h"
#include "KORMathDirBox.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

void KORQuadricTest::TearDown()
{
  for (KORRootContainerTOV* root : _roots)
    CloseRoot(root);
  KORCurveTest::TearDown();
}

KORRootContainerTOV* KORQuadricTest::Root()
{
  _roots.push_back(NewRoot());
  return _roots.back();
}

KORSurface* KORQuadricTest::ReadBack(const KORSurface* iOriginal)
{
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  KORRootContainerTOV* copy = Root();
  EXPECT_EQ(KORTOVReadError(copy, bytes), 0u);
  return dynamic_cast<KORSurface*>(
    copy->GetImplicitContainer()->GetFactory()->FindObjectFromTag(iOriginal->GetPersistentTag()));
}

std::string KORQuadricTest::CorruptedRecordKey(const std::function<void(KORGeoFactory*)>& iCreate,
                                               std::size_t iLength,
                                               const std::vector<std::pair<std::size_t, double>>& iFields)
{
  KORRootContainerTOV* source = Root();
  iCreate(source->GetFactory());
  KORTOVBytes bytes = KORTOVWriteRoot(source);
  const KORTOVStreamLayout layout(bytes);
  EXPECT_EQ(layout.records.size(), 1u);
  if (layout.records.size() != 1u)
    return {};
  EXPECT_EQ(KORTOVReadU32(bytes, layout.records[0] + 12), iLength);
  const std::size_t record = layout.records[0] + 21;
  for (const auto& [offset, value] : iFields)
    std::memcpy(&bytes[record + offset], &value, 8);
  KORRootContainerTOV* copy = Root();
  return KORRaisedBy([&] { KORTOVReadError(copy, bytes); }).key;
}

KORMathPoint KORQuadricPointAt(const KORSurface* iSurface, double iU, double iV)
{
  return KORSurfaceEvalAt(iSurface, iU, iV).point;
}

void KORQuadricExpectDerivatives(const KORSurface* iSurface, double iU, double iV, double iStepU, double iStepV,
                                 double iTolerance)
{
  const KORSurfaceSample at = KORSurfaceEvalAt(iSurface, iU, iV);
  const KORSurfaceSample uPlus = KORSurfaceEvalAt(iSurface, iU + iStepU, iV);
  const KORSurfaceSample uMinus = KORSurfaceEvalAt(iSurface, iU - iStepU, iV);
  const KORSurfaceSample vPlus = KORSurfaceEvalAt(iSurface, iU, iV + iStepV);
  const KORSurfaceSample vMinus = KORSurfaceEvalAt(iSurface, iU, iV - iStepV);
  const double hu = 2.0 * iStepU;
  const double hv = 2.0 * iStepV;
  KORExpectNearVector(at.du, (uPlus.point - uMinus.point) / hu, iTolerance);
  KORExpectNearVector(at.dv, (vPlus.point - vMinus.point) / hv, iTolerance);
  KORExpectNearVector(at.duu, (uPlus.du - uMinus.du) / hu, iTolerance);
  KORExpectNearVector(at.duv, (vPlus.du - vMinus.du) / hv, iTolerance);
  KORExpectNearVector(at.dvv, (vPlus.dv - vMinus.dv) / hv, iTolerance);
  KORExpectNearVector(at.duuu, (uPlus.duu - uMinus.duu) / hu, iTolerance);
  KORExpectNearVector(at.duuv, (vPlus.duu - vMinus.duu) / hv, iTolerance);
  KORExpectNearVector(at.duvv, (vPlus.duv - vMinus.duv) / hv, iTolerance);
  KORExpectNearVector(at.dvvv, (vPlus.dvv - vMinus.dvv) / hv, iTolerance);
  // The normal is the unit Su ^ Sv.
  KORExpectNearVector(at.normal, KORMathDirection(at.du ^ at.dv), 1e-12);
}

void KORQuadricExpectEquations(KORSurface* iSurface, const std::vector<std::pair<double, double>>& iParams,
                               double iTolerance)
{
  iSurface->Lock();
  const KORMathFunctionXY* f[3] = {};
  iSurface->GetEquation(1, 1, f[0], f[1], f[2]);
  KORMathFunctionRN* implicit = iSurface->GetImplicitEquation();
  ASSERT_TRUE(f[0] && f[1] && f[2] && implicit);
  for (const auto& [u, v] : iParams)
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(iSurface, u, v);
    double value[3];
    double du[3];
    double dv[3];
    double duu[3];
    double duv[3];
    double dvv[3];
    for (int m = 0; m < 3; ++m)
      f[m]->Eval(u, v, 7, &value[m], &du[m], &dv[m], &duu[m], &duv[m], &dvv[m]);
    KORExpectNearPoint(KORMathPoint(value[0], value[1], value[2]), s.point, iTolerance);
    KORExpectNearVector(KORMathVector(du[0], du[1], du[2]), s.du, iTolerance);
    KORExpectNearVector(KORMathVector(dv[0], dv[1], dv[2]), s.dv, iTolerance);
    KORExpectNearVector(KORMathVector(duu[0], duu[1], duu[2]), s.duu, iTolerance);
    KORExpectNearVector(KORMathVector(duv[0], duv[1], duv[2]), s.duv, iTolerance);
    KORExpectNearVector(KORMathVector(dvv[0], dvv[1], dvv[2]), s.dvv, iTolerance);
    double x[3];
    s.point.GetCoord(x);
    double implicitValue = 1.0;
    double gradient[3] = {};
    implicit->Eval(x, 3, &implicitValue, gradient, nullptr);
    EXPECT_NEAR(implicitValue, 0.0, iTolerance);
    EXPECT_TRUE(KORMathVector(gradient[0], gradient[1], gradient[2]).IsParallel(s.normal)) << u << " " << v;
  }
  iSurface->Unlock();
}

void KORQuadricExpectBoxes(const KORSurface* iSurface, const std::vector<std::pair<double, double>>& iParams)
{
  KORMathBox box;
  iSurface->GetBoundingBox(box);
  KORMathDirBox dirBox;
  iSurface->GetDirBox(dirBox);
  for (const auto& [u, v] : iParams)
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(iSurface, u, v);
    EXPECT_TRUE(box.IsContaining(s.point)) << u << " " << v;
    EXPECT_LE(s.normal.GetAngleTo(dirBox.GetDirection()), dirBox.GetHalfAngle() + 1e-9) << u << " " << v;
  }
}

void KORQuadricExpectInversion(const KORSurface* iSurface, const std::vector<std::pair<double, double>>& iParams,
                               double iTolerance)
{
  for (const auto& [u, v] : iParams)
  {
    KORSurParam found;
    EXPECT_EQ(iSurface->GetParam(KORQuadricPointAt(iSurface, u, v), found), KORSurface::KOROneSolution)
      << u << " " << v;
    EXPECT_NEAR(found.GetParamU(), u, iTolerance) << u << " " << v;
    EXPECT_NEAR(found.GetParamV(), v, iTolerance) << u << " " << v;
  }
}

void KORQuadricExpectMoved(const KORSurface* iSurface, const KORMathTransformation& iTransformation,
                           const KORMathTransformation2D* iMap, const std::vector<std::pair<double, double>>& iParams,
                           const std::vector<KORMathPoint>& iBefore, double iTolerance)
{
  for (std::size_t k = 0; k < iParams.size(); ++k)
  {
    KORMathPoint2D mapped(iParams[k].first, iParams[k].second);
    if (iMap)
      mapped = iMap->Apply(mapped);
    KORExpectNearPoint(KORQuadricPointAt(iSurface, mapped.GetX(), mapped.GetY()),
                       iTransformation.Apply(iBefore[k]), iTolerance);
  }
}

std::vector<KORMathPoint> KORQuadricPoints(const KORSurface* iSurface,
                                           const std::vector<std::pair<double, double>>& iParams)
{
  std::vector<KORMathPoint> points;
  for (const auto& [u, v] : iParams)
    points.push_back(KORQuadricPointAt(iSurface, u, v));
  return points;
}

void KORQuadricExpectExtracted(const KORSurface* iSurface, KORGeoFactory* iFactory, KORIsoParameter iIso,
                               double iU, double iV, const KORMathPoint& iStart, const KORMathPoint& iEnd)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  KORCurve* curve = iSurface->ExtractIsoParametricCurve(iIso, param, iFactory);
  ASSERT_NE(curve, nullptr);
  KORCrvLimits limits;
  curve->GetLimits(limits);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetExtremities(low, high);
  KORExpectNearPoint(KORPointAt(*curve, low), iStart, 1e-12);
  KORExpectNearPoint(KORPointAt(*curve, high), iEnd, 1e-12);
}

void KORQuadricExpectGrid(const KORSurface* iSurface, long iRows, long iColumns)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  KORMathGridOfPoints grid(iRows, iColumns);
  iSurface->Eval(limits, 1, &grid, nullptr, nullptr);
  for (long i = 0; i < iRows; ++i)
    for (long j = 0; j < iColumns; ++j)
      KORExpectNearPoint(grid.GetPoint(i, j),
                         KORQuadricPointAt(iSurface, uMin + i * (uMax - uMin) / (iRows - 1),
                                           vMin + j * (vMax - vMin) / (iColumns - 1)),
                         1e-12);
}
