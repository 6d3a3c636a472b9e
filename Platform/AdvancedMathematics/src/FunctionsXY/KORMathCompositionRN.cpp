#include "FunctionsXY/KORMathCompositionRN.h"

#include "FunctionsXY/KORCompositionMask.h"
#include "KORClassNameMacros.h"
#include "KORMathFunctionRN.h"
#include "KORMathIntervalND.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

// With g(t) = F(x(t)): g' = sum F_i x_i', g'' = sum F_ij x_i' x_j' + sum F_i x_i'',
// g''' = sum F_ijk x_i' x_j' x_k' + 3 sum F_ij x_i'' x_j' + sum F_i x_i'''. With G(u, v) = F(X(u, v)) and
// a, b, c among u and v: G_abc = sum F_ijk X_ia X_jb X_kc + sum F_ij (X_iab X_jc + X_iac X_jb + X_ibc X_ja)
// + sum F_i X_iabc.

namespace
{
class OwningCompositionRNX : public KORMathCompositionRNX
{
public:
  OwningCompositionRNX(const KORMathFunctionRN* iOuter, const KORMathFunctionX* const* iInner)
    : KORMathCompositionRNX(iOuter, iInner)
  {
  }
  OwningCompositionRNX(const OwningCompositionRNX&) = delete;
  OwningCompositionRNX& operator=(const OwningCompositionRNX&) = delete;
  ~OwningCompositionRNX() override
  {
    delete _outer;
    for (const KORMathFunctionX* f : _inner)
      delete f;
  }
  KORMathFunctionX* Duplicate() const override { return DeepDuplicate(); }
};

class OwningCompositionRNXY : public KORMathCompositionRNXY
{
public:
  OwningCompositionRNXY(const KORMathFunctionRN* iOuter, const KORMathFunctionXY* const* iInner)
    : KORMathCompositionRNXY(iOuter, iInner)
  {
  }
  OwningCompositionRNXY(const OwningCompositionRNXY&) = delete;
  OwningCompositionRNXY& operator=(const OwningCompositionRNXY&) = delete;
  ~OwningCompositionRNXY() override
  {
    delete _outer;
    for (const KORMathFunctionXY* f : _inner)
      delete f;
  }
  KORMathFunctionXY* Duplicate() const override { return DeepDuplicate(); }
};

// Deep copies of the parts, or null with nothing left behind when F cannot be copied.
template <class Owning, class Inner>
Inner* DeepCopyOf(const KORMathFunctionRN* iOuter, const std::vector<const Inner*>& iInner)
{
  std::unique_ptr<KORMathFunctionRN> outer(iOuter->DeepDuplicate());
  if (!outer)
    return nullptr;
  std::vector<const Inner*> inner;
  for (const Inner* f : iInner)
    inner.push_back(f->DeepDuplicate());
  return new Owning(outer.release(), inner.data());
}

// The third partials of F at x, all n^3 of them (computed once per sorted index triple).
void ThirdPartials(const KORMathFunctionRN& iF, const double* iX, double* oThird)
{
  const std::size_t n = static_cast<std::size_t>(iF.GetDimension());
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i; j < n; ++j)
      for (std::size_t k = j; k < n; ++k)
      {
        const double value = iF.EvalThirdDeriv(static_cast<long>(i), static_cast<long>(j), static_cast<long>(k), iX);
        const std::size_t index[3] = {i, j, k};
        for (const auto& p : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 1}, std::array<int, 3>{1, 0, 2},
                              std::array<int, 3>{1, 2, 0}, std::array<int, 3>{2, 0, 1}, std::array<int, 3>{2, 1, 0}})
          oThird[(index[p[0]] * n + index[p[1]]) * n + index[p[2]]] = value;
      }
}

// The first iCount entries of the scratch, cleared as fresh storage would be.
template <class T>
T* Cleared(std::vector<T>& ioScratch, std::size_t iCount)
{
  std::fill_n(ioScratch.begin(), iCount, T{});
  return ioScratch.data();
}
} // namespace

