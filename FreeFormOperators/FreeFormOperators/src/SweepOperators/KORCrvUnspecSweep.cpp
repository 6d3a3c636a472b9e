#include "KORCrvUnspecSweepMk2.h"

#include "KORFrFOpeInputError.h"

#include <memory>
#include <new>

namespace
{
constexpr const char* KORCrvUnspecSweepName = "KORCrvUnspecSweep";

void KORCrvUnspecSweepCheck(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide, KORFrFCompositeCurve* iProfile)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvUnspecSweepName, "KORGeoFactory");
  if (!iGuide || !iProfile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvUnspecSweepName, "KORFrFCompositeCurve");
}

// Runs a new operator with BASIC; the operator is freed when the run raises.
KORCrvUnspecSweep* KORCrvUnspecSweepStarted(std::unique_ptr<KORCrvUnspecSweepMk2> iOperator, KORSkillValue iMode)
{
  if (iMode == BASIC)
    iOperator->Run();
  return iOperator.release();
}

KORCrvUnspecSweep* KORCrvUnspecSweepMake(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                         KORFrFCompositeCurve* iProfile, long iPositionType, KORSkillValue iMode,
                                         bool iCanonic)
{
  KORCrvUnspecSweepCheck(iFactory, iGuide, iProfile);
  std::unique_ptr<KORCrvUnspecSweepMk2> made;
  try
  {
    made = std::make_unique<KORCrvUnspecSweepMk2>(iFactory, iGuide, iProfile, iPositionType, iCanonic);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORCrvUnspecSweepName);
  }
  return KORCrvUnspecSweepStarted(std::move(made), iMode);
}
} // namespace

KORCrvUnspecSweep* CreateCrvUnspecSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                        KORFrFCompositeCurve* iProfile, long iPositionType, KORSkillValue iMode)
{
  return KORCrvUnspecSweepMake(iFactory, iGuide, iProfile, iPositionType, iMode, false);
}

KORCrvUnspecSweep* CreateCanonicCrvUnspecSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                               KORFrFCompositeCurve* iProfile, long iPositionType,
                                               KORSkillValue iMode)
{
  return KORCrvUnspecSweepMake(iFactory, iGuide, iProfile, iPositionType, iMode, true);
}

KORCrvUnspecSweep* CreateCrvUnspecSweep(KORCrvUnspecSweep* iSource, KORSkillValue iMode)
{
  if (!iSource)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvUnspecSweepName, KORCrvUnspecSweepName);
  // Every such sweep is made here, so the source is this implementation.
  auto* source = static_cast<KORCrvUnspecSweepMk2*>(iSource);
  std::unique_ptr<KORCrvUnspecSweepMk2> made;
  try
  {
    made = std::make_unique<KORCrvUnspecSweepMk2>(*source);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORCrvUnspecSweepName);
  }
  return KORCrvUnspecSweepStarted(std::move(made), iMode);
}

void Remove(KORCrvUnspecSweep*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
