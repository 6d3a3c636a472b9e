#include "Connect/Geometry/KORConnectCurveJet.h"

#include "KORMathFunctionX.h"
#include "KORMathVector.h"

void KORConnectCurveJet(const KORMathFunctionX* const* iCurve, double iT, KORMathVector& oC, KORMathVector& oD1,
                        KORMathVector& oD2)
{
  double c[3];
  double d1[3];
  double d2[3];
  for (int k = 0; k < 3; ++k)
    iCurve[k]->Eval(iT, 7, c + k, d1 + k, d2 + k);
  oC = KORMathVector(c);
  oD1 = KORMathVector(d1);
  oD2 = KORMathVector(d2);
}
