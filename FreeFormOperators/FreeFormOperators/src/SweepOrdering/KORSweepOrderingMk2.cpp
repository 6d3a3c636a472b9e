#include "KORSweepOrderingMk2.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFDistanceMinCcvCcv.h"
#include "KORFrFOpeInputError.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace
{
void SweepOrderingInitFamily(KORSweepOrderingFamily& oFamily, long iN, long iM, KORFrFCompositeCurve** iCurves)
{
  oFamily.n = iN;
  oFamily.m = iM;
  oFamily.curves = iCurves;
  oFamily.params.assign(static_cast<std::size_t>(iN * iM), KORFrFCCvParam());
  oFamily.ranks.assign(static_cast<std::size_t>(iN * iM), 0);
  oFamily.extremityCounts.assign(static_cast<std::size_t>(iN), 0);
  oFamily.topRanks.assign(static_cast<std::size_t>(iN), -1);
  oFamily.orientations.assign(static_cast<std::size_t>(iN), 0);
  oFamily.orders.resize(static_cast<std::size_t>(iN));
  std::iota(oFamily.orders.begin(), oFamily.orders.end(), 0L);
}

// Ranks of the other family along curve i: -1 at the ends of a closed curve, equal ranks for meeting
// points that coincide within the resolution.
void SweepOrderingLocalOrder(KORSweepOrderingFamily& ioFamily, long iCurve)
{
  const KORFrFCompositeCurve* curve = ioFamily.curves[iCurve];
  const long m = ioFamily.m;
  const KORFrFCCvParam* t = &ioFamily.params[static_cast<std::size_t>(iCurve * m)];
  long* ranks = &ioFamily.ranks[static_cast<std::size_t>(iCurve * m)];
  long extremities = 0;
  std::vector<long> sorted;
  KORFrFCCvParam start, end;
  curve->GetExtremities(start, end);
  const bool closed = curve->GetClosure() != 0;
  for (long j = 0; j < m; ++j)
  {
    ranks[j] = 0;
    if (closed && (curve->IsEqualWithResolution(t[j], start) || curve->IsEqualWithResolution(t[j], end)))
    {
      ranks[j] = -1;
      ++extremities;
    }
    else
      sorted.push_back(j);
  }
  ioFamily.extremityCounts[iCurve] = extremities;
  ioFamily.topRanks[iCurve] = -1;
  if (sorted.empty())
    return;
  const std::size_t count = sorted.size();
  for (std::size_t pass = 0; pass <= count; ++pass)
  {
    bool exchanged = false;
    for (std::size_t k = 0; k + 1 < count; ++k)
      if (curve->CompareWithResolution(t[sorted[k]], t[sorted[k + 1]]) == 3)
      {
        std::swap(sorted[k], sorted[k + 1]);
        exchanged = true;
      }
    if (!exchanged)
      break;
  }
  ranks[sorted[0]] = 0;
  for (std::size_t k = 1; k < count; ++k)
  {
    const long code = curve->CompareWithResolution(t[sorted[k]], t[sorted[k - 1]]);
    ranks[sorted[k]] = std::labs(code) > 2 ? static_cast<long>(k) : ranks[sorted[k - 1]];
  }
  ioFamily.topRanks[iCurve] = ranks[sorted[count - 1]];
}

// Orientation of curve i against the reference curve of its family: +1, -1 or 0.
long SweepOrderingOrientation(const KORSweepOrderingFamily& iFamily, long iCurve, long iReference)
{
  const long m = iFamily.m;
  const long* ranks = &iFamily.ranks[static_cast<std::size_t>(iCurve * m)];
  const long* reference = &iFamily.ranks[static_cast<std::size_t>(iReference * m)];
  if (iFamily.topRanks[iCurve] == 0 && iFamily.extremityCounts[iCurve] != 0 && m == 2)
    return 0;
  bool first = true;
  long a = 0, b = 0;
  for (long level = 0; level < m; ++level)
  {
    long low = -1, high = -1;
    for (long j = 0; j < m; ++j)
      if (reference[j] == level && ranks[j] != -1)
      {
        low = low < 0 ? ranks[j] : std::min(low, ranks[j]);
        high = std::max(high, ranks[j]);
      }
    if (low < 0)
      continue;
    if (first)
    {
      a = low;
      b = high;
      first = false;
      continue;
    }
    if (low < b)
      return -1;
    if (a < high)
      return 1;
  }
  return 0;
}

// Positive when curve i1 goes after curve i2, judged by their ranks along the other family.
long SweepOrderingCompare(long i1, long i2, const KORSweepOrderingFamily& iOther)
{
  const long n = iOther.m;
  const auto rank = [&](long k, long i) { return iOther.ranks[static_cast<std::size_t>(k * n + i)]; };
  const auto everywhereAtEnd = [&](long i) {
    for (long k = 0; k < iOther.n; ++k)
      if (rank(k, i) != -1)
        return false;
    return true;
  };
  if (everywhereAtEnd(i1))
    return -1;
  if (everywhereAtEnd(i2))
    return 1;
  for (long k = 0; k < iOther.n; ++k)
    if (rank(k, i1) != -1 && rank(k, i2) != -1 && rank(k, i1) != rank(k, i2))
      return (rank(k, i1) < rank(k, i2) ? -1 : 1) * iOther.orientations[k];
  long c = -1;
  for (long k = 0; k < iOther.n && c < 0; ++k)
    if (rank(k, i1) == rank(k, i2))
      c = k;
  if (c < 0)
  {
    for (long k = 0; k < iOther.n; ++k)
      if (rank(k, i1) != -1)
        return (rank(k, i1) == 0 ? -1 : 1) * iOther.orientations[k];
    return 1;
  }
  // One of the two sits at an end of a closed curve: place it by the curves ranked before the other.
  const auto someBefore = [&](long k, long r, long iAnchor) {
    for (long j = 0; j < n; ++j)
      if (rank(k, j) <= r && rank(c, j) != rank(c, iAnchor))
        return true;
    return false;
  };
  for (long k = 0; k < iOther.n; ++k)
  {
    const long top = iOther.topRanks[k];
    if (rank(k, i1) == rank(k, i2) || top == 0)
      continue;
    const long o = iOther.orientations[k];
    if (rank(k, i1) == -1)
    {
      const long r = rank(k, i2);
      if (r == 0)
        return -o;
      if (r == top)
        return o;
      return (someBefore(k, r, i2) ? 1 : -1) * o;
    }
    if (rank(k, i2) == -1)
    {
      const long r = rank(k, i1);
      if (r == 0)
        return o;
      if (r == top)
        return -o;
      return (someBefore(k, r, i1) ? -1 : 1) * o;
    }
  }
  return 1;
}

// Orders the family by exchange passes; false when the comparison does not settle within n*n passes.
bool SweepOrderingSort(KORSweepOrderingFamily& ioFamily, const KORSweepOrderingFamily& iOther)
{
  const long n = ioFamily.n;
  std::vector<long> sorted(static_cast<std::size_t>(n));
  std::iota(sorted.begin(), sorted.end(), 0L);
  bool settled = false;
  for (long pass = 0; pass <= n * n && !settled; ++pass)
  {
    settled = true;
    for (long k = 0; k + 1 < n; ++k)
      if (SweepOrderingCompare(sorted[k], sorted[k + 1], iOther) > 0)
      {
        std::swap(sorted[k], sorted[k + 1]);
        settled = false;
      }
  }
  if (!settled)
    return false;
  for (long l = 0; l < n; ++l)
    ioFamily.orders[sorted[l]] = l;
  return true;
}

// Local orders, the evident orientations, then the others against the reference; false when one is 0.
bool SweepOrderingOrient(KORSweepOrderingFamily& ioFamily)
{
  long reference = -1;
  for (long i = 0; i < ioFamily.n; ++i)
  {
    SweepOrderingLocalOrder(ioFamily, i);
    const long e = ioFamily.extremityCounts[i];
    if (e == ioFamily.m || (e == 0 && ioFamily.topRanks[i] == 0))
      ioFamily.orientations[i] = 1;
    else if (reference < 0 || e < ioFamily.extremityCounts[reference])
      reference = i;
  }
  if (reference < 0)
    reference = 0;
  ioFamily.orientations[reference] = 1;
  for (long i = 0; i < ioFamily.n; ++i)
  {
    if (ioFamily.orientations[i] != 0)
      continue;
    ioFamily.orientations[i] = SweepOrderingOrientation(ioFamily, i, reference);
    if (ioFamily.orientations[i] == 0)
      return false;
  }
  return true;
}

// The meeting points at the ends of a closed curve take the end that follows the order of the others.
void SweepOrderingClosingPoints(KORSweepOrderingFamily& ioFamily, const KORSweepOrderingFamily& iOther)
{
  const long m = ioFamily.m;
  for (long i = 0; i < ioFamily.n; ++i)
  {
    const long e = ioFamily.extremityCounts[i];
    if (e == 0 || e == m)
      continue;
    KORFrFCCvParam start, end;
    ioFamily.curves[i]->GetExtremities(start, end);
    const long* ranks = &ioFamily.ranks[static_cast<std::size_t>(i * m)];
    long o = 0;
    for (long j = 0; j < m; ++j)
      if (ranks[j] != -1)
      {
        o = iOther.orders[j];
        break;
      }
    const long orientation = ioFamily.orientations[i];
    for (long j = 0; j < m; ++j)
    {
      if (ranks[j] != -1)
        continue;
      bool everywhere = true;
      for (long i2 = 0; i2 < ioFamily.n && everywhere; ++i2)
        everywhere = ioFamily.ranks[static_cast<std::size_t>(i2 * m + j)] == -1;
      const long order = iOther.orders[j];
      bool atStart = orientation >= 1;
      if (!everywhere)
        atStart = (order < o && orientation > 0) || (order > o && orientation < 0);
      ioFamily.params[static_cast<std::size_t>(i * m + j)] = atStart ? start : end;
    }
  }
}
} // namespace

