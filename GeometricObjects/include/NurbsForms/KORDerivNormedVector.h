#ifndef KORDerivNormedVector_h
#define KORDerivNormedVector_h

class KORMathVector;

// Derivative of V / |V| from V and V'; returns 1 / |V|. A null V gives a null vector and 0.
double KORDerivNormedVector(const KORMathVector& iV, const KORMathVector& iDV, KORMathVector& oDerivative);
// The same on arrays of three doubles.
void KORDerivNormedVector(const double* iV, const double* iDV, double* oDerivative);

// Second derivative of V / |V| from V, V' and V''; returns 1 / |V|. A null V gives a null vector and 0.
double KORSecondDerivNormedVector(const KORMathVector& iV, const KORMathVector& iDV, const KORMathVector& iD2V,
                                  KORMathVector& oSecondDerivative);
// The same on arrays of three doubles.
void KORSecondDerivNormedVector(const double* iV, const double* iDV, const double* iD2V, double* oSecondDerivative);

#endif
