#include "KORMinimizeWithConstraints.h"

#include "KORMathConstants.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathNxNFullSymMatrix.h"

#include <algorithm>
#include <cmath>
#include <vector>

KORMinimizeWithConstraints::KORMinimizeWithConstraints(const KORMathNxNFullSymMatrix* iEnergy,
                                                       const double* iRightHandSides,
                                                       const KORMathMxNFullMatrix* iConstraints, const double* iBounds,
                                                       long iNbRHS, double* oSolutions)
  : _energy(iEnergy), _constraints(iConstraints), _rightHandSides(iRightHandSides), _bounds(iBounds),
    _solutions(oSolutions), _tolerance(KOREpsg), _nbRHS(iNbRHS)
{
  if (_constraints)
    _constraints->GetSizeOfMatrix(_nbConstraints, _nbUnknowns);
}

void KORMinimizeWithConstraints::SetMaxIterations(long iMaxIterations)
{
  if (iMaxIterations >= 1 && iMaxIterations <= 99)
    _maxIterations = iMaxIterations;
}

void KORMinimizeWithConstraints::SetTolerance(double iTolerance)
{
  if (iTolerance > 0.0)
    _tolerance = iTolerance;
}

void KORMinimizeWithConstraints::SetEllipticity(double iEllipticity)
{
  if (iEllipticity > 0.0)
    _ellipticity = iEllipticity;
}

void KORMinimizeWithConstraints::SetConstraintNorm(double iConstraintNorm)
{
  if (iConstraintNorm > 0.0)
    _constraintNorm = iConstraintNorm;
}

void KORMinimizeWithConstraints::IterateMultipliers(const double* iResidual, const double* iSchur, double iStep,
                                                    double* ioMultipliers)
{
  const size_t nbConstraints = static_cast<size_t>(_nbConstraints);
  std::vector<double> next(nbConstraints);
  double squareSum = 0.0;
  for (size_t m = 0; m < nbConstraints; ++m)
    squareSum += ioMultipliers[m] * ioMultipliers[m];
  _error = 1.0;
  for (long iteration = 1; _error > _tolerance * _tolerance && iteration < _maxIterations; ++iteration)
  {
    double change = 0.0;
    for (size_t m = 0; m < nbConstraints; ++m)
    {
      double gradient = iResidual[m];
      for (size_t k = 0; k < nbConstraints; ++k)
        gradient += iSchur[m * nbConstraints + k] * ioMultipliers[k];
      const double proposal = ioMultipliers[m] + iStep * gradient;
      // A multiplier that would turn negative drops to 0: its constraint is inactive.
      const double delta = proposal > 0.0 ? iStep * gradient : -ioMultipliers[m];
      next[m] = std::max(proposal, 0.0);
      change += delta * delta;
    }
    _error = squareSum > KOREpsg ? change / squareSum : change;
    squareSum = 0.0;
    for (size_t m = 0; m < nbConstraints; ++m)
    {
      ioMultipliers[m] = next[m];
      squareSum += next[m] * next[m];
    }
  }
  _error = std::sqrt(_error);
}

void KORMinimizeWithConstraints::Run()
{
  if (!_energy || !_constraints || !_solutions || _nbRHS < 1 || _energy->GetDimension() != _nbUnknowns)
    return;
  KORMathNxNFullSymMatrix inverse;
  if (_energy->InverseCholesky(inverse) != 0)
    return;
  const size_t n = static_cast<size_t>(_nbUnknowns);
  const size_t m = static_cast<size_t>(_nbConstraints);
  if (_ellipticity < 0.0)
    _ellipticity = std::sqrt(static_cast<double>(n)) / 2.0 / inverse.SchurNorm();
  if (_constraintNorm < 0.0)
    _constraintNorm = _constraints->SchurNorm();
  // Zero constraints hold whatever x is: no multiplier ever moves.
  const double normSquare = _constraintNorm * _constraintNorm;
  const double step = normSquare > 0.0 ? 1.99 * _ellipticity / normSquare : 0.0;

  // Q = -A^-1 C^T (N x M) and S = C Q (M x M).
  std::vector<double> q(n * m, 0.0);
  for (size_t i = 0; i < n; ++i)
    for (size_t c = 0; c < m; ++c)
    {
      double sum = 0.0;
      for (size_t j = 0; j < n; ++j)
        sum += inverse.GetCoef(static_cast<long>(i), static_cast<long>(j)) *
               _constraints->GetCoef(static_cast<long>(c), static_cast<long>(j));
      q[i * m + c] = -sum;
    }
  std::vector<double> schur(m * m, 0.0);
  for (size_t r = 0; r < m; ++r)
    for (size_t c = 0; c < m; ++c)
      for (size_t j = 0; j < n; ++j)
        schur[r * m + c] += _constraints->GetCoef(static_cast<long>(r), static_cast<long>(j)) * q[j * m + c];

  std::vector<double> unconstrained(n);
  std::vector<double> residual(m);
  std::vector<double> multipliers(m);
  for (size_t rhs = 0; rhs < static_cast<size_t>(_nbRHS); ++rhs)
  {
    std::fill(unconstrained.begin(), unconstrained.end(), 0.0);
    if (_rightHandSides)
      inverse.Multiply(_rightHandSides + rhs * n, unconstrained.data());
    _constraints->Multiply(unconstrained.data(), residual.data());
    for (size_t c = 0; c < m; ++c)
    {
      if (_bounds)
        residual[c] -= _bounds[rhs * m + c];
      multipliers[c] = std::max(0.0, step * residual[c]);
    }
    IterateMultipliers(residual.data(), schur.data(), step, multipliers.data());
    double* solution = _solutions + rhs * n;
    for (size_t i = 0; i < n; ++i)
    {
      double value = unconstrained[i];
      for (size_t c = 0; c < m; ++c)
        value += q[i * m + c] * multipliers[c];
      solution[i] = value;
    }
  }
}
