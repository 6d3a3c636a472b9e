#include "KORMathNxNFullMatrix.h"

#include "KORClassNameMacros.h"

#include <cstring>

KORImplementIsA(KORMathNxNFullMatrix, KORMathNxNMatrix)

