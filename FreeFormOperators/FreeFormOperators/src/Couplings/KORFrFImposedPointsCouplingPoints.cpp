#include "KORFrFImposedPointsCoupling.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"

KORFrFImposedPointsCoupling::Tuple KORFrFImposedPointsCoupling::TupleOf(const KORFrFCCvParam* iTuple) const
{
  if (!iTuple)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "AddImposedPoints", "KORFrFCCvParam");
  return Tuple(iTuple, iTuple + _guideCount);
}

void KORFrFImposedPointsCoupling::CheckTuples(const std::vector<Tuple>& iTuples) const
{
  for (std::size_t k = 0; k + 1 < iTuples.size(); ++k)
    for (long i = 0; i < _guideCount; ++i)
    {
      const KORFrFCompositeCurve* guide = _guides[i];
      const KORFrFCCvParam& before = iTuples[k][i];
      const KORFrFCCvParam& after = iTuples[k + 1][i];
      if (guide->IsEqualWithResolution(before, after))
        continue;
      const bool crossed =
        GetCurveOrientation(i) < 0 ? guide->IsSuperior(after, before) : guide->IsSuperior(before, after);
      if (crossed)
        KORFrFRaise(0x20012, __FILE__, __LINE__, "iCCvParam");
    }
  if (iTuples.empty())
    return;
  for (const Tuple* tuple : {&iTuples.front(), &iTuples.back()})
    for (long i = 0; i < _guideCount; ++i)
    {
      const KORFrFCompositeCurve* guide = _guides[i];
      const KORFrFCCvParam& p = (*tuple)[i];
      const KORFrFCCvParam start = _limits[i].GetLimit(0);
      const KORFrFCCvParam end = _limits[i].GetLimit(1);
      const bool atEnd = guide->IsEqualWithResolution(p, start) || guide->IsEqualWithResolution(p, end);
      if (!atEnd && (guide->IsSuperior(start, p) || guide->IsSuperior(p, end)))
        KORFrFRaise(0x20013, __FILE__, __LINE__, "iCCvParam");
    }
}

void KORFrFImposedPointsCoupling::SetTuples(std::vector<Tuple> iTuples)
{
  CheckTuples(iTuples);
  Laws laws = ComputeSplineLaws(iTuples, _limits.get());
  _tuples = std::move(iTuples);
  _tupleTable.clear();
  for (Tuple& tuple : _tuples)
    _tupleTable.push_back(tuple.data());
  TakeLaws(std::move(laws));
}

void KORFrFImposedPointsCoupling::AddImposedPoints(long iCount, const KORFrFCCvParam** iTuples)
{
  if (iCount < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbPoints");
  if (iCount > 0 && !iTuples)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "AddImposedPoints", "KORFrFCCvParam");
  std::vector<Tuple> tuples;
  for (long k = 0; k < iCount; ++k)
    tuples.push_back(TupleOf(iTuples[k]));
  SetTuples(std::move(tuples));
}

void KORFrFImposedPointsCoupling::AddImposedPoints(long iCount, const long** iArcs, const KORCrvParam** iParams)
{
  if (iCount < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbPoints");
  if (iCount > 0 && (!iArcs || !iParams))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "AddImposedPoints", iArcs ? "KORCrvParam" : "long");
  std::vector<Tuple> tuples;
  for (long k = 0; k < iCount; ++k)
  {
    if (!iArcs[k] || !iParams[k])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "AddImposedPoints", iArcs[k] ? "KORCrvParam" : "long");
    Tuple& tuple = tuples.emplace_back();
    for (long i = 0; i < _guideCount; ++i)
      tuple.emplace_back(iArcs[k][i], iParams[k][i], 0.0);
  }
  SetTuples(std::move(tuples));
}

unsigned char KORFrFImposedPointsCoupling::IsEqualTuple(const Tuple& iTuple, const KORFrFCCvParam* iOther) const
{
  for (long i = 0; i < _guideCount; ++i)
    if (!_guides[i]->IsEqualWithResolution(iTuple[i], iOther[i]))
      return 0;
  return 1;
}

