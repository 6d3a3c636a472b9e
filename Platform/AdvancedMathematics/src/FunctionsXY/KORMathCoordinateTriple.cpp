#include "KORMathCoordinateTriple.h"

#include "KORMathCoordinateGroup.h"
#include "KORMathEllipseForm.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathSumXYs.h"
#include "KORMathTrigonometricX.h"

#include <cmath>

KORMathCoordinateTriple::KORMathCoordinateTriple(const KORMathFunctionXY* const* iXYZ)
{
  const KORMathTrigonometricX* angular[3] = {nullptr, nullptr, nullptr};
  const KORMathFunctionX* along[3] = {nullptr, nullptr, nullptr};
  bool shared = true;
  for (int m = 0; m < 3; ++m)
  {
    _xyz[m] = iXYZ[m];
    if (!shared || !iXYZ[m] || !iXYZ[m]->IsAKindOf("KORMathSumXYs"))
    {
      shared = false;
      continue;
    }
    const KORMathSumXYs& sum = static_cast<const KORMathSumXYs&>(*iXYZ[m]);
    const KORMathFunctionX* first = sum.GetFunctionX();
    along[m] = sum.GetFunctionY();
    shared = first && along[m] && first->IsAKindOf("KORMathTrigonometricX");
    if (shared)
      angular[m] = static_cast<const KORMathTrigonometricX*>(first);
  }
  if (!shared || angular[1]->GetFrequency() != angular[0]->GetFrequency() ||
      angular[2]->GetFrequency() != angular[0]->GetFrequency())
  {
    if (!_xyz[0] || !_xyz[1] || !_xyz[2] || !_xyz[0]->IsAKindOf("KORMathCoordinateGroup"))
      return;
    const auto* group = dynamic_cast<const KORMathCoordinateGroup*>(_xyz[0]);
    if (group && group->SharesValuesWith(_xyz))
      _group = group;
    return;
  }
  for (int m = 0; m < 3; ++m)
  {
    _angular[m] = angular[m];
    _along[m] = along[m];
  }
}

void KORMathCoordinateTriple::Eval(double iU, double iV, long iMask, double* oP, double* oU, double* oV, double* oUU,
                                   double* oUV, double* oVV) const
{
  if (_group)
    return _group->EvalTogether(_xyz, iU, iV, iMask, oP, oU, oV, oUU, oUV, oVV);
  if (!SharesAngle())
  {
    for (int m = 0; m < 3; ++m)
      _xyz[m]->Eval(iU, iV, iMask, oP + m, oU + m, oV + m, oUU + m, oUV + m, oVV + m);
    return;
  }
  // As the trigonometric function takes it: the angle k u + 0, its cosine and sine.
  const double frequency = _angular[0]->GetFrequency();
  const double angle = frequency * iU + 0.0;
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  for (int m = 0; m < 3; ++m)
  {
    const KORMathTrigonometricX& f = *_angular[m];
    const KORMathEllipseForm<double> form(f.GetCosineCoefficient(), f.GetSineCoefficient(), frequency);
    double g = 0.0, g1 = 0.0, g2 = 0.0;
    _along[m]->Eval(iV, iMask, &g, &g1, &g2);
    if (iMask & KORMathFunctionXY::OptionValue)
      oP[m] = (form.Derivative(cosine, sine, 0) + f.GetConstant()) + g;
    if (iMask & KORMathFunctionXY::OptionFirstDeriv)
    {
      oU[m] = form.Derivative(cosine, sine, 1);
      oV[m] = g1;
    }
    if (iMask & KORMathFunctionXY::OptionSecondDeriv)
    {
      oUU[m] = form.Derivative(cosine, sine, 2);
      oUV[m] = 0.0;
      oVV[m] = g2;
    }
  }
}

void KORMathCoordinateTriple::EvalThirdAlongU(double iU, double* oUUU) const
{
  const double frequency = _angular[0]->GetFrequency();
  const double angle = frequency * iU + 0.0;
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  for (int m = 0; m < 3; ++m)
  {
    const KORMathTrigonometricX& f = *_angular[m];
    const KORMathEllipseForm<double> form(f.GetCosineCoefficient(), f.GetSineCoefficient(), frequency);
    oUUU[m] = form.Derivative(cosine, sine, 3) + 0.0;
  }
}