KORMathCompositionRNX::KORMathCompositionRNX(const KORMathFunctionRN* iOuter, const KORMathFunctionX* const* iInner)
  : _outer(iOuter)
  , _inner(iInner, iInner + iOuter->GetDimension())
  , _work(_inner.size())
  , _sharedAngle(_inner.data(), _inner.size())
{
}

KORImplementIsA(KORMathCompositionRNX, KORMathFunctionX)

int KORMathCompositionRNX::IsOption(long iMask) const
{
  const long needed = KORCompositionMask(iMask);
  if (!_outer->IsOption(needed))
    return 0;
  for (const KORMathFunctionX* f : _inner)
    if (!f->IsOption(needed))
      return 0;
  return 1;
}

void KORMathCompositionRNX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const bool first = (iMask & OptionFirstDeriv) && oD1;
  const bool second = (iMask & OptionSecondDeriv) && oD2;
  const long inner = OptionValue | (first || second ? OptionFirstDeriv : 0) | (second ? OptionSecondDeriv : 0);
  const std::size_t n = _inner.size();
  double* x = Cleared(_work.values, n);
  double* x1 = Cleared(_work.first, n);
  double* x2 = Cleared(_work.second, n);
  double* gradient = Cleared(_work.gradient, n);
  double* hessian = Cleared(_work.hessian, n * n);
  const unsigned orders = 1u | (first || second ? 2u : 0u) | (second ? 4u : 0u);
  if (!_sharedAngle.Eval(iT, orders, x, x1, x2))
    for (std::size_t i = 0; i < n; ++i)
      _inner[i]->Eval(iT, inner, &x[i], &x1[i], &x2[i]);
  double f = 0.0;
  _outer->Eval(x, (iMask & OptionValue) | (inner & ~OptionValue), &f, gradient, hessian);
  if ((iMask & OptionValue) && oF)
    *oF = f;
  double d1 = 0.0, d2 = 0.0;
  for (std::size_t i = 0; i < n; ++i)
  {
    d1 += gradient[i] * x1[i];
    d2 += gradient[i] * x2[i];
    for (std::size_t j = 0; j < n; ++j)
      d2 += hessian[i * n + j] * x1[i] * x1[j];
  }
  if (first)
    *oD1 = d1;
  if (second)
    *oD2 = d2;
}

double KORMathCompositionRNX::Eval(const double& iT) const
{
  double* x = _work.values.data();
  if (!_sharedAngle.Eval(iT, 1u, x, nullptr, nullptr))
    for (std::size_t i = 0; i < _inner.size(); ++i)
      x[i] = _inner[i]->Eval(iT);
  return _outer->Eval(x);
}

double KORMathCompositionRNX::EvalFirstDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &value, nullptr);
  return value;
}

double KORMathCompositionRNX::EvalSecondDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionSecondDeriv, nullptr, nullptr, &value);
  return value;
}

double KORMathCompositionRNX::EvalThirdDeriv(const double& iT) const
{
  const std::size_t n = _inner.size();
  double* x = Cleared(_work.values, n);
  double* x1 = Cleared(_work.first, n);
  double* x2 = Cleared(_work.second, n);
  double* x3 = Cleared(_work.third, n);
  double* gradient = Cleared(_work.gradient, n);
  double* hessian = Cleared(_work.hessian, n * n);
  for (std::size_t i = 0; i < n; ++i)
  {
    _inner[i]->Eval(iT, OptionValue | OptionFirstDeriv | OptionSecondDeriv, &x[i], &x1[i], &x2[i]);
    x3[i] = _inner[i]->EvalThirdDeriv(iT);
  }
  _outer->Eval(x, OptionFirstDeriv | OptionSecondDeriv, nullptr, gradient, hessian);
  double* third = _work.OuterThird(n);
  ThirdPartials(*_outer, x, third);
  double value = 0.0;
  for (std::size_t i = 0; i < n; ++i)
  {
    value += gradient[i] * x3[i];
    for (std::size_t j = 0; j < n; ++j)
    {
      value += 3.0 * hessian[i * n + j] * x2[i] * x1[j];
      for (std::size_t k = 0; k < n; ++k)
        value += third[(i * n + j) * n + k] * x1[i] * x1[j] * x1[k];
    }
  }
  return value;
}

