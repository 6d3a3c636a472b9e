#ifndef KORRecoverIntCrvParam_h
#define KORRecoverIntCrvParam_h

class KORMathFunctionX;
class KORMathInterval;

// The w of iDomain that minimises the sum of (f_i(w) - x_i)^2 over four coordinate functions, by
// Newton steps from iStart kept in the domain. A start outside the domain, a flat Newton step or 50
// iterations write a line to the modeler's output and return the best value so far.
double KORRecoverIntCrvParam(double iX0, double iX1, double iX2, double iX3, const KORMathFunctionX* iF0,
                             const KORMathFunctionX* iF1, const KORMathFunctionX* iF2, const KORMathFunctionX* iF3,
                             const KORMathInterval& iDomain, double iStart);

#endif
