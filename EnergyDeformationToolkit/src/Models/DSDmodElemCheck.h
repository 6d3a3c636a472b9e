#ifndef DSDmodElemCheck_h
#define DSDmodElemCheck_h

#include "DSTolerances.h"
#include "DS_dvec_block.h"

#include <cmath>

// Inputs of the consistency tests of one element block: table is [partial][point][dof], partial 0 the values.
struct DSElemCheckInput
{
  const double* table;
  const double* weights;
  int partial_count;
  int gauss_count;
  int dof_count;
  double measure;
  double delta_weight; // D of the default-shape term
};

// Counts failed tests: partition of unity and zero-sum derivatives at every point, weights summing to the
// measure, fullK(i, j) for i > j against the stored (j, i), zero row sums of the derivative terms
// (derivK, DS_tolerance), and the sum of every entry against D times the measure.
template <class FullK, class DerivK>
int ds_check_elem_block(const DSElemCheckInput& in, const DS_dvec_block& block, const FullK& fullK,
                        const DerivK& derivK)
{
  const double tol = DS_tolerance * 0.001;
  int failed = 0;
  const int ne = in.dof_count, g = in.gauss_count;
  for (int p = 0; p < in.partial_count; ++p)
    for (int k = 0; k < g; ++k)
    {
      double sum = 0.0;
      for (int i = 0; i < ne; ++i)
        sum += in.table[(p * g + k) * ne + i];
      if (std::fabs(sum - (p == 0 ? 1.0 : 0.0)) > tol)
        ++failed;
    }
  double weightSum = 0.0;
  for (int k = 0; k < g; ++k)
    weightSum += in.weights[k];
  if (std::fabs(weightSum - in.measure) > tol)
    ++failed;
  double total = 0.0;
  for (int i = 0; i < ne; ++i)
  {
    double rowSum = 0.0;
    for (int j = 0; j < ne; ++j)
    {
      rowSum += derivK(i, j);
      total += block.at(i, j);
      if (i > j && std::fabs(fullK(i, j) - block.at(j, i)) > tol * (1.0 + std::fabs(block.at(j, i))))
        ++failed;
    }
    if (std::fabs(rowSum) > DS_tolerance)
      ++failed;
  }
  if (std::fabs(total - in.delta_weight * in.measure) > tol * (1.0 + std::fabs(total)))
    ++failed;
  return failed;
}

#endif
