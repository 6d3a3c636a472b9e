#include "KORMathTrigonometricRoots.h"

#include "KORBrent.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsND.h"
#include "KORRootSearch.h"
#include "KORTrigonometricPolynomial.h"
#include "KORSampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr int kMaxRootsDegree = KORMathTrigonometricRootsMaxDegree;
constexpr int kMaxStops = 256;
// |f| must exceed this many value tolerances at the ends and extrema, and the band where a crossing is
// within the tolerance be this many times narrower than a sampling cell: then the general search sees
// each crossing as one root and nothing else.
constexpr double kRootClearance = 4.0;

// The coefficients from 2n + 1 values over one turn from iStart, checked at the 2n + 1 angles halfway.
bool FitAlongFrequency(const KORMathFunctionX& iFunction, double iFrequency, int iDegree, double iStart,
         KORTrigonometricPolynomial& oPolynomial)
{
  const int count = 2 * iDegree + 1;
  const double step = KOR2PI / count;
  double values[2 * kMaxRootsDegree + 1];
  double scale = 0.0;
  for (int j = 0; j < count; ++j)
  {
    values[j] = iFunction.Eval(iStart + j * step / iFrequency);
    if (!std::isfinite(values[j]))
      return false;
    scale = std::max(scale, std::fabs(values[j]));
  }
  oPolynomial = KORTrigonometricFit(values, iDegree, iFrequency * iStart);
  const double allowed = 1e-10 * (1.0 + scale);
  for (int j = 0; j < count; ++j)
  {
    const double t = iStart + (j + 0.5) * step / iFrequency;
    if (!(std::fabs(oPolynomial.At(iFrequency * t) - iFunction.Eval(t)) <= allowed))
      return false;
  }
  return true;
}

} // namespace

bool KORMathTrigonometricRoots(const KORMathFunctionX& iFunction, double iFrequency, int iDegree,
                               const KORMathInterval& iDomain, const KORMathAttrList* iOptions,
                               KORMathSetOfPointsND& ioRoots)
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (iDegree < 1 || iDegree > kMaxRootsDegree || !(low < high) || !std::isfinite(low) || !std::isfinite(high) ||
      !(iFrequency != 0.0) || !std::isfinite(iFrequency))
    return false;
  KORTrigonometricPolynomial polynomial;
  if (!FitAlongFrequency(iFunction, iFrequency, iDegree, low, polynomial))
    return false;
  KORRootSearch search(iFunction, iDomain, iOptions);
  KORMathDiagnostic diagnostic = 0;
  // Only the cells about the crossings are searched: their samples alone are read.
  if (search.Sample(ioRoots, diagnostic, true))
    return false;
  const double clearance = kRootClearance * search.SearchTolerance();

  // The ends and the extrema, in increasing t: f is monotone between two of them.
  std::array<double, kMaxStops + 2> stops;
  int count = 0;
  const double angles[2] = {std::min(iFrequency * low, iFrequency * high),
                            std::max(iFrequency * low, iFrequency * high)};
  // A slope zero all over (a constant function) leaves no extremum to stand on.
  if (!KORTrigonometricZeros(polynomial.Derivative(), angles[0], angles[1], stops.data() + 1, count, kMaxStops))
    return false;
  for (int i = 1; i <= count; ++i)
    stops[i] /= iFrequency;
  std::sort(stops.begin() + 1, stops.begin() + 1 + count);
  stops[0] = low;
  int last = 1;
  for (int i = 1; i <= count; ++i)
    if (stops[i] > low && stops[i] < high)
      stops[last++] = stops[i];
  stops[last] = high;
  std::array<double, kMaxStops + 2> values;
  for (int i = 0; i <= last; ++i)
  {
    values[i] = iFunction.Eval(stops[i]);
    if (!(std::fabs(values[i]) > clearance))
      return false;
  }

  // |f| comes within the clearance only on a band about each crossing, inside its monotone stretch:
  // the search's cells elsewhere find nothing and are left out.
  const double abscissaTolerance = KORAbscissaTolerance(iDomain);
  const auto beyond = [&iFunction, clearance](double iT) { return std::fabs(iFunction.Eval(iT)) - clearance; };
  std::array<KORMathInterval, kMaxStops + 1> reaches;
  int reachCount = 0;
  for (int i = 0; i < last; ++i)
  {
    if ((values[i] > 0.0) == (values[i + 1] > 0.0))
      continue;
    const auto value = [&iFunction](double iT) { return iFunction.Eval(iT); };
    const double root = KORBrentRoot(value, stops[i], values[i], stops[i + 1], values[i + 1], abscissaTolerance);
    const double from = KORBrentRoot(beyond, stops[i], beyond(stops[i]), root, -clearance, abscissaTolerance);
    const double to = KORBrentRoot(beyond, root, -clearance, stops[i + 1], beyond(stops[i + 1]), abscissaTolerance);
    reaches[reachCount++] = KORMathInterval(from - 2.0 * abscissaTolerance, to + 2.0 * abscissaTolerance);
  }
  search.SearchWithin(reaches.data(), reachCount, ioRoots);
  return true;
}
