#include "KORMvFrOrthoMk2.h"

#include "KORCrvEvalCommand.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMvFrDirections.h"

#include <cmath>

KORMvFrOrthoMk2::KORMvFrOrthoMk2(const KORFrFCompositeCurve* iGuide) : KORFrFMovingFrameMk2(iGuide)
{
  SetType(KORMovingFrameOrthogonal);
}

KORMvFrOrthoMk2::KORMvFrOrthoMk2(KORMvFrOrthoMk2* iSource) : KORFrFMovingFrameMk2(iSource)
{
  SetType(KORMovingFrameOrthogonal);
}

KORFrFMovingFrame* KORMvFrOrthoMk2::Duplicate() { return new KORMvFrOrthoMk2(this); }

void KORMvFrOrthoMk2::ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const
{
  ioD1 = KORMathDirection(KORMvFrViewAcross(ioD2, ioD3) ^ ioD3);
  ioD2 = KORMathDirection(ioD3 ^ ioD1);
}

void KORMvFrOrthoMk2::GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1, KORMathDirection& oD2,
                                    KORMathDirection& oD3)
{
  TangentAxisAt(iT, oOrigin, oD1, oD2, oD3);
}

void KORMvFrOrthoMk2::GetAxisSystem(double iT, KORMathAxis& oAxis)
{
  AxisAt(iT, oAxis);
}

void KORMvFrOrthoMk2::GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis)
{
  TangentAxisAt(iParam, oAxis);
}

unsigned char KORMvFrOrthoMk2::EvalNormal(double iT, double* oP, double* oN, double* oP1, double* oN1, double* oP2,
                                          double* oN2)
{
  KORMathPoint point;
  KORMathVector first, second, third;
  const bool needSecond = oP2 || oN1 || oN2;
  Eval(iT, &point, &first, needSecond ? &second : nullptr, oN2 ? &third : nullptr);
  if (oP)
    point.GetCoord(oP);
  if (oN)
    first.GetCoord(oN);
  if (oP1)
    first.GetCoord(oP1);
  if (oN1)
    second.GetCoord(oN1);
  if (oP2)
    second.GetCoord(oP2);
  if (oN2)
    third.GetCoord(oN2);
  return 1;
}

unsigned char KORMvFrOrthoMk2::EvalAxis(double iT, double* oValues, double* oD1, double* oD2)
{
  if (!oValues)
    return 0;
  // Second derivatives need the first.
  double* d1 = oD1;
  double* d2 = oD1 ? oD2 : nullptr;
  double n1[3] = {}, n2[3] = {};
  EvalNormal(iT, oValues, oValues + 9, d1, d1 ? n1 : nullptr, d2, d2 ? n2 : nullptr);
  double n[3] = {oValues[9], oValues[10], oValues[11]};
  double v[3];
  KORMvFrViewAcross(ViewingDirection(), KORMathVector(n[0], n[1], n[2])).GetCoord(v);
  double w1[3], w2[3];
  Vect(v, n, w1);
  Vect(n, w1, w2);
  const double normN = std::sqrt(norm2(n)), normW1 = std::sqrt(norm2(w1)), normW2 = std::sqrt(norm2(w2));
  const double kN = normN > 0.0 ? 1.0 / normN : 0.0;
  const double kW1 = normW1 > 0.0 ? 1.0 / normW1 : 0.0;
  const double kW2 = normW2 > 0.0 ? 1.0 / normW2 : 0.0;
  double* D1 = oValues + 3;
  double* D2 = oValues + 6;
  double* D3 = oValues + 9;
  for (int i = 0; i < 3; ++i)
  {
    D1[i] = w1[i] * kW1;
    D2[i] = w2[i] * kW2;
    D3[i] = n[i] * kN;
  }
  if (!d1)
    return 1;
  double w1d[3], w2d[3], a[3], b[3];
  Vect(v, n1, w1d);
  Vect(n1, w1, a);
  Vect(n, w1d, b);
  for (int i = 0; i < 3; ++i)
    w2d[i] = a[i] + b[i];
  Deriv(w1d, D1, kW1, d1 + 3);
  Deriv(w2d, D2, kW2, d1 + 6);
  Deriv(n1, D3, kN, d1 + 9);
  if (!d2)
    return 1;
  double w1dd[3], w2dd[3], c[3];
  Vect(v, n2, w1dd);
  Vect(n2, w1, a);
  Vect(n1, w1d, b);
  Vect(n, w1dd, c);
  for (int i = 0; i < 3; ++i)
    w2dd[i] = a[i] + 2.0 * b[i] + c[i];
  Deriv2(w1d, w1dd, D1, d1 + 3, normW1, d2 + 3);
  Deriv2(w2d, w2dd, D2, d1 + 6, normW2, d2 + 6);
  Deriv2(n1, n2, D3, d1 + 9, normN, d2 + 9);
  return 1;
}
