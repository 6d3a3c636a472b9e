#ifndef KORPCurveEquation_h
#define KORPCurveEquation_h

#include "KORPCurve.h"

class KORMathFunctionX;
class KORSurface;

extern const IID IID_KORPCurveEquation;

// A p-curve whose u and v are given by two functions of one variable.
class KORPCurveEquation : public KORPCurve
{
  KORDeclareInterface(KORPCurveEquation)

public:
  virtual void Set(const KORMathFunctionX* iU, const KORMathFunctionX* iV, double iStart, double iEnd,
                   double iMaxStart, double iMaxEnd, KORSurface* iSupport) = 0;
  virtual void SetEquationU(const KORMathFunctionX* iU) = 0;
  virtual void SetEquationV(const KORMathFunctionX* iV) = 0;
};

KORDeclareHandler(KORPCurveEquation, KORPCurve);

#endif
