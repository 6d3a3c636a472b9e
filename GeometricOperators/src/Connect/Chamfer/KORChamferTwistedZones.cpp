#include "KORChamferTwistedZones.h"

#include "KORChamferTwistFunctionX.h"
#include "Connect/Pieces/KORTrackSpan.h"
#include "KORMathConstants.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsND.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The kind of a chamfer's twisted interval.
constexpr long kChamferTwistKind = 5;

// Parameters closer than this along a track are one.
double ChamferTwistTolerance(const KORTrackSamples& iTrack)
{
  return 1e-12 * (iTrack.Parameter(iTrack.Count() - 1) - iTrack.Parameter(0) + 1.0);
}

// The range of a quintic's derivative over [0, iLength]: its value at 0 give or take the bound of its
// other terms.
void ChamferTwistSlopeRange(const double* iCoefficients, double iLength, double& oLow, double& oHigh)
{
  double spread = 0.0;
  double power = 1.0;
  for (int k = 2; k < 6; ++k)
  {
    power *= iLength;
    spread += k * std::fabs(iCoefficients[k]) * power;
  }
  oLow = iCoefficients[1] - spread;
  oHigh = iCoefficients[1] + spread;
}

// A'.B' at the start of a span, evaluated as the twist function does.
double ChamferTwistAtSpanStart(const double iCoefficients[6][6])
{
  double slopes[6];
  for (int c = 0; c < 6; ++c)
  {
    double value = 0.0;
    for (int i = 5; i >= 1; --i)
      value = value * 0.0 + static_cast<double>(i) * iCoefficients[c][i];
    slopes[c] = value;
  }
  double sum = 0.0;
  for (int c = 0; c < 3; ++c)
    sum += slopes[c] * slopes[c + 3];
  return sum;
}

// True when A'.B' is clearly positive over the whole span (the tangents' ranges bound it away from
// 0): no crossing there, and the polynomial need not be built and solved.
bool ChamferSpanSurelyUntwisted(const double iCoefficients[6][6], double iLength)
{
  double low = 0.0;
  double scale = 0.0;
  for (int c = 0; c < 3; ++c)
  {
    double a[2];
    double b[2];
    ChamferTwistSlopeRange(iCoefficients[c], iLength, a[0], a[1]);
    ChamferTwistSlopeRange(iCoefficients[c + 3], iLength, b[0], b[1]);
    const double products[4] = {a[0] * b[0], a[0] * b[1], a[1] * b[0], a[1] * b[1]};
    low += std::min({products[0], products[1], products[2], products[3]});
    scale += std::max({std::fabs(products[0]), std::fabs(products[1]), std::fabs(products[2]),
                       std::fabs(products[3])});
  }
  // The margin covers the rounding of the bound itself.
  return low > 1e-9 * scale;
}

// Where the twist function of the track changes sign, in increasing order.
std::vector<double> ChamferTwistCrossings(const KORTrackSamples& iTrack, double& oStartValue)
{
  std::vector<double> crossings;
  const long n = iTrack.Count();
  const double tolerance = ChamferTwistTolerance(iTrack);
  for (long k = 1; k < n; ++k)
  {
    double coefficients[6][6];
    const double* spans[6];
    for (int c = 0; c < 6; ++c)
    {
      iTrack.SpanQuintic(k, 4 + c, coefficients[c]);
      spans[c] = coefficients[c];
    }
    if (k == 1)
      oStartValue = ChamferTwistAtSpanStart(coefficients);
    if (ChamferSpanSurelyUntwisted(coefficients, iTrack.SpanLength(k)))
      continue;
    const KORChamferTwistFunctionX twist(spans);
    KORMathSetOfPointsND roots(1);
    twist.Solve(KORMathInterval(0.0, iTrack.SpanLength(k)), roots);
    for (long r = 0; r < roots.GetNumberOfPoints(); ++r)
    {
      const double s = roots.GetPoint(r)[0];
      if (!(std::fabs(twist.EvalFirstDeriv(s)) > KOREpsg))
        continue;
      const double t = iTrack.Parameter(k - 1) + s;
      // A crossing at a sample is found by the spans on both sides of it.
      if (!crossings.empty() && t - crossings.back() <= tolerance)
        continue;
      crossings.push_back(t);
    }
  }
  return crossings;
}
} // namespace

KORBoolean FindChamferTwistedZones(const KORMathSetOfPointsND& iValues, const KORMathSetOfPointsND& iFirst,
                                   const KORMathSetOfPointsND& iSecond, const KORMathSetOfPointsND& iParameters,
                                   KORSurface*, KORSurface*, long, long, double, KORMathSetOfPointsND** ioZones,
                                   KORMathSetOfLongs** ioKinds)
{
  const KORTrackSamples track{iValues, iFirst, iSecond, iParameters};
  const long n = track.Count();
  if (n < 2 || !ioZones || !ioKinds || iValues.GetDimension() < 10)
    return 0;
  double startValue = 0.0;
  std::vector<double> bounds = ChamferTwistCrossings(track, startValue);
  // A track that starts twisted opens its first interval at its start, and one that ends twisted
  // closes its last at its end: the crossings alone would pair the untwisted stretches.
  if (startValue < -KOREpsg)
    bounds.insert(bounds.begin(), track.Parameter(0));
  if (bounds.size() % 2 == 1)
    bounds.push_back(track.Parameter(n - 1));
  // A crossing at the very end opens no interval.
  if (bounds.size() >= 2 && bounds.back() - bounds[bounds.size() - 2] <= ChamferTwistTolerance(track))
    bounds.resize(bounds.size() - 2);
  if (bounds.empty())
    return 0;

  const bool made = *ioZones == nullptr;
  if (made)
  {
    *ioZones = new KORMathSetOfPointsND(2);
    if (!*ioKinds)
      *ioKinds = new KORMathSetOfLongs();
  }
  for (std::size_t i = 0; i + 1 < bounds.size(); i += 2)
  {
    const double zone[2] = {bounds[i], bounds[i + 1]};
    (*ioZones)->AddPoint(zone);
    if (*ioKinds)
      (*ioKinds)->AddLong(kChamferTwistKind);
  }
  return made ? 1 : 0;
}