KORSweepOrderingMk2::KORSweepOrderingMk2(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides,
                                         long iNbProfiles, KORFrFCompositeCurve** iProfiles)
  : _factory(iFactory)
{
  SweepOrderingInitFamily(_guides, iNbGuides, iNbProfiles, iGuides);
  SweepOrderingInitFamily(_profiles, iNbProfiles, iNbGuides, iProfiles);
}

void KORSweepOrderingMk2::MeasureDistances()
{
  const long G = _guides.n, P = _profiles.n;
  _maxDistance = 0.0;
  for (long g = 0; g < G; ++g)
    for (long k = 0; k < P; ++k)
    {
      KORFrFDistanceMinCcvCcv distance(_factory, _guides.curves[g], _profiles.curves[k]);
      distance.Run();
      _guides.params[static_cast<std::size_t>(g * P + k)] = *distance.GetResultingCCVParam(1);
      _profiles.params[static_cast<std::size_t>(k * G + g)] = *distance.GetResultingCCVParam(2);
      _maxDistance = std::max(_maxDistance, distance.GetMinDist());
    }
}

void KORSweepOrderingMk2::GiveUp()
{
  for (KORSweepOrderingFamily* family : {&_guides, &_profiles})
  {
    std::fill(family->orientations.begin(), family->orientations.end(), 0L);
    std::iota(family->orders.begin(), family->orders.end(), 0L);
  }
  _done = 1;
}

