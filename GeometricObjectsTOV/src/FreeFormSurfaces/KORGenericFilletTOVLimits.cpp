#include "KORGenericFilletTOV.h"

#include "KORSectionSweep.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsND.h"
#include "KORPLine.h"
#include "KORSplineCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>
#include <cmath>

// Parameters, limits, the extension in v, iso-parametric curves and the centre polyline of the
// generic fillet.

namespace
{
using Data = KORGenericFilletTOVData;

constexpr const char* kGenericFilletCreateParamWarning =
  "Warning. Ne plus appeler KORSurParam KORGenericFilletTOV::CreateParam(...) . Remplacer par void "
  "KORGenericFilletTOV::CreateParam(...) ";

} // namespace

KORSectionSweep KORGenericFilletTOV::Sweep() const
{
  return KORSectionSweep(_data.knots, _data.count, &_reference);
}

const KORSurParamReference* KORGenericFilletTOV::GetParamReference() const { return &_reference; }

const KORKnotVector* KORGenericFilletTOV::GetKnotVectorU() const { return &_data.knots; }

const KORKnotVector* KORGenericFilletTOV::GetKnotVectorV() const { return nullptr; }

KORSurParam KORGenericFilletTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                             const long& iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, kGenericFilletCreateParamWarning);
  KORSurParam param;
  CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, param);
  return param;
}

KORSurParam KORGenericFilletTOV::CreateParam(const double& iGlobalU, const double& iGlobalV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, kGenericFilletCreateParamWarning);
  KORSurParam param;
  CreateParam(iGlobalU, iGlobalV, param);
  return param;
}

void KORGenericFilletTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                      const long& iPatchV, KORSurParam& oParam) const
{
  Sweep().CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, oParam);
}

void KORGenericFilletTOV::CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const
{
  Sweep().CreateParam(iGlobalU, iGlobalV, oParam);
}

void KORGenericFilletTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  Sweep().GetNumberOfComponent(oNbPatchesU, oNbPatchesV);
}

KORMathSetOfLongs* KORGenericFilletTOV::GetNumberOfComponent() const
{
  return Sweep().NewNumberOfComponent();
}

unsigned char KORGenericFilletTOV::IsClosedU() const
{
  if (_data.count < 2)
    return 0;
  const double* first = _data.Row(_data.values, 0);
  const double* last = _data.Row(_data.values, _data.count - 1);
  double sum = 0.0;
  for (long i = Data::Trace1; i < Data::Trace2 + 3; ++i)
    sum += (first[i] - last[i]) * (first[i] - last[i]);
  const double resolution = GetResolution();
  return sum < resolution * resolution ? 1 : 0;
}

unsigned char KORGenericFilletTOV::IsClosedV() const { return 0; }

KORIsoParameter KORGenericFilletTOV::IsCircular() const { return static_cast<KORIsoParameter>(1); }

KORMathCurve* KORGenericFilletTOV::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }

// --- Limits ------------------------------------------------------------------------------------

void KORGenericFilletTOV::GetStartLimit(KORSurParam& oParam) const { CreateParam(_data.startU, _data.startV, oParam); }

void KORGenericFilletTOV::GetEndLimit(KORSurParam& oParam) const { CreateParam(_data.endU, _data.endV, oParam); }

void KORGenericFilletTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  oLimits = Sweep().MaxLimits(_data.minV, _data.maxV);
}

void KORGenericFilletTOV::GetInternalMaxLimits(long iPatchU, long, KORSurLimits& oLimits) const
{
  oLimits = Sweep().InternalMaxLimits(iPatchU, _data.minV, _data.maxV);
}

void KORGenericFilletTOV::SetLimits(const KORSurLimits& iLimits)
{
  iLimits.GetExtremities(_data.startU, _data.startV, _data.endU, _data.endV);
  // Min V is lowered only by ExtrapolV.
  if (_data.endV > _data.maxV)
    _data.maxV = _data.endV;
  IsTrimmed();
}

unsigned char KORGenericFilletTOV::ExtrapolV(double iV)
{
  double smin = 0.0;
  double smax = 0.0;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  for (long k = 1; k < _data.count; ++k)
  {
    const double* v0 = _data.Row(_data.values, k - 1);
    const double* v1 = _data.Row(_data.values, k);
    const double length = knots[k] - knots[k - 1];
    const KORMathQuinticX sector =
      KORMathHermiteQuintic(v0[Data::Sector], _data.Row(_data.firstDerivs, k - 1)[Data::Sector],
                            _data.Row(_data.secondDerivs, k - 1)[Data::Sector], v1[Data::Sector],
                            _data.Row(_data.firstDerivs, k)[Data::Sector],
                            _data.Row(_data.secondDerivs, k)[Data::Sector], length);
    const KORMathInterval range = sector.Eval(KORMathInterval(0.0, length));
    smin = std::min(smin, range.GetLow());
    smax = std::max(smax, range.GetHigh());
  }
  const double spread = smax - smin;
  // At the angle spread, a V interval of length W / spread turns the section once.
  const double turn = _data.meanRadius * KOR2PI;
  if (iV < _data.minV)
  {
    if (spread * (_data.maxV - iV) > turn)
    {
      _data.minV = _data.maxV - turn / spread;
      return 0;
    }
    _data.minV = iV;
    return 1;
  }
  if (iV > _data.maxV)
  {
    if (spread * (iV - _data.minV) > turn)
    {
      _data.maxV = _data.minV + turn / spread;
      return 0;
    }
    _data.maxV = iV;
  }
  return 1;
}

