#include "KORMathPolynomXY.h"

#include "FunctionsXY/KORBernsteinXY.h"
#include "KORClassNameMacros.h"
#include "KORMathPolynomX.h"
#include "KORMathStream.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace
{
// k (k - 1) ... (k - order + 1): the factor of the derivative of order iOrder of t^k.
double Falling(long iK, long iOrder)
{
  double factor = 1.0;
  for (long j = 0; j < iOrder; ++j)
    factor *= static_cast<double>(iK - j);
  return factor;
}

// The coefficients of the derivative of orders (iOrderX, iOrderY), of degrees lowered by those orders.
void WriteDerivativeXY(const KORMathPolynomXY& iP, long iOrderX, long iOrderY, double* oCoefficients)
{
  const long degreeX = iP.GetDegreeX() - iOrderX;
  const long degreeY = iP.GetDegreeY() - iOrderY;
  for (long k = 0; k <= degreeX; ++k)
    for (long l = 0; l <= degreeY; ++l)
      oCoefficients[k * (degreeY + 1) + l] =
          Falling(k + iOrderX, iOrderX) * Falling(l + iOrderY, iOrderY) * iP.GetCoefficient(k + iOrderX, l + iOrderY);
}

const KORMathPolynomXY* AsPolynomialXY(const KORMathFunctionXY* iFunction)
{
  return iFunction && iFunction->IsAKindOf("KORMathPolynomXY") ? static_cast<const KORMathPolynomXY*>(iFunction)
                                                               : nullptr;
}
} // namespace

KORMathPolynomXY::KORMathPolynomXY(long iDegreeX, long iDegreeY, const double* iCoefficients)
{
  SetCoefficients(iDegreeX, iDegreeY, iCoefficients);
}

int KORMathPolynomXY::IsOption(long iMask) const
{
  return (iMask & ~OptionAll) == 0;
}

KORImplementIsA(KORMathPolynomXY, KORMathFunctionXY)

void KORMathPolynomXY::SetCoefficients(long iDegreeX, long iDegreeY, const double* iCoefficients)
{
  _degreeX = std::max(iDegreeX, 0L);
  _degreeY = std::max(iDegreeY, 0L);
  _coefficients.assign(static_cast<std::size_t>((_degreeX + 1) * (_degreeY + 1)), 0.0);
  if (iCoefficients)
    std::copy(iCoefficients, iCoefficients + _coefficients.size(), _coefficients.begin());
}

double KORMathPolynomXY::GetCoefficient(long iK, long iL) const
{
  if (iK < 0 || iK > _degreeX || iL < 0 || iL > _degreeY)
    return 0.0;
  return _coefficients[static_cast<std::size_t>(iK * (_degreeY + 1) + iL)];
}

KORMathPolynomXY& KORMathPolynomXY::operator+=(double iConstant)
{
  _coefficients[0] += iConstant;
  return *this;
}

KORMathPolynomXY& KORMathPolynomXY::operator+=(const KORMathPolynomXY& iOther)
{
  const long degreeX = std::max(_degreeX, iOther._degreeX);
  const long degreeY = std::max(_degreeY, iOther._degreeY);
  std::vector<double> sum(static_cast<std::size_t>((degreeX + 1) * (degreeY + 1)), 0.0);
  for (long k = 0; k <= degreeX; ++k)
    for (long l = 0; l <= degreeY; ++l)
      sum[static_cast<std::size_t>(k * (degreeY + 1) + l)] = GetCoefficient(k, l) + iOther.GetCoefficient(k, l);
  _degreeX = degreeX;
  _degreeY = degreeY;
  _coefficients = std::move(sum);
  return *this;
}

KORMathPolynomXY& KORMathPolynomXY::operator*=(double iFactor)
{
  for (double& coefficient : _coefficients)
    coefficient *= iFactor;
  return *this;
}

KORMathPolynomXY KORMathPolynomXY::Derivative(long iOrderX, long iOrderY) const
{
  if (iOrderX > _degreeX || iOrderY > _degreeY)
    return KORMathPolynomXY();
  const long degreeX = _degreeX - iOrderX;
  const long degreeY = _degreeY - iOrderY;
  std::vector<double> derivative(static_cast<std::size_t>((degreeX + 1) * (degreeY + 1)));
  WriteDerivativeXY(*this, iOrderX, iOrderY, derivative.data());
  return KORMathPolynomXY(degreeX, degreeY, derivative.data());
}

