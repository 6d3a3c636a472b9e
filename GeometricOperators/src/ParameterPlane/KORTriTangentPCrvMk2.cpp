#include "KORTriTangentPCrvMk2.h"

#include "Frame/KORCurveEvaluation.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathCircleArc2D.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORSystemTriTangentPCrv.h"
#include "KORSystemTriTangentPCrv2.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"
#include "KORParameterPlaneLogItem.h"
#include "KORTriTangentContact.h"
#include "KORTriTangentPCrvResult.h"

#include <algorithm>

KORTriTangentPCrvMk2::KORTriTangentPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, long iSide1,
                                           KORPCurve* iPCurve2, long iSide2, KORPCurve* iPCurve3, long iSide3)
  : KORTriTangentPCrv(iFactory), _pCurve{iPCurve1, iPCurve2, iPCurve3}, _side{iSide1, iSide2, iSide3}
{
  for (int i = 0; i < 3; ++i)
  {
    _pCurve[i]->AddRef();
    _pCurve[i]->Lock();
    _pCurve[i]->GetGlobalEquationUV(_x[i], _y[i]);
  }
}

KORTriTangentPCrvMk2::~KORTriTangentPCrvMk2()
{
  Destroy(_results);
  for (KORPCurve* pCurve : _pCurve)
  {
    pCurve->Unlock();
    pCurve->Release();
  }
}

const char* KORTriTangentPCrvMk2::Identifier() const
{
  const KORString* id = GetOperatorId();
  return id ? id->CastToCharPtr() : "NULL";
}

void KORTriTangentPCrvMk2::LogCall(const char* iIndent, const char* iCall) const
{
  KORTOVLogBook::GetStream() << iIndent << Identifier() << iCall << "\n";
}

int KORTriTangentPCrvMk2::Run()
{
  KORParameterPlaneLogItem item;
  if (item.Opened())
    LogCall("    ", "->Run();");
  Destroy(_results);
  _results = _current = nullptr;
  _count = 0;

  double box[3][2];
  for (int i = 0; i < 3; ++i)
  {
    KORCrvLimits limits;
    if (_limitsSet[i])
      limits = _limits[i];
    else
      _pCurve[i]->GetLimits(limits);
    limits.GetExtremities(box[i][0], box[i][1]);
  }
  const double mins[3] = {box[0][0], box[1][0], box[2][0]};
  const double maxs[3] = {box[0][1], box[1][1], box[2][1]};
  KORSystemTriTangentPCrv2 system(_x[0], _y[0], _x[1], _y[1], _x[2], _y[2], _side[0], _side[1], _side[2]);
  KORMathSetOfPointsND roots(3);
  system.Solve(KORMathIntervalND(3, mins, maxs), roots);
  for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
  {
    double radius = 0.0;
    if (ValidateRoot(roots.GetPoint(k), radius))
      Store(roots.GetPoint(k), radius);
  }
  if (_count == 0)
    Refine(roots, box);
  BeginningPCircle();
  return 0;
}

void KORTriTangentPCrvMk2::Refine(const KORMathSetOfPointsND& iRoots, const double (&iBox)[3][2])
{
  const double mins[4] = {iBox[0][0], iBox[1][0], iBox[2][0], _radiusDomain[0]};
  const double maxs[4] = {iBox[0][1], iBox[1][1], iBox[2][1], _radiusDomain[1]};
  const KORMathIntervalND box(4, mins, maxs);
  KORSystemTriTangentPCrv system(_x[0], _y[0], _x[1], _y[1], _x[2], _y[2], _side[0], _side[1], _side[2]);
  for (long k = 0; k < iRoots.GetNumberOfPoints() && _count == 0; ++k)
  {
    const double* root = iRoots.GetPoint(k);
    KORMathPoint2D points[3];
    for (int i = 0; i < 3; ++i)
      points[i] = KORMathPoint2D(_x[i]->Eval(root[i]), _y[i]->Eval(root[i]));
    const KORMathCircleArc2D circle(points[0], points[1], points[2]);
    // Collinear contacts give no circle to start from.
    if (!circle.IsValid())
      continue;
    double x[4] = {root[0], root[1], root[2], std::clamp(circle.GetRadius(), mins[3], maxs[3])};
    double radius = 0.0;
    if (system.SolveSafeNewton(box, x) && ValidateRoot(x, radius))
      Store(x, radius);
  }
}

