#include "KORSurParamRefToSurface.h"

#include "KORKnotParamConversion.h"
#include "KORSurface.h"

KORSurParamRefToSurface::KORSurParamRefToSurface(const KORSurface* iSurface) : _surface(iSurface) {}

KORSurParamRefToSurface::~KORSurParamRefToSurface()
{
  _surface = nullptr;
}

double KORSurParamRefToSurface::ComputeGlobalParamU(const KORParamData& iParam) const
{
  return KORKnotParamConversion::ComputeGlobalParam(_surface->GetKnotVectorU(), iParam);
}

double KORSurParamRefToSurface::ComputeGlobalParamV(const KORParamData& iParam) const
{
  return KORKnotParamConversion::ComputeGlobalParam(_surface->GetKnotVectorV(), iParam);
}

void KORSurParamRefToSurface::ComputeGlobalParams(const KORParamData& iParamU, double& oGlobalU,
                                                  const KORParamData& iParamV, double& oGlobalV) const
{
  oGlobalU = ComputeGlobalParamU(iParamU);
  oGlobalV = ComputeGlobalParamV(iParamV);
}

void KORSurParamRefToSurface::ComputeLocalPositionU(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                    KORParamData& oParam2) const
{
  KORKnotParamConversion::ComputeLocalPositions(_surface->GetKnotVectorU(), iGlobal1, oParam1, iGlobal2, oParam2);
}

void KORSurParamRefToSurface::ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const
{
  KORKnotParamConversion::ComputeLocalPosition(_surface->GetKnotVectorU(), iGlobal, oParam);
}

void KORSurParamRefToSurface::ComputeLocalPositionV(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                                                    KORParamData& oParam2) const
{
  KORKnotParamConversion::ComputeLocalPositions(_surface->GetKnotVectorV(), iGlobal1, oParam1, iGlobal2, oParam2);
}

void KORSurParamRefToSurface::ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const
{
  KORKnotParamConversion::ComputeLocalPosition(_surface->GetKnotVectorV(), iGlobal, oParam);
}

void KORSurParamRefToSurface::ComputeLocalPositions(double iGlobalU, KORParamData& oParamU, double iGlobalV,
                                                    KORParamData& oParamV) const
{
  ComputeLocalPositionU(iGlobalU, oParamU);
  ComputeLocalPositionV(iGlobalV, oParamV);
}
