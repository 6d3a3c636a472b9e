#include "KORMathCombinationX.h"

#include "KORClassNameMacros.h"
#include "KORMathCombinationXDel.h"
#include "KORMathStream.h"

#include <algorithm>

KORMathCombinationX::KORMathCombinationX(long iCount, const KORMathFunctionX* const* iFunctions,
                                         const double* iCoefficients, double iConstant)
  : _constant(iConstant)
{
  if (iCount <= 0)
    return;
  _functions.assign(iFunctions, iFunctions + iCount);
  _coefficients.assign(iCoefficients, iCoefficients + iCount);
}

KORImplementIsA(KORMathCombinationX, KORMathFunctionX)

int KORMathCombinationX::IsOption(long iMask) const
{
  return std::all_of(_functions.begin(), _functions.end(),
                     [iMask](const KORMathFunctionX* iFunction) { return iFunction->IsOption(iMask); });
}

void KORMathCombinationX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  double sums[3] = {_constant, 0.0, 0.0};
  for (std::size_t i = 0; i < _functions.size(); ++i)
  {
    double terms[3] = {0.0, 0.0, 0.0};
    _functions[i]->Eval(iT, iMask, &terms[0], &terms[1], &terms[2]);
    for (int order = 0; order < 3; ++order)
      sums[order] += _coefficients[i] * terms[order];
  }
  if ((iMask & OptionValue) && oF)
    *oF = sums[0];
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = sums[1];
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = sums[2];
}

double KORMathCombinationX::Eval(const double& iT) const
{
  double sum = _constant;
  for (std::size_t i = 0; i < _functions.size(); ++i)
    sum += _coefficients[i] * _functions[i]->Eval(iT);
  return sum;
}

double KORMathCombinationX::EvalFirstDeriv(const double& iT) const
{
  double sum = 0.0;
  for (std::size_t i = 0; i < _functions.size(); ++i)
    sum += _coefficients[i] * _functions[i]->EvalFirstDeriv(iT);
  return sum;
}

double KORMathCombinationX::EvalSecondDeriv(const double& iT) const
{
  double sum = 0.0;
  for (std::size_t i = 0; i < _functions.size(); ++i)
    sum += _coefficients[i] * _functions[i]->EvalSecondDeriv(iT);
  return sum;
}

double KORMathCombinationX::EvalThirdDeriv(const double& iT) const
{
  double sum = 0.0;
  for (std::size_t i = 0; i < _functions.size(); ++i)
    sum += _coefficients[i] * _functions[i]->EvalThirdDeriv(iT);
  return sum;
}

KORMathInterval KORMathCombinationX::Eval(const KORMathInterval& iDomain) const
{
  KORMathInterval sum(_constant);
  for (std::size_t i = 0; i < _functions.size(); ++i)
    sum += _coefficients[i] * _functions[i]->Eval(iDomain);
  return sum;
}

KORMathInterval KORMathCombinationX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  KORMathInterval sum(0.0);
  for (std::size_t i = 0; i < _functions.size(); ++i)
    sum += _coefficients[i] * _functions[i]->EvalFirstDeriv(iDomain);
  return sum;
}

KORMathInterval KORMathCombinationX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  KORMathInterval sum(0.0);
  for (std::size_t i = 0; i < _functions.size(); ++i)
    sum += _coefficients[i] * _functions[i]->EvalSecondDeriv(iDomain);
  return sum;
}

KORMathFunctionX* KORMathCombinationX::Duplicate() const
{
  return new KORMathCombinationX(*this);
}

KORMathFunctionX* KORMathCombinationX::DeepDuplicate() const
{
  std::vector<const KORMathFunctionX*> copies;
  copies.reserve(_functions.size());
  for (const KORMathFunctionX* function : _functions)
    copies.push_back(function->DeepDuplicate());
  return new KORMathCombinationXDel(GetNumberOfFunctions(), copies.data(), _coefficients.data(), _constant);
}

short KORMathCombinationX::GetStreamType() const
{
  return 4;
}

void KORMathCombinationX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  ioStream.WriteLong(GetNumberOfFunctions());
  for (double coefficient : _coefficients)
    ioStream.WriteDouble(coefficient);
  ioStream.WriteDouble(_constant);
  for (const KORMathFunctionX* function : _functions)
    StreamFunction(ioStream, function);
}

int KORMathCombinationX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathCombinationX) + _functions.size() * (sizeof(double) + sizeof(void*)));
}

KORMathCombinationXDel::KORMathCombinationXDel(long iCount, const KORMathFunctionX* const* iFunctions,
                                               const double* iCoefficients, double iConstant)
  : KORMathCombinationX(iCount, iFunctions, iCoefficients, iConstant)
{
}

KORMathCombinationXDel::~KORMathCombinationXDel()
{
  for (const KORMathFunctionX* function : _functions)
    delete function;
}

KORImplementIsA(KORMathCombinationXDel, KORMathCombinationX)

KORMathFunctionX* KORMathCombinationXDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathCombinationXDel::GetSize() const
{
  int size = static_cast<int>(sizeof(KORMathCombinationXDel) + _functions.size() * (sizeof(double) + sizeof(void*)));
  for (const KORMathFunctionX* function : _functions)
    size += function->GetSize();
  return size;
}
