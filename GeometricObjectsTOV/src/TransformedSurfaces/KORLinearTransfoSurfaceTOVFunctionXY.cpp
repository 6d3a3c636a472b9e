#include "KORLinearTransfoSurfaceTOVFunctionXY.h"

#include "KORClassNameMacros.h"

#include <cstring>

KORLinearTransfoSurfaceTOVFunctionXY::KORLinearTransfoSurfaceTOVFunctionXY(
  const KORMathFunctionXY* const iFunctions[3], const double iWeights[4])
{
  for (int c = 0; c < 3; ++c)
    _functions[c].reset(iFunctions[c] ? iFunctions[c]->DeepDuplicate() : nullptr);
  for (int k = 0; k < 4; ++k)
    _weights[k] = iWeights[k];
}

KORLinearTransfoSurfaceTOVFunctionXY::KORLinearTransfoSurfaceTOVFunctionXY(
  const KORLinearTransfoSurfaceTOVFunctionXY& iOther)
  : KORMathFunctionXY(iOther)
{
  for (int c = 0; c < 3; ++c)
    _functions[c].reset(iOther._functions[c] ? iOther._functions[c]->DeepDuplicate() : nullptr);
  for (int k = 0; k < 4; ++k)
    _weights[k] = iOther._weights[k];
}

KORLinearTransfoSurfaceTOVFunctionXY::~KORLinearTransfoSurfaceTOVFunctionXY() = default;

KORImplementIsA(KORLinearTransfoSurfaceTOVFunctionXY, KORMathFunctionXY)

int KORLinearTransfoSurfaceTOVFunctionXY::IsOption(long iMask) const
{
  for (const auto& function : _functions)
    if (function && !function->IsOption(iMask))
      return 0;
  return 1;
}

KORMathFunctionXY* KORLinearTransfoSurfaceTOVFunctionXY::Duplicate() const
{
  return new KORLinearTransfoSurfaceTOVFunctionXY(*this);
}

template <class Value, class Evaluator>
Value KORLinearTransfoSurfaceTOVFunctionXY::Combine(double iConstant, Evaluator iEvaluator) const
{
  Value sum = Value(iConstant);
  for (int c = 0; c < 3; ++c)
    if (_functions[c] && _weights[c + 1] != 0.0)
      sum = sum + _weights[c + 1] * iEvaluator(*_functions[c]);
  return sum;
}

double KORLinearTransfoSurfaceTOVFunctionXY::Eval(const double& iX, const double& iY) const
{
  return Combine<double>(_weights[0], [&](const KORMathFunctionXY& f) { return f.Eval(iX, iY); });
}

KORMathInterval KORLinearTransfoSurfaceTOVFunctionXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return Combine<KORMathInterval>(_weights[0], [&](const KORMathFunctionXY& f) { return f.Eval(iX, iY); });
}

double KORLinearTransfoSurfaceTOVFunctionXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  return Combine<double>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalFirstDerivX(iX, iY); });
}

KORMathInterval KORLinearTransfoSurfaceTOVFunctionXY::EvalFirstDerivX(const KORMathInterval& iX,
                                                                      const KORMathInterval& iY) const
{
  return Combine<KORMathInterval>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalFirstDerivX(iX, iY); });
}

double KORLinearTransfoSurfaceTOVFunctionXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  return Combine<double>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalFirstDerivY(iX, iY); });
}

KORMathInterval KORLinearTransfoSurfaceTOVFunctionXY::EvalFirstDerivY(const KORMathInterval& iX,
                                                                      const KORMathInterval& iY) const
{
  return Combine<KORMathInterval>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalFirstDerivY(iX, iY); });
}

double KORLinearTransfoSurfaceTOVFunctionXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  return Combine<double>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalSecondDerivX2(iX, iY); });
}

KORMathInterval KORLinearTransfoSurfaceTOVFunctionXY::EvalSecondDerivX2(const KORMathInterval& iX,
                                                                        const KORMathInterval& iY) const
{
  return Combine<KORMathInterval>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalSecondDerivX2(iX, iY); });
}

double KORLinearTransfoSurfaceTOVFunctionXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  return Combine<double>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalSecondDerivXY(iX, iY); });
}

KORMathInterval KORLinearTransfoSurfaceTOVFunctionXY::EvalSecondDerivXY(const KORMathInterval& iX,
                                                                        const KORMathInterval& iY) const
{
  return Combine<KORMathInterval>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalSecondDerivXY(iX, iY); });
}

double KORLinearTransfoSurfaceTOVFunctionXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  return Combine<double>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalSecondDerivY2(iX, iY); });
}

KORMathInterval KORLinearTransfoSurfaceTOVFunctionXY::EvalSecondDerivY2(const KORMathInterval& iX,
                                                                        const KORMathInterval& iY) const
{
  return Combine<KORMathInterval>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalSecondDerivY2(iX, iY); });
}

double KORLinearTransfoSurfaceTOVFunctionXY::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  return Combine<double>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalThirdDerivX3(iX, iY); });
}

double KORLinearTransfoSurfaceTOVFunctionXY::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  return Combine<double>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalThirdDerivX2Y(iX, iY); });
}

double KORLinearTransfoSurfaceTOVFunctionXY::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  return Combine<double>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalThirdDerivXY2(iX, iY); });
}

double KORLinearTransfoSurfaceTOVFunctionXY::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  return Combine<double>(0.0, [&](const KORMathFunctionXY& f) { return f.EvalThirdDerivY3(iX, iY); });
}
