#include "KORNurbsArcInverses.h"

#include "KORKnotVector.h"

KORNurbsArcInverses::KORNurbsArcInverses(const KORKnotVector& iKnotVector, bool iTransposed)
  : _knotVector(iKnotVector), _steps(KORNurbsPoleWalk(iKnotVector))
{
  _inverses.reserve(_steps.size());
  for (const KORNurbsPoleWalkStep& step : _steps)
  {
    const KORMathNxNFullMatrix basis = KORNurbsArcBasisMatrix(iKnotVector, step.arc, step.length, iTransposed);
    KORMathNxNFullMatrix inverse(basis.GetDimension());
    if (basis.Inverse(inverse) != 0)
      KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
    _inverses.push_back(std::move(inverse));
  }
}

KORMathPoint* KORNurbsArcInverses::Convert(long iDimension, const double* iCoefficients) const
{
  const std::size_t size = static_cast<std::size_t>(_knotVector.GetDegree() + 1);
  KORNurbsPoleArray poles(_knotVector.GetNumberOfControlPoints(), iDimension);
  std::vector<double> scaled(size);
  std::vector<double> local(size);
  for (std::size_t s = 0; s < _steps.size(); ++s)
  {
    const KORNurbsPoleWalkStep& step = _steps[s];
    for (long c = 0; c < iDimension; ++c)
    {
      const double* coefficients = iCoefficients + static_cast<std::size_t>(step.realArc * iDimension + c) * size;
      double power = 1.0;
      for (std::size_t j = 0; j < size; ++j, power *= step.length)
        scaled[j] = power * coefficients[j];
      _inverses[s].Multiply(scaled.data(), local.data());
      poles.SetStep(step, c, local.data());
    }
  }
  return poles.Release();
}
