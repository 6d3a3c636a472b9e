#include "KORExtrudedSurfaceTOV.h"

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORExtrSurValid.h"
#include "KORGeoThrow.h"
#include "KORGeometricObjectsInputError.h"
#include "KORSurParam.h"
#include "KORTOVClassTailImpl.h"

#include <memory>

KORImplementTOVMetaClass(KORExtrudedSurfaceTOV, KORSurfaceTOV)

KORExtrudedSurfaceTOV::KORExtrudedSurfaceTOV()
  : _reference(this), _nextSubscriber(nullptr), _previousSubscriber(nullptr)
{
}

KORExtrudedSurfaceTOV::~KORExtrudedSurfaceTOV() = default;

unsigned char KORExtrudedSurfaceTOV::IsClosedU() const
{
  const KORCurve* profile = GetProfile();
  return profile ? profile->IsClosed() : 0;
}

const KORKnotVector* KORExtrudedSurfaceTOV::GetKnotVectorU() const
{
  const KORCurve* profile = GetProfile();
  return profile ? profile->GetKnotVector() : nullptr;
}

void KORExtrudedSurfaceTOV::GetCrvParams(const long& iCount, const KORSurParam* iParams, KORCrvParam* oParams) const
{
  const KORCurve* profile = GetProfile();
  if (!profile)
    KORGeoThrowInternalError(0x20008, "KORExtrudedSurfaceTOV::GetCrvParams");
  const KORCrvParamReference* reference = profile->GetParamReference();
  for (long k = 0; k < iCount; ++k)
    oParams[k].SetParam(iParams[k].GetParamDataU(), reference);
}

void KORExtrudedSurfaceTOV::Lock()
{
  if (KORCurve* profile = GetProfile())
    profile->Lock();
  KORSurfaceTOV::Lock();
}

void KORExtrudedSurfaceTOV::Unlock()
{
  KORSurfaceTOV::Unlock();
  if (KORCurve* profile = GetProfile())
    profile->Unlock();
}

KORGeometricObjectsInputError* KORExtrudedSurfaceTOV::CheckGeometry() const
{
  KORExtrSurValid check(GetSurfaceInterface());
  if (check.CheckExtrSur())
    return nullptr;
  auto error = std::make_unique<KORGeometricObjectsInputError>(0x20014);
  error->Setup(__FILE__, __LINE__);
  return error.release();
}