KORMathPolynomXY KORMathPolynomXY::Combination(long iCount, const KORMathPolynomXY* const* iPolynomials,
                                               const double* iCoefficients, double iConstant)
{
  // Summed in place on the widest degrees: one allocation however many terms.
  long degreeX = 0, degreeY = 0;
  for (long i = 0; i < iCount; ++i)
  {
    degreeX = std::max(degreeX, iPolynomials[i]->_degreeX);
    degreeY = std::max(degreeY, iPolynomials[i]->_degreeY);
  }
  KORMathPolynomXY sum(degreeX, degreeY, nullptr);
  sum._coefficients[0] = iConstant;
  for (long i = 0; i < iCount; ++i)
  {
    const KORMathPolynomXY& term = *iPolynomials[i];
    for (long k = 0; k <= term._degreeX; ++k)
      for (long l = 0; l <= term._degreeY; ++l)
        sum._coefficients[static_cast<std::size_t>(k * (degreeY + 1) + l)] +=
          iCoefficients[i] * term._coefficients[static_cast<std::size_t>(k * (term._degreeY + 1) + l)];
  }
  return sum;
}

double KORMathPolynomXY::DerivativeAt(long iOrderX, long iOrderY, double iX, double iY) const
{
  // Horner in x over the rows, each row a Horner scheme in y.
  double value = 0.0;
  for (long k = _degreeX; k >= iOrderX; --k)
  {
    const double* row = _coefficients.data() + k * (_degreeY + 1);
    double inY = 0.0;
    for (long l = _degreeY; l >= iOrderY; --l)
      inY = inY * iY + Falling(l, iOrderY) * row[l];
    value = value * iX + Falling(k, iOrderX) * inY;
  }
  return value;
}

KORMathInterval KORMathPolynomXY::DerivativeOn(long iOrderX, long iOrderY, const KORMathInterval& iX,
                                               const KORMathInterval& iY) const
{
  if (iOrderX == 0 && iOrderY == 0)
    return KORBernsteinHullXY(_coefficients.data(), static_cast<int>(_degreeX), static_cast<int>(_degreeY), iX, iY);
  const long degreeX = _degreeX - iOrderX;
  const long degreeY = _degreeY - iOrderY;
  constexpr long kSmallSize = 64;
  if (degreeX < 0 || degreeY < 0 || (degreeX + 1) * (degreeY + 1) > kSmallSize)
  {
    const KORMathPolynomXY derivative = Derivative(iOrderX, iOrderY);
    return KORBernsteinHullXY(derivative.GetCoefficients(), static_cast<int>(derivative._degreeX),
                              static_cast<int>(derivative._degreeY), iX, iY);
  }
  // The derivative's coefficients on the stack: enclosures run in the solvers' inner loops.
  std::array<double, kSmallSize> derivative;
  WriteDerivativeXY(*this, iOrderX, iOrderY, derivative.data());
  return KORBernsteinHullXY(derivative.data(), static_cast<int>(degreeX), static_cast<int>(degreeY), iX, iY);
}

void KORMathPolynomXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                            double* oFxx, double* oFxy, double* oFyy) const
{
  if (!(iMask & (OptionFirstDeriv | OptionSecondDeriv)))
  {
    if ((iMask & OptionValue) && oF)
      *oF = DerivativeAt(0, 0, iX, iY);
    return;
  }
  // The whole jet in one pass over the rows, each entry summed as DerivativeAt sums it (the falling
  // factors are exact), so that every form gives the same bits.
  double value = 0.0, dx = 0.0, dy = 0.0, dxx = 0.0, dxy = 0.0, dyy = 0.0;
  for (long k = _degreeX; k >= 0; --k)
  {
    const double* row = _coefficients.data() + k * (_degreeY + 1);
    double inY0 = 0.0, inY1 = 0.0, inY2 = 0.0;
    for (long l = _degreeY; l >= 0; --l)
    {
      const double factor = static_cast<double>(l);
      inY0 = inY0 * iY + row[l];
      if (l >= 1)
        inY1 = inY1 * iY + factor * row[l];
      if (l >= 2)
        inY2 = inY2 * iY + factor * (factor - 1.0) * row[l];
    }
    const double factor = static_cast<double>(k);
    value = value * iX + inY0;
    dy = dy * iX + inY1;
    dyy = dyy * iX + inY2;
    if (k >= 1)
    {
      dx = dx * iX + factor * inY0;
      dxy = dxy * iX + factor * inY1;
    }
    if (k >= 2)
      dxx = dxx * iX + factor * (factor - 1.0) * inY0;
  }
  const double jet[6] = {value, dx, dy, dxx, dxy, dyy};
  double* const outputs[6] = {oF, oFx, oFy, oFxx, oFxy, oFyy};
  const long masks[6] = {OptionValue, OptionFirstDeriv, OptionFirstDeriv, OptionSecondDeriv, OptionSecondDeriv,
                         OptionSecondDeriv};
  for (int i = 0; i < 6; ++i)
    if ((iMask & masks[i]) && outputs[i])
      *outputs[i] = jet[i];
}

