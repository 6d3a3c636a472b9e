#include "KORMathCurve.h"

#include "KORClassNameMacros.h"


KORImplementRootIsA(KORMathCurve)

