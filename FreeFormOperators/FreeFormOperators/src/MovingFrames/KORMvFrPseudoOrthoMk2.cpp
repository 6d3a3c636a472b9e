#include "KORMvFrPseudoOrthoMk2.h"

#include "KORCrvEvalCommand.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFOpeInputError.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMvFrDirections.h"
#include "KORMvFrPseudoOrthoFunctionX.h"

KORMvFrPseudoOrthoMk2::KORMvFrPseudoOrthoMk2(const KORFrFCompositeCurve* iGuide) : KORFrFMovingFrameMk2(iGuide)
{
  SetType(KORMovingFramePseudoOrthogonal);
}

KORMvFrPseudoOrthoMk2::KORMvFrPseudoOrthoMk2(KORMvFrPseudoOrthoMk2* iSource) : KORFrFMovingFrameMk2(iSource)
{
  SetType(KORMovingFramePseudoOrthogonal);
}

KORFrFMovingFrame* KORMvFrPseudoOrthoMk2::Duplicate() { return new KORMvFrPseudoOrthoMk2(this); }

void KORMvFrPseudoOrthoMk2::ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const
{
  ioD2 = KORMathDirection(KORMvFrViewAcross(ioD2, ioD3));
  ioD1 = KORMathDirection(ioD2 ^ ioD3);
  ioD3 = KORMathDirection(ioD1 ^ ioD2);
}

void KORMvFrPseudoOrthoMk2::GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1,
                                          KORMathDirection& oD2, KORMathDirection& oD3)
{
  TangentAxisAt(iT, oOrigin, oD1, oD2, oD3);
}

void KORMvFrPseudoOrthoMk2::GetAxisSystem(double iT, KORMathAxis& oAxis)
{
  AxisAt(iT, oAxis);
}

void KORMvFrPseudoOrthoMk2::GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis)
{
  TangentAxisAt(iParam, oAxis);
}

unsigned char KORMvFrPseudoOrthoMk2::EvalNormal(double iT, double* oP, double* oN, double* oP1, double* oN1,
                                                double* oP2, double* oN2)
{
  const KORMathVector v = ViewingDirection();
  KORMathPoint point;
  KORMathVector first, second, third;
  Eval(iT, &point, &first, (oP2 || oN1 || oN2) ? &second : nullptr, oN2 ? &third : nullptr);
  // The part of each derivative normal to V.
  const auto across = [&v](const KORMathVector& iW) { return iW - (iW * v) * v; };
  if (oP)
    point.GetCoord(oP);
  if (oN)
    across(first).GetCoord(oN);
  if (oP1)
    first.GetCoord(oP1);
  if (oN1)
    across(second).GetCoord(oN1);
  if (oP2)
    second.GetCoord(oP2);
  if (oN2)
    across(third).GetCoord(oN2);
  return 1;
}

// ---------------------------------------------------------------------------------------------- projections

void KORMvFrPseudoOrthoMk2::Roots(const KORMathPoint& iPoint, long& oCount, double*& oRoots)
{
  oCount = 0;
  oRoots = nullptr;
  const KORMvFrPseudoOrthoFunctionX function(GetMapping(), iPoint, ViewingDirection());
  KORMathSetOfPointsND roots(1);
  if (function.Solve(KORMathInterval(-KOREpsg, 1.0 + KOREpsg), roots) != 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Moving Frame(3) Project");
  oCount = roots.GetNumberOfPoints();
  if (oCount <= 0)
    return;
  oRoots = new double[oCount];
  for (long i = 0; i < oCount; ++i)
    oRoots[i] = roots.GetPoint(i)[0];
}

double KORMvFrPseudoOrthoMk2::Project(KORGeoFactory*, const KORMathPoint& iPoint, long& oStatus)
{
  long count = 0;
  double* roots = nullptr;
  Roots(iPoint, count, roots);
  oStatus = count;
  double best = -1.0;
  double nearest = 0.0;
  for (long i = 0; i < count; ++i)
  {
    const double distance = GetMapping()->EvalPoint(roots[i]).DistanceTo(iPoint);
    if (i == 0 || distance < nearest)
    {
      nearest = distance;
      best = roots[i];
    }
  }
  delete[] roots;
  return best;
}

void KORMvFrPseudoOrthoMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount,
                                    double*& oParams)
{
  (void)iFactory;
  Roots(iPoint, oCount, oParams);
}

void KORMvFrPseudoOrthoMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORMathAxis& oAxis,
                                    long& oStatus)
{
  const double t = Project(iFactory, iPoint, oStatus);
  GetAxisSystem(t, oAxis);
}
