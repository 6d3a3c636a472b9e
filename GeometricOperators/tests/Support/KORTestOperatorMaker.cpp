#include "Support/KORTestOperatorMaker.h"

#include "Analysis/KORCurveAffineSupportMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "KOREdgeCurve.h"
#include "KORCrvLimits.h"
#include "KORGeoOpeThrow.h"
#include "KORMathCircle.h"
#include "KORMathVector2D.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathImplicitSystem.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMatchSplineCurve.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORSimCurve.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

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

class KORTestIntersectionSurSur : public KORTestCurveResult<KORIntersectionSurSur>
{
public:
  KORTestIntersectionSurSur(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2)
    : KORTestCurveResult(iFactory), _surfaces{iSurface1, iSurface2}
  {
  }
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
  KORSurface* _surfaces[2];
};

class KORTestIntersectionCrvSur : public KORTestCurveResult<KORIntersectionCrvSur>
{
public:
  KORTestIntersectionCrvSur(KORGeoFactory* iFactory, KORCurve* iLine, KORSurface* iSurface)
    : KORTestCurveResult(iFactory), _line(iLine), _surface(iSurface)
  {
  }
  // The stretch of the line lying in the extrusion; a line that only crosses it gives no curve.
  int Run() override
  {
    const KORTestPlanarExtrusion extrusion(_surface);
    KORCrvLimits limits;
    _line->GetLimits(limits);
    KORCrvParam low;
    KORCrvParam high;
    limits.GetLow(low);
    limits.GetHigh(high);
    const KORMathPoint start = KORPointAt(_line, low);
    const KORMathVector w = KORPointAt(_line, high) - start;
    const double resolution = GetFactory()->GetResolution();
    if (std::fabs((start - extrusion.a) * extrusion.normal) > resolution ||
        std::fabs((start + w - extrusion.a) * extrusion.normal) > resolution)
      return 0;
    double from = 0.;
    double to = 1.;
    extrusion.Clip(start, w, from, to);
    _curve = TestSegment(GetFactory(), start, w, from, to);
    return 0;
  }
  void SetSurface(KORSurface* iSurface) override { _surface = iSurface; }
  // Crossing points, curve results other than edge curves and options are not asked of it.
  void SetLimits(const KORSurLimits&) override {}
  void BeginningPoint() override {}
  unsigned char NextPoint() override { return 0; }
  void GetSurfaceParam(KORSurParam&) override {}
  long GetNumberOfPoints() override { return 0; }
  KORCartesianPoint* GetCartesianPoint() override { return nullptr; }
  KORPointOnCurve* GetPointOnCurve() override { return nullptr; }
  void GetCurveParam(KORCrvParam&) override {}
  KORPointOnSurface* GetPointOnSurface() override { return nullptr; }
  KORIntersectionSign GetSignatureOn() override { return 5; }
  long GetNumberOfCurves() override { return _curve ? 1 : 0; }
  void BeginningCurve() override { _done = 0; }
  KORPCurve* GetPCurve() override { return nullptr; }
  KORMathSetOfPointsND* GetSetOfPoints() override { return nullptr; }
  void GetCurveBoundaries(KORCrvLimits&) override {}
  void SetTolerance(double) override {}
  void SetLimits(const KORCrvLimits&) override {}
  void SetCurve(KORCurve* iLine) override { _line = iLine; }
  void SetEliminationOn() override {}
  void SetEliminationOff() override {}
  void FindExtremitiesOn() override {}
  void FindExtremitiesOff() override {}
  void SearchInBox(const KORMathBox&) override {}

private:
  KORCurve* _line;
  KORSurface* _surface;
};

