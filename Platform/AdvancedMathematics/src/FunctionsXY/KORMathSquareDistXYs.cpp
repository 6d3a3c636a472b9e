#include "KORMathSquareDistXYs.h"

#include "KORIsClassName.h"
#include "KORMathFunctionX.h"

#include <cstddef>

// With d = C1(x) - C2(y): F = d.d, Fx = 2 d.C1', Fy = -2 d.C2', Fxx = 2 (C1'.C1' + d.C1''),
// Fxy = -2 C1'.C2', Fyy = 2 (C2'.C2' - d.C2''), Fxxx = 2 (3 C1'.C1'' + d.C1'''), Fxxy = -2 C1''.C2',
// Fxyy = -2 C1'.C2'', Fyyy = 2 (3 C2'.C2'' - d.C2''').

namespace
{
class OwningSquareDistXYs : public KORMathSquareDistXYs
{
public:
  OwningSquareDistXYs(long iDimension, const KORMathFunctionX* const* iFirst, const KORMathFunctionX* const* iSecond)
    : KORMathSquareDistXYs(iDimension, iFirst, iSecond)
  {
  }
  OwningSquareDistXYs(const OwningSquareDistXYs&) = delete;
  OwningSquareDistXYs& operator=(const OwningSquareDistXYs&) = delete;
  ~OwningSquareDistXYs() override
  {
    for (const KORMathFunctionX* f : _first)
      delete f;
    for (const KORMathFunctionX* f : _second)
      delete f;
  }
  KORMathFunctionXY* Duplicate() const override { return DeepDuplicate(); }
};

// Value and the first three derivatives of the coordinates of a curve at t, as asked.
struct CurveJet
{
  std::vector<double> c[4];
};

CurveJet JetOf(const std::vector<const KORMathFunctionX*>& iCurve, double iT, int iOrder)
{
  CurveJet jet;
  for (int k = 0; k <= iOrder; ++k)
    jet.c[k].resize(iCurve.size());
  const long mask = KORMathFunctionX::OptionValue | (iOrder >= 1 ? KORMathFunctionX::OptionFirstDeriv : 0) |
                    (iOrder >= 2 ? KORMathFunctionX::OptionSecondDeriv : 0);
  for (std::size_t i = 0; i < iCurve.size(); ++i)
  {
    double values[3] = {0.0, 0.0, 0.0};
    iCurve[i]->Eval(iT, mask, &values[0], &values[1], &values[2]);
    for (int k = 0; k <= iOrder && k < 3; ++k)
      jet.c[k][i] = values[k];
    if (iOrder >= 3)
      jet.c[3][i] = iCurve[i]->EvalThirdDeriv(iT);
  }
  return jet;
}

double Dot(const std::vector<double>& iA, const std::vector<double>& iB)
{
  double sum = 0.0;
  for (std::size_t i = 0; i < iA.size(); ++i)
    sum += iA[i] * iB[i];
  return sum;
}

std::vector<double> Difference(const CurveJet& iFirst, const CurveJet& iSecond)
{
  std::vector<double> d(iFirst.c[0].size());
  for (std::size_t i = 0; i < d.size(); ++i)
    d[i] = iFirst.c[0][i] - iSecond.c[0][i];
  return d;
}
} // namespace

KORMathSquareDistXYs::KORMathSquareDistXYs(long iDimension, const KORMathFunctionX* const* iFirst,
                                           const KORMathFunctionX* const* iSecond)
{
  if (iDimension <= 0)
    return;
  _first.assign(iFirst, iFirst + iDimension);
  _second.assign(iSecond, iSecond + iDimension);
}

int KORMathSquareDistXYs::IsAKindOf(const char* iClassName) const
{
  return KORIsClassName(iClassName, "KORMathSquareDistXYs") || KORMathFunctionXY::IsAKindOf(iClassName);
}

int KORMathSquareDistXYs::IsOption(long iMask) const
{
  if (iMask & ~OptionAll)
    return 0;
  for (std::size_t i = 0; i < _first.size(); ++i)
    if (!_first[i]->IsOption(iMask) || !_second[i]->IsOption(iMask))
      return 0;
  return 1;
}

const char* KORMathSquareDistXYs::IsA() const
{
  return "KORMathSquareDistXYs";
}

