#include "GeodesicCheminementMk2.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORGeodesicCircleMk2.h"
#include "KORGeodesicMarch.h"
#include "KORGeodesicParallelMk2.h"
#include "KORGeodesicResultMk2.h"
#include "KORITOVContainer.h"
#include "KORMathPoint.h"
#include "KORMathAttrList.h"
#include "KORMathAttrRepartition.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>

namespace
{
// Sampled end points a refinement stops at: a curve that does not settle by then is kept as it is.
constexpr long kGeodesicMaxSamples = 4096;
// Share of the resolution allowed at the middle of an interval, where its error peaks, so that the
// rest of the interval stays within the whole of it.
constexpr double kGeodesicMiddleShare = 0.5;

// A curve of the factory that goes when it goes out of scope.
class GeodesicTemporaryCurve
{
public:
  GeodesicTemporaryCurve(KORGeoFactory* iFactory, KORPCurve* iCurve) : _factory(iFactory), _curve(iCurve) {}
  ~GeodesicTemporaryCurve()
  {
    if (_curve)
      _factory->Remove(_curve, KORITOVContainer::KORRemoveObjectOnly);
  }
  GeodesicTemporaryCurve(const GeodesicTemporaryCurve&) = delete;
  GeodesicTemporaryCurve& operator=(const GeodesicTemporaryCurve&) = delete;
  KORPCurve* Get() const { return _curve; }

private:
  KORGeoFactory* _factory;
  KORPCurve* _curve;
};
} // namespace

KORGeodesicOperatorMk2::~KORGeodesicOperatorMk2() { delete _results; }

void KORGeodesicOperatorMk2::AppendResult(KORGeodesicResultMk2* iResult)
{
  if (!_results)
    _results = iResult;
  else
    _results->GetLast()->SetNext(iResult);
}

KORListPtrKORPCurve KORGeodesicOperatorMk2::GetGeodesic()
{
  KORListPtrKORPCurve curves;
  for (const KORGeodesicResultMk2* result = _results; result; result = result->GetNext())
    if (KORPCurve* curve = result->CreatePCurve(_factory))
      curves.Append(curve);
  return curves;
}

KORGeodesicCheminementMk2::KORGeodesicCheminementMk2(KORGeoFactory* iFactory, KORSurface* iSurface)
  : KORGeodesicOperatorMk2(iFactory), _surface(iSurface), _cache(std::make_unique<KORMathSetOfPointsND>(4, 40))
{
}

KORGeodesicCheminementMk2::~KORGeodesicCheminementMk2() = default;

long KORGeodesicCheminementMk2::GetNumberOfEvaluations() const { return _cache->GetNumberOfPoints(); }

int KORGeodesicCheminementMk2::IsOption(long iOption) const { return iOption == 0 || iOption == 1; }

void KORGeodesicCheminementMk2::Eval(double iX, double* oUV)
{
  const long count = _cache->GetNumberOfPoints();
  for (long i = 0; i < count; ++i)
  {
    const double* record = _cache->GetPoint(i);
    if (record[0] == iX)
    {
      oUV[0] = record[1];
      oUV[1] = record[2];
      // A failed geodesic is kept with a negative length.
      if (record[3] < 0.0)
        _diagnostic = 4;
      return;
    }
  }
  const Reached reached = Compute(iX);
  if (reached.diagnostic != 0)
    _diagnostic = reached.diagnostic;
  const double record[4] = {iX, reached.u, reached.v, reached.diagnostic != 0 ? -1.0 - reached.length : reached.length};
  _cache->AddPoint(record);
  oUV[0] = reached.u;
  oUV[1] = reached.v;
}

KORGeodesicCheminementMk2::Reached KORGeodesicCheminementMk2::March(double iU, double iV,
                                                                     const KORMathVector& iDirection,
                                                                     double iLength) const
{
  KORGeodesicResultMk2* pieces = nullptr;
  const KORGeodesicReached reached =
    KORGeodesicMarch(_surface, nullptr, false, iU, iV, iDirection, iLength, GetFactory()->GetResolution(), pieces);
  delete pieces;
  return Reached{reached.u, reached.v, reached.length, reached.diagnostic};
}

void KORGeodesicCheminementMk2::Run()
{
  _diagnostic = 0;
  GeodesicCheminementMk2 function(this);
  const KORMathAttrRepartition repartition(0.1, 0.0001, 0.1, 0.001, 1);
  const KORMathAttrList options(repartition);
  auto points = std::make_unique<KORMathSetOfPointsND>(2);
  auto variables = std::make_unique<KORMathSetOfPointsND>(1);
  const KORMathDiagnostic sampled = function.Sample(KORMathInterval(0.0, 1.0), *points, *variables, &options);
  if (sampled != 0 && _diagnostic == 0)
    _diagnostic = sampled;
  if (_diagnostic == 0)
    Refine(*points, *variables);
  AppendResult(new KORGeodesicResultMk2(_surface, std::move(points), std::move(variables)));
}

