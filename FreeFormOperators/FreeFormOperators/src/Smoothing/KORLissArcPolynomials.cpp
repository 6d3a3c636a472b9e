#include "KORLissArcPolynomials.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"

#include <algorithm>

namespace
{
KOR_QUAD_TARGET void LissEvalAloneWide(const KORLissArcPolynomials& iPolynomials, long iArc, double iLocal,
                                            double* oPoint, double* oDerivative)
{
  iPolynomials.EvalPoint<KORDoubleQuad>(iArc, iLocal, oPoint);
  iPolynomials.EvalDerivative<KORDoubleQuad>(iArc, iLocal, oDerivative);
}
} // namespace

bool KORLissArcPolynomials::EvalAloneWide(long iArc, double iLocal, double* oPoint, double* oDerivative) const
{
  if (!DoubleHasQuadRegisters())
    return false;
  LissEvalAloneWide(*this, iArc, iLocal, oPoint, oDerivative);
  return true;
}

bool KORLissArcPolynomials::Build(const KORFrFNurbsMultiForm& iForm)
{
  const KORKnotVector* knots = iForm.GetKnotVector();
  if (!knots || iForm.IsRational() || knots->IsPeriodic() || iForm.GetNumberOfForms() != 1)
    return false;
  _size = static_cast<std::size_t>(knots->GetDegree() + 1);
  const long arcs = knots->GetNumberOfArcs();
  const std::size_t stride = 2 * kLanes * _size;
  _coefficients.assign(static_cast<std::size_t>(arcs) * stride, 0.0);
  const KORMathPoint* poles = iForm.GetControlPoints();
  const bool space = iForm.GetDimension() == 3;
  long firstPole = 0;
  for (long arc = 0; arc < arcs; ++arc)
  {
    if (arc > 0)
      firstPole += knots->GetKnotMultiplicity(arc + 1);
    const double* block = knots->GetBasisCoefficients(arc);
    double* out = _coefficients.data() + static_cast<std::size_t>(arc) * stride;
    // The same sums, pole after pole, as the multi-form's arc polynomials.
    for (std::size_t k = 0; k < _size; ++k)
    {
      const KORMathPoint& pole = poles[static_cast<std::size_t>(firstPole) + k];
      const double row[3] = {pole.GetX(), pole.GetY(), space ? pole.GetZ() : 0.0};
      for (std::size_t e = 0; e < _size; ++e)
        for (std::size_t c = 0; c < 3; ++c)
          out[e * kLanes + c] += block[(_size - 1 - e) * _size + k] * row[c];
    }
    if (!space)
      for (std::size_t e = 0; e < _size; ++e)
        out[e * kLanes + 2] = 0.0;
    // The slope's terms as KORMathPolynomX::Eval forms them at every evaluation.
    double* slopes = out + kLanes * _size;
    for (std::size_t e = 1; e < _size; ++e)
      for (std::size_t c = 0; c < 3; ++c)
        slopes[e * kLanes + c] = static_cast<double>(e) * out[e * kLanes + c];
  }
  return true;
}
