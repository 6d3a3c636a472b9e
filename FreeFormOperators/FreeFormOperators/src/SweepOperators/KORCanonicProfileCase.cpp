#include "KORCanonicProfileCase.h"

#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"

namespace
{
long KORCanonicSegmentCase(const KORCanonicProfileCaseInputs& iInputs)
{
  if (iInputs.nbLimitGuides == 2)
    return 1;
  if (iInputs.nbLimitGuides != 1)
    return 0;
  if (iInputs.middleGuide || iInputs.functionalGuide)
  {
    const bool laws = iInputs.angularLaw1 || iInputs.angularLaw2 || iInputs.lengthLaw1 || iInputs.lengthLaw2;
    if (!laws)
      return 3;
    // Laws measure their angles against the functional guide's support.
    return iInputs.functionalGuide ? 2 : 0;
  }
  if (iInputs.reference || KORCanonicProfileLiesOnSurfaces(iInputs.firstLimitGuide))
    return 4;
  return 0;
}

long KORCanonicCircleCase(const KORCanonicProfileCaseInputs& iInputs)
{
  if (iInputs.nbLimitGuides == 3)
    return 1;
  if (iInputs.nbLimitGuides == 2)
    return iInputs.radiusLaw ? 2 : 0;
  const bool bothAngles = iInputs.angularLaw1 && iInputs.angularLaw2;
  if (iInputs.middleGuide && iInputs.functionalGuide && bothAngles)
    return 3;
  if (!iInputs.radiusLaw)
    return 0;
  if (iInputs.middleGuide && bothAngles)
    return iInputs.reference || KORCanonicProfileLiesOnSurfaces(iInputs.middleGuide) ? 5 : 0;
  // A full circle about the middle guide (one lacking an angle law) or about the functional guide.
  return iInputs.middleGuide || iInputs.functionalGuide ? 4 : 0;
}
} // namespace

bool KORCanonicProfileLiesOnSurfaces(const KORFrFCompositeCurve* iGuide)
{
  const long count = iGuide ? iGuide->GetNumberOfCurves() : 0;
  if (count < 1)
    return false;
  for (long i = 0; i < count; ++i)
  {
    const KORCurve* curve = iGuide->GetOneCurve(i);
    if (!curve || !curve->IsAKindOf("KORPCurve"))
      return false;
  }
  return true;
}

long KORCanonicProfileCase(const KORCanonicProfileCaseInputs& iInputs)
{
  switch (iInputs.profileType)
  {
  case 1:
    return KORCanonicSegmentCase(iInputs);
  case 2:
    return KORCanonicCircleCase(iInputs);
  default:
    return 0;
  }
}
