#include "KORLissArcPolynomials.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"

#include <algorithm>

bool KORLissArcPolynomials::Build(const KORFrFNurbsMultiForm& iForm)
{
  const KORKnotVector* knots = iForm.GetKnotVector();
  if (!knots || iForm.IsRational() || knots->IsPeriodic() || iForm.GetNumberOfForms() != 1)
    return false;
  _size = static_cast<std::size_t>(knots->GetDegree() + 1);
  const long arcs = knots->GetNumberOfArcs();
  _coefficients.assign(static_cast<std::size_t>(arcs) * 3 * _size, 0.0);
  const KORMathPoint* poles = iForm.GetControlPoints();
  const bool space = iForm.GetDimension() == 3;
  long firstPole = 0;
  for (long arc = 0; arc < arcs; ++arc)
  {
    if (arc > 0)
      firstPole += knots->GetKnotMultiplicity(arc + 1);
    const double* block = knots->GetBasisCoefficients(arc);
    double* out = _coefficients.data() + static_cast<std::size_t>(arc) * 3 * _size;
    // The same sums, pole after pole, as the multi-form's arc polynomials.
    for (std::size_t k = 0; k < _size; ++k)
    {
      const KORMathPoint& pole = poles[static_cast<std::size_t>(firstPole) + k];
      const double row[3] = {pole.GetX(), pole.GetY(), space ? pole.GetZ() : 0.0};
      for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t e = 0; e < _size; ++e)
          out[c * _size + e] += block[(_size - 1 - e) * _size + k] * row[c];
    }
    if (!space)
      std::fill(out + 2 * _size, out + 3 * _size, 0.0);
  }
  return true;
}

namespace
{
// Value and slope of one coordinate, as KORMathPolynomX::Eval sums them.
template <std::size_t Size>
void ArcValueAndSlope(const double* iCoefficients, std::size_t iSize, double iLocal, double& oValue, double& oSlope)
{
  const std::size_t size = Size ? Size : iSize;
  double f = 0.0, d = 0.0;
  for (std::size_t i = size - 1; i >= 1; --i)
  {
    f = f * iLocal + iCoefficients[i];
    d = d * iLocal + static_cast<double>(i) * iCoefficients[i];
  }
  oValue = f * iLocal + iCoefficients[0];
  oSlope = d;
}
} // namespace

void KORLissArcPolynomials::Eval(long iArc, double iLocal, double* oPoint, double* oDerivative) const
{
  const double* arc = _coefficients.data() + static_cast<std::size_t>(iArc - 1) * 3 * _size;
  for (std::size_t c = 0; c < 3; ++c)
  {
    // The usual quintic unrolled.
    if (_size == 6)
      ArcValueAndSlope<6>(arc + c * _size, _size, iLocal, oPoint[c], oDerivative[c]);
    else
      ArcValueAndSlope<0>(arc + c * _size, _size, iLocal, oPoint[c], oDerivative[c]);
  }
}
