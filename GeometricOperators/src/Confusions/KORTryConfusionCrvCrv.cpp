#include "KORTryConfusionCrvCrv.h"

#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Inclusions/KORInclusionPtCrvMk2.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSimCurve.h"
#include "KORMergedCurve.h"

#include <utility>

KORTryConfusionCrvCrv::KORTryConfusionCrvCrv(KORGeoFactory* iFactory, KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                             KORCurve* iCurve2, const KORCrvLimits& iLimits2, double iTolerance)
  : _factory(iFactory),
    _start1(iLimits1.GetStartParam()),
    _end1(iLimits1.GetEndParam()),
    _start2(iLimits2.GetStartParam()),
    _end2(iLimits2.GetEndParam()),
    _curve1(iCurve1),
    _curve2(iCurve2),
    _tolerance(iTolerance)
{
}

KORTryConfusionCrvCrv::KORTryConfusionCrvCrv(const KORTryConfusionCrvCrv& iOther)
{
  CopyFrom(iOther);
}

KORTryConfusionCrvCrv& KORTryConfusionCrvCrv::operator=(const KORTryConfusionCrvCrv& iOther)
{
  if (this == &iOther)
    return *this;
  Clear();
  CopyFrom(iOther);
  return *this;
}

KORTryConfusionCrvCrv::~KORTryConfusionCrvCrv()
{
  Clear();
}

void KORTryConfusionCrvCrv::CopyFrom(const KORTryConfusionCrvCrv& iOther)
{
  _factory = iOther._factory;
  _start1 = iOther._start1;
  _end1 = iOther._end1;
  _start2 = iOther._start2;
  _end2 = iOther._end2;
  _curve1 = iOther._curve1;
  _curve2 = iOther._curve2;
  _tolerance = iOther._tolerance;
  _nbConfusions = iOther._nbConfusions;
  _current = iOther._current;
  _nbInclusions = iOther._nbInclusions;
  _inclusionsGiven = iOther._inclusionsGiven;
  for (int i = 0; i < kMaxSlots; ++i)
  {
    _confStart1[i] = iOther._confStart1[i];
    _confEnd1[i] = iOther._confEnd1[i];
    _confStart2[i] = iOther._confStart2[i];
    _confEnd2[i] = iOther._confEnd2[i];
    _inclParam1[i] = iOther._inclParam1[i];
    _inclParam2[i][0] = iOther._inclParam2[i][0];
    _inclParam2[i][1] = iOther._inclParam2[i][1];
    _nbPartners[i] = iOther._nbPartners[i];
    _maxDistance[i] = iOther._maxDistance[i];
    _edgeCurve[i] = iOther._edgeCurve[i];
    _mapping[i] = iOther._mapping[i] ? new KORMathSetOfPointsND(*iOther._mapping[i]) : nullptr;
  }
}

void KORTryConfusionCrvCrv::Clear()
{
  for (int i = 0; i < kMaxSlots; ++i)
  {
    delete _mapping[i];
    _mapping[i] = nullptr;
    _edgeCurve[i] = nullptr;
    _maxDistance[i] = 0.0;
  }
  _nbConfusions = 0;
}

void KORTryConfusionCrvCrv::SetParamIncl(const KORCrvParam* iParams1, const KORCrvParam (*iPartners2)[2],
                                         const long* iPartnerCounts, int iCount)
{
  // Refused before anything changes: more points or partners than the slots hold would be lost.
  if (iCount < 0 || iCount > kMaxSlots)
    KORGeoOpeThrowInputError(0x20003, "count", "SetParamIncl", "KORTryConfusionCrvCrv");
  if (iCount > 0 && (!iParams1 || !iPartners2 || !iPartnerCounts))
    KORGeoOpeThrowInputError(0x2000b, "KORTryConfusionCrvCrv", "KORCrvParam");
  for (int i = 0; i < iCount; ++i)
    if (iPartnerCounts[i] < 1 || iPartnerCounts[i] > 2)
      KORGeoOpeThrowInputError(0x20003, "partner count", "SetParamIncl", "KORTryConfusionCrvCrv");
  _nbInclusions = 0;
  for (int i = 0; i < iCount; ++i)
  {
    _inclParam1[i] = iParams1[i];
    _nbPartners[i] = iPartnerCounts[i];
    _inclParam2[i][0] = iPartners2[i][0];
    _inclParam2[i][1] = iPartners2[i][1];
    ++_nbInclusions;
  }
  _inclusionsGiven = 1;
}

long KORTryConfusionCrvCrv::FindInclusionPoints()
{
  SearchInclusionPoints();
  _inclusionsGiven = 1;
  return _nbInclusions;
}

