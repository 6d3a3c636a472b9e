#ifndef KORMathCombinationX_h
#define KORMathCombinationX_h

#include "KORMathFunctionX.h"

#include <vector>

// c0 + sum of c_i f_i(t), referring to the functions.
class KORMathCombinationX : public KORMathFunctionX
{
public:
  KORMathCombinationX(long iCount, const KORMathFunctionX* const* iFunctions, const double* iCoefficients,
                      double iConstant);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  long GetNumberOfFunctions() const { return static_cast<long>(_functions.size()); }
  const KORMathFunctionX* GetFunction(long iIndex) const { return _functions[static_cast<std::size_t>(iIndex)]; }
  double GetCoefficient(long iIndex) const { return _coefficients[static_cast<std::size_t>(iIndex)]; }
  double GetConstant() const { return _constant; }

  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

protected:
  std::vector<const KORMathFunctionX*> _functions;
  std::vector<double> _coefficients;
  double _constant;
};

#endif
