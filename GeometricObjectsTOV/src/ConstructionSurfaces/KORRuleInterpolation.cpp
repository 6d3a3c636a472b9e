#include "KORRuleInterpolation.h"

#include "KORMathConstants.h"
#include "KORRuleSampler.h"

#include <algorithm>
#include <cmath>

namespace
{
// Halvings of one starting interval: enough for the tolerance on any smooth rule.
constexpr int kRuleInterpolationMaxDepth = 8;
} // namespace

KORRuleInterpolation::KORRuleInterpolation(const KORRuleSampler& iSampler) : _sampler(iSampler) {}

double KORRuleInterpolation::ExtraError(double, const double[6]) const { return 0.0; }

void KORRuleInterpolation::Run()
{
  const double low = _sampler.GetLow();
  const double high = _sampler.GetHigh();
  const double step = (high - low) * (1.0 / static_cast<double>(StartCount - 1));
  std::vector<double> starts;
  for (long i = 0; i < StartCount; ++i)
    // The last parameter is the high limit itself, not the sum of the steps.
    starts.push_back(i == StartCount - 1 ? high : low + static_cast<double>(i) * step);
  for (double stop : _stops)
    if (stop > low && stop < high)
      starts.push_back(stop);
  std::sort(starts.begin(), starts.end());
  const double separation = (std::fabs(low) + std::fabs(high) + 1.0) * KORSqrtEpsg;
  starts.erase(std::unique(starts.begin(), starts.end(),
                           [separation](double iA, double iB) { return iB - iA <= separation; }),
               starts.end());
  // A stop that merged with the end keeps the end exact.
  starts.back() = high;
  for (double stop : _stops)
    for (double& start : starts)
      if (std::fabs(start - stop) <= separation && stop >= low && stop <= high)
        start = stop;

  Node previous = Sample(starts.front());
  Append(previous);
  for (std::size_t i = 1; i < starts.size(); ++i)
  {
    const Node next = Sample(starts[i]);
    Refine(previous, next, 0);
    previous = next;
  }
}

KORRuleInterpolation::Node KORRuleInterpolation::Sample(double iT) const
{
  Node node{};
  node.t = iT;
  _sampler.Eval(iT, node.value, node.first);
  _sampler.EvalSecondDeriv(iT, node.second);
  return node;
}

bool KORRuleInterpolation::IsCloseEnough(const Node& iLow, const Node& iHigh, const Node& iMiddle) const
{
  // The quintic Hermite at the middle: (p0 + p1) / 2 + 5/32 h (d0 - d1) + 1/64 h^2 (s0 + s1).
  const double h = iHigh.t - iLow.t;
  double interpolated[6];
  double error = 0.0;
  for (int k = 0; k < 6; ++k)
  {
    interpolated[k] = 0.5 * (iLow.value[k] + iHigh.value[k]) + 5.0 / 32.0 * h * (iLow.first[k] - iHigh.first[k]) +
                      h * h / 64.0 * (iLow.second[k] + iHigh.second[k]);
    const double gap = interpolated[k] - iMiddle.value[k];
    error += gap * gap;
  }
  error += ExtraError(iMiddle.t, interpolated);
  return error <= Tolerance * Tolerance;
}

void KORRuleInterpolation::Append(const Node& iNode)
{
  _parameters.AddPoint(&iNode.t);
  _profileParameters.AddPoint(&iNode.t);
  _values.AddPoint(iNode.value);
  _firstDerivs.AddPoint(iNode.first);
  _secondDerivs.AddPoint(iNode.second);
}

void KORRuleInterpolation::Refine(const Node& iLow, const Node& iHigh, int iDepth)
{
  if (iDepth < kRuleInterpolationMaxDepth && iHigh.t - iLow.t > 0.0)
  {
    const Node middle = Sample(0.5 * (iLow.t + iHigh.t));
    if (!IsCloseEnough(iLow, iHigh, middle))
    {
      Refine(iLow, middle, iDepth + 1);
      Refine(middle, iHigh, iDepth + 1);
      return;
    }
  }
  Append(iHigh);
}
