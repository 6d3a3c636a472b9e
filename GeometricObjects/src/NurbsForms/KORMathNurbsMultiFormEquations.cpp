#include "KORMathNurbsMultiForm.h"

#include "KORKnotVector.h"
#include "KORMathFractionXDel.h"
#include "KORMathByPartsXDel.h"
#include "KORMathPolynomX.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

void KORMathNurbsMultiForm::GetEquations(long iForm, KORMathPolynomX** oX, KORMathPolynomX** oY, KORMathPolynomX** oZ,
                                         KORMathPolynomX** oW) const
{
  if (!_knotVector)
    return;
  if (iForm < 0 || iForm >= _nbForms)
    Refuse(__FILE__, __LINE__);
  const long degree = _knotVector->GetDegree();
  const long nbArcs = _knotVector->GetNumberOfArcs();
  const size_t stride = _isRational ? 4 : 3;
  const size_t width = static_cast<size_t>(RowWidth());
  const size_t size = static_cast<size_t>(degree + 1);
  const std::vector<double> polynomials = ArcPolynomials(Rows(), RowWidth());
  KORMathPolynomX** outputs[4] = {oX, oY, _dimension == 3 ? oZ : nullptr, _isRational ? oW : nullptr};
  for (long arc = 0; arc < nbArcs; ++arc)
    for (size_t c = 0; c < stride; ++c)
    {
      if (!outputs[c])
        continue;
      const size_t column = static_cast<size_t>(iForm) * stride + c;
      const double* coefficients = polynomials.data() + (static_cast<size_t>(arc) * width + column) * size;
      outputs[c][arc] = new KORMathPolynomX(static_cast<int>(degree), coefficients);
    }
}

bool KORMathNurbsMultiForm::GetArcCoefficients(long iForm, std::vector<double>& oCoefficients) const
{
  if (!_knotVector || _dimension != 3)
    return false;
  if (iForm < 0 || iForm >= _nbForms)
    Refuse(__FILE__, __LINE__);
  const size_t size = static_cast<size_t>(_knotVector->GetDegree() + 1);
  const size_t arcs = static_cast<size_t>(_knotVector->GetNumberOfArcs());
  const size_t width = static_cast<size_t>(RowWidth());
  const size_t first = static_cast<size_t>(iForm) * (_isRational ? 4 : 3);
  std::vector<double> polynomials = ArcPolynomials(Rows(), RowWidth());
  // One non-rational form: the block is already laid out so.
  if (width == 3)
  {
    oCoefficients = std::move(polynomials);
    return true;
  }
  oCoefficients.resize(arcs * 3 * size);
  for (size_t arc = 0; arc < arcs; ++arc)
    std::copy_n(polynomials.data() + (arc * width + first) * size, 3 * size, oCoefficients.data() + arc * 3 * size);
  return true;
}

void KORMathNurbsMultiForm::GetMultiEquations(KORMathPolynomX** oX, KORMathPolynomX** oY, KORMathPolynomX** oZ,
                                              KORMathPolynomX** oW) const
{
  if (!_knotVector)
    return;
  const long nbArcs = _knotVector->GetNumberOfArcs();
  for (long form = 0; form < _nbForms; ++form)
  {
    const size_t offset = static_cast<size_t>(form) * static_cast<size_t>(nbArcs);
    GetEquations(form, oX ? oX + offset : nullptr, oY ? oY + offset : nullptr, oZ ? oZ + offset : nullptr,
                 oW ? oW + offset : nullptr);
  }
}

void KORMathNurbsMultiForm::GetGlobalEquation(long iForm, KORMathFunctionX*& oX, KORMathFunctionX*& oY,
                                              KORMathFunctionX*& oZ) const
{
  oX = oY = oZ = nullptr;
  if (!_knotVector)
    return;
  const size_t nbArcs = static_cast<size_t>(_knotVector->GetNumberOfArcs());
  std::vector<KORMathPolynomX*> coordinates[3];
  std::vector<KORMathPolynomX*> weights(nbArcs, nullptr);
  for (std::vector<KORMathPolynomX*>& list : coordinates)
    list.assign(nbArcs, nullptr);
  GetEquations(iForm, coordinates[0].data(), coordinates[1].data(), coordinates[2].data(), weights.data());
  // The weight polynomials only lend copies to the fractions.
  std::vector<std::unique_ptr<KORMathPolynomX>> ownedWeights(weights.begin(), weights.end());
  const double* knots = nullptr;
  _knotVector->GetKnots(knots);
  KORMathFunctionX** outputs[3] = {&oX, &oY, &oZ};
  for (size_t c = 0; c < 3; ++c)
  {
    if (!coordinates[c][0])
      continue;
    std::vector<const KORMathFunctionX*> pieces(nbArcs);
    for (size_t arc = 0; arc < nbArcs; ++arc)
      pieces[arc] = _isRational ? static_cast<const KORMathFunctionX*>(new KORMathFractionXDel(
                                    coordinates[c][arc], new KORMathPolynomX(*ownedWeights[arc])))
                                : coordinates[c][arc];
    *outputs[c] = new KORMathPiecewiseXDel(static_cast<long>(nbArcs), knots, pieces.data());
  }
}
