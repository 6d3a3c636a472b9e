#include "Support/KORTestOperatorMaker.h"

#include "Analysis/KORCurveAffineSupportMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "KOREdgeCurve.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORGeoOpeThrow.h"
#include "KORIntersectionSurSurGen.h"
#include "KORMathVector2D.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathImplicitSystem.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMatchSplineCurve.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"
#include "KORSimCurve.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

KORCurveAffineSupport* KORTestOperatorMaker::CreateCurveAffineSupport(KORGeoFactory* iFactory, KORCurve* iCurve) const
{
  asked.emplace_back("AffineSupport");
  return new KORCurveAffineSupportMk2(iFactory, iCurve);
}

namespace
{
// A tabulated cylinder whose profile is straight: the parallelogram A + a (B - A) + b D, a in [0, 1].
struct KORTestPlanarExtrusion
{
  explicit KORTestPlanarExtrusion(const KORSurface* iSurface)
  {
    const auto* extrusion = dynamic_cast<const KORTabulatedCylinder*>(iSurface);
    KORCurve* profile = extrusion->GetProfile();
    KORCrvLimits limits;
    extrusion->GetProfileLimits(limits);
    KORCrvParam low;
    KORCrvParam high;
    limits.GetLow(low);
    limits.GetHigh(high);
    a = KORPointAt(profile, low);
    e = KORPointAt(profile, high) - a;
    KORMathDirection direction;
    extrusion->GetDirection(direction);
    d = direction;
    normal = e ^ d;
    normal.Normalize();
  }
  // The profile coordinate a of a point of the plane.
  double ProfileCoordinate(const KORMathPoint& iPoint) const
  {
    const KORMathVector x = iPoint - a;
    const double ee = e * e;
    const double ed = e * d;
    const double dd = d * d;
    return ((x * e) * dd - (x * d) * ed) / (ee * dd - ed * ed);
  }
  // The parameters t of the line O + t W whose points have a profile coordinate in [0, 1].
  void Clip(const KORMathPoint& iOrigin, const KORMathVector& iW, double& ioLow, double& ioHigh) const
  {
    const double s0 = ProfileCoordinate(iOrigin);
    const double s1 = ProfileCoordinate(iOrigin + iW) - s0;
    if (s1 == 0.)
    {
      if (s0 < 0. || s0 > 1.)
        ioHigh = ioLow - 1.;
      return;
    }
    const double t0 = -s0 / s1;
    const double t1 = (1. - s0) / s1;
    ioLow = std::max(ioLow, std::min(t0, t1));
    ioHigh = std::min(ioHigh, std::max(t0, t1));
  }

  KORMathPoint a;
  KORMathVector e;
  KORMathVector d;
  KORMathVector normal;
};

// The edge curve of the segment [O + low W, O + high W], or null when it is empty.
KOREdgeCurve* TestSegment(KORGeoFactory* iFactory, const KORMathPoint& iOrigin, const KORMathVector& iW, double iLow,
                          double iHigh)
{
  if (iHigh <= iLow)
    return nullptr;
  KORLine* line = iFactory->CreateLine(iOrigin + iLow * iW, iOrigin + iHigh * iW);
  return iFactory->CreateSimCurve(line);
}

// Curve results given as edge curves, at most one.
template <class Public>
class KORTestCurveResult : public Public
{
public:
  explicit KORTestCurveResult(KORGeoFactory* iFactory) : Public(iFactory) {}
  unsigned char NextCurve() override { return _curve && !_done++ ? 1 : 0; }
  KOREdgeCurve* GetEdgeCurve() override { return _curve; }

protected:
  KOREdgeCurve* _curve = nullptr;
  int _done = 0;
};

// The generic operator's data with a run of its own.
class KORTestIntersectionSurSur : public KORIntersectionSurSurGen
{
public:
  KORTestIntersectionSurSur(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2)
    : KORIntersectionSurSurGen(iFactory, iSurface1, iSurface2)
  {
  }
  unsigned char NextCurve() override { return _curve && !_done++ ? 1 : 0; }
  KOREdgeCurve* GetEdgeCurve() override { return _curve; }
  int Run() override
  {
    const KORTestPlanarExtrusion first(_surfaces[0]);
    const KORTestPlanarExtrusion second(_surfaces[1]);
    KORMathLine line;
    if (Intersect(KORMathPlane(first.a, first.normal), KORMathPlane(second.a, second.normal), line) != 1)
      return 0;
    double low = -KORMathInfinite;
    double high = KORMathInfinite;
    first.Clip(line.GetOrigin(), line.GetVector(), low, high);
    second.Clip(line.GetOrigin(), line.GetVector(), low, high);
    _curve = TestSegment(GetFactory(), line.GetOrigin(), line.GetVector(), low, high);
    return 0;
  }

private:
  KOREdgeCurve* _curve = nullptr;
  int _done = 0;
};

// An extrapolation that extends nothing: its run succeeds, or fails as the maker says.
template <class Public>
class KORTestExtrapolation : public Public
{
public:
  template <class... Result>
  KORTestExtrapolation(KORGeoFactory* iFactory, bool iFail, Result... iResult) : Public(iFactory, iResult...), _fail(iFail)
  {
  }
  int Run() override
  {
    if (_fail)
      KORGeoOpeThrowInternalError(0x20005, "KORTestExtrapolation::Run");
    return 0;
  }

private:
  bool _fail;
};
} // namespace

