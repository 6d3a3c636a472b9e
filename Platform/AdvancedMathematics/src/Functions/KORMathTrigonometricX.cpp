#include "KORMathTrigonometricX.h"

#include "KORClassNameMacros.h"
#include "KORIntervalFunctions.h"
#include "KORMathEllipseForm.h"
#include "KORMathStream.h"
#include "Solvers/KORRootSearch.h"

#include <cfloat>
#include <cmath>

KORMathTrigonometricX::KORMathTrigonometricX(double iA, double iB, double iC, double iK)
  : _a(iA)
  , _b(iB)
  , _c(iC)
  , _k(iK)
  , _amplitude(std::hypot(iA, iB))
  , _phase(std::atan2(iB, iA))
{
}

KORImplementIsA(KORMathTrigonometricX, KORMathFunctionX)

int KORMathTrigonometricX::IsOption(long iMask) const
{
  return (iMask & ~OptionAll) == 0;
}

double KORMathTrigonometricX::DerivativeAt(int iOrder, double iT) const
{
  return KORMathEllipseForm<double>(_a, _b, _k).Eval(iT, iOrder) + (iOrder == 0 ? _c : 0.0);
}

KORMathInterval KORMathTrigonometricX::DerivativeOn(int iOrder, const KORMathInterval& iDomain) const
{
  if (iDomain.IsEmpty())
    return iDomain;
  const double scale = _amplitude * std::pow(std::fabs(_k), iOrder);
  const double shift = _phase - static_cast<double>(iOrder) * KORPIBY2;
  const KORMathInterval angles = _k * iDomain - KORMathInterval(shift);
  const KORMathInterval waves = KORMathInterval(_k < 0.0 && iOrder % 2 == 1 ? -scale : scale) * angles.Cos();
  // The amplitude and the phase are rounded: a few ulps of the amplitude and of the phase's effect.
  const double error = 16.0 * DBL_EPSILON * (scale * (2.0 + std::fabs(shift)) + (iOrder == 0 ? std::fabs(_c) : 0.0));
  return KORIntervalWiden(waves + KORMathInterval(iOrder == 0 ? _c : 0.0), error);
}

void KORMathTrigonometricX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  double* const outputs[3] = {oF, oD1, oD2};
  const long flags[3] = {OptionValue, OptionFirstDeriv, OptionSecondDeriv};
  unsigned orders = 0;
  for (unsigned order = 0; order < 3; ++order)
    if ((iMask & flags[order]) && outputs[order])
      orders |= 1u << order;
  double values[3] = {};
  KORMathEllipseForm<double>(_a, _b, _k).Eval(iT, orders, values);
  values[0] += _c;
  for (unsigned order = 0; order < 3; ++order)
    if ((orders >> order) & 1u)
      *outputs[order] = values[order];
}

double KORMathTrigonometricX::Eval(const double& iT) const
{
  return DerivativeAt(0, iT);
}

double KORMathTrigonometricX::EvalFirstDeriv(const double& iT) const
{
  return DerivativeAt(1, iT);
}

double KORMathTrigonometricX::EvalSecondDeriv(const double& iT) const
{
  return DerivativeAt(2, iT);
}

double KORMathTrigonometricX::EvalThirdDeriv(const double& iT) const
{
  return DerivativeAt(3, iT);
}

KORMathInterval KORMathTrigonometricX::Eval(const KORMathInterval& iDomain) const
{
  return DerivativeOn(0, iDomain);
}

KORMathInterval KORMathTrigonometricX::ComputeOptimalImage(const KORMathInterval& iDomain) const
{
  if (iDomain.IsEmpty() || !std::isfinite(iDomain.GetLow()) || !std::isfinite(iDomain.GetHigh()))
    return KORMathFunctionX::ComputeOptimalImage(iDomain);
  return DerivativeOn(0, iDomain);
}

KORMathInterval KORMathTrigonometricX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return DerivativeOn(1, iDomain);
}

KORMathInterval KORMathTrigonometricX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  return DerivativeOn(2, iDomain);
}

KORMathInterval KORMathTrigonometricX::EvalThirdDeriv(const KORMathInterval& iDomain) const
{
  return DerivativeOn(3, iDomain);
}

KORMathDiagnostic KORMathTrigonometricX::Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                                               const KORMathAttrList* iOptions) const
{
  KORRootSearch search(*this, iDomain, iOptions);
  const double tolerance = search.ValueTolerance(KOREpsg * (1.0 + _amplitude + std::fabs(_c)));
  if (iDomain.IsEmpty() || !std::isfinite(iDomain.GetLow()) || !std::isfinite(iDomain.GetHigh()))
    return 0;
  const bool constant = _k == 0.0 || _amplitude == 0.0;
  const double level = _k == 0.0 ? _a + _c : _c;
  if (constant || _amplitude + std::fabs(_c) <= tolerance)
  {
    if (std::fabs(level) <= tolerance)
      return 1;
    if (constant)
      return 0;
  }
  // R cos(k t - phase) = -C; beyond the amplitude only a touching within the tolerance counts.
  if (std::fabs(_c) - _amplitude > tolerance)
    return 0;
  // Within the tolerance of the extremum the two roots about it are one touching root, at the extremum.
  const double cosine = _amplitude - std::fabs(_c) <= tolerance ? (_c <= 0.0 ? 1.0 : -1.0) : -_c / _amplitude;
  const double opening = std::acos(std::fmax(-1.0, std::fmin(1.0, cosine)));
  const double first = _k * iDomain.GetLow() - _phase;
  const double last = _k * iDomain.GetHigh() - _phase;
  const double lowAngle = std::fmin(first, last);
  const double highAngle = std::fmax(first, last);
  const double margin = search.AbscissaTolerance() * std::fabs(_k);
  for (double sign : {-1.0, 1.0})
  {
    const double base = sign * opening;
    for (double turn = std::floor((lowAngle - base) / KOR2PI); base + turn * KOR2PI <= highAngle + margin; turn += 1.0)
    {
      const double angle = base + turn * KOR2PI;
      if (angle >= lowAngle - margin)
        search.AddCandidate((angle + _phase) / _k);
    }
  }
  // A touching root just outside the interval still comes within the tolerance at its end.
  for (double end : {iDomain.GetLow(), iDomain.GetHigh()})
    if (std::fabs(Eval(end)) <= tolerance)
      search.AddCandidate(end, false);
  search.AppendRoots(ioRoots);
  return 0;
}

KORMathFunctionX* KORMathTrigonometricX::Duplicate() const
{
  return new KORMathTrigonometricX(*this);
}

short KORMathTrigonometricX::GetStreamType() const
{
  return 2;
}

void KORMathTrigonometricX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  ioStream.WriteDouble(_a);
  ioStream.WriteDouble(_b);
  ioStream.WriteDouble(_c);
  ioStream.WriteDouble(_k);
}

int KORMathTrigonometricX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathTrigonometricX));
}

KORMathFunctionX* KORMathTrigonometricX::CreateDeriv() const
{
  return new KORMathTrigonometricX(_k * _b, -_k * _a, 0.0, _k);
}
