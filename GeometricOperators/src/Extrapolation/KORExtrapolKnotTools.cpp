#include "Extrapolation/KORExtrapolKnotTools.h"

#include "KORKnotVector.h"

#include <vector>

double KORExtrapolKnotAtIndex(long iCount, const double* iKnots, const long* iMultiplicities, long iPosition)
{
  long last = -1;
  for (long k = 0; k < iCount; ++k)
  {
    last += iMultiplicities[k];
    if (iPosition >= 0 && iPosition <= last)
      return iKnots[k];
  }
  return iKnots[0];
}

long KORExtrapolLastIndexOfKnot(long iDefault, long iCount, const long* iMultiplicities, long iPosition)
{
  long last = -1;
  for (long k = 0; k < iCount; ++k)
  {
    last += iMultiplicities[k];
    if (iPosition >= 0 && iPosition <= last)
      return last;
  }
  return iDefault;
}

namespace
{
// The vector's distinct knots and multiplicities.
void ExtrapolKnotsOf(const KORKnotVector& iKnots, std::vector<double>& oKnots, std::vector<long>& oMultiplicities)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long count = iKnots.GetNumberOfKnots();
  oKnots.assign(knots, knots + count);
  oMultiplicities.resize(static_cast<size_t>(count));
  for (long k = 0; k < count; ++k)
    oMultiplicities[static_cast<size_t>(k)] = iKnots.GetKnotMultiplicity(k + 1);
}
} // namespace

KORKnotVector* KORExtrapolResetIndexOffset(const KORKnotVector& iFrom, KORKnotVector* ioTo)
{
  if (!iFrom.GetIndexOffset())
    return ioTo;
  std::vector<double> knots;
  std::vector<long> multiplicities;
  ExtrapolKnotsOf(iFrom, knots, multiplicities);
  const long count = static_cast<long>(knots.size());
  if (!ioTo)
    return new KORKnotVector(iFrom.GetDegree(), iFrom.IsPeriodic(), count, knots.data(), multiplicities.data(), 0);
  ioTo->SetNonUniformKnotVector(iFrom.GetDegree(), iFrom.IsPeriodic(), count, knots.data(), multiplicities.data(), 0);
  return ioTo;
}

void KORExtrapolSetIndexOffset(long iOffset, KORKnotVector& ioKnots)
{
  std::vector<double> knots;
  std::vector<long> multiplicities;
  ExtrapolKnotsOf(ioKnots, knots, multiplicities);
  ioKnots.SetNonUniformKnotVector(ioKnots.GetDegree(), ioKnots.IsPeriodic(), static_cast<long>(knots.size()),
                                  knots.data(), multiplicities.data(), iOffset);
}