// The normal projection onto a plane: a p-spline through the projections of 21 samples, or a point when
// they all project within the resolution of the first.
class KORTestProjectionCrvSur : public KORProjectionCrvSur
{
public:
  KORTestProjectionCrvSur(KORGeoFactory* iFactory, KORCurve* iCurve, const KORCrvLimits& iLimits, KORSurface* iPlane)
    : KORProjectionCrvSur(iFactory), _curve(iCurve), _limits(iLimits), _plane(iPlane)
  {
  }
  int Run() override
  {
    KORMathPlane plane;
    dynamic_cast<KORPlane*>(_plane)->GetAxis(plane);
    KORMathSetOfPointsND uv(2);
    std::vector<double> parameters;
    double spread = 0.;
    for (int k = 0; k <= 20; ++k)
    {
      double point[2];
      plane.Project(KORPointAt(_curve, KORCrvParam(k / 20., _limits)), point[0], point[1]);
      uv.AddPoint(point);
      parameters.push_back(k / 20.);
      spread = std::max(spread, std::hypot(point[0] - uv.GetPoint(0)[0], point[1] - uv.GetPoint(0)[1]));
    }
    KORSurParam first;
    _plane->CreateParam(uv.GetPoint(0)[0], uv.GetPoint(0)[1], first);
    if (spread <= GetFactory()->GetResolution())
      _point = GetFactory()->CreatePointOnSurface(first, _plane);
    else
      _pcurve = GetFactory()->CreatePSpline(&uv, 0, 1, parameters.data(), _plane);
    return 0;
  }
  unsigned char NextPoint() override { return _point && !_pointRead++ ? 1 : 0; }
  KORPointOnSurface* GetPointOnSurface() override { return _point; }
  unsigned char NextCurve() override { return _pcurve && !_curveRead++ ? 1 : 0; }
  KORPCurve* GetPCurve() override { return _pcurve; }
  KORCurve* GetCurve() override { return _pcurve; }
  long GetNumberOfPoints() const override { return _point ? 1 : 0; }
  long GetNumberOfCurves() const override { return _pcurve ? 1 : 0; }
  void BeginningPoint() override { _pointRead = 0; }
  void BeginningCurve() override { _curveRead = 0; }
  // What the utilities do not call.
  double GetDistance(const KORPCurve*, const KORCrvLimits*) override { return Unused(); }
  double GetDistance() override { return Unused(); }
  KORCartesianPoint* GetCartesianPoint() override { return Unused(), nullptr; }
  void GetLimitsOnCurve(KORCrvParam&, KORCrvParam&) override { Unused(); }
  void GetLimitsOnCurve(KORCrvLimits&) override { Unused(); }
  void GetLimitsOnProjection(KORCrvParam&, KORCrvParam&) override { Unused(); }
  void GetLimitsOnProjection(KORCrvLimits&) override { Unused(); }
  void GetLimitsOnSurface(KORSurParam&, KORSurParam&) override { Unused(); }
  void GetMappingParam(KORCrvParam&, KORCrvParam&) override { Unused(); }
  KORMapX* GetMapX() override { return Unused(), nullptr; }
  unsigned char IsComplete() override { return Unused(), 0; }
  unsigned char IsPartial() override { return Unused(), 0; }
  unsigned char IsCompletelyOnSurface() override { return Unused(), 0; }
  unsigned char IsPartiallyOnSurface() override { return Unused(), 0; }
  void SetClosestProjection() override { Unused(); }
  void UnSetClosestProjection() override { Unused(); }
  void SetSurface(KORSurface*) override { Unused(); }
  void SetLimits(KORCrvLimits*) override { Unused(); }
  void SetLimits(KORSurLimits*) override { Unused(); }
  void SetCurve(KORCurve*) override { Unused(); }
  void SetInitialPoint(const KORSurParam&, const KORCrvParam&) override { Unused(); }
  void ResetInitialPoint() override { Unused(); }
  void SetBoxes(KORMathBox, KORMathBox) override { Unused(); }

private:
  // Raises 0x20001: the test operator does not answer it.
  static double Unused()
  {
    KORGeoOpeThrowInputError(0x20001, "KORTestProjectionCrvSur");
    return 0.;
  }

  KORCurve* _curve;
  KORCrvLimits _limits;
  KORSurface* _plane;
  KORPointOnSurface* _point = nullptr;
  KORPCurve* _pcurve = nullptr;
  int _pointRead = 0;
  int _curveRead = 0;
};
// An extrapolation that extends nothing: its run succeeds, or fails as the maker says.
template <class Public>
class KORTestExtrapolation : public Public
{
public:
  KORTestExtrapolation(KORGeoFactory* iFactory, bool iFail) : Public(iFactory), _fail(iFail) {}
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
  return new KORTestExtrapolation<KORExtrapolCurve>(iFactory, extrapolationsFail);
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
                                                            KORSurLimits*) const
{
  asked.emplace_back("Projection");
  return new KORTestProjectionCrvSur(iFactory, iCurve, *iCurveLimits, iSurface);
}

