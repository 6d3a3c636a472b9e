#include "KORTangentLinePtPCrvMk2.h"

#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvParamPairResult.h"
#include "KOREquationUVScope.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORParameterPlaneLogItem.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"
#include "KORTangentLinePtPCrvEquation.h"
#include "KORUVDistance.h"

KORTangentLinePtPCrvMk2::KORTangentLinePtPCrvMk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint,
                                                 KORPCurve* iPCurve, short iCheckSupports)
  : KORTangentLineOperator(iFactory), _pCurve(iPCurve), _point(iPoint), _checkSupports(iCheckSupports)
{
  _pCurve->AddRef();
  _point->AddRef();
  _pCurve->GetLimits(_limits);
}

KORTangentLinePtPCrvMk2::~KORTangentLinePtPCrvMk2()
{
  _pCurve->Release();
  _point->Release();
}

void KORTangentLinePtPCrvMk2::CheckSupports(const KORPointOnSurface* iPoint, const KORPCurve* iPCurve) const
{
  if (_checkSupports && iPoint->GetSurface() != iPCurve->GetSurface())
    KORGeoOpeThrowInputError(0x20002, "KORPointOnSurface and KORPCurve");
}

void KORTangentLinePtPCrvMk2::SetPCurve(const KORPCurve* iPCurve)
{
  CheckSupports(_point, iPCurve);
  auto* pCurve = const_cast<KORPCurve*>(iPCurve);
  pCurve->AddRef();
  _pCurve->Release();
  _pCurve = pCurve;
}

void KORTangentLinePtPCrvMk2::SetPointOnSurface(const KORPointOnSurface* iPoint)
{
  CheckSupports(iPoint, _pCurve);
  auto* point = const_cast<KORPointOnSurface*>(iPoint);
  point->AddRef();
  _point->Release();
  _point = point;
}

void KORTangentLinePtPCrvMk2::Compute()
{
  KORSurParam point;
  _point->GetParam(point);
  if (_pCurve->IsATypeOf(KORCurveTypeCode::PLine))
  {
    const auto* line = static_cast<const KORPLine*>(_pCurve);
    const KORSurParam start = line->GetStart();
    _singular = KORUVVector(start, point).IsParallel(KORUVVector(start, line->GetEnd()));
    return;
  }

  double pu, pv, a, b;
  point.GetParams(pu, pv);
  _limits.GetExtremities(a, b);
  const KOREquationUVScope equations(_pCurve);
  const KORMathFunctionX *x = nullptr, *y = nullptr;
  _pCurve->GetGlobalEquationUV(x, y);
  const KORTangentLinePtPCrvEquation equation(x, y, pu, pv);
  KORMathSetOfPointsND roots(1);
  // Any diagnostic means a continuum of tangents.
  if (equation.Solve(KORMathInterval(a, b), roots) != 0)
  {
    _singular = 1;
    return;
  }
  KORCrvParam unused;
  const KORMathPoint image = KORSurfacePointAt(*_pCurve->GetSurface(), point);
  for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
  {
    KORCrvParam contact;
    _pCurve->CreateParam(roots.GetPoint(k)[0], contact);
    Store(unused, contact, image, KORPointAt(_pCurve, contact));
  }
}

void KORTangentLinePtPCrvMk2::CurrentLine(KORSurParam& oStart, KORSurParam& oEnd, KORSurParam& oContact,
                                          KORMathVector2D& oTangent, KORSurface*& oSurface) const
{
  const KORCrvParamPairResult& current = Current("GetPLine");
  _point->GetParam(oStart);
  oEnd = oContact = KORUVAt(_pCurve, current.Second());
  oTangent = KORTangentUVAt(_pCurve, current.Second());
  oSurface = _pCurve->GetSurface();
}

KORPointOnCurve* KORTangentLinePtPCrvMk2::GetPointOnPCurve(short& oDegenerate, short& oMerged) const
{
  const KORParameterPlaneLogItem item;
  KORPointOnCurve* point = PointOn(oDegenerate, oMerged);
  if (item.Opened())
    item.LogGetter(point, "KORPointOnCurve", LogId(), "->GetPointOnPCurve(",
                   KORTOVInitItem(_pCurve, nullptr).CastToCharPtr());
  return point;
}

KORPointOnCurve* KORTangentLinePtPCrvMk2::PointOn(short& oDegenerate, short& oMerged) const
{
  oDegenerate = oMerged = 0;
  const KORCrvParam& contact = Current("GetPointOnPCurve").Second();
  const double resolution = Resolution();
  KORSurParam point;
  _point->GetParam(point);
  oMerged = KORSurfacePointAt(*_pCurve->GetSurface(), point).DistanceTo(KORPointAt(_pCurve, contact)) < resolution;
  KORMathVector speed;
  _pCurve->Eval(contact, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &speed, nullptr, nullptr);
  oDegenerate = speed.Norm() < resolution;
  return GetFactory()->CreatePointOnCurve(contact, _pCurve);
}
