#include "LegacyOperators/KORLegacyDistance.h"

#include "KORCartesianPoint.h"
#include "KOROlvRoutines.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

KORLegacyDistance::KORLegacyDistance(const KORBaseUnknown* iFirst, const KORBaseUnknown* iSecond, Kinds iKinds)
  : _first(iFirst), _second(iSecond), _kinds(iKinds)
{
}

KORLegacyDistance::~KORLegacyDistance() { Clear(); }

void KORLegacyDistance::Clear()
{
  KORLegacyReleasePoint(_onFirst);
  KORLegacyReleasePoint(_onSecond);
  _distance = 0.0;
  _count = 0;
  _index = -1;
}

void KORLegacyDistance::Run()
{
  Clear();
  KORLegacyRunScope scope;
  const KORLegacyIdentity first = KORLegacyIdentityOf(_first, _kinds.point, _kinds.curve, _kinds.surface);
  scope.AddTemporary(first);
  const KORLegacyIdentity second = KORLegacyIdentityOf(_second, _kinds.point, _kinds.curve, _kinds.surface);
  scope.AddTemporary(second);
  if (first.element && second.element)
  {
    int model = 0;
    giunum(model);
    double distance = 0.0;
    int point1 = 0;
    int point2 = 0;
    int status = 0;
    autfon();
    gsoipp(model, first.element, second.element, distance, point1, point2, status);
    autfof();
    KORLegacyCheck(status);
    _distance = distance;
    _onFirst = KORLegacyBindPoint(point1);
    _onSecond = KORLegacyBindPoint(point2);
    _count = 1;
  }
  scope.Erase();
  BeginningPoint();
}

void KORLegacyDistance::MoveToSolution(const char* iErrorLine)
{
  if (!NextPoint())
    KORLegacyNotImplemented(iErrorLine);
}