KORIntersectionCrvSur* KORTestOperatorMaker::CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                                KORSurface* iSurface) const
{
  asked.emplace_back("IntersectionCrvSur");
  return new KORTestIntersectionCrvSur(iFactory, iCurve, iSurface);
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

namespace
{
class TestMatchSplineCurve : public KORMatchSplineCurve
{
public:
  TestMatchSplineCurve(KORMathSetOfPointsND* ioPoints, KORMathSetOfPointsND* ioFirstDerivs,
                       KORMathSetOfPointsND* ioSecondDerivs)
    : _data{ioPoints, ioFirstDerivs, ioSecondDerivs}
  {
  }
  void Run() override
  {
    if (!_flags)
      return;
    for (long i = 0; i < _data[0]->GetNumberOfPoints(); ++i)
      for (int k = 0; k < 3; ++k)
        if (_flags[i] & (1L << k) && _imposed[k])
          _data[k]->SetPoint(i, _imposed[k]->GetPoint(i));
  }
  void SetEndConstraints(const long* iFlags, const KORMathSetOfPointsND* iPoints,
                         const KORMathSetOfPointsND* iFirstDerivs, const long*,
                         const KORMathSetOfPointsND* iSecondDerivs, const long*) override
  {
    _flags = iFlags;
    _imposed[0] = iPoints;
    _imposed[1] = iFirstDerivs;
    _imposed[2] = iSecondDerivs;
  }
  void SetDerivativeModes(long, long, long, long) override {}
  void SetEndIndexForStartDeformation(const double*, const double*, const double*, const long*) override {}
  void SetStartIndexForEndDeformation(const double*, const double*, const double*, const long*) override {}
  void SetDeviationBound(double) override {}
  void SetApproximationPoints(const double*, KORMathSetOfPointsND*) override {}

private:
  KORMathSetOfPointsND* _data[3];
  const long* _flags = nullptr;
  const KORMathSetOfPointsND* _imposed[3] = {nullptr, nullptr, nullptr};
};
} // namespace

KORMatchSplineCurve* KORTestOperatorMaker::CreateMatchSplineCurve(KORMathSetOfPointsND*, KORMathSetOfPointsND* ioPoints,
                                                                  KORMathSetOfPointsND* ioFirstDerivs,
                                                                  KORMathSetOfPointsND* ioSecondDerivs) const
{
  asked.emplace_back("MatchSplineCurve");
  return new TestMatchSplineCurve(ioPoints, ioFirstDerivs, ioSecondDerivs);
}

void KORTestOperatorMaker::KnotInsertion(long iIndex, double iParameter, KORMathSetOfPointsND& ioParameters,
                                         KORMathSetOfPointsND& ioPoints, KORMathSetOfPointsND& ioFirstDerivs,
                                         KORMathSetOfPointsND& ioSecondDerivs) const
{
  asked.emplace_back("KnotInsertion");
  const long arc = iIndex - 1;
  const double start = ioParameters.GetPoint(arc)[0];
  const double length = ioParameters.GetPoint(iIndex)[0] - start;
  const double x = iParameter - start;
  const long dimension = ioPoints.GetDimension();
  std::vector<double> values(static_cast<std::size_t>(3 * dimension));
  for (long c = 0; c < dimension; ++c)
  {
    double q[6];
    KORMathHermiteQuintic(ioPoints.GetPoint(arc)[c], ioFirstDerivs.GetPoint(arc)[c], ioSecondDerivs.GetPoint(arc)[c],
                          ioPoints.GetPoint(iIndex)[c], ioFirstDerivs.GetPoint(iIndex)[c],
                          ioSecondDerivs.GetPoint(iIndex)[c], length, q);
    values[c] = ((((q[5] * x + q[4]) * x + q[3]) * x + q[2]) * x + q[1]) * x + q[0];
    values[dimension + c] = (((5. * q[5] * x + 4. * q[4]) * x + 3. * q[3]) * x + 2. * q[2]) * x + q[1];
    values[2 * dimension + c] = ((20. * q[5] * x + 12. * q[4]) * x + 6. * q[3]) * x + 2. * q[2];
  }
  ioParameters.InsertPoint(iIndex, &iParameter);
  ioPoints.InsertPoint(iIndex, values.data());
  ioFirstDerivs.InsertPoint(iIndex, values.data() + dimension);
  ioSecondDerivs.InsertPoint(iIndex, values.data() + 2 * dimension);
}
