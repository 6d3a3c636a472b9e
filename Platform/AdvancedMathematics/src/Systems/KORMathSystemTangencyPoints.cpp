#include "KORMathSystemTangencyPoints.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "Systems/KORSurfaceContact.h"
#include "Systems/KORSystemSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The common normal: d.S2u, d.S2v, S1u.N2, S1v.N2 with d = S1 - S2; with oJacobian, their
// derivatives in (u1, v1, u2, v2).
template <class T>
void CommonNormalEquations(const KORSurfaceJet<T>& iFirst, const KORSurfaceJet<T>& iSecond, T* oF, T* oJacobian)
{
  T gap[3], normal[3], alongU[3], alongV[3];
  for (int i = 0; i < 3; ++i)
    gap[i] = iFirst.p[i] - iSecond.p[i];
  KORJetNormal(iSecond, normal, alongU, alongV);
  oF[0] = KORDot3(gap, iSecond.u);
  oF[1] = KORDot3(gap, iSecond.v);
  oF[2] = KORDot3(iFirst.u, normal);
  oF[3] = KORDot3(iFirst.v, normal);
  if (!oJacobian)
    return;
  oJacobian[0] = KORDot3(iFirst.u, iSecond.u);
  oJacobian[1] = KORDot3(iFirst.v, iSecond.u);
  oJacobian[2] = KORDot3(gap, iSecond.uu) - KORDot3(iSecond.u, iSecond.u);
  oJacobian[3] = KORDot3(gap, iSecond.uv) - KORDot3(iSecond.v, iSecond.u);
  oJacobian[4] = KORDot3(iFirst.u, iSecond.v);
  oJacobian[5] = KORDot3(iFirst.v, iSecond.v);
  oJacobian[6] = KORDot3(gap, iSecond.uv) - KORDot3(iSecond.u, iSecond.v);
  oJacobian[7] = KORDot3(gap, iSecond.vv) - KORDot3(iSecond.v, iSecond.v);
  oJacobian[8] = KORDot3(iFirst.uu, normal);
  oJacobian[9] = KORDot3(iFirst.uv, normal);
  oJacobian[10] = KORDot3(iFirst.u, alongU);
  oJacobian[11] = KORDot3(iFirst.u, alongV);
  oJacobian[12] = KORDot3(iFirst.uv, normal);
  oJacobian[13] = KORDot3(iFirst.vv, normal);
  oJacobian[14] = KORDot3(iFirst.v, alongU);
  oJacobian[15] = KORDot3(iFirst.v, alongV);
}

// oA := the parameter steps (2 x 2, by rows) of the surface for the unit tangent steps e1 and e2 (the
// columns), through its first fundamental form; oH := its second fundamental form along iNormal.
bool TangentMap(const KORSurfaceJet<double>& iJet, const double* iE1, const double* iE2, const double* iNormal,
                double* oA, double* oH)
{
  const double e = KORDot3(iJet.u, iJet.u), f = KORDot3(iJet.u, iJet.v), g = KORDot3(iJet.v, iJet.v);
  const double det = e * g - f * f;
  if (!(det > 1e-20 * (e * g)) || !(e * g > 0.0))
    return false;
  const double* directions[2] = {iE1, iE2};
  for (int c = 0; c < 2; ++c)
  {
    const double alongU = KORDot3(iJet.u, directions[c]), alongV = KORDot3(iJet.v, directions[c]);
    oA[c] = (g * alongU - f * alongV) / det;
    oA[2 + c] = (e * alongV - f * alongU) / det;
  }
  oH[0] = KORDot3(iJet.uu, iNormal);
  oH[1] = oH[2] = KORDot3(iJet.uv, iNormal);
  oH[3] = KORDot3(iJet.vv, iNormal);
  return true;
}

// Adds A^T H A (2 x 2, by rows) times iSign to ioQ.
void AddPulledBack(const double* iA, const double* iH, double iSign, double* ioQ)
{
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
    {
      double sum = 0.0;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          sum += iA[2 * i + r] * iH[2 * i + j] * iA[2 * j + c];
      ioQ[2 * r + c] += iSign * sum;
    }
}
} // namespace

KORMathSystemSpecialPoints::KORMathSystemSpecialPoints(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1,
                                                       const KORMathFunctionXY* iZ1, const KORMathFunctionXY* iX2,
                                                       const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2)
  : KORMathSystemTwoSurfaces(iX1, iY1, iZ1, iX2, iY2, iZ2, "KORMathSystemSpecialPoints")
{
}

