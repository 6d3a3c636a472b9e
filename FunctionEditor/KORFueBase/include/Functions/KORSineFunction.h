#ifndef KORSineFunction_h
#define KORSineFunction_h

#include "KORPrimaryFunction.h"

// A piece kind that keeps a start and coefficients without reading them: it is the base piece.
class KORSineFunction : public KORPrimaryFunction
{
public:
  KORSineFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients);
};

#endif
