#ifndef KORJacobianCheck_h
#define KORJacobianCheck_h

#include <gtest/gtest.h>

#include <vector>

// Expects the Jacobian that a system gives with its values at iX (iRows x iColumns, row i the
// derivatives of equation i) to match central differences of its values, step 1e-6.
template <class Matrix, class System>
void KORExpectJacobianMatchesDifferences(const System& iSystem, const double* iX, int iRows, int iColumns,
                                         double iTolerance)
{
  Matrix jacobian;
  std::vector<double> values(static_cast<std::size_t>(iRows)), plusValues(values), minusValues(values);
  iSystem.Eval(iX, values.data(), &jacobian);
  ASSERT_EQ(jacobian.GetNumberOfRows(), iRows);
  ASSERT_EQ(jacobian.GetNumberOfColumns(), iColumns);
  const double h = 1e-6;
  for (int column = 0; column < iColumns; ++column)
  {
    std::vector<double> plus(iX, iX + iColumns), minus(iX, iX + iColumns);
    plus[static_cast<std::size_t>(column)] += h;
    minus[static_cast<std::size_t>(column)] -= h;
    iSystem.Eval(plus.data(), plusValues.data());
    iSystem.Eval(minus.data(), minusValues.data());
    for (int row = 0; row < iRows; ++row)
      EXPECT_NEAR(jacobian.GetCoef(row, column),
                  (plusValues[static_cast<std::size_t>(row)] - minusValues[static_cast<std::size_t>(row)]) / (2 * h),
                  iTolerance)
        << "row " << row << " column " << column;
  }
}

#endif
