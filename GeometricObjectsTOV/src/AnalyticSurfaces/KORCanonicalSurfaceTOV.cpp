#include "KORCanonicalSurfaceTOV.h"

#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVClassTailImpl.h"

KORImplementTOVMetaClass(KORCanonicalSurfaceTOV, KORSurfaceTOV)

KORCanonicalSurfaceTOV::KORCanonicalSurfaceTOV() = default;

KORCanonicalSurfaceTOV::KORCanonicalSurfaceTOV(const KORCanonicalSurfaceTOV& iOther) : KORSurfaceTOV(iOther) {}

KORCanonicalSurfaceTOV& KORCanonicalSurfaceTOV::operator=(const KORCanonicalSurfaceTOV& iOther)
{
  KORSurfaceTOV::operator=(iOther);
  return *this;
}

KORCanonicalSurfaceTOV::~KORCanonicalSurfaceTOV() = default;

void KORCanonicalSurfaceTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  oNbPatchesU = 1;
  oNbPatchesV = 1;
}

const KORSurParamReference* KORCanonicalSurfaceTOV::GetParamReference() const { return &_reference; }

void KORCanonicalSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  CheckArcNumberBetween(iPatchU, 1, 1);
  CheckArcNumberBetween(iPatchV, 1, 1);
  GetMaxLimits(oLimits);
}

void KORCanonicalSurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                              long& oNbAux) const
{
  oOffsetU = 0;
  oNbU = 1;
  oOffsetV = 0;
  oNbV = 1;
  oNbAux = 0;
}

void KORCanonicalSurfaceTOV::GetGlobalEquation(const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                               const KORMathFunctionXY*& oZ) const
{
  GetEquation(1, 1, oX, oY, oZ);
}

unsigned char KORCanonicalSurfaceTOV::HasImplicitEquation() const { return 1; }

unsigned char KORCanonicalSurfaceTOV::HasMathCurve(KORIsoParameter iIso, const KORSurParam&) const
{
  return iIso == KORIsoParameterU || iIso == KORIsoParameterV ? 1 : 0;
}

KORSurParam KORCanonicalSurfaceTOV::MakeParam(double iU, double iV) const
{
  return KORSurParam(KORParamData{iU, 1}, KORParamData{iV, 1}, &_reference);
}

KORSurLimits KORCanonicalSurfaceTOV::MakeLimits(double iUMin, double iVMin, double iUMax, double iVMax) const
{
  return KORSurLimits(KORParamData{iUMin, 1}, KORParamData{iVMin, 1}, KORParamData{iUMax, 1},
                      KORParamData{iVMax, 1}, &_reference, KORNoVerification);
}