KORExtrapolCurve* KORTestOperatorMaker::CreateExtrapolation(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                            KORCrvParam& iEnd, double iLength) const
{
  asked.emplace_back("ExtrapolCurve");
  extrapolations.push_back({iCurve, iEnd.GetParam(), 0., 0, iLength, 0.});
  return new KORTestExtrapolation<KORExtrapolCurve>(iFactory, extrapolationsFail,
                                                    extrapolationResult ? extrapolationResult : iCurve);
}

KORExtrapolSurface* KORTestOperatorMaker::CreateExtrapolation(KORGeoFactory* iFactory, KORSurface* iSurface,
                                                              KORSurParam* iParam,
                                                              KORExtrapolSurface::KORSurfaceSide iSide,
                                                              const KORMathVector2D& iExtension) const
{
  asked.emplace_back("ExtrapolSurface");
  extrapolations.push_back(
    {iSurface, iParam->GetParamU(), iParam->GetParamV(), iSide, iExtension.GetX(), iExtension.GetY()});
  return new KORTestExtrapolation<KORExtrapolSurface>(iFactory, extrapolationsFail);
}

KORProjectionCrvSur* KORTestOperatorMaker::CreateProjection(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                            KORCrvLimits* iCurveLimits, KORSurface* iSurface,
                                                            KORSurLimits* iSurfaceLimits) const
{
  asked.emplace_back("Projection");
  return KOROperatorMaker::CreateProjection(iFactory, iCurve, iCurveLimits, iSurface, iSurfaceLimits);
}

KORIntersectionCrvSur* KORTestOperatorMaker::CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                                KORSurface* iSurface) const
{
  asked.emplace_back("IntersectionCrvSur");
  return KOROperatorMaker::CreateIntersection(iFactory, iCurve, iSurface);
}

KORIntersectionSurSur* KORTestOperatorMaker::CreateIntersection(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                                KORSurface* iSurface2) const
{
  asked.emplace_back("IntersectionSurSur");
  return new KORTestIntersectionSurSur(iFactory, iSurface1, iSurface2);
}

namespace
{
// The gap of two surface points, the third equation of the pair of surfaces left out: a plain
// implicit system whose null test is the gap's norm against a tolerance.
class TestSurfaceGapSystem : public KORMathImplicitSystem
{
public:
  TestSurfaceGapSystem(KORSurface* iSurface1, KORSurface* iSurface2, double iTolerance)
    : KORMathImplicitSystem(4), _tolerance(iTolerance)
  {
    iSurface1->GetGlobalEquation(_first[0], _first[1], _first[2]);
    iSurface2->GetGlobalEquation(_second[0], _second[1], _second[2]);
  }

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF) const override
  {
    for (int k = 0; k < 3; ++k)
      oF[k] = _first[k]->Eval(iX[0], iX[1]) - _second[k]->Eval(iX[2], iX[3]);
  }
  bool IsNull(const double*, const double* iF, double& oNorm, const KORMathMxNFullMatrix*) const override
  {
    oNorm = iF[0] * iF[0] + iF[1] * iF[1] + iF[2] * iF[2];
    return oNorm <= _tolerance * _tolerance;
  }

private:
  const KORMathFunctionXY* _first[3] = {nullptr, nullptr, nullptr};
  const KORMathFunctionXY* _second[3] = {nullptr, nullptr, nullptr};
  double _tolerance;
};
} // namespace

