#include "KORMathPeriodicXDel.h"


#include "KORClassNameMacros.h"
#include "KORMathSetOfPointsND.h"
#include "Solvers/KORRootSearch.h"

#include <algorithm>
#include <cmath>

KORMathPeriodicXDel::KORMathPeriodicXDel(const KORMathFunctionX* iFunction, double iPeriod, double iOrigin)
  : _function(iFunction)
  , _period(std::fabs(iPeriod))
  , _origin(iOrigin)
{
}

KORMathPeriodicXDel::~KORMathPeriodicXDel()
{
  delete _function;
}

KORImplementIsA(KORMathPeriodicXDel, KORMathFunctionX)

int KORMathPeriodicXDel::IsOption(long iMask) const
{
  return _function->IsOption(iMask);
}

double KORMathPeriodicXDel::Fold(double iT) const
{
  if (_period == 0.0)
    return iT;
  const double folded = _origin + std::fmod(iT - _origin, _period);
  return folded < _origin ? folded + _period : folded;
}

std::vector<KORMathPeriodicXDel::Part> KORMathPeriodicXDel::PartsOf(const KORMathInterval& iDomain, bool iWhole) const
{
  if (iDomain.IsEmpty() || _period == 0.0 || !std::isfinite(iDomain.GetLow()) || !std::isfinite(iDomain.GetHigh()))
    return {{iDomain.GetLow(), iDomain.GetHigh(), 0.0}};
  if (iWhole && !(iDomain.Width() < _period))
    return {{_origin, _origin + _period, 0.0}};
  std::vector<Part> parts;
  const double first = std::floor((iDomain.GetLow() - _origin) / _period);
  const double last = std::floor((iDomain.GetHigh() - _origin) / _period);
  for (double k = first; k <= last; k += 1.0)
  {
    const double shift = k * _period;
    const double low = std::fmax(iDomain.GetLow(), _origin + shift);
    const double high = std::fmin(iDomain.GetHigh(), _origin + shift + _period);
    if (low < high || parts.empty())
      parts.push_back({low - shift, high - shift, shift});
  }
  return parts;
}

KORMathInterval KORMathPeriodicXDel::FoldedOn(const KORMathInterval& iDomain, int iOrder) const
{
  const std::vector<Part> parts = PartsOf(iDomain, true);
  if (iOrder > 0 && parts.size() > 1)
  {
    const double end = _origin + _period;
    if (_function->Eval(end) != _function->Eval(_origin) ||
        (iOrder > 1 && _function->EvalFirstDeriv(end) != _function->EvalFirstDeriv(_origin)))
      return KORMathInterval::WholeLine();
  }
  KORMathInterval range = KORMathInterval::Empty();
  for (const Part& part : parts)
  {
    const KORMathInterval local(part.low, part.high);
    const KORMathInterval image = iOrder == 0   ? _function->Eval(local)
                                  : iOrder == 1 ? _function->EvalFirstDeriv(local)
                                                : _function->EvalSecondDeriv(local);
    range = range.IsEmpty() ? image : range.Hull(image);
  }
  return range;
}

KORMathInterval KORMathPeriodicXDel::ComputeOptimalImage(const KORMathInterval& iDomain) const
{
  KORMathInterval range = KORMathInterval::Empty();
  for (const Part& part : PartsOf(iDomain, true))
  {
    const KORMathInterval image = _function->ComputeOptimalImage(KORMathInterval(part.low, part.high));
    range = range.IsEmpty() ? image : range.Hull(image);
  }
  return range;
}

KORMathDiagnostic KORMathPeriodicXDel::Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                                             const KORMathAttrList* iOptions) const
{
  std::vector<double> roots;
  const std::vector<Part> parts = PartsOf(iDomain, false);
  std::size_t vanishing = 0;
  for (const Part& part : parts)
  {
    KORMathSetOfPointsND local(1);
    if (_function->Solve(KORMathInterval(part.low, part.high), local, iOptions) == 1)
    {
      ++vanishing;
      roots.push_back(part.low + part.shift);
      roots.push_back(part.high + part.shift);
      continue;
    }
    for (long i = 0; i < local.GetNumberOfPoints(); ++i)
      roots.push_back(std::clamp(local.GetPoint(i)[0] + part.shift, iDomain.GetLow(), iDomain.GetHigh()));
  }
  if (!parts.empty() && vanishing == parts.size())
    return 1;
  KORAppendDistinctRoots(roots, 1e-12 * (iDomain.Width() + 1.0), ioRoots);
  return 0;
}

void KORMathPeriodicXDel::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  _function->Eval(Fold(iT), iMask, oF, oD1, oD2);
}

double KORMathPeriodicXDel::Eval(const double& iT) const
{
  return _function->Eval(Fold(iT));
}

double KORMathPeriodicXDel::EvalFirstDeriv(const double& iT) const
{
  return _function->EvalFirstDeriv(Fold(iT));
}

double KORMathPeriodicXDel::EvalSecondDeriv(const double& iT) const
{
  return _function->EvalSecondDeriv(Fold(iT));
}

double KORMathPeriodicXDel::EvalThirdDeriv(const double& iT) const
{
  return _function->EvalThirdDeriv(Fold(iT));
}

KORMathInterval KORMathPeriodicXDel::Eval(const KORMathInterval& iDomain) const
{
  return FoldedOn(iDomain, 0);
}

KORMathInterval KORMathPeriodicXDel::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return FoldedOn(iDomain, 1);
}

KORMathInterval KORMathPeriodicXDel::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  return FoldedOn(iDomain, 2);
}

KORMathFunctionX* KORMathPeriodicXDel::Duplicate() const
{
  return DeepDuplicate();
}

KORMathFunctionX* KORMathPeriodicXDel::DeepDuplicate() const
{
  return new KORMathPeriodicXDel(_function->DeepDuplicate(), _period, _origin);
}

int KORMathPeriodicXDel::GetSize() const
{
  return static_cast<int>(sizeof(KORMathPeriodicXDel)) + _function->GetSize();
}
