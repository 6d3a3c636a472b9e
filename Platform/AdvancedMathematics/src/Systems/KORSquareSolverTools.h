#ifndef KORSquareSolverTools_h
#define KORSquareSolverTools_h

#include "KORMathInterval.h"
#include "KORSmallDense.h"

#include <algorithm>
#include <cmath>

// The constants and small helpers of the square-system solver, shared by its sources.
namespace KORSquareSolverTools
{
// Tolerances relative to the axis width + 1.
inline constexpr double kMinimalWidth = 1e-10;
inline constexpr double kMergeTolerance = 1e-9;
inline constexpr double kSingularRadius = 1e-5;
inline constexpr double kChainLink = 4.0; // in singular radii
inline constexpr long kChainLength = 3;
// Continuation test: the step along the null direction, as a fraction of the box.
inline constexpr double kContinuationStep = 1e-2;
inline constexpr long kContinuationIterations = 30;
// Reciprocal conditions of the scaled Jacobian.
inline constexpr double kSingularCondition = 1e-6;
inline constexpr double kTroubleCondition = 1e-12;
// Newton's iteration.
inline constexpr double kStepTolerance = 1e-12;
inline constexpr long kMaxIterations = 50;
inline constexpr long kLineSearchHalvings = 12;
inline constexpr double kSufficientDecrease = 1e-4;
inline constexpr double kLevenbergShift = 1e-10;
// Subdivision.
inline constexpr long kBoxBudget = 100000;
inline constexpr long kIntervalPasses = 8;
inline constexpr double kPoorContraction = 0.75;
// Radii of the boxes around a regular root tried for its certificate, as fractions of the box.
inline constexpr double kCertificateRadii[] = {1e-2, 1e-4, 1e-6, 1e-8, 1e-10};
// Samples: at most this many grid nodes.
inline constexpr double kMaxNodes = 2e6;
inline constexpr long kMaxSamplesPerAxis = 1000;
// Grids beyond this many nodes are not kept as workspace.
inline constexpr long kKeptGridNodes = 1L << 14;
// A root is alone in its sample cell when the preconditioned corner Jacobians contract this much.
inline constexpr double kSampledContraction = 0.5;
// Widening of the corner bound of |I - Y J|: the Jacobian inside a cell strays from its corners.
inline constexpr double kSampledSafety = 2.0;

inline bool AllFinite(long iCount, const double* iValues)
{
  for (long k = 0; k < iCount; ++k)
    if (!std::isfinite(iValues[k]))
      return false;
  return true;
}

inline void ClampInto(long iDimension, const KORMathInterval* iBox, double* ioX)
{
  for (long j = 0; j < iDimension; ++j)
    ioX[j] = std::clamp(ioX[j], iBox[j].GetLow(), iBox[j].GetHigh());
}

inline void Middle(long iDimension, const KORMathInterval* iBox, double* oX)
{
  for (long j = 0; j < iDimension; ++j)
    oX[j] = iBox[j].Middle();
}

// oInverse := the inverse of the point matrix; false when it is singular.
inline bool Invert(long iOrder, const double* iMatrix, double* iWork, long* iPivots, double* iColumn,
                   double* oInverse)
{
  std::copy(iMatrix, iMatrix + iOrder * iOrder, iWork);
  if (!KORSmallDense::Factor(iOrder, iWork, iPivots))
    return false;
  for (long j = 0; j < iOrder; ++j)
  {
    std::fill(iColumn, iColumn + iOrder, 0.0);
    iColumn[j] = 1.0;
    KORSmallDense::Solve(iOrder, iWork, iPivots, iColumn);
    for (long i = 0; i < iOrder; ++i)
      oInverse[i * iOrder + j] = iColumn[i];
  }
  return AllFinite(iOrder * iOrder, oInverse);
}

// oContraction := I - Y J (interval matrix); returns its infinity norm.
inline double Contraction(long iOrder, const double* iPreconditioner, const KORMathInterval* iJacobian,
                          KORMathInterval* oContraction)
{
  double norm = 0.0;
  for (long i = 0; i < iOrder; ++i)
  {
    double row = 0.0;
    for (long j = 0; j < iOrder; ++j)
    {
      KORMathInterval entry(i == j ? 1.0 : 0.0);
      for (long k = 0; k < iOrder; ++k)
        entry -= iPreconditioner[i * iOrder + k] * iJacobian[k * iOrder + j];
      oContraction[i * iOrder + j] = entry;
      row += entry.Norm();
    }
    norm = std::max(norm, row);
  }
  return std::isfinite(norm) ? norm : HUGE_VAL;
}
} // namespace KORSquareSolverTools

#endif
