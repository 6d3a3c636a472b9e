#include "KORIntersectionTriSurImp.h"

#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORInclusionPtSurImp.h"
#include "KORIntersectionSurSur.h"
#include "KORPCurve.h"

#include <memory>

namespace
{
// The parameter on a support of the edge curve's point at iParam.
KORSurParam ParamOnSupport(const KOREdgeCurve& iEdge, const KORCrvParam& iParam, const KORSurface* iSupport)
{
  const KORPCurve* pCurve = iEdge.NextOnSupport(nullptr, iSupport);
  KORCrvParam onPCurve;
  iEdge.GetEquivalentPoint(iParam, &iEdge, pCurve, onPCurve, 1);
  KORSurParam uv;
  pCurve->EvalUV(onPCurve, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  return uv;
}

struct SurSurRemover
{
  void operator()(KORIntersectionSurSur* iOperator) const { Remove(iOperator); }
};
} // namespace

void KORIntersectionTriSurImp::RunGeneral()
{
  const std::array<int, 3> order = SortSurfaces();
  const int i1 = order[0];
  const int i2 = order[1];
  const int i3 = order[2];
  const std::unique_ptr<KORIntersectionSurSur, SurSurRemover> first(
    _maker->CreateIntersection(GetFactory(), _surfaces[i1], _surfaces[i2]));
  first->SetLimits(&_limits[i1], &_limits[i2]);
  first->Run();

  first->BeginningPoint();
  while (first->NextPoint())
  {
    Triple triple;
    first->GetSurParam(triple[i1], triple[i2]);
    KORInclusionPtSurImp inclusion(GetFactory(), KORSurfacePointAt(*_surfaces[i1], triple[i1]), _surfaces[i3],
                                   _tolerance);
    inclusion.SetSearchOnBoundary(1);
    inclusion.SetLimits(_limits[i3]);
    inclusion.Run();
    inclusion.BeginningPoint();
    while (inclusion.NextPoint())
    {
      inclusion.GetSurParam(triple[i3]);
      Triple solution = triple;
      StoreReconverged(solution);
    }
  }

  first->BeginningCurve();
  while (first->NextCurve())
  {
    KOREdgeCurve* edge = first->GetEdgeCurve();
    KORIntersectionCrvSurMk2 crossing(GetFactory(), edge, _surfaces[i3]);
    crossing.SetLimits(_limits[i3]);
    crossing.Run();
    crossing.BeginningPoint();
    while (crossing.NextPoint())
    {
      Triple triple;
      KORCrvParam onEdge;
      crossing.GetCurveParam(onEdge);
      crossing.GetSurfaceParam(triple[i3]);
      triple[i1] = ParamOnSupport(*edge, onEdge, _surfaces[i1]);
      triple[i2] = ParamOnSupport(*edge, onEdge, _surfaces[i2]);
      StoreReconverged(triple);
    }
  }
}
