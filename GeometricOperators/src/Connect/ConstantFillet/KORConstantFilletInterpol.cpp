#include "KORConstantFilletInterpol.h"

#include "KORFilletSection.h"
#include "KORFilletSurSurSection.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathImplicitSystem.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kFilletSampleSize = 14;
constexpr long kFilletQualitySize = 20;
constexpr long kFilletSpanSamples = 4;
constexpr double kFilletLengthStep = 0.00002;

KORMathVector VectorAt(const double* iValues)
{
  return KORMathVector(iValues[0], iValues[1], iValues[2]);
}

double FourChord(const double* iA, const double* iB)
{
  double sum = 0.0;
  for (int j = 0; j < 4; ++j)
    sum += (iB[j] - iA[j]) * (iB[j] - iA[j]);
  return std::sqrt(sum);
}
} // namespace

KORConstantFilletInterpol::KORConstantFilletInterpol(const KORFilletSupportEquation& iSupport1,
                                                     const KORFilletSupportEquation& iSupport2, long iOrientation1,
                                                     long iOrientation2, double iRadius,
                                                     KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain,
                                                     double iA, double iB)
  : KORMathCleverInterpol(kFilletSampleSize, iSystem, iDomain, iA * iA * iB * iB, 0.0),
    _supports{&iSupport1, &iSupport2}, _orientations{iOrientation1, iOrientation2}, _radius(iRadius),
    _wg(iA * iA), _wc(iB * iB)
{
}

void KORConstantFilletInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  std::fill(oS, oS + kFilletSampleSize, 0.0);
  const double h = 0.0001;
  double moved[4];
  for (int j = 0; j < 4; ++j)
    moved[j] = ioX[j] + h * ioD[j];
  double tangent[4];
  if (_system->EvalTangent(moved, tangent) == 0)
  {
    double dot = 0.0;
    for (int j = 0; j < 4; ++j)
      dot += tangent[j] * ioD[j];
    const double sign = dot < 0.0 ? -1.0 : 1.0;
    double turn = 0.0;
    for (int j = 0; j < 4; ++j)
      turn += std::pow(sign * tangent[j] - ioD[j], 2);
    // A tangent that turns by more than a tenth over the step is another branch's (a singular
    // point), not the curvature of this one.
    if (turn < 0.01)
      for (int j = 0; j < 4; ++j)
        oS[j] = (sign * tangent[j] - ioD[j]) / h;
  }
  KORFilletSurSurSection(*_supports[0], *_supports[1], _orientations[0], _radius).Fill(ioX, ioD, oS, _openingSign);
}

bool KORConstantFilletInterpol::ComputeDataAtInsertedPoint(const double* iX0, const double* iD0, const double* iS0,
                                                           const double* iX1, const double* iD1, const double* iS1,
                                                           double iLength, double* oXm, double* oDm, double* oSm,
                                                           double& oLm)
{
  if (!KORMathCleverInterpol::ComputeDataAtInsertedPoint(iX0, iD0, iS0, iX1, iD1, iS1, iLength, oXm, oDm, oSm, oLm))
    return false;
  // The length splits in proportion to the chords of the parameters.
  const double d0 = FourChord(iX0, oXm);
  const double d1 = FourChord(oXm, iX1);
  oLm = d0 + d1 > 0.0 ? iLength * d0 / (d0 + d1) : 0.5 * iLength;
  return true;
}

double KORConstantFilletInterpol::Quality(const double* iX)
{
  const double* x = iX;
  KORFilletSupportEquation::Jet jets[2];
  _supports[0]->Eval(x[0], x[1], 0, jets[0]);
  _supports[1]->Eval(x[2], x[3], 0, jets[1]);
  const KORMathVector p1 = VectorAt(x + 4);
  const KORMathVector p2 = VectorAt(x + 7);
  const KORMathVector c = VectorAt(x + 10);
  const KORMathVector dp1 = VectorAt(x + 14);
  const KORMathVector dp2 = VectorAt(x + 17);
  const double cosine = std::cos(x[13]);
  const KORMathVector& n1 = jets[0].normal;
  const KORMathVector& n2 = jets[1].normal;
  const KORMathVector a = p1 - c;
  const KORMathVector b = p2 - c;
  const double geometric = std::pow(dp1 * n1, 2) + std::pow(n1 * (b - cosine * a), 2) + std::pow(dp2 * n2, 2) +
                           std::pow(n2 * (a - cosine * b), 2);
  const double r2 = _radius * _radius;
  auto contact = [&](int i) {
    const KORMathPoint point = jets[i].point + _supports[i]->GetOffset() * jets[i].normal;
    return KORMathVector(point.GetX(), point.GetY(), point.GetZ());
  };
  const double middle = KORFilletMiddleSquare(_radius, (p1 + p2 - 2.0 * c).SquareNorm(), cosine);
  const double consistency = (contact(0) - p1).SquareNorm() + (contact(1) - p2).SquareNorm() +
                             (std::pow(a.SquareNorm() - r2, 2) + std::pow(b.SquareNorm() - r2, 2) +
                              std::pow(middle - r2, 2)) /
                               r2 +
                             (p1 + (_orientations[0] * _radius) * n1 - c).SquareNorm() +
                             (p2 + (_orientations[1] * _radius) * n2 - c).SquareNorm();
  const double quality = _wg * geometric / r2 + _wc * consistency;
  return std::isfinite(quality) ? quality : HUGE_VAL;
}