double KORMathPolynomXY::Eval(const double& iX, const double& iY) const
{
  return DerivativeAt(0, 0, iX, iY);
}

double KORMathPolynomXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  return DerivativeAt(1, 0, iX, iY);
}

double KORMathPolynomXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  return DerivativeAt(0, 1, iX, iY);
}

double KORMathPolynomXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  return DerivativeAt(2, 0, iX, iY);
}

double KORMathPolynomXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  return DerivativeAt(1, 1, iX, iY);
}

double KORMathPolynomXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  return DerivativeAt(0, 2, iX, iY);
}

double KORMathPolynomXY::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  return DerivativeAt(3, 0, iX, iY);
}

double KORMathPolynomXY::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  return DerivativeAt(2, 1, iX, iY);
}

double KORMathPolynomXY::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  return DerivativeAt(1, 2, iX, iY);
}

double KORMathPolynomXY::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  return DerivativeAt(0, 3, iX, iY);
}

KORMathInterval KORMathPolynomXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return DerivativeOn(0, 0, iX, iY);
}

KORMathInterval KORMathPolynomXY::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return DerivativeOn(1, 0, iX, iY);
}

KORMathInterval KORMathPolynomXY::EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return DerivativeOn(0, 1, iX, iY);
}

KORMathInterval KORMathPolynomXY::EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return DerivativeOn(2, 0, iX, iY);
}

KORMathInterval KORMathPolynomXY::EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return DerivativeOn(1, 1, iX, iY);
}

KORMathInterval KORMathPolynomXY::EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return DerivativeOn(0, 2, iX, iY);
}

KORMathInterval KORMathPolynomXY::RComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return DerivativeOn(0, 0, iX, iY);
}

KORMathFunctionXY* KORMathPolynomXY::Duplicate() const
{
  return new KORMathPolynomXY(*this);
}

short KORMathPolynomXY::GetStreamType() const
{
  return 101;
}

void KORMathPolynomXY::Stream(KORMathStream& ioStream) const
{
  // Always the plain polynomial record, also for a derived class.
  ioStream.WriteShort(101);
  ioStream.WriteLong(_degreeX);
  ioStream.WriteLong(_degreeY);
  for (double coefficient : _coefficients)
    ioStream.WriteDouble(coefficient);
}

int KORMathPolynomXY::GetSize() const
{
  return static_cast<int>(sizeof(KORMathPolynomXY) + _coefficients.size() * sizeof(double));
}

KORMathFunctionXY* KORMathPolynomXY::CreateDerivX() const
{
  return new KORMathPolynomXY(Derivative(1, 0));
}

KORMathFunctionXY* KORMathPolynomXY::CreateDerivY() const
{
  return new KORMathPolynomXY(Derivative(0, 1));
}

KORMathFunctionX* KORMathPolynomXY::CreateIsoparX(const double& iX) const
{
  // Column l: sum over k of K[k][l] x^k.
  std::vector<double> inY(static_cast<std::size_t>(_degreeY) + 1, 0.0);
  for (long l = 0; l <= _degreeY; ++l)
    for (long k = _degreeX; k >= 0; --k)
      inY[static_cast<std::size_t>(l)] = inY[static_cast<std::size_t>(l)] * iX + GetCoefficient(k, l);
  return new KORMathPolynomX(static_cast<int>(_degreeY), inY.data());
}

KORMathFunctionX* KORMathPolynomXY::CreateIsoparY(const double& iY) const
{
  std::vector<double> inX(static_cast<std::size_t>(_degreeX) + 1, 0.0);
  for (long k = 0; k <= _degreeX; ++k)
    for (long l = _degreeY; l >= 0; --l)
      inX[static_cast<std::size_t>(k)] = inX[static_cast<std::size_t>(k)] * iY + GetCoefficient(k, l);
  return new KORMathPolynomX(static_cast<int>(_degreeX), inX.data());
}

KORMathFunctionXY* KORMathPolynomXY::FormalCombination(long iCount, const KORMathFunctionXY* const* iFunctions,
                                                       const double* iCoefficients, double iConstant) const
{
  std::vector<const KORMathPolynomXY*> polynomials;
  for (long i = 0; i < iCount; ++i)
  {
    const KORMathPolynomXY* polynomial = AsPolynomialXY(iFunctions[i]);
    if (!polynomial)
      return nullptr;
    polynomials.push_back(polynomial);
  }
  return new KORMathPolynomXY(Combination(iCount, polynomials.data(), iCoefficients, iConstant));
}
