#include "KORMathMxNFullMatrix.h"

#include "KORClassNameMacros.h"

#include <cstring>

KORImplementIsA(KORMathMxNFullMatrix, KORMathMxNMatrix)