long KORTriTangentPCrvMk2::ValidateRoot(const double* iT, double& oRadius) const
{
  KORTriTangentContact c[3];
  KORMathPoint2D points[3];
  for (int i = 0; i < 3; ++i)
  {
    c[i].Read(_x[i], _y[i], double(_side[i]), iT[i], false);
    points[i] = KORMathPoint2D(c[i].x, c[i].y);
  }
  const KORMathCircleArc2D circle(points[0], points[1], points[2]);
  // Collinear contacts: no circle, the root is dropped.
  if (!circle.IsValid())
    return 0;
  const KORMathPoint2D& centre = circle.GetCenter();
  for (const KORTriTangentContact& contact : c)
  {
    const double toCentreX = centre.GetX() - contact.x;
    const double toCentreY = centre.GetY() - contact.y;
    const double side = contact.s * (-contact.dy * toCentreX + contact.dx * toCentreY);
    if (!(side > 0.0))
      return 0;
    if (std::abs(toCentreX * contact.dx + toCentreY * contact.dy) >= KOREpsg)
      return 0;
  }
  oRadius = circle.GetRadius();
  return 1;
}

void KORTriTangentPCrvMk2::Store(const double* iT, double iRadius)
{
  KORCrvParam params[3];
  for (int i = 0; i < 3; ++i)
  {
    KORCrvLimits limits;
    _pCurve[i]->GetLimits(limits);
    params[i].SetParam(iT[i], limits.GetReference());
  }
  auto* node = new KORTriTangentPCrvResult(params[0], params[1], params[2], iRadius);
  ++_count;
  KORCrvParam first;
  KOROperatorResult* previous = nullptr;
  KOROperatorResult* next = _results;
  for (; next; previous = next, next = next->GetNext())
  {
    static_cast<KORTriTangentPCrvResult*>(next)->GetParam(1, first);
    if (params[0] < first)
      break;
  }
  node->SetNext(next);
  if (previous)
    previous->SetNext(node);
  else
    _results = node;
}

void KORTriTangentPCrvMk2::SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  for (int i = 0; i < 3; ++i)
    if (_pCurve[i] == iPCurve)
    {
      _limits[i] = iLimits;
      _limitsSet[i] = 1;
      return;
    }
}

void KORTriTangentPCrvMk2::SetRadiusDomain(double iMin, double iMax)
{
  _radiusDomain[0] = iMin;
  _radiusDomain[1] = iMax;
}

long KORTriTangentPCrvMk2::GetNumberOfPCircles() const
{
  KORParameterPlaneLogItem item;
  if (item.Opened())
    LogCall("   ", "->GetNumberOfPCircles ();");
  return _count;
}

void KORTriTangentPCrvMk2::BeginningPCircle()
{
  KORParameterPlaneLogItem item;
  if (item.Opened())
    LogCall("    ", "->BeginningPCircle();");
  _current = nullptr;
}

unsigned char KORTriTangentPCrvMk2::NextPCircle()
{
  KORParameterPlaneLogItem item;
  if (item.Opened())
    LogCall("    ", "->NextPCircle();");
  _current = static_cast<KORTriTangentPCrvResult*>(_current ? _current->GetNext() : _results);
  return _current ? 1 : 0;
}

KORPCircle* KORTriTangentPCrvMk2::GetPCircle() const
{
  KORParameterPlaneLogItem item;
  if (!_current)
    KORGeoOpeThrowInputError(0x20005, "NextPCircle", "GetPCircle");
  KORSurParam uv[3];
  for (int i = 0; i < 3; ++i)
  {
    KORCrvParam param;
    _current->GetParam(i + 1, param);
    uv[i] = KORUVAt(_pCurve[i], param);
  }
  KORPCircle* circle = GetFactory()->CreatePCircle(uv[0], uv[1], uv[2], _pCurve[0]->GetSurface());
  if (item.Opened())
  {
    const KORString name = KORTOVDeclarItem("KORPCircle");
    KORTOVLogBook::GetStream() << "   " << name.CastToCharPtr() << "= " << Identifier() << "->GetPCircle();"
                               << "\n";
    KORTOVStoreItem(circle, name);
  }
  return circle;
}

KORPointOnCurve* KORTriTangentPCrvMk2::GetPointOnPCurve(const KORPCurve* iPCurve) const
{
  KORParameterPlaneLogItem item;
  if (!_current)
    KORGeoOpeThrowInputError(0x20005, "NextPCircle", "GetPointOnPCurve");
  const auto found = std::find(std::begin(_pCurve), std::end(_pCurve), iPCurve);
  if (found == std::end(_pCurve))
    return nullptr;
  KORCrvParam param;
  _current->GetParam(int(found - std::begin(_pCurve)) + 1, param);
  KORPointOnCurve* point = GetFactory()->CreatePointOnCurve(param, *found);
  if (item.Opened())
  {
    const KORString name = KORTOVDeclarItem("KORPointOnCurve");
    const KORString curve = KORTOVInitItem(iPCurve, nullptr);
    KORTOVLogBook::GetStream() << "   " << name.CastToCharPtr() << "= " << Identifier() << "->GetPointOnPCurve("
                               << curve.CastToCharPtr() << ");" << "\n";
    KORTOVStoreItem(point, name);
  }
  return point;
}
