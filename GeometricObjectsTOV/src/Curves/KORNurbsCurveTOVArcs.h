#ifndef KORNurbsCurveTOVArcs_h
#define KORNurbsCurveTOVArcs_h

#include "KORDenominatorPolynomX.h"
#include "KORMathFractionX.h"
#include "KORMathPolynomX.h"
#include "KORMathSingleMemoryX.h"
#include "KORNurbsCurveTOV.h"

#include <memory>

// The functions of one arc slot of a NURBS curve. On a rational arc the coordinates are fractions of
// the numerators over the shared denominator, wrapped in a one-value memory so that it is evaluated
// once per abscissa; on a polynomial arc they are polynomials. Members are destroyed in reverse order:
// the coordinates first, then what they refer to.
struct KORNurbsCurveTOV::ArcFunctions
{
  std::unique_ptr<KORDenominatorPolynomX> denominator;
  std::unique_ptr<KORMathSingleMemoryX> memory;
  std::unique_ptr<KORMathPolynomX> numerators[3];
  std::unique_ptr<KORMathFunctionX> coordinates[3];
  // 1 when the functions are up to date.
  short computed = 0;
};

#endif
