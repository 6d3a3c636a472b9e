#include "KORCanonicalPCurveTOV.h"

#include "KORMathTransformation2D.h"
#include "KORTOVClassTailImpl.h"
#include "PCurves/KORPCurveSupport.h"

KORImplementTOVMetaClass(KORCanonicalPCurveTOV, KORPCurveTOV)

KORCanonicalPCurveTOV::KORCanonicalPCurveTOV() = default;

KORCanonicalPCurveTOV::~KORCanonicalPCurveTOV() = default;

long KORCanonicalPCurveTOV::GetNumberOfComponent() const { return 1; }

const KORCrvParamReference* KORCanonicalPCurveTOV::GetParamReference() const { return &_reference; }

void KORCanonicalPCurveTOV::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  CheckArcNumberBetween(iArc, 1, 1);
  GetMaxLimits(oLimits);
}

void KORCanonicalPCurveTOV::GetInternalLimits(long iArc, KORCrvLimits& oLimits) const
{
  CheckArcNumberBetween(iArc, 1, 1);
  GetLimits(oLimits);
}

void KORCanonicalPCurveTOV::GetPEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const
{
  oOffsetIndex = 0;
  oMaxCount = 1;
  oFunctionsSize = 0;
}

unsigned char KORCanonicalPCurveTOV::IsInvariantOnSupport(const KORMathTransformation& iTransformation,
                                                          KORMathTransformation1D* oParamMapping) const
{
  KORMathTransformation2D map;
  if (!KORPCurveSupport::MapUnder(GetSurface(), iTransformation, map) || !CheckBoundaryCrossing(map))
    return 0;
  return IsInvariantUV(map, oParamMapping);
}
