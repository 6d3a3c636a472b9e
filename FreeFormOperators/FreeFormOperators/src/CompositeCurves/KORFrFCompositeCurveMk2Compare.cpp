#include "KORFrFCompositeCurveMk2.h"

#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMassProperties1D.h"
#include "KORMathConstants.h"

#include <cmath>
#include <cstdlib>

double KORFrFCompositeCurveMk2::LengthBetween(long iIndex, const KORCrvParam& iFrom, const KORCrvParam& iTo) const
{
  KORMassProperties1D lengths(_links[iIndex].curve);
  return std::fabs(lengths.GetLengthFromParams(iFrom, iTo));
}

double KORFrFCompositeCurveMk2::FullLength(long iIndex) const
{
  return LengthBetween(iIndex, OwnLimit(iIndex, 0), OwnLimit(iIndex, 1));
}

long KORFrFCompositeCurveMk2::CompareWithTolerance(double iTolerance, KORFrFCCvParam iParam1,
                                                   KORFrFCCvParam iParam2) const
{
  double length = -1.0;
  return CompareMeasured(iTolerance, iParam1, iParam2, length);
}

long KORFrFCompositeCurveMk2::CompareMeasured(double iTolerance, const KORFrFCCvParam& iParam1,
                                              const KORFrFCCvParam& iParam2, double& oLength) const
{
  oLength = -1.0;
  const double tolerance = iTolerance < KOREpsilon ? KOREpsilon : iTolerance;
  const long i1 = iParam1.GetCrvIndex();
  const long i2 = iParam2.GetCrvIndex();
  const KORCrvParam t1 = iParam1.GetCrvParam();
  const KORCrvParam t2 = iParam2.GetCrvParam();
  if (i1 == i2)
  {
    if (t1 == t2)
      return 0;
    const long o = _links[i1].orientation < 0 ? -1 : 1;
    const double difference = t1.GetParam() - t2.GetParam();
    const long r = difference > 0.0 ? o : -o;
    if (std::fabs(difference) < KOREpsilon)
      return r;
    oLength = LengthBetween(i1, t1, t2);
    return oLength > tolerance ? 3 * r : 2 * r;
  }
  const bool firstIsEarlier = i1 < i2;
  const long e = firstIsEarlier ? -1 : 1;
  const long i = firstIsEarlier ? i1 : i2;
  const long j = firstIsEarlier ? i2 : i1;
  const KORCrvParam& earlier = firstIsEarlier ? t1 : t2;
  const KORCrvParam& later = firstIsEarlier ? t2 : t1;
  double sum = 0.0;
  bool measured = false;
  const auto add = [&](long iIndex, const KORCrvParam& iFrom, const KORCrvParam& iTo) {
    if (std::fabs(iFrom.GetParam() - iTo.GetParam()) < KOREpsilon)
      return;
    measured = true;
    sum += LengthBetween(iIndex, iFrom, iTo);
  };
  KORCrvParam endOfFirst, startOfLast;
  GetOneCrvLimit(i, 1, endOfFirst);
  GetOneCrvLimit(j, 0, startOfLast);
  add(i, earlier, endOfFirst);
  if (sum <= tolerance)
    add(j, startOfLast, later);
  for (long k = i + 1; k < j && sum <= tolerance; ++k)
  {
    KORCrvParam start, end;
    GetOneCrvLimit(k, 0, start);
    GetOneCrvLimit(k, 1, end);
    add(k, start, end);
  }
  if (!measured)
    return e;
  return sum <= tolerance ? 2 * e : 3 * e;
}

long KORFrFCompositeCurveMk2::CompareWithResolution(KORFrFCCvParam iParam1, KORFrFCCvParam iParam2) const
{
  return CompareWithTolerance(Resolution(), iParam1, iParam2);
}

unsigned char KORFrFCompositeCurveMk2::IsEqualWithTolerance(const KORFrFCCvParam& iParam1,
                                                            const KORFrFCCvParam& iParam2, double iTolerance) const
{
  return std::labs(CompareWithTolerance(iTolerance, iParam1, iParam2)) < 3 ? 1 : 0;
}

unsigned char KORFrFCompositeCurveMk2::IsEqualWithResolution(const KORFrFCCvParam& iParam1,
                                                             const KORFrFCCvParam& iParam2) const
{
  return IsEqualWithTolerance(iParam1, iParam2, Resolution());
}

