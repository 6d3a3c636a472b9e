#include "KORFrFOperatorSeam.h"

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

KORInterproxSur* CreateInterproxSur(KORGeoFactory* iFactory, KORListPtrKORSurface& iSurfaces,
                                    const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                    double& iFirst, double& iSecond, double& iThird, const int* iFlags,
                                    const KORMathDirection* iDirection, KORSkillValue iSkill)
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
