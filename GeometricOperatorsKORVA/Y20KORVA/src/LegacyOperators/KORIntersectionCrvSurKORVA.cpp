#include "KORIntersectionCrvSurKORVA.h"

#include "KORCartesianPoint.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KOROlvRoutines.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"
#include "LegacyOperators/KORLegacyResults.h"

#include <string>

namespace
{
// The definitions read of a line (start, end, unit direction, origin) and of a plane (origin, first
// and second direction).
constexpr int kLineDefinition = 8;
constexpr int kPlaneDefinition = 9;

void CrvSurNotImplemented(const char* iOperation)
{
  KORLegacyNotImplemented(
    (std::string(" KORIntersectionCrvSurKORVA::") + iOperation + " not yet implemented ").c_str());
}

// Reads an element's definition of exactly the values the caller needs; a failure raises.
void CrvSurReadDefinition(int iModel, int iElement, int iCount, double* oValues)
{
  int count = iCount;
  int status = 0;
  girmat(iModel, iElement, count, oValues, status);
  KORLegacyCheck(status);
}
} // namespace

KORIntersectionCrvSurKORVA::KORIntersectionCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface)
  : KORIntersectionCrvSur(iFactory), _curve(iCurve), _surface(iSurface),
    _points(std::make_unique<KORLegacyBoundResults>())
{
}

KORIntersectionCrvSurKORVA::~KORIntersectionCrvSurKORVA() = default;

void KORIntersectionCrvSurKORVA::Clear()
{
  // The crossing point and the points on the inputs belong to the factory's container.
  _points->Clear();
  _crossing = nullptr;
  _onCurve.clear();
  _onSurface.clear();
}

int KORIntersectionCrvSurKORVA::Run()
{
  // A failed run keeps nothing of what it had found.
  return KORLegacyRun([this] { Compute(); },
                      [this] {
                        Clear();
                        BeginningPoint();
                      });
}

void KORIntersectionCrvSurKORVA::Compute()
{
  Clear();
  BeginningPoint();
  KORLegacyRunScope scope;
  const KORLegacyElement curve = KORLegacyElementOf(_curve);
  const KORLegacyElement surface = KORLegacyElementOf(_surface);
  if (!curve.element || !surface.element)
    return;
  int model = 0;
  giunum(model);
  if (KORLegacyIsKind(_curve, "KORLine") && KORLegacyIsKind(_surface, "KORPlane"))
  {
    LineAndPlane(model, curve.element, surface.element);
    return;
  }
  int count = 0;
  int legacyStatus = 0;
  int status = 0;
  gsoxmb2(model, curve.element, surface.element, count, legacyStatus, status);
  KORLegacyCheck(status);
  KORLegacyPileScope pile;
  if (count > 0 && legacyStatus == 0)
  {
    const bool bezierCurve = KORLegacyIsKind(_curve, "KORBezierCurve");
    const bool bezierSurface = KORLegacyIsKind(_surface, "KORBezierSurface");
    _points->Reserve(count);
    if (bezierCurve)
      KORLegacyReserve(_onCurve, count);
    if (bezierSurface)
      KORLegacyReserve(_onSurface, count);
    for (int i = 1; i <= count; ++i)
    {
      _points->Add(KORLegacyPopPoint());
      // The statuses of these readers are not looked at: a point they cannot place is not made.
      if (bezierCurve)
      {
        int arc = 0;
        double local = 0.0;
        guccv1(i, arc, local, status);
        _onCurve.push_back(status ? nullptr : KORLegacyPointOnCurveAt(GetFactory(), _curve, arc, local));
      }
      if (bezierSurface)
      {
        int patches[2] = {0, 0};
        double uv[2] = {0.0, 0.0};
        gucsur(i, patches, uv, status);
        _onSurface.push_back(status ? nullptr : KORLegacyPointOnSurfaceAt(GetFactory(), _surface, patches, uv));
      }
    }
  }
  pile.End(false);
  BeginningPoint();
}

void KORIntersectionCrvSurKORVA::LineAndPlane(int iModel, int iLine, int iPlane)
{
  double line[kLineDefinition] = {};
  double plane[kPlaneDefinition] = {};
  CrvSurReadDefinition(iModel, iLine, kLineDefinition, line);
  CrvSurReadDefinition(iModel, iPlane, kPlaneDefinition, plane);
  const double* origin = line + 5;
  const double* direction = line + 2;
  double t = 0.0;
  int status = 0;
  ynxxlh(3, origin, direction, plane, plane + 3, plane + 6, t, status);
  KORLegacyCheck(status);
  _crossing = GetFactory()->CreateCartesianPoint(origin[0] + t * direction[0], origin[1] + t * direction[1],
                                                 origin[2] + t * direction[2]);
  BeginningPoint();
}

long KORIntersectionCrvSurKORVA::GetNumberOfPoints() { return _crossing ? 1 : _points->Count(); }

unsigned char KORIntersectionCrvSurKORVA::NextPoint() { return ++_index < GetNumberOfPoints() ? 1 : 0; }

