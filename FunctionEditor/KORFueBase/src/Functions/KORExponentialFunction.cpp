#include "KORExponentialFunction.h"

KORExponentialFunction::KORExponentialFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients)
  : KORPrimaryFunction(iOwner, iStart, iCoefficients)
{
}
