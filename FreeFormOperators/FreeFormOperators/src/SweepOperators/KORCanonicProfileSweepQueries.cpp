#include "KORCanonicProfileSweepMk2.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFImplicitProfile.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSweepChecker.h"
#include "KORGeneralizedSweepSurfaceMk2.h"

#include <memory>
#include <new>

// ---- queries that build first ----

void KORCanonicProfileSweepMk2::GetLocalFrame(double iW, KORMathAxis& oAxis)
{
  BringUpToDate();
  _inner->GetLocalFrame(iW, oAxis);
}

KORFrFImplicitProfile* KORCanonicProfileSweepMk2::GetImplicitProfile()
{
  if (!_profile)
    BuildDefinition();
  return _profile;
}

KORCurve* KORCanonicProfileSweepMk2::GetImplicitProfileCrv()
{
  if (!_profileCurve)
    BuildDefinition();
  return _profileCurve;
}

KORFrFMovingFrame* KORCanonicProfileSweepMk2::GetMovingFrame()
{
  if (!_frame)
    BuildDefinition();
  return _frame;
}

// ---- plain results, never built here ----

long KORCanonicProfileSweepMk2::GetNumberOfSweeps()
{
  return HasShape() ? _inner->GetNumberOfSweeps() : 0;
}

void KORCanonicProfileSweepMk2::BeginningSweep()
{
  _inner->BeginningSweep();
}

KORFrFSweepChecker* KORCanonicProfileSweepMk2::GetSweepChecker()
{
  if (!HasShape())
    return nullptr;
  auto* checker = new KORFrFSweepChecker(_factory, _nbLimitGuides, _limitGuides, 0, nullptr, nullptr, 1, 0, 0, nullptr,
                                         0, 0, nullptr);
  _inner->SetSweepChecker(checker);
  // The inner sweep now holds the new checker; the previous one is no longer reachable.
  delete _checker;
  _checker = checker;
  return _inner->GetSweepChecker();
}

// ---- creation and removal ----

KORCanonicProfileSweep* CreateCanonicProfileSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve* iMasterGuide,
                                                  long iProfileType, KORFrFCompositeCurve** iLimitGuides,
                                                  long iNbLimitGuides, KORFrFCompositeCurve* iMiddleGuide,
                                                  KORFrFCompositeCurve* iFunctionalGuide,
                                                  KORGeometry** iLimitSurfaces, long iNbLimitSurfaces,
                                                  KORGeometry* iMiddleSurface, KORGeometry* iFunctionalSurface,
                                                  KORSkillValue iMode)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCanonicProfileSweep", "KORGeoFactory");
  if (!iMasterGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCanonicProfileSweep", "KORFrFCompositeCurve");
  std::unique_ptr<KORCanonicProfileSweepMk2> sweep(new (std::nothrow) KORCanonicProfileSweepMk2(
    iFactory, iMasterGuide, iProfileType, iLimitGuides, iNbLimitGuides, iMiddleGuide, iFunctionalGuide,
    iLimitSurfaces, iNbLimitSurfaces, iMiddleSurface, iFunctionalSurface));
  if (!sweep)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCanonicProfileSweep");
  if (iMode == BASIC)
    sweep->Run();
  return sweep.release();
}

KORCanonicProfileSweep* CreateCanonicProfileSweep(KORCanonicProfileSweep* iSource, KORSkillValue iMode)
{
  if (!iSource)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCanonicProfileSweep", "KORCanonicProfileSweep");
  auto* source = dynamic_cast<KORCanonicProfileSweepMk2*>(iSource);
  if (!source)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCanonicProfileSweep");
  std::unique_ptr<KORCanonicProfileSweepMk2> sweep(new (std::nothrow) KORCanonicProfileSweepMk2(*source));
  if (!sweep)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCanonicProfileSweep");
  if (iMode == BASIC)
    sweep->Run();
  return sweep.release();
}

void Remove(KORCanonicProfileSweep*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
