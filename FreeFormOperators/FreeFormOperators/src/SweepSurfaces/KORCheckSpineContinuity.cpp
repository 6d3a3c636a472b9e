#include "KORCheckSpineContinuity.h"

#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"

#include <vector>

void CheckSpineContinuity(KORFrFCompositeCurve* iSpine, int& oDiscontinuous, int iNoThrow)
{
  oDiscontinuous = 0;
  if (!iSpine)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CheckSpineContinuity", "KORFrFCompositeCurve");
  const long count = iSpine->GetNumberOfCurves();
  if (count < 2)
    return;
  const KORCurve* first = iSpine->GetOneCurve(0);
  KORGeoFactory* factory = first ? first->GetContainer() : nullptr;
  const double resolution = factory ? factory->GetResolution() : 0.;
  std::vector<long> continuity(static_cast<std::size_t>(count), -1);
  iSpine->GetContinuityCvCv(0.1 * resolution, continuity.data(), 0, nullptr, nullptr);
  for (long i = 0; i + 1 < count; ++i)
  {
    if (continuity[static_cast<std::size_t>(i)] >= 1)
      continue;
    oDiscontinuous = 1;
    if (!iNoThrow)
      KORGeoOpInError("GeoOpInSweepInvalidSpine_ERR_3001", "KORGeometricOperators").Throw(__FILE__, __LINE__);
    return;
  }
}
