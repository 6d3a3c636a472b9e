#ifndef KORBenchEnergyBasis_h
#define KORBenchEnergyBasis_h

#include "DS_bspline_basis_func.h"

#include <vector>

// The energy deformation benchmarks' basis: clamped, iElemCount uniform elements over [0, 1].
inline DS_bspline_basis_func* KORBenchEnergyBasis(int iDegree, int iElemCount)
{
  std::vector<double> knots;
  std::vector<int> index;
  for (int i = 0; i <= iElemCount; ++i)
  {
    knots.push_back(i / static_cast<double>(iElemCount));
    index.push_back(iDegree - 1 + i);
  }
  index.back() += iDegree - 1;
  return new DS_bspline_basis_func(iDegree, index.back() + 2 - iDegree, iElemCount + 1, index.data(), knots.data());
}

#endif
