#include "KORTangentLinePCrvPCrvMk2.h"

#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCrvParamPairResult.h"
#include "KOREquationUVScope.h"
#include "KORGeoFactory.h"
#include "KORMathInterval2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORParameterPlaneLogItem.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORString.h"
#include "KORSurface.h"
#include "KORTangentLinePCrvPCrvSystem.h"
#include "KORTangentLinePtPCrvMk2.h"
#include "KORUVDistance.h"

KORTangentLinePCrvPCrvMk2::KORTangentLinePCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1,
                                                     KORPCurve* iPCurve2, short iCheckSupports)
  : KORTangentLineOperator(iFactory), _pCurve{iPCurve1, iPCurve2}, _checkSupports(iCheckSupports)
{
  for (int i = 0; i < 2; ++i)
  {
    _pCurve[i]->AddRef();
    _pCurve[i]->GetLimits(_limits[i]);
  }
}

KORTangentLinePCrvPCrvMk2::~KORTangentLinePCrvPCrvMk2()
{
  for (KORPCurve* pCurve : _pCurve)
    pCurve->Release();
}

const char* KORTangentLinePCrvPCrvMk2::LogId() const
{
  const KORString* id = GetOperatorId();
  return id ? id->CastToCharPtr() : "NULL";
}

void KORTangentLinePCrvPCrvMk2::SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  for (int i = 0; i < 2; ++i)
    if (_pCurve[i] == iPCurve)
    {
      _limits[i] = iLimits;
      return;
    }
}

void KORTangentLinePCrvPCrvMk2::Compute()
{
  const bool line1 = _pCurve[0]->IsATypeOf(KORCurveTypeCode::PLine);
  const bool line2 = _pCurve[1]->IsATypeOf(KORCurveTypeCode::PLine);
  if (line1 && line2)
  {
    const auto* first = static_cast<const KORPLine*>(_pCurve[0]);
    const auto* second = static_cast<const KORPLine*>(_pCurve[1]);
    const KORMathVector2D across = KORUVVector(first->GetStart(), second->GetStart());
    _singular = across.IsParallel(KORUVVector(first->GetStart(), first->GetEnd())) &&
                across.IsParallel(KORUVVector(second->GetStart(), second->GetEnd()));
    return;
  }
  if (line1 || line2)
  {
    ComputeWithPLine(line1 ? 0 : 1);
    return;
  }

  double a1, b1, a2, b2;
  _limits[0].GetExtremities(a1, b1);
  _limits[1].GetExtremities(a2, b2);
  const KOREquationUVScope equations1(_pCurve[0]);
  const KOREquationUVScope equations2(_pCurve[1]);
  const KORMathFunctionX *x1 = nullptr, *y1 = nullptr, *x2 = nullptr, *y2 = nullptr;
  _pCurve[0]->GetGlobalEquationUV(x1, y1);
  _pCurve[1]->GetGlobalEquationUV(x2, y2);
  KORTangentLinePCrvPCrvSystem system(x1, y1, x2, y2);
  KORMathSetOfPointsND roots(2);
  // Any diagnostic means a continuum of tangents.
  if (system.Solve(KORMathInterval2D(a1, b1, a2, b2), roots) != 0)
  {
    _singular = 1;
    return;
  }
  for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
  {
    const double* root = roots.GetPoint(k);
    KORCrvParam p1, p2;
    _pCurve[0]->CreateParam(root[0], p1);
    _pCurve[1]->CreateParam(root[1], p2);
    Store(p1, p2, KORPointAt(_pCurve[0], p1), KORPointAt(_pCurve[1], p2));
  }
}

void KORTangentLinePCrvPCrvMk2::ComputeWithPLine(int iLine)
{
  const auto* line = static_cast<const KORPLine*>(_pCurve[iLine]);
  KORPCurve* other = _pCurve[1 - iLine];
  const KORSurParam start = line->GetStart();
  const KORMathVector2D direction = KORUVVector(start, line->GetEnd());
  KORGeoFactory* implicit = GetFactory()->GetImplicitGeoFactory();
  KORPointOnSurface* point = implicit->CreatePointOnSurface(start, line->GetSurface());
  const KORTemporaryObject pointGoes{implicit, point};
  KORTangentLinePtPCrvMk2 fromStart(implicit, point, other, 0);
  fromStart.SetLimits(_limits[1 - iLine]);
  fromStart.Run();
  _singular = fromStart.DetectsSingularities() != 0;
  while (fromStart.NextTangentLine())
  {
    KORPLine* tangent = fromStart.GetPLine();
    const KORTemporaryObject tangentGoes{implicit, tangent};
    if (KORUVVector(tangent->GetStart(), tangent->GetEnd()).IsParallel(direction))
      _singular = 1;
  }
}

void KORTangentLinePCrvPCrvMk2::CurrentLine(KORSurParam& oStart, KORSurParam& oEnd, KORSurParam& oContact,
                                            KORMathVector2D& oTangent, KORSurface*& oSurface) const
{
  const KORCrvParamPairResult& current = Current("GetPLine");
  oStart = oContact = KORUVAt(_pCurve[0], current.First());
  oTangent = KORTangentUVAt(_pCurve[0], current.First());
  oEnd = KORUVAt(_pCurve[1], current.Second());
  oSurface = _pCurve[0]->GetSurface();
}

KORPointOnCurve* KORTangentLinePCrvPCrvMk2::GetPointOnPCurve(const KORPCurve* iPCurve, short& oDegenerate,
                                                             short& oMerged) const
{
  const KORParameterPlaneLogItem item;
  KORPointOnCurve* point = PointOn(iPCurve, oDegenerate, oMerged);
  if (item.Opened())
    item.LogGetter(point, "KORPointOnCurve", LogId(), "->GetPointOnPCurve(",
                   KORTOVInitItem(iPCurve, nullptr).CastToCharPtr());
  return point;
}

KORPointOnCurve* KORTangentLinePCrvPCrvMk2::PointOn(const KORPCurve* iPCurve, short& oDegenerate,
                                                    short& oMerged) const
{
  oDegenerate = oMerged = 0;
  const KORCrvParamPairResult& current = Current("GetPointOnPCurve");
  const int side = iPCurve && iPCurve == _pCurve[0] ? 0 : iPCurve && iPCurve == _pCurve[1] ? 1 : -1;
  // A curve that is not the operator's has no contact.
  if (side < 0)
    return nullptr;
  const double resolution = Resolution();
  oMerged = KORPointAt(_pCurve[0], current.First()).DistanceTo(KORPointAt(_pCurve[1], current.Second())) < resolution;
  const KORCrvParam& param = side == 0 ? current.First() : current.Second();
  KORMathVector speed;
  _pCurve[side]->Eval(param, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &speed, nullptr, nullptr);
  oDegenerate = speed.Norm() < resolution;
  return GetFactory()->CreatePointOnCurve(param, _pCurve[side]);
}