void KORSweepOrderingMk2::Run()
{
  if (_done)
    return;
  MeasureDistances();
  if (!SweepOrderingOrient(_guides) || !SweepOrderingOrient(_profiles))
    return GiveUp();
  if (!SweepOrderingSort(_guides, _profiles) || !SweepOrderingSort(_profiles, _guides))
    return GiveUp();
  SweepOrderingClosingPoints(_guides, _profiles);
  SweepOrderingClosingPoints(_profiles, _guides);
  _done = 1;
}

void KORSweepOrderingMk2::GetDistMinCCvParamsOnProfiles(KORFrFCCvParam* oParams) const
{
  if (!oParams)
    return;
  std::copy(_profiles.params.begin(), _profiles.params.end(), oParams);
}

KORSweepOrdering* CreateSweepOrdering(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides,
                                      long iNbProfiles, KORFrFCompositeCurve** iProfiles, KORSkillValue)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSweepOrdering", "KORGeoFactory");
  if (iNbGuides <= 0 || iNbProfiles <= 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORSweepOrdering");
  if (!iGuides || !iProfiles || std::find(iGuides, iGuides + iNbGuides, nullptr) != iGuides + iNbGuides ||
      std::find(iProfiles, iProfiles + iNbProfiles, nullptr) != iProfiles + iNbProfiles)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSweepOrdering", "KORFrFCompositeCurve");
  return KORFrFRunAtCreation(new KORSweepOrderingMk2(iFactory, iNbGuides, iGuides, iNbProfiles, iProfiles), BASIC);
}

void Remove(KORSweepOrdering*& ioOrdering)
{
  delete ioOrdering;
  ioOrdering = nullptr;
}
