#include "KORFilletCleverInterpol.h"

#include "KORFilletSection.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathImplicitSystem.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kFilletSpanSamples = 4;
constexpr double kFilletLengthStep = 0.00002;
} // namespace

KORFilletCleverInterpol::KORFilletCleverInterpol(long iDimension, KORMathImplicitSystem* iSystem,
                                                 const KORMathIntervalND* iDomain, double iA, double iB,
                                                 long iRateFirst, long iRateCount)
  : KORMathCleverInterpol(iDimension, iSystem, iDomain, iA * iA * iB * iB, 0.0), _wg(iA * iA), _wc(iB * iB),
    _rateFirst(iRateFirst), _rateCount(iRateCount),
    _quality(static_cast<std::size_t>(iDimension + iRateCount), 0.0),
    _coefficients(static_cast<std::size_t>(6 * iDimension), 0.0),
    _moved(static_cast<std::size_t>(2 * iSystem->GetDimension()), 0.0)
{
}

double KORFilletCleverInterpol::UnknownsChord(const double* iA, const double* iB) const
{
  double sum = 0.0;
  for (long j = 0; j < _system->GetDimension(); ++j)
    sum += (iB[j] - iA[j]) * (iB[j] - iA[j]);
  return std::sqrt(sum);
}

void KORFilletCleverInterpol::UnknownsSecondDerivative(const double* iX, const double* iD, double* oS) const
{
  const long n = _system->GetDimension();
  const double h = 0.0001;
  double* moved = _moved.data();
  double* tangent = moved + n;
  for (long j = 0; j < n; ++j)
    moved[j] = iX[j] + h * iD[j];
  if (_system->EvalTangent(moved, tangent) != 0)
    return;
  double dot = 0.0;
  for (long j = 0; j < n; ++j)
    dot += tangent[j] * iD[j];
  const double sign = dot < 0.0 ? -1.0 : 1.0;
  double turn = 0.0;
  for (long j = 0; j < n; ++j)
    turn += std::pow(sign * tangent[j] - iD[j], 2);
  // A tangent that turns by more than a tenth over the step is another branch's (a singular point),
  // not the curvature of this one.
  if (turn < 0.01)
    for (long j = 0; j < n; ++j)
      oS[j] = (sign * tangent[j] - iD[j]) / h;
}

bool KORFilletCleverInterpol::ComputeDataAtInsertedPoint(const double* iX0, const double* iD0, const double* iS0,
                                                         const double* iX1, const double* iD1, const double* iS1,
                                                         double iLength, double* oXm, double* oDm, double* oSm,
                                                         double& oLm)
{
  if (!KORMathCleverInterpol::ComputeDataAtInsertedPoint(iX0, iD0, iS0, iX1, iD1, iS1, iLength, oXm, oDm, oSm, oLm))
    return false;
  // The length splits in proportion to the chords of the unknowns.
  const double d0 = UnknownsChord(iX0, oXm);
  const double d1 = UnknownsChord(oXm, iX1);
  oLm = d0 + d1 > 0.0 ? iLength * d0 / (d0 + d1) : 0.5 * iLength;
  return true;
}

double KORFilletCleverInterpol::MiddleQuality(const double* iX0, const double* iD0, const double* iS0,
                                              const double* iX1, const double* iD1, const double* iS1, double iLength)
{
  if (!(iLength > 0.0))
    return 0.0;
  const long d = GetDimension();
  double* z = _quality.data();
  for (long j = 0; j < d; ++j)
    z[j] = KORFilletMidValue(iX0[j], iD0[j], iS0[j], iX1[j], iD1[j], iS1[j], iLength);
  for (long k = 0; k < _rateCount; ++k)
  {
    const long j = _rateFirst + k;
    z[d + k] = KORFilletMidDerivative(iX0[j], iD0[j], iS0[j], iX1[j], iD1[j], iS1[j], iLength);
  }
  return Quality(z);
}

double KORFilletCleverInterpol::SpanQuality(const double* iX0, const double* iD0, const double* iS0,
                                            const double* iX1, const double* iD1, const double* iS1, double iLength,
                                            bool iStop)
{
  if (!(iLength > 0.0))
    return 0.0;
  const long d = GetDimension();
  double* coefficients = _coefficients.data();
  for (long j = 0; j < d; ++j)
    KORMathHermiteQuintic(iX0[j], iD0[j], iS0[j], iX1[j], iD1[j], iS1[j], iLength, coefficients + 6 * j);
  double* z = _quality.data();
  double worst = 0.0;
  for (long k = 1; k < kFilletSpanSamples; ++k)
  {
    const double s = iLength * k / kFilletSpanSamples;
    for (long j = 0; j < d; ++j)
    {
      const double* q = coefficients + 6 * j;
      z[j] = q[0] + s * (q[1] + s * (q[2] + s * (q[3] + s * (q[4] + s * q[5]))));
      if (j >= _rateFirst && j < _rateFirst + _rateCount)
        z[d + j - _rateFirst] = q[1] + s * (2.0 * q[2] + s * (3.0 * q[3] + s * (4.0 * q[4] + s * 5.0 * q[5])));
    }
    const double quality = Quality(z);
    if (iStop && quality > _tolerance)
      return quality;
    worst = std::max(worst, quality);
  }
  return worst;
}

bool KORFilletCleverInterpol::RefineLength(const double* iX0, const double* iD0, const double* iS0,
                                           const double* iX1, const double* iD1, const double* iS1, double& ioLength,
                                           bool iFirst, const double* iMiddle)
{
  const double h = kFilletLengthStep;
  const double length = ioLength;
  if (!(length > h))
    return false;
  const double q = iMiddle ? *iMiddle : MiddleQuality(iX0, iD0, iS0, iX1, iD1, iS1, length);
  const double plus = MiddleQuality(iX0, iD0, iS0, iX1, iD1, iS1, length + h);
  const double minus = MiddleQuality(iX0, iD0, iS0, iX1, iD1, iS1, length - h);
  const double first = (plus - minus) / (2.0 * h);
  const double second = (plus + minus - 2.0 * q) / (h * h);
  if (iFirst ? !(std::abs(second) > _tolerance * KOREpsg) : second == 0.0)
    return false;
  const double next = length - first / second;
  if (!(next > 0.5 * length && next < 2.0 * length))
    return false;
  ioLength = next;
  return true;
}

double KORFilletCleverInterpol::BestInterpol(const double* iX0, const double* iD0, const double* iS0,
                                             const double* iX1, const double* iD1, const double* iS1,
                                             double& oLength, long, long)
{
  oLength = UnknownsChord(iX0, iX1);
  const double middle = MiddleQuality(iX0, iD0, iS0, iX1, iD1, iS1, oLength);
  if (middle < 0.1 * _tolerance)
  {
    const double worst = SpanQuality(iX0, iD0, iS0, iX1, iD1, iS1, oLength, true);
    if (worst < _tolerance)
      return worst;
  }
  if (RefineLength(iX0, iD0, iS0, iX1, iD1, iS1, oLength, true, &middle))
    RefineLength(iX0, iD0, iS0, iX1, iD1, iS1, oLength, false);
  return SpanQuality(iX0, iD0, iS0, iX1, iD1, iS1, oLength, true);
}