KORMathDiagnostic KORMathSystemSpecialPoints::SolveSpecialPoints(const KORMathIntervalND& iBox, double iTolerance,
                                                                 KORMathSetOfPointsND& ioPoints,
                                                                 const KORMathAttrList* iOptions)
{
  KORMathSetOfPointsND roots(4);
  const KORMathDiagnostic diagnostic = Solve(iBox, roots, iOptions);
  for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
    if (Gap(roots.GetPoint(k)) <= iTolerance)
      ioPoints.AddPoint(roots.GetPoint(k));
  return diagnostic;
}

bool KORMathSystemSpecialPoints::Locate(const KORMathIntervalND& iBox, double iTolerance, double* ioX)
{
  double x[4];
  std::copy(ioX, ioX + 4, x);
  if (!SolveSafeNewton(iBox, x) || !(Gap(x) <= iTolerance))
    return false;
  std::copy(x, x + 4, ioX);
  return true;
}

int KORMathSystemSpecialPoints::EvalTangents(const double* iX, long& oCount, double* oTangents) const
{
  oCount = 0;
  KORSurfaceJet<double> first;
  KORSurfaceJet<double> second;
  EvalJets(iX, first, second);
  double firstNormal[3], secondNormal[3], cross[3];
  KORCross3(first.u, first.v, firstNormal);
  KORCross3(second.u, second.v, secondNormal);
  KORCross3(firstNormal, secondNormal, cross);
  const double firstSquare = KORDot3(firstNormal, firstNormal), secondSquare = KORDot3(secondNormal, secondNormal);
  if (!(firstSquare > 0.0) || !(secondSquare > 0.0) || KORDot3(cross, cross) > 1e-6 * firstSquare * secondSquare)
    return 1;
  // The common tangent plane in an orthonormal frame (e1, e2) with the normal n of the second surface.
  const double length = std::sqrt(secondSquare), alongLength = std::sqrt(KORDot3(second.u, second.u));
  double normal[3], e1[3], e2[3];
  for (int i = 0; i < 3; ++i)
  {
    normal[i] = secondNormal[i] / length;
    e1[i] = second.u[i] / alongLength;
  }
  KORCross3(normal, e1, e2);
  double a1[4], h1[4], a2[4], h2[4];
  if (!TangentMap(first, e1, e2, normal, a1, h1) || !TangentMap(second, e1, e2, normal, a2, h2))
    return 1;
  // Along a branch both surfaces bend alike towards the normal: II1 = II2 on the tangent step.
  double q[4] = {0.0, 0.0, 0.0, 0.0};
  AddPulledBack(a1, h1, 1.0, q);
  AddPulledBack(a2, h2, -1.0, q);
  double lines[4];
  long count = 0;
  if (!KORNullLinesOfQuadraticForm(q[0], 0.5 * (q[1] + q[2]), q[3], count, lines))
    return 0;
  for (long r = 0; r < count; ++r)
  {
    const double alpha = lines[2 * r], beta = lines[2 * r + 1];
    double* tangent = oTangents + 4 * r;
    tangent[0] = a1[0] * alpha + a1[1] * beta;
    tangent[1] = a1[2] * alpha + a1[3] * beta;
    tangent[2] = a2[0] * alpha + a2[1] * beta;
    tangent[3] = a2[2] * alpha + a2[3] * beta;
    const double norm = std::sqrt(KORSquareNorm(4, tangent));
    for (int k = 0; k < 4; ++k)
      tangent[k] /= norm;
  }
  oCount = count;
  return 0;
}

void KORMathSystemSpecialPoints::EvalOnJets(const KORSurfaceJet<double>& iFirst, const KORSurfaceJet<double>& iSecond,
                                            double* oF, double* oJacobian) const
{
  CommonNormalEquations(iFirst, iSecond, oF, oJacobian);
}

void KORMathSystemSpecialPoints::EvalOnJets(const KORSurfaceJet<KORMathInterval>& iFirst,
                                            const KORSurfaceJet<KORMathInterval>& iSecond, KORMathInterval* oF,
                                            KORMathInterval* oJacobian) const
{
  CommonNormalEquations(iFirst, iSecond, oF, oJacobian);
}

KORImplementIsA(KORMathSystemSpecialPoints, KORMathSystemTwoSurfaces)

double KORMathSystemSpecialPoints::Gap(const double* iX) const
{
  double gap[3];
  for (int i = 0; i < 3; ++i)
    gap[i] = GetFunctions()[i]->Eval(iX[0], iX[1]) - GetFunctions()[3 + i]->Eval(iX[2], iX[3]);
  return std::sqrt(KORDot3(gap, gap));
}
