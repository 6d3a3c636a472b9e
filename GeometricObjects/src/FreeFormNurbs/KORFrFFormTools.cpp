#include "KORFrFFormTools.h"

#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace KORFrFFormTools
{
void Refuse(const char* iClassName, const char* iFile, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20002), iFile, iLine, iClassName);
}

Knots KnotsOf(const KORKnotVector& iKnotVector)
{
  Knots result;
  result.degree = iKnotVector.GetDegree();
  result.isPeriodic = iKnotVector.IsPeriodic();
  const long nbKnots = iKnotVector.GetNumberOfKnots();
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  result.values.assign(knots, knots + nbKnots);
  const long* multiplicities = nullptr;
  iKnotVector.GetMultiplicities(multiplicities);
  result.multiplicities.assign(multiplicities, multiplicities + std::max(nbKnots, 0L));
  return result;
}

double RelativeKnotTolerance(double iValue) { return std::max(KOREpsg, KOREpsg * std::fabs(iValue)); }

long FindKnot(const std::vector<double>& iKnots, double iValue)
{
  const double tolerance = RelativeKnotTolerance(iValue);
  for (long i = static_cast<long>(iKnots.size()) - 1; i >= 0; --i)
    if (std::fabs(iKnots[static_cast<size_t>(i)] - iValue) <= tolerance)
      return i;
  return -1;
}

long FindSortedKnot(const std::vector<double>& iKnots, double iValue)
{
  // On increasing knots the rounded distance to the value shrinks up to the value's place and grows
  // beyond it, so the knots within the tolerance sit around that place: the last of them is the last
  // one above the value that is near, else the one just below.
  const double tolerance = RelativeKnotTolerance(iValue);
  const auto near = [&](size_t iKnot) { return std::fabs(iKnots[iKnot] - iValue) <= tolerance; };
  const size_t above = static_cast<size_t>(std::upper_bound(iKnots.begin(), iKnots.end(), iValue) - iKnots.begin());
  long found = -1;
  for (size_t k = above; k < iKnots.size() && near(k); ++k)
    found = static_cast<long>(k);
  if (found < 0 && above > 0 && near(above - 1))
    found = static_cast<long>(above - 1);
  return found;
}

long RaiseOrInsertKnot(std::vector<double>& ioValues, std::vector<long>& ioMultiplicities, double iValue,
                       long iMultiplicity)
{
  // The values are in order (the insertion below keeps them so): a knot insertion of every arc's
  // knots looks each up without a scan.
  const long existing = FindSortedKnot(ioValues, iValue);
  if (existing >= 0)
  {
    long& multiplicity = ioMultiplicities[static_cast<size_t>(existing)];
    if (iMultiplicity <= multiplicity)
      return -1;
    multiplicity = iMultiplicity;
    return existing;
  }
  if (iMultiplicity <= 0)
    return -1;
  const auto position = std::upper_bound(ioValues.begin(), ioValues.end(), iValue) - ioValues.begin();
  ioValues.insert(ioValues.begin() + position, iValue);
  ioMultiplicities.insert(ioMultiplicities.begin() + position, iMultiplicity);
  return static_cast<long>(position);
}

long FirstOccurrence(const std::vector<long>& iMultiplicities, long iKnot)
{
  return std::accumulate(iMultiplicities.begin(), iMultiplicities.begin() + iKnot, 0L);
}

double MapThroughKnots(const std::vector<double>& iOld, const std::vector<double>& iNew, double iValue)
{
  const size_t last = iOld.size() - 1;
  size_t arc = 0;
  while (arc + 1 < last && iValue > iOld[arc + 1])
    ++arc;
  const double fraction = (iValue - iOld[arc]) / (iOld[arc + 1] - iOld[arc]);
  return iNew[arc] + fraction * (iNew[arc + 1] - iNew[arc]);
}

