#ifndef KORNurbsSurfaceTOVPatches_h
#define KORNurbsSurfaceTOVPatches_h

#include "KORDenominatorPolynomXY.h"
#include "KORMathFunctionXY.h"
#include "KORMathPolynomXY.h"
#include "KORMathSingleMemoryXY.h"
#include "KORNurbsSurfaceTOV.h"

#include <memory>
#include <vector>

// One patch of a NURBS surface: the coefficient block that evaluation reads (KORNurbsPatchBlock.h)
// and the functions handed out as its equations, built from the block on demand. On a rational
// patch the coordinates are fractions of the numerators over the shared denominator, wrapped in a
// one-point memory so that it is evaluated once per point; on a polynomial patch they are
// polynomials. Members are destroyed in reverse order: the coordinates first, then what they refer
// to.
struct KORNurbsSurfaceTOV::PatchFunctions
{
  std::vector<double> block;
  // The range of the weights acting on the patch (1 when polynomial).
  double lowestWeight = 1.0;
  double highestWeight = 1.0;
  std::unique_ptr<KORDenominatorPolynomXY> denominator;
  std::unique_ptr<KORMathSingleMemoryXY> memory;
  std::unique_ptr<KORMathPolynomXY> numerators[3];
  std::unique_ptr<KORMathFunctionXY> coordinates[3];
  // 1 when the block is up to date.
  short computed = 0;
  // 1 when the functions are those of the current block.
  short functionsComputed = 0;
};

#endif
