#include "KORIntersectionPCrvPCrv.h"

#include "Frame/KORCurveEvaluation.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathVector2D.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurface.h"
#include "ParameterPlane/KORSystemPCrvPCrv.h"

#include <cmath>
#include <memory>

namespace
{
constexpr const char* kOperatorName = "KORIntersectionPCrvPCrv";

KORCrvParam StartOf(const KORPCurve* iPCurve)
{
  KORCrvParam param;
  iPCurve->GetStartLimit(param);
  return param;
}

KORCrvParam EndOf(const KORPCurve* iPCurve)
{
  KORCrvParam param;
  iPCurve->GetEndLimit(param);
  return param;
}

KORCrvParam ParamOn(const KORPointOnEdgeCurve* iPoint, const KORPCurve* iPCurve)
{
  KORCrvParam param;
  iPoint->GetParamOn(iPCurve, param);
  return param;
}

void CheckSameSurface(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2)
{
  if (iPCurve1->GetSurface() != iPCurve2->GetSurface())
    KORGeoOpeThrowInputError(0x20002, "KORPCurve", "KORSurface");
}

// Built and, for the basic skill, run; an error of the run frees it.
template <class... Args>
KORIntersectionPCrvPCrv* Launched(KORSkillValue iSkill, Args&&... iArgs)
{
  return KORRunAndReturn<KORIntersectionPCrvPCrv>(
      KORNewOperator<KORIntersectionPCrvPCrv>(std::forward<Args>(iArgs)...), iSkill, kOperatorName);
}
} // namespace

KORIntersectionPCrvPCrv::KORIntersectionPCrvPCrv(KORGeoFactory* iFactory, const KORPCurve* iPCurve1,
                                                 const KORPCurve* iPCurve2)
  : _factory(iFactory)
  , _pcurve{iPCurve1, iPCurve2}
  , _search{StartOf(iPCurve1), EndOf(iPCurve1), StartOf(iPCurve2), EndOf(iPCurve2)}
{
  DefaultInitialize();
}

KORIntersectionPCrvPCrv::KORIntersectionPCrvPCrv(KORGeoFactory* iFactory, const KORPCurve* iPCurve1,
                                                 const KORCrvLimits& iLimits1, const KORPCurve* iPCurve2,
                                                 const KORCrvLimits& iLimits2)
  : _factory(iFactory)
  , _pcurve{iPCurve1, iPCurve2}
  , _search{iLimits1.GetStartParam(), iLimits1.GetEndParam(), iLimits2.GetStartParam(), iLimits2.GetEndParam()}
{
  DefaultInitialize();
}

KORIntersectionPCrvPCrv::KORIntersectionPCrvPCrv(KORGeoFactory* iFactory, const KOREdgeCurve* iEdge1,
                                                 const KORPCurve* iPCurve1, const KORCrvLimits& iLimits1,
                                                 const KOREdgeCurve* iEdge2, const KORPCurve* iPCurve2,
                                                 const KORCrvLimits& iLimits2, const KORPointOnEdgeCurve* iStart1,
                                                 const KORPointOnEdgeCurve* iEnd1,
                                                 const KORPointOnEdgeCurve* iStart2,
                                                 const KORPointOnEdgeCurve* iEnd2)
  : KORIntersectionPCrvPCrv(iFactory, iPCurve1, iLimits1, iPCurve2, iLimits2)
{
  _edge[0] = iEdge1;
  _edge[1] = iEdge2;
  _extremity[0] = iStart1;
  _extremity[1] = iEnd1;
  _extremity[2] = iStart2;
  _extremity[3] = iEnd2;
}

KORIntersectionPCrvPCrv::~KORIntersectionPCrvPCrv()
{
  DestroyResults();
}

void KORIntersectionPCrvPCrv::DefaultInitialize()
{
  const double resolution = _factory->GetResolution(KORResolutionC0);
  _extremityTolerance = resolution;
  _uvTolerance = resolution;
  _curveTolerance = resolution;
  _pointTolerance = resolution;
  _fineTolerance = 0.01 * resolution;
  for (int k = 0; k < 4; ++k)
    _given[k] = _search[k];
}

