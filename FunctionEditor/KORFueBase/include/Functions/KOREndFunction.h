#ifndef KOREndFunction_h
#define KOREndFunction_h

#include "KORPrimaryFunction.h"

// The end marker of a function: its start is the function's end, and it carries the value there.
class KOREndFunction : public KORPrimaryFunction
{
public:
  KOREndFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients);
  ~KOREndFunction() override;

  KORPrimaryFunction* GetCopy(KORFunction* iOwner) override;
  double Evaluate(double iX, int iMode) override;
  double EvaluateDerivative(int iOrder, double iX, int iMode) override;
  // A copy of the marker without owner.
  KORPrimaryFunction* GetDerivative() override;
  KORPrimaryFunction* GetIntegrative() override;
  int ValideIntervalStart(double iX) override;
  KORPrimaryFunctionRep* GetRep() override;
  KORPrimaryFunctionStartRep* GetStartRep() override;
  double GetIntervalEnd() override;
  KORUnicodeString GetName() override;
  const char* GetClassId() override;

private:
  KORPrimaryFunction* PieceBefore();
};

#endif
