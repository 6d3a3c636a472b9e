#include "KORFrFOperatorSeam.h"

#include "KORCrvFittingToNurbsCrv.h"
#include "KORFrFOpeInputError.h"
#include "KORInterproxSur.h"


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

KORInterproxSur* CreateInterproxSur(KORGeoFactory* iFactory, KORListPtrKORSurface& iSurfaces,
                                    const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                    double& iFirst, double& iSecond, double& iThird, int* iFlags,
                                    KORMathDirection* iDirection, KORSkillValue iSkill)
{
  const auto create = FrFSeam().createInterproxSur;
  if (!create)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORInterproxSur");
  return create(iFactory, iSurfaces, iPoints, iVectors, iFirst, iSecond, iThird, iFlags, iDirection, iSkill);
}

void Remove(KORInterproxSur*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
