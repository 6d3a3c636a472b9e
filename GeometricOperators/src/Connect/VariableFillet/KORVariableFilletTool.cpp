#include "KORVariableFilletTool.h"

#include "KORLaw.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathPolynomX.h"

#include <cmath>

KORVariableFilletTool::KORVariableFilletTool(KORCurve* iSpine, KORLaw* iRadius, KORLaw* iMapping)
  : _spine(iSpine), _radius(iRadius), _mapping(iMapping)
{
  if (!_radius || !_mapping)
    return;
  _radius->OpenEquation();
  try
  {
    _mapping->OpenEquation();
  }
  catch (...)
  {
    _radius->CloseEquation();
    throw;
  }
  const KORMathFunctionX* radius = nullptr;
  const KORMathFunctionX* mapping = nullptr;
  _radius->GetGlobalEquation(radius);
  _mapping->GetGlobalEquation(mapping);
  _radiusFunction.reset(KORMathFunctionX::CreateCompositionX(radius, mapping));
}

KORVariableFilletTool::~KORVariableFilletTool()
{
  _radiusFunction.reset();
  if (_radius && _mapping)
  {
    _mapping->CloseEquation();
    _radius->CloseEquation();
  }
  _spine = nullptr;
  _radius = nullptr;
  _mapping = nullptr;
}

bool KORVariableFilletTool::IsArcConstant(long iArc, bool iOtherKinds) const
{
  const KORMathFunctionX* equation = nullptr;
  _radius->GetEquation(iArc, equation);
  if (!equation || !equation->IsAKindOf("KORMathPolynomX"))
    return iOtherKinds;
  // Every coefficient but the constant one: a first-degree law is not constant.
  const auto* polynomial = static_cast<const KORMathPolynomX*>(equation);
  const double* coefficients = polynomial->GetCoefficients();
  for (int k = 1; k <= polynomial->GetDegree(); ++k)
    if (!(std::abs(coefficients[k]) <= KOREpsilon))
      return false;
  return true;
}

bool KORVariableFilletTool::IsToolConstantAtPoint(double iT) const
{
  if (!_radiusFunction)
    return false;
  const double w = _mapping->Eval(iT);
  const long q = _radius->LocateConstraint(w);
  const long last = _radius->GetNumberOfConstraintParameters() - 1;
  if (std::abs(w - _radius->GetOneConstraintParameter(q)) < KOREpsilon)
  {
    // At a constraint parameter, the arcs on both sides that exist.
    bool constant = false;
    for (long arc : {q, q + 1})
    {
      if (arc < 1 || arc > last)
        continue;
      constant = IsArcConstant(arc, false);
      if (constant)
        return true;
    }
    return constant;
  }
  return IsArcConstant(_radius->LocateArc(w), false);
}

long KORVariableFilletTool::ArcOfEnd(double iWi, double iWj) const
{
  const long q = _radius->LocateConstraint(iWi);
  const long last = _radius->GetNumberOfConstraintParameters() - 1;
  if (std::abs(iWi - _radius->GetOneConstraintParameter(q)) >= KOREpsilon || q <= 0 || q >= last)
    return _radius->LocateArc(iWi);
  const bool before = IsRadiusConstantOnArc(q);
  const bool after = IsRadiusConstantOnArc(q + 1);
  if (before && !after)
    return q;
  if (before && after)
  {
    const double next = _radius->GetOneConstraintParameter(q + 1);
    const double previous = _radius->GetOneConstraintParameter(q - 1);
    if ((iWi < iWj && next > previous) || (iWi > iWj && next < previous))
      return q;
  }
  return q + 1;
}

KORMathDiagnostic KORVariableFilletTool::GetSpineParamFromRadiusParam(const KORMathInterval& iDomain, double iW,
                                                                      double& ioT) const
{
  const KORMathFunctionX* mapping = nullptr;
  _mapping->GetGlobalEquation(mapping);
  const std::unique_ptr<KORMathFunctionX> gap(KORMathFunctionX::CreateCombination(mapping, -1.0, iW));
  const KORMathInterval ends(gap->Eval(iDomain.GetLow()), gap->Eval(iDomain.GetHigh()));
  return gap->SolveNewton(iDomain, ends, 0, ioT);
}

bool KORVariableFilletTool::WidenEnd(double& ioTi, double iWi, double iWj, bool iLow) const
{
  double a = 0.0;
  double b = 0.0;
  _mapping->GetDefinitionInterval(a, b);
  if (!(a < ioTi && ioTi < b))
    return true;
  const long arc = ArcOfEnd(iWi, iWj);
  if (arc < 1 || arc >= _radius->GetNumberOfConstraintParameters())
    return true;
  double low = _radius->GetOneConstraintParameter(arc - 1);
  double high = _radius->GetOneConstraintParameter(arc);
  if (_radius->IsPeriodic())
  {
    double start = 0.0;
    double end = 0.0;
    _radius->GetDefinitionInterval(start, end);
    const double period = end - start;
    // A period too small to step by leaves the bounds where they are.
    if (period >= KOREpsg)
    {
      const double turns = std::floor((iWi - low) / period);
      if (std::isfinite(turns))
      {
        low += turns * period;
        high += turns * period;
      }
    }
  }
  if (!(low < iWi && iWi < high))
    return true;
  const double bound = iLow ? (iWi <= iWj ? low : high) : (iWi >= iWj ? high : low);
  const double ma = _mapping->Eval(a);
  const double mb = _mapping->Eval(b);
  if (!(ma < bound && bound < mb))
    return true;
  return GetSpineParamFromRadiusParam(KORMathInterval(a, b), bound, ioTi) == 0;
}

bool KORVariableFilletTool::IsToolConstantOnDomain(double& ioT0, double& ioT1) const
{
  if (!IsToolConstantAtPoint(ioT0) || !IsToolConstantAtPoint(ioT1))
    return false;
  const double w0 = _mapping->Eval(ioT0);
  const double w1 = _mapping->Eval(ioT1);
  double t0 = ioT0;
  double t1 = ioT1;
  if (!WidenEnd(t0, w0, w1, true) || !WidenEnd(t1, w1, w0, false))
    return false;
  ioT0 = t0;
  ioT1 = t1;
  return true;
}
