#include "KORFrFOperatorSeam.h"

#include "KORCrvFittingToNurbsCrv.h"
#include "KORFrFCoupling.h"
#include "KORFrFOpeInputError.h"


namespace
{
KORFrFOperatorSeam& FrFSeam()
{
  static KORFrFOperatorSeam seam;
  return seam;
}
} // namespace

const KORFrFOperatorSeam& KORFrFGetOperatorSeam() { return FrFSeam(); }

KORFrFOperatorSeam KORFrFSetOperatorSeam(const KORFrFOperatorSeam& iSeam)
{
  const KORFrFOperatorSeam previous = FrFSeam();
  FrFSeam() = iSeam;
  return previous;
}

KORCrvFittingToNurbsCrv* CreateCrvFittingToNurbsCrv(KORGeoFactory* iFactory, const KORCurve& iCurve,
                                                    double iTolerance, long iRationalAllowed, KORSkillValue iSkill)
{
  const auto create = FrFSeam().createCurveFitting;
  if (!create)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCrvFittingToNurbsCrv");
  return create(iFactory, iCurve, iTolerance, iRationalAllowed, iSkill);
}

void Remove(KORCrvFittingToNurbsCrv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

KORFrFCoupling* CreateImposedPointsCoupling(KORGeoFactory* iFactory, long iNbCurves, KORFrFCompositeCurve** iCurves,
                                           KORFrFCCvLimits* iLimits, KORFrFCompositeCurveMapping** iMappings)
{
  const auto create = FrFSeam().createCoupling;
  if (!create)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORFrFCoupling");
  return create(iFactory, iNbCurves, iCurves, iLimits, iMappings);
}

void Remove(KORFrFCoupling*& ioCoupling)
{
  delete ioCoupling;
  ioCoupling = nullptr;
}
