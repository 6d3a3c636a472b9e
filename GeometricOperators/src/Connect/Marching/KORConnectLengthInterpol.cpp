#include "Connect/Marching/KORConnectLengthInterpol.h"

#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathImplicitSystem.h"

#include <cmath>

namespace
{
// The step of the finite differences on a length, and their factors (just below 1 / 2h and 1 / h^2).
constexpr double kLengthStep = 0.00002;
constexpr double kFirstDifference = 24999.999999999996;
constexpr double kSecondDifference = 2499999999.9999995;
// The samples inside a span.
constexpr long kSpanSamples = 4;

double KORLengthChord(long iCount, const double* iA, const double* iB)
{
  double sum = 0.0;
  for (long j = 0; j < iCount; ++j)
    sum += (iA[j] - iB[j]) * (iA[j] - iB[j]);
  return std::sqrt(sum);
}

// Strictly between half and twice a length.
bool KORLengthAccepted(double iNew, double iOld) { return iNew > 0.5 * iOld && iNew < 2.0 * iOld; }
} // namespace

KORConnectLengthInterpol::KORConnectLengthInterpol(long iDimension, KORMathImplicitSystem* iSystem,
                                                   const KORMathIntervalND* iDomain, double iTolerance,
                                                   long iTurnBackCount)
  : KORMathCleverInterpol(iDimension, iSystem, iDomain, 0.0, 0.0), _turnBackCount(iTurnBackCount),
    _coefficients(static_cast<std::size_t>(6 * iDimension)), _sampleValues(static_cast<std::size_t>(2 * iDimension))
{
  SetTolerance(iTolerance);
}

double KORConnectLengthInterpol::MidpointQuality(const double* iX0, const double* iD0, const double* iS0,
                                                 const double* iX1, const double* iD1, const double* iS1,
                                                 double iLength)
{
  double* mid = _sampleValues.data();
  const long d = GetDimension();
  for (long j = 0; j < d; ++j)
    mid[j] = 0.5 * (iX0[j] + iX1[j]) + iLength * 0.15625 * (iD0[j] - iD1[j]) +
             iLength * iLength * (iS0[j] + iS1[j]) / 64.0;
  return Quality(mid);
}

double KORConnectLengthInterpol::SpanError(const double* iX0, const double* iD0, const double* iS0,
                                           const double* iX1, const double* iD1, const double* iS1, double iLength,
                                           long iCount, bool iAll)
{
  const long d = GetDimension();
  for (long j = 0; j < d; ++j)
    KORMathHermiteQuintic(iX0[j], iD0[j], iS0[j], iX1[j], iD1[j], iS1[j], iLength, _coefficients.data() + 6 * j);
  double* values = _sampleValues.data();
  double worst = 0.0;
  for (long i = 1; i < iCount; ++i)
  {
    const double s = i * iLength / static_cast<double>(iCount);
    double turn = 0.0;
    for (long j = 0; j < d; ++j)
    {
      const double* c = _coefficients.data() + 6 * j;
      values[j] = c[0] + s * (c[1] + s * (c[2] + s * (c[3] + s * (c[4] + s * c[5]))));
      if (j < _turnBackCount)
        turn += iD0[j] * (c[1] + s * (2.0 * c[2] + s * (3.0 * c[3] + s * (4.0 * c[4] + s * 5.0 * c[5]))));
    }
    if (turn < 0.0)
      return 10.0 * GetTolerance();
    const double quality = Quality(values);
    if (!iAll && quality > GetTolerance())
      return quality;
    worst = std::fmax(worst, quality);
  }
  return worst;
}

bool KORConnectLengthInterpol::NewtonStep(double iLength, double iMinus, double iAt, double iPlus,
                                          double& oLength) const
{
  const double first = (iPlus - iMinus) * kFirstDifference;
  const double second = (iPlus + iMinus - 2.0 * iAt) * kSecondDifference;
  if (!(std::fabs(second) > GetTolerance() * KOREpsg))
    return false;
  oLength = iLength - first / second;
  return std::isfinite(oLength);
}

double KORConnectLengthInterpol::BestInterpol(const double* iX0, const double* iD0, const double* iS0,
                                              const double* iX1, const double* iD1, const double* iS1,
                                              double& oLength, long, long)
{
  const double tolerance = GetTolerance();
  double length = KORLengthChord(_system->GetDimension(), iX0, iX1);
  oLength = length;
  auto q = [&](double iL) { return MidpointQuality(iX0, iD0, iS0, iX1, iD1, iS1, iL); };
  if (q(length) < 0.1 * tolerance)
  {
    const double error = SpanError(iX0, iD0, iS0, iX1, iD1, iS1, length, kSpanSamples, false);
    if (error < tolerance)
      return error;
  }
  double next = length;
  if (NewtonStep(length, q(length - kLengthStep), q(length), q(length + kLengthStep), next))
  {
    if (KORLengthAccepted(next, length))
      length = next;
    if (NewtonStep(length, q(length - kLengthStep), q(length), q(length + kLengthStep), next) &&
        KORLengthAccepted(next, length))
      length = next;
  }
  oLength = length;
  return SpanError(iX0, iD0, iS0, iX1, iD1, iS1, length, kSpanSamples, false);
}

bool KORConnectLengthInterpol::ComputeDataAtInsertedPoint(const double* iX0, const double* iD0, const double* iS0,
                                                          const double* iX1, const double* iD1, const double* iS1,
                                                          double iLength, double* oXm, double* oDm, double* oSm,
                                                          double& oLm)
{
  if (!KORMathCleverInterpol::ComputeDataAtInsertedPoint(iX0, iD0, iS0, iX1, iD1, iS1, iLength, oXm, oDm, oSm, oLm))
    return false;
  const long n = _system->GetDimension();
  const double a = KORLengthChord(n, oXm, iX0);
  const double b = KORLengthChord(n, oXm, iX1);
  if (!(a + b > 0.0))
    return true;
  oLm = iLength * a / (a + b);
  auto w = [&](double iL) {
    return MidpointQuality(iX0, iD0, iS0, oXm, oDm, oSm, iL) + MidpointQuality(oXm, oDm, oSm, iX1, iD1, iS1, iLength - iL);
  };
  const double at = w(oLm);
  if (at < 0.1 * GetTolerance())
    return true;
  double next = oLm;
  if (NewtonStep(oLm, w(oLm - kLengthStep), at, w(oLm + kLengthStep), next) && KORLengthAccepted(next, oLm))
    oLm = next;
  return true;
}
