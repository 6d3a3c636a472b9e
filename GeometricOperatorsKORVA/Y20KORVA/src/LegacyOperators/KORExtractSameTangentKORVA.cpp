#include "KORExtractSameTangentKORVA.h"

#include "KORCurve.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORLegacyOperatorSupport.h"
#include "KORMathPoint.h"
#include "KOROlvRoutines.h"
#include "KORPointOnCurve.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

#include <new>

namespace
{
// The room the legacy kernel has for the points it finds.
constexpr int kSameTangentRoom = 12;
// The legacy code of a count outside what was given room.
constexpr int kSameTangentTooMany = 4812;
} // namespace

KORExtractSameTangentKORVA::KORExtractSameTangentKORVA(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                       const KORMathDirection& iDirection)
  : KORExtractSameTangent(iFactory), _curve(iCurve), _direction(iDirection)
{
}

KORExtractSameTangentKORVA::~KORExtractSameTangentKORVA() = default;

int KORExtractSameTangentKORVA::Run()
{
  return KORLegacyRun(
    [this] {
      // The points themselves belong to the factory's container.
      _points.clear();
      BeginningPoint();
      const KORLegacyIdentity curve = KORLegacyPointIdentity(_curve);
      // Without a factory no point can be made: none is found.
      if (!curve.element || !GetFactory())
        return;
      int count = 0;
      int arcs[kSameTangentRoom] = {};
      double locals[kSameTangentRoom] = {};
      int status = 0;
      yssptl(curve.element, _direction.GetX(), _direction.GetY(), _direction.GetZ(), count, arcs, locals, status);
      KORLegacyCheck(status);
      if (count > kSameTangentRoom || count < 0)
        RaiseGeometricOpError(kSameTangentTooMany);
      try
      {
        _points.reserve(static_cast<size_t>(count));
      }
      catch (const std::bad_alloc&)
      {
        KORResourceError(0x20001).Throw(__FILE__, __LINE__);
      }
      for (int i = 0; i < count; ++i)
      {
        KORCrvParam param;
        _curve->GetStartLimit(param);
        param.SetLocalParam(locals[i]);
        param.SetArcNumber(arcs[i]);
        _points.push_back(GetFactory()->CreatePointOnCurve(param, _curve));
      }
      BeginningPoint();
    },
    [this] { BeginningPoint(); });
}

long KORExtractSameTangentKORVA::GetNumberOfPoints() const { return static_cast<long>(_points.size()); }

void KORExtractSameTangentKORVA::BeginningPoint() { _index = -1; }

unsigned char KORExtractSameTangentKORVA::NextPoint()
{
  ++_index;
  return _index < static_cast<long>(_points.size()) ? 1 : 0;
}

KORPointOnCurve* KORExtractSameTangentKORVA::Current() const
{
  if (_index < 0 || _index >= static_cast<long>(_points.size()))
    return nullptr;
  return _points[static_cast<size_t>(_index)];
}

KORCrvParam KORExtractSameTangentKORVA::GetCrvParam() const
{
  KORCrvParam param;
  if (const KORPointOnCurve* point = Current())
    point->GetParam(param);
  return param;
}

KORPointOnCurve* KORExtractSameTangentKORVA::GetPointOnCurve() { return Current(); }

KORCartesianPoint* KORExtractSameTangentKORVA::GetCartesianPoint()
{
  const KORPointOnCurve* point = Current();
  if (!point || !_curve || !GetFactory())
    return nullptr;
  KORCrvParam param;
  point->GetParam(param);
  return GetFactory()->CreateCartesianPoint(_curve->EvalPoint(param));
}