long KORTryConfusionCrvCrv::GetInclusionPoint(long iIndex, KORCrvParam& oParam1, KORCrvParam (&oPartners2)[2]) const
{
  oParam1 = _inclParam1[iIndex];
  oPartners2[0] = _inclParam2[iIndex][0];
  oPartners2[1] = _inclParam2[iIndex][1];
  return _nbPartners[iIndex];
}

void KORTryConfusionCrvCrv::Run()
{
  Clear();
  _current = 0;
  if (_curve1 == _curve2)
  {
    RunOnOneCurve();
    return;
  }
  RunOnTwoCurves();
  BeginningConfusion();
}

void KORTryConfusionCrvCrv::RunOnOneCurve()
{
  const KORCrvParam start = _start1 > _start2 ? _start1 : _start2;
  const KORCrvParam end = _end1 < _end2 ? _end1 : _end2;
  if (start >= end)
    return;
  KORMathVector derivative;
  _curve1->Eval(start, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &derivative, nullptr, nullptr);
  const double length = end.GetParam() - start.GetParam();
  if (length * length * derivative.SquareNorm() <= _tolerance * _tolerance)
    return;
  _confStart1[0] = _confStart2[0] = start;
  _confEnd1[0] = _confEnd2[0] = end;
  _nbConfusions = 1;
}

void KORTryConfusionCrvCrv::RunOnTwoCurves()
{
  if (!_inclusionsGiven)
    SearchInclusionPoints();
  if (_nbInclusions < 2)
    return;
  SortInclusionPoints();
  for (long i = 0; i + 1 < _nbInclusions; ++i)
    for (long a = 0; a < _nbPartners[i]; ++a)
      for (long b = 0; b < _nbPartners[i + 1]; ++b)
        TryArc(_inclParam1[i], _inclParam1[i + 1], _inclParam2[i][a], _inclParam2[i + 1][b]);
}

void KORTryConfusionCrvCrv::SearchInclusionPoints()
{
  _nbInclusions = 0;
  const KORCrvParam ends1[2] = {_start1, _end1};
  const KORCrvParam ends2[2] = {_start2, _end2};
  const KORMathPoint points2[2] = {KORPointAt(_curve2, _start2), KORPointAt(_curve2, _end2)};
  const double squaredTolerance = _tolerance * _tolerance;
  bool used2[2] = {false, false};
  for (const KORCrvParam& end1 : ends1)
  {
    const KORMathPoint point1 = KORPointAt(_curve1, end1);
    long& partners = _nbPartners[_nbInclusions];
    partners = 0;
    for (int j = 0; j < 2; ++j)
      if (point1.SquareDistanceTo(points2[j]) < squaredTolerance)
      {
        _inclParam2[_nbInclusions][partners++] = ends2[j];
        used2[j] = true;
      }
    if (!partners && IncludeEnd(end1, _curve1, _curve2, _start2, _end2, _inclParam2[_nbInclusions][0]))
      partners = 1;
    if (partners)
      _inclParam1[_nbInclusions++] = end1;
  }
  for (int j = 0; j < 2; ++j)
  {
    if (used2[j] || !IncludeEnd(ends2[j], _curve2, _curve1, _start1, _end1, _inclParam1[_nbInclusions]))
      continue;
    _inclParam2[_nbInclusions][0] = ends2[j];
    _nbPartners[_nbInclusions++] = 1;
  }
}

bool KORTryConfusionCrvCrv::IncludeEnd(const KORCrvParam& iEnd, KORCurve* iOf, KORCurve* iIn,
                                       const KORCrvParam& iStart, const KORCrvParam& iStop,
                                       KORCrvParam& oParam) const
{
  KORInclusionPtCrvMk2 inclusion(_factory, KORPointAt(iOf, iEnd), iIn, _tolerance,
                                 KORCrvLimits(iStart, iStop, KORVerifyOrder));
  inclusion.Run();
  if (!inclusion.NextPoint())
    return false;
  inclusion.GetCrvParam(oParam);
  return true;
}

void KORTryConfusionCrvCrv::SortInclusionPoints()
{
  for (long i = 0; i < _nbInclusions; ++i)
    for (long j = i + 1; j < _nbInclusions; ++j)
    {
      if (!(_inclParam1[j] < _inclParam1[i]))
        continue;
      std::swap(_inclParam1[i], _inclParam1[j]);
      std::swap(_inclParam2[i][0], _inclParam2[j][0]);
      std::swap(_inclParam2[i][1], _inclParam2[j][1]);
      std::swap(_nbPartners[i], _nbPartners[j]);
    }
}

