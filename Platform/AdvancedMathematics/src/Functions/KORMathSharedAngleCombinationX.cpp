#include "KORMathSharedAngleCombinationX.h"

#include "KORMathCombinationX.h"
#include "KORMathLinearX.h"

#include <algorithm>
#include <cstring>

namespace
{
// Classes whose values are known term by term; a subclass could evaluate otherwise, so none is taken.
bool IsExactly(const KORMathFunctionX* iFunction, const char* iName)
{
  return iFunction && std::strcmp(iFunction->IsA(), iName) == 0;
}
} // namespace

KORMathSharedAngleCombinationX::KORMathSharedAngleCombinationX(const KORMathFunctionX* const* iFunctions,
                                                               std::size_t iCount)
{
  if (!iFunctions || iCount == 0 || iCount > kMaxCount)
    return;
  Coordinate coordinates[kMaxCount];
  const KORMathFunctionX* angles[kMaxCount] = {};
  std::size_t angleCount = 0;
  for (std::size_t i = 0; i < iCount; ++i)
  {
    const KORMathFunctionX* f = iFunctions[i];
    if (!IsExactly(f, "KORMathCombinationX") && !IsExactly(f, "KORMathCombinationXDel"))
      return;
    const auto& combination = static_cast<const KORMathCombinationX&>(*f);
    const long terms = combination.GetNumberOfFunctions();
    if (terms < 1 || terms > static_cast<long>(kMaxTerms))
      return;
    Coordinate& coordinate = coordinates[i];
    coordinate.constant = combination.GetConstant();
    coordinate.termCount = static_cast<std::size_t>(terms);
    for (long k = 0; k < terms; ++k)
    {
      const KORMathFunctionX* term = combination.GetFunction(k);
      Term& out = coordinate.terms[k];
      out.coefficient = combination.GetCoefficient(k);
      if (IsExactly(term, "KORMathLinearX"))
        out.linear = static_cast<const KORMathLinearX*>(term);
      else if (IsExactly(term, "KORMathTrigonometricX") && angleCount < kMaxCount)
      {
        out.angle = angleCount;
        angles[angleCount++] = term;
      }
      else
        return;
    }
  }
  // The trigonometric terms must share their frequency (checked by the shared angle).
  _angle = KORMathSharedAngleX(angles, angleCount);
  if (!_angle.IsShared())
    return;
  std::copy(coordinates, coordinates + iCount, _coordinates);
  _count = iCount;
}

bool KORMathSharedAngleCombinationX::Eval(double iT, double* oX) const
{
  if (_count == 0)
    return false;
  double waves[kMaxCount];
  _angle.Eval(iT, 1u, waves, nullptr, nullptr);
  for (std::size_t i = 0; i < _count; ++i)
  {
    const Coordinate& coordinate = _coordinates[i];
    // As the combination sums: its constant, then each coefficient times its function's value.
    double sum = coordinate.constant;
    for (std::size_t k = 0; k < coordinate.termCount; ++k)
    {
      const Term& term = coordinate.terms[k];
      const double value =
        term.linear ? term.linear->GetConstant() + term.linear->GetSlope() * iT : waves[term.angle];
      sum += term.coefficient * value;
    }
    oX[i] = sum;
  }
  return true;
}