namespace
{
// Knot holding flattened index iFlat.
long KnotAtFlat(const std::vector<long>& iMultiplicities, long iFlat)
{
  long end = 0;
  for (size_t k = 0; k < iMultiplicities.size(); ++k)
  {
    end += iMultiplicities[k];
    if (iFlat < end)
      return static_cast<long>(k);
  }
  return static_cast<long>(iMultiplicities.size()) - 1;
}

// Marks the knots whose removal would interact with the removal of knot iKnot: those strictly between
// the knot reached 2d + 1 - m flattened positions to its left and the one reached d positions to its
// right.
void BlockAround(const Knots& iKnots, long iKnot, std::vector<bool>& ioBlocked)
{
  const std::vector<long>& multiplicities = iKnots.multiplicities;
  const long nbKnots = static_cast<long>(multiplicities.size());
  const long degree = iKnots.degree;
  const long first = FirstOccurrence(multiplicities, iKnot);
  const long total = std::accumulate(multiplicities.begin(), multiplicities.end(), 0L);

  long left = 0;
  const long leftFlat = first - (2 * degree + 1 - multiplicities[static_cast<size_t>(iKnot)]);
  if (leftFlat >= 0)
  {
    left = KnotAtFlat(multiplicities, leftFlat);
    const long lastOfLeft = FirstOccurrence(multiplicities, left + 1) - 1;
    if (leftFlat != lastOfLeft)
      left = std::max(0L, left - 1);
  }
  long right = nbKnots - 1;
  const long rightFlat = first + degree;
  if (rightFlat < total)
  {
    right = KnotAtFlat(multiplicities, rightFlat);
    if (multiplicities[static_cast<size_t>(right)] != 1)
      right = std::min(nbKnots - 1, right + 1);
  }
  for (long k = left + 1; k < right; ++k)
    ioBlocked[static_cast<size_t>(k)] = true;
}
} // namespace

std::vector<long> SelectKnotsToRemove(const Knots& iKnots, const std::vector<double>& iWeights, double iNearlyFree,
                                      double iBound)
{
  std::vector<long> selected;
  long best = -1;
  bool anyComputed = false;
  const long nbKnots = static_cast<long>(iKnots.values.size());
  for (long k = 1; k + 1 < nbKnots; ++k)
  {
    const double weight = iWeights[static_cast<size_t>(k)];
    if (weight >= NoWeight)
      continue;
    anyComputed = true;
    if (weight < iNearlyFree)
      selected.push_back(k);
    else if (best < 0 || weight < iWeights[static_cast<size_t>(best)])
      best = k;
  }
  if (!anyComputed || !selected.empty() || best < 0)
    return selected;

  std::vector<bool> blocked(static_cast<size_t>(nbKnots), false);
  selected.push_back(best);
  BlockAround(iKnots, best, blocked);
  blocked[static_cast<size_t>(best)] = true;
  for (;;)
  {
    long next = -1;
    for (long k = 1; k + 1 < nbKnots; ++k)
    {
      const double weight = iWeights[static_cast<size_t>(k)];
      if (blocked[static_cast<size_t>(k)] || weight >= iBound || weight >= NoWeight)
        continue;
      if (next < 0 || weight < iWeights[static_cast<size_t>(next)])
        next = k;
    }
    if (next < 0)
      break;
    selected.push_back(next);
    BlockAround(iKnots, next, blocked);
    blocked[static_cast<size_t>(next)] = true;
  }
  std::sort(selected.begin(), selected.end());
  return selected;
}

KORKnotVector WithIndexOffset(const KORKnotVector& iKnotVector, long iIndexOffset)
{
  KORKnotVector knotVector(iKnotVector, 1.0, 0.0);
  if (iIndexOffset != 0)
    knotVector.SetIndexOffset(iIndexOffset);
  return knotVector;
}

KORKnotVector WithoutOccurrences(const Knots& iKnots, const std::vector<long>& iSelected)
{
  std::vector<double> values;
  std::vector<long> multiplicities;
  for (size_t k = 0; k < iKnots.values.size(); ++k)
  {
    long multiplicity = iKnots.multiplicities[k];
    if (std::binary_search(iSelected.begin(), iSelected.end(), static_cast<long>(k)))
      --multiplicity;
    if (multiplicity < 1)
      continue;
    values.push_back(iKnots.values[k]);
    multiplicities.push_back(multiplicity);
  }
  return KORKnotVector(iKnots.degree, iKnots.isPeriodic, static_cast<long>(values.size()), values.data(),
                       multiplicities.data(), 0);
}

std::vector<double> SampleParameters(const std::vector<double>& iKnots)
{
  std::vector<double> samples;
  for (size_t span = 0; span + 1 < iKnots.size(); ++span)
  {
    const bool last = span + 2 == iKnots.size();
    const double step = (iKnots[span + 1] - iKnots[span]) / 5.0;
    for (int j = 1; j <= (last ? 4 : 5); ++j)
      samples.push_back(j == 5 ? iKnots[span + 1] : iKnots[span] + j * step);
  }
  return samples;
}
} // namespace KORFrFFormTools
