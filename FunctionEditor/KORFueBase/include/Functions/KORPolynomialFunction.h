#ifndef KORPolynomialFunction_h
#define KORPolynomialFunction_h

#include "KORPrimaryFunction.h"

// A polynomial in u = x - start, coefficients highest power first; given directly or solved from
// point, slope and bend constraints.
class KORPolynomialFunction : public KORPrimaryFunction
{
public:
  KORPolynomialFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients);
  KORPolynomialFunction(KORFunction* iOwner, double iStart, KORListPtrKORConstraint* iConstraints);
  ~KORPolynomialFunction() override;

  KORPrimaryFunction* GetCopy(KORFunction* iOwner) override;
  double Evaluate(double iX, int iMode) override;
  double EvaluateDerivative(int iOrder, double iX, int iMode) override;
  KORPrimaryFunction* GetDerivative() override;
  KORPrimaryFunction* GetIntegrative() override;
  void Dump() override;
  KORPrimaryFunctionRep* GetRep() override;
  KORPrimaryFunctionStartRep* GetStartRep() override;
  double GetYMin() override;
  double GetYMax() override;
  KORUnicodeString GetName() override;
  KORUnicodeString GetDataName(int iIndex) override;
  KORUnicodeString GetExpression() override;
  const char* GetClassId() override;
  // Solves the coefficients from the constraints; a singular system keeps the old coefficients.
  void ComputeCoefficients() override;

  // The coefficient count - 1 (-1 without coefficients).
  virtual int GetOrder();
  // "Order = n".
  virtual KORUnicodeString GetOrderName();

private:
  // The smallest or the largest of the samples of the range.
  double SampledExtreme(bool iMaximum);
};

#endif
