#include "KORCanonicProfileSweepMk2.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFImplicitProfile.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSweepChecker.h"
#include "KORGeneralizedSweepSurfaceMk2.h"

#include <memory>
#include <new>

// ---- queries that build first ----

KORCurve** KORCanonicProfileSweepMk2::GetAllProfiles(double iW, KORGeoFactory* iFactory)
{
  BuildIfNeeded();
  return _inner->GetAllProfiles(iW, iFactory);
}

KORCurve** KORCanonicProfileSweepMk2::GetAllProfiles(const KORFrFCCvParam& iParam, KORGeoFactory* iFactory)
{
  BuildIfNeeded();
  return _inner->GetAllProfiles(iParam, iFactory);
}

unsigned char KORCanonicProfileSweepMk2::GetTransformation(double iW, KORMathTransformation& oTransformation)
{
  return GetTransformation(iW, oTransformation, nullptr);
}

unsigned char KORCanonicProfileSweepMk2::GetTransformation(double iW, KORMathTransformation& oTransformation,
                                                           KORMathPoint* oGuidePoints)
{
  BuildIfNeeded();
  return _inner->GetTransformation(iW, oTransformation, oGuidePoints);
}

void KORCanonicProfileSweepMk2::GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis)
{
  BuildIfNeeded();
  _inner->GetLocalFrame(iParam, oAxis);
}

void KORCanonicProfileSweepMk2::GetLocalFrame(double iW, KORMathAxis& oAxis)
{
  BuildIfNeeded();
  _inner->GetLocalFrame(iW, oAxis);
}

KORFrFProfile* KORCanonicProfileSweepMk2::GetGeneralizedProfile()
{
  BuildIfNeeded();
  return _inner->GetGeneralizedProfile();
}

KORFrFProfile* KORCanonicProfileSweepMk2::GetMasterProfile()
{
  BuildIfNeeded();
  return _inner->GetMasterProfile();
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

long KORCanonicProfileSweepMk2::GetNumberOfSweeps()
{
  return HasShape() ? _inner->GetNumberOfSweeps() : 0;
}

// ---- queries forwarded at once ----

void KORCanonicProfileSweepMk2::BeginningSweep()
{
  _inner->BeginningSweep();
}

int KORCanonicProfileSweepMk2::NextSweep()
{
  return _inner->NextSweep();
}

long KORCanonicProfileSweepMk2::GetNumberOfSurfaces()
{
  return _inner->GetNumberOfSurfaces();
}

KORSweepSurface** KORCanonicProfileSweepMk2::GetSurfaces()
{
  return _inner->GetSurfaces();
}

KORSweepSurface** KORCanonicProfileSweepMk2::ExtractSurfaces()
{
  return _inner->ExtractSurfaces();
}

long KORCanonicProfileSweepMk2::GetNumberOfExtrudedSweeps()
{
  return _inner->GetNumberOfExtrudedSweeps();
}

void KORCanonicProfileSweepMk2::BeginningExtrudedSweep()
{
  _inner->BeginningExtrudedSweep();
}

int KORCanonicProfileSweepMk2::NextExtrudedSweep()
{
  return _inner->NextExtrudedSweep();
}

long KORCanonicProfileSweepMk2::GetNumberOfExtrudedSurfaces()
{
  return _inner->GetNumberOfExtrudedSurfaces();
}

KORExtrudedSweepSurface** KORCanonicProfileSweepMk2::GetExtrudedSurfaces()
{
  return _inner->GetExtrudedSurfaces();
}

KORFrFSweepChecker* KORCanonicProfileSweepMk2::GetSweepChecker()
{
  if (!HasShape())
    return nullptr;
  auto* checker = new KORFrFSweepChecker(_factory, _nbLimitGuides, _limitGuides, 0, nullptr, nullptr, 1, 0, 0, nullptr,
                                         0, 0, nullptr);
  _inner->SetSweepChecker(checker);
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
