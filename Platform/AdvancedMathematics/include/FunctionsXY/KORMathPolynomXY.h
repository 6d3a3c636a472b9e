#ifndef KORMathPolynomXY_h
#define KORMathPolynomXY_h

#include "KORMathFunctionXY.h"

#include <vector>

// Polynomial sum of K[k][l] x^k y^l, k up to the degree in x and l up to the degree in y. The
// coefficients lie row by row in k: K[k][l] is entry k (degree in y + 1) + l. Its interval forms
// enclose the range through Bernstein coefficients, tight to rounding at the ends of their hull.
class KORMathPolynomXY : public KORMathFunctionXY
{
public:
  // Degrees and (iDegreeX + 1)(iDegreeY + 1) coefficients; null coefficients give the zero polynomial.
  explicit KORMathPolynomXY(long iDegreeX = 0, long iDegreeY = 0, const double* iCoefficients = nullptr);
  KORMathPolynomXY(const KORMathPolynomXY&) = default;
  KORMathPolynomXY& operator=(const KORMathPolynomXY&) = default;
  ~KORMathPolynomXY() override = default;

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  void SetCoefficients(long iDegreeX, long iDegreeY, const double* iCoefficients);
  long GetDegreeX() const { return _degreeX; }
  long GetDegreeY() const { return _degreeY; }
  const double* GetCoefficients() const { return _coefficients.data(); }
  double GetCoefficient(long iK, long iL) const;

  KORMathPolynomXY& operator+=(double iConstant);
  KORMathPolynomXY& operator+=(const KORMathPolynomXY& iOther);
  KORMathPolynomXY& operator*=(double iFactor);
  // The polynomial of the partial derivative of order iOrderX in x and iOrderY in y.
  KORMathPolynomXY Derivative(long iOrderX, long iOrderY) const;
  // iConstant + sum of iCoefficients[i] iPolynomials[i].
  static KORMathPolynomXY Combination(long iCount, const KORMathPolynomXY* const* iPolynomials,
                                      const double* iCoefficients, double iConstant);

  using KORMathFunctionXY::Eval;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  double Eval(const double& iX, const double& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivX3(const double& iX, const double& iY) const override;
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override;
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivY3(const double& iX, const double& iY) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;

  KORMathFunctionXY* Duplicate() const override;
  // Record 101: Long degree in x, Long degree in y, the coefficients in their layout.
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

  KORMathFunctionXY* CreateDerivX() const override;
  KORMathFunctionXY* CreateDerivY() const override;
  // Polynomials of one variable.
  KORMathFunctionX* CreateIsoparX(const double& iX) const override;
  KORMathFunctionX* CreateIsoparY(const double& iY) const override;
  // The polynomial sum when every function is a polynomial.
  KORMathFunctionXY* FormalCombination(long iCount, const KORMathFunctionXY* const* iFunctions,
                                       const double* iCoefficients, double iConstant) const override;

protected:
  // The Bernstein hull of the coefficients, whatever a derived class makes of the interval forms.
  KORMathInterval RComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const override;

private:
  // Value of the partial derivative of order (iOrderX, iOrderY) at (iX, iY), by nested Horner schemes.
  double DerivativeAt(long iOrderX, long iOrderY, double iX, double iY) const;
  KORMathInterval DerivativeOn(long iOrderX, long iOrderY, const KORMathInterval& iX, const KORMathInterval& iY) const;

  long _degreeX = 0;
  long _degreeY = 0;
  std::vector<double> _coefficients;
};

#endif