const KORMathIntervalND& KORMathCompositionRNX::ImageBox(const KORMathInterval& iDomain) const
{
  for (std::size_t i = 0; i < _inner.size(); ++i)
    _work.box.SetInterval(static_cast<long>(i), _inner[i]->Eval(iDomain));
  return _work.box;
}

KORMathInterval KORMathCompositionRNX::Eval(const KORMathInterval& iDomain) const
{
  return _outer->Eval(ImageBox(iDomain));
}

KORMathInterval KORMathCompositionRNX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  const KORMathIntervalND& box = ImageBox(iDomain);
  KORMathInterval value(0.0);
  for (std::size_t i = 0; i < _inner.size(); ++i)
    value += _outer->EvalFirstDeriv(static_cast<long>(i), box) * _inner[i]->EvalFirstDeriv(iDomain);
  return value;
}

KORMathInterval KORMathCompositionRNX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  const std::size_t n = _inner.size();
  const KORMathIntervalND& box = ImageBox(iDomain);
  KORMathInterval* x1 = _work.intervals.data();
  for (std::size_t i = 0; i < n; ++i)
    x1[i] = _inner[i]->EvalFirstDeriv(iDomain);
  KORMathInterval value(0.0);
  for (std::size_t i = 0; i < n; ++i)
  {
    value += _outer->EvalFirstDeriv(static_cast<long>(i), box) * _inner[i]->EvalSecondDeriv(iDomain);
    value += _outer->EvalSecondDeriv(static_cast<long>(i), static_cast<long>(i), box) * x1[i].Square();
    for (std::size_t j = i + 1; j < n; ++j)
      value += 2.0 * _outer->EvalSecondDeriv(static_cast<long>(i), static_cast<long>(j), box) * x1[i] * x1[j];
  }
  return value;
}

KORMathFunctionX* KORMathCompositionRNX::Duplicate() const
{
  return new KORMathCompositionRNX(*this);
}

KORMathFunctionX* KORMathCompositionRNX::DeepDuplicate() const
{
  return DeepCopyOf<OwningCompositionRNX>(_outer, _inner);
}

KORMathCompositionRNXY::KORMathCompositionRNXY(const KORMathFunctionRN* iOuter, const KORMathFunctionXY* const* iInner)
  : _outer(iOuter)
  , _inner(iInner, iInner + iOuter->GetDimension())
  , _work(_inner.size())
{
}

int KORMathCompositionRNXY::IsOption(long iMask) const
{
  const long needed = KORCompositionMask(iMask);
  if ((iMask & ~OptionAll) || !_outer->IsOption(needed))
    return 0;
  for (const KORMathFunctionXY* f : _inner)
    if (!f->IsOption(needed))
      return 0;
  return 1;
}

KORImplementIsA(KORMathCompositionRNXY, KORMathFunctionXY)

void KORMathCompositionRNXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                  double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  const bool second = iMask & OptionSecondDeriv;
  const bool first = second || (iMask & OptionFirstDeriv);
  const long inner = OptionValue | (first ? OptionFirstDeriv : 0) | (second ? OptionSecondDeriv : 0);
  const std::size_t n = _inner.size();
  // Per inner function: value, x, y, xx, xy, yy.
  double* parts = Cleared(_work.parts, 6 * n);
  double* gradient = Cleared(_work.gradient, n);
  double* hessian = Cleared(_work.hessian, n * n);
  double* x = Cleared(_work.values, n);
  for (std::size_t i = 0; i < n; ++i)
  {
    double* p = parts + 6 * i;
    _inner[i]->Eval(iX, iY, inner, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
    x[i] = p[0];
  }
  double f = 0.0;
  _outer->Eval(x, (iMask & OptionValue) | (inner & ~OptionValue), &f, gradient, hessian);
  // Results f, fx, fy, fxx, fxy, fyy: the chain rule per pair of directions.
  double g[6] = {f, 0.0, 0.0, 0.0, 0.0, 0.0};
  for (std::size_t i = 0; i < n; ++i)
  {
    const double* p = parts + 6 * i;
    for (int k = 1; k < 6; ++k)
      g[k] += gradient[i] * p[k];
    if (!second)
      continue;
    for (std::size_t j = 0; j < n; ++j)
    {
      const double* q = parts + 6 * j;
      const double h = hessian[i * n + j];
      g[3] += h * p[1] * q[1];
      g[4] += h * p[1] * q[2];
      g[5] += h * p[2] * q[2];
    }
  }
  double* outputs[6] = {oF, oFx, oFy, oFxx, oFxy, oFyy};
  const long bits[6] = {OptionValue, OptionFirstDeriv, OptionFirstDeriv, OptionSecondDeriv, OptionSecondDeriv,
                        OptionSecondDeriv};
  for (int k = 0; k < 6; ++k)
    if ((iMask & bits[k]) && outputs[k])
      *outputs[k] = g[k];
}

double KORMathCompositionRNXY::Eval(const double& iX, const double& iY) const
{
  double* x = _work.values.data();
  for (std::size_t i = 0; i < _inner.size(); ++i)
    x[i] = _inner[i]->Eval(iX, iY);
  return _outer->Eval(x);
}

double KORMathCompositionRNXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionFirstDeriv, nullptr, &value, nullptr, nullptr, nullptr, nullptr);
  return value;
}

double KORMathCompositionRNXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionFirstDeriv, nullptr, nullptr, &value, nullptr, nullptr, nullptr);
  return value;
}

double KORMathCompositionRNXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, &value, nullptr, nullptr);
  return value;
}

double KORMathCompositionRNXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
  return value;
}

double KORMathCompositionRNXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, nullptr, nullptr, &value);
  return value;
}

double KORMathCompositionRNXY::ThirdDeriv(double iX, double iY, const int (&iDirections)[3]) const
{
  const std::size_t n = _inner.size();
  const int a = iDirections[0], b = iDirections[1], c = iDirections[2];
  // Per inner function: value, first partials [d], second partials [d1][d2], the third of (a, b, c).
  double* x = Cleared(_work.values, n);
  double* first = Cleared(_work.first, 2 * n);
  double* second = Cleared(_work.second, 4 * n);
  double* third = Cleared(_work.third, n);
  for (std::size_t i = 0; i < n; ++i)
  {
    double p[6];
    _inner[i]->Eval(iX, iY, OptionValue | OptionFirstDeriv | OptionSecondDeriv, &p[0], &p[1], &p[2], &p[3], &p[4],
                    &p[5]);
    x[i] = p[0];
    first[2 * i] = p[1];
    first[2 * i + 1] = p[2];
    second[4 * i] = p[3];
    second[4 * i + 1] = second[4 * i + 2] = p[4];
    second[4 * i + 3] = p[5];
    switch (a + b + c)
    {
    case 0:
      third[i] = _inner[i]->EvalThirdDerivX3(iX, iY);
      break;
    case 1:
      third[i] = _inner[i]->EvalThirdDerivX2Y(iX, iY);
      break;
    case 2:
      third[i] = _inner[i]->EvalThirdDerivXY2(iX, iY);
      break;
    default:
      third[i] = _inner[i]->EvalThirdDerivY3(iX, iY);
    }
  }
  double* gradient = Cleared(_work.gradient, n);
  double* hessian = Cleared(_work.hessian, n * n);
  _outer->Eval(x, OptionFirstDeriv | OptionSecondDeriv, nullptr, gradient, hessian);
  double* partials = _work.OuterThird(n);
  ThirdPartials(*_outer, x, partials);
  const auto p1 = [first](std::size_t iI, int iD) { return first[2 * iI + static_cast<std::size_t>(iD)]; };
  const auto p2 = [second](std::size_t iI, int iD1, int iD2)
  { return second[4 * iI + static_cast<std::size_t>(2 * iD1 + iD2)]; };
  double value = 0.0;
  for (std::size_t i = 0; i < n; ++i)
  {
    value += gradient[i] * third[i];
    for (std::size_t j = 0; j < n; ++j)
    {
      value += hessian[i * n + j] * (p2(i, a, b) * p1(j, c) + p2(i, a, c) * p1(j, b) + p2(i, b, c) * p1(j, a));
      for (std::size_t k = 0; k < n; ++k)
        value += partials[(i * n + j) * n + k] * p1(i, a) * p1(j, b) * p1(k, c);
    }
  }
  return value;
}

