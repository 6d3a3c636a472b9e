#include "KORMathFractionX.h"

#include "KORClassNameMacros.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathFractionXDel.h"
#include "KORMathGridNode.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathStream.h"

#include <algorithm>
#include <cmath>
#include <vector>

// With q = N / D: q' = (N' - q D') / D, q'' = (N'' - 2 q' D' - q D'') / D,
// q''' = (N''' - 3 q'' D' - 3 q' D'' - q D''') / D.

KORMathFractionX::KORMathFractionX(const KORMathFunctionX* iNumerator, const KORMathFunctionX* iDenominator)
  : _numerator(iNumerator)
  , _denominator(iDenominator)
{
}

KORImplementIsA(KORMathFractionX, KORMathFunctionX)

int KORMathFractionX::IsOption(long iMask) const
{
  return _numerator->IsOption(iMask) && _denominator->IsOption(iMask);
}

void KORMathFractionX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const bool first = (iMask & OptionFirstDeriv) && oD1;
  const bool second = (iMask & OptionSecondDeriv) && oD2;
  // The denominator with every order at once: a shared memory wrapper then serves the sibling fractions.
  const long needed = OptionValue | (first || second ? OptionFirstDeriv : 0) | (second ? OptionSecondDeriv : 0);
  double n = 0.0, n1 = 0.0, n2 = 0.0, d = 0.0, d1 = 0.0, d2 = 0.0;
  _numerator->Eval(iT, needed, &n, &n1, &n2);
  _denominator->Eval(iT, needed, &d, &d1, &d2);
  const double q = n / d;
  const double q1 = (n1 - q * d1) / d;
  if ((iMask & OptionValue) && oF)
    *oF = q;
  if (first)
    *oD1 = q1;
  if (second)
    *oD2 = (n2 - 2.0 * q1 * d1 - q * d2) / d;
}

double KORMathFractionX::Eval(const double& iT) const
{
  return _numerator->Eval(iT) / _denominator->Eval(iT);
}

double KORMathFractionX::EvalFirstDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &value, nullptr);
  return value;
}

double KORMathFractionX::EvalSecondDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionSecondDeriv, nullptr, nullptr, &value);
  return value;
}

double KORMathFractionX::EvalThirdDeriv(const double& iT) const
{
  const long all = OptionValue | OptionFirstDeriv | OptionSecondDeriv;
  double n = 0.0, n1 = 0.0, n2 = 0.0, d = 0.0, d1 = 0.0, d2 = 0.0;
  _numerator->Eval(iT, all, &n, &n1, &n2);
  _denominator->Eval(iT, all, &d, &d1, &d2);
  const double q = n / d;
  const double q1 = (n1 - q * d1) / d;
  const double q2 = (n2 - 2.0 * q1 * d1 - q * d2) / d;
  return (_numerator->EvalThirdDeriv(iT) - 3.0 * q2 * d1 - 3.0 * q1 * d2 - q * _denominator->EvalThirdDeriv(iT)) / d;
}

KORMathInterval KORMathFractionX::Eval(const KORMathInterval& iDomain) const
{
  return _numerator->Eval(iDomain) / _denominator->Eval(iDomain);
}

KORMathInterval KORMathFractionX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  const KORMathInterval d = _denominator->Eval(iDomain);
  return (_numerator->EvalFirstDeriv(iDomain) * d - _numerator->Eval(iDomain) * _denominator->EvalFirstDeriv(iDomain)) /
         d.Square();
}

KORMathInterval KORMathFractionX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  const KORMathInterval d = _denominator->Eval(iDomain);
  const KORMathInterval d1 = _denominator->EvalFirstDeriv(iDomain);
  const KORMathInterval q = Eval(iDomain);
  const KORMathInterval q1 = EvalFirstDeriv(iDomain);
  return (_numerator->EvalSecondDeriv(iDomain) - 2.0 * q1 * d1 - q * _denominator->EvalSecondDeriv(iDomain)) / d;
}

