#include "DSGaussLegendre.h"

#include <array>
#include <cmath>

namespace
{
constexpr int kGaussRowCount = DS_GAUSS_MAX_POINTS * DS_GAUSS_MAX_POINTS;

struct GaussLegendreTables
{
  std::array<double, kGaussRowCount> abscissae{};
  std::array<double, kGaussRowCount> weights{};
};

// P_n(x) and P_n'(x) by the three-term recurrence, in long double.
void LegendreAndDerivative(int iN, long double iX, long double& oP, long double& oDp)
{
  long double previous = 1.0L;
  long double current = iX;
  for (int k = 2; k <= iN; ++k)
  {
    const long double next = ((2 * k - 1) * iX * current - (k - 1) * previous) / k;
    previous = current;
    current = next;
  }
  oP = iN == 0 ? 1.0L : current;
  oDp = iN * (iX * oP - previous) / (iX * iX - 1.0L);
}

// The n-point rule: Newton on P_n from the Chebyshev-like first guesses, roots symmetric about 0.
void FillRule(int iN, double* oAbscissae, double* oWeights)
{
  if (iN == 1)
  {
    oAbscissae[0] = 0.0;
    oWeights[0] = 2.0;
    return;
  }
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int i = 0; i < (iN + 1) / 2; ++i)
  {
    long double x = std::cos(pi * (i + 0.75L) / (iN + 0.5L));
    long double p = 0.0L;
    long double dp = 1.0L;
    for (int iteration = 0; iteration < 100; ++iteration)
    {
      LegendreAndDerivative(iN, x, p, dp);
      const long double step = p / dp;
      x -= step;
      if (std::fabs(step) <= 1e-19L * std::fabs(x) + 1e-30L)
        break;
    }
    LegendreAndDerivative(iN, x, p, dp);
    const long double weight = 2.0L / ((1.0L - x * x) * dp * dp);
    // Ascending abscissae: the largest root first from the top.
    oAbscissae[iN - 1 - i] = static_cast<double>(x);
    oAbscissae[i] = static_cast<double>(-x);
    oWeights[iN - 1 - i] = static_cast<double>(weight);
    oWeights[i] = static_cast<double>(weight);
  }
  if (iN % 2 == 1)
    oAbscissae[iN / 2] = 0.0;
}

const GaussLegendreTables& Tables()
{
  static const GaussLegendreTables tables = []() {
    GaussLegendreTables made;
    for (int n = 1; n <= DS_GAUSS_MAX_POINTS; ++n)
      FillRule(n, made.abscissae.data() + (n - 1) * DS_GAUSS_MAX_POINTS,
               made.weights.data() + (n - 1) * DS_GAUSS_MAX_POINTS);
    return made;
  }();
  return tables;
}
} // namespace

const double* DS_gauss_legendre_abscissae()
{
  return Tables().abscissae.data();
}

const double* DS_gauss_legendre_weights()
{
  return Tables().weights.data();
}

const double* DS_gauss_abscissae(int n)
{
  if (n < 1 || n > DS_GAUSS_MAX_POINTS)
    return nullptr;
  return DS_gauss_legendre_abscissae() + (n - 1) * DS_GAUSS_MAX_POINTS;
}

const double* DS_gauss_weights(int n)
{
  if (n < 1 || n > DS_GAUSS_MAX_POINTS)
    return nullptr;
  return DS_gauss_legendre_weights() + (n - 1) * DS_GAUSS_MAX_POINTS;
}

int DS_gauss_count(int ntgrl_degree)
{
  return ntgrl_degree / 2 + 1;
}

int DS_gauss_points(int dim, int ntgrl_degree, const double* min, const double* max, double* out)
{
  const int n = DS_gauss_count(ntgrl_degree);
  const double* xi = DS_gauss_abscissae(n);
  if (!xi || dim < 1 || dim > 3 || !min || !max || !out)
    return n;
  double mid[3];
  double half[3];
  for (int c = 0; c < dim; ++c)
  {
    mid[c] = 0.5 * (min[c] + max[c]);
    half[c] = 0.5 * (max[c] - min[c]);
  }
  int total = n;
  for (int c = 1; c < dim; ++c)
    total *= n;
  // Point index (i*n + j)*n + k: coordinate c varies with stride n^(dim-1-c).
  for (int point = 0; point < total; ++point)
  {
    int rest = point;
    for (int c = dim - 1; c >= 0; --c)
    {
      const int index = rest % n;
      rest /= n;
      out[c * total + point] = mid[c] + half[c] * xi[index];
    }
  }
  return n;
}
