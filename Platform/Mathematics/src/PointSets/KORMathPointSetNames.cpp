#include "KORClassNameMacros.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfVectors.h"

KORImplementRootIsA(KORMathSetOfVectors)

KORImplementRootIsA(KORMathGridOfPoints)

KORImplementRootIsA(KORMathGridOfVectors)

KORImplementRootIsA(KORMathSetOfLongs)
