#include "KORMathSystemReturningPoints.h"

#include "KORClassNameMacros.h"
#include "Systems/KORSurfaceContact.h"

#include <cstring>

namespace
{
// S1 - S2 and S1v . N2 with N2 = S2u x S2v; with oJacobian, their derivatives in (u1, v1, u2, v2).
template <class T>
void ReturningEquations(const KORSurfaceJet<T>& iFirst, const KORSurfaceJet<T>& iSecond, T* oF, T* oJacobian)
{
  T normal[3], alongU[3], alongV[3];
  KORJetNormal(iSecond, normal, alongU, alongV);
  for (int i = 0; i < 3; ++i)
    oF[i] = iFirst.p[i] - iSecond.p[i];
  oF[3] = KORDot3(iFirst.v, normal);
  if (!oJacobian)
    return;
  for (int i = 0; i < 3; ++i)
  {
    oJacobian[4 * i] = iFirst.u[i];
    oJacobian[4 * i + 1] = iFirst.v[i];
    oJacobian[4 * i + 2] = -iSecond.u[i];
    oJacobian[4 * i + 3] = -iSecond.v[i];
  }
  oJacobian[12] = KORDot3(iFirst.uv, normal);
  oJacobian[13] = KORDot3(iFirst.vv, normal);
  oJacobian[14] = KORDot3(iFirst.v, alongU);
  oJacobian[15] = KORDot3(iFirst.v, alongV);
}
} // namespace

KORMathSystemReturningPoints::KORMathSystemReturningPoints(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1,
                                                           const KORMathFunctionXY* iZ1, const KORMathFunctionXY* iX2,
                                                           const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2)
  : KORMathSystemTwoSurfaces(iX1, iY1, iZ1, iX2, iY2, iZ2, "KORMathSystemReturningPoints")
{
}

void KORMathSystemReturningPoints::EvalOnJets(const KORSurfaceJet<double>& iFirst, const KORSurfaceJet<double>& iSecond,
                                              double* oF, double* oJacobian) const
{
  ReturningEquations(iFirst, iSecond, oF, oJacobian);
}

void KORMathSystemReturningPoints::EvalOnJets(const KORSurfaceJet<KORMathInterval>& iFirst,
                                              const KORSurfaceJet<KORMathInterval>& iSecond, KORMathInterval* oF,
                                              KORMathInterval* oJacobian) const
{
  ReturningEquations(iFirst, iSecond, oF, oJacobian);
}

KORImplementIsA(KORMathSystemReturningPoints, KORMathSystemTwoSurfaces)