unsigned char KORFrFImposedPointsCoupling::IsAlreadyAdded(const std::vector<Tuple>& iTuples,
                                                          const Tuple& iTuple) const
{
  for (const Tuple& tuple : iTuples)
    if (IsEqualTuple(iTuple, tuple.data()))
      return 1;
  for (long end = 0; end < 2; ++end)
  {
    Tuple limits;
    for (long i = 0; i < _guideCount; ++i)
      limits.push_back(_limits[i].GetLimit(end));
    if (IsEqualTuple(iTuple, limits.data()))
      return 1;
  }
  return 0;
}

long KORFrFImposedPointsCoupling::InsertionIndex(const std::vector<Tuple>& iTuples, const Tuple& iTuple) const
{
  for (std::size_t k = 0; k < iTuples.size(); ++k)
    for (long i = 0; i < _guideCount; ++i)
    {
      const KORFrFCompositeCurve* guide = _guides[i];
      const KORFrFCCvParam& imposed = iTuples[k][i];
      if (guide->IsEqualWithResolution(imposed, iTuple[i]))
        continue;
      const bool beyond =
        GetCurveOrientation(i) < 0 ? guide->IsSuperior(iTuple[i], imposed) : guide->IsSuperior(imposed, iTuple[i]);
      if (beyond)
        return static_cast<long>(k);
    }
  return static_cast<long>(iTuples.size());
}

void KORFrFImposedPointsCoupling::AddOneImposedPoint(const KORFrFCCvParam* iTuple)
{
  Tuple tuple = TupleOf(iTuple);
  if (IsAlreadyAdded(_tuples, tuple))
    return;
  std::vector<Tuple> tuples = _tuples;
  const long k = InsertionIndex(tuples, tuple);
  tuples.insert(tuples.begin() + k, std::move(tuple));
  SetTuples(std::move(tuples));
}

KORFrFCCvParam* KORFrFImposedPointsCoupling::GetOneCouplingPoint(long iIndex) const
{
  if (iIndex < 0 || iIndex >= static_cast<long>(_tupleTable.size()))
    return nullptr;
  return _tupleTable[static_cast<std::size_t>(iIndex)];
}

KORFrFCCvParam** KORFrFImposedPointsCoupling::GetCouplingPoints() const
{
  return _tupleTable.empty() ? nullptr : const_cast<KORFrFCCvParam**>(_tupleTable.data());
}

void KORFrFImposedPointsCoupling::RemoveCouplingPoints() { SetTuples({}); }

void KORFrFImposedPointsCoupling::RemoveOneCouplingPoint(long iIndex)
{
  std::vector<Tuple> tuples = _tuples;
  if (iIndex >= 0 && iIndex < static_cast<long>(tuples.size()))
    tuples.erase(tuples.begin() + iIndex);
  SetTuples(std::move(tuples));
}

void KORFrFImposedPointsCoupling::ReplaceCouplingPoint(long iIndex, const KORFrFCCvParam* iTuple)
{
  // The removal and the insertion are taken together: a refused tuple leaves the old one in place.
  Tuple tuple = TupleOf(iTuple);
  std::vector<Tuple> kept = _tuples;
  if (iIndex >= 0 && iIndex < static_cast<long>(kept.size()))
    kept.erase(kept.begin() + iIndex);
  if (!IsAlreadyAdded(kept, tuple))
    kept.insert(kept.begin() + InsertionIndex(kept, tuple), std::move(tuple));
  SetTuples(std::move(kept));
}

void KORFrFImposedPointsCoupling::SetLimits(const KORFrFCCvLimits* iLimits)
{
  if (!iLimits)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetLimits", "KORFrFCCvLimits");
  auto limits = std::make_unique<KORFrFCCvLimits[]>(static_cast<std::size_t>(_guideCount));
  for (long i = 0; i < _guideCount; ++i)
    limits[i] = iLimits[i];
  TakeLaws(ComputeSplineLaws(_tuples, limits.get()));
  _limits = std::move(limits);
}

void KORFrFImposedPointsCoupling::SetOneLimit(long iIndex, long iEnd, KORFrFCCvParam iParam)
{
  CheckIndex(iIndex);
  _limits[iIndex].SetLimit(iParam, iEnd);
  _lawsStale = 1;
}

void KORFrFImposedPointsCoupling::SetCurveOrientation(long iIndex, long iOrientation)
{
  KORFrFCouplingMk2::SetCurveOrientation(iIndex, iOrientation);
  _lawsStale = 1;
}