// --- Iso-parametric curves ---------------------------------------------------------------------

KORCurve* KORGenericFilletTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                         KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "KORGeoFactory");
  KORSurParam low;
  KORSurParam high;
  GetStartLimit(low);
  GetEndLimit(high);
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  KORSurface* surface = const_cast<KORSurface*>(GetSurfaceInterface());
  if (iIso == 1)
  {
    CreateParam(u, _data.startV, low);
    CreateParam(u, _data.endV, high);
    KORMathPoint start;
    KORMathPoint end;
    EvalPoint(low, start);
    EvalPoint(high, end);
    CheckCurveLength((end - start).Norm(), 1);
    return iFactory->CreatePLine(low, high, surface);
  }
  if (v == 0.0 || v == _data.meanRadius)
  {
    // The trace itself, interpolated by the same quintic Hermite scheme.
    const long place = v == 0.0 ? Data::Trace1 : Data::Trace2;
    KORMathSetOfPointsND parameters(1, _data.count);
    KORMathSetOfPointsND values(3, _data.count);
    KORMathSetOfPointsND first(3, _data.count);
    KORMathSetOfPointsND second(3, _data.count);
    const double* knots = nullptr;
    _data.knots.GetKnots(knots);
    for (long k = 0; k < _data.count; ++k)
    {
      parameters.AddPoint(knots + k);
      values.AddPoint(_data.Row(_data.values, k) + place);
      first.AddPoint(_data.Row(_data.firstDerivs, k) + place);
      second.AddPoint(_data.Row(_data.secondDerivs, k) + place);
    }
    KORSplineCurve* spline = iFactory->CreateSplineCurve(&parameters, &values, &first, &second, 0, 1, 2);
    if (spline)
      spline->SetLimits(KORCrvLimits(_data.startU, _data.endU, spline->GetParamReference()));
    return spline;
  }
  CreateParam(_data.startU, v, low);
  CreateParam(_data.endU, v, high);
  return iFactory->CreatePLine(low, high, surface);
}

void KORGenericFilletTOV::GetCenterCurvePoints(const KORSurLimits& iLimits, KORMathSetOfPointsND& oPoints,
                                               double& oDeviation) const
{
  oPoints = KORMathSetOfPointsND(3);
  oDeviation = 0.0;
  KORSurParam low;
  KORSurParam high;
  iLimits.GetExtremities(low, high);
  const long first = low.GetPatchNumberU();
  const long last = high.GetPatchNumberU();
  if (first < 1 || last > _data.count - 1 || first > last)
    KORGeoThrowInputError(0x20006, "Arc Number", first < 1 ? first : last);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  for (long k = first; k <= last; ++k)
  {
    oPoints.AddPoint(_data.Row(_data.values, k - 1) + Data::Centre);
    const double h = knots[k] - knots[k - 1];
    double norms[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (long c = 0; c < 3; ++c)
    {
      double coefficients[6];
      KORMathHermiteQuintic(_data.Row(_data.values, k - 1)[Data::Centre + c],
                            _data.Row(_data.firstDerivs, k - 1)[Data::Centre + c],
                            _data.Row(_data.secondDerivs, k - 1)[Data::Centre + c],
                            _data.Row(_data.values, k)[Data::Centre + c],
                            _data.Row(_data.firstDerivs, k)[Data::Centre + c],
                            _data.Row(_data.secondDerivs, k)[Data::Centre + c], h, coefficients);
      for (int i = 0; i < 6; ++i)
        norms[i] += coefficients[i] * coefficients[i];
    }
    for (double& norm : norms)
      norm = std::sqrt(norm);
    // h^2 / 2 times a bound of the second derivative of the centre over the arc.
    const double bound =
      0.5 * h * h * (2.0 * norms[2] + 6.0 * norms[3] * h + 12.0 * norms[4] * h * h + 20.0 * norms[5] * h * h * h);
    oDeviation = std::max(oDeviation, bound);
  }
  oPoints.AddPoint(_data.Row(_data.values, last) + Data::Centre);
}
