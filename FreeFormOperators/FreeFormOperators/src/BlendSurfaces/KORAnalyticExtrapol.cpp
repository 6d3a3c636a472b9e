#include "KORAnalyticBlendSurfaceMk2.h"
#include "KORAnalyticExtrapolNurbsSurface.h"

#include "KORBasicExtrapolNurbsBipar.h"
#include "KORBlendSurfaceResult.h"
#include "KORCrvParam.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurParam.h"

#include <algorithm>
#include <memory>

KORAnalyticExtrapolNurbsSurface::KORAnalyticExtrapolNurbsSurface(KORGeoFactory* iFactory,
                                                                 const KORNurbsSurface* iSurface, long iSide,
                                                                 double iIsoValue, double iAlongMin, double iAlongMax,
                                                                 double iLength, long iOrder, long iOrientation)
  : _factory(iFactory), _surface(iSurface), _side(iSide), _isoValue(iIsoValue), _alongMin(iAlongMin),
    _alongMax(iAlongMax), _length(iLength), _order(iOrder), _orientation(iOrientation)
{
}

void KORAnalyticExtrapolNurbsSurface::Run()
{
  if (!_factory || !_surface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORAnalyticExtrapolNurbsSurface",
                _factory ? "KORNurbsSurface" : "KORGeoFactory");
  KORFrFNurbsBipar copy(_surface, nullptr);
  KORBasicExtrapolNurbsBipar extrapolation(&copy, _side, _isoValue, _alongMin, _alongMax, _length, _order,
                                           _orientation);
  extrapolation.Run();
  const std::unique_ptr<KORFrFNurbsBipar> band(extrapolation.GetExtrapolatedNurbsBipar());
  if (_invertU)
    band->InvertU();
  if (_invertV)
    band->InvertV();
  // The band's second parameter runs across, away from the line.
  if (_parametrizationMode && _side == 0)
    band->ExchangeUV();
  _extrapolated = band->ConvertToNurbsSurface(_factory);
}

KORAnalyticExtrapolSurfaceMk2::KORAnalyticExtrapolSurfaceMk2(KORGeoFactory* iFactory, const KORPCurve* iCurve,
                                                             KORCrvLimits iLimits, const KORCurve* iCurve2,
                                                             KORCrvLimits iLimits2)
  : KORAnalyticBlendSurfaceMk2(iFactory, iCurve, iLimits, iCurve2, iLimits2)
{
}

void KORAnalyticExtrapolSurfaceMk2::SetCurve(long iSide, const KORCurve* iCurve)
{
  if (iSide == 1)
    KORAnalyticBlendSurfaceMk2::SetCurve(iSide, iCurve);
}

void KORAnalyticExtrapolSurfaceMk2::SetCurveLimits(long iSide, KORCrvLimits iLimits)
{
  if (iSide == 1)
    KORAnalyticBlendSurfaceMk2::SetCurveLimits(iSide, iLimits);
}

void KORAnalyticExtrapolSurfaceMk2::Run()
{
  const double width = _tangencyParameter[0];
  const long order = _transitionContinuity[0];
  const auto* line = dynamic_cast<const KORPLine*>(_workCurve[0]);
  if (!line)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "PLine expected for Analytic Extrapolation");
  const KORSurParam start = line->EvalPointUV(KORCrvParam(0.0, _workLimits[0]));
  const KORSurParam end = line->EvalPointUV(KORCrvParam(1.0, _workLimits[0]));
  const double ua = start.GetParamU(), va = start.GetParamV(), ub = end.GetParamU(), vb = end.GetParamV();
  const long transition = _transitionOrientation[0];
  long orientation = 1;
  _invertU = 0;
  _invertV = 0;
  long side = 0;
  double iso = 0.0, alongMin = 0.0, alongMax = 0.0;
  switch (line->IsIsoParametric())
  {
  case KORIsoParameterU:
  {
    side = 0;
    iso = ua;
    alongMin = std::min(va, vb);
    alongMax = std::max(va, vb);
    bool reversed = transition == -1;
    if (!(vb > va))
    {
      _invertV = 1;
      reversed = transition == 1;
    }
    if (reversed)
    {
      orientation = -1;
      _invertU = 1;
    }
    break;
  }
  case KORIsoParameterV:
  {
    side = 1;
    iso = va;
    alongMin = std::min(ua, ub);
    alongMax = std::max(ua, ub);
    bool reversed = transition == 1;
    if (!(ub > ua))
    {
      _invertU = 1;
      reversed = transition == -1;
    }
    if (reversed)
    {
      orientation = -1;
      _invertV = 1;
    }
    break;
  }
  default:
    KORFrFRaise(0x20003, __FILE__, __LINE__, "Isoparametric expected for Analytic Extrapolation");
  }
  KORAnalyticExtrapolNurbsSurface extrapolation(_factory, _support[0], side, iso, alongMin, alongMax, width, order,
                                                orientation);
  if (_passInversions)
    extrapolation.SetInvertUV(_invertU, _invertV);
  extrapolation.Run();
  auto* result = new KORBlendSurfaceResult(extrapolation.GetExtrapolatedNurbsSurface());
  result->SetNext(_result);
  _result = result;
}