void KORGeodesicCheminementMk2::Refine(KORMathSetOfPointsND& ioPoints, KORMathSetOfPointsND& ioVariables)
{
  KORGeoFactory* factory = GetFactory();
  const double allowed = kGeodesicMiddleShare * factory->GetResolution();
  const long uv[2] = {0, 1};
  while (_diagnostic == 0 && ioPoints.GetNumberOfPoints() < kGeodesicMaxSamples)
  {
    // End points on a line of the parameter plane give a p-line: its points are not spread as x is.
    if (ioPoints.GetNumberOfPoints() < 2 || ioPoints.IsLinear(2, uv, 0.0))
      return;
    // The p-curve the result gives for these samples, in the factory only while it is measured.
    const KORGeodesicResultMk2 trial(_surface, std::make_unique<KORMathSetOfPointsND>(ioPoints),
                                     std::make_unique<KORMathSetOfPointsND>(ioVariables));
    const GeodesicTemporaryCurve temporary(factory, trial.CreatePCurve(factory));
    const KORPCurve* curve = temporary.Get();
    if (!curve)
      return;
    KORCrvLimits limits;
    curve->GetLimits(limits);
    const long count = ioVariables.GetNumberOfPoints();
    const double first = ioVariables.GetPoint(0)[0], last = ioVariables.GetPoint(count - 1)[0];
    const double low = limits.GetLowParam(), high = limits.GetHighParam();
    KORMathSetOfPointsND points(2, 2 * count), variables(1, 2 * count);
    bool refined = false;
    for (long i = 0; i < count; ++i)
    {
      points.AddPoint(ioPoints.GetPoint(i));
      variables.AddPoint(ioVariables.GetPoint(i));
      if (i + 1 == count || _diagnostic != 0)
        continue;
      const double x0 = ioVariables.GetPoint(i)[0], x1 = ioVariables.GetPoint(i + 1)[0];
      const double middle = 0.5 * (x0 + x1);
      if (!(middle > x0 && middle < x1))
        continue;
      double end[2];
      Eval(middle, end);
      KORSurParam reached;
      _surface->CreateParam(end[0], end[1], reached);
      KORCrvParam param;
      curve->CreateParam(low + (high - low) * (middle - first) / (last - first), param);
      const KORMathPoint onCurve = _surface->EvalPoint(curve->EvalPointUV(param));
      if (!(onCurve.DistanceTo(_surface->EvalPoint(reached)) > allowed))
        continue;
      points.AddPoint(end);
      variables.AddPoint(&middle);
      refined = true;
    }
    if (!refined || _diagnostic != 0)
      return;
    ioPoints = std::move(points);
    ioVariables = std::move(variables);
  }
}

KORGeodesicCircleMk2::KORGeodesicCircleMk2(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iCentre,
                                           double iRadius, const KORMathVector* iDirection, double iStartAngle,
                                           double iEndAngle)
  : KORGeodesicCheminementMk2(iFactory, iSurface), _centre(iCentre), _radius(iRadius), _startAngle(iStartAngle),
    _endAngle(iEndAngle)
{
  if (iDirection)
    _first = *iDirection;
  else
  {
    KORMathVector su, sv;
    iSurface->EvalFirstDeriv(*iCentre, su, sv);
    _first = su;
  }
  _second = KORMathVector(iSurface->EvalNormal(*iCentre)) ^ _first;
}

KORGeodesicCheminementMk2::Reached KORGeodesicCircleMk2::Compute(double iX)
{
  const double angle = _startAngle + (_endAngle - _startAngle) * iX;
  const KORMathVector direction = std::cos(angle) * _first + std::sin(angle) * _second;
  return March(_centre->GetParamU(), _centre->GetParamV(), direction, _radius);
}

KORGeodesicParallelMk2::KORGeodesicParallelMk2(KORGeoFactory* iFactory, KORPCurve* iCurve, double iDistance)
  : KORGeodesicCheminementMk2(iFactory, iCurve->GetSurface()), _curve(iCurve), _distance(iDistance)
{
}

KORGeodesicCheminementMk2::Reached KORGeodesicParallelMk2::Compute(double iX)
{
  const double x = std::isnan(iX) ? 0.0 : std::clamp(iX, 0.0, 1.0);
  KORCrvLimits limits;
  _curve->GetLimits(limits);
  KORCrvParam param;
  _curve->CreateParam(limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * x, param);
  const KORSurParam uv = _curve->EvalPointUV(param);
  const KORMathVector normal(GetSurface()->EvalNormal(uv));
  KORMathVector direction = normal ^ _curve->EvalFirstDeriv(param);
  if (_distance < 0.0)
    direction = -direction;
  return March(uv.GetParamU(), uv.GetParamV(), direction, std::fabs(_distance));
}

KORGeodesicOperator* CreateGeodesicCircle(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iCentre,
                                          double iRadius, KORMathVector* iDirection, double iStartAngle,
                                          double iEndAngle, KORSkillValue iMode)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORSurface");
  if (!iCentre)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORSurParam");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORGeoFactory");
  const double size = iDirection ? iDirection->Norm() : 1.0;
  // A circle whose radius or arc is below the resolution is a point: nothing could be made of it.
  const double resolution = iFactory->GetResolution();
  const bool point = !(iRadius > resolution) || !(std::fabs(iEndAngle - iStartAngle) * iRadius >= resolution);
  if (point || !std::isfinite(iRadius) || !std::isfinite(iStartAngle) || !std::isfinite(iEndAngle) ||
      !std::isfinite(size) || !(size > 0.0) || !std::isfinite(iCentre->GetParamU()) ||
      !std::isfinite(iCentre->GetParamV()))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeodesicCircle");
  return KORFrFRunAtCreation(
    new KORGeodesicCircleMk2(iFactory, iSurface, iCentre, iRadius, iDirection, iStartAngle, iEndAngle), iMode);
}

KORGeodesicOperator* CreateGeodesicParallel(KORGeoFactory* iFactory, KORPCurve* iCurve, double iDistance,
                                            KORSkillValue iMode)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORPCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORGeoFactory");
  if (!iCurve->GetSurface())
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORSurface");
  if (!std::isfinite(iDistance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeodesicParallel");
  return KORFrFRunAtCreation(new KORGeodesicParallelMk2(iFactory, iCurve, iDistance), iMode);
}

void Remove(KORGeodesicOperator*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