unsigned char KORFrFCompositeCurveMk2::IsSuperior(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const
{
  const long i1 = iParam1.GetCrvIndex();
  const long i2 = iParam2.GetCrvIndex();
  if (i1 > i2)
    return 1;
  const KORCrvParam t1 = iParam1.GetCrvParam();
  const KORCrvParam t2 = iParam2.GetCrvParam();
  if (i1 < i2)
  {
    if (i2 != i1 + 1)
      return 0;
    KORCrvParam end, start;
    GetOneCrvLimit(i1, 1, end);
    GetOneCrvLimit(i2, 0, start);
    return t1 == end && t2 == start ? 1 : 0;
  }
  return _links[i1].orientation > 0 ? (t1 >= t2 ? 1 : 0) : (t1 <= t2 ? 1 : 0);
}

long KORFrFCompositeCurveMk2::PositionOf(KORFrFCCvParam iParam, KORFrFCCvParam iLow, KORFrFCCvParam iHigh) const
{
  const long atLow = CompareWithResolution(iParam, iLow);
  if (std::labs(atLow) < 3)
    return 1;
  if (atLow == -3)
    return 3;
  const long atHigh = CompareWithResolution(iParam, iHigh);
  if (std::labs(atHigh) < 3)
    return 2;
  if (atHigh == 3)
    return 3;
  return 0;
}

long KORFrFCompositeCurveMk2::PositionOf(KORFrFCCvParam iParam) const
{
  const long i = iParam.GetCrvIndex();
  KORCrvParam start, end;
  GetOneCrvLimit(i, 0, start);
  GetOneCrvLimit(i, 1, end);
  return PositionOf(iParam, KORFrFCCvParam(i, start, 0.0), KORFrFCCvParam(i, end, 0.0));
}

unsigned char KORFrFCompositeCurveMk2::IsNotALimit(KORFrFCCvParam iParam) const
{
  const long i = iParam.GetCrvIndex();
  KORCrvParam start, end;
  GetOneCrvLimit(i, 0, start);
  GetOneCrvLimit(i, 1, end);
  return std::labs(CompareWithResolution(iParam, KORFrFCCvParam(i, start, 0.0))) == 3 &&
             std::labs(CompareWithResolution(iParam, KORFrFCCvParam(i, end, 0.0))) == 3
           ? 1
           : 0;
}

double KORFrFCompositeCurveMk2::GetSignedLength(const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2) const
{
  double measured = -1.0;
  const long code = CompareMeasured(Resolution(), iParam1, iParam2, measured);
  if (std::labs(code) < 2)
    return 0.0;
  // The comparison measured this very span (same curve, same ends in the same order): take its length.
  if (code < 0 && measured >= 0.0)
    return measured;
  const bool firstIsEarlier = code < 0;
  const KORFrFCCvParam& earlier = firstIsEarlier ? iParam1 : iParam2;
  const KORFrFCCvParam& later = firstIsEarlier ? iParam2 : iParam1;
  const long i = earlier.GetCrvIndex();
  const long j = later.GetCrvIndex();
  double length = 0.0;
  if (i == j)
    length = LengthBetween(i, earlier.GetCrvParam(), later.GetCrvParam());
  else
  {
    KORCrvParam end, start;
    GetOneCrvLimit(i, 1, end);
    GetOneCrvLimit(j, 0, start);
    length = LengthBetween(i, earlier.GetCrvParam(), end) + LengthBetween(j, start, later.GetCrvParam());
    for (long k = i + 1; k < j; ++k)
      length += FullLength(k);
  }
  return firstIsEarlier ? length : -length;
}

double KORFrFCompositeCurveMk2::GetParametricLength(const KORFrFCCvParam& iParam1,
                                                    const KORFrFCCvParam& iParam2) const
{
  const bool forwards = IsSuperior(iParam2, iParam1);
  const KORFrFCCvParam& earlier = forwards ? iParam1 : iParam2;
  const KORFrFCCvParam& later = forwards ? iParam2 : iParam1;
  const long i = earlier.GetCrvIndex();
  const long j = later.GetCrvIndex();
  const auto span = [](const KORCrvParam& iA, const KORCrvParam& iB) { return std::fabs(iA.GetParam() - iB.GetParam()); };
  double length = 0.0;
  if (i == j)
    length = span(earlier.GetCrvParam(), later.GetCrvParam());
  else
  {
    KORCrvParam end, start;
    GetOneCrvLimit(i, 1, end);
    GetOneCrvLimit(j, 0, start);
    length = span(earlier.GetCrvParam(), end) + span(start, later.GetCrvParam());
    for (long k = (i < j ? i : j) + 1; k < (i < j ? j : i); ++k)
      length += span(OwnLimit(k, 0), OwnLimit(k, 1));
  }
  return forwards ? length : -length;
}
