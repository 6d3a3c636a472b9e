#include "KORIntersectionCrvCrvKORVA.h"

#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "KOROlvRoutines.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"
#include "LegacyOperators/KORLegacyResults.h"

namespace
{
// The kernel's status of a curve/curve intersection that found no isolated point.
constexpr int kCrvCrvNoPoint = 20;
} // namespace

KORIntersectionCrvCrvKORVA::KORIntersectionCrvCrvKORVA(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2)
  : KORIntersectionCrvCrv(iFactory), _curve1(iCurve1), _curve2(iCurve2),
    _points(std::make_unique<KORLegacyBoundResults>())
{
}

KORIntersectionCrvCrvKORVA::~KORIntersectionCrvCrvKORVA() = default;

void KORIntersectionCrvCrvKORVA::Clear()
{
  // The points on the curves belong to the factory's container.
  _points->Clear();
  _onCurve1.clear();
  _onCurve2.clear();
}

int KORIntersectionCrvCrvKORVA::Run()
{
  // A failed run keeps nothing of what it had found and resets both iterations.
  return KORLegacyRun([this] { Compute(); },
                      [this] {
                        Clear();
                        BeginningPoint();
                        BeginningCurve();
                      });
}

void KORIntersectionCrvCrvKORVA::Compute()
{
  Clear();
  BeginningPoint();
  KORLegacyRunScope scope;
  const KORLegacyElement first = KORLegacyElementOf(_curve1);
  const KORLegacyElement second = KORLegacyElementOf(_curve2);
  if (!first.element || !second.element)
    return;
  int model = 0;
  giunum(model);
  int count = 0;
  int legacyStatus = 0;
  int status = 0;
  gsoxm22(model, first.element, second.element, count, legacyStatus, status);
  KORLegacyCheck(status);
  KORLegacyPileScope pile;
  if (count > 0 && legacyStatus != kCrvCrvNoPoint)
  {
    const bool bezier1 = legacyStatus == 0 && KORLegacyIsKind(_curve1, "KORBezierCurve");
    const bool bezier2 = legacyStatus == 0 && KORLegacyIsKind(_curve2, "KORBezierCurve");
    _points->Reserve(count);
    if (bezier1)
      KORLegacyReserve(_onCurve1, count);
    if (bezier2)
      KORLegacyReserve(_onCurve2, count);
    for (int i = 1; i <= count; ++i)
    {
      _points->Add(KORLegacyPopPoint());
      int arc = 0;
      double local = 0.0;
      if (bezier1)
      {
        guccv1(i, arc, local, status);
        KORLegacyCheck(status);
        _onCurve1.push_back(KORLegacyPointOnCurveAt(GetFactory(), _curve1, arc, local));
      }
      if (bezier2)
      {
        // The kernel gives the second curve's parameters second only when the first has its own.
        if (bezier1)
          guccv2(i, arc, local, status);
        else
          guccv1(i, arc, local, status);
        KORLegacyCheck(status);
        _onCurve2.push_back(KORLegacyPointOnCurveAt(GetFactory(), _curve2, arc, local));
      }
    }
  }
  pile.End(false);
  BeginningPoint();
}

long KORIntersectionCrvCrvKORVA::GetNumberOfPointSolutions() { return _points->Count(); }

unsigned char KORIntersectionCrvCrvKORVA::NextPoint() { return ++_pointIndex < _points->Count() ? 1 : 0; }

KORCartesianPoint* KORIntersectionCrvCrvKORVA::GetCartesianPoint()
{
  return static_cast<KORCartesianPoint*>(_points->At(_pointIndex));
}

KORPointOnCurve* KORIntersectionCrvCrvKORVA::GetPointOnCurve(const KORCurve* iCurve, long)
{
  if (!iCurve || (iCurve != _curve1 && iCurve != _curve2) || !KORLegacyWithin(_pointIndex, _points->Count()))
    return nullptr;
  const std::vector<KORPointOnCurve*>& stored = iCurve == _curve1 ? _onCurve1 : _onCurve2;
  if (KORLegacyWithin(_pointIndex, static_cast<long>(stored.size())))
    return stored[static_cast<std::size_t>(_pointIndex)];
  KORCurve* curve = iCurve == _curve1 ? _curve1 : _curve2;
  return KORLegacyPointOnCurve(GetFactory(), GetCartesianPoint(), curve);
}

void KORIntersectionCrvCrvKORVA::GetCurveParam(const KORCurve*, KORCrvParam& oParam, long) const
{
  KORLegacyNotImplemented("KORIntersectionCrvCrvKORVA::GetCurveParam not yet implemented ");
  oParam = KORCrvParam();
}

KORCrvParam KORIntersectionCrvCrvKORVA::GetCurveParam(const KORCurve*, long) const
{
  KORLegacyNotImplemented("KORIntersectionCrvCrvKORVA::GetCurveParam not yet implemented ");
  return KORCrvParam();
}

long KORIntersectionCrvCrvKORVA::GetNumberOfCurves()
{
  KORLegacyNotImplemented("KORIntersectionCrvCrvKORVA::GetNumberOfCurves not yet implemented ");
  return 0;
}

unsigned char KORIntersectionCrvCrvKORVA::NextCurve()
{
  ++_curveIndex;
  return 0;
}

KORCrvLimits KORIntersectionCrvCrvKORVA::GetCurveLimits(const KORCurve*)
{
  KORLegacyNotImplemented("KORIntersectionCrvCrvKORVA::GetCurveLimits not yet implemented ");
  return KORCrvLimits();
}

void KORIntersectionCrvCrvKORVA::GetCurveLimits(const KORCurve*, KORCrvLimits& oLimits)
{
  KORLegacyNotImplemented("KORIntersectionCrvCrvKORVA::GetCurveLimits not yet implemented ");
  oLimits = KORCrvLimits();
}

KOREdgeCurve* KORIntersectionCrvCrvKORVA::GetEdgeCurve(KORPointOnEdgeCurve*&, KORPointOnEdgeCurve*&)
{
  KORLegacyNotImplemented("KORIntersectionCrvCrvKORVA::GetEdgeCurve not yet implemented ");
  return nullptr;
}

void KORIntersectionCrvCrvKORVA::SetCurve(KORCurve*)
{
  KORLegacyNotImplemented("KORIntersectionCrvCrvKORVA::SetCurve not yet implemented ");
}

void KORIntersectionCrvCrvKORVA::UseLimits(const KORCrvLimits*, const KORCrvLimits*)
{
  KORLegacyNotImplemented("KORIntersectionCrvCrvKORVA::UseLimits not yet implemented ");
}

void KORIntersectionCrvCrvKORVA::Equivalent()
{
  KORLegacyNotImplemented("KORIntersectionCrvCrvKORVA::Equivalent not yet implemented ");
}
