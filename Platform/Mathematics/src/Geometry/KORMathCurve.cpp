#include "KORMathCurve.h"

#include "KORIsClassName.h"

const char* KORMathCurve::IsA() const { return "KORMathCurve"; }

int KORMathCurve::IsAKindOf(const char* iName) const { return KORIsClassName(iName, "KORMathCurve") ? 1 : 0; }
