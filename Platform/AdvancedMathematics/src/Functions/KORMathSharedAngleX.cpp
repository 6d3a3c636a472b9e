#include "KORMathSharedAngleX.h"

#include "KORMathEllipseForm.h"
#include "KORMathTrigonometricX.h"

#include <algorithm>
#include <cmath>

KORMathSharedAngleX::KORMathSharedAngleX(const KORMathFunctionX* const* iFunctions, std::size_t iCount)
{
  if (!iFunctions || iCount == 0 || iCount > kMaxCount)
    return;
  const KORMathTrigonometricX* functions[kMaxCount] = {};
  for (std::size_t i = 0; i < iCount; ++i)
  {
    const KORMathFunctionX* f = iFunctions[i];
    if (!f || !f->IsAKindOf("KORMathTrigonometricX"))
      return;
    functions[i] = static_cast<const KORMathTrigonometricX*>(f);
    if (functions[i]->GetFrequency() != functions[0]->GetFrequency())
      return;
  }
  std::copy(functions, functions + iCount, _functions);
  _count = iCount;
}

bool KORMathSharedAngleX::Eval(double iT, unsigned iOrders, double* oX, double* oX1, double* oX2) const
{
  if (_count == 0)
    return false;
  // As each function computes it: the angle k t + 0, its cosine and sine.
  const double frequency = _functions[0]->GetFrequency();
  const double angle = KORMathEllipseForm<double>(0.0, 0.0, frequency).AngleAt(iT);
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  for (std::size_t i = 0; i < _count; ++i)
  {
    const KORMathTrigonometricX& f = *_functions[i];
    const KORMathEllipseForm<double> form(f.GetCosineCoefficient(), f.GetSineCoefficient(), frequency);
    if (iOrders & 1u)
      oX[i] = form.Derivative(cosine, sine, 0) + f.GetConstant();
    if (iOrders & 2u)
      oX1[i] = form.Derivative(cosine, sine, 1);
    if (iOrders & 4u)
      oX2[i] = form.Derivative(cosine, sine, 2);
  }
  return true;
}
