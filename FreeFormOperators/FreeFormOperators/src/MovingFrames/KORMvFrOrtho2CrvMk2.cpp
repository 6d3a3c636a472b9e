#include "KORMvFrOrtho2CrvMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCoupling.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMvFrDirections.h"

KORMvFrOrtho2CrvMk2::KORMvFrOrtho2CrvMk2(const KORFrFCompositeCurve* iGuide, const KORFrFCoupling* iCoupling)
  : KORFrFMovingFrameMk2(iGuide)
{
  SetType(KORMovingFrameOrthogonalTwoCurves);
  SetCouplingOfKind(iCoupling);
}

KORMvFrOrtho2CrvMk2::KORMvFrOrtho2CrvMk2(KORMvFrOrtho2CrvMk2* iSource) : KORFrFMovingFrameMk2(iSource)
{
  SetType(KORMovingFrameOrthogonalTwoCurves);
  SetCouplingOfKind(iSource->Coupling());
}

KORFrFMovingFrame* KORMvFrOrtho2CrvMk2::Duplicate() { return new KORMvFrOrtho2CrvMk2(this); }

void KORMvFrOrtho2CrvMk2::GetAxisSystem(double iT, KORMathAxis& oAxis)
{
  AxisAt(iT, oAxis);
}

void KORMvFrOrtho2CrvMk2::GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis)
{
  GetAxisSystem(GetMapping()->InvEval(iParam), oAxis);
}

void KORMvFrOrtho2CrvMk2::ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const
{
  ioD1 = KORMathDirection(KORMvFrViewAcross(ioD1, ioD3));
  ioD2 = KORMathDirection(ioD3 ^ ioD1);
  ioD3 = KORMathDirection(ioD1 ^ ioD2);
}

void KORMvFrOrtho2CrvMk2::GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1,
                                        KORMathDirection& oD2, KORMathDirection& oD3)
{
  KORMathPoint first, last;
  CoupledEnds(iT, first, last);
  KORMathVector tangent;
  Eval(iT, &oOrigin, &tangent, nullptr, nullptr);
  oD3 = KORMathDirection(tangent);
  oD1 = KORMathDirection(last - first);
  ComputeAxis(oD1, oD2, oD3);
}
