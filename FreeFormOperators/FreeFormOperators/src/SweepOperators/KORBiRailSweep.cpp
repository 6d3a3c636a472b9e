#include "KORBiRailSweepMk2.h"

#include "KORFrFOpeInputError.h"

#include <memory>
#include <new>

namespace
{
// Runs a new operator with BASIC; the operator is freed when the run raises.
KORBiRailSweep* BiRailSweepStarted(std::unique_ptr<KORBiRailSweepMk2> iOperator, KORSkillValue iMode)
{
  if (iMode == BASIC)
    iOperator->Run();
  return iOperator.release();
}
} // namespace

KORBiRailSweep* CreateBiRailSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve** iGuides,
                                  KORFrFCompositeCurve* iProfile, KORSkillValue iMode)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBiRailSweep", "KORGeoFactory");
  // A missing rail inside the array is as missing as the array.
  if (!iGuides || !iGuides[0] || !iGuides[1] || !iProfile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBiRailSweep", "KORFrFCompositeCurve");
  std::unique_ptr<KORBiRailSweepMk2> made;
  try
  {
    made = std::make_unique<KORBiRailSweepMk2>(iFactory, iGuides, iProfile, 1);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORBiRailSweep");
  }
  return BiRailSweepStarted(std::move(made), iMode);
}

KORBiRailSweep* CreateBiRailSweep(KORBiRailSweep* iSource, KORSkillValue iMode)
{
  if (!iSource)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBiRailSweep", "KORBiRailSweep");
  // Every bi-rail sweep is made here, so the source is this implementation.
  auto* source = static_cast<KORBiRailSweepMk2*>(iSource);
  std::unique_ptr<KORBiRailSweepMk2> made;
  try
  {
    made = std::make_unique<KORBiRailSweepMk2>(*source);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORBiRailSweep");
  }
  return BiRailSweepStarted(std::move(made), iMode);
}

void Remove(KORBiRailSweep*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
