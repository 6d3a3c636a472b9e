#include "KORSurParamRefKnotVector.h"

#include "KORSurfaceTOV.h"
#include "Parameters/KORKnotPositions.h"

KORSurParamRefKnotVector::~KORSurParamRefKnotVector() { _surface = nullptr; }

long KORSurParamRefKnotVector::IsMonoPatch() const { return 0; }

double KORSurParamRefKnotVector::ComputeGlobalParamU(const KORParamData& iParam) const
{
  return KORKnotPositions::Global(_surface->GetKnotVectorU(), iParam);
}

double KORSurParamRefKnotVector::ComputeGlobalParamV(const KORParamData& iParam) const
{
  return KORKnotPositions::Global(_surface->GetKnotVectorV(), iParam);
}

void KORSurParamRefKnotVector::ComputeGlobalParams(const KORParamData& iParamU, double& oGlobalU,
                                                   const KORParamData& iParamV, double& oGlobalV) const
{
  oGlobalU = ComputeGlobalParamU(iParamU);
  oGlobalV = ComputeGlobalParamV(iParamV);
}

void KORSurParamRefKnotVector::ComputeLocalPositionU(double iLow, KORParamData& oLow, double iHigh,
                                                     KORParamData& oHigh) const
{
  KORKnotPositions::Range(_surface->GetKnotVectorU(), iLow, oLow, iHigh, oHigh);
}

void KORSurParamRefKnotVector::ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const
{
  KORKnotPositions::Local(_surface->GetKnotVectorU(), iGlobal, oParam);
}

void KORSurParamRefKnotVector::ComputeLocalPositionV(double iLow, KORParamData& oLow, double iHigh,
                                                     KORParamData& oHigh) const
{
  KORKnotPositions::Range(_surface->GetKnotVectorV(), iLow, oLow, iHigh, oHigh);
}

void KORSurParamRefKnotVector::ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const
{
  KORKnotPositions::Local(_surface->GetKnotVectorV(), iGlobal, oParam);
}

void KORSurParamRefKnotVector::ComputeLocalPositions(double iGlobalU, KORParamData& oParamU, double iGlobalV,
                                                     KORParamData& oParamV) const
{
  ComputeLocalPositionU(iGlobalU, oParamU);
  ComputeLocalPositionV(iGlobalV, oParamV);
}
