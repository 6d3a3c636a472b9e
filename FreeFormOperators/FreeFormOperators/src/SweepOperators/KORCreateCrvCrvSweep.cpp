#include "KORCrvCrvSweepMk2.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"

#include <memory>
#include <new>

namespace
{
// Every entry counted must be a curve: a hole would be met only deep in the build.
bool KORCrvCrvAllGiven(KORFrFCompositeCurve** iCurves, long iCount)
{
  if (iCount < 0 || (iCount > 0 && !iCurves))
    return false;
  for (long i = 0; i < iCount; ++i)
  {
    if (!iCurves[i])
      return false;
  }
  return true;
}

// Raises the input error of a profile that cannot be lofted: none, a null one, or one of another curve
// count than the first (before anything is made).
void KORCrvCrvCheckProfiles(KORFrFCompositeCurve** iProfiles, long iNbProfiles)
{
  if (iNbProfiles < 1 || !KORCrvCrvAllGiven(iProfiles, iNbProfiles))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvCrvSweep", "KORFrFCompositeCurve");
  const long curves = iProfiles[0]->GetNumberOfCurves();
  for (long m = 1; m < iNbProfiles; ++m)
  {
    if (iProfiles[m]->GetNumberOfCurves() != curves)
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepDomainOpe",
                  "We need Profiles Homogeneization to compute Domains");
  }
}
} // namespace

KORCrvCrvSweep* CreateCrvCrvSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve** iGuides, long iNbGuides,
                                  KORFrFCompositeCurve** iProfiles, long iNbProfiles, KORSkillValue iMode)
{
  if (!iFactory || !iProfiles)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvCrvSweep", iFactory ? "KORFrFCompositeCurve" : "KORGeoFactory");
  if (!KORCrvCrvAllGiven(iGuides, iNbGuides))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvCrvSweep", "KORFrFCompositeCurve");
  KORCrvCrvCheckProfiles(iProfiles, iNbProfiles);
  std::unique_ptr<KORCrvCrvSweepMk2> sweep(new (std::nothrow)
                                             KORCrvCrvSweepMk2(iFactory, iGuides, iNbGuides, iProfiles, iNbProfiles));
  if (!sweep)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCrvCrvSweep");
  if (iMode == BASIC)
    sweep->Run();
  return sweep.release();
}

KORCrvCrvSweep* CreateCrvCrvSweep(KORCrvCrvSweep* iSource, KORSkillValue iMode)
{
  KORCrvCrvSweepMk2* source = dynamic_cast<KORCrvCrvSweepMk2*>(iSource);
  if (!iSource)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvCrvSweep", "KORCrvCrvSweep");
  if (!source)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCrvCrvSweep");
  std::unique_ptr<KORCrvCrvSweepMk2> sweep(new (std::nothrow) KORCrvCrvSweepMk2(*source));
  if (!sweep)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCrvCrvSweep");
  if (iMode == BASIC)
    sweep->Run();
  return sweep.release();
}

void Remove(KORCrvCrvSweep*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
