#ifndef KORMathGaussKronrodRule_h
#define KORMathGaussKronrodRule_h

#include "KORMathFunctionX.h"

// One Gauss-Kronrod (7, 15) rule over the interval, unsplit: the integral and the estimate of its
// error that the adaptive integrals of KORMathFunctionX split on. Lets a caller that knows the smooth
// pieces of a function integrate them one by one, and split only where the estimates ask it.
void KORMathGaussKronrodRule(const KORMathFunctionX& iFunction, const KORMathInterval& iDomain, double& oIntegral,
                             double& oError);

#endif
