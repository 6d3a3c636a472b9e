#include "KORMathFunctionRN.h"

#include "KORBoundedBFGS.h"
#include "KORBoundedNewton.h"
#include "KORBoundedSimplex.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORRandomSequence.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Without starting points: samples of the box (its middle first), of which the lowest start descents.
constexpr long kSamplesPerVariable = 20;
constexpr long kLargestSampling = 400;
constexpr std::size_t kSampledStarts = 4;
constexpr std::uint64_t kSamplingSeed = 12345;

struct Reached
{
  std::vector<double> x;
  double value;
};

// The box's middle and uniform samples, the lowest first, cut to kSampledStarts.
std::vector<double> SampledStarts(const KORMathFunctionRN& iFunction, const std::vector<double>& iLow,
                                  const std::vector<double>& iHigh)
{
  const std::size_t n = iLow.size();
  const long count = std::min(kSamplesPerVariable * static_cast<long>(n), kLargestSampling);
  KORRandomSequence random(kSamplingSeed);
  std::vector<Reached> samples(static_cast<std::size_t>(count));
  for (long s = 0; s < count; ++s)
  {
    std::vector<double>& x = samples[static_cast<std::size_t>(s)].x;
    x.resize(n);
    for (std::size_t i = 0; i < n; ++i)
      x[i] = iLow[i] + (s == 0 ? 0.5 : random.Uniform()) * (iHigh[i] - iLow[i]);
    const double value = iFunction.Eval(x.data());
    samples[static_cast<std::size_t>(s)].value = std::isnan(value) ? INFINITY : value;
  }
  std::stable_sort(samples.begin(), samples.end(),
                   [](const Reached& iA, const Reached& iB) { return iA.value < iB.value; });
  std::vector<double> starts;
  for (std::size_t s = 0; s < std::min(kSampledStarts, samples.size()); ++s)
    starts.insert(starts.end(), samples[s].x.begin(), samples[s].x.end());
  return starts;
}
} // namespace

KORMathDiagnostic KORMathFunctionRN::Minimize(const KORMathIntervalND& iBounds, KORMathSetOfPointsND& ioPoints,
                                              const KORMathAttrList* iOptions) const
{
  const long n = _dimension;
  if (n <= 0 || iBounds.GetDimension() != n || ioPoints.GetDimension() != n)
    return 1;
  std::vector<double> low(static_cast<std::size_t>(n));
  std::vector<double> high(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i)
  {
    low[static_cast<std::size_t>(i)] = iBounds.GetMin(i);
    high[static_cast<std::size_t>(i)] = iBounds.GetMax(i);
    if (!(low[static_cast<std::size_t>(i)] <= high[static_cast<std::size_t>(i)]) ||
        !std::isfinite(low[static_cast<std::size_t>(i)]) || !std::isfinite(high[static_cast<std::size_t>(i)]))
      return 1;
  }
  const bool withStarts = iOptions && iOptions->IsActive(AttrMinimizeWithInits) && ioPoints.GetNumberOfPoints() > 0;
  double limit = 0.0;
  const bool limited = iOptions && iOptions->GetDoubleValue(AttrLimitValue, limit);
  std::vector<double> starts = withStarts ? std::vector<double>(ioPoints.GetPoints(),
                                                                ioPoints.GetPoints() + n * ioPoints.GetNumberOfPoints())
                                          : SampledStarts(*this, low, high);
  ioPoints.Reset();

  KORBoundedNewton newton;
  newton.Resize(n);
  KORBoundedSimplex simplex;
  simplex.Resize(n);
  const bool quasiNewton = iOptions && iOptions->IsActive(AttrBFGS);
  KORBoundedBFGS bfgs;
  if (quasiNewton)
    bfgs.Resize(n);
  const auto value = [this](const double* iX) { return Eval(iX); };
  const auto derivatives = [this](const double* iX, double& oF, double* oGradient, double* oHessian)
  { Eval(iX, OptionValue | OptionFirstDeriv | OptionSecondDeriv, &oF, oGradient, oHessian); };
  const bool slopes = IsOption(OptionFirstDeriv);
  std::vector<Reached> reached;
  const std::size_t count = starts.size() / static_cast<std::size_t>(n);
  for (std::size_t s = 0; s < count; ++s)
  {
    std::vector<double> x(starts.begin() + static_cast<std::ptrdiff_t>(s * static_cast<std::size_t>(n)),
                          starts.begin() + static_cast<std::ptrdiff_t>((s + 1) * static_cast<std::size_t>(n)));
    double f = 0.0;
    if (quasiNewton)
      bfgs.Minimize(low.data(), high.data(), x.data(), f, value);
    else if (!slopes || !newton.Minimize(low.data(), high.data(), x.data(), f, derivatives, value))
      simplex.Minimize(low.data(), high.data(), x.data(), f, value);
    if (!std::isfinite(f) || (limited && f > limit))
      continue;
    const bool known = std::any_of(reached.begin(), reached.end(),
                                   [&](const Reached& iOther)
                                   {
                                     for (long i = 0; i < n; ++i)
                                     {
                                       const std::size_t k = static_cast<std::size_t>(i);
                                       if (std::fabs(iOther.x[k] - x[k]) > kSameMinimum * (high[k] - low[k] + 1.0))
                                         return false;
                                     }
                                     return true;
                                   });
    if (!known)
      reached.push_back({std::move(x), f});
  }
  if (!withStarts)
    std::stable_sort(reached.begin(), reached.end(),
                     [](const Reached& iA, const Reached& iB) { return iA.value < iB.value; });
  for (const Reached& minimum : reached)
    ioPoints.AddPoint(minimum.x.data());
  return 0;
}
