#include "KORReportEdgeCrvSur.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "CurveIntersections/KOREdgeCurveParams.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORITOVContainer.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>

KORReportEdgeCrvSur::KORReportEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                         const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                         KORPCurve* iPCurve1, KORPCurve* iPCurve2, KORSurface* iSurface,
                                         KORPointOnEdgeCurve* iPoint, const KORSurParam& iParam, double iTolerance)
  : KORIntersectionEdgeCrvSur(iFactory, iEdgeCurve, iStart, iEnd, iPCurve1, iPCurve2, iSurface), _point(iPoint),
    _tolerance(iTolerance), _initialParam(iParam)
{
}

KORReportEdgeCrvSur::~KORReportEdgeCrvSur()
{
  _point = nullptr;
  _output = nullptr;
}

void KORReportEdgeCrvSur::Run()
{
  _state = 0;
  const KOREquationUse<KORSurface> surface(_surface);
  const KOREquationUse<KORCurve> curve1(_curve1);
  const KOREquationUse<KORCurve> curve2(_curve2);
  Init();
  KORCrvParam onCurve1;
  _point->GetParamOn(_curve1, onCurve1);
  const double t2 = MapParam(_curve1, onCurve1.GetParam());
  double x[3] = {_initialParam.GetParamU(), _initialParam.GetParamV(), t2};
  const double uvBounds[4] = {_surStart.GetParamU(), _surEnd.GetParamU(), _surStart.GetParamV(),
                              _surEnd.GetParamV()};
  const double range[2] = {std::min(_limits2[0], _limits2[1]), std::max(_limits2[0], _limits2[1])};
  if (!RefineOn(_curve2, uvBounds, range, x))
    return;
  const KORCrvParam met = KORCurveParamAt(_curve2, x[2]);
  // The edge curve's own gap there widens the test of a move.
  const double gap = KORPointAt(_curve1, KORCurveParamAt(_curve1, MapParam(_curve2, x[2])))
                       .DistanceTo(KORPointAt(_curve2, met));
  _surface->CreateParam(x[0], x[1], _outputParam);
  KORConfusionPtOnCrvPtOnCrvMk2 confusion(KORCurveParamAt(_curve2, t2), met, _curve2,
                                          _tolerance + std::max(_resolution, gap));
  confusion.Run();
  if (!confusion.GetConfusion())
    FollowFrom(x[2]);
  if (_state == -1)
    return;
  _state = 1;
  _point->SetParamOn(_curve2, met);
}

void KORReportEdgeCrvSur::FollowFrom(double iParam2)
{
  _output = _factory->CreatePointOnEdgeCurve(_curve2, KORCurveParamAt(_curve2, iParam2), _edgeCurve);
  if (!_createMergedCurve)
    return;
  // The point is only a seed: it leaves the factory whatever the outcome.
  struct Withdrawal
  {
    KORReportEdgeCrvSur* report;
    ~Withdrawal() { report->WithdrawOutput(); }
  } withdrawal{this};
  SetAdditionnalInit(_output, _outputParam, _curve2);
  SetDontFindOtherInit();
  Init();
  RunWithoutInit();
  if (NextCurve())
    _state = -1;
}

void KORReportEdgeCrvSur::WithdrawOutput()
{
  const auto forget = [this](auto& ioPointer)
  {
    if (ioPointer == _output)
      ioPointer = nullptr;
  };
  for (KORIntersectionEdgeCrvSurMCrvResult& result : _curves)
  {
    forget(result.relatedInitAtStart);
    forget(result.relatedInitAtEnd);
    forget(result.startPoint);
    forget(result.endPoint);
  }
  for (KORIntersectionEdgeCrvSurPointResult& result : _points)
  {
    forget(result.pointOnEdgeCurve);
    forget(result.relatedInit);
  }
  const auto related = std::find(_relatedInits.begin(), _relatedInits.end(), _output);
  if (related != _relatedInits.end())
  {
    _additionalInits.RemovePoint(static_cast<long>(related - _relatedInits.begin()));
    _relatedInits.erase(related);
  }
  _factory->Remove(_output, KORITOVContainer::KORRemoveObjectOnly);
  _output = nullptr;
}

void KORReportEdgeCrvSur::RequireCurveSolution(const char* iAccessor) const
{
  if (_state != -1 || _currentCurve < 0 || _currentCurve >= GetNumberOfCurves())
    KORGeoOpeThrowInputError(0x20005, "Run", iAccessor);
}

void KORReportEdgeCrvSur::GetSurParam(KORSurParam& oParam) const
{
  if (_state == 1)
  {
    oParam = _outputParam;
    return;
  }
  RequireCurveSolution("GetSurParam");
  KORSurParam start;
  GetExtremitiesOnSurface(start, oParam);
}

KORIntersectionSign KORReportEdgeCrvSur::GetSignature() const
{
  if (_state == 1)
    return 0;
  RequireCurveSolution("GetSignature");
  KORIntersectionSign start = 0;
  KORIntersectionSign end = 0;
  KORIntersectionEdgeCrvSur::GetSignature(start, end);
  return end;
}

KOREdgeCurve* KORReportEdgeCrvSur::GetMergedCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd)
{
  RequireCurveSolution("GetMergedCurve");
  return KORIntersectionEdgeCrvSur::GetMergedCurve(oStart, oEnd);
}

KORPointOnEdgeCurve* KORReportEdgeCrvSur::GetOuputPointOnEdgeCurve() const
{
  if (!_createMergedCurve)
    return _output;
  KORTOVOutput::_std_out << "Pb, KORReportEdgeCrvSur::GetOuputPointOnEdgeCurve can be only be called" << "\n"
                         << "when SetNoMergedCurveCreation has been called" << "\n";
  return nullptr;
}
