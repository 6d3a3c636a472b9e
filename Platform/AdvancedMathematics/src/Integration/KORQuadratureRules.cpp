#include "KORQuadratureRules.h"

#include <cmath>
#include <mutex>
#include <numbers>

const double KORGaussKronrod15::kNodes[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                             0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                             0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                             0.207784955007898467600689403773245, 0.0};

const double KORGaussKronrod15::kKronrodWeights[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204, 0.104790010322250183839876322541518,
    0.140653259715525918745189590510238, 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};

const double KORGaussKronrod15::kGaussWeights[4] = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780, 0.381830050505118944950369775488975,
    0.417959183673469387755102040816327};

void KORGaussLegendreRule(long iOrder, std::vector<double>& oNodes, std::vector<double>& oWeights)
{
  const long n = iOrder < 1 ? 1 : iOrder;
  oNodes.assign(static_cast<std::size_t>(n), 0.0);
  oWeights.assign(static_cast<std::size_t>(n), 0.0);
  for (long i = 0; i < (n + 1) / 2; ++i)
  {
    // Tricomi's first guess, then Newton on P_n with P'_n from the recurrence.
    double x = std::cos(std::numbers::pi * (static_cast<double>(i) + 0.75) / (static_cast<double>(n) + 0.5));
    double derivative = 1.0;
    for (int iteration = 0; iteration < 100; ++iteration)
    {
      double p0 = 1.0, p1 = x;
      for (long k = 2; k <= n; ++k)
      {
        const double p2 = ((2.0 * static_cast<double>(k) - 1.0) * x * p1 - (static_cast<double>(k) - 1.0) * p0) /
                          static_cast<double>(k);
        p0 = p1;
        p1 = p2;
      }
      derivative = static_cast<double>(n) * (x * p1 - p0) / (x * x - 1.0);
      const double step = p1 / derivative;
      x -= step;
      if (std::fabs(step) <= 1e-16)
        break;
    }
    const double weight = 2.0 / ((1.0 - x * x) * derivative * derivative);
    oNodes[static_cast<std::size_t>(i)] = -x;
    oNodes[static_cast<std::size_t>(n - 1 - i)] = x;
    oWeights[static_cast<std::size_t>(i)] = weight;
    oWeights[static_cast<std::size_t>(n - 1 - i)] = weight;
  }
}

namespace
{
constexpr long kSharedGaussLegendreOrders = 64;

struct SharedGaussLegendreRule
{
  std::once_flag built;
  std::vector<double> nodes;
  std::vector<double> weights;
};
} // namespace

bool KORSharedGaussLegendreRule(long iOrder, const double*& oNodes, const double*& oWeights)
{
  if (iOrder < 1 || iOrder > kSharedGaussLegendreOrders)
    return false;
  static SharedGaussLegendreRule rules[kSharedGaussLegendreOrders];
  SharedGaussLegendreRule& rule = rules[iOrder - 1];
  std::call_once(rule.built, [&] { KORGaussLegendreRule(iOrder, rule.nodes, rule.weights); });
  oNodes = rule.nodes.data();
  oWeights = rule.weights.data();
  return true;
}
