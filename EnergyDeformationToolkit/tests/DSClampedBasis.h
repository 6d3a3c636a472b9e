#ifndef DSClampedBasis_h
#define DSClampedBasis_h

#include "DS_bspline_basis_func.h"

#include <cstddef>
#include <vector>

// A clamped basis over distinct knots with the given interior multiplicities (1 each when empty), for tests.
inline DS_bspline_basis_func* DS_test_clamped_basis(int degree, const std::vector<double>& knots,
                                                    std::vector<int> mult = {})
{
  if (mult.empty())
    mult.assign(knots.size() - 2, 1);
  std::vector<int> index(knots.size());
  int last = degree - 1;
  index[0] = last;
  for (size_t i = 1; i + 1 < knots.size(); ++i)
    index[i] = (last += mult[i - 1]);
  index.back() = (last += degree);
  return new DS_bspline_basis_func(degree, last + 2 - degree, static_cast<int>(knots.size()), index.data(),
                                   knots.data());
}

#endif
