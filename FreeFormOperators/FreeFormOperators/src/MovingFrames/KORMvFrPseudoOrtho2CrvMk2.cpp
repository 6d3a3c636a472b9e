#include "KORMvFrPseudoOrtho2CrvMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCoupling.h"
#include "KORFrFOpeInputError.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMvFrDirections.h"

KORMvFrPseudoOrtho2CrvMk2::KORMvFrPseudoOrtho2CrvMk2(const KORFrFCompositeCurve* iGuide, const KORFrFCoupling* iCoupling)
  : KORFrFMovingFrameMk2(iGuide)
{
  SetType(KORMovingFramePseudoOrthogonalTwoCurves);
  SetCouplingOfKind(iCoupling);
}

KORMvFrPseudoOrtho2CrvMk2::KORMvFrPseudoOrtho2CrvMk2(KORMvFrPseudoOrtho2CrvMk2* iSource) : KORFrFMovingFrameMk2(iSource)
{
  SetType(KORMovingFramePseudoOrthogonalTwoCurves);
  SetCouplingOfKind(iSource->Coupling());
}

KORFrFMovingFrame* KORMvFrPseudoOrtho2CrvMk2::Duplicate() { return new KORMvFrPseudoOrtho2CrvMk2(this); }

void KORMvFrPseudoOrtho2CrvMk2::GetAxisSystem(double iT, KORMathAxis& oAxis)
{
  AxisAt(iT, oAxis);
}

void KORMvFrPseudoOrtho2CrvMk2::GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis)
{
  GetAxisSystem(GetMapping()->InvEval(iParam), oAxis);
}

void KORMvFrPseudoOrtho2CrvMk2::ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2,
                                            KORMathDirection& ioD3) const
{
  ioD1 = KORMathDirection(KORMvFrViewAcross(ioD1, ioD2));
  ioD3 = KORMathDirection(ioD1 ^ ioD2);
  ioD2 = KORMathDirection(ioD3 ^ ioD1);
}

void KORMvFrPseudoOrtho2CrvMk2::GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1,
                                              KORMathDirection& oD2, KORMathDirection& oD3)
{
  KORMathPoint first, last;
  CoupledEnds(iT, first, last);
  Eval(iT, &oOrigin, nullptr, nullptr, nullptr);
  oD1 = KORMathDirection(last - first);
  oD2 = ViewingDirection();
  ComputeAxis(oD1, oD2, oD3);
}

void KORMvFrPseudoOrtho2CrvMk2::ComputeViewingDirection()
{
  StoreViewingDirection(KORMathI);
  const KORMathInterval* domain = Coupling() ? Coupling()->GetCouplingDomain() : nullptr;
  const double c0 = domain ? domain->GetLow() : 0.0;
  const double c1 = domain ? domain->GetHigh() : 1.0;
  KORMathPoint a0, a1, b0, b1;
  CoupledEnds(c0, a0, a1);
  CoupledEnds(c1, b0, b1);
  const KORMathVector across = (b0 - a0) ^ (a1 - a0);
  if (across.Norm() > KOREpsg)
  {
    StoreViewingDirection(across);
    return;
  }
  const KORMathVector along = (b0 - a0) ^ (b1 - b0);
  if (along.Norm() > KOREpsg)
  {
    StoreViewingDirection(along);
    return;
  }
  KORFrFRaise(0x20002, __FILE__, __LINE__, "KORMvPseudoOrtho2CrvMk2-ComputeVD");
}