double KORConstantFilletInterpol::MiddleQuality(const double* iX0, const double* iD0, const double* iS0,
                                                const double* iX1, const double* iD1, const double* iS1,
                                                double iLength)
{
  if (!(iLength > 0.0))
    return 0.0;
  double z[kFilletQualitySize];
  for (long j = 0; j < kFilletSampleSize; ++j)
    z[j] = KORFilletMidValue(iX0[j], iD0[j], iS0[j], iX1[j], iD1[j], iS1[j], iLength);
  for (long j = 4; j < 10; ++j)
    z[kFilletSampleSize + j - 4] = KORFilletMidDerivative(iX0[j], iD0[j], iS0[j], iX1[j], iD1[j], iS1[j], iLength);
  return Quality(z);
}

double KORConstantFilletInterpol::SpanQuality(const double* iX0, const double* iD0, const double* iS0,
                                              const double* iX1, const double* iD1, const double* iS1, double iLength,
                                              long iCount, bool iStop)
{
  if (!(iLength > 0.0))
    return 0.0;
  double coefficients[kFilletSampleSize][6];
  for (long j = 0; j < kFilletSampleSize; ++j)
    KORMathHermiteQuintic(iX0[j], iD0[j], iS0[j], iX1[j], iD1[j], iS1[j], iLength, coefficients[j]);
  double worst = 0.0;
  for (long k = 1; k < iCount; ++k)
  {
    const double s = iLength * k / iCount;
    double z[kFilletQualitySize];
    for (long j = 0; j < kFilletSampleSize; ++j)
    {
      const double* q = coefficients[j];
      z[j] = q[0] + s * (q[1] + s * (q[2] + s * (q[3] + s * (q[4] + s * q[5]))));
      if (j >= 4 && j < 10)
        z[kFilletSampleSize + j - 4] =
          q[1] + s * (2.0 * q[2] + s * (3.0 * q[3] + s * (4.0 * q[4] + s * 5.0 * q[5])));
    }
    const double quality = Quality(z);
    if (iStop && quality > _tolerance)
      return quality;
    worst = std::max(worst, quality);
  }
  return worst;
}

bool KORConstantFilletInterpol::RefineLength(const double* iX0, const double* iD0, const double* iS0,
                                             const double* iX1, const double* iD1, const double* iS1,
                                             double& ioLength, bool iFirst)
{
  const double h = kFilletLengthStep;
  const double length = ioLength;
  if (!(length > h))
    return false;
  const double q = MiddleQuality(iX0, iD0, iS0, iX1, iD1, iS1, length);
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

double KORConstantFilletInterpol::BestInterpol(const double* iX0, const double* iD0, const double* iS0,
                                               const double* iX1, const double* iD1, const double* iS1,
                                               double& oLength, long, long)
{
  oLength = FourChord(iX0, iX1);
  if (MiddleQuality(iX0, iD0, iS0, iX1, iD1, iS1, oLength) < 0.1 * _tolerance)
  {
    const double worst = SpanQuality(iX0, iD0, iS0, iX1, iD1, iS1, oLength, kFilletSpanSamples, true);
    if (worst < _tolerance)
      return worst;
  }
  if (RefineLength(iX0, iD0, iS0, iX1, iD1, iS1, oLength, true))
    RefineLength(iX0, iD0, iS0, iX1, iD1, iS1, oLength, false);
  return SpanQuality(iX0, iD0, iS0, iX1, iD1, iS1, oLength, kFilletSpanSamples, true);
}