KORMathDiagnostic KORMathFractionX::Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                                          const KORMathAttrList* iOptions) const
{
  double tolerance = 0.0;
  const bool toleranceGiven = iOptions && iOptions->GetDoubleValue(AttrFunctionXAbsoluteTolerance, tolerance);
  tolerance = std::fabs(tolerance);
  // |N / D| <= tol where |N| <= tol |D|: the numerator is solved with the tolerance scaled by the
  // largest |D|, which finds every touching of the quotient within its tolerance as one root.
  KORMathAttrList options = iOptions ? *iOptions : KORMathAttrList();
  const KORMathAttrDoubleValue scaled(AttrFunctionXAbsoluteTolerance,
                                      toleranceGiven ? tolerance * LargestDenominator(iDomain) : 0.0);
  if (toleranceGiven)
    options.AddAttribute(scaled);
  KORMathSetOfPointsND zeros(1);
  const KORMathDiagnostic diagnostic = _numerator->Solve(iDomain, zeros, &options);
  if (diagnostic != 0)
    return diagnostic;
  std::vector<double> roots;
  bool lost = false;
  for (long i = 0; i < zeros.GetNumberOfPoints(); ++i)
  {
    const double t = zeros.GetPoint(i)[0];
    if (!toleranceGiven || std::fabs(Eval(t)) <= tolerance)
      roots.push_back(t);
    else
      lost = true;
  }
  // Where |D| is below its largest, two roots of the numerator may have been taken for one touching
  // that the quotient does not reach: those come back from the numerator's own roots, unless a root
  // kept joins them along a stretch within the tolerance.
  if (lost)
  {
    options.RemoveAttribute(AttrFunctionXAbsoluteTolerance);
    KORMathSetOfPointsND exact(1);
    _numerator->Solve(iDomain, exact, &options);
    const std::size_t kept = roots.size();
    for (long i = 0; i < exact.GetNumberOfPoints(); ++i)
    {
      const double t = exact.GetPoint(i)[0];
      bool joined = false;
      for (std::size_t k = 0; k < kept && !joined; ++k)
        joined = IsWithinAlong(roots[k], t, tolerance);
      if (!joined)
        roots.push_back(t);
    }
  }
  std::sort(roots.begin(), roots.end());
  // A zero of the numerator where the denominator vanishes too is no root of the quotient.
  double scale = 0.0;
  for (double t : {iDomain.GetLow(), iDomain.Middle(), iDomain.GetHigh()})
    scale = std::max(scale, std::fabs(_denominator->Eval(t)));
  for (double t : roots)
    if (std::fabs(_denominator->Eval(t)) > KOREpsg * scale)
      ioRoots.AddPoint(&t);
  return 0;
}

double KORMathFractionX::LargestDenominator(const KORMathInterval& iDomain) const
{
  if (_denominator->IsOption(OptionIntervalValue))
  {
    const double bound = _denominator->Eval(iDomain).Norm();
    if (std::isfinite(bound))
      return bound;
  }
  // Without an enclosure, the samples' largest with room for what lies between them.
  constexpr long count = 65;
  double largest = 0.0;
  for (long i = 0; i < count; ++i)
    largest = std::max(largest, std::fabs(_denominator->Eval(KORMathGridNode(iDomain, count, i))));
  return 2.0 * largest;
}

bool KORMathFractionX::IsWithinAlong(double iFrom, double iTo, double iTolerance) const
{
  constexpr int steps = 8;
  for (int k = 1; k < steps; ++k)
    if (!(std::fabs(Eval(iFrom + (iTo - iFrom) * k / steps)) <= iTolerance))
      return false;
  return true;
}

KORMathFunctionX* KORMathFractionX::Duplicate() const
{
  return new KORMathFractionX(*this);
}

KORMathFunctionX* KORMathFractionX::DeepDuplicate() const
{
  return new KORMathFractionXDel(_numerator->DeepDuplicate(), _denominator->DeepDuplicate());
}

short KORMathFractionX::GetStreamType() const
{
  return 3;
}

void KORMathFractionX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  StreamFunction(ioStream, _numerator);
  StreamFunction(ioStream, _denominator);
}

int KORMathFractionX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathFractionX));
}

KORMathFractionXDel::KORMathFractionXDel(const KORMathFunctionX* iNumerator, const KORMathFunctionX* iDenominator)
  : KORMathFractionX(iNumerator, iDenominator)
{
}

KORMathFractionXDel::~KORMathFractionXDel()
{
  delete _numerator;
  delete _denominator;
}

KORImplementIsA(KORMathFractionXDel, KORMathFractionX)

KORMathFunctionX* KORMathFractionXDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathFractionXDel::GetSize() const
{
  return static_cast<int>(sizeof(KORMathFractionXDel)) + _numerator->GetSize() + _denominator->GetSize();
}
