#ifndef KORExponentialFunction_h
#define KORExponentialFunction_h

#include "KORPrimaryFunction.h"

// A piece kind that keeps a start and coefficients without reading them: it is the base piece.
class KORExponentialFunction : public KORPrimaryFunction
{
public:
  KORExponentialFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients);
};

#endif
