#include "KORMathFunctionX.h"

#include "KORExtremumSearch.h"

KORMathDiagnostic KORMathFunctionX::Minimize(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioMinima,
                                             const KORMathAttrList* iOptions) const
{
  KORExtremumSearch search(*this, iDomain, iOptions, 1);
  return search.Run(ioMinima);
}

KORMathDiagnostic KORMathFunctionX::Maximize(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioMaxima,
                                             const KORMathAttrList* iOptions) const
{
  KORExtremumSearch search(*this, iDomain, iOptions, -1);
  return search.Run(ioMaxima);
}
