#include "KORDraftPointMk2.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORDraftCrvMk2Function2.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLine.h"
#include "KORMassProperties1D.h"
#include "KORMergedCurve.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORCreateProjection.h"
#include "KORProjectionCrvSur.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Below this the crossing line lies outside both length ranges.
constexpr double kDraftPointMinimalReach = 0.001;
// Normals that differ by more than this (degrees) at the vertex do not belong to one crossing.
constexpr double kDraftPointNormalAngle = 2.0;

KORMathVector DraftPointUnit(const KORMathVector& iVector)
{
  const double norm = iVector.Norm();
  return norm > 0.0 ? iVector / norm : iVector;
}

// Projects iCurve over iLimits onto iSurface along iDirection: the first projected curve, its limits on
// iCurve in oLimits. A projection without a curve raises internal error 0x20002.
KORCurve* DraftPointProject(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits& ioLimits, KORSurface* iSurface,
                            KORMathDirection& iDirection)
{
  KORSurLimits surfaceLimits;
  iSurface->GetLimits(surfaceLimits);
  const std::unique_ptr<KORProjectionCrvSur> projection(
    CreateProjection(iFactory, iCurve, &ioLimits, iSurface, &surfaceLimits, &iDirection, BASIC));
  KORCurve* result = nullptr;
  if (projection && projection->GetNumberOfCurves() > 0)
  {
    projection->BeginningCurve();
    projection->NextCurve();
    result = projection->GetCurve();
    projection->GetLimitsOnCurve(ioLimits);
  }
  if (!result)
    KORGeoThrowInternalError(0x20002, "KORDraftPoint::CreateEdgeCurve");
  return result;
}
} // namespace

KORDraftPointMk2::KORDraftPointMk2(KORGeoFactory* iFactory, const KORMathDirection& iDirection, double iAngle1,
                                   double iAngle2, KORCurve* iCurve1, KORCurve* iCurve2, const KORCrvParam& iParam1,
                                   const KORCrvParam& iParam2, const double iLengths1[2], const double iLengths2[2],
                                   int iSide)
  : _data1(iCurve1, iDirection, iAngle1)
  , _data2(iCurve2, iDirection, iAngle2)
  , _factory(iFactory)
  , _direction(iDirection.GetX(), iDirection.GetY(), iDirection.GetZ())
  , _param1(iParam1)
  , _param2(iParam2)
  , _side1(iSide <= 0 ? -1 : 1)
  , _side2(iAngle2 * iAngle1 * iSide > 0.0 ? 1 : -1)
  , _lengths1{iLengths1[0], iLengths1[1]}
  , _lengths2{iLengths2[0], iLengths2[1]}
{
}

bool KORDraftPointMk2::Ratio(const KORMathVector& iRule, const KORMathVector& iTangent, const KORMathVector& iNormal,
                             double& oRatio) const
{
  // M = [[U.V, U.T], [V.W, T.W]] with W = N ^ U; the first column of its inverse is (T.W, -V.W) / det.
  const KORMathVector w = iNormal ^ _crossing;
  const double a = _crossing * iRule;
  const double b = _crossing * iTangent;
  const double c = iRule * w;
  const double d = iTangent * w;
  const double det = a * d - b * c;
  if (!(std::fabs(det) > KOREpsg) || !(std::fabs(d) > KOREpsg * std::fabs(det)))
    return false;
  oRatio = -c / d;
  return true;
}