void KORTryConfusionCrvCrv::TryArc(const KORCrvParam& iStart1, const KORCrvParam& iEnd1, const KORCrvParam& iStart2,
                                   const KORCrvParam& iEnd2)
{
  if (_nbConfusions >= kMaxSlots)
    return;
  auto* mapping = new KORMathSetOfPointsND(2, 10);
  KORConfusionCrvCrvMk2 confusion(_factory, _curve1, _curve2, _tolerance, iStart1, iEnd1, iStart2, iEnd2);
  confusion.FillParamMapping(mapping);
  confusion.Run();
  if (!confusion.GetConfusion())
  {
    delete mapping;
    return;
  }
  const long slot = _nbConfusions++;
  _confStart1[slot] = iStart1;
  _confEnd1[slot] = iEnd1;
  _confStart2[slot] = iStart2;
  _confEnd2[slot] = iEnd2;
  _maxDistance[slot] = confusion.GetMaxDistance();
  _mapping[slot] = mapping;
}

unsigned char KORTryConfusionCrvCrv::NextConfusion()
{
  if (_current < _nbConfusions)
    ++_current;
  return _current < _nbConfusions;
}

long KORTryConfusionCrvCrv::ReadIndex() const
{
  return _current < 0 ? 0 : _current;
}

KOREdgeCurve* KORTryConfusionCrvCrv::GetEdgeCurve()
{
  if (_current < 0)
    _current = 0;
  if (_current >= _nbConfusions)
    return nullptr;
  KOREdgeCurve*& edge = _edgeCurve[_current];
  if (edge)
    return edge;
  if (_curve1 == _curve2)
    edge = _curve1->IsATypeOf(KORCurveTypeCode::EdgeCurve) ? static_cast<KOREdgeCurve*>(_curve1)
                                                            : _factory->CreateSimCurve(_curve1);
  else
    edge = _factory->CreateMergedCurve(_curve1, KORCrvLimits(_confStart1[_current], _confEnd1[_current], KORVerifyOrder),
                                       _curve2, KORCrvLimits(_confStart2[_current], _confEnd2[_current], KORVerifyOrder),
                                       *_mapping[_current], _maxDistance[_current]);
  return edge;
}

KOREdgeCurve* KORTryConfusionCrvCrv::GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd)
{
  oStart = oEnd = nullptr;
  KOREdgeCurve* edge = GetEdgeCurve();
  if (!edge)
    return nullptr;
  const long c = _current;
  if (_curve1 == _curve2)
  {
    oStart = _factory->CreatePointOnEdgeCurve(_curve1, _confStart1[c], edge);
    oEnd = _factory->CreatePointOnEdgeCurve(_curve1, _confEnd1[c], edge);
  }
  else
  {
    oStart = _factory->CreatePointOnEdgeCurve(_curve1, _confStart1[c], _curve2, _confStart2[c], edge);
    oEnd = _factory->CreatePointOnEdgeCurve(_curve1, _confEnd1[c], _curve2, _confEnd2[c], edge);
  }
  KORCrvParam onEdgeStart;
  KORCrvParam onEdgeEnd;
  oStart->GetParam(onEdgeStart);
  oEnd->GetParam(onEdgeEnd);
  if (onEdgeStart > onEdgeEnd)
  {
    std::swap(_confStart1[c], _confEnd1[c]);
    std::swap(_confStart2[c], _confEnd2[c]);
    std::swap(oStart, oEnd);
  }
  return edge;
}

void KORTryConfusionCrvCrv::GetConfusionLimits(const KORCurve* iCurve, KORCrvParam& oStart, KORCrvParam& oEnd) const
{
  const long c = ReadIndex();
  if (c >= _nbConfusions)
    return;
  const bool first = iCurve == _curve1;
  oStart = first ? _confStart1[c] : _confStart2[c];
  oEnd = first ? _confEnd1[c] : _confEnd2[c];
}

void KORTryConfusionCrvCrv::GetConfusionLimits(const KORCurve* iCurve, KORCrvLimits& oLimits) const
{
  KORCrvParam start;
  KORCrvParam end;
  if (ReadIndex() >= _nbConfusions)
    return;
  GetConfusionLimits(iCurve, start, end);
  oLimits = KORCrvLimits(start, end, KORVerifyOrder);
}

void KORTryConfusionCrvCrv::GetFirstConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2) const
{
  const long c = ReadIndex();
  if (c >= _nbConfusions)
    return;
  oParam1 = _confStart1[c];
  oParam2 = _confStart2[c];
}

void KORTryConfusionCrvCrv::GetSecondConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2) const
{
  const long c = ReadIndex();
  if (c >= _nbConfusions)
    return;
  oParam1 = _confEnd1[c];
  oParam2 = _confEnd2[c];
}

double KORTryConfusionCrvCrv::GetMaxDistance() const
{
  const long c = ReadIndex();
  return c < _nbConfusions ? _maxDistance[c] : 0.0;
}
