#include "KORSineFunction.h"

KORSineFunction::KORSineFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients)
  : KORPrimaryFunction(iOwner, iStart, iCoefficients)
{
}