double KORMathCompositionRNXY::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  return ThirdDeriv(iX, iY, {0, 0, 0});
}

double KORMathCompositionRNXY::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  return ThirdDeriv(iX, iY, {0, 0, 1});
}

double KORMathCompositionRNXY::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  return ThirdDeriv(iX, iY, {0, 1, 1});
}

double KORMathCompositionRNXY::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  return ThirdDeriv(iX, iY, {1, 1, 1});
}

void KORMathCompositionRNXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                  KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy,
                                  KORMathInterval* oFxx, KORMathInterval* oFxy, KORMathInterval* oFyy) const
{
  const bool second = iMask & (OptionSecondDeriv | OptionIntervalSecondDeriv);
  const bool first = iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv);
  const long inner = OptionIntervalValue | (first || second ? OptionIntervalFirstDeriv : 0) |
                     (second ? OptionIntervalSecondDeriv : 0);
  const std::size_t n = _inner.size();
  KORMathInterval* parts = Cleared(_work.intervals, 6 * n);
  KORMathIntervalND& box = _work.box;
  for (std::size_t i = 0; i < n; ++i)
  {
    KORMathInterval* p = parts + 6 * i;
    _inner[i]->Eval(iX, iY, inner, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
    box.SetInterval(static_cast<long>(i), p[0]);
  }
  KORMathInterval g[6] = {};
  if (iMask & (OptionValue | OptionIntervalValue))
    g[0] = _outer->Eval(box);
  if (first || second)
    for (std::size_t i = 0; i < n; ++i)
    {
      const KORMathInterval* p = parts + 6 * i;
      const KORMathInterval slope = _outer->EvalFirstDeriv(static_cast<long>(i), box);
      for (int k = first ? 1 : 3; k < (second ? 6 : 3); ++k)
        g[k] += slope * p[k];
      if (!second)
        continue;
      for (std::size_t j = 0; j < n; ++j)
      {
        const KORMathInterval* q = parts + 6 * j;
        const KORMathInterval h = _outer->EvalSecondDeriv(static_cast<long>(i), static_cast<long>(j), box);
        g[3] += h * p[1] * q[1];
        g[4] += h * p[1] * q[2];
        g[5] += h * p[2] * q[2];
      }
    }
  KORMathInterval* outputs[6] = {oF, oFx, oFy, oFxx, oFxy, oFyy};
  const bool asked[6] = {(iMask & (OptionValue | OptionIntervalValue)) != 0, first, first, second, second, second};
  for (int k = 0; k < 6; ++k)
    if (asked[k] && outputs[k])
      *outputs[k] = g[k];
}

KORMathInterval KORMathCompositionRNXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalValue, &value, nullptr, nullptr, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathCompositionRNXY::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalFirstDeriv, nullptr, &value, nullptr, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathCompositionRNXY::EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalFirstDeriv, nullptr, nullptr, &value, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathCompositionRNXY::EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, &value, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathCompositionRNXY::EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
  return value;
}

KORMathInterval KORMathCompositionRNXY::EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, nullptr, nullptr, &value);
  return value;
}

KORMathFunctionXY* KORMathCompositionRNXY::Duplicate() const
{
  return new KORMathCompositionRNXY(*this);
}

KORMathFunctionXY* KORMathCompositionRNXY::DeepDuplicate() const
{
  return DeepCopyOf<OwningCompositionRNXY>(_outer, _inner);
}
