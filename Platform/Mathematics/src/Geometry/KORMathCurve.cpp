#include "KORMathCurve.h"

#include "KORMathInternal.h"

const char* KORMathCurve::IsA() const { return "KORMathCurve"; }

int KORMathCurve::IsAKindOf(const char* iName) const { return KORMathSameName(iName, "KORMathCurve") ? 1 : 0; }