KORCartesianPoint* KORIntersectionCrvSurKORVA::GetCartesianPoint()
{
  if (_crossing)
    return _index == 0 ? _crossing : nullptr;
  return static_cast<KORCartesianPoint*>(_points->At(_index));
}

KORPointOnCurve* KORIntersectionCrvSurKORVA::GetPointOnCurve()
{
  if (!_onCurve.empty())
    return KORLegacyWithin(_index, static_cast<long>(_onCurve.size())) ? _onCurve[static_cast<std::size_t>(_index)]
                                                                      : nullptr;
  return KORLegacyPointOnCurve(GetFactory(), GetCartesianPoint(), _curve);
}

KORPointOnSurface* KORIntersectionCrvSurKORVA::GetPointOnSurface()
{
  if (!_onSurface.empty())
    return KORLegacyWithin(_index, static_cast<long>(_onSurface.size()))
             ? _onSurface[static_cast<std::size_t>(_index)]
             : nullptr;
  return KORLegacyPointOnSurface(GetFactory(), GetCartesianPoint(), _surface);
}

void KORIntersectionCrvSurKORVA::GetCurveParam(KORCrvParam& oParam)
{
  CrvSurNotImplemented("GetCurveParam");
  oParam = KORCrvParam();
  // Arc 0 is no arc of most curves: a curve that refuses it leaves the default parameter.
  try
  {
    if (_curve)
      _curve->CreateParam(1.0, 0, oParam);
  }
  catch (...)
  {
    oParam = KORCrvParam();
  }
}

void KORIntersectionCrvSurKORVA::GetSurfaceParam(KORSurParam& oParam)
{
  CrvSurNotImplemented("GetSurfaceParam");
  oParam = KORSurParam();
  try
  {
    if (_surface)
      _surface->CreateParam(1.0, 1, 0.0, 0, oParam);
  }
  catch (...)
  {
    oParam = KORSurParam();
  }
}

KORIntersectionSign KORIntersectionCrvSurKORVA::GetSignatureOn()
{
  CrvSurNotImplemented("GetSignatureOn");
  return static_cast<KORIntersectionSign>(-1);
}

long KORIntersectionCrvSurKORVA::GetNumberOfCurves()
{
  CrvSurNotImplemented("GetNumberOfCurves");
  return 0;
}

void KORIntersectionCrvSurKORVA::BeginningCurve() { CrvSurNotImplemented("BeginningCurve"); }

unsigned char KORIntersectionCrvSurKORVA::NextCurve()
{
  CrvSurNotImplemented("NextCurve");
  return 0;
}

KORPCurve* KORIntersectionCrvSurKORVA::GetPCurve()
{
  CrvSurNotImplemented("GetPCurve");
  return nullptr;
}

KORMathSetOfPointsND* KORIntersectionCrvSurKORVA::GetSetOfPoints()
{
  CrvSurNotImplemented("GetSetOfPoints");
  return nullptr;
}

void KORIntersectionCrvSurKORVA::GetCurveBoundaries(KORCrvLimits& oLimits)
{
  CrvSurNotImplemented("GetCurveBoundaries");
  oLimits = KORCrvLimits();
}

void KORIntersectionCrvSurKORVA::SetLimits(const KORCrvLimits&) { CrvSurNotImplemented("SetLimits"); }

void KORIntersectionCrvSurKORVA::SetLimits(const KORSurLimits&) { CrvSurNotImplemented("SetLimits"); }

void KORIntersectionCrvSurKORVA::SetCurve(KORCurve*) { CrvSurNotImplemented("SetCurve"); }

// The operation reports itself under this name.
void KORIntersectionCrvSurKORVA::SetSurface(KORSurface*) { CrvSurNotImplemented("SSetSurface"); }

void KORIntersectionCrvSurKORVA::SetEliminationOn() { CrvSurNotImplemented("SetEliminationOn"); }

void KORIntersectionCrvSurKORVA::SetEliminationOff() { CrvSurNotImplemented("SetEliminationOff"); }

void KORIntersectionCrvSurKORVA::FindExtremitiesOn() { CrvSurNotImplemented("FindExtremitiesOn"); }

void KORIntersectionCrvSurKORVA::FindExtremitiesOff() { CrvSurNotImplemented("FindExtremitiesOff"); }

void KORIntersectionCrvSurKORVA::SearchInBox(const KORMathBox&) { CrvSurNotImplemented("SearchInBox"); }

void KORIntersectionCrvSurKORVA::SetConfusionOn() { CrvSurNotImplemented("SetConfusionOn"); }

void KORIntersectionCrvSurKORVA::SetConfusionOff() { CrvSurNotImplemented("SetConfusionOff"); }

void KORIntersectionCrvSurKORVA::SaveCurveSolutions() { CrvSurNotImplemented("SaveCurveSolutions"); }

void KORIntersectionCrvSurKORVA::RetrieveCurveSolutions() { CrvSurNotImplemented("RetrieveCurveSolutions"); }