void KORMathSquareDistXYs::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                                double* oFxx, double* oFxy, double* oFyy) const
{
  const int order = (iMask & OptionSecondDeriv) ? 2 : (iMask & OptionFirstDeriv) ? 1 : 0;
  const CurveJet first = JetOf(_first, iX, order);
  const CurveJet second = JetOf(_second, iY, order);
  const std::vector<double> d = Difference(first, second);
  const auto put = [](double* oValue, double iValue)
  {
    if (oValue)
      *oValue = iValue;
  };
  if (iMask & OptionValue)
    put(oF, Dot(d, d));
  if (iMask & OptionFirstDeriv)
  {
    put(oFx, 2.0 * Dot(d, first.c[1]));
    put(oFy, -2.0 * Dot(d, second.c[1]));
  }
  if (iMask & OptionSecondDeriv)
  {
    put(oFxx, 2.0 * (Dot(first.c[1], first.c[1]) + Dot(d, first.c[2])));
    put(oFxy, -2.0 * Dot(first.c[1], second.c[1]));
    put(oFyy, 2.0 * (Dot(second.c[1], second.c[1]) - Dot(d, second.c[2])));
  }
}

double KORMathSquareDistXYs::Eval(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionValue, &value, nullptr, nullptr, nullptr, nullptr, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalFirstDerivX(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionFirstDeriv, nullptr, &value, nullptr, nullptr, nullptr, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalFirstDerivY(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionFirstDeriv, nullptr, nullptr, &value, nullptr, nullptr, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, &value, nullptr, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
  return value;
}

double KORMathSquareDistXYs::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, nullptr, nullptr, &value);
  return value;
}

double KORMathSquareDistXYs::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  const CurveJet first = JetOf(_first, iX, 3);
  const std::vector<double> d = Difference(first, JetOf(_second, iY, 0));
  return 2.0 * (3.0 * Dot(first.c[1], first.c[2]) + Dot(d, first.c[3]));
}

double KORMathSquareDistXYs::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  return -2.0 * Dot(JetOf(_first, iX, 2).c[2], JetOf(_second, iY, 1).c[1]);
}

double KORMathSquareDistXYs::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  return -2.0 * Dot(JetOf(_first, iX, 1).c[1], JetOf(_second, iY, 2).c[2]);
}

double KORMathSquareDistXYs::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  const CurveJet second = JetOf(_second, iY, 3);
  const std::vector<double> d = Difference(JetOf(_first, iX, 0), second);
  return 2.0 * (3.0 * Dot(second.c[1], second.c[2]) - Dot(d, second.c[3]));
}

void KORMathSquareDistXYs::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy,
                                KORMathInterval* oFxx, KORMathInterval* oFxy, KORMathInterval* oFyy) const
{
  const bool value = iMask & (OptionValue | OptionIntervalValue);
  const bool first = iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv);
  const bool second = iMask & (OptionSecondDeriv | OptionIntervalSecondDeriv);
  KORMathInterval f(0.0), fx(0.0), fy(0.0), fxx(0.0), fxy(0.0), fyy(0.0);
  for (std::size_t i = 0; i < _first.size(); ++i)
  {
    const KORMathInterval d = _first[i]->Eval(iX) - _second[i]->Eval(iY);
    if (value)
      f += d.Square();
    if (!first && !second)
      continue;
    const KORMathInterval c1 = _first[i]->EvalFirstDeriv(iX);
    const KORMathInterval c2 = _second[i]->EvalFirstDeriv(iY);
    if (first)
    {
      fx += 2.0 * d * c1;
      fy -= 2.0 * d * c2;
    }
    if (second)
    {
      fxx += 2.0 * (c1.Square() + d * _first[i]->EvalSecondDeriv(iX));
      fxy -= 2.0 * c1 * c2;
      fyy += 2.0 * (c2.Square() - d * _second[i]->EvalSecondDeriv(iY));
    }
  }
  const auto put = [](KORMathInterval* oValue, const KORMathInterval& iValue)
  {
    if (oValue)
      *oValue = iValue;
  };
  if (value)
    put(oF, f);
  if (first)
  {
    put(oFx, fx);
    put(oFy, fy);
  }
  if (second)
  {
    put(oFxx, fxx);
    put(oFxy, fxy);
    put(oFyy, fyy);
  }
}

KORMathInterval KORMathSquareDistXYs::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalValue, &value, nullptr, nullptr, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalFirstDeriv, nullptr, &value, nullptr, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalFirstDeriv, nullptr, nullptr, &value, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, &value, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
  return value;
}

KORMathInterval KORMathSquareDistXYs::EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, nullptr, nullptr, &value);
  return value;
}

KORMathFunctionXY* KORMathSquareDistXYs::Duplicate() const
{
  return new KORMathSquareDistXYs(*this);
}

KORMathFunctionXY* KORMathSquareDistXYs::DeepDuplicate() const
{
  std::vector<const KORMathFunctionX*> first, second;
  for (std::size_t i = 0; i < _first.size(); ++i)
  {
    first.push_back(_first[i]->DeepDuplicate());
    second.push_back(_second[i]->DeepDuplicate());
  }
  return new OwningSquareDistXYs(GetDimension(), first.data(), second.data());
}

int KORMathSquareDistXYs::GetSize() const
{
  return static_cast<int>(sizeof(KORMathSquareDistXYs) + 2 * _first.size() * sizeof(void*));
}