void KORDraftPointMk2::Run()
{
  _status = 0;
  _shift1 = _shift2 = 0.0;
  const KORDraftCrvMk2Function2 frame1(&_data1);
  const KORDraftCrvMk2Function2 frame2(&_data2);
  KORMathVector c1, d1, v1, c2, d2, v2;
  frame1.EvalRule(_param1.GetParam(), c1, d1, v1);
  frame2.EvalRule(_param2.GetParam(), c2, d2, v2);
  _point = c1;
  const KORMathVector t1 = DraftPointUnit(_side1 * d1);
  const KORMathVector t2 = DraftPointUnit(_side2 * d2);
  const KORMathVector n1 = DraftPointUnit(t1 ^ v1);
  const KORMathVector n2 = DraftPointUnit(t2 ^ v2);
  if (std::fabs(n1.GetAngleTo(n2) * KORRadianToDegree) > kDraftPointNormalAngle)
    _status = 1;
  const KORMathVector across = DraftPointUnit(v1 ^ v2);
  const double q = (t1 ^ _direction) * across;
  const double reach = std::max({q * _lengths1[0], q * _lengths1[1], q * _lengths2[0], q * _lengths2[1]});
  _crossing = DraftPointUnit(n1 ^ n2);
  if (reach < kDraftPointMinimalReach)
  {
    _status = 2;
    return;
  }
  if (_crossing * _direction > 0.0)
    _crossing = -1.0 * _crossing;
  double ratio1 = 0.0;
  double ratio2 = 0.0;
  if (!Ratio(v1, t1, n1, ratio1) || !Ratio(v2, t2, n2, ratio2))
  {
    _status = 2;
    return;
  }
  _shift1 = std::max(ratio1 * _lengths1[0], ratio1 * _lengths1[1]);
  _shift2 = -std::min(ratio2 * _lengths2[0], ratio2 * _lengths2[1]);
  _resultParam1 = KORMassProperties1D(_data1.curve).GetParamFromLength(_param1, _side1 * _shift1);
  _resultParam2 = KORMassProperties1D(_data2.curve).GetParamFromLength(_param2, _side2 * _shift2);
  KORMathVector e1, r1, e2, r2;
  frame1.EvalRule(_resultParam1.GetParam(), c1, e1, r1);
  frame2.EvalRule(_resultParam2.GetParam(), c2, e2, r2);
  if (std::fabs((e1 ^ r1).GetAngleTo(e2 ^ n2)) > 0.5 * KORDegreeToRadian)
    _status = 1;
}

void KORDraftPointMk2::GetResult(KORCrvParam& oParam1, KORCrvParam& oParam2, double* oShift1, double* oShift2)
{
  if (!(_shift1 >= 0.0))
  {
    if (oShift1)
      *oShift1 = 0.0;
    if (oShift2)
      *oShift2 = 0.0;
    return;
  }
  oParam1 = _resultParam1;
  oParam2 = _resultParam2;
  if (oShift1)
    *oShift1 = _shift1;
  if (oShift2)
    *oShift2 = _shift2;
}

KORCurve* KORDraftPointMk2::CreateEdgeCurve(KORSurface* iSurface1, KORSurface* iSurface2, KORCurve** oOnSurface1,
                                            KORCurve** oOnSurface2)
{
  if (!iSurface1 || !iSurface2)
    KORGeoThrowInputError(0x20001, "KORDraftPoint::CreateEdgeCurve");
  const double high = std::max({_lengths1[1], _lengths2[1], 0.0});
  const double low = std::min({_lengths1[0], _lengths2[0], 0.0});
  const KORMathVector from = _point + low * _crossing;
  const KORMathVector to = _point + high * _crossing;
  KORCrvLimits limits;
  KORCurve* segment = _factory->CreateLine(KORMathPoint(from.GetX(), from.GetY(), from.GetZ()),
                                           KORMathPoint(to.GetX(), to.GetY(), to.GetZ()), limits);
  segment->SetLimits(limits);
  const KORMathVector along = DraftPointUnit((_crossing ^ _direction) ^ _crossing);
  KORMathDirection direction(along.GetX(), along.GetY(), along.GetZ());
  // Every curve made on the way leaves the caller's container unless it is handed out: the segment and
  // the first projection always, the two kept projections when a later step fails.
  struct Temporaries
  {
    KORGeoFactory* factory;
    KORCurve* curves[4] = {};
    ~Temporaries()
    {
      for (KORCurve* curve : curves)
        if (curve)
          factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
    }
  } temporaries{_factory};
  temporaries.curves[0] = segment;
  temporaries.curves[1] = DraftPointProject(_factory, segment, limits, iSurface1, direction);
  KORCurve* onSurface2 = temporaries.curves[2] = DraftPointProject(_factory, segment, limits, iSurface2, direction);
  KORCurve* onSurface1 = temporaries.curves[3] = DraftPointProject(_factory, segment, limits, iSurface1, direction);
  KORCurve* merged = _factory->CreateMergedCurve(onSurface1, onSurface2);
  if (!merged)
    KORGeoThrowInternalError(0x20002, "KORDraftPoint::CreateEdgeCurve");
  temporaries.curves[2] = temporaries.curves[3] = nullptr;
  if (oOnSurface1)
    *oOnSurface1 = onSurface1;
  if (oOnSurface2)
    *oOnSurface2 = onSurface2;
  return merged;
}