KORMathImplicitSystem* KORTestOperatorMaker::CreateFunctionIntersectionSurSur(KORSurface* iSurface1,
                                                                             KORSurface* iSurface2,
                                                                             double iTolerance1, double) const
{
  asked.emplace_back("FunctionIntersectionSurSur");
  return new TestSurfaceGapSystem(iSurface1, iSurface2, iTolerance1);
}

KORMatchSplineCurve* KORTestOperatorMaker::CreateMatchSplineCurve(KORMathSetOfPointsND* ioParameters,
                                                                  KORMathSetOfPointsND* ioPoints,
                                                                  KORMathSetOfPointsND* ioFirstDerivs,
                                                                  KORMathSetOfPointsND* ioSecondDerivs) const
{
  asked.emplace_back("MatchSplineCurve");
  return KOROperatorMaker::CreateMatchSplineCurve(ioParameters, ioPoints, ioFirstDerivs, ioSecondDerivs);
}

void KORTestOperatorMaker::KnotInsertion(long iIndex, double iParameter, KORMathSetOfPointsND& ioParameters,
                                         KORMathSetOfPointsND& ioPoints, KORMathSetOfPointsND& ioFirstDerivs,
                                         KORMathSetOfPointsND& ioSecondDerivs) const
{
  asked.emplace_back("KnotInsertion");
  KOROperatorMaker::KnotInsertion(iIndex, iParameter, ioParameters, ioPoints, ioFirstDerivs, ioSecondDerivs);
}

namespace
{
// The UV polygon of a loop of p-curve arcs, 64 chords per arc, closed by the last vertex's return to the
// first.
std::vector<std::pair<double, double>> KORTestLoopPolygon(long iCount, const KORPCurve* const* iPCurves,
                                                          const KORCrvParam* iStarts, const KORCrvParam* iEnds)
{
  constexpr long chords = 64;
  std::vector<std::pair<double, double>> polygon;
  for (long k = 0; k < iCount; ++k)
    for (long s = 0; s < chords; ++s)
    {
      KORSurParam uv;
      iPCurves[k]->EvalUV(KORCrvParam(double(s) / chords, iStarts[k], iEnds[k]), KORCrvEvalCommand::EvalPoint, &uv,
                          nullptr, nullptr, nullptr);
      double u, v;
      uv.GetParams(u, v);
      polygon.emplace_back(u, v);
    }
  return polygon;
}
} // namespace

long KORTestOperatorMaker::PositionInLoop(KORGeoFactory*, const KORSurParam& iParam, long iCount,
                                          const KORPCurve* const* iPCurves, const KORCrvParam* iStarts,
                                          const KORCrvParam* iEnds, double iTolerance) const
{
  asked.emplace_back("PositionInLoop");
  const std::vector<std::pair<double, double>> polygon = KORTestLoopPolygon(iCount, iPCurves, iStarts, iEnds);
  double u, v;
  iParam.GetParams(u, v);
  double winding = 0.0;
  const size_t count = polygon.size();
  for (size_t k = 0; k < count; ++k)
  {
    const auto [u0, v0] = polygon[k];
    const auto [u1, v1] = polygon[(k + 1) % count];
    const double du = u1 - u0, dv = v1 - v0;
    const double length2 = du * du + dv * dv;
    const double t = length2 > 0.0 ? std::clamp(((u - u0) * du + (v - v0) * dv) / length2, 0.0, 1.0) : 0.0;
    if (std::hypot(u0 + t * du - u, v0 + t * dv - v) <= iTolerance)
      return 0;
    winding += std::atan2((u0 - u) * (v1 - v) - (v0 - v) * (u1 - u), (u0 - u) * (u1 - u) + (v0 - v) * (v1 - v));
  }
  return std::fabs(winding) > KORPI ? 1 : -1;
}

long KORTestOperatorMaker::OrientationOfLoop(KORGeoFactory*, long iCount, const KORPCurve* const* iPCurves,
                                             const KORCrvParam* iStarts, const KORCrvParam* iEnds) const
{
  asked.emplace_back("OrientationOfLoop");
  const std::vector<std::pair<double, double>> polygon = KORTestLoopPolygon(iCount, iPCurves, iStarts, iEnds);
  double area = 0.0;
  for (size_t k = 0; k < polygon.size(); ++k)
  {
    const auto [u0, v0] = polygon[k];
    const auto [u1, v1] = polygon[(k + 1) % polygon.size()];
    area += u0 * v1 - u1 * v0;
  }
  return area > 0.0 ? 1 : area < 0.0 ? -1 : 0;
}
