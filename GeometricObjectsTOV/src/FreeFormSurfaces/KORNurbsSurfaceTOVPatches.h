#ifndef KORNurbsSurfaceTOVPatches_h
#define KORNurbsSurfaceTOVPatches_h

#include "KORDenominatorPolynomXY.h"
#include "KORMathFunctionXY.h"
#include "KORMathPolynomXY.h"
#include "KORMathSingleMemoryXY.h"
#include "KORNurbsSurfaceTOV.h"

#include <memory>

// The functions of one patch of a NURBS surface. On a rational patch the coordinates are fractions
// of the numerators over the shared denominator, wrapped in a one-point memory so that it is
// evaluated once per point; on a polynomial patch they are polynomials. Members are destroyed in
// reverse order: the coordinates first, then what they refer to.
struct KORNurbsSurfaceTOV::PatchFunctions
{
  std::unique_ptr<KORDenominatorPolynomXY> denominator;
  std::unique_ptr<KORMathSingleMemoryXY> memory;
  std::unique_ptr<KORMathPolynomXY> numerators[3];
  std::unique_ptr<KORMathFunctionXY> coordinates[3];
  // 1 when the functions are up to date.
  short computed = 0;
};

#endif