void KORIntersectionPCrvPCrv::DestroyResults()
{
  Destroy(_points);
  Destroy(_confusions);
  _points = _currentPoint = nullptr;
  _confusions = _currentConfusion = nullptr;
  _numberOfPoints = _numberOfConfusions = 0;
  _specialPoints.Reset();
}

void KORIntersectionPCrvPCrv::SetNoTangentialExtremitySolution(const KORPointOnEdgeCurve* iPoint1, double iLength1,
                                                               const KORPointOnEdgeCurve* iPoint2, double iLength2)
{
  _noTangentialPoint[0] = iPoint1;
  _noTangentialPoint[1] = iPoint2;
  _noTangentialLength[0] = iLength1;
  _noTangentialLength[1] = iLength2;
}

long KORIntersectionPCrvPCrv::NextPoint()
{
  _currentPoint = _currentPoint ? _currentPoint->Next() : _points;
  return _currentPoint != nullptr;
}

long KORIntersectionPCrvPCrv::NextConfusion()
{
  _currentConfusion = _currentConfusion ? _currentConfusion->Next() : _confusions;
  return _currentConfusion != nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Sides and current results.

int KORIntersectionPCrvPCrv::SideOf(const KORPCurve* iPCurve, const char* iAccessor) const
{
  if (iPCurve && iPCurve == _pcurve[0])
    return 1;
  if (iPCurve && iPCurve == _pcurve[1])
    return 2;
  KORGeoOpeThrowInputError(0x20003, "KORPCurve", iAccessor, kOperatorName);
}

int KORIntersectionPCrvPCrv::SideOf(const KOREdgeCurve* iEdge, const char* iAccessor) const
{
  if (iEdge && iEdge == _edge[0])
    return 1;
  if (iEdge && iEdge == _edge[1])
    return 2;
  KORGeoOpeThrowInputError(0x20003, "KORPCurve", iAccessor, kOperatorName);
}

int KORIntersectionPCrvPCrv::SideOf(const KOREdgeCurve* iEdge, const KORPCurve* iPCurve, long iIndex,
                                    bool iAnyPCurve, const char* iAccessor) const
{
  const bool any = iAnyPCurve && iPCurve == nullptr;
  if (iIndex == 1 || (iIndex == 0 && iEdge == _edge[0] && (any || iPCurve == _pcurve[0])))
    return 1;
  if (iIndex == 2 || (iIndex == 0 && iEdge == _edge[1] && (any || iPCurve == _pcurve[1])))
    return 2;
  KORGeoOpeThrowInputError(0x20003, "KOREdgeCurve", iAccessor, kOperatorName);
}

const KORIntersectionPCrvPCrvPointResult& KORIntersectionPCrvPCrv::CurrentPoint(const char* iAccessor) const
{
  if (!_currentPoint)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
  return *_currentPoint;
}

const KORIntersectionPCrvPCrvConfusionResult& KORIntersectionPCrvPCrv::CurrentConfusion(const char* iAccessor) const
{
  if (!_currentConfusion)
    KORGeoOpeThrowInputError(0x20005, "NextConfusion", iAccessor);
  return *_currentConfusion;
}

KORPointPositionOnCurve KORIntersectionPCrvPCrv::PositionOnSide(int iSide, const KORCrvParam& iParam) const
{
  const int first = 2 * (iSide - 1);
  if (iParam == _given[first])
    return 1;
  return iParam == _given[first + 1] ? 2 : 3;
}

// A parameter at an end of the given limits is answered with the given extremity point there.
KORPointOnEdgeCurve* KORIntersectionPCrvPCrv::PointOnEdgeCurveAt(int iSide, const KORCrvParam& iParam) const
{
  const int first = 2 * (iSide - 1);
  const KORPCurve* pcurve = _pcurve[iSide - 1];
  const KORPointOnEdgeCurve* a = _extremity[first];
  const KORPointOnEdgeCurve* b = _extremity[first + 1];
  const bool inOrder = a && b && ParamOn(b, pcurve) >= ParamOn(a, pcurve);
  const KORPointOnEdgeCurve* atStart = inOrder ? a : b;
  const KORPointOnEdgeCurve* atEnd = inOrder ? b : a;
  const KORPointOnEdgeCurve* standing = nullptr;
  if (iParam == _given[first])
    standing = atStart;
  else if (iParam == _given[first + 1])
    standing = atEnd;
  if (standing)
    return const_cast<KORPointOnEdgeCurve*>(standing);
  return _factory->CreatePointOnEdgeCurve(pcurve, iParam, _edge[iSide - 1]);
}

// ---------------------------------------------------------------------------------------------------
// Points.

void KORIntersectionPCrvPCrv::GetCurveParam(const KORPCurve* iPCurve, KORCrvParam& oParam) const
{
  const int side = SideOf(iPCurve, "GetCurveParam");
  const KORIntersectionPCrvPCrvPointResult& point = CurrentPoint("GetCurveParam");
  oParam = side == 1 ? point.w1 : point.w2;
}

KORCrvParam KORIntersectionPCrvPCrv::GetCurveParam(const KORPCurve* iPCurve) const
{
  KORCrvParam param;
  GetCurveParam(iPCurve, param);
  return param;
}

KORPointOnCurve* KORIntersectionPCrvPCrv::GetPointOnCurve(const KORPCurve* iPCurve) const
{
  const int side = SideOf(iPCurve, "GetPointOnCurve");
  const KORIntersectionPCrvPCrvPointResult& point = CurrentPoint("GetPointOnCurve");
  return _factory->CreatePointOnCurve(side == 1 ? point.w1 : point.w2, const_cast<KORPCurve*>(iPCurve));
}

KORPointPositionOnCurve KORIntersectionPCrvPCrv::GetPointPositionOnCurve(const KORPCurve* iPCurve) const
{
  const int side = SideOf(iPCurve, "GetPointPositionOnCurve");
  const KORIntersectionPCrvPCrvPointResult& point = CurrentPoint("GetPointPositionOnCurve");
  return PositionOnSide(side, side == 1 ? point.w1 : point.w2);
}

KORPointPositionOnCurve KORIntersectionPCrvPCrv::GetPointPositionOnCurve(const KOREdgeCurve* iEdge) const
{
  return GetPointPositionOnCurve(_pcurve[SideOf(iEdge, "GetPointPositionOnCurve") - 1]);
}

KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrv::GetPointSignature(const KORPCurve* iPCurve) const
{
  const int side = SideOf(iPCurve, "GetPointSignature");
  const long sign = CurrentPoint("GetPointSignature").sign;
  if (side == 1 || sign > 2)
    return sign;
  return 3 - sign;
}

KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrv::GetPointSignature(const KOREdgeCurve* iEdge) const
{
  return GetPointSignature(_pcurve[SideOf(iEdge, "GetPointSignature") - 1]);
}

KORIntersectionPCrvPCrvCrossing KORIntersectionPCrvPCrv::GetPointCrossing(const KORPCurve* iPCurve) const
{
  const int side = SideOf(iPCurve, "GetPointCrossing");
  const KORIntersectionPCrvPCrvPointResult& point = CurrentPoint("GetPointCrossing");
  const long crossing = point.crossing;
  // Seen from curve 2 the sides of a touch exchange unless the tangents are opposite.
  if (side == 1 || (crossing != 2 && crossing != 3) || point.sign == 4)
    return crossing;
  return 5 - crossing;
}

KORIntersectionPCrvPCrvCrossing KORIntersectionPCrvPCrv::GetPointCrossing(const KOREdgeCurve* iEdge) const
{
  return GetPointCrossing(_pcurve[SideOf(iEdge, "GetPointCrossing") - 1]);
}

unsigned char KORIntersectionPCrvPCrv::GetPointSolutionType() const
{
  return _currentPoint && _currentPoint->type == 1 ? 1 : 0;
}

KORPointOnEdgeCurve* KORIntersectionPCrvPCrv::GetPointOnEdgeCurve(const KOREdgeCurve* iEdge, const KORPCurve* iPCurve,
                                                                  long iIndex) const
{
  const int side = SideOf(iEdge, iPCurve, iIndex, false, "GetPointOnEdgeCurve");
  const KORIntersectionPCrvPCrvPointResult& point = CurrentPoint("GetPointOnEdgeCurve");
  return PointOnEdgeCurveAt(side, side == 1 ? point.w1 : point.w2);
}

// ---------------------------------------------------------------------------------------------------
// Confusions.

void KORIntersectionPCrvPCrv::GetConfusionLimits(const KORPCurve* iPCurve, KORCrvLimits& oLimits) const
{
  const int side = SideOf(iPCurve, "GetConfusionLimits");
  const KORIntersectionPCrvPCrvConfusionResult& confusion = CurrentConfusion("GetConfusionLimits");
  oLimits = side == 1 ? KORCrvLimits(confusion.s1, confusion.e1, KORVerifyOrder) : KORCrvLimits(confusion.s2, confusion.e2, KORVerifyOrder);
}

KORPointOnCurve* KORIntersectionPCrvPCrv::GetConfusionStartPoint(const KORPCurve* iPCurve) const
{
  const int side = SideOf(iPCurve, "GetConfusionStartPoint");
  const KORIntersectionPCrvPCrvConfusionResult& confusion = CurrentConfusion("GetConfusionStartPoint");
  return _factory->CreatePointOnCurve(side == 1 ? confusion.s1 : confusion.s2, const_cast<KORPCurve*>(iPCurve));
}

KORPointOnCurve* KORIntersectionPCrvPCrv::GetConfusionEndPoint(const KORPCurve* iPCurve) const
{
  const int side = SideOf(iPCurve, "GetConfusionEndPoint");
  const KORIntersectionPCrvPCrvConfusionResult& confusion = CurrentConfusion("GetConfusionEndPoint");
  return _factory->CreatePointOnCurve(side == 1 ? confusion.e1 : confusion.e2, const_cast<KORPCurve*>(iPCurve));
}

KORPointPositionOnCurve KORIntersectionPCrvPCrv::GetConfusionStartPositionOnCurve(const KORPCurve* iPCurve) const
{
  const int side = SideOf(iPCurve, "GetConfusionStartPositionOnCurve");
  const KORIntersectionPCrvPCrvConfusionResult& confusion = CurrentConfusion("GetConfusionStartPositionOnCurve");
  return PositionOnSide(side, side == 1 ? confusion.s1 : confusion.s2);
}

KORPointPositionOnCurve KORIntersectionPCrvPCrv::GetConfusionEndPositionOnCurve(const KORPCurve* iPCurve) const
{
  const int side = SideOf(iPCurve, "GetConfusionEndPositionOnCurve");
  const KORIntersectionPCrvPCrvConfusionResult& confusion = CurrentConfusion("GetConfusionEndPositionOnCurve");
  return PositionOnSide(side, side == 1 ? confusion.e1 : confusion.e2);
}

KORPointPositionOnCurve KORIntersectionPCrvPCrv::GetConfusionStartPositionOnCurve(const KOREdgeCurve* iEdge) const
{
  return GetConfusionStartPositionOnCurve(_pcurve[SideOf(iEdge, "GetConfusionStartPositionOnCurve") - 1]);
}

KORPointPositionOnCurve KORIntersectionPCrvPCrv::GetConfusionEndPositionOnCurve(const KOREdgeCurve* iEdge) const
{
  return GetConfusionEndPositionOnCurve(_pcurve[SideOf(iEdge, "GetConfusionEndPositionOnCurve") - 1]);
}

KORPointOnEdgeCurve* KORIntersectionPCrvPCrv::ConfusionEndPoint(const KOREdgeCurve* iEdge, const KORPCurve* iPCurve,
                                                                long iIndex, bool iStart, const char* iAccessor) const
{
  const int side = SideOf(iEdge, iPCurve, iIndex, true, iAccessor);
  const KORIntersectionPCrvPCrvConfusionResult& confusion = CurrentConfusion(iAccessor);
  const KORCrvParam& param = side == 1 ? (iStart ? confusion.s1 : confusion.e1) : (iStart ? confusion.s2 : confusion.e2);
  const KORPCurve* pcurve = _pcurve[side - 1];
  const int first = 2 * (side - 1);
  // The side's end point wins when both given points stand there.
  for (const int k : {first + 1, first})
    if (_extremity[k] && ParamOn(_extremity[k], pcurve) == param)
      return const_cast<KORPointOnEdgeCurve*>(_extremity[k]);
  return _factory->CreatePointOnEdgeCurve(pcurve, param, _edge[side - 1]);
}

KORPointOnEdgeCurve* KORIntersectionPCrvPCrv::GetConfusionStartPoint(const KOREdgeCurve* iEdge,
                                                                     const KORPCurve* iPCurve, long iIndex) const
{
  return ConfusionEndPoint(iEdge, iPCurve, iIndex, true, "GetConfusionStartPoint");
}

KORPointOnEdgeCurve* KORIntersectionPCrvPCrv::GetConfusionEndPoint(const KOREdgeCurve* iEdge, const KORPCurve* iPCurve,
                                                                   long iIndex) const
{
  return ConfusionEndPoint(iEdge, iPCurve, iIndex, false, "GetConfusionEndPoint");
}

KORMathSetOfPointsND* KORIntersectionPCrvPCrv::GetParamMapping()
{
  const KORIntersectionPCrvPCrvConfusionResult& confusion = CurrentConfusion("GetParamMapping");
  KORMathSetOfPointsND* mapping = confusion.mapping;
  _currentConfusion->mapping = nullptr;
  return mapping;
}

KOREdgeCurve* KORIntersectionPCrvPCrv::GetEdgeCurve()
{
  // The mapping is spent once handed over: a second edge curve would have nothing to follow.
  if (!CurrentConfusion("GetEdgeCurve").mapping)
    KORGeoOpeThrowInputError(0x20005, "NextConfusion", "GetEdgeCurve");
  const std::unique_ptr<KORMathSetOfPointsND> mapping(GetParamMapping());
  const KORCurve* a = _edge[0] ? static_cast<const KORCurve*>(_edge[0]) : _pcurve[0];
  const KORCurve* b = _edge[1] ? static_cast<const KORCurve*>(_edge[1]) : _pcurve[1];
  const long last = mapping->GetNumberOfPoints() - 1;
  KORCrvParam a0, a1, b0, b1;
  a->CreateParam(mapping->GetPoint(0)[0], a0);
  a->CreateParam(mapping->GetPoint(last)[0], a1);
  b->CreateParam(mapping->GetPoint(0)[1], b0);
  b->CreateParam(mapping->GetPoint(last)[1], b1);
  return _factory->CreateMergedCurve(a, KORCrvLimits(a0, a1, KORVerifyOrder), b, KORCrvLimits(b0, b1, KORVerifyOrder), *mapping,
                                     _factory->GetResolution(KORResolutionC0));
}

// ---------------------------------------------------------------------------------------------------
// Creation.

KORIntersectionPCrvPCrv* CreateIntersection(KORGeoFactory* iFactory, const KORPCurve* iPCurve1,
                                            const KORPCurve* iPCurve2, KORSkillValue iSkill)
{
  KORCheckInput(iPCurve1, kOperatorName, "KORPCurve");
  KORCheckInput(iPCurve2, kOperatorName, "KORPCurve");
  CheckSameSurface(iPCurve1, iPCurve2);
  return Launched(iSkill, iFactory, iPCurve1, iPCurve2);
}

KORIntersectionPCrvPCrv* CreateIntersection(KORGeoFactory* iFactory, const KORPCurve* iPCurve1,
                                            const KORCrvLimits& iLimits1, const KORPCurve* iPCurve2,
                                            const KORCrvLimits& iLimits2, KORSkillValue iSkill)
{
  KORCheckInput(iPCurve1, kOperatorName, "KORPCurve");
  KORCheckInput(iPCurve2, kOperatorName, "KORPCurve");
  CheckSameSurface(iPCurve1, iPCurve2);
  return Launched(iSkill, iFactory, iPCurve1, iLimits1, iPCurve2, iLimits2);
}

KORIntersectionPCrvPCrv* CreateIntersectionNoCheck(KORGeoFactory* iFactory, const KORPointOnEdgeCurve* iStart1,
                                                   const KORPointOnEdgeCurve* iEnd1, const KORPCurve* iPCurve1,
                                                   const KORPointOnEdgeCurve* iStart2,
                                                   const KORPointOnEdgeCurve* iEnd2, const KORPCurve* iPCurve2,
                                                   KORSkillValue iSkill)
{
  const KORCrvLimits limits1(ParamOn(iStart1, iPCurve1), ParamOn(iEnd1, iPCurve1), KORVerifyOrder);
  const KORCrvLimits limits2(ParamOn(iStart2, iPCurve2), ParamOn(iEnd2, iPCurve2), KORVerifyOrder);
  const KOREdgeCurve* edge1 = static_cast<const KOREdgeCurve*>(iStart1->GetCurve());
  const KOREdgeCurve* edge2 = static_cast<const KOREdgeCurve*>(iStart2->GetCurve());
  return Launched(iSkill, iFactory, edge1, iPCurve1, limits1, edge2, iPCurve2, limits2, iStart1, iEnd1, iStart2,
                  iEnd2);
}

KORIntersectionPCrvPCrv* CreateIntersection(KORGeoFactory* iFactory, const KORPointOnEdgeCurve* iStart1,
                                            const KORPointOnEdgeCurve* iEnd1, const KORPCurve* iPCurve1,
                                            const KORPointOnEdgeCurve* iStart2, const KORPointOnEdgeCurve* iEnd2,
                                            const KORPCurve* iPCurve2, KORSkillValue iSkill)
{
  for (const KORPointOnEdgeCurve* point : {iStart1, iEnd1, iStart2, iEnd2})
    KORCheckInput(point, kOperatorName, "KORPointOnEdgeCurve");
  CheckSameSurface(iPCurve1, iPCurve2);
  return CreateIntersectionNoCheck(iFactory, iStart1, iEnd1, iPCurve1, iStart2, iEnd2, iPCurve2, iSkill);
}

void Remove(KORIntersectionPCrvPCrv* iOperator)
{
  delete iOperator;
}

// ---------------------------------------------------------------------------------------------------
// Signatures.

KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrvSignature(const KORMathVector2D& iT1, const KORMathVector2D& iT2)
{
  const double n1 = iT1.Norm();
  const double n2 = iT2.Norm();
  if (n1 <= 1e-8 || n2 <= 1e-8)
    return 5;
  const double epsilon = 0.001 * n1 * n2;
  const double cross = iT1.GetX() * iT2.GetY() - iT2.GetX() * iT1.GetY();
  const double dot = iT1.GetX() * iT2.GetX() + iT1.GetY() * iT2.GetY();
  if (cross > epsilon)
    return 1;
  if (cross < -epsilon)
    return 2;
  if (dot > epsilon)
    return 3;
  return dot < -epsilon ? 4 : 5;
}

KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrvSignature(const KORPCurve* iPCurve1, const KORCrvParam& iW1,
                                                             const KORPCurve* iPCurve2, const KORCrvParam& iW2)
{
  return KORIntersectionPCrvPCrvSignature(KORTangentUVAt(iPCurve1, iW1), KORTangentUVAt(iPCurve2, iW2));
}

KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrvSignature(const KORPointOnEdgeCurve* iPoint1,
                                                             const KORPCurve* iPCurve1,
                                                             const KORPointOnEdgeCurve* iPoint2,
                                                             const KORPCurve* iPCurve2)
{
  return KORIntersectionPCrvPCrvSignature(iPCurve1, ParamOn(iPoint1, iPCurve1), iPCurve2, ParamOn(iPoint2, iPCurve2));
}

KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrvSignature(const KORPointOnCurve* iPoint1,
                                                             const KORPointOnCurve* iPoint2)
{
  const KORPCurve* pcurve1 = static_cast<const KORPCurve*>(iPoint1->GetCurve());
  const KORPCurve* pcurve2 = static_cast<const KORPCurve*>(iPoint2->GetCurve());
  return KORIntersectionPCrvPCrvSignature(pcurve1, iPoint1->GetParam(), pcurve2, iPoint2->GetParam());
}
